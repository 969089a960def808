// Where each minigame that shows the clock box puts it: the box a changed
// clock redraws in the minigame's picture is the one the clock box alone
// draws at the minigame's anchor, in free play or the event variant, in
// either orientation where the anchor depends on it; and none behind the
// achievement pop-ups.
#include "minigames/session/session.h"
#include "engine/canvas.h"
#include "minigames/wheel_grab/wheel_grab.h"
#include "tests/support/mg_figures.h"
#include "tests/support/mgsession.h"

#include <vector>

namespace {

// The picture of the clock box alone at these flags on a black screen.
std::vector<u16> timeBoxAlone(GAME* game, i32 flags, i32 time) {
    game->session().iMgTimeLeft_ = time;
    return drawnAlone(game, [&](CANVAS* canvas) { game->session().mgDrawTimeBoxEx(canvas, flags, false); });
}

} // namespace

TEST_F(MGTEST, EachMinigameDrawsItsClockBoxAtItsAnchor) {
    constexpr i32 TOP = 0x40, BOTTOM = 0x80, BOTTOM_RIGHT = 0xA0, LEFT_MIDDLE = 0x18;
    enum WHEEL { ANY, HUMAN_LOW, HUMAN_HIGH };
    struct CASE {
        const char* what;
        i32 id, variant;
        bool landscape;
        WHEEL wheel; // wheel grab: the human's y just below the lowest menu line, or at it
        i32 flags;
    } cases[] = {
        {"row drop, event", MINIGAME_ROW_DROP, MG_VARIANT_EVENT, false, ANY, TOP},
        {"floor paint", MINIGAME_FLOOR_PAINT, MG_VARIANT_NORMAL, false, ANY, TOP},
        {"wheel grab, human high", MINIGAME_WHEEL_GRAB, MG_VARIANT_NORMAL, false, HUMAN_HIGH, BOTTOM},
        {"wheel grab, human low", MINIGAME_WHEEL_GRAB, MG_VARIANT_NORMAL, false, HUMAN_LOW, BOTTOM_RIGHT},
        {"arena catch", MINIGAME_ARENA_CATCH, MG_VARIANT_NORMAL, false, ANY, BOTTOM},
        {"block dodge, event", MINIGAME_BLOCK_DODGE, MG_VARIANT_EVENT, false, ANY, TOP},
        {"platform climb, event", MINIGAME_PLATFORM_CLIMB, MG_VARIANT_EVENT, false, ANY, TOP},
        {"hole whack, portrait", MINIGAME_HOLE_WHACK, MG_VARIANT_NORMAL, false, ANY, TOP},
        {"hole whack, landscape", MINIGAME_HOLE_WHACK, MG_VARIANT_NORMAL, true, ANY, LEFT_MIDDLE},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.landscape) g()->gameResize(800, 480);
        enter(c.id, c.variant, c.variant == MG_VARIANT_EVENT);
        ASSERT_TRUE(untilPlay());
        GAME* game = g();
        if (c.wheel != ANY) {
            auto* m = dynamic_cast<WHEELGRAB*>(game->session().pMgRunning_.get());
            ASSERT_NE(m, nullptr);
            m->iMg3HumanY_ = game->iScreenH_ - game->iMenuLineH_ + (c.wheel == HUMAN_LOW ? 1 : 0);
        }
        auto frame = [&](i32 time) {
            game->session().iMgTimeLeft_ = time;
            game->session().mgRenderMinigame(game->pScreen_.get());
            return h().backBuffer();
        };
        const i32 w = game->iScreenW_;
        const CHANGEDBOX drawn = changedBox(frame(30000), frame(12000), w);
        EXPECT_NE(drawn.iLeft_, -1);
        EXPECT_EQ(drawn, changedBox(timeBoxAlone(game, c.flags, 30000), timeBoxAlone(game, c.flags, 12000), w));
        // Behind the achievement pop-ups (which only a played-out minigame
        // reaches, never an event) the clock is not shown.
        if (c.variant == MG_VARIANT_NORMAL) {
            game->session().iMgPhase_ = MG_PHASE_ACHIEVEMENTS;
            EXPECT_EQ(changedBox(frame(30000), frame(12000), w), CHANGEDBOX{}) << "achievements";
            game->session().iMgPhase_ = MG_PHASE_PLAY;
        }
        game->session().mgExit(-1);
        game->iGameState_ = game->iNextGameState_ = STATE_MENU;
        if (c.landscape) game->gameResize(480, 800);
    }
}
