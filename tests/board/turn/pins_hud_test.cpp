// The players' panels on the board, read back from the back buffer: each
// player's cookies and P-cookies in its slot (the human in the middle), the
// blinking change, both orientations, and the phases that show no panels.
#include "minigames/session/session.types.h"
#include "board/board.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr i32 kSlot[3] = {1, 0, 2}; // player 1 left, the human in the middle, player 2 right

// The panel of player p where the layout puts it: top in portrait, left in
// landscape.
std::pair<i32, i32> panelAt(GAME* g, i32 p) {
    const i32 w = g->iScreenW_, ph = g->iCharHeight_ + 2;
    if (w < g->iScreenH_) return {(w / 3 + 1) / 2 + kSlot[p] * (w / 3) - (g->iCharWidth_ >> 1), ph};
    return {3, g->iCharHeight_ + 2 + kSlot[p] * ph};
}

// True when the number is on the board's picture just as the panel draws it.
bool shows(TURNBOARD& b, i32 value, i32 x, i32 y, bool sign, i32 flags) {
    GAME* g = b.g();
    CANVAS* screen = g->pScreen_.get();
    g->board().brdRender(screen);
    const std::vector<u16> shown = b.h().backBuffer();
    g->mgClipFullScreen(screen);
    g->hudDrawNumber(screen, value, x, y, sign, flags, 0);
    return b.h().backBuffer() == shown;
}

void setUp(TURNBOARD& b) {
    GAME* g = b.g();
    const i32 cookies[3] = {123, 45, 6}, pcookies[3] = {2, 0, 17};
    for (i32 p = 0; p < 3; ++p) {
        b.setField(p, PLAYER_COOKIES, cookies[p]);
        b.setField(p, PLAYER_PCOOKIES, pcookies[p]);
        for (i32 e = 0; e < 2; ++e) g->asHudPopupDelta_[p][e] = 0;
    }
}

// A portrait board at its round start with those cookies and no changes.
class BOARDHUD : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(b.start());
        setUp(b);
    }
    TURNBOARD b;
};

} // namespace

TEST(BoardHudPins, EachPlayersCookiesAndPCookiesStandInItsPanel) {
    for (const auto& [w, h] : {std::pair{480, 800}, std::pair{800, 480}}) {
        SCOPED_TRACE(w);
        TURNBOARD b(1, w, h);
        ASSERT_TRUE(b.start());
        GAME* g = b.g();
        ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_ROUND_START);
        setUp(b);
        for (i32 p = 0; p < 3; ++p) {
            SCOPED_TRACE(p);
            const auto [x, y] = panelAt(g, p);
            const i32 cookies = b.field(p, PLAYER_COOKIES), pcookies = b.field(p, PLAYER_PCOOKIES);
            EXPECT_TRUE(shows(b, cookies, x + g->iCharPart1X_, y + g->iCharPart1Y_, false, DRAW_RIGHT));
            EXPECT_FALSE(shows(b, cookies + 1, x + g->iCharPart1X_, y + g->iCharPart1Y_, false, DRAW_RIGHT));
            EXPECT_TRUE(shows(b, pcookies, x + g->iCharPart0X_, y + g->iCharPart0Y_, false, DRAW_RIGHT));
            EXPECT_FALSE(shows(b, pcookies + 1, x + g->iCharPart0X_, y + g->iCharPart0Y_, false, DRAW_RIGHT));
        }
    }
}

TEST_F(BOARDHUD, AChangeBlinksFiveFramesOnAndFiveOff) {
    GAME* g = b.g();
    const auto [x, y] = panelAt(g, 2);
    g->asHudPopupDelta_[2][HUD_POPUP_COOKIES] = -4;
    g->asHudPopupDelta_[0][HUD_POPUP_PCOOKIES] = -1;
    const auto [x0, y0] = panelAt(g, 0);
    for (u32 frame : {10u, 14u, 15u, 19u}) {
        SCOPED_TRACE(frame);
        g->iFrameCounter_ = frame;
        const bool on = frame % 10 < 5;
        EXPECT_EQ(shows(b, -4, x + g->iCharPart1X_, y + g->iCharPart1Y_, true, 0), on);
        EXPECT_EQ(shows(b, -1, x0 + g->iCharPart0X_, y0 + g->iCharPart0Y_, true, 0), on);
        EXPECT_FALSE(shows(b, -5, x + g->iCharPart1X_, y + g->iCharPart1Y_, true, 0));
    }
}

TEST_F(BOARDHUD, TheDiceTheEndTheIntroAndTheTutorialShowNoPanels) {
    GAME* g = b.g();
    const auto [x, y] = panelAt(g, 0);
    for (i32 phase : {BOARD_PHASE_MOVE, BOARD_PHASE_MATCHUPS, BOARD_PHASE_DICE, BOARD_PHASE_BOARD_END,
                      BOARD_PHASE_INTRO, BOARD_PHASE_TUTORIAL}) {
        g->board().iBoardPhase_ = phase;
        // The tutorial's text covers the panels' row once the camera stands.
        if (phase == BOARD_PHASE_TUTORIAL) g->board().brdCameraFollow(b.token(0));
        const bool panels = phase == BOARD_PHASE_MOVE || phase == BOARD_PHASE_MATCHUPS;
        EXPECT_EQ(shows(b, 123, x + g->iCharPart1X_, y + g->iCharPart1Y_, false, DRAW_RIGHT), panels) << phase;
    }
}
