// The players' panels in a minigame show each player's P-cookies, in every
// minigame but the number pad's.
#include "tests/support/mgsession.h"
#include "tests/support/panels.h"

#include <array>
#include <vector>

TEST_F(MGTEST, PanelsShowThePCookiesInEveryMinigameButTheHoleWhack) {
    enter(MINIGAME_ROW_DROP);
    ASSERT_TRUE(untilPlay());
    GAME* game = g();
    const std::array<i32, 3> values = {5, 5, 5};
    for (i32 id = MINIGAME_ROW_DROP; id <= MINIGAME_HOLE_WHACK; ++id) {
        SCOPED_TRACE(id);
        game->iMinigame_ = id;
        for (i32 p = 0; p < 3; ++p) {
            SCOPED_TRACE(p);
            game->apTokens_[p]->actSetProperty(PLAYER_PCOOKIES, 1);
            const std::vector<u16> one = panelsAlone(game, values);
            game->apTokens_[p]->actSetProperty(PLAYER_PCOOKIES, 7);
            const std::vector<u16> seven = panelsAlone(game, values);
            EXPECT_EQ(one != seven, id != MINIGAME_HOLE_WHACK);
        }
    }
    game->iMinigame_ = MINIGAME_ROW_DROP;
}
