// The small popup of a change on the board's panels: drawn for a gain only,
// at the point where the change's number stands (P-cookies at piece 0 of the
// character frame, cookies at piece 1), also while the number blinks off.
#include "board/board.h"
#include "engine/spritebank.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A change stands beside its badge: the cookie badge (piece 1 of the panel
// frame) and the P-cookie badge (piece 0) show whole while "+3" cookies and
// "+1" P-cookies blink and pop up on every panel, and no pixel of a change
// falls inside either badge.
TEST(BoardHudPopups, AChangeAndItsPopupLeaveBothBadgesClear) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    CANVAS* screen = g->pScreen_.get();
    const SPRITEBANK* bank = g->pCharacterBank_;
    ASSERT_NE(bank, nullptr);
    const i32 f = bank->sprGetStepFrame(12, 0);
    ASSERT_GE(bank->sprGetPieceCount(f), 2);
    const i32 slot[3] = {1, 0, 2};
    const i32 pw = g->iScreenW_ / 3 + 1, ph = g->iCharHeight_ + 2;
    auto picture = [&](i32 cookies, i32 pcookies) {
        for (i32 p = 0; p < 3; ++p) {
            g->asHudPopupDelta_[p][HUD_POPUP_COOKIES] = s16(cookies);
            g->asHudPopupDelta_[p][HUD_POPUP_PCOOKIES] = s16(pcookies);
        }
        g->iFrameCounter_ = 0; // the numbers' blink is on
        g->board().brdRender(screen);
        return b.h().backBuffer();
    };
    const std::vector<u16> plain = picture(0, 0);
    const std::vector<u16> changed = picture(3, 1);
    b.h().savePng("hud_changes");
    ASSERT_NE(changed, plain);
    for (i32 p = 0; p < 3; ++p) {
        const i32 x = pw / 2 + slot[p] * (g->iScreenW_ / 3) - (g->iCharWidth_ >> 1), y = ph;
        for (i32 piece : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "player " << p << " badge " << piece);
            const i32 m = bank->sprGetPieceModule(f, piece);
            const i32 bx = x + bank->sprGetPieceX(f, piece) - bank->sprGetFrameAnchorX(f);
            const i32 by = y + bank->sprGetPieceY(f, piece) - bank->sprGetFrameAnchorY(f);
            i32 covered = 0;
            for (i32 yy = std::max(by, 0); yy < by + bank->sprGetModuleHeight(m) && yy < g->iScreenH_; ++yy)
                for (i32 xx = std::max(bx, 0); xx < bx + bank->sprGetModuleWidth(m) && xx < g->iScreenW_; ++xx) {
                    const size_t at = size_t(yy) * size_t(g->iScreenW_) + size_t(xx);
                    covered += changed[at] != plain[at];
                }
            EXPECT_EQ(covered, 0);
        }
    }
}

// A minigame's first place wins 10 cookies: in the right-hand panel a
// change of +10 after a count of 400 stays whole on the screen, short of
// its last two columns.
TEST(BoardHudPopups, ATwoDigitChangeStaysOnTheScreenAfterAThreeDigitCount) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    CANVAS* screen = g->pScreen_.get();
    for (i32 p = 0; p < 3; ++p) g->board().brdTokenAddCookies(g->apTokens_[p].get(), 400 - g->board().brdTokenGetCookies(g->apTokens_[p].get()));
    auto picture = [&](i32 cookies) {
        for (i32 p = 0; p < 3; ++p) {
            g->asHudPopupDelta_[p][HUD_POPUP_COOKIES] = s16(cookies);
            g->asHudPopupDelta_[p][HUD_POPUP_PCOOKIES] = 0;
        }
        g->iFrameCounter_ = 0;
        g->board().brdRender(screen);
        return b.h().backBuffer();
    };
    const std::vector<u16> plain = picture(0);
    const std::vector<u16> changed = picture(10);
    b.h().savePng("hud_change_at_the_edge");
    const i32 w = g->iScreenW_, rows = 2 * (g->iCharHeight_ + 2);
    i32 changedColumns = 0, changedAtTheEdge = 0;
    for (i32 x = w * 2 / 3; x < w; ++x) {
        bool any = false;
        for (i32 y = 0; y < rows; ++y) any |= changed[size_t(y * w + x)] != plain[size_t(y * w + x)];
        changedColumns += any;
        if (any && x >= w - 2) ++changedAtTheEdge;
    }
    EXPECT_GT(changedColumns, 0);
    EXPECT_EQ(changedAtTheEdge, 0);
}
