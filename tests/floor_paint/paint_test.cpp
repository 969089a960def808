// Minigame 2, floor paint: the direction tables, edge turns, head-on and side
// collisions, dazes and boosts, the turn delay, painting and the owner map,
// the per-cent scores and the end on the clock.
#include "minigames/session/session.h"
#include "minigames/floor_paint/floor_paint.h"
#include "tests/support/mgsession.h"

#include "engine/image.h"

#include <algorithm>

namespace {

struct MOVERSET {
    i32 x, y, direction;
    i32 boost = 0;
    i32 prevX = -1, prevY = -1; // -1: where it stands
};

class MG2TEST : public MGTEST {
protected:
    FLOORPAINT* start(u64 seed = 5) {
        hlSeedRandom(seed);
        enter(MINIGAME_FLOOR_PAINT);
        if (!untilPlay()) return nullptr;
        return paint();
    }
    FLOORPAINT* paint() const { return dynamic_cast<FLOORPAINT*>(g()->session().pMgRunning_.get()); }
    ACTOR* mover(i32 p) const { return paint()->papMg2Movers_[size_t(p)].get(); }
    ACTOR* rider(i32 p) const { return paint()->papMg2Riders_[size_t(p)].get(); }
    i32 prop(i32 p, i32 i) const { return mover(p)->actGetProperty(i); }
    // Puts a mover somewhere, neither dazed nor turning on its own for a while.
    void place(i32 p, const MOVERSET& s) {
        ACTOR* m = mover(p);
        m->actSetPos(s.x, s.y);
        m->actSetProperty(MG2_PROP_DIRECTION, s.direction);
        m->actSetProperty(MG2_PROP_PREV_X, s.prevX < 0 ? s.x : s.prevX);
        m->actSetProperty(MG2_PROP_PREV_Y, s.prevY < 0 ? s.y : s.prevY);
        m->actSetProperty(MG2_PROP_BOOST, s.boost);
        m->actSetProperty(MG2_PROP_DAZE, 0);
        m->actSetProperty(MG2_PROP_RUN, 50);
        m->actSetProperty(MG2_PROP_TURN_DELAY, 0);
        m->actSetProperty(MG2_PROP_INPUT, MG2_INPUT_NONE);
        m->actSetProperty(MG2_PROP_BOOST_AT, -1);
    }
    // The three movers far apart, in the middle of the floor.
    void spread() {
        place(0, {240, 400, 8});
        place(1, {100, 150, 0});
        place(2, {380, 650, 0});
    }
};

} // namespace

TEST(MG2TABLES, StepsOctantsAndWrapping) {
    const i32 steps[16][2] = {{0, 5},  {4, 5},   {5, 5},   {5, 4},   {5, 0},  {5, -4}, {5, -5}, {4, -5},
                              {0, -5}, {-4, -5}, {-5, -5}, {-5, -4}, {-5, 0}, {-5, 4}, {-5, 5}, {-4, 5}};
    const i32 octants[16] = {0, 1, 1, 1, 2, 3, 3, 3, 4, 5, 5, 5, 6, 7, 7, 7};
    for (i32 d = 0; d < 16; ++d) {
        EXPECT_EQ(mg2StepX(d), steps[d][0]) << d;
        EXPECT_EQ(mg2StepY(d), steps[d][1]) << d;
        EXPECT_EQ(mg2OctantOfDirection(d), octants[d]) << d;
        // Half a turn runs the other way.
        EXPECT_EQ(mg2StepX(d + 8), -mg2StepX(d)) << d;
    }
    // A direction below 0 comes round to the top, never an index of -1.
    EXPECT_EQ(mg2Wrap(-1), 15);
    EXPECT_EQ(mg2Wrap(-2), 14);
    EXPECT_EQ(mg2Wrap(16), 0);
    EXPECT_EQ(mg2StepX(-1), -4);
}

TEST_F(MG2TEST, EdgeTurnsLeaveTheEdgeTheSidesBeforeTopAndBottom) {
    FLOORPAINT* fp = start();
    ASSERT_TRUE(fp);
    const i32 w = fp->mg2FloorW(), h = fp->mg2FloorH();
    struct CASE {
        i32 x, y, a, turned;
    };
    const CASE cases[] = {
        {10, 400, 12, 13},      // the left edge, heading left: towards down
        {10, 400, 8, 7},        // heading up: towards the right
        {w - 10, 400, 4, 3},    // the right edge, heading right: towards down
        {w - 10, 400, 0, 15},   // heading down: round through 0 to 15
        {240, 10, 8, 7},        // the top, heading up
        {240, 10, 10, 11},
        {240, h - 10, 0, 1},    // the bottom, heading down
        {240, h - 10, 14, 13},
        {5, 5, 10, 9},          // top-left corner: the left rule (top would give 11)
        {w - 5, h - 5, 2, 1},   // bottom-right corner: the right rule (bottom would give 3)
        {w - 5, 5, 6, 7},       // top-right corner: the right rule (top would give 5)
        {5, h - 5, 14, 15},     // bottom-left corner: the left rule (bottom would give 13)
    };
    for (const CASE& c : cases) {
        spread();
        place(1, {c.x, c.y, c.a}); // a computer mover turns at once
        mover(1)->actUpdate();
        EXPECT_EQ(prop(1, MG2_PROP_DIRECTION), c.turned) << c.x << "," << c.y << " heading " << c.a;
        EXPECT_GE(mover(1)->actGetX(), 10);
        EXPECT_LE(mover(1)->actGetX(), w - 10);
        EXPECT_GE(mover(1)->actGetY(), 10);
        EXPECT_LE(mover(1)->actGetY(), h - 10);
    }
}

TEST_F(MG2TEST, AComputerTurnsAtRandomOneStepAtTheEndOfItsRun) {
    FLOORPAINT* fp = start();
    ASSERT_TRUE(fp);
    for (auto [a, draw, turned] : {std::tuple{0, 0u, 15}, std::tuple{0, 1u, 0}, std::tuple{0, 2u, 1}, std::tuple{15, 2u, 0}}) {
        spread();
        place(1, {100, 150, a});
        mover(1)->actSetProperty(MG2_PROP_RUN, 1);
        hlQueueRandom({draw, 0}); // the turn, then the next run's length
        mover(1)->actUpdate();
        EXPECT_EQ(prop(1, MG2_PROP_DIRECTION), turned) << a << " " << draw;
        EXPECT_EQ(prop(1, MG2_PROP_RUN), 7);
    }
}

TEST_F(MG2TEST, SideAndHeadOnCollisionsBounceDazeOrWait) {
    FLOORPAINT* fp = start();
    ASSERT_TRUE(fp);
    // The sample's collision box is 40 x 40 around the mover.
    ASSERT_EQ(fp->byMg2HitW_, 40);
    ASSERT_EQ(fp->byMg2HitOffX_, -20);
    struct CASE {
        const char* what;
        MOVERSET self, other;
        bool bounce;
        i32 selfDir, otherDir;
    };
    const CASE cases[] = {
        // Hit from the side: this one turns round, the other is pushed along.
        {"side", {200, 400, 4}, {244, 400, 0}, true, 12, 4},
        // Head-on, clear one step back: they swap directions.
        {"head-on", {200, 400, 4}, {244, 400, 12}, true, 12, 4},
        // Head-on and overlapping one step back as well: this one waits.
        {"head-on, close", {200, 400, 4}, {230, 400, 12}, false, 4, 12},
        // Boxes one pixel apart after the step: no collision.
        {"apart", {200, 400, 4}, {246, 400, 0}, false, 4, 0},
    };
    for (const CASE& c : cases) {
        spread();
        place(0, c.self);
        place(1, c.other);
        const i32 x0 = mover(0)->actGetX();
        mover(0)->actUpdate();
        EXPECT_EQ(prop(0, MG2_PROP_DIRECTION), c.selfDir) << c.what;
        EXPECT_EQ(prop(1, MG2_PROP_DIRECTION), c.otherDir) << c.what;
        if (c.bounce) {
            // Both dazed for 10 ticks: this one has counted one down in the
            // update it ran again at once; both stand where they were.
            EXPECT_EQ(prop(0, MG2_PROP_DAZE), 9) << c.what;
            EXPECT_EQ(prop(1, MG2_PROP_DAZE), 10) << c.what;
            EXPECT_EQ(mover(0)->actGetX(), c.self.x) << c.what;
            EXPECT_EQ(mover(1)->actGetX(), c.other.x) << c.what;
            EXPECT_EQ(mover(0)->actGetAnimation(), 1) << c.what;
            EXPECT_EQ(rider(0)->actGetAnimation(), 38) << c.what;
            EXPECT_EQ(rider(1)->actGetAnimation(), 38) << c.what;
            EXPECT_EQ(rider(0)->actGetProperty(MG2_PROP_DIRECTION), c.selfDir) << c.what;
            EXPECT_EQ(rider(1)->actGetProperty(MG2_PROP_DIRECTION), c.otherDir) << c.what;
        } else {
            EXPECT_EQ(prop(0, MG2_PROP_DAZE), 0) << c.what;
            EXPECT_EQ(mover(0)->actGetX(), c.what[0] == 'a' ? x0 + 5 : x0) << c.what;
        }
    }
    // A boosted mover is not dazed: it runs on at once, in the same tick.
    spread();
    place(0, {200, 400, 4, 40});
    place(1, {244, 400, 0});
    mover(0)->actUpdate();
    EXPECT_EQ(prop(0, MG2_PROP_DAZE), 0);
    EXPECT_EQ(prop(1, MG2_PROP_DAZE), 10);
    EXPECT_EQ(mover(0)->actGetX(), 195);
    EXPECT_EQ(prop(0, MG2_PROP_DIRECTION), 12);
}

TEST_F(MG2TEST, APileUpNeverNestsTheUpdateWithoutEnd) {
    FLOORPAINT* fp = start();
    ASSERT_TRUE(fp);
    // Two boosted movers and a third that keep overlapping whichever way
    // they bounce: each bounce would run the update again, for ever.
    place(0, {217, 441, 3, 40, 207, 441});
    place(1, {229, 449, 14, 40, 239, 449});
    place(2, {209, 427, 7, 0, 209, 427});
    mover(0)->actUpdate();
    EXPECT_EQ(fp->iMg2Reentry_, 0);
    for (i32 p = 0; p < 3; ++p) {
        EXPECT_GE(prop(p, MG2_PROP_DIRECTION), 0);
        EXPECT_LT(prop(p, MG2_PROP_DIRECTION), 16);
    }
    // And play goes on from there.
    for (int i = 0; i < 30; ++i) {
        for (i32 p = 0; p < 3; ++p) mover(p)->actUpdate();
    }
}

TEST_F(MG2TEST, TurnRequestsWaitForTheDelayAndForTheDazeToEnd) {
    FLOORPAINT* fp = start();
    ASSERT_TRUE(fp);
    spread();
    place(0, {240, 400, 8});
    mover(0)->actSetProperty(MG2_PROP_TURN_DELAY, 1);
    // Held left: one step every 3 ticks.
    std::vector<i32> dirs;
    for (int i = 0; i < 7; ++i) {
        mover(0)->actSetProperty(MG2_PROP_INPUT, MG2_INPUT_LEFT);
        mover(0)->actUpdate();
        dirs.push_back(prop(0, MG2_PROP_DIRECTION));
    }
    EXPECT_EQ(dirs, (std::vector<i32>{9, 9, 9, 10, 10, 10, 11}));
    // While dazed, a request waits in its property.
    mover(0)->actSetProperty(MG2_PROP_DAZE, 2);
    mover(0)->actSetProperty(MG2_PROP_TURN_DELAY, 0);
    mover(0)->actSetProperty(MG2_PROP_INPUT, MG2_INPUT_RIGHT);
    const i32 x = mover(0)->actGetX(), y = mover(0)->actGetY();
    mover(0)->actUpdate();
    mover(0)->actUpdate();
    EXPECT_EQ(prop(0, MG2_PROP_INPUT), MG2_INPUT_RIGHT);
    EXPECT_EQ(prop(0, MG2_PROP_DIRECTION), 11);
    EXPECT_EQ(mover(0)->actGetX(), x);
    EXPECT_EQ(mover(0)->actGetY(), y);
    mover(0)->actUpdate();
    EXPECT_EQ(prop(0, MG2_PROP_DIRECTION), 10);
    EXPECT_EQ(prop(0, MG2_PROP_INPUT), MG2_INPUT_NONE);
}

TEST_F(MG2TEST, ABoostPaintsWideFor75TicksAndTheEdgesRowAndColumnStayBare) {
    FLOORPAINT* fp = start();
    ASSERT_TRUE(fp);
    spread();
    const auto& map = fp->g_pMg2OwnerMap;
    const i32 w = fp->mg2FloorW(), h = fp->mg2FloorH();
    // One tick of the normal brush: a 24 x 24 square of paint index 1.
    fp->g_pMg2OwnerMap.mg2Clear();
    place(0, {240, 400, 4});
    mover(0)->actSetProperty(MG2_PROP_WOBBLE, 3); // the next phase wobbles 0
    mover(0)->actUpdate();
    EXPECT_EQ(std::count(map.aBytes_.begin(), map.aBytes_.end(), u8(1)), 24 * 24);
    EXPECT_EQ(map.aBytes_[size_t(400 * w + 245)], 1);
    // A boost: 75 ticks of the wide brush, then the boost ends by itself.
    g()->session().mgUsePCookie(0);
    mover(0)->actSetProperty(MG2_PROP_INPUT, MG2_INPUT_BOOST);
    int boosted = 0;
    for (int i = 0; i < 100; ++i) {
        fp->g_pMg2OwnerMap.mg2Clear();
        place(0, {240, 400, 4, prop(0, MG2_PROP_BOOST)});
        if (i == 0) mover(0)->actSetProperty(MG2_PROP_INPUT, MG2_INPUT_BOOST);
        mover(0)->actUpdate();
        if (std::count(map.aBytes_.begin(), map.aBytes_.end(), u8(1)) == 40 * 40) ++boosted;
    }
    EXPECT_EQ(boosted, 75);
    EXPECT_FALSE(g()->session().mgIsBoosted(0));
    // Pressed against the bottom-right corner, the map's last column and
    // row are never painted.
    place(0, {w - 10, h - 10, 2, 40});
    for (int i = 0; i < 10; ++i) {
        mover(0)->actSetProperty(MG2_PROP_BOOST, 40);
        mover(0)->actUpdate();
    }
    for (i32 y = 0; y < h; ++y) EXPECT_EQ(map.aBytes_[size_t(y * w + w - 1)], 0) << y;
    for (i32 x = 0; x < w; ++x) EXPECT_EQ(map.aBytes_[size_t((h - 1) * w + x)], 0) << x;
    EXPECT_EQ(map.aBytes_[size_t((h - 2) * w + w - 2)], 1);
}

// The owner map's counts follow its bytes through fills over other paint,
// fills cut at the edges, a clear and a new size.
TEST(MG2OwnerMap, CountsFollowTheBytes) {
    MG2OWNERMAP map;
    map.mg2Make(10, 6);
    auto expectCounts = [&](const char* after) {
        for (i32 v = 0; v < 256; ++v)
            EXPECT_EQ(map.mg2Count(u8(v)), std::count(map.aBytes_.begin(), map.aBytes_.end(), u8(v))) << after << " value " << v;
    };
    expectCounts("make");
    map.mg2Fill(1, 1, 5, 4, 2);
    map.mg2Fill(3, 0, 8, 3, 7);
    map.mg2Fill(-4, 4, 40, 40, 2);
    map.mg2Fill(6, 2, 6, 5, 9); // empty
    expectCounts("fills");
    EXPECT_EQ(map.mg2Count(7), 15);
    map.mg2Clear();
    expectCounts("clear");
    map.mg2Fill(0, 0, 10, 6, 3);
    map.mg2Make(4, 4);
    expectCounts("new size");
    EXPECT_EQ(map.mg2Count(0), 16);
}

TEST_F(MG2TEST, ScoresAreTruncatedPerCentsOfTheWholeFloorTiesToTheLowerIndex) {
    FLOORPAINT* fp = start();
    ASSERT_TRUE(fp);
    const size_t area = fp->g_pMg2OwnerMap.aBytes_.size();
    ASSERT_EQ(area, size_t(480 * 800));
    const u8 p0 = u8(prop(0, MG2_PROP_PAINT)), p1 = u8(prop(1, MG2_PROP_PAINT)), p2 = u8(prop(2, MG2_PROP_PAINT));
    struct CASE {
        size_t n0, n1, n2;
        i32 s0, s1, s2;
        i32 first, second, third;
    };
    const size_t pc = area / 100;
    const CASE cases[] = {
        {25 * pc, 25 * pc, 10 * pc, 25, 25, 10, 0, 1, 2},
        {25 * pc - 1, 30 * pc, 30 * pc, 24, 30, 30, 1, 2, 0},
        {area / 3, area / 3, area / 3, 33, 33, 33, 0, 1, 2},
        {0, 0, 0, 0, 0, 0, 0, 1, 2},
        {10 * pc, 20 * pc, 5 * pc, 10, 20, 5, 1, 0, 2},
    };
    // Paint on n bytes from one, row by row, as the brushes lay it.
    MG2OWNERMAP& map = fp->g_pMg2OwnerMap;
    auto lay = [&](size_t from, size_t n, u8 v) {
        const size_t w = size_t(map.iW_);
        for (size_t at = from; at < from + n;) {
            const size_t x = at % w, run = std::min(w - x, from + n - at);
            map.mg2Fill(i32(x), i32(at / w), i32(x + run), i32(at / w + 1), v);
            at += run;
        }
    };
    for (const CASE& c : cases) {
        map.mg2Clear();
        lay(0, c.n0, p0);
        lay(c.n0, c.n1, p1);
        lay(c.n0 + c.n1, c.n2, p2);
        g()->session().iMgPhase_ = MG_PHASE_PLAY;
        fp->mg2Score();
        EXPECT_EQ(prop(0, MG2_PROP_SCORE), c.s0);
        EXPECT_EQ(prop(1, MG2_PROP_SCORE), c.s1);
        EXPECT_EQ(prop(2, MG2_PROP_SCORE), c.s2);
        EXPECT_EQ(g()->g_aPlaces[0], c.first) << c.s0 << " " << c.s1 << " " << c.s2;
        EXPECT_EQ(g()->g_aPlaces[1], c.second);
        EXPECT_EQ(g()->g_aPlaces[2], c.third);
    }
}

TEST_F(MG2TEST, TheGameEndsInTheClocksLastSecondAndThatUpdateMovesNothing) {
    for (i32 left : {1063, 999, 0, -999, -1500}) {
        FLOORPAINT* fp = start();
        ASSERT_TRUE(fp);
        g()->session().iMgTimeLeft_ = left;
        const i32 x = mover(0)->actGetX(), y = mover(0)->actGetY();
        fp->update(63);
        const bool over = left < 1000;
        EXPECT_EQ(fp->bMg2Finished_, over ? 1 : 0) << left;
        EXPECT_EQ(g()->session().iMgPhase_, over ? MG_PHASE_RESULTS : MG_PHASE_PLAY) << left;
        EXPECT_EQ(mover(0)->actGetX() == x && mover(0)->actGetY() == y, over) << left;
        TearDown();
        SetUp();
    }
}

TEST_F(MG2TEST, AConfirmInTheFrameTheClockRunsOutStillShowsTheResults) {
    FLOORPAINT* fp = start();
    ASSERT_TRUE(fp);
    g()->session().iMgStartDelay_ = 0;  // past the frozen frames of the start
    g()->session().iMgTimeLeft_ = 1050; // this frame takes it below a second
    frames(1);
    ASSERT_LT(g()->session().iMgTimeLeft_, 1000);
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_PLAY);
    press(KEY_CONFIRM);
    frames(1);
    EXPECT_EQ(fp->bMg2Finished_, 1);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
    frames(3);
    EXPECT_EQ(g()->iGameState_, STATE_MINIGAME);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
}

TEST_F(MG2TEST, TheFloorAndTheOwnerMapKeepTheSizeTheyWereMadeWith) {
    FLOORPAINT* fp = start();
    ASSERT_TRUE(fp);
    // The screen turns mid-game (the session shows the rotate notice and
    // holds the minigame); the floor and the map stay 480 x 800, and a
    // mover updated meanwhile stays inside them.
    g()->iScreenW_ = 800;
    g()->iScreenH_ = 480;
    EXPECT_EQ(fp->mg2FloorW(), 480);
    EXPECT_EQ(fp->mg2FloorH(), 800);
    place(0, {470, 790, 2, 40});
    for (int i = 0; i < 20; ++i) mover(0)->actUpdate();
    EXPECT_LE(mover(0)->actGetX(), 470);
    EXPECT_LE(mover(0)->actGetY(), 790);
    EXPECT_EQ(fp->g_pMg2OwnerMap.aBytes_.size(), size_t(480 * 800));
    EXPECT_EQ(g()->session().pMgBackImage_->imgGetWidth(), 480);
    fp->reset();
    EXPECT_EQ(mover(0)->actGetX(), 240);
    EXPECT_EQ(mover(0)->actGetY(), 400);
    g()->iScreenW_ = 480;
    g()->iScreenH_ = 800;
}
