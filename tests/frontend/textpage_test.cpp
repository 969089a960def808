// The shared text page: filling, the arrow room, scrolling by keys, drags
// and flings, its 200 lines, and the instruction pages' flips.
#include "frontend/frontend.h"
#include "tests/frontend/frontend_fixture.h"

#include "platform/headless/headless.h"

#include <algorithm>

class TextPageTest : public MENUTEST {
protected:
    void SetUp() override {
        MENUTEST::SetUp();
        g()->iFontHeight_ = 20;
        g()->iArrowH_ = 24;
    }
    // A page of n blank texts: one line each.
    void fill(i32 n, i32 height) {
        std::vector<i32> ids(size_t(n), MENU_TEXT_NONE);
        g()->menuFillTextPage(n, ids.data(), 400, height);
    }
};

TEST_F(TextPageTest, ExactFitAndOneLineMore) {
    ASSERT_EQ(g()->txtGetLineGap(), 0);
    fill(10, 200);
    EXPECT_EQ(g()->iTextLines_, 10);
    EXPECT_EQ(g()->iTextLinesPerPage_, 10);
    EXPECT_EQ(g()->iTextLinesShown_, 10);
    // One more line: the page scrolls and loses two arrow heights, three lines.
    fill(11, 200);
    EXPECT_EQ(g()->iTextLines_, 11);
    EXPECT_EQ(g()->iTextLinesPerPage_, (200 - 48) / 20);
    EXPECT_EQ(g()->iTextLinesShown_, 7);
    for (i32 k = 0; k < 11; ++k) {
        EXPECT_EQ(g()->paTextLines_[size_t(k)].iTextId_, MENU_TEXT_NONE);
        EXPECT_EQ(g()->paTextLines_[size_t(k)].iLine_, 0);
    }
}

TEST_F(TextPageTest, ScrollsByKeysDragsAndFlings) {
    fill(50, 200); // 50 lines, 7 a page: the first line shown goes 0 .. 43
    ASSERT_EQ(g()->iTextLinesPerPage_, 7);
    // A fling of 7 moves 2, 2, 1, 1, 1, 0, 0 lines.
    g()->iTouchScrollSpeed_ = 7;
    std::vector<i32> steps;
    for (int i = 0; i < 7; ++i) {
        const i32 before = g()->iTextScroll_;
        g()->menuScrollTextPage();
        steps.push_back(g()->iTextScroll_ - before);
    }
    EXPECT_EQ(steps, (std::vector<i32>{2, 2, 1, 1, 1, 0, 0}));
    EXPECT_EQ(g()->iTouchScrollSpeed_, 0);
    // Dragged lines, then keys; never past either end.
    g()->iTouchScrollSteps_ = 100;
    g()->menuScrollTextPage();
    EXPECT_EQ(g()->iTextScroll_, 43);
    EXPECT_EQ(g()->iTouchScrollSteps_, 0);
    press(KEY_DOWN);
    g()->menuScrollTextPage();
    EXPECT_EQ(g()->iTextScroll_, 43);
    g()->aKeysPressed_ = KEY_UP;
    g()->menuScrollTextPage();
    EXPECT_EQ(g()->iTextScroll_, 42);
    g()->aKeysPressed_ = 0;
    g()->iTouchScrollSpeed_ = -300;
    g()->menuScrollTextPage();
    EXPECT_EQ(g()->iTextScroll_, 0);
    EXPECT_EQ(g()->iTouchScrollSpeed_, -299);
    // A page that fits never scrolls.
    fill(3, 200);
    g()->iTouchScrollSteps_ = 5;
    g()->menuScrollTextPage();
    EXPECT_EQ(g()->iTextScroll_, 0);
}

TEST_F(TextPageTest, HoldsAtMost200Lines) {
    fill(250, 200);
    EXPECT_EQ(g()->iTextLines_, TEXT_PAGE_MAX_LINES);
    const auto& lines = hlDebugLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("text page full") != std::string::npos; }));
    // Filling again starts at the top with the new texts.
    g()->iTextScroll_ = 5;
    fill(2, 200);
    EXPECT_EQ(g()->iTextLines_, 2);
    EXPECT_EQ(g()->iTextScroll_, 0);
}

TEST_F(TextPageTest, ArrowsShowOnlyWhereThePageCanScroll) {
    createMenus();
    g()->iArrowH_ = 24; // the fixture's arrow again, in place of the sample art's
    fill(50, 200);
    CANVAS* measure = g()->pTouchMeasureCanvas_;
    ASSERT_NE(measure, nullptr);
    g()->menuDrawTextPage(measure, 40, 100, 400, 200, false);
    // The recorded places are those of both arrows wherever the page is.
    EXPECT_EQ(g()->iArrowUpY_, 100 + 24);
    EXPECT_EQ(g()->iArrowDownY_, 100 + 24 + 7 * 20);
    // At the top only the down arrow is drawn (and animated), at the end
    // only the up arrow.
    auto ticks = [this] { return std::pair{g()->pArrowUp_->iAnimTicks_, g()->pArrowDown_->iAnimTicks_}; };
    auto before = ticks();
    g()->menuDrawTextPage(measure, 40, 100, 400, 200, false);
    EXPECT_EQ(ticks().first, before.first);
    EXPECT_NE(ticks().second, before.second);
    g()->iTextScroll_ = 43;
    before = ticks();
    g()->menuDrawTextPage(measure, 40, 100, 400, 200, false);
    EXPECT_NE(ticks().first, before.first);
    EXPECT_EQ(ticks().second, before.second);
}

// A key pressed flips the instruction page one way, 12 round to 0 and 0
// round to 12, and builds the page it comes to from its first line; a key
// held on does not flip again.
TEST_F(TextPageTest, InstructionPagesFlipRoundBothEnds) {
    createMenus();
    const struct {
        s8 from;
        KEYMASK key;
        i32 to;
    } cases[] = {{12, KEY_RIGHT, 0}, {0, KEY_LEFT, 12}, {11, KEY_RIGHT, 12}, {1, KEY_LEFT, 0}, {5, KEY_RIGHT, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << int(c.from) << (c.key == KEY_LEFT ? " left" : " right"));
        g()->byMinigameChoice_ = c.from;
        g()->frontend().menuOpen(MENU_INSTRUCTIONS);
        ASSERT_EQ(g()->frontend().byInstructionPage_, c.from);
        g()->iTextScroll_ = 1;
        for (int frame = 0; frame < 3; ++frame) {
            g()->aKeysPressed_ = frame == 0 ? c.key : 0;
            g()->aKeysHeld_ = c.key;
            g()->frontend().menuUpdate();
            EXPECT_EQ(g()->frontend().byInstructionPage_, c.to) << "frame " << frame;
        }
        g()->aKeysHeld_ = 0;
        std::vector<i32> ids;
        for (i32 k = 0; k < g()->iTextLines_; ++k)
            if (ids.empty() || ids.back() != g()->paTextLines_[size_t(k)].iTextId_)
                ids.push_back(g()->paTextLines_[size_t(k)].iTextId_);
        EXPECT_EQ(ids, (std::vector<i32>{191, 295 + 3 * c.to, MENU_TEXT_NONE, 192, 263, 334 + c.to}));
        EXPECT_EQ(g()->iTextScroll_, 0);
    }
}
