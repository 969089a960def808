// The device turned while a menu is settled on screen: the menu is laid out
// for the new screen as an opening in it lays it out, with the selection,
// the scroll position and the history kept, and taps reach what is shown.
#include "frontend/frontend.h"
#include "tests/frontend/render/render_fixture.h"

#include "engine/actor.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using LAYOUT = std::vector<std::pair<std::string, i32>>;

void add(LAYOUT* out, const char* name, const ACTOR* a) {
    out->emplace_back(std::string(name) + ".anim", a ? a->actGetAnimation() : -1);
    out->emplace_back(std::string(name) + ".x", a ? a->actGetX() : -1);
    out->emplace_back(std::string(name) + ".y", a ? a->actGetY() : -1);
}

// Everything the drawing and the touch layer place the menu from.
LAYOUT layoutOf(const GAME* g) {
    LAYOUT out = {
        {"portrait", g->frontend().bMenuPortrait_},      {"panelX", g->frontend().iMenuPanelX_},
        {"panelW", g->frontend().iMenuPanelW_},          {"listY", g->frontend().iMenuListY_},
        {"listH", g->frontend().iMenuListH_},            {"titleY", g->frontend().iMenuTitleY_},
        {"boxX", g->frontend().iMenuBoxX_},              {"boxY", g->frontend().iMenuBoxY_},
        {"boxW", g->frontend().iMenuBoxW_},              {"boxH", g->frontend().iMenuBoxH_},
        {"frameW", g->frontend().iMenuFrameW_},          {"frameH", g->frontend().iMenuFrameH_},
        {"confirmW", g->frontend().iConfirmTextW_},      {"confirmH", g->frontend().iConfirmTextH_},
        {"rowsFit", g->frontend().iMaxSubitemsOnScreen_}, {"rowsShown", g->frontend().iMenuRowsShown_},
        {"lastPageTop", g->frontend().iMenuLastPageTop_}, {"textLines", g->iTextLines_},
        {"linesPerPage", g->iTextLinesPerPage_}, {"linesShown", g->iTextLinesShown_},
        {"arrowUpY", g->iArrowUpY_},          {"arrowDownY", g->iArrowDownY_},
        {"achListY", g->frontend().iAchListY_},          {"achListH", g->frontend().iAchListH_},
        {"achMin", g->frontend().iAchScrollMin_},        {"achMax", g->frontend().iAchScrollMax_},
        {"zones", g->iTouchZoneCount_},       {"resultsW", g->frontend().iResultsTextW_},
    };
    add(&out, "back", g->frontend().pMenuBack_.get());
    add(&out, "back2", g->frontend().pMenuBack2_.get());
    for (i32 s = 0; s < g->iTouchZoneCount_; ++s) {
        const TOUCHZONE* z = g->tchZone(s);
        const std::string n = "zone" + std::to_string(s);
        out.emplace_back(n + ".kind", z ? z->iKind_ : -1);
        out.emplace_back(n + ".x", z ? z->iX_ : -1);
        out.emplace_back(n + ".y", z ? z->iY_ : -1);
        out.emplace_back(n + ".w", z ? z->iW_ : -1);
        out.emplace_back(n + ".h", z ? z->iH_ : -1);
    }
    return out;
}

void expectSame(const LAYOUT& turned, const LAYOUT& opened) {
    ASSERT_EQ(turned.size(), opened.size());
    for (size_t i = 0; i < turned.size(); ++i)
        EXPECT_EQ(turned[i].second, opened[i].second) << turned[i].first;
}

// The text as many times over as it takes to be wider than any screen.
void lengthenText(GAME* g, i32 id) {
    GLYPHSTRING* text = g->papTxtTexts_[size_t(id)].get();
    ASSERT_NE(text, nullptr);
    g->txtSelectFont(0);
    const u16 space = g->txtConvertToFontFormat(u" ")->strGetAt(0);
    const std::vector<u16> once(text->pGlyphs_.begin(), text->pGlyphs_.begin() + text->iLength_);
    for (int i = 0; i < 12; ++i) {
        text->pGlyphs_.push_back(space);
        text->pGlyphs_.insert(text->pGlyphs_.end(), once.begin(), once.end());
    }
    text->iLength_ = i32(text->pGlyphs_.size());
    ASSERT_GT(g->txtGetTextWidth(id), 800);
}

} // namespace

class TURN : public RENDERTEST {
protected:
    // Opens a menu from the main menu and lets it settle: no transition
    // running, no state change pending.
    void settle(i32 menu, i32 selection = -1) {
        g()->frontend().menuOpen(MENU_MAIN);
        // The results screen opens as the end of a board opens it.
        if (menu == MENU_RESULTS) g()->frontend().menuShowResults(0, 1, 2);
        else if (selection < 0) g()->frontend().menuOpen(menu);
        else g()->frontend().menuOpenAt(menu, selection);
        for (int i = 0; i < 100 && !settled(menu); ++i) h().tick();
        h().tick(3);
        ASSERT_TRUE(settled(menu));
    }
    bool settled(i32 menu) const {
        return g()->frontend().iMenu_ == menu && g()->iGameState_ == STATE_MENU && g()->iNextGameState_ == STATE_MENU;
    }
    // The turn as a user makes it, then one frame.
    void turnSettled(i32 w, i32 hgt) {
        h().turn(w, hgt);
        h().tick();
    }
    // The same menu opened afresh on the current screen, as its opening lays
    // it out (selection as it is now, history untouched).
    LAYOUT reopened() {
        if (g()->frontend().iMenu_ == MENU_RESULTS) g()->frontend().menuShowResults(g()->g_aPlaces[0], g()->g_aPlaces[1], g()->g_aPlaces[2]);
        else g()->frontend().menuOpenEx(g()->frontend().iMenu_, g()->frontend().iMenuSelection_, false);
        h().tick(2);
        return layoutOf(g());
    }
};

TEST_F(TURN, EveryKindOfMenuIsLaidOutAsAnOpeningOnTheTurnedScreen) {
    const struct {
        const char* name;
        i32 menu;
    } menus[] = {
        {"full-screen list", MENU_OPTIONS},   {"list that scrolls", MENU_MINIGAME_SELECT},
        {"confirm", MENU_EXIT_CONFIRM},       {"text page", MENU_HELP_OPTIONS},
        {"instructions", MENU_INSTRUCTIONS},  {"achievements", MENU_ACHIEVEMENTS},
        {"results", MENU_RESULTS},
    };
    // The human's place in words wider than either screen: held to each.
    lengthenText(g(), 182);
    for (const auto& m : menus) {
        for (auto [w, hgt] : {std::pair{800, 480}, std::pair{480, 800}}) {
            SCOPED_TRACE(testing::Message() << m.name << " turned to " << w << "x" << hgt);
            // Opened on the other side, then turned.
            turnSettled(hgt, w);
            settle(m.menu);
            ASSERT_EQ(g()->iScreenW_, hgt);
            turnSettled(w, hgt);
            ASSERT_EQ(g()->iScreenW_, w);
            ASSERT_EQ(g()->frontend().iMenu_, m.menu);
            const LAYOUT turned = layoutOf(g());
            expectSame(turned, reopened());
        }
    }
}

TEST_F(TURN, SelectionScrollAndHistoryAreKept) {
    // A list scrolled down to its last item.
    settle(MENU_MINIGAME_SELECT);
    GAME* game = g();
    for (int i = 0; i < 40 && game->frontend().iMenuSelection_ != game->frontend().iMenuLastItem_; ++i) {
        game->inpPressKeys(KEY_DOWN);
        h().tick();
    }
    ASSERT_EQ(game->frontend().iMenuSelection_, game->frontend().iMenuLastItem_);
    const i32 selection = game->frontend().iMenuSelection_;
    const std::vector<i32> history = game->frontend().piMenuHistory_;
    const std::vector<i32> historySel = game->frontend().piMenuHistorySel_;
    turnSettled(800, 480);
    EXPECT_EQ(game->frontend().iMenuSelection_, selection);
    EXPECT_EQ(game->frontend().piMenuHistory_, history);
    EXPECT_EQ(game->frontend().piMenuHistorySel_, historySel);
    // The window still shows the selection.
    EXPECT_LE(game->frontend().iMenuTop_, selection);
    EXPECT_GE(game->frontend().menuLastShownItem(), selection);

    // A text page scrolled by two lines keeps them.
    settle(MENU_HELP_OPTIONS);
    ASSERT_GT(game->iTextLines_, game->iTextLinesPerPage_ + 2) << "the sample page overflows in landscape";
    game->inpPressKeys(KEY_DOWN);
    h().tick();
    game->inpPressKeys(KEY_DOWN);
    h().tick();
    ASSERT_EQ(game->iTextScroll_, 2);
    turnSettled(480, 800);
    EXPECT_EQ(game->iTextScroll_, std::min(2, std::max(0, game->iTextLines_ - game->iTextLinesPerPage_)));

    // The achievements list scrolled by two steps keeps its distance from
    // the top.
    settle(MENU_ACHIEVEMENTS);
    ACTOR* list = game->pAchListScroll_.get();
    ASSERT_NE(list, nullptr);
    game->inpHoldKeys(KEY_DOWN);
    h().tick(2);
    game->inpReleaseKeys(KEY_DOWN);
    h().tick();
    const i32 scrolled = game->frontend().iAchScrollMax_ - list->actGetY();
    ASSERT_EQ(scrolled, 64);
    turnSettled(800, 480);
    EXPECT_EQ(game->frontend().iAchScrollMax_ - list->actGetY(), scrolled);
}

TEST_F(TURN, TapsReachTheItemsShownAfterTheTurn) {
    settle(MENU_OPTIONS);
    turnSettled(800, 480);
    // The back key where it is drawn now, at the bottom right of the
    // landscape screen, goes back to the main menu.
    h().tap(800 - 20, 480 - 20);
    for (int i = 0; i < 60 && !settled(MENU_MAIN); ++i) h().tick();
    EXPECT_EQ(g()->frontend().iMenu_, MENU_MAIN);
    // A tap on the first row, where the landscape layout shows "Play",
    // plays.
    const TOUCHZONE* row = g()->tchZone(0);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->iKind_, TOUCH_ZONE_BUTTON);
    ASSERT_LE(row->iY_ + row->iH_, 480);
    h().tap(row->iX_ + row->iW_ / 2, row->iY_ + row->iH_ / 2);
    for (int i = 0; i < 60 && !settled(MENU_GAME_MODE); ++i) h().tick();
    EXPECT_EQ(g()->frontend().iMenu_, MENU_GAME_MODE);
}

TEST_F(TURN, SplashAndTitleFollowTheTurnedScreen) {
    GAME* game = g();
    // Sound off: the splash comes up.
    game->inpPressKeys(KEY_SELECT);
    ASSERT_TRUE(h().tickUntilState(STATE_SPLASH, 20));
    h().tick();
    turnSettled(800, 480);
    ASSERT_EQ(game->iGameState_, STATE_SPLASH);
    ASSERT_NE(game->frontend().pSplash_, nullptr);
    EXPECT_EQ(game->frontend().pSplash_->actGetX(), 400);
    EXPECT_EQ(game->frontend().pSplash_->actGetY(), 240);

    ASSERT_TRUE(h().tickUntilState(STATE_TITLE, 100));
    h().tick();
    // Landscape: the landscape art stands on the bottom of the screen.
    ASSERT_NE(game->frontend().pTitleArtLandscape_, nullptr);
    EXPECT_EQ(game->frontend().pTitleArtLandscape_->actGetX(), 400);
    EXPECT_EQ(game->frontend().pTitleFront_->actGetX(), 400);
    turnSettled(480, 800);
    EXPECT_EQ(game->frontend().pTitleArtPortrait_->actGetX(), 240);
    EXPECT_EQ(game->frontend().pTitleFront_->actGetX(), 240);
    // A tap opens the main menu laid out for the portrait screen.
    h().tap(240, 400);
    for (int i = 0; i < 60 && !settled(MENU_MAIN); ++i) h().tick();
    ASSERT_EQ(game->frontend().iMenu_, MENU_MAIN);
    EXPECT_EQ(game->frontend().bMenuPortrait_, 1);
    EXPECT_EQ(game->frontend().pMenuBack_->actGetX(), 240);
    EXPECT_EQ(game->frontend().pMenuBack_->actGetY(), 800);
}

// An opening lays the menu out for itself before it counts its rows and
// places its touch zones, so what it shows and where it is tapped agree
// from its first frame: the landscape quit and restart questions over a
// game stand in a taller frame than the pause menu they are opened from.
TEST_F(TURN, AnOpeningCountsItsRowsFromItsOwnLayout) {
    turnSettled(800, 480);
    const struct {
        i32 from, to;
        bool inGame;
    } cases[] = {{MENU_PAUSE, MENU_QUIT_GAME_CONFIRM, true},
                 {MENU_PAUSE, MENU_RESTART_BOARD_CONFIRM, true},
                 {MENU_QUIT_GAME_CONFIRM, MENU_PAUSE, true},
                 {MENU_MAIN, MENU_EXIT_CONFIRM, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        open(c.from, c.inGame);
        for (int i = 0; i < 100 && !settled(c.from); ++i) h().tick();
        g()->frontend().menuOpen(c.to);
        for (int i = 0; i < 100 && !settled(c.to); ++i) h().tick();
        ASSERT_TRUE(settled(c.to));
        const LAYOUT shown = layoutOf(g());
        // Opened again, on the layout the first opening left.
        expectSame(shown, reopened());
    }
}
