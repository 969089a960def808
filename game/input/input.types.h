// Logical keys and touch phases.
//
// A key mask is 64 bits, one bit per logical key. Only the touch-to-key
// translation fills the masks.
#pragma once

#include "engine/types.h"

using KEYMASK = u64;

constexpr KEYMASK KEY_0 = 0x1;
constexpr KEYMASK KEY_1 = 0x2;
constexpr KEYMASK KEY_2 = 0x4;
constexpr KEYMASK KEY_3 = 0x8;
constexpr KEYMASK KEY_4 = 0x10;
constexpr KEYMASK KEY_5 = 0x20;
constexpr KEYMASK KEY_6 = 0x40;
constexpr KEYMASK KEY_7 = 0x80;
constexpr KEYMASK KEY_8 = 0x100;
constexpr KEYMASK KEY_9 = 0x200;
constexpr KEYMASK KEY_POUND = 0x400;
constexpr KEYMASK KEY_STAR = 0x800;
constexpr KEYMASK KEY_SOFT_LEFT = 0x1000;
constexpr KEYMASK KEY_SOFT_RIGHT = 0x2000;
constexpr KEYMASK KEY_ACTION = 0x4000;
constexpr KEYMASK KEY_LEFT = 0x8000;
constexpr KEYMASK KEY_RIGHT = 0x10000;
constexpr KEYMASK KEY_UP = 0x20000;
constexpr KEYMASK KEY_DOWN = 0x40000;
constexpr KEYMASK KEY_BACK = 0x80000;
// The letters: KEY_A is bit 20, KEY_Z bit 45.
constexpr KEYMASK KEY_A = KEYMASK(1) << 20;
constexpr KEYMASK keyLetter(char c) { return KEY_A << (c - 'A'); }
constexpr KEYMASK KEY_CONFIRM = KEY_ACTION | KEY_5;   // 0x4020
constexpr KEYMASK KEY_SELECT = KEY_ACTION | KEY_SOFT_LEFT; // 0x5000
constexpr i32 KEY_COUNT = 51;

// Touch phases.
enum : i32 {
    TOUCH_NONE = 0,
    TOUCH_PRESSED = 1,
    TOUCH_HELD = 2,
    TOUCH_RELEASED = 3,
};
