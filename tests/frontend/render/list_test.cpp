// The item list: the selection frame at the selected row, drawn last and
// widened for a locked item, the lock after a locked item, and the scroll
// arrows with the positions they record.
#include "frontend/frontend.h"
#include "tests/frontend/render/render_fixture.h"

#include "engine/actor.h"
#include "engine/canvas.h"

namespace {

constexpr u32 kGreen = 0x00FF00;
constexpr u32 kSelectionFill = 0xFDC64C;

} // namespace

class LIST : public RENDERTEST {
protected:
    // The selection fill after drawing the list of the current menu alone.
    BOX drawFill() {
        clearScreen(kGreen);
        g()->frontend().menuDrawList(screen());
        return colourBox(screen(), rgb565(kSelectionFill), 0, 0, g()->iScreenW_, g()->iScreenH_);
    }
};

TEST_F(LIST, SelectionFillFollowsTheSelectedRow) {
    open(MENU_GAME_MODE);
    GAME* game = g();
    ASSERT_GE(game->frontend().iMenuRowsShown_, 3);
    const BOX first = drawFill();
    ASSERT_GT(first.w, 0);
    EXPECT_NEAR(first.x + first.w / 2, game->iScreenW_ / 2, 1);
    // The text of the selected row lies over the fill: drawn after it.
    EXPECT_LT(colourCount(screen(), rgb565(kSelectionFill), first.x, first.y, first.w, first.h), first.w * first.h);
    // The cursor stands on the frame's left edge, at the middle of the line.
    EXPECT_NEAR(game->pMenuCursor_->actGetX(), first.x, game->frontend().menuStepWidth(15, 26) + 1);
    EXPECT_NEAR(game->pMenuCursor_->actGetY(), first.y + first.h / 2, 2);
    game->frontend().iMenuSelection_ = 4;
    game->frontend().menuMeasureSelected();
    const BOX third = drawFill();
    EXPECT_EQ(third.y, first.y + 2 * MENU_ROW_PITCH);
    EXPECT_EQ(third.h, first.h);
}

TEST_F(LIST, LockedSelectionWidensTheFrameByTheLock) {
    open(MENU_BOARD_SELECT);
    GAME* game = g();
    const i32 word = game->frontend().iMenuSelection_;
    game->frontend().pMenuItems_[word] &= ~MENU_ITEM_LOCKED;
    game->frontend().menuMeasureSelected();
    const BOX open = drawFill();
    game->frontend().pMenuItems_[word] |= MENU_ITEM_LOCKED;
    const BOX locked = drawFill();
    const i32 lw = game->frontend().menuStepWidth(15, 27);
    ASSERT_GT(lw, 0);
    EXPECT_EQ(locked.w, open.w + lw + 2);
    EXPECT_EQ(locked.x, open.x - lw / 2);
    EXPECT_EQ(locked.y, open.y);
}

TEST_F(LIST, LockStandsAfterTheShiftedText) {
    open(MENU_BOARD_SELECT);
    GAME* game = g();
    // Board 2 locked, not selected: its row shows text and lock only.
    game->frontend().pMenuItems_[4] |= MENU_ITEM_LOCKED;
    ASSERT_NE(game->frontend().iMenuSelection_, 4);
    const BOX fill = drawFill();
    const i32 rowY = fill.y + (4 - game->frontend().iMenuSelection_) * MENU_ROW_PITCH;
    const BOX lock = colourBox(screen(), rgb565(0xF0C000), 0, rowY - 10, game->iScreenW_, fill.h + 20);
    ASSERT_GT(lock.w, 0);
    const i32 lw = game->frontend().menuStepWidth(15, 27);
    game->txtSelectFont(0);
    const i32 x = game->iScreenW_ / 2 - lw / 2 + (game->txtGetTextWidth(game->frontend().pMenuItems_[4] & MENU_ITEM_TEXT) + lw) / 2 + 2;
    // The lock's frame is anchored at its middle.
    EXPECT_NEAR(lock.x + lock.w / 2, x, 1);
}

TEST_F(LIST, ArrowsRecordTheirBaseWhereverTheyAreDrawn) {
    GAME* game = g();
    const i32 arrowH = game->iArrowH_;
    ASSERT_GT(arrowH, 0);
    // Menus whose arrows are drawn 3/4 of an arrow nearer the list, and one
    // that draws them where it records them.
    const struct {
        i32 menu;
        bool nearer;
    } cases[] = {{MENU_PAUSE, true},          {MENU_MAIN, true},           {MENU_SOUND, true},
                 {MENU_GAME_MODE, true},      {MENU_BOARD_SELECT, true},   {MENU_MINIGAME_OPTION, false},
                 {MENU_MINIGAME_SELECT, false}, {MENU_OPTIONS, false}};
    for (const auto& c : cases) {
        for (i32 line : {30, 31}) {
            open(c.menu);
            game->iMenuLineH_ = line;
            // Force an overflowing list of one row.
            game->frontend().iMaxSubitemsOnScreen_ = 1;
            game->frontend().iMenuRowsShown_ = 1;
            clearScreen(kGreen);
            game->iArrowUpY_ = game->iArrowDownY_ = -1;
            // Each draw steps the arrows' animation: start both at its first step.
            game->pArrowUp_->actRestartAnimation();
            game->pArrowDown_->actRestartAnimation();
            game->frontend().menuDrawScrollArrows(screen());
            const i32 block = line;
            const i32 y0 = game->frontend().menuListTop() + (game->frontend().menuListHeight() - block) / 2;
            EXPECT_EQ(game->iArrowUpY_, y0 + line / 2 - MENU_ROW_PITCH + arrowH / 2 + line % 2) << c.menu << "/" << line;
            EXPECT_EQ(game->iArrowDownY_, y0 + block - line / 2 + MENU_ROW_PITCH - arrowH / 2 + 1) << c.menu;
            // Where the pictures went (the arrows are white on the outline):
            // the up arrow stands on its point and the down arrow hangs from
            // it, so each is centred on its touch zone when not moved nearer.
            const BOX up = colourBox(screen(), rgb565(0xFFFFFF), 0, game->iArrowUpY_ - 2 * arrowH, game->iScreenW_,
                                     4 * arrowH);
            const BOX down = colourBox(screen(), rgb565(0xFFFFFF), 0, game->iArrowDownY_ - 2 * arrowH,
                                       game->iScreenW_, 4 * arrowH);
            const i32 shift = c.nearer ? arrowH * 3 / 4 : 0;
            EXPECT_NEAR(up.y + up.h / 2, game->iArrowUpY_ + shift - arrowH / 2, 3) << c.menu;
            EXPECT_LE(up.y + up.h, game->iArrowUpY_ + shift) << c.menu;
            EXPECT_NEAR(down.y + down.h / 2, game->iArrowDownY_ - shift + arrowH / 2, 3) << c.menu;
            EXPECT_GE(down.y, game->iArrowDownY_ - shift) << c.menu;
            EXPECT_EQ(game->pArrowUp_->actGetY(), game->iArrowUpY_);
        }
    }
}

TEST_F(LIST, ListThatFitsShowsNoArrows) {
    open(MENU_GAME_MODE);
    GAME* game = g();
    ASSERT_GE(game->frontend().iMaxSubitemsOnScreen_, game->frontend().iMenuItemsVisible_);
    clearScreen(kGreen);
    game->iArrowUpY_ = game->iArrowDownY_ = -7;
    game->frontend().menuDrawScrollArrows(screen());
    EXPECT_EQ(game->iArrowUpY_, -7);
    EXPECT_EQ(colourCount(screen(), rgb565(kGreen), 0, 0, game->iScreenW_, game->iScreenH_),
              game->iScreenW_ * game->iScreenH_);
}

TEST_F(LIST, ScrollArrowsStandClearOfTheListAreasEnds) {
    // The arrows a scrolling list shows a row's pitch above its first row
    // and below its last fit between the title band and the footer line of
    // the sample backgrounds; those of the achievements list keep a gap from
    // the rows its edges cut.
    GAME* game = g();
    // The rows of the screen that hold a pixel other than the background,
    // first and last, in rows y0 to y1.
    auto drawnRows = [&](i32 y0, i32 y1) {
        std::pair<i32, i32> rows{-1, -1};
        for (i32 y = std::max(y0, 0); y < std::min(y1, game->iScreenH_); ++y)
            for (i32 x = 0; x < game->iScreenW_; ++x)
                if (canvasPixel(screen(), x, y) != rgb565(kGreen)) {
                    if (rows.first < 0) rows.first = y;
                    rows.second = y;
                    break;
                }
        return rows;
    };
    for (auto [w, hgt] : {std::pair{480, 800}, std::pair{960, 540}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << hgt);
        turn(w, hgt);
        open(MENU_MINIGAME_SELECT);
        ASSERT_LT(game->frontend().iMaxSubitemsOnScreen_, game->frontend().iMenuItemsVisible_);
        clearScreen(kGreen);
        game->frontend().menuDrawScrollArrows(screen());
        const i32 top = game->frontend().iMenuListY_, bottom = game->frontend().iMenuListY_ + game->frontend().iMenuListH_;
        const auto up = drawnRows(0, game->iArrowUpY_ + 1), down = drawnRows(game->iArrowDownY_, hgt);
        ASSERT_GE(up.first, 0);
        ASSERT_GE(down.first, 0);
        EXPECT_GE(up.first, top);
        EXPECT_LT(down.second, bottom);

        open(MENU_ACHIEVEMENTS);
        game->pAchListScroll_->actSetPos(0, (game->frontend().iAchScrollMin_ + game->frontend().iAchScrollMax_) / 2);
        clearScreen(kGreen);
        game->frontend().menuDrawAchievements(screen());
        // Only the arrows: the rows are drawn again over the list in green.
        const i32 listY = game->frontend().iAchListY_, listEnd = game->frontend().iAchListY_ + game->frontend().iAchListH_;
        screen()->gfxSetClip(0, 0, w, hgt);
        screen()->gfxSetColor(kGreen);
        screen()->gfxFillRect(0, listY, w, game->frontend().iAchListH_);
        const auto achUp = drawnRows(0, listY), achDown = drawnRows(listEnd, hgt);
        ASSERT_GE(achUp.first, 0);
        ASSERT_GE(achDown.first, 0);
        EXPECT_LE(achUp.second, listY - 4);
        EXPECT_GE(achDown.first, listEnd + 4);
    }
}
