// The game played as a user: a help page scrolled by a drag, the
// achievements list scrolled by a drag and by the keys.
#include "frontend/frontend.h"
#include "tests/frontend/render/render_fixture.h"

#include "engine/actor.h"

#include <tuple>

class SCROLL : public RENDERTEST {
protected:
    // Opens a menu from the main menu and steps until it is shown.
    void show(i32 menu) {
        g()->frontend().menuOpen(MENU_MAIN);
        g()->frontend().menuOpen(menu);
        // Settled: no transition running or still to come.
        auto shown = [&] {
            return g()->iGameState_ == STATE_MENU && g()->iNextGameState_ == STATE_MENU && g()->frontend().iMenu_ == menu;
        };
        for (int i = 0; i < 60 && !shown(); ++i) h().tick();
        h().tick();
        ASSERT_EQ(g()->frontend().iMenu_, menu);
        ASSERT_EQ(g()->iGameState_, STATE_MENU);
    }
    // The centre of the drag zone the touch layer laid out.
    bool dragZone(i32* x, i32* y) {
        for (i32 s = 0; s < g()->iTouchZoneCount_; ++s) {
            const TOUCHZONE* z = g()->tchZone(s);
            if (z && z->iKind_ == TOUCH_ZONE_DRAG) {
                *x = z->iX_ + z->iW_ / 2;
                *y = z->iY_ + z->iH_ / 2;
                return true;
            }
        }
        return false;
    }
    // Drags the stylus up by dy pixels in steps of a frame.
    void dragUp(i32 x, i32 y, i32 dy, i32 steps) {
        h().down(x, y);
        h().tick();
        for (i32 k = 1; k <= steps; ++k) {
            h().move(x, y - dy * k / steps);
            h().tick();
        }
        h().up(x, y - dy);
        h().tick(3);
    }
};

TEST_F(SCROLL, OptionsHelpPageFollowsADrag) {
    // Turned, the page is longer than its box.
    turn(800, 480);
    show(MENU_HELP_OPTIONS);
    GAME* game = g();
    ASSERT_GT(game->iTextLines_, game->iTextLinesPerPage_) << "the sample page overflows";
    i32 x = 0, y = 0;
    ASSERT_TRUE(dragZone(&x, &y));
    dragUp(x, y, 3 * game->iMenuLineH_, 3);
    EXPECT_GT(game->iTextScroll_, 0);
    EXPECT_LE(game->iTextScroll_, game->iTextLines_ - game->iTextLinesPerPage_);
}

TEST_F(SCROLL, AchievementsFollowADragAndTheKeys) {
    show(MENU_ACHIEVEMENTS);
    GAME* game = g();
    ACTOR* list = game->pAchListScroll_.get();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->actGetY(), game->frontend().iAchScrollMax_);
    i32 x = 0, y = 0;
    ASSERT_TRUE(dragZone(&x, &y));
    dragUp(x, y, 120, 4);
    const i32 dragged = list->actGetY();
    EXPECT_LT(dragged, game->frontend().iAchScrollMax_);
    EXPECT_GE(dragged, game->frontend().iAchScrollMin_);
    // Down held: 32 pixels a frame until the end of the list.
    game->inpHoldKeys(KEY_DOWN);
    h().tick(200);
    EXPECT_EQ(list->actGetY(), game->frontend().iAchScrollMin_);
    game->inpReleaseKeys(KEY_DOWN);
    game->inpHoldKeys(KEY_UP);
    h().tick(200);
    EXPECT_EQ(list->actGetY(), game->frontend().iAchScrollMax_);
}

TEST_F(SCROLL, TurnedAchievementsListIsLaidOutForTheNewScreen) {
    show(MENU_ACHIEVEMENTS);
    turn(800, 480);
    ASSERT_EQ(g()->frontend().iMenu_, MENU_ACHIEVEMENTS);
    GAME* game = g();
    // The bounds as a fresh layout of the turned screen gives them.
    const i32 y = game->frontend().iAchListY_, hgt = game->frontend().iAchListH_, lo = game->frontend().iAchScrollMin_, hi = game->frontend().iAchScrollMax_;
    game->frontend().menuLayoutAchievements();
    EXPECT_EQ(y, game->frontend().iAchListY_);
    EXPECT_EQ(hgt, game->frontend().iAchListH_);
    EXPECT_EQ(lo, game->frontend().iAchScrollMin_);
    EXPECT_EQ(hi, game->frontend().iAchScrollMax_);
}

// An arrow of the achievements list holds its key only for a touch that went
// down on it: a drag of the list that slides onto an arrow goes on as a drag.
TEST_F(SCROLL, AnAchievementsArrowHoldsOnlyATouchThatWentDownOnIt) {
    show(MENU_ACHIEVEMENTS);
    GAME* game = g();
    for (const auto& [slot, kind, key] : {std::tuple{1, TOUCH_ZONE_UP, KEY_UP}, std::tuple{2, TOUCH_ZONE_DOWN, KEY_DOWN}}) {
        SCOPED_TRACE(slot);
        const TOUCHZONE arrow = *game->tchZone(slot);
        ASSERT_EQ(arrow.iKind_, kind);
        const i32 ax = arrow.iX_ + arrow.iW_ / 2, ay = arrow.iY_ + arrow.iH_ / 2;
        i32 x = 0, y = 0;
        ASSERT_TRUE(dragZone(&x, &y));
        h().down(x, y);
        h().tick();
        h().move(ax, ay);
        h().tick(2);
        EXPECT_EQ(game->aKeysHeld_ & key, 0u) << "slid onto the arrow";
        h().up(ax, ay);
        h().tick(2);
        h().down(ax, ay);
        h().tick();
        h().move(ax, ay + 1);
        h().tick(2);
        EXPECT_EQ(game->aKeysHeld_ & key, key) << "went down on the arrow";
        h().up(ax, ay + 1);
        h().tick(2);
        EXPECT_EQ(game->aKeysHeld_ & key, 0u);
    }
}
