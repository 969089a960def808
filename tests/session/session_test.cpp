// The session's phases and their timing, the countdown, pause and turning,
// played through the state machine with a stand-in minigame.
#include "frontend/frontend.h"
#include "minigames/session/session.h"
#include "tests/support/mgsession.h"

#include "engine/actor.h"

TEST_F(MGTEST, ASeenIntroStartsAtTheCountdown) {
    STANDIN* mg = enterStandIn(MINIGAME_BLOCK_TOWER);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_COUNTDOWN);
    EXPECT_EQ(g()->session().iMgTimeLeft_, 30000);
    EXPECT_EQ(mg->iUpdates_, 0);
}

TEST_F(MGTEST, TheDemoRunsUntilUnderASecondIsLeftThenTheInstructionsNeedTwoConfirms) {
    STANDIN* mg = enterStandIn(MINIGAME_BLOCK_TOWER, MG_VARIANT_NORMAL, false, true);
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_DEMO);
    EXPECT_EQ(g()->session().iMgTimeLeft_, MG_DEMO_MS);
    // The clock stands for the first four frames; the minigame runs from the first.
    frames(4);
    EXPECT_EQ(g()->session().iMgTimeLeft_, MG_DEMO_MS);
    EXPECT_EQ(mg->iUpdates_, 4);
    int demoFrames = 4;
    while (g()->session().iMgPhase_ == MG_PHASE_DEMO && demoFrames < 200) {
        EXPECT_GE(g()->session().iMgTimeLeft_, 1000);
        frames(1);
        ++demoFrames;
    }
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_INSTRUCTIONS);
    EXPECT_EQ(demoFrames, 4 + 80); // 6000 - 80 x 63 = 960
    EXPECT_EQ(g()->session().iMgTimeLeft_, 960);
    EXPECT_TRUE(g()->iMgIntroSeenMask_ & (1u << MINIGAME_BLOCK_TOWER));
    ASSERT_TRUE(g()->hudIsBoxPoppingIn());
    press(KEY_CONFIRM);
    frames(1);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_INSTRUCTIONS);
    EXPECT_FALSE(g()->hudIsBoxPoppingIn());
    press(KEY_CONFIRM);
    frames(1);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_COUNTDOWN);
    // Play starts from a fresh reset.
    EXPECT_EQ(g()->session().iMgTimeLeft_, 30000);
}

// The demo's frame is the minigame's update and then the demo's clock,
// whatever that update did to the phase: its last second still leads to the
// instructions.
TEST_F(MGTEST, TheDemosClockCountsAfterAnUpdateThatChangedThePhase) {
    STANDIN* mg = enterStandIn(MINIGAME_BLOCK_TOWER, MG_VARIANT_NORMAL, false, true);
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_DEMO);
    frames(4); // the clock's start delay
    g()->session().iMgTimeLeft_ = 1050;
    mg->onUpdate_ = [](GAME& game) { game.session().mgSetPhase(MG_PHASE_PLAY); };
    frames(1);
    EXPECT_EQ(g()->session().iMgTimeLeft_, 1050 - 63);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_INSTRUCTIONS);
}

TEST_F(MGTEST, TheCountdownFallsAndItsStartSignalLeadsIntoPlay) {
    enterStandIn(MINIGAME_BLOCK_TOWER);
    const i32 h = g()->iScreenH_;
    EXPECT_EQ(g()->session().iMgCountdown_, MG_COUNTDOWN_MS);
    frames(1);
    EXPECT_EQ(g()->session().iMgCountdown_, MG_COUNTDOWN_MS - 1); // the entering frame is not counted
    EXPECT_EQ(g()->session().iMgCountdownY_, h - 998 * h / 1000);
    int n = 1;
    while (g()->session().iMgCountdown_ > 0 && n < 100) {
        EXPECT_LE(g()->session().iMgCountdownY_, h / 2);
        frames(1);
        ++n;
    }
    // The start signal begins once fewer than 500 ms are left: 3998 - 56 x 63 = 470.
    EXPECT_EQ(n, 1 + 56);
    ASSERT_NE(g()->session().pMgCountdownActor_, nullptr);
    EXPECT_EQ(g()->session().pMgCountdownActor_->actGetAnimation(), 31);
    EXPECT_EQ(g()->session().iMgCountdownY_, h);
    ASSERT_TRUE(untilPlay(50));
    EXPECT_EQ(g()->session().pMgCountdownActor_, nullptr);
}

TEST_F(MGTEST, ALongFrameStartsTheSignalAtOnce) {
    enterStandIn(MINIGAME_BLOCK_TOWER);
    g()->session().mgUpdateCountdown(4000); // the first update only counts the entering frame
    EXPECT_EQ(g()->session().iMgCountdown_, 3998);
    g()->session().mgUpdateCountdown(4000);
    EXPECT_EQ(g()->session().iMgCountdown_, -1);
    EXPECT_EQ(g()->session().pMgCountdownActor_->actGetAnimation(), 31);
}

TEST_F(MGTEST, PlayOfSomeMinigamesStartsWithTwelveFrozenFrames) {
    struct CASE {
        i32 id;
        i32 frozen;
    };
    for (CASE c : {CASE{MINIGAME_FLOOR_PAINT, 12}, CASE{MINIGAME_WHEEL_GRAB, 12}, CASE{MINIGAME_ARENA_CATCH, 12},
                   CASE{MINIGAME_HOLE_WHACK, 12}, CASE{MINIGAME_ROW_DROP, 0}, CASE{MINIGAME_BLOCK_TOWER, 0},
                   CASE{MINIGAME_RING_THROW, 0}, CASE{MINIGAME_PUMP_BURST, 0}, CASE{MINIGAME_BLOCK_DODGE, 0},
                   CASE{MINIGAME_PLATFORM_CLIMB, 0}, CASE{MINIGAME_PAD_RACE, 0}}) {
        STANDIN* mg = enterStandIn(c.id);
        ASSERT_TRUE(untilPlay());
        const i32 clock = g()->session().iMgTimeLeft_;
        frames(c.frozen);
        EXPECT_EQ(mg->iUpdates_, 0) << c.id;
        EXPECT_EQ(g()->session().iMgTimeLeft_, clock) << c.id;
        frames(1);
        EXPECT_EQ(mg->iUpdates_, 1) << c.id;
        EXPECT_EQ(g()->session().iMgTimeLeft_, clock - 63) << c.id;
        g()->session().mgFree();
        g()->iGameState_ = g()->iNextGameState_ = STATE_MENU;
    }
}

TEST_F(MGTEST, PauseOpensEverywhereButTheResults) {
    enterStandIn(MINIGAME_BLOCK_TOWER);
    ASSERT_TRUE(untilPlay());
    press(KEY_SOFT_RIGHT);
    frames(1);
    EXPECT_EQ(g()->iGameState_, STATE_MENU);
    EXPECT_EQ(g()->frontend().iMenu_, MENU_PAUSE);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_PLAY);

    enterStandIn(MINIGAME_BLOCK_TOWER);
    ASSERT_TRUE(untilPlay());
    g()->session().mgFinishRanked(1, 0, 2);
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
    frames(4);
    press(KEY_SOFT_RIGHT);
    frames(1);
    EXPECT_EQ(g()->iGameState_, STATE_MINIGAME);
}

TEST_F(MGTEST, TurningTheScreenShowsTheNoticeWhoseTapPauses) {
    enterStandIn(MINIGAME_BLOCK_TOWER);
    ASSERT_TRUE(untilPlay());
    g()->gameResize(800, 480);
    frames(1);
    EXPECT_EQ(g()->iGameState_, STATE_ROTATE);
    EXPECT_EQ(g()->frontend().iMenuReturnState_, STATE_MINIGAME);
    // A tap there opens the pause menu.
    h().tap(400, 240);
    frames(2);
    EXPECT_EQ(g()->iGameState_, STATE_MENU);
    EXPECT_EQ(g()->frontend().iMenu_, MENU_PAUSE);
}

// A device turned while a minigame shows its instructions: the notice stays
// until a tap, whose pause menu offers to resume only when the device is
// back the way round the minigame started.
class TURNED : public MGTEST {
protected:
    static constexpr i32 kResume = 156;
    // The stand-in's instructions, on a screen of w x h.
    void toTheInstructions(i32 w, i32 h) {
        g()->gameResize(w, h);
        enterStandIn(MINIGAME_BLOCK_TOWER, MG_VARIANT_NORMAL, false, true);
        for (int i = 0; i < 200 && g()->session().iMgPhase_ == MG_PHASE_DEMO; ++i) frames(1);
        ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_INSTRUCTIONS);
    }
    // Turned upright, then a tap on the notice: the pause menu's row of the
    // resume item, or -1.
    i32 uprightAndTap() {
        g()->gameResize(480, 800);
        frames(2);
        EXPECT_EQ(g()->iGameState_, STATE_ROTATE);
        MGTEST::h().tap(240, 400);
        frames(2);
        EXPECT_EQ(g()->frontend().iMenu_, MENU_PAUSE);
        return MGTEST::h().menuRowOf(g()->frontend().menuFindItem(MENU_PAUSE, kResume));
    }
};

TEST_F(TURNED, TurnedBackBeforeTheTapTheMinigameResumesItsInstructions) {
    toTheInstructions(480, 800);
    g()->gameResize(800, 480);
    frames(1);
    ASSERT_EQ(g()->iGameState_, STATE_ROTATE);
    const i32 row = uprightAndTap();
    ASSERT_GE(row, 0);
    ASSERT_TRUE(h().tapZone(row));
    frames(2);
    EXPECT_EQ(g()->iGameState_, STATE_MINIGAME);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_INSTRUCTIONS);
}

TEST_F(TURNED, AMinigameStartedSidewaysTurnedUprightHasNoResume) {
    toTheInstructions(800, 480);
    EXPECT_LT(uprightAndTap(), 0);
}

TEST_F(MGTEST, TheAchievementsStayOverATurnedScreen) {
    enterStandIn(MINIGAME_BLOCK_TOWER);
    ASSERT_TRUE(untilPlay());
    g()->session().mgSetPhase(MG_PHASE_ACHIEVEMENTS); // its box pops in for some frames
    g()->gameResize(800, 480);
    frames(1);
    EXPECT_EQ(g()->iGameState_, STATE_MINIGAME);
}

TEST_F(MGTEST, TheWinCheatRanksTheHumanFirst) {
    enterStandIn(MINIGAME_BLOCK_TOWER);
    ASSERT_TRUE(untilPlay());
    g()->abMgBoost_[1] = 1;
    press(KEY_9);
    frames(1);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_PLAY); // no cheat value
    g()->iCheatWinMinigame_ = 1;
    press(KEY_9);
    frames(1);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
    EXPECT_EQ(g()->g_aPlaces[0], 0);
    EXPECT_EQ(g()->g_aPlaces[1], 1);
    EXPECT_EQ(g()->g_aPlaces[2], 2);
    EXPECT_EQ(g()->abMgBoost_[1], 0);
}

// The win cheat that leaves an event minigame ends the frame's update: a
// pause key in the same frame opens no menu over the board's loading.
TEST_F(MGTEST, TheWinCheatLeavingAnEventMinigameEndsTheFramesUpdate) {
    enterStandIn(MINIGAME_BLOCK_DODGE, MG_VARIANT_EVENT, true);
    ASSERT_TRUE(untilPlay());
    g()->iCheatWinMinigame_ = 1;
    press(KEY_9 | KEY_SOFT_RIGHT);
    frames(1);
    EXPECT_EQ(g()->iMinigame_, MINIGAME_NONE);
    EXPECT_EQ(g()->iNextGameState_, STATE_BOARD_LOADING);
    EXPECT_NE(g()->iGameState_, STATE_MENU);
}

TEST_F(MGTEST, FreePlayResultsUnlockCountAndSave) {
    enterStandIn(MINIGAME_BLOCK_TOWER);
    ASSERT_TRUE(untilPlay());
    g()->iMgUnlockedMask_ = 0;
    g()->session().mgFinishRanked(0, 2, 1);
    EXPECT_TRUE(g()->session().mgIsUnlocked(MINIGAME_BLOCK_TOWER, 0));
    EXPECT_EQ(g()->session().bMgDecided_, 1);
    EXPECT_EQ(g()->psStats_[STAT_WIN_STREAK], 1);
    // Two confirms: the first shows every row, the second leaves.
    frames(4);
    press(KEY_CONFIRM);
    frames(1);
    EXPECT_EQ(g()->session().iMgRevealRow_, 3);
    EXPECT_EQ(g()->iGameState_, STATE_MINIGAME);
    while (g()->session().iMgPhase_ == MG_PHASE_ACHIEVEMENTS && g()->achIsPopupOpen()) {
        press(KEY_CONFIRM);
        frames(8);
    }
    if (g()->session().iMgPhase_ == MG_PHASE_RESULTS) {
        press(KEY_CONFIRM);
        frames(1);
    }
    ASSERT_TRUE(h().tickUntilState(STATE_MENU, 100));
    EXPECT_EQ(g()->frontend().iMenu_, MENU_MINIGAME_SELECT);
    EXPECT_EQ(g()->iMinigame_, MINIGAME_NONE);
    EXPECT_EQ(g()->session().pMgRunning_, nullptr);
}

TEST_F(MGTEST, MinigameTenUnlocksEachLookByItself) {
    g()->iMgUnlockedMask_ = 0;
    g()->iMgVariant_ = 2;
    g()->session().mgUnlock(MINIGAME_HOLE_WHACK);
    EXPECT_EQ(g()->iMgUnlockedMask_, 1u << 12);
    EXPECT_TRUE(g()->session().mgIsUnlocked(MINIGAME_HOLE_WHACK, 2));
    EXPECT_FALSE(g()->session().mgIsUnlocked(MINIGAME_HOLE_WHACK, 0));
}

// The mask's bits as the progress record stores them: bit id for minigames
// 0 to 9, bit 10 + look for minigame 10. Each minigame unlocked alone sets
// its bit only and opens only its own entries; no other id or look has one.
TEST_F(MGTEST, TheUnlockMaskKeepsTheSavedBits) {
    for (i32 entry = 0; entry < MINIGAME_LIST_ENTRIES; ++entry) {
        const i32 id = mgListId(entry), look = mgListLook(entry);
        const u32 bit = 1u << (id == MINIGAME_HOLE_WHACK ? 10 + look : id);
        SCOPED_TRACE(testing::Message() << "minigame " << id << ", look " << look);
        g()->iMgUnlockedMask_ = 0;
        g()->iMgVariant_ = look;
        g()->session().mgUnlock(id);
        EXPECT_EQ(g()->iMgUnlockedMask_, bit);
        for (i32 other = 0; other < MINIGAME_LIST_ENTRIES; ++other)
            EXPECT_EQ(g()->session().mgIsUnlocked(mgListId(other), mgListLook(other)), other == entry) << "entry " << other;
        g()->iMgUnlockedMask_ = ~bit;
        EXPECT_FALSE(g()->session().mgIsUnlocked(id, look));
    }
    g()->iMgUnlockedMask_ = ~0u;
    for (auto [id, look] : {std::pair(-1, 0), std::pair(MINIGAME_COUNT, 0), std::pair(MINIGAME_HOLE_WHACK, -1),
                            std::pair(MINIGAME_HOLE_WHACK, 3)})
        EXPECT_FALSE(g()->session().mgIsUnlocked(id, look)) << id << ", look " << look;
}

// A minigame added takes the boss's id and moves the boss up: the boss's
// looks keep bits 10 to 12 as the saves hold them, and the new one takes the
// first bit after them, 13.
TEST(UnlockBits, AMinigameAddedTakesABitNoSaveHolds) {
    constexpr i32 count = MINIGAME_COUNT + 1, boss = MINIGAME_BOSS + 1;
    static_assert(mgUnlockBitsApart(count, boss));
    for (i32 id = 0; id < 10; ++id) EXPECT_EQ(mgUnlockBit(id, 0, count, boss), id);
    for (i32 look = 0; look < 3; ++look) EXPECT_EQ(mgUnlockBit(boss, look, count, boss), 10 + look);
    EXPECT_EQ(mgUnlockBit(10, 0, count, boss), 13);
    // Two added, the boss in the middle as well: each takes a bit of its own.
    EXPECT_EQ(mgUnlockBit(12, 0, MINIGAME_COUNT + 2, boss), 14);
    EXPECT_TRUE(mgUnlockBitsApart(MINIGAME_COUNT + 2, boss));
    EXPECT_TRUE(mgUnlockBitsApart(MINIGAME_COUNT + 2, boss + 1));
    // Nineteen ids more fill the 32 bits and twenty leave none; a boss below
    // bit 10 would give the saves' bits to other minigames.
    static_assert(mgUnlockBitsApart(MINIGAME_COUNT + 19, boss));
    static_assert(!mgUnlockBitsApart(MINIGAME_COUNT + 20, boss));
    EXPECT_FALSE(mgUnlockBitsApart(MINIGAME_COUNT, MINIGAME_BOSS - 1));
}
