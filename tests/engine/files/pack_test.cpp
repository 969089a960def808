/*
 * Writes small pack files into a temporary RES folder and reads them back through PACK, whose open
 * state the tests check by looking straight at its fields. A pack file, as built and patched here,
 * is a table of 4-byte little-endian sizes, one per entry, followed by the entries' bytes, so an
 * entry's offset is the table's length plus the sizes before it. Each test writes its files, names
 * a set with pakOpen, then calls pakRead or pakGetSize, the first of which opens the file it
 * needs. One PACK serves the whole test, so files, offsets and position must stay right from one
 * call to the next.
 */
#include "engine/pack.h"
#include "platform/headless/headless.h"
#include "platform/posix/posix.h"
#include "tests/support/tempdir.h"
#include "tools/writers/packfile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// An entry whose bytes tell its number and length apart from any other.
std::vector<u8> entryBytes(int n, size_t len) {
    // Neighbouring entries start 7 apart, 1 for entry 0 and 8 for entry 1, so bytes read from a
    // wrong offset do not compare equal.
    std::vector<u8> v(len);
    for (size_t i = 0; i < len; ++i) v[i] = static_cast<u8>(n * 7 + i * 3 + 1);
    return v;
}

class PackTest : public ::testing::Test {
protected:
    void SetUp() override {
        hlReset();
        setInstallDir(dir.path());
        // The pack files are written into RES and looked up there, so the folder must exist before
        // a test writes one.
        mkdir(dir.file("RES").c_str(), 0755);
    }
    void TearDown() override { hlReset(); }

    // s0.bar with 44 entries of distinct sizes, some of them empty.
    std::vector<std::vector<u8>> writeSpriteSet() {
        std::vector<std::vector<u8>> e;
        // Entries 3, 10, 17, 24, 31 and 38 are empty; the others grow by 13 bytes a number, from
        // 10 for entry 0 to 569 for entry 43.
        for (int i = 0; i < 44; ++i) e.push_back(entryBytes(i, i % 7 == 3 ? 0 : 10 + i * 13));
        EXPECT_TRUE(packWriteFile(dir.file("RES/s0.bar"), e));
        return e;
    }

    TEMPDIR dir;
    // Declared after dir, so it is destroyed first, while the folder object still exists.
    PACK pack;
};

} // namespace

TEST_F(PackTest, ReadsEveryEntryInAnyOrder) {
    auto e = writeSpriteSet();
    pack.pakOpen("s", 44, PAK_LIST_S);
    EXPECT_EQ(pack.iOpenFile_, -1) << "no file is opened by pakOpen";
    std::vector<u8> got;
    // Starting with the last entry makes its offset depend on the 43 sizes before it.
    ASSERT_TRUE(pack.pakRead(43, &got));
    EXPECT_EQ(got, e[43]);
    EXPECT_EQ(pack.aPath_, dir.path() + "/RES/s0.bar");
    // The first entry follows the table: 44 sizes of 4 bytes are 176.
    EXPECT_EQ(pack.pOffsets_[0], 176);
    ASSERT_TRUE(pack.pakRead(0, &got));
    EXPECT_EQ(got, e[0]);
    // Consecutive entries follow on from the cached position.
    for (int i : {5, 6, 7}) {
        ASSERT_TRUE(pack.pakRead(i, &got));
        EXPECT_EQ(got, e[i]);
        EXPECT_EQ(pack.iFilePos_, pack.pOffsets_[i] + static_cast<i64>(e[i].size()));
    }
    // Jumps back and forth, so the position left by the previous read is wrong for the next entry.
    for (int i : {2, 40, 1, 42, 4}) {
        ASSERT_TRUE(pack.pakRead(i, &got)) << i;
        EXPECT_EQ(got, e[i]) << i;
        EXPECT_EQ(pack.pakGetSize(i), static_cast<i32>(e[i].size()));
    }
    // pakRead gives false for an empty entry as for a failure; only the size tells them apart, 0
    // here against -1.
    EXPECT_FALSE(pack.pakRead(3, &got)) << "a size-0 entry reads as nothing";
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(pack.pakGetSize(3), 0);
}

// The frame benchmark tells the frames that read a file by the platform's
// count of reads: every entry taken from the pack file is one, an empty
// entry (nothing to read) none.
TEST_F(PackTest, EachEntryTakenFromTheFileIsCountedAsARead) {
    writeSpriteSet();
    pack.pakOpen("s", 44, PAK_LIST_S);
    std::vector<u8> got;
    for (int i : {43, 0, 5, 6, 20}) {
        const uint64_t before = posixFileReads();
        ASSERT_TRUE(pack.pakRead(i, &got));
        // A lower bound, since the first pakRead also opens the file and needs its table.
        EXPECT_GE(posixFileReads(), before + 1) << i;
    }
    const uint64_t before = posixFileReads();
    EXPECT_FALSE(pack.pakRead(3, &got));
    EXPECT_EQ(posixFileReads(), before);
}

TEST_F(PackTest, SizeBeforeAnyReadOpensTheFile) {
    auto e = writeSpriteSet();
    pack.pakOpen("s", 44, PAK_LIST_S);
    // Entry 10 is one of the empty ones, so the expected size is 0, which differs from the -1 of a
    // failure.
    EXPECT_EQ(pack.pakGetSize(10), static_cast<i32>(e[10].size()));
    EXPECT_EQ(pack.iOpenFile_, 0);
    ASSERT_TRUE(pack.pFile_);
    EXPECT_TRUE(pack.pFile_->filIsOpen());
}

TEST_F(PackTest, SetsSwitchAndCloseCleanly) {
    writeSpriteSet();
    packWriteFile(dir.file("RES/fn0.bar"), {{1, 2}, {3}, {4, 5, 6}});
    pack.pakOpen("s", 44, PAK_LIST_S);
    std::vector<u8> got;
    ASSERT_TRUE(pack.pakRead(1, &got));
    pack.pakOpen("fn", 3, PAK_LIST_FN);
    EXPECT_FALSE(pack.pFile_) << "opening another set closes the file";
    ASSERT_TRUE(pack.pakRead(2, &got));
    EXPECT_EQ(got, (std::vector<u8>{4, 5, 6}));
    pack.pakClose();
    pack.pakClose();
    EXPECT_EQ(pack.iOpenFile_, -1);
    EXPECT_FALSE(pack.pakRead(0, &got)) << "no set open";
    EXPECT_EQ(pack.pakGetSize(0), -1);
}

TEST_F(PackTest, EntriesOfSeveralFiles) {
    packWriteFile(dir.file("RES/x0.bar"), {{10}, {11, 11}});
    packWriteFile(dir.file("RES/x1.bar"), {{20}, {21}, {22, 22, 22}});
    // The first entry number of each file, then the total, then -1 as the end: x0.bar holds
    // entries 0 and 1, x1.bar 2 to 4. Entry 4 is thus the third in x1.bar, 4 - 2 = 2.
    const i32 list[] = {0, 2, 5, -1};
    pack.pakOpen("x", 5, list);
    std::vector<u8> got;
    ASSERT_TRUE(pack.pakRead(4, &got));
    EXPECT_EQ(got, (std::vector<u8>{22, 22, 22}));
    EXPECT_EQ(pack.iOpenFile_, 1);
    ASSERT_TRUE(pack.pakRead(1, &got));
    EXPECT_EQ(got, (std::vector<u8>{11, 11}));
    EXPECT_EQ(pack.iOpenFile_, 0);
    EXPECT_EQ(pack.pakGetSize(5), -1) << "past the last file";
    EXPECT_EQ(pack.pakGetSize(-1), -1);
    EXPECT_FALSE(pack.pakRead(1000, &got));
}

TEST_F(PackTest, MissingFileGivesMinusOneAndNothing) {
    pack.pakOpen("l", 6, PAK_LIST_L);
    // Starts non-empty to show that a failed read clears the vector.
    std::vector<u8> got = {1};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pack.pakGetSize(i), -1);
        EXPECT_FALSE(pack.pakRead(i, &got));
        EXPECT_TRUE(got.empty());
    }
    bool logged = false;
    for (const std::string& line : hlDebugLines()) logged |= line.find("RES/l0.bar") != std::string::npos;
    EXPECT_TRUE(logged) << "the missing file is named in the debug output";
}

TEST_F(PackTest, DamagedTablesAreRefusedAndTruncatedEntriesZeroPadded) {
    // Entry 0: 4 bytes; entry 1 claims 1 GiB; entry 2: 6 bytes of which the
    // file holds only 2.
    std::vector<u8> f = packWrite({{1, 2, 3, 4}, {}, {5, 6, 7, 8, 9, 10}});
    f[4] = 0;
    f[5] = 0;
    f[6] = 0;
    // Bytes 4 to 7 are entry 1's size, lowest byte first, so 0x40 in the last makes 0x40000000.
    f[7] = 0x40;
    std::vector<u8> body(f.begin(), f.end() - 4); // cut the last 4 bytes
    dir.write("RES/d0.bar", body);
    const i32 list[] = {0, 3, -1};
    pack.pakOpen("d", 3, list);
    std::vector<u8> got;
    EXPECT_EQ(pack.pakGetSize(1), -1);
    EXPECT_FALSE(pack.pakRead(1, &got)) << "an entry larger than its file";
    ASSERT_TRUE(pack.pakRead(0, &got));
    EXPECT_EQ(got, (std::vector<u8>{1, 2, 3, 4}));

    // Entry 2 of a table whose sizes are sane but whose file is cut short.
    std::vector<u8> g = packWrite({{1, 2, 3, 4}, {9}, {5, 6, 7, 8, 9, 10}});
    // The table takes 12 bytes and entry 2 starts at 12 + 4 + 1 = 17; cutting 23 bytes to 19
    // leaves it two.
    g.resize(g.size() - 4);
    dir.write("RES/e0.bar", g);
    pack.pakOpen("e", 3, list);
    ASSERT_TRUE(pack.pakRead(2, &got));
    EXPECT_EQ(got, (std::vector<u8>{5, 6, 0, 0, 0, 0}));
    // After the short read the position is still true: earlier entries
    // and the same one read right.
    ASSERT_TRUE(pack.pakRead(1, &got));
    EXPECT_EQ(got, (std::vector<u8>{9}));
    ASSERT_TRUE(pack.pakRead(2, &got));
    EXPECT_EQ(got, (std::vector<u8>{5, 6, 0, 0, 0, 0}));
}

TEST_F(PackTest, AFileShorterThanItsTable) {
    dir.write("RES/t0.bar", {2, 0, 0, 0, 1}); // 3 entries need 12 bytes of table
    pack.pakOpen("t", 3, PAK_LIST_T);
    std::vector<u8> got;
    // Only the first size is whole; the second has one byte of its four and the third none, so
    // both give -1.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pack.pakGetSize(i), i == 0 ? 2 : -1) << i;
    ASSERT_TRUE(pack.pakRead(0, &got));
    EXPECT_EQ(got, (std::vector<u8>{0, 0})) << "the entry lies past the end of the file";
}

TEST_F(PackTest, LongInstallFolder) {
    std::string deep = dir.path();
    for (int i = 0; i < 6; ++i) {
        // Six levels of 61 characters add 366 to the path, while each name alone stays short
        // enough for a file system.
        deep += "/" + std::string(60, static_cast<char>('a' + i));
        mkdir(deep.c_str(), 0755);
    }
    mkdir((deep + "/RES").c_str(), 0755);
    ASSERT_TRUE(packWriteFile(deep + "/RES/fn0.bar", {{1}, {2}, {3}}));
    setInstallDir(deep);
    pack.pakOpen("fn", 3, PAK_LIST_FN);
    std::vector<u8> got;
    ASSERT_TRUE(pack.pakRead(2, &got));
    EXPECT_EQ(got, (std::vector<u8>{3}));
    EXPECT_GT(pack.aPath_.size(), 360u);
}

// An entry whose size reads negative is refused and takes no room: the
// entries after it are read from where the file holds them.
TEST_F(PackTest, ARefusedEntryTakesNoRoom) {
    const i32 list[] = {0, 3, -1};
    for (u32 size : {0xFFFFFFFFu, 0x80000000u, 0xFFFFFFFCu}) {
        SCOPED_TRACE(testing::Message() << "size " << std::hex << size);
        std::vector<u8> f = packWrite({{1, 2, 3, 4}, {}, {5, 6, 7}});
        for (int b = 0; b < 4; ++b) f[4 + b] = u8(size >> (8 * b));
        dir.write("RES/r0.bar", f);
        pack.pakOpen("r", 3, list);
        std::vector<u8> got;
        EXPECT_EQ(pack.pakGetSize(1), -1);
        EXPECT_FALSE(pack.pakRead(1, &got));
        // Entry 2 starts at 12 + 4 = 16. Were the refused size added to the offset, 0xFFFFFFFC, or
        // -4, would move it back to 12, onto entry 0.
        ASSERT_TRUE(pack.pakRead(2, &got));
        EXPECT_EQ(got, (std::vector<u8>{5, 6, 7}));
        ASSERT_TRUE(pack.pakRead(0, &got));
        EXPECT_EQ(got, (std::vector<u8>{1, 2, 3, 4}));
    }
}
