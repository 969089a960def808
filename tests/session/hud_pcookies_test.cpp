// The players' panels in a minigame: each player's P-cookies, in every
// minigame but the number pad's, and the values drawn from 0 up.
#include "board/tokens.h"
#include "minigames/session/session.types.h"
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

// A value or a P-cookie count is drawn from 0 up: 0 shows, -1 and below
// show nothing.
TEST_F(MGTEST, PanelsDrawValuesAndPCookiesFromZeroUp) {
    enter(MINIGAME_ROW_DROP);
    ASSERT_TRUE(untilPlay());
    GAME* game = g();
    const struct {
        i32 a, b; // two values of player 1's
        bool same; // the pictures are the same
    } cases[] = {{0, -1, false}, {-1, -2, true}, {1, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
        game->apTokens_[1]->actSetProperty(PLAYER_PCOOKIES, 3);
        EXPECT_EQ(panelsAlone(game, {4, c.a, 4}) == panelsAlone(game, {4, c.b, 4}), c.same) << "value";
        game->apTokens_[1]->actSetProperty(PLAYER_PCOOKIES, c.a);
        const std::vector<u16> first = panelsAlone(game, {4, 4, 4});
        game->apTokens_[1]->actSetProperty(PLAYER_PCOOKIES, c.b);
        EXPECT_EQ(first == panelsAlone(game, {4, 4, 4}), c.same) << "P-cookies";
    }
}
