// The sample font: rendering and the glyph sheet entry.
#pragma once

#include "tools/writers/font.h"

#include <string>
#include <vector>

struct GENFONT {
    FONTDESC desc;                 // metrics and one record per glyph of the map
    int sheetW = 0;
    int sheetH = 0;
    std::vector<uint8_t> pixels;   // palette indexes, rows top to bottom
    std::vector<uint32_t> palette; // 0xRRGGBB; entry 0 is the colour key
};

// Renders every character of the map; false with a message when the face
// cannot be opened or a character cannot be rendered.
bool genRenderSampleFont(const std::string& fontFile, const std::vector<uint16_t>& codes, GENFONT* out,
                         std::string* err);
// The glyph sheet as an indexed-picture entry (raw kind, one bank).
std::vector<u8> genFontSheetEntry(const GENFONT& font);
