// Fuzz target for saved games played on: the input is the save file, with
// its written flag set and good settings (sound off, the first language) so
// that every run comes to the menus. The game starts on it, continues the
// board game saved in the mode the progress says (the story when one is
// saved, else the single board) on the sample board it names, and plays a
// few hundred frames by a fixed script of taps: confirm and yes on the
// board, in a minigame through its instructions and results and its own
// zones in turn. Nothing may crash or overflow; and a record the game took
// up must come back as one it takes up again, so continuing never loses a
// board game the game itself saved.
#include "board/save_record.h"
#include "engine/bytestream.h"
#include "fuzz/fuzz_folder.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "shell/shell.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kFrames = 400;
constexpr size_t kSettingsAt = 13; // slot 0
constexpr uint8_t kSettings[6] = {0, 0, 0, 1, 0, 0};

void check(bool ok) {
    if (!ok) std::abort();
}

// The install folder: RES is the build's sample data.
const std::string& installFolder() {
    static const std::string dir = [] {
        const std::string d = fuzzFolder("save_play");
        std::error_code ec;
        std::filesystem::create_symlink(std::string(GLIMBO_GAME_DIR) + "/RES", d + "/RES", ec);
        return d;
    }();
    return dir;
}

void tick() {
    hlAdvance(63);
    sysTick();
}

void tap(i32 x, i32 y) {
    for (PLATEVENTTYPE type : {PLATEV_TOUCH_DOWN, PLATEV_TOUCH_UP}) {
        PLATEVENT ev;
        ev.type = type;
        ev.x = x;
        ev.y = y;
        sysWndProc(ev);
    }
}

// Taps the centre of a zone of the current screen, when it has one.
void tapZone(GAME* g, i32 slot) {
    const TOUCHZONE* z = g->tchZone(slot);
    if (z && slot < g->iTouchZoneCount_ && z->iKind_ != TOUCH_ZONE_OFF) tap(z->iX_ + z->iW_ / 2, z->iY_ + z->iH_ / 2);
}

bool refused() {
    for (const std::string& line : hlDebugLines())
        if (line.find("Board record refused") != std::string::npos) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> file(data, data + size);
    if (file.size() < size_t(SAVE_FILE_SIZE)) file.resize(size_t(SAVE_FILE_SIZE), 0);
    file[0] = 1;
    for (size_t i = 0; i < sizeof kSettings; ++i) file[kSettingsAt + i] = kSettings[i];
    const std::string& dir = installFolder();
    FILE* f = std::fopen((dir + "/save").c_str(), "wb");
    if (!f) return 0;
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);

    sysResetShell();
    hlReset();
    hlSetProgramPath(dir + "/glimbo");
    hlSeedRandom(size);
    if (!sysCreateGame(GAME_INITIAL_WIDTH, GAME_INITIAL_HEIGHT)) return 0;
    GAME* g = g_pGame;
    for (int i = 0; i < 800 && g->iGameState_ != STATE_MENU; ++i) tick();
    check(g->iGameState_ == STATE_MENU);

    // Continue, as the menus do.
    g->bStoryMode_ = g->bStorySaved_ ? 1 : 0;
    g->iStartBoard_ = g->bStoryMode_ ? g->byStoryBoard_ : g->bySingleBoard_;
    g->bNewGame_ = 0;
    g->iBoardReturn_ = BOARD_RETURN_NONE;
    hlClearDebugLines();
    g->gameRequestState(STATE_BOARD_LOADING);
    for (int i = 0; i < 80 && g->iGameState_ != STATE_BOARD; ++i) tick();
    const bool continued = g->iGameState_ == STATE_BOARD && !refused();

    for (int i = 0; i < kFrames; ++i) {
        if (g->iGameState_ == STATE_BOARD && g->iInputBlock_ == 0 && i % 7 == 0)
            tapZone(g, g->iBoardPhase_ == BOARD_PHASE_CONFIRM ? 3 : 1); // yes, confirm
        if (g->iGameState_ == STATE_MINIGAME && g->iInputBlock_ == 0 && i % 5 == 0) {
            // Through the instructions and the results; in play the
            // minigame's own zones, which follow the session's first three.
            const i32 zones = g->iTouchZoneCount_;
            if (g->iMgPhase_ == MG_PHASE_RESULTS) tapZone(g, 0);
            else if (g->iMgPhase_ == MG_PHASE_PLAY && zones > 3) tapZone(g, 3 + (i / 5) % (zones - 3));
            else tapZone(g, 1);
        }
        tick();
    }

    // The record saved since is one a continue takes up.
    if (continued && g->iGameState_ == STATE_BOARD && g->iBoardIndex_ >= 0) {
        const BOARDRECORD saved = g->brdGatherRecord();
        check(brdCheckRecord(saved, g->aBoardPath_.iSquareCount_) == nullptr);
        if (std::unique_ptr<BYTESTREAM> slot = g->savLoadSlot(g->savRecordSlot(SAVE_RECORD_BOARD_GAME))) {
            const BOARDRECORD r = brdReadRecord(slot.get(), g->brdPropertySquareCount());
            check(brdCheckRecord(r, g->aBoardPath_.iSquareCount_) == nullptr);
        }
    }
    sysShutdownGame();
    sysResetShell();
    hlReset();
    return 0;
}
