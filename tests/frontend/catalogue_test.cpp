// The menu catalogue word by word: every record's title, items, soft keys
// and the action of each word, as a new game starts from it.
#include "frontend/frontend.types.h"
#include "tests/frontend/frontend_fixture.h"

#include <vector>

namespace {

// Pairs what the game keeps in two parallel tables: the text at a position of the items and the
// action at the same position of the actions.
struct WORD {
    i32 text;
    i32 action;
};

// Words 1 .. N of a record: the title, the items, the left and right soft keys.
struct RECORD {
    // Used directly as the index into both tables and into the list of menus seen, so it has to
    // lie below MENU_COUNT.
    i32 menu;
    // Element 0 stands for word 1, because word 0 of a game record holds the count; the length
    // here is that expected count.
    std::vector<WORD> words;
};

// Rows are found by their menu id, so their order is free. Texts and actions are plain numbers, so
// renumbering a constant in the game shows up as a failure here. In MENU_OPTIONS, for example,
// {134, 9} is word 2, the first item after the title.
const RECORD kCatalogue[] = {
    {MENU_SOUND, {{134, 0}, {148, 5}, {149, 5}, {150, 5}, {131, 1}, {154, 0}}},
    {MENU_MAIN, {{154, 0}, {155, 27}, {126, 7}, {204, 21}, {127, 8}, {128, 22}, {131, 1}, {210, 22}}},
    {MENU_OPTIONS, {{126, 0}, {134, 9}, {136, 24}, {209, 11}, {146, 10}, {131, 1}, {133, 2}}},
    {MENU_HELP,
     {{127, 0}, {249, 13}, {250, 14}, {251, 15}, {252, 16}, {253, 17}, {126, 18}, {255, 19}, {256, 20}, {131, 1},
      {133, 2}}},
    {MENU_HELP_PAGE_1, {{249, 0}, {257, 0}, {154, 0}, {133, 2}}},
    {MENU_HELP_PAGE_2, {{250, 0}, {258, 0}, {154, 0}, {133, 2}}},
    {MENU_HELP_PAGE_3, {{251, 0}, {259, 0}, {154, 0}, {133, 2}}},
    {MENU_HELP_PAGE_4, {{252, 0}, {154, 0}, {133, 2}}},
    {MENU_INSTRUCTIONS, {{154, 0}, {154, 0}, {133, 2}}},
    {MENU_HELP_OPTIONS, {{126, 0}, {154, 0}, {133, 2}}},
    {MENU_HELP_PAGE_7, {{255, 0}, {281, 0}, {154, 0}, {133, 2}}},
    {MENU_HELP_PAGE_8, {{256, 0}, {284, 0}, {154, 0}, {133, 2}}},
    {MENU_ACHIEVEMENTS, {{204, 0}, {154, 0}, {133, 2}}},
    {MENU_EMPTY, {}},
    {MENU_EXIT_CONFIRM, {{154, 0}, {139, 0}, {123, 3}, {124, 4}, {131, 1}, {154, 0}}},
    {MENU_QUIT_GAME_CONFIRM, {{154, 0}, {140, 0}, {123, 3}, {124, 4}, {131, 1}, {154, 0}}},
    {MENU_PAUSE, {{154, 0}, {156, 30}, {157, 31}, {126, 7}, {127, 8}, {129, 26}, {131, 1}, {154, 0}}},
    {MENU_GAME_MODE, {{155, 0}, {174, 32}, {175, 33}, {177, 34}, {131, 1}, {133, 2}}},
    {MENU_MINIGAME_SELECT,
     {{176, 0},  {158, 29}, {159, 29}, {160, 29}, {161, 29}, {162, 29}, {163, 29}, {164, 29}, {165, 29},
      {166, 29}, {167, 29}, {168, 29}, {169, 29}, {170, 29}, {131, 1},  {133, 2}}},
    {MENU_STORY_CONTINUE, {{174, 0}, {153, 28}, {178, 35}, {131, 1}, {133, 2}}},
    {MENU_SINGLE_CONTINUE, {{175, 0}, {153, 28}, {178, 35}, {131, 1}, {133, 2}}},
    {MENU_PLAYER_SELECT, {{179, 36}, {154, 1}, {133, 2}}},
    {MENU_BOARD_SELECT, {{180, 0}, {201, 37}, {202, 37}, {203, 37}, {131, 1}, {133, 2}}},
    {MENU_OVERWRITE_CONFIRM, {{154, 0}, {142, 0}, {123, 3}, {124, 4}, {131, 1}, {154, 0}}},
    {MENU_RESULTS, {{154, 0}, {212, 38}, {154, 0}}},
    {MENU_ERASE_CONFIRM, {{154, 0}, {143, 0}, {123, 3}, {124, 4}, {131, 1}, {154, 0}}},
    {MENU_MINIGAME_OPTION, {{209, 0}, {206, 12}, {207, 12}, {131, 1}, {133, 2}}},
    {MENU_RESTART_MINIGAME_CONFIRM, {{154, 0}, {144, 0}, {123, 3}, {124, 4}, {131, 1}, {154, 0}}},
    {MENU_RESTART_BOARD_CONFIRM, {{154, 0}, {145, 0}, {123, 3}, {124, 4}, {131, 1}, {154, 0}}},
    {MENU_TOGGLE, {{135, 0}, {148, 39}, {147, 39}, {131, 1}, {133, 2}}},
};

} // namespace

// Checks in both directions: each row against the game's tables, then through the seen flags that
// no menu but the language one lacks a row. A menu added to the game therefore needs a row here.
TEST(CatalogueTest, EveryRecordWordByWord) {
    const MENUITEMS items = menuInitialItems();
    const MENUACTIONS actions = menuInitialActions();
    std::vector<bool> seen(MENU_COUNT, false);
    for (const RECORD& r : kCatalogue) {
        SCOPED_TRACE(testing::Message() << "menu " << r.menu);
        seen[size_t(r.menu)] = true;
        const i32 n = i32(r.words.size());
        // A wrong count ends the test, since the words after it could no longer be matched by
        // position.
        ASSERT_EQ(items[size_t(r.menu)][0], n);
        EXPECT_EQ(actions[size_t(r.menu)][0], n);
        // Starts at 1 to step over the count. The checks inside don't stop the test, so one run
        // reports every wrong word of a record.
        for (i32 i = 1; i <= n; ++i) {
            EXPECT_EQ(items[size_t(r.menu)][size_t(i)], r.words[size_t(i - 1)].text) << "word " << i;
            EXPECT_EQ(actions[size_t(r.menu)][size_t(i)], r.words[size_t(i - 1)].action) << "word " << i;
        }
        // The actions past the last word must be zero: with the three words of MENU_HELP_PAGE_4
        // this starts at word 4. The items' tail is not compared.
        for (i32 i = n + 1; i < MENU_RECORD_WORDS; ++i) EXPECT_EQ(actions[size_t(r.menu)][size_t(i)], 0) << i;
    }
    // Only the language menu is built at run time.
    for (i32 m = 0; m < MENU_COUNT; ++m) EXPECT_EQ(seen[size_t(m)], m != MENU_LANGUAGE) << m;
    // Its record starts with no words and, below, with no actions, the count included.
    EXPECT_EQ(items[MENU_LANGUAGE][0], 0);
    for (i32 i = 0; i < MENU_RECORD_WORDS; ++i) EXPECT_EQ(actions[MENU_LANGUAGE][size_t(i)], 0) << i;
}
