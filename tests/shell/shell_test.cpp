// The platform shell on the headless backend: the real main loop with its
// frame limiter, start-up and shutdown, the version lines, activation and
// paint, the single-instance lock and the file-size limit.
#include "engine/canvas.h"
#include "platform/headless/headless.h"
#include "platform/posix/posix.h"
#include "shell/shell.h"
#include "tests/support/harness.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct SHELL : ::testing::Test {
    void SetUp() override {
        sysResetShell();
        hlReset();
        hlSetProgramPath(harnessGameDir() + "/glimbo");
    }
    void TearDown() override {
        sysResetShell();
        hlReset();
    }
    // Frame start times: the picture of every tick is shown before the frame
    // cost is added, so its time is the frame's start. The first picture is
    // the window's first paint, before the loop.
    static std::vector<u32> frameStarts() {
        std::vector<u32> t;
        const auto& p = hlPresents();
        for (size_t i = 1; i < p.size(); ++i) t.push_back(p[i].time);
        return t;
    }
    static int shutdownLines() {
        int n = 0;
        for (const auto& l : hlDebugLines()) n += l == "Game shut down.";
        return n;
    }
};

std::u16string wide(const char16_t* s) { return std::u16string(s); }

} // namespace

TEST_F(SHELL, LimiterStartsFrames63msApart) {
    struct CASE {
        u32 frameCost;
        u32 expectedGap;
        u64 expectedSleep; // per frame after the first
    } cases[] = {
        {10, 63, 53}, {62, 63, 1}, {63, 63, 0}, {100, 100, 0},
    };
    for (const CASE& c : cases) {
        SetUp();
        hlSetFrameCost(c.frameCost);
        hlQuitAfterPresents(6);
        EXPECT_EQ(sysMain(), 0);
        std::vector<u32> starts = frameStarts();
        ASSERT_GE(starts.size(), 5u) << c.frameCost;
        // The first frame never waits: it starts right after the first paint.
        EXPECT_EQ(starts[0], hlPresents()[0].time + c.frameCost);
        for (size_t i = 1; i < starts.size(); ++i)
            EXPECT_EQ(starts[i] - starts[i - 1], c.expectedGap) << c.frameCost << " frame " << i;
        EXPECT_EQ(hlSleptMs(), c.expectedSleep * (starts.size() - 1)) << c.frameCost;
    }
}

TEST_F(SHELL, LimiterAcrossTheTickWrap) {
    hlSetTime(0xFFFFFF80u);
    hlSetFrameCost(20);
    hlQuitAfterPresents(8);
    EXPECT_EQ(sysMain(), 0);
    std::vector<u32> starts = frameStarts();
    ASSERT_GE(starts.size(), 6u);
    bool wrapped = false;
    for (size_t i = 1; i < starts.size(); ++i) {
        wrapped |= starts[i] < starts[i - 1];
        EXPECT_EQ(u32(starts[i] - starts[i - 1]), 63u) << i;
    }
    EXPECT_TRUE(wrapped);
}

TEST_F(SHELL, QuitEndsTheLoopWithOneShutdown) {
    hlQuitAfterPresents(3);
    EXPECT_EQ(sysMain(), 0);
    EXPECT_EQ(g_pGame, nullptr);
    EXPECT_FALSE(hlWindowOpen());
    EXPECT_EQ(shutdownLines(), 1);
    sysShutdownGame(); // nothing left to shut down
    EXPECT_EQ(shutdownLines(), 1);
}

TEST_F(SHELL, WindowFailureEndsWithoutALoop) {
    hlFailWindow(true);
    EXPECT_EQ(sysMain(), 1);
    EXPECT_EQ(g_pGame, nullptr);
    EXPECT_TRUE(hlPresents().empty());
}

TEST_F(SHELL, FocusLossDuringStartupStopsTheFramesUntilTheFocusReturns) {
    PLATEVENT lost, gained;
    lost.type = PLATEV_FOCUS_LOST;
    gained.type = PLATEV_FOCUS_GAINED;
    hlPushEvent(lost, 3);
    u32 back = hlTime() + 1000;
    hlPushEventAt(gained, back);
    hlQuitAfterPresents(6);
    EXPECT_EQ(sysMain(), 0);
    EXPECT_EQ(hlMinimizeCount(), 1);
    std::vector<u32> starts = frameStarts();
    ASSERT_GE(starts.size(), 4u);
    // Frames 1 and 2 ran, then none until the focus came back.
    EXPECT_LT(starts[1], back);
    EXPECT_GE(starts[2], back);
}

TEST_F(SHELL, VersionLines) {
    struct CASE {
        const char* name;
        std::string text;
        std::u16string version, internal;
    } cases[] = {
        {"example", "Version: 1.2 \nInternal-Version: 77 \n", u"1.2", u"77"},
        {"internal only", "Internal-Version: 77 ", u"77", u"77"},
        {"line ends", "Version: 1.2\r\nInternal-Version: 77\r\n", u"1.2", u"77"},
        {"tab", "Version: 3\tx", u"3", u""},
        {"value at the end keeps its last character", "Internal-Version: 1\nVersion: 2.5", u"1",
         u"1"},
        {"values cut to 15", "Version: 12345678901234567890 ", u"123456789012345", u""},
        {"empty", "", u"", u""},
        {"no value", "Version: ", u"", u""},
        {"key case", "version: 9 ", u"", u""},
        {"text ends at a zero byte", std::string("Version: 1 ") + '\0' + "Internal-Version: 2 ", u"1",
         u""},
    };
    for (const CASE& c : cases) {
        sysReadVersions(reinterpret_cast<const u8*>(c.text.data()), c.text.size());
        EXPECT_EQ(wide(g_aVersion), c.version) << c.name;
        EXPECT_EQ(wide(g_aInternalVersion), c.internal) << c.name;
    }
}

TEST_F(SHELL, VersionLinesFromTheInstallFolder) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("glimbo-shell-" + std::to_string(getpid()));
    fs::create_directories(dir / "RES");
    hlSetProgramPath((dir / "glimbo").string());
    hlQuitAfterPresents(1);
    EXPECT_EQ(sysMain(), 0); // no config: empty strings
    EXPECT_EQ(wide(g_aVersion), u"");
    {
        std::ofstream(dir / "RES" / "config") << "Version: 4.5\nInternal-Version: 9\n";
    }
    SetUp();
    hlSetProgramPath((dir / "glimbo").string());
    hlQuitAfterPresents(1);
    EXPECT_EQ(sysMain(), 0);
    EXPECT_EQ(wide(g_aVersion), u"4.5");
    EXPECT_EQ(wide(g_aInternalVersion), u"9");
    fs::remove_all(dir);
}

TEST_F(SHELL, ActivationResizesAndPaintShowsTheBackBufferAtItsOwnSize) {
    HARNESS h;
    PLATEVENT activate;
    activate.type = PLATEV_ACTIVATE;
    sysPaint();
    ASSERT_FALSE(hlPresents().empty());
    EXPECT_EQ(hlPresents().back().w, 480);
    EXPECT_EQ(hlPresents().back().h, 800);
    EXPECT_EQ(hlPresents().back().pitch, 960);

    hlSetScreenSize(800, 480);
    sysWndProc(activate);
    EXPECT_EQ(h->iScreenW_, 800);
    EXPECT_EQ(h->iScreenH_, 480);
    sysPaint();
    EXPECT_EQ(hlPresents().back().w, 800);
    EXPECT_EQ(hlPresents().back().pitch, 1600);

    // A size the screen cannot have keeps the last valid one.
    for (auto [w, hh] : {std::pair{0, 0}, std::pair{10, 800}, std::pair{480, 100000}}) {
        hlSetScreenSize(w, hh);
        sysWndProc(activate);
        EXPECT_EQ(h->iScreenW_, 800);
        EXPECT_EQ(h->iScreenH_, 480);
    }
}

TEST_F(SHELL, SecondInstanceEndsAtOnceWithAFailure) {
    hlSetOtherInstance(true);
    EXPECT_NE(sysMain(), 0);
    EXPECT_EQ(g_pGame, nullptr);
    EXPECT_TRUE(hlPresents().empty());
    EXPECT_FALSE(hlWindowOpen());
}

// The lock is the install folder's own: another process reaching the same
// folder by a link or a relative path, or with other temporary folders in its
// environment, finds it taken; another folder is free.
TEST_F(SHELL, InstanceLockIsTheInstallFoldersOwn) {
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() / ("glimbo-lock-test-" + std::to_string(getpid()));
    const fs::path dir = base / "game";
    fs::create_directories(dir);
    fs::create_directories(base / "other");
    fs::create_directory_symlink(dir, base / "link");
    ASSERT_TRUE(posixSingleInstanceLock(dir.c_str()));
    EXPECT_TRUE(fs::exists(dir / POSIX_LOCK_FILE));
    pid_t child = fork();
    if (child == 0) {
        // Another process (dropping its copy of the parent's lock).
        posixSingleInstanceUnlock();
        setenv("XDG_RUNTIME_DIR", base.c_str(), 1);
        setenv("TMPDIR", (base / "other").c_str(), 1);
        int taken = 0;
        if (chdir(base.c_str()) != 0) _exit(100);
        for (const char* path : {"game", "link", "./link/", "other/../game"}) {
            if (!posixSingleInstanceLock(path)) ++taken;
            posixSingleInstanceUnlock();
        }
        bool other = posixSingleInstanceLock("other");
        posixSingleInstanceUnlock();
        _exit(taken * 2 + (other ? 1 : 0));
    }
    int status = 0;
    waitpid(child, &status, 0);
    posixSingleInstanceUnlock();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 4 * 2 + 1) << "paths found taken * 2 + other folder free";
    fs::remove_all(base);
}

// Under a file-size limit smaller than the save, the first save fails as on a
// full disk: the game goes on, the next save raises the prompt, and no
// temporary file is left.
TEST_F(SHELL, AFileSizeLimitFailsTheSaveInsteadOfEndingTheGame) {
    namespace fs = std::filesystem;
    const fs::path dir = makeTempDir("fsize");
    ASSERT_FALSE(dir.empty());
    pid_t child = fork();
    if (child == 0) {
        hlSetProgramPath((dir / "glimbo").string());
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = 1000; // bytes: the save is 2513
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(100);
        int exitCode = 0;
        if (!sysInitInstance(&exitCode)) _exit(101);
        int faults = 0;
        if (g_pGame->iSaveStatus_ != SAVE_STATUS_WRITE_FAILED) faults |= 1;
        if (fs::exists(dir / "save") || fs::exists(dir / "save.tmp")) faults |= 2;
        g_pGame->savWriteRecord(SAVE_RECORD_SETTINGS);
        if (g_pGame->bySavePrompt_ != SAVE_PROMPT_REQUESTED) faults |= 4;
        if (fs::exists(dir / "save.tmp")) faults |= 8;
        _exit(faults);
    }
    int status = 0;
    waitpid(child, &status, 0);
    fs::remove_all(dir);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1 status, 2 files after start, 4 prompt, 8 temporary file";
}

// A driver that never reads the shown pictures can leave them uncopied: each
// is still recorded at its time with its cost, and the frames keep their
// pace; a reset keeps them again.
TEST_F(SHELL, PicturesNotKeptAreStillRecordedWithTheirCost) {
    const u16 first[] = {1, 2, 0xEEEE, 3, 4, 0xEEEE}; // 2 x 2, pitch of 3 pixels
    const u16 second[] = {5, 6, 0xEEEE, 7, 8, 0xEEEE};
    hlSetFrameCost(20);
    platPresent(first, 2, 2, 6);
    EXPECT_EQ(hlLastPicture(), (std::vector<u16>{1, 2, 3, 4}));

    hlKeepPictures(false);
    platPresent(second, 2, 2, 6);
    ASSERT_EQ(hlPresents().size(), 2u);
    EXPECT_EQ(hlPresents()[1].time, 1020u);
    EXPECT_EQ(hlTime(), 1040u);
    EXPECT_EQ(hlLastPicture(), (std::vector<u16>{1, 2, 3, 4}));

    hlReset();
    platPresent(second, 2, 2, 6);
    EXPECT_EQ(hlLastPicture(), (std::vector<u16>{5, 6, 7, 8}));
}
