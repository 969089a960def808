// A minigame turned in its play: the rotate notice, the pause menu on the
// turned screen, turned back and resumed. The in-game panel's picture is
// made for one screen and then for the other, the minigame's own pictures
// stay those of its loading: every frame shows what drawing afresh shows,
// from either screen to the other.
#include "frontend/frontend.h"
#include "tests/support/afresh.h"
#include "tests/support/human.h"
#include "tests/support/menuwalk.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

void keep(HARNESS& h, int frames, std::vector<std::vector<u16>>* out) {
    for (int f = 0; f < frames; ++f) {
        h.tick();
        out->push_back(h.backBuffer());
    }
}

std::vector<std::vector<u16>> minigameTurnedAndBack(i32 entry, i32 w, i32 h, bool afresh) {
    std::vector<std::vector<u16>> frames;
    MENUWALK walk;
    if (w != walk.g()->iScreenW_) walk.h().turn(w, h);
    if (afresh) drawAfresh(walk.g());
    GAME* g = walk.g();
    HUMAN human(&walk.h());
    EXPECT_TRUE(walk.chooseMinigame(entry));
    EXPECT_TRUE(human.untilState(STATE_MINIGAME, 200));
    walk.h().tick(10);
    walk.h().turn(h, w);
    keep(walk.h(), 4, &frames);
    EXPECT_EQ(g->iGameState_, STATE_ROTATE);
    walk.h().tap(h / 2, w / 2);
    EXPECT_TRUE(human.untilMenu(MENU_PAUSE, 50));
    keep(walk.h(), 12, &frames);
    walk.h().turn(w, h);
    keep(walk.h(), 12, &frames);
    EXPECT_TRUE(human.untilMenu(MENU_PAUSE, 50));
    EXPECT_TRUE(human.choose(MENU_FIRST_ITEM)); // resume
    EXPECT_TRUE(human.untilState(STATE_MINIGAME, 50));
    keep(walk.h(), 12, &frames);
    return frames;
}

} // namespace

TEST(MinigameKeptTurn, TurnedToThePauseMenuAndBackEveryFrameIsTheFreshOne) {
    // Ring throw, whose back image is made at the screen's size, and hole
    // whack in a look with a backdrop.
    for (const i32 entry : {4, 12}) {
        for (const auto& [w, h] : {std::pair{480, 800}, std::pair{800, 480}}) {
            SCOPED_TRACE("entry " + std::to_string(entry) + " from " + std::to_string(w) + "x" + std::to_string(h));
            expectSameAsAfresh([entry, w = w, h = h](bool afresh) { return minigameTurnedAndBack(entry, w, h, afresh); });
        }
    }
}
