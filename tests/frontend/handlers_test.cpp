// The entries of the splash, title, menu and transition states, and what the
// front end adds to the core's loading states.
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
    // What follows the core's loading states, and the menu drawn while the
    // texts reload.
    for (i32 state : {STATE_STARTUP, STATE_LOADER, STATE_TEXT_RELOAD})
        EXPECT_NE(gameStateHandler(state).loaded, nullptr) << state;
    EXPECT_NE(gameStateHandler(STATE_TEXT_RELOAD).render, nullptr);
}
