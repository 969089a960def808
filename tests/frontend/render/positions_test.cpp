// Where the menu screens put what they draw, read back from the back buffer
// (or from the actors placed for it) at the places worked out from the
// layout metrics: the title prompt, the menu titles, the first list row in
// each layout, the text page's arrows and the instruction page's side arrows,
// the selection cursor, the title art and logo, the results' tokens, the
// titles and questions, the achievements' medals, the measured items,
// the transition frames, the instruction titles, the text page's lines and
// the selection's shadow, the anniversary picture, the results' strip and
// the languages' names, the room overflowing lists leave for their arrows and
// the boxes the text pages fill.
#include "frontend/frontend.h"
#include "tests/frontend/render/render_fixture.h"

#include "engine/actor.h"
#include "engine/canvas.h"
#include "engine/spritebank.h"
#include "tests/support/panels.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr u32 kGreen = 0x00FF00;

std::vector<u16> pixelsOf(const CANVAS* c) {
    std::vector<u16> out;
    for (i32 y = 0; y < c->iHeight_; ++y)
        for (i32 x = 0; x < c->iWidth_; ++x) out.push_back(canvasPixel(c, x, y));
    return out;
}

} // namespace

class POSITIONS : public RENDERTEST {
protected:
    // Opens a menu as over the board when in game (where the pause menu
    // takes its items from), then stands in the menus.
    void openAsShown(i32 menu, bool inGame) {
        if (inGame) g()->iGameState_ = STATE_BOARD;
        open(menu, inGame);
        g()->iGameState_ = STATE_MENU;
    }
    // Selects the row-th shown item of the list window and draws the list
    // alone over green.
    void drawWithRowSelected(i32 row) {
        GAME* game = g();
        i32 word = game->frontend().iMenuTop_;
        for (i32 r = 0; r < row; ++r)
            do ++word;
            while (game->frontend().menuWordHidden(word));
        game->frontend().iMenuSelection_ = word;
        game->frontend().menuMeasureSelected();
        clearScreen(kGreen);
        game->frontend().menuDrawList(screen());
    }
    // Runs the body on the upright and on the turned screen, with their sizes.
    template <class BODY>
    void eachWay(BODY body) {
        for (const auto& [w, h] : {std::pair<i32, i32>{480, 800}, std::pair<i32, i32>{800, 480}}) {
            SCOPED_TRACE(testing::Message() << w << "x" << h);
            turn(w, h);
            body(g()->iScreenW_, g()->iScreenH_);
        }
    }
    // The box of what changes in the menu picture when its title word
    // changes from one text to another.
    CHANGEDBOX titleBox(i32 other) {
        GAME* game = g();
        game->frontend().menuFreeParticles(); // the stars would move between the two pictures
        const i32 title = game->frontend().pMenuItems_[1];
        game->frontend().menuRender(screen());
        const std::vector<u16> before = pixelsOf(screen());
        game->frontend().pMenuItems_[1] = other;
        game->frontend().menuRender(screen());
        const std::vector<u16> after = pixelsOf(screen());
        game->frontend().pMenuItems_[1] = title;
        return changedBox(before, after, game->iScreenW_);
    }
    // The y of the first list row by the layout rules: the list area's top
    // and height for the menu's layout and title, the rows centred in it.
    i32 firstRowY() {
        GAME* game = g();
        const bool title = game->frontend().pMenuItems_[1] != MENU_TEXT_NONE;
        const i32 line = game->iMenuLineH_;
        i32 top = 0, hgt = 0;
        if (game->frontend().menuGetLayout(game->frontend().iMenu_) == MENU_LAYOUT_PANEL) {
            const i32 band = title ? game->frontend().iMenuTitleBoxH_ / 2 + game->frontend().iMenuGap_ : 0;
            top = game->frontend().iMenuBoxY_ + band;
            hgt = game->frontend().iMenuBoxH_ - band - (game->frontend().menuStepWidth(15, 26) - 1);
        } else {
            top = game->frontend().iMenuListY_ - (title ? 0 : line / 2);
            hgt = game->frontend().iMenuListH_ + (title ? 0 : line / 2);
        }
        // A list that does not fit keeps room for an arrow above it and,
        // when its rows do not fit the height, for both.
        const i32 room = (game->iArrowH_ + 80) / 2;
        if (game->frontend().iMaxSubitemsOnScreen_ < game->frontend().iMenuItemsVisible_) top += room;
        if ((hgt + 80 - line) / 80 < game->frontend().iMenuItemsVisible_) hgt -= 2 * room;
        const i32 below = game->iScreenH_ - (top + hgt);
        if (below < 80) hgt -= 80 - below;
        if (game->frontend().menuGetType(game->frontend().iMenu_) == MENU_TYPE_CONFIRM) {
            top += game->frontend().iConfirmTextH_;
            hgt = hgt + line / 2 - game->frontend().iConfirmTextH_;
        }
        const i32 block = game->frontend().iMenuRowsShown_ * 80 - (80 - line);
        return top + (hgt - block) / 2;
    }
};

TEST_F(POSITIONS, TitlePromptStandsCentredOnTheBottomEdge) {
    GAME* game = g();
    game->frontend().ttlTitleEnter();
    const i32 w = game->iScreenW_, h = game->iScreenH_;
    game->frontend().iTitleBlink_ = 0;
    game->frontend().ttlTitleRender(screen());
    const std::vector<u16> hidden = pixelsOf(screen());
    game->frontend().iTitleBlink_ = 1;
    game->frontend().ttlTitleRender(screen());
    const std::vector<u16> shown = pixelsOf(screen());
    game->frontend().ttlTitleFree();
    const CHANGEDBOX prompt = changedBox(hidden, shown, w);
    ASSERT_NE(prompt.iLeft_, -1);
    // Text 105 wrapped in the whole screen, centred, its last line on the
    // bottom edge, over the hidden picture; the same one line higher differs.
    const auto drawnIn = [&](i32 boxH) {
        CANVAS expected;
        expected.gfxAttachPixels(std::vector<u16>(hidden), w, h);
        game->txtSelectFont(0);
        game->txtDrawTextWrapped(&expected, 105, 0, 0, w, boxH, 0, TEXT_ANCHOR_HCENTER | TEXT_ANCHOR_BOTTOM);
        return pixelsOf(&expected);
    };
    EXPECT_TRUE(shown == drawnIn(h));
    EXPECT_FALSE(shown == drawnIn(h - 1));
    EXPECT_GE(prompt.iTop_, h - 3 * game->iFontHeight_);
}

TEST_F(POSITIONS, TitleTextsSitOnTheirBand) {
    GAME* game = g();
    const struct {
        i32 menu;
        bool inGame;
        i32 other;
    } cases[] = {{MENU_GAME_MODE, false, 176}, {MENU_HELP, false, 126}, {MENU_OPTIONS, true, 127}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "menu " << c.menu);
        open(c.menu, c.inGame);
        const i32 line = game->iMenuLineH_;
        const bool panel = game->frontend().menuGetLayout(c.menu) == MENU_LAYOUT_PANEL;
        ASSERT_EQ(panel, c.menu != MENU_GAME_MODE);
        // A panel's title is centred on the panel's top edge.
        const i32 y = panel ? (game->iScreenH_ - game->frontend().iMenuFrameH_ - line) / 2 : game->frontend().iMenuTitleY_;
        const CHANGEDBOX text = titleBox(c.other);
        ASSERT_NE(text.iLeft_, -1);
        EXPECT_GE(text.iTop_, y);
        EXPECT_LT(text.iTop_, y + line / 2);
        EXPECT_LT(text.iBottom_, y + line);
        EXPECT_NEAR(text.iLeft_ + text.iRight_, game->iScreenW_, 40);
    }
}

TEST_F(POSITIONS, FirstRowOfEachLayout) {
    GAME* game = g();
    const struct {
        i32 menu;
        bool inGame;
    } cases[] = {
        {MENU_GAME_MODE, false},    // full, with a title
        {MENU_EXIT_CONFIRM, false}, // full, no title, under a question
        {MENU_PAUSE, true},         // panel, no title
        {MENU_OPTIONS, true},       // panel, with a title
        {MENU_ERASE_CONFIRM, true}, // panel, under a question
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "menu " << c.menu);
        openAsShown(c.menu, c.inGame);
        ASSERT_LE(game->frontend().iMenuItemsVisible_, game->frontend().iMaxSubitemsOnScreen_);
        game->frontend().iMenuSelection_ = game->frontend().iMenuFirstItem_;
        game->frontend().menuMeasureSelected();
        clearScreen(kGreen);
        game->frontend().menuDrawList(screen());
        // The selection fill covers the selected text line exactly.
        const BOX fill = colourBox(screen(), rgb565(0xFDC64C), 0, 0, game->iScreenW_, game->iScreenH_);
        ASSERT_GT(fill.w, 0);
        EXPECT_EQ(fill.y, firstRowY());
        EXPECT_EQ(fill.h, game->iMenuLineH_);
    }
}

TEST_F(POSITIONS, TextPageArrowsBoundTheShownLines) {
    GAME* game = g();
    turn(800, 480);
    open(MENU_HELP_OPTIONS);
    ASSERT_GT(game->iTextLines_, game->iTextLinesPerPage_) << "the sample page scrolls";
    game->frontend().menuDrawMenuTextPage(screen());
    const i32 m = game->frontend().iMenuTitleBoxH_ / 2 + game->iMenuLineH_ / 4;
    const i32 pitch = game->iFontHeight_ + game->txtGetLineGap();
    const i32 block = game->iTextLinesShown_ * pitch - game->txtGetLineGap();
    const i32 hgt = game->frontend().iMenuTextH_ - m - 2 * game->iArrowH_;
    const i32 y = game->frontend().iMenuTextY_ + m + game->iArrowH_ + (hgt - block) / 2;
    EXPECT_EQ(game->iArrowUpY_, y);
    EXPECT_EQ(game->iArrowDownY_, y + block);
}

TEST_F(POSITIONS, SideArrowsStandOutsideTheInstructionTitle) {
    GAME* game = g();
    for (s8 page : {0, 7, 12}) {
        SCOPED_TRACE(testing::Message() << "page " << int(page));
        game->byMinigameChoice_ = page;
        open(MENU_INSTRUCTIONS);
        ASSERT_EQ(game->frontend().byInstructionPage_, page);
        game->frontend().menuDrawInstructions(screen());
        game->txtSelectFont(0);
        const i32 tw = game->txtGetTextWidth(158 + page);
        const i32 lx = (game->iScreenW_ - tw) / 2 - 5;
        const i32 y = game->frontend().iMenuTextY_ + game->iMenuLineH_ / 2;
        EXPECT_EQ(game->frontend().pArrowLeft_->actGetX(), lx);
        EXPECT_EQ(game->frontend().pArrowLeft_->actGetY(), y);
        EXPECT_EQ(game->frontend().pArrowRight_->actGetX(), lx + tw + 10);
        EXPECT_EQ(game->frontend().pArrowRight_->actGetY(), y);
    }
}

TEST_F(POSITIONS, CursorStandsOnTheFrameLeftEdgeAtMidLine) {
    GAME* game = g();
    const struct {
        i32 menu;
        bool inGame;
    } menus[] = {{MENU_GAME_MODE, false}, {MENU_OPTIONS, true}};
    for (const auto& m : menus) {
        openAsShown(m.menu, m.inGame);
        ASSERT_LE(game->frontend().iMenuItemsVisible_, game->frontend().iMaxSubitemsOnScreen_);
        const i32 w = game->iScreenW_, line = game->iMenuLineH_;
        const i32 lock = game->frontend().menuStepWidth(15, 27);
        ASSERT_GT(lock, 0);
        std::vector<i32> shown;
        for (i32 i = game->frontend().iMenuFirstItem_; i <= game->frontend().iMenuLastItem_; ++i)
            if (!game->frontend().menuWordHidden(i)) shown.push_back(i);
        ASSERT_EQ(i32(shown.size()), game->frontend().iMenuRowsShown_);
        for (i32 row = 0; row < i32(shown.size()); ++row) {
            for (bool locked : {false, true}) {
                SCOPED_TRACE(testing::Message() << "menu " << m.menu << " row " << row << " locked " << locked);
                const i32 word = shown[size_t(row)];
                i32& item = game->frontend().pMenuItems_[word];
                item = (item & ~MENU_ITEM_LOCKED) | (locked ? MENU_ITEM_LOCKED : 0);
                game->frontend().iMenuSelection_ = word;
                game->frontend().menuMeasureSelected();
                game->frontend().menuDrawList(screen());
                game->frontend().pMenuItems_[word] &= ~MENU_ITEM_LOCKED;
                // The frame is the text's width and half a line, widened by
                // the lock and 2 on a locked item.
                const i32 frame = game->frontend().iMenuItemWidth_ + line / 2 + (locked ? lock + 2 : 0);
                EXPECT_EQ(game->pMenuCursor_->actGetX(), (w - frame) / 2);
                EXPECT_EQ(game->pMenuCursor_->actGetY(), firstRowY() + row * MENU_ROW_PITCH + line / 2);
            }
        }
    }
}

// The title art and the logo by the anchors of their frames: the logo's
// top on the screen, the art down to the bottom edge, the logo then moved
// half its way up to its anchor.
TEST_F(POSITIONS, TitleArtAndLogoStandByTheirFrames) {
    GAME* game = g();
    const struct {
        i32 w, h;
    } screens[] = {{480, 800}, {320, 480}, {480, 1200}, {800, 480}};
    for (const auto& s : screens) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        turn(s.w, s.h);
        game->frontend().ttlTitleEnter();
        const SPRITEBANK* art = game->gameGetBank(0);
        const SPRITEBANK* wide = game->gameGetBank(1);
        const SPRITEBANK* logo = game->gameGetBank(2);
        ASSERT_TRUE(art && wide && logo);
        const i32 f1 = art->sprGetStepFrame(1, 0), f0 = art->sprGetStepFrame(0, 0);
        const i32 d = art->sprGetFrameAnchorY(f1) - art->sprGetModuleHeight(art->sprGetPieceModule(f1, 0));
        const i32 a2 = logo->sprGetFrameAnchorY(logo->sprGetStepFrame(0, 0));
        const i32 below = art->sprGetFrameHeight(f0) - art->sprGetFrameAnchorY(f0);
        i32 yLogo = s.h / 2 - d, yArt = s.h / 2;
        const i32 down1 = std::max(0, a2 + 1 - yLogo);
        yLogo += down1, yArt += down1;
        const i32 down2 = std::max(0, s.h - (yArt + below));
        yLogo += down2, yArt += down2;
        if (yLogo - a2 > 0) yLogo -= (yLogo - a2) / 2;
        game->frontend().ttlTitleRender(screen());
        EXPECT_EQ(game->frontend().pTitleFront_->actGetX(), s.w / 2);
        EXPECT_EQ(game->frontend().pTitleFront_->actGetY(), yLogo);
        if (s.w < s.h) {
            EXPECT_EQ(game->frontend().pTitleArtPortrait_->actGetX(), s.w / 2);
            EXPECT_EQ(game->frontend().pTitleArtPortrait_->actGetY(), yArt);
        } else {
            EXPECT_EQ(game->frontend().pTitleArtLandscape_->actGetX(), s.w / 2);
            EXPECT_EQ(game->frontend().pTitleArtLandscape_->actGetY(), s.h - wide->sprGetFrameHeight(0));
        }
        game->frontend().ttlTitleFree();
    }
}

TEST_F(POSITIONS, ResultTokensStandOnTheirPiecesOfThePodium) {
    GAME* game = g();
    eachWay([&](i32 w, i32 h) {
        const i32 orders[3][3] = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
        for (const auto& order : orders) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << " order " << order[0] << order[1] << order[2]);
            game->frontend().menuShowResults(order[0], order[1], order[2]);
            ASSERT_EQ(game->frontend().iMenu_, MENU_RESULTS);
            game->frontend().menuDrawResults(screen());
            SPRITEBANK* podium = game->gameGetBank(18);
            ASSERT_NE(podium, nullptr);
            const i32 f = podium->sprGetStepFrame(0, 0);
            ASSERT_GE(podium->sprGetPieceCount(f), 3);
            for (i32 k = 0; k < 3; ++k) {
                const ACTOR* token = game->apTokens_[size_t(order[k])].get();
                ASSERT_NE(token, nullptr);
                EXPECT_EQ(token->actGetX(), w / 2 + podium->sprGetPieceX(f, k) - podium->sprGetFrameAnchorX(f)) << k;
                EXPECT_EQ(token->actGetY(), h / 2 + podium->sprGetPieceY(f, k) - podium->sprGetFrameAnchorY(f)) << k;
            }
            game->frontend().menuRunAction(MENU_ACTION_RESULTS_OK);
        }
    });
}

namespace {

// Rows y .. y + n - 1 of two canvases of one size are the same.
bool sameRows(const CANVAS* a, const CANVAS* b, i32 y, i32 n) {
    for (i32 j = std::max(0, y); j < std::min(a->iHeight_, y + n); ++j)
        for (i32 i = 0; i < a->iWidth_; ++i)
            if (canvasPixel(a, i, j) != canvasPixel(b, i, j)) return false;
    return true;
}

std::unique_ptr<CANVAS> blankCanvas(i32 w, i32 h, u32 rgb) {
    auto c = std::make_unique<CANVAS>();
    c->gfxAttachPixels(std::vector<u16>(size_t(w) * size_t(h)), w, h);
    c->gfxSetClip(0, 0, w, h);
    c->gfxSetColor(rgb);
    c->gfxFillRect(0, 0, w, h);
    return c;
}

} // namespace

// The title text over the menu's background, drawn exactly as wrapped at its
// place, and not a pixel lower.
TEST_F(POSITIONS, TitlesAreDrawnAtTheirPlace) {
    GAME* game = g();
    const i32 w = game->iScreenW_, h = game->iScreenH_;
    const struct {
        i32 menu;
        bool inGame;
    } titled[] = {{MENU_GAME_MODE, false}, {MENU_BOARD_SELECT, false}, {MENU_HELP, false}, {MENU_OPTIONS, true}};
    for (const auto& c : titled) {
        SCOPED_TRACE(testing::Message() << "title of menu " << c.menu);
        open(c.menu, c.inGame);
        game->frontend().menuFreeParticles();
        const i32 line = game->iMenuLineH_;
        const i32 y = game->frontend().menuGetLayout(c.menu) == MENU_LAYOUT_PANEL ? (h - game->frontend().iMenuFrameH_ - line) / 2
                                                                        : game->frontend().iMenuTitleY_;
        game->frontend().menuRender(screen());
        for (i32 shift : {0, 1}) {
            auto expected = blankCanvas(w, h, 0);
            game->frontend().menuDrawBackground(expected.get());
            expected->gfxSetClip(0, 0, w, h);
            game->txtSelectFont(0);
            game->txtDrawTextWrapped(expected.get(), game->frontend().pMenuItems_[1], game->frontend().iMenuPanelX_, y + shift,
                                     game->frontend().iMenuPanelW_, h, 0, TEXT_ANCHOR_HCENTER | TEXT_ANCHOR_TOP);
            EXPECT_EQ(sameRows(screen(), expected.get(), y - line / 2, 2 * line), shift == 0) << "shift " << shift;
        }
    }
}

// A confirmation's question, drawn exactly as wrapped in its box at the
// list's top, and not a pixel lower; on the full screen half a line over it.
// The sample data's numbers: the full-screen list area starts at 200 upright
// and 160 turned, the list half a line (12) above it as the menu has no
// title, and the question half a line above that; the panel's list starts
// inside its frame, at 86 either way up, and at 66 for the quit
// confirmation's taller turned frame.
TEST_F(POSITIONS, QuestionsStandAtTheListsTop) {
    GAME* game = g();
    const struct {
        i32 w, h, menu;
        bool inGame;
        i32 y;
    } cases[] = {
        {480, 800, MENU_ERASE_CONFIRM, false, 176},   {800, 480, MENU_ERASE_CONFIRM, false, 136},
        {480, 800, MENU_ERASE_CONFIRM, true, 86},     {800, 480, MENU_ERASE_CONFIRM, true, 86},
        {480, 800, MENU_QUIT_GAME_CONFIRM, true, 86}, {800, 480, MENU_QUIT_GAME_CONFIRM, true, 66},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " menu " << c.menu << " in game " << c.inGame);
        turn(c.w, c.h);
        open(c.menu, c.inGame);
        const i32 qw = game->frontend().iConfirmTextW_, qh = game->frontend().iConfirmTextH_;
        ASSERT_GT(qh, 0);
        clearScreen(kGreen);
        game->frontend().menuDrawConfirm(screen());
        for (i32 shift : {0, 1}) {
            auto expected = blankCanvas(c.w, c.h, kGreen);
            game->txtSelectFont(0);
            game->txtDrawTextWrapped(expected.get(), game->frontend().pMenuItems_[2] & MENU_ITEM_TEXT, (c.w - qw) / 2,
                                     c.y + shift, qw, qh, 0, TEXT_ANCHOR_HCENTER | TEXT_ANCHOR_TOP);
            EXPECT_EQ(sameRows(screen(), expected.get(), c.y, qh), shift == 0) << "shift " << shift;
        }
    }
}

// Each row's medal stands centred on the foot of its medal area, the rows
// one pitch (medal, text, gap) apart.
TEST_F(POSITIONS, MedalsStandOnTheFootOfTheirArea) {
    GAME* game = g();
    open(MENU_ACHIEVEMENTS);
    const i32 w = game->iScreenW_, h = game->iScreenH_;
    SPRITEBANK* medals = game->gameGetBank(41);
    ASSERT_NE(medals, nullptr);
    for (u8 state : {ACH_LOCKED, ACH_SHOWN}) {
        SCOPED_TRACE(testing::Message() << "state " << int(state));
        for (u8& s : game->pbyAchievements_) s = state;
        game->frontend().menuLayoutAchievements();
        clearScreen(kGreen);
        game->frontend().menuDrawAchievements(screen());
        const i32 x = game->frontend().iMenuMargin_ + (w - 2 * game->frontend().iMenuMargin_) / 2;
        i32 y = game->frontend().iAchListY_;
        for (i32 i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "row " << i);
            const i32 medal = game->frontend().menuAchMedal(i);
            const i32 area = game->frontend().aAchIconH_[medal];
            for (i32 shift : {0, 1}) {
                auto expected = blankCanvas(w, h, kGreen);
                expected->gfxSetClip(0, game->frontend().iAchListY_, w, game->frontend().iAchListH_);
                medals->sprDrawStep(expected.get(), medal, 0, x + shift, y + area, 0);
                EXPECT_EQ(sameRows(screen(), expected.get(), y, area), shift == 0) << "shift " << shift;
            }
            y += area + game->frontend().aAchRowH_[i] + game->iMenuRowGap_;
        }
    }
}

// The selection frame is as wide as the selected item reads: the sound item
// with its colon and mode, a language by its own name.
TEST_F(POSITIONS, SelectedItemsAreMeasuredAsTheyRead) {
    GAME* game = g();
    open(MENU_OPTIONS);
    ASSERT_EQ(game->frontend().pMenuItems_[2] & MENU_ITEM_TEXT, 134);
    for (i32 mode : {SOUND_MODE_OFF, SOUND_MODE_MUSIC, SOUND_MODE_EFFECTS, SOUND_MODE_BOTH}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        game->iSoundMode_ = mode;
        game->optApplySoundMode(false);
        game->frontend().iMenuSelection_ = 2;
        game->frontend().menuMeasureSelected();
        game->txtSelectFont(0);
        EXPECT_EQ(game->frontend().iMenuItemWidth_, game->txtGetTextWidth(134) + game->txtGetStringWidth(u": ") +
                                             game->txtGetTextWidth(game->iSoundModeText_));
    }
    open(MENU_LANGUAGE);
    i32 measured = 0;
    for (i32 word = 2; word <= game->frontend().menuLastWord() - 2; ++word) {
        if (game->frontend().menuWordHidden(word)) continue;
        SCOPED_TRACE(testing::Message() << "word " << word);
        game->frontend().iMenuSelection_ = word;
        game->frontend().menuMeasureSelected();
        const GLYPHSTRING* name = game->papTxtLanguageNames_[size_t(game->txtGetLanguageAt(word - 2))].get();
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(game->frontend().iMenuItemWidth_, game->txtGetGlyphStringWidth(name));
        ++measured;
    }
    EXPECT_GE(measured, 2);
}

// While one menu changes into another only the background is drawn: no
// title, body, arrows or soft keys (the stars are left out here).
TEST_F(POSITIONS, TransitionFramesShowOnlyTheBackground) {
    GAME* game = g();
    const i32 w = game->iScreenW_, height = game->iScreenH_;
    const struct {
        i32 from, to;
        bool inGame;
    } changes[] = {
        {MENU_HELP, MENU_HELP_PAGE_1, false}, {MENU_MAIN, MENU_GAME_MODE, false}, {MENU_OPTIONS, MENU_HELP, true}};
    for (const auto& c : changes) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        open(c.from, c.inGame);
        for (int i = 0; i < 50 && !(game->iGameState_ == STATE_MENU && game->frontend().iMenu_ == c.from); ++i) h().tick();
        ASSERT_EQ(game->iGameState_, STATE_MENU);
        game->frontend().menuOpen(c.to);
        game->frontend().menuFreeParticles();
        h().tick();
        ASSERT_EQ(game->iGameState_, STATE_MENU_TRANSITION);
        auto expected = blankCanvas(w, height, 0);
        game->frontend().menuDrawBackground(expected.get());
        EXPECT_TRUE(sameRows(screen(), expected.get(), 0, height));
        // The menu itself once the change is over.
        for (int i = 0; i < 50 && game->iGameState_ != STATE_MENU; ++i) h().tick();
        EXPECT_FALSE(sameRows(screen(), expected.get(), 0, height));
    }
}

// The instruction page's title, text 158 + the page, on the top of the
// text box, for every page.
TEST_F(POSITIONS, EveryInstructionPageHasItsTitle) {
    GAME* game = g();
    const i32 w = game->iScreenW_, h = game->iScreenH_;
    for (s8 page = 0; page <= 12; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << int(page));
        game->byMinigameChoice_ = page;
        open(MENU_INSTRUCTIONS);
        const i32 line = game->iMenuLineH_, y = game->frontend().iMenuTextY_;
        clearScreen(kGreen);
        game->frontend().menuDrawInstructions(screen());
        for (i32 id : {158 + page, 158 + (page + 1) % 13}) {
            auto expected = blankCanvas(w, h, kGreen);
            game->txtSelectFont(0);
            game->txtDrawTextWrapped(expected.get(), id, game->frontend().iMenuMargin_, y, w - 2 * game->frontend().iMenuMargin_, h, 0,
                                     TEXT_ANCHOR_HCENTER | TEXT_ANCHOR_TOP);
            // Between the side arrows, which stand 5 pixels outside its ends.
            const i32 tw = game->txtGetTextWidth(158 + page);
            const i32 x0 = (w - tw) / 2, x1 = x0 + tw;
            bool same = true;
            for (i32 j = y; j < y + line; ++j)
                for (i32 i = x0; i < x1; ++i)
                    same = same && canvasPixel(screen(), i, j) == canvasPixel(expected.get(), i, j);
            EXPECT_EQ(same, id == 158 + page) << "text " << id;
        }
    }
}

// A help page's lines, each one line of its text's wrapping, one font height
// apart from the scroll position on, inside the arrows' room and centred in
// what is left; the arrows' own pictures are left out of the comparison.
TEST_F(POSITIONS, TextPageLinesStandFromTheScrollOn) {
    GAME* game = g();
    SPRITEBANK* menu = game->gameGetBank(15);
    ASSERT_NE(menu, nullptr);
    eachWay([&](i32 w, i32 h) {
        open(MENU_HELP_OPTIONS);
        const i32 pastLast = game->iTextLines_ - game->iTextLinesPerPage_;
        for (i32 scroll : {0, 1, std::max(0, pastLast)}) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << " scroll " << scroll);
            game->iTextScroll_ = scroll;
            clearScreen(kGreen);
            game->frontend().menuDrawMenuTextPage(screen());
            game->txtSelectFont(0);
            const bool scrolls = game->iTextLines_ > game->iTextLinesPerPage_;
            const i32 m = game->frontend().iMenuTitleBoxH_ / 2 + game->iMenuLineH_ / 4;
            const i32 x = game->frontend().iMenuMargin_, bw = w - 2 * game->frontend().iMenuMargin_;
            i32 y = game->frontend().iMenuTextY_ + m, bh = game->frontend().iMenuTextH_ - m;
            if (scrolls) y += game->iArrowH_, bh -= 2 * game->iArrowH_;
            const i32 font = game->iFontHeight_, gap = game->txtGetLineGap();
            const i32 block = game->iTextLinesShown_ * (font + gap) - gap;
            y += (bh - block) / 2;
            // The arrows' pictures at (w / 2, y) and (w / 2, y + block).
            auto arrow = [&](i32 anim, i32 ay) {
                const i32 f = menu->sprGetStepFrame(anim, 0);
                return BOX{w / 2 - menu->sprGetFrameAnchorX(f), ay - menu->sprGetFrameAnchorY(f),
                           menu->sprGetFrameWidth(f), menu->sprGetFrameHeight(f)};
            };
            const BOX up = arrow(12, y), down = arrow(13, y + block);
            auto inside = [](const BOX& b, i32 i, i32 j) {
                return i >= b.x && i < b.x + b.w && j >= b.y && j < b.y + b.h;
            };
            for (i32 shift : {0, 1}) {
                auto expected = blankCanvas(w, h, kGreen);
                for (i32 k = scroll; k < scroll + game->iTextLinesShown_ && k < game->iTextLines_; ++k) {
                    const auto& rec = game->paTextLines_[size_t(k)];
                    game->txtDrawTextWrapped(expected.get(), rec.iTextId_, x, y + shift + (k - scroll) * font, bw, font,
                                             rec.iLine_, game->iMenuAlign_);
                }
                bool same = true;
                for (i32 j = y; j < y + block; ++j)
                    for (i32 i = 0; i < w; ++i)
                        if (!inside(up, i, j) && !inside(down, i, j))
                            same = same && canvasPixel(screen(), i, j) == canvasPixel(expected.get(), i, j);
                EXPECT_EQ(same, shift == 0) << "shift " << shift;
            }
        }
    });
}

// The selection frame around the selected line, its shadow showing e - 1
// pixels down and to the left (e: the border's thickness).
TEST_F(POSITIONS, SelectionShadowShowsDownAndLeft) {
    GAME* game = g();
    for (bool inGame : {false, true}) {
        SCOPED_TRACE(testing::Message() << "in game " << inGame);
        openAsShown(inGame ? MENU_PAUSE : MENU_GAME_MODE, inGame);
        const i32 w = game->iScreenW_, line = game->iMenuLineH_;
        const i32 e = game->frontend().menuStepWidth(15, 26);
        ASSERT_GE(e, 2) << "the shadow shows";
        for (i32 row = 0; row < 2; ++row) {
            SCOPED_TRACE(testing::Message() << "row " << row);
            ASSERT_EQ(game->frontend().iMenuTop_, game->frontend().iMenuFirstItem_);
            drawWithRowSelected(row);
            const i32 y = firstRowY() + row * MENU_ROW_PITCH;
            const i32 w0 = game->frontend().iMenuItemWidth_ + line / 2, h0 = line + 2 * e;
            const i32 x1 = w / 2 - w0 / 2 - (e - 1), y1 = y + (line - h0) / 2 + (e - 1);
            const i32 x2 = x1 + (e - 1), y2 = y1 - (e - 1);
            const BOX shadow = colourBox(screen(), rgb565(0x814B0A), 0, 0, w, game->iScreenH_);
            const BOX frame = colourBox(screen(), rgb565(0x702000), 0, 0, w, game->iScreenH_);
            EXPECT_EQ(shadow.x, x1);
            EXPECT_EQ(shadow.y + shadow.h, y1 + h0);
            EXPECT_EQ(frame.x, x2);
            EXPECT_EQ(frame.y, y2);
            EXPECT_EQ(frame.x + frame.w, x2 + w0);
            EXPECT_EQ(frame.y + frame.h, y2 + h0);
        }
    }
}

// The anniversary picture centred on a black screen, in both orientations.
TEST_F(POSITIONS, AnniversaryPictureIsCentred) {
    GAME* game = g();
    eachWay([&](i32 w, i32 h) {
        game->frontend().ttlAnniversaryEnter();
        ASSERT_NE(game->frontend().pAnniversaryImage_, nullptr);
        clearScreen(kGreen);
        game->frontend().ttlAnniversaryRender(screen());
        for (i32 shift : {0, 1}) {
            auto expected = blankCanvas(w, h, 0x000000);
            expected->gfxDrawImage(game->frontend().pAnniversaryImage_.get(), w / 2 + shift, h / 2, DRAW_HCENTER | DRAW_VCENTER);
            EXPECT_EQ(sameRows(screen(), expected.get(), 0, h), shift == 0) << "shift " << shift;
        }
        game->frontend().ttlAnniversaryFree();
    });
}

// The results' strip of tiles at three fifths of the height, over the sky
// and the ground, seen at the screen's side edges (the podium, the tokens,
// the message and the soft key stand away from them).
TEST_F(POSITIONS, ResultsStripStandsAtThreeFifths) {
    GAME* game = g();
    eachWay([&](i32 w, i32 h) {
        game->frontend().menuShowResults(0, 1, 2);
        game->frontend().menuFreeParticles();
        game->frontend().menuDrawResults(screen());
        for (i32 shift : {0, 1}) {
            auto expected = blankCanvas(w, h, 0x006BE9);
            expected->gfxSetColor(0x74B611);
            expected->gfxFillRect(0, h / 2, w, h / 2 + 1);
            game->frontend().menuDrawStrip(expected.get(), 3 * h / 5 + shift);
            bool same = true;
            for (i32 j = h / 2 - 20; j < h - 120; ++j)
                for (i32 i : {0, 1, 2, 3, w - 4, w - 3, w - 2, w - 1})
                    same = same && canvasPixel(screen(), i, j) == canvasPixel(expected.get(), i, j);
            EXPECT_EQ(same, shift == 0) << "shift " << shift;
        }
        game->frontend().menuRunAction(MENU_ACTION_RESULTS_OK);
    });
}

// The language menu's rows read each language's own name, centred on the
// row, and not one row off.
TEST_F(POSITIONS, LanguageRowsReadTheLanguagesOwnNames) {
    GAME* game = g();
    open(MENU_LANGUAGE);
    const i32 w = game->iScreenW_, h = game->iScreenH_, line = game->iMenuLineH_;
    std::vector<i32> rows;
    for (i32 word = game->frontend().iMenuTop_; word <= game->frontend().menuLastWord() - 2; ++word)
        if (!game->frontend().menuWordHidden(word)) rows.push_back(word);
    ASSERT_GE(rows.size(), 3u);
    ASSERT_LE(i32(rows.size()), game->frontend().iMaxSubitemsOnScreen_);
    game->frontend().iMenuSelection_ = rows[0];
    game->frontend().menuMeasureSelected();
    clearScreen(kGreen);
    game->frontend().menuDrawList(screen());
    for (size_t r = 1; r < rows.size(); ++r) {
        const i32 y = firstRowY() + i32(r) * MENU_ROW_PITCH;
        for (size_t other : {r, r == 1 ? size_t(2) : r - 1}) {
            SCOPED_TRACE(testing::Message() << "row " << r << " read as the name of row " << other);
            auto expected = blankCanvas(w, h, kGreen);
            const i32 id = game->txtGetLanguageAt(rows[other] - 2);
            game->txtSelectFont(0);
            game->txtDrawGlyphString(expected.get(), game->papTxtLanguageNames_[size_t(id)].get(), w / 2, y,
                                     TEXT_ANCHOR_HCENTER);
            EXPECT_EQ(sameRows(screen(), expected.get(), y, line), other == r);
        }
    }
}

// A list longer than the screen: its rows below the up arrow's room, in the
// height left by both arrows.
TEST_F(POSITIONS, OverflowingListsLeaveRoomForTheirArrows) {
    GAME* game = g();
    eachWay([&](i32 w, i32 h) {
        const struct {
            i32 menu;
            bool inGame;
        } menus[] = {{MENU_MINIGAME_SELECT, false}, {MENU_HELP, true}};
        i32 overflowing = 0;
        for (const auto& m : menus) {
            SCOPED_TRACE(testing::Message() << "menu " << m.menu);
            openAsShown(m.menu, m.inGame);
            if (game->frontend().iMaxSubitemsOnScreen_ >= game->frontend().iMenuItemsVisible_) continue;
            ++overflowing;
            for (i32 row : {0, game->frontend().iMenuRowsShown_ - 1}) {
                drawWithRowSelected(row);
                const BOX fill = colourBox(screen(), rgb565(0xFDC64C), 0, 0, w, h);
                ASSERT_GT(fill.w, 0);
                EXPECT_EQ(fill.y, firstRowY() + row * MENU_ROW_PITCH) << "row " << row;
            }
        }
        EXPECT_GE(overflowing, 1);
    });
}

// Each text page is wrapped to the panel's width less its margins and cut
// into pages of the height its kind leaves: a single text below half the
// title band and a quarter line, a built page below a line and a half.
TEST_F(POSITIONS, TextPagesFillTheBoxOfTheirKind) {
    GAME* game = g();
    eachWay([&](i32 w, i32) {
        const struct {
            i32 menu;
            std::vector<i32> ids; // empty: the single text of word 2
        } pages[] = {
            {MENU_HELP_PAGE_1, {}},
            {MENU_HELP_PAGE_2, {}},
            {MENU_HELP_PAGE_3, {}},
            {MENU_HELP_PAGE_7, {}},
            {MENU_HELP_PAGE_8, {}},
            {MENU_HELP_PAGE_4, {263, 349}},
            {MENU_HELP_OPTIONS, {271, 273, 274, 275, 154, 276, 277, 154, 279, 154, 280}},
            {MENU_INSTRUCTIONS, {191, 295, 154, 192, 263, 334}},
        };
        for (const auto& p : pages) {
            SCOPED_TRACE(testing::Message() << "menu " << p.menu);
            game->byMinigameChoice_ = 0;
            open(p.menu);
            const bool single = p.ids.empty();
            const std::vector<i32> ids = single ? std::vector<i32>{game->frontend().pMenuItems_[2] & MENU_ITEM_TEXT} : p.ids;
            const i32 line = game->iMenuLineH_, width = w - 2 * game->frontend().iMenuMargin_;
            const i32 height = single ? game->frontend().iMenuTextH_ - (game->frontend().iMenuTitleBoxH_ / 2 + line / 4)
                                      : game->frontend().iMenuTextH_ - line - line / 2;
            game->txtSelectFont(0);
            i32 lines = 0;
            for (i32 id : ids) lines += std::max(1, game->txtCountLines(id, width));
            const i32 pitch = game->iFontHeight_ + game->txtGetLineGap();
            i32 perPage = (height + game->txtGetLineGap()) / pitch;
            if (lines > perPage) perPage = (height - 2 * game->iArrowH_ + game->txtGetLineGap()) / pitch;
            EXPECT_EQ(game->iTextLines_, lines);
            EXPECT_EQ(game->iTextLinesPerPage_, perPage);
            EXPECT_EQ(game->iTextLinesShown_, std::min(perPage, lines));
        }
    });
}
