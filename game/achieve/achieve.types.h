// Statistics counters, achievements and their tables.
#pragma once

#include "engine/types.h"
#include "game/sound/sound.types.h"

// The statistics counters (psStats_), all signed 16-bit.
enum : i32 {
    STAT_BOARD_WINS = 0,
    STAT_MINIGAME_WINS = 1,
    STAT_LAP_LEADS = 2,
    STAT_STORY_COMPLETIONS = 3,
    STAT_PLAYED_MASK = 4,
    STAT_WON_MASK = 5,
    STAT_WIN_STREAK = 6,
    STAT_LOSS_STREAK = 7,
    STAT_COOKIES = 8,
    STAT_PCOOKIES = 9,
    STAT_PROPERTIES_BOUGHT = 10,
    STAT_TAKEOVERS = 11,
    STAT_RENTS = 12,
    STAT_COOKIES_STOLEN = 13,
    STAT_PCOOKIE_USES = 14, // -1 marks a board won without spending any
    STAT_BOSS_MASK = 15,
    STAT_FIRST_LAP_MASK = 16,
    STAT_ALL_PROPERTIES = 17,
    STAT_COUNT = 18,
};

// The achievements (pbyAchievements_); achievement a's text is text a.
enum : i32 {
    ACH_BOARD_WIN_1 = 0,
    ACH_BOARD_WIN_5 = 1,
    ACH_MINIGAME_WIN_5 = 2,
    ACH_MINIGAME_WIN_25 = 3,
    ACH_LAP_LEAD = 4,
    ACH_STORY_COMPLETE = 5,
    ACH_PLAYED_10 = 6,
    ACH_WON_10 = 7,
    ACH_WIN_STREAK_3 = 8,
    ACH_LOSS_STREAK_3 = 9,
    ACH_COOKIES_100 = 10,  // its popup opens only on the board
    ACH_COOKIES_1000 = 11, // likewise
    ACH_PCOOKIES_10 = 12,
    ACH_PCOOKIES_50 = 13,
    ACH_BUY_5 = 14,
    ACH_BUY_25 = 15,
    ACH_TAKEOVER_5 = 16,
    ACH_TAKEOVER_25 = 17,
    ACH_RENT_5 = 18,
    ACH_RENT_25 = 19,
    ACH_STEAL_100 = 20,
    ACH_NO_PCOOKIE_WIN = 21,
    ACH_FIRST_LAP_BOARD0 = 22,
    ACH_FIRST_LAP_BOARD1 = 23,
    ACH_FIRST_LAP_BOARD2 = 24,
    ACH_ALL_PROPERTIES = 25,
    ACH_BOSS_0 = 26,
    ACH_BOSS_1 = 27,
    ACH_BOSS_2 = 28,
    ACH_COUNT = 29,
};

// States of an achievement.
enum : u8 {
    ACH_LOCKED = 0,
    ACH_UNLOCKED = 1, // reached, its popup not yet confirmed
    ACH_SHOWN = 2,
};

// No popup open (byAchPopup_).
constexpr s8 ACH_POPUP_NONE = -1;
// The popup's title text and jingle.
constexpr i32 ACH_POPUP_TITLE_TEXT = 199;
constexpr i32 ACH_JINGLE = SOUND_JINGLE;

// Threshold of each achievement's rule.
inline constexpr s16 aAchThresholds[ACH_COUNT] = {
    1, 5, 5, 25, 1, 1, 10, 10, 3, 3, 100, 1000, 10, 50, 5,
    25, 5, 25, 5, 25, 100, -1, 1, 2, 4, 1, 1, 2, 4,
};

// Medal class of each achievement (0, 1 or 2).
inline constexpr s8 aAchMedals[ACH_COUNT] = {
    0, 2, 1, 1, 1, 2, 2, 1, 1, 0, 0, 2, 1, 2, 0,
    2, 0, 1, 0, 1, 2, 2, 1, 1, 1, 2, 0, 1, 2,
};

// 1: the achievements list shows a progress value while it is not shown.
inline constexpr u8 aAchShowsProgress[ACH_COUNT] = {
    1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0,
};
