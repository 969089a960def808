// The floor paint's busiest play frame: the whole floor drawn, all three
// movers on the boosted brush with their riders and glows, the clock kept
// from running out.
#include "bench/mg_frame.h"
#include "minigames/floor_paint/floor_paint.h"

namespace {

void busiest(GAME* game, MINIGAME* minigame, int) {
    auto* mg = dynamic_cast<FLOORPAINT*>(minigame);
    game->iMgTimeLeft_ = 30000;
    for (i32 p = 0; p < 3; ++p) {
        mg->papMg2Movers_[size_t(p)]->actSetProperty(MG2_PROP_BOOST, 50);
        game->abMgBoost_[p] = 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    MGBENCH bench(MINIGAME_FLOOR_PAINT, busiest);
    return bench.main(argc, argv, "floor paint");
}
