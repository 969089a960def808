// Types and constants of the framed boxes, player panels and HUD numbers;
// included by game/game.h before the class body.
#pragma once

#include "engine/types.h"

// Colours of the framed box (0xRRGGBB; a top byte has no effect).
constexpr u32 HUD_BOX_FILL = 0xB4EBDB81;
constexpr u32 HUD_BOX_BAND = 0xEBDB81;
constexpr u32 HUD_BOX_OUTLINE = 0x4C2814;
constexpr u32 HUD_BOX_HIGHLIGHT = 0xFAEB8D;
constexpr u32 HUD_BOX_SHADE = 0xC7BA73;

constexpr i32 HUD_PANEL_COLOUR_COUNT = 6;

// The HUD's number glyphs (bank HUD_DIGIT_BANK): animation 18 + d for the
// digit d.
constexpr i32 HUD_DIGIT_ANIM = 18;
constexpr i32 HUD_DIGIT_GLYPHS = 12;

// Frames of a pop-in, counted down to 0.
constexpr i32 HUD_POPIN_FRAMES = 6;
// Display time of a cookie or P-cookie change, and the time below which it
// is no longer shown.
constexpr i32 HUD_POPUP_TIME = 5000;
constexpr i32 HUD_POPUP_END = 1000;

// Entries of a player's change popups.
enum : i32 {
    HUD_POPUP_PCOOKIES = 0,
    HUD_POPUP_COOKIES = 1,
};
