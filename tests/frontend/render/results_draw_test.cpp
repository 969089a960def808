// The results screen of a board game: the ground's edge at half height and
// the message panel placed by the first place's piece of the podium, and its
// left key.
#include "frontend/frontend.h"
#include "tests/frontend/render/render_fixture.h"

#include "engine/canvas.h"
#include "engine/spritebank.h"

#include <vector>

using RESULTSDRAW = RENDERTEST;

TEST_F(RESULTSDRAW, GroundAndMessageStandWhereThePodiumSays) {
    GAME* game = g();
    const i32 w = game->iScreenW_, h = game->iScreenH_;
    // The human (player 0) first, second and third.
    const i32 orders[3][3] = {{0, 1, 2}, {1, 0, 2}, {1, 2, 0}};
    for (const auto& order : orders) {
        SCOPED_TRACE(testing::Message() << "order " << order[0] << order[1] << order[2]);
        game->frontend().menuShowResults(order[0], order[1], order[2]);
        game->frontend().menuFreeParticles();
        ASSERT_EQ(game->frontend().iMenu_, MENU_RESULTS);
        for (int i = 0; i < 20 && game->hudIsBoxPoppingIn(); ++i) game->hudTickBoxPopIn();
        game->frontend().menuDrawResults(screen());
        // Sky above half the height, ground from it down.
        EXPECT_EQ(canvasPixel(screen(), 1, h / 2 - 1), rgb565(0x006BE9));
        EXPECT_EQ(canvasPixel(screen(), 1, h / 2), rgb565(0x74B611));
        // The message panel as the HUD draws it at its place, alone.
        SPRITEBANK* podium = game->gameGetBank(18);
        ASSERT_NE(podium, nullptr);
        const i32 f = podium->sprGetStepFrame(0, 0);
        const i32 py = podium->sprGetPieceY(f, 0) - podium->sprGetFrameAnchorY(f);
        const i32 yp = h / 2 - (py * 3) / 4;
        CANVAS alone;
        alone.gfxAttachPixels(std::vector<u16>(size_t(w) * size_t(h)), w, h);
        game->hudDrawTextPanel(&alone, (w - game->frontend().iResultsTextW_) / 2, yp, game->frontend().iResultsTextW_, h - yp, 8);
        i32 x0 = w, y0 = h, x1 = -1, y1 = -1;
        for (i32 y = 0; y < h; ++y)
            for (i32 x = 0; x < w; ++x)
                if (canvasPixel(&alone, x, y) != 0) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        ASSERT_GE(x1, x0);
        // Inside its rounded corners the panel hides everything behind it.
        i32 differ = 0;
        for (i32 y = y0 + 8; y <= y1 - 8; ++y)
            for (i32 x = x0 + 8; x <= x1 - 8; ++x) differ += canvasPixel(&alone, x, y) != canvasPixel(screen(), x, y);
        EXPECT_EQ(differ, 0) << "panel " << x0 << "," << y0 << " - " << x1 << "," << y1;
        game->frontend().menuRunAction(MENU_ACTION_RESULTS_OK);
    }
}

// The results screen's own left key, with the confirm icon, in the corner.
TEST_F(RESULTSDRAW, LeftKeyCarriesTheConfirmIcon) {
    GAME* game = g();
    const i32 w = game->iScreenW_, h = game->iScreenH_;
    game->frontend().menuShowResults(0, 1, 2);
    game->frontend().menuFreeParticles();
    for (int i = 0; i < 20 && game->hudIsBoxPoppingIn(); ++i) game->hudTickBoxPopIn();
    game->frontend().menuDrawResults(screen());
    for (i32 icon : {3, 5}) {
        SCOPED_TRACE(testing::Message() << "icon " << icon);
        CANVAS expected;
        expected.gfxAttachPixels(std::vector<u16>(size_t(w) * size_t(h)), w, h);
        expected.gfxSetClip(0, 0, w, h);
        expected.gfxSetColor(0x74B611);
        expected.gfxFillRect(0, 0, w, h);
        game->menuDrawSoftkey(&expected, 0, icon);
        bool same = true;
        for (i32 y = h - 60; y < h; ++y)
            for (i32 x = 0; x < w / 5; ++x) same = same && canvasPixel(screen(), x, y) == canvasPixel(&expected, x, y);
        EXPECT_EQ(same, icon == 3);
    }
    game->frontend().menuRunAction(MENU_ACTION_RESULTS_OK);
}

// The results' jingle plays once the screen opens whenever any sound is on,
// music or not; with all sound off it does not start.
TEST_F(RESULTSDRAW, TheJingleStartsUnlessAllSoundIsOff) {
    GAME* game = g();
    const struct {
        i32 mode;
        bool plays;
    } cases[] = {{SOUND_MODE_OFF, false}, {SOUND_MODE_EFFECTS, true}, {SOUND_MODE_MUSIC, true}, {SOUND_MODE_BOTH, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        game->optSetSoundMode(c.mode);
        game->sndStop();
        game->iSoundId_ = -1;
        game->frontend().menuShowResults(0, 1, 2);
        EXPECT_EQ(game->iSoundId_ == SOUND_ID_MUSIC + 35, c.plays) << game->iSoundId_;
        EXPECT_EQ(game->iSoundMode_, c.mode) << "the mode comes back";
    }
}

// Without the podium's bank the screen still shows its ground, the message
// (where a podium of no height would put it, at mid-height) and its key.
TEST_F(RESULTSDRAW, WithoutThePodiumTheMessageStandsAtMidHeight) {
    GAME* game = g();
    const i32 w = game->iScreenW_, h = game->iScreenH_;
    game->frontend().menuShowResults(1, 0, 2);
    game->frontend().menuFreeParticles();
    for (int i = 0; i < 20 && game->hudIsBoxPoppingIn(); ++i) game->hudTickBoxPopIn();
    game->gameFreeBank(18);
    ASSERT_EQ(game->gameGetBank(18), nullptr);
    game->frontend().menuDrawResults(screen());
    EXPECT_EQ(canvasPixel(screen(), 1, h / 2), rgb565(0x74B611));
    CANVAS alone;
    alone.gfxAttachPixels(std::vector<u16>(size_t(w) * size_t(h)), w, h);
    game->hudDrawTextPanel(&alone, (w - game->frontend().iResultsTextW_) / 2, h / 2, game->frontend().iResultsTextW_, h - h / 2, 8);
    i32 panel = 0, differ = 0;
    for (i32 y = 0; y < h; ++y)
        for (i32 x = 8; x < w - 8; ++x)
            if (canvasPixel(&alone, x, y) != 0 && canvasPixel(&alone, x - 8, y) != 0 && canvasPixel(&alone, x + 8, y) != 0) {
                ++panel;
                differ += canvasPixel(&alone, x, y) != canvasPixel(screen(), x, y);
            }
    ASSERT_GT(panel, 0);
    EXPECT_EQ(differ, 0);
    game->frontend().menuRunAction(MENU_ACTION_RESULTS_OK);
}
