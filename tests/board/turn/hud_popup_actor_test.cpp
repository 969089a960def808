// The small popup of a change on the board's panels: drawn for a gain only,
// at the point where the change's number stands (P-cookies at piece 0 of the
// character frame, cookies at piece 1), also while the number blinks off.
#include "board/board.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

#include <vector>

TEST(BoardHudPopups, AGainShowsItsPopupWhereItsNumberStandsALossNone) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_ROUND_START);
    CANVAS* screen = g->pScreen_.get();
    auto picture = [&] {
        g->board().brdRender(screen);
        return b.h().backBuffer();
    };
    const i32 slot[3] = {1, 0, 2}; // player 1 left, the human in the middle
    const i32 pw = g->iScreenW_ / 3 + 1, ph = g->iCharHeight_ + 2;
    for (i32 p = 0; p < 3; ++p) {
        // The panel's point in portrait.
        const i32 x = pw / 2 + slot[p] * (g->iScreenW_ / 3) - (g->iCharWidth_ >> 1), y = ph;
        for (i32 e : {HUD_POPUP_PCOOKIES, HUD_POPUP_COOKIES}) {
            SCOPED_TRACE(testing::Message() << "player " << p << " entry " << e);
            const i32 px = x + (e == HUD_POPUP_PCOOKIES ? g->iCharPart0X_ : g->iCharPart1X_);
            const i32 py = y + (e == HUD_POPUP_PCOOKIES ? g->iCharPart0Y_ : g->iCharPart1Y_);
            // Frame 5: the numbers blink off, so only a popup can show.
            g->iFrameCounter_ = 5;
            g->asHudPopupDelta_[p][e] = 0;
            const std::vector<u16> none = picture();
            g->asHudPopupDelta_[p][e] = -2;
            EXPECT_EQ(picture(), none) << "a loss";
            g->asHudPopupDelta_[p][e] = 2;
            ACTOR* popup = g->apHudPopups_[p][e].get();
            ASSERT_NE(popup, nullptr);
            popup->actSetPos(-500, -500);
            EXPECT_NE(picture(), none) << "a gain";
            EXPECT_EQ(std::make_pair(popup->actGetX(), popup->actGetY()), std::make_pair(px, py));
            g->asHudPopupDelta_[p][e] = 0;
        }
    }
}
