// The platform-independent shell: start-up, main loop and event handling.
#include "shell/shell.h"

#include "engine/canvas.h"
#include "engine/filestream.h"
#include "engine/path.h"
#include "engine/strings.h"
#include "game/game.h"

#include <cstring>
#include <new>
#include <vector>

const char16_t SHELL_TITLE[] = u"Glimbo by Vantoro";

std::unique_ptr<GAME> g_pGame;
u8 g_bWndOpen = 0;
u8 g_bSuspended = 0;
u32 g_iLastTick = 0;

namespace {
bool s_bTicked = false;        // the limiter let a frame run already
i32 s_iScreenW = GAME_INITIAL_WIDTH; // the last valid screen size
i32 s_iScreenH = GAME_INITIAL_HEIGHT;
bool s_bEnding = false;        // the heap ran out: the game ends, nothing more is shown
} // namespace

GAME* gameInstance() { return g_pGame.get(); }

// ---------------------------------------------------------------------------
// Version strings
// ---------------------------------------------------------------------------

namespace {

// Copies the value after the first occurrence of key: it ends at a blank, CR,
// LF, TAB or the end of the text, and at most 15 characters are kept.
void readValue(const u8* text, size_t size, const char* key, char16_t* out) {
    std::memset(out, 0, 16 * sizeof(char16_t));
    size_t keyLen = std::strlen(key);
    if (size < keyLen) return;
    for (size_t at = 0; at + keyLen <= size; ++at) {
        if (std::memcmp(text + at, key, keyLen) != 0) continue;
        size_t n = 0;
        for (size_t i = at + keyLen; i < size && n < 15; ++i) {
            u8 c = text[i];
            if (c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == 0) break;
            out[n++] = static_cast<char16_t>(c);
        }
        return;
    }
}

} // namespace

void sysReadVersions(const u8* text, size_t size) {
    // The text ends at its first zero byte.
    if (const void* end = size > 0 ? std::memchr(text, 0, size) : nullptr)
        size = static_cast<size_t>(static_cast<const u8*>(end) - text);
    // "Version: " also matches inside "Internal-Version: ": a file with only
    // the internal key gives its value for both.
    readValue(text, size, "Version: ", g_aVersion);
    readValue(text, size, "Internal-Version: ", g_aInternalVersion);
}

namespace {

void readConfig() {
    std::memset(g_aVersion, 0, sizeof g_aVersion);
    std::memset(g_aInternalVersion, 0, sizeof g_aInternalVersion);
    FILESTREAM file;
    if (!file.filOpen(sysInstallPath("RES/config").c_str())) return;
    i64 size = file.iSize_;
    // The file holds two short lines; anything far larger is not a config.
    if (size <= 0 || size > (1 << 20)) return;
    std::vector<u8> text(static_cast<size_t>(size));
    i32 got = file.filRead(text.data(), 0, static_cast<i32>(size));
    file.filClose();
    if (got <= 0) return;
    sysReadVersions(text.data(), static_cast<size_t>(got));
}

// What a start without the folder's lock says before it ends; null when
// this game may run.
const char* lockRefusal(PLATLOCK lock) {
    switch (lock) {
    case PLATLOCK_OK: return nullptr;
    case PLATLOCK_TAKEN: return "glimbo: another instance of this game is running.\n";
    case PLATLOCK_UNAVAILABLE:
        return "glimbo: the game's folder cannot be locked against a second game "
               "(save.lock there must be a plain file this user may open).\n";
    case PLATLOCK_UNSUPPORTED:
        return "glimbo: the game's folder cannot be locked against a second game "
               "(the folder's file system does not allow locking).\n";
    }
    return "glimbo: the game's folder cannot be locked against a second game.\n";
}

bool validScreen(i32 w, i32 h) {
    return w >= PLAT_SCREEN_MIN && h >= PLAT_SCREEN_MIN && w <= PLAT_SCREEN_MAX &&
           h <= PLAT_SCREEN_MAX;
}

// The activation: the game gets the screen's size, which re-creates the back
// buffer when it differs.
void activate() {
    g_bSuspended = 0;
    i32 w = 0, h = 0;
    platScreenSize(&w, &h);
    if (validScreen(w, h)) {
        s_iScreenW = w;
        s_iScreenH = h;
    }
    if (g_pGame) g_pGame->gameResize(s_iScreenW, s_iScreenH);
}

// What a frame or an event asks of the heap and does not get ends the game:
// the pictures, sounds and tables it could not make are refused where they
// are made, and only what cannot go on without its memory reaches here. The
// save on disk is replaced whole or not at all, so it stays as last written.
// Once it has ended, no event is handled and nothing is painted: only the
// shutdown runs.
template <class STEP>
void sysRunOrEnd(STEP step) {
    try {
        step();
    } catch (const std::bad_alloc&) {
        platFatalMessage("glimbo: out of memory, the game ends.\n");
        s_bEnding = true;
        if (g_pGame) g_pGame->bQuit_ = 1;
    }
}

// The window's next event, taken under the same guard (the backend's queue
// takes memory too); none once the game is ending.
bool sysPollEvent(PLATEVENT* ev) {
    bool got = false;
    if (!s_bEnding) sysRunOrEnd([&] { got = platPollEvent(ev); });
    return got && !s_bEnding;
}

// The stylus points go to the game as the window gives them, off the screen
// too: a point past an edge is on no zone.
void sysHandleEvent(const PLATEVENT& ev) {
    switch (ev.type) {
    case PLATEV_QUIT:
        if (g_pGame) g_pGame->bQuit_ = 1;
        break;
    case PLATEV_ACTIVATE: activate(); break;
    case PLATEV_FOCUS_GAINED:
        g_bSuspended = 0;
        sysOnFocusGained();
        break;
    case PLATEV_FOCUS_LOST:
        if (g_pGame && (g_pGame->iFlags_ & GAME_FLAG_RUNNING)) {
            sysOnFocusLost();
            g_bSuspended = 1;
            platMinimize();
        }
        break;
    case PLATEV_PAINT: sysPaint(); break;
    case PLATEV_TOUCH_DOWN:
        if (g_pGame) g_pGame->inpTouchDown(ev.x, ev.y);
        break;
    case PLATEV_TOUCH_MOVE:
        if (g_pGame) g_pGame->inpTouchMove(ev.x, ev.y);
        break;
    case PLATEV_TOUCH_UP:
        if (g_pGame) g_pGame->inpTouchUp(ev.x, ev.y);
        break;
    default: break;
    }
}

// Takes every waiting event to the window procedure.
void sysPumpEvents() {
    PLATEVENT ev;
    while (sysPollEvent(&ev)) sysWndProc(ev);
}

} // namespace

// ---------------------------------------------------------------------------
// Start-up, loop, shutdown
// ---------------------------------------------------------------------------

bool sysInitInstance(int* exitCode) {
    *exitCode = 0;
    platFileSetUp();
    std::string installDir = sysGetInstallDir();
    readConfig();
    if (const char* refusal = lockRefusal(platSingleInstanceLock(installDir.c_str()))) {
        platFatalMessage(refusal);
        *exitCode = 1;
        return false;
    }
    // The game object is made before the window shows, as the window's
    // creation does on the device.
    if (!sysCreateGame(GAME_INITIAL_WIDTH, GAME_INITIAL_HEIGHT)) {
        platFatalMessage("glimbo: not enough memory to start the game.\n");
        platSingleInstanceUnlock();
        *exitCode = 1;
        return false;
    }
    if (!platWindowOpen(SHELL_TITLE)) {
        platFatalMessage("glimbo: the window cannot be opened.\n");
        sysShutdownGame();
        platSingleInstanceUnlock();
        *exitCode = 1;
        return false;
    }
    g_bWndOpen = 1;
    // Showing the window activates it: full screen at the screen's size.
    sysRunOrEnd(activate);
    sysPaint();
    return true;
}

int sysMain() {
    int exitCode = 0;
    if (!sysInitInstance(&exitCode)) return exitCode;

    i32 w = 0, h = 0;
    platScreenSize(&w, &h);
    g_pGame->inpSetOrientation(w < h ? 0 : 1);

    while (g_pGame && !g_pGame->bQuit_) {
        if (g_bSuspended) {
            PLATEVENT ev;
            if (sysPollEvent(&ev)) sysWndProc(ev);
            platSleep(1);
        } else {
            sysTick();
        }
    }
    sysShutdownGame();
    platWindowClose();
    g_bWndOpen = 0;
    platSingleInstanceUnlock();
    return 0;
}

void sysTick() {
    // Frames start at least 63 ms apart: 1000 / elapsed may not exceed 15.
    // The first frame never waits. Tick counts wrap, so the elapsed time is
    // an unsigned difference.
    u32 t = platTickCount();
    if (s_bTicked) {
        while (t - g_iLastTick < SHELL_FRAME_MS) {
            platSleep(SHELL_FRAME_MS - (t - g_iLastTick));
            t = platTickCount();
        }
    }
    s_bTicked = true;

    // What came while the last picture was on the screen is taken before the
    // frame moves anything, so a press is judged against the picture it was
    // made on. A quit or a focus loss among it runs no frame.
    sysPumpEvents();
    if (!g_pGame || g_pGame->bQuit_ || g_bSuspended) return;
    sysRunOrEnd([] { g_pGame->gameFrame(); });
    // The paint comes after what arrived during the frame: the frame is shown
    // within its tick.
    platInvalidate();
    sysPumpEvents();
    // Measured from the start of one frame to the start of the next.
    g_iLastTick = t;
}

void sysWndProc(const PLATEVENT& ev) {
    if (!s_bEnding) sysRunOrEnd([&ev] { sysHandleEvent(ev); });
}

void sysPaint() {
    if (s_bEnding || !g_pGame || !g_pGame->pScreen_) return;
    const CANVAS* screen = g_pGame->pScreen_.get();
    // The back buffer is shown at its own size and pitch, never more.
    if (!screen->pPixels_ || screen->iWidth_ <= 0 || screen->iHeight_ <= 0) return;
    platPresent(screen->pPixels_, screen->iWidth_, screen->iHeight_, screen->iPitch_);
}

bool sysCreateGame(i32 width, i32 height) {
    platMemorySetUp();
    sysRegisterHandlers();
    try {
        g_pGame = sysNewGame(width, height);
        sysRegisterSaveRecords(g_pGame.get());
        g_pGame->gameInit();
    } catch (const std::bad_alloc&) {
        g_pGame.reset();
        return false;
    }
    return true;
}

void sysShutdownGame() {
    if (!g_pGame) return;
    g_pGame->gameShutdown();
    sysDebugPrint("Game shut down.");
    g_pGame.reset();
}

void sysOnFocusLost() {
    if (g_pGame) g_pGame->gameOnFocusLost();
}

void sysOnFocusGained() {
    if (g_pGame) g_pGame->gameOnFocusGained();
}

void sysResetShell() {
    g_pGame.reset();
    g_bWndOpen = 0;
    g_bSuspended = 0;
    g_iLastTick = 0;
    s_bTicked = false;
    s_bEnding = false;
    s_iScreenW = GAME_INITIAL_WIDTH;
    s_iScreenH = GAME_INITIAL_HEIGHT;
    std::memset(g_aVersion, 0, sizeof g_aVersion);
    std::memset(g_aInternalVersion, 0, sizeof g_aInternalVersion);
}
