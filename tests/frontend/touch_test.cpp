// The menus' touch zones and what a touch on them does.
#include "frontend/frontend.h"
#include "tests/frontend/frontend_fixture.h"

class MenuTouchTest : public MENUTEST {
protected:
    void open(i32 menu) {
        createMenus();
        g()->frontend().menuOpen(menu);
        g()->iGameState_ = STATE_MENU;
        g()->tchReset();
        g()->frontend().tchLayoutMenuZones();
    }
    void touch(i32 phase, i32 x, i32 y) {
        g()->iTouchPrevX_ = g()->iTouchX_;
        g()->iTouchPrevY_ = g()->iTouchY_;
        g()->iTouchPhase_ = phase;
        g()->iTouchX_ = x;
        g()->iTouchY_ = y;
        g()->frontend().tchUpdateMenu();
    }
    void touchZone(i32 phase, i32 slot) {
        const TOUCHZONE* z = g()->tchZone(slot);
        touch(phase, z->iX_ + z->iW_ / 2, z->iY_ + z->iH_ / 2);
    }
    const TOUCHZONE& zone(i32 slot) const { return *g()->tchZone(slot); }
};

TEST_F(MenuTouchTest, ListRowsSelectOnPressAndActOnRelease) {
    open(MENU_MAIN);
    // Five rows, the scroll zones off, and no soft-key zone in the main menu.
    ASSERT_EQ(g()->iTouchZoneCount_, 5 + 4);
    for (i32 slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(zone(slot).iKind_, TOUCH_ZONE_BUTTON);
        EXPECT_EQ(zone(slot).iW_, g()->frontend().iMenuPanelW_);
        EXPECT_EQ(zone(slot).iH_, 80);
        if (slot) {
            EXPECT_EQ(zone(slot).iY_ - zone(slot - 1).iY_, 80);
        }
    }
    for (i32 slot = 5; slot < 9; ++slot) EXPECT_EQ(zone(slot).iKind_, TOUCH_ZONE_OFF);
    // The rows are centred on the lines of text the list draws.
    const i32 firstTextY = g()->frontend().menuFirstRowY(false);
    EXPECT_EQ(zone(0).iY_ + 40, firstTextY + 30 / 2);
    touchZone(TOUCH_PRESSED, 3);
    EXPECT_EQ(g()->frontend().iMenuSelection_, 5);
    EXPECT_EQ(g()->aKeysNew_, 0u);
    touchZone(TOUCH_HELD, 1);
    EXPECT_EQ(g()->frontend().iMenuSelection_, 3);
    touchZone(TOUCH_RELEASED, 1);
    EXPECT_EQ(g()->frontend().iMenuSelection_, 3);
    EXPECT_EQ(g()->aKeysNew_, KEY_SELECT);
    // A release on no zone does nothing.
    g()->aKeysNew_ = 0;
    touch(TOUCH_RELEASED, 2, 2);
    EXPECT_EQ(g()->aKeysNew_, 0u);
}

TEST_F(MenuTouchTest, RowsSkipHiddenItems) {
    pattern(MENU_MINIGAME_SELECT, "..h.hh.......", 5);
    g()->frontend().iMenuTop_ = 2;
    struct {
        i32 row, word;
    } cases[] = {{0, 2}, {1, 3}, {2, 5}, {3, 8}, {4, 9}};
    for (const auto& c : cases) {
        g()->frontend().tchSelectMenuRow(c.row);
        EXPECT_EQ(g()->frontend().iMenuSelection_, c.word) << "row " << c.row;
        EXPECT_EQ(g()->frontend().iMenuHighlight_, c.word);
    }
    // Hidden items at the end never push the selection onto the soft keys.
    pattern(MENU_MINIGAME_SELECT, "..........hhh", 5);
    g()->frontend().iMenuTop_ = 8;
    g()->frontend().tchSelectMenuRow(4);
    EXPECT_EQ(g()->frontend().iMenuSelection_, 11);
}

TEST_F(MenuTouchTest, ListArrowsAndTheBackKey) {
    g()->byMinigameChoice_ = 6;
    open(MENU_MINIGAME_SELECT);
    const i32 n = g()->iTouchZoneCount_;
    ASSERT_LT(g()->frontend().iMaxSubitemsOnScreen_, 13);
    EXPECT_EQ(n, g()->frontend().iMenuRowsShown_ + 4);
    EXPECT_EQ(zone(n - 4).iKind_, TOUCH_ZONE_UP);
    EXPECT_EQ(zone(n - 3).iKind_, TOUCH_ZONE_DOWN);
    EXPECT_EQ(zone(n - 4).iX_, (480 - 80) / 2);
    EXPECT_EQ(zone(n - 4).iY_, g()->iArrowUpY_ - (g()->iArrowH_ + 80) / 2);
    EXPECT_EQ(zone(n - 3).iY_, g()->iArrowDownY_ - (80 - g()->iArrowH_) / 2);
    EXPECT_EQ(zone(n - 2).iKind_, TOUCH_ZONE_OFF);
    EXPECT_EQ(zone(n - 1).iKind_, TOUCH_ZONE_SOFT_RIGHT);
    // The arrows lie above and below the rows.
    EXPECT_LE(zone(n - 4).iY_ + 80, zone(0).iY_ + 20);
    EXPECT_GE(zone(n - 3).iY_ + 20, zone(g()->frontend().iMenuRowsShown_ - 1).iY_ + 80);
    touchZone(TOUCH_RELEASED, n - 3);
    EXPECT_EQ(g()->aKeysNew_, KEY_DOWN);
}

TEST_F(MenuTouchTest, TextPagesDragFlingAndHoldTheArrows) {
    open(MENU_HELP_OPTIONS);
    ASSERT_EQ(g()->iTouchZoneCount_, 5);
    EXPECT_EQ(zone(0).iKind_, TOUCH_ZONE_DRAG);
    EXPECT_EQ(zone(0).iY_, 80);
    EXPECT_EQ(zone(0).iH_, 800 - 160);
    EXPECT_EQ(zone(1).iKind_, TOUCH_ZONE_UP);
    EXPECT_EQ(zone(2).iKind_, TOUCH_ZONE_DOWN);
    EXPECT_EQ(zone(3).iKind_, TOUCH_ZONE_OFF);
    EXPECT_EQ(zone(4).iKind_, TOUCH_ZONE_SOFT_RIGHT);
    // 2.5 lines up: 2 lines, the anchor half a line below the stylus; the
    // release leaves a fling of 1.
    touch(TOUCH_PRESSED, 240, 400);
    touch(TOUCH_HELD, 240, 400 - 75);
    EXPECT_EQ(g()->iTouchScrollSteps_, 2);
    EXPECT_EQ(g()->iTouchAnchorY_, 400 - 60);
    touch(TOUCH_RELEASED, 240, 400 - 75);
    EXPECT_EQ(g()->iTouchScrollSpeed_, 1);
    // A flick pressed and released between two frames leaves its whole throw:
    // three times the lines it covered, cut toward zero either way.
    for (auto [dy, speed] : {std::pair{65, 6}, std::pair{-65, -6}}) {
        touch(TOUCH_PRESSED, 240, 400);
        touch(TOUCH_RELEASED, 240, 400 - dy);
        EXPECT_EQ(g()->iTouchScrollSpeed_, speed) << dy;
    }
    // A drag that comes into the area from below it counts its lines from
    // where the stylus came in, not from where it went down.
    const i32 x = zone(0).iX_ + zone(0).iW_ / 4, below = zone(0).iY_ + zone(0).iH_ + 30;
    g()->iTouchScrollSteps_ = 0;
    touch(TOUCH_PRESSED, x, below);
    touch(TOUCH_HELD, x, below - 10);
    EXPECT_EQ(g()->iTouchScrollSteps_, 0);
    touch(TOUCH_HELD, x, below - 10 - 45);
    EXPECT_EQ(g()->iTouchScrollSteps_, 1);
    touch(TOUCH_RELEASED, x, below - 10 - 45);
    // A press on the down arrow presses and holds the key; leaving it lets
    // go, and a drag begun there never scrolls.
    g()->iTouchScrollSteps_ = 0;
    touchZone(TOUCH_PRESSED, 2);
    EXPECT_EQ(g()->aKeysNew_ & KEY_DOWN, KEY_DOWN);
    EXPECT_EQ(g()->aKeysHeld_ & KEY_DOWN, KEY_DOWN);
    EXPECT_EQ(g()->bTouchOnArrow_, 1);
    touch(TOUCH_HELD, 240, 300);
    EXPECT_EQ(g()->aKeysHeld_ & KEY_DOWN, 0u);
    touch(TOUCH_HELD, 240, 200);
    EXPECT_EQ(g()->iTouchScrollSteps_, 0);
    touch(TOUCH_RELEASED, 240, 200);
    EXPECT_EQ(g()->bTouchOnArrow_, 0);
}

TEST_F(MenuTouchTest, InstructionsTurnPages) {
    g()->byMinigameChoice_ = 12;
    open(MENU_INSTRUCTIONS);
    ASSERT_EQ(g()->iTouchZoneCount_, 7);
    EXPECT_EQ(zone(1).iW_, (g()->frontend().iMenuPanelW_ - 80) / 2);
    EXPECT_EQ(zone(2).iX_, (480 + 80) / 2);
    touchZone(TOUCH_RELEASED, 2);
    EXPECT_EQ(g()->aKeysNew_ & KEY_RIGHT, KEY_RIGHT);
    g()->aKeysPressed_ = KEY_RIGHT;
    g()->frontend().menuFlipInstructions();
    EXPECT_EQ(g()->frontend().byInstructionPage_, 0);
    g()->aKeysPressed_ = KEY_LEFT;
    g()->frontend().menuFlipInstructions();
    EXPECT_EQ(g()->frontend().byInstructionPage_, 12);
    EXPECT_EQ(g()->paTextLines_[0].iTextId_, 191);
}

TEST_F(MenuTouchTest, ResultsHaveOnlyTheirLeftKey) {
    open(MENU_RESULTS);
    ASSERT_EQ(g()->iTouchZoneCount_, 2);
    EXPECT_EQ(zone(0).iKind_, TOUCH_ZONE_SOFT_LEFT);
    EXPECT_EQ(zone(0).iX_, 0);
    EXPECT_EQ(zone(1).iKind_, TOUCH_ZONE_OFF);
}
