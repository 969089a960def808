// Minigame 4, ring throw: the computer players' ring draw and boost
// decision on both sides of their conditions, who is given a boost round at
// the set-up, both sides of the knock box, the ring weights in the scores,
// the throw that decides the outcome, the boost's projectiles' targets,
// the rings' back and front passes, the throw's and landing's sounds and
// where the stations and their bases stand, and which way round each ring
// numbers its decoration points.
#include "minigames/session/session.h"
#include "board/board.h"
#include "minigames/ring_throw/ring_throw.h"
#include "tests/support/mgsession.h"

#include "engine/canvas.h"
#include "engine/spritebank.h"
#include "engine/sysmath.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Starts ring throw in play and, where a rule needs it, writes stations, markers or the round
// state directly, calls the step under test and reads back properties, positions, pixels or
// sounds. Station 0 is the human's, 1 and 2 are the computers'. Random draws are queued just
// before the call that takes them. The case loops reuse one running game, so what a case depends
// on is set anew before its call, and the tests that edit slot tables or counts put them back at
// the end.
class MG4PINS : public MGTEST {
protected:
    RINGTHROW* start() { return playing<RINGTHROW>(MINIGAME_RING_THROW, 4); }
    ACTOR* station(RINGTHROW* m, i32 p) const { return m->papMg4Stations_[size_t(p)].get(); }
    // A default entry belongs to nobody, so it adds to no score and cannot be knocked off. Markers
    // left by throws made before the test would otherwise mix with the ones it places.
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
    // Throws left count down, so a boost is due once the setting is at or above them: 5 with 5
    // left boosts, and so does 6, whose round has gone by, while 4 still waits. Boost throws below
    // 3 mean a boost has already begun, and -1 means none was given.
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
        // The ring is drawn whether or not the computer boosts, so it must equal the queued draw
        // in the boosting cases too.
        EXPECT_EQ(m->byMg4Ring_, s8(c.ring)) << c.player << " " << c.setting;
        EXPECT_EQ(m->byMg4RoundState_, c.boosts ? MG4_ROUND_BOOST : MG4_ROUND_CPU_THROW) << c.player << " " << c.setting;
        // Entering the boost already takes one of its three throws, so 3 becomes 2. Without a
        // boost the count stays as it was.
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
    // The setting is 2 plus the draw modulo 5: draw 0 gives 2, draw 4 gives 6, and draw 5 wraps
    // round to 2 again. A setting of -1 stands for no boost round.
    const CASE cases[] = {
        {1, true, false, 0, 2}, {2, true, false, 4, 6}, {1, true, false, 5, 2},
        {1, false, false, 0, -1}, {2, true, true, 0, -1}, {0, true, false, 0, -1},
    };
    for (const CASE& c : cases) {
        ACTOR* s = station(m, c.player);
        g()->board().brdTokenSetPCookies(g()->session().mgToken(c.player), c.pcookie ? 1 : 0);
        g()->session().iMgPhase_ = c.demo ? MG_PHASE_DEMO : MG_PHASE_PLAY;
        if (c.setting != -1) hlQueueRandom({c.draw});
        // The draws are counted because a station that gets no boost round must not take one: a
        // needless draw would shift every random value after it. A station that does get one takes
        // exactly one.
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
    // A landing knocks off only markers on its own side of the horizontal line through the field's
    // origin. A landing on that line would knock off nothing, and the box could not be measured.
    ASSERT_NE(land.y, 0);
    const i32 side = land.y > 0 ? 1 : -1;
    struct CASE {
        i32 dx, dy;
        bool knocked;
    };
    // The vertical offsets point away from the origin's line, so that only the box decides. With a
    // landing at y = 30 and a knock height of 10, a marker at 39 goes and one at 40 stays.
    std::vector<CASE> cases = {{kw - 1, 0, true}, {kw, 0, false}, {1 - kw, 0, true}, {-kw, 0, false},
                               {0, side * (kh - 1), true}, {0, side * kh, false}, {kw - 1, side * (kh - 1), true}};
    // Toward the line through the origin only while the marker stays on the landing's side.
    if (land.y * side > kh) {
        cases.push_back({0, -side * (kh - 1), true});
        cases.push_back({0, -side * kh, false});
    }
    // The marker gets a slot two past the landing's own, wrapped within the ring. Overwriting the
    // landing's slot would move the landing point along with the marker, and the offset between
    // them would be lost.
    const i32 slot = (m->papMg4LandSlots_[size_t(ring)][size_t(thrower)] + 2) % m->paMg4SlotCounts_[size_t(ring)];
    auto& slots = m->paMg4Slots_[size_t(ring)];
    const MG4POINT saved = slots[size_t(slot)];
    for (const CASE& c : cases) {
        clearMarkers(m);
        slots[size_t(slot)] = {land.x + c.dx, land.y + c.dy};
        // A position counts 1024 to a slot, so a whole multiple lies exactly on the slot's point,
        // with no blending towards the next one.
        m->paMg4Markers_[size_t(ring)][0] = {1, slot * 1024};
        ASSERT_EQ(m->mg4MarkerPoint(ring, slot * 1024).x, land.x + c.dx);
        for (auto& flyer : m->papMg4Flyers_) flyer->actSetProperty(MG4_FL_ACTIVE, 0);
        m->mg4LandMarker(thrower, ring);
        // The landing marker takes the highest free entry, so entry 0 still tells what became of
        // the old one: -1 when knocked off, 1 when it stayed.
        EXPECT_EQ(m->paMg4Markers_[size_t(ring)][0].owner, c.knocked ? -1 : 1) << c.dx << "," << c.dy;
    }
    slots[size_t(slot)] = saved;
}

TEST_F(MG4PINS, AScoreWeighsEachMarkerByItsRingAndCountsOnlyTheRingsSlots) {
    RINGTHROW* m = start();
    ASSERT_NE(m, nullptr);
    clearMarkers(m);
    for (i32 p = 0; p < 3; ++p) station(m, p)->actSetProperty(MG4_ST_SCORE, 77); // stale scores are replaced
    // A marker on ring r is worth r + 1 points. The position is left at 0 because the score
    // depends only on ring and owner.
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
    // The entry exists in the array but lies just past the ring's count. If it were counted,
    // station 1 would score 5 instead of 4.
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
    // A throw is the last when one round is left and no boosted throw follows it. Without a boost
    // running the 3 is ignored; with one, 1 means this is its final throw, while 2 or 3 mean more
    // will follow.
    const CASE cases[] = {
        {1, -1, 3, true}, {2, -1, 3, false}, {1, 1, 1, true}, {1, 1, 2, false}, {1, 1, 3, false}, {2, 1, 1, false},
    };
    for (const CASE& c : cases) {
        // The flag has to be cleared for each case, or the first one, which decides the outcome,
        // would make the second look decided as well.
        g()->session().bMgDecided_ = 0;
        m->iMg4RoundsLeft_ = c.roundsLeft;
        station(m, 0)->actSetProperty(MG4_ST_BOOST, c.setting);
        station(m, 0)->actSetProperty(MG4_ST_BOOST_THROWS, c.boostThrows);
        m->byMg4RoundState_ = MG4_ROUND_AIM;
        m->mg4SetRoundState(MG4_ROUND_HUMAN_THROW);
        EXPECT_EQ(g()->session().bMgDecided_ != 0, c.decided) << c.roundsLeft << " " << c.setting << " " << c.boostThrows;
    }
}

TEST_F(MG4PINS, ABoostsProjectilesFlyFromTheBoosterToEachOfTheOtherTwo) {
    RINGTHROW* m = start();
    ASSERT_NE(m, nullptr);
    // Booster, then the targets of projectiles 0 and 1.
    const i32 cases[3][3] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}};
    for (const auto& c : cases) {
        m->iMg4Booster_ = c[0];
        m->mg4LaunchProjectiles();
        const MG4POINT from = m->paMg4StationPos_[size_t(c[0])];
        for (i32 k = 0; k < 2; ++k) {
            ACTOR* p = m->papMg4Projectiles_[size_t(k)].get();
            const MG4POINT to = m->paMg4StationPos_[size_t(c[k + 1])];
            EXPECT_EQ(p->actGetProperty(MG4_PR_START_X), from.x) << c[0] << " " << k;
            EXPECT_EQ(p->actGetProperty(MG4_PR_START_Y), from.y) << c[0] << " " << k;
            EXPECT_EQ(p->actGetProperty(MG4_PR_TARGET_X), to.x) << c[0] << " " << k;
            EXPECT_EQ(p->actGetProperty(MG4_PR_TARGET_Y), to.y) << c[0] << " " << k;
            EXPECT_EQ(p->actGetX(), from.x);
            // Half way round it is over the middle between the two, at 180
            // degrees over its target's x (within the table's thousandths).
            for (int t = 0; t < 9; ++t) p->actUpdate();
            // The flight turns 10 degrees a tick, so nine ticks make a quarter turn. From x = 200
            // to 100 the projectile is then at 150, and nine ticks later at 100. The second
            // tolerance grows with the distance, since the table's error is multiplied by it: here
            // 2 + 100 / 80 = 3.
            EXPECT_NEAR(p->actGetX(), from.x - (from.x - to.x) / 2, 1) << c[0] << " " << k;
            for (int t = 0; t < 9; ++t) p->actUpdate();
            EXPECT_NEAR(p->actGetX(), to.x, 2 + std::abs(from.x - to.x) / 80) << c[0] << " " << k;
        }
    }
}

TEST_F(MG4PINS, AMarkerIsDrawnBehindItsRingFromTheBackRangesLowSlotToBeforeItsHighOne) {
    RINGTHROW* m = start();
    ASSERT_NE(m, nullptr);
    const i32 w = g()->iScreenW_, h = g()->iScreenH_;
    CANVAS canvas;
    auto drawn = [&](i32 ring, bool back) {
        canvas.gfxAttachPixels(std::vector<u16>(size_t(w) * size_t(h), 0x1234), w, h);
        m->mg4DrawMarkers(&canvas, ring, back);
        // The canvas was filled with one value, so a single pixel that differs proves the pass
        // drew something.
        for (i32 i = 0; i < w * h; ++i)
            if (canvas.pPixels_[i] != 0x1234) return true;
        return false;
    };
    // Ring, slot, drawn in the back pass.
    struct CASE {
        i32 ring, slot;
        bool back;
    };
    const CASE cases[] = {{0, 5, false}, {0, 6, true}, {0, 19, true}, {0, 20, false}, {1, 3, false}, {1, 4, true},
                          {1, 11, true}, {1, 12, false}, {2, 2, false}, {2, 3, true}, {2, 8, true}, {2, 9, false},
                          {3, 0, false}};
    // A ring whose data ends at a range's high slot gets one slot more
    // (a copy of its last), so both sides of every bound are there.
    s8 counts[4];
    for (i32 r = 0; r < 4; ++r) {
        counts[r] = m->paMg4SlotCounts_[r];
        auto& slots = m->paMg4Slots_[size_t(r)];
        for (i32 j = counts[r]; j < 21; ++j) slots[size_t(j)] = slots[size_t(counts[r] - 1)];
        m->paMg4SlotCounts_[r] = std::max<s8>(counts[r], 21);
    }
    for (const CASE& c : cases) {
        clearMarkers(m);
        // The marker sits half way to the next slot, to show that the fraction is dropped and not
        // rounded. Slot 5 gives 5 * 1024 + 512 = 5632, which still counts as slot 5 and stays in
        // front, although 6 is already behind.
        m->paMg4Markers_[size_t(c.ring)][0] = {1, c.slot * 1024 + 512};
        // The two passes must share the markers out between them: one drawn in neither would
        // vanish, and one drawn in both would also show over the part of the ring meant to hide
        // it.
        EXPECT_EQ(drawn(c.ring, true), c.back) << c.ring << " " << c.slot;
        EXPECT_EQ(drawn(c.ring, false), !c.back) << c.ring << " " << c.slot;
    }
    // Only the counts are put back. The copied slots stay in the tables, but past the counts,
    // where the ring no longer reaches them.
    for (i32 r = 0; r < 4; ++r) m->paMg4SlotCounts_[r] = counts[r];
}

TEST_F(MG4PINS, EveryStationsThrowSoundsAndItsPieceSplashesOnceOnLanding) {
    RINGTHROW* m = start();
    ASSERT_NE(m, nullptr);
    for (i32 p = 0; p < 3; ++p) {
        EXPECT_EQ(soundOf([&] { m->mg4SetStationState(station(m, p), MG4_STATION_THROW); }), 0x400A) << p;
        ACTOR* piece = m->papMg4Throws_[size_t(p)].get();
        m->byMg4Ring_ = s8(p);
        // The same call sets the state of the character and of its piece, yet only the character's
        // throw may sound, or each throw would be heard twice.
        EXPECT_EQ(soundOf([&] { m->mg4SetStationState(piece, MG4_STATION_THROW); }), -1) << p;
        std::vector<i32> heard;
        // The bound of 40 ticks only keeps a flight that never lands from hanging the test; the
        // check after the loop tells a landing from running out of ticks.
        for (int t = 0; t < 40 && piece->actGetProperty(MG4_PC_FLYING) != 0; ++t)
            heard.push_back(soundOf([&] { m->mg4UpdateThrowing(piece); }));
        ASSERT_EQ(piece->actGetProperty(MG4_PC_FLYING), 0) << p;
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back(), 0x4021) << p;
        EXPECT_EQ(std::count(heard.begin(), heard.end(), 0x4021), 1) << p;
        m->mg4SetStationState(piece, MG4_STATION_IDLE);
    }
}

TEST_F(MG4PINS, EachStationsBaseAndCharacterStandWhereTheirPiecesOfTheFieldFramePutThem) {
    RINGTHROW* m = start();
    ASSERT_NE(m, nullptr);
    const SPRITEBANK* bank = g()->gameGetBank(MG4_BANK);
    auto piece = [&](i32 i) {
        return MG4POINT{bank->sprGetPieceX(0, i) - bank->sprGetFrameAnchorX(0), bank->sprGetPieceY(0, i) - bank->sprGetFrameAnchorY(0)};
    };
    // The field is centred across the screen, and half the height left over by piece 0 is added to
    // piece 1's offset. With a height of 800, piece 0 at 200 and piece 1 at 50, y0 is 50 + 300 =
    // 350.
    const i32 x0 = g()->iScreenW_ >> 1, y0 = piece(1).y + ((g()->iScreenH_ - piece(0).y) >> 1);
    // Stations 0, 1, 2: the base's piece and the character's.
    const i32 pieces[3][2] = {{4, 7}, {2, 5}, {3, 6}};
    // The character's piece is an offset from its base, not from the field's origin, so moving a
    // base's piece moves its character along with it.
    for (i32 k = 0; k < 3; ++k) {
        const MG4POINT base{x0 + piece(pieces[k][0]).x, y0 + piece(pieces[k][0]).y};
        EXPECT_EQ(m->paMg4BasePos_[size_t(k)].x, base.x) << k;
        EXPECT_EQ(m->paMg4BasePos_[size_t(k)].y, base.y) << k;
        EXPECT_EQ(m->paMg4StationPos_[size_t(k)].x, base.x + piece(pieces[k][1]).x) << k;
        EXPECT_EQ(m->paMg4StationPos_[size_t(k)].y, base.y + piece(pieces[k][1]).y) << k;
    }
}

TEST_F(MG4PINS, RingsZeroAndTwoNumberTheirPointsOneWayRoundAndOneAndThreeTheOther) {
    RINGTHROW* m = start();
    ASSERT_NE(m, nullptr);
    m->reset();
    const SPRITEBANK* bank = g()->gameGetBank(MG4_BANK);
    for (i32 r = 0; r < 4; ++r) {
        const i32 n = m->g_aMg4RingPointCounts[r];
        ASSERT_GT(n, 1) << r;
        const i32 w = bank->sprGetFrameWidth(23 + r), h = bank->sprGetFrameHeight(23 + r);
        const i32 a = bank->sprGetFrameAnchorY(23 + r);
        // With ten points the step is 36 degrees. Rings 1 and 3 then start at 306 and go up, rings
        // 0 and 2 at 234 and go down.
        const i32 step = (r == 1 || r == 3 ? 1 : -1) * (360 / n);
        for (i32 j = 0; j < n; ++j) {
            // Counting down can pass zero, and the remainder keeps the sign: the last of ten
            // points gives 270 - 360 = -90, the same direction as 270.
            const i32 e = (270 + (j + 1) * step) % 360;
            EXPECT_EQ(m->paMg4RingPoints_[size_t(r)][size_t(j)].x, w * sysCos(e)) << r << " " << j;
            EXPECT_EQ(m->paMg4RingPoints_[size_t(r)][size_t(j)].y, -a * 1024 + h * sysSin(e)) << r << " " << j;
        }
    }
}
