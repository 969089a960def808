// Every menu drawn on the 1 x 1 measuring canvas records the same arrow
// positions as on the screen, in both orientations, outside and over a
// running game. The screen of each is written as a PNG to the build's
// shots folder, to be looked at.
#include "frontend/frontend.h"
#include "tests/frontend/render/render_fixture.h"

namespace {

// The flag is passed to open() as its second argument and also picks the "-ingame" suffix of the
// picture's name.
struct MENUCASE {
    i32 menu;
    bool inGame;
};

// A menu listed with both flags is opened and compared once each way. A menu left out of this
// table is not compared at all.
constexpr MENUCASE kMenus[] = {
    {MENU_LANGUAGE, false},         {MENU_SOUND, false},          {MENU_MAIN, false},
    {MENU_OPTIONS, false},          {MENU_HELP, false},           {MENU_HELP_PAGE_1, false},
    {MENU_HELP_PAGE_2, false},      {MENU_HELP_PAGE_3, false},    {MENU_HELP_PAGE_4, false},
    {MENU_INSTRUCTIONS, false},     {MENU_HELP_OPTIONS, false},   {MENU_HELP_PAGE_7, false},
    {MENU_HELP_PAGE_8, false},      {MENU_ACHIEVEMENTS, false},   {MENU_EXIT_CONFIRM, false},
    {MENU_QUIT_GAME_CONFIRM, false}, {MENU_GAME_MODE, false},     {MENU_MINIGAME_SELECT, false},
    {MENU_STORY_CONTINUE, false},   {MENU_SINGLE_CONTINUE, false}, {MENU_BOARD_SELECT, false},
    {MENU_OVERWRITE_CONFIRM, false}, {MENU_RESULTS, false},       {MENU_ERASE_CONFIRM, false},
    {MENU_MINIGAME_OPTION, false},  {MENU_PAUSE, true},           {MENU_OPTIONS, true},
    {MENU_SOUND, true},             {MENU_HELP, true},            {MENU_HELP_PAGE_1, true},
    {MENU_INSTRUCTIONS, true},      {MENU_QUIT_GAME_CONFIRM, true}, {MENU_ERASE_CONFIRM, true},
    {MENU_MINIGAME_OPTION, true},   {MENU_RESTART_MINIGAME_CONFIRM, true}, {MENU_RESTART_BOARD_CONFIRM, true},
};

// Marks an arrow position that no drawing has recorded. It lies far off either screen size, so a
// recorded row cannot be mistaken for it.
constexpr i32 kUnset = -12345;

} // namespace

using MEASURE = RENDERTEST;

TEST_F(MEASURE, MeasuringCanvasRecordsTheScreensArrows) {
    GAME* game = g();
    CANVAS* measure = game->pTouchMeasureCanvas_;
    ASSERT_NE(measure, nullptr);
    for (const auto& size : {std::pair<i32, i32>{480, 800}, std::pair<i32, i32>{800, 480}}) {
        turn(size.first, size.second);
        ASSERT_EQ(game->iScreenW_, size.first);
        for (const MENUCASE& c : kMenus) {
            open(c.menu, c.inGame);
            // Cleared before each of the two compared drawings, so that a position left by the
            // previous menu or by the screen drawing cannot pass for a new one.
            game->iArrowUpY_ = game->iArrowDownY_ = kUnset;
            game->frontend().menuRender(screen());
            const i32 up = game->iArrowUpY_, down = game->iArrowDownY_;
            game->iArrowUpY_ = game->iArrowDownY_ = kUnset;
            game->frontend().menuRender(measure);
            EXPECT_EQ(game->iArrowUpY_, up) << "menu " << c.menu << (c.inGame ? " in game " : " ") << size.first;
            EXPECT_EQ(game->iArrowDownY_, down) << "menu " << c.menu << (c.inGame ? " in game " : " ") << size.first;
            // A menu that records no arrows leaves kUnset both times and still compares equal.
            // These two must record one, which keeps the comparison from passing on unset values
            // alone.
            if (c.menu == MENU_ACHIEVEMENTS || c.menu == MENU_MINIGAME_SELECT) {
                EXPECT_NE(up, kUnset) << c.menu;
            }
            game->frontend().menuRender(screen());
            // Menu number, flag and orientation together keep the names apart: 480 < 800 gives
            // "-portrait", 800 < 480 fails and gives "-landscape".
            h().savePng("menu" + std::to_string(c.menu) + (c.inGame ? "-ingame" : "") +
                        (size.first < size.second ? "-portrait" : "-landscape"));
        }
    }
}
