/*
 * Checks file streams, raw file handles, in-memory byte streams and offset reads at their edges:
 * missing or unsuitable files, reads past the end, full or absent buffers. The file tests write
 * small files into a temporary folder and compare the stream's handle, size and position after the
 * calls. Those expectations build on each other, since a read, skip or seek leaves the position
 * the next line starts from. The byte stream tests rewind by setting iPos_ directly, so one buffer
 * serves for writing and for reading back.
 */
#include "engine/bytereader.h"
#include "engine/bytestream.h"
#include "engine/filestream.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

static std::vector<u8> bytes(std::initializer_list<int> v) { return std::vector<u8>(v.begin(), v.end()); }

TEST(FileStream, MissingFileLeavesTheStreamClosed) {
    TEMPDIR dir;
    FILESTREAM f;
    f.filConstruct();
    EXPECT_FALSE(f.filOpen(dir.file("missing").c_str()));
    EXPECT_EQ(f.pHandle_, 0);
    u8 buf[4];
    // A closed stream answers -1, while an open one at its end answers 0, so a caller can tell the
    // two apart.
    EXPECT_EQ(f.filRead(buf, 0, 4), -1);
    EXPECT_FALSE(f.filOpen(dir.path().c_str())) << "a folder is not a stream";
    EXPECT_FALSE(f.filOpen(nullptr));
}

TEST(FileStream, ReadsSkipsAndSeeksWithinTheFile) {
    TEMPDIR dir;
    dir.write("a", bytes({1, 2, 3, 4, 5, 6}));
    FILESTREAM f;
    ASSERT_TRUE(f.filOpen(dir.file("a").c_str()));
    EXPECT_EQ(f.iSize_, 6);
    u8 buf[8] = {0};
    // The second argument is an offset into the buffer, not into the file: bytes 1 and 2 land in
    // buf[1] and buf[2].
    EXPECT_EQ(f.filRead(buf, 1, 2), 2);
    EXPECT_EQ(buf[1], 1);
    EXPECT_EQ(buf[2], 2);
    EXPECT_EQ(f.iPos_, 2);
    f.filSkip(0);
    EXPECT_EQ(f.iPos_, 2);
    f.filSkip(1);
    EXPECT_EQ(f.filReadByte(), 4);
    f.filSkip(100); // stops at the size
    EXPECT_EQ(f.iPos_, 6);
    EXPECT_EQ(f.filRead(buf, 0, 4), 0);
    f.filSeek(1);
    EXPECT_EQ(f.filReadByte(), 2);
    f.filSeek(1000); // beyond the size: to the size
    EXPECT_EQ(f.iPos_, 6);
    f.filSeek(-1); // as unsigned, beyond the size
    EXPECT_EQ(f.iPos_, 6);
    // Past the end a byte read gives -1 and still counts.
    EXPECT_EQ(f.filReadByte(), -1);
    EXPECT_EQ(f.iPos_, 7);
    // A skip from beyond the end never moves the file backwards.
    f.filSkip(3);
    EXPECT_EQ(f.iPos_, 7);
    f.filSeek(5);
    EXPECT_EQ(f.filReadByte(), 6);
    f.filClose();
    EXPECT_EQ(f.pHandle_, 0);
    EXPECT_EQ(f.iSize_, 6) << "size and position stay after a close";
    EXPECT_EQ(f.iPos_, 6);
    f.filClose(); // twice is harmless
}

TEST(FileStream, OpeningAgainSwitchesFilesAndWideNamesWork) {
    TEMPDIR dir;
    dir.write("one", bytes({11}));
    dir.write("two", bytes({22, 23}));
    FILESTREAM f;
    ASSERT_TRUE(f.filOpen(dir.file("one").c_str()));
    std::string two = dir.file("two");
    // Widening char by char gives proper UTF-16 only while the path is plain ASCII.
    std::u16string wide(two.begin(), two.end());
    ASSERT_TRUE(f.filOpenW(wide.c_str()));
    EXPECT_EQ(f.iSize_, 2);
    EXPECT_EQ(f.iPos_, 0);
    EXPECT_EQ(f.filReadByte(), 22);
    EXPECT_FALSE(f.filOpenW(u"\u4e00")) << "no narrow file name has such a unit";
    EXPECT_EQ(f.pHandle_, 0) << "a failed open leaves the stream closed";
}

TEST(FileStream, OpensReadOnlyFiles) {
    TEMPDIR dir;
    dir.write("ro", bytes({7}));
    // Root bypasses the mode bits, so under root this file could still be opened for writing, and
    // only the running program below puts the read-only case to the test.
    chmod(dir.file("ro").c_str(), 0444);
    FILESTREAM f;
    ASSERT_TRUE(f.filOpen(dir.file("ro").c_str()));
    EXPECT_EQ(f.filReadByte(), 7);
    // The running program's own file cannot be opened for writing, not even
    // by root.
    ASSERT_TRUE(f.filOpen(std::filesystem::read_symlink("/proc/self/exe").c_str()));
    // ELF files begin with the byte 0x7F.
    EXPECT_EQ(f.filReadByte(), 0x7F);
    // A FIFO is no stream, and opening it does not wait for a writer.
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
    EXPECT_FALSE(f.filOpen(dir.file("fifo").c_str()));
}

TEST(FileStream, RawHandleOperations) {
    TEMPDIR dir;
    PLATFILE h = platFileOpen(dir.file("raw").c_str(), PLATOPEN_CREATE, nullptr);
    ASSERT_NE(h, 0);
    EXPECT_EQ(filHandleWrite(h, "abcdef", 6), 6);
    // Method 0 counts from the start and method 1 from the current position, so 2 and then 1 more
    // give 3.
    EXPECT_EQ(filHandleSeek(h, 0, 2), 2);
    EXPECT_EQ(filHandleSeek(h, 1, 1), 3);
    char c[4] = {0};
    // Three bytes remain after position 3, so c[3] keeps its zero and ends the string.
    EXPECT_EQ(filHandleRead(h, c, 4), 3);
    EXPECT_STREQ(c, "def");
    EXPECT_EQ(filHandleRead(h, c, 1), 0);
    EXPECT_EQ(filHandleSeek(h, 2, 0), -1) << "only methods 0 and 1";
    platFileClose(h);
    EXPECT_EQ(filHandleRead(0, c, 1), 0);
    EXPECT_EQ(filHandleWrite(0, c, 1), 0);
}

TEST(ByteStream, BigEndianNumbersAndTheCapacity) {
    BYTESTREAM s;
    s.bsConstructSized(4);
    s.bsWriteU32(0x12345678);
    s.bsWriteU8(9); // dropped
    EXPECT_EQ(s.iPos_, 4);
    EXPECT_EQ(s.pData_, bytes({0x12, 0x34, 0x56, 0x78}));
    EXPECT_EQ(s.bsReadU8(), -1);
    EXPECT_EQ(s.iPos_, 4);

    s.iPos_ = 0;
    s.bsWriteU16(-2);
    s.bsWriteS8(200);
    s.bsWriteU8(0x180); // the low 8 bits
    EXPECT_EQ(s.pData_, bytes({0xFF, 0xFE, 0xC8, 0x80}));
    s.iPos_ = 0;
    EXPECT_EQ(s.bsReadS16(), -2);
    EXPECT_EQ(s.bsReadS8(), -56);
    EXPECT_EQ(s.bsReadU8(), 0x80);

    s.iPos_ = 0;
    s.bsWriteU32(0x80000001);
    s.iPos_ = 0;
    EXPECT_EQ(s.bsReadU32(), -2147483647);
    // Bytes past the end count as -1 in the sums.
    s.iPos_ = 3;
    // The high byte is 0x01 and the low one is missing: 256 - 1 = 255. With both missing it is
    // -256 - 1 = -257.
    EXPECT_EQ(s.bsReadS16(), static_cast<s16>(0x01 * 256 - 1));
    s.iPos_ = 4;
    EXPECT_EQ(s.bsReadS16(), -257);
    EXPECT_EQ(s.bsReadU32(), -1 * 16777216 - 65536 - 256 - 1);
}

TEST(ByteStream, WithoutABufferNothingIsTouched) {
    BYTESTREAM s;
    s.bsConstructSized(-5);
    EXPECT_EQ(s.iCapacity_, -5);
    s.bsWriteU32(1);
    EXPECT_EQ(s.iPos_, 0);
    EXPECT_EQ(s.bsReadU8(), -1);
    s.bsConstructSized(0);
    EXPECT_EQ(s.bsReadS8(), -1);
}

TEST(ByteReader, OffsetReadsStayInsideTheBuffer) {
    const u8 b[] = {0x34, 0x12, 0xFE, 0xFF};
    EXPECT_EQ(sysReadU16LE(b, 4, 0), 0x1234);
    EXPECT_EQ(sysReadU16BE(b, 4, 0), 0x3412);
    EXPECT_EQ(sysReadS16LE(b, 4, 2), -2);
    EXPECT_EQ(sysReadU8(b, 4, 3), 0xFF);
    EXPECT_EQ(sysReadU8(b, 4, 4), 0);
    // Offset 3 has only one byte left; the read gives 0 as a whole, not the half it could fetch.
    EXPECT_EQ(sysReadU16LE(b, 4, 3), 0);
    // Adding 2 to this offset would wrap round to 1, so a bounds test made on that sum would let
    // it through.
    EXPECT_EQ(sysReadU16BE(b, 4, SIZE_MAX), 0);
    u8 w[3] = {0, 0, 0};
    sysWriteU16LE(w, 3, 1, 0xABCD);
    EXPECT_EQ(w[1], 0xCD);
    EXPECT_EQ(w[2], 0xAB);
    sysWriteU16LE(w, 3, 2, 0x1111); // would end outside
    EXPECT_EQ(w[2], 0xAB);
}
