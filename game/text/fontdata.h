// Readers of the font pack set "fn" over (data, size): the character map
// (entry 0) and the metrics and glyph records of one font (entry 2f+1). All
// numbers are big-endian. Every index read from the data is checked against
// its table: a record naming a glyph outside the map is refused, and a short
// entry keeps the records that are whole.
#pragma once

#include "engine/types.h"

#include <string>
#include <vector>

constexpr u16 FONT_EXTRA_SYMBOL = 182;
constexpr i32 FONT_FLAG_SHEET_X16 = 0x8000;
constexpr i32 FONT_FLAG_SHEET_Y16 = 0x4000;

// The tables of one font slot, one entry per glyph index (the component
// tables have two entries per composite record).
struct FONTGLYPHARRAYS {
    std::vector<s8> pHeights_;
    std::vector<s8> pWidths_;
    std::vector<s8> pBaselines_;
    std::vector<s8> pComponentDx_;
    std::vector<s8> pComponentDy_;
};
struct FONTCOMPONENTARRAYS {
    std::vector<s16> pGlyphs_;
};
struct FONTSHEETPOS {
    std::vector<u16> psX_;
    std::vector<u16> psY_;
};
struct FONTMETRICS {
    i32 iSpaceWidth_ = 0;
    i32 iSpacing_ = 0;
    i32 iLineHeight_ = 0;
    i32 iBaseline_ = 0;
    i32 iCompositeCount_ = 0;
    i32 iFormatFlags_ = 0;
};

// One parsed metrics entry.
struct FONTPARSED {
    FONTGLYPHARRAYS glyphs;
    FONTCOMPONENTARRAYS components;
    FONTSHEETPOS sheet;
    std::vector<s16> composite; // first component of each glyph, -1 for a simple glyph
    FONTMETRICS metrics;
    i32 iRecordCount_ = 0;      // R as the header says
    i32 iRefused_ = 0;          // records refused (bad glyph index or cut short)
};

// Entry 0: n codes, then the extra glyph FONT_EXTRA_SYMBOL appended (n + 1
// codes in all). False for an entry shorter than its count says.
bool fontParseCharMap(const u8* data, size_t size, std::vector<u16>* codes);

// Entry 2f+1 for a map of glyphCount glyphs (n + 1). False, with the reason,
// when the header is short or there are no glyphs. A line height below 1 is
// raised to 1. Glyphs 0 and 1 are simple and as wide as a space.
bool fontParseMetrics(const u8* data, size_t size, i32 glyphCount, FONTPARSED* out, std::string* why);
