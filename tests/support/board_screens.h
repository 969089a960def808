// The test board on both of the board's screens, upright and sideways: a
// new game started on each, handed to body(board, game, screen).
#pragma once

#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

struct BOARDSCREEN {
    i32 w, h;
};
constexpr BOARDSCREEN kBoardScreens[] = {{480, 800}, {800, 480}};

template <class BODY>
void onEachBoardScreen(BODY body) {
    for (const BOARDSCREEN s : kBoardScreens) {
        SCOPED_TRACE(testing::Message() << s.w << " x " << s.h);
        TURNBOARD b(1, s.w, s.h);
        ASSERT_TRUE(b.start());
        body(b, b.g(), s);
    }
}
