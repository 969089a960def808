// The SDL2 backend: window, events and presentation.
//
// The game sees the device's screen (480 x 800 portrait, or GLIMBO_SCREEN),
// never the monitor's: the back buffer is shown at its own size, scaled to the
// window with its aspect kept. Where the video driver has a window surface of
// its own (X11: a shared-memory image), each frame is one conversion into it;
// elsewhere a renderer's streaming texture shows it. SDL's own use of OpenGL
// behind the window surface is switched off, so that a machine without a GPU
// never loads a software rasteriser for it. The left mouse
// button (and a touch, which SDL turns into the same mouse events) is the
// stylus: motion counts only while it is held, and every down gets its up,
// also when the window loses the focus or the pointer leaves it. A press in a
// window that lost the focus gives it back. The R key turns the device
// between portrait and landscape.
#include "platform/platform.h"

#include "platform/posix/posix.h"
#include "platform/sdl/present.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>

namespace {

struct SDLSTATE {
    bool videoUp = false;
    SDL_Window* window = nullptr;
    bool surfacePath = false;     // the window surface, else the renderer
    std::unique_ptr<SDLSCALE> scale; // what scaling the picture keeps
    SDL_Rect surfaceFit{};        // where the picture went in the window surface
    bool wholeWindow = true;      // the next present updates the whole window
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int32_t texW = 0;
    int32_t texH = 0;
    int32_t shownW = 0;           // the picture last shown (mouse mapping)
    int32_t shownH = 0;
    int32_t screenW = 480;
    int32_t screenH = 800;
    bool screenRead = false;
    bool fullscreen = false;
    bool focused = true;          // no focus loss reported since the last gain
    bool stylusDown = false;
    int32_t lastX = 0;
    int32_t lastY = 0;
    bool paintPending = false;
    std::deque<PLATEVENT> queue;
    POSIXRANDOM random;
    bool randomSeeded = false;
};

SDLSTATE& st() {
    static SDLSTATE s;
    return s;
}

bool parseSize(const char* text, int32_t* w, int32_t* h) {
    if (!text) return false;
    char* end = nullptr;
    long a = std::strtol(text, &end, 10);
    if (end == text || (*end != 'x' && *end != 'X')) return false;
    const char* second = end + 1;
    long b = std::strtol(second, &end, 10);
    if (end == second || *end != 0) return false;
    if (a < PLAT_SCREEN_MIN || b < PLAT_SCREEN_MIN || a > PLAT_SCREEN_MAX || b > PLAT_SCREEN_MAX)
        return false;
    *w = static_cast<int32_t>(a);
    *h = static_cast<int32_t>(b);
    return true;
}

void readScreenSize() {
    SDLSTATE& s = st();
    if (s.screenRead) return;
    s.screenRead = true;
    const char* env = std::getenv("GLIMBO_SCREEN");
    if (!env || !*env) return;
    int32_t w = 0, h = 0;
    char msg[200];
    if (!parseSize(env, &w, &h)) {
        std::snprintf(msg, sizeof msg,
                      "glimbo: GLIMBO_SCREEN must be WxH with sides from %d to %d; using %dx%d.\n",
                      PLAT_SCREEN_MIN, PLAT_SCREEN_MAX, s.screenW, s.screenH);
        posixWriteStderr(msg);
    } else if (std::min(w, h) < PLAT_SCREEN_SHORT_MIN || std::max(w, h) < PLAT_SCREEN_LONG_MIN) {
        std::snprintf(msg, sizeof msg,
                      "glimbo: GLIMBO_SCREEN=%dx%d is smaller than the game's art: it needs at least %d x %d, "
                      "either way up; using %dx%d.\n",
                      w, h, PLAT_SCREEN_SHORT_MIN, PLAT_SCREEN_LONG_MIN, s.screenW, s.screenH);
        posixWriteStderr(msg);
    } else {
        s.screenW = w;
        s.screenH = h;
    }
}

// A failure that ends the start, with SDL's reason.
void sdlError(const char* what, const char* why) {
    posixWriteStderr("glimbo: ");
    posixWriteStderr(what);
    posixWriteStderr(" (");
    posixWriteStderr(why);
    posixWriteStderr(").\n");
}

// SDL_VIDEODRIVER names the driver the user wants, off-screen ones too.
bool videoDriverAsked() {
    const char* v = std::getenv("SDL_VIDEODRIVER");
    return v && *v;
}

// The display the environment names, if any: its variable, its value and
// SDL's driver for it.
struct NAMEDDISPLAY {
    const char* variable = nullptr;
    const char* value = nullptr;
    const char* driver = nullptr;
};

NAMEDDISPLAY namedDisplay() {
    for (const NAMEDDISPLAY& d : {NAMEDDISPLAY{"WAYLAND_DISPLAY", nullptr, "wayland"}, NAMEDDISPLAY{"DISPLAY", nullptr, "x11"}}) {
        const char* v = std::getenv(d.variable);
        if (v && *v) return NAMEDDISPLAY{d.variable, v, d.driver};
    }
    return NAMEDDISPLAY();
}

// SDL fell back to a driver that shows nothing. With no display named, there
// is none to reach. With one named, its driver is started by name, which
// gives SDL's own reason when it fails (short of memory, the display is
// there all the same and the fall-back hides why it was not taken); when it
// starts after all, the game goes on with it.
bool takeNamedDisplay() {
    const NAMEDDISPLAY d = namedDisplay();
    if (!d.variable) {
        posixWriteStderr("glimbo: no display: neither an X display (DISPLAY) nor a Wayland "
                         "display (WAYLAND_DISPLAY) can be reached. Start the game in a "
                         "desktop session, or name a video driver in SDL_VIDEODRIVER.\n");
        return false;
    }
    SDL_VideoQuit();
    if (SDL_VideoInit(d.driver) == 0) return true;
    // SDL's reason is often only that the driver is not available, which
    // it says for a display that is not running and for one it had no
    // memory to open alike.
    char line[400];
    std::snprintf(line, sizeof line,
                  "glimbo: the display in %s (%s) cannot be opened (%s); if the display is running, "
                  "the machine may be short of memory.\n",
                  d.variable, d.value, SDL_GetError());
    posixWriteStderr(line);
    return false;
}

// The drivers SDL falls back to that show nothing on a screen.
bool offScreenDriver(const char* name) {
    if (!name) return true;
    for (const char* d : {"offscreen", "dummy", "evdev"})
        if (SDL_strcasecmp(name, d) == 0) return true;
    return false;
}

void push(PLATEVENTTYPE type, int32_t x = 0, int32_t y = 0) {
    PLATEVENT ev;
    ev.type = type;
    ev.x = x;
    ev.y = y;
    st().queue.push_back(ev);
}

// The stylus comes up where it was last seen.
void liftStylus() {
    SDLSTATE& s = st();
    if (!s.stylusDown) return;
    s.stylusDown = false;
    push(PLATEV_TOUCH_UP, s.lastX, s.lastY);
}

// The window has the focus again; reported once however many ways it comes.
void gainFocus() {
    SDLSTATE& s = st();
    if (s.focused) return;
    s.focused = true;
    push(PLATEV_FOCUS_GAINED);
}

// The window size that shows the device's screen whole on the desktop.
void fitWindow(int32_t* w, int32_t* h) {
    SDLSTATE& s = st();
    *w = s.screenW;
    *h = s.screenH;
    SDL_Rect bounds;
    int display = s.window ? SDL_GetWindowDisplayIndex(s.window) : 0;
    if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &bounds) != 0) return;
    double scale = 1.0;
    if (bounds.w > 0 && *w > bounds.w) scale = std::min(scale, double(bounds.w) / *w);
    if (bounds.h > 0 && *h > bounds.h) scale = std::min(scale, double(bounds.h) / *h);
    *w = std::max<int32_t>(1, static_cast<int32_t>(*w * scale));
    *h = std::max<int32_t>(1, static_cast<int32_t>(*h * scale));
}

// Where the window opens. In full screen it takes the whole of the first
// display from the start: SDL counts a full-screen window as the display's
// size and makes its surface so, but only a window manager makes the window
// itself that large, and without one a window opened at the device's size
// would show just the part of the surface it covers. Else the device's
// screen fitted to the desktop, centred.
SDL_Rect windowPlace() {
    SDL_Rect at{};
    if (st().fullscreen && SDL_GetDisplayBounds(0, &at) == 0 && at.w > 0 && at.h > 0) return at;
    at.x = at.y = int(SDL_WINDOWPOS_CENTERED);
    fitWindow(&at.w, &at.h);
    return at;
}

// A window point as a pixel of the picture shown.
void toScreen(int32_t wx, int32_t wy, int32_t* x, int32_t* y) {
    SDLSTATE& s = st();
    int32_t ww = 0, wh = 0;
    if (s.window) SDL_GetWindowSize(s.window, &ww, &wh);
    int32_t pw = s.shownW > 0 ? s.shownW : s.screenW;
    int32_t ph = s.shownH > 0 ? s.shownH : s.screenH;
    sdlWindowToScreen(sdlFitRect(ww, wh, pw, ph), pw, ph, wx, wy, x, y);
}

void turnDevice() {
    SDLSTATE& s = st();
    std::swap(s.screenW, s.screenH);
    if (s.window && !s.fullscreen) {
        int32_t w, h;
        fitWindow(&w, &h);
        SDL_SetWindowSize(s.window, w, h);
    }
    push(PLATEV_ACTIVATE);
}

void translate(const SDL_Event& e) {
    SDLSTATE& s = st();
    switch (e.type) {
    case SDL_QUIT:
        liftStylus();
        push(PLATEV_QUIT);
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED: push(PLATEV_ACTIVATE); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // A window turned to the other orientation turns the device.
            int32_t w = e.window.data1, h = e.window.data2;
            bool windowLandscape = w > h, screenLandscape = s.screenW > s.screenH;
            if (w > 0 && h > 0 && w != h && windowLandscape != screenLandscape && !s.fullscreen) {
                std::swap(s.screenW, s.screenH);
                push(PLATEV_ACTIVATE);
            }
            s.wholeWindow = true;
            push(PLATEV_PAINT);
            break;
        }
        case SDL_WINDOWEVENT_EXPOSED:
            s.wholeWindow = true;
            push(PLATEV_PAINT);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: gainFocus(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            liftStylus();
            s.focused = false;
            push(PLATEV_FOCUS_LOST);
            break;
        case SDL_WINDOWEVENT_LEAVE: liftStylus(); break;
        default: break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && !s.focused) {
            // Where a press does not give the window the focus (no window
            // manager, some kiosks and remote displays) the press is taken for
            // the focus coming back, and is no tap itself: it brings the pause
            // overlay, the next tap resumes.
            gainFocus();
        } else if (e.button.button == SDL_BUTTON_LEFT && !s.stylusDown) {
            s.stylusDown = true;
            toScreen(e.button.x, e.button.y, &s.lastX, &s.lastY);
            push(PLATEV_TOUCH_DOWN, s.lastX, s.lastY);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && s.stylusDown) {
            s.stylusDown = false;
            int32_t x, y;
            toScreen(e.button.x, e.button.y, &x, &y);
            push(PLATEV_TOUCH_UP, x, y);
        }
        break;
    case SDL_MOUSEMOTION:
        if (s.stylusDown) {
            toScreen(e.motion.x, e.motion.y, &s.lastX, &s.lastY);
            push(PLATEV_TOUCH_MOVE, s.lastX, s.lastY);
        }
        break;
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_r && !e.key.repeat) turnDevice();
        break;
    default: break;
    }
}

} // namespace

bool platWindowOpen(const char16_t* title) {
    SDLSTATE& s = st();
    readScreenSize();
    if (!s.videoUp) {
        // The window surface is the X server's image itself, not a texture
        // behind SDL's own renderer (the environment may still ask for one).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            if (!videoDriverAsked()) {
                sdlError("no display: no video driver could start", SDL_GetError());
            } else {
                sdlError("the video driver could not start", SDL_GetError());
            }
            return false;
        }
        s.videoUp = true;
        if (!videoDriverAsked() && offScreenDriver(SDL_GetCurrentVideoDriver()) && !takeNamedDisplay()) {
            platWindowClose();
            return false;
        }
    }
    char narrow[128];
    size_t n = 0;
    for (; title && title[n] && n + 1 < sizeof narrow; ++n)
        narrow[n] = title[n] < 0x80 ? static_cast<char>(title[n]) : '?';
    narrow[n] = 0;
    const char* fs = std::getenv("GLIMBO_FULLSCREEN");
    s.fullscreen = fs && std::strcmp(fs, "1") == 0;
    const SDL_Rect at = windowPlace();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (s.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    s.window = SDL_CreateWindow(narrow, at.x, at.y, at.w, at.h, flags);
    if (!s.window) {
        sdlError("the window cannot be made", SDL_GetError());
        return false;
    }
    s.shownW = s.screenW;
    s.shownH = s.screenH;
    s.wholeWindow = true;
    s.focused = true;
    s.surfacePath = SDL_GetWindowSurface(s.window) != nullptr;
    if (!s.surfacePath) {
        // The surface's reason is kept: the renderers' own would hide it.
        char why[256];
        std::snprintf(why, sizeof why, "no window surface: %s", SDL_GetError());
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_PRESENTVSYNC);
        if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, 0);
        if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
        if (!s.renderer) {
            const size_t n = std::strlen(why);
            std::snprintf(why + n, sizeof why - n, "; no renderer: %s", SDL_GetError());
            sdlError("nothing can draw into the window", why);
            SDL_DestroyWindow(s.window);
            s.window = nullptr;
            return false;
        }
    }
    SDL_DisableScreenSaver();
    return true;
}

void platWindowClose() {
    SDLSTATE& s = st();
    if (s.texture) SDL_DestroyTexture(s.texture);
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.window) SDL_DestroyWindow(s.window);
    s.scale.reset();
    s.surfacePath = false;
    s.texture = nullptr;
    s.renderer = nullptr;
    s.window = nullptr;
    s.texW = s.texH = 0;
    if (s.videoUp) SDL_Quit();
    s.videoUp = false;
}

bool platPollEvent(PLATEVENT* ev) {
    SDLSTATE& s = st();
    if (s.queue.empty() && s.videoUp) {
        SDL_Event e;
        while (s.queue.empty() && SDL_PollEvent(&e)) translate(e);
    }
    if (!s.queue.empty()) {
        *ev = s.queue.front();
        s.queue.pop_front();
        return true;
    }
    if (s.paintPending) {
        s.paintPending = false;
        *ev = PLATEVENT();
        ev->type = PLATEV_PAINT;
        return true;
    }
    return false;
}

void platInvalidate() { st().paintPending = true; }

void platScreenSize(int32_t* w, int32_t* h) {
    readScreenSize();
    *w = st().screenW;
    *h = st().screenH;
}

namespace {

void presentToSurface(const uint16_t* pixels, int32_t w, int32_t h, int32_t pitchBytes) {
    SDLSTATE& s = st();
    SDL_Surface* surface = SDL_GetWindowSurface(s.window); // made again after a resize
    if (!surface) return;
    SDL_Rect fit = sdlFitRect(surface->w, surface->h, w, h);
    if (!SDL_RectEquals(&fit, &s.surfaceFit)) s.wholeWindow = true;
    if (s.wholeWindow) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    if (!s.scale) s.scale = std::make_unique<SDLSCALE>();
    if (!sdlDrawPicture(pixels, w, h, pitchBytes, surface, fit, s.scale.get())) return;
    // The black around the picture stays as it is until the window changes.
    if (s.wholeWindow ? SDL_UpdateWindowSurface(s.window) == 0
                      : SDL_UpdateWindowSurfaceRects(s.window, &fit, 1) == 0) {
        s.surfaceFit = fit;
        s.wholeWindow = false;
    }
}

void presentToRenderer(const uint16_t* pixels, int32_t w, int32_t h, int32_t pitchBytes) {
    SDLSTATE& s = st();
    if (!s.texture || s.texW != w || s.texH != h) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB565,
                                      SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!s.texture) {
            s.texW = s.texH = 0;
            return;
        }
        s.texW = w;
        s.texH = h;
    }
    int32_t ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(s.renderer, &ow, &oh) != 0) return;
    SDL_Rect fit = sdlFitRect(ow, oh, w, h);
    SDL_UpdateTexture(s.texture, nullptr, pixels, pitchBytes);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    SDL_RenderCopy(s.renderer, s.texture, nullptr, &fit);
    SDL_RenderPresent(s.renderer);
}

} // namespace

void platPresent(const uint16_t* pixels, int32_t w, int32_t h, int32_t pitchBytes) {
    SDLSTATE& s = st();
    if (!s.window || !pixels || w <= 0 || h <= 0 || pitchBytes < 2 * w) return;
    s.shownW = w;
    s.shownH = h;
    if (s.surfacePath) presentToSurface(pixels, w, h, pitchBytes);
    else if (s.renderer) presentToRenderer(pixels, w, h, pitchBytes);
}

void platMinimize() {
    SDLSTATE& s = st();
    if (s.window && s.fullscreen) SDL_MinimizeWindow(s.window);
}

uint32_t platTickCount() {
    uint32_t t = posixMonotonicMs();
    return t == 0 ? 1 : t; // 0 stands for "no frame yet"
}

void platSleep(uint32_t ms) { posixSleepMs(ms); }

uint32_t platRandom32() {
    SDLSTATE& s = st();
    if (!s.randomSeeded) {
        s.random.seed(posixRandomSeed());
        s.randomSeeded = true;
    }
    return s.random.next();
}

void platDebugOutput(const char* text) {
    static const bool enabled = posixDebugEnabled();
    if (enabled) posixWriteStderr(text);
}

void platFatalMessage(const char* text) { posixWriteStderr(text); }

std::string platProgramPath() { return posixProgramPath(); }

PLATLOCK platSingleInstanceLock(const char* installDir) { return posixSingleInstanceLock(installDir); }

void platSingleInstanceUnlock() { posixSingleInstanceUnlock(); }
