// Where the save-failure prompt and the pause overlay draw their pieces: the
// two key boxes' edges, and each text's drawn pixels exactly where the same
// text drawn alone at the place worked out from the screen's size lies.
#include "tests/support/drawn.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr i32 W = 480, H = 800;
constexpr u16 kBlue = 0x035D;   // 0x006BE9
constexpr u16 kPurple = 0x8010; // 0x800080

i32 wideWidth(GAME* g, i32 id) {
    g->txtSelectFont(0);
    const std::u16string text = g->txtGetWideText(id);
    return g->txtGetStringWidth(text.c_str());
}

} // namespace

TEST(STARTUP, SavePromptKeysAndTextsStandWhereTheScreenPutsThem) {
    HARNESS h;
    h.tick(40);
    h->bySavePrompt_ = SAVE_PROMPT_REQUESTED;
    h.tick(1);
    h->hudDrawSavePrompt(h->pScreen_.get());
    const std::vector<u16> picture = h.backBuffer();
    auto px = [&](i32 x, i32 y) { return picture[size_t(y) * W + size_t(x)]; };

    // The key boxes, 106 by 80 against the bottom corners, and not a pixel more.
    const i32 row = H - 40, col = 53;
    EXPECT_EQ(px(105, row), kPurple);
    EXPECT_EQ(px(106, row), kBlue);
    EXPECT_EQ(px(W - 106, row), kPurple);
    EXPECT_EQ(px(W - 107, row), kBlue);
    EXPECT_EQ(px(col, H - 80), kPurple);
    EXPECT_EQ(px(col, H - 81), kBlue);
    EXPECT_EQ(px(W - 1 - col, H - 80), kPurple);
    EXPECT_EQ(px(W - 1 - col, H - 81), kBlue);
    EXPECT_EQ(px(col, H - 1), kPurple);

    GAME* g = h.game();
    // The question, wrapped and centred in (5, 0, W - 10, H - 20).
    const CHANGEDBOX question = aloneBox(g, [&](CANVAS* c) {
        g->txtDrawTextWrapped(c, 114, 5, 0, W - 10, H - 20, 0, DRAW_HCENTER | DRAW_VCENTER);
    });
    ASSERT_NE(question.iLeft_, -1);
    EXPECT_EQ(drawnBox(picture, W, 0, 0, W, H - 80, {kBlue}), question);

    // Each key's text centred in its box (its rounded corners show the blue), its bottom 20 pixels above the screen's.
    const i32 goOn = wideWidth(g, 123), quit = wideWidth(g, 124);
    const CHANGEDBOX left =
        aloneBox(g, [&](CANVAS* c) { g->txtDrawText(c, 123, (106 - goOn) / 2, H - 20, DRAW_LEFT | DRAW_BOTTOM); });
    const CHANGEDBOX right =
        aloneBox(g, [&](CANVAS* c) { g->txtDrawText(c, 124, W - (106 - quit) / 2, H - 20, DRAW_RIGHT | DRAW_BOTTOM); });
    ASSERT_NE(left.iLeft_, -1);
    ASSERT_NE(right.iLeft_, -1);
    EXPECT_EQ(drawnBox(picture, W, 0, H - 80, 106, H, {kPurple, kBlue}), left);
    EXPECT_EQ(drawnBox(picture, W, W - 106, H - 80, W, H, {kPurple, kBlue}), right);
}

TEST(STARTUP, PauseTextIsWrappedAndCentredAboveTheBottomTwentyPixels) {
    HARNESS h;
    h.tick(40);
    ASSERT_TRUE(h->iFlags_ & GAME_FLAG_LOADED);
    h.focusGained();
    h.tick(1);
    ASSERT_TRUE(h->iFlags_ & GAME_FLAG_PAUSED);
    GAME* g = h.game();
    const CHANGEDBOX text = aloneBox(g, [&](CANVAS* c) {
        g->txtDrawTextWrapped(c, 107, 5, 0, W - 10, H - 20, 0, DRAW_HCENTER | DRAW_VCENTER);
    });
    ASSERT_NE(text.iLeft_, -1);
    EXPECT_EQ(drawnBox(h.backBuffer(), W, 0, 0, W, H, {0}), text);
}
