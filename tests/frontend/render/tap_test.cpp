// A row picked by the stylus is framed at its own width at once.
#include "frontend/frontend.h"
#include "tests/frontend/render/render_fixture.h"

TEST_F(RENDERTEST, TappedRowIsMeasuredForItsFrame) {
    open(MENU_MAIN);
    GAME* game = g();
    ASSERT_GE(game->frontend().iMenuRowsShown_, 3);
    game->txtSelectFont(0);
    // Rows of different widths, each picked after another one.
    for (i32 row : {2, 0, 1, 2}) {
        game->frontend().tchSelectMenuRow(row);
        const i32 word = game->frontend().iMenuSelection_;
        EXPECT_EQ(word, game->frontend().iMenuTop_ + row);
        EXPECT_EQ(game->frontend().iMenuItemWidth_, game->txtGetTextWidth(game->frontend().menuWord(word) & MENU_ITEM_TEXT)) << row;
    }
}
