// A child process saves in a loop and is killed at random moments. After
// every kill the file must be exactly the state after one of the saves: the
// last one that finished, or the one under way.
#include "save_fixture.h"
#include "shell/shell.h"

#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kKills = 300;

// Save n writes slot n % 5 with n in every 4-byte word.
std::vector<u8> slotOfSave(u32 n) {
    std::vector<u8> bytes;
    for (int i = 0; i < 125; ++i)
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<u8>(n >> shift));
    return bytes;
}

// The number of the save after which the file is exactly as it is (0: none
// yet), or -1 when it is no such state: torn, mixed or damaged.
i64 savesIn(const std::vector<u8>& file) {
    std::vector<u8> header = writeSaveFile(SAVEFILEFIELDS{});
    if (file.size() != 2513 || !std::equal(header.begin() + 1, header.begin() + 13, file.begin() + 1)) return -1;
    u32 inSlot[5] = {};
    u32 last = 0;
    for (int k = 0; k < 5; ++k) {
        const std::vector<u8> slot = slotBytes(file, k);
        const u32 n = (u32(slot[0]) << 24) | (u32(slot[1]) << 16) | (u32(slot[2]) << 8) | slot[3];
        if (slot != (n ? slotOfSave(n) : std::vector<u8>(500, 0)) || (n && n % 5 != u32(k))) return -1;
        inSlot[k] = n;
        last = std::max(last, n);
    }
    if ((file[0] != 0) != (last != 0)) return -1;
    // After save m, slot k holds the latest save up to m that wrote it.
    for (u32 k = 0; k < 5; ++k) {
        const u32 expected = last < k || (k == 0 && last < 5) ? 0 : last - (last - k) % 5;
        if (inSlot[k] != expected) return -1;
    }
    return last;
}

[[noreturn]] void saveForever(const std::string& dir) {
    hlSetProgramPath(dir + "/glimbo");
    const auto gOwner = sysNewGame(480, 800);
    GAME& g = *gOwner;
    g.savInit();
    const i64 done = savesIn(readBytes(dir + "/save"));
    if (done < 0) _exit(3);
    for (u32 n = static_cast<u32>(done) + 1;; ++n) {
        BYTESTREAM s;
        s.bsConstructSized(500);
        for (u8 b : slotOfSave(n)) s.bsWriteU8(b);
        if (!g.savSaveSlot(static_cast<i32>(n % 5), &s)) _exit(2);
    }
}

} // namespace

TEST_F(SaveTest, AKilledSaveLeavesTheOldFileOrTheNew) {
    ASSERT_EQ(savesIn(writeSaveFile(unwrittenFile())), 0);
    start();
    std::mt19937 random(20240607);
    i64 last = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(dir_.string());
        usleep(random() % 15000);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, code " << WEXITSTATUS(status);
        const i64 now = savesIn(fileBytes());
        ASSERT_GE(now, last) << "after kill " << kill;
        last = now;
    }
    EXPECT_GT(last, kKills / 2) << "too few saves were made to test anything";
    // A game started on it reads the last save back.
    GAME& g = start();
    EXPECT_EQ(g.iSaveStatus_, SAVE_STATUS_OK);
    EXPECT_EQ(loaded(static_cast<int>(last % 5)), slotOfSave(static_cast<u32>(last)));
}
