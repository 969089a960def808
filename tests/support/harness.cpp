// The headless game harness.
#include "frontend/frontend.h"
#include "tests/support/harness.h"

#include "tests/support/installdir.h"
#include "tests/support/shots.h"

#include "engine/canvas.h"
#include "shell/shell.h"
#include "tools/writers/pngfile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

// Drives the game without a window: the constructor resets shell and platform and creates the
// game, tick steps the clock and then the shell, and the stylus, focus and turn methods hand their
// events straight to the window procedure. Each such input is first noted in aRecording_ with the
// number of frames begun so far, which keeps a replay in step. The game is reached through
// gameInstance(), and both constructor and destructor reset the shared shell, so two harnesses
// must not overlap.
std::string harnessGameDir() { return GLIMBO_GAME_DIR; }

// The bytes of the install folder's save file; none when it is no file
// (missing, or a folder that a test put in its place).
static std::vector<u8> saveBytes(const std::string& dir) {
    const std::string path = dir + "/save";
    std::error_code ec;
    // With the error code passed in, a path that cannot be examined gives false instead of an
    // exception.
    if (!std::filesystem::is_regular_file(path, ec)) return {};
    std::ifstream in(path, std::ios::binary);
    return std::vector<u8>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

HARNESS::HARNESS(const std::string& installDir) {
    std::string dir = installDir;
    if (dir.empty()) {
        pOwnInstall_ = std::make_unique<INSTALLDIR>();
        dir = pOwnInstall_->path();
    }
    sDir_ = dir;
    // Read before the game is created, so the recording starts from the save file as the game will
    // find it.
    aRecording_.startSave = saveBytes(dir);
    sysResetShell();
    hlReset();
    hlSetProgramPath(dir + "/glimbo");
    sysCreateGame(GAME_INITIAL_WIDTH, GAME_INITIAL_HEIGHT);
}

// The game is shut down in the body, before the members go, so a temporary install folder still
// exists while the shutdown runs.
HARNESS::~HARNESS() {
    sysShutdownGame();
    sysResetShell();
    hlReset();
}

void HARNESS::tick(int n, u32 ms) {
    for (int i = 0; i < n; ++i) {
        // The seed of the first frame is the recording's; a later one is an
        // event of its own.
        if (aRecording_.frameMs.empty()) aRecording_.seed = hlRandomSeed();
        else if (hlRandomSeed() != qwSeedSeen_) record(REC_SEED, 0, 0, hlRandomSeed());
        qwSeedSeen_ = hlRandomSeed();
        // Pushed after a changed seed is recorded, since an event carries the count of frames
        // before it: a seed changed ahead of the fourth frame gets index 3 and applies to that
        // frame.
        aRecording_.frameMs.push_back(ms);
        hlAdvance(ms);
        const u64 synced = hlFileSyncs().files;
        if (fnTickStep_) fnTickStep_();
        else sysTick();
        const u64 now = hlFileSyncs().files;
        // The counts are unsigned. If the step reset the counter, the difference would wrap to a
        // huge maximum, so such a tick is left out.
        if (now >= synced) qwMostFileSyncs_ = std::max(qwMostFileSyncs_, now - synced);
    }
}

void HARNESS::tickWithTouchInTheWait(PLATEVENTTYPE type, i32 x, i32 y) {
    const RECKIND kind = type == PLATEV_TOUCH_DOWN ? REC_TOUCH_DOWN : type == PLATEV_TOUCH_UP ? REC_TOUCH_UP : REC_TOUCH_MOVE;
    record(kind, x, y);
    PLATEVENT ev;
    ev.type = type;
    ev.x = x;
    ev.y = y;
    hlPushEventAt(ev, g_iLastTick + SHELL_FRAME_MS / 2);
    // With 0 ms the clock stays where it is, so the limiter itself has to wait and passes the
    // event's time on the way.
    tick(1, 0);
}

bool HARNESS::tickUntilState(i32 state, int maxTicks) {
    for (int i = 0; i < maxTicks; ++i) {
        if (game()->iGameState_ == state) return true;
        tick();
    }
    // Catches a state that the last allowed tick has just reached; inside the loop the check comes
    // before the tick, so a state already present costs no frame.
    return game()->iGameState_ == state;
}

static void sendPlat(PLATEVENTTYPE type, i32 x, i32 y) {
    PLATEVENT ev;
    ev.type = type;
    ev.x = x;
    ev.y = y;
    sysWndProc(ev);
}

void HARNESS::record(RECKIND kind, i32 x, i32 y, u64 seed) {
    aRecording_.events.push_back(RECEVENT{u32(aRecording_.frameMs.size()), kind, x, y, seed});
}

void HARNESS::down(i32 x, i32 y) {
    record(REC_TOUCH_DOWN, x, y);
    sendPlat(PLATEV_TOUCH_DOWN, x, y);
}
void HARNESS::move(i32 x, i32 y) {
    record(REC_TOUCH_MOVE, x, y);
    sendPlat(PLATEV_TOUCH_MOVE, x, y);
}
void HARNESS::up(i32 x, i32 y) {
    record(REC_TOUCH_UP, x, y);
    sendPlat(PLATEV_TOUCH_UP, x, y);
}
void HARNESS::focusLost() {
    record(REC_FOCUS_LOST, 0, 0);
    sendPlat(PLATEV_FOCUS_LOST, 0, 0);
}
void HARNESS::focusGained() {
    record(REC_FOCUS_GAINED, 0, 0);
    sendPlat(PLATEV_FOCUS_GAINED, 0, 0);
}

void HARNESS::send(const RECEVENT& ev) {
    switch (ev.kind) {
    case REC_TOUCH_DOWN: down(ev.x, ev.y); break;
    case REC_TOUCH_MOVE: move(ev.x, ev.y); break;
    case REC_TOUCH_UP: up(ev.x, ev.y); break;
    case REC_FOCUS_LOST: focusLost(); break;
    case REC_FOCUS_GAINED: focusGained(); break;
    case REC_TURN: turn(ev.x, ev.y); break;
    // Not recorded here: the next tick either takes it as the recording's first seed or sees that
    // it differs from qwSeedSeen_ and records the change.
    case REC_SEED: hlSeedRandom(ev.seed); break;
    }
}

GAMEEND HARNESS::end() const {
    GAMEEND e;
    e.save = saveBytes(sDir_);
    e.frameHash = recPictureHash(hlLastPicture());
    e.frames = aRecording_.frameMs.size();
    return e;
}

bool HARNESS::tapZone(i32 slot) {
    const TOUCHZONE* z = game()->tchZone(slot);
    // A slot at or past the zone count is refused even if tchZone returns a zone for it, because
    // the current layout does not use it.
    if (!z || slot >= game()->iTouchZoneCount_ || z->iKind_ == TOUCH_ZONE_OFF) return false;
    // A screen that has just come up drops input for a few frames; a user's
    // tap comes later than that.
    for (int i = 0; i < 10 && game()->iInputBlock_ > 0; ++i) tick();
    tap(z->iX_ + z->iW_ / 2, z->iY_ + z->iH_ / 2);
    tick(2);
    return true;
}

i32 HARNESS::menuRowOf(i32 word) const {
    const GAME* g = game();
    i32 row = 0;
    // Counts visible words from the top one. With top 2, word 3 hidden and word 5 wanted, words 2,
    // 4 and 5 get rows 0, 1 and 2, so the result is 2 if at least three rows are shown. A hidden
    // word, or one above the top, ends in -1.
    for (i32 i = g->frontend().iMenuTop_; i <= word; ++i) {
        if (g->frontend().menuWordHidden(i)) continue;
        if (i == word) return row < g->frontend().iMenuRowsShown_ ? row : -1;
        ++row;
    }
    return -1;
}

void HARNESS::turn(i32 w, i32 h) {
    record(REC_TURN, w, h);
    hlSetScreenSize(w, h);
    sendPlat(PLATEV_ACTIVATE, 0, 0);
}

u16 HARNESS::pixel(i32 x, i32 y) const {
    const CANVAS* c = game()->pScreen_.get();
    // The pitch is in bytes and a pixel takes two, so a pitch of 960 means 480 pixels per row. The
    // coordinates must lie inside the canvas.
    return c->pPixels_[static_cast<size_t>(y) * static_cast<size_t>(c->iPitch_ / 2) +
                       static_cast<size_t>(x)];
}

std::vector<u16> HARNESS::backBuffer() const {
    const CANVAS* c = game()->pScreen_.get();
    std::vector<u16> out;
    out.reserve(static_cast<size_t>(c->iWidth_) * static_cast<size_t>(c->iHeight_));
    for (i32 y = 0; y < c->iHeight_; ++y)
        for (i32 x = 0; x < c->iWidth_; ++x) out.push_back(pixel(x, y));
    return out;
}

bool HARNESS::allPixels(u16 colour) const {
    std::vector<u16> all = backBuffer();
    return std::all_of(all.begin(), all.end(), [&](u16 p) { return p == colour; });
}

std::string HARNESS::savePng(const std::string& name) const {
    const CANVAS* c = game()->pScreen_.get();
    return shotSave(name, backBuffer(), c->iWidth_, c->iHeight_);
}
