// Types and constants of the sound manager and the sound options; included
// by game/game.h before the class body.
#pragma once

#include "engine/owned.h"
#include "engine/types.h"

class WAVEPLAYER;

// A sound id is the kind bit plus the sound number n (0..SOUND_COUNT-1),
// which selects the file "a<n>.wav". The music bit alone decides how a
// request is treated.
constexpr i32 SOUND_ID_MUSIC = 0x8000;
constexpr i32 SOUND_ID_EFFECT = 0x4000;
constexpr i32 SOUND_ID_ALT_NAME = 0x2000; // reserved: no sound has it
constexpr i32 SOUND_COUNT = 41;

// Sounds that more than one screen plays.
constexpr i32 SOUND_MENU_MUSIC = SOUND_ID_MUSIC + 0;       // the menus' music
constexpr i32 SOUND_BOARD_MUSIC = SOUND_ID_MUSIC + 1;      // the board's music
constexpr i32 SOUND_MENU_TRANSITION = SOUND_ID_EFFECT + 40; // a menu slides over another
constexpr i32 SOUND_COOKIE = SOUND_ID_EFFECT + 5;           // a cookie collected, a grab
constexpr i32 SOUND_JUMP = SOUND_ID_EFFECT + 13;
constexpr i32 SOUND_SWISH = SOUND_ID_EFFECT + 14;           // a swing, a strike
constexpr i32 SOUND_BUMP = SOUND_ID_EFFECT + 16;            // a bump, a hit, a crash
constexpr i32 SOUND_POP = SOUND_ID_EFFECT + 20;             // a catch, a burst
constexpr i32 SOUND_JINGLE = SOUND_ID_EFFECT + 23;          // an achievement, a P-cookie won
constexpr i32 SOUND_KNOCKED_OUT = SOUND_ID_EFFECT + 30;     // a player knocked down or out

// Play arguments: -1 loops, any other value plays once.
constexpr i32 SOUND_ONCE = 1;
constexpr i32 SOUND_LOOP = -1;

// Sound modes (the settings' choice) and their text ids.
enum : i32 {
    SOUND_MODE_OFF = 0,
    SOUND_MODE_MUSIC = 1,
    SOUND_MODE_EFFECTS = 2,
    SOUND_MODE_BOTH = 3,
};
constexpr i32 SOUND_MODE_TEXT_OFF = 148;
constexpr i32 SOUND_MODE_TEXT_MUSIC = 149;
constexpr i32 SOUND_MODE_TEXT_EFFECTS = 150;
constexpr i32 SOUND_MODE_TEXT_BOTH = 151;

