// The hole whack under test: entered through the session in a look and
// brought to play, with helpers that quieten the pieces a test does not
// look at and step the minigame's own tick.
#pragma once

#include "minigames/session/session.h"
#include "minigames/hole_whack/hole_whack.h"
#include "platform/headless/headless.h"
#include "tests/support/mgsession.h"

class HOLEWHACKTEST : public MGTEST {
protected:
    void SetUp() override {
        MGTEST::SetUp();
        enter(MINIGAME_HOLE_WHACK);
        ASSERT_TRUE(untilPlay());
        ASSERT_NE(mg(), nullptr);
    }
    HOLEWHACK* mg() const { return dynamic_cast<HOLEWHACK*>(g()->session().pMgRunning_.get()); }
    ACTOR* hammer(i32 p) const { return mg()->mg10Hammer(p); }
    ACTOR* target(i32 i) const { return mg()->mg10Target(i); }
    ACTOR* centre() const { return mg()->pMg10Centre_.get(); }
    i32 state(i32 i) const { return target(i)->actGetProperty(MG10_TARGET_STATE); }
    i32 timer(i32 i) const { return target(i)->actGetProperty(MG10_TARGET_TIMER); }
    // Every target waiting for ever, the computer hammers idle for ever.
    void quiet() {
        for (i32 i = 0; i < MG10_TARGETS; ++i) setTarget(i, MG10_TARGET_WAIT, 100000);
        for (i32 p = 1; p < 3; ++p) hammer(p)->actSetProperty(MG10_HAMMER_COUNTDOWN, 100000);
    }
    // A target in a state with its timer, where that state keeps it.
    void setTarget(i32 i, i32 s, i32 t) {
        ACTOR* a = target(i);
        a->actSetProperty(MG10_TARGET_STATE, s);
        a->actSetProperty(MG10_TARGET_TIMER, t);
        const MG10POINT& p = s == MG10_TARGET_UP       ? mg()->g_apMg10HolePoints[size_t(i)]
                             : s == MG10_TARGET_AT_CENTRE ? mg()->g_apMg10HolePoints[MG10_CENTRE_HOLE]
                                                          : mg()->g_apMg10EntryPoints[size_t(i)];
        a->actSetPos(p.iX_, p.iY_);
        a->actSetAnimation(s == MG10_TARGET_HIT ? MG10_ANIM_TARGET_HIT : MG10_ANIM_TARGET);
    }
    // One play tick of the minigame with these keys pressed.
    void tick(KEYMASK keys = 0) {
        g()->aKeysPressed_ = keys;
        mg()->mg10UpdatePlay();
        g()->aKeysPressed_ = 0;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick();
    }
    // Ticks until target i is in state s (false when it is not within n).
    bool until(i32 i, i32 s, int n) {
        for (int k = 0; k < n && state(i) != s; ++k) tick();
        return state(i) == s;
    }
};

// The hole whack in either orientation: the parameter says landscape.
class HOLEWHACKTURNED : public MGTEST, public ::testing::WithParamInterface<bool> {
protected:
    // Turns the screen to 800 x 480 when the parameter says landscape, then
    // enters the hole whack and brings it to play; null when play never comes.
    HOLEWHACK* enterTurned() {
        if (GetParam()) {
            hlSetScreenSize(800, 480);
            hlPushEvent(PLATEVENT{PLATEV_ACTIVATE, 0, 0});
            frames(2);
        }
        enter(MINIGAME_HOLE_WHACK);
        if (!untilPlay()) return nullptr;
        return dynamic_cast<HOLEWHACK*>(g()->session().pMgRunning_.get());
    }
};
