// The pad race under test: entered through the session and brought to play.
#pragma once

#include "minigames/session/session.h"
#include "minigames/pad_race/pad_race.h"
#include "tests/support/mgsession.h"

class PADRACETEST : public MGTEST {
protected:
    void SetUp() override {
        MGTEST::SetUp();
        enter(MINIGAME_PAD_RACE);
        ASSERT_TRUE(untilPlay());
        ASSERT_NE(mg(), nullptr);
    }
    PADRACE* mg() const { return dynamic_cast<PADRACE*>(g()->session().pMgRunning_.get()); }
    ACTOR* avatar(i32 p) const { return g()->session().papMgAvatars_[p].get(); }
    ACTOR* pad(i32 k) const { return mg()->mg9Pad(k); }
    // Puts a player standing on a floor at x; the pads see it at once.
    void stand(i32 p, i32 floor, i32 x) {
        ACTOR* a = avatar(p);
        a->actSetState(MG9_STATE_IDLE);
        a->actSetPos(x, mg()->paMg9FloorY_[size_t(floor)]);
        a->actSetProperty(MG9_PROP_FLOOR, floor);
        a->actSetProperty(MG9_PROP_HOLD, 0);
        mg()->mg9UpdatePads();
    }
    void standAtPad(i32 p, i32 k) { stand(p, mg()->mg9PadFloor(k), mg()->mg9PadX(k)); }
    // The computer players out of the way: finished on nothing.
    void parkComputers() {
        for (i32 p = 1; p < 3; ++p) {
            avatar(p)->actSetState(MG9_STATE_FINISHED);
            avatar(p)->actSetPos(0, mg()->paMg9FloorY_[0]);
            avatar(p)->actSetProperty(MG9_PROP_FLOOR, 0);
        }
    }
    // Moves a launched player through its hold and flight until it stands
    // again (or frames run out); the frames it took.
    int fly(i32 p, int maxFrames = 400) {
        ACTOR* a = avatar(p);
        a->actSetProperty(MG9_PROP_HOLD, 0);
        int n = 0;
        while (n < maxFrames && (a->actGetState() == MG9_STATE_FLY || a->actGetState() == MG9_STATE_FALL)) {
            mg()->mg9MovePlayer(a);
            ++n;
        }
        return n;
    }
};
