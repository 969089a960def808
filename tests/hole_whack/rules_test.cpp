// The hole whack's rules: a target's schedule, the centre claim and the
// steal, the human's keys, hits, the computer hammers, the move, the end
// by scores, and the demo.
#include "minigames/session/session.h"
#include "platform/headless/headless.h"
#include "tests/hole_whack/hole_whack_test.h"

#include <array>

namespace {

TEST_F(HOLEWHACKTEST, ATargetRisesStaysUpGoesToTheCentreAndStealsOnSchedule) {
    quiet();
    setTarget(0, MG10_TARGET_WAIT, 1); // as the reset leaves it: its first decision at the first tick
    hlQueueRandom({6, 0});             // comes out (6 > 5), waits 10 ticks
    struct STEP {
        int tick;
        i32 state;
        i32 steals;
    };
    const STEP steps[] = {
        {1, MG10_TARGET_READY, 0},      {10, MG10_TARGET_READY, 0},     {11, MG10_TARGET_RISE, 0},
        {20, MG10_TARGET_RISE, 0},      {21, MG10_TARGET_UP, 0},        {40, MG10_TARGET_UP, 0},
        {41, MG10_TARGET_TO_CENTRE, 0}, {50, MG10_TARGET_TO_CENTRE, 0}, {51, MG10_TARGET_AT_CENTRE, 0},
        {60, MG10_TARGET_AT_CENTRE, 0}, {61, MG10_TARGET_LEAVE, 1},     {71, MG10_TARGET_WAIT, 1},
    };
    const MG10POINT hole = mg()->g_apMg10HolePoints[0], mid = mg()->g_apMg10HolePoints[MG10_CENTRE_HOLE];
    int now = 0;
    for (const STEP& s : steps) {
        while (now < s.tick) {
            tick();
            ++now;
        }
        EXPECT_EQ(state(0), s.state) << "tick " << s.tick;
        EXPECT_EQ(mg()->stealCount(), s.steals) << "tick " << s.tick;
        // A move lands exactly on its point at its last step.
        if (s.tick == 20) {
            EXPECT_EQ(target(0)->actGetX(), hole.iX_);
            EXPECT_EQ(target(0)->actGetY(), hole.iY_);
        }
        if (s.tick == 50) {
            EXPECT_EQ(target(0)->actGetX(), mid.iX_);
            EXPECT_EQ(target(0)->actGetY(), mid.iY_);
        }
        if (s.tick == 41) {
            EXPECT_TRUE(mg()->bMg10CentreClaimed_);
        }
        if (s.tick == 61) {
            EXPECT_FALSE(mg()->bMg10CentreClaimed_);
            EXPECT_FALSE(mg()->bMg10CentrePresent_);
            EXPECT_EQ(centre()->actGetAnimation(), MG10_ANIM_CENTRE_STEAL);
        }
    }
}

TEST_F(HOLEWHACKTEST, OneTargetAtATimeHoldsTheCentreAndNoneGoesWhileThePieceIsTaken) {
    quiet();
    setTarget(1, MG10_TARGET_UP, 1);
    setTarget(2, MG10_TARGET_UP, 1);
    tick();
    EXPECT_EQ(state(1), MG10_TARGET_TO_CENTRE);
    EXPECT_EQ(state(2), MG10_TARGET_LEAVE);
    // The piece is being taken: a target up in its hole leaves, and a
    // waiting one stays waiting whatever it draws.
    quiet();
    mg()->bMg10CentreClaimed_ = 0;
    mg()->bMg10CentrePresent_ = 0;
    centre()->actSetAnimation(MG10_ANIM_CENTRE_STEAL);
    setTarget(3, MG10_TARGET_UP, 1);
    setTarget(4, MG10_TARGET_WAIT, 1);
    hlQueueRandom({10, 0});
    tick();
    EXPECT_EQ(state(3), MG10_TARGET_LEAVE);
    EXPECT_EQ(state(4), MG10_TARGET_WAIT);
    EXPECT_FALSE(mg()->bMg10CentreClaimed_);
}

// A target hit at the centre lets go of the claim once its hit animation
// has ended; one hit in its hole leaves another target's claim alone.
TEST_F(HOLEWHACKTEST, AHitAtTheCentreReleasesTheClaimWhenItsAnimationEnds) {
    quiet();
    setTarget(3, MG10_TARGET_AT_CENTRE, 5);
    mg()->bMg10CentreClaimed_ = 1;
    tick(KEY_5);
    ASSERT_EQ(state(3), MG10_TARGET_HIT);
    EXPECT_EQ(timer(3), -1);
    EXPECT_EQ(mg()->mg10Hits(0), 1);
    EXPECT_TRUE(mg()->bMg10CentreClaimed_);
    ASSERT_TRUE(until(3, MG10_TARGET_WAIT, 60));
    EXPECT_FALSE(mg()->bMg10CentreClaimed_);
    EXPECT_EQ(timer(3), MG10_WAIT_TICKS);
    EXPECT_EQ(target(3)->actGetX(), mg()->g_apMg10EntryPoints[3].iX_);
    EXPECT_EQ(mg()->stealCount(), 0);
    // So the next target whose time in its hole ends goes to the centre.
    setTarget(6, MG10_TARGET_UP, 1);
    tick();
    EXPECT_EQ(state(6), MG10_TARGET_TO_CENTRE);

    quiet();
    mg()->bMg10CentreClaimed_ = 1; // held by target 6 on its way
    setTarget(4, MG10_TARGET_UP, 50);
    ticks(8); // the first strike is over
    tick(KEY_9);
    ASSERT_EQ(state(4), MG10_TARGET_HIT);
    EXPECT_EQ(timer(4), 0);
    ASSERT_TRUE(until(4, MG10_TARGET_WAIT, 60));
    EXPECT_TRUE(mg()->bMg10CentreClaimed_);
}

TEST_F(HOLEWHACKTEST, TheDigitKeysStrikeTheHolesLikeAPhoneKeypad) {
    quiet();
    const i32 holes[10] = {-1, 0, 1, 2, 7, 8, 3, 6, 5, 4};
    for (i32 digit = 1; digit <= 9; ++digit) {
        tick(KEYMASK(1) << digit);
        EXPECT_EQ(hammer(0)->actGetAnimation(), MG10_ANIM_STRIKE) << digit;
        EXPECT_EQ(hammer(0)->actGetProperty(MG10_HAMMER_STRUCK), holes[digit]) << digit;
        const MG10POINT& p = mg()->g_apMg10HolePoints[size_t(holes[digit])];
        EXPECT_EQ(hammer(0)->actGetX(), p.iX_) << digit;
        EXPECT_EQ(hammer(0)->actGetY(), p.iY_) << digit;
        for (int n = 0; n < 30 && hammer(0)->actGetAnimation() == MG10_ANIM_STRIKE; ++n) tick();
        EXPECT_EQ(hammer(0)->actGetProperty(MG10_HAMMER_STRUCK), -1) << digit;
    }
    // Two keys in one frame: the lower one.
    tick(KEY_7 | KEY_3);
    EXPECT_EQ(hammer(0)->actGetProperty(MG10_HAMMER_STRUCK), 2);
}

TEST_F(HOLEWHACKTEST, AKeyPressedDuringAStrikeIsLost) {
    quiet();
    tick(KEY_1);
    ASSERT_EQ(hammer(0)->actGetProperty(MG10_HAMMER_STRUCK), 0);
    tick(KEY_2);
    EXPECT_EQ(hammer(0)->actGetProperty(MG10_HAMMER_STRUCK), 0);
    for (int n = 0; n < 30 && hammer(0)->actGetAnimation() == MG10_ANIM_STRIKE; ++n) tick();
    tick();
    EXPECT_EQ(hammer(0)->actGetAnimation(), MG10_ANIM_HAMMER);
    EXPECT_EQ(hammer(0)->actGetProperty(MG10_HAMMER_STRUCK), -1);
}

TEST_F(HOLEWHACKTEST, AStrikeHitsOnlyWhatIsInItsHoleAndScoresOnce) {
    struct CASE {
        const char* what;
        i32 target, targetState;
        KEYMASK key;
        bool hit;
    };
    const CASE cases[] = {
        {"a hole, its target up", 0, MG10_TARGET_UP, KEY_1, true},
        {"a hole, its target at the centre", 0, MG10_TARGET_AT_CENTRE, KEY_1, false},
        {"the centre, a target up in its hole", 1, MG10_TARGET_UP, KEY_5, false},
        {"the centre, a target there", 1, MG10_TARGET_AT_CENTRE, KEY_5, true},
        {"a hole, its target rising", 2, MG10_TARGET_RISE, KEY_3, false},
        {"a hole, another hole's target up", 7, MG10_TARGET_UP, KEY_1, false},
    };
    for (const CASE& c : cases) {
        quiet();
        ticks(10); // any strike before is over
        const i32 before = mg()->mg10Hits(0);
        setTarget(c.target, c.targetState, 50);
        tick(c.key);
        EXPECT_EQ(state(c.target) == MG10_TARGET_HIT, c.hit) << c.what;
        // The strike goes on for its animation: still one hit at most.
        ticks(3);
        EXPECT_EQ(mg()->mg10Hits(0), before + (c.hit ? 1 : 0)) << c.what;
    }
}

TEST_F(HOLEWHACKTEST, TwoHammersOnOneTargetInOneTickTheLowerPlayerScores) {
    quiet();
    setTarget(2, MG10_TARGET_UP, 50);
    hammer(1)->actSetProperty(MG10_HAMMER_REQUEST, 2);
    hammer(2)->actSetProperty(MG10_HAMMER_REQUEST, 2);
    tick();
    EXPECT_EQ(state(2), MG10_TARGET_HIT);
    EXPECT_EQ(mg()->mg10Hits(1), 1);
    EXPECT_EQ(mg()->mg10Hits(2), 0);

    ticks(10);
    setTarget(5, MG10_TARGET_UP, 50);
    hammer(2)->actSetProperty(MG10_HAMMER_REQUEST, 5);
    tick(KEY_8);
    EXPECT_EQ(mg()->mg10Hits(0), 1);
    EXPECT_EQ(mg()->mg10Hits(2), 0);
}

TEST_F(HOLEWHACKTEST, AMoveCoversAShareOfTheWayAndLandsOnThePointAtItsLastStep) {
    struct CASE {
        i32 fromX, fromY, toX, toY, t, wantX, wantY; // pixels
    };
    const CASE cases[] = {
        {0, 0, 100, 50, 1, 100, 50},
        {0, 0, 100, 50, 2, 50, 25},
        {-100, -100, 80, 200, 1, 80, 200},
        {0, 0, 90, -90, 10, 8, -9}, // 1024 / 10 is 102: a little short, rounded down
        // A wide screen: entry points past 2048 px overflow 32 bits.
        {2500, 400, 3100, 400, 1, 3100, 400},
        {3100, 400, 2500, 400, 2, 2800, 400},
    };
    ACTOR a(ACTOR_KIND_PLAIN, -1);
    for (const CASE& c : cases) {
        a.actSetPos(c.fromX, c.fromY);
        mg()->mg10MoveToward(&a, c.t, c.toX * 1024, c.toY * 1024);
        EXPECT_EQ(a.actGetX(), c.wantX) << c.toX << " t " << c.t;
        EXPECT_EQ(a.actGetY(), c.wantY) << c.toY << " t " << c.t;
    }
    // Ten ticks of a rise: the nine steps t = 9 .. 1 reach the hole.
    a.actSetPos(-100, -100);
    for (i32 t = 9; t >= 1; --t) mg()->mg10MoveToward(&a, t, 300 * 1024, 400 * 1024);
    EXPECT_EQ(a.actGetX(), 300);
    EXPECT_EQ(a.actGetY(), 400);
}

// A computer hammer strikes only where a target can be hit when it
// chooses: the draw is repeated until it names such a hole.
TEST_F(HOLEWHACKTEST, AComputerHammerChoosesAmongTheHolesWithATargetInReach) {
    quiet();
    setTarget(2, MG10_TARGET_UP, 500);
    setTarget(5, MG10_TARGET_UP, 500);
    setTarget(6, MG10_TARGET_RISE, 500);
    hammer(1)->actSetProperty(MG10_HAMMER_COUNTDOWN, 1);
    hlQueueRandom({0, 0, 6, 8, 5}); // strike; holes 0, 6 and the centre refused, 5 taken
    tick();
    EXPECT_EQ(hammer(1)->actGetProperty(MG10_HAMMER_REQUEST), 5);
    EXPECT_EQ(hammer(1)->actGetAnimation(), MG10_ANIM_HAMMER);
    tick(); // the strike follows a tick later
    EXPECT_EQ(hammer(1)->actGetProperty(MG10_HAMMER_STRUCK), 5);
    EXPECT_EQ(state(5), MG10_TARGET_HIT);
    EXPECT_EQ(mg()->mg10Hits(1), 1);
    EXPECT_EQ(hammer(1)->actGetProperty(MG10_HAMMER_COUNTDOWN), MG10_CPU_WAIT);
    // Waiting after the strike, then without any target in reach: no
    // strike, seven more ticks.
    for (int n = 0; n < 30 && hammer(1)->actGetAnimation() == MG10_ANIM_STRIKE; ++n) tick();
    quiet();
    hammer(1)->actSetProperty(MG10_HAMMER_COUNTDOWN, 1);
    hlQueueRandom({0});
    tick();
    EXPECT_EQ(hammer(1)->actGetProperty(MG10_HAMMER_REQUEST), -1);
    EXPECT_EQ(hammer(1)->actGetProperty(MG10_HAMMER_COUNTDOWN), MG10_CPU_WAIT);
    // The other half of the coin: it waits, a target there or not.
    setTarget(2, MG10_TARGET_UP, 500);
    hammer(1)->actSetProperty(MG10_HAMMER_COUNTDOWN, 1);
    hlQueueRandom({1});
    tick();
    EXPECT_EQ(hammer(1)->actGetProperty(MG10_HAMMER_REQUEST), -1);
    EXPECT_EQ(hammer(1)->actGetProperty(MG10_HAMMER_COUNTDOWN), MG10_CPU_WAIT);
}

class HOLEWHACKEND : public HOLEWHACKTEST {
protected:
    void again() {
        g()->session().mgFree();
        g()->iGameState_ = g()->iNextGameState_ = STATE_MENU;
        enter(MINIGAME_HOLE_WHACK);
        ASSERT_TRUE(untilPlay());
    }
};

// The places go by hits, ties to the lower player; the end comes under a
// second on the clock, also when a long frame took it far below zero.
TEST_F(HOLEWHACKEND, ThePlacesGoByHitsWhenLessThanASecondIsLeft) {
    struct CASE {
        std::array<i32, 3> hits;
        i32 clock;
        bool ends;
        std::array<i32, 3> places;
    };
    const CASE cases[] = {
        {{30, 30, 10}, 999, true, {0, 1, 2}},  {{10, 30, 30}, 500, true, {1, 2, 0}},
        {{20, 5, 20}, 0, true, {0, 2, 1}},     {{0, 0, 0}, -1500, true, {0, 1, 2}},
        {{4, 9, 1}, -40000, true, {1, 0, 2}}, {{1, 2, 3}, 1000, false, {}},
    };
    for (const CASE& c : cases) {
        again();
        quiet();
        for (i32 p = 0; p < 3; ++p) hammer(p)->actSetProperty(MG10_HAMMER_HITS, c.hits[size_t(p)]);
        g()->session().iMgTimeLeft_ = c.clock;
        const i32 timerBefore = timer(0);
        tick();
        EXPECT_EQ(g()->session().iMgPhase_ == MG_PHASE_RESULTS, c.ends) << c.clock;
        if (!c.ends) continue;
        EXPECT_EQ((std::array<i32, 3>{g()->g_aPlaces[0], g()->g_aPlaces[1], g()->g_aPlaces[2]}), c.places) << c.clock;
        EXPECT_EQ(timer(0), timerBefore); // nothing moves in the last tick
        // The results phase runs no more of the game, whatever the clock.
        g()->session().iMgTimeLeft_ = 20000;
        mg()->update(63);
        EXPECT_EQ(timer(0), timerBefore);
    }
}

TEST_F(MGTEST, TheDemoDrivesEveryHammerAndNeverFinishes) {
    enter(MINIGAME_HOLE_WHACK, 0, false, true);
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_DEMO);
    auto* mg = dynamic_cast<HOLEWHACK*>(g()->session().pMgRunning_.get());
    ASSERT_NE(mg, nullptr);
    for (i32 p = 0; p < 3; ++p) EXPECT_EQ(mg->mg10Hammer(p)->actGetProperty(MG10_HAMMER_ROLE), MG10_ROLE_CPU_HAMMER);
    // However long it runs, and with no time left on the clock.
    g()->session().iMgTimeLeft_ = 0;
    i32 strikes = 0;
    for (int n = 0; n < 3000; ++n) {
        mg->update(63);
        strikes += mg->mg10Hammer(0)->actGetAnimation() == MG10_ANIM_STRIKE ? 1 : 0;
    }
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_DEMO);
    EXPECT_GT(strikes, 0); // the human's hammer plays itself
}

// A session quit from the pause menu during its demo leaves the phase at
// the demo; the next start with the introduction seen must still give the
// human its hammer.
TEST_F(MGTEST, AfterAQuitDemoTheNextBossGivesTheHumanItsHammer) {
    g()->session().iMgPhase_ = MG_PHASE_DEMO;
    enter(MINIGAME_HOLE_WHACK);
    auto* mg = dynamic_cast<HOLEWHACK*>(g()->session().pMgRunning_.get());
    ASSERT_NE(mg, nullptr);
    EXPECT_EQ(mg->mg10Hammer(0)->actGetProperty(MG10_HAMMER_ROLE), MG10_ROLE_HUMAN_HAMMER);
    for (i32 p = 1; p < 3; ++p) EXPECT_EQ(mg->mg10Hammer(p)->actGetProperty(MG10_HAMMER_ROLE), MG10_ROLE_CPU_HAMMER);
}

} // namespace
