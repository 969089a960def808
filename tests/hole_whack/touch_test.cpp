// The hole whack's number pad: nine cells beside the player panels, each
// striking the hole of its digit, in both orientations; no power zone.
#include "minigames/session/session.h"
#include "platform/headless/headless.h"
#include "tests/hole_whack/hole_whack_test.h"

namespace {

class HoleWhackPad : public HOLEWHACKTURNED {};

TEST_P(HoleWhackPad, EachCellOfThePadStrikesTheHoleOfItsDigit) {
    const bool landscape = GetParam();
    HOLEWHACK* mg = enterTurned();
    ASSERT_NE(mg, nullptr);
    frames(12); // the frozen start
    const i32 w = g()->iScreenW_, hh = g()->iScreenH_;
    ASSERT_EQ(g()->iTouchZoneCount_, 11);
    // Pause in the top right (portrait, below the panels' row) or the
    // bottom left (landscape); slot 10 off.
    const TOUCHZONE* pause = g()->tchZone(0);
    EXPECT_EQ(pause->iX_, landscape ? 0 : w - 80);
    EXPECT_EQ(pause->iY_, landscape ? hh - 80 : 80);
    EXPECT_EQ(g()->tchZone(10)->iKind_, TOUCH_ZONE_OFF);
    const i32 dx = landscape ? g()->iCharWidth_ + 20 : 0, dy = landscape ? 0 : g()->iHudPanelH_ + 80;
    const i32 cw = w / 3 - dx / 3, ch = hh / 3 - dy / 3;
    const i32 holes[10] = {-1, 0, 1, 2, 7, 8, 3, 6, 5, 4};
    for (i32 k = 1; k <= 9; ++k) {
        const TOUCHZONE* z = g()->tchZone(k);
        EXPECT_EQ(z->iX_, dx + ((k - 1) % 3) * cw) << k;
        EXPECT_EQ(z->iY_, dy + ((k - 1) / 3) * ch) << k;
        EXPECT_EQ(z->iW_, cw) << k;
        EXPECT_EQ(z->iH_, ch) << k;
        EXPECT_EQ(z->iKind_, TOUCH_ZONE_BUTTON) << k;
        EXPECT_EQ(z->iIcon_, -1) << k;
        // Away from the pause zone, which overlaps cell 3's corner.
        h().tap(z->iX_ + z->iW_ / 2, z->iY_ + z->iH_ / 2 + 20);
        frames(2);
        EXPECT_EQ(mg->mg10Hammer(0)->actGetAnimation(), MG10_ANIM_STRIKE) << k;
        EXPECT_EQ(mg->mg10Hammer(0)->actGetProperty(MG10_HAMMER_STRUCK), holes[k]) << k;
        frames(6);
        EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_PLAY);
    }
}

INSTANTIATE_TEST_SUITE_P(Orientations, HoleWhackPad, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

// The cells of 480 x 800: the pad starts below the panels and the 80
// pixels of the clock's row.
TEST_F(HOLEWHACKTEST, ThePadOfAPortraitScreenStartsBelowThePanels) {
    const i32 y0 = g()->iHudPanelH_ + 80, ch = 266 - y0 / 3;
    EXPECT_EQ(g()->tchZone(1)->iX_, 0);
    EXPECT_EQ(g()->tchZone(1)->iY_, y0);
    EXPECT_EQ(g()->tchZone(1)->iW_, 160);
    EXPECT_EQ(g()->tchZone(1)->iH_, ch);
    EXPECT_EQ(g()->tchZone(9)->iX_, 320);
    EXPECT_EQ(g()->tchZone(9)->iY_, y0 + 2 * ch);
    // The cells lie on the grid the minigame draws.
    EXPECT_EQ(g()->tchZone(4)->iY_, y0 + (800 / 3 - y0 / 3));
    EXPECT_EQ(g()->tchZone(2)->iX_, 480 / 3);
}

} // namespace
