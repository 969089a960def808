// The SDL backend's event translation, on SDL's dummy video driver: the left
// button is the stylus, motion counts only while it is down, every down gets
// its up, window points become pixels of the picture shown (scaled, with the
// black beside it), a press in a window without the focus gives it back, and
// the R key turns the device.
#include "platform/platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

std::vector<PLATEVENT> drain() {
    std::vector<PLATEVENT> out;
    PLATEVENT ev;
    while (platPollEvent(&ev))
        if (ev.type != PLATEV_PAINT && ev.type != PLATEV_ACTIVATE) out.push_back(ev);
    return out;
}

void pushButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void pushMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void pushWindow(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
}

// The backend's one window.
SDL_Window* gameWindow() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

struct BACKEND : ::testing::Test {
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        unsetenv("GLIMBO_SCREEN");
        ASSERT_TRUE(platWindowOpen(u"Glimbo by Vantoro"));
    }
    static void TearDownTestSuite() { platWindowClose(); }
    // The window shows the screen at its own size: points are pixels.
    void SetUp() override {
        ASSERT_NE(gameWindow(), nullptr);
        SDL_SetWindowSize(gameWindow(), 480, 800);
        pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED); // whatever the test before left
        drain();
    }
};

} // namespace

TEST_F(BACKEND, StylusFromTheLeftButton) {
    pushMotion(5, 5); // hovering is no touch
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    pushMotion(11, 21);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 12, 22);
    pushMotion(13, 23);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 14, 24); // no second up
    std::vector<PLATEVENT> ev = drain();
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].type, PLATEV_TOUCH_DOWN);
    EXPECT_EQ(ev[0].x, 10);
    EXPECT_EQ(ev[1].type, PLATEV_TOUCH_MOVE);
    EXPECT_EQ(ev[1].y, 21);
    EXPECT_EQ(ev[2].type, PLATEV_TOUCH_UP);
    EXPECT_EQ(ev[2].x, 12);
}

TEST_F(BACKEND, FocusLossAndLeavingLiftTheStylus) {
    for (Uint8 what : {Uint8(SDL_WINDOWEVENT_FOCUS_LOST), Uint8(SDL_WINDOWEVENT_LEAVE)}) {
        SetUp(); // the focus back
        pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40);
        pushMotion(31, 41);
        pushWindow(what);
        pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 32, 42); // already lifted
        std::vector<PLATEVENT> ev = drain();
        ASSERT_GE(ev.size(), 3u);
        EXPECT_EQ(ev[2].type, PLATEV_TOUCH_UP);
        EXPECT_EQ(ev[2].x, 31); // where it was last seen
        size_t ups = 0;
        for (const auto& e : ev) ups += e.type == PLATEV_TOUCH_UP;
        EXPECT_EQ(ups, 1u);
        if (what == SDL_WINDOWEVENT_FOCUS_LOST) {
            EXPECT_EQ(ev.back().type, PLATEV_FOCUS_LOST);
        }
    }
}

// A press in a window that lost the focus is the focus coming back, and no
// tap; the next press is one. The focus comes back once, however it comes.
TEST_F(BACKEND, APressGivesTheFocusBack) {
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40);
    pushMotion(31, 41);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 32, 42);
    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED); // a window manager's, late
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 60);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 60);
    std::vector<PLATEVENT> ev = drain();
    std::vector<PLATEVENTTYPE> types;
    for (const PLATEVENT& e : ev) types.push_back(e.type);
    EXPECT_EQ(types, (std::vector<PLATEVENTTYPE>{PLATEV_FOCUS_LOST, PLATEV_FOCUS_GAINED, PLATEV_TOUCH_DOWN,
                                                 PLATEV_TOUCH_UP}));
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_EQ(ev[2].x, 50);

    // Where the window manager gives the focus, it is reported as before.
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 70, 80);
    ev = drain();
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[1].type, PLATEV_FOCUS_GAINED);
    EXPECT_EQ(ev[2].type, PLATEV_TOUCH_DOWN);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 70, 80);
    drain();
}

TEST_F(BACKEND, WindowPointsArePicturePixels) {
    struct CASE {
        int ww, wh;        // the window
        int x, y;          // a window point
        int32_t sx, sy;    // the pixel of the 480 x 800 screen under it
    } cases[] = {
        {480, 800, 17, 33, 17, 33},
        {240, 400, 17, 33, 34, 66},     // half the size
        {480, 1600, 10, 420, 10, 20},   // black above and below: 400 rows each
        {480, 1600, 10, 100, 10, -300}, // in the black: beside the screen
        {600, 800, 60, 0, 0, 0},        // black left and right: 60 columns each
        {600, 800, 539, 799, 479, 799},
    };
    for (const CASE& c : cases) {
        SDL_SetWindowSize(gameWindow(), c.ww, c.wh);
        drain();
        pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, c.x, c.y);
        pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, c.x, c.y);
        std::vector<PLATEVENT> ev = drain();
        ASSERT_EQ(ev.size(), 2u) << c.ww << "x" << c.wh;
        EXPECT_EQ(ev[0].x, c.sx) << c.ww << "x" << c.wh << " at " << c.x << "," << c.y;
        EXPECT_EQ(ev[0].y, c.sy) << c.ww << "x" << c.wh << " at " << c.x << "," << c.y;
        EXPECT_EQ(ev[1].x, c.sx);
        EXPECT_EQ(ev[1].y, c.sy);
    }
}

TEST_F(BACKEND, QuitAndPaintOrder) {
    platInvalidate();
    SDL_Event q{};
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
    PLATEVENT ev;
    ASSERT_TRUE(platPollEvent(&ev));
    EXPECT_EQ(ev.type, PLATEV_QUIT); // waiting events before the paint
    ASSERT_TRUE(platPollEvent(&ev));
    EXPECT_EQ(ev.type, PLATEV_PAINT);
    EXPECT_FALSE(platPollEvent(&ev));
}

TEST_F(BACKEND, RKeyTurnsTheDevice) {
    int32_t w = 0, h = 0;
    platScreenSize(&w, &h);
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 800);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_r;
    SDL_PushEvent(&k);
    PLATEVENT ev;
    bool activated = false;
    while (platPollEvent(&ev)) activated |= ev.type == PLATEV_ACTIVATE;
    EXPECT_TRUE(activated);
    platScreenSize(&w, &h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 480);
    SDL_PushEvent(&k);
    drain();
    platScreenSize(&w, &h);
    EXPECT_EQ(w, 480);
}

TEST_F(BACKEND, PresentAcceptsAnySizeAndTicksNeverStartAtZero) {
    std::vector<uint16_t> px(480 * 800, 0x1234);
    platPresent(px.data(), 480, 800, 960);
    platPresent(px.data(), 100, 50, 960); // a smaller picture inside the same rows
    platPresent(nullptr, 480, 800, 960);
    EXPECT_NE(platTickCount(), 0u);
}
