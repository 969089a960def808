// Block dodge, rule by rule: every pattern's blocks as the hit test meets
// them, the gaps the look-ahead finds in each and its row window, the
// computer players' slips and planned boosts, the keys' order, the start
// positions, the jump's length and lift, the rows' spawning and emptying, a
// crashed player's drift and the ghost's length.
#include "minigames/session/session.h"
#include "engine/image.h"
#include "tests/block_dodge/block_dodge_test.h"

#include <vector>

namespace {

// The twelve patterns as pictures: low rows 1 and 2, tall rows 4 and 5.
const char* const kPatterns[MG7_PATTERN_COUNT][4] = {
    {"XX.", "...", "...", "..."}, {"XXX", "...", "..X", "..."}, {"XXX", "X.X", "...", "..."},
    {".XX", ".X.", ".XX", "..."}, {"X.X", "X.X", "X.X", "..."}, {"X.X", "...", "..X", "..."},
    {"X.X", "...", "X.X", "..."}, {"X.X", "X.X", "X.X", "X.X"}, {"X.X", "..X", "X.X", "..X"},
    {"XX.", "XX.", "...", "..."}, {"X.X", "XXX", "...", "..."}, {"X.X", "X.X", "X.X", "X.X"},
};

class MG7PINS : public MG7TEST {
protected:
    // Player p standing at (x, y) with no boost planned.
    void standAt(i32 p, i32 x, i32 y) {
        mg->mg7SetState(p, MG7_STATE_STAND);
        avatar(p)->actSetPos(x, y);
        mg->piMg7BoostTime_[size_t(p)] = -1;
    }
    // A fresh load and reset on a screen of w x h.
    void screen(i32 w, i32 h) {
        g()->iScreenW_ = w;
        g()->iScreenH_ = h;
        mg->free();
        mg->load();
        mg->reset();
        clearGrid();
    }
};

} // namespace

// The hit test at the centre of every cell of every pattern: the low layer
// meets the blocks of rows 1 and 2, the tall layer those of rows 4 and 5,
// drawn BH - CH higher.
TEST_F(MG7PINS, TheHitTestMeetsEveryPatternsBlocksCellByCell) {
    start();
    const i32 hw = mg->byMg7HitW_, hh = mg->byMg7HitH_, lift = mg->byMg7BlockH_ - ch();
    // A probe at a cell's centre reaches no neighbouring cell.
    ASSERT_LE(2 * hw, cw());
    ASSERT_LE(2 * hh, ch());
    const i32 x0 = 100, y0 = 200;
    for (i32 pattern = 0; pattern < MG7_PATTERN_COUNT; ++pattern) {
        clearGrid();
        put(0, pattern, x0, y0);
        for (i32 row = 0; row < 4; ++row) {
            const bool tall = row >= 2;
            const i32 r = 1 + row % 2; // the row within its layer
            const i32 cy = y0 + r * ch() - (tall ? lift : 0) + ch() / 2;
            for (i32 k = 0; k < 3; ++k) {
                const i32 cx = x0 + k * cw() + cw() / 2;
                EXPECT_EQ(mg->mg7HitsBlock(cx, cy + hh, tall ? MG7_LAYER_TALL : MG7_LAYER_LOW),
                          kPatterns[pattern][row][k] == 'X')
                    << "pattern " << pattern << " row " << (tall ? r + 3 : r) << " column " << k;
            }
        }
    }
}

// The gaps of every pattern: a cell of row j is one when its tall block is
// missing and the other low row of its column is empty, in slot, row and
// column order.
TEST_F(MG7PINS, TheLookAheadFindsEachPatternsGaps) {
    start();
    const i32 hw = cw() / 2, hh = ch() / 2, x0 = 200, y0 = 100;
    using CELL = std::pair<i32, i32>; // row, column
    const std::vector<CELL> gaps[MG7_PATTERN_COUNT] = {
        {{1, 0}, {1, 1}, {1, 2}, {2, 2}}, {{1, 0}, {1, 1}}, {{1, 1}},         {{1, 0}, {2, 0}},
        {{1, 1}, {2, 1}},                 {{1, 0}, {1, 1}, {2, 1}}, {{1, 1}, {2, 1}}, {{1, 1}, {2, 1}},
        {{1, 1}, {2, 1}},                 {{1, 2}, {2, 2}}, {{2, 1}},         {{1, 1}, {2, 1}},
    };
    // The feet four cells below the pattern's top, a pixel right of its
    // middle column's centre: both rows ahead, every column within reach.
    const i32 px = x0 + hw + cw() + 1, py = y0 + 4 * ch();
    for (i32 pattern = 0; pattern < MG7_PATTERN_COUNT; ++pattern) {
        SCOPED_TRACE(pattern);
        clearGrid();
        put(0, pattern, x0, y0);
        mg->piMg7CandPick_[0] = -1;
        mg->mg7LookAhead(1, px, py);
        ASSERT_EQ(mg->piMg7CandCount_[1], i32(gaps[pattern].size()));
        for (size_t i = 0; i < gaps[pattern].size(); ++i) {
            const auto [j, k] = gaps[pattern][i];
            EXPECT_EQ(mg->pppMg7Cands_[1][i][0], x0 + hw + k * cw()) << i;
            EXPECT_EQ(mg->pppMg7Cands_[1][i][1], (y0 + j * ch() + hh) * 1024) << i;
        }
    }
}

// A row counts while its centre is above the feet by more than nothing and
// at most four and a half cells.
TEST_F(MG7PINS, TheLookAheadSeesRowsUpToFourAndAHalfCellsAhead) {
    start();
    const i32 x0 = 200, y0 = 100;
    const i32 gapY = y0 + 2 * ch() + ch() / 2; // pattern 10's one gap, row 2
    const i32 far = (9 * ch()) / 2;
    struct CASE {
        i32 ahead;
        i32 count;
    } cases[] = {{0, 0}, {1, 1}, {far, 1}, {far + 1, 0}};
    for (const CASE& c : cases) {
        clearGrid();
        put(0, 10, x0, y0);
        mg->piMg7CandPick_[0] = -1;
        mg->mg7LookAhead(1, x0 + cw() / 2 + 2 * cw(), gapY + c.ahead);
        EXPECT_EQ(mg->piMg7CandCount_[1], c.count) << c.ahead;
    }
}

// Outside the demo a planned jump slips when sysRandom(0, 100) is above 60
// (player 1) or 70 (player 2): then sysRandom(2, 3) makes it a right step or
// a jump. Other plans draw against 100 and never change.
TEST_F(MG7PINS, PlannedJumpsSlipAbove60ForPlayerOneAndAbove70ForPlayerTwo) {
    start();
    struct CASE {
        i32 p;
        u8 plan;
        std::vector<u32> draws;
        u8 state;
    } cases[] = {
        {1, MG7_MOVE_JUMP, {60}, MG7_STATE_JUMP},
        {1, MG7_MOVE_JUMP, {61, 0}, MG7_STATE_STEP_RIGHT},
        {1, MG7_MOVE_JUMP, {61, 1}, MG7_STATE_JUMP},
        {2, MG7_MOVE_JUMP, {70}, MG7_STATE_JUMP},
        {2, MG7_MOVE_JUMP, {71, 0}, MG7_STATE_STEP_RIGHT},
        {2, MG7_MOVE_JUMP, {100, 1}, MG7_STATE_JUMP},
        {1, MG7_MOVE_LEFT, {100}, MG7_STATE_STEP_LEFT},
        {2, MG7_MOVE_RIGHT, {100}, MG7_STATE_STEP_RIGHT},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.p << " plan " << int(c.plan) << " draw " << c.draws[0]);
        standAt(c.p, 240, 500);
        mg->pbyMg7CpuMove_[size_t(c.p)] = c.plan;
        hlQueueRandom(c.draws);
        const u64 before = hlRandomCount();
        mg->mg7ThinkCpu(c.p);
        EXPECT_EQ(hlRandomCount() - before, c.draws.size());
        EXPECT_EQ(mg->pbyMg7State_[size_t(c.p)], c.state);
    }
}

// The computer players plan a boost at every reset when they hold a
// P-cookie: the clock under -sysRandom(11250, 33750) ms; the human and a
// player without a P-cookie plan none. The planned jump turns into a ghost
// only once the clock is below the mark.
TEST_F(MG7PINS, ComputerPlayersPlanABoostAndTakeItAtTheirNextJumpBelowTheMark) {
    start();
    g()->session().mgSetAllPCookies(3);
    hlQueueRandom({0, 22500});
    mg->reset();
    EXPECT_EQ(mg->piMg7BoostTime_[0], -1);
    EXPECT_EQ(mg->piMg7BoostTime_[1], -11250);
    EXPECT_EQ(mg->piMg7BoostTime_[2], -33750);
    g()->session().mgSetAllPCookies(0);
    const u64 before = hlRandomCount();
    mg->reset();
    for (i32 p = 0; p < 3; ++p) EXPECT_EQ(mg->piMg7BoostTime_[size_t(p)], -1) << p;
    EXPECT_EQ(hlRandomCount(), before) << "nothing drawn without P-cookies";
    g()->session().mgSetAllPCookies(3);
    struct CASE {
        i32 clock;
        u8 state;
    } cases[] = {{20000, MG7_STATE_JUMP}, {19999, MG7_STATE_GHOST}};
    for (i32 p : {1, 2}) {
        for (const CASE& c : cases) {
            g()->session().mgClearBoost(p);
            standAt(p, 240, 500);
            mg->piMg7BoostTime_[size_t(p)] = -20000;
            g()->session().iMgTimeLeft_ = c.clock;
            mg->mg7SetState(p, MG7_STATE_JUMP);
            EXPECT_EQ(mg->pbyMg7State_[size_t(p)], c.state) << p << " at " << c.clock;
        }
    }
}

// The human's keys pressed this tick: left before right before confirm
// before KEY_0, which makes a ghost only with a P-cookie at hand.
TEST_F(MG7PINS, TheFirstOfTheHumansKeysStartsItsMove) {
    start();
    g()->session().mgSetAllPCookies(3);
    struct CASE {
        KEYMASK keys;
        bool canBoost;
        u8 state;
    } cases[] = {
        {KEY_LEFT | KEY_RIGHT | KEY_CONFIRM | KEY_0, true, MG7_STATE_STEP_LEFT},
        {KEY_RIGHT | KEY_CONFIRM | KEY_0, true, MG7_STATE_STEP_RIGHT},
        {KEY_CONFIRM | KEY_0, true, MG7_STATE_JUMP},
        {KEY_0, true, MG7_STATE_GHOST},
        {KEY_0, false, MG7_STATE_STAND},
    };
    for (const CASE& c : cases) {
        g()->session().mgClearBoost(0);
        standAt(0, 240, 500);
        mg->pbMg7CanBoost_[0] = c.canBoost ? 1 : 0;
        g()->aKeysPressed_ = c.keys;
        mg->mg7ReadKeys(0);
        g()->aKeysPressed_ = 0;
        EXPECT_EQ(mg->pbyMg7State_[0], c.state) << c.keys;
    }
}

// Columns and start positions by screen: NC = (W - 20) / (3 CW) + 2
// columns 3 CW apart, centred; with q = 3 NC / 4 the players stand at
// F + 2q CW - CW / 2, F + q CW + CW / 2 and F + 3q CW - CW / 2, each on a row
// of its own near the bottom.
TEST_F(MG7PINS, ColumnsAndStartPositionsFollowTheScreen) {
    start();
    struct CASE {
        i32 w, h;
        i32 cells[3]; // portrait: H - cells x CH; landscape: H - cells x CH - CH / 2
    } cases[] = {
        {480, 800, {3, 5, 1}},
        {800, 480, {1, 2, 0}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.w);
        screen(c.w, c.h);
        const i32 nc = (c.w - 20) / (3 * cw()) + 2, f = (c.w - nc * cw() * 3) / 2, q = (3 * nc) / 4;
        ASSERT_EQ(mg->byMg7Columns_, nc);
        EXPECT_EQ(mg->byMg7Rows_, (c.h - 20) / (3 * ch()) + 2);
        EXPECT_EQ(mg->sMg7FirstColumnX_, f);
        for (i32 k = 0; k < nc; ++k) EXPECT_EQ(mg->psMg7ColumnX_[size_t(k)], f + 3 * cw() * k) << k;
        const i32 xs[3] = {f + 2 * q * cw() - cw() / 2, f + q * cw() + cw() / 2, f + 3 * q * cw() - cw() / 2};
        const bool portrait = c.w < c.h;
        for (i32 p = 0; p < 3; ++p) {
            EXPECT_EQ(avatar(p)->actGetX(), xs[p]) << p;
            const i32 y = c.h - c.cells[p] * ch() - (portrait ? 0 : ch() / 2);
            EXPECT_EQ(avatar(p)->actGetY(), y) << p;
        }
    }
    screen(480, 800);
}

// A jump lasts (2 CH) / (((CH x 2^20) / period) >> 10) + 1 ticks: about two
// cells of scrolling at the speed of the moment, then the landing.
TEST_F(MG7PINS, AJumpLastsTwoCellsOfScrolling) {
    start();
    for (i32 period : {6144, 4500, 3072}) {
        const i32 ticks = (2 * ch()) / (((ch() << 20) / period) >> 10) + 1;
        mg->iMg7Period_ = period;
        standAt(2, 240, 500);
        mg->mg7SetState(2, MG7_STATE_JUMP);
        ASSERT_EQ(mg->pbyMg7State_[2], MG7_STATE_JUMP);
        EXPECT_EQ(mg->pbyMg7JumpTicks_[2], ticks) << period;
        int n = 0;
        while (mg->pbyMg7State_[2] == MG7_STATE_JUMP && n < 100) {
            mg->mg7UpdatePlayer(2);
            ++n;
        }
        EXPECT_EQ(n, ticks) << period;
        EXPECT_EQ(avatar(2)->actGetAnimation(), 44) << "the landing";
    }
}

// A row spawns into the first grid row whose first slot is empty; each slot
// draws its height (three or four cells above the screen), its pattern and
// its skin in turn. A grid row is emptied whole once a slot's top is more
// than two cells below the screen.
TEST_F(MG7PINS, RowsSpawnSlotBySlotAndEmptyTwoCellsBelowTheScreen) {
    start();
    const i32 nc = mg->byMg7Columns_;
    ASSERT_GE(mg->byMg7Rows_, 2);
    mg->iMg7Period_ = 3072; // all twelve patterns
    put(0, 3, 0, 0);        // grid row 0 taken
    std::vector<u32> draws = {1, 11, 3, 0, 2, 1};
    draws.resize(size_t(3 * nc), 0);
    hlQueueRandom(draws);
    mg->fxMg7RowTravel_ = ch() * 6144 + 1;
    mg->mg7SpawnRow();
    const size_t s = size_t(nc); // grid row 1
    EXPECT_EQ(mg->pfxMg7SlotY_[s], -4 * ch() * 1024);
    EXPECT_EQ(mg->pbyMg7SlotPattern_[s], 11);
    EXPECT_EQ(mg->pbyMg7SlotSkin_[s], 3);
    EXPECT_EQ(mg->pfxMg7SlotY_[s + 1], -3 * ch() * 1024);
    EXPECT_EQ(mg->pbyMg7SlotPattern_[s + 1], 2);
    EXPECT_EQ(mg->pbyMg7SlotSkin_[s + 1], 1);
    for (i32 k = 0; k < nc; ++k) EXPECT_EQ(mg->psMg7SlotX_[s + size_t(k)], mg->psMg7ColumnX_[size_t(k)]) << k;

    const i32 v = mg->mg7ScrollStep(), h = g()->iScreenH_;
    const i32 bound = (h + 2 * ch()) << 10;
    for (i32 past : {0, 1}) {
        clearGrid();
        for (i32 k = 0; k < nc; ++k) put(nc + k, 0, 0, -100);
        mg->pfxMg7SlotY_[s + 1] = bound - (v << 10) + past;
        mg->mg7ScrollBlocks();
        for (i32 k = 0; k < nc; ++k)
            EXPECT_EQ(mg->pbyMg7SlotPattern_[s + size_t(k)] == MG7_SLOT_EMPTY, past == 1) << past << " slot " << k;
    }
}

// A crashed player drifts down with the floor, by the scroll step of the
// tick, while the others play on and during the end countdown.
TEST_F(MG7PINS, ACrashedPlayerDriftsDownWithTheFloor) {
    start();
    auto step = [&] { return ((cw() << 20) / mg->iMg7Period_) >> 10; };
    g()->session().mgPlaceLast(1);
    mg->mg7SetState(1, MG7_STATE_CRASHED);
    for (int i = 0; i < 3; ++i) {
        const i32 y = avatar(1)->actGetY(), human = avatar(0)->actGetY();
        frames(1);
        EXPECT_EQ(avatar(1)->actGetY(), y + step()) << "tick " << i;
        EXPECT_EQ(avatar(0)->actGetY(), human) << "a standing player stays";
    }
    for (i32 p : {2, 0}) {
        g()->session().mgPlaceLast(p);
        mg->mg7SetState(p, MG7_STATE_CRASHED);
    }
    mg->mg7CheckEnd();
    for (int i = 0; i < 3; ++i) {
        i32 y[3];
        for (i32 p = 0; p < 3; ++p) y[p] = avatar(p)->actGetY();
        frames(1);
        for (i32 p = 0; p < 3; ++p) EXPECT_EQ(avatar(p)->actGetY(), y[p] + step()) << "countdown, player " << p;
    }
}

// In the air the human's feet are tested against tall blocks at its y plus
// the step offset of its pose minus half a cell; a computer player's at its y.
TEST_F(MG7PINS, AJumpingPlayerMeetsTallBlocksAtItsLiftedFeet) {
    constexpr i32 kOffset = -7;
    struct CASE {
        i32 player;
        i32 beyond; // how far the feet are past the edge of the hit range
        bool crash;
    };
    const CASE cases[] = {{0, -1, true}, {0, 0, false}, {2, -1, true}, {2, 0, false}};
    bool first = true;
    for (const CASE c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.player << " beyond " << c.beyond);
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        start();
        SPRITEBANK* own = avatar(c.player)->actGetBank();
        ASSERT_NE(own, nullptr);
        for (i32 anim : {42, 43})
            for (auto& dy : own->pStepY_[size_t(anim)]) dy = s16(kOffset);
        const i32 x = 240, y = 500, hh = mg->byMg7HitH_;
        standAt(c.player, x, y);
        mg->mg7SetState(c.player, MG7_STATE_JUMP);
        ASSERT_EQ(mg->pbyMg7State_[size_t(c.player)], MG7_STATE_JUMP);
        const i32 lift = c.player == 0 ? kOffset - cw() / 2 : 0;
        // The tall block of pattern 1 (row 4, column 2) with its centre just
        // within reach above the lifted feet, or just out of it.
        const i32 cy = y + lift - hh - (ch() / 2 + hh + c.beyond);
        put(0, 1, x - cw() / 2 - 2 * cw(), cy - (2 * ch() - mg->byMg7BlockH_) - ch() / 2);
        mg->mg7UpdatePlayer(c.player);
        EXPECT_EQ(mg->pbMg7Crashed_[size_t(c.player)], c.crash ? 1 : 0);
    }
}

// A ghost stands again only once more than 5000 ms of the clock have passed.
TEST_F(MG7PINS, AGhostEndsOnlyAfterMoreThanFiveSecondsOfTheClock) {
    start();
    ASSERT_TRUE(g()->session().mgHasPCookie(0));
    mg->mg7SetState(0, MG7_STATE_GHOST);
    ASSERT_EQ(mg->pbyMg7State_[0], MG7_STATE_GHOST);
    const i32 began = mg->piMg7BoostTime_[0];
    g()->session().iMgTimeLeft_ = began - 5000;
    mg->mg7UpdatePlayer(0);
    EXPECT_EQ(mg->pbyMg7State_[0], MG7_STATE_GHOST) << "exactly 5000 ms";
    g()->session().iMgTimeLeft_ = began - 5001;
    mg->mg7UpdatePlayer(0);
    EXPECT_EQ(mg->pbyMg7State_[0], MG7_STATE_STAND);
}

// A reset on a screen of another size than the load's (a restart after the
// window changed) makes the grid, the strip and the columns anew for it.
TEST_F(MG7PINS, AResetAtAnotherScreenSizeLaysTheFieldOutForIt) {
    start();
    const i32 w = g()->iScreenH_, h = g()->iScreenW_; // turned
    g()->iScreenW_ = w;
    g()->iScreenH_ = h;
    mg->reset();
    EXPECT_EQ(mg->iMg7StripW_, w);
    EXPECT_EQ(mg->iMg7StripH_, ch() * ((h + 6 * ch()) / ch() + 1));
    EXPECT_EQ(mg->byMg7Columns_, (w - 20) / (3 * cw()) + 2);
    EXPECT_EQ(mg->byMg7Rows_, (h - 20) / (3 * ch()) + 2);
    ASSERT_NE(g()->session().pMgBackImage_, nullptr);
    EXPECT_EQ(g()->session().pMgBackImage_->wWidth_, w);
    EXPECT_EQ(mg->pbyMg7SlotPattern_.size(), size_t(mg->byMg7Columns_) * size_t(mg->byMg7Rows_));
    for (i32 s = 0; s < 40; ++s) frames(1);
}
