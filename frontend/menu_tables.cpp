// The menu records: the catalogue every game starts from, the type and
// layout of each menu, and the lookups and flag changes on the records.
#include "frontend/frontend.h"

#include <vector>

namespace {

// Builds one record per menu and answers questions about it. A record is two parallel rows, text
// ids and actions: word 0 holds the index of the last word, word 1 is the title, the items start
// at word 2, and the last two words are the left and right soft keys. The catalogue is built once
// and copied out as starting values; the FRONTEND methods work on aMenuItems or the open record,
// not on the catalogue. Flag bits share a word with the text id, so the search for a text masks
// them off.
struct WORD {
    i32 text;
    i32 action;
};

// The item list may be empty. The soft keys then follow the title directly, as in MENU_RESULTS,
// whose record ends at word 3.
struct RECORD {
    WORD title;
    std::vector<WORD> items;
    WORD left;
    WORD right;
};

constexpr WORD kOk = {MENU_TEXT_OK, MENU_ACTION_SELECT};
constexpr WORD kBack = {MENU_TEXT_BACK, MENU_ACTION_BACK};
constexpr WORD kNone = {MENU_TEXT_NONE, MENU_ACTION_NONE};
constexpr WORD kYes = {MENU_TEXT_YES, MENU_ACTION_YES};
constexpr WORD kNo = {MENU_TEXT_NO, MENU_ACTION_NO};

// A confirmation: the question (hidden when the menu opens), yes and no.
RECORD confirm(i32 question) { return {kNone, {{question, 0}, kYes, kNo}, kOk, kNone}; }
// A text page showing one text.
RECORD page(i32 title, i32 text) { return {{title, 0}, {{text, 0}}, kNone, kBack}; }
// A page built from other texts, or a list drawn from other data: no items.
RECORD bare(i32 title) { return {{title, 0}, {}, kNone, kBack}; }

struct CATALOGUE {
    MENUITEMS items{};
    MENUACTIONS actions{};

    // The items plus four more words must fit in a record, and each action must fit in a signed
    // byte. MENU_SOUND has three items: its title goes to word 1, the items to 2-4, the keys to 5
    // and 6, and word 0 becomes 6.
    void put(i32 menu, const RECORD& r) {
        auto& w = items[size_t(menu)];
        auto& a = actions[size_t(menu)];
        i32 i = 1;
        auto word = [&](const WORD& x) {
            w[size_t(i)] = x.text;
            a[size_t(i)] = s8(x.action);
            ++i;
        };
        word(r.title);
        for (const WORD& x : r.items) word(x);
        word(r.left);
        word(r.right);
        w[0] = i - 1;
        a[0] = s8(i - 1);
    }

    // Both arrays start zeroed, so a record that gets no put keeps 0 as its last word, and
    // menuFindItem and menuSetItemFlags do nothing on it.
    CATALOGUE() {
        // The language menu is built when it first opens; until then its
        // title and first items read as no text.
        for (i32 i = 1; i <= 10; ++i) items[MENU_LANGUAGE][size_t(i)] = MENU_TEXT_NONE;
        put(MENU_SOUND, {{134, 0}, {{148, 5}, {149, 5}, {150, 5}}, kOk, kNone});
        // menuUpdate tests for text 128 and writes text 210 back into the right key, so a change
        // to either number here must be made there too.
        put(MENU_MAIN, {kNone, {{155, 27}, {126, 7}, {204, 21}, {127, 8}, {128, 22}}, kOk, {210, 22}});
        put(MENU_OPTIONS, {{126, 0}, {{134, 9}, {136, 24}, {209, 11}, {146, 10}}, kOk, kBack});
        put(MENU_HELP, {{127, 0},
                        {{249, 13}, {250, 14}, {251, 15}, {252, 16}, {253, 17}, {126, 18}, {255, 19},
                         {256, 20}},
                        kOk,
                        kBack});
        put(MENU_HELP_PAGE_1, page(249, 257));
        put(MENU_HELP_PAGE_2, page(250, 258));
        put(MENU_HELP_PAGE_3, page(251, 259));
        put(MENU_HELP_PAGE_4, bare(252));
        put(MENU_INSTRUCTIONS, bare(MENU_TEXT_NONE));
        put(MENU_HELP_OPTIONS, bare(126));
        put(MENU_HELP_PAGE_7, page(255, 281));
        put(MENU_HELP_PAGE_8, page(256, 284));
        put(MENU_ACHIEVEMENTS, bare(204));
        // MENU_EMPTY stays all zero.
        put(MENU_EXIT_CONFIRM, confirm(139));
        put(MENU_QUIT_GAME_CONFIRM, confirm(140));
        // menuApplyPauseItems looks up texts 156 and 157 by id. The items may change places, but
        // these two ids must match that method.
        put(MENU_PAUSE, {kNone, {{156, 30}, {157, 31}, {126, 7}, {127, 8}, {129, 26}}, kOk, kNone});
        put(MENU_GAME_MODE, {{155, 0}, {{174, 32}, {175, 33}, {177, 34}}, kOk, kBack});
        {
            // Each minigame, the boss in each of its looks.
            RECORD r{{176, 0}, {}, kOk, kBack};
            for (i32 e = 0; e < MINIGAME_LIST_ENTRIES; ++e)
                r.items.push_back({MENU_TEXT_MINIGAME_NAMES + e, MENU_ACTION_START_MINIGAME});
            put(MENU_MINIGAME_SELECT, r);
        }
        put(MENU_STORY_CONTINUE, {{174, 0}, {{153, 28}, {178, 35}}, kOk, kBack});
        put(MENU_SINGLE_CONTINUE, {{175, 0}, {{153, 28}, {178, 35}}, kOk, kBack});
        // The left key has no text but keeps the select action, so it still has something to run.
        put(MENU_PLAYER_SELECT, {{179, 36}, {}, {MENU_TEXT_NONE, MENU_ACTION_SELECT}, kBack});
        put(MENU_BOARD_SELECT, {{180, 0}, {{201, 37}, {202, 37}, {203, 37}}, kOk, kBack});
        put(MENU_OVERWRITE_CONFIRM, confirm(142));
        put(MENU_RESULTS, {kNone, {}, {212, 38}, kNone});
        put(MENU_ERASE_CONFIRM, confirm(143));
        put(MENU_MINIGAME_OPTION, {{209, 0}, {{206, 12}, {207, 12}}, kOk, kBack});
        put(MENU_RESTART_MINIGAME_CONFIRM, confirm(144));
        put(MENU_RESTART_BOARD_CONFIRM, confirm(145));
        put(MENU_TOGGLE, {{135, 0}, {{148, 39}, {147, 39}}, kOk, kBack});
    }
};

const CATALOGUE& catalogue() {
    static const CATALOGUE c;
    return c;
}

} // namespace

// Returned by value, so the caller's changes leave the catalogue as it was.
MENUITEMS menuInitialItems() { return catalogue().items; }
MENUACTIONS menuInitialActions() { return catalogue().actions; }

// Any menu without a case, -1 included, counts as a list. A new menu of another kind needs a case
// here, because its touch zones and its update follow from the type.
i32 FRONTEND::menuGetType(i32 menu) {
    switch (menu) {
    case MENU_HELP_PAGE_1:
    case MENU_HELP_PAGE_2:
    case MENU_HELP_PAGE_3:
    case MENU_HELP_PAGE_4:
    case MENU_HELP_OPTIONS:
    case MENU_HELP_PAGE_7:
    case MENU_HELP_PAGE_8: return MENU_TYPE_TEXT_PAGE;
    case MENU_INSTRUCTIONS: return MENU_TYPE_INSTRUCTIONS;
    case MENU_EMPTY:
    case MENU_EXIT_CONFIRM:
    case MENU_QUIT_GAME_CONFIRM:
    case MENU_OVERWRITE_CONFIRM:
    case MENU_ERASE_CONFIRM:
    case MENU_RESTART_MINIGAME_CONFIRM:
    case MENU_RESTART_BOARD_CONFIRM: return MENU_TYPE_CONFIRM;
    case MENU_PLAYER_SELECT: return MENU_TYPE_PLAYER_SELECT;
    case MENU_ACHIEVEMENTS: return MENU_TYPE_ACHIEVEMENTS;
    case MENU_RESULTS: return MENU_TYPE_RESULTS;
    default: return MENU_TYPE_LIST;
    }
}

i32 FRONTEND::menuGetLayout(i32 menu) {
    // These tests compare menu numbers by range, so the order of the menu constants matters: a new
    // one placed between MENU_HELP and MENU_ACHIEVEMENTS becomes a panel.
    if (menu > MENU_TOGGLE || menu == MENU_RESULTS) return MENU_LAYOUT_RESULTS;
    if ((menu >= MENU_HELP && menu <= MENU_ACHIEVEMENTS) || menu == MENU_RESTART_MINIGAME_CONFIRM ||
        menu == MENU_RESTART_BOARD_CONFIRM)
        return MENU_LAYOUT_PANEL;
    if (menu >= MENU_GAME_MODE && menu <= MENU_OVERWRITE_CONFIRM) return MENU_LAYOUT_FULL;
    // 0-3, 14-17, 26, 27, 30 follow the game; no menu (-1) is full screen.
    if (menu < 0) return MENU_LAYOUT_FULL;
    return bMenuInGame_ ? MENU_LAYOUT_PANEL : MENU_LAYOUT_FULL;
}

bool FRONTEND::menuHasItemList(i32 menu) {
    i32 type = menuGetType(menu);
    return type == MENU_TYPE_LIST || type == MENU_TYPE_CONFIRM;
}

// A hidden or locked item is still found. Text 157 in MENU_PAUSE gives word 3. The first match
// wins, and -1 means no match or a bad menu number.
i32 FRONTEND::menuFindItem(i32 menu, i32 textId) {
    if (menu < 0 || menu >= MENU_COUNT) return -1;
    const auto& w = aMenuItems[size_t(menu)];
    i32 n = w[0];
    for (i32 i = 2; i <= n - 1 && i < MENU_RECORD_WORDS; ++i)
        if ((w[size_t(i)] & MENU_ITEM_TEXT) == textId) return i;
    return -1;
}

void FRONTEND::menuSetItemFlags(bool set, i32 menu, i32 word, i32 flags) {
    if (menu < 0 || menu >= MENU_COUNT) return;
    auto& w = aMenuItems[size_t(menu)];
    // The -1 of a failed menuFindItem ends here without a change, and so do word 0 and the title.
    if (word < 2 || word > w[0] || word >= MENU_RECORD_WORDS) return;
    if (set) w[size_t(word)] |= flags;
    else w[size_t(word)] &= ~flags;
}

// Gives 0, which has no flag bits set, when no record is open or the index is out of range.
i32 FRONTEND::menuWord(i32 i) const {
    if (!pMenuItems_ || i < 0 || i >= MENU_RECORD_WORDS) return 0;
    return pMenuItems_[i];
}
