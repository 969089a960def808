// Navigation over the visible items, the list window, the soft-key words
// that follow the selection, and selections that come from elsewhere.
#include "frontend/frontend.h"
#include "board/board.types.h"
#include "tests/frontend/frontend_fixture.h"

#include "platform/headless/headless.h"

#include <algorithm>

namespace {

struct NAVCASE {
    const char* name;
    const char* flags; // words 2..14 of the minigame list: . visible, h hidden, l locked
    i32 rows;
    i32 selection;
    i32 top; // -1: placed by the list window
    KEYMASK key;
    i32 wantSelection;
    i32 wantTop;
};

const NAVCASE kNav[] = {
    {"up on the first wraps to the last page", ".............", 5, 2, -1, KEY_UP, 14, 10},
    {"down on the last wraps to the top", ".............", 5, 14, -1, KEY_DOWN, 2, 2},
    {"down inside the window", ".............", 5, 2, -1, KEY_DOWN, 3, 2},
    {"down on the window's last row scrolls", ".............", 5, 6, 2, KEY_DOWN, 7, 3},
    {"up on the window's top row scrolls", ".............", 5, 6, 6, KEY_UP, 5, 5},
    {"down skips hidden items", "..hh.........", 5, 3, -1, KEY_DOWN, 6, 2},
    {"up skips hidden items", "..hh.........", 5, 6, 3, KEY_UP, 3, 3},
    {"a locked item is selectable", "..l..........", 5, 3, -1, KEY_DOWN, 4, 2},
    {"hidden at the end: down wraps", "........hhhhh", 5, 9, -1, KEY_DOWN, 2, 2},
    {"hidden at the start: up wraps", "hhhh.........", 5, 6, -1, KEY_UP, 14, 10},
    {"a list that fits wraps in place", "hhhhhhhh.....", 5, 14, -1, KEY_DOWN, 10, 10},
    {"no visible item: nothing moves", "hhhhhhhhhhhhh", 5, 1, -1, KEY_DOWN, 1, -1},
};

} // namespace

class NavTest : public MENUTEST, public ::testing::WithParamInterface<NAVCASE> {};

TEST_P(NavTest, Moves) {
    const NAVCASE& c = GetParam();
    pattern(MENU_MINIGAME_SELECT, c.flags, c.rows);
    g()->frontend().iMenuSelection_ = c.selection;
    g()->frontend().menuRecountItems();
    g()->frontend().menuPlaceWindow();
    if (c.top >= 0) g()->frontend().iMenuTop_ = c.top;
    press(c.key);
    g()->frontend().menuNavigate();
    EXPECT_EQ(g()->frontend().iMenuSelection_, c.wantSelection);
    EXPECT_EQ(g()->frontend().iMenuTop_, c.wantTop);
}

INSTANTIATE_TEST_SUITE_P(Patterns, NavTest, ::testing::ValuesIn(kNav),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

using WindowTest = MENUTEST;

TEST_F(WindowTest, KeepsTheSelectionOnScreen) {
    struct {
        const char* flags;
        i32 rows, selection, top, last;
    } cases[] = {
        {".............", 5, 8, 6, 10},   // entry 6: the middle row
        {".............", 5, 14, 10, 14}, // entry 12: entries 8-12
        {".............", 5, 2, 2, 6},
        {".............", 5, 3, 2, 6},
        {".............", 5, 13, 10, 14},
        {"..hh.........", 5, 7, 3, 9},    // hidden items are not rows
        {".....hhhhhhhh", 5, 6, 2, 6},    // everything fits: the window starts at the first
        {".............", 20, 9, 2, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags << " sel " << c.selection);
        pattern(MENU_MINIGAME_SELECT, c.flags, c.rows);
        g()->frontend().iMenuSelection_ = c.selection;
        g()->frontend().menuPlaceWindow();
        EXPECT_EQ(g()->frontend().iMenuTop_, c.top);
        EXPECT_EQ(g()->frontend().menuLastShownItem(), c.last);
    }
}

TEST_F(WindowTest, SelectionsFromElsewhereLandOnAVisibleItem) {
    struct {
        const char* flags;
        i32 selection, want;
    } cases[] = {
        {".............", -1, 2},  {".............", 1, 2},   {".............", 102, 14},
        {".............", 15, 14}, {"..h..........", 4, 3},   {"hh...........", 3, 4},
        {"...hhh.......", 6, 4},   {"hhhhhhhhhhhhh", 6, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags << " sel " << c.selection);
        pattern(MENU_MINIGAME_SELECT, c.flags, 5);
        g()->frontend().iMenuSelection_ = c.selection;
        g()->frontend().menuRecountItems();
        EXPECT_EQ(g()->frontend().iMenuSelection_, c.want);
    }
}

TEST_F(WindowTest, OpeningsPlaceTheSelection) {
    createMenus();
    // A confirmation opens on yes, or on no when asked.
    g()->frontend().menuOpenDefault(MENU_EXIT_CONFIRM, true);
    EXPECT_EQ(g()->frontend().iMenuSelection_, 3);
    EXPECT_TRUE(g()->frontend().menuWordHidden(2));
    // Every opening writes its three debug lines.
    const auto& lines = hlDebugLines();
    auto at = std::find(lines.rbegin(), lines.rend(), "MENU_CURRENT_LAST_ITEM_INDEX 4");
    ASSERT_NE(at, lines.rend());
    const size_t i = size_t(lines.rend() - at) - 1;
    ASSERT_LT(i + 2, lines.size());
    EXPECT_EQ(lines[i + 1], "iMaxSubitemsOnScreen_ " + std::to_string(g()->frontend().iMaxSubitemsOnScreen_));
    EXPECT_EQ(lines[i + 2], "iMenuItemsVisible_2");
    g()->frontend().menuOpenAt(MENU_EXIT_CONFIRM, 4);
    EXPECT_EQ(g()->frontend().iMenuSelection_, 4);
    // Saved values out of range reach the lists as selections.
    g()->byGameMode_ = 50;
    g()->frontend().menuRunAction(MENU_ACTION_PLAY);
    EXPECT_EQ(g()->frontend().iMenu_, MENU_GAME_MODE);
    EXPECT_EQ(g()->frontend().iMenuSelection_, 4);
    g()->byMinigameChoice_ = 100;
    g()->frontend().menuRunAction(MENU_ACTION_MODE_MINIGAMES);
    EXPECT_EQ(g()->frontend().iMenuSelection_, 14);
    g()->frontend().menuRunAction(MENU_ACTION_BACK);
    EXPECT_EQ(g()->frontend().iMenu_, MENU_GAME_MODE);
    EXPECT_EQ(g()->frontend().iMenuSelection_, 4);
}

using SoftKeyTest = MENUTEST;

TEST_F(SoftKeyTest, FollowTheSelection) {
    createMenus();
    // A locked board blanks the left soft key: neither it nor the action key
    // runs anything.
    g()->byBoardsUnlocked_ = 1;
    g()->frontend().menuOpenAt(MENU_BOARD_SELECT, 3);
    g()->iGameState_ = STATE_MENU;
    g()->iNextGameState_ = STATE_MENU;
    press(KEY_SOFT_LEFT);
    g()->frontend().menuUpdate();
    EXPECT_EQ(g()->frontend().aMenuItems[MENU_BOARD_SELECT][5], MENU_TEXT_NONE);
    EXPECT_EQ(g()->frontend().aMenuActions[MENU_BOARD_SELECT][5], MENU_ACTION_NONE);
    EXPECT_EQ(g()->iNextGameState_, STATE_MENU);
    g()->aKeysPressed_ = 0;
    press(KEY_ACTION);
    g()->frontend().menuUpdate();
    EXPECT_EQ(g()->iNextGameState_, STATE_MENU);
    // Board 0 is open: the key is OK again and the board loads.
    g()->aKeysPressed_ = KEY_UP;
    g()->frontend().menuUpdate();
    EXPECT_EQ(g()->frontend().iMenuSelection_, 2);
    g()->aKeysPressed_ = KEY_ACTION;
    g()->frontend().menuUpdate();
    EXPECT_EQ(g()->frontend().aMenuItems[MENU_BOARD_SELECT][5], MENU_TEXT_OK);
    EXPECT_EQ(g()->iNextGameState_, STATE_BOARD_LOADING);
    EXPECT_EQ(g()->iStartBoard_, 0);
    EXPECT_EQ(g()->bNewGame_, 1);

    // The main menu's exit key is blank while the exit item is selected.
    g()->frontend().menuOpenAt(MENU_MAIN, 6);
    g()->aKeysPressed_ = 0;
    g()->frontend().menuUpdate();
    EXPECT_EQ(g()->frontend().aMenuItems[MENU_MAIN][8], MENU_TEXT_NONE);
    g()->aKeysPressed_ = KEY_UP;
    g()->frontend().menuUpdate();
    EXPECT_EQ(g()->frontend().aMenuItems[MENU_MAIN][8], 210);
    EXPECT_EQ(g()->frontend().aMenuActions[MENU_MAIN][8], MENU_ACTION_EXIT);
}

TEST_F(SoftKeyTest, SelectNeverSelectsItself) {
    createMenus();
    g()->frontend().menuOpen(MENU_MAIN);
    // A selection on the left soft-key word, whose action is SELECT.
    g()->frontend().iMenuSelection_ = 7;
    g()->frontend().menuRunAction(MENU_ACTION_SELECT);
    EXPECT_EQ(g()->frontend().iMenu_, MENU_MAIN);
    EXPECT_EQ(g()->frontend().iMenuAction_, MENU_ACTION_SELECT);
}

using TransitionTest = MENUTEST;

// A change between two full-screen menus lasts as long as the background's
// transition animation, and ends however the data makes that animation.
TEST_F(TransitionTest, FullScreenChangeAlwaysEnds) {
    enum { NORMAL, LOOPS, NO_ACTOR, NO_ANIMATION, NEVER_FINISHES };
    struct {
        const char* name;
        int kind;
    } cases[] = {
        {"the sample's animation", NORMAL}, {"a looping animation", LOOPS},
        {"no background actor", NO_ACTOR},  {"an animation the bank lacks", NO_ANIMATION},
        {"one that never reports its end", NEVER_FINISHES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        createMenus();
        GAME* game = g();
        game->iGameState_ = game->iNextGameState_ = STATE_BOARD;
        game->frontend().menuOpen(MENU_MAIN);
        game->gameApplyState();
        ASSERT_EQ(game->iGameState_, STATE_MENU);
        const i32 rest = game->frontend().pMenuBack_->actGetAnimation();
        if (c.kind == LOOPS) {
            // The transition's held last step made a step of one update: the
            // animation loops, playing through in 5 updates.
            SPRITEBANK* bank = game->gameGetBank(14);
            ASSERT_NE(bank, nullptr);
            std::vector<s16>& times = bank->pStepTime_[size_t(rest + 2)];
            ASSERT_EQ(times.back(), 0);
            times.back() = 1;
        }
        game->frontend().menuOpen(MENU_GAME_MODE);
        ASSERT_EQ(game->iNextGameState_, STATE_MENU_TRANSITION);
        game->gameApplyState();
        ASSERT_EQ(game->frontend().pMenuBack_->actGetAnimation(), rest + 2);
        // The sample's animation: four steps of one update, then its held end.
        int expect = 5;
        if (c.kind == LOOPS) {
            ASSERT_EQ(game->frontend().pMenuBack_->bAnimLoops_, 1);
        } else if (c.kind == NO_ACTOR) {
            game->frontend().pMenuBack_.reset();
            expect = 1;
        } else if (c.kind == NO_ANIMATION) {
            game->frontend().pMenuBack_->iAnim_ = 200;
            expect = 1;
        } else if (c.kind == NEVER_FINISHES) {
            expect = 2000 / 63 + 1; // two seconds of frames
        }
        int frames = 0;
        while (game->iNextGameState_ == STATE_MENU_TRANSITION && frames < 100) {
            // An animation far longer than the screen change may take.
            if (c.kind == NEVER_FINISHES) game->frontend().pMenuBack_->iStep_ = 0;
            game->frontend().menuUpdateTransition();
            ++frames;
        }
        EXPECT_EQ(game->iNextGameState_, STATE_MENU);
        EXPECT_EQ(frames, expect);
        if (game->frontend().pMenuBack_ && c.kind != NO_ANIMATION) {
            EXPECT_EQ(game->frontend().pMenuBack_->actGetAnimation(), rest);
        }
        game->frontend().menuFreeBackground();
    }
}
