// Which minigames leave their players off the picture behind the
// achievement pop-ups: a player moved changes the picture in play, and in
// the achievements phase only where the minigame still draws its players.
#include "minigames/session/session.h"
#include "tests/support/mgsession.h"

#include "engine/actor.h"

#include <vector>

TEST_F(MGTEST, BehindTheAchievementsOnlySomeMinigamesDrawTheirPlayers) {
    const struct {
        i32 id;
        bool drawn; // in the achievements phase
    } cases[] = {
        {MINIGAME_ROW_DROP, true},     {MINIGAME_BLOCK_TOWER, true},  {MINIGAME_WHEEL_GRAB, false},
        {MINIGAME_PUMP_BURST, false},  {MINIGAME_ARENA_CATCH, false}, {MINIGAME_BLOCK_DODGE, false},
        {MINIGAME_PLATFORM_CLIMB, true}, {MINIGAME_PAD_RACE, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        enter(c.id);
        ASSERT_TRUE(untilPlay());
        GAME* game = g();
        ACTOR* a = game->session().papMgAvatars_[1].get();
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a->actGetAnimation(), -1);
        auto moved = [&](i32 phase) {
            game->session().iMgPhase_ = phase;
            game->session().mgRenderMinigame(game->pScreen_.get());
            const std::vector<u16> before = h().backBuffer();
            a->actMoveX(37);
            a->actMoveY(23);
            game->session().mgRenderMinigame(game->pScreen_.get());
            a->actMoveX(-37);
            a->actMoveY(-23);
            return h().backBuffer() != before;
        };
        EXPECT_TRUE(moved(MG_PHASE_PLAY));
        EXPECT_EQ(moved(MG_PHASE_ACHIEVEMENTS), c.drawn);
        game->session().iMgPhase_ = MG_PHASE_PLAY;
        game->session().mgFree();
        game->iGameState_ = game->iNextGameState_ = STATE_MENU;
    }
}
