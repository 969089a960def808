// Types and constants of fonts, text packs and text layout; included by
// game/game.h before the class body.
#pragma once

#include "engine/glyphstring.h"
#include "engine/owned.h"
#include "engine/types.h"
#include "game/text/fontdata.h"
#include "game/text/txtsdata.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// Anchor flags of one-line text drawing (the bit values of the drawing flags).
enum : i32 {
    TEXT_ANCHOR_HCENTER = 0x4,
    TEXT_ANCHOR_VCENTER = 0x8,
    TEXT_ANCHOR_LEFT = 0x10,
    TEXT_ANCHOR_RIGHT = 0x20,
    TEXT_ANCHOR_TOP = 0x40,
    TEXT_ANCHOR_BOTTOM = 0x80,
    TEXT_ANCHOR_BASELINE = 0x100,
};

constexpr i32 FONT_SLOT_COUNT = 2;
constexpr i32 TEXT_TEMPLATE_COUNT = 64;
constexpr i32 TEXT_VARIABLE_COUNT = 31;
constexpr i32 TEXT_PACK_COUNT = 6;
constexpr i32 TEXT_LAYOUT_CACHE = 5;
constexpr i32 TEXT_VARIABLE_MAX = 255; // characters of a default value
// Composite glyphs may nest; deeper chains (or a glyph that contains itself)
// stop drawing here.
constexpr i32 FONT_COMPOSITE_DEPTH = 4;

// The line-break record of a text: [0] 5 + 2 x lines, [1] the text id (-1 for
// a bare glyph string), [2] the width it was broken for, [3] the letter
// spacing, [4] the font, then per line k: [5 + 2k] its last glyph
// (inclusive) and [6 + 2k] its width. Entries are 32-bit, so long strings
// index safely.
using LINEBREAKS = std::vector<i32>;

class PALIMAGE;
using FONTSHEET = OWNEDPTR<PALIMAGE>;
using GLYPHSTRINGPTR = std::unique_ptr<GLYPHSTRING>;

// Glyphs of a string that are really there (0 for none).
inline i32 txtStringLength(const GLYPHSTRING* s) {
    return s ? std::min<i32>(s->iLength_, i32(s->pGlyphs_.size())) : 0;
}

// --- text pages ------------------------------------------------------------------
// One line of a text page: the text and the line of that text's wrapping.
struct TEXTLINE {
    i32 iTextId_ = 0;
    i32 iLine_ = 0;
};

constexpr i32 TEXT_PAGE_MAX_LINES = 200;

// The text page's lines alone on a colour-keyed picture of the screen's
// size, with what they are drawn from: the page's place, lines and scroll,
// the font and its colours, the texts' glyphs. The picture is made a step a
// frame (its fill, its lines in parts, the search for its bounds in bands);
// once made, a frame drawn from the same gets its glyphs copied instead of
// each glyph drawn again.
struct TEXTPAGEPICTURE {
    std::vector<i64> aKey;     // the place, the lines shown, the font's identity and metrics
    std::vector<u16> aValues;  // the font sheet's colours, then each text's length and glyphs
    i32 iStep_ = 0;            // steps of the making taken; -1 before it began
    i32 iLeft_ = 0, iTop_ = 0, iRight_ = 0, iBottom_ = 0; // the drawn pixels' bounds, right and bottom past them
};
