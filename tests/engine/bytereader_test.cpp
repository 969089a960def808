/*
 * Checks that reads of either byte order move one shared position, and that a read or seek past
 * the end turns the reader bad, while a seek to the end itself is allowed.
 */
#include "engine/bytereader.h"

#include <gtest/gtest.h>

TEST(ByteReader, ReadsBothByteOrdersAndStopsAtTheEnd) {
    const u8 bytes[] = {0x01, 0x02, 0x03, 0x04, 0x05};
    BYTEREADER r(bytes, sizeof bytes);
    EXPECT_EQ(r.u16le(), 0x0201);
    EXPECT_EQ(r.u16be(), 0x0304);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.u32le(), 0u); // only one byte left
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.u8v(), 0); // stays bad
}

TEST(ByteReader, SeekAndTakeAreBounded) {
    const u8 bytes[] = {9, 8, 7};
    BYTEREADER r(bytes, sizeof bytes);
    EXPECT_TRUE(r.seek(3));
    EXPECT_EQ(r.take(0), bytes + 3);
    EXPECT_FALSE(r.seek(4));
    EXPECT_FALSE(r.ok());
    // A null pointer makes the size 0, whatever length is passed with it.
    BYTEREADER empty(nullptr, 100);
    EXPECT_EQ(empty.size, 0u);
    EXPECT_EQ(empty.i32be(), 0);
}
