// Wheel grab: each player's score stands in that player's panel, along the
// top in portrait unless the panels would cover the upper avatars, else at
// the layout the other screens use (0x90).
#include "minigames/session/session.h"
#include "minigames/wheel_grab/wheel_grab.h"
#include "tests/support/mgsession.h"
#include "tests/support/panels.h"

#include <array>

// Finds where a score is drawn by changing it: the whole minigame is rendered twice with one
// player's score different, and the panels alone are drawn the same way on a blank canvas. The
// boxes of changed pixels must match, so the rest of the picture need not be known.
TEST_F(MGTEST, WheelGrabEachPanelShowsItsPlayersScoreWhereTheLayoutPutsIt) {
    enter(MINIGAME_WHEEL_GRAB);
    ASSERT_TRUE(untilPlay());
    auto* m = dynamic_cast<WHEELGRAB*>(g()->session().pMgRunning_.get());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(g()->gameIsPortrait());
    const i32 w = g()->iScreenW_, hh = g()->iScreenH_;
    auto frame = [&](const std::array<i32, 3>& scores) {
        for (i32 p = 0; p < 3; ++p) g()->session().papMgAvatars_[p]->actSetProperty(MG3_PROP_SCORE, scores[size_t(p)]);
        g()->session().mgRenderMinigame(g()->pScreen_.get());
        return h().backBuffer();
    };
    auto alone = [&](const std::array<i32, 3>& scores, i32 flags) {
        CANVAS canvas;
        // As large as the screen, so both boxes use the same coordinates.
        canvas.gfxAttachPixels(std::vector<u16>(size_t(w) * size_t(hh)), w, hh);
        g()->hudDrawPlayerPanelsAt(&canvas, scores.data(), flags);
        std::vector<u16> out;
        for (i32 y = 0; y < hh; ++y)
            for (i32 x = 0; x < w; ++x) out.push_back(*canvas.gfxPixelAddress(x, y));
        return out;
    };
    for (auto [low, flags] : {std::pair{u8(0), 0x40}, std::pair{u8(1), 0x90}}) {
        m->bMg3PanelsLow_ = low;
        for (size_t p = 0; p < 3; ++p) {
            std::array<i32, 3> base{4, 4, 4}, more = base;
            // Only player p goes from 4 to 9, so the box belongs to that player's panel.
            more[p] = 9;
            const CHANGEDBOX drawn = changedBox(frame(base), frame(more), w);
            // A left edge of -1 means nothing changed; two empty boxes would otherwise compare
            // equal.
            EXPECT_NE(drawn.iLeft_, -1) << int(low) << " " << p;
            EXPECT_EQ(drawn, changedBox(alone(base, flags), alone(more, flags), w)) << int(low) << " " << p;
        }
    }
}
