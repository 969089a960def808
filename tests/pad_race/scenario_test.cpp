// The pad race from the minigame menu and back, in both orientations.
#include "minigames/session/session.h"
#include "minigames/pad_race/pad_race.h"
#include "tests/support/menu_scenario.h"

namespace {

// The human walks to the nearest pad that leads up and launches from it.
bool climber(GAME* g, int n, i32* slot) {
    const auto* mg = dynamic_cast<const PADRACE*>(g->session().pMgRunning_.get());
    const ACTOR* human = g->session().papMgAvatars_[0].get();
    if (!mg || !human || n % 2) return false;
    const i32 state = human->actGetState();
    if (state != MG9_STATE_IDLE && state != MG9_STATE_WALK) return false;
    const i32 f = human->actGetProperty(MG9_PROP_FLOOR);
    if (f <= 0 || f >= MG9_FLOORS) return false;
    i32 best = -1;
    for (i32 k = mg->paMg9FirstPad_[size_t(f)]; k < mg->paMg9FirstPad_[size_t(f)] + mg->paMg9PadsPerFloor_[size_t(f)];
         ++k)
        if (mg->mg9PadProp(k, MG9_PAD_LAND_FLOOR) < f &&
            (best < 0 || std::abs(mg->mg9PadX(k) - human->actGetX()) < std::abs(mg->mg9PadX(best) - human->actGetX())))
            best = k;
    if (best < 0) best = mg->paMg9FirstPad_[size_t(f)] + (n / 40) % mg->paMg9PadsPerFloor_[size_t(f)];
    if (human->actGetProperty(MG9_PROP_PAD) == best) {
        *slot = 5;
        return true;
    }
    *slot = mg->mg9PadX(best) < human->actGetX() ? 3 : 4;
    return true;
}

GLIMBO_SCENARIO_CASES(PadRace, SCENARIOCASE{.name = "PadRace", .id = MINIGAME_PAD_RACE, .taps = climber, .maxPlay = 4000});

} // namespace
