// Minigame 0, row drop: the top and one past the top of every random range,
// so that a range one larger or one smaller changes a decision: the computer
// players' depth, hesitation, staying and boost draws, the row's offset and
// the special row.
#include "minigames/session/session.h"
#include "board/board.h"
#include "tests/support/mgsession.h"
#include "tests/support/random_range.h"

#include "minigames/row_drop/row_drop.h"
#include "platform/headless/headless.h"

#include <algorithm>
#include <vector>

namespace {

class MG0RANGES : public MGTEST {
protected:
    ROWDROP* play() {
        enter(MINIGAME_ROW_DROP);
        EXPECT_TRUE(untilPlay());
        return dynamic_cast<ROWDROP*>(g()->session().pMgRunning_.get());
    }
    ACTOR* avatar(i32 p) const { return g()->session().papMgAvatars_[p].get(); }
};

} // namespace

TEST_F(MG0RANGES, AComputersDrawsReachTheTopOfEachRangeAndWrapPastIt) {
    ROWDROP* m = play();
    ASSERT_NE(m, nullptr);
    const i32 n = m->iMg0RowCount_;
    ASSERT_GE(n - 3, 3); // a row deep enough for the smallest depth target
    constexpr i32 D = MG0_INPUT_DROP, R = MG0_INPUT_RIGHT;
    const u32 deepest = rangeTop(3, n - 2), shallowest = pastTop(3, n - 2);
    struct CASE {
        const char* what;
        bool fast;
        i32 row;
        std::vector<u32> draws; // depth, hesitation, stay, then the boost draw
        bool atLeftEnd;         // at the overlap's left end, else in its middle
        i32 input;
        bool boosted;
    };
    const CASE cases[] = {
        // The depth target 3..rows-2: the row above the deepest wants to drop only for the top.
        {"depth at its top", false, n - 3, {deepest, 10, 20}, false, D, false},
        {"depth past its top", false, n - 3, {shallowest, 10, 20}, false, 0, false},
        // Hesitation and staying on 0..100.
        {"hesitation at 100", false, 2, {0, 100, 20}, false, D, false},
        {"hesitation past 100", false, 2, {0, 101, 20, 1}, false, 0, false},
        {"stay at 100", false, 2, {0, 10, 100}, true, R, false},
        {"stay past 100", false, 2, {0, 10, 101, 1}, true, 0, false},
        {"fast: hesitation at 100", true, 2, {0, 100, 35, 1}, false, D, false},
        {"fast: hesitation past 100", true, 2, {0, 101, 35, 1}, false, 0, false},
        {"fast: stay at 100", true, 2, {0, 25, 100, 1}, true, R, false},
        {"fast: stay past 100", true, 2, {0, 25, 101, 1}, true, 0, false},
        // The boost when holding back, 0..30, and at top speed, 0..15.
        {"holding back: boost draw 30", false, 2, {0, 9, 20, rangeTop(0, 30)}, false, 0, false},
        {"holding back: boost draw past 30", false, 2, {0, 9, 20, pastTop(0, 30)}, false, 0, true},
        {"fast: boost draw 15", true, 2, {0, 25, 35, rangeTop(0, 15)}, false, D, false},
        {"fast: boost draw past 15", true, 2, {0, 25, 35, pastTop(0, 15)}, false, 0, true},
    };
    ACTOR* a = avatar(1);
    const i32 lane = a->actGetProperty(MG0_PROP_LANE);
    for (const CASE& c : cases) {
        g()->session().mgClearBoost(1);
        g()->board().brdTokenSetPCookies(g()->session().mgToken(1), 1);
        a->actSetProperty(MG0_PROP_ROW, c.row);
        a->actSetProperty(MG0_PROP_INPUT, 0);
        a->actSetAnimation(1);
        ACTOR* p = m->mg0Platform(c.row, lane);
        ACTOR* q = m->mg0Platform(c.row + 1, lane);
        m->mg0SetPlatformSpecial(p, 0);
        m->mg0SetPlatformSpecial(q, 0);
        const i32 w = m->mg0GetPlatformWidth(p);
        p->actSetX(200);
        q->actSetX(200);
        a->actSetX(c.atLeftEnd ? 200 - w / 2 : 200);
        g()->iFrameCounter_ = 8;
        hlQueueRandom(c.draws);
        const u64 before = hlRandomCount();
        m->mg0ThinkCpu(a, c.fast ? m->mg0SpeedCap() : m->mg0SpeedCap() - 1);
        EXPECT_EQ(hlRandomCount() - before, c.draws.size()) << c.what;
        if (!c.boosted) {
            EXPECT_EQ(a->actGetProperty(MG0_PROP_INPUT), c.input) << c.what;
        }
        EXPECT_EQ(g()->session().mgIsBoosted(1), c.boosted) << c.what;
    }
    a->actSetProperty(MG0_PROP_INPUT, 0);
}

TEST_F(MG0RANGES, ARowsOffsetRunsFromMinusHalfToPlusHalfAThirdAndTheSpecialRowFromSevenToTen) {
    ROWDROP* m = play();
    ASSERT_NE(m, nullptr);
    const i32 w = m->mg0GetPlatformWidth(m->mg0Platform(0, 0));
    m->mg0SetPlatformSpecial(m->mg0Platform(0, 0), 0);
    const i32 u = w / 3, gap = (g()->iScreenW_ - 3 * w) / 4;
    struct CASE {
        u32 offset, special;
        i32 x0;     // the first platform's x
        bool isSpecial;
    };
    // k of 0..3: the offset -u/2 + u k / 3; the special row on 7..10 of 0..10.
    const CASE cases[] = {
        {rangeTop(0, 3), rangeTop(0, 10), gap + (-u) / 2 + u + w / 2, true},
        {pastTop(0, 3), pastTop(0, 10), gap + (-u) / 2 + w / 2, false},
    };
    for (const CASE& c : cases) {
        hlQueueRandom({c.offset, c.special});
        const u64 before = hlRandomCount();
        m->mg0LayoutRow(1, m->mg0ModuleHeight());
        EXPECT_EQ(hlRandomCount() - before, 2u);
        ACTOR* p = m->mg0Platform(1, 0);
        EXPECT_EQ(p->actGetProperty(MG0_PLATFORM_SPECIAL), c.isSpecial ? 1 : 0) << c.offset;
        if (!c.isSpecial) {
            EXPECT_EQ(p->actGetX(), c.x0) << c.offset;
        } else {
            EXPECT_EQ(m->iMg0RowX_, c.x0) << c.offset;
            EXPECT_EQ(p->actGetX(), m->mg0Platform(0, 0)->actGetX());
        }
    }
}
