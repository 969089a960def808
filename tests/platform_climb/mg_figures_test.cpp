// Platform climb: the avatars drawn from player 2 down to the human, so the
// human stands in front, and an avatar that is out not drawn at all.
#include "minigames/session/session.h"
#include "engine/actor.h"
#include "tests/platform_climb/platform_climb_test.h"

#include <vector>

TEST_F(MG8TEST, TheHumanIsDrawnInFrontAndAnAvatarOutIsNotDrawn) {
    start();
    GAME* game = g();
    const i32 w = game->iScreenW_, hh = game->iScreenH_;
    // The three on one spot in the middle, the hazard away.
    for (i32 p = 0; p < 3; ++p) {
        avatar(p)->actSetPos(w / 2, hh / 2);
        avatar(p)->bOut_ = 0;
    }
    mg->pMg8Hazard_->actSetAnimation(-1);
    CANVAS* screen = game->pScreen_.get();
    auto redrawKeeps = [&](i32 p) {
        game->session().mgRenderMinigame(screen);
        const std::vector<u16> shown = h().backBuffer();
        game->session().mgDrawAvatar(screen, p);
        return h().backBuffer() == shown;
    };
    EXPECT_TRUE(redrawKeeps(0));  // in front of the others
    EXPECT_FALSE(redrawKeeps(1)); // behind the human
    EXPECT_FALSE(redrawKeeps(2));
    // Player 1 out: player 2 shows where it stood, behind the human.
    avatar(1)->bOut_ = 1;
    EXPECT_TRUE(redrawKeeps(0));
    game->session().mgRenderMinigame(screen);
    const std::vector<u16> withOut = h().backBuffer();
    avatar(1)->actSetPos(w / 4, hh / 3);
    game->session().mgRenderMinigame(screen);
    EXPECT_TRUE(h().backBuffer() == withOut);
    // The human out: player 2 in front.
    avatar(0)->bOut_ = 1;
    EXPECT_TRUE(redrawKeeps(2));
}
