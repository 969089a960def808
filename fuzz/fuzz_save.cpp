// Fuzz target for the save file and its records: the input is the file as
// the game finds it at start-up. The game checks it, reads every record,
// evaluates the achievements and writes the records back; whatever the bytes,
// nothing may crash, every field that picks a table entry must be in range,
// and the file must stay whole.
#include "engine/bytestream.h"
#include "fuzz/fuzz_folder.h"
#include "game/game.h"
#include "platform/headless/headless.h"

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

off_t sizeOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzzFolder("save") + "/save";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
    hlSetProgramPath(fuzzFolder("save") + "/glimbo");
    hlClearDebugLines(); // kept by the headless platform; not needed here

    GAME g(480, 800);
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
    // Whatever the file was, a regular file is whole after a good save, and
    // no temporary file is left beside it.
    if (g.iSaveStatus_ == SAVE_STATUS_OK) check(sizeOf(path) >= SAVE_FILE_SIZE);
    check(sizeOf(path + ".tmp") < 0);
    g.achRelease();
    return 0;
}
