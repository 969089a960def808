// A token's step and facing from its square's directions: up, down, left or
// right by the walking speed, facing 2, 3, 4 or 5 (the walking animations),
// a later direction taking the facing, and half the vertical step on a
// diagonal.
#include "tests/support/boardgame.h"

#include "board/path.h"

#include <gtest/gtest.h>

TEST(BoardWalkPins, EachDirectionsStepAndFacing) {
    const struct {
        const char* name;
        i32 flags, dx, dy, facing; // dx, dy in walking steps s, halves as 2
    } cases[] = {
        {"none", 0, 0, 0, -1},
        {"up", SQUARE_DIR_UP, 0, -2, 2},
        {"down", SQUARE_DIR_DOWN, 0, 2, 3},
        {"left", SQUARE_DIR_LEFT, -2, 0, 4},
        {"right", SQUARE_DIR_RIGHT, 2, 0, 5},
        {"up and right", SQUARE_DIR_UP | SQUARE_DIR_RIGHT, 2, -1, 5},
        {"down and left", SQUARE_DIR_DOWN | SQUARE_DIR_LEFT, -2, 1, 4},
        {"up and left", SQUARE_DIR_UP | SQUARE_DIR_LEFT, -2, -1, 4},
        {"down and right", SQUARE_DIR_DOWN | SQUARE_DIR_RIGHT, 2, 1, 5},
    };
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    constexpr i32 square = 5;
    b.place(1, square);
    i32& flags = g->aBoardPath_.paSquareFlags_[size_t(square)];
    const i32 kept = flags & ~SQUARE_DIR_MASK;
    for (i32 s : {16, 32}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << s);
            flags = kept | c.flags;
            g->iMoveStep_ = s;
            g->brdTokenSetDirection(b.token(1));
            EXPECT_EQ(b.field(1, PLAYER_DX), c.dx * s / 2);
            EXPECT_EQ(b.field(1, PLAYER_DY), c.dy * s / 2);
            EXPECT_EQ(b.field(1, PLAYER_FACING), c.facing);
        }
    }
}
