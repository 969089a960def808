// Writer of the "fn" character map and font metrics entries.
#include "tools/writers/font.h"

namespace {
// Serialises a font's character map and metrics, with 16-bit values high byte first. Nothing is
// range-checked: values are cut to their field. The metrics writer takes the width of the sheet
// coordinates from font.flags as given, so those flags must cover what fontSheetFlags finds for
// the same glyphs.
void putU8(std::vector<u8>& out, unsigned v) { out.push_back(static_cast<u8>(v)); }
void putU16(std::vector<u8>& out, unsigned v) {
    out.push_back(static_cast<u8>(v >> 8));
    out.push_back(static_cast<u8>(v));
}
} // namespace

std::vector<u8> fontWriteCharMap(const std::vector<u16>& codes) {
    std::vector<u8> out;
    putU16(out, static_cast<unsigned>(codes.size()));
    for (u16 c : codes) putU16(out, c);
    return out;
}

// One glyph beyond 255 widens that coordinate for the whole font, because the records have a
// single layout. X and Y are decided separately.
u16 fontSheetFlags(const std::vector<FONTGLYPHDESC>& glyphs) {
    u16 flags = 0;
    for (const FONTGLYPHDESC& g : glyphs) {
        if (g.sheetX > 255) flags |= FONTW_SHEET_X16;
        if (g.sheetY > 255) flags |= FONTW_SHEET_Y16;
    }
    return flags;
}

std::vector<u8> fontWriteMetrics(const FONTDESC& font) {
    std::vector<u8> out;
    if (font.tagged) {
        out.push_back('F');
        out.push_back('A');
        out.push_back('C');
    }
    putU8(out, static_cast<u8>(font.lineHeight));
    putU8(out, static_cast<u8>(font.baseline));
    putU8(out, static_cast<u8>(font.spaceWidth));
    putU8(out, static_cast<u8>(font.spacing));
    putU16(out, static_cast<unsigned>(font.glyphs.size()));
    // The composite count exists only in the tagged form, making its header 13 bytes against 8. An
    // untagged font's composites are not written at all.
    if (font.tagged) putU16(out, static_cast<unsigned>(font.composites.size()));
    putU16(out, font.flags);
    for (const FONTGLYPHDESC& g : font.glyphs) {
        putU16(out, g.glyph);
        putU8(out, static_cast<u8>(g.width));
        putU8(out, static_cast<u8>(g.height));
        // Without the flag only the low byte survives: 300 would be stored as 44. A glyph record
        // is 7 bytes, or 9 with both flags set.
        if (font.flags & FONTW_SHEET_X16) putU16(out, g.sheetX); else putU8(out, g.sheetX & 0xFF);
        if (font.flags & FONTW_SHEET_Y16) putU16(out, g.sheetY); else putU8(out, g.sheetY & 0xFF);
        putU8(out, static_cast<u8>(g.baseline));
    }
    if (font.tagged) {
        for (const FONTCOMPOSITEDESC& c : font.composites) {
            putU16(out, c.glyph);
            putU8(out, static_cast<u8>(c.width));
            putU8(out, static_cast<u8>(c.height));
            putU8(out, static_cast<u8>(c.baseline));
            // A composite has exactly two parts, giving 5 + 2 * 4 = 13 bytes. Negative offsets go
            // out as two's complement, -1 as 0xFF.
            for (int k = 0; k < 2; ++k) {
                putU16(out, c.part[k]);
                putU8(out, static_cast<u8>(c.dx[k]));
                putU8(out, static_cast<u8>(c.dy[k]));
            }
        }
    }
    return out;
}
