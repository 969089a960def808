// The session's jingles, heard at the countdown's start and at the
// results whichever switch is on, and not at all with both off, the
// switches left as they were; and the sound of a bought boost.
#include "minigames/session/session.h"
#include "tests/support/mgsession.h"

TEST_F(MGTEST, TheJinglesPlayWhileEitherSwitchIsOn) {
    const struct {
        bool music, effects;
    } switches[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& s : switches) {
        SCOPED_TRACE(testing::Message() << "music " << s.music << " effects " << s.effects);
        const bool heard = s.music || s.effects;
        GAME* game = g();
        game->sndSetSwitches(s.music, s.effects);
        enterStandIn(MINIGAME_BLOCK_TOWER);
        ASSERT_EQ(game->session().iMgPhase_, MG_PHASE_COUNTDOWN);
        // The sound playing now (restoring the switches forgets the last one asked for).
        EXPECT_EQ(game->iSoundId_, heard ? 0x8009 : -1);
        EXPECT_EQ(game->sndGetMusicSwitch(), s.music);
        EXPECT_EQ(game->sndGetEffectsSwitch(), s.effects);
        ASSERT_TRUE(untilPlay());
        game->session().mgFinishRanked(0, 1, 2);
        EXPECT_EQ(game->iSoundId_, heard ? 0x8008 : -1);
        EXPECT_EQ(game->sndGetMusicSwitch(), s.music);
        EXPECT_EQ(game->sndGetEffectsSwitch(), s.effects);
        game->session().mgFree();
        game->iGameState_ = game->iNextGameState_ = STATE_MENU;
    }
}

TEST_F(MGTEST, ABoughtBoostSoundsOnceAndARefusedOneIsSilent) {
    g()->sndSetSwitches(true, true);
    enterStandIn(MINIGAME_BLOCK_TOWER);
    ASSERT_TRUE(untilPlay());
    GAME* game = g();
    game->sndStop(); // the music would hold the one sound there is
    ASSERT_TRUE(game->session().mgUsePCookie(1));
    EXPECT_EQ(game->iLastSound_, 0x4007);
    EXPECT_EQ(game->iLastSoundLoop_, SOUND_ONCE);
    game->sndStop();
    EXPECT_FALSE(game->session().mgUsePCookie(1)); // already boosted
    EXPECT_EQ(game->iLastSound_, -1);
}
