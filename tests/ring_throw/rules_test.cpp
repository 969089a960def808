// The ring throw's rules: the meter, the landing and its knocks, the marker
// points, the turning, the end, boosted turns, the touch icons, the end
// delay, and slot counts from bad data.
#include "minigames/session/session.h"
#include "minigames/ring_throw/ring_throw.h"
#include "engine/spritebank.h"
#include "platform/headless/headless.h"
#include "tests/support/mgsession.h"
#include "tools/writers/spritebank.h"

#include <array>

namespace {

// The ring throw entered with the random values seeded, at its demo when
// intro is true, else at play.
class RINGTHROWGAME : public MGTEST {
protected:
    void enterRingThrow(bool intro) {
        hlSeedRandom(5);
        enter(MINIGAME_RING_THROW, MG_VARIANT_NORMAL, false, intro);
        ASSERT_NE(mg(), nullptr);
    }
    RINGTHROW* mg() const { return dynamic_cast<RINGTHROW*>(g()->session().pMgRunning_.get()); }
    // Plays, the human throwing as soon as he aims, until the round state is
    // the end (false when it never comes).
    bool untilTheEnd() {
        int guard = 0;
        while (mg()->byMg4RoundState_ != MG4_ROUND_END && guard++ < 4000) {
            if (mg()->byMg4RoundState_ == MG4_ROUND_AIM) press(KEY_CONFIRM);
            frames(1);
        }
        return mg()->byMg4RoundState_ == MG4_ROUND_END;
    }
    // Ticks from there until the results open.
    int ticksToTheResults() {
        int ticks = 0;
        while (g()->session().iMgPhase_ == MG_PHASE_PLAY && ticks < 100) frames(1), ++ticks;
        EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
        return ticks;
    }
};

class RINGTHROWTEST : public RINGTHROWGAME {
protected:
    void SetUp() override {
        MGTEST::SetUp();
        enterRingThrow(false);
        ASSERT_TRUE(untilPlay());
    }
    ACTOR* station(i32 p) const { return mg()->papMg4Stations_[size_t(p)].get(); }
    // Frames until the human aims (false when it never comes).
    bool untilAim(int max = 400) {
        for (int i = 0; i < max && mg()->byMg4RoundState_ != MG4_ROUND_AIM; ++i) frames(1);
        return mg()->byMg4RoundState_ == MG4_ROUND_AIM;
    }
    void clearMarkers() {
        for (auto& ring : mg()->paMg4Markers_)
            for (MG4MARKER& m : ring) m = {};
    }
    i32 markersOf(i32 ring) const {
        i32 n = 0;
        for (const MG4MARKER& m : mg()->paMg4Markers_[size_t(ring)]) n += m.owner != -1;
        return n;
    }
};

TEST_F(RINGTHROWTEST, TheMeterSwingsOverFourteenTicksAndPicksTheRing) {
    const i32 rings[14] = {0, 0, 0, 1, 1, 2, 2, 3, 2, 2, 1, 1, 0, 0};
    mg()->iMg4MeterPhase_ = -1;
    for (i32 p = 0; p < 14; ++p) {
        mg()->mg4UpdateMeter();
        const i32 d = std::abs(7 - p);
        EXPECT_EQ(mg()->iMg4MeterDist_, d);
        EXPECT_EQ(mg()->byMg4Ring_, rings[p]) << p;
        EXPECT_EQ(mg()->iMg4MeterFill_, mg()->iMg4MeterFullW_ * (8 - d) / 8) << p;
    }
    // The meter moves first, then the key is read.
    ASSERT_TRUE(untilAim());
    mg()->iMg4MeterPhase_ = 6;
    press(KEY_CONFIRM);
    frames(1);
    EXPECT_EQ(mg()->byMg4RoundState_, MG4_ROUND_HUMAN_THROW);
    EXPECT_EQ(mg()->byMg4Ring_, 3);
}

TEST_F(RINGTHROWTEST, MarkerPointsBlendTowardsTheNextSlot) {
    const MG4POINT pts[3] = {{0, 0}, {100, 50}, {40, -20}};
    struct CASE {
        i32 pos, x, y;
    };
    const CASE cases[] = {{0, 0, 0}, {512, 50, 25}, {1024, 100, 50}, {1024 + 256, 85, 32}, {2048 + 512, 20, -10}};
    for (const CASE& c : cases) {
        const MG4POINT p = RINGTHROW::mg4Blend(pts, 3, c.pos);
        EXPECT_EQ(p.x, c.x) << c.pos;
        EXPECT_EQ(p.y, c.y) << c.pos;
    }
}

TEST_F(RINGTHROWTEST, RingsTurnByTheirCountsAndWrapWithinTheirLength) {
    ASSERT_EQ(mg()->paMg4SlotCounts_[0], 20);
    ASSERT_EQ(mg()->g_aMg4RingPointCounts[0], 10);
    EXPECT_EQ(mg()->g_aMg4RingPointCounts[3], mg()->g_aMg4RingPointCounts[2]);
    clearMarkers();
    const i32 s0 = mg()->paMg4SlotCounts_[0], s1 = mg()->paMg4SlotCounts_[1];
    mg()->paMg4Markers_[0][0] = {0, 0};
    mg()->paMg4Markers_[0][1] = {1, s0 * 1024 - 1};
    mg()->paMg4Markers_[1][0] = {2, 0};
    for (auto& ring : mg()->paMg4RingPointPos_) ring.fill(0);
    mg()->mg4RotateRings();
    EXPECT_EQ(mg()->paMg4Markers_[0][0].pos, 204);
    EXPECT_EQ(mg()->paMg4Markers_[0][1].pos, 203);
    EXPECT_EQ(mg()->paMg4Markers_[1][0].pos, (s1 << 20) / (s0 * 5120));
    EXPECT_EQ(mg()->paMg4RingPointPos_[0][0], 102);
}

TEST_F(RINGTHROWTEST, ALandingKnocksOffMarkersCloseByOnItsSideOfTheField) {
    clearMarkers();
    const MG4POINT land = mg()->mg4LandPoint(0, 0);
    ASSERT_GT(land.y, 0);
    const i32 s0 = mg()->paMg4SlotCounts_[0];
    mg()->paMg4Markers_[0][0] = {1, mg()->papMg4LandSlots_[0][0] * 1024}; // right where it lands
    mg()->paMg4Markers_[0][1] = {2, ((mg()->papMg4LandSlots_[0][0] + s0 / 2) % s0) * 1024}; // far side
    mg()->mg4LandMarker(0, 0);
    EXPECT_EQ(mg()->paMg4Markers_[0][0].owner, -1);
    EXPECT_EQ(mg()->paMg4Markers_[0][1].owner, 2);
    EXPECT_EQ(mg()->paMg4Markers_[0][s0 - 1].owner, 0); // the highest free entry
    EXPECT_NE(mg()->papMg4Flyers_[0]->actGetProperty(MG4_FL_ACTIVE), 0);
    EXPECT_EQ(mg()->mg4Score(0), 1);

    // On the line through the field origin nothing is knocked off, however close.
    clearMarkers();
    mg()->iMg4KnockH_ = 1000;
    auto& slots = mg()->paMg4Slots_[0];
    const i32 l = mg()->papMg4LandSlots_[0][0];
    const MG4POINT saved = slots[size_t(l)], next = slots[size_t(l + 1)];
    slots[size_t(l + 1)] = {saved.x + 2, 0};
    mg()->paMg4Markers_[0][0] = {1, (l + 1) * 1024};
    mg()->mg4LandMarker(0, 0);
    EXPECT_EQ(mg()->paMg4Markers_[0][0].owner, 1);
    slots[size_t(l)] = {saved.x, 0};
    mg()->paMg4Markers_[0][0] = {1, (l + 1) * 1024};
    mg()->mg4LandMarker(0, 0);
    EXPECT_EQ(mg()->paMg4Markers_[0][0].owner, 1);
    slots[size_t(l)] = saved;
    slots[size_t(l + 1)] = next;

    // With all three flyers busy a knocked-off marker just vanishes.
    clearMarkers();
    for (auto& flyer : mg()->papMg4Flyers_) flyer->actSetProperty(MG4_FL_ACTIVE, 1);
    mg()->paMg4Markers_[0][0] = {1, l * 1024};
    mg()->mg4LandMarker(0, 0);
    EXPECT_EQ(mg()->paMg4Markers_[0][0].owner, -1);
}

TEST_F(RINGTHROWTEST, TenRoundsEndAndTheFinishComesInTheThirtyThirdTickOfTheEnd) {
    ASSERT_TRUE(untilTheEnd());
    EXPECT_EQ(mg()->iMg4RoundsLeft_, 0);
    EXPECT_TRUE(g()->session().bMgDecided_);
    EXPECT_EQ(station(0)->actGetProperty(MG4_ST_THROWS), 0); // ten throws, one a round
    EXPECT_EQ(ticksToTheResults(), 33);
}


TEST_F(RINGTHROWTEST, ABoostedTurnHasThreeThrowsAndHitsTheOthers) {
    ASSERT_TRUE(untilAim());
    const i32 before = station(0)->actGetProperty(MG4_ST_THROWS);
    press(KEY_0);
    frames(1);
    ASSERT_EQ(mg()->byMg4RoundState_, MG4_ROUND_BOOST);
    EXPECT_TRUE(g()->session().mgIsBoosted(0));
    bool hit = false;
    int guard = 0;
    while (!(mg()->byMg4RoundState_ == MG4_ROUND_WAIT && mg()->iMg4WaitPlayer_ == 1) && guard++ < 600) {
        hit = hit || station(1)->actGetAnimation() == MG4_ANIM_HIT;
        if (mg()->byMg4RoundState_ == MG4_ROUND_AIM) {
            press(KEY_0); // his boost runs: nothing
            frames(1);
            ASSERT_NE(mg()->byMg4RoundState_, MG4_ROUND_BOOST);
            press(KEY_CONFIRM | KEY_0); // throws, does not boost
        }
        frames(1);
    }
    EXPECT_EQ(before - station(0)->actGetProperty(MG4_ST_THROWS), 3);
    EXPECT_TRUE(hit);
    EXPECT_FALSE(g()->session().mgIsBoosted(0));
    EXPECT_EQ(station(0)->actGetProperty(MG4_ST_BOOST), -1); // he may boost again later
    EXPECT_EQ(station(0)->actGetProperty(MG4_ST_BOOST_THROWS), 3);
}

TEST_F(RINGTHROWTEST, AComputerBoostsInTheRoundItChoseAndThrowsThreeTimes) {
    g()->session().mgStart(true); // a fresh game in which player 1 boosts in its first round
    station(1)->actSetProperty(MG4_ST_BOOST, MG4_ROUNDS);
    int guard = 0;
    while (mg()->byMg4CpuTurn_ == 1 && guard++ < 600) frames(1);
    EXPECT_EQ(MG4_ROUNDS - station(1)->actGetProperty(MG4_ST_THROWS), 3);
    EXPECT_EQ(MG4_ROUNDS - station(2)->actGetProperty(MG4_ST_THROWS), 0);
}

TEST_F(RINGTHROWTEST, TheIconsShowOnTheHumansTurnWhileHisPieceIsNotInFlight) {
    struct CASE {
        i32 wait;
        u8 state;
        bool shown;
    };
    const CASE cases[] = {{0, MG4_ROUND_AIM, true},
                          {0, MG4_ROUND_BOOST, true},
                          {0, MG4_ROUND_HUMAN_THROW, false},
                          {1, MG4_ROUND_CPU_THROW, false},
                          {2, MG4_ROUND_WAIT, false}};
    for (const CASE& c : cases) {
        mg()->iMg4WaitPlayer_ = c.wait;
        mg()->byMg4RoundState_ = c.state;
        g()->session().tchUpdateMinigameIcons();
        EXPECT_EQ(g()->tchZone(3)->iIcon_, c.shown ? 13 : -1) << c.wait << " " << int(c.state);
    }
}

// The end delay is set by create only: neither a start nor a restart of the
// minigame sets it again.
TEST_F(RINGTHROWTEST, OnlyCreateSetsTheEndDelay) {
    mg()->sMg4EndDelay_ = 3;
    g()->session().mgStart(true);
    EXPECT_EQ(mg()->sMg4EndDelay_, 3);
    g()->session().mgStart(false);
    EXPECT_EQ(mg()->sMg4EndDelay_, 3);
    EXPECT_EQ(mg()->byMg4RoundState_, MG4_ROUND_WAIT);
    mg()->create();
    EXPECT_EQ(mg()->sMg4EndDelay_, MG4_END_DELAY);
}

// The one start without create is the one after the demo. The demo lasts
// some 5 s, at most 84 ticks of 63 ms, and its 30 throws need more than 10
// ticks each: it never comes to the end, and the play after it has the
// whole delay.
TEST_F(RINGTHROWGAME, TheDemoNeverComesToTheEndAndPlayAfterItHasTheWholeDelay) {
    enterRingThrow(true);
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_DEMO);
    int ticks = 0;
    while (g()->session().iMgPhase_ == MG_PHASE_DEMO && ticks < 400) {
        frames(1), ++ticks;
        ASSERT_NE(mg()->byMg4RoundState_, MG4_ROUND_END);
    }
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_INSTRUCTIONS);
    // A flight turns 10 degrees a tick and lands past 90: in 84 ticks at
    // most eight throws, two rounds of the ten.
    EXPECT_LE(ticks, 84);
    EXPECT_GE(mg()->iMg4RoundsLeft_, MG4_ROUNDS - 2);
    EXPECT_EQ(mg()->sMg4EndDelay_, MG4_END_DELAY);
    // The box's pop-in ended by the first confirm, the countdown started by
    // the next.
    for (int i = 0; i < 10 && g()->session().iMgPhase_ == MG_PHASE_INSTRUCTIONS; ++i) {
        press(KEY_CONFIRM);
        frames(1);
    }
    ASSERT_TRUE(untilPlay());
    EXPECT_EQ(mg()->iMg4RoundsLeft_, MG4_ROUNDS);
    ASSERT_TRUE(untilTheEnd());
    EXPECT_EQ(ticksToTheResults(), 33);
}

// A projectile that starts at the top of the screen never comes down below
// its start; a whole turn ends its flight, so the boost goes on.
TEST_F(RINGTHROWTEST, AProjectileFromTheTopCountsAsDownAfterAWholeTurn) {
    ACTOR* p = mg()->papMg4Projectiles_[0].get();
    mg()->mg4InitProjectile(p, -1, 200, 0, 100, 0);
    int ticks = 0;
    while (!mg4HasCrossedTarget(p) && ticks < 100) p->actUpdate(), ++ticks;
    EXPECT_EQ(ticks, 36);
    mg()->mg4InitProjectile(p, -1, 200, 300, 100, 300);
    ticks = 0;
    while (!mg4HasCrossedTarget(p) && ticks < 100) p->actUpdate(), ++ticks;
    EXPECT_EQ(ticks, 19);
}

// Waits on animations and flights end on bad data too: a looping or a
// missing animation counts as done once it came round, a flight whose target
// lies below the hand lands three quarters round.
TEST_F(RINGTHROWTEST, WaitsAndFlightsEndWhateverTheData) {
    ACTOR waiting(ACTOR_KIND_EFFECT, MG4_PROJECTILE_BANK);
    waiting.actSetAnimation(MG4_ANIM_REST); // loops
    int ticks = 0;
    while (!mgAnimationDone(&waiting) && ticks < 200) waiting.actUpdate(), ++ticks;
    EXPECT_LT(ticks, 200);
    EXPECT_FALSE(waiting.actIsAnimationFinished());
    waiting.actSetAnimation(999); // none the bank has
    EXPECT_TRUE(mgAnimationDone(&waiting));

    // A base at the top of the screen, its flight flat: it never comes down
    // below the target.
    ACTOR* piece = mg()->papMg4Throws_[0].get();
    const MG4POINT base = mg()->paMg4BasePos_[0];
    mg()->paMg4BasePos_[0].y = 0;
    mg()->mg4SetStationState(piece, MG4_STATION_THROW);
    piece->actSetProperty(MG4_PC_B, 0);
    ticks = 0;
    while (piece->actGetProperty(MG4_PC_FLYING) != 0 && ticks < 100) mg()->mg4UpdateThrowing(piece), ++ticks;
    EXPECT_EQ(ticks, 27);
    mg()->paMg4BasePos_[0] = base;
}

// Slot counts come from the data: each is kept within what the turning and
// the tables need (2 .. 50, ring 3 1 .. 50), with a debug line.
TEST_F(RINGTHROWTEST, SlotCountsFromTheDataAreKeptInRange) {
    SPRWBANK w;
    w.modules.push_back({0, 0, 4, 4});
    const i32 pieces[4] = {0, 1, 51, 0};
    for (i32 f = 0; f < 42; ++f) {
        SPRWFRAME frame{4, 4, 0, 0, {{0, 0, 0, 0}}};
        if (f >= 19 && f <= 22) {
            frame.pieces.clear();
            for (i32 j = 0; j < pieces[f - 19]; ++j) frame.pieces.push_back({0, j, j % 7, 0});
        }
        w.frames.push_back(frame);
    }
    for (i32 a = 0; a < 12; ++a) w.anims.push_back({{{0, 0}}});
    w.flags = u16(sprwFlagsFor(w) | SPR_FLAG_FRAME_SIZES);
    const std::vector<u8> bytes = sprwWrite(w);
    ASSERT_FALSE(bytes.empty());
    auto bank = gameNew<SPRITEBANK>();
    ASSERT_TRUE(bank->sprLoad(bytes.data(), bytes.size()));
    std::swap(g()->papSpriteBanks_[MG4_BANK], bank);
    hlClearDebugLines();
    mg()->load();
    mg()->reset();
    const s8 expected[4] = {2, 2, 50, 1};
    for (i32 r = 0; r < 4; ++r) EXPECT_EQ(mg()->paMg4SlotCounts_[r], expected[r]) << r;
    EXPECT_EQ(mg()->papMg4LandSlots_[0][1], 1);
    EXPECT_EQ(mg()->g_aMg4RingPointCounts[0], 1);
    EXPECT_FALSE(hlDebugLines().empty());
    for (int i = 0; i < 40; ++i) {
        mg()->update(63);
        mg()->mg4LandMarker(i % 3, i % 4);
    }
    std::swap(g()->papSpriteBanks_[MG4_BANK], bank);
    mg()->load();
    mg()->reset();
}

// What the game waits on in bank 19 ends.
TEST_F(RINGTHROWTEST, TheReadyAnimationsAndTheSplashEnd) {
    const SPRITEBANK* bank = g()->gameGetBank(MG4_BANK);
    ASSERT_NE(bank, nullptr);
    for (i32 a : {5, 6, 7, 11}) {
        const i32 n = bank->sprGetStepCount(a);
        ASSERT_GT(n, 0) << a;
        EXPECT_EQ(bank->sprGetStepTime(a, n - 1), 0) << a;
    }
    for (i32 a : {1, 2, 3, 4, 8, 9, 10}) EXPECT_GT(bank->sprGetStepWidth(a, 0), 0) << a;
    for (i32 f : {16, 17, 18, 27, 28, 38, 39, 40, 41}) EXPECT_GT(bank->sprGetFrameWidth(f), 0) << f;
    EXPECT_GT(bank->sprGetModuleWidth(0), 0);
    EXPECT_GT(g()->gameGetBank(MG4_PROJECTILE_BANK)->sprGetStepWidth(MG4_ANIM_PROJECTILE, 0), 0);
}

} // namespace
