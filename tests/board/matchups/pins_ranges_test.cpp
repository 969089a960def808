// The tops of the match-ups' random ranges: the settled ranking's swaps
// (below 20 of 0..100) and the choice among the least-played minigames.
#include "board/board.h"
#include "tests/support/boardgame.h"
#include "tests/support/random_range.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

TEST(MatchupsRangePins, TheSwapsAndTheChoiceAtTheTopOfTheirRanges) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    // Cookies 30, 50, 40 rank 1, 2, 0; the top of 0..100 swaps nothing, one
    // past it wraps to 0, a swap.
    const struct {
        u32 first, second;
        std::vector<i32> places;
    } swaps[] = {
        {rangeTop(0, 100), rangeTop(0, 100), {1, 2, 0}},
        {pastTop(0, 100), rangeTop(0, 100), {2, 1, 0}},
        {rangeTop(0, 100), pastTop(0, 100), {1, 0, 2}},
    };
    const i32 cookies[3] = {30, 50, 40};
    for (i32 p = 0; p < 3; ++p) b.setField(p, PLAYER_COOKIES, cookies[p]);
    for (const auto& s : swaps) {
        hlQueueRandom({s.first, s.second});
        g->board().brdSimulateRanking();
        EXPECT_EQ(std::vector<i32>(g->g_aPlaces, g->g_aPlaces + 3), s.places) << s.first << " " << s.second;
    }
    // The candidates, in id order: all ten, or the two least played.
    std::fill(std::begin(g->board().aMinigamePlays_), std::end(g->board().aMinigamePlays_), 0);
    for (const auto& [draw, id] : {std::pair{rangeTop(0, 9), 9}, std::pair{pastTop(0, 9), 0}}) {
        hlQueueRandom({draw});
        EXPECT_EQ(g->board().brdPickMinigame(), id) << draw;
    }
    for (i32 id = 0; id < 10; ++id) g->board().aMinigamePlays_[id] = id == 3 || id == 8 ? 1 : 2;
    for (const auto& [draw, id] : {std::pair{rangeTop(0, 1), 8}, std::pair{pastTop(0, 1), 3}}) {
        hlQueueRandom({draw});
        EXPECT_EQ(g->board().brdPickMinigame(), id) << draw;
    }
}
