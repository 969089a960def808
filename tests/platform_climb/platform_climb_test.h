// The platform climb under test: entered through the session and brought to
// play, with helpers that lay rows out by queued draws and place platforms.
#pragma once

#include "minigames/session/session.h"
#include "minigames/platform_climb/platform_climb.h"
#include "tests/support/mgsession.h"

#include <vector>

class MG8TEST : public MGTEST {
protected:
    // Queues the draws of laying out a row as layout k (the layout, then a
    // look per platform) and 'more' zeros after them.
    static void queueLayout(i32 drawn, i32 laid, i32 more = 0) {
        std::vector<u32> values{u32(drawn)};
        for (i32 j = 0; j < 3; ++j)
            if (MG8_ROW_LAYOUTS[laid][j] != -1) values.push_back(0);
        values.insert(values.end(), size_t(more), 0);
        hlQueueRandom(values);
    }
    void start(i32 variant = MG_VARIANT_NORMAL) {
        enter(MINIGAME_PLATFORM_CLIMB, variant);
        ASSERT_TRUE(untilPlay());
        mg = dynamic_cast<PLATFORMCLIMB*>(g()->session().pMgRunning_.get());
        ASSERT_NE(mg, nullptr);
    }
    ACTOR* avatar(i32 p) { return g()->session().papMgAvatars_[p].get(); }
    ACTOR* platform(i32 r, i32 j) { return mg->papMg8Rows_[size_t(r)][size_t(j)].get(); }
    // Every platform out of the way but (r, j), placed at pixel (x, y).
    void only(i32 r, i32 j, i32 x, i32 y) {
        for (auto& row : mg->papMg8Rows_)
            for (auto& p : row) p->actSetAnimation(-1);
        platform(r, j)->actSetAnimation(0);
        platform(r, j)->actSetPos(x, y);
    }
    i32 prop(ACTOR* a, i32 i) { return a->actGetProperty(i); }

    PLATFORMCLIMB* mg = nullptr;
};
