// The menu layout's title line of the full-screen background, worked out
// from the background art's frames, and the list metrics over a game.
#include "frontend/frontend.h"
#include "tests/frontend/frontend_fixture.h"

#include <algorithm>
#include <utility>

using FrontMetricsTest = MENUTEST;

namespace {

// The list placed in the panel, as step 4 of the layout places it.
void expectListOnThePanel(const GAME& game) {
    const FRONTEND& f = game.frontend();
    EXPECT_EQ(f.iMenuPanelW_, f.iMenuBoxW_);
    EXPECT_EQ(f.iMenuPanelX_, f.iMenuBoxX_);
    EXPECT_EQ(f.iMenuTitleY_, f.iMenuBoxY_ - game.iMenuLineH_ / 2);
    EXPECT_EQ(f.iMenuListY_, f.iMenuBoxY_ + 2);
    EXPECT_EQ(f.iMenuListH_, f.iMenuFrameH_ - 2 * 2);
}

} // namespace

TEST_F(FrontMetricsTest, FullScreenTitleSitsInTheBackgroundsBand) {
    createMenus();
    GAME* game = g();
    SPRITEBANK* back = game->gameGetBank(14);
    ASSERT_NE(back, nullptr);
    bool seenDown = false;
    for (auto [w, h] : {std::pair{480, 800}, std::pair{800, 480}, std::pair{320, 480}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        game->iScreenW_ = w;
        game->iScreenH_ = h;
        game->frontend().bMenuInGame_ = 0;
        game->frontend().menuLayout();
        // The largest background whose second actor's frame stays on screen;
        // when none does, the smallest moved down until it does.
        const i32 top2 = back->sprGetFrameAnchorY(back->sprGetStepFrame(0, 0));
        i32 a = -1, t = 0;
        for (i32 i = 2; i >= 0 && a < 0; --i) {
            const i32 cand = 4 * i + (h >= w ? 3 : 15);
            t = h - back->sprGetFrameAnchorY(back->sprGetStepFrame(cand, 0)) - top2;
            if (t >= 0 || i == 0) a = cand;
        }
        const i32 down = std::max(0, -t);
        EXPECT_EQ(game->frontend().pMenuBack_->actGetAnimation(), a);
        EXPECT_EQ(game->frontend().pMenuBack_->actGetY(), h + down);
        const i32 f2 = back->sprGetStepFrame(a + 1, 0);
        const i32 a2 = back->sprGetFrameAnchorY(f2) - down;
        const i32 h2 = back->sprGetModuleHeight(back->sprGetPieceModule(f2, 0));
        EXPECT_EQ(game->frontend().iMenuTitleY_, (h - a2) + ((h2 * 3 / 4) - game->iMenuLineH_) / 2);
        EXPECT_EQ(game->frontend().iMenuListY_, (h - a2) + h2);
        seenDown = seenDown || down > 0;
    }
    EXPECT_TRUE(seenDown) << "one screen is too small for every size";
}

// Over a game the list takes the panel; so it does outside a game with a
// pack without the background bank (or one that refused it as damaged).
TEST_F(FrontMetricsTest, OverAGameOrWithoutTheBackgroundBankTheListUsesThePanel) {
    createMenus();
    GAME* game = g();
    for (bool inGame : {true, false}) {
        if (!inGame) {
            game->gameFreeBank(14);
            ASSERT_EQ(game->gameGetBank(14), nullptr);
            ASSERT_TRUE(game->frontend().pMenuBack_);
        }
        for (auto [w, h] : {std::pair{480, 800}, std::pair{800, 480}}) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << (inGame ? " in a game" : " without bank 14"));
            game->iScreenW_ = w;
            game->iScreenH_ = h;
            // The full-screen values first, to see them replaced.
            game->frontend().bMenuInGame_ = 0;
            game->frontend().menuLayout();
            game->frontend().bMenuInGame_ = inGame ? 1 : 0;
            game->frontend().menuLayout();
            EXPECT_EQ(game->frontend().iMenuGap_, 2);
            expectListOnThePanel(*game);
            EXPECT_GT(game->frontend().menuRowsOnScreen(), 0);
        }
    }
}
