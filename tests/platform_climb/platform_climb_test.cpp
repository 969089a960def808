// Platform climb: the speed by screen height, the row layouts, recycling,
// the jump, landing, walking off, going out, the hazard, stuns and the
// boost, the target search, the event variant and the touch zones' keys.
#include "minigames/session/session.h"
#include "engine/spritebank.h"
#include "tests/platform_climb/platform_climb_test.h"

#include <vector>

// Checks the climb one step at a time: after start() has brought a game to play, the tests set
// positions, speeds, clocks or random draws by hand, call one step and compare the exact result.
// Raw positions and speeds count 1024 to a pixel, so values are shifted or multiplied when the two
// units meet. Avatars are stepped through their own update, while scrolling, row recycling and
// hazard launches go through the game's update. Tests of touch keys and of the event's end run
// whole session frames instead. The tests that use mg need start() first, since it sets that
// pointer.
TEST(MG8SPEED, StartGrowthAndTopByScreenHeight) {
    struct CASE {
        i32 h, start, gain, eventGain, top;
    };
    // Each top speed is a whole number of pixels, such as 17408 = 17 * 1024 for height 800. The
    // event gains match three quarters of the normal ones, rounded down: 17 gives 12.75, so 12,
    // and 87 gives 65.25, so 65.
    const CASE cases[] = {
        {800, 4096, 17, 12, 17408},
        {480, 3072, 10, 7, 10240},
        // Taller than 32-bit intermediates would hold.
        {2048, 8089, 43, 32, 45056},
        {4096, 14643, 87, 65, 91136},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(PLATFORMCLIMB::mg8StartSpeed(c.h), c.start) << c.h;
        EXPECT_EQ(PLATFORMCLIMB::mg8SpeedGain(c.h, false), c.gain) << c.h;
        EXPECT_EQ(PLATFORMCLIMB::mg8SpeedGain(c.h, true), c.eventGain) << c.h;
        EXPECT_EQ(PLATFORMCLIMB::mg8TopSpeed(c.h), c.top) << c.h;
    }
}

TEST_F(MG8TEST, ResetLaysRowZeroFullAtMidScreenAndTheRowsAbove) {
    start();
    const i32 w = g()->iScreenW_, h = g()->iScreenH_;
    EXPECT_EQ(mg->iMg8RowCount_, 7);
    EXPECT_EQ(g()->session().fxMgScrollSpeed_, 4096);
    // Lays the rows out afresh, because play has already begun by the time start() returns and the
    // positions below are those of an unscrolled layout. On a screen 800 high, row 0 would be at
    // 400 and row 2 at 400 - 288 = 112.
    mg->reset();
    for (i32 j = 0; j < 3; ++j) EXPECT_EQ(platform(0, j)->actGetX(), w / 2 + MG8_ROW_LAYOUTS[6][j]);
    for (i32 r = 1; r < mg->iMg8RowCount_; ++r) {
        EXPECT_EQ(platform(r, 0)->actGetY(), h / 2 - 144 * r);
        for (i32 j = 0; j < 3; ++j)
            if (platform(r, j)->actGetAnimation() == -1) {
                // An absent column has -1 in the layout table, and that value is still added to
                // the centre as if it were an offset. The hidden platform therefore sits at w / 2
                // - 1, and only its animation of -1 marks it as absent.
                EXPECT_EQ(platform(r, j)->actGetX(), w / 2 - 1);
            }
    }
    // Player 0 on the middle platform, 1 on the left, 2 on the right.
    for (i32 p = 0; p < 3; ++p) EXPECT_EQ(avatar(p)->actGetX(), platform(0, p == 0 ? 1 : p == 1 ? 0 : 2)->actGetX());
}

TEST_F(MG8TEST, SingleLeftAndMiddlePlatformsNeverFollowEachOther) {
    start();
    struct CASE {
        i32 last, drawn, laid;
    };
    // Layouts 0, 1 and 2 are the single left, middle and right platforms. Drawing 1 after 0, or 0
    // after 1, is turned into 2. Repeating the same single, or having any other layout on either
    // side, leaves the draw as it is.
    const CASE cases[] = {
        {0, 1, 2}, {1, 0, 2}, {0, 0, 0}, {1, 1, 1}, {2, 0, 0}, {2, 1, 1},
        {0, 3, 3}, {3, 0, 0}, {MG8_LAYOUT_NONE, 1, 1}, {6, 6, 6},
    };
    for (const CASE& c : cases) {
        mg->iMg8LastLayout_ = c.last;
        // The drawn layout goes first in the queue, but the number of look draws follows the laid
        // one, since looks are drawn for the platforms really placed. A wrong count would leave
        // the queue out of step for the next case.
        queueLayout(c.drawn, c.laid);
        mg->mg8LayoutRow(3);
        EXPECT_EQ(mg->iMg8LastLayout_, c.laid) << c.last << " then " << c.drawn;
        for (i32 j = 0; j < 3; ++j)
            EXPECT_EQ(platform(3, j)->actGetAnimation() != -1, MG8_ROW_LAYOUTS[c.laid][j] != -1) << j;
        // A row takes its height from the row below it, so row 2 must already be in place when row
        // 3 is laid.
        EXPECT_EQ(platform(3, 0)->actGetY(), platform(2, 0)->actGetY() - 144);
    }
}

TEST_F(MG8TEST, TheBottomRowComesBackOnTop144PixelsAboveAndTheRowIndicesFollow) {
    start();
    const i32 h = g()->iScreenH_;
    // The actors are remembered by pointer because recycling reorders the rows: the same three
    // platforms are reused, and platform(0, 0) names another actor afterwards.
    ACTOR* bottom = platform(0, 0);
    ACTOR* second = platform(1, 0);
    const i32 row = prop(avatar(2), MG8_PROP_ROW);
    for (auto& r : mg->papMg8Rows_)
        for (auto& p : r) p->actMoveY(h + 49 - bottom->actGetY());
    mg->update(63);
    EXPECT_EQ(platform(0, 0), second);
    EXPECT_EQ(platform(mg->iMg8RowCount_ - 1, 0), bottom);
    // Compared in raw units so that a fraction of a pixel lost or gained in recycling would show.
    EXPECT_EQ(platform(mg->iMg8RowCount_ - 1, 0)->actGetYRaw(), platform(mg->iMg8RowCount_ - 2, 0)->actGetYRaw() - 144 * 1024);
    // Every row moves down one index, so an avatar's stored row must drop with it to keep naming
    // the same platforms. An avatar on row 0 goes to -1 when its row is recycled.
    EXPECT_EQ(prop(avatar(2), MG8_PROP_ROW), row - 1);
}

TEST_F(MG8TEST, AJumpRisesSixPixelsLessEachTickAndLandsOnlyWhileFalling) {
    start();
    ACTOR* a = avatar(1);
    // The request only takes effect in the avatar's next update, and that update changes the state
    // without moving it.
    mg->mg8RequestJump(a);
    const i32 y0 = a->actGetY();
    a->actUpdate(); // the take-off tick
    EXPECT_EQ(a->actGetState(), MG8_STATE_RISE);
    EXPECT_EQ(a->actGetY(), y0);
    std::vector<i32> steps;
    for (int i = 0; i < 9; ++i) {
        const i32 before = a->actGetY();
        a->actUpdate();
        steps.push_back(before - a->actGetY());
    }
    // The steps are upward pixels. The eight rising ones add up to 184, which clears the 144
    // pixels between rows. The ninth already moves down by 4 while the state is still RISE; the
    // change to FALL comes one update later.
    EXPECT_EQ(steps, (std::vector<i32>{44, 38, 32, 26, 20, 14, 8, 2, -4}));
    EXPECT_EQ(a->actGetState(), MG8_STATE_RISE);
    a->actUpdate();
    EXPECT_EQ(a->actGetState(), MG8_STATE_FALL);
}

TEST_F(MG8TEST, AFallLandsOnTheFirstPlatformFromTheBottomRowPassed) {
    start();
    ACTOR* a = avatar(1);
    // Hides every platform first, so the one on row 0 has to be shown again before it can be
    // landed on.
    only(2, 1, 200, 400);
    platform(0, 2)->actSetAnimation(0);
    platform(0, 2)->actSetPos(200, 410);
    a->actSetState(MG8_STATE_FALL);
    a->actSetPos(200, 395);
    // Gravity adds 6 before the move, so the avatar goes from 395 to 421 and passes both 400 and
    // 410 in one tick. Row 0 wins because the search starts there, even though row 2's platform
    // was reached first, and the avatar is set exactly on 410.
    a->actSetProperty(MG8_PROP_VSPEED, 20 * 1024);
    a->actUpdate();
    EXPECT_EQ(a->actGetState(), MG8_STATE_STAND);
    EXPECT_EQ(prop(a, MG8_PROP_ROW), 0);
    EXPECT_EQ(prop(a, MG8_PROP_COLUMN), 2);
    EXPECT_EQ(a->actGetY(), 410);
    // Rising through a platform does not land on it.
    a->actSetState(MG8_STATE_RISE);
    a->actSetPos(200, 420);
    // With gravity the speed is -24, taking the avatar from 420 to 396, past both platforms.
    a->actSetProperty(MG8_PROP_VSPEED, -30 * 1024);
    a->actUpdate();
    EXPECT_EQ(a->actGetState(), MG8_STATE_RISE);
    EXPECT_LT(a->actGetY(), 400);
}

TEST_F(MG8TEST, WalkingOffTheEdgeFallsFromRest) {
    start();
    ACTOR* a = avatar(1);
    const i32 right = prop(a, MG8_PROP_RIGHT);
    // One pixel inside the right limit, so a single step to the right is enough to leave the
    // platform. That tick only switches to FALL with zero speed; the drop of 6 pixels starts on
    // the next one.
    a->actSetXRaw(right - 1024);
    const i32 y = a->actGetY();
    mg->mg8RequestRight(a);
    a->actUpdate();
    EXPECT_EQ(a->actGetState(), MG8_STATE_FALL);
    EXPECT_EQ(prop(a, MG8_PROP_VSPEED), 0);
    EXPECT_EQ(a->actGetY(), y);
    a->actUpdate();
    EXPECT_EQ(a->actGetY(), y + 6);
}

// The limit is strict. With speed -6 gravity gives 0 and the avatar stays at h + half, still in
// play; with -5 it gives 1, and that one pixel puts it out.
TEST_F(MG8TEST, AnAvatarIsOutOnceMoreThanHalfOfItIsBelowTheScreen) {
    start();
    const i32 h = g()->iScreenH_;
    ACTOR* a = avatar(2);
    const i32 half = a->actGetFrameHeight() / 2;
    ASSERT_GT(half, 0);
    a->actSetState(MG8_STATE_FALL);
    a->actSetProperty(MG8_PROP_VSPEED, -6 * 1024); // gravity takes it to rest
    a->actSetPos(a->actGetX(), h + half);
    a->actUpdate();
    EXPECT_FALSE(a->bOut_);
    a->actSetProperty(MG8_PROP_VSPEED, -5 * 1024); // one pixel down
    a->actUpdate();
    EXPECT_TRUE(a->bOut_);
    EXPECT_EQ(a->actGetState(), MG8_STATE_OUT);
    // Places count from 0, so the first of three avatars to go out takes the last one, 2.
    EXPECT_EQ(g()->g_aPlaces[2], 2);
    // Out for good: no more updates, not drawn, not hit.
    const i32 y = a->actGetY();
    a->actUpdate();
    EXPECT_EQ(a->actGetY(), y);
}

TEST_F(MG8TEST, TheHazardLaunchesByTheSpeedsPeriodAndNeverTwice) {
    start();
    const i32 top = PLATFORMCLIMB::mg8TopSpeed(g()->iScreenH_);
    struct CASE {
        i32 speed, frame;
        bool launched;
    };
    // The launch period depends on the speed's band. From half the top speed to just below it,
    // frames 14 and 7 launch and 15 does not; at the top speed itself 15 launches and 7 does not.
    // The cases at top / 2 - 1 and top - 1 pin the edges of the bands.
    const CASE cases[] = {
        {4096, 120, true}, {4096, 7, false}, {top / 2, 14, true}, {top / 2, 15, false},
        {top - 1, 7, true}, {top, 15, true}, {top, 7, false}, {top / 2 - 1, 7, false},
    };
    for (const CASE& c : cases) {
        // A hazard still flying from the case before would keep the flag set and make a case that
        // must not launch fail.
        mg->mg8StopHazard();
        g()->session().fxMgScrollSpeed_ = c.speed;
        g()->iFrameCounter_ = c.frame;
        mg->update(63);
        EXPECT_EQ(mg->bMg8HazardActive_ != 0, c.launched) << c.speed << " at " << c.frame;
    }
    // A flying hazard is not launched again.
    mg->mg8StopHazard();
    mg->mg8LaunchHazard();
    // A fresh launch would set the position again, so an x still at 100 shows that the second call
    // did nothing.
    mg->pMg8Hazard_->actSetX(100);
    mg->mg8LaunchHazard();
    EXPECT_EQ(mg->pMg8Hazard_->actGetX(), 100);
    // It stops once past the right edge.
    mg->pMg8Hazard_->actSetX(g()->iScreenW_ + 1);
    mg->mg8FlyHazard();
    EXPECT_FALSE(mg->bMg8HazardActive_);
}

TEST_F(MG8TEST, TheHazardStunsStandingAvatarsAtOnceAndAirborneOnesOnLanding) {
    start();
    ACTOR* human = avatar(0);
    ACTOR* cpu = avatar(1);
    // Launching comes first because it makes the hazard active and sets its position, which is
    // then replaced by one just left of and above the avatar. One flying step brings the two into
    // contact.
    auto hit = [&](ACTOR* a) {
        mg->mg8LaunchHazard();
        ACTOR* hz = mg->pMg8Hazard_.get();
        hz->actSetPosRaw((a->actGetX() - 32) * 1024, a->actGetYRaw() - 5 * 1024);
        mg->mg8FlyHazard();
    };
    struct CASE {
        ACTOR* a;
        i32 ticks;
    };
    // The stun is measured in updates of the avatar: 16 for the human and 31 for a computer
    // player. The limit of 100 only keeps a stun that never ends from hanging the test.
    for (const CASE c : {CASE{human, 16}, CASE{cpu, 31}}) {
        hit(c.a);
        ASSERT_EQ(c.a->actGetState(), MG8_STATE_STUNNED);
        hit(c.a); // not hit again
        int ticks = 0;
        while (c.a->actGetState() == MG8_STATE_STUNNED && ticks < 100) {
            c.a->actUpdate();
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks);
        mg->mg8StopHazard();
    }
    // In the air: it falls from rest ignoring requests, and is stunned on
    // landing.
    ACTOR* a = avatar(2);
    mg->mg8RequestJump(a);
    // The first update is the take-off and the second really rises, so the avatar is in the air
    // when it is hit. The hit is stored as pending and used up on landing, which puts the property
    // back to -1.
    a->actUpdate();
    a->actUpdate();
    hit(a);
    EXPECT_EQ(prop(a, MG8_PROP_HIT), MG8_HIT_PENDING);
    mg->mg8RequestLeft(a);
    const i32 x = a->actGetX();
    a->actUpdate();
    EXPECT_EQ(a->actGetState(), MG8_STATE_FALL);
    EXPECT_EQ(a->actGetX(), x);
    for (int i = 0; i < 40 && a->actGetState() == MG8_STATE_FALL; ++i) a->actUpdate();
    EXPECT_EQ(a->actGetState(), MG8_STATE_STUNNED);
    EXPECT_EQ(prop(a, MG8_PROP_HIT), -1);
}

TEST_F(MG8TEST, TheBoostLastsFiveSecondsOfTheTickCountAndTheHazardPassesBy) {
    start();
    ACTOR* a = avatar(0);
    mg->mg8UseBoost(a);
    ASSERT_TRUE(prop(a, MG8_PROP_INPUT) & MG8_INPUT_BOOST);
    EXPECT_TRUE(g()->session().mgIsBoosted(0));
    mg->mg8LaunchHazard();
    mg->pMg8Hazard_->actSetPosRaw((a->actGetX() - 32) * 1024, a->actGetYRaw() - 5 * 1024);
    mg->mg8FlyHazard();
    EXPECT_EQ(a->actGetState(), MG8_STATE_STAND);
    // Exactly 5000 ms after use the boost still holds, and one more millisecond ends it. The end
    // is noticed in the avatar's update, so the clock alone does not clear the session's flag or
    // the input bit.
    hlAdvance(5000);
    a->actUpdate();
    EXPECT_TRUE(g()->session().mgIsBoosted(0));
    hlAdvance(1);
    a->actUpdate();
    EXPECT_FALSE(g()->session().mgIsBoosted(0));
    EXPECT_FALSE(prop(a, MG8_PROP_INPUT) & MG8_INPUT_BOOST);
}

TEST_F(MG8TEST, TheTargetSearchLooksInThePlayersColumnsAndNeverAboveTheTopRow) {
    start();
    const i32 w = g()->iScreenW_;
    ACTOR* a = avatar(2);
    // On row 0's right platform (x W/2 + 128); row 1 single platforms.
    struct CASE {
        i32 layout;
        i32 targetX;
    };
    const CASE cases[] = {
        {6, w / 2 + 128}, // player 2 looks at column 2 first
        {4, w / 2 + 96},  // column 2 absent: column 1
        {2, w / 2 + 96},  // only column 0, within reach
        {0, w / 2 - 96},  // out of reach: the nearest all the same
    };
    for (const CASE& c : cases) {
        // With no last layout, the rule about single left and middle platforms cannot replace the
        // layout the case asks for. The extra queued zero serves one draw beyond those of the row.
        mg->iMg8LastLayout_ = MG8_LAYOUT_NONE;
        queueLayout(c.layout, c.layout, 1);
        mg->mg8LayoutRow(1);
        mg->mg8PickTarget(a, 1);
        EXPECT_EQ(prop(a, MG8_PROP_TARGET_X) >> 10, c.targetX) << c.layout;
    }
    const i32 target = prop(a, MG8_PROP_TARGET_X);
    // From the top row there is no row above to search, so the old target stays. The same holds
    // for an avatar whose row index has dropped to -1.
    a->actSetProperty(MG8_PROP_ROW, mg->iMg8RowCount_ - 1);
    mg->mg8PickTarget(a, mg->iMg8RowCount_);
    EXPECT_EQ(prop(a, MG8_PROP_TARGET_X), target) << "kept";
    a->actSetProperty(MG8_PROP_ROW, -1);
    mg->mg8PickTarget(a, 0);
    EXPECT_EQ(prop(a, MG8_PROP_TARGET_X), target) << "kept";
}

TEST_F(MG8TEST, EventVariantEndsOnTheClockAndAllOutLeavesALoss) {
    struct CASE {
        bool allOut;
        i32 clock;     // as the frame starts
        i32 leftClock; // the clock the board reads
    };
    bool first = true;
    // All out with exactly a second left is a loss too: the board reads 1000
    // as survived.
    for (const CASE c : {CASE{false, 999, 999}, CASE{true, 999, MG_EVENT_LOST_MS}, CASE{true, 1000, MG_EVENT_LOST_MS}}) {
        // Each case ends the minigame, so the next one needs a fresh game. The first already has
        // the one the fixture set up.
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        start(MG_VARIANT_EVENT);
        if (c.allOut)
            for (i32 p = 0; p < 3; ++p) {
                avatar(p)->bOut_ = 1;
                avatar(p)->actSetState(MG8_STATE_OUT);
            }
        g()->session().iMgTimeLeft_ = c.clock;
        frames(1);
        EXPECT_EQ(g()->iMinigame_, MINIGAME_NONE);
        EXPECT_EQ(g()->session().iMgTimeLeft_, c.leftClock);
        EXPECT_EQ(g()->session().mgEventSurvived(), !c.allOut);
    }
}

TEST_F(MG8TEST, SlidingBetweenTheJumpZonesMovesTheSideAndKeepsUpHeld) {
    start();
    const i32 w = g()->iScreenW_, hgt = g()->iScreenH_;
    auto held = [&](KEYMASK k) { return g()->inpIsHeld(k); };
    h().down(40, hgt - 140); // jump left
    frames(1);
    EXPECT_TRUE(held(KEY_UP));
    EXPECT_TRUE(held(KEY_LEFT));
    // The finger slides without lifting, so this also checks that the left key is let go when its
    // zone is left, while up, common to both zones, stays held.
    h().move(w - 40, hgt - 140); // jump right
    frames(1);
    EXPECT_TRUE(held(KEY_UP));
    EXPECT_TRUE(held(KEY_RIGHT));
    EXPECT_FALSE(held(KEY_LEFT));
    EXPECT_EQ(g()->tchZone(7)->iLit_, 1);
    EXPECT_EQ(g()->tchZone(5)->iLit_, 0);
    h().up(w - 40, hgt - 140);
    frames(1);
    EXPECT_FALSE(held(KEY_UP) || held(KEY_RIGHT) || held(KEY_LEFT));
}

// Outside play the layout has fewer zones; the rectangles of the play zones
// that the reset kept give no keys.
TEST_F(MG8TEST, OutsidePlayTheHoldRuleTestsOnlyTheLayoutsZones) {
    start();
    g()->session().mgFinishRanked(0, 1, 2);
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
    ASSERT_EQ(g()->iTouchZoneCount_, 1);
    const i32 w = g()->iScreenW_, hgt = g()->iScreenH_;
    h().down(w / 2, hgt - 40); // the confirm zone, where the jump zone was
    frames(1);
    // The slide stays inside the old jump zone's rectangle, so a hold test that went past the
    // current zone count would press up here.
    h().move(w / 2 + 1, hgt - 40);
    frames(1);
    EXPECT_FALSE(g()->inpIsHeld(KEY_UP));
    h().up(w / 2, hgt - 40);
    frames(1);
}

TEST_F(MG8TEST, TheBanksHaveWhatThePlayMeasures) {
    for (i32 variant : {MG_VARIANT_NORMAL, MG_VARIANT_EVENT}) {
        if (variant != MG_VARIANT_NORMAL) {
            TearDown();
            SetUp();
        }
        enter(MINIGAME_PLATFORM_CLIMB, variant);
        const SPRITEBANK* b = g()->gameGetBank(g()->session().iMgBank_);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(g()->session().iMgBank_, variant == MG_VARIANT_EVENT ? 28 : 27);
        for (i32 look = 0; look < 3; ++look) {
            EXPECT_GT(b->sprGetStepWidth(look, 0), 0);
            // The columns of a full row are 128 pixels apart, so a platform that wide would close
            // the gap to the next one.
            EXPECT_LT(b->sprGetStepWidth(look, 0), 128) << "neighbours of a full row do not touch";
        }
        EXPECT_GT(b->sprGetStepWidth(3, 0), 0) << "the hazard's hit width";
        EXPECT_GT(b->sprGetStepWidth(5, 0), 0) << "the background";
    }
}
