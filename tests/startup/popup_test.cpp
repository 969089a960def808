// The achievement popup's place on the sample art: centred on the screen,
// but never higher than the upper player panel, read back from the picture.
#include "tests/support/harness.h"

#include "engine/canvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr u16 rgb565(u32 rgb) {
    return u16(((rgb >> 8) & 0xF800) | ((rgb >> 5) & 0x07E0) | ((rgb >> 3) & 0x001F));
}

struct SPAN {
    i32 top = -1, bottom = -1;
};

// The popup box's outer rows in column x: its top edge's highlight lies one
// row below the top; at the bottom the edge ends in band, shade, outline.
SPAN boxRows(const std::vector<u16>& picture, i32 w, i32 h, i32 x) {
    const u16 outline = rgb565(0x4C2814), highlight = rgb565(0xFAEB8D), shade = rgb565(0xC7BA73),
              band = rgb565(0xEBDB81);
    auto at = [&](i32 y) { return picture[size_t(y) * size_t(w) + size_t(x)]; };
    SPAN s;
    for (i32 y = 1; y < h && s.top < 0; ++y)
        if (at(y) == highlight && at(y - 1) == outline) s.top = y - 1;
    for (i32 y = s.top + 8; y < h && s.top >= 0 && s.bottom < 0; ++y)
        if (at(y) == outline && at(y - 1) == shade && at(y - 2) == band) s.bottom = y;
    return s;
}

} // namespace

TEST(AchievementPopup, CentredButNeverAboveThePlayerPanel) {
    HARNESS h;
    ASSERT_TRUE(h.tickUntilState(STATE_MENU, 400));
    GAME* g = h.game();
    g->iGameState_ = g->iNextGameState_ = STATE_BOARD;
    g->psStats_[STAT_BOARD_WINS] = 1;
    g->achEvaluate();
    ASSERT_EQ(g->byAchPopup_, ACH_BOARD_WIN_1);
    const i32 panel = g->iHudPanelH_;
    ASSERT_GT(panel, 0);
    // Measured on a screen tall enough to centre it; the same box on one
    // so low that centring would put it above the panel starts at the panel.
    i32 ph = 0;
    for (const i32 height : {800, 120}) {
        SCOPED_TRACE(height);
        g->gameResize(480, height);
        CANVAS* screen = g->pScreen_.get();
        screen->gfxSetClip(0, 0, 480, height);
        g->hudFillScreen(screen, 0x000000, 0);
        g->achDrawPopup(screen);
        const SPAN box = boxRows(h.backBuffer(), 480, height, 240);
        ASSERT_GE(box.top, 0);
        if (height == 800) {
            ASSERT_GT(box.bottom, box.top + 8);
            ph = box.bottom - box.top + 1;
        }
        const i32 centred = (height - ph) / 2;
        EXPECT_EQ(box.top, centred > panel ? centred : panel) << "panel " << panel << ", box " << ph;
        EXPECT_EQ(centred > panel, height == 800);
    }
}
