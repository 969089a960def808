// Where the board's messages stand: the tutorial's text a fixed distance
// below a square in the upper half of the map or above one in the lower
// half (in the middle without a square), its panel in a box a third of the
// screen high at that place, every other phase's panel in the middle half of
// the screen, and the speaker's box, head and label on top of the panel at
// the left or the right, the taunt above its token, the page height of
// each phase's message (in both orientations), and the tutorial's marks.
#include "board/board.h"
#include "tests/support/board_overdraw.h"
#include "tests/support/board_screens.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A character's head as it stands in its bank: the first character's own
// bank, any other's in the shared one in its skin; unmirrored.
void drawHead(GAME* g, CANVAS* c, i32 x, i32 y, i32 character) {
    SPRITEBANK* bank = g->gameGetBank(character == 0 ? BANK_BOARD_CHARS : BANK_BOARD_CHARS_OTHERS);
    ASSERT_NE(bank, nullptr);
    if (character != 0) bank->sSkin_ = s16(g->gameCharacterRow(character)[CHAR_SKIN]);
    bank->sprDrawStep(c, 17, 0, x, y, 0);
}

} // namespace

TEST(BoardMessagePins, TheTutorialsTextBelowOrAboveItsSquare) {
    onEachBoardScreen([](TURNBOARD& b, GAME* g, const BOARDSCREEN s) {
        const BOARDCAMERA& c = g->board().aBoardCam_;
        const i32 half = c.sCamMapHeight_ * 32 / 2;
        // No square: the middle of the screen.
        g->board().iTutorialSquare_ = -1;
        g->board().brdTutorialCamera();
        EXPECT_EQ(g->board().iTutorialTextY_, s.h / 2 - (s.h / 3) / 2);
        // Square 9 in the upper half, square 15 on the lower half's first row.
        for (i32 square : {9, 15}) {
            SCOPED_TRACE(square);
            const i32 x = g->board().aBoardPath_.paSquareX_[size_t(square)], y = g->board().aBoardPath_.paSquareY_[size_t(square)];
            const bool below = square == 9;
            ASSERT_EQ(y < half, below) << y;
            g->board().iTutorialSquare_ = square;
            g->board().brdTutorialCamera();
            const i32 targetY = below ? y - 128 : y - s.h + 128;
            EXPECT_EQ(c.fxCamTargetX_ >> 10, x - s.w / 2);
            EXPECT_EQ(c.fxCamTargetY_ >> 10, targetY);
            EXPECT_EQ(c.fxCamFocusX_ >> 10, x);
            EXPECT_EQ(c.fxCamFocusY_ >> 10, targetY + s.h / 2);
            // On the screen: 96 below the square (224 from the top), or 96
            // and the text's third above it.
            EXPECT_EQ(g->board().iTutorialTextY_, below ? 224 : s.h - 128 - s.h / 3 - 96);
        }
    });
}

// The tutorial's step on a property marks its three squares: each of the
// three marks shows on the screen once the camera is there.
TEST(BoardMessagePins, TheTutorialsMarksShowOnItsSquares) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    g->board().bTutorialDone_ = 0;
    g->board().brdSetPhase(BOARD_PHASE_TUTORIAL);
    b.h().tick(12);
    b.press(KEY_CONFIRM);
    ASSERT_EQ(g->board().iTutorialSquare_, 9);
    for (int i = 0; i < 60 && g->board().brdIsCameraMoving(); ++i) b.h().tick();
    ASSERT_FALSE(g->board().brdIsCameraMoving());
    auto render = [&] { return drawnAlone(g, [&](CANVAS* c) { g->board().brdRender(c); }); };
    const std::vector<u16> shown = render();
    ASSERT_EQ(render(), shown);
    for (i32 m = 0; m < 3; ++m) {
        ACTOR* mark = g->board().apTutorialMarks_[m].get();
        ASSERT_NE(mark, nullptr);
        const i32 x = mark->actGetX(), y = mark->actGetY();
        mark->actSetPos(-1000, -1000);
        EXPECT_FALSE(render() == shown) << "mark " << m;
        mark->actSetPos(x, y);
    }
}

TEST(BoardMessagePins, ThePanelInTheTutorialAndInTheOtherPhases) {
    for (i32 phase : {BOARD_PHASE_TUTORIAL, BOARD_PHASE_TIP, BOARD_PHASE_WHEEL_RESULT}) {
        SCOPED_TRACE(phase);
        onEachBoardScreen([&](TURNBOARD& b, GAME* g, const BOARDSCREEN s) {
            g->board().iBoardPhase_ = phase;
            g->board().iTutorialTextY_ = 224;
            g->board().brdShowMessage(69);
            const bool tutorial = phase == BOARD_PHASE_TUTORIAL;
            const i32 y = tutorial ? 224 : s.h / 2 - (s.h / 2) / 2, h = tutorial ? s.h / 3 : s.h / 2;
            const std::vector<u16> shown = drawnAlone(g, [&](CANVAS* c) { g->board().brdDrawMessage(c); });
            expectDrawnThere(g, shown, [&](CANVAS* c, i32 dx, i32 dy) {
                g->hudDrawTextPanel(c, 5 + dx, y + dy, s.w - 10, h, DRAW_VCENTER);
            });
        });
    }
}

TEST(BoardMessagePins, TheSpeakersBoxHeadAndLabelOnThePanel) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        onEachBoardScreen([&](TURNBOARD& b, GAME* g, const BOARDSCREEN s) {
            g->board().iBoardPhase_ = BOARD_PHASE_INTRO;
            g->board().iRivalCharacter_ = g->g_aCharacters[2];
            g->board().brdShowMessage(69);
            const SPEAKERBOX box = speakerBox(g);
            ASSERT_GT(box.f, 0);
            const i32 f = box.f, e = box.e, tw = box.tw, bw = box.width();
            // The box keeps to the screen; the head and label stay put.
            const i32 placed = left ? s.w / 4 - f / 2 - tw : s.w - s.w / 4 - f - tw;
            const i32 boxX = std::max(0, placed + bw > s.w ? s.w - bw : placed);
            const i32 headX = left ? s.w / 4 : s.w - s.w / 4;
            const i32 labelX = left ? s.w / 4 + f / 2 : s.w - s.w / 4 - f / 2;
            const std::vector<u16> shown = drawnAlone(g, [&](CANVAS* c) { g->board().brdDrawSpeakerTag(c, left); });
            expectDrawnThere(g, shown, [&](CANVAS* c, i32 dx, i32 dy) {
                const i32 py = g->board().brdDrawMessage(c);
                g->hudDrawBox(c, boxX + dx, py - e + dy, bw, e, BOARD_BOX_COLOUR);
                drawHead(g, c, headX + dx, py - e / 2 + dy, left ? g->g_aCharacters[0] : g->board().iRivalCharacter_);
                g->txtDrawText(c, 196, labelX + dx, py - e / 2 - 2 + dy, left ? DRAW_LEFT : DRAW_RIGHT);
            });
        });
    }
}

TEST(BoardMessagePins, TheTauntStandsCentredSixtyFourPixelsAboveItsToken) {
    onEachBoardScreen([](TURNBOARD& b, GAME* g, const BOARDSCREEN s) {
        g->board().iBoardPhase_ = QUIET_PHASE;
        // Token 1 on property A, the camera on it.
        b.place(1, 10);
        g->board().brdCameraFollow(b.token(1));
        b.h().tick(30);
        ASSERT_FALSE(g->board().brdIsCameraMoving());
        g->board().iTauntText_ = 80;
        g->board().iTauntPlayer_ = 1;
        g->txtSelectFont(0);
        const i32 x = b.token(1)->actGetX() - (g->board().fxCamShownX_ >> 10);
        const i32 y = b.token(1)->actGetY() - (g->board().fxCamShownY_ >> 10) - 64;
        // Clear of the screen's edges and the player panels.
        ASSERT_GT(y - g->iFontHeight_, s.h / 4);
        ASSERT_LT(y, s.h - 8);
        const std::vector<u16> shown = drawnAlone(g, [&](CANVAS* c) { g->board().brdDrawWorld(c); });
        expectDrawnThere(g, shown, [&](CANVAS* c, i32 dx, i32 dy) {
            g->txtDrawText(c, 80, x + dx, y + dy, DRAW_BOTTOM | DRAW_HCENTER);
        });
    });
}

TEST(BoardMessagePins, EachPhasesMessageHoldsTheLinesOfItsHeight) {
    onEachBoardScreen([](TURNBOARD& b, GAME* g, const BOARDSCREEN s) {
        (void)b;
        g->txtSelectFont(0);
        const i32 fh = g->iFontHeight_;
        const struct {
            i32 phase, height;
        } cases[] = {
            {BOARD_PHASE_TUTORIAL, s.h / 3},       {BOARD_PHASE_DICE, 224},
            {BOARD_PHASE_PROPERTY_NEXT, 7 * fh},   {BOARD_PHASE_CONFIRM, 7 * fh},
            {BOARD_PHASE_TIP, s.h / 2},            {BOARD_PHASE_BOARD_END, s.h / 2},
        };
        const i32 border = g->hudGetBoxBorder(), gap = g->txtGetLineGap();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.phase);
            g->board().iBoardPhase_ = c.phase;
            g->board().brdShowMessage(69);
            ASSERT_LE(g->iTextLines_, g->iTextLinesPerPage_); // one page, no arrows
            EXPECT_EQ(g->iTextLinesPerPage_, (c.height - 2 * border + gap) / (fh + gap));
        }
    });
}
