// Pump burst from the minigame menu and back, in both orientations: the
// human taps the pump zone one to three times a turn and then the pass zone.
#include "minigames/session/session.h"
#include "minigames/pump_burst/pump_burst.h"
#include "tests/support/menu_scenario.h"

#include <filesystem>
#include <fstream>

namespace {

bool pumper(GAME* g, int n, i32* slot) {
    const auto* mg = dynamic_cast<const PUMPBURST*>(g->session().pMgRunning_.get());
    if (!mg || mg->iMgTurnPlayer_ != 0 || mg->iMg5State_ != MG5_STATE_DECIDE || n % 2 != 0) return false;
    *slot = mg->iMg5TurnPumps_ < 1 + (n / 10) % 3 ? 3 : 4;
    return true;
}

GLIMBO_SCENARIO_CASES(PumpBurst, SCENARIOCASE{.name = "PumpBurst", .id = MINIGAME_PUMP_BURST, .taps = pumper, .maxPlay = 4000});

// The save that unlocks pump burst and arena catch, written beside the
// shots to try them in the game (copied to build/game/save, or given to the
// play tool with --save); a game started from it has both open.
TEST(PumpBurstSave, UnlocksPumpBurstAndArenaCatch) {
    SAVEFILEFIELDS save;
    SAVESETTINGSFIELDS settings;
    settings.language = 0;
    save.slots[0] = writeSaveSettings(settings);
    SAVEPROGRESSFIELDS progress;
    progress.unlockedMask = (1u << MINIGAME_PUMP_BURST) | (1u << MINIGAME_ARENA_CATCH);
    save.slots[1] = writeSaveProgress(progress);
    const std::vector<uint8_t> bytes = writeSaveFile(save);
    const std::filesystem::path shots = std::filesystem::path(GLIMBO_GAME_DIR).parent_path() / "shots";
    std::filesystem::create_directories(shots);
    INSTALLDIR install;
    for (const std::string& path : {(shots / "mg5_6_unlocked.save").string(), install.path() + "/save"})
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    HARNESS h(install.path());
    ASSERT_TRUE(h.tickUntilState(STATE_MENU, 400));
    EXPECT_TRUE(h->session().mgIsUnlocked(MINIGAME_PUMP_BURST, 0));
    EXPECT_TRUE(h->session().mgIsUnlocked(MINIGAME_ARENA_CATCH, 0));
    EXPECT_FALSE(h->session().mgIsUnlocked(MINIGAME_ROW_DROP, 0));
}

} // namespace
