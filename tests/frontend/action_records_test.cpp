// Every menu action that writes records, driven by taps through the menus,
// checked by what the save file holds right after it, as the next start
// reads it: the first start's language, the sound choice at the start and in the options, the language,
// the minigame option, the minigame chosen from the list, the exit, the
// erase of everything and the new game over a saved one in either mode.
#include "board/board.h"
#include "frontend/frontend.h"
#include "tests/support/boardgame.h"
#include "tests/support/human.h"
#include "tests/support/menuwalk.h"
#include "tests/support/savedgame.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A game brought to where an action is taken: from the menus, or a board
// game saved and left for its continue menu.
struct GAMEUP {
    std::unique_ptr<HARNESS> first;
    std::unique_ptr<MENUWALK> walk;
    std::unique_ptr<TURNBOARD> board;
    HARNESS& h() { return first ? *first : walk ? walk->h() : board->h(); }
    GAME* g() { return h().game(); }
};

// The very first start: no save file, the language menu.
std::unique_ptr<GAMEUP> atFirstStart() {
    auto up = std::make_unique<GAMEUP>();
    up->first = std::make_unique<HARNESS>();
    return up;
}

// The start's sound menu, its first choice still to make.
std::unique_ptr<GAMEUP> atStartSound() {
    auto up = std::make_unique<GAMEUP>();
    up->walk = std::make_unique<MENUWALK>();
    EXPECT_TRUE(up->walk->untilMenu(MENU_SOUND));
    return up;
}

std::unique_ptr<GAMEUP> atMain() {
    auto up = std::make_unique<GAMEUP>();
    up->walk = std::make_unique<MENUWALK>();
    EXPECT_TRUE(up->walk->untilMenu(MENU_MAIN));
    return up;
}

// Progress, statistics, an achievement and settings saved, for the erase.
std::unique_ptr<GAMEUP> atMainWithProgress() {
    auto up = atMain();
    GAME* g = up->g();
    g->iMgUnlockedMask_ = 0x7FF;
    g->iMgIntroSeenMask_ = 0x30;
    g->byBoardsUnlocked_ = 7;
    g->board().bTutorialDone_ = 1;
    g->psStats_[STAT_RENTS] = 5;
    g->pbyAchievements_[ACH_BUY_5] = ACH_SHOWN;
    g->byGameMode_ = 2;
    g->byMinigameChoice_ = 5;
    g->byMinigameOption_ = 2;
    g->optSetSoundMode(SOUND_MODE_MUSIC);
    for (i32 type : {SAVE_RECORD_SETTINGS, SAVE_RECORD_PROGRESS, SAVE_RECORD_ACHIEVEMENTS}) g->savWriteRecord(type);
    return up;
}

// A board game of the mode on board 1, saved and quit from the pause menu.
std::unique_ptr<GAMEUP> atSavedBoard(bool story) {
    auto up = std::make_unique<GAMEUP>();
    up->board = std::make_unique<TURNBOARD>();
    EXPECT_TRUE(up->board->start(story, 1));
    HUMAN human(&up->h());
    EXPECT_TRUE(human.leaveBoard());
    EXPECT_TRUE(human.untilMenu(story ? MENU_STORY_CONTINUE : MENU_SINGLE_CONTINUE));
    return up;
}

// Taps through menus: each step the menu to wait for and the item word to
// tap there.
using TAPS = std::vector<std::pair<i32, i32>>;

// What one field of the file holds before the action and after it.
struct HELD {
    const char* what;
    i64 (*field)(const GAME&);
    i64 before, after;
};

struct ACTIONROW {
    const char* action;
    std::unique_ptr<GAMEUP> (*start)();
    TAPS taps;
    std::vector<HELD> held;
};

constexpr i32 W = MENU_FIRST_ITEM; // the first item's word
constexpr i32 YES = W + 1;         // a confirm's yes

i64 soundMode(const GAME& g) { return g.iSoundMode_; }
i64 language(const GAME& g) { return g.iLanguageIndex_; }
i64 gameMode(const GAME& g) { return g.byGameMode_; }
i64 minigameChoice(const GAME& g) { return g.byMinigameChoice_; }
i64 minigameOption(const GAME& g) { return g.byMinigameOption_; }

} // namespace

TEST(ActionRecords, EachActionLeavesInTheFileWhatItSet) {
    const ACTIONROW rows[] = {
        {"the first start's language", atFirstStart, {{MENU_LANGUAGE, W}}, {{"language", language, -1, 0}}},
        {"the start's sound choice: music",
         atStartSound,
         {{MENU_SOUND, W + 1}},
         {{"sound mode", soundMode, SOUND_MODE_OFF, SOUND_MODE_MUSIC}}},
        {"the options' sound choice: effects",
         atMain,
         {{MENU_MAIN, W + 1}, {MENU_OPTIONS, W}, {MENU_SOUND, W + 2}},
         {{"sound mode", soundMode, SOUND_MODE_OFF, SOUND_MODE_EFFECTS}}},
        {"the options' language: the second",
         atMain,
         {{MENU_MAIN, W + 1}, {MENU_OPTIONS, W + 1}, {MENU_LANGUAGE, W + 1}},
         {{"language", language, 0, 1}}},
        {"the options' minigame option: the second",
         atMain,
         {{MENU_MAIN, W + 1}, {MENU_OPTIONS, W + 2}, {MENU_MINIGAME_OPTION, W + 1}},
         {{"minigame option", minigameOption, 0, 1}}},
        {"a minigame from the list: hole whack's second look",
         [] {
             auto up = atMain();
             up->g()->iMgUnlockedMask_ = ~0u;
             return up;
         },
         {{MENU_MAIN, W}, {MENU_GAME_MODE, W + 2}, {MENU_MINIGAME_SELECT, W + 11}},
         {{"minigame choice", minigameChoice, 0, 11}, {"game mode", gameMode, 0, 3}}},
        {"the exit, after the single-board mode was chosen",
         atMain,
         {{MENU_MAIN, W}, {MENU_GAME_MODE, W + 1}, {MENU_BOARD_SELECT, -1}, {MENU_GAME_MODE, -1}, {MENU_MAIN, W + 4},
          {MENU_EXIT_CONFIRM, YES}},
         {{"game mode", gameMode, 0, 2}}},
        {"the erase of everything",
         atMainWithProgress,
         {{MENU_MAIN, W + 1}, {MENU_OPTIONS, W + 3}, {MENU_ERASE_CONFIRM, YES}},
         {{"minigames unlocked", [](const GAME& g) -> i64 { return g.iMgUnlockedMask_; }, 0x7FF, 0},
          {"introductions seen", [](const GAME& g) -> i64 { return g.iMgIntroSeenMask_; }, 0x30, 0},
          {"boards unlocked", [](const GAME& g) -> i64 { return g.byBoardsUnlocked_; }, 7, 1},
          {"tutorial done", [](const GAME& g) -> i64 { return g.board().bTutorialDone_; }, 1, 0},
          {"a statistic", [](const GAME& g) -> i64 { return g.psStats_[STAT_RENTS]; }, 5, 0},
          {"an achievement", [](const GAME& g) -> i64 { return g.pbyAchievements_[ACH_BUY_5]; }, ACH_SHOWN, ACH_LOCKED},
          {"game mode", gameMode, 2, 0},
          {"minigame choice", minigameChoice, 5, 0},
          {"minigame option", minigameOption, 2, 0},
          {"sound mode, kept", soundMode, SOUND_MODE_MUSIC, SOUND_MODE_MUSIC},
          {"language, kept", language, 0, 0}}},
        {"a new story game over the saved one",
         [] { return atSavedBoard(true); },
         {{MENU_STORY_CONTINUE, W + 1}, {MENU_OVERWRITE_CONFIRM, YES}},
         {{"story saved", [](const GAME& g) -> i64 { return g.bStorySaved_; }, 1, 0},
          {"story board", [](const GAME& g) -> i64 { return g.byStoryBoard_; }, 1, 0}}},
        {"a new single-board game over the saved one",
         [] { return atSavedBoard(false); },
         {{MENU_SINGLE_CONTINUE, W + 1}, {MENU_OVERWRITE_CONFIRM, YES}},
         {{"single-board saved", [](const GAME& g) -> i64 { return g.bSingleSaved_; }, 1, 0},
          {"single board", [](const GAME& g) -> i64 { return g.bySingleBoard_; }, 1, 0}}},
    };
    for (const ACTIONROW& row : rows) {
        SCOPED_TRACE(row.action);
        const std::unique_ptr<GAMEUP> up = row.start();
        HUMAN human(&up->h());
        {
            const std::unique_ptr<GAME> saved = savedGame();
            for (const HELD& f : row.held) ASSERT_EQ(f.field(*saved), f.before) << f.what << ", before";
        }
        for (const auto& [menu, word] : row.taps) {
            ASSERT_TRUE(human.untilMenu(menu)) << "menu " << menu;
            ASSERT_TRUE(word < 0 ? human.back() : human.choose(word)) << "menu " << menu << " word " << word;
        }
        // The frame the last menu is left in, by the action.
        GAME* g = up->g();
        const i32 last = row.taps.back().first;
        for (int i = 0; i < 60 && g->iGameState_ == STATE_MENU && g->frontend().iMenu_ == last; ++i) up->h().tick();
        ASSERT_FALSE(g->iGameState_ == STATE_MENU && g->frontend().iMenu_ == last) << "the action was not taken";
        const std::unique_ptr<GAME> saved = savedGame();
        for (const HELD& f : row.held) EXPECT_EQ(f.field(*saved), f.after) << f.what;
    }
}
