// Types and constants of the front end; included by frontend/frontend.h
// before the class body.
#pragma once

#include "engine/spritebank.h"
#include "engine/types.h"
#include "game/core/core.types.h"

#include <array>
#include <vector>

class IMAGE;

// --- menu ids --------------------------------------------------------------
enum : i32 {
    MENU_NONE = -1,
    MENU_LANGUAGE = 0,
    MENU_SOUND = 1,
    MENU_MAIN = 2,
    MENU_OPTIONS = 3,
    MENU_HELP = 4,
    MENU_HELP_PAGE_1 = 5,
    MENU_HELP_PAGE_2 = 6,
    MENU_HELP_PAGE_3 = 7,
    MENU_HELP_PAGE_4 = 8,
    MENU_INSTRUCTIONS = 9,
    MENU_HELP_OPTIONS = 10,
    MENU_HELP_PAGE_7 = 11,
    MENU_HELP_PAGE_8 = 12,
    MENU_ACHIEVEMENTS = 13,
    MENU_EMPTY = 14,
    MENU_EXIT_CONFIRM = 15,
    MENU_QUIT_GAME_CONFIRM = 16,
    MENU_PAUSE = 17,
    MENU_GAME_MODE = 18,
    MENU_MINIGAME_SELECT = 19,
    MENU_STORY_CONTINUE = 20,
    MENU_SINGLE_CONTINUE = 21,
    MENU_PLAYER_SELECT = 22,
    MENU_BOARD_SELECT = 23,
    MENU_OVERWRITE_CONFIRM = 24,
    MENU_RESULTS = 25,
    MENU_ERASE_CONFIRM = 26,
    MENU_MINIGAME_OPTION = 27,
    MENU_RESTART_MINIGAME_CONFIRM = 28,
    MENU_RESTART_BOARD_CONFIRM = 29,
    MENU_TOGGLE = 30,
    MENU_COUNT = 31,
    // The minigame list under the name the session's first form uses.
    MENU_MINIGAMES = MENU_MINIGAME_SELECT,
};

// --- menu actions ----------------------------------------------------------
enum : i32 {
    MENU_ACTION_NONE = 0,
    MENU_ACTION_SELECT = 1,
    MENU_ACTION_BACK = 2,
    MENU_ACTION_YES = 3,
    MENU_ACTION_NO = 4,
    MENU_ACTION_SET_SOUND = 5,
    MENU_ACTION_OPTIONS = 7,
    MENU_ACTION_HELP = 8,
    MENU_ACTION_SOUND = 9,
    MENU_ACTION_ERASE_DATA = 10,
    MENU_ACTION_MINIGAME_OPTION = 11,
    MENU_ACTION_SET_MINIGAME_OPTION = 12,
    MENU_ACTION_HELP_PAGE_1 = 13,
    MENU_ACTION_HELP_PAGE_2 = 14,
    MENU_ACTION_HELP_PAGE_3 = 15,
    MENU_ACTION_HELP_PAGE_4 = 16,
    MENU_ACTION_INSTRUCTIONS = 17,
    MENU_ACTION_HELP_OPTIONS = 18,
    MENU_ACTION_HELP_PAGE_7 = 19,
    MENU_ACTION_HELP_PAGE_8 = 20,
    MENU_ACTION_ACHIEVEMENTS = 21,
    MENU_ACTION_EXIT = 22,
    MENU_ACTION_LANGUAGE = 24,
    MENU_ACTION_SET_LANGUAGE = 25,
    MENU_ACTION_QUIT_GAME = 26,
    MENU_ACTION_PLAY = 27,
    MENU_ACTION_START_BOARD = 28,
    MENU_ACTION_START_MINIGAME = 29,
    MENU_ACTION_RESUME = 30,
    MENU_ACTION_RESTART = 31,
    MENU_ACTION_MODE_STORY = 32,
    MENU_ACTION_MODE_SINGLE = 33,
    MENU_ACTION_MODE_MINIGAMES = 34,
    MENU_ACTION_NEW_GAME = 35,
    MENU_ACTION_START_NEW = 36,
    MENU_ACTION_SET_BOARD = 37,
    MENU_ACTION_RESULTS_OK = 38,
};

// --- menu types and layouts --------------------------------------------------
enum : i32 {
    MENU_TYPE_LIST = 0,
    MENU_TYPE_TEXT_PAGE = 1,
    MENU_TYPE_INSTRUCTIONS = 2,
    MENU_TYPE_MESSAGE = 3,
    MENU_TYPE_CONFIRM = 4,
    MENU_TYPE_PLAYER_SELECT = 5,
    MENU_TYPE_ACHIEVEMENTS = 6,
    MENU_TYPE_RESULTS = 7,
};

enum : i32 {
    MENU_LAYOUT_FULL = 0,
    MENU_LAYOUT_PANEL = 1,
    MENU_LAYOUT_RESULTS = 2,
};

// --- item words ----------------------------------------------------------------
// Word 0 of a record is N, the last used word; word 1 the title; words 2 ..
// N-2 the items; N-1 and N the left and right soft-key labels.
constexpr i32 MENU_RECORD_WORDS = 25;
constexpr i32 MENU_FIRST_ITEM = 2; // the word of the first item: item n is word n + 2
constexpr i32 MENU_ITEM_TEXT = 0x7FF;
constexpr i32 MENU_ITEM_LOCKED = 0x800;
constexpr i32 MENU_ITEM_HIDDEN = 0x1000;

// Text ids with a fixed role in the menus.
enum : i32 {
    MENU_TEXT_YES = 123,
    MENU_TEXT_NO = 124,
    MENU_TEXT_OK = 131,
    MENU_TEXT_BACK = 133,
    MENU_TEXT_NONE = 154,
    // Entry e of the minigame list is named by text 158 + e; its instruction
    // page reads texts 295 + 3e and 334 + e.
    MENU_TEXT_MINIGAME_NAMES = 158,
    MENU_TEXT_INSTRUCTIONS = 295,
    MENU_TEXT_INSTRUCTIONS_END = 334,
};
// The packs hold those texts for 13 entries (names 158-170, pages 295-331 and
// 334-346); the text after each run has another role, so a longer list needs
// texts of its own before it can grow.
static_assert(MINIGAME_LIST_ENTRIES == 13, "the minigame list's names and instruction pages need texts for every entry");

// List rows are this many pixels apart whatever the line height.
constexpr i32 MENU_ROW_PITCH = 80;
// Entries of each of the two history stacks.
constexpr i32 MENU_HISTORY_DEPTH = 4;
// The most languages the language menu's record holds (N = L + 3 <= 24).
constexpr i32 MENU_MAX_LANGUAGES = MENU_RECORD_WORDS - 4;

using MENUITEMS = std::array<std::array<i32, MENU_RECORD_WORDS>, MENU_COUNT>;
using MENUACTIONS = std::array<std::array<s8, MENU_RECORD_WORDS>, MENU_COUNT>;

// The catalogue as every new game starts from it.
MENUITEMS menuInitialItems();
MENUACTIONS menuInitialActions();

// --- splash and title --------------------------------------------------------------
constexpr i32 TTL_SPLASH_MS = 3000;

// Fills in the handler records and hooks of the front end (its handlers.cpp).
struct GAMEHANDLERS;
void menuFillHandlers(GAMEHANDLERS* handlers);

// The in-game panel's background (the opaque fill, the frame and the title
// frame) as last drawn, with what it was drawn from: the screen and frame
// rectangles, the frame bank's tables and skin, its sheet's index bytes and
// the sheet's colours. A frame drawn from the same gets these pixels copied
// instead of its tiles drawn again; the bank read again from the same entry
// is the same.
struct MENUPANELPICTURE {
    std::vector<i64> aKey;     // the rectangles, the skin, the sheet's size and colour key
    SPRITETABLES aTables;      // the frame bank's tables
    std::vector<u8> aSheet;    // the sheet's index bytes, row after row
    std::vector<u16> aColours; // the sheet's palette entries the draws use
};

