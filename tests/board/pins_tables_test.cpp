// The layout's sprite table row by row: the sprite bank and the sheet
// picture each row loads.
#include "board/formats.h"

#include <gtest/gtest.h>

TEST(BoardTablePins, TheLayoutsSpriteRows) {
    const s16 rows[5][2] = {{4, 5}, {8, 9}, {5, 6}, {6, 7}, {7, 8}};
    for (i32 r = 0; r < 5; ++r) {
        EXPECT_EQ(BOARD_OBJECT_SPRITES[r][0], rows[r][0]) << r;
        EXPECT_EQ(BOARD_OBJECT_SPRITES[r][1], rows[r][1]) << r;
    }
}
