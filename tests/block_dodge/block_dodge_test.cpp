// Block dodge: collision, steps, the pattern set by speed, the speed, the
// floor strip as a ring and its tiling, the end, the event variant's exit, the ghost, the
// computer look-ahead and its slips, and sizes from bad bank data.
#include "minigames/session/session.h"
#include "engine/canvas.h"
#include "engine/spritebank.h"
#include "tests/block_dodge/block_dodge_test.h"

#include <algorithm>
#include <climits>
#include <set>

TEST_F(MG7TEST, HitTestsMeetTheBlocksOfTheirLayer) {
    start();
    const i32 hw = mg->byMg7HitW_, hh = mg->byMg7HitH_;
    // Pattern 1: low row 1 XXX, tall row 4 ..X. The slot's top at y 100.
    put(0, 1, 100, 100);
    const i32 row1 = 100 + ch() + ch() / 2;     // centre of low row 1
    const i32 tall = row1 - (mg->byMg7BlockH_ - ch()); // centre of tall row 4
    auto centre = [&](i32 k) { return 100 + cw() / 2 + k * cw(); };
    struct CASE {
        i32 x, feet, layer;
        bool hit;
    };
    const CASE cases[] = {
        {centre(0), row1 + hh, MG7_LAYER_LOW, true},   // standing in a low block
        {centre(0), row1 + hh, MG7_LAYER_TALL, false}, // jumping over it
        {centre(2), tall + hh, MG7_LAYER_TALL, true},  // a tall block stops a jump
        {centre(2), row1 + hh, MG7_LAYER_LOW, true},   // a tall block stands on a low one
        {centre(2) + cw() / 2 + hw, row1 + hh, MG7_LAYER_LOW, false}, // right edge, exactly
        {centre(2) + cw() / 2 + hw - 1, row1 + hh, MG7_LAYER_LOW, true},
        {centre(0) - cw() / 2 - hw, row1 + hh, MG7_LAYER_LOW, false}, // left edge
        {centre(1), row1 + hh + ch() / 2 + hh, MG7_LAYER_LOW, false}, // below, exactly
        {centre(1), row1 + hh + ch() / 2 + hh - 1, MG7_LAYER_LOW, true},
        {centre(1), row1 + ch() + ch() / 2 + hh, MG7_LAYER_LOW, false}, // row 2 is empty
    };
    for (const CASE& c : cases)
        EXPECT_EQ(mg->mg7HitsBlock(c.x, c.feet, c.layer), c.hit) << c.x << "," << c.feet << " layer " << c.layer;
    // The footprint covers the empty cells too (row 0, row 2).
    EXPECT_TRUE(mg->mg7OverlapsFootprint(centre(1), 100 + ch() / 2, MG7_LAYER_LOW));
    EXPECT_TRUE(mg->mg7OverlapsFootprint(centre(1), 100 + 2 * ch() + ch() / 2, MG7_LAYER_LOW));
    EXPECT_FALSE(mg->mg7OverlapsFootprint(centre(1), 100 + 3 * ch() + ch() / 2 + hh, MG7_LAYER_LOW));
}

TEST_F(MG7TEST, StepsAreRefusedAtTheEdgesAndTowardsLowBlocks) {
    start();
    const i32 w = g()->iScreenW_;
    struct CASE {
        i32 x;
        u8 step;
        bool block; // a low block a cell to the left
        u8 state;
    };
    const CASE cases[] = {
        {cw(), MG7_STATE_STEP_LEFT, false, MG7_STATE_STAND},     // x - CW would be 0
        {cw() + 1, MG7_STATE_STEP_LEFT, false, MG7_STATE_STEP_LEFT},
        {w - cw(), MG7_STATE_STEP_RIGHT, false, MG7_STATE_STAND}, // x + CW would be W
        {w - cw() - 1, MG7_STATE_STEP_RIGHT, false, MG7_STATE_STEP_RIGHT},
        {200, MG7_STATE_STEP_LEFT, true, MG7_STATE_STAND},
        {200, MG7_STATE_STEP_RIGHT, true, MG7_STATE_STEP_RIGHT},
    };
    for (const CASE& c : cases) {
        clearGrid();
        mg->mg7SetState(1, MG7_STATE_STAND);
        avatar(1)->actSetPos(c.x, 500);
        // Pattern 0's low row 1, columns 0 and 1, the cell to the left.
        if (c.block) put(0, 0, c.x - cw() - cw() / 2 - cw(), 500 - ch() - ch() / 2 - mg->byMg7HitH_);
        mg->pbyMg7CpuMove_[1] = MG7_MOVE_RIGHT;
        mg->mg7SetState(1, c.step);
        EXPECT_EQ(mg->pbyMg7State_[1], c.state) << c.x;
        if (c.state == MG7_STATE_STAND) {
            EXPECT_EQ(mg->pbyMg7CpuMove_[1], MG7_MOVE_NONE) << "plans again";
        }
    }
}

// A step lasts as long as its own animation; one whose animation loops ends
// once it has covered its cell (the human's step length in ticks).
TEST_F(MG7TEST, AStepEndsWithItsAnimationOrWhenALoopingOneHasCoveredItsCell) {
    start();
    SPRITEBANK* cpu = g()->gameGetBank(BANK_MG_CHARS_OTHERS);
    const SPRITEBANK* human = g()->gameGetBank(BANK_MG_CHARS);
    ASSERT_NE(cpu, nullptr);
    ASSERT_NE(human, nullptr);
    auto& times = cpu->pStepTime_[39];
    ASSERT_GE(times.size(), 2u);
    ASSERT_EQ(times.back(), 0);
    const i32 stepTicks = human->sprGetAnimDuration(39) + 1;
    ASSERT_EQ(mg->byMg7StepTicks_, stepTicks);
    // Ticks until player 2 stands again after a step to the right.
    auto stepLength = [&]() {
        clearGrid();
        mg->mg7SetState(2, MG7_STATE_STAND);
        avatar(2)->actSetPos(g()->iScreenW_ / 2, 500);
        mg->mg7SetState(2, MG7_STATE_STEP_RIGHT);
        EXPECT_EQ(mg->pbyMg7State_[2], MG7_STATE_STEP_RIGHT);
        i32 ticks = 0;
        while (mg->pbyMg7State_[2] == MG7_STATE_STEP_RIGHT && ticks < 200) {
            frames(1);
            ++ticks;
        }
        return ticks;
    };
    // The computer's own step picture lasts longer than the human's.
    times[0] = s16(times[0] + 5);
    EXPECT_EQ(stepLength(), cpu->sprGetAnimDuration(39) + 1);
    EXPECT_EQ(cpu->sprGetAnimDuration(39) + 1, stepTicks + 5);
    // A looping step picture: the step ends after the human's step ticks,
    // a cell further on.
    times.back() = 1;
    const i32 x0 = g()->iScreenW_ / 2;
    EXPECT_EQ(stepLength(), stepTicks);
    EXPECT_EQ(avatar(2)->actGetX(), x0 + (cw() * 1024) / stepTicks * stepTicks / 1024);
}

// An avatar whose bank is missing (a damaged entry, or one decoded without
// memory, leaves its slot empty) has no step picture to finish: its step
// ends after the step's ticks, a cell on, and the next move follows.
TEST_F(MG7TEST, AStepOfAnAvatarWithoutABankEndsAfterItsTicks) {
    start();
    const i32 x0 = g()->iScreenW_ / 2;
    // Ticks of a step of player p to the right (started by the human's key
    // or by the state), and how far it went.
    auto step = [&](i32 p, KEYMASK key, u8 state) {
        clearGrid();
        mg->mg7SetState(p, MG7_STATE_STAND);
        avatar(p)->actSetPos(x0, 500);
        if (key) {
            press(key);
            frames(1);
        } else {
            mg->mg7SetState(p, state);
        }
        EXPECT_EQ(mg->pbyMg7State_[size_t(p)], state);
        i32 ticks = 0;
        while (mg->pbyMg7State_[size_t(p)] == state && ticks < 200) frames(1), ++ticks;
        return std::pair<i32, i32>{ticks, avatar(p)->actGetX() - x0};
    };
    const auto cell = [&](i32 ticks) { return (cw() * 1024) / ticks * ticks / 1024; };

    // The computers' bank: their steps take the human's step ticks.
    g()->gameFreeBank(BANK_MG_CHARS_OTHERS);
    const i32 stepTicks = mg->byMg7StepTicks_;
    ASSERT_GT(stepTicks, 1);
    EXPECT_EQ(step(2, 0, MG7_STATE_STEP_RIGHT), std::make_pair(stepTicks, cell(stepTicks)));

    // The human's bank too: a step lasts its duration of 0 ticks plus one,
    // and the human's keys move him again after it.
    g()->gameFreeBank(BANK_MG_CHARS);
    g()->session().mgStart(true);
    ASSERT_EQ(mg->byMg7StepTicks_, 1);
    EXPECT_EQ(step(0, KEY_RIGHT, MG7_STATE_STEP_RIGHT), std::make_pair(1, cw()));
    press(KEY_LEFT);
    frames(1);
    EXPECT_EQ(mg->pbyMg7State_[0], MG7_STATE_STEP_LEFT);
    frames(1);
    EXPECT_EQ(mg->pbyMg7State_[0], MG7_STATE_STAND);
    EXPECT_EQ(avatar(0)->actGetX(), x0);
}

TEST_F(MG7TEST, ThePatternSetWidensBelowPeriod5120AndTheDemoShowsPatternOne) {
    start();
    struct CASE {
        i32 period;
        i32 limit;
    };
    for (const CASE c : {CASE{6144, 8}, CASE{5120, 8}, CASE{5119, 12}, CASE{3072, 12}}) {
        std::set<i32> seen;
        for (int i = 0; i < 60; ++i) {
            clearGrid();
            mg->iMg7Period_ = c.period;
            mg->fxMg7RowTravel_ = ch() * 6144 + 1;
            mg->mg7SpawnRow();
            EXPECT_EQ(mg->fxMg7RowTravel_, 0);
            for (i32 s = 0; s < mg->byMg7Columns_; ++s) seen.insert(mg->pbyMg7SlotPattern_[size_t(s)]);
        }
        EXPECT_LT(*seen.rbegin(), c.limit) << c.period;
        EXPECT_GE(*seen.rbegin(), c.limit - 4) << c.period;
    }
    // A row spawns only after more than six cells of travel; with every grid
    // row in use none spawns, and the travel still starts again.
    clearGrid();
    mg->fxMg7RowTravel_ = ch() * 6144;
    mg->mg7SpawnRow();
    EXPECT_EQ(mg->fxMg7RowTravel_, ch() * 6144);
    std::fill(mg->pbyMg7SlotPattern_.begin(), mg->pbyMg7SlotPattern_.end(), u8(0));
    mg->fxMg7RowTravel_ = ch() * 6144 + 1;
    mg->mg7SpawnRow();
    EXPECT_EQ(mg->fxMg7RowTravel_, 0);
}

TEST_F(MG7TEST, TheDemoRunsAtTopSpeedWithPatternOneOnly) {
    enter(MINIGAME_BLOCK_DODGE, MG_VARIANT_NORMAL, false, true);
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_DEMO);
    mg = dynamic_cast<BLOCKDODGE*>(g()->session().pMgRunning_.get());
    ASSERT_NE(mg, nullptr);
    EXPECT_EQ(mg->iMg7Period_, 3072);
    frames(60);
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_DEMO);
    for (u8 pattern : mg->pbyMg7SlotPattern_) EXPECT_TRUE(pattern == 1 || pattern == MG7_SLOT_EMPTY);
    for (i32 p = 1; p < 3; ++p) EXPECT_EQ(mg->piMg7BoostTime_[size_t(p)], -1) << "no boosts planned in the demo";
}

TEST_F(MG7TEST, ThePeriodFallsByFiveATickAndStaysAt3072) {
    start();
    EXPECT_EQ(mg->iMg7Period_, 6144);
    frames(3);
    EXPECT_EQ(mg->iMg7Period_, 6144 - 15);
    mg->iMg7Period_ = 3077;
    mg->update(63);
    EXPECT_EQ(mg->iMg7Period_, 3072);
    mg->update(63);
    EXPECT_EQ(mg->iMg7Period_, 3072);
    // The scroll step follows ((CW x 2^20) / period) >> 10.
    EXPECT_EQ(mg->mg7ScrollStep(), (cw() << 10) / 3072);
}

TEST_F(MG7TEST, AStampedPatternStaysUnderItsSlotAcrossTheStripsWrap) {
    start();
    const i32 w = g()->iScreenW_, h = g()->iScreenH_;
    mg->iMg7Period_ = 3072;
    const i32 v = mg->mg7ScrollStep();
    // Scroll until the next wrap is a few ticks away, then stamp pattern 10
    // (low rows X.X and XXX) four cells above the screen.
    for (int i = 0; i < 1000; ++i) {
        const i32 next = mg->iMg7StripPhase_ == 0 ? mg->iMg7Seg2Y_ : mg->iMg7Seg1Y_;
        if (next >= 2 * v && next < 3 * v) break;
        mg->mg7ScrollStrip();
    }
    const i32 phase = mg->iMg7StripPhase_;
    put(0, 10, 200, -4 * ch());
    mg->mg7StampPattern(0);
    SPRITEBANK* bank = g()->gameGetBank(g()->session().iMgBank_);
    ASSERT_NE(bank, nullptr);
    CANVAS probe;
    probe.gfxAttachPixels(std::vector<u16>(size_t(cw()) * size_t(mg->byMg7BlockH_)), cw(), mg->byMg7BlockH_);
    bank->sSkin_ = 0;
    bank->sprDrawModule(&probe, 1, 0, 0, 0);
    const u16 blockColour = *probe.gfxPixelAddress(cw() / 2, ch() / 2);
    CANVAS screen;
    screen.gfxAttachPixels(std::vector<u16>(size_t(w) * size_t(h)), w, h);
    for (int ticks : {0, 40, 60}) {
        SCOPED_TRACE(ticks);
        for (int i = 0; i < (ticks ? 20 : 0); ++i) {
            mg->mg7ScrollStrip();
            mg->mg7ScrollBlocks();
        }
        if (ticks == 60) {
            EXPECT_NE(mg->iMg7StripPhase_, phase) << "the strip has wrapped";
        }
        const i32 top = mg->pfxMg7SlotY_[0] >> 10;
        screen.gfxSetClip(0, 0, w, h);
        mg->mg7DrawStrip(&screen);
        for (i32 r = 1; r <= 2; ++r)
            for (i32 k = 0; k < 3; ++k) {
                const bool block = MG7_PATTERNS[10][r * 3 + k] != 0;
                const i32 x = 200 + k * cw() + cw() / 2, y = top + r * ch() + ch() / 2;
                if (y < 0) continue;
                EXPECT_EQ(*screen.gfxPixelAddress(x, y) == blockColour, block) << "row " << r << " column " << k;
            }
    }
}

TEST_F(MG7TEST, AllThreeCrashedFinishTwentyTicksAfterTheLastCrash) {
    start();
    for (i32 p : {1, 2, 0}) {
        g()->session().mgPlaceLast(p);
        mg->mg7SetState(p, MG7_STATE_CRASHED);
        mg->mg7CheckEnd();
    }
    EXPECT_EQ(g()->session().iMgEndDelay_, -1) << "the human crashed last";
    frames(19);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_PLAY);
    frames(1);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
    EXPECT_EQ((std::array<i32, 3>{g()->g_aPlaces[0], g()->g_aPlaces[1], g()->g_aPlaces[2]}), (std::array<i32, 3>{0, 2, 1}));
}

// The event variant leaves the session from inside the minigame's update;
// the rest of that update still runs on the minigame's members.
TEST_F(MG7TEST, EventVariantLeavesWithoutResultsAndTheClockTellsTheBoard) {
    struct CASE {
        i32 clock;     // when all three have crashed
        i32 leftClock; // the clock the board reads
    };
    // Finished by the end countdown with time left: the clock as it stood.
    // Still counting down as the clock drops under a second: 5000. Finished
    // by the countdown with exactly a second left: 5000 too, as the board
    // reads 1000 as survived.
    bool first = true;
    for (const CASE c : {CASE{30000, 30000 - 19 * 63}, CASE{1050, MG_EVENT_LOST_MS},
                         CASE{1000 + 19 * 63, MG_EVENT_LOST_MS}}) {
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        start(MG_VARIANT_EVENT);
        g()->session().iMgTimeLeft_ = c.clock;
        for (i32 p = 0; p < 3; ++p) {
            g()->session().mgPlaceLast(p);
            mg->mg7SetState(p, MG7_STATE_CRASHED);
            mg->mg7CheckEnd();
        }
        EXPECT_EQ(g()->session().iMgEndDelay_, -1) << "no end delay in the event variant";
        for (int i = 0; i < 40 && g()->iMinigame_ != MINIGAME_NONE; ++i) frames(1);
        EXPECT_EQ(g()->iMinigame_, MINIGAME_NONE);
        EXPECT_NE(g()->session().iMgPhase_, MG_PHASE_RESULTS);
        EXPECT_EQ(g()->session().iMgTimeLeft_, c.leftClock);
        EXPECT_FALSE(g()->session().mgEventSurvived());
    }
}

TEST_F(MG7TEST, TheClockRunningOutWithAPlayerInIsSurvived) {
    start(MG_VARIANT_EVENT);
    g()->session().iMgTimeLeft_ = 1040;
    frames(2);
    EXPECT_EQ(g()->iMinigame_, MINIGAME_NONE);
    EXPECT_TRUE(g()->session().mgEventSurvived());
}

TEST_F(MG7TEST, AGhostLastsFiveSecondsOfTheClockAndUntilClearOfEveryPattern) {
    start();
    ASSERT_TRUE(g()->session().mgHasPCookie(0));
    ACTOR* a = avatar(0);
    press(KEY_0);
    frames(1);
    ASSERT_EQ(mg->pbyMg7State_[0], MG7_STATE_GHOST);
    EXPECT_TRUE(g()->session().mgIsBoosted(0));
    EXPECT_FALSE(g()->session().mgHasPCookie(0)) << "one P-cookie spent";
    const i32 began = mg->piMg7BoostTime_[0];
    // A pattern standing on the ghost's feet: it neither crashes nor ends.
    const i32 x = a->actGetX(), y = a->actGetY();
    put(0, 7, x - cw() / 2, y - 2 * ch());
    while (began - g()->session().iMgTimeLeft_ <= 5000) {
        frames(1);
        ASSERT_EQ(mg->pbyMg7State_[0], MG7_STATE_GHOST);
    }
    put(0, 7, x - cw() / 2, y - 2 * ch()); // again under the ghost
    mg->update(63);
    EXPECT_EQ(mg->pbyMg7State_[0], MG7_STATE_GHOST);
    clearGrid();
    frames(1);
    EXPECT_EQ(mg->pbyMg7State_[0], MG7_STATE_STAND);
    EXPECT_FALSE(g()->session().mgIsBoosted(0));
    EXPECT_EQ(mg->piMg7BoostTime_[0], -1);
}

TEST_F(MG7TEST, AGhostWithoutAP_CookieSpentStaysStanding) {
    start();
    g()->session().mgSetAllPCookies(0);
    mg->mg7SetState(0, MG7_STATE_GHOST);
    EXPECT_EQ(mg->pbyMg7State_[0], MG7_STATE_STAND);
    EXPECT_EQ(mg->piMg7BoostTime_[0], -1);
    EXPECT_FALSE(g()->session().mgIsBoosted(0));
}

TEST_F(MG7TEST, AComputerPlayersPlannedBoostTurnsItsNextJumpIntoAGhost) {
    start();
    mg->piMg7BoostTime_[2] = -(g()->session().iMgTimeLeft_ + 1);
    mg->mg7SetState(2, MG7_STATE_JUMP);
    EXPECT_EQ(mg->pbyMg7State_[2], MG7_STATE_GHOST);
    EXPECT_TRUE(g()->session().mgIsBoosted(2));
    mg->mg7SetState(1, MG7_STATE_JUMP);
    EXPECT_EQ(mg->pbyMg7State_[1], MG7_STATE_JUMP);
}

TEST_F(MG7TEST, LookAheadTakesTheNearestGapAndJumpsLowBlocksInItsColumn) {
    start();
    const i32 hw = cw() / 2, px = 240, py = 600;
    // Pattern 10 (low X.X over XXX) is passable in column 1 of row 2 only;
    // pattern 0 (low XX. over ...) in every column of row 1 and column 2 of
    // row 2. y puts the rows ahead of the feet, the blocks more than a cell.
    const i32 y = py - 5 * ch();
    struct CASE {
        const char* what;
        i32 player;
        std::vector<std::array<i32, 2>> slots; // pattern, x
        i32 pick0;                              // player 0's choice (-1 none) at (0, 0)
        u8 move;
        i32 pick;
    };
    const i32 gap10 = cw() + hw; // pattern 10's gap from its x
    const std::vector<CASE> cases = {
        {"in the gap's column", 0, {{10, px - gap10 + hw - 1}}, -1, MG7_MOVE_NONE, 0},
        {"exactly hw away: no candidate", 0, {{10, px - gap10 + hw}}, -1, MG7_MOVE_NONE, -1},
        {"just beyond", 0, {{10, px - gap10 + hw + 1}}, -1, MG7_MOVE_RIGHT, 0},
        {"too far sideways", 0, {{10, px - gap10 + 6 * cw() + 1}}, -1, MG7_MOVE_NONE, -1},
        {"a tie keeps the earlier slot", 0, {{10, px - gap10 - 64}, {10, px - gap10 + 64}}, -1, MG7_MOVE_LEFT, 0},
        {"the other order", 0, {{10, px - gap10 + 64}, {10, px - gap10 - 64}}, -1, MG7_MOVE_RIGHT, 0},
        {"the nearer gap", 0, {{10, px - gap10 + 96}, {10, px - gap10 - 40}}, -1, MG7_MOVE_LEFT, 1},
        {"player 1 keeps right of player 0's (0, 0)", 1, {{10, px - gap10 + 96}, {10, px - gap10 - 40}}, 0,
         MG7_MOVE_RIGHT, 0},
        {"player 1 without player 0's choice", 1, {{10, px - gap10 + 96}, {10, px - gap10 - 40}}, -1,
         MG7_MOVE_LEFT, 1},
    };
    for (const CASE& c : cases) {
        clearGrid();
        for (size_t s = 0; s < c.slots.size(); ++s) put(i32(s), c.slots[s][0], c.slots[s][1], y);
        mg->piMg7CandPick_[0] = c.pick0;
        mg->pppMg7Cands_[0][0] = {0, 0};
        EXPECT_EQ(mg->mg7LookAhead(c.player, px, py), c.move) << c.what;
        EXPECT_EQ(mg->piMg7CandPick_[size_t(c.player)], c.pick) << c.what;
    }
    // In column 0 of pattern 0, its low block's bottom less than a cell above
    // the feet: a jump; a little higher up: nothing yet.
    struct JUMP {
        i32 above; // pixels from the block's bottom edge up to the feet
        u8 move;
    };
    for (const JUMP j : {JUMP{10, MG7_MOVE_JUMP}, JUMP{ch(), MG7_MOVE_JUMP}, JUMP{ch() + 1, MG7_MOVE_NONE}}) {
        clearGrid();
        put(0, 0, px - hw, py - j.above - 2 * ch());
        mg->piMg7CandPick_[0] = -1;
        EXPECT_EQ(mg->mg7LookAhead(0, px, py), j.move) << j.above;
    }
}

TEST_F(MG7TEST, SlipsChangeOnlyPlannedJumps) {
    start();
    ACTOR* a = avatar(1);
    struct CASE {
        u8 plan;
        std::set<i32> states;
    };
    const CASE cases[] = {
        {MG7_MOVE_LEFT, {MG7_STATE_STEP_LEFT}},
        {MG7_MOVE_RIGHT, {MG7_STATE_STEP_RIGHT}},
        {MG7_MOVE_JUMP, {MG7_STATE_JUMP, MG7_STATE_STEP_RIGHT}},
    };
    mg->piMg7BoostTime_[1] = -1;
    for (const CASE& c : cases) {
        std::set<i32> seen;
        for (int i = 0; i < 200; ++i) {
            mg->mg7SetState(1, MG7_STATE_STAND);
            a->actSetPos(240, 500);
            mg->pbyMg7CpuMove_[1] = c.plan;
            mg->mg7ThinkCpu(1);
            seen.insert(mg->pbyMg7State_[1]);
        }
        EXPECT_EQ(seen, c.states) << int(c.plan);
    }
}

TEST_F(MG7TEST, SizesOutOfRangeFromTheBankAreKeptInRangeAndTheGameRuns) {
    start();
    SPRITEBANK* bank = g()->gameGetBank(g()->session().iMgBank_);
    ASSERT_NE(bank, nullptr);
    struct CASE {
        i32 cellW, cellH, tileW, tileH;
        i32 keptW, keptH;
    };
    const CASE cases[] = {
        {0, 0, 0, 0, 6, 6},          // no cell, no tile: no endless tiling, no division by zero
        {130, 40, -5, 32, 130, 40},  // wider than a signed byte holds
        {30000, 30000, 1, 1, 255, 255},
        {5, 200, 32, 32, 6, 200},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.cellW);
        bank->pModuleW_[5] = s16(c.cellW);
        bank->pModuleH_[5] = s16(c.cellH);
        bank->pModuleW_[6] = s16(c.tileW);
        bank->pModuleH_[6] = s16(c.tileH);
        hlClearDebugLines();
        mg->free();
        mg->load();
        mg->reset();
        EXPECT_EQ(mg->byMg7CellW_, c.keptW);
        EXPECT_EQ(mg->byMg7CellH_, c.keptH);
        EXPECT_GE(mg->byMg7TileW_, 1);
        EXPECT_GE(mg->byMg7TileH_, 1);
        EXPECT_GE(mg->byMg7Columns_, 1);
        EXPECT_NE(g()->session().pMgBackImage_, nullptr);
        if (c.keptW != c.cellW) {
            EXPECT_FALSE(hlDebugLines().empty());
        }
        for (int i = 0; i < 30 && g()->session().iMgPhase_ == MG_PHASE_PLAY; ++i) frames(1);
    }
}

TEST_F(MG7TEST, AResetTilesTheKeyFilledStripWithTheFloorTileFromItsTopLeft) {
    start();
    SPRITEBANK* bank = g()->gameGetBank(g()->session().iMgBank_);
    ASSERT_NE(bank, nullptr);
    // Tile heights that divide the filled rows and ones that do not.
    for (i32 tileH : {32, 30, 7, 1}) {
        SCOPED_TRACE(tileH);
        bank->pModuleH_[6] = s16(tileH);
        mg->free();
        mg->load();
        mg->reset();
        const i32 tw = mg->byMg7TileW_, th = mg->byMg7TileH_;
        ASSERT_EQ(th, tileH);
        CANVAS tile;
        tile.gfxAttachPixels(std::vector<u16>(size_t(tw) * size_t(th)), tw, th);
        tile.gfxSetColor(0xFF00FF);
        tile.gfxFillRect(0, 0, tw, th);
        bank->sSkin_ = 0;
        bank->iPalette_ = 0;
        bank->sprDrawModule(&tile, 6, 0, 0, 0);
        CANVAS* strip = g()->session().pMgBackCanvas_;
        ASSERT_NE(strip, nullptr);
        const i32 filled = std::min(mg->iMg7LoadH_, mg->iMg7StripH_);
        i32 wrong = 0;
        for (i32 y = 0; y < filled; ++y)
            for (i32 x = 0; x < mg->iMg7StripW_; ++x)
                if (*strip->gfxPixelAddress(x, y) != *tile.gfxPixelAddress(x % tw, y % th)) ++wrong;
        EXPECT_EQ(wrong, 0);
    }
}
