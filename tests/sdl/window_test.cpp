// The real game in a real window: build/game/glimbo on a virtual X display
// (Xvfb). The window shows the back buffer at the device's size, and scaled
// with its aspect kept, black beside it, in a larger window, a turned one or
// in full screen (where the window fills the display also with no window
// manager to make it do so); SIGTERM and the window's close button end it with
// exit code 0 and one shutdown; a bad GLIMBO_SCREEN keeps 480 x 800; a second
// instance of the same install ends at once with a failure. Without a display it ends at
// once with a message, unless an off-screen driver was asked for. The
// screenshots are written to shots/ in the build folder.
#include "tools/writers/pngfile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Xlib's macros (None, Bool, Status ...) come after every other header.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* TITLE = "Glimbo by Vantoro";

bool findOnPath(const char* name) {
    const char* path = std::getenv("PATH");
    std::stringstream ss(path ? path : "");
    std::string dir;
    while (std::getline(ss, dir, ':'))
        if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return true;
    return false;
}

// Waits for a child with a deadline; its exit status, or -1 on time-out.
int waitFor(pid_t pid, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

struct XVFB {
    pid_t pid = -1;
    std::string display;

    bool start() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            int devnull = open("/dev/null", O_RDWR);
            dup2(devnull, 1);
            dup2(devnull, 2);
            std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp", "-wr", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c;
        while (poll(&p, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return false;
        display = ":" + number;
        return true;
    }
    ~XVFB() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            if (waitFor(pid, 5) == -1) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        }
    }
};

struct GAMEPROC {
    pid_t pid = -1;
    std::string errPath;

    // An empty display starts the game without one.
    bool start(const std::string& display, const std::vector<std::string>& env, int n) {
        errPath = (fs::path(GLIMBO_GAME_DIR).parent_path() / "shots" /
                   ("window_test_stderr_" + std::to_string(getpid()) + "_" + std::to_string(n)))
                      .string();
        fs::create_directories(fs::path(errPath).parent_path());
        pid = fork();
        if (pid == 0) {
            int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(err, 2);
            int devnull = open("/dev/null", O_RDWR);
            dup2(devnull, 0);
            dup2(devnull, 1);
            if (display.empty()) unsetenv("DISPLAY");
            else setenv("DISPLAY", display.c_str(), 1);
            unsetenv("WAYLAND_DISPLAY");
            setenv("GLIMBO_DEBUG", "1", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            unsetenv("GLIMBO_SCREEN");
            unsetenv("SDL_VIDEODRIVER");
            // In the sanitizer build the system's X and D-Bus libraries keep
            // memory to the end; the game's own releases are checked by the
            // headless tests, which run the same code.
            std::string asan = "detect_leaks=0";
            if (const char* old = std::getenv("ASAN_OPTIONS")) asan = std::string(old) + ":" + asan;
            setenv("ASAN_OPTIONS", asan.c_str(), 1);
            unsetenv("GLIMBO_FULLSCREEN");
            for (const std::string& e : env) putenv(strdup(e.c_str()));
            std::string exe = std::string(GLIMBO_GAME_DIR) + "/glimbo";
            execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        return pid > 0;
    }
    std::string errors() const {
        std::ifstream in(errPath);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    int shutdownLines() const {
        std::string e = errors();
        int n = 0;
        for (size_t at = 0; (at = e.find("Game shut down.", at)) != std::string::npos; ++at) ++n;
        return n;
    }
    ~GAMEPROC() {
        if (pid > 0 && waitFor(pid, 0) == -1) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        // The game's stderr stays only when the test failed.
        if (!errPath.empty() && !::testing::Test::HasFailure()) fs::remove(errPath);
    }
};

// A window can vanish while the tree is walked (the toolkit makes and drops
// windows of its own while the game starts): such requests just find nothing.
int ignoreVanishedWindows(Display*, XErrorEvent* e) {
    if (e->error_code == BadWindow || e->error_code == BadDrawable || e->error_code == BadMatch) return 0;
    char text[128] = {};
    XGetErrorText(e->display, e->error_code, text, sizeof text);
    ADD_FAILURE() << "X error: " << text;
    return 0;
}

Window findByName(Display* d, Window w) {
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name) {
        bool match = std::strcmp(name, TITLE) == 0;
        XFree(name);
        if (match) return w;
    }
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n)) {
        for (unsigned i = 0; i < n && !found; ++i) found = findByName(d, children[i]);
        if (children) XFree(children);
    }
    return found;
}

// The game's window once it is mapped and has drawn (a pixel that is not
// the white root), or 0 after the deadline.
Window waitForWindow(Display* d, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        Window w = findByName(d, DefaultRootWindow(d));
        XWindowAttributes a{};
        if (w && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) {
            XImage* img = XGetImage(d, w, a.width / 2, a.height / 2, 1, 1, AllPlanes, ZPixmap);
            bool drawn = img && (XGetPixel(img, 0, 0) & 0xFFFFFF) != 0xFFFFFF;
            if (img) XDestroyImage(img);
            if (drawn) return w;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
}

struct SHOT {
    int w = 0, h = 0;
    std::vector<uint32_t> rgb; // 0xRRGGBB
};

SHOT grab(Display* d, Window w) {
    SHOT s;
    XWindowAttributes a{};
    XGetWindowAttributes(d, w, &a);
    XImage* img = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!img) return s;
    s.w = a.width;
    s.h = a.height;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) s.rgb.push_back(XGetPixel(img, x, y) & 0xFFFFFF);
    XDestroyImage(img);
    return s;
}

void writePng(const SHOT& s, const std::string& path) {
    std::vector<u8> rgba;
    rgba.reserve(s.rgb.size() * 4);
    for (uint32_t p : s.rgb) {
        rgba.push_back(static_cast<u8>(p >> 16));
        rgba.push_back(static_cast<u8>(p >> 8));
        rgba.push_back(static_cast<u8>(p));
        rgba.push_back(255);
    }
    std::vector<u8> png = pngWriteRgba(static_cast<u32>(s.w), static_cast<u32>(s.h), rgba);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                 static_cast<std::streamsize>(png.size()));
}

void sendClose(Display* d, Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
}

struct WINDOW : ::testing::Test {
    XVFB xvfb;
    Display* d = nullptr;
    void SetUp() override {
        ASSERT_TRUE(findOnPath("Xvfb")) << "Xvfb is missing: scripts/setup.sh installs it";
        ASSERT_TRUE(xvfb.start());
        for (int i = 0; i < 100 && !d; ++i) {
            d = XOpenDisplay(xvfb.display.c_str());
            if (!d) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_NE(d, nullptr);
        XSetErrorHandler(ignoreVanishedWindows);
    }
    void TearDown() override {
        if (d) XCloseDisplay(d);
    }
    std::string shotPath(const char* name) {
        return (fs::path(GLIMBO_GAME_DIR).parent_path() / "shots" / name).string();
    }
};

bool exitedCleanly(int status) { return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0; }

} // namespace

TEST_F(WINDOW, ShowsTheBackBufferAndEndsOnSigterm) {
    GAMEPROC game;
    ASSERT_TRUE(game.start(xvfb.display, {}, 0));
    Window w = waitForWindow(d, 60);
    ASSERT_NE(w, 0u) << game.errors();
    SHOT s = grab(d, w);
    writePng(s, shotPath("window_480x800.png"));
    EXPECT_EQ(s.w, 480);
    EXPECT_EQ(s.h, 800);

    // A second instance of the same install ends at once, with a failure.
    GAMEPROC second;
    ASSERT_TRUE(second.start(xvfb.display, {}, 1));
    int secondStatus = waitFor(second.pid, 30);
    EXPECT_TRUE(secondStatus != -1 && WIFEXITED(secondStatus) && WEXITSTATUS(secondStatus) != 0)
        << secondStatus;
    second.pid = -1;
    EXPECT_NE(second.errors().find("another instance"), std::string::npos) << second.errors();

    kill(game.pid, SIGTERM);
    int status = waitFor(game.pid, 30);
    game.pid = -1;
    EXPECT_TRUE(exitedCleanly(status)) << status << "\n" << game.errors();
    EXPECT_EQ(game.shutdownLines(), 1) << game.errors();
}

TEST_F(WINDOW, CloseButtonEndsTheGame) {
    GAMEPROC game;
    ASSERT_TRUE(game.start(xvfb.display, {}, 2));
    Window w = waitForWindow(d, 60);
    ASSERT_NE(w, 0u) << game.errors();
    sendClose(d, w);
    int status = waitFor(game.pid, 30);
    game.pid = -1;
    EXPECT_TRUE(exitedCleanly(status)) << status << "\n" << game.errors();
    EXPECT_EQ(game.shutdownLines(), 1) << game.errors();
}

TEST_F(WINDOW, ScreenSizeSetting) {
    struct CASE {
        const char* setting;
        int w, h;
        bool message;
    } cases[] = {{"GLIMBO_SCREEN=800x480", 800, 480, false},
                 {"GLIMBO_SCREEN=0x0", 480, 800, true},
                 {"GLIMBO_SCREEN=480", 480, 800, true},
                 // Smaller than the art fills.
                 {"GLIMBO_SCREEN=320x480", 480, 800, true}};
    int n = 3;
    for (const CASE& c : cases) {
        GAMEPROC game;
        ASSERT_TRUE(game.start(xvfb.display, {c.setting}, n++));
        Window w = waitForWindow(d, 60);
        ASSERT_NE(w, 0u) << c.setting << "\n" << game.errors();
        SHOT s = grab(d, w);
        EXPECT_EQ(s.w, c.w) << c.setting;
        EXPECT_EQ(s.h, c.h) << c.setting;
        EXPECT_EQ(game.errors().find("GLIMBO_SCREEN") != std::string::npos, c.message) << c.setting;
        kill(game.pid, SIGTERM);
        EXPECT_TRUE(exitedCleanly(waitFor(game.pid, 30))) << c.setting;
        game.pid = -1;
    }
}

namespace {

// The game's picture in a window: the first and last columns and rows that
// are not black, along the middle row and column.
struct PICTURE {
    int left = -1, right = -1, top = -1, bottom = -1;
};

PICTURE findPicture(const SHOT& s) {
    PICTURE p;
    if (s.w <= 0 || s.h <= 0) return p;
    for (int x = 0; x < s.w; ++x)
        if (s.rgb[size_t(s.h / 2) * size_t(s.w) + size_t(x)] != 0) {
            if (p.left < 0) p.left = x;
            p.right = x;
        }
    for (int y = 0; y < s.h; ++y)
        if (s.rgb[size_t(y) * size_t(s.w) + size_t(s.w / 2)] != 0) {
            if (p.top < 0) p.top = y;
            p.bottom = y;
        }
    return p;
}

// Resizes the window, if asked, and waits until it has the size and the
// picture found has the rectangle wanted (give or take a pixel); the last
// picture found.
PICTURE resizeAndFind(Display* d, Window w, bool resize, int ww, int wh, const PICTURE& want, SHOT* shot) {
    if (resize) {
        XMoveResizeWindow(d, w, 0, 0, unsigned(ww), unsigned(wh)); // whole on the display
        XFlush(d);
    }
    PICTURE p;
    auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    for (int i = 0; i < 100; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        *shot = grab(d, w);
        p = findPicture(*shot);
        if (shot->w == ww && shot->h == wh && near(p.left, want.left) && near(p.right, want.right) &&
            near(p.top, want.top) && near(p.bottom, want.bottom))
            break;
    }
    return p;
}

} // namespace

TEST_F(WINDOW, ALargerWindowShowsThePictureScaledWithItsAspect) {
    struct CASE {
        const char* setting;
        bool resize; // by the test, else by the game itself
        int ww, wh;
        PICTURE want;
        const char* shot;
    } cases[] = {
        // Full screen with no window manager on the display: the game's own
        // window fills the display, the screen stays upright.
        {"GLIMBO_FULLSCREEN=1", false, 1280, 1024, {333, 946, 0, 1023}, "window_fullscreen_1280x1024.png"},
        // A window made wider than high turns the device: 800 x 480, scaled.
        {"GLIMBO_FULLSCREEN=0", true, 900, 600, {0, 899, 30, 569}, "window_turned_900x600.png"},
    };
    int n = 10;
    for (const CASE& c : cases) {
        GAMEPROC game;
        ASSERT_TRUE(game.start(xvfb.display, {c.setting}, n++));
        Window w = waitForWindow(d, 60);
        ASSERT_NE(w, 0u) << game.errors();
        SHOT s;
        PICTURE p = resizeAndFind(d, w, c.resize, c.ww, c.wh, c.want, &s);
        writePng(s, shotPath(c.shot));
        EXPECT_EQ(s.w, c.ww) << c.setting;
        EXPECT_EQ(s.h, c.wh) << c.setting;
        EXPECT_NEAR(p.left, c.want.left, 1) << c.setting;
        EXPECT_NEAR(p.right, c.want.right, 1) << c.setting;
        EXPECT_NEAR(p.top, c.want.top, 1) << c.setting;
        EXPECT_NEAR(p.bottom, c.want.bottom, 1) << c.setting;
        kill(game.pid, SIGTERM);
        EXPECT_TRUE(exitedCleanly(waitFor(game.pid, 30))) << c.setting << "\n" << game.errors();
        game.pid = -1;
    }
}

TEST(NODISPLAY, EndsAtOnceWithAMessage) {
    GAMEPROC game;
    ASSERT_TRUE(game.start("", {}, 20));
    int status = waitFor(game.pid, 30);
    game.pid = -1;
    ASSERT_NE(status, -1) << "still running without a display";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
    EXPECT_NE(game.errors().find("no display: "), std::string::npos) << game.errors();

    // The lock went with it: the next start gets as far as the display again.
    GAMEPROC again;
    ASSERT_TRUE(again.start("", {}, 21));
    status = waitFor(again.pid, 30);
    again.pid = -1;
    EXPECT_EQ(again.errors().find("another instance"), std::string::npos) << again.errors();
    EXPECT_NE(again.errors().find("no display: "), std::string::npos) << again.errors();
}

// A display named that SDL cannot open (here none runs there; at a start
// short of memory the same) is named in the message, with both causes.
TEST(NODISPLAY, ADisplayNamedButNotOpenedIsNamed) {
    GAMEPROC game;
    ASSERT_FALSE(fs::exists("/tmp/.X11-unix/X64999"));
    ASSERT_TRUE(game.start(":64999", {}, 23));
    const int status = waitFor(game.pid, 30);
    game.pid = -1;
    ASSERT_NE(status, -1) << "still running without its display";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
    EXPECT_NE(game.errors().find("the display in DISPLAY (:64999) cannot be opened"), std::string::npos)
        << game.errors();
    EXPECT_NE(game.errors().find("short of memory"), std::string::npos) << game.errors();
}

TEST(NODISPLAY, AnOffScreenDriverAskedForRuns) {
    GAMEPROC game;
    ASSERT_TRUE(game.start("", {"SDL_VIDEODRIVER=offscreen"}, 22));
    EXPECT_EQ(waitFor(game.pid, 2), -1) << "ended: " << game.errors();
    kill(game.pid, SIGTERM);
    int status = waitFor(game.pid, 30);
    game.pid = -1;
    EXPECT_TRUE(exitedCleanly(status)) << status << "\n" << game.errors();
    EXPECT_EQ(game.errors().find("no display"), std::string::npos) << game.errors();
}
