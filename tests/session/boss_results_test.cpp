// The boss's results rows show the cookies each player was given or lost,
// and a penalty larger than a player's cookies shows what was taken.
#include "minigames/session/session.h"
#include "board/board.h"
#include "tests/support/mgsession.h"
#include "board/tokens.h"

#include <vector>

namespace {

class BOSSROWS : public MGTEST {
protected:
    // The middle of the screen once the first row (the human, first) has been revealed,
    // after a boss of grade 4 (10 cookies off everyone) with the human
    // holding these cookies; the cookies the human has left.
    std::vector<u16> firstRowShown(i32 humanCookies, i32* left) {
        hlSeedRandom(3);
        STANDIN* mg = enterStandIn(MINIGAME_HOLE_WHACK, 0, true);
        EXPECT_TRUE(untilPlay());
        mg->iSteals_ = 9;
        for (i32 p = 0; p < 3; ++p) g()->apTokens_[p]->actSetProperty(PLAYER_COOKIES, p == 0 ? humanCookies : 50);
        g()->session().mgFinishRanked(0, 1, 2);
        for (int i = 0; i < 100 && (g()->hudIsBoxPoppingIn() || g()->session().iMgRevealRow_ < 1); ++i) frames(1);
        EXPECT_EQ(g()->session().iMgRevealRow_, 1);
        // The middle third of the upper three quarters: the titles and the
        // row's cookie count, without the token and the soft key, which
        // move with the frame.
        const std::vector<u16> all = h().backBuffer();
        const i32 w = g()->iScreenW_, sh = g()->iScreenH_;
        std::vector<u16> shown;
        for (i32 y = 0; y < sh * 3 / 4; ++y)
            for (i32 x = w / 3; x < 2 * w / 3; ++x) shown.push_back(all[size_t(y * w + x)]);
        *left = g()->board().brdTokenGetCookies(g()->apTokens_[0].get());
        g()->session().mgFree();
        g()->iGameState_ = g()->iNextGameState_ = STATE_MENU;
        return shown;
    }
};

} // namespace

TEST_F(BOSSROWS, APenaltyHeldToWhatThePlayerHadShowsWhatWasTaken) {
    i32 left3 = -1, left10 = -1, left25 = -1;
    const std::vector<u16> had3 = firstRowShown(3, &left3);
    const std::vector<u16> had10 = firstRowShown(10, &left10);
    const std::vector<u16> had25 = firstRowShown(25, &left25);
    EXPECT_EQ(left3, 0);
    EXPECT_EQ(left10, 0);
    EXPECT_EQ(left25, 15);
    // 10 taken from 10 and from 25 reads the same row; 3 taken from 3 does not.
    EXPECT_EQ(had10, had25);
    EXPECT_NE(had3, had10);
}
