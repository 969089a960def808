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
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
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

TEST_F(SHELL, TheActivationAloneLetsTheFramesRunAgain) {
    PLATEVENT lost, activated, quit;
    lost.type = PLATEV_FOCUS_LOST;
    activated.type = PLATEV_ACTIVATE;
    quit.type = PLATEV_QUIT;
    hlPushEvent(lost, 3);
    const u32 back = hlTime() + 1000;
    hlPushEventAt(activated, back);
    hlPushEventAt(quit, back + 5000); // ends a loop that stayed suspended
    hlQuitAfterPresents(6);
    EXPECT_EQ(sysMain(), 0);
    std::vector<u32> starts = frameStarts();
    ASSERT_GE(starts.size(), 4u);
    EXPECT_LT(starts[1], back);
    EXPECT_GE(starts[2], back);
    EXPECT_LT(starts[2], back + 5000);
}

// What arrives while a tick waits reaches the game before that tick's frame
// moves anything: a press is in the frame's own touch phase, and a focus loss
// or a quit runs no frame. A frame that runs is shown within its tick.
TEST_F(SHELL, WhatArrivesDuringTheWaitComesBeforeTheFrame) {
    const struct {
        PLATEVENTTYPE type;
        bool frame;
    } cases[] = {{PLATEV_TOUCH_DOWN, true}, {PLATEV_FOCUS_LOST, false}, {PLATEV_QUIT, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        HARNESS h;
        h.tick(); // the first tick never waits
        for (int i = 0; i < 600 && !(h->iFlags_ & GAME_FLAG_RUNNING); ++i) h.tick();
        ASSERT_TRUE(h->iFlags_ & GAME_FLAG_RUNNING);
        const i32 frames = h->iFrameCounter_;
        const size_t shown = hlPresents().size();
        const u32 start = hlTime();
        PLATEVENT ev;
        ev.type = c.type;
        ev.x = 100;
        ev.y = 200;
        hlPushEventAt(ev, start + SHELL_FRAME_MS / 2);
        sysTick();
        EXPECT_EQ(hlTime(), start + SHELL_FRAME_MS); // it waited, and the event came in the wait
        EXPECT_EQ(h->iFrameCounter_ - frames, c.frame ? 1 : 0);
        ASSERT_EQ(hlPresents().size() - shown, c.frame ? 1u : 0u);
        if (!c.frame) continue;
        EXPECT_EQ(h->iTouchPhase_, TOUCH_PRESSED);
        EXPECT_EQ(h->iTouchX_, 100);
        EXPECT_EQ(hlPresents().back().time, start + SHELL_FRAME_MS);
    }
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
    // A file of 1 MiB is read; a larger one is no config.
    for (size_t size : {size_t(1) << 20, (size_t(1) << 20) + 1}) {
        {
            std::string text = "Version: 4.6 ";
            text.resize(size, ' ');
            std::ofstream(dir / "RES" / "config") << text;
        }
        SetUp();
        hlSetProgramPath((dir / "glimbo").string());
        hlQuitAfterPresents(1);
        EXPECT_EQ(sysMain(), 0);
        EXPECT_EQ(wide(g_aVersion), size == (size_t(1) << 20) ? u"4.6" : u"") << size;
    }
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

// A second instance, and a folder that cannot be locked against one: each
// ends at once with a failure and says why.
TEST_F(SHELL, AnInstanceWithoutTheLockEndsAtOnceWithAFailure) {
    const struct {
        PLATLOCK result;
        const char* says;
    } cases[] = {
        {PLATLOCK_TAKEN, "another instance of this game is running"},
        {PLATLOCK_UNAVAILABLE, "save.lock there must be a plain file this user may open"},
        {PLATLOCK_UNSUPPORTED, "the folder's file system does not allow locking"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        sysResetShell();
        hlReset();
        hlSetProgramPath(harnessGameDir() + "/glimbo");
        hlSetInstanceLock(c.result);
        hlQuitAfterPresents(3); // a game that runs after all ends soon
        ::testing::internal::CaptureStderr();
        const int exitCode = sysMain();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(exitCode, 0);
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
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

// Waits for a child until the deadline; its wait status, or nullopt when it
// still ran then (it and its own children are killed).
std::optional<int> waitWithin(pid_t child, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return status;
        if (std::chrono::steady_clock::now() >= end) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (kill(-child, SIGKILL) != 0) kill(child, SIGKILL); // its group, when it made one
    waitpid(child, nullptr, 0);
    return std::nullopt;
}

constexpr int NO_USER = 255; // no user whom the modes bind can reach the folder
constexpr int DIED = 254;    // killed at the deadline, or ended by a signal

// What fn gives (0 to 254) in a process of a user that the folder's modes
// bind: the test's own user, or nobody when the test runs as root, whom no
// mode stops (base and all in it are then given to nobody first). NO_USER
// when no such user can reach base; a failure and DIED when fn has not ended
// within the seconds given, or ended by a signal.
int asAUser(const std::string& base, double seconds, const std::function<int()>& fn) {
    pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0); // killed with what it starts
        if (geteuid() == 0) {
            const uid_t nobody = 65534;
            bool owned = lchown(base.c_str(), nobody, nobody) == 0;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(base))
                owned = owned && lchown(entry.path().c_str(), nobody, nobody) == 0;
            if (!owned || setgid(nobody) != 0 || setuid(nobody) != 0) _exit(NO_USER);
        }
        if (access(base.c_str(), X_OK) != 0) _exit(NO_USER);
        posixSingleInstanceUnlock(); // its copy of the parent's lock
        _exit(fn());
    }
    const std::optional<int> status = waitWithin(child, seconds);
    if (!status) {
        ADD_FAILURE() << "still running after " << seconds << " s: killed";
        return DIED;
    }
    if (WIFEXITED(*status)) return WEXITSTATUS(*status);
    ADD_FAILURE() << "ended by signal " << (WIFSIGNALED(*status) ? WTERMSIG(*status) : 0);
    return DIED;
}

// What a user that the folder's modes bind gets of the lock: taken alone, by
// another process while it holds it, and by another after it let go; empty
// when no such user can reach the folder.
std::optional<std::array<PLATLOCK, 3>> lockAsAUser(const std::string& base, const std::string& dir) {
    const int r = asAUser(base, 10, [&] {
        const int alone = posixSingleInstanceLock(dir.c_str());
        const int whileHeld = lockInAnotherProcess(dir);
        posixSingleInstanceUnlock();
        return alone * 16 + whileHeld * 4 + lockInAnotherProcess(dir);
    });
    if (r == NO_USER) return std::nullopt;
    if (r == DIED) return std::array<PLATLOCK, 3>{PLATLOCK(-1), PLATLOCK(-1), PLATLOCK(-1)};
    return std::array<PLATLOCK, 3>{PLATLOCK(r / 16), PLATLOCK(r / 4 % 4), PLATLOCK(r % 4)};
}

// When save.lock cannot be had (a link, a file this user may not open, a
// FIFO that it may only read, whose open would wait for a writer), the
// folder's own lock still keeps a second game out, and a game alone in the
// folder runs. Neither lock to be had refuses the game in a folder it may
// write to, not in one it may not. None of them waits.
TEST_F(SHELL, InstanceLockHoldsWhenTheLockFileCannotBeOpened) {
    namespace fs = std::filesystem;
    using LOCKS = std::array<PLATLOCK, 3>; // alone, another while held, another afterwards
    constexpr PLATLOCK OK = PLATLOCK_OK, TAKEN = PLATLOCK_TAKEN, NONE = PLATLOCK_UNAVAILABLE;
    enum KIND { LINK, FILE, FIFO }; // what save.lock is
    const fs::perms wx = fs::perms::owner_write | fs::perms::owner_exec;
    const struct {
        const char* name;
        KIND kind;
        fs::perms file, folder;
        LOCKS locks;
    } cases[] = {
        {"link", LINK, fs::perms::owner_all, fs::perms::owner_all, {OK, TAKEN, OK}},
        {"unopenable file", FILE, fs::perms::none, fs::perms::owner_all, {OK, TAKEN, OK}},
        {"read-only FIFO", FIFO, fs::perms::owner_read, fs::perms::owner_all, {OK, TAKEN, OK}},
        {"unreadable folder", LINK, fs::perms::owner_all, wx, {NONE, NONE, NONE}},
        {"read-only FIFO in an unreadable folder", FIFO, fs::perms::owner_read, wx, {NONE, NONE, NONE}},
        {"read-only folder", LINK, fs::perms::owner_all, fs::perms::owner_exec, {OK, OK, OK}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TEMPDIR base("lock");
        const fs::path dir = fs::path(base.path()) / "game";
        const fs::path lockFile = dir / POSIX_LOCK_FILE;
        fs::create_directory(dir);
        switch (c.kind) {
        case LINK:
            base.writeText("elsewhere", "");
            fs::create_symlink(base.file("elsewhere"), lockFile);
            break;
        case FILE: base.writeText("game/save.lock", ""); break;
        case FIFO: ASSERT_EQ(mkfifo(lockFile.c_str(), 0600), 0); break;
        }
        if (c.kind != LINK) fs::permissions(lockFile, c.file);
        fs::permissions(dir, c.folder);
        const auto locks = lockAsAUser(base.path(), dir.string());
        fs::permissions(dir, fs::perms::owner_all);
        if (!locks) GTEST_SKIP() << "no user whom the modes bind can reach " << base.path();
        EXPECT_EQ(*locks, c.locks);
    }
}

// A FIFO in the install folder that the user may only read (one left by
// another user) does not hold the start, whose open would wait for a writer
// for good with the folder locked. A FIFO save is a damaged one (status 3:
// the first save raises the prompt, and it is never written over), a FIFO
// config one without versions. The game starts, keeps a second one out while
// it runs, and lets the next one in after it ends.
TEST_F(SHELL, AStartNeverWaitsOnAFifo) {
    namespace fs = std::filesystem;
    const struct {
        const char* fifo;
        i32 status;
    } cases[] = {
        {"save", SAVE_STATUS_READ_FAILED},
        {"RES/config", SAVE_STATUS_OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fifo);
        TEMPDIR base("fifo");
        const std::string dir = base.file("game");
        const std::string fifo = dir + "/" + c.fifo;
        fs::create_directories(fs::path(dir) / "RES");
        ASSERT_EQ(mkfifo(fifo.c_str(), 0400), 0);
        const int faults = asAUser(base.path(), 10, [&] {
            // As the windowed backend starts: the folder's lock, then the game.
            if (posixSingleInstanceLock(dir.c_str()) != PLATLOCK_OK) return 100;
            hlSetProgramPath(dir + "/glimbo");
            int exitCode = 0;
            if (!sysInitInstance(&exitCode)) return 101;
            int found = 0;
            if (g_pGame->iSaveStatus_ != c.status) found |= 1;
            g_pGame->savWriteRecord(SAVE_RECORD_SETTINGS);
            const bool damaged = c.status != SAVE_STATUS_OK;
            if (g_pGame->bySavePrompt_ != (damaged ? SAVE_PROMPT_REQUESTED : SAVE_PROMPT_NONE)) found |= 2;
            if (lockInAnotherProcess(dir) != PLATLOCK_TAKEN) found |= 4;
            sysShutdownGame();
            posixSingleInstanceUnlock();
            if (lockInAnotherProcess(dir) != PLATLOCK_OK) found |= 8;
            return found;
        });
        if (faults == NO_USER) GTEST_SKIP() << "no user whom the modes bind can reach " << base.path();
        EXPECT_EQ(faults, 0) << "1 status, 2 prompt, 4 a second game let in, 8 the next game refused, "
                                "100 the lock refused, 101 the start refused";
        struct stat st{};
        EXPECT_TRUE(lstat(fifo.c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
        EXPECT_FALSE(fs::exists(dir + "/save.tmp"));
    }
}

// Where the file system does not allow locking (flock failing with another
// error than "held"), the lock says so as long as save.lock could be opened;
// one that could not says that instead, as the file is then what to mend.
TEST_F(SHELL, AFileSystemThatRefusesLocksIsToldApart) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        bool link; // save.lock a link, which is never opened
        PLATLOCK lock;
    } cases[] = {
        {"plain save.lock", false, PLATLOCK_UNSUPPORTED},
        {"save.lock a link", true, PLATLOCK_UNAVAILABLE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TEMPDIR base("nolock");
        if (c.link) fs::create_symlink(base.file("elsewhere"), base.file(POSIX_LOCK_FILE));
        pid_t child = fork();
        if (child == 0) {
            posixSingleInstanceUnlock(); // its copy of the parent's lock
            // Every flock of this process fails as on a file system without locks.
            sock_filter code[] = {
                BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
                BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_flock, 0, 1),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOLCK),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            };
            sock_fprog filter{static_cast<unsigned short>(std::size(code)), code};
            if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
                _exit(NO_USER);
            _exit(posixSingleInstanceLock(base.path().c_str()));
        }
        const std::optional<int> status = waitWithin(child, 10);
        ASSERT_TRUE(status && WIFEXITED(*status));
        if (WEXITSTATUS(*status) == NO_USER) GTEST_SKIP() << "no system call filter to be had";
        EXPECT_EQ(WEXITSTATUS(*status), c.lock);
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
