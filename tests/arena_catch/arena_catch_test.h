// The arena catch under test: entered through the session and brought to
// play, with helpers that place objects and players where a test wants them.
#pragma once

#include "minigames/session/session.h"
#include "minigames/arena_catch/arena_catch.h"
#include "tests/support/mgsession.h"

class ARENATEST : public MGTEST {
protected:
    void start() {
        enter(MINIGAME_ARENA_CATCH);
        ASSERT_TRUE(untilPlay());
        mg = dynamic_cast<ARENACATCH*>(g()->session().pMgRunning_.get());
        ASSERT_NE(mg, nullptr);
    }
    ACTOR* avatar(i32 p) const { return mg->avatar(p); }
    ACTOR* object(i32 i) const { return mg->object(i); }
    i32 prop(i32 p, i32 i) const { return mg->prop(p, i); }
    // Frees every object slot.
    void clearObjects() {
        for (i32 i = 0; i < MG6_OBJECTS; ++i)
            if (mg->inPlay(i)) mg->mg6RemoveObject(i);
    }
    // Puts object i in play, falling, at (x, y) with its landing point at gy.
    void place(i32 i, i32 x, i32 y, i32 gy, bool special = false) {
        ACTOR* o = object(i);
        if (!mg->inPlay(i)) ++mg->iMg6ObjectCount_;
        o->actSetProperty(MG6_OBJ_BOUNCES, 0);
        o->actSetProperty(MG6_OBJ_SPECIAL, special ? 1 : 0);
        o->actSetProperty(MG6_OBJ_GROUND_Y, gy);
        o->actSetProperty(MG6_OBJ_START_Y, gy - 200);
        o->actSetProperty(MG6_OBJ_SPEED, 0);
        o->actSetState(MG6_OBJ_FALLING);
        o->actSetAnimation(special ? 9 : 5);
        o->actSetPos(x, y);
    }
    // Player p idle at (x, y), far from the others.
    void stand(i32 p, i32 x, i32 y) {
        avatar(p)->actSetPos(x, y);
        avatar(p)->actSetState(MG6_STATE_IDLE);
    }
    // The two others out of the way, in the arena's far corners.
    void parkOthers(i32 p) {
        for (i32 q = 0; q < 3; ++q)
            if (q != p) stand(q, q == 1 ? mg->iMg6Left_ : mg->iMg6Right_, mg->iMg6Bottom_);
    }

    // The stylus held at (x, y).
    void touchAt(i32 x, i32 y) {
        g()->iTouchPhase_ = TOUCH_HELD;
        g()->iTouchX_ = x;
        g()->iTouchY_ = y;
    }

    ARENACATCH* mg = nullptr;
};

