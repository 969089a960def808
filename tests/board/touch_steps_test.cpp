// The board's touch zones: which text phases let a scroll arrow step only
// every 20 runs of the translator, on the press and on the hold, which zones
// light while touched, where the yes/no rows and the win zone lie, and what
// each zone gives in each phase.
#include "board/board.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr i32 kRuns = 45;

// A board in the given phase whose open message has more lines than its box
// shows, so both arrows are on; the arrows stand clear of the other buttons.
void textPhase(GAME* g, i32 phase) {
    g->board().iBoardPhase_ = phase;
    g->iTextLines_ = 9;
    g->iTextLinesPerPage_ = 3;
    g->iArrowUpY_ = 300;
    g->iArrowDownY_ = 500;
    g->iArrowH_ = 20;
    g->iTouchPhase_ = TOUCH_NONE;
    g->board().tchUpdateBoard(); // lays the arrows out
}

void touch(GAME* g, const TOUCHZONE* z, i32 phase) {
    g->iTouchPhase_ = phase;
    g->iTouchX_ = g->iTouchPrevX_ = z->iX_ + z->iW_ / 2;
    g->iTouchY_ = g->iTouchPrevY_ = z->iY_ + z->iH_ / 2;
}

// The runs (from 1) on which the key was pressed, over kRuns runs with the
// stylus kept on the zone.
std::vector<i32> stepRuns(GAME* g, KEYMASK key) {
    std::vector<i32> runs;
    for (i32 run = 1; run <= kRuns; ++run) {
        g->aKeysNew_ = 0;
        g->board().tchUpdateBoard();
        if (g->aKeysNew_ & key) runs.push_back(run);
    }
    return runs;
}

std::vector<i32> everyRun() {
    std::vector<i32> runs;
    for (i32 run = 1; run <= kRuns; ++run) runs.push_back(run);
    return runs;
}

} // namespace

TEST(BoardTouchSteps, ArrowsStepEveryTwentyRunsOnlyInTheirTextPhases) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    const std::vector<i32> limited = {1, 21, 41};
    const struct {
        i32 phase;
        bool onPress, onHold; // the press, the hold waits for the delay
    } cases[] = {
        {BOARD_PHASE_EVENT, false, false},     {BOARD_PHASE_BOSS, false, false},
        {BOARD_PHASE_WHEEL_RESULT, false, false}, {BOARD_PHASE_INTRO, true, false},
        {BOARD_PHASE_TUTORIAL, true, true},    {BOARD_PHASE_TIP, false, true},
        {BOARD_PHASE_MATCHUP_TIP, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        textPhase(g, c.phase);
        const i32 up = g->iTouchZoneCount_ - 4, down = g->iTouchZoneCount_ - 3;
        ASSERT_EQ(g->tchZone(up)->iKind_, TOUCH_ZONE_UP);
        ASSERT_EQ(g->tchZone(down)->iKind_, TOUCH_ZONE_DOWN);
        for (const auto& [slot, key] : {std::pair{up, KEY_UP}, std::pair{down, KEY_DOWN}}) {
            SCOPED_TRACE(slot);
            for (const auto& [touchPhase, waits] : {std::pair{TOUCH_PRESSED, c.onPress}, std::pair{TOUCH_HELD, c.onHold}}) {
                SCOPED_TRACE(touchPhase);
                g->board().iTouchStepDelay_ = 0;
                touch(g, g->tchZone(slot), touchPhase);
                EXPECT_EQ(stepRuns(g, key), waits ? limited : everyRun());
            }
        }
    }
}

// The delay counts down only in the intro, the tutorial and the tip, and
// keeps its value in every other phase.
TEST(BoardTouchSteps, TheDelayCountsDownOnlyInTheIntroTheTutorialAndTheTip) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    const struct {
        i32 phase;
        bool counts;
    } cases[] = {
        {BOARD_PHASE_ROUND_START, false}, {BOARD_PHASE_EVENT, false}, {BOARD_PHASE_WHEEL_RESULT, false},
        {BOARD_PHASE_INTRO, true},        {BOARD_PHASE_TUTORIAL, true}, {BOARD_PHASE_TIP, true},
        {BOARD_PHASE_CONFIRM, false},     {BOARD_PHASE_MATCHUP_TIP, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        textPhase(g, c.phase);
        g->board().iTouchStepDelay_ = 5;
        for (i32 run = 0; run < 3; ++run) g->board().tchUpdateBoard();
        EXPECT_EQ(g->board().iTouchStepDelay_, c.counts ? 2 : 5);
        // It stops at 0.
        g->board().iTouchStepDelay_ = 0;
        g->board().tchUpdateBoard();
        EXPECT_EQ(g->board().iTouchStepDelay_, 0);
    }
}

// A touched zone lights, but the bottom-centre confirm zone lights the
// centre soft-key label in its place and keeps its own flag.
TEST(BoardTouchSteps, TouchedZonesLightAndTheConfirmZoneLightsTheCentreLabel) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    textPhase(g, BOARD_PHASE_ROUND_START);
    const struct {
        i32 slot, touchPhase;
        i32 lit0, lit2; // the pause zone's and the drag zone's flags after the run
        u8 centre;
    } cases[] = {
        {0, TOUCH_PRESSED, 1, 1, 0},  {0, TOUCH_HELD, 1, 1, 0},  {0, TOUCH_RELEASED, 0, 0, 0},
        {1, TOUCH_PRESSED, 0, 1, 1},  {1, TOUCH_HELD, 0, 1, 1},  {1, TOUCH_RELEASED, 0, 0, 0},
    };
    for (const auto& c : cases) {
        for (i32 own : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "slot " << c.slot << " phase " << c.touchPhase << " own " << own);
            g->bCentreKeyLit_ = 1 - c.centre;
            g->tchZone(0)->iLit_ = 1 - c.lit0;
            g->tchZone(1)->iLit_ = own;
            touch(g, g->tchZone(c.slot), c.touchPhase);
            g->board().tchUpdateBoard();
            EXPECT_EQ(g->tchZone(0)->iLit_, c.lit0);
            EXPECT_EQ(g->tchZone(2)->iLit_, c.lit2);
            EXPECT_EQ(g->bCentreKeyLit_, c.centre);
            // The confirm zone's own flag: kept while it lights the label, else cleared.
            EXPECT_EQ(g->tchZone(1)->iLit_, c.centre ? own : 0);
        }
    }
}

// The yes and no zones: as wide as the wider answer (the no when both are
// equal) and 80 at least, centred on the rows the question recorded, and
// moved apart by half the overlap each when the rows are closer than 80.
TEST(BoardTouchSteps, YesAndNoZonesCentreOnTheirRowsAndShareTheirOverlap) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    g->txtSelectFont(0);
    const i32 yesW = g->txtGetTextWidth(123), noW = g->txtGetTextWidth(124);
    const i32 c = std::max(yesW > noW ? yesW : noW, 80);
    const struct {
        i32 apart; // the no row below the yes row
        i32 yesY, noY; // the zones' tops, from the yes row
    } cases[] = {
        {100, -40, 60}, {80, -40, 40}, {79, -40, 39}, // one pixel of overlap: halved to nothing
        {50, -55, 25},  {49, -55, 24}, // an odd overlap of 31 keeps one pixel
        {0, -80, 0},
    };
    // The rows as given, without the question recording its own.
    CANVAS* measure = g->pTouchMeasureCanvas_;
    g->pTouchMeasureCanvas_ = nullptr;
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.apart);
        g->board().iYesRowY_ = 300;
        g->board().iNoRowY_ = 300 + cs.apart;
        g->board().tchLayoutBoard();
        for (const auto& [slot, y] : {std::pair{3, cs.yesY}, std::pair{4, cs.noY}}) {
            const TOUCHZONE* z = g->tchZone(slot);
            EXPECT_EQ((std::array<i32, 4>{z->iX_, z->iY_, z->iW_, z->iH_}),
                      (std::array<i32, 4>{(480 - c) / 2, 300 + y, c, 80}))
                << "slot " << slot;
        }
    }
    g->pTouchMeasureCanvas_ = measure;
}

// The win zone stands below the top-left corner only with both cheat values.
TEST(BoardTouchSteps, TheWinZoneNeedsBothCheatValues) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    const struct {
        i32 win, ach;
        bool shown;
    } cases[] = {{-1, -2, false}, {3, -2, false}, {-1, 0, false}, {0, -1, true}, {3, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.win << " " << c.ach);
        g->iCheatWinMinigame_ = c.win;
        g->iAchCheat_ = c.ach;
        g->board().tchLayoutBoard();
        const TOUCHZONE* z = g->tchZone(5);
        const std::array<i32, 6> shown = {0, 80, 80, 80, TOUCH_ZONE_BUTTON, 11}, off = {0, 0, 0, 0, TOUCH_ZONE_OFF, -1};
        EXPECT_EQ((std::array<i32, 6>{z->iX_, z->iY_, z->iW_, z->iH_, z->iKind_, z->iIcon_}), c.shown ? shown : off);
    }
    g->iCheatWinMinigame_ = -1;
    g->iAchCheat_ = -2;
}

// What a touch on each board zone gives, by board phase and touch phase: the
// answer rows only in the question, confirm only from a touch that went down
// in the same phase, the walk's held confirm, pause in every phase and the
// left soft key only at the board's end.
TEST(BoardTouchSteps, EachZoneGivesItsKeysInItsPhases) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    constexpr i32 kSoftLeft = 8, kSame = -2; // the touch went down in the phase shown
    const struct {
        const char* name;
        i32 phase, slot, touchPhase, downIn;
        KEYMASK pressed, held;
        i32 choice; // the answer after the run (0: left alone)
    } cases[] = {
        {"yes pressed", BOARD_PHASE_CONFIRM, 3, TOUCH_PRESSED, kSame, 0, 0, 1},
        {"no pressed", BOARD_PHASE_CONFIRM, 4, TOUCH_PRESSED, kSame, 0, 0, 2},
        {"yes held", BOARD_PHASE_CONFIRM, 3, TOUCH_HELD, kSame, 0, 0, 1},
        {"no held", BOARD_PHASE_CONFIRM, 4, TOUCH_HELD, kSame, 0, 0, 2},
        {"yes released", BOARD_PHASE_CONFIRM, 3, TOUCH_RELEASED, kSame, KEY_CONFIRM, 0, 0},
        {"no released", BOARD_PHASE_CONFIRM, 4, TOUCH_RELEASED, kSame, KEY_CONFIRM, 0, 0},
        {"yes released, down before", BOARD_PHASE_CONFIRM, 3, TOUCH_RELEASED, BOARD_PHASE_ROUND_START, 0, 0, 0},
        {"confirm zone in the question", BOARD_PHASE_CONFIRM, 1, TOUCH_RELEASED, kSame, 0, 0, 0},
        {"pause in the question", BOARD_PHASE_CONFIRM, 0, TOUCH_RELEASED, kSame, KEY_SOFT_RIGHT, 0, 0},
        {"yes row outside the question", BOARD_PHASE_ROUND_START, 3, TOUCH_PRESSED, kSame, 0, 0, 0},
        {"yes row released outside", BOARD_PHASE_ROUND_START, 3, TOUCH_RELEASED, kSame, 0, 0, 0},
        {"confirm released", BOARD_PHASE_ROUND_START, 1, TOUCH_RELEASED, kSame, KEY_CONFIRM, 0, 0},
        {"confirm released, down in the dice", BOARD_PHASE_MOVE, 1, TOUCH_RELEASED, BOARD_PHASE_DICE, 0, 0, 0},
        {"confirm pressed", BOARD_PHASE_ROUND_START, 1, TOUCH_PRESSED, kSame, 0, 0, 0},
        {"confirm held in the walk", BOARD_PHASE_MOVE, 1, TOUCH_HELD, kSame, 0, KEY_CONFIRM, 0},
        {"confirm held elsewhere", BOARD_PHASE_ROUND_START, 1, TOUCH_HELD, kSame, 0, 0, 0},
        {"pause released", BOARD_PHASE_MOVE, 0, TOUCH_RELEASED, BOARD_PHASE_DICE, KEY_SOFT_RIGHT, 0, 0},
        {"pause pressed", BOARD_PHASE_ROUND_START, 0, TOUCH_PRESSED, kSame, 0, 0, 0},
        {"left soft key at the end", BOARD_PHASE_BOARD_END, kSoftLeft, TOUCH_RELEASED, kSame, KEY_SOFT_LEFT, 0, 0},
        {"left soft key's place elsewhere", BOARD_PHASE_ROUND_START, kSoftLeft, TOUCH_RELEASED, kSame, 0, 0, 0},
    };
    // The answer rows and the left soft key where their phases put them.
    g->board().iBoardPhase_ = BOARD_PHASE_BOARD_END;
    g->iTouchPhase_ = TOUCH_NONE;
    g->tchUpdate();
    ASSERT_EQ(g->tchZone(kSoftLeft)->iKind_, TOUCH_ZONE_SOFT_LEFT);
    const TOUCHZONE softLeft = *g->tchZone(kSoftLeft);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g->board().iBoardPhase_ = c.phase;
        g->iTouchPhase_ = TOUCH_NONE;
        g->tchUpdate();
        const TOUCHZONE z = c.slot == kSoftLeft ? softLeft : *g->tchZone(c.slot);
        touch(g, &z, c.touchPhase);
        g->board().iTouchBoardPhase_ = c.downIn == kSame ? c.phase : c.downIn;
        g->board().iConfirmChoice_ = 0;
        g->aKeysNew_ = g->aKeysHeld_ = g->aKeysPressed_ = 0;
        g->tchUpdate();
        EXPECT_EQ(g->aKeysNew_, c.pressed);
        EXPECT_EQ(g->aKeysHeld_, c.held);
        EXPECT_EQ(g->board().iConfirmChoice_, c.choice);
        // A press remembers the phase it went down in.
        if (c.touchPhase == TOUCH_PRESSED) {
            EXPECT_EQ(g->board().iTouchBoardPhase_, c.phase);
        }
    }
    g->iTouchPhase_ = TOUCH_NONE;
    g->aKeysNew_ = g->aKeysHeld_ = g->aKeysPressed_ = 0;
}

// The walk's confirm that a stylus held is let go when the stylus comes up,
// also when the phase changed while it was down: no key is left held into
// the next phases.
TEST(BoardTouchSteps, TheWalksHeldConfirmGoesWithTheStylusInAnyPhase) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    for (i32 after : {BOARD_PHASE_MOVE, BOARD_PHASE_ROUND_START, BOARD_PHASE_DICE, BOARD_PHASE_CONFIRM}) {
        SCOPED_TRACE(after);
        g->board().iBoardPhase_ = BOARD_PHASE_MOVE;
        g->iTouchPhase_ = TOUCH_NONE;
        g->aKeysNew_ = g->aKeysHeld_ = g->aKeysPressed_ = 0;
        g->tchUpdate();
        const TOUCHZONE confirm = *g->tchZone(1);
        touch(g, &confirm, TOUCH_PRESSED);
        g->tchUpdate();
        touch(g, &confirm, TOUCH_HELD);
        g->tchUpdate();
        ASSERT_EQ(g->aKeysHeld_, KEY_CONFIRM);
        g->board().iBoardPhase_ = after;
        touch(g, &confirm, TOUCH_RELEASED);
        g->tchUpdate();
        EXPECT_EQ(g->aKeysHeld_ & KEY_CONFIRM, 0u);
        // Lifted off every zone, too.
        g->board().iBoardPhase_ = BOARD_PHASE_MOVE;
        touch(g, &confirm, TOUCH_PRESSED);
        g->tchUpdate();
        touch(g, &confirm, TOUCH_HELD);
        g->tchUpdate();
        g->board().iBoardPhase_ = after;
        g->iTouchPhase_ = TOUCH_RELEASED;
        g->iTouchX_ = g->iScreenW_ / 2;
        g->iTouchY_ = g->iScreenH_ / 3;
        g->tchUpdate();
        EXPECT_EQ(g->aKeysHeld_ & KEY_CONFIRM, 0u) << "released off the zone";
    }
    g->iTouchPhase_ = TOUCH_NONE;
    g->aKeysNew_ = g->aKeysHeld_ = g->aKeysPressed_ = 0;
}
