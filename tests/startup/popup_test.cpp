// The achievement popup's place on the sample art: centred on the screen,
// but never higher than the upper player panel, its sides a sixth of the
// screen in, and the title, the medal and the text where the box puts them,
// read back from the picture.
#include "tests/support/drawn.h"
#include "tests/support/harness.h"

#include "engine/actor.h"
#include "engine/canvas.h"
#include "engine/spritebank.h"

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

// The game at its menus, put on the board, with the first board win's popup
// open; false when it did not open.
bool firstWinPopup(HARNESS& h) {
    if (!h.tickUntilState(STATE_MENU, 400)) return false;
    GAME* g = h.game();
    g->iGameState_ = g->iNextGameState_ = STATE_BOARD;
    g->psStats_[STAT_BOARD_WINS] = 1;
    g->achEvaluate();
    return g->byAchPopup_ == ACH_BOARD_WIN_1;
}

} // namespace

TEST(AchievementPopup, CentredButNeverAboveThePlayerPanel) {
    HARNESS h;
    GAME* g = h.game();
    ASSERT_TRUE(firstWinPopup(h));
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

TEST(AchievementPopup, TitleMedalAndTextStandInTheirRowsOfTheBox) {
    HARNESS h;
    GAME* g = h.game();
    ASSERT_TRUE(firstWinPopup(h));
    const i32 a = g->byAchPopup_;
    g->hudEndBoxPopIn();
    for (i32 pack = 0; pack < TEXT_PACK_COUNT; ++pack) g->txtLoadPack(pack); // the achievements' texts too
    const i32 w = 480, hh = 800, m = w / 6, pw = w - 2 * m, b = g->hudGetBoxBorder();
    CANVAS* screen = g->pScreen_.get();
    screen->gfxSetClip(0, 0, w, hh);
    g->hudFillScreen(screen, 0x000000, 0);
    g->achDrawPopup(screen);
    const std::vector<u16> picture = h.backBuffer();
    auto at = [&](i32 x, i32 y) { return picture[size_t(y) * size_t(w) + size_t(x)]; };
    const u16 outline = rgb565(0x4C2814);

    // The box's outer columns: a sixth of the width in from each side.
    const SPAN rows = boxRows(picture, w, hh, 240);
    ASSERT_GE(rows.top, 0);
    const i32 mid = (rows.top + rows.bottom) / 2;
    EXPECT_EQ(at(m, mid), outline);
    EXPECT_EQ(at(m - 1, mid), 0);
    EXPECT_EQ(at(m + pw - 1, mid), outline);
    EXPECT_EQ(at(m + pw, mid), 0);

    // Inside the border: the title's rows, then the medal's, then the text's.
    const SPRITEBANK* medals = g->gameGetBank(ACH_MEDAL_BANK);
    ASSERT_NE(medals, nullptr);
    const i32 ih = medals->sprGetStepHeight(aAchMedals[a], 0), th0 = g->iAchPopupTextH_;
    const i32 y = rows.top + b, textY = y + ih + th0, textH = rows.bottom + 1 - b - textY;
    ASSERT_GT(th0, 0);
    ASSERT_GT(textH, 0);
    // The box alone, and each piece drawn on it by itself.
    const std::vector<u16> box = pictureOf(g, [&](CANVAS* c) {
        g->hudDrawPopupBox(c, m, rows.top, pw, rows.bottom + 1 - rows.top, 0xB44C2814);
    });
    const CHANGEDBOX title = aloneBox(
        g,
        [&](CANVAS* c) {
            g->txtDrawTextWrapped(c, ACH_POPUP_TITLE_TEXT, m + b, y, pw - 2 * b, th0, 0, DRAW_HCENTER | DRAW_VCENTER);
        },
        &box);
    const CHANGEDBOX medal = aloneBox(
        g,
        [&](CANVAS* c) {
            g->pAchIcon_->actSetPos(w / 2, textY);
            g->pAchIcon_->actDraw(c);
        },
        &box);
    const CHANGEDBOX text = aloneBox(
        g,
        [&](CANVAS* c) { g->txtDrawTextWrapped(c, a, m + b, textY, pw - 2 * b, textH, 0, DRAW_HCENTER | DRAW_VCENTER); },
        &box);
    for (const CHANGEDBOX* piece : {&title, &medal, &text}) ASSERT_NE(piece->iLeft_, -1);
    const std::vector<u16> content = differences(picture, box);
    EXPECT_EQ(drawnBox(content, w, m + b, y, m + pw - b, y + th0, {0}), title);
    EXPECT_EQ(drawnBox(content, w, m + b, y + th0, m + pw - b, textY, {0}), medal);
    EXPECT_EQ(drawnBox(content, w, m + b, textY, m + pw - b, textY + textH, {0}), text);
}
