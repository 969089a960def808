// The game killed while it writes its save during board play, hundreds of
// times at random moments: the save left behind is always the file as it
// was before the write that was cut, or as that write made it, whole.
//
// A child process forked from a game in board play writes the save again
// and again, its records in turn and all four together as the board's
// round start does (a statistic changed before each, so the achievements
// record differs every time it is written)
// and plays a board frame between writes, and tells its parent, through a
// pipe, how many writes it has finished. One child runs to its end first
// and reports the hash of the file after every write; each of the others is
// killed after a random delay, and the file it leaves must hash as the one
// after its last finished write or the one after the next.
#include "board/board.h"
#include "game/save/savefile.h"
#include "tests/support/harness.h"
#include "tests/support/installdir.h"
#include "tests/support/recording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kWrites = 10;
constexpr int kKills = 300;

std::vector<u8> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<u8>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

u64 hashOf(const std::vector<u8>& bytes) {
    u64 h = 1469598103934665603ULL;
    for (u8 b : bytes) h = (h ^ b) * 1099511628211ULL;
    return h;
}

void writeAll(int fd, const void* data, size_t n) {
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        const ssize_t put = write(fd, p, n);
        if (put <= 0) _exit(3);
        p += put;
        n -= size_t(put);
    }
}

// The child's work: kWrites saves of the game's records during board play.
// After write k it sends k, and with withHashes the hash of the file then.
// Before the first it sends 0: the parent times its kill from there, so
// that the time a loaded machine takes to start the child does not push the
// kills past the writes.
[[noreturn]] void writeSaves(HARNESS& h, const std::string& save, int fd, bool withHashes) {
    GAME* g = h.game();
    const u32 ready = 0;
    writeAll(fd, &ready, sizeof ready);
    for (u32 k = 1; k <= u32(kWrites); ++k) {
        g->psStats_[k % STAT_COUNT] = s16(g->psStats_[k % STAT_COUNT] + 1);
        // Every third write is the board's save at a round's start: all
        // four records in one replacement.
        if (k % 3 == 0) g->board().brdAutoSave();
        else g->savWriteRecord(i32(k % (SAVE_RECORD_BOARD_GAME + 1)));
        writeAll(fd, &k, sizeof k);
        if (withHashes) {
            const u64 hash = hashOf(readAll(save));
            writeAll(fd, &hash, sizeof hash);
        }
        // A board frame between writes, its own saves held back so that
        // every write of the file is one of the child's count.
        g->bSaveDisabled_ = 1;
        h.tick();
        g->bSaveDisabled_ = 0;
    }
    _exit(0);
}

// Waits for the child's first word, the 0 it sends when it starts writing.
bool awaitReady(int fd) {
    u32 word = 1;
    size_t got = 0;
    while (got < sizeof word) {
        const ssize_t n = read(fd, reinterpret_cast<char*>(&word) + got, sizeof word - got);
        if (n <= 0) return false;
        got += size_t(n);
    }
    return word == 0;
}

// Everything a child sent, once it has ended.
std::vector<u8> drain(int fd) {
    std::vector<u8> all;
    char buf[4096];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) break;
        all.insert(all.end(), buf, buf + n);
    }
    return all;
}

TEST(KillSave, AKilledWriteLeavesTheOldSaveOrTheNew) {
    INSTALLDIR install;
    const std::string save = install.path() + "/save";
    std::vector<u8> first;
    {
        HARNESS h(install.path());
        hlSeedRandom(5);
        ASSERT_TRUE(h.tickUntilState(STATE_MENU, 600));
        h->bStoryMode_ = 0;
        h->iStartBoard_ = 0;
        h->bNewGame_ = 1;
        h->gameRequestState(STATE_BOARD_LOADING);
        ASSERT_TRUE(h.tickUntilState(STATE_BOARD, 200));
        h.tick(40);
        first = readAll(save);
        ASSERT_EQ(first.size(), size_t(SAVE_FILE_SIZE));

        // Every child starts from the same file.
        auto restore = [&] {
            std::ofstream(save, std::ios::binary | std::ios::trunc)
                .write(reinterpret_cast<const char*>(first.data()), std::streamsize(first.size()));
            std::remove((save + ".tmp").c_str());
        };
        auto fork = [&](bool withHashes, int* readEnd) {
            int fds[2];
            if (pipe(fds) != 0) return pid_t(-1);
            const pid_t pid = ::fork();
            if (pid == 0) {
                close(fds[0]);
                writeSaves(h, save, fds[1], withHashes);
            }
            close(fds[1]);
            *readEnd = fds[0];
            return pid;
        };

        // The reference run: the file after every write.
        restore();
        std::vector<u64> after{hashOf(first)};
        int fd = -1;
        pid_t pid = fork(true, &fd);
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(awaitReady(fd));
        const auto start = std::chrono::steady_clock::now();
        int status = 0;
        waitpid(pid, &status, 0);
        const double runMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const std::vector<u8> sent = drain(fd);
        close(fd);
        ASSERT_EQ(sent.size(), size_t(kWrites) * 12);
        for (int k = 0; k < kWrites; ++k) {
            u64 hash = 0;
            std::memcpy(&hash, sent.data() + size_t(k) * 12 + 4, sizeof hash);
            after.push_back(hash);
        }
        // Each achievements write carries a changed statistic.
        int changed = 0;
        for (size_t k = 1; k < after.size(); ++k) changed += after[k] != after[k - 1] ? 1 : 0;
        ASSERT_GE(changed, kWrites / 4);

        // kKills kills, and more (up to four times as many) while fewer than
        // half of them have come before the child's last write finished.
        // The kills fall at random times inside a window as long as the
        // reference run; on a loaded machine the children's writes can take
        // far less than that run did, so a kill that came after the last write
        // narrows the window and one inside the writes widens it again.
        std::mt19937 rng(25);
        double windowMs = runMs;
        int cut = 0; // kills that came before the child's last write had finished
        int kills = 0;
        for (; kills < kKills || (cut <= kKills / 2 && kills < 4 * kKills); ++kills) {
            const int kill = kills;
            restore();
            pid = fork(false, &fd);
            ASSERT_GT(pid, 0);
            ASSERT_TRUE(awaitReady(fd));
            std::this_thread::sleep_for(std::chrono::microseconds(rng() % u32(windowMs * 1000 + 1)));
            ::kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            const std::vector<u8> done = drain(fd);
            close(fd);
            u32 last = 0;
            if (done.size() >= 4) std::memcpy(&last, done.data() + done.size() / 4 * 4 - 4, 4);
            ASSERT_LE(last, u32(kWrites));
            cut += last < u32(kWrites) ? 1 : 0;
            windowMs = last < u32(kWrites) ? std::min(runMs, windowMs * 1.05) : windowMs * 0.8;
            const std::vector<u8> left = readAll(save);
            ASSERT_EQ(left.size(), size_t(SAVE_FILE_SIZE)) << "kill " << kill << " after write " << last;
            const u64 hash = hashOf(left);
            const bool old = hash == after[last];
            const bool fresh = last < u32(kWrites) && hash == after[last + 1];
            ASSERT_TRUE(old || fresh) << "kill " << kill << " after write " << last << " left another file";
        }
        EXPECT_GT(cut, kKills / 2) << "most kills should fall inside the writes";
        std::printf("%d kills, %d of them before the last write had finished; the child's %d writes take %.1f ms\n",
                    kills, cut, kWrites, runMs);
    }

    // The file the last kill left loads at the next start.
    HARNESS again(install.path());
    ASSERT_TRUE(again.tickUntilState(STATE_MENU, 600));
    EXPECT_EQ(again->iSaveStatus_, SAVE_STATUS_OK);
}

} // namespace
