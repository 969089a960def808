// The pad race's rules: launches and what refuses them, shared pads, the
// special pad, walking and falling, flights that miss, the finish order and
// places, the computer players' walk, the demo, the touch zones and the
// bank's data.
#include "minigames/session/session.h"
#include "engine/spritebank.h"
#include "minigames/session/helpers.h"
#include "tests/pad_race/pad_race_test.h"
#include "tests/support/anims.h"

#include <array>
#include <map>

namespace {

// A pad of floor f that is not the special pad.
i32 plainPadOf(const PADRACE* mg, i32 f) {
    const i32 k = mg->paMg9FirstPad_[size_t(f)];
    return k == MG9_SPECIAL_PAD ? k + 1 : k;
}

TEST_F(PADRACETEST, ALaunchNeedsAPadThatIsNeitherLaunchingNorCoolingDown) {
    parkComputers();
    const i32 k = plainPadOf(mg(), 5);
    struct CASE {
        const char* what;
        i32 dx, padState, cooldown, playerState;
        bool launches;
    };
    const CASE cases[] = {
        {"at the pad", 0, MG9_PAD_OCCUPIED, 0, MG9_STATE_IDLE, true},
        {"walking onto it", 5, MG9_PAD_OCCUPIED, 0, MG9_STATE_WALK, true},
        {"away from it", 60, MG9_PAD_IDLE, 0, MG9_STATE_IDLE, false},
        {"still launching", 0, MG9_PAD_LAUNCHING, 0, MG9_STATE_IDLE, false},
        {"cooling down", 0, MG9_PAD_OCCUPIED, 3, MG9_STATE_IDLE, false},
        {"in flight", 0, MG9_PAD_OCCUPIED, 0, MG9_STATE_FLY, false},
    };
    for (const CASE& c : cases) {
        stand(0, 5, mg()->mg9PadX(k) + c.dx);
        pad(k)->actSetProperty(MG9_PAD_STATE, c.padState);
        pad(k)->actSetProperty(MG9_PAD_COOLDOWN, c.cooldown);
        if (c.playerState == MG9_STATE_FLY) {
            avatar(0)->actSetState(MG9_STATE_FLY);
            mg()->mg9UpdatePads();
            pad(k)->actSetProperty(MG9_PAD_COOLDOWN, 0);
        }
        if (c.playerState == MG9_STATE_WALK) avatar(0)->actSetState(MG9_STATE_WALK);
        g()->aKeysPressed_ = KEY_CONFIRM;
        mg()->update(63);
        g()->aKeysPressed_ = 0;
        EXPECT_EQ(avatar(0)->actGetProperty(MG9_PROP_HOLD) == MG9_LAUNCH_HOLD, c.launches) << c.what;
        if (c.launches) {
            EXPECT_EQ(avatar(0)->actGetState(), MG9_STATE_FLY) << c.what;
        }
    }
}

// Two players at one pad: the higher player index is its occupant; the
// second may launch only after the first launch's animation and cooldown.
TEST_F(PADRACETEST, TwoPlayersShareAPadOneLaunchAfterTheOther) {
    parkComputers();
    const i32 k = plainPadOf(mg(), 5);
    stand(0, 5, mg()->mg9PadX(k));
    stand(2, 5, mg()->mg9PadX(k) + 2);
    EXPECT_EQ(pad(k)->actGetProperty(MG9_PAD_USER), 2);
    EXPECT_EQ(avatar(0)->actGetProperty(MG9_PROP_PAD), k);
    EXPECT_EQ(avatar(2)->actGetProperty(MG9_PROP_PAD), k);
    ASSERT_TRUE(mg()->mg9Launch(2));
    EXPECT_EQ(pad(k)->actGetProperty(MG9_PAD_STATE), MG9_PAD_LAUNCHING);
    int frames = 0;
    while (!mg()->mg9Launch(0) && frames < 50) {
        for (i32 j = 0; j < MG9_PADS; ++j) pad(j)->actUpdate();
        mg()->mg9UpdatePads();
        ++frames;
    }
    EXPECT_EQ(frames, MG9_COOLDOWN);
    EXPECT_EQ(avatar(0)->actGetState(), MG9_STATE_FLY);
}

TEST_F(PADRACETEST, TheSpecialPadSendsABoostedPlayerToTheTopAndOthersToOneOfThree) {
    parkComputers();
    auto launchSpecial = [this] {
        pad(MG9_SPECIAL_PAD)->actSetProperty(MG9_PAD_STATE, MG9_PAD_IDLE);
        pad(MG9_SPECIAL_PAD)->actSetProperty(MG9_PAD_COOLDOWN, 0);
        mg()->iMg9TopLaunches_ = 0;
        standAtPad(0, MG9_SPECIAL_PAD);
        EXPECT_TRUE(mg()->mg9Launch(0));
        return avatar(0)->actGetProperty(MG9_PROP_TARGET_FLOOR);
    };
    g()->abMgBoost_[0] = 1;
    EXPECT_EQ(launchSpecial(), MG9_TOP_FLOOR);
    EXPECT_EQ(mg()->iMg9SpecialChoice_, 0);
    EXPECT_FALSE(g()->session().mgIsBoosted(0));
    std::map<i32, int> choices;
    for (int i = 0; i < 600; ++i) {
        launchSpecial();
        ++choices[mg()->iMg9SpecialChoice_];
    }
    for (i32 c = 0; c < 3; ++c) EXPECT_NEAR(choices[c], 200, 60) << c;
}

// Walking off a strip's end drops the player 32 px a frame onto the first
// floor below whose strip lies under it; the bottom floor stops a walker at
// the screen's edges.
TEST_F(PADRACETEST, WalkingOffAStripFallsOntoTheFloorBelowAndTheScreenEdgesStopAWalker) {
    parkComputers();
    ACTOR* a = avatar(0);
    stand(0, 1, mg()->paMg9FloorLeft_[1] + 4);
    a->actSetState(MG9_STATE_WALK);
    a->actAddUserFlags(ACTOR_UFLAG_MG9_LEFT);
    mg()->mg9MovePlayer(a);
    ASSERT_EQ(a->actGetState(), MG9_STATE_FALL);
    const i32 x = a->actGetX();
    // The first floor below whose strip lies under x.
    i32 below = 2;
    while (below < MG9_BOTTOM_FLOOR && x < mg()->paMg9FloorLeft_[size_t(below)]) ++below;
    i32 y = a->actGetY(), frames = 0;
    while (a->actGetState() == MG9_STATE_FALL && frames < 100) {
        mg()->mg9MovePlayer(a);
        if (a->actGetState() == MG9_STATE_FALL) {
            EXPECT_EQ(a->actGetY() - y, 32);
        }
        y = a->actGetY();
        ++frames;
    }
    EXPECT_EQ(a->actGetState(), MG9_STATE_IDLE);
    EXPECT_EQ(a->actGetProperty(MG9_PROP_FLOOR), below);
    EXPECT_EQ(a->actGetY(), mg()->paMg9FloorY_[size_t(below)]);

    for (bool toLeft : {true, false}) {
        stand(0, 5, toLeft ? 20 : mg()->iMg9BackW_ - 20);
        a->actSetState(MG9_STATE_WALK);
        a->actClearUserFlags();
        a->actAddUserFlags(toLeft ? ACTOR_UFLAG_MG9_LEFT : ACTOR_UFLAG_MG9_RIGHT);
        for (int i = 0; i < 5; ++i) mg()->mg9MovePlayer(a);
        EXPECT_EQ(a->actGetX(), toLeft ? 0 : mg()->iMg9BackW_);
        EXPECT_EQ(a->actGetState(), MG9_STATE_WALK);
    }
}

// A flight that comes down outside its target floor's strip falls on to the
// floor below instead of falling for ever; a missed flight to the top gives
// its place in the finish order back, and nobody is in it twice.
TEST_F(PADRACETEST, AFlightThatMissesItsStripFallsToTheFloorBelowAndLeavesTheFinishOrder) {
    parkComputers();
    const i32 k = plainPadOf(mg(), 1);
    ACTOR* p = pad(k);
    p->actSetProperty(MG9_PAD_LAND_FLOOR, MG9_TOP_FLOOR);
    mg()->iMg9TopLaunches_ = 0;
    standAtPad(0, k);
    ASSERT_TRUE(mg()->mg9Launch(0));
    EXPECT_EQ(mg()->iMg9TopLaunches_, 1);
    EXPECT_EQ(mg()->paMg9FinishOrder_[0], 0);
    // Far beside the top floor's strip.
    avatar(0)->actSetProperty(MG9_PROP_TARGET_X, 0);
    avatar(0)->actSetState(MG9_STATE_IDLE);
    avatar(0)->actSetState(MG9_STATE_FLY);
    EXPECT_LT(fly(0), 400);
    EXPECT_EQ(avatar(0)->actGetState(), MG9_STATE_IDLE);
    EXPECT_GT(avatar(0)->actGetProperty(MG9_PROP_FLOOR), MG9_TOP_FLOOR);
    EXPECT_EQ(mg()->iMg9TopLaunches_, 0);
    EXPECT_EQ(mg()->paMg9FinishOrder_[0], -1);

    // Launching to the top again and again puts the player in the order once.
    for (int i = 0; i < 4; ++i) {
        p->actSetProperty(MG9_PAD_STATE, MG9_PAD_IDLE);
        p->actSetProperty(MG9_PAD_COOLDOWN, 0);
        standAtPad(0, k);
        ASSERT_TRUE(mg()->mg9Launch(0));
    }
    EXPECT_EQ(mg()->iMg9TopLaunches_, 1);
}

TEST_F(PADRACETEST, FinishersStandSideBySideInTheOrderOfTheirLaunches) {
    const i32 w = mg()->iMg9BackW_, pw = mg()->iMg9PadW_;
    const i32 k = plainPadOf(mg(), 1);
    pad(k)->actSetProperty(MG9_PAD_LAND_FLOOR, MG9_TOP_FLOOR);
    for (i32 p : {2, 0, 1}) {
        pad(k)->actSetProperty(MG9_PAD_STATE, MG9_PAD_IDLE);
        pad(k)->actSetProperty(MG9_PAD_COOLDOWN, 0);
        standAtPad(p, k);
        ASSERT_TRUE(mg()->mg9Launch(p));
    }
    EXPECT_EQ(mg()->paMg9FinishOrder_, (std::array<i32, 3>{2, 0, 1}));
    EXPECT_EQ(avatar(2)->actGetProperty(MG9_PROP_TARGET_X), (w - 2 * pw) / 2);
    EXPECT_EQ(avatar(0)->actGetProperty(MG9_PROP_TARGET_X), (w - 2 * pw) / 2 + pw);
    EXPECT_EQ(avatar(1)->actGetProperty(MG9_PROP_TARGET_X), (w - 2 * pw) / 2 + 2 * pw);
    for (i32 p = 0; p < 3; ++p) {
        fly(p);
        EXPECT_EQ(avatar(p)->actGetProperty(MG9_PROP_FLOOR), MG9_TOP_FLOOR) << p;
    }
}

TEST_F(PADRACETEST, WhenBothComputersFinishTheHumanIsThirdAtOnce) {
    stand(0, 5, 40);
    for (i32 p = 1; p < 3; ++p) stand(p, MG9_TOP_FLOOR, mg()->mg9PadX(0));
    mg()->update(63);
    EXPECT_EQ(avatar(1)->actGetState(), MG9_STATE_FINISHED);
    EXPECT_EQ(avatar(2)->actGetState(), MG9_STATE_FINISHED);
    EXPECT_EQ(g()->session().iMgPlacesFromFirst_, 3);
    EXPECT_EQ(g()->g_aPlaces[2], 0);
    EXPECT_NE(g()->session().iMgEndDelay_, -1);
    EXPECT_TRUE(g()->session().bMgDecided_);
    for (int i = 0; i < 100 && g()->session().iMgPhase_ == MG_PHASE_PLAY; ++i) frames(1);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
    EXPECT_EQ((std::array<i32, 3>{g()->g_aPlaces[0], g()->g_aPlaces[1], g()->g_aPlaces[2]}), (std::array<i32, 3>{1, 2, 0}));
}

// A computer player's last step ends on its pad: even a pad narrower than
// one step is reached, with no stepping to and fro over it.
TEST_F(PADRACETEST, AComputerPlayerReachesAPadNarrowerThanItsStep) {
    parkComputers();
    mg()->iMg9PadW_ = 4;
    const i32 k = plainPadOf(mg(), 5);
    stand(1, 5, mg()->mg9PadX(k) + 37);
    ACTOR* cpu = avatar(1);
    cpu->actSetProperty(MG9_PROP_GOAL_PAD, k);
    int n = 0;
    for (; n < 20 && cpu->actGetProperty(MG9_PROP_PAD) != k; ++n) {
        mg()->mg9WalkOrLaunch(1, false);
        mg()->mg9MovePlayer(cpu);
        mg()->mg9UpdatePads();
    }
    EXPECT_EQ(cpu->actGetProperty(MG9_PROP_PAD), k);
    EXPECT_EQ(n, 3);
}

// A computer player past the end of its route, or falling, does not walk.
TEST_F(PADRACETEST, AComputerPlayerPastItsRouteDeviatesAndAFallingOneWaits) {
    parkComputers();
    ACTOR* cpu = avatar(1);
    stand(1, 5, 30);
    cpu->actSetProperty(MG9_PROP_ROUTE_POS, mg()->paMg9RouteLen_[1] + 3);
    mg()->mg9CpuControl(1);
    const i32 goal = cpu->actGetProperty(MG9_PROP_GOAL_PAD);
    EXPECT_TRUE(goal >= 11 && goal <= 13) << goal;
    EXPECT_EQ(cpu->actGetState(), MG9_STATE_WALK);
    cpu->actSetState(MG9_STATE_FALL);
    mg()->mg9CpuControl(1);
    EXPECT_EQ(cpu->actGetState(), MG9_STATE_FALL);
}

// The demo does not finish, even with all three at the top.
TEST_F(PADRACETEST, TheDemoNeverFinishes) {
    g()->session().iMgPhase_ = MG_PHASE_DEMO;
    for (i32 p = 0; p < 3; ++p) avatar(p)->actSetState(MG9_STATE_FINISHED);
    mg()->paMg9FinishOrder_ = {2, 0, 1};
    mg()->iMg9TopLaunches_ = 3;
    g()->session().iMgEndDelay_ = -1;
    mg()->update(63);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_DEMO);
    g()->session().iMgPhase_ = MG_PHASE_PLAY;
    mg()->update(63);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
    EXPECT_EQ((std::array<i32, 3>{g()->g_aPlaces[0], g()->g_aPlaces[1], g()->g_aPlaces[2]}), (std::array<i32, 3>{2, 0, 1}));
}

TEST_F(PADRACETEST, FlightArcs) {
    struct CASE {
        i32 from, to;
        i32 vy, gravity; // 22.10; the downward flight is a straight slant
    };
    const i32 f = mg()->iMg9FloorH_;
    auto up = [f](i32 d) {
        const i32 h = d * f + f / 2, n = 5 * d + 5, v = (2 * h * 1024) / n;
        return std::pair{-v, v / (n - 1)};
    };
    const CASE cases[] = {
        {5, 4, up(1).first, up(1).second},
        {5, 3, up(2).first, up(2).second},
        {3, 3, up(0).first, up(0).second},
        {2, 3, ((f + f / 2) * 1024) / 5, 0},
        {1, 3, ((2 * f + f / 2) * 1024) / 7, 0},
    };
    ACTOR* a = avatar(0);
    for (const CASE& c : cases) {
        a->actSetState(MG9_STATE_IDLE);
        a->actSetProperty(MG9_PROP_FLOOR, c.from);
        a->actSetProperty(MG9_PROP_TARGET_FLOOR, c.to);
        a->actSetProperty(MG9_PROP_TARGET_X, a->actGetX());
        a->actSetState(MG9_STATE_FLY);
        EXPECT_EQ(a->actGetProperty(MG9_PROP_VY), c.vy) << c.from << " to " << c.to;
        EXPECT_EQ(a->actGetProperty(MG9_PROP_GRAVITY), c.gravity) << c.from << " to " << c.to;
        EXPECT_EQ(a->actGetProperty(MG9_PROP_VX), 0);
        EXPECT_EQ(a->actGetAnimation(), MG9_ANIM_FLIGHT);
    }
}

TEST_F(PADRACETEST, TouchZonesHoldTheWalkAndTapTheLaunch) {
    const i32 w = g()->iScreenW_, sh = g()->iScreenH_;
    struct ZONE {
        i32 slot, x, y;
    };
    for (const ZONE& z : {ZONE{1, 0, sh - 180}, ZONE{3, 0, sh - 80}, ZONE{4, w - 80, sh - 80}, ZONE{5, (w - 80) / 2, sh - 80}}) {
        const TOUCHZONE* t = g()->tchZone(z.slot);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->iX_, z.x) << z.slot;
        EXPECT_EQ(t->iY_, z.y) << z.slot;
    }
    // Holding the left zone holds the key; sliding to the right zone swaps it.
    h().down(40, sh - 40);
    frames(1);
    EXPECT_TRUE(g()->inpIsHeld(KEY_LEFT));
    h().move(w - 40, sh - 40);
    frames(1);
    EXPECT_FALSE(g()->inpIsHeld(KEY_LEFT));
    EXPECT_TRUE(g()->inpIsHeld(KEY_RIGHT));
    h().up(w - 40, sh - 40);
    frames(1);
    EXPECT_FALSE(g()->inpIsHeld(KEY_RIGHT));
    // The icons hide while the human flies.
    g()->session().tchUpdateMinigameIcons();
    EXPECT_EQ(g()->tchZone(5)->iIcon_, 13);
    avatar(0)->actSetState(MG9_STATE_FLY);
    g()->session().tchUpdateMinigameIcons();
    EXPECT_EQ(g()->tchZone(5)->iIcon_, -1);
    EXPECT_EQ(g()->tchZone(3)->iIcon_, -1);
}

// What the game waits on in bank 29 ends, and the course's sizes suit the
// arithmetic: pads narrower than half a floor unit, so every throw upward
// starts over the strip it aims at.
TEST_F(PADRACETEST, TheBankGivesTheCourseSizesAndEndingLaunches) {
    const SPRITEBANK* bank = g()->gameGetBank(MG9_BANK);
    ASSERT_NE(bank, nullptr);
    const i32 u = bank->sprGetStepWidth(MG9_ANIM_FLOOR_UNIT, 0), pw = bank->sprGetStepWidth(MG9_ANIM_PAD_SIZE, 0);
    EXPECT_GT(bank->sprGetStepHeight(MG9_ANIM_FLOOR_UNIT, 0), 40);
    EXPECT_GT(pw, 0);
    EXPECT_LT(pw, u / 2);
    EXPECT_LE(7 * u, 480);
    for (i32 a : {2, 3, 4, 7, 10, 11, 12, 15, 16, 17, 18, 19}) {
        const i32 n = bank->sprGetStepCount(a);
        ASSERT_GT(n, 0) << a;
        EXPECT_EQ(bank->sprGetStepTime(a, n - 1), 0) << a;
    }
    for (i32 a : {0, 1, 5, 6, 8, 9, 13, 14, 22, 23, 24, 25, 26, 27, 29})
        EXPECT_GT(bank->sprGetStepWidth(a, 0), 0) << a;
    for (i32 c = 3; c <= 7; ++c) EXPECT_EQ(bank->sprGetStepWidth(MG9_ANIM_STRIP_BASE + c, 0), c * u) << c;
    const SPRITEBANK* human = g()->gameGetBank(9);
    ASSERT_NE(human, nullptr);
    for (i32 a : {MG9_ANIM_IDLE, MG9_ANIM_WALK_LEFT, MG9_ANIM_WALK_RIGHT, MG9_ANIM_FLIGHT})
        EXPECT_GT(human->sprGetStepCount(a), 0) << a;
}

} // namespace

// A bank whose launch picture loops (or lacks it) still frees the pad: it
// counts as finished once it has come round, and at once when it is
// missing, so the next player can launch from it.
TEST_F(PADRACETEST, APadWhoseLaunchAnimationLoopsOrIsMissingLaunchesAgain) {
    parkComputers();
    const i32 k = plainPadOf(mg(), 5);
    // The pads' bank has no picture that loops: the players' has.
    pad(k)->iBank_ = avatar(0)->iBank_;
    const i32 loops = firstLoopingAnim(pad(k)->actGetBank());
    ASSERT_GE(loops, 0);
    for (i32 anim : {loops, 999}) {
        SCOPED_TRACE(anim);
        stand(0, 5, mg()->mg9PadX(k));
        pad(k)->actSetProperty(MG9_PAD_STATE, MG9_PAD_IDLE);
        pad(k)->actSetProperty(MG9_PAD_COOLDOWN, 0);
        ASSERT_TRUE(mg()->mg9Launch(0));
        pad(k)->actSetAnimation(anim);
        stand(0, 5, mg()->mg9PadX(k));
        int frames = 0;
        while (!mg()->mg9Launch(0) && frames < 200) {
            pad(k)->actUpdate();
            mg()->mg9UpdatePads();
            ++frames;
        }
        EXPECT_LT(frames, 200) << "the pad never stopped launching";
    }
}
