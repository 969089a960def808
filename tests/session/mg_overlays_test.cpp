// What the session draws over a minigame, read back from the back buffer:
// the demo's blinking caption with the seconds left, the instructions panel
// and the rotate notice with its blinking prompt, each compared with the
// same text drawn alone where its box lies.
#include "frontend/frontend.types.h"
#include "minigames/session/session.h"
#include "tests/support/mgsession.h"

#include "engine/canvas.h"
#include "engine/glyphstring.h"

#include <string>
#include <vector>

namespace {

// Gives both pictures of a comparison the same start: black everywhere, with the clip opened first
// so that one left by an earlier drawing cannot confine the fill.
void clear(GAME* g) {
    CANVAS* c = g->pScreen_.get();
    g->mgClipFullScreen(c);
    g->hudFillScreen(c, 0x000000, 0);
}

std::u16string wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }

} // namespace

TEST_F(MGTEST, TheDemoCaptionBlinksOverTheSecondsLeft) {
    const struct {
        const char* what;
        i32 id;
        bool landscape;
    } screens[] = {
        {"portrait", MINIGAME_BLOCK_TOWER, false},
        {"landscape", MINIGAME_BLOCK_TOWER, true},
        {"pad race, at the top", MINIGAME_PAD_RACE, false},
    };
    // The caption is on for five frames and off for five: frames 0 to 4 show it, 5 to 9 hide it,
    // and 24 is the last of the lit stretch from 20. The times sit near the edges of a second
    // because the count drops the remainder: 5999 reads 5, 999 reads 0.
    const struct {
        i32 frame, time;
        bool shown; // text 194 is shown
    } cases[] = {
        {0, 5999, true}, {4, 5000, true}, {5, 4999, false}, {9, 1000, false}, {10, 999, true}, {24, 1999, true},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.what);
        if (s.landscape) g()->gameResize(800, 480);
        enterStandIn(s.id, MG_VARIANT_NORMAL, false, true);
        ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_DEMO);
        GAME* game = g();
        CANVAS* screen = game->pScreen_.get();
        game->txtSelectFont(0);
        const i32 w = game->iScreenW_, hh = game->iScreenH_, lh = game->iFontHeight_;
        // The box leaves a fifth of the width on either side: at 480 wide, x is 96 and bw 288. It
        // starts one line above the middle, or at the top edge for pad race.
        const i32 x = w / 5, bw = w - 2 * x;
        const i32 y = s.id == MINIGAME_PAD_RACE ? 0 : hh / 2 - lh;
        const bool two = game->txtCountLines(194, bw) > 1;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.frame);
            game->iFrameCounter_ = c.frame;
            game->session().iMgTimeLeft_ = c.time;
            clear(game);
            game->session().mgRender(screen);
            const std::vector<u16> shown = h().backBuffer();
            // While the caption is hidden its lines stay empty instead of going away, so the
            // seconds do not jump: a caption wrapped to two lines leaves two line breaks before
            // the count, a one-line caption leaves one.
            std::u16string text = c.shown ? game->txtGetWideText(194) : (two ? u"\n" : u"");
            text += u"\n" + game->txtGetWideText(193) + u":" + wide(std::to_string(c.time / 1000));
            clear(game);
            // The expected picture is the minigame without its overlays plus the text; font 0 is
            // selected again because drawing the minigame may have changed it.
            game->session().mgRenderMinigame(screen);
            game->txtSelectFont(0);
            GLYPHSTRINGPTR glyphs = game->txtConvertToFontFormat(text.c_str());
            ASSERT_TRUE(glyphs);
            game->txtDrawGlyphStringWrapped(screen, glyphs.get(), x, y, bw, lh * (two ? 4 : 3), 0,
                                            DRAW_HCENTER | DRAW_VCENTER);
            EXPECT_TRUE(h().backBuffer() == shown);
        }
        game->session().mgFree();
        game->iGameState_ = game->iNextGameState_ = STATE_MENU;
        if (s.landscape) game->gameResize(480, 800);
    }
}

TEST_F(MGTEST, TheRotateNoticeNamesTheOutcomeAndBlinksItsPrompt) {
    enterStandIn(MINIGAME_BLOCK_TOWER);
    ASSERT_TRUE(untilPlay());
    g()->gameResize(800, 480);
    frames(1);
    ASSERT_EQ(g()->iGameState_, STATE_ROTATE);
    GAME* game = g();
    // The fixture stands at the first run's language menu, which has read
    // only the pack of ids 100 to 199; the notice's texts are in the next.
    game->txtLoadAllPacks();
    ASSERT_FALSE(game->txtGetWideText(200).empty());
    // Were the two outcomes' texts alike, the picture could not show which one bMgDecided_ picked.
    ASSERT_NE(game->txtGetWideText(200), game->txtGetWideText(226));
    CANVAS* screen = game->pScreen_.get();
    const i32 w = game->iScreenW_, hh = game->iScreenH_;
    // The blink repeats every 15 frames: 21 is 6 into the second round and shows the prompt, 22 is
    // 7 into it and does not.
    const struct {
        i32 frame;
        u8 decided;
        bool prompt; // 7 frames on, 8 off
    } cases[] = {
        {0, 0, true}, {6, 1, true}, {7, 0, false}, {14, 1, false}, {15, 0, true}, {21, 0, true}, {22, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        game->iFrameCounter_ = c.frame;
        game->session().bMgDecided_ = c.decided;
        clear(game);
        game->hudFillScreen(screen, 0xFFFFFF, 0); // the notice fills the screen black itself
        game->session().mgRenderRotated(screen);
        const std::vector<u16> shown = h().backBuffer();
        clear(game);
        game->txtSelectFont(0);
        // The notice is centred in the upper half of the screen and the prompt in the lower, so
        // hiding the prompt leaves the notice in place.
        game->txtDrawTextWrapped(screen, c.decided ? 226 : 200, 5, 0, w - 10, hh / 2, 0, DRAW_HCENTER | DRAW_VCENTER);
        if (c.prompt) game->txtDrawTextWrapped(screen, 106, 5, hh / 2, w - 10, hh / 2, 0, DRAW_HCENTER | DRAW_VCENTER);
        EXPECT_TRUE(h().backBuffer() == shown);
    }
}

TEST_F(MGTEST, TheInstructionsStandInTheirPanelWithTheConfirmKeyOnceItHasPoppedIn) {
    enterStandIn(MINIGAME_BLOCK_TOWER, MG_VARIANT_NORMAL, false, true);
    GAME* game = g();
    game->session().mgSetPhase(MG_PHASE_INSTRUCTIONS);
    CANVAS* screen = game->pScreen_.get();
    const i32 w = game->iScreenW_, hh = game->iScreenH_, x = w / 30;
    // The popping case has to come first: the pop-in is still running after the phase is set, and
    // hudEndBoxPopIn ends it for the second case. No frame runs between the two drawings, so both
    // show the panel at the same stage.
    for (const bool popping : {true, false}) {
        SCOPED_TRACE(popping);
        if (!popping) game->hudEndBoxPopIn();
        ASSERT_EQ(game->hudIsBoxPoppingIn(), popping);
        clear(game);
        game->session().mgRender(screen);
        const std::vector<u16> shown = h().backBuffer();
        clear(game);
        game->session().mgRenderMinigame(screen);
        game->txtSelectFont(0);
        game->hudDrawTextPanel(screen, x, 80, w - 2 * x, hh - 160, DRAW_VCENTER);
        if (!popping) game->menuDrawSoftkey(screen, 1, 9);
        EXPECT_TRUE(h().backBuffer() == shown);
    }
}
