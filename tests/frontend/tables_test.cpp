// The menu records: their shape, the type and layout of every menu, the
// lookups on them, and a fresh catalogue for every game.
#include "frontend/frontend.h"
#include "tests/frontend/frontend_fixture.h"

#include <set>

using TablesTest = MENUTEST;

// Holds the menu tables to values written out here and checks the frontend functions that read and
// change them. The catalogue is checked as menuInitialItems and menuInitialActions return it,
// while types, layouts, lookups and flags are asked of the fixture's running game. In both tables
// word 0 of a record is its count N, and one index names an item's text in one table and its
// action in the other. The last test edits a game's tables and expects a new game to show none of
// it.
TEST_F(TablesTest, EveryRecordHasItsShape) {
    const MENUITEMS items = menuInitialItems();
    const MENUACTIONS actions = menuInitialActions();
    for (i32 m = 0; m < MENU_COUNT; ++m) {
        SCOPED_TRACE(m);
        const i32 n = items[size_t(m)][0];
        EXPECT_LE(n, MENU_RECORD_WORDS - 1);
        EXPECT_EQ(actions[size_t(m)][0], n);
        for (i32 i = 1; i < MENU_RECORD_WORDS; ++i) {
            // This case comes before the check for words past n, because these words hold
            // MENU_TEXT_NONE rather than 0 even where they lie past the count.
            if (m == MENU_LANGUAGE && i <= 10) {
                EXPECT_EQ(items[0][size_t(i)], MENU_TEXT_NONE);
            } else if (i > n) {
                EXPECT_EQ(items[size_t(m)][size_t(i)], 0) << "word " << i;
            }
            EXPECT_EQ(items[size_t(m)][size_t(i)] & ~MENU_ITEM_TEXT, 0) << "no flags at first";
        }
    }
    // A few records word for word.
    const std::vector<i32> mainWords = {8, 154, 155, 126, 204, 127, 128, 131, 210};
    // Read the two lists in pairs: text 126 at word 3 has action 7 at word 3, and both start with
    // the count 8.
    const std::vector<i32> mainActions = {8, 0, 27, 7, 21, 8, 22, 1, 22};
    for (size_t i = 0; i < mainWords.size(); ++i) {
        EXPECT_EQ(items[MENU_MAIN][i], mainWords[i]);
        EXPECT_EQ(actions[MENU_MAIN][i], mainActions[i]);
    }
    EXPECT_EQ(items[MENU_MINIGAME_SELECT][0], 16);
    // Word e + 2 holds text 158 + e, so the 13 entries fill words 2 to 14 with texts 158 to 170.
    for (i32 e = 0; e <= 12; ++e) {
        EXPECT_EQ(items[MENU_MINIGAME_SELECT][size_t(e + 2)], 158 + e);
        EXPECT_EQ(actions[MENU_MINIGAME_SELECT][size_t(e + 2)], MENU_ACTION_START_MINIGAME);
    }
    EXPECT_EQ(items[MENU_PLAYER_SELECT][1], 179);
    EXPECT_EQ(actions[MENU_PLAYER_SELECT][1], MENU_ACTION_START_NEW);
    EXPECT_EQ(items[MENU_RESULTS][2], 212);
    EXPECT_EQ(actions[MENU_RESULTS][2], MENU_ACTION_RESULTS_OK);
}

TEST_F(TablesTest, TypesAndLayouts) {
    const std::set<i32> pages = {5, 6, 7, 8, 10, 11, 12}, confirms = {14, 15, 16, 24, 26, 28, 29};
    const std::set<i32> follow = {0, 1, 2, 3, 14, 15, 16, 17, 26, 27, 30};
    const std::set<i32> panel = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 28, 29};
    // The range runs past the listed ids at both ends: -1 must give a list with the full layout,
    // 31 a list with the results layout.
    for (i32 m = -1; m <= 31; ++m) {
        SCOPED_TRACE(m);
        i32 type = MENU_TYPE_LIST;
        if (pages.count(m)) type = MENU_TYPE_TEXT_PAGE;
        if (confirms.count(m)) type = MENU_TYPE_CONFIRM;
        if (m == 9) type = MENU_TYPE_INSTRUCTIONS;
        if (m == 13) type = MENU_TYPE_ACHIEVEMENTS;
        if (m == 22) type = MENU_TYPE_PLAYER_SELECT;
        if (m == 25) type = MENU_TYPE_RESULTS;
        EXPECT_EQ(g()->frontend().menuGetType(m), type);
        EXPECT_EQ(g()->frontend().menuHasItemList(m), type == MENU_TYPE_LIST || type == MENU_TYPE_CONFIRM);
        for (u8 inGame : {0, 1}) {
            g()->frontend().bMenuInGame_ = inGame;
            i32 layout = MENU_LAYOUT_FULL;
            // Menus in follow depend on bMenuInGame_: 14 is full at 0 and a panel at 1, while 28
            // is a panel either way.
            if (panel.count(m) || (follow.count(m) && inGame)) layout = MENU_LAYOUT_PANEL;
            if (m == 25 || m > 30) layout = MENU_LAYOUT_RESULTS;
            EXPECT_EQ(g()->frontend().menuGetLayout(m), layout) << "in game " << int(inGame);
        }
    }
}

TEST_F(TablesTest, LookupsStayInsideTheRecord) {
    // The left soft key is searched too, the right one and the title not.
    EXPECT_EQ(g()->frontend().menuFindItem(MENU_MAIN, 131), 7);
    EXPECT_EQ(g()->frontend().menuFindItem(MENU_MAIN, 210), -1);
    EXPECT_EQ(g()->frontend().menuFindItem(MENU_OPTIONS, 126), -1);
    EXPECT_EQ(g()->frontend().menuFindItem(MENU_MAIN, 999), -1);
    EXPECT_EQ(g()->frontend().menuFindItem(40, 155), -1);
    // A word found nowhere (-1), past N or in no menu changes nothing.
    const MENUITEMS before = g()->frontend().aMenuItems;
    g()->frontend().menuSetItemFlags(true, MENU_MAIN, g()->frontend().menuFindItem(MENU_MAIN, 999), MENU_ITEM_HIDDEN);
    // The main menu's N is 8, so 9 is the first word past it.
    g()->frontend().menuSetItemFlags(true, MENU_MAIN, 9, MENU_ITEM_HIDDEN);
    g()->frontend().menuSetItemFlags(true, MENU_EMPTY, 2, MENU_ITEM_HIDDEN);
    g()->frontend().menuSetItemFlags(true, -1, 2, MENU_ITEM_HIDDEN);
    g()->frontend().menuSetItemFlags(true, MENU_COUNT, 2, MENU_ITEM_HIDDEN);
    // Comparing the whole table also catches a flag written into another menu's record.
    EXPECT_EQ(g()->frontend().aMenuItems, before);
    g()->frontend().menuSetItemFlags(true, MENU_MAIN, 3, MENU_ITEM_LOCKED);
    // Flags share the word with the text id, so clearing one must leave exactly 126 again.
    EXPECT_EQ(g()->frontend().aMenuItems[MENU_MAIN][3], 126 | MENU_ITEM_LOCKED);
    g()->frontend().menuSetItemFlags(false, MENU_MAIN, 3, MENU_ITEM_LOCKED);
    EXPECT_EQ(g()->frontend().aMenuItems[MENU_MAIN][3], 126);
}

TEST_F(TablesTest, EveryGameStartsFromTheCatalogue) {
    g()->frontend().aMenuItems[MENU_SOUND][6] = MENU_TEXT_BACK;
    g()->frontend().aMenuItems[MENU_LANGUAGE][0] = 8;
    g()->frontend().menuSetItemFlags(true, MENU_PAUSE, 2, MENU_ITEM_HIDDEN);
    // The edited game is gone before the next starts from the same install, so an edit could only
    // survive outside the game object.
    pHarness_.reset();
    HARNESS again(pInstall_->path());
    EXPECT_EQ(again->frontend().aMenuItems, menuInitialItems());
    EXPECT_EQ(again->frontend().aMenuActions, menuInitialActions());
}
