// The entries of the splash, title, menu and transition states, what the
// front end adds to the core's loading states, entering the transition, and
// the stars kept through a change.
#include "frontend/frontend.h"
#include "tests/frontend/frontend_fixture.h"

#include "game/core/core.types.h"

#include <string>

namespace {

// The entries a state has, one letter each: Enter, Update, Render, touch
// Layout, touch Input, Music, relayout (S for screen), load sTep, loaDed,
// Panels hidden.
std::string entriesOf(const STATEHANDLER& s) {
    std::string out;
    if (s.enter) out += 'E';
    if (s.update) out += 'U';
    if (s.render) out += 'R';
    if (s.touchLayout) out += 'L';
    if (s.touchUpdate) out += 'I';
    if (s.music) out += 'M';
    if (s.relayout) out += 'S';
    if (s.loadStep) out += 'T';
    if (s.loaded) out += 'D';
    if (s.panelsHidden) out += 'P';
    return out;
}

} // namespace

using HandlersTest = MENUTEST;

TEST_F(HandlersTest, EveryFrontEndStateHasItsEntries) {
    const struct {
        i32 state;
        const char* entries;
    } cases[] = {
        {STATE_SPLASH, "EUR"},
        {STATE_ANNIVERSARY, "EUR"},
        {STATE_TITLE, "EUR"},
        // The menus lay themselves out on entering, take taps, start their
        // music when it is switched on, follow a turned screen and hide the
        // player panels.
        {STATE_MENU, "EURLIMSP"},
        {STATE_MENU_TRANSITION, "EURSP"},
    };
    for (const auto& c : cases) EXPECT_EQ(entriesOf(gameStateHandler(c.state)), c.entries) << c.state;
    for (i32 state : {STATE_MENU, STATE_MENU_TRANSITION})
        EXPECT_TRUE(gameStateHandler(state).panelsHidden(*g())) << state;
    // What follows the core's loading states, and the menu drawn while the
    // texts reload.
    for (i32 state : {STATE_STARTUP, STATE_LOADER, STATE_TEXT_RELOAD})
        EXPECT_NE(gameStateHandler(state).loaded, nullptr) << state;
    EXPECT_NE(gameStateHandler(STATE_TEXT_RELOAD).render, nullptr);
}

// Entering the transition between two menus: the panel slides for five
// updates, the full-screen background runs its change, any other pair shows
// the menu at once; the stars restart after a text page or the instructions,
// and outside a game the change sound plays once.
TEST_F(HandlersTest, EnteringTheTransitionByTheTwoMenus) {
    createMenus();
    GAME* game = g();
    game->sndInit();
    game->optSetSoundMode(SOUND_MODE_BOTH);
    enum { SLIDE, BACK, AT_ONCE };
    const struct {
        i32 from, to;
        bool inGame;
        int kind;
        bool stars;
    } cases[] = {
        {MENU_HELP, MENU_HELP_PAGE_1, false, SLIDE, false},
        {MENU_HELP_PAGE_1, MENU_HELP, false, SLIDE, true},
        {MENU_INSTRUCTIONS, MENU_HELP, false, SLIDE, true},
        {MENU_MAIN, MENU_GAME_MODE, false, BACK, false},
        {MENU_MAIN, MENU_HELP, false, AT_ONCE, false},
        {MENU_HELP, MENU_MAIN, false, AT_ONCE, false},
        {MENU_OPTIONS, MENU_HELP, true, SLIDE, false},
        {MENU_HELP_PAGE_2, MENU_HELP, true, SLIDE, true},
    };
    // Applies the state asked for and plays a change through to its end.
    const auto settle = [&] {
        game->gameApplyState();
        for (int i = 0; i < 100 && game->iGameState_ != STATE_MENU; ++i) {
            game->frontend().menuUpdateTransition();
            if (game->frontend().pMenuBack_) game->frontend().pMenuBack_->actUpdate();
            game->gameApplyState();
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << (c.inGame ? " in game" : ""));
        if (c.inGame) {
            game->iGameState_ = game->iNextGameState_ = STATE_BOARD;
            game->frontend().menuOpen(MENU_PAUSE);
        } else {
            game->frontend().menuOpen(MENU_MAIN);
        }
        settle();
        game->frontend().menuOpen(c.from);
        settle();
        ASSERT_EQ(game->iGameState_, STATE_MENU);
        ASSERT_EQ(game->frontend().bMenuInGame_, c.inGame ? 1 : 0);
        const i32 rest = game->frontend().pMenuBack_ ? game->frontend().pMenuBack_->actGetAnimation() : -1;
        game->frontend().menuOpen(c.to);
        ASSERT_EQ(game->iNextGameState_, STATE_MENU_TRANSITION);
        for (auto& p : game->frontend().papParticles_) p.iX_ = 12345;
        game->frontend().iMenuTransition_ = 0;
        game->sndStop();
        game->iLastSound_ = -1;
        game->gameApplyState();
        EXPECT_EQ(game->iGameState_, c.kind == AT_ONCE ? STATE_MENU : STATE_MENU_TRANSITION);
        EXPECT_EQ(game->frontend().iMenuTransition_, c.kind == SLIDE ? 5 : 0);
        if (c.kind == BACK) {
            EXPECT_EQ(game->frontend().pMenuBack_->actGetAnimation(), rest + 2);
        }
        i32 kept = 0;
        for (const auto& p : game->frontend().papParticles_) kept += p.iX_ == 12345;
        EXPECT_EQ(kept, c.stars ? 0 : 32);
        EXPECT_EQ(game->iLastSound_, c.inGame ? -1 : SOUND_MENU_TRANSITION);
        if (!c.inGame) {
            EXPECT_EQ(game->iLastSoundLoop_, 1);
        }
        settle();
        ASSERT_EQ(game->iGameState_, STATE_MENU);
        if (game->frontend().pMenuBack_ && rest >= 0) game->frontend().pMenuBack_->actSetAnimation(rest);
    }
}

// The background's last loading step restarts the stars unless the screen
// came from the change between two menus, which keeps the shower falling.
TEST_F(HandlersTest, BackgroundLoadRestartsTheStarsUnlessAfterAChange) {
    createMenus();
    GAME* game = g();
    for (i32 prev : {STATE_MENU_TRANSITION, STATE_MENU, STATE_BOARD, STATE_LOADER, STATE_TITLE}) {
        SCOPED_TRACE(testing::Message() << "after state " << prev);
        for (auto& p : game->frontend().papParticles_) p.iX_ = 12345;
        game->iPrevGameState_ = prev;
        game->frontend().menuLoadBackground(3);
        i32 kept = 0;
        for (const auto& p : game->frontend().papParticles_) kept += p.iX_ == 12345;
        EXPECT_EQ(kept, prev == STATE_MENU_TRANSITION ? 32 : 0);
    }
}
