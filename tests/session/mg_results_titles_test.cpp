// The results screen's two title lines: the minigame's or the boss's title,
// and once every row is shown, the human's place or the boss's grade. Each
// candidate text drawn again where the line stands leaves the picture as it
// was only when it is the one shown.
#include "frontend/frontend.h"
#include "minigames/session/session.h"
#include "board/board.types.h"
#include "tests/support/mgsession.h"

#include "engine/spritebank.h"

#include <algorithm>
#include <array>
#include <vector>

TEST_F(MGTEST, TheResultsTitleAndTheLineUnderItNameThePlaceOrTheGrade) {
    const struct {
        const char* what;
        i32 id;
        bool board;
        std::array<i32, 3> ranking;
        i32 steals;
        u8 eventSurvived;
        bool revealed;
        i32 title, line; // line -1: no second line
        i32 rows = 0;    // rows shown when not all are revealed
    } cases[] = {
        {"the human first", MINIGAME_BLOCK_TOWER, false, {0, 1, 2}, 0, 1, true, 181, 182},
        {"the human second", MINIGAME_BLOCK_TOWER, true, {1, 0, 2}, 0, 1, true, 181, 183},
        {"the human third", MINIGAME_BLOCK_TOWER, false, {1, 2, 0}, 0, 1, true, 181, 184},
        {"rows still to come", MINIGAME_BLOCK_TOWER, false, {0, 1, 2}, 0, 1, false, 181, -1},
        {"the last row still to come", MINIGAME_BLOCK_TOWER, false, {0, 1, 2}, 0, 1, false, 181, -1, 2},
        {"boss grade 0", MINIGAME_HOLE_WHACK, true, {2, 0, 1}, 0, 1, true, 185, 186},
        {"boss grade 1 from a lost event", MINIGAME_HOLE_WHACK, true, {2, 0, 1}, 0, 0, true, 185, 187},
        {"boss grade 2", MINIGAME_HOLE_WHACK, true, {0, 1, 2}, 2, 1, true, 185, 188},
        {"boss grade 3", MINIGAME_HOLE_WHACK, true, {0, 1, 2}, 3, 1, true, 185, 189},
        {"boss grade 4 from more steals", MINIGAME_HOLE_WHACK, true, {0, 1, 2}, 7, 1, true, 185, 190},
        {"the boss in free play: no lost event", MINIGAME_HOLE_WHACK, false, {0, 1, 2}, 0, 0, true, 185, 186},
    };
    const i32 titles[] = {181, 185, 103};
    const i32 lines[] = {182, 183, 184, 186, 187, 188, 189, 190};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        STANDIN* mg = enterStandIn(c.id, 0, c.board);
        ASSERT_TRUE(untilPlay());
        mg->iSteals_ = c.steals;
        GAME* game = g();
        game->bBossAltText_ = c.eventSurvived;
        game->session().mgFinishRanked(c.ranking[0], c.ranking[1], c.ranking[2]);
        ASSERT_EQ(game->session().iMgPhase_, MG_PHASE_RESULTS);
        if (c.revealed) game->session().mgCompleteReveal();
        else {
            game->hudEndBoxPopIn();
            game->session().iMgRevealRow_ = c.rows;
            game->session().iMgRevealTick_ = 14;
        }
        // Stars left from an earlier screen move at every drawing, and a
        // token's result animation may reach up over the title: neither here.
        game->frontend().menuFreeParticles();
        for (i32 p = 0; p < 3; ++p) game->apTokens_[size_t(p)]->actSetAnimation(-1);
        CANVAS* screen = game->pScreen_.get();
        const i32 w = game->iScreenW_, hh = game->iScreenH_;
        game->txtSelectFont(0);
        const i32 lh = game->iFontHeight_;
        i32 total = 2 * lh + hh / 30;
        for (i32 place = 0; place < 3; ++place)
            total += game->gameGetBank(game->apTokens_[game->g_aPlaces[place]]->iBank_)->sprGetStepHeight(1, 0);
        const i32 y = (hh - total) / 2;
        game->session().mgRender(screen);
        const std::vector<u16> shown = h().backBuffer();
        auto keeps = [&](i32 text, i32 ty) {
            game->session().mgRender(screen);
            game->txtSelectFont(0);
            game->txtDrawText(screen, text, w / 2, ty, DRAW_TOP | DRAW_HCENTER);
            // The title band's rows only: the soft key below has a life of its own.
            const std::vector<u16> now = h().backBuffer();
            const size_t from = size_t(y - 1) * size_t(w), to = size_t(y + 2 * lh + 1) * size_t(w);
            return std::equal(now.begin() + from, now.begin() + to, shown.begin() + from);
        };
        for (i32 t : titles) EXPECT_EQ(keeps(t, y), t == c.title) << "title " << t;
        for (i32 l : lines) EXPECT_EQ(keeps(l, y + lh), l == c.line) << "line " << l;
        EXPECT_FALSE(keeps(c.title, y + 1)) << "one pixel down";
        game->session().mgFree();
        game->iGameState_ = game->iNextGameState_ = STATE_MENU;
    }
}
