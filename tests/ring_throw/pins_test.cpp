// Minigame 4, ring throw: the computer players' ring draw and boost
// decision on both sides of their conditions, who is given a boost round at
// the set-up, both sides of the knock box, the ring weights in the scores,
// and the throw that decides the outcome.
#include "minigames/session/session.h"
#include "board/board.h"
#include "minigames/ring_throw/ring_throw.h"
#include "tests/support/mgsession.h"

#include <vector>

namespace {

class MG4PINS : public MGTEST {
protected:
    RINGTHROW* start() { return playing<RINGTHROW>(MINIGAME_RING_THROW, 4); }
    ACTOR* station(RINGTHROW* m, i32 p) const { return m->papMg4Stations_[size_t(p)].get(); }
    void clearMarkers(RINGTHROW* m) {
        for (auto& ring : m->paMg4Markers_)
            for (MG4MARKER& k : ring) k = {};
    }
};

} // namespace

TEST_F(MG4PINS, AComputerDrawsItsRingAndBoostsInTheRoundOfItsSettingWithThreeBoostThrows) {
    RINGTHROW* m = start();
    ASSERT_NE(m, nullptr);
    struct CASE {
        i32 player;
        u32 ring;        // the draw of 0..3
        i32 setting;     // property 6
        i32 throwsLeft;  // property 4
        i32 boostThrows; // property 5
        bool boosts;
    };
    const CASE cases[] = {
        {1, 0, 5, 5, 3, true},  {2, 3, 5, 5, 3, true},  {1, 2, 6, 5, 3, true},
        {1, 1, 4, 5, 3, false}, // its round is later
        {2, 1, 5, 5, 2, false}, // boosted already
        {1, 3, -1, 5, 3, false},
    };
    for (const CASE& c : cases) {
        ACTOR* s = station(m, c.player);
        s->actSetProperty(MG4_ST_BOOST, c.setting);
        s->actSetProperty(MG4_ST_THROWS, c.throwsLeft);
        s->actSetProperty(MG4_ST_BOOST_THROWS, c.boostThrows);
        g()->session().mgClearBoost(c.player);
        g()->board().brdTokenSetPCookies(g()->session().mgToken(c.player), 1);
        m->byMg4CpuTurn_ = s8(c.player);
        hlQueueRandom({c.ring});
        m->mg4SetRoundState(MG4_ROUND_CPU_THROW);
        EXPECT_EQ(m->byMg4Ring_, s8(c.ring)) << c.player << " " << c.setting;
        EXPECT_EQ(m->byMg4RoundState_, c.boosts ? MG4_ROUND_BOOST : MG4_ROUND_CPU_THROW) << c.player << " " << c.setting;
        EXPECT_EQ(s->actGetProperty(MG4_ST_BOOST_THROWS), c.boosts ? c.boostThrows - 1 : c.boostThrows) << c.player;
        if (c.boosts) {
            EXPECT_EQ(m->iMg4Booster_, c.player);
        }
    }
}

TEST_F(MG4PINS, OnlyAComputerWithAPCookieOutsideTheDemoGetsABoostRoundFromTwoToSix) {
    RINGTHROW* m = start();
    ASSERT_NE(m, nullptr);
    struct CASE {
        i32 player;
        bool pcookie;
        bool demo;
        u32 draw;    // of 2..6
        i32 setting; // property 6 afterwards
    };
    const CASE cases[] = {
        {1, true, false, 0, 2}, {2, true, false, 4, 6}, {1, true, false, 5, 2},
        {1, false, false, 0, -1}, {2, true, true, 0, -1}, {0, true, false, 0, -1},
    };
    for (const CASE& c : cases) {
        ACTOR* s = station(m, c.player);
        g()->board().brdTokenSetPCookies(g()->session().mgToken(c.player), c.pcookie ? 1 : 0);
        g()->session().iMgPhase_ = c.demo ? MG_PHASE_DEMO : MG_PHASE_PLAY;
        if (c.setting != -1) hlQueueRandom({c.draw});
        const u64 before = hlRandomCount();
        m->mg4InitStation(s, c.player, c.player, s->actGetX(), s->actGetY());
        g()->session().iMgPhase_ = MG_PHASE_PLAY;
        EXPECT_EQ(s->actGetProperty(MG4_ST_BOOST), c.setting) << c.player << " " << c.draw;
        EXPECT_EQ(s->actGetProperty(MG4_ST_BOOST_THROWS), 3) << c.player;
        EXPECT_EQ(s->actGetProperty(MG4_ST_THROWS), MG4_ROUNDS) << c.player;
        EXPECT_EQ(hlRandomCount() - before, c.setting == -1 ? 0u : 1u) << c.player << " " << c.draw;
    }
}

TEST_F(MG4PINS, AMarkerIsKnockedOffOnlyStrictlyInsideTheKnockBox) {
    RINGTHROW* m = start();
    ASSERT_NE(m, nullptr);
    const i32 ring = 1, thrower = 2;
    const MG4POINT land = m->mg4LandPoint(ring, thrower);
    const i32 kw = m->iMg4KnockW_, kh = m->iMg4KnockH_;
    ASSERT_GT(kw, 1);
    ASSERT_GT(kh, 1);
    ASSERT_NE(land.y, 0);
    const i32 side = land.y > 0 ? 1 : -1;
    struct CASE {
        i32 dx, dy;
        bool knocked;
    };
    std::vector<CASE> cases = {{kw - 1, 0, true}, {kw, 0, false}, {1 - kw, 0, true}, {-kw, 0, false},
                               {0, side * (kh - 1), true}, {0, side * kh, false}, {kw - 1, side * (kh - 1), true}};
    // Toward the line through the origin only while the marker stays on the landing's side.
    if (land.y * side > kh) {
        cases.push_back({0, -side * (kh - 1), true});
        cases.push_back({0, -side * kh, false});
    }
    const i32 slot = (m->papMg4LandSlots_[size_t(ring)][size_t(thrower)] + 2) % m->paMg4SlotCounts_[size_t(ring)];
    auto& slots = m->paMg4Slots_[size_t(ring)];
    const MG4POINT saved = slots[size_t(slot)];
    for (const CASE& c : cases) {
        clearMarkers(m);
        slots[size_t(slot)] = {land.x + c.dx, land.y + c.dy};
        m->paMg4Markers_[size_t(ring)][0] = {1, slot * 1024};
        ASSERT_EQ(m->mg4MarkerPoint(ring, slot * 1024).x, land.x + c.dx);
        for (auto& flyer : m->papMg4Flyers_) flyer->actSetProperty(MG4_FL_ACTIVE, 0);
        m->mg4LandMarker(thrower, ring);
        EXPECT_EQ(m->paMg4Markers_[size_t(ring)][0].owner, c.knocked ? -1 : 1) << c.dx << "," << c.dy;
    }
    slots[size_t(slot)] = saved;
}

TEST_F(MG4PINS, AScoreWeighsEachMarkerByItsRingAndCountsOnlyTheRingsSlots) {
    RINGTHROW* m = start();
    ASSERT_NE(m, nullptr);
    clearMarkers(m);
    for (i32 p = 0; p < 3; ++p) station(m, p)->actSetProperty(MG4_ST_SCORE, 77); // stale scores are replaced
    auto put = [&](i32 ring, i32 entry, i32 owner) { m->paMg4Markers_[size_t(ring)][size_t(entry)] = {owner, 0}; };
    put(0, 0, 0);                       // 1
    put(3, 0, 1);                       // 4
    put(1, 0, 2);                       // 2
    put(2, 0, 2);                       // 3
    put(2, 1, 2);                       // 3
    put(3, 1, 0);                       // 4
    // Past ring 0's slots: not a marker of the ring.
    const i32 s0 = m->paMg4SlotCounts_[0];
    ASSERT_LT(s0, MG4_MAX_MARKERS);
    put(0, s0, 1);
    m->mg4UpdateScores();
    EXPECT_EQ(station(m, 0)->actGetProperty(MG4_ST_SCORE), 1 + 4);
    EXPECT_EQ(station(m, 1)->actGetProperty(MG4_ST_SCORE), 4);
    EXPECT_EQ(station(m, 2)->actGetProperty(MG4_ST_SCORE), 2 + 3 + 3);
}

TEST_F(MG4PINS, TheOutcomeIsDecidedWhenTheHumanStartsTheLastThrowOfTheLastRound) {
    RINGTHROW* m = start();
    ASSERT_NE(m, nullptr);
    struct CASE {
        i32 roundsLeft;
        i32 setting;     // station 0's property 6: -1 no boost running
        i32 boostThrows; // its property 5
        bool decided;
    };
    const CASE cases[] = {
        {1, -1, 3, true}, {2, -1, 3, false}, {1, 1, 1, true}, {1, 1, 2, false}, {1, 1, 3, false}, {2, 1, 1, false},
    };
    for (const CASE& c : cases) {
        g()->session().bMgDecided_ = 0;
        m->iMg4RoundsLeft_ = c.roundsLeft;
        station(m, 0)->actSetProperty(MG4_ST_BOOST, c.setting);
        station(m, 0)->actSetProperty(MG4_ST_BOOST_THROWS, c.boostThrows);
        m->byMg4RoundState_ = MG4_ROUND_AIM;
        m->mg4SetRoundState(MG4_ROUND_HUMAN_THROW);
        EXPECT_EQ(g()->session().bMgDecided_ != 0, c.decided) << c.roundsLeft << " " << c.setting << " " << c.boostThrows;
    }
}
