// Fuzz target for saved games played on: the input is the save file, with
// its written flag set and good settings (sound off, the first language) so
// that every run comes to the menus (through the save-failure prompt,
// answered to go on, where the file cannot be rewritten: a save longer than
// the game reads, as the input may be). The game starts on it, continues
// the board game saved in the mode the progress says (the story when one
// is saved, else the single board) on the sample board it names, and plays
// a few hundred frames by a fixed script of taps: confirm and yes on the
// board (held while the tokens walk, so they walk fast; the catching dice
// tapped in their shaft), in a minigame through its instructions and
// results and its own zones in turn, until a screen outside a minigame's
// play stays the same too long. Nothing reads the pictures, so the
// game draws only the frames fuzz/fuzz_drawing.h picks. Nothing may crash or
// overflow; a record the game took up must come back as one it takes up
// again, so continuing never loses a board game the game itself saved; and
// the same save must give the same game: the first input is played twice,
// and again every few hundred inputs, with the same end, and the first and
// every few hundredth input are played again drawing every frame, with the
// same end. The games of a process share the art decoded for the first
// (engine/artcache.h); the first input is played once more with the art
// decoded anew and must end the same, through the same pictures.
#include "board/save_record.h"
#include "board/tokens.h"
#include "engine/actor.h"
#include "engine/artcache.h"
#include "engine/bytestream.h"
#include "fuzz/fuzz_blocks.h"
#include "fuzz/fuzz_drawing.h"
#include "fuzz/fuzz_flags.h"
#include "fuzz/fuzz_folder.h"
#include "board/board.h"
#include "minigames/session/session.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "shell/shell.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kFrames = 400;
// A screen outside a minigame's play that stays the same this many frames
// is one the script does not get past (a walk or a dice roll takes a few
// dozen): the frames after it run the same code again, and the play ends.
constexpr int kStillFrames = 128;
constexpr size_t kSettingsAt = 13; // slot 0
constexpr uint8_t kSettings[6] = {0, 0, 0, 1, 0, 0};
// The first input is played again after this many others, and the last of
// them again drawing every frame.
constexpr uint64_t kReplayEvery = 500;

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

// The frames drawn: all of them, or those DRAWCHOICE picks.
bool s_drawAll = false;
DRAWCHOICE s_drawChoice;

bool drawFrame(const GAME& g) { return s_drawAll || s_drawChoice.choose(g); }

struct DIGEST {
    uint64_t h = 1469598103934665603ull;
    void add(const uint8_t* p, size_t n) {
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
    void add(uint64_t v) {
        for (int b = 0; b < 8; ++b) add(reinterpret_cast<const uint8_t*>(&v) + b, 1);
    }
};

// With pictures asked for, each frame's picture goes into this digest.
DIGEST* s_shown = nullptr;

void tick(uint32_t ms = SHELL_FRAME_MS) {
    hlAdvance(ms);
    sysTick();
    if (s_shown) {
        const std::vector<uint16_t>& shown = hlLastPicture();
        s_shown->add(std::hash<std::string_view>()(
            std::string_view(reinterpret_cast<const char*>(shown.data()), shown.size() * sizeof(uint16_t))));
    }
}

// The clock's step for the next frame: a minigame's demo and countdown run
// on the clock alone (six and four seconds, whatever is tapped), so their
// frames take four times as long; everything else has the shortest frame.
uint32_t frameStep(const GAME* g) {
    const bool timed = g->iGameState_ == STATE_MINIGAME && (g->session().iMgPhase_ == MG_PHASE_DEMO || g->session().iMgPhase_ == MG_PHASE_COUNTDOWN);
    return timed ? 4 * SHELL_FRAME_MS : SHELL_FRAME_MS;
}

void touch(PLATEVENTTYPE type, i32 x, i32 y) {
    PLATEVENT ev;
    ev.type = type;
    ev.x = x;
    ev.y = y;
    sysWndProc(ev);
}

// The centre of a zone of the current screen, when it has one.
const TOUCHZONE* liveZone(GAME* g, i32 slot) {
    const TOUCHZONE* z = g->tchZone(slot);
    return z && slot < g->iTouchZoneCount_ && z->iKind_ != TOUCH_ZONE_OFF ? z : nullptr;
}

void tapZone(GAME* g, i32 slot) {
    if (const TOUCHZONE* z = liveZone(g, slot))
        for (PLATEVENTTYPE type : {PLATEV_TOUCH_DOWN, PLATEV_TOUCH_UP}) touch(type, z->iX_ + z->iW_ / 2, z->iY_ + z->iH_ / 2);
}

// Holds the confirm zone down (or lets it go); true when that changed.
bool holdConfirm(GAME* g, bool hold, bool* holding) {
    if (hold == *holding) return false;
    const TOUCHZONE* z = liveZone(g, 1);
    if (hold && !z) return false;
    const i32 x = z ? z->iX_ + z->iW_ / 2 : 0, y = z ? z->iY_ + z->iH_ / 2 : 0;
    touch(hold ? PLATEV_TOUCH_DOWN : PLATEV_TOUCH_UP, x, y);
    *holding = hold;
    return true;
}

bool refused() {
    for (const std::string& line : hlDebugLines())
        if (line.find("Board record refused") != std::string::npos) return true;
    return false;
}

// The catching dice stop only on a tap inside their shaft.
void tapShaft(GAME* g) {
    const BOARDDICE& dice = g->board().aDice_;
    if (dice.iShaftRight_ - dice.iShaftLeft_ < 2) return;
    for (PLATEVENTTYPE type : {PLATEV_TOUCH_DOWN, PLATEV_TOUCH_UP})
        touch(type, (dice.iShaftLeft_ + dice.iShaftRight_) / 2, g->iScreenH_ / 2);
}

// The save-failure prompt (a save longer than the game reads is never
// rewritten, a damaged one may not be) is a screen of the game like the
// others: the script goes on without saving, as a player may, with a tap
// at the bottom of the screen's left half on every fourth frame i (a tap's
// release lands two frames after its press).
bool answerPrompt(GAME* g, int i) {
    if (g->bySavePrompt_ == SAVE_PROMPT_NONE) return false;
    if (i % 4 == 0)
        for (PLATEVENTTYPE type : {PLATEV_TOUCH_DOWN, PLATEV_TOUCH_UP}) touch(type, g->iScreenW_ / 4, g->iScreenH_ - 1);
    return true;
}

// The script's input for frame i, before the frame runs.
void scriptStep(GAME* g, int i, bool* holding) {
    if (g->bySavePrompt_ != SAVE_PROMPT_NONE) {
        if (!holdConfirm(g, false, holding)) answerPrompt(g, i);
        return;
    }
    const bool board = g->iGameState_ == STATE_BOARD && g->iInputBlock_ == 0;
    const i32 player = g->board().iCurrentPlayer_;
    const bool atStart = player >= 0 && player < PLAYER_COUNT && g->apTokens_[size_t(player)] &&
                         g->apTokens_[size_t(player)]->actGetState() == TOKEN_STATE_AT_START;
    // The tokens walk fast while the confirm is held; the stop at the start
    // and an achievement's popup wait for a tap.
    if (holdConfirm(g, board && g->board().iBoardPhase_ == BOARD_PHASE_MOVE && !atStart && !g->achIsPopupOpen(), holding)) return;
    if (*holding) return;
    if (board && i % 7 == 0) {
        if (g->board().iBoardPhase_ == BOARD_PHASE_DICE && g->board().aDice_.iDiceVariant_ == DICE_VARIANT_CATCH) tapShaft(g);
        else tapZone(g, g->board().iBoardPhase_ == BOARD_PHASE_CONFIRM ? 3 : 1); // yes, confirm
    }
    if (g->iGameState_ == STATE_MINIGAME && g->iInputBlock_ == 0 && i % 5 == 0) {
        // Through the instructions and the results; in play the
        // minigame's own zones, which follow the session's first three.
        const i32 zones = g->iTouchZoneCount_;
        if (g->session().iMgPhase_ == MG_PHASE_RESULTS) tapZone(g, 0);
        else if (g->session().iMgPhase_ == MG_PHASE_PLAY && zones > 3) tapZone(g, 3 + (i / 5) % (zones - 3));
        else tapZone(g, 1);
    }
}


// Plays one save, drawing the frames DRAWCHOICE picks or all of them; a
// digest of where the game ended, with the picture of every frame when asked.
uint64_t playSave(const uint8_t* data, size_t size, bool drawAll = false, bool picture = false) {
    std::vector<uint8_t> file(data, data + size);
    if (file.size() < size_t(SAVE_FILE_SIZE)) file.resize(size_t(SAVE_FILE_SIZE), 0);
    file[0] = 1;
    for (size_t i = 0; i < sizeof kSettings; ++i) file[kSettingsAt + i] = kSettings[i];
    const std::string& dir = installFolder();
    const std::string save = dir + "/save";
    FILE* f = std::fopen(save.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);

    sysResetShell();
    hlReset();
    hlKeepPictures(picture);
    hlSetProgramPath(dir + "/glimbo");
    hlSeedRandom(size);
    if (!sysCreateGame(GAME_INITIAL_WIDTH, GAME_INITIAL_HEIGHT)) return 0;
    DIGEST shown;
    s_shown = picture ? &shown : nullptr;
    s_drawAll = drawAll;
    s_drawChoice = DRAWCHOICE();
    g_pGame->pfnDrawFrame_ = drawFrame;
    GAME* g = g_pGame.get();
    for (int i = 0; i < 800 && g->iGameState_ != STATE_MENU; ++i) {
        answerPrompt(g, i);
        tick();
    }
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

    bool holding = false;
    SCREEN screen = screenOf(*g);
    for (int i = 0, still = 0; i < kFrames && still < kStillFrames; ++i) {
        scriptStep(g, i, &holding);
        tick(frameStep(g));
        const SCREEN now = screenOf(*g);
        const bool playing = g->iGameState_ == STATE_MINIGAME && g->session().iMgPhase_ == MG_PHASE_PLAY;
        still = now == screen && !playing ? still + 1 : 0;
        screen = now;
    }

    DIGEST d;
    for (i32 v : {g->iGameState_, g->iNextGameState_, g->board().iBoardPhase_, g->session().iMgPhase_, g->iFrameCounter_})
        d.add(uint64_t(uint32_t(v)));
    d.add(hlTime());
    d.add(hlRandomCount());
    // The record saved since is one a continue takes up.
    if (continued && g->iGameState_ == STATE_BOARD && g->board().iBoardIndex_ >= 0) {
        const BOARDRECORD saved = g->board().brdGatherRecord();
        check(brdCheckRecord(saved, g->board().aBoardPath_.iSquareCount_) == nullptr);
        BYTESTREAM bytes;
        bytes.bsConstructSized(SAVE_SLOT_SIZE);
        brdWriteRecord(saved, &bytes);
        d.add(bytes.bsData(), size_t(bytes.iPos_));
        if (std::unique_ptr<BYTESTREAM> slot = g->savLoadSlot(g->savRecordSlot(SAVE_RECORD_BOARD_GAME))) {
            const BOARDRECORD r = brdReadRecord(slot.get(), g->board().brdPropertySquareCount());
            check(brdCheckRecord(r, g->board().aBoardPath_.iSquareCount_) == nullptr);
        }
    }
    s_shown = nullptr;
    d.add(shown.h);
    sysShutdownGame();
    sysResetShell();
    hlReset();
    if ((f = std::fopen(save.c_str(), "rb"))) {
        uint8_t buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) d.add(buf, n);
        std::fclose(f);
    }
    return d.h;
}

} // namespace

// The address checks' defaults for this target (ASAN_OPTIONS still rules):
// every input makes a game and frees it, so the allocator's bookkeeping
// weighs. Freed blocks are held back from reuse for 16 MB of frees, not the
// default 256, which still spans a game's frees of a few frames, so a use
// after free is caught, and keeps the process at a third of the memory (the
// kept large blocks stay marked freed longer, fuzz/fuzz_blocks.h, which also
// names the fill of a new block it follows); allocation stacks are kept 8 calls deep
// instead of 30.
extern "C" const char* __asan_default_options() { return FUZZ_BLOCKS_CHECKER_OPTIONS ":malloc_context_size=8"; }

// libFuzzer's own defaults for this target: inputs past the longest save
// file the game reads, and no entropic schedule (every input runs a whole
// game and reaches ten thousand features, and weighing each of them took a
// sixth of the time, with no more edges found in equal-time runs than
// without it).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzDefaultFlags(argc, argv, {"-entropic=0", fuzzSaveMaxLen()});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first input, kept to be played again: a game left over from an
    // earlier input (a member not reset, the shell's or the backend's state)
    // would end it differently. Logic that depends on what is drawn would
    // end an input drawn every frame differently: the first and every
    // few hundredth are. The games share the decoded art: the first input
    // also ends the same, through the same pictures, with the art decoded
    // anew.
    static std::vector<uint8_t> first;
    static uint64_t firstDigest = 0;
    static uint64_t runs = 0;
    if (runs == 0) artCacheSwitch(true);
    const uint64_t digest = playSave(data, size);
    if (runs++ == 0) {
        first.assign(data, data + size);
        firstDigest = digest;
        check(playSave(first.data(), first.size()) == firstDigest);
        check(playSave(data, size, true) == digest);
        const uint64_t shared = playSave(data, size, true, true);
        artCacheSwitch(false);
        const uint64_t decoded = playSave(data, size, true, true);
        artCacheSwitch(true);
        check(shared == decoded);
    } else if (runs % kReplayEvery == 0) {
        check(playSave(first.data(), first.size()) == firstDigest);
        check(playSave(data, size, true) == digest);
    }
    return 0;
}
