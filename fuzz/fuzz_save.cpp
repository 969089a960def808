// Fuzz target for the save file and its records: the input is the file as
// the game finds it at start-up. The game checks it, reads every record (the
// board game's of both modes onto a small board of its own), evaluates the
// achievements and writes the records back; whatever the bytes, nothing may
// crash, every field that picks a table entry must be in range, and the file
// must stay whole.
#include "board/tokens.h"
#include "engine/actor.h"
#include "engine/bytestream.h"
#include "fuzz/fuzz_flags.h"
#include "fuzz/fuzz_folder.h"
#include "board/board.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "shell/shell.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder of the file, made at the first input and removed at exit.
void check(bool ok) {
    if (!ok) std::abort();
}

// Six squares on a row: the start, a property of three squares under one
// marker, a plain square and a property of one square; three event objects.
void makeBoard(GAME& g) {
    BOARDPATH& path = g.board().aBoardPath_;
    path.iSquareCount_ = 6;
    path.paSquareFlags_ = {SQUARE_START, SQUARE_PROPERTY, SQUARE_PROPERTY, SQUARE_PROPERTY, 0, SQUARE_PROPERTY};
    path.papSquareActors_ = {-1, 0, 0, 0, -1, 1};
    path.paSquareX_ = {0, 64, 128, 192, 256, 320};
    path.paSquareY_.assign(6, 32);
    for (i32 m = 0; m < 2; ++m) {
        g.board().aBoardScene_.apLayoutActors_.push_back(gameNew<ACTOR>(ACTOR_KIND_BOARD_PROPERTY, 7));
        g.board().brdMarkerInit(g.board().aBoardScene_.apLayoutActors_.back().get());
    }
    for (i32 e = 0; e < 3; ++e) {
        g.board().aiEventObjects_[e] = i32(g.board().aBoardScene_.apLayoutActors_.size());
        g.board().aBoardScene_.apLayoutActors_.push_back(gameNew<ACTOR>(ACTOR_KIND_BOARD_EVENT_OBJECT_A, 8));
    }
    g.board().brdCreateTokens();
}

// What a board game read back may hold: a phase to go on from, players and
// characters that index their tables, squares on the path, owners and
// levels of a property.
void checkBoardGame(GAME& g) {
    check(g.board().iBoardPhase_ == BOARD_PHASE_ROUND_START || g.board().iBoardPhase_ == BOARD_PHASE_TIP);
    check(g.board().iCurrentPlayer_ >= 0 && g.board().iCurrentPlayer_ <= 3);
    check(g.board().iEventCount_ >= 0);
    for (i32 p = 0; p < 3; ++p) {
        check(g.g_aCharacters[p] >= 0 && g.g_aCharacters[p] <= 4);
        const i32 square = g.board().brdTokenGetSquare(g.apTokens_[p].get());
        check(square >= 0 && square < g.board().aBoardPath_.iSquareCount_);
        check(g.apTokens_[p]->actGetProperty(PLAYER_INDEX) == p);
    }
    for (i32 m = 0; m < 2; ++m) {
        const ACTOR* marker = g.board().brdLayoutActor(m);
        const i32 owner = g.board().brdMarkerGetOwner(marker), level = g.board().brdMarkerGetLevel(marker);
        check(owner >= -1 && owner <= 2);
        check(owner == -1 ? level == 0 : level >= 1 && level <= 3);
    }
}

off_t sizeOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

} // namespace

// Inputs past the longest save file the game reads (libFuzzer's flags
// before the command line's, which still rule).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzDefaultFlags(argc, argv, {fuzzSaveMaxLen()});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzzFolder("save") + "/save";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
    hlSetProgramPath(fuzzFolder("save") + "/glimbo");
    hlClearDebugLines(); // kept by the headless platform; not needed here

    const auto gOwner = sysNewGame(480, 800);
    GAME& g = *gOwner;
    sysRegisterSaveRecords(&g);
    g.savInit();
    check(g.iSaveStatus_ >= SAVE_STATUS_WRITE_FAILED && g.iSaveStatus_ <= SAVE_STATUS_OK);
    g.achCreate();
    g.savReadRecord(SAVE_RECORD_SETTINGS);
    g.savReadRecord(SAVE_RECORD_PROGRESS);
    g.savReadRecord(SAVE_RECORD_ACHIEVEMENTS);
    g.iTxtLanguageCount_ = 3;
    g.savReadRecord(SAVE_RECORD_LANGUAGE);

    check(g.iSoundMode_ >= 0 && g.iSoundMode_ <= 3);
    check(g.iLanguageIndex_ >= -1 && g.iLanguageIndex_ < 3);
    check(g.byGameMode_ >= 0 && g.byGameMode_ <= 3);
    check(g.byMinigameChoice_ >= 0 && g.byMinigameChoice_ <= 12);
    check(g.byMinigameOption_ >= 0 && g.byMinigameOption_ <= 2);
    check(g.byStoryBoard_ <= 2 && g.bySingleBoard_ <= 2);
    check(static_cast<s8>(g.byBoardsUnlocked_) >= 1);
    for (u8 state : g.pbyAchievements_) check(state <= ACH_SHOWN);

    makeBoard(g);
    for (u8 story : {1, 0}) {
        g.bStoryMode_ = story;
        g.savReadRecord(SAVE_RECORD_BOARD_GAME);
        checkBoardGame(g);
    }

    g.iGameState_ = STATE_BOARD;
    g.achEvaluate();
    for (int i = 0; i < ACH_COUNT + 1 && g.achIsPopupOpen(); ++i) {
        g.aKeysPressed_ = KEY_CONFIRM;
        g.achUpdatePopup();
    }
    check(!g.achIsPopupOpen());
    g.savWriteRecord(SAVE_RECORD_SETTINGS);
    g.savWriteRecord(SAVE_RECORD_PROGRESS);
    g.savWriteRecord(SAVE_RECORD_ACHIEVEMENTS);
    g.savWriteRecord(SAVE_RECORD_BOARD_GAME);
    // Whatever the file was, a regular file is whole after a good save, and
    // no temporary file is left beside it.
    if (g.iSaveStatus_ == SAVE_STATUS_OK) check(sizeOf(path) >= SAVE_FILE_SIZE);
    check(sizeOf(path + ".tmp") < 0);
    g.achRelease();
    return 0;
}
