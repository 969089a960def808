// GLYPHSTRING: a counted string of 16-bit glyph indices of the current font.
// No terminator. Two values are special to drawing and layout: GLYPH_SKIP
// (draws nothing, takes no room) and GLYPH_NEWLINE (a line break); the string
// itself treats every value alike.
#pragma once

#include "engine/types.h"

#include <vector>

constexpr u16 GLYPH_SKIP = 0xFFFF;
constexpr u16 GLYPH_NEWLINE = 0xFFFE;

class GLYPHSTRING {
public:
    std::vector<u16> pGlyphs_;  // owned; empty for a string of length 0
    i32 iLength_ = 0;

    // length zero glyphs (a negative length counts as 0).
    void strConstruct(i32 length);
    // The same length and a copy of the other's glyphs.
    void strCopyConstruct(const GLYPHSTRING& other);
    // The glyph at the position; GLYPH_SKIP outside the string.
    u16 strGetAt(i32 position) const;
    // Stores the glyph; outside the string it changes nothing and writes a
    // diagnostic line.
    void strSetAt(i32 position, u16 glyph);
    // Frees the glyphs.
    void strDestroy();
    // strDestroy, then releases the record (one made with new); null does
    // nothing.
    static void strDelete(GLYPHSTRING* string);
};
