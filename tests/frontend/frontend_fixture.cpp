// Fixtures of the front-end tests.
#include "frontend/frontend.h"
#include "tests/frontend/frontend_fixture.h"

#include "engine/actor.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

// The harness takes the install directory's path, so that directory is made first. The menus are
// not created here; a test that needs them calls createMenus itself.
void MENUTEST::SetUp() {
    pWork_ = std::make_unique<WORKDIR>();
    pInstall_ = std::make_unique<INSTALLDIR>();
    pHarness_ = std::make_unique<HARNESS>(pInstall_->path());
    GAME* game = g();
    game->gameCreateBankSlots();
    game->tchInit();
    game->frontend().menuInitState();
    // One height for lines, title and row gap keeps layout sums easy to follow: half a line is 15.
    game->iMenuLineH_ = game->iMenuTitleLineH_ = game->iMenuRowGap_ = 30;
}

// Undoes SetUp in reverse, so the harness is gone before the directories it worked with.
void MENUTEST::TearDown() {
    pHarness_.reset();
    pInstall_.reset();
    pWork_.reset();
}

void MENUTEST::createMenus() { g()->frontend().menuCreate(); }

// Only adds to the keys already pressed and runs no tick, unlike WALK::key, which runs two.
void MENUTEST::press(KEYMASK key) { g()->aKeysPressed_ |= key; }

// Sets up a menu's items from a string with one character per item: with "-hl" word 2 is plain,
// word 3 hidden and word 4 locked. The string must fit in the record after the count and the
// title.
void MENUTEST::pattern(i32 menu, const char* flags, i32 rows) {
    GAME* game = g();
    auto& words = game->frontend().aMenuItems[size_t(menu)];
    for (i32 i = 0; flags[i]; ++i) {
        i32& w = words[size_t(i + 2)];
        // Keeps the text and drops flags from an earlier pattern, which would otherwise pile up.
        w &= MENU_ITEM_TEXT;
        if (flags[i] == 'h') w |= MENU_ITEM_HIDDEN;
        if (flags[i] == 'l') w |= MENU_ITEM_LOCKED;
    }
    // Makes the menu current by hand instead of through menuOpen, so no history is pushed.
    game->frontend().iMenu_ = menu;
    game->frontend().pMenuItems_ = words.data();
    game->frontend().iMaxSubitemsOnScreen_ = rows;
    // Comes last because the count depends on the flags and the menu set above.
    game->frontend().menuRecountItems();
}

WALK::WALK(const char* langBar, const char* vqaset) {
    pWork_ = std::make_unique<WORKDIR>(vqaset);
    pInstall_ = std::make_unique<INSTALLDIR>(langBar);
    pHarness_ = std::make_unique<HARNESS>(pInstall_->path());
}

bool WALK::until(i32 state, int maxTicks) { return pHarness_->tickUntilState(state, maxTicks); }

// Looks before each tick, so a menu already shown costs none; with maxTicks 0 it only looks.
bool WALK::untilMenu(i32 menu, int maxTicks) {
    // Shown, and no other state asked for (a transition still to come).
    auto shown = [&] {
        const GAME* game = g();
        return game->iGameState_ == STATE_MENU && game->iNextGameState_ == STATE_MENU && game->frontend().iMenu_ == menu;
    };
    for (int i = 0; i < maxTicks; ++i) {
        if (shown()) return true;
        pHarness_->tick();
    }
    // Catches a menu that appeared in the very last tick.
    return shown();
}

bool WALK::tapZone(i32 slot) { return pHarness_->tapZone(slot); }

i32 WALK::rowOf(i32 word) const { return pHarness_->menuRowOf(word); }

void WALK::key(KEYMASK key) {
    g()->inpPressKeys(key);
    pHarness_->tick(2);
}

// Returns the first line carrying the id; a file that can't be opened or an id not found gives an
// empty string.
std::u16string assetText(const char* file, i32 id) {
    std::ifstream in(std::string(GLIMBO_SOURCE_DIR) + "/assets/texts/" + file);
    std::string line;
    // The colon keeps id 14 from matching a line that starts with "140:".
    const std::string prefix = std::to_string(id) + ":";
    while (std::getline(in, line)) {
        if (line.rfind(prefix, 0) != 0) continue;
        std::string text = line.substr(prefix.size());
        if (!text.empty() && text[0] == ' ') text.erase(0, 1);
        // UTF-8 to UTF-16 (the sample texts stay in the basic plane).
        std::u16string out;
        for (size_t i = 0; i < text.size();) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (c < 0x80) {
                out += char16_t(c);
                i += 1;
            } else if ((c >> 5) == 6 && i + 1 < text.size()) {
                // The lead byte gives five bits and the next byte six: C3 A9 becomes 3 << 6 | 29
                // hex, which is E9, é.
                out += char16_t(((c & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F));
                i += 2;
            } else {
                out += char16_t(((c & 0x0F) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6) |
                                (static_cast<unsigned char>(text[i + 2]) & 0x3F));
                i += 3;
            }
        }
        return out;
    }
    return u"";
}
