// Arena catch, rule by rule: the computer players' steering, look-ahead,
// stuck count and boost, where players and objects start, both sides of the
// catch, bump, clamp and dash bounds, the arena's picture, the bump's puff
// and sound, the catch's and the getting up's sounds, the keep-apart move
// held on the arena, and the arena of a screen too small for its cells.
#include "minigames/session/session.h"
#include "tests/arena_catch/arena_catch_test.h"

#include "engine/image.h"
#include "engine/spritebank.h"
#include "tests/support/panels.h"
#include "platform/headless/headless.h"
#include "tests/support/random_range.h"

#include <array>

namespace {

class ARENAPINS : public ARENATEST {
protected:
    // The request bits a player holds now.
    u32 bits(i32 p) const {
        u32 out = 0;
        for (u32 b : {ACTOR_UFLAG_MG6_UP, ACTOR_UFLAG_MG6_DOWN, ACTOR_UFLAG_MG6_LEFT, ACTOR_UFLAG_MG6_RIGHT})
            if (avatar(p)->actHasUserFlags(b)) out |= b;
        return out;
    }
    // Player p idle, its last state not a bump, running for object t.
    void runFor(i32 p, i32 t, i32 pick = 2, i32 stuck = 0) {
        avatar(p)->actSetState(MG6_STATE_WALK);
        avatar(p)->actSetState(MG6_STATE_IDLE);
        avatar(p)->actSetProperty(MG6_PROP_TARGET, t);
        avatar(p)->actSetProperty(MG6_PROP_TARGET_PICK, pick);
        avatar(p)->actSetProperty(MG6_PROP_STUCK, stuck);
        avatar(p)->actSetProperty(MG6_PROP_BOOST_AT, -1);
    }
    void screen(i32 w, i32 h) {
        g()->iScreenW_ = w;
        g()->iScreenH_ = h;
    }
};

constexpr u32 UP = ACTOR_UFLAG_MG6_UP, DOWN = ACTOR_UFLAG_MG6_DOWN, LEFT = ACTOR_UFLAG_MG6_LEFT,
              RIGHT = ACTOR_UFLAG_MG6_RIGHT;

} // namespace

// A computer player steers on an axis only while it is more than half a
// step (12800 raw at 25 px a tick) from its object's landing point.
TEST_F(ARENAPINS, AComputerSteersOnEachAxisBeyondHalfAStep) {
    start();
    const i32 x = mg->iMg6Left_ + 160, gy = mg->iMg6Top_ + 200;
    struct CASE {
        i32 dx, dy; // raw, the player from the landing point
        u32 bits;
        i32 state, dir;
    } cases[] = {
        {0, 12800, 0, MG6_STATE_IDLE, -1},
        {0, 12801, UP, MG6_STATE_WALK, 0},
        {0, -12801, DOWN, MG6_STATE_WALK, 1},
        {12800, -12800, 0, MG6_STATE_IDLE, -1},
        {12801, 0, LEFT, MG6_STATE_WALK, 2},
        {-12801, 0, RIGHT, MG6_STATE_WALK, 3},
        {-12801, 12801, UP | RIGHT, MG6_STATE_WALK, 3},
    };
    for (i32 p : {1, 2}) {
        for (const CASE& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << p << " dx " << c.dx << " dy " << c.dy);
            clearObjects();
            for (i32 q = 0; q < 3; ++q)
                if (q != p) stand(q, q == 0 ? mg->iMg6Right_ : mg->iMg6Left_, mg->iMg6Bottom_);
            place(0, x, gy - 50, gy);
            runFor(p, 0, 2, 7);
            avatar(p)->actSetProperty(MG6_PROP_DIR, 1);
            avatar(p)->actSetPosRaw(x * 1024 + c.dx, gy * 1024 + c.dy);
            mg->mg6ThinkCpu(p);
            EXPECT_EQ(bits(p), c.bits);
            EXPECT_EQ(avatar(p)->actGetState(), c.state);
            EXPECT_EQ(prop(p, MG6_PROP_DIR), c.dir == -1 ? 1 : c.dir);
            EXPECT_EQ(prop(p, MG6_PROP_STUCK), c.state == MG6_STATE_WALK ? 0 : 7) << "moving clears the count";
            EXPECT_EQ(prop(p, MG6_PROP_TARGET), 0);
        }
    }
}

// After a bump, or while boosted (either alone), a computer looks ahead and
// raises its pick; at pick 4 it stands and counts, forgets its object at 15
// and then takes the nearest instead of the third-nearest.
TEST_F(ARENAPINS, AComputerLooksAheadAfterABumpOrWhileBoostedAndCountsBlockedDecisions) {
    start();
    const i32 x = mg->iMg6Left_ + 160, y = mg->iMg6Top_ + 100;
    struct CASE {
        const char* what;
        bool bumped, boosted;
        i32 pick, stuck;
        i32 pickAfter, stuckAfter, target, state;
    } cases[] = {
        {"neither", false, false, 2, 0, 2, 0, 0, MG6_STATE_WALK},
        {"after a bump", true, false, 2, 0, 3, 0, 0, MG6_STATE_WALK},
        {"boosted", false, true, 2, 0, 3, 0, 0, MG6_STATE_WALK},
        {"boosted at pick 4", false, true, 4, 3, 4, 4, 0, MG6_STATE_IDLE},
        {"the fifteenth blocked decision", false, true, 4, 14, 4, 15, -1, MG6_STATE_IDLE},
        {"bumped at pick 4", true, false, 4, 0, 4, 1, 0, MG6_STATE_IDLE},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        clearObjects();
        parkOthers(1);
        place(0, x, 0, y + 300);
        stand(1, x, y);
        runFor(1, 0, c.pick, c.stuck);
        if (c.bumped) {
            avatar(1)->actSetState(MG6_STATE_BUMPED);
            avatar(1)->actSetState(MG6_STATE_IDLE);
        }
        g()->abMgBoost_[1] = c.boosted ? 1 : 0;
        mg->mg6ThinkCpu(1);
        EXPECT_EQ(prop(1, MG6_PROP_TARGET_PICK), c.pickAfter);
        EXPECT_EQ(prop(1, MG6_PROP_STUCK), c.stuckAfter);
        EXPECT_EQ(prop(1, MG6_PROP_TARGET), c.target);
        EXPECT_EQ(avatar(1)->actGetState(), c.state);
        EXPECT_EQ(avatar(1)->actGetX(), x) << "the look-ahead moves back";
        EXPECT_EQ(avatar(1)->actGetY(), y);
    }
    g()->abMgBoost_[1] = 0;
    // Without an object: the third-nearest below 15 blocked decisions, the
    // nearest from 15 on. Landing points 30, 60 and 90 px away.
    for (i32 stuck : {14, 15}) {
        clearObjects();
        place(0, x + 60, 0, y);
        place(1, x, 0, y + 30);
        place(2, x - 90, 0, y);
        stand(1, x, y);
        runFor(1, -1, 0, stuck);
        mg->mg6ThinkCpu(1);
        EXPECT_EQ(prop(1, MG6_PROP_TARGET), stuck < 15 ? 2 : 1) << stuck;
        EXPECT_EQ(prop(1, MG6_PROP_TARGET_PICK), stuck < 15 ? 2 : 0) << stuck;
        EXPECT_EQ(avatar(1)->actGetState(), MG6_STATE_IDLE) << "choosing takes the tick";
    }
}

// The look-ahead turns to another object when its move would run into a
// player: the one at the raised pick from the moved position.
TEST_F(ARENAPINS, ALookAheadThatWouldRunIntoAPlayerTurnsToTheObjectAtItsRaisedPick) {
    start();
    const i32 x = mg->iMg6Left_ + 160, y = mg->iMg6Top_ + 100;
    const i32 bh = prop(1, MG6_PROP_BODY_H);
    for (bool blocked : {false, true}) {
        SCOPED_TRACE(blocked);
        clearObjects();
        // From the moved position (x, y + 25): 275, 30, 40 and about 376 px.
        place(0, x, 0, y + 300);
        place(1, x - 30, 0, y + 25);
        place(2, x + 40, 0, y + 25);
        place(3, mg->iMg6Left_ + 10, 0, y + 370);
        stand(0, mg->iMg6Right_, mg->iMg6Top_);
        stand(1, x, y);
        // Player 2 just clear below player 1, or far away.
        stand(2, blocked ? x : mg->iMg6Left_, blocked ? y + bh + 10 : mg->iMg6Bottom_);
        ASSERT_EQ(mg->mg6FindBump(1), -1);
        runFor(1, 0, 2);
        g()->abMgBoost_[1] = 1;
        mg->mg6ThinkCpu(1);
        EXPECT_EQ(prop(1, MG6_PROP_TARGET), blocked ? 3 : 0);
        EXPECT_EQ(prop(1, MG6_PROP_TARGET_PICK), blocked ? 4 : 3);
        EXPECT_EQ(avatar(1)->actGetState(), MG6_STATE_WALK);
        EXPECT_EQ(avatar(1)->actGetY(), y);
    }
    g()->abMgBoost_[1] = 0;
}

// A computer boosts once, in the first decision with the clock below its
// mark, and gives the mark up also when it had no P-cookie to spend.
TEST_F(ARENAPINS, AComputerBoostsOnceTheClockIsBelowItsMark) {
    start();
    struct CASE {
        i32 clock;
        bool cookies, boosted;
        i32 markAfter;
    } cases[] = {
        {20000, true, false, 20000},
        {19999, true, true, -1},
        {19999, false, false, -1},
    };
    for (i32 p : {1, 2}) {
        for (const CASE& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << p << " clock " << c.clock);
            g()->session().mgClearBoost(p);
            g()->session().mgSetAllPCookies(c.cookies ? 3 : 0);
            clearObjects();
            runFor(p, -1);
            avatar(p)->actSetProperty(MG6_PROP_BOOST_AT, 20000);
            g()->session().iMgTimeLeft_ = c.clock;
            mg->mg6ThinkCpu(p);
            EXPECT_EQ(g()->session().mgIsBoosted(p), c.boosted);
            EXPECT_EQ(prop(p, MG6_PROP_BOOST_AT), c.markAfter);
            if (c.boosted) {
                EXPECT_EQ(prop(p, MG6_PROP_EFFECT_TICKS), 75);
            }
        }
    }
}

// Each player starts in its third of the arena: the human in the middle,
// player 1 on the left, player 2 on the right, on a row from 2 to rows - 2;
// the computers' boost marks lie in 11250..22500.
TEST_F(ARENAPINS, PlayersStartInTheirThirdsOfTheArena) {
    start();
    struct CASE {
        i32 w, h;
        std::vector<u32> draws; // column (where there is a choice), row, mark; each range's
                                // size wraps round to its first value
        i32 cols[3], rows[3], marks[3];
    } cases[] = {
        // 6 x 5 cells: columns 0..1 of each third, rows 2..3.
        {800, 480, {1, 1, 0, 2, 2, 11250, 1, 1, 5}, {3, 0, 5}, {3, 2, 3}, {11250, 22500, 11255}},
        // 4 x 9 cells: a third is one column; rows 2..7.
        {480, 800, {5, 0, 6, 11250, 3, 11251}, {1, 0, 2}, {7, 2, 5}, {11250, 22500, 11250}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.w);
        screen(c.w, c.h);
        hlQueueRandom(c.draws);
        mg->reset();
        for (i32 p = 0; p < 3; ++p) {
            EXPECT_EQ(prop(p, MG6_PROP_SPAWN_CELL), c.cols[p]) << p;
            EXPECT_EQ(prop(p, MG6_PROP_SPAWN_CELL + 1), c.rows[p]) << p;
            EXPECT_EQ(avatar(p)->actGetX(), c.cols[p] * mg->iMg6CellW_ + mg->iMg6Left_ + mg->iMg6CellW_ / 2) << p;
            EXPECT_EQ(avatar(p)->actGetY(), c.rows[p] * mg->iMg6CellH_ + mg->iMg6Top_ + mg->iMg6CellH_ / 2) << p;
            EXPECT_EQ(prop(p, MG6_PROP_BOOST_AT), c.marks[p]) << p;
            EXPECT_EQ(prop(p, MG6_PROP_SPEED), 25600) << p;
            EXPECT_EQ(prop(p, MG6_PROP_DIR), 1) << p;
        }
    }
    screen(480, 800);
}

// An object appears a quarter of the screen height above its landing point,
// up to an eighth of that lower, drops at (H / 30) x 1024, and takes one of
// looks 0..3; a special one takes look 4 and draws no look.
TEST_F(ARENAPINS, AnObjectAppearsAQuarterOfTheScreenAboveItsLandingPoint) {
    start();
    struct CASE {
        i32 since;
        std::vector<u32> draws; // x, landing y, height, look
        i32 lift, look, special, sinceAfter;
    } cases[] = {
        {3, {10, 20, 25, 2}, 200 - 25, 2, 0, 4},
        {0, {10, 20, 26, 3}, 200, 3, 0, 1}, // 0..25: 26 draws 0
        {9, {10, 20, 0, 4}, 200, 0, 0, 10},
        {10, {10, 20, 5}, 200 - 5, 4, 1, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.since);
        clearObjects();
        mg->iMg6SinceSpecial_ = c.since;
        hlQueueRandom(c.draws);
        const u64 before = hlRandomCount();
        ASSERT_TRUE(mg->mg6SpawnObject());
        EXPECT_EQ(hlRandomCount() - before, c.draws.size());
        ACTOR* o = object(0);
        EXPECT_EQ(o->actGetX(), mg->iMg6Left_ + 10);
        EXPECT_EQ(o->actGetProperty(MG6_OBJ_GROUND_Y), mg->iMg6Top_ + 20);
        EXPECT_EQ(o->actGetY(), mg->iMg6Top_ + 20 - c.lift);
        EXPECT_EQ(o->actGetProperty(MG6_OBJ_START_Y), o->actGetY());
        EXPECT_EQ(o->actGetProperty(MG6_OBJ_SPEED), (800 / 30) * 1024);
        EXPECT_EQ(o->actGetAnimation(), c.look);
        EXPECT_EQ(o->actGetProperty(MG6_OBJ_SPECIAL), c.special);
        EXPECT_EQ(o->actGetState(), MG6_OBJ_APPEARING);
        EXPECT_EQ(mg->iMg6SinceSpecial_, c.sinceAfter);
    }
}

// The catch's three bounds, on both sides, for every player: height above
// the landing point under the reach, less than a body width aside, and a
// landing point less than a body height above or below the feet.
TEST_F(ARENAPINS, EveryPlayerCatchesWithinBothSidesOfEachBound) {
    start();
    const i32 x = mg->iMg6Left_ + 160, y = mg->iMg6Top_ + 200;
    for (i32 p = 0; p < 3; ++p) {
        const i32 bw = prop(p, MG6_PROP_BODY_W), bh = prop(p, MG6_PROP_BODY_H), reach = prop(p, MG6_PROP_REACH);
        struct CASE {
            i32 dx, dgy, height;
            bool caught;
        } cases[] = {
            {bw - 1, 0, 0, true},         {bw, 0, 0, false},       {-(bw - 1), 0, 0, true}, {-bw, 0, 0, false},
            {0, bh - 1, 0, true},         {0, bh, 0, false},       {0, -(bh - 1), 0, true}, {0, -bh, 0, false},
            {0, 0, reach - 1, true},      {0, 0, reach, false},    {0, 0, -5, true},
        };
        for (const CASE& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << p << " dx " << c.dx << " dgy " << c.dgy << " up "
                                            << c.height);
            clearObjects();
            parkOthers(p);
            stand(p, x, y);
            avatar(p)->actSetProperty(MG6_PROP_CATCHES, 2);
            place(0, x + c.dx, y + c.dgy - c.height, y + c.dgy);
            mg->mg6CheckCatch(p);
            EXPECT_EQ(prop(p, MG6_PROP_CATCHES), c.caught ? 3 : 2);
            EXPECT_EQ(mg->inPlay(0), !c.caught);
        }
    }
}

// Bodies touching edge to edge bump; a pixel apart they do not. For the
// human and a computer and for two computers, sideways and up and down.
TEST_F(ARENAPINS, BodiesBumpWhenTheirEdgesTouch) {
    start();
    const i32 x = mg->iMg6Left_ + 100, y = mg->iMg6Top_ + 100;
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{1, 2}}) {
        const i32 c = 3 - a - b;
        const i32 bwa = prop(a, MG6_PROP_BODY_W), bwb = prop(b, MG6_PROP_BODY_W), bha = prop(a, MG6_PROP_BODY_H);
        const i32 touchX = x - bwa / 2 + bwa + bwb / 2; // b's left edge on a's right edge
        struct CASE {
            i32 bx, by, bump;
        } cases[] = {
            {touchX, y, b}, {touchX + 1, y, -1}, {x, y + bha, b}, {x, y + bha + 1, -1},
        };
        for (const CASE& k : cases) {
            SCOPED_TRACE(testing::Message() << a << " and " << b << " at " << k.bx << "," << k.by);
            stand(c, mg->iMg6Right_, mg->iMg6Bottom_);
            stand(a, x, y);
            stand(b, k.bx, k.by);
            EXPECT_EQ(mg->mg6FindBump(a), k.bump);
        }
    }
}

// The arena's edges hold every player; a walk goes on along the edge, a dash
// ends there. A dash also ends once it is more than a third of the arena
// width from where it began.
TEST_F(ARENAPINS, TheArenaEdgeHoldsPlayersAndEndsADash) {
    start();
    const i32 y = mg->iMg6Top_ + 200;
    struct CASE {
        i32 p, state, dir;
        u32 bit;
        i32 x, y;
        i32 wantX, wantY, after;
    } cases[] = {
        {0, MG6_STATE_WALK, 3, RIGHT, mg->iMg6Right_ - 10, y, mg->iMg6Right_, y, MG6_STATE_WALK},
        {2, MG6_STATE_WALK, 2, LEFT, mg->iMg6Left_ + 10, y, mg->iMg6Left_, y, MG6_STATE_WALK},
        {1, MG6_STATE_WALK, 0, UP, mg->iMg6Left_ + 100, mg->iMg6Top_ + 10, mg->iMg6Left_ + 100, mg->iMg6Top_,
         MG6_STATE_WALK},
        {0, MG6_STATE_DASH, 3, RIGHT, mg->iMg6Right_ - 40, y, mg->iMg6Right_, y, MG6_STATE_IDLE},
        {0, MG6_STATE_DASH, 1, DOWN, mg->iMg6Left_ + 100, mg->iMg6Bottom_ - 40, mg->iMg6Left_ + 100,
         mg->iMg6Bottom_, MG6_STATE_IDLE},
        {0, MG6_STATE_DASH, 3, RIGHT, mg->iMg6Left_ + 10, y, mg->iMg6Left_ + 60, y, MG6_STATE_DASH},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.p << " at " << c.x << "," << c.y);
        parkOthers(c.p);
        stand(c.p, c.x, c.y);
        avatar(c.p)->actSetProperty(MG6_PROP_DIR, c.dir);
        avatar(c.p)->actSetState(c.state);
        avatar(c.p)->actSetUserFlags(c.bit);
        mg->mg6MoveAndClamp(c.p);
        EXPECT_EQ(avatar(c.p)->actGetX(), c.wantX);
        EXPECT_EQ(avatar(c.p)->actGetY(), c.wantY);
        EXPECT_EQ(avatar(c.p)->actGetState(), c.after);
    }
    // The dash's length: a third of the arena width still dashes, a pixel
    // more ends it.
    const i32 third = mg->iMg6ArenaW_ / 3, x0 = mg->iMg6Left_ + 10;
    for (i32 gone : {third, third + 1}) {
        parkOthers(0);
        stand(0, x0 + gone, y);
        avatar(0)->actSetProperty(MG6_PROP_DIR, 3);
        avatar(0)->actSetState(MG6_STATE_DASH);
        avatar(0)->actSetProperty(MG6_PROP_DASH_START, x0);
        mg->bMg6Moved_ = 1;
        mg->mg6ControlHuman(0);
        EXPECT_EQ(avatar(0)->actGetState(), gone > third ? MG6_STATE_IDLE : MG6_STATE_DASH) << gone;
    }
}

// The arena is drawn once into the background: the screen in 0x36564E, a
// frame of 0xB2724E half a cell around the arena, cells centred on the grid
// points in 0x8E4E66 where both indices are even and 0xDBAC69 where both are
// odd, the frame colour between.
TEST_F(ARENAPINS, TheArenaIsACheckerboardOnItsFrame) {
    start();
    const IMAGE* img = g()->session().pMgBackImage_.get();
    ASSERT_NE(img, nullptr);
    const u16* px = img->imgPixels16();
    ASSERT_NE(px, nullptr);
    auto at = [&](i32 x, i32 y) { return px[size_t(y) * img->wWidth_ + size_t(x)]; };
    const u16 fill = gfxRGB565(0x36, 0x56, 0x4E), frame = gfxRGB565(0xB2, 0x72, 0x4E),
              even = gfxRGB565(0x8E, 0x4E, 0x66), odd = gfxRGB565(0xDB, 0xAC, 0x69);
    const i32 l = mg->iMg6Left_, t = mg->iMg6Top_, cw = mg->iMg6CellW_, ch = mg->iMg6CellH_;
    // The frame's last column and row.
    const i32 right = l - cw / 2 + mg->iMg6ArenaW_ + cw - 1, bottom = t - ch / 2 + mg->iMg6ArenaH_ + ch - 1;
    ASSERT_GT(t - ch / 2, 0);
    struct CASE {
        i32 x, y;
        u16 colour;
    } cases[] = {
        {l - cw / 2 - 1, t, fill},
        {l - cw / 2, t - ch / 2, even},          // cell (0, 0)
        {l + cw / 2 - 1, t + ch / 2 - 1, even},  // its last pixel
        {l + cw / 2, t, frame},                  // cell (1, 0)
        {l, t + ch - ch / 2, frame},             // cell (0, 1)
        {l + cw, t + ch, odd},                   // cell (1, 1)
        {l + 2 * cw, t + 2 * ch, even},          // cell (2, 2)
        {l + 3 * cw, t + 3 * ch, odd},
        {right, bottom, frame},                  // cell (4, 9) of a 4 x 9 arena
        {right + 1, bottom, fill},
        {right, bottom + 1, fill},
        {l - cw / 2, t - ch / 2 - 1, fill},
    };
    for (const CASE& c : cases) EXPECT_EQ(at(c.x, c.y), c.colour) << c.x << "," << c.y;
}

// Each player's catches stand in that player's panel: changing one
// player's count changes the picture where the HUD draws that panel's
// value, and nowhere else.
TEST_F(ARENAPINS, EachPanelShowsItsPlayersCatches) {
    start();
    expectEachPanelShows(
        h(),
        [&](const std::array<i32, 3>& catches) {
            for (i32 p = 0; p < 3; ++p) avatar(p)->actSetProperty(MG6_PROP_CATCHES, catches[size_t(p)]);
        },
        {4, 4, 4}, 9);
}

// A bump puts the moving player back, plays 0x4010 and starts the puff at the
// midpoint of the two players, raised by the moving player's body height.
TEST_F(ARENAPINS, TheBumpPuffRisesFromTheMidpointOfTheTwoPlayers) {
    start();
    const i32 x = mg->iMg6Left_ + 101, y = mg->iMg6Top_ + 103;
    stand(0, x, y);
    stand(1, x + 10, y + 4);
    stand(2, mg->iMg6Right_, mg->iMg6Bottom_);
    // Player 1 came from 61 px right and 26 px down.
    avatar(1)->actSetProperty(MG6_PROP_PREV_X, (x + 61) * 1024);
    avatar(1)->actSetProperty(MG6_PROP_PREV_Y, (y + 26) * 1024);
    for (i32 e = MG6_FIRST_POOL_EFFECT; e < MG6_EFFECTS; ++e) mg->papMg6Effects_[size_t(e)]->actSetAnimation(-1);
    g()->bEffectsOn_ = 1;
    g()->sndStopAll(true);
    g()->iLastSound_ = -1;
    mg->mg6ResolveBump(1);
    EXPECT_EQ(g()->iLastSound_, 0x4010);
    const ACTOR* puff = mg->papMg6Effects_[MG6_FIRST_POOL_EFFECT].get();
    EXPECT_EQ(puff->actGetAnimation(), 11);
    EXPECT_EQ(puff->actGetX(), (x + x + 61) / 2);
    EXPECT_EQ(puff->actGetY(), (y + y + 26) / 2 - prop(1, MG6_PROP_BODY_H));
    // Both stylus goals are where the players now stand.
    EXPECT_EQ(prop(0, MG6_PROP_GOAL_X), x);
    EXPECT_EQ(prop(1, MG6_PROP_GOAL_X), x + 61);
    EXPECT_EQ(prop(1, MG6_PROP_GOAL_Y), y + 26);
}

// A catch plays 0x4005 for every player; a special object that stuns plays
// nothing, and the stunned player's getting up plays 0x401F.
TEST_F(ARENAPINS, ACatchSoundsForEveryPlayerAndAStunnedPlayerSoundsGettingUp) {
    start();
    g()->bEffectsOn_ = 1;
    for (i32 p = 0; p < 3; ++p)
        for (bool special : {false, true}) {
            SCOPED_TRACE(testing::Message() << "player " << p << (special ? " special" : " ordinary"));
            clearObjects();
            const i32 x = mg->iMg6Left_ + 150, gy = mg->iMg6Top_ + 150;
            stand((p + 1) % 3, mg->iMg6Left_, mg->iMg6Bottom_);
            stand((p + 2) % 3, mg->iMg6Right_, mg->iMg6Bottom_);
            stand(p, x, gy);
            place(0, x, gy - 1, gy, special);
            g()->sndStopAll(true);
            g()->iLastSound_ = -1;
            mg->mg6CheckCatch(p);
            EXPECT_EQ(avatar(p)->actGetState(), special ? MG6_STATE_STUNNED : MG6_STATE_CATCH);
            EXPECT_EQ(g()->iLastSound_, special ? -1 : 0x4005);
            if (!special) continue;
            i32 getUp = -1;
            for (int i = 0; i < 100 && avatar(p)->actGetState() == MG6_STATE_STUNNED; ++i) {
                g()->sndStopAll(true);
                g()->iLastSound_ = -1;
                avatar(p)->actUpdate();
                mg->mg6CanAct(p);
                if (g()->iLastSound_ != -1) getUp = g()->iLastSound_;
            }
            EXPECT_EQ(getUp, 0x401F);
            EXPECT_EQ(avatar(p)->actGetState(), MG6_STATE_IDLE);
        }
}

// A point kept apart from another by a move longer than the arena allows (an
// object taller than half the arena) stays on the arena.
TEST_F(ARENAPINS, AKeepApartMoveStaysOnTheArena) {
    start();
    SPRITEBANK* bank = g()->gameGetBank(26);
    ASSERT_NE(bank, nullptr);
    const i32 l = mg->iMg6Left_, t = mg->iMg6Top_, ah = mg->iMg6ArenaH_;
    const i32 frame = bank->pStepFrame_[5][0];
    bank->pFrameH_[size_t(frame)] = s16(ah);
    const i32 dx = bank->sprGetStepWidth(5, 0) + mg->iMg6CellW_, dy = ah + mg->iMg6CellW_;
    ASSERT_LE(dx, mg->iMg6ArenaW_ / 2);
    clearObjects();
    mg->iMg6SinceSpecial_ = 0;
    place(1, l, t - 100, t);
    // Drawn on the other's landing point; the vertical move the longest, dy.
    hlQueueRandom({0, 0, rangeTop(dx, mg->iMg6ArenaW_ / 2), rangeTop(ah / 2, dy), 0, 0});
    ASSERT_TRUE(mg->mg6SpawnObject());
    EXPECT_EQ(object(0)->actGetProperty(MG6_OBJ_GROUND_Y), mg->iMg6Bottom_) << "not " << t + dy;
}

// A screen too small for a cell of the arena's measure still lays out an
// arena of cells of at least a pixel, at least one of them.
TEST_F(ARENAPINS, AScreenTooSmallForACellGetsAnArenaOfOneCell) {
    start();
    for (i32 side : {14, 9, 1}) {
        SCOPED_TRACE(side);
        screen(side, side);
        mg->mg6Layout();
        EXPECT_GE(mg->iMg6CellW_, 1);
        EXPECT_GE(mg->iMg6CellH_, 1);
        EXPECT_GE(mg->iMg6Cols_, 1);
        EXPECT_GE(mg->iMg6Rows_, 1);
    }
}
