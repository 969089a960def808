// Where the squares' overlays stand on the screen, read back from their
// pictures: the wheel's box with its outcome's text, and the yes/no
// question's panel, answer rows and cursor for each answer.
#include "frontend/frontend.types.h"
#include "board/board.h"
#include "tests/support/board_overdraw.h"
#include "tests/support/board_question.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

TEST(BoardSquaresDrawPins, TheWheelsBoxAndItsOutcomeText) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    b.place(0, 8);
    g->board().iCurrentPlayer_ = 0;
    g->board().brdSetPhase(BOARD_PHASE_WHEEL_SPIN);
    // Set by hand, so no spin has to choose the outcome; the expected drawing below uses the same
    // 50.
    g->board().iWheelText_ = 50;
    // Font 0 is selected before its height is read, because the box's height and place are worked
    // out from fh.
    g->txtSelectFont(0);
    const i32 w = g->iScreenW_, h = g->iScreenH_, fh = g->iFontHeight_;
    const std::vector<u16> shown = drawnAlone(g, [&](CANVAS* c) { g->board().brdDrawWheel(c); });
    expectDrawnThere(g, shown, [&](CANVAS* c, i32 dx, i32 dy) {
        // Two text lines high and centred: with h 800 and fh 20 the box runs from 380 to 420, its
        // text inset by 5 on each side.
        const i32 y = h / 2 - fh + dy;
        g->hudDrawBox(c, 5 + dx, y, w - 10, 2 * fh, BOARD_BOX_COLOUR);
        g->txtDrawTextWrapped(c, 50, 10 + dx, y + 5, w - 20, 2 * fh - 10, 0, DRAW_HCENTER | DRAW_VCENTER);
    });
}

TEST(BoardSquaresDrawPins, TheQuestionsPanelRowsAndCursor) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    ASSERT_TRUE(askTheHumanToBuy(b));
    ACTOR* cursor = g->pMenuCursor_.get();
    ASSERT_NE(cursor, nullptr);
    g->txtSelectFont(0);
    const i32 w = g->iScreenW_, h = g->iScreenH_, fh = g->iFontHeight_;
    // Seven lines high and centred: with h 800 and fh 20 the panel starts at 330, its answer rows
    // at 390 and 430.
    const i32 y0 = h / 2 - (7 * fh) / 2;
    for (i32 choice : {1, 2}) {
        SCOPED_TRACE(choice);
        g->board().iConfirmChoice_ = choice;
        const std::vector<u16> shown = drawnAlone(g, [&](CANVAS* c) { g->board().brdDrawYesNo(c); });
        EXPECT_EQ(g->board().iYesRowY_, y0 + 3 * fh);
        EXPECT_EQ(g->board().iNoRowY_, y0 + 5 * fh);
        const i32 row = choice == 1 ? y0 + 3 * fh : y0 + 5 * fh;
        // The cursor stands 8 left of the centred answer: with w 480 and a text 40 wide, 240 - 20
        // - 8 = 212.
        const i32 cx = (w - 10) / 2 + 5 - g->txtGetTextWidth(choice == 1 ? 123 : 124) / 2 - 8;
        EXPECT_EQ(cursor->actGetX(), cx);
        EXPECT_EQ(cursor->actGetY(), row);
        expectDrawnThere(g, shown, [&](CANVAS* c, i32 dx, i32 dy) {
            g->hudDrawTextPanelEx(c, 69 + dx, y0 + dy, w - 138, 7 * fh, DRAW_TOP, false);
            const i32 x = 69 + (w - 138) / 2 + dx;
            g->txtDrawText(c, 123, x, y0 + 3 * fh + dy, DRAW_HCENTER | DRAW_VCENTER);
            g->txtDrawText(c, 124, x, y0 + 5 * fh + dy, DRAW_HCENTER | DRAW_VCENTER);
            // This moves the game's own cursor and leaves it there, so its position has to be
            // checked before this drawing runs.
            cursor->actSetPos(cx + dx, row + dy);
            cursor->actDraw(c);
        });
    }
}
