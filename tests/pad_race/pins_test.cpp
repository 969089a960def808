// Pad race, rule by rule: the course's positions value by value, the pads'
// animations and start points of a launch, the computer players' route,
// deviations and boosts, both sides of the floor test and of standing at a
// pad, the draw order, the landing's sound, a player held on the screen, the
// sizes a damaged bank lacks, a reset at another screen size and the special
// pad's glow for the human's boost only.
#include "minigames/session/session.h"
#include "engine/canvas.h"
#include "engine/spritebank.h"
#include "platform/headless/headless.h"
#include "tests/pad_race/pad_race_test.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

class PADPINS : public PADRACETEST {
protected:
    // Player p idle at pad k, everything about the pad ready to launch, the
    // pad throwing to (floor, x) in a direction.
    void ready(i32 p, i32 k, i32 floor, i32 x, i32 dir) {
        ACTOR* pd = pad(k);
        pd->actSetProperty(MG9_PAD_STATE, MG9_PAD_IDLE);
        pd->actSetProperty(MG9_PAD_COOLDOWN, 0);
        pd->actSetProperty(MG9_PAD_LAND_FLOOR, floor);
        pd->actSetProperty(MG9_PAD_LAND_X, x);
        pd->actSetProperty(MG9_PAD_DIR, dir);
        standAtPad(p, k);
    }
};

} // namespace

// Floors 5 down to 0 stand S apart from 80 px above the bottom; strips of
// 3 to 7 floor units are centred, the bottom floor spans the screen; the
// n-th of N pads stands at left + width (n + 1) / (N + 1); the human starts
// in the middle quarter mark, player 1 at the first, player 2 at the third.
TEST_F(PADPINS, TheCourseStandsWhereItsTableSays) {
    mg()->reset();
    const i32 w = g()->iScreenW_, h = g()->iScreenH_;
    const SPRITEBANK* bank = g()->gameGetBank(MG9_BANK);
    const i32 u = bank->sprGetStepWidth(20, 0), s = bank->sprGetStepHeight(20, 0);
    const i32 a = g()->gameGetBank(9)->sprGetStepWidth(1, 0);
    const std::array<i32, 6> pads = {1, 2, 3, 3, 2, 3}, first = {0, 1, 3, 6, 9, 11};
    EXPECT_EQ(mg()->paMg9PadsPerFloor_, pads);
    EXPECT_EQ(mg()->paMg9FirstPad_, first);
    EXPECT_EQ(mg()->iMg9PadCount_, 14);
    for (i32 f = 0; f < 6; ++f) {
        SCOPED_TRACE(f);
        const i32 left = f < 5 ? w / 2 - ((f + 3) * u) / 2 : 0, width = f < 5 ? (f + 3) * u : w;
        EXPECT_EQ(mg()->paMg9FloorY_[size_t(f)], h - 80 - (5 - f) * s);
        EXPECT_EQ(mg()->paMg9FloorLeft_[size_t(f)], left);
        EXPECT_EQ(mg()->paMg9FloorWidth_[size_t(f)], width);
        for (i32 n = 0; n < pads[size_t(f)]; ++n) {
            const i32 k = first[size_t(f)] + n;
            EXPECT_EQ(pad(k)->actGetX(), left + (width * (n + 1)) / (pads[size_t(f)] + 1)) << k;
            EXPECT_EQ(pad(k)->actGetY(), h - 80 - (5 - f) * s) << k;
            EXPECT_EQ(mg()->mg9PadFloor(k), f) << k;
        }
    }
    const i32 quarter[3] = {2, 1, 3};
    for (i32 p = 0; p < 3; ++p) {
        EXPECT_EQ(avatar(p)->actGetX(), (w / 4) * quarter[p] + a / 2) << p;
        EXPECT_EQ(avatar(p)->actGetY(), h - 80) << p;
        EXPECT_EQ(avatar(p)->actGetProperty(MG9_PROP_FLOOR), 5) << p;
        EXPECT_EQ(avatar(p)->actGetProperty(MG9_PROP_TARGET_FLOOR), 6) << p;
    }
}

// The pads' pictures: idle, occupied and launching with the launch's
// offset o, by direction, and the special pad's own.
TEST_F(PADPINS, ThePadsAnimationsByDirectionAndState) {
    struct CASE {
        i32 pad, dir, idle, occupied, launch1;
        i32 launches; // o = 1 .. launches
    } cases[] = {
        {7, MG9_DIR_LEFT, 0, 1, 2, 3},
        {7, MG9_DIR_UP, 5, 6, 7, 1},
        {7, MG9_DIR_RIGHT, 8, 9, 10, 3},
        {MG9_SPECIAL_PAD, MG9_DIR_LEFT, 13, 14, 15, 5},
    };
    for (const CASE& c : cases) {
        pad(c.pad)->actSetProperty(MG9_PAD_DIR, c.dir);
        EXPECT_EQ(mg()->mg9PadAnim(c.pad, MG9_PAD_IDLE, 1), c.idle) << c.dir;
        EXPECT_EQ(mg()->mg9PadAnim(c.pad, MG9_PAD_OCCUPIED, 1), c.occupied) << c.dir;
        for (i32 o = 1; o <= c.launches; ++o)
            EXPECT_EQ(mg()->mg9PadAnim(c.pad, MG9_PAD_LAUNCHING, o), c.dir == MG9_DIR_UP ? 7 : c.launch1 + o - 1)
                << c.dir << " o " << o;
    }
}

// A launch shows the pad's launch picture for where it throws (down, up
// within two avatar widths, up further, level) and puts the player half a
// pad beside it and half a pad above or below it.
TEST_F(PADPINS, ALaunchTakesThePadsPictureAndStartPointByItsTarget) {
    parkComputers();
    const SPRITEBANK* bank = g()->gameGetBank(MG9_BANK);
    const i32 a = g()->gameGetBank(9)->sprGetStepWidth(1, 0);
    const i32 pw = bank->sprGetStepWidth(0, 0), ph = bank->sprGetStepHeight(0, 0);
    const i32 px = mg()->mg9PadX(7), py = pad(7)->actGetY();
    ASSERT_GT(a, 0);
    struct CASE {
        const char* what;
        i32 dir, floor, dx; // the landing floor, its x from the pad
        i32 anim, gx, gy;
    } cases[] = {
        {"left, down", MG9_DIR_LEFT, 5, -3 * a, 2, -1, 1},
        {"left, up and near", MG9_DIR_LEFT, 1, -(2 * a - 1), 4, -1, -1},
        {"left, up and far", MG9_DIR_LEFT, 1, -2 * a, 3, -1, -1},
        {"left, level", MG9_DIR_LEFT, 3, -3 * a, 3, -1, 0},
        {"right, down", MG9_DIR_RIGHT, 4, 3 * a, 10, 1, 1},
        {"right, up and near", MG9_DIR_RIGHT, 2, 2 * a - 1, 12, 1, -1},
        {"right, up and far", MG9_DIR_RIGHT, 2, 2 * a, 11, 1, -1},
        {"up", MG9_DIR_UP, 1, 0, 7, 0, -1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        ready(0, 7, c.floor, px + c.dx, c.dir);
        ASSERT_TRUE(mg()->mg9Launch(0));
        EXPECT_EQ(pad(7)->actGetAnimation(), c.anim);
        EXPECT_EQ(avatar(0)->actGetX(), px + (c.gx * pw) / 2);
        EXPECT_EQ(avatar(0)->actGetY(), py + (c.gy * ph) / 2);
        EXPECT_EQ(avatar(0)->actGetState(), MG9_STATE_FLY);
    }
    // The special pad: its target drawn among the three (choice 1 or 2 here).
    const i32 sx = mg()->mg9PadX(MG9_SPECIAL_PAD), sy = pad(MG9_SPECIAL_PAD)->actGetY();
    struct SPECIAL {
        const char* what;
        i32 floor, dx;
        i32 anim, gx, gy;
    } specials[] = {
        {"down to the right", 3, 3 * a, 19, 1, 1},   {"down to the left", 3, -3 * a, 15, -1, 1},
        {"up, near", 1, 2 * a - 1, 17, 0, -1},        {"up, far right", 1, 2 * a, 18, 1, -1},
        {"up, far left", 1, -2 * a, 16, -1, -1},
    };
    for (const SPECIAL& c : specials) {
        SCOPED_TRACE(c.what);
        ready(0, MG9_SPECIAL_PAD, 0, 0, MG9_DIR_LEFT);
        g()->session().mgClearBoost(0);
        mg()->paMg9SpecialFloors_[2] = c.floor;
        mg()->paMg9SpecialX_[2] = sx + c.dx;
        hlQueueRandom({2});
        ASSERT_TRUE(mg()->mg9Launch(0));
        EXPECT_EQ(mg()->iMg9SpecialChoice_, 2);
        EXPECT_EQ(avatar(0)->actGetProperty(MG9_PROP_TARGET_FLOOR), c.floor);
        EXPECT_EQ(pad(MG9_SPECIAL_PAD)->actGetAnimation(), c.anim);
        EXPECT_EQ(avatar(0)->actGetX(), sx + (c.gx * pw) / 2);
        EXPECT_EQ(avatar(0)->actGetY(), sy + (c.gy * ph) / 2);
    }
}

// Standing, a computer takes the next pad of its route unless
// sysRandom(0, 100) is above 90 or that pad is on another floor; then a
// random pad of its floor, drawn again while it is the pad it last launched
// from. Heading for the special pad it spends a P-cookie when
// sysRandom(0, 100) is at most 80.
TEST_F(PADPINS, AComputerFollowsItsRouteDeviatesAbove90AndBoostsAtTheSpecialPadUpTo80) {
    parkComputers();
    g()->session().mgSetAllPCookies(3);
    ACTOR* cpu = avatar(1);
    struct CASE {
        const char* what;
        i32 floor, routePad, lastPad;
        std::vector<u32> draws;
        i32 goal;
        bool boosted;
    } cases[] = {
        {"on the route at 90", 5, 12, -1, {90}, 12, false},
        {"off it at 91", 5, 12, -1, {91, 0}, 11, false},
        {"never back to the last pad", 5, 12, 11, {91, 0, 0, 2}, 13, false},
        {"the route's pad on another floor", 5, 9, -1, {1}, 12, false},
        {"the special pad, boost at 80", 2, MG9_SPECIAL_PAD, -1, {0, 80}, MG9_SPECIAL_PAD, true},
        {"the special pad, none at 81", 2, MG9_SPECIAL_PAD, -1, {0, 81}, MG9_SPECIAL_PAD, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        g()->session().mgClearBoost(1);
        // Standing at its floor's left end, away from every pad.
        stand(1, c.floor, mg()->paMg9FloorLeft_[size_t(c.floor)] + 1);
        ASSERT_EQ(cpu->actGetProperty(MG9_PROP_PAD), -1);
        mg()->papMg9Routes_[1] = {c.routePad};
        mg()->paMg9RouteLen_[1] = 1;
        cpu->actSetProperty(MG9_PROP_ROUTE_POS, 0);
        cpu->actSetProperty(MG9_PROP_LAST_PAD, c.lastPad);
        hlQueueRandom(c.draws);
        const u64 before = hlRandomCount();
        mg()->mg9CpuControl(1);
        EXPECT_EQ(hlRandomCount() - before, c.draws.size());
        EXPECT_EQ(cpu->actGetProperty(MG9_PROP_GOAL_PAD), c.goal);
        EXPECT_EQ(g()->session().mgIsBoosted(1), c.boosted);
        EXPECT_EQ(cpu->actGetState(), MG9_STATE_WALK);
    }
    g()->session().mgClearBoost(1);
}

// The floor test: within the strip from its left end to its right end, both
// included; a fall lands when it is at most this frame's fall above the
// floor, never while moving up.
TEST_F(PADPINS, TheFloorHoldsFromEndToEndAndCatchesAFallWithinOneFrame) {
    parkComputers();
    ACTOR* a = avatar(0);
    const i32 f = 3, left = mg()->paMg9FloorLeft_[f], right = left + mg()->paMg9FloorWidth_[f];
    const i32 y = mg()->paMg9FloorY_[f];
    struct CASE {
        i32 state, x, above, vy;
        bool holds;
    } cases[] = {
        {MG9_STATE_WALK, left, 0, 0, true},
        {MG9_STATE_WALK, left - 1, 0, 0, false},
        {MG9_STATE_WALK, right, 0, 0, true},
        {MG9_STATE_WALK, right + 1, 0, 0, false},
        {MG9_STATE_FALL, left + 5, 32, MG9_FALL_SPEED, true},
        {MG9_STATE_FALL, left + 5, 33, MG9_FALL_SPEED, false},
        {MG9_STATE_FALL, right + 1, 10, MG9_FALL_SPEED, false},
        {MG9_STATE_FLY, left + 5, 0, -5000, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " x " << c.x << " above " << c.above);
        a->actSetState(MG9_STATE_IDLE);
        a->actSetState(c.state);
        a->actSetPos(c.x, y - c.above);
        a->actSetProperty(MG9_PROP_FLOOR, f);
        a->actSetProperty(MG9_PROP_VY, c.vy);
        EXPECT_EQ(mg()->mg9CheckFloor(a), c.holds);
        if (c.holds && c.above) {
            EXPECT_EQ(a->actGetY(), y);
            EXPECT_EQ(a->actGetState(), MG9_STATE_IDLE);
        }
    }
}

// A player stands at a pad while less than half a pad from its middle, for
// every player; flying players stand at none.
TEST_F(PADPINS, APlayerStandsAtAPadWithinHalfItsWidth) {
    const i32 k = 12, px = mg()->mg9PadX(k), half = mg()->iMg9PadW_ / 2;
    struct CASE {
        i32 dx, state;
        bool at;
    } cases[] = {
        {half - 1, MG9_STATE_IDLE, true}, {half, MG9_STATE_IDLE, false},
        {-(half - 1), MG9_STATE_WALK, true}, {-half, MG9_STATE_IDLE, false},
        {0, MG9_STATE_FLY, false}, {0, MG9_STATE_FALL, false},
    };
    for (i32 p = 0; p < 3; ++p) {
        for (const CASE& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << p << " dx " << c.dx << " state " << c.state);
            for (i32 q = 0; q < 3; ++q) stand(q, 5, q == p ? px + c.dx : 1);
            avatar(p)->actSetState(c.state);
            mg()->mg9UpdatePads();
            EXPECT_EQ(avatar(p)->actGetProperty(MG9_PROP_PAD), c.at ? k : -1);
            EXPECT_EQ(pad(k)->actGetProperty(MG9_PAD_USER), c.at ? p : -1);
        }
    }
}

// Flying players are drawn last, the last flying one on top; the others
// 2, 1, 0, the human on top.
TEST_F(PADPINS, FlyingPlayersAreDrawnLast) {
    struct CASE {
        std::array<bool, 3> flying;
        std::array<i32, 3> order;
    } cases[] = {
        {{false, false, false}, {2, 1, 0}}, {{false, true, false}, {2, 0, 1}},
        {{true, false, true}, {1, 0, 2}},   {{true, true, true}, {0, 1, 2}},
        {{true, false, false}, {2, 1, 0}},
    };
    for (const CASE& c : cases) {
        for (i32 p = 0; p < 3; ++p) {
            avatar(p)->actSetState(MG9_STATE_IDLE);
            avatar(p)->actSetState(c.flying[size_t(p)] ? MG9_STATE_FLY : MG9_STATE_IDLE);
        }
        mg()->mg9SortDrawOrder();
        EXPECT_EQ((std::array<i32, 3>{g()->session().paMgDrawOrder_[0], g()->session().paMgDrawOrder_[1], g()->session().paMgDrawOrder_[2]}), c.order);
    }
}

// A launched player is held hidden for 7 frames at its start point, the
// 7th ending the hold; its flight moves it from the 8th on.
TEST_F(PADPINS, ALaunchedPlayerIsHeldHiddenForSevenFrames) {
    parkComputers();
    const i32 k = 12;
    ready(0, k, 3, mg()->mg9PadX(k), MG9_DIR_UP);
    ASSERT_TRUE(mg()->mg9Launch(0));
    ACTOR* a = avatar(0);
    const i32 x = a->actGetX(), y = a->actGetY();
    EXPECT_EQ(a->actGetProperty(MG9_PROP_HOLD), 7);
    // Hidden in the hold: the picture is the one without the player.
    auto picture = [&] {
        g()->session().mgRenderMinigame(g()->pScreen_.get());
        return h().backBuffer();
    };
    const std::vector<u16> held = picture();
    a->actSetX(-1000);
    EXPECT_EQ(picture(), held);
    a->actSetX(x);
    a->actSetProperty(MG9_PROP_HOLD, 0);
    EXPECT_NE(picture(), held);
    a->actSetProperty(MG9_PROP_HOLD, 7);
    for (int n = 1; n <= 7; ++n) {
        mg()->update(63);
        EXPECT_EQ(a->actGetProperty(MG9_PROP_HOLD), 7 - n) << n;
        EXPECT_EQ(a->actGetX(), x) << n;
        EXPECT_EQ(a->actGetY(), y) << n;
    }
    mg()->update(63);
    EXPECT_NE(a->actGetY(), y);
}

// A landing plays 0x4024 when the player was flying; a fall lands in
// silence, for every player.
TEST_F(PADPINS, ALandingSoundsOnlyAfterAFlight) {
    parkComputers();
    g()->bEffectsOn_ = 1;
    const i32 f = 3, x = mg()->paMg9FloorLeft_[f] + 5, y = mg()->paMg9FloorY_[f];
    for (i32 p = 0; p < 3; ++p)
        for (i32 state : {MG9_STATE_FLY, MG9_STATE_FALL}) {
            SCOPED_TRACE(testing::Message() << "player " << p << " state " << state);
            ACTOR* a = avatar(p);
            a->actSetState(MG9_STATE_IDLE);
            a->actSetState(state);
            a->actSetPos(x, y - 10);
            a->actSetProperty(MG9_PROP_FLOOR, f);
            a->actSetProperty(MG9_PROP_TARGET_FLOOR, f);
            a->actSetProperty(MG9_PROP_VY, MG9_FALL_SPEED);
            g()->sndStopAll(true);
            g()->iLastSound_ = -1;
            EXPECT_TRUE(mg()->mg9CheckFloor(a));
            EXPECT_EQ(a->actGetState(), MG9_STATE_IDLE);
            EXPECT_EQ(g()->iLastSound_, state == MG9_STATE_FLY ? 0x4024 : -1);
        }
}

// A player never leaves the screen: a flight carried past an edge is held
// at it, as a walk is, and a fall past the bottom floor stands on it.
TEST_F(PADPINS, APlayerStaysOnTheScreen) {
    parkComputers();
    ACTOR* a = avatar(0);
    const i32 w = g()->iScreenW_, bottom = mg()->paMg9FloorY_[MG9_BOTTOM_FLOOR];
    for (i32 vx : {40 * 1024, -40 * 1024}) {
        SCOPED_TRACE(vx);
        a->actSetState(MG9_STATE_IDLE);
        a->actSetState(MG9_STATE_FLY);
        a->actSetPos(vx > 0 ? w - 10 : 10, mg()->paMg9FloorY_[2] - 50);
        a->actSetProperty(MG9_PROP_TARGET_FLOOR, 2);
        a->actSetProperty(MG9_PROP_VX, vx);
        a->actSetProperty(MG9_PROP_VY, -1024);
        a->actSetProperty(MG9_PROP_GRAVITY, 0);
        mg()->mg9MovePlayer(a);
        EXPECT_EQ(a->actGetX(), vx > 0 ? w : 0);
    }
    a->actSetState(MG9_STATE_IDLE);
    a->actSetState(MG9_STATE_FALL);
    a->actSetPos(w / 2, bottom + 40);
    a->actSetProperty(MG9_PROP_FLOOR, -1);
    mg()->mg9MovePlayer(a);
    EXPECT_EQ(a->actGetY(), bottom);
    EXPECT_EQ(a->actGetState(), MG9_STATE_IDLE);
    EXPECT_EQ(a->actGetProperty(MG9_PROP_FLOOR), MG9_BOTTOM_FLOOR);
}

// A reset on a screen of another size than the load's (a restart after the
// window changed) lays the course out for the load's size, the size of the
// background picture it is drawn on.
TEST_F(PADPINS, AResetAtAnotherScreenSizeKeepsTheCourseOfTheLoad) {
    const i32 w = g()->iScreenW_, h = g()->iScreenH_;
    g()->iScreenW_ = h;
    g()->iScreenH_ = w;
    mg()->reset();
    EXPECT_EQ(mg()->paMg9FloorY_[MG9_BOTTOM_FLOOR], h - 80);
    EXPECT_EQ(mg()->paMg9FloorWidth_[MG9_BOTTOM_FLOOR], w);
    EXPECT_EQ(avatar(0)->actGetX(), (w / 4) * 2 + mg()->iMg9AvatarW_ / 2);
    EXPECT_EQ(mg()->mg9PadX(12), w / 2);
}

// Sizes a damaged bank lacks are kept at a pixel (the pad at two, so that a
// player can stand at one), each with a debug line, and the race goes on:
// a computer player still walks to a pad and launches from it.
TEST_F(PADPINS, SizesTheBankLacksAreKeptAtAPixelAndThePadAtTwo) {
    SPRITEBANK* bank = g()->gameGetBank(MG9_BANK);
    ASSERT_NE(bank, nullptr);
    for (i32 anim : {MG9_ANIM_PAD_SIZE, MG9_ANIM_FLOOR_UNIT}) {
        const size_t f = size_t(bank->pStepFrame_[size_t(anim)][0]);
        bank->pFrameW_[f] = 0;
        bank->pFrameH_[f] = 0;
    }
    hlClearDebugLines();
    mg()->reset();
    EXPECT_EQ(mg()->iMg9PadW_, 2);
    EXPECT_EQ(mg()->iMg9PadH_, 1);
    EXPECT_EQ(mg()->iMg9FloorUnitW_, 1);
    EXPECT_EQ(mg()->iMg9FloorH_, 1);
    EXPECT_GE(hlDebugLines().size(), 4u);
    ACTOR* a = avatar(1);
    bool launched = false;
    for (int i = 0; i < 200 && !launched; ++i) {
        frames(1);
        launched = a->actGetState() == MG9_STATE_FLY;
    }
    EXPECT_TRUE(launched);
}

// The glow over the special pad shows the human's boost only: a computer
// player's boost leaves the pad as it was.
TEST_F(PADPINS, TheSpecialPadGlowsForTheHumansBoostOnly) {
    const i32 w = g()->iScreenW_, h = g()->iScreenH_;
    auto picture = [&](i32 boosted) {
        for (i32 p = 0; p < 3; ++p) g()->abMgBoost_[p] = p == boosted ? 1 : 0;
        CANVAS c;
        c.gfxAttachPixels(std::vector<u16>(size_t(w) * size_t(h)), w, h);
        mg()->render(&c);
        // The pixels around the special pad.
        const i32 px = mg()->mg9PadX(MG9_SPECIAL_PAD), py = mg()->paMg9FloorY_[2];
        std::vector<u16> out;
        for (i32 y = std::max(0, py - 120); y < std::min(h, py + 20); ++y)
            for (i32 x = std::max(0, px - 60); x < std::min(w, px + 60); ++x) out.push_back(*c.gfxPixelAddress(x, y));
        return out;
    };
    const auto none = picture(-1);
    EXPECT_EQ(picture(1), none);
    EXPECT_EQ(picture(2), none);
    EXPECT_NE(picture(0), none);
}
