// Fixtures of the front-end tests: an install folder of its own for every
// test (the sample RES linked in, a lang.bar of the test's choice, its own
// save file), a game on it, and helpers that step the game with keys or with
// taps at the centres of the zones the touch layer laid out.
#pragma once

#include "engine/actor.h"
#include "engine/canvas.h"
#include "engine/spritebank.h"
#include "tests/support/harness.h"
#include "tests/support/installdir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A game on its own install folder, not started: the bank slots, the touch
// zones and the menu state exist, the menu line heights are set, no menu
// has been opened. Menus open on the plain layout of the art that was loaded.
class MENUTEST : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    GAME* g() const { return pHarness_->game(); }
    HARNESS& h() { return *pHarness_; }
    // Loads banks 14-17 and the menu actors as start-up does.
    void createMenus();
    // Presses a key, seen by the next update.
    void press(KEYMASK key);
    // Fills the current record's words 2 .. with these flags ("." visible,
    // "h" hidden, "l" locked) and recounts the list for r rows.
    void pattern(i32 menu, const char* flags, i32 rows);

    std::unique_ptr<WORKDIR> pWork_;
    std::unique_ptr<INSTALLDIR> pInstall_;
    std::unique_ptr<HARNESS> pHarness_;
};

// Steps a whole game on the headless platform.
class WALK {
public:
    explicit WALK(const char* langBar = nullptr, const char* vqaset = nullptr);
    HARNESS& h() { return *pHarness_; }
    GAME* g() const { return pHarness_->game(); }
    // Ticks until the state is reached (false after maxTicks).
    bool until(i32 state, int maxTicks = 400);
    // Ticks until the menu is shown and the state is STATE_MENU.
    bool untilMenu(i32 menu, int maxTicks = 400);
    // A tap (press and release between two frames) at the centre of a zone
    // of the current layout, then two ticks; false when there is no such
    // zone in use.
    bool tapZone(i32 slot);
    // The slot of the list row showing the item word, or -1.
    i32 rowOf(i32 word) const;
    // A key pressed for the next update, then two ticks.
    void key(KEYMASK key);

    std::unique_ptr<WORKDIR> pWork_;
    std::unique_ptr<INSTALLDIR> pInstall_;
    std::unique_ptr<HARNESS> pHarness_;
};

// The text of an id in a language's source file of assets/texts ("" when
// the file does not list it).
std::u16string assetText(const char* file, i32 id);
