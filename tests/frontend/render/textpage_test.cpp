// The text page, the confirmation question and the instruction pages.
#include "frontend/frontend.h"
#include "minigames/session/session.types.h"
#include "tests/frontend/render/render_fixture.h"
#include "tests/support/colours.h"

#include "engine/canvas.h"
#include "engine/glyphstring.h"
#include "engine/image.h"
#include "engine/palimage.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr u32 kGreen = 0x00FF00;

// Rows of a band that hold anything but green.
std::vector<bool> inkedRows(const CANVAS* c, i32 y, i32 h) {
    std::vector<bool> rows(size_t(h), false);
    for (i32 j = 0; j < h; ++j)
        rows[size_t(j)] = colourCount(c, rgb565(kGreen), 0, y + j, c->iWidth_, 1) < c->iWidth_;
    return rows;
}

} // namespace

using TEXTPAGE = RENDERTEST;

TEST_F(TEXTPAGE, InGameInstructionsPickThePageOfTheMinigame) {
    GAME* game = g();
    const struct {
        i32 minigame, variant, choice, page;
    } cases[] = {{10, 2, 0, 12}, {10, 1, 0, 11}, {10, 0, 0, 10}, {10, 5, 0, 10}, {3, 2, 0, 3}, {-1, 0, 7, 7}};
    for (const auto& c : cases) {
        game->iMinigame_ = c.minigame;
        game->iMgVariant_ = c.variant;
        game->byMinigameChoice_ = s8(c.choice);
        game->frontend().menuBuildInstructions(game->iScreenW_ - 32, game->iScreenH_ - 160, true);
        std::vector<i32> ids;
        for (i32 k = 0; k < game->iTextLines_; ++k)
            if (ids.empty() || ids.back() != game->paTextLines_[size_t(k)].iTextId_)
                ids.push_back(game->paTextLines_[size_t(k)].iTextId_);
        const std::vector<i32> expect = {191, 295 + 3 * c.page, MENU_TEXT_NONE, 192, 263, 334 + c.page};
        EXPECT_EQ(ids, expect) << c.minigame << "/" << c.variant;
    }
}

// A fling's momentum belongs to the page it was given on: the instruction
// page opened next starts at its first line, as a text page does.
TEST_F(TEXTPAGE, AFlingEndsWithThePageItWasGivenOn) {
    GAME* game = g();
    // Landscape, where minigame 8's page and the help options scroll.
    turn(800, 480);
    for (const i32 menu : {MENU_INSTRUCTIONS, MENU_HELP_OPTIONS}) {
        SCOPED_TRACE(menu);
        game->byMinigameChoice_ = 8;
        game->iTouchScrollSpeed_ = 30;
        game->iTouchScrollSteps_ = 2;
        open(menu);
        ASSERT_GT(game->iTextLines_, game->iTextLinesPerPage_) << "the page scrolls";
        for (int frame = 0; frame < 3; ++frame) game->frontend().menuUpdate();
        EXPECT_EQ(game->iTextScroll_, 0);
    }
}

TEST_F(TEXTPAGE, BlankEntryGivesABlankRowAndAShortPageIsCentred) {
    GAME* game = g();
    game->txtSelectFont(0);
    const i32 ids[] = {MENU_TEXT_YES, MENU_TEXT_NONE, MENU_TEXT_NO};
    const i32 x = 40, y = 100, w = 400, h = 400;
    game->menuFillTextPage(3, ids, w, h);
    ASSERT_EQ(game->iTextLines_, 3);
    ASSERT_LE(game->iTextLines_, game->iTextLinesPerPage_);
    clearScreen(kGreen);
    game->iMenuAlign_ = TEXT_ANCHOR_HCENTER;
    game->menuDrawTextPageCentred(screen(), x, y, w, h);
    const i32 line = game->iFontHeight_;
    const i32 top = y + (h - 3 * line) / 2;
    const std::vector<bool> rows = inkedRows(screen(), y, h);
    auto inked = [&](i32 from, i32 to) {
        return std::any_of(rows.begin() + (from - y), rows.begin() + (to - y), [](bool b) { return b; });
    };
    EXPECT_FALSE(inked(y, top)) << "nothing above the centred block";
    EXPECT_TRUE(inked(top, top + line));
    EXPECT_FALSE(inked(top + line, top + 2 * line)) << "the blank entry";
    EXPECT_TRUE(inked(top + 2 * line, top + 3 * line));
    EXPECT_FALSE(inked(top + 3 * line, y + h));
}

// The question of a confirmation starts at the list's top in the panel and
// half a line (12) higher on the full screen, read from its ink. The list's
// top for the sample data: 188 upright and 148 turned on the full screen
// (the list area's top less half a line, the menu having no title), 86 in
// the panel either way up (the inside of its frame).
TEST_F(TEXTPAGE, TheQuestionSitsHalfALineHigherOnTheFullScreen) {
    GAME* game = g();
    auto firstInk = [&] {
        const std::vector<bool> rows = inkedRows(screen(), 0, game->iScreenH_);
        return i32(std::find(rows.begin(), rows.end(), true) - rows.begin());
    };
    const i32 question = 143;
    // How far below its box's top the question's ink starts.
    game->txtSelectFont(0);
    clearScreen(kGreen);
    game->txtDrawTextWrapped(screen(), question, 0, 100, game->iScreenW_, game->iScreenH_, 0,
                             TEXT_ANCHOR_HCENTER | TEXT_ANCHOR_TOP);
    const i32 bearing = firstInk() - 100;
    const struct {
        i32 w, h;
        bool inGame;
        i32 listTop, questionTop;
    } cases[] = {{480, 800, false, 188, 176}, {800, 480, false, 148, 136}, {480, 800, true, 86, 86}, {800, 480, true, 86, 86}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " in game " << c.inGame);
        turn(c.w, c.h);
        open(MENU_ERASE_CONFIRM, c.inGame);
        ASSERT_EQ(game->frontend().menuGetLayout(MENU_ERASE_CONFIRM), c.inGame ? MENU_LAYOUT_PANEL : MENU_LAYOUT_FULL);
        EXPECT_EQ(game->frontend().menuListTop(), c.listTop);
        clearScreen(kGreen);
        game->frontend().menuDrawConfirm(screen());
        EXPECT_EQ(firstInk() - bearing, c.questionTop);
    }
}

// A confirmation's touch rows lie below its question: the list area less the
// question's height, the rows centred in what is left, 80 pixels apart, each
// on its line of text.
TEST_F(TEXTPAGE, AConfirmationsTouchRowsLieBelowItsQuestion) {
    GAME* game = g();
    for (const auto& [w, h, inGame] : {std::tuple{480, 800, false}, std::tuple{800, 480, false}, std::tuple{480, 800, true}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h << " in game " << inGame);
        turn(w, h);
        open(MENU_ERASE_CONFIRM, inGame);
        FRONTEND& f = game->frontend();
        ASSERT_GT(f.iConfirmTextH_, 0);
        const i32 rows = f.iMenuRowsShown_;
        ASSERT_EQ(rows, 2);
        ASSERT_EQ(game->iTouchZoneCount_, rows + 4);
        const i32 line = game->iMenuLineH_;
        const i32 top = f.menuListTop() + f.iConfirmTextH_, height = f.menuListHeight() - f.iConfirmTextH_;
        const i32 total = 80 * rows - (80 - line);
        for (i32 i = 0; i < rows; ++i) {
            EXPECT_EQ(game->tchZone(i)->iY_, top + (height - total) / 2 + 80 * i - (80 - line) / 2) << i;
            EXPECT_EQ(game->tchZone(i)->iKind_, TOUCH_ZONE_BUTTON);
        }
    }
}

// The page's lines are kept from one frame to the next: in every frame after
// whatever they are drawn from changed, while their picture is made again and
// once it is, they show what a first drawing shows.
class KEPTLINES : public RENDERTEST {
protected:
    void SetUp() override {
        RENDERTEST::SetUp();
        GAME* game = g();
        game->txtSelectFont(0);
        static const i32 ids[] = {191, MENU_TEXT_NONE, 192, 263};
        for (i32 id : {191, 192}) ASSERT_TRUE(game->papTxtTexts_[size_t(id)]) << id;
        // A page of three lines, shorter than its texts, so that it can scroll.
        game->menuFillTextPage(4, ids, w, 2 * game->iArrowH_ + 3 * (game->iFontHeight_ + game->txtGetLineGap()));
        ASSERT_EQ(game->iTextLinesShown_, 3);
        ASSERT_GT(game->iTextLines_, game->iTextLinesShown_ + 1);
        game->iMenuAlign_ = TEXT_ANCHOR_HCENTER;
    }
    std::vector<u16> draw() {
        clearScreen(kGreen);
        g()->menuDrawTextPageLines(screen(), x, y, w);
        return screenShot();
    }
    // The lines as a game that never drew them before shows them.
    std::vector<u16> fresh() {
        g()->pTextPageImage_.reset();
        g()->aTextPagePicture_ = TEXTPAGEPICTURE{};
        return draw();
    }
    // Draws kFrames frames and tells how many of them show the fresh lines
    // before the first that does not; the picture is made by then.
    int framesAsFresh(const char* what) {
        std::vector<std::vector<u16>> kept;
        for (int f = 0; f < kFrames; ++f) kept.push_back(draw());
        EXPECT_TRUE(g()->menuStepTextPagePicture(x, y, w, false)) << what << ": the picture is made";
        const auto now = fresh();
        return int(std::find_if(kept.begin(), kept.end(), [&](const auto& shot) { return shot != now; }) - kept.begin());
    }

    // Frames enough for the picture to be made and used.
    static constexpr int kFrames = 16;
    i32 x = 40, w = 400;
    const i32 y = 100;
};

TEST_F(KEPTLINES, DrawnAgainTheyShowWhatTheyAreDrawnFromNow) {
    GAME* game = g();
    IMAGE* sheet = game->pFontSheet_->pImage_.get();
    ASSERT_NE(sheet->pPalettes_, nullptr);
    OWNCOLOURS colours(sheet);
    std::vector<KEPTCHANGE> changes = {
        {"nothing", [] {}, false},
        {"the scroll", [&] { game->iTextScroll_ += 1; }, true},
        {"a line's text", [&] { game->paTextLines_[size_t(game->iTextScroll_)].iTextId_ = 192; }, true},
        {"a text's glyphs, in place",
         [&] {
             GLYPHSTRING& text = *game->papTxtTexts_[192];
             text.pGlyphs_[0] = text.pGlyphs_[0] == text.pGlyphs_[1] ? text.pGlyphs_[2] : text.pGlyphs_[1];
         },
         true},
        {"the font's colours, at the same address", [&] { colours.change(); }, true},
        {"the alignment", [&] { game->iMenuAlign_ = TEXT_ANCHOR_LEFT; }, true},
        {"the page's left", [&] { x += 3; }, true},
        {"the page's width", [&] { w -= 150; }, true},
    };
    // Each colour of the font's shades on its own.
    const std::vector<i32> shades = usedColours(*sheet);
    ASSERT_GE(shades.size(), 8u) << "a font of many colours";
    std::vector<std::string> names;
    for (i32 n : shades) names.push_back("the font's colour " + std::to_string(n) + " alone");
    for (size_t i = 0; i < shades.size(); ++i)
        changes.push_back({names[i].c_str(), [&colours, n = shades[i]] { colours.change(n); }, true});
    changes.push_back({"the screen turned", [&] { turn(800, 480), game->txtSelectFont(0); }, true});
    for (const KEPTCHANGE& change : changes) {
        std::vector<u16> before;
        for (int f = 0; f < kFrames; ++f) before = draw();
        change.apply();
        const std::vector<u16> first = draw();
        EXPECT_EQ(first != before, change.seen) << change.what;
        EXPECT_EQ(framesAsFresh(change.what), kFrames) << change.what << ": the first frame that differs";
    }
}

// A change while the picture is still being made, at each of its steps,
// makes it again from the start: nothing of the lines half made stays.
TEST_F(KEPTLINES, AChangeWhileThePictureIsMadeStartsItAgain) {
    GAME* game = g();
    for (int made = 1; made <= 6; ++made) {
        SCOPED_TRACE(testing::Message() << made << " frames into the making");
        for (int f = 0; f < kFrames; ++f) draw();
        game->iTextScroll_ += 1;
        for (int f = 0; f < made; ++f) draw();
        game->iTextScroll_ -= 1;
        EXPECT_EQ(framesAsFresh("back to the first lines"), kFrames) << "the first frame that differs";
    }
}

// A font without its sheet (one that failed to load) draws no lines, however
// long the page before it was kept; the font back, the lines come back as a
// first drawing shows them.
TEST_F(KEPTLINES, AFontWithoutItsSheetDrawsNoLines) {
    GAME* game = g();
    PALIMAGE* sheet = game->pFontSheet_;
    for (int made = 1; made <= kFrames; made += 3) {
        SCOPED_TRACE(testing::Message() << made << " frames drawn with the sheet before");
        for (int f = 0; f < made; ++f) draw();
        clearScreen(kGreen);
        const std::vector<u16> blank = screenShot();
        game->pFontSheet_ = nullptr;
        EXPECT_EQ(draw(), blank);
        EXPECT_EQ(draw(), blank) << "a second frame";
        game->pFontSheet_ = sheet;
        EXPECT_EQ(framesAsFresh("the sheet back"), kFrames) << "the first frame that differs";
    }
}
