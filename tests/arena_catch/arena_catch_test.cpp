// Minigame 6, arena catch, through the session: its data, the arena by
// screen size, the objects from spawn to burst, catches and stuns, the
// computer's choice of object, bumps, the human's keys and stylus, the
// boost, the end by catches and the clock.
#include "minigames/session/session.h"
#include "tests/arena_catch/arena_catch_test.h"

#include "engine/spritebank.h"
#include "tools/writers/spritebank.h"

TEST_F(ARENATEST, TheBanksEndWhereTheGameWaitsAndGiveTheSizesItMeasures) {
    start();
    const SPRITEBANK* b = g()->gameGetBank(26);
    ASSERT_NE(b, nullptr);
    for (i32 a : {0, 1, 2, 3, 4, 11, 12}) EXPECT_TRUE(b->sprAnimEnds(a)) << a;
    const i32 shadows = b->sprGetStepCount(10);
    EXPECT_GT(shadows, 1);
    for (i32 a = 5; a <= 9; ++a) EXPECT_GE(b->sprGetStepCount(a), shadows) << a;
    EXPECT_GT(b->sprGetStepWidth(5, 0), 0);
    // The shadow grows as the object comes down.
    EXPECT_LT(b->sprGetStepWidth(10, 0), b->sprGetStepWidth(10, shadows - 1));
    for (i32 slot : {9, 10}) {
        const SPRITEBANK* c = g()->gameGetBank(slot);
        for (i32 a : {12, 16}) EXPECT_TRUE(c->sprAnimEnds(a)) << slot << "/" << a;
        EXPECT_GT(c->sprGetStepWidth(13, 0), 0);
        EXPECT_GT(c->sprGetStepHeight(14, 0), 0);
        // Bodies narrower than a cell: players spawned in neighbouring
        // columns never stand inside each other.
        EXPECT_LT(c->sprGetStepWidth(13, 0), 800 / 10);
    }
}

TEST_F(ARENATEST, TheArenaFollowsTheScreen) {
    start();
    const i32 strip = g()->gameGetBank(39)->sprGetStepHeight(3, 0);
    struct CASE {
        i32 w, h, cellW, cellH, cols, rows;
    } cases[] = {{480, 800, 80, 53, 4, 9}, {800, 480, 80, 53, 6, 5}, {240, 320, 32, 21, 2, 9}, {60, 60, 6, 4, 1, 9}};
    for (const CASE& c : cases) {
        g()->iScreenW_ = c.w;
        g()->iScreenH_ = c.h;
        mg->reset();
        EXPECT_EQ(mg->iMg6CellW_, c.cellW) << c.w;
        EXPECT_EQ(mg->iMg6CellH_, c.cellH) << c.w;
        EXPECT_EQ(mg->iMg6Cols_, c.cols) << c.w;
        EXPECT_EQ(mg->iMg6Rows_, c.rows) << c.w;
        EXPECT_EQ(mg->iMg6ArenaW_, c.cols * c.cellW) << c.w;
        EXPECT_EQ(mg->iMg6Right_ - mg->iMg6Left_, mg->iMg6ArenaW_);
        EXPECT_EQ(mg->iMg6Bottom_ - mg->iMg6Top_, mg->iMg6ArenaH_);
        const i32 top = c.h - (c.cellH + mg->iMg6ArenaH_ + g()->iFontHeight_ + strip);
        if (top >= 0) EXPECT_EQ(mg->iMg6Top_, top) << c.w;
        else EXPECT_GE(mg->iMg6Top_, 0) << c.w;
        for (i32 p = 0; p < 3; ++p) {
            EXPECT_GE(avatar(p)->actGetX(), mg->iMg6Left_) << c.w;
            EXPECT_LE(avatar(p)->actGetX(), mg->iMg6Right_) << c.w;
        }
        // Landing points stay on the arena, also where keeping them apart
        // moves them by more than half of it.
        for (int round = 0; round < 20; ++round) {
            for (i32 i = 0; i < MG6_OBJECTS; ++i) {
                if (!mg->inPlay(i)) continue;
                EXPECT_GE(object(i)->actGetX(), mg->iMg6Left_) << c.w;
                EXPECT_LE(object(i)->actGetX(), mg->iMg6Right_) << c.w;
                EXPECT_GE(object(i)->actGetProperty(MG6_OBJ_GROUND_Y), mg->iMg6Top_) << c.w;
                EXPECT_LE(object(i)->actGetProperty(MG6_OBJ_GROUND_Y), mg->iMg6Bottom_) << c.w;
            }
            mg->mg6RemoveObject(round % MG6_OBJECTS);
            mg->mg6SpawnObject();
        }
    }
    // At 480 x 800 the arena is 320 x 477, centred.
    g()->iScreenW_ = 480;
    g()->iScreenH_ = 800;
    mg->reset();
    EXPECT_EQ(mg->iMg6ArenaH_, 477);
    EXPECT_EQ(mg->iMg6Left_, 80);
    // At 800 x 480 it is 480 x 265, kept clear of the player panels.
    g()->iScreenW_ = 800;
    g()->iScreenH_ = 480;
    mg->reset();
    EXPECT_EQ(mg->iMg6ArenaW_, 480);
    EXPECT_EQ(mg->iMg6ArenaH_, 265);
    EXPECT_GE(mg->iMg6Left_, 40 + g()->iCharWidth_);
    g()->iScreenW_ = 480;
    g()->iScreenH_ = 800;
}

TEST_F(ARENATEST, AResetStartsWithFiveObjectsAndTheEleventhOfTheGameIsSpecial) {
    start();
    // A game before (the demo, say) left its count of objects and specials.
    mg->iMg6SinceSpecial_ = 8;
    mg->reset();
    EXPECT_EQ(mg->iMg6ObjectCount_, 5);
    for (i32 i = 0; i < MG6_OBJECTS; ++i) EXPECT_TRUE(mg->inPlay(i)) << i;
    EXPECT_EQ(mg->iMg6SinceSpecial_, 5);
    std::vector<i32> special;
    for (i32 n = 6; n <= 23; ++n) {
        mg->mg6RemoveObject(n % MG6_OBJECTS);
        ASSERT_TRUE(mg->mg6SpawnObject()) << n;
        special.push_back(object(n % MG6_OBJECTS)->actGetProperty(MG6_OBJ_SPECIAL));
    }
    for (i32 n = 6; n <= 23; ++n) EXPECT_EQ(special[size_t(n - 6)], n == 11 || n == 22 ? 1 : 0) << n;
}

TEST_F(ARENATEST, AnObjectFallsBouncesOnItsLandingPointAndBurstsOnTheSecond) {
    start();
    // Slots 1 to 4 hang where they appeared; slot 0 is spawned afresh.
    for (i32 i = 1; i < MG6_OBJECTS; ++i) {
        object(i)->iDrawFlags_ |= ACTOR_FLAG_FROZEN;
        object(i)->actSetState(MG6_OBJ_APPEARING);
    }
    mg->mg6RemoveObject(0);
    ASSERT_TRUE(mg->mg6SpawnObject());
    ASSERT_TRUE(mg->inPlay(0));
    ACTOR* o = object(0);
    const i32 ground = o->actGetProperty(MG6_OBJ_GROUND_Y), look = o->actGetAnimation();
    EXPECT_GT(ground - o->actGetY(), 0);
    const i32 drop = (800 / 30) * 1024;
    int ticks = 0;
    for (; o->actGetProperty(MG6_OBJ_BOUNCES) == 0 && ticks < 100; ++ticks) mg->mg6UpdateObjects();
    ASSERT_EQ(o->actGetProperty(MG6_OBJ_BOUNCES), 1);
    EXPECT_EQ(o->actGetAnimation(), look + 5);
    EXPECT_EQ(o->actGetY(), ground);
    EXPECT_EQ(o->actGetProperty(MG6_OBJ_SPEED), -drop);
    // Up and down again: it bursts, and the same pass spawns the next one.
    bool burst = false;
    for (ticks = 0; ticks < 100 && !burst; ++ticks) {
        mg->mg6UpdateObjects();
        burst = o->actGetProperty(MG6_OBJ_BOUNCES) == 0;
    }
    ASSERT_TRUE(burst);
    EXPECT_GT(ticks, 20);
    EXPECT_EQ(mg->iMg6ObjectCount_, MG6_OBJECTS);
    EXPECT_EQ(o->actGetState(), MG6_OBJ_APPEARING);
    bool effect = false;
    for (i32 e = MG6_FIRST_POOL_EFFECT; e < MG6_EFFECTS; ++e) effect |= mg->papMg6Effects_[size_t(e)]->actGetAnimation() == 12;
    EXPECT_TRUE(effect);
}

TEST_F(ARENATEST, OnlyAnIdlePlayerUnderALowObjectCatchesAndASpecialOneStunsUnlessBoosted) {
    start();
    const i32 x = mg->iMg6Left_ + 100, y = mg->iMg6Top_ + 200;
    const i32 reach = prop(0, MG6_PROP_REACH);
    struct CASE {
        const char* name;
        i32 state;
        i32 dy;       // how high above its landing point
        i32 dx;       // beside the player
        bool special, boosted;
        i32 catches;  // after the test
        i32 after;    // the state after
    } cases[] = {
        {"low, under an idle player", MG6_STATE_IDLE, reach - 1, 0, false, false, 1, MG6_STATE_CATCH},
        {"at its reach", MG6_STATE_IDLE, reach, 0, false, false, 0, MG6_STATE_IDLE},
        {"a body width aside", MG6_STATE_IDLE, 0, prop(0, MG6_PROP_BODY_W), false, false, 0, MG6_STATE_IDLE},
        {"walking", MG6_STATE_WALK, 0, 0, false, false, 0, MG6_STATE_WALK},
        {"dashing", MG6_STATE_DASH, 0, 0, false, false, 0, MG6_STATE_DASH},
        {"special", MG6_STATE_IDLE, 0, 0, true, false, 0, MG6_STATE_STUNNED},
        {"special, boosted", MG6_STATE_IDLE, 0, 0, true, true, 1, MG6_STATE_CATCH},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        clearObjects();
        parkOthers(0);
        stand(0, x, y);
        avatar(0)->actSetState(c.state);
        avatar(0)->actSetProperty(MG6_PROP_CATCHES, 0);
        g()->abMgBoost_[0] = c.boosted ? 1 : 0;
        place(0, x + c.dx, y - c.dy, y, c.special);
        mg->mg6CheckCatch(0);
        EXPECT_EQ(prop(0, MG6_PROP_CATCHES), c.catches);
        EXPECT_EQ(avatar(0)->actGetState(), c.after);
        EXPECT_EQ(mg->inPlay(0), c.after == c.state);
    }
    // Two low objects at once are both taken; the last sets the state.
    clearObjects();
    stand(0, x, y);
    avatar(0)->actSetProperty(MG6_PROP_CATCHES, 0);
    g()->abMgBoost_[0] = 0;
    place(0, x, y, y);
    place(1, x + 1, y, y, true);
    mg->mg6CheckCatch(0);
    EXPECT_FALSE(mg->inPlay(0));
    EXPECT_FALSE(mg->inPlay(1));
    EXPECT_EQ(prop(0, MG6_PROP_CATCHES), 1);
    EXPECT_EQ(avatar(0)->actGetState(), MG6_STATE_STUNNED);
}

TEST_F(ARENATEST, TheFallShowsNoStepPastItsAnimation) {
    start();
    clearObjects();
    // A fall animation with fewer steps than the shadow has sizes.
    SPRITEBANK* b = g()->gameGetBank(26);
    const i32 shadows = b->sprGetStepCount(10);
    ASSERT_GT(shadows, 2);
    place(0, 200, 400, 400);
    object(0)->actSetAnimation(12); // the burst: fewer steps than the shadow
    const i32 steps = object(0)->actGetStepCount();
    ASSERT_LT(steps, shadows);
    g()->session().mgRenderMinigame(g()->pScreen_.get());
    EXPECT_LT(object(0)->actGetStep(), steps);
    EXPECT_EQ(object(0)->actGetStep(), steps - 1);
}

TEST_F(ARENATEST, FindObjectTakesTheNearestLandingPointsWithTiesToTheLowerSlot) {
    start();
    clearObjects();
    // Landing points at distances 50, 30, 30, 10 from (100, 100); slot 4 free.
    place(0, 150, 0, 100);
    place(1, 100, 0, 130);
    place(2, 70, 0, 100);
    place(3, 100, 0, 90);
    struct CASE {
        i32 pick, found;
    } cases[] = {{0, 3}, {1, 1}, {2, 2}, {3, 0}, {4, -1}};
    for (const CASE& c : cases) EXPECT_EQ(mg->mg6FindObject(100, 100, c.pick), c.found) << c.pick;
    // A computer without a target takes the third-nearest; with two in play
    // it finds none and stands still.
    parkOthers(1);
    avatar(1)->actSetProperty(MG6_PROP_TARGET, -1);
    avatar(1)->actSetProperty(MG6_PROP_STUCK, 0);
    avatar(1)->actSetPos(100, 100);
    mg->mg6ThinkCpu(1);
    EXPECT_EQ(prop(1, MG6_PROP_TARGET), 2);
    // The human runs the same policy in the demo: its target is forgotten too.
    avatar(0)->actSetProperty(MG6_PROP_TARGET, 0);
    mg->mg6RemoveObject(0);
    mg->mg6RemoveObject(2);
    EXPECT_EQ(prop(1, MG6_PROP_TARGET), -1);
    EXPECT_EQ(prop(0, MG6_PROP_TARGET), -1);
    mg->mg6ThinkCpu(1);
    EXPECT_EQ(prop(1, MG6_PROP_TARGET), -1);
    EXPECT_EQ(avatar(1)->actGetX(), 100);
}

TEST_F(ARENATEST, PlayersWhoRunIntoEachOtherAreBumpedForSevenTicksUnlessBoosted) {
    start();
    for (bool boosted : {false, true}) {
        SCOPED_TRACE(boosted);
        const i32 x = mg->iMg6Left_ + 100, y = mg->iMg6Top_ + 100;
        stand(0, x, y);
        stand(1, x + 100, y);
        stand(2, mg->iMg6Right_, mg->iMg6Bottom_);
        g()->abMgBoost_[1] = boosted ? 1 : 0;
        // Player 1 walked into the human.
        avatar(1)->actSetProperty(MG6_PROP_PREV_X, (x + 100) * 1024);
        avatar(1)->actSetProperty(MG6_PROP_PREV_Y, y * 1024);
        avatar(1)->actSetPos(x + 10, y);
        mg->mg6ResolveBump(1);
        EXPECT_EQ(avatar(1)->actGetX(), x + 100);
        EXPECT_EQ(avatar(0)->actGetState(), MG6_STATE_BUMPED);
        EXPECT_EQ(avatar(1)->actGetState(), boosted ? MG6_STATE_IDLE : MG6_STATE_BUMPED);
        int ticks = 0;
        while (!mg->mg6CanAct(0) && ticks < 20) ++ticks;
        EXPECT_EQ(ticks, 6); // the seventh tick gives control back
        EXPECT_EQ(avatar(0)->actGetState(), MG6_STATE_IDLE);
        g()->abMgBoost_[1] = 0;
    }
}

TEST_F(ARENATEST, TheHumanWalksOnBothAxesDashesOnADoublePressAndFollowsTheStylus) {
    start();
    const i32 x = mg->iMg6Left_ + mg->iMg6ArenaW_ / 2, y = mg->iMg6Top_ + mg->iMg6ArenaH_ / 2;
    // No objects, and none spawned: the computer players stand.
    clearObjects();
    mg->iMg6ObjectCount_ = MG6_OBJECTS;
    stand(1, mg->iMg6Left_, mg->iMg6Top_);
    stand(2, mg->iMg6Right_, mg->iMg6Top_);
    // Held up and left: both at once, in the next tick.
    stand(0, x, y);
    g()->aKeysHeld_ = KEY_UP | KEY_LEFT;
    mg->update(63);
    EXPECT_EQ(avatar(0)->actGetState(), MG6_STATE_WALK);
    EXPECT_EQ(avatar(0)->actGetX(), x);
    mg->update(63);
    EXPECT_EQ(avatar(0)->actGetX(), x - 25);
    EXPECT_EQ(avatar(0)->actGetY(), y - 25);
    g()->aKeysHeld_ = 0;
    mg->update(63);
    mg->update(63);
    EXPECT_EQ(avatar(0)->actGetState(), MG6_STATE_IDLE);

    // A double press dashes at 50 a tick for more than a third of the arena.
    stand(0, mg->iMg6Left_, y);
    avatar(0)->actSetProperty(MG6_PROP_GOAL_X, -1);
    avatar(0)->actSetProperty(MG6_PROP_GOAL_Y, -1);
    g()->aKeysDouble_ = KEY_RIGHT;
    mg->update(63);
    g()->aKeysDouble_ = 0;
    EXPECT_EQ(avatar(0)->actGetState(), MG6_STATE_DASH);
    int ticks = 0;
    while (avatar(0)->actGetState() == MG6_STATE_DASH && ticks < 40) mg->update(63), ++ticks;
    EXPECT_GT(avatar(0)->actGetX() - mg->iMg6Left_, mg->iMg6ArenaW_ / 3);
    EXPECT_EQ(prop(0, MG6_PROP_SPEED), 25600);

    // The stylus outside every zone sets a goal the human walks to; on a
    // zone it sets none.
    stand(0, x, y);
    touchAt(x + 100, y + 60);
    for (int i = 0; i < 12; ++i) mg->update(63);
    EXPECT_LE(std::abs(avatar(0)->actGetX() - (x + 100)), 12);
    EXPECT_LE(std::abs(avatar(0)->actGetY() - (y + 60)), 12);
    const TOUCHZONE* power = g()->tchZone(1);
    stand(0, x, y);
    mg->mg6ResetTarget(0);
    touchAt(power->iX_ + 5, power->iY_ + 5);
    for (int i = 0; i < 4; ++i) mg->update(63);
    EXPECT_EQ(avatar(0)->actGetX(), x);
    g()->iTouchPhase_ = TOUCH_NONE;
}

TEST_F(ARENATEST, TheBoostEnds75TicksAfterItBegan) {
    start();
    ASSERT_TRUE(g()->session().mgHasPCookie(0));
    mg->mg6UseBoost(0);
    ASSERT_TRUE(g()->session().mgIsBoosted(0));
    int ticks = 0;
    while (g()->session().mgIsBoosted(0) && ticks < 200) mg->mg6UpdateBoostTimer(0), ++ticks;
    EXPECT_EQ(ticks, 76);
    EXPECT_EQ(prop(0, MG6_PROP_EFFECT), 0);
}

TEST_F(ARENATEST, TheClockEndsTheGameByCatchesEvenAfterALongFrame) {
    struct CASE {
        i32 clock;
        i32 catches[3];
        i32 places[3];
    } cases[] = {
        {999, {2, 2, 1}, {0, 1, 2}},
        {500, {1, 3, 3}, {1, 2, 0}},
        // A frame of over two seconds took the clock from above a second to
        // below minus one: the game still ends.
        {-1500, {0, 4, 0}, {1, 0, 2}},
    };
    start();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.clock);
        g()->session().iMgPhase_ = MG_PHASE_PLAY;
        mg->reset();
        for (i32 p = 0; p < 3; ++p) avatar(p)->actSetProperty(MG6_PROP_CATCHES, c.catches[p]);
        g()->session().iMgTimeLeft_ = 1000;
        mg->update(63);
        ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_PLAY);
        for (i32 p = 0; p < 3; ++p) avatar(p)->actSetProperty(MG6_PROP_CATCHES, c.catches[p]);
        g()->session().iMgTimeLeft_ = c.clock;
        mg->update(63);
        ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(g()->g_aPlaces[i], c.places[i]) << i;
    }
}

TEST_F(ARENATEST, TheDemoIsNotEndedByTheMinigame) {
    enter(MINIGAME_ARENA_CATCH, MG_VARIANT_NORMAL, false, true);
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_DEMO);
    mg = dynamic_cast<ARENACATCH*>(g()->session().pMgRunning_.get());
    g()->session().iMgTimeLeft_ = -1500;
    mg->update(63);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_DEMO);
    // Nobody boosts in the demo.
    g()->session().iMgTimeLeft_ = 5000;
    for (i32 p = 0; p < 3; ++p) avatar(p)->actSetProperty(MG6_PROP_BOOST_AT, 20000);
    for (int i = 0; i < 20; ++i) mg->update(63);
    for (i32 p = 0; p < 3; ++p) EXPECT_FALSE(g()->session().mgIsBoosted(p)) << p;
}
