// The sound manager and the sound options on a game object whose 41 sound
// files are small fixtures, played on the fake voice device.
#include "tests/sound/sound_fixture.h"

#include "frontend/frontend.h"
#include "game/game.h"
#include "shell/shell.h"

#include <atomic>
#include <thread>

namespace {

// Each test starts with a fresh game whose players exist but have opened nothing. Tests drive the
// game's sound calls and then look at both sides: the manager's fields and what the fake device
// recorded.
class SoundManagerTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // Each file holds 100 samples at 1000 Hz, a play time of 100 ms. That matters only on the
        // null device; on the fake one a sound lasts until the test calls finishAll.
        for (int n = 0; n < SOUND_COUNT; ++n) writeRes("a" + std::to_string(n) + ".wav", ramp16(100));
        sysRegisterHandlers(); // the game is made without the shell
        game_ = sysNewGame(480, 800);
        game_->sndInit();
    }
    void TearDown() override {
        // The game and its players go first, before the base fixture takes down what they were
        // using.
        game_.reset();
        SoundTest::TearDown();
    }

    GAME& g() { return *game_; }
    // The sound number whose voice is open on the device, -1 none.
    i32 playing() {
        // iSoundPlayer_ can still name a player that has finished, so the index alone does not
        // prove that something is heard. Such a player counts as none here.
        if (g().iSoundPlayer_ < 0) return -1;
        const i32 s = g().papSoundPlayers_[size_t(g().iSoundPlayer_)]->GetState();
        return s == SOUND_STATE_PLAYING ? g().iSoundPlayer_ : -1;
    }

    std::unique_ptr<GAME> game_;
};

} // namespace

TEST_F(SoundManagerTest, InitMakesAllPlayersAndOpensNoFile) {
    EXPECT_EQ(g().papSoundPlayers_.size(), size_t(SOUND_COUNT));
    // The last player's path shows that the table is filled to its end, number 40.
    EXPECT_EQ(g().papSoundPlayers_[40]->pPath_, dir_ + "/RES/a40.wav");
    EXPECT_TRUE(g().sndGetMusicSwitch());
    EXPECT_TRUE(g().sndGetEffectsSwitch());
    EXPECT_EQ(g().bStopSoundOnLoad_, 1);
    EXPECT_EQ(g().iSoundPlayer_, -1);
    EXPECT_EQ(g().iLastSound_, -1);
    EXPECT_EQ(device_.opens, 0);
}

TEST_F(SoundManagerTest, LoopingMusicRefusesEverythingUntilStopped) {
    // The high bits of an id give the kind, 0x8000 for music and 0x4000 for effects, and the low
    // bits the sound number. 0x8001 is music 1, and 0x4017 is effect 0x17, number 23.
    g().sndPlay(0x8001, SOUND_LOOP);
    EXPECT_EQ(playing(), 1);
    EXPECT_TRUE(device_.lastLoop);
    g().sndPlay(0x4017, SOUND_ONCE); // refused: the music still plays
    g().sndPlay(0x8001, SOUND_LOOP); // the same music does not restart
    EXPECT_EQ(playing(), 1);
    // Still one open: neither refused request got as far as the device.
    EXPECT_EQ(device_.opens, 1);
    EXPECT_EQ(g().iLastSound_, 0x8001);
    EXPECT_EQ(g().bLastSoundMusic_, 1);

    g().sndStop();
    EXPECT_EQ(g().iSoundPlayer_, -1);
    EXPECT_EQ(g().iLastSound_, -1);
    g().sndPlay(0x4017, SOUND_ONCE);
    EXPECT_EQ(playing(), 23);
    EXPECT_FALSE(device_.lastLoop);
}

TEST_F(SoundManagerTest, FinishedEffectIsClosedByTheNextRequest) {
    // An effect that is playing also holds off later requests, but only until it finishes; looping
    // music has to be stopped.
    g().sndPlay(0x4005, SOUND_ONCE);
    g().sndPlay(0x4006, SOUND_ONCE); // refused: the first one still plays
    EXPECT_EQ(playing(), 5);
    device_.finishAll();
    // Finished is not idle: the player keeps its voice until the manager stops it, which the next
    // sndPlay does.
    EXPECT_EQ(g().papSoundPlayers_[5]->GetState(), SOUND_STATE_STOPPED);
    // Cleared here so that entry 0 below comes from the next sndPlay. It logs the state it found,
    // 3, which is SOUND_STATE_STOPPED.
    hlClearDebugLines();
    g().sndPlay(0x8002, SOUND_LOOP);
    EXPECT_EQ(g().papSoundPlayers_[5]->GetState(), SOUND_STATE_IDLE);
    EXPECT_EQ(playing(), 2);
    // One voice, not two: the effect's was closed and the music's opened.
    EXPECT_EQ(device_.openVoices(), 1u);
    ASSERT_FALSE(hlDebugLines().empty());
    EXPECT_EQ(hlDebugLines()[0], "GetState()=3");
}

TEST_F(SoundManagerTest, SwitchedOffKindChangesNothing) {
    g().sndPlay(0x8000, SOUND_LOOP);
    g().sndStopCurrent();
    // Music on, effects off.
    g().sndSetSwitchesEx(true, false, false);
    // The last sound is set by hand, so that any write by the refused effect below would show.
    g().iLastSound_ = 0x8000;
    g().bLastSoundMusic_ = 1;
    g().sndPlay(0x4017, SOUND_ONCE);
    EXPECT_EQ(playing(), -1);
    EXPECT_EQ(g().iLastSound_, 0x8000);
    EXPECT_EQ(g().bLastSoundMusic_, 1);

    // The other way round: now music is refused and the effect plays.
    g().sndSetSwitchesEx(false, true, false);
    g().sndPlay(0x8000, SOUND_LOOP);
    EXPECT_EQ(playing(), -1);
    g().sndPlay(0x4017, SOUND_ONCE);
    EXPECT_EQ(playing(), 23);
}

TEST_F(SoundManagerTest, IdsOutsideTheTableAreRefused) {
    // 0x4029 and 0x8029 carry number 41, the first past the table's last entry, 40. The negative
    // ids must be turned down before they can become an index.
    for (i32 id : {-1, -5, 0x4029, 0x8029, 0x40FF, 0x7FFF, i32(0x80000000)}) {
        g().sndPlay(id, SOUND_ONCE);
        EXPECT_EQ(g().iSoundPlayer_, -1) << std::hex << id;
        EXPECT_EQ(g().iLastSound_, -1) << std::hex << id;
    }
    // The reserved bit is removed like the kind bits.
    g().sndPlay(0x4000 | 0x2000 | 7, SOUND_ONCE);
    EXPECT_EQ(playing(), 7);
}

TEST_F(SoundManagerTest, SuspendRemembersMusicAndResumeReplaysTheLastFirst) {
    g().sndPlay(0x8000, SOUND_LOOP);
    // Suspending silences the music but keeps iLastSound_, which is how sndResume knows what to
    // start again.
    g().sndSuspend();
    EXPECT_EQ(playing(), -1);
    g().sndPlay(0x8001, SOUND_LOOP); // only recorded
    g().sndPlay(0x4005, SOUND_ONCE); // dropped
    g().sndStop();                   // does nothing while suspended
    EXPECT_EQ(playing(), -1);
    EXPECT_EQ(g().iPendingMusic_, 0x8001);
    EXPECT_EQ(g().iLastSound_, 0x8000);

    // The last music is started before the pending one. Since it loops, it then refuses the
    // pending request by the usual rule, and the pending id is used up all the same.
    g().sndResume();
    EXPECT_EQ(playing(), 0); // the last music, restarted
    EXPECT_EQ(g().iPendingMusic_, -1);
    EXPECT_EQ(g().iLastSound_, 0x8000); // the pending one was refused
    g().sndResume();                    // not suspended: nothing
    // Two opens in all: the first play and the restart. Neither the pending music nor the second
    // resume reached the device.
    EXPECT_EQ(device_.opens, 2);
}

TEST_F(SoundManagerTest, ResumeWithoutLastMusicPlaysThePending) {
    g().sndPlay(0x8000, SOUND_LOOP);
    // The forced stop ends even looping music and forgets it, so the first resume below has
    // nothing to bring back.
    g().sndStopAll(true);
    EXPECT_EQ(g().iSoundPlayer_, -1);
    EXPECT_EQ(g().iLastSound_, -1);
    g().sndSuspend();
    g().sndResume();
    EXPECT_EQ(playing(), -1); // nothing to restart

    g().sndSuspend();
    // With no last sound in the way, the recorded music is the one that starts, and it becomes the
    // last sound.
    g().sndPlay(0x8003, SOUND_LOOP);
    g().sndResume();
    EXPECT_EQ(playing(), 3);
    EXPECT_EQ(g().iLastSound_, 0x8003);
}

TEST_F(SoundManagerTest, StopAllWithoutForceKeepsMusic) {
    g().sndPlay(0x8001, SOUND_LOOP);
    g().sndStopAll(false);
    EXPECT_EQ(playing(), 1);
    g().sndStop();
    g().sndPlay(0x4005, SOUND_ONCE);
    // The same call that spared the looping music stops an effect and clears the last sound.
    g().sndStopAll(false);
    EXPECT_EQ(playing(), -1);
    EXPECT_EQ(g().iLastSound_, -1);
}

TEST_F(SoundManagerTest, StopIfLastStopsOnlyThatSound) {
    g().sndPlay(0x8001, SOUND_LOOP);
    // The id differs from the last sound's, so the call leaves the music alone.
    g().sndStopIfLast(0x8000);
    EXPECT_EQ(playing(), 1);
    g().sndStopIfLast(0x8001);
    EXPECT_EQ(playing(), -1);
    EXPECT_EQ(g().iLastSound_, -1);
}

// A sound that cannot play (its file is gone, the device refuses it, or
// there is no device) never keeps the manager busy.
TEST_F(SoundManagerTest, SoundsThatCannotPlayDoNotJam) {
    // The players already exist, but a player reads its file at each start, so removing the file
    // now is enough to make the play fail.
    std::filesystem::remove(dir_ + "/RES/a1.wav");
    g().sndPlay(0x8001, SOUND_LOOP);
    // The failed music counts as finished although it was asked to loop, so this request clears it
    // away and plays.
    g().sndPlay(0x4005, SOUND_ONCE);
    EXPECT_EQ(playing(), 5);
    g().sndStop();

    // Two failures in a row, one looping and one not: the second must clear up after the first,
    // and the working effect after the second.
    device_.failOpen = true;
    g().sndPlay(0x8000, SOUND_LOOP);
    g().sndPlay(0x4006, SOUND_ONCE);
    device_.failOpen = false;
    g().sndPlay(0x4007, SOUND_ONCE);
    EXPECT_EQ(playing(), 7);
    g().sndStop();

    // The headless null device: an effect lasts its play time (100 samples
    // at 1000 Hz) on the fake clock.
    platAudioSetDevice(nullptr);
    g().sndPlay(0x4008, SOUND_ONCE);
    EXPECT_EQ(playing(), 8);
    // After 99 ms effect 8 still plays and refuses effect 9. One more millisecond completes its
    // 100 ms, and the same request is accepted.
    hlAdvance(99);
    g().sndPlay(0x4009, SOUND_ONCE);
    EXPECT_EQ(playing(), 8);
    hlAdvance(1);
    g().sndPlay(0x4009, SOUND_ONCE);
    EXPECT_EQ(playing(), 9);
    g().sndStop();
}

// A plain TEST, because the fixture would call sndInit and the first part needs a game without
// players.
TEST(SoundManagerBare, OperationsBeforeInitAndAfterReleaseDoNothing) {
    hlReset();
    const auto gOwner = sysNewGame(480, 800);
    GAME& g = *gOwner;
    EXPECT_EQ(g.iSoundPlayer_, -1);
    EXPECT_EQ(g.iPendingMusic_, -1);
    // Run once before sndInit and once after sndRelease. It calls sndRelease itself, so releasing
    // without players, or twice, is covered too.
    auto everything = [&] {
        g.sndPlay(0x8000, SOUND_LOOP);
        EXPECT_FALSE(g.sndStart(0x4005, SOUND_ONCE));
        EXPECT_FALSE(g.sndIsBusy());
        g.sndStop();
        g.sndStopAll(true);
        // -1 is also the value iLastSound_ has when there is no last sound, so this id can match
        // without anything to stop.
        g.sndStopIfLast(-1);
        g.sndStopCurrent();
        g.sndSuspend();
        g.sndResume();
        g.sndSetSwitches(true, true);
        g.sndRelease();
        EXPECT_EQ(g.iSoundPlayer_, -1);
        EXPECT_EQ(g.bSoundSuspended_, 0);
    };
    everything();
    g.sndInit();
    // The release below therefore happens with a sound already requested, not just with idle
    // players.
    g.sndPlay(0x4005, SOUND_ONCE);
    g.sndRelease();
    EXPECT_TRUE(g.papSoundPlayers_.empty());
    everything();
    hlReset();
}

// Completions from the audio thread race the manager's stops and plays:
// after every stop the next sound starts, whatever the timing.
TEST_F(SoundManagerTest, CompletionsRacingStopsNeverJamTheManager) {
    std::atomic<bool> done{false};
    // finishAll reports completions while holding the device's lock, so one can arrive at any
    // point between the manager's own calls to the device.
    std::thread audio([&] {
        while (!done.load()) device_.finishAll();
    });
    for (int i = 0; i < 3000; ++i) {
        // Numbers 5 to 34 in turn, so each round uses a different player from the one before and a
        // player left uncleared would block it.
        const i32 n = 5 + i % 30;
        g().sndPlay(SOUND_ID_EFFECT + n, SOUND_ONCE);
        // The index is checked, not the state, since the sound may already have finished by now.
        ASSERT_EQ(g().iSoundPlayer_, n) << "round " << i;
        // Odd rounds stop at once and may meet a completion halfway. Even rounds wait for the
        // completion and leave the finished player for the next sndPlay to close.
        if (i % 2) g().sndStop();
        else while (g().sndIsBusy()) std::this_thread::yield();
    }
    // The thread must have ended before the final checks, and before the fixture takes the device
    // away.
    done = true;
    audio.join();
    g().sndStop();
    for (auto& p : g().papSoundPlayers_) EXPECT_EQ(p->GetState(), SOUND_STATE_IDLE);
    EXPECT_EQ(device_.openVoices(), 0u);
}

// --- sound options -------------------------------------------------------------

TEST_F(SoundManagerTest, ModeCyclingSkipsBoth) {
    // Modes are 0 off, 1 music, 2 effects and 3 both. Cycling passes over 3: forward from 2 goes
    // to 0, backward from 0 goes to 2. Starting on 3 still leads out of it, to 0 or 2.
    const struct {
        i32 from;
        bool forward;
        i32 to;
    } table[] = {
        {0, true, 1}, {1, true, 2}, {2, true, 0}, {3, true, 0},
        {0, false, 2}, {2, false, 1}, {1, false, 0}, {3, false, 2},
    };
    for (const auto& t : table) {
        g().iSoundMode_ = t.from;
        g().optCycleSoundMode(t.forward);
        EXPECT_EQ(g().iSoundMode_, t.to) << t.from << (t.forward ? " forward" : " backward");
        EXPECT_EQ(g().iSoundModeText_, SOUND_MODE_TEXT_OFF + t.to);
        EXPECT_EQ(g().sndGetMusicSwitch(), t.to == 1);
        EXPECT_EQ(g().sndGetEffectsSwitch(), t.to == 2);
    }
    // A single step does reach 3, and changes nothing else.
    g().iSoundMode_ = 2;
    g().optStepSoundMode(true);
    EXPECT_EQ(g().iSoundMode_, 3);
    // The text is still that of mode 2, left by the last row of the table: a step moves only the
    // number. The steps after it wrap round at both ends, 3 to 0 and 0 to 3.
    EXPECT_EQ(g().iSoundModeText_, SOUND_MODE_TEXT_EFFECTS + 0);
    g().optStepSoundMode(true);
    EXPECT_EQ(g().iSoundMode_, 0);
    g().optStepSoundMode(false);
    EXPECT_EQ(g().iSoundMode_, 3);
}

TEST_F(SoundManagerTest, ModeByTextAndItsSwitches) {
    // Texts 148 to 151 stand for modes 0 to 3 in order. Any number tried outside that range, just
    // past the end or far below it, gives mode 0.
    const struct {
        i32 text, mode;
        bool music, effects;
    } table[] = {
        {148, 0, false, false}, {149, 1, true, false}, {150, 2, false, true},
        {151, 3, true, true},   {0, 0, false, false},  {152, 0, false, false},
    };
    for (const auto& t : table) {
        g().optSetSoundModeByText(t.text);
        EXPECT_EQ(g().iSoundMode_, t.mode) << t.text;
        EXPECT_EQ(g().optGetSoundModeText(), t.mode + SOUND_MODE_TEXT_OFF) << t.text;
        EXPECT_EQ(g().sndGetMusicSwitch(), t.music) << t.text;
        EXPECT_EQ(g().sndGetEffectsSwitch(), t.effects) << t.text;
    }
    // A mode outside 0 to 3 reads as off instead of giving a text number past the four.
    g().iSoundMode_ = 9;
    EXPECT_EQ(g().optGetSoundModeText(), SOUND_MODE_TEXT_OFF);
}

TEST_F(SoundManagerTest, ModeChangeStopsMusicUnlessBothModesHaveMusic) {
    // On the board no menu music can start, so what plays is only what the test asked for.
    g().iGameState_ = STATE_BOARD;
    g().optSetSoundMode(SOUND_MODE_MUSIC);
    g().sndStop();
    g().sndPlay(0x8001, SOUND_LOOP);
    g().optSetSoundMode(SOUND_MODE_BOTH); // music to music: left alone
    EXPECT_EQ(playing(), 1);
    g().optSetSoundMode(SOUND_MODE_MUSIC);
    EXPECT_EQ(playing(), 1);
    g().optSetSoundMode(SOUND_MODE_EFFECTS); // stops it, starts nothing
    EXPECT_EQ(playing(), -1);
    EXPECT_EQ(g().iLastSound_, -1);

    // From the pause menu over a game nothing starts.
    g().iGameState_ = STATE_MENU;
    g().frontend().bMenuInGame_ = 1;
    g().optSetSoundMode(SOUND_MODE_MUSIC);
    EXPECT_EQ(playing(), -1);
}

// The menu music starts again only in the menus over no game, when the menu
// left was the options, and only when the change restarts.
TEST_F(SoundManagerTest, ModeChangeInTheMenusRestartsTheMenuMusic) {
    // Music to both gives -1 because music is on in both modes, so the change leaves the sound
    // alone, and the sndStop in the loop has already silenced it.
    const struct {
        const char* what;
        i32 state;
        u8 inGame;
        i32 prevMenu, from, to;
        i32 playing; // sound number playing afterwards
    } table[] = {
        {"options, off to music", STATE_MENU, 0, MENU_OPTIONS, SOUND_MODE_OFF, SOUND_MODE_MUSIC, 0},
        {"options, effects to both", STATE_MENU, 0, MENU_OPTIONS, SOUND_MODE_EFFECTS, SOUND_MODE_BOTH, 0},
        {"options, off to effects", STATE_MENU, 0, MENU_OPTIONS, SOUND_MODE_OFF, SOUND_MODE_EFFECTS, -1},
        {"options, music to both", STATE_MENU, 0, MENU_OPTIONS, SOUND_MODE_MUSIC, SOUND_MODE_BOTH, -1},
        {"another menu before", STATE_MENU, 0, MENU_MAIN, SOUND_MODE_OFF, SOUND_MODE_MUSIC, -1},
        {"over a game", STATE_MENU, 1, MENU_OPTIONS, SOUND_MODE_OFF, SOUND_MODE_MUSIC, -1},
        {"title screen", STATE_TITLE, 0, MENU_OPTIONS, SOUND_MODE_OFF, SOUND_MODE_MUSIC, -1},
    };
    for (const auto& t : table) {
        // The starting mode is set on the title screen, where a change starts no music. Whatever
        // plays at the end therefore comes from the second change.
        g().iGameState_ = STATE_TITLE;
        g().optSetSoundMode(t.from);
        g().sndStop();
        g().iGameState_ = t.state;
        g().frontend().bMenuInGame_ = t.inGame;
        g().frontend().iMenuPrev_ = t.prevMenu;
        g().optSetSoundMode(t.to);
        EXPECT_EQ(playing(), t.playing) << t.what;
        if (t.playing >= 0) {
            EXPECT_TRUE(device_.lastLoop) << t.what;
        }
    }
}

TEST_F(SoundManagerTest, ForcedSoundIsRestoredWithoutStoppingTheJingle) {
    g().optSetSoundMode(SOUND_MODE_OFF);
    // Forcing respects a mode of off. In effects mode below it turns the music switch on, which
    // jingle 0x8008 needs because its id is of the music kind.
    g().optForceSoundOn();
    EXPECT_FALSE(g().sndGetMusicSwitch());
    g().sndPlay(0x8008, SOUND_ONCE);
    EXPECT_EQ(playing(), -1); // with sound off the jingle stays silent
    g().optRestoreSound();
    EXPECT_FALSE(g().sndGetMusicSwitch());
    EXPECT_FALSE(g().sndGetEffectsSwitch());

    g().optSetSoundMode(SOUND_MODE_EFFECTS);
    g().optForceSoundOn();
    EXPECT_TRUE(g().sndGetMusicSwitch());
    g().sndPlay(0x8008, SOUND_ONCE);
    // The music switch goes off while the jingle plays. Switches are looked at when a sound is
    // requested, so the running one is not cut short.
    g().optRestoreSound();
    EXPECT_EQ(playing(), 8); // plays to its end
    EXPECT_FALSE(g().sndGetMusicSwitch());
    EXPECT_TRUE(g().sndGetEffectsSwitch());
}
