// Floor paint: three boosted movers painting, the clock held.
#include "minigames/session/session.h"
#include "bench/frames.h"
#include "minigames/floor_paint/floor_paint.h"

namespace {

bool busiest(GAME* game, MINIGAME* minigame, int) {
    auto* mg = dynamic_cast<FLOORPAINT*>(minigame);
    game->session().iMgTimeLeft_ = 30000;
    for (i32 p = 0; p < 3; ++p) {
        // Set again on each call, so every play frame starts with the boost at 50, whatever the
        // frame before left of it.
        mg->papMg2Movers_[size_t(p)]->actSetProperty(MG2_PROP_BOOST, 50);
        game->abMgBoost_[p] = 1;
    }
    // No call asks for a fresh start.
    return true;
}

} // namespace

GLIMBO_MINIGAME_FRAME(MINIGAME_FLOOR_PAINT, "floor paint", busiest)
