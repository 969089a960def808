// Platform climb, rule by rule: the computer players' pacing, hesitation,
// boosts, walking margins and aim, both sides of the hazard's, the
// landing's and the walk-off's bounds for every player, and the row layouts
// value by value.
#include "minigames/session/session.h"
#include "engine/spritebank.h"
#include "engine/image.h"
#include "platform/headless/headless.h"
#include "tests/platform_climb/platform_climb_test.h"

namespace {

class MG8PINS : public MG8TEST {
protected:
    // Avatar a standing at pixel y on its own platform, its target right
    // above it (nothing to walk), no requests.
    void standStill(ACTOR* a, i32 y) {
        a->actSetState(MG8_STATE_STAND);
        a->actSetProperty(MG8_PROP_HIT, -1);
        a->actSetProperty(MG8_PROP_INPUT, 0);
        a->actSetAnimation(1);
        a->actSetPos(240, y);
        a->actSetProperty(MG8_PROP_LEFT, 140 * 1024);
        a->actSetProperty(MG8_PROP_RIGHT, 340 * 1024);
        a->actSetProperty(MG8_PROP_TARGET_X, 240 * 1024);
        a->actSetProperty(MG8_PROP_TARGET_W, 60 * 1024);
        a->actSetProperty(MG8_PROP_AIM_X, 240 * 1024);
    }
    i32 top() const { return PLATFORMCLIMB::mg8TopSpeed(g()->iScreenH_); }
};

} // namespace

// A standing computer decides in every third frame while the rows sink
// below the top speed, in every frame at it: first 1 in 41 for a boost
// (while none runs), then its hesitation draw. Above a third of the screen
// it never jumps; down to half the screen it goes on to the jump only when
// the draw reaches its limit (85 for player 1, 95 for player 2, 100 in the
// demo); below half it always does.
TEST_F(MG8PINS, AComputerJumpsByItsHeightOnTheScreenAndItsHesitationDraw) {
    start();
    g()->session().mgSetAllPCookies(3);
    const i32 h = g()->iScreenH_, t = top();
    struct CASE {
        const char* what;
        i32 p, y;
        i32 speed, frame;
        bool demo, boosted;
        std::vector<u32> draws; // the boost's, then the hesitation's
        bool jump, boostAfter;
    } cases[] = {
        {"player 1 hesitates at 84", 1, h / 2 - 1, t, 1, false, false, {1, 84}, false, false},
        {"player 1 goes on at 85", 1, h / 2 - 1, t, 1, false, false, {1, 85}, true, false},
        {"player 2 hesitates at 94", 2, h / 2 - 1, t, 1, false, false, {1, 94}, false, false},
        {"player 2 goes on at 95", 2, h / 2 - 1, t, 1, false, false, {1, 95}, true, false},
        {"above a third, never", 1, h / 3 - 1, t, 1, false, false, {1, 100}, false, false},
        {"the band starts at a third", 1, h / 3, t, 1, false, false, {1, 85}, true, false},
        {"below half, always", 2, h / 2, t, 1, false, false, {1, 0}, true, false},
        {"slow: not in frame 1", 1, h / 2, t - 1, 1, false, false, {}, false, false},
        {"slow: in frame 3", 1, h / 2, t - 1, 3, false, false, {1, 0}, true, false},
        {"the boost draw", 2, h / 3 - 1, t, 1, false, false, {0, 0}, false, true},
        {"no boost draw while boosted", 2, h / 2 - 1, t, 1, false, true, {95}, true, true},
        {"the demo hesitates at 99", 1, h / 2 - 1, t, 1, true, false, {1, 99}, false, false},
        {"the demo goes on at 100", 2, h / 2 - 1, t, 1, true, false, {1, 100}, true, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        ACTOR* a = avatar(c.p);
        g()->session().mgClearBoost(c.p);
        standStill(a, c.y);
        if (c.boosted) a->actSetProperty(MG8_PROP_INPUT, MG8_INPUT_BOOST);
        g()->session().iMgPhase_ = c.demo ? MG_PHASE_DEMO : MG_PHASE_PLAY;
        g()->session().fxMgScrollSpeed_ = c.speed;
        g()->iFrameCounter_ = c.frame;
        hlQueueRandom(c.draws);
        const u64 before = hlRandomCount();
        mg->mg8ThinkCpu(a);
        g()->session().iMgPhase_ = MG_PHASE_PLAY;
        EXPECT_EQ(hlRandomCount() - before, c.draws.size());
        EXPECT_EQ((prop(a, MG8_PROP_INPUT) & MG8_INPUT_JUMP) != 0, c.jump);
        EXPECT_EQ((prop(a, MG8_PROP_INPUT) & MG8_INPUT_BOOST) != 0, c.boostAfter);
    }
}

// Standing, a computer walks toward its target's span but keeps p x 16 px
// inside its own platform's edges; in the air it steers toward its aim when
// more than 16 px off.
TEST_F(MG8PINS, AComputerWalksToItsTargetWithinItsMarginAndSteersInTheAir) {
    start();
    g()->session().fxMgScrollSpeed_ = top() - 1;
    g()->iFrameCounter_ = 1; // no jump decision
    const i32 edge = 340 * 1024, leftEdge = 140 * 1024;
    for (i32 p : {0, 1, 2}) {
        ACTOR* a = avatar(p);
        const i32 margin = p * 16384;
        struct CASE {
            i32 state, x, targetX;
            u32 request;
        } cases[] = {
            {MG8_STATE_STAND, edge - margin - 1, 500 * 1024, MG8_INPUT_RIGHT},
            {MG8_STATE_STAND, edge - margin, 500 * 1024, 0},
            {MG8_STATE_STAND, leftEdge + margin + 1, 0, MG8_INPUT_LEFT},
            {MG8_STATE_STAND, leftEdge + margin, 0, 0},
            {MG8_STATE_FALL, 240 * 1024 - 16384, 240 * 1024, 0},
            {MG8_STATE_FALL, 240 * 1024 - 16385, 240 * 1024, MG8_INPUT_RIGHT},
            {MG8_STATE_RISE, 240 * 1024 + 16384, 240 * 1024, 0},
            {MG8_STATE_RISE, 240 * 1024 + 16385, 240 * 1024, MG8_INPUT_LEFT},
        };
        for (const CASE& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << p << " state " << c.state << " x " << c.x);
            standStill(a, 600);
            a->actSetState(c.state);
            a->actSetXRaw(c.x);
            a->actSetProperty(MG8_PROP_TARGET_X, c.targetX);
            a->actSetProperty(MG8_PROP_AIM_X, c.targetX);
            mg->mg8ThinkCpu(a);
            EXPECT_EQ(u32(prop(a, MG8_PROP_INPUT)) & (MG8_INPUT_LEFT | MG8_INPUT_RIGHT), c.request);
        }
    }
}

// Players 1 and 2 aim beside their target: player 1 by 0, player 2 by 32 px
// to the left when sysRandom(0, 100) < 50, else to the right. The human's
// aim is the target, with nothing drawn.
TEST_F(MG8PINS, TheAimLiesBesideTheTargetByThePlayersOffset) {
    start();
    struct CASE {
        i32 p;
        std::vector<u32> draws;
        i32 offset;
    } cases[] = {{0, {}, 0}, {1, {0}, 0}, {1, {99}, 0}, {2, {49}, -32}, {2, {50}, 32}, {2, {100}, 32}};
    for (const CASE& c : cases) {
        ACTOR* a = avatar(c.p);
        hlQueueRandom(c.draws);
        const u64 before = hlRandomCount();
        mg->mg8PickTarget(a, 1);
        EXPECT_EQ(hlRandomCount() - before, c.draws.size()) << c.p;
        EXPECT_EQ(prop(a, MG8_PROP_AIM_X), prop(a, MG8_PROP_TARGET_X) + c.offset * 1024) << c.p;
    }
}

// The hazard hits an avatar whose x lies strictly within half the hazard's
// width of it and whose frame spans the hazard's y strictly; for every
// player.
TEST_F(MG8PINS, TheHazardHitsWithinBothSidesOfItsBox) {
    start();
    const SPRITEBANK* bank = g()->gameGetBank(g()->session().iMgBank_);
    const i32 hw = bank->sprGetStepWidth(3, 0);
    for (i32 s = 1; s < bank->sprGetStepCount(3); ++s) ASSERT_EQ(bank->sprGetStepWidth(3, s), hw);
    for (i32 p = 0; p < 3; ++p) {
        ACTOR* a = avatar(p);
        standStill(a, 500);
        const i32 ah = a->actGetFrameHeight();
        ASSERT_GT(ah, 1);
        struct CASE {
            i32 dx;  // the avatar's x from the hazard's, pixels
            i32 dy;  // the hazard's raw y from the avatar's
            bool hit;
        } cases[] = {
            {-(hw / 2), -1, false}, {-(hw / 2) + 1, -1, true}, {hw / 2 - 1, -1, true}, {hw / 2, -1, false},
            {0, 0, false},          {0, -ah * 1024, false},    {0, -ah * 1024 + 1, true},
        };
        for (const CASE& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << p << " dx " << c.dx << " dy " << c.dy);
            for (i32 q = 0; q < 3; ++q) {
                standStill(avatar(q), q == p ? 500 : 100);
                avatar(q)->actSetX(200 + 100 * q);
            }
            const i32 ax = a->actGetX();
            ASSERT_EQ(a->actGetFrameHeight(), ah);
            mg->mg8StopHazard();
            mg->mg8LaunchHazard();
            mg->pMg8Hazard_->actSetPosRaw((ax - c.dx - 32) * 1024, a->actGetYRaw() + c.dy);
            mg->mg8FlyHazard();
            EXPECT_EQ(a->actGetState() == MG8_STATE_STUNNED, c.hit);
            for (i32 q = 0; q < 3; ++q) {
                if (q != p) {
                    EXPECT_EQ(avatar(q)->actGetState(), MG8_STATE_STAND) << q;
                }
            }
        }
    }
    mg->mg8StopHazard();
}

// A falling avatar lands on a platform whose top it passes, both ends of the
// fall included, while its x is strictly within half the platform's width.
TEST_F(MG8PINS, AFallLandsWithinBothSidesOfThePlatform) {
    start();
    const i32 px = 240, py = 400;
    for (i32 p = 0; p < 3; ++p) {
        ACTOR* a = avatar(p);
        only(3, 1, px, py);
        const i32 half = (platform(3, 1)->actGetFrameWidth() / 2) * 1024;
        struct CASE {
            i32 dx;     // raw, from the platform's x
            i32 above;  // raw, from the platform's top before the tick
            i32 speed;  // raw, this tick's fall
            bool lands;
        } cases[] = {
            {0, 10240, 10240, true},    {0, 0, 5120, true},        {0, 20480, 10240, false},
            {-half, 5120, 10240, false}, {-half + 1, 5120, 10240, true},
            {half, 5120, 10240, false},  {half - 1, 5120, 10240, true},
        };
        for (const CASE& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << p << " dx " << c.dx << " above " << c.above);
            a->actSetState(MG8_STATE_FALL);
            a->actSetProperty(MG8_PROP_HIT, -1);
            a->actSetProperty(MG8_PROP_INPUT, 0);
            a->actSetPosRaw(px * 1024 + c.dx, py * 1024 - c.above);
            a->actSetProperty(MG8_PROP_VSPEED, c.speed - 6144); // gravity comes first
            a->actUpdate();
            EXPECT_EQ(a->actGetState(), c.lands ? MG8_STATE_STAND : MG8_STATE_FALL);
            if (c.lands) {
                EXPECT_EQ(a->actGetYRaw(), py * 1024);
                EXPECT_EQ(prop(a, MG8_PROP_ROW), 3);
                EXPECT_EQ(prop(a, MG8_PROP_COLUMN), 1);
            }
        }
    }
}

// A walk that ends on the platform's edge keeps the avatar standing; a raw
// unit beyond, it falls.
TEST_F(MG8PINS, AWalkOffTheEdgeFallsOnlyBeyondIt) {
    start();
    for (i32 p = 0; p < 3; ++p) {
        ACTOR* a = avatar(p);
        struct CASE {
            bool right;
            i32 beyond;
            i32 state;
        } cases[] = {
            {true, 0, MG8_STATE_STAND}, {true, 1, MG8_STATE_FALL},
            {false, 0, MG8_STATE_STAND}, {false, 1, MG8_STATE_FALL},
        };
        for (const CASE& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << p << (c.right ? " right " : " left ") << c.beyond);
            mg->mg8InitAvatar(a, p);
            const i32 edge = prop(a, c.right ? MG8_PROP_RIGHT : MG8_PROP_LEFT);
            a->actSetXRaw(c.right ? edge - 16384 + c.beyond : edge + 16384 - c.beyond);
            if (c.right) mg->mg8RequestRight(a);
            else mg->mg8RequestLeft(a);
            a->actUpdate();
            EXPECT_EQ(a->actGetState(), c.state);
        }
    }
}

// The seven row layouts, offset by offset from the screen's middle; an
// absent platform stands at W / 2 - 1. Single platforms take one of looks
// 0..2, the others one of 0..1.
TEST_F(MG8PINS, TheRowLayoutsPlaceTheirPlatformsByTheTable) {
    start();
    const i32 w = g()->iScreenW_;
    const i32 offsets[7][3] = {{-96, -1, -1}, {0, -1, -1}, {96, -1, -1}, {-128, 0, -1},
                               {-96, 96, -1}, {0, 128, -1}, {-128, 0, 128}};
    for (i32 k = 0; k < 7; ++k) {
        mg->iMg8LastLayout_ = 6;
        std::vector<u32> draws{u32(k)};
        for (i32 j = 0; j < 3; ++j)
            if (offsets[k][j] != -1) draws.push_back(2);
        hlQueueRandom(draws);
        mg->mg8LayoutRow(3);
        for (i32 j = 0; j < 3; ++j) {
            const bool present = offsets[k][j] != -1;
            EXPECT_EQ(platform(3, j)->actGetX(), w / 2 + offsets[k][j]) << k << "/" << j;
            EXPECT_EQ(platform(3, j)->actGetAnimation(), !present ? -1 : k <= 2 ? 2 : 0) << k << "/" << j;
        }
    }
}

// A rising avatar goes on rising while its speed is 0 or less and it is more
// than 10 px below the top; otherwise it falls on, its speed mirrored, from
// rest at or above the top edge or when hit, gravity already in that tick.
TEST_F(MG8PINS, ARisingAvatarTurnsWithinTheTopTenPixels) {
    start();
    only(0, 0, 0, g()->iScreenH_ - 10);
    struct CASE {
        i32 y, speed;
        bool hit;
        i32 state, speedAfter;
    } cases[] = {
        {10241, -20480, false, MG8_STATE_RISE, -20480 + 6144},
        {10240, -20480, false, MG8_STATE_FALL, 20480 + 6144},
        {0, -20480, false, MG8_STATE_FALL, 6144},
        {-3000, -20480, false, MG8_STATE_FALL, 6144},
        {50000, 0, false, MG8_STATE_RISE, 6144},
        {50000, 6144, false, MG8_STATE_FALL, 12288},
        {50000, -20480, true, MG8_STATE_FALL, 6144},
    };
    for (i32 p = 0; p < 3; ++p) {
        ACTOR* a = avatar(p);
        for (const CASE& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << p << " y " << c.y << " speed " << c.speed);
            a->actSetState(MG8_STATE_RISE);
            a->actSetAnimation(55);
            a->actSetProperty(MG8_PROP_HIT, c.hit ? MG8_HIT_PENDING : -1);
            a->actSetProperty(MG8_PROP_INPUT, 0);
            a->actSetPosRaw(240 * 1024, c.y);
            a->actSetProperty(MG8_PROP_VSPEED, c.speed);
            a->actUpdate();
            EXPECT_EQ(a->actGetState(), c.state);
            EXPECT_EQ(prop(a, MG8_PROP_VSPEED), c.speedAfter);
            EXPECT_EQ(a->actGetYRaw(), c.y + c.speedAfter);
        }
    }
}

// The boost starts in any state but stunned or hit in the air.
TEST_F(MG8PINS, TheBoostStartsUnlessStunnedOrHitInTheAir) {
    start();
    struct CASE {
        i32 state, hit;
        bool boosted;
    } cases[] = {
        {MG8_STATE_STAND, -1, true},          {MG8_STATE_RISE, -1, true},  {MG8_STATE_FALL, -1, true},
        {MG8_STATE_STUNNED, -1, false},       {MG8_STATE_FALL, MG8_HIT_PENDING, false},
    };
    for (i32 p = 0; p < 3; ++p) {
        for (const CASE& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << p << " state " << c.state << " hit " << c.hit);
            ACTOR* a = avatar(p);
            g()->session().mgClearBoost(p);
            g()->session().mgSetAllPCookies(3);
            a->actSetState(c.state);
            a->actSetProperty(MG8_PROP_HIT, c.hit);
            a->actSetProperty(MG8_PROP_INPUT, 0);
            mg->mg8UseBoost(a);
            EXPECT_EQ(g()->session().mgIsBoosted(p), c.boosted);
            EXPECT_EQ((prop(a, MG8_PROP_INPUT) & MG8_INPUT_BOOST) != 0, c.boosted);
        }
    }
}

// Once an avatar is below the screen (its y past H) every request is dropped,
// the boost's bit with them; the boost then ends, its glow too, so that a
// later P-cookie buys a new one. At y = H it still walks.
TEST_F(MG8PINS, RequestsAreDroppedWhileAnAvatarIsBelowTheScreen) {
    start();
    g()->session().mgSetAllPCookies(3);
    const i32 h = g()->iScreenH_;
    ACTOR* a = avatar(0);
    struct CASE {
        i32 y;
        bool boost, walks;
    };
    for (const CASE c : {CASE{h, false, true}, CASE{h + 1, false, false}, CASE{h, true, true}, CASE{h + 1, true, false}}) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << (c.boost ? " boosted" : ""));
        standStill(a, c.y);
        g()->abMgBoost_[0] = 0;
        if (c.boost) {
            mg->mg8UseBoost(a);
            ASSERT_TRUE(g()->session().mgIsBoosted(0));
        }
        mg->mg8RequestLeft(a);
        mg->mg8UpdateAvatar(a);
        EXPECT_EQ(a->actGetX(), c.walks ? 240 - 16 : 240);
        EXPECT_EQ((prop(a, MG8_PROP_INPUT) & MG8_INPUT_BOOST) != 0, c.boost && c.walks);
        EXPECT_EQ(g()->session().mgIsBoosted(0), c.boost && c.walks);
    }
    // The boost dropped below the screen, the next P-cookie buys another.
    standStill(a, h - 50);
    mg->mg8UseBoost(a);
    EXPECT_TRUE(g()->session().mgIsBoosted(0));
    EXPECT_NE(prop(a, MG8_PROP_INPUT) & MG8_INPUT_BOOST, 0);
}

// A jump request plays 0x400D only while standing (each one), the hazard's
// hit 0x4010 and going out 0x401E.
TEST_F(MG8PINS, AJumpRequestSoundsOnlyWhileStandingAndHitsAndGoingOutHaveTheirs) {
    start();
    g()->bEffectsOn_ = 1;
    ACTOR* a = avatar(1);
    auto soundOf = [&](auto call) {
        g()->sndStopAll(true);
        g()->iLastSound_ = -1;
        call();
        return g()->iLastSound_;
    };
    standStill(a, 400);
    EXPECT_EQ(soundOf([&] { mg->mg8RequestJump(a); }), 0x400D);
    EXPECT_EQ(soundOf([&] { mg->mg8RequestJump(a); }), 0x400D) << "every request";
    mg->mg8UpdateAvatar(a);
    ASSERT_EQ(a->actGetState(), MG8_STATE_RISE);
    EXPECT_EQ(soundOf([&] { mg->mg8RequestJump(a); }), -1) << "in the air";
    EXPECT_EQ(soundOf([&] { mg->mg8HitAvatar(a); }), 0x4010);
    standStill(a, g()->iScreenH_ + 200);
    EXPECT_EQ(soundOf([&] { mg->mg8UpdateAvatar(a); }), 0x401E);
    EXPECT_EQ(a->bOut_, 1);
}

// A reset on a screen of another size than the load's (a restart after the
// window changed) makes the rows and the background anew for it.
TEST_F(MG8PINS, AResetAtAnotherScreenSizeLaysTheRowsOutForIt) {
    start();
    const i32 w = g()->iScreenH_, h = g()->iScreenW_; // turned
    g()->iScreenW_ = w;
    g()->iScreenH_ = h;
    mg->reset();
    EXPECT_EQ(mg->iMg8RowCount_, (h + 143) / 144 + 1);
    EXPECT_EQ(i32(mg->papMg8Rows_.size()), mg->iMg8RowCount_);
    EXPECT_EQ(platform(0, 1)->actGetX(), w / 2);
    EXPECT_EQ(platform(0, 1)->actGetY(), h / 2);
    ASSERT_NE(g()->session().pMgBackImage_, nullptr);
    EXPECT_EQ(g()->session().pMgBackImage_->wWidth_, w);
    EXPECT_EQ(g()->session().pMgBackImage_->wHeight_, h);
    EXPECT_EQ(avatar(0)->actGetX(), w / 2);
    for (i32 s = 0; s < 40; ++s) frames(1);
}

// The event variant's background tiles its picture across the screen; a
// picture without width (a damaged bank) is drawn once, with a debug line,
// rather than for ever at x 0.
TEST_F(MG8PINS, AnEventBackgroundWithoutWidthIsDrawnOnce) {
    start(MG_VARIANT_EVENT);
    SPRITEBANK* bank = g()->gameGetBank(g()->session().iMgBank_);
    ASSERT_NE(bank, nullptr);
    bank->pFrameW_[size_t(bank->pStepFrame_[5][0])] = 0;
    hlClearDebugLines();
    mg->reset();
    EXPECT_FALSE(hlDebugLines().empty());
    frames(3);
}
