// Minigame 2, floor paint: the computer players' timed boost (who gets one,
// its range, the tick it fires), both sides of the edge turns with the
// turning sense of every direction the rules split on, the drawing order,
// the brush's wobble along every direction's axis and where each player
// starts.
#include "minigames/session/session.h"
#include "board/board.h"
#include "minigames/floor_paint/floor_paint.h"
#include "tests/support/mgsession.h"

#include <algorithm>
#include <array>

namespace {

// Pins floor paint's movement rules by starting a real game, forcing a mover's state through its
// properties, running one step and reading the properties, session flags or owner map back. Most
// cases step a single mover with actUpdate; the drawing order needs the whole game's update, while
// the set-up tests call mg2InitMover or reset directly. Each test runs its cases on one shared
// game, so those that step movers call spread first and only then set what the case is about,
// because spread overwrites those properties. The session's own boost flag lies outside spread and
// is cleared separately.
class MG2PINS : public MGTEST {
protected:
    FLOORPAINT* start() { return playing<FLOORPAINT>(MINIGAME_FLOOR_PAINT, 3); }
    ACTOR* mover(FLOORPAINT* fp, i32 p) const { return fp->papMg2Movers_[size_t(p)].get(); }
    // Every mover far from the others and the edges, running straight on.
    void spread(FLOORPAINT* fp) {
        // Player 0 runs up (8) from the middle, the other two run down (0).
        const i32 at[3][2] = {{240, 400}, {100, 150}, {380, 650}};
        for (i32 p = 0; p < 3; ++p) {
            ACTOR* m = mover(fp, p);
            m->actSetPos(at[p][0], at[p][1]);
            // The previous position equals the current one, so no travel from an earlier case
            // carries over.
            m->actSetProperty(MG2_PROP_PREV_X, at[p][0]);
            m->actSetProperty(MG2_PROP_PREV_Y, at[p][1]);
            m->actSetProperty(MG2_PROP_DIRECTION, p == 0 ? 8 : 0);
            // A mover draws a new random turn when its run is used up; 50 ticks keep that from
            // falling due in the single tick a case runs, so no random number disturbs the result.
            m->actSetProperty(MG2_PROP_RUN, 50);
            m->actSetProperty(MG2_PROP_DAZE, 0);
            m->actSetProperty(MG2_PROP_BOOST, 0);
            m->actSetProperty(MG2_PROP_TURN_DELAY, 0);
            m->actSetProperty(MG2_PROP_INPUT, MG2_INPUT_NONE);
            // -1 means no timed boost is pending. A test of the boost must set its clock after
            // calling spread.
            m->actSetProperty(MG2_PROP_BOOST_AT, -1);
        }
    }
};

} // namespace

TEST_F(MG2PINS, AComputerWithAPCookieBoostsOnceAtADrawnClockFrom11250To33750) {
    FLOORPAINT* fp = start();
    ASSERT_NE(fp, nullptr);
    struct CASE {
        i32 player;
        bool pcookie;
        bool demo;
        u32 draw;
        i32 at; // property 7 after the set-up
    };
    // The drawn number is reduced to 0..22500 and added to 11250: 22500 gives the top, 33750, and
    // 22501 wraps round to 11250 again.
    const CASE cases[] = {
        {1, true, false, 0, 11250},     {2, true, false, 22500, 33750}, {1, true, false, 22501, 11250},
        {1, false, false, 0, -1},       {1, true, true, 0, -1},
        {0, true, false, 0, -1}, // the human (paint index 1) never boosts by the clock
    };
    for (const CASE& c : cases) {
        ACTOR* m = mover(fp, c.player);
        g()->board().brdTokenSetPCookies(g()->session().mgToken(c.player), c.pcookie ? 1 : 0);
        g()->session().iMgPhase_ = c.demo ? MG_PHASE_DEMO : MG_PHASE_PLAY;
        // Queue a number only where one will be drawn; a leftover would be taken by a later case.
        if (c.at != -1) hlQueueRandom({c.draw});
        const u64 before = hlRandomCount();
        // The phase must be set before this call, since the demo case gets no boost. The mover's
        // own paint index is passed back in, so the set-up leaves it unchanged.
        fp->mg2InitMover(m, 200, 300, m->actGetProperty(MG2_PROP_PAINT), c.player == 0 ? MG2_CONTROL_HUMAN : MG2_CONTROL_CPU,
                         c.player, 0);
        g()->session().iMgPhase_ = MG_PHASE_PLAY;
        EXPECT_EQ(m->actGetProperty(MG2_PROP_BOOST_AT), c.at) << c.player << " " << c.draw;
        // A mover without a timed boost must not draw at all, or every later random number would
        // shift.
        EXPECT_EQ(hlRandomCount() - before, c.at == -1 ? 0u : 1u) << c.player << " " << c.draw;
    }
}

TEST_F(MG2PINS, TheTimedBoostFiresInTheFirstTickBelowItsClockAndWaitsOutADaze) {
    FLOORPAINT* fp = start();
    ASSERT_NE(fp, nullptr);
    struct CASE {
        i32 clock;
        i32 daze;
        bool fires;
    };
    // The clock counts down and the comparison is strict: 20000 does not fire, 19999 does. One
    // tick of daze holds the boost back and leaves its clock pending.
    for (const CASE& c : {CASE{20000, 0, false}, CASE{19999, 0, true}, CASE{19999, 1, false}}) {
        spread(fp);
        ACTOR* m = mover(fp, 1);
        // Without this, the flag raised by the firing case would still be up in the dazed case
        // that follows.
        g()->session().mgClearBoost(1);
        g()->board().brdTokenSetPCookies(g()->session().mgToken(1), 1);
        m->actSetProperty(MG2_PROP_BOOST_AT, 20000);
        m->actSetProperty(MG2_PROP_DAZE, c.daze);
        g()->session().iMgTimeLeft_ = c.clock;
        m->actUpdate();
        EXPECT_EQ(m->actGetProperty(MG2_PROP_BOOST_AT), c.fires ? -1 : 20000) << c.clock << " " << c.daze;
        // 75 boosted ticks, this one the first.
        EXPECT_EQ(m->actGetProperty(MG2_PROP_BOOST), c.fires ? 74 : 0) << c.clock << " " << c.daze;
        EXPECT_EQ(g()->session().mgIsBoosted(1), c.fires) << c.clock << " " << c.daze;
    }
    // Without a P-cookie left by then the boost runs all the same.
    spread(fp);
    ACTOR* m = mover(fp, 2);
    g()->session().mgClearBoost(2);
    g()->board().brdTokenSetPCookies(g()->session().mgToken(2), 0);
    m->actSetProperty(MG2_PROP_BOOST_AT, 20000);
    // Far below 20000, so the boost needs only a clock under its mark, not the exact tick of
    // crossing it.
    g()->session().iMgTimeLeft_ = 100;
    m->actUpdate();
    EXPECT_EQ(m->actGetProperty(MG2_PROP_BOOST), 74);
}

TEST_F(MG2PINS, EdgeTurnsStartOnTheTenthPixelAndTurnEachDirectionItsWay) {
    FLOORPAINT* fp = start();
    ASSERT_NE(fp, nullptr);
    const i32 w = fp->mg2FloorW(), h = fp->mg2FloorH();
    struct CASE {
        i32 x, y, a, turned;
    };
    // The position before the step decides: from x = 11, direction 12 moves 5 pixels left into the
    // band and still keeps its direction. The heading does not matter either, as direction 4 turns
    // at the left edge though it already runs away from it.
    const CASE cases[] = {
        // One pixel inside the band: straight on.
        {11, 400, 12, 12},
        {w - 11, 400, 4, 4},
        {240, 11, 8, 8},
        {240, h - 11, 0, 0},
        // Left edge: + one step for 0..4 and 12..15, - one for 5..11.
        {10, 400, 4, 5},
        {10, 400, 5, 4},
        {10, 400, 11, 10},
        {10, 400, 0, 1},
        // Right edge: the other way.
        {w - 10, 400, 12, 11},
        {w - 10, 400, 11, 12},
        // Top: - one step for 0..8, + one for 9..15; the bottom the other way.
        {240, 10, 9, 10},
        {240, 10, 6, 5},
        {240, h - 10, 8, 9},
        {240, h - 10, 9, 8},
    };
    for (const CASE& c : cases) {
        spread(fp);
        ACTOR* m = mover(fp, 1);
        m->actSetPos(c.x, c.y);
        m->actSetProperty(MG2_PROP_PREV_X, c.x);
        m->actSetProperty(MG2_PROP_PREV_Y, c.y);
        m->actSetProperty(MG2_PROP_DIRECTION, c.a);
        m->actUpdate();
        EXPECT_EQ(m->actGetProperty(MG2_PROP_DIRECTION), c.turned) << c.x << "," << c.y << " heading " << c.a;
    }
}

TEST_F(MG2PINS, ThePlayersAreDrawnTopToBottomAnEqualHeightKeepingTheLowerPlayerFirst) {
    FLOORPAINT* fp = start();
    ASSERT_NE(fp, nullptr);
    struct CASE {
        i32 y[3];
        std::array<s8, 3> order;
    };
    // Smaller y comes first. With heights 200, 200, 100 player 2 leads, then the tied players 0
    // and 1 in number order.
    const CASE cases[] = {
        {{300, 100, 200}, {1, 2, 0}}, {{200, 200, 100}, {2, 0, 1}}, {{100, 300, 300}, {0, 1, 2}},
        {{500, 400, 300}, {2, 1, 0}}, {{300, 300, 300}, {0, 1, 2}},
    };
    for (const CASE& c : cases) {
        spread(fp);
        g()->session().iMgTimeLeft_ = 30000;
        // Side by side, all running right: the step changes no y.
        for (i32 p = 0; p < 3; ++p) {
            ACTOR* m = mover(fp, p);
            // Columns 60, 210 and 360 stay well clear of the 40 pixel collision box even at equal
            // heights, so no collision changes a direction.
            m->actSetPos(60 + 150 * p, c.y[p]);
            m->actSetProperty(MG2_PROP_PREV_X, 60 + 150 * p);
            m->actSetProperty(MG2_PROP_PREV_Y, c.y[p]);
            m->actSetProperty(MG2_PROP_DIRECTION, 4);
        }
        fp->update(63);
        EXPECT_EQ(fp->paMg2DrawOrder_, c.order) << c.y[0] << " " << c.y[1] << " " << c.y[2];
    }
}

TEST_F(MG2PINS, TheBrushWobblesAlongEachDirectionsAxisWithItsOwnRowsForTwelveToFifteen) {
    FLOORPAINT* fp = start();
    ASSERT_NE(fp, nullptr);
    // The step and the wobble axis of every direction.
    const i32 stepX[16] = {0, 4, 5, 5, 5, 5, 5, 4, 0, -4, -5, -5, -5, -5, -5, -4};
    const i32 stepY[16] = {5, 5, 5, 4, 0, -4, -5, -5, -5, -5, -5, -4, 0, 4, 5, 5};
    // The last rows can't be had by mirroring the first half: 12 has the same axis as 4, and 13 to
    // 15 repeat the signs of 9 to 11.
    const i32 axisX[16] = {1, 1, 1, 1, 0, -1, -1, -1, -1, -1, -1, -1, 0, -1, -1, -1};
    const i32 axisY[16] = {0, -1, -1, -1, -1, -1, -1, -1, 0, 1, 1, 1, -1, 1, 1, 1};
    const auto& map = fp->g_pMg2OwnerMap;
    const i32 w = fp->mg2FloorW(), pw = fp->byMg2PaintW_, ph = fp->byMg2PaintH_;
    ASSERT_GT(pw, 1);
    for (i32 d = 0; d < 16; ++d) {
        // The phase before 1 (wobble +1) and before 3 (wobble -1).
        for (const i32 before : {0, 2}) {
            spread(fp);
            ACTOR* m = mover(fp, 0);
            m->actSetProperty(MG2_PROP_DIRECTION, d);
            m->actSetProperty(MG2_PROP_WOBBLE, before);
            // Emptied just before the tick, and only player 0 is updated, so every non-zero byte
            // belongs to this one brush stamp.
            fp->g_pMg2OwnerMap.mg2Clear();
            m->actUpdate();
            const i32 wobble = before == 0 ? 1 : -1;
            // The stamp is centred on the stepped position plus the wobble. For direction 4 with
            // wobble +1 the centre is (245, 399), and half the brush size leads to its top left
            // corner.
            const i32 x0 = 240 + stepX[d] + axisX[d] * wobble - (pw >> 1);
            const i32 y0 = 400 + stepY[d] + axisY[d] * wobble - (ph >> 1);
            // Starting past the last column and row makes an empty map fail the checks below.
            i32 minX = w, minY = fp->mg2FloorH();
            for (size_t i = 0; i < map.aBytes_.size(); ++i)
                if (map.aBytes_[i] != 0) {
                    // The map is stored row by row, so the remainder is the column and the
                    // quotient the row. Each minimum is taken on its own, giving the corner of the
                    // bounding box even if that pixel is unpainted.
                    minX = std::min(minX, i32(i % size_t(w)));
                    minY = std::min(minY, i32(i / size_t(w)));
                }
            EXPECT_EQ(minX, x0) << "direction " << d << " wobble " << wobble;
            EXPECT_EQ(minY, y0) << "direction " << d << " wobble " << wobble;
        }
    }
}

TEST_F(MG2PINS, TheHumanStartsInTheMiddleHeadingUpAndTheComputersAtTheQuartersHeadingDown) {
    FLOORPAINT* fp = start();
    ASSERT_NE(fp, nullptr);
    fp->reset();
    const i32 q = g()->iScreenW_ >> 2, y = g()->iScreenH_ >> 1;
    // The middle is twice the truncated quarter, not half the width: a width of 482 gives 240, not
    // 241.
    const i32 x[3] = {2 * q, q, 3 * q}, direction[3] = {8, 0, 0};
    for (i32 p = 0; p < 3; ++p) {
        ACTOR* m = mover(fp, p);
        // The rider is a separate actor from its mover, so reset has to place and turn both alike.
        ACTOR* r = fp->papMg2Riders_[size_t(p)].get();
        EXPECT_EQ(m->actGetX(), x[p]) << p;
        EXPECT_EQ(m->actGetY(), y) << p;
        EXPECT_EQ(m->actGetProperty(MG2_PROP_DIRECTION), direction[p]) << p;
        EXPECT_EQ(r->actGetX(), x[p]) << p;
        EXPECT_EQ(r->actGetY(), y) << p;
        EXPECT_EQ(r->actGetProperty(MG2_PROP_DIRECTION), direction[p]) << p;
    }
}
