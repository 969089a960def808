// Hole whack, rule by rule: the entry and hole points, the hammers' and the
// centre piece's places in both orientations, each of a target's state
// changes with its timer and draws, how often a computer hammer decides, a
// column's step and the strike sound of player 0's hammer only.
#include "tests/hole_whack/hole_whack_test.h"
#include "tests/support/panels.h"

#include "engine/canvas.h"
#include "engine/spritebank.h"

#include <array>
#include <vector>

namespace {

class HoleWhackPoints : public HOLEWHACKTURNED {};

// What a target does when its timer runs out in a state.
struct STEPCASE {
    const char* what;
    i32 state;
    bool present, claimed;
    std::vector<u32> draws; // the decision (0..10), then the wait (10..30)
    i32 next, timer;
    bool presentAfter, claimedAfter;
};

} // namespace

// The eight entry points 100 px outside the screen, the holes at the cells'
// centres with the corners moved in by cw / 8 and the top row down by
// Y0 / 8, the centre hole; the hammers under the bottom row's columns
// (players 1 and 2 moved in by cw / 8) and the centre piece on the middle
// row's top edge.
TEST_P(HoleWhackPoints, ThePointTablesAndStartPlacesFollowTheField) {
    const bool landscape = GetParam();
    HOLEWHACK* mg = enterTurned();
    ASSERT_NE(mg, nullptr);
    mg->reset();
    const i32 w = g()->iScreenW_, h = g()->iScreenH_;
    ASSERT_EQ(w > h, landscape);
    const i32 x0 = landscape ? g()->iCharWidth_ + 20 : 0, y0 = landscape ? 0 : g()->iHudPanelH_ + 80;
    const i32 cw = (w - x0) / 3, ch = (h - y0) / 3, in = cw >> 3, down = y0 >> 3;
    const MG10POINT entry[9] = {{-100, -100},    {w / 2, -100},     {w + 100, -100},
                                {w + 100, h / 2}, {w + 100, h + 100}, {w / 2, h + 100},
                                {-100, h + 100},  {-100, h / 2},     {w / 2, h / 2}};
    const MG10POINT hole[9] = {
        {x0 + cw / 2 + in, y0 + down + ch / 2},
        {x0 + cw + cw / 2, y0 + down + ch / 2},
        {x0 + 2 * cw + cw / 2 - in, y0 + down + ch / 2},
        {x0 + 2 * cw + cw / 2, y0 + ch + ch / 2},
        {x0 + 2 * cw + cw / 2 - in, y0 + 2 * ch + ch / 2},
        {x0 + cw + cw / 2, y0 + 2 * ch + ch / 2},
        {x0 + cw / 2 + in, y0 + 2 * ch + ch / 2},
        {x0 + cw / 2, y0 + ch + ch / 2},
        {(x0 >> 1) + w / 2, (y0 >> 1) + h / 2},
    };
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(mg->g_apMg10EntryPoints[i].iX_, entry[i].iX_) << i;
        EXPECT_EQ(mg->g_apMg10EntryPoints[i].iY_, entry[i].iY_) << i;
        EXPECT_EQ(mg->g_apMg10HolePoints[i].iX_, hole[i].iX_) << i;
        EXPECT_EQ(mg->g_apMg10HolePoints[i].iY_, hole[i].iY_) << i;
    }
    const i32 column[3] = {1, 0, 2};
    for (i32 p = 0; p < 3; ++p) {
        ACTOR* a = mg->mg10Hammer(p);
        const i32 c = column[p];
        EXPECT_EQ(a->actGetX(), x0 + c * cw + cw / 2 + (1 - c) * in) << p;
        EXPECT_EQ(a->actGetY(), (h - ch) + ch / 2) << p;
        const i32 props[6] = {p == 0 ? MG10_ROLE_HUMAN_HAMMER : MG10_ROLE_CPU_HAMMER, p, -1, -1, 7, 0};
        for (i32 k = 0; k < 6; ++k) EXPECT_EQ(a->actGetProperty(k), props[k]) << p << "/" << k;
    }
    EXPECT_EQ(mg->pMg10Centre_->actGetX(), (w >> 1) + (x0 >> 1));
    EXPECT_EQ(mg->pMg10Centre_->actGetY(), y0 + (h - y0) / 3);
    for (i32 i = 0; i < MG10_TARGETS; ++i) {
        ACTOR* t = mg->mg10Target(i);
        EXPECT_EQ(t->actGetProperty(MG10_TARGET_STATE), MG10_TARGET_WAIT) << i;
        EXPECT_EQ(t->actGetProperty(MG10_TARGET_TIMER), 1) << i;
        EXPECT_EQ(t->actGetProperty(MG10_TARGET_HOME), i) << i;
        EXPECT_EQ(t->actGetProperty(MG10_TARGET_HOME_COPY), i) << i;
        EXPECT_EQ(t->actGetX(), entry[i].iX_) << i;
        EXPECT_EQ(t->actGetY(), entry[i].iY_) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Orientations, HoleWhackPoints, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

// Every change of a target's state when its timer runs out: a waiting
// target comes out when sysRandom(0, 10) is above 5 and the centre piece is
// in place, and waits sysRandom(10, 30) ticks either way; the moves take 10
// ticks, a stay in the hole 20; the centre goes to one target at a time.
TEST_F(HOLEWHACKTEST, EachStateOfATargetEndsAsItsTimerRunsOut) {
    const STEPCASE cases[] = {
        {"waits at 5", MG10_TARGET_WAIT, true, false, {5, 20}, MG10_TARGET_WAIT, 30, true, false},
        {"comes out at 6", MG10_TARGET_WAIT, true, false, {6, 20}, MG10_TARGET_READY, 30, true, false},
        {"comes out at 10", MG10_TARGET_WAIT, true, false, {10, 21}, MG10_TARGET_READY, 10, true, false},
        {"not while the piece is taken", MG10_TARGET_WAIT, false, false, {10, 21}, MG10_TARGET_WAIT, 10, false, false},
        {"ready rises", MG10_TARGET_READY, true, false, {}, MG10_TARGET_RISE, 10, true, false},
        {"risen, up", MG10_TARGET_RISE, true, false, {}, MG10_TARGET_UP, 20, true, false},
        {"up, to the free centre", MG10_TARGET_UP, true, false, {}, MG10_TARGET_TO_CENTRE, 10, true, true},
        {"up, the centre claimed", MG10_TARGET_UP, true, true, {}, MG10_TARGET_LEAVE, 10, true, true},
        {"up, the piece taken", MG10_TARGET_UP, false, false, {}, MG10_TARGET_LEAVE, 10, false, false},
        {"at the centre", MG10_TARGET_TO_CENTRE, true, true, {}, MG10_TARGET_AT_CENTRE, 10, true, true},
        {"the steal", MG10_TARGET_AT_CENTRE, true, true, {}, MG10_TARGET_LEAVE, 10, false, false},
        {"home", MG10_TARGET_LEAVE, true, false, {}, MG10_TARGET_WAIT, 20, true, false},
    };
    for (const STEPCASE& c : cases) {
        SCOPED_TRACE(c.what);
        quiet();
        mg()->bMg10CentrePresent_ = c.present ? 1 : 0;
        mg()->bMg10CentreClaimed_ = c.claimed ? 1 : 0;
        setTarget(3, c.state, 1);
        target(3)->actSetProperty(MG10_TARGET_HOME_COPY, 77);
        hlQueueRandom(c.draws);
        const u64 before = hlRandomCount();
        tick();
        EXPECT_EQ(hlRandomCount() - before, c.draws.size());
        EXPECT_EQ(state(3), c.next);
        EXPECT_EQ(timer(3), c.timer);
        EXPECT_EQ(mg()->bMg10CentreClaimed_ != 0, c.claimedAfter);
        if (c.state != MG10_TARGET_AT_CENTRE) {
            EXPECT_EQ(mg()->bMg10CentrePresent_ != 0, c.presentAfter);
        } else {
            EXPECT_EQ(mg()->stealCount(), 1) << "counted in the same tick";
        }
        // The end of a leave copies the home index again.
        EXPECT_EQ(target(3)->actGetProperty(MG10_TARGET_HOME_COPY), c.state == MG10_TARGET_LEAVE ? 3 : 77);
        mg()->reset();
    }
}

// A computer hammer that is not striking counts 7 ticks down and decides in
// the seventh: one draw of 0..1, the strike only on 0.
TEST_F(HOLEWHACKTEST, AComputerHammerDecidesEverySeventhTick) {
    for (i32 p : {1, 2}) {
        SCOPED_TRACE(p);
        quiet();
        ticks(20);
        ACTOR* hm = hammer(p);
        ASSERT_EQ(hm->actGetAnimation(), MG10_ANIM_HAMMER);
        hm->actSetProperty(MG10_HAMMER_COUNTDOWN, 7);
        const u64 before = hlRandomCount();
        ticks(6);
        EXPECT_EQ(hlRandomCount(), before);
        EXPECT_EQ(hm->actGetProperty(MG10_HAMMER_COUNTDOWN), 1);
        hlQueueRandom({1});
        tick();
        EXPECT_EQ(hlRandomCount(), before + 1);
        EXPECT_EQ(hm->actGetProperty(MG10_HAMMER_COUNTDOWN), 7);
        EXPECT_EQ(hm->actGetProperty(MG10_HAMMER_REQUEST), -1);
        hm->actSetProperty(MG10_HAMMER_COUNTDOWN, 100000);
    }
}

// Each player's hits stand in that player's panel: changing one player's
// count changes the picture where the HUD draws that panel's value, and
// nowhere else.
TEST_F(HOLEWHACKTEST, EachPanelShowsItsPlayersHits) {
    quiet();
    expectEachPanelShows(
        h(),
        [&](const std::array<i32, 3>& hits) {
            for (i32 p = 0; p < 3; ++p) hammer(p)->actSetProperty(MG10_HAMMER_HITS, hits[size_t(p)]);
        },
        {2, 2, 2}, 7);
}

// A column repeats its piece from the field's top in steps of the piece's
// height less a third of the field's top, while on the screen: drawn by the
// test from those numbers, the picture is the same.
TEST_F(HOLEWHACKTEST, AColumnRepeatsByItsPieceLessAThirdOfTheFieldTop) {
    HOLEWHACK* m = mg();
    const i32 w = g()->iScreenW_, h = g()->iScreenH_;
    ASSERT_LT(w, h) << "a portrait screen, where the field's top is below the panels";
    const i32 y0 = g()->iHudPanelH_ + 80;
    ASSERT_EQ(m->iMg10FieldY_, y0);
    SPRITEBANK* bank = g()->gameGetBank(g()->session().iMgBank_);
    ASSERT_NE(bank, nullptr);
    const i32 step = bank->sprGetStepHeight(14, 0) - y0 / 3;
    ASSERT_GT(step, 0);
    ASSERT_GT(y0 / 3, 0);
    // Each piece drawn as the top row of its modules only, so that where
    // every one of them lies shows in the picture.
    const i32 frame = bank->pStepFrame_[14][0];
    for (i32 k = 0; k < bank->pPieceCount_[size_t(frame)]; ++k)
        bank->pModuleH_[size_t(bank->pPieceModule_[size_t(frame)][size_t(k)])] = 1;
    CANVAS drawn, expected;
    drawn.gfxAttachPixels(std::vector<u16>(size_t(w) * size_t(h)), w, h);
    expected.gfxAttachPixels(std::vector<u16>(size_t(w) * size_t(h)), w, h);
    const i32 x = w / 3;
    m->mg10DrawColumn(&drawn, 14, x);
    i32 pieces = 0;
    for (i32 y = y0; y < h; y += step, ++pieces) bank->sprDrawStep(&expected, 14, 0, x, y, 0);
    EXPECT_GT(pieces, 1);
    i32 differ = 0;
    for (i32 y = 0; y < h; ++y)
        for (i32 px = 0; px < w; ++px)
            if (*drawn.gfxPixelAddress(px, y) != *expected.gfxPixelAddress(px, y)) ++differ;
    EXPECT_EQ(differ, 0);
}

// The strike sound 0x400E goes with player 0's hammer only: the human's, or
// a computer-driven one for player 0 (the demo); never players 1 and 2.
TEST_F(HOLEWHACKTEST, OnlyPlayerZerosHammerSoundsItsStrike) {
    quiet();
    g()->bEffectsOn_ = 1;
    for (i32 p = 0; p < 3; ++p)
        for (bool computer : {false, true}) {
            if (p > 0 && !computer) continue;
            SCOPED_TRACE(testing::Message() << "player " << p << (computer ? " computer" : " human"));
            ACTOR* a = hammer(p);
            a->actSetAnimation(4);
            a->actSetProperty(MG10_HAMMER_REQUEST, 3);
            g()->sndStopAll(true);
            g()->iLastSound_ = -1;
            if (computer) mg()->mg10UpdateCpuHammer(a);
            else mg()->mg10UpdateHumanHammer(a);
            EXPECT_EQ(a->actGetAnimation(), 5) << "it strikes";
            EXPECT_EQ(g()->iLastSound_, p == 0 ? 0x400E : -1);
        }
}

// A reset on a screen of another size than the load's (a restart after the
// window changed) keeps the field, its point tables and its background at
// the load's size.
TEST_F(HOLEWHACKTEST, AResetAtAnotherScreenSizeKeepsTheFieldOfTheLoad) {
    const i32 w = g()->iScreenW_, h = g()->iScreenH_, x0 = mg()->iMg10FieldX_, y0 = mg()->iMg10FieldY_;
    g()->iScreenW_ = h;
    g()->iScreenH_ = w;
    mg()->reset();
    EXPECT_EQ(mg()->iMg10FieldX_, x0);
    EXPECT_EQ(mg()->iMg10FieldY_, y0);
    const i32 cw = (w - x0) / 3, ch = (h - y0) / 3;
    EXPECT_EQ(hammer(0)->actGetX(), x0 + cw + cw / 2);
    EXPECT_EQ(hammer(0)->actGetY(), (h - ch) + ch / 2);
    EXPECT_EQ(mg()->g_apMg10HolePoints[8].iX_, (x0 >> 1) + w / 2);
}
