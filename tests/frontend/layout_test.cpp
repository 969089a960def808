// The layout metrics in both orientations and the rows that fit.
#include "frontend/frontend.h"
#include "tests/frontend/frontend_fixture.h"

using LayoutTest = MENUTEST;

TEST_F(LayoutTest, PanelFrames) {
    createMenus();
    struct {
        i32 w, h, menu, frameW, frameH;
    } cases[] = {
        {480, 800, MENU_HELP, 432, 640},
        {480, 800, MENU_RESTART_BOARD_CONFIRM, 432, 640},
        {800, 480, MENU_HELP, 698, 320},
        {800, 480, MENU_QUIT_GAME_CONFIRM, 698, 360},
        {800, 480, MENU_RESTART_BOARD_CONFIRM, 698, 360},
        {800, 480, MENU_RESTART_MINIGAME_CONFIRM, 698, 320},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " menu " << c.menu);
        g()->iScreenW_ = c.w;
        g()->iScreenH_ = c.h;
        g()->frontend().iMenu_ = c.menu;
        g()->frontend().menuLayout();
        EXPECT_EQ(g()->frontend().bMenuPortrait_, c.h >= c.w ? 1 : 0);
        EXPECT_EQ(g()->frontend().iMenuFrameW_, c.frameW);
        EXPECT_EQ(g()->frontend().iMenuFrameH_, c.frameH);
        EXPECT_EQ(g()->frontend().iMenuTitleBoxW_, c.frameW * 5 / 6);
        EXPECT_EQ(g()->frontend().iMenuTitleBoxH_, 45);
        // The box is the frame less its edges (12 a side in the sample art).
        EXPECT_EQ(g()->frontend().iMenuBoxW_, c.frameW - 24);
        EXPECT_EQ(g()->frontend().iMenuBoxH_, c.frameH - 12);
        EXPECT_EQ(g()->frontend().iMenuBoxX_, (c.w - c.frameW) / 2 + 12);
        EXPECT_EQ(g()->frontend().iMenuBoxY_, (c.h - c.frameH) / 2 + 6);
        EXPECT_EQ(g()->frontend().iMenuMargin_, g()->frontend().iMenuBoxX_);
        // The sample up arrow: 24 pixels and a gap of 8 on the list's side.
        EXPECT_EQ(g()->iArrowH_, 32);
    }
}

TEST_F(LayoutTest, FullScreenListFitsTheBackground) {
    createMenus();
    // 480 x 800: the largest board (460 x 690) and its sign fit; 800 x 480:
    // the middle one (700 x 380) does, the largest does not. The band is 90
    // and 60 pixels high, the list ends 74 and 57 pixels above the foot.
    struct {
        i32 w, h, anim, panelW, listY, listH;
    } cases[] = {
        {480, 800, 11, 460 * 13 / 14, 800 - 690 + 90, 690 - 74 - 90},
        {800, 480, 19, 700 * 13 / 14, 480 - 380 + 60, 380 - 57 - 60},
    };
    for (const auto& c : cases) {
        g()->iScreenW_ = c.w;
        g()->iScreenH_ = c.h;
        g()->frontend().menuLayout();
        EXPECT_EQ(g()->frontend().pMenuBack_->actGetAnimation(), c.anim);
        EXPECT_EQ(g()->frontend().iMenuPanelW_, c.panelW);
        EXPECT_EQ(g()->frontend().iMenuPanelX_, (c.w - c.panelW) / 2);
        EXPECT_EQ(g()->frontend().iMenuListY_, c.listY);
        EXPECT_EQ(g()->frontend().iMenuListH_, c.listH);
    }
}

TEST_F(LayoutTest, OneItemMoreThanFitsMakesRoomForTheArrows) {
    createMenus();
    for (auto [w, h] : {std::pair{480, 800}, std::pair{800, 480}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        g()->iScreenW_ = w;
        g()->iScreenH_ = h;
        g()->frontend().menuLayout();
        // Count the rows for 1 .. 13 visible entries of the minigame list.
        i32 fitting = 0;
        std::vector<i32> rows(14);
        for (i32 visible = 1; visible <= 13; ++visible) {
            std::string flags(13, 'h');
            for (i32 i = 0; i < visible; ++i) flags[size_t(i)] = '.';
            pattern(MENU_MINIGAME_SELECT, flags.c_str(), 100);
            rows[size_t(visible)] = g()->frontend().menuRowsOnScreen();
            if (rows[size_t(visible)] >= visible) fitting = visible;
        }
        ASSERT_GT(fitting, 0);
        ASSERT_LT(fitting, 13);
        // One more than fits: both arrows take room, which costs a row.
        EXPECT_LT(rows[size_t(fitting + 1)], rows[size_t(fitting)]);
        for (i32 visible : {fitting, fitting + 1}) {
            std::string flags(13, 'h');
            for (i32 i = 0; i < visible; ++i) flags[size_t(i)] = '.';
            pattern(MENU_MINIGAME_SELECT, flags.c_str(), 100);
            g()->frontend().iMaxSubitemsOnScreen_ = g()->frontend().menuRowsOnScreen();
            g()->frontend().menuRecountItems();
            g()->frontend().menuPlaceWindow();
            g()->tchReset();
            g()->frontend().tchLayoutMenuZones();
            const bool arrows = visible > fitting;
            EXPECT_EQ(g()->iTouchZoneCount_, g()->frontend().iMenuRowsShown_ + 4);
            EXPECT_EQ(g()->tchZone(g()->iTouchZoneCount_ - 4)->iKind_, arrows ? TOUCH_ZONE_UP : TOUCH_ZONE_OFF);
            EXPECT_EQ(g()->tchZone(g()->iTouchZoneCount_ - 3)->iKind_, arrows ? TOUCH_ZONE_DOWN : TOUCH_ZONE_OFF);
            // Every row zone lies above the soft-key bar.
            const TOUCHZONE* last = g()->tchZone(g()->frontend().iMenuRowsShown_ - 1);
            EXPECT_LE(last->iY_ + (80 + 30) / 2, h - 80);
        }
    }
}

TEST_F(LayoutTest, TurningTheScreenLaysTheOpenMenuOutAgain) {
    createMenus();
    g()->frontend().menuOpen(MENU_OPTIONS);
    g()->iGameState_ = g()->iNextGameState_ = STATE_MENU;
    ASSERT_GT(g()->iTouchZoneCount_, 0);
    const i32 portraitRowY = g()->tchZone(0)->iY_;
    // The platform turns the screen; nothing else lays the menu out.
    h().turn(800, 480);
    EXPECT_EQ(g()->iScreenW_, 800);
    EXPECT_EQ(g()->frontend().bMenuPortrait_, 0);
    EXPECT_NE(g()->tchZone(0)->iY_, portraitRowY);
    EXPECT_EQ(g()->tchZone(0)->iW_, g()->frontend().iMenuPanelW_);
    EXPECT_EQ(g()->frontend().iMaxSubitemsOnScreen_, g()->frontend().menuRowsOnScreen());
    // The right soft key sits in the corner of the turned screen.
    const TOUCHZONE* back = g()->tchZone(g()->iTouchZoneCount_ - 1);
    EXPECT_EQ(back->iX_ + back->iW_, 800);
    EXPECT_EQ(back->iY_ + back->iH_, 480);
}
