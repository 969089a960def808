// The menus' kept pictures of the screen's size after the device turns: a
// help page's lines and the in-game panel behind the pause menu. Every frame
// after a turn, past the frames the lines' picture is made in, shows what a
// making afresh at the new size shows, from either screen to the other.
#include "frontend/frontend.h"
#include "tests/support/afresh.h"
#include "tests/support/boardgame.h"
#include "tests/support/human.h"
#include "tests/support/menuwalk.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Frames after the turn: the text page's picture takes six.
constexpr int kFramesAfter = 16;

const std::pair<i32, i32> kScreens[] = {{480, 800}, {800, 480}};

std::string from(i32 w, i32 h) { return "from " + std::to_string(w) + "x" + std::to_string(h); }

// The turn to the other screen, then the frames after it.
std::vector<std::vector<u16>> framesAfterTurn(HARNESS& h) {
    std::vector<std::vector<u16>> frames;
    h.turn(h->iScreenH_, h->iScreenW_);
    for (int f = 0; f < kFramesAfter; ++f) {
        h.tick();
        frames.push_back(h.backBuffer());
    }
    return frames;
}

} // namespace

TEST(MenuKeptTurn, AHelpPageAfterATurnIsTheFreshOneInEveryFrame) {
    for (const auto& [w, h] : kScreens) {
        SCOPED_TRACE(from(w, h));
        expectSameAsAfresh([w = w, h = h](bool afresh) {
            MENUWALK walk;
            if (w != walk.g()->iScreenW_) walk.h().turn(w, h);
            if (afresh) drawAfresh(walk.g());
            HUMAN human(&walk.h());
            EXPECT_TRUE(walk.untilMenu(MENU_MAIN));
            EXPECT_TRUE(human.choose(MENU_FIRST_ITEM + 3)); // help
            EXPECT_TRUE(human.untilMenu(MENU_HELP));
            EXPECT_TRUE(human.choose(MENU_FIRST_ITEM)); // the first page
            EXPECT_TRUE(human.untilMenu(MENU_HELP_PAGE_1));
            walk.h().tick(20); // its lines' picture made
            return framesAfterTurn(walk.h());
        });
    }
}

TEST(MenuKeptTurn, ThePauseMenuOverTheBoardAfterATurnIsTheFreshOneInEveryFrame) {
    for (const auto& [w, h] : kScreens) {
        SCOPED_TRACE(from(w, h));
        expectSameAsAfresh([w = w, h = h](bool afresh) {
            TURNBOARD b(1, w, h);
            EXPECT_TRUE(b.start());
            if (afresh) drawAfresh(b.g());
            HUMAN human(&b.h());
            EXPECT_TRUE(human.tapZone(0)); // pause
            EXPECT_TRUE(human.untilMenu(MENU_PAUSE, 100));
            b.h().tick(10);
            return framesAfterTurn(b.h());
        });
    }
}
