// Writer of the font pack set "fn": the character map (entry 0) and the
// metrics entry of one font (entry 2f+1). All numbers are big-endian. The
// glyph sheet (entry 2f+2) is an indexed picture, written by palimage.h.
#pragma once

#include "engine/types.h"

#include <vector>

// Sheet positions take two bytes instead of one.
constexpr u16 FONTW_SHEET_X16 = 0x8000;
constexpr u16 FONTW_SHEET_Y16 = 0x4000;

struct FONTGLYPHDESC {
    u16 glyph = 0;
    s8 width = 0;
    s8 height = 0;
    u16 sheetX = 0;
    u16 sheetY = 0;
    s8 baseline = 0; // from the top of the glyph's box down to the baseline
};

struct FONTCOMPOSITEDESC {
    u16 glyph = 0;
    s8 width = 0;
    s8 height = 0;
    s8 baseline = 0;
    u16 part[2] = {0, 0}; // the two component glyphs
    s8 dx[2] = {0, 0};
    s8 dy[2] = {0, 0};
};

struct FONTDESC {
    bool tagged = false; // "FAC" in front: composite records follow the glyph records
    s8 lineHeight = 0;
    s8 baseline = 0;
    s8 spaceWidth = 0;
    s8 spacing = 0;
    u16 flags = 0; // FONTW_SHEET_X16 / FONTW_SHEET_Y16; other bits are written as given
    std::vector<FONTGLYPHDESC> glyphs;
    std::vector<FONTCOMPOSITEDESC> composites; // written only when tagged
};

// Entry 0: the count and the character code of every glyph index.
std::vector<u8> fontWriteCharMap(const std::vector<u16>& codes);
// Entry 2f+1: header, glyph records and (tagged) composite records. Sheet
// positions are written in one byte unless the flags ask for two; a position
// above 255 without its flag is cut to its low byte.
std::vector<u8> fontWriteMetrics(const FONTDESC& font);
// The format flags that the sheet positions of these glyphs need.
u16 fontSheetFlags(const std::vector<FONTGLYPHDESC>& glyphs);
