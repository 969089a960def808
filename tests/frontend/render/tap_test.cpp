// A row picked by the stylus is framed at its own width at once.
#include "tests/frontend/render/render_fixture.h"

TEST_F(RENDERTEST, TappedRowIsMeasuredForItsFrame) {
    open(MENU_MAIN);
    GAME* game = g();
    ASSERT_GE(game->iMenuRowsShown_, 3);
    game->txtSelectFont(0);
    // Rows of different widths, each picked after another one.
    for (i32 row : {2, 0, 1, 2}) {
        game->tchSelectMenuRow(row);
        const i32 word = game->iMenuSelection_;
        EXPECT_EQ(word, game->iMenuTop_ + row);
        EXPECT_EQ(game->iMenuItemWidth_, game->txtGetTextWidth(game->menuWord(word) & MENU_ITEM_TEXT)) << row;
    }
}
