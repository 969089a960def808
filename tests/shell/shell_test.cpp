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

#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/file.h>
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

// A second instance, and a folder that cannot be locked against one.
TEST_F(SHELL, AnInstanceWithoutTheLockEndsAtOnceWithAFailure) {
    for (PLATLOCK result : {PLATLOCK_TAKEN, PLATLOCK_UNAVAILABLE}) {
        sysResetShell();
        hlReset();
        hlSetProgramPath(harnessGameDir() + "/glimbo");
        hlSetInstanceLock(result);
        hlQuitAfterPresents(3); // a game that runs after all ends soon
        EXPECT_NE(sysMain(), 0) << result;
        EXPECT_EQ(g_pGame, nullptr);
        EXPECT_TRUE(hlPresents().empty());
        EXPECT_FALSE(hlWindowOpen());
    }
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
    ASSERT_EQ(posixSingleInstanceLock(dir.c_str()), PLATLOCK_OK);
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
            if (posixSingleInstanceLock(path) == PLATLOCK_TAKEN) ++taken;
            posixSingleInstanceUnlock();
        }
        bool other = posixSingleInstanceLock("other") == PLATLOCK_OK;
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

// What another process gets of the folder's lock.
PLATLOCK lockInAnotherProcess(const std::string& dir) {
    pid_t child = fork();
    if (child == 0) {
        posixSingleInstanceUnlock(); // its copy of the parent's lock
        _exit(posixSingleInstanceLock(dir.c_str()));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? PLATLOCK(WEXITSTATUS(status)) : PLATLOCK(-1);
}

// What a process of a user that the folder's modes bind gets of the lock
// (the test's own user, or nobody when the test runs as root, whom no mode
// stops): taken alone, by another process while it holds it, and by another
// after it let go; empty when no such user can reach the folder.
std::optional<std::array<PLATLOCK, 3>> lockAsAUser(const std::string& base, const std::string& dir) {
    pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0) {
            const uid_t nobody = 65534;
            bool owned = lchown(base.c_str(), nobody, nobody) == 0;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(base))
                owned = owned && lchown(entry.path().c_str(), nobody, nobody) == 0;
            if (!owned || setgid(nobody) != 0 || setuid(nobody) != 0) _exit(255);
        }
        if (access(base.c_str(), X_OK) != 0) _exit(255);
        posixSingleInstanceUnlock(); // its copy of the parent's lock
        const int alone = posixSingleInstanceLock(dir.c_str());
        const int whileHeld = lockInAnotherProcess(dir);
        posixSingleInstanceUnlock();
        _exit(alone * 16 + whileHeld * 4 + lockInAnotherProcess(dir));
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 255) return std::nullopt;
    const int r = WEXITSTATUS(status);
    return std::array<PLATLOCK, 3>{PLATLOCK(r / 16), PLATLOCK(r / 4 % 4), PLATLOCK(r % 4)};
}

// When save.lock cannot be opened, the folder's own lock still keeps a
// second game out, and a game alone in the folder runs. Neither lock to be
// had refuses the game in a folder it may write to, not in one it may not.
TEST_F(SHELL, InstanceLockHoldsWhenTheLockFileCannotBeOpened) {
    namespace fs = std::filesystem;
    using LOCKS = std::array<PLATLOCK, 3>; // alone, another while held, another afterwards
    constexpr PLATLOCK OK = PLATLOCK_OK, TAKEN = PLATLOCK_TAKEN, NONE = PLATLOCK_UNAVAILABLE;
    const struct {
        const char* name;
        bool link; // save.lock a link to a file elsewhere
        fs::perms file, folder;
        LOCKS locks;
    } cases[] = {
        {"link", true, fs::perms::owner_all, fs::perms::owner_all, {OK, TAKEN, OK}},
        {"unopenable file", false, fs::perms::none, fs::perms::owner_all, {OK, TAKEN, OK}},
        {"unreadable folder", true, fs::perms::owner_all, fs::perms::owner_write | fs::perms::owner_exec, {NONE, NONE, NONE}},
        {"read-only folder", true, fs::perms::owner_all, fs::perms::owner_exec, {OK, OK, OK}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TEMPDIR base("lock");
        const fs::path dir = fs::path(base.path()) / "game";
        fs::create_directory(dir);
        if (c.link) {
            base.writeText("elsewhere", "");
            fs::create_symlink(base.file("elsewhere"), dir / POSIX_LOCK_FILE);
        } else {
            base.writeText("game/save.lock", "");
            fs::permissions(dir / POSIX_LOCK_FILE, c.file);
        }
        fs::permissions(dir, c.folder);
        const auto locks = lockAsAUser(base.path(), dir.string());
        fs::permissions(dir, fs::perms::owner_all);
        if (!locks) GTEST_SKIP() << "no user whom the modes bind can reach " << base.path();
        EXPECT_EQ(*locks, c.locks);
    }
}

// A game that holds only save.lock (as the folder's lock cannot be had
// where it runs) keeps the next one out too.
TEST_F(SHELL, InstanceLockMeetsAGameHoldingOnlyTheLockFile) {
    TEMPDIR base("lock");
    const int fd = open(base.file(POSIX_LOCK_FILE).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(lockInAnotherProcess(base.path()), PLATLOCK_TAKEN);
    close(fd);
    EXPECT_EQ(lockInAnotherProcess(base.path()), PLATLOCK_OK);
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
