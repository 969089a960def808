// Readers of the font character map and font metrics entries.
#include "game/text/fontdata.h"

#include "engine/bytereader.h"

// Fills codes so that a code's position is its glyph index. With n = 3, six bytes must follow the
// count, and the result holds four codes, the extra symbol at index 3. The size is checked before
// anything is reserved or read, so an entry shorter than its count leaves the list empty.
bool fontParseCharMap(const u8* data, size_t size, std::vector<u16>* codes) {
    codes->clear();
    BYTEREADER r(data, size);
    const u16 n = r.u16be();
    if (!r.has(size_t(n) * 2)) return false;
    codes->reserve(size_t(n) + 1);
    for (u16 i = 0; i < n; ++i) codes->push_back(r.u16be());
    codes->push_back(FONT_EXTRA_SYMBOL);
    return r.ok();
}

// Reads the header, sizes the tables by the map, then fills them from the simple and the composite
// records. The result is reset first, so nothing of an earlier font stays. A refused record does
// not make the call fail: it is only counted in iRefused_.
bool fontParseMetrics(const u8* data, size_t size, i32 glyphCount, FONTPARSED* out, std::string* why) {
    *out = FONTPARSED{};
    if (glyphCount < 1) {
        *why = "no character map";
        return false;
    }
    BYTEREADER r(data, size);
    const bool tagged = size >= 3 && data[0] == 'F' && data[1] == 'A' && data[2] == 'C';
    if (tagged) r.skip(3);
    FONTMETRICS& m = out->metrics;
    m.iLineHeight_ = r.s8v();
    m.iBaseline_ = r.s8v();
    m.iSpaceWidth_ = r.s8v();
    m.iSpacing_ = r.s8v();
    out->iRecordCount_ = r.u16be();
    // Only a tagged entry carries this field, so it must be read here, between the record count
    // and the flags, or the flags would come from the wrong bytes.
    m.iCompositeCount_ = tagged ? r.u16be() : 0;
    m.iFormatFlags_ = r.u16be();
    if (!r.ok()) {
        *why = "the font header is cut short";
        return false;
    }
    // A line height below 1 would make every line pitch 0 or negative.
    if (m.iLineHeight_ < 1) m.iLineHeight_ = 1;

    const size_t count = size_t(glyphCount);
    FONTGLYPHARRAYS& g = out->glyphs;
    // Sized by the map and not by the record count, so a glyph without a record still has valid
    // entries: zero sizes and no composite.
    g.pWidths_.assign(count, 0);
    g.pHeights_.assign(count, 0);
    g.pBaselines_.assign(count, 0);
    out->sheet.psX_.assign(count, 0);
    out->sheet.psY_.assign(count, 0);
    out->composite.assign(count, -1);
    const size_t k = size_t(m.iCompositeCount_);
    if (k > 0) {
        out->components.pGlyphs_.assign(2 * k, 0);
        g.pComponentDx_.assign(2 * k, 0);
        g.pComponentDy_.assign(2 * k, 0);
    }

    const bool x16 = m.iFormatFlags_ & FONT_FLAG_SHEET_X16;
    const bool y16 = m.iFormatFlags_ & FONT_FLAG_SHEET_Y16;
    // Index (2), width, height, sheet x (1 or 2), sheet y (1 or 2), baseline.
    const size_t recordSize = 5 + (x16 ? 2 : 1) + (y16 ? 2 : 1);
    for (i32 i = 0; i < out->iRecordCount_; ++i) {
        if (!r.has(recordSize)) {
            // Counts this record and all after it: with 10 records and the data ending at i = 7, 3
            // are refused and the first 7 kept.
            out->iRefused_ += out->iRecordCount_ - i;
            break;
        }
        const u16 idx = r.u16be();
        const s8 w = r.s8v();
        const s8 h = r.s8v();
        const u16 sx = x16 ? r.u16be() : r.u8v();
        const u16 sy = y16 ? r.u16be() : r.u8v();
        const s8 b = r.s8v();
        // Checked after the whole record is read, so that the reader already stands at the next
        // one.
        if (idx >= count) {
            ++out->iRefused_;
            continue;
        }
        g.pWidths_[idx] = w;
        g.pHeights_[idx] = h;
        out->sheet.psX_[idx] = sx;
        out->sheet.psY_[idx] = sy;
        g.pBaselines_[idx] = b;
        out->composite[idx] = -1;
    }
    out->composite[count - 1] = -1; // the extra glyph is simple
    for (size_t c = 0; c < k; ++c) {
        // 13 bytes: index (2), width, height, baseline, then two parts of glyph (2), dx and dy.
        if (!r.has(13)) {
            out->iRefused_ += i32(k - c);
            break;
        }
        const u16 idx = r.u16be();
        const s8 w = r.s8v();
        const s8 h = r.s8v();
        const s8 b = r.s8v();
        u16 part[2];
        s8 dx[2], dy[2];
        for (int p = 0; p < 2; ++p) {
            part[p] = r.u16be();
            dx[p] = r.s8v();
            dy[p] = r.s8v();
        }
        // The composite index is a signed 16-bit table entry: 2c + 1 must fit.
        if (idx >= count || part[0] >= count || part[1] >= count || 2 * c + 1 > 0x7FFF) {
            // The pair of places of a refused record stays zero. Later records keep their own 2c,
            // so the pairs do not move up.
            ++out->iRefused_;
            continue;
        }
        g.pWidths_[idx] = w;
        g.pHeights_[idx] = h;
        g.pBaselines_[idx] = b;
        // Record c owns component entries 2c and 2c + 1: record 3 gives 6 here and fills 6 and 7.
        out->composite[idx] = static_cast<s16>(2 * c);
        for (int p = 0; p < 2; ++p) {
            out->components.pGlyphs_[2 * c + p] = static_cast<s16>(part[p]);
            g.pComponentDx_[2 * c + p] = dx[p];
            g.pComponentDy_[2 * c + p] = dy[p];
        }
    }
    // Glyphs 0 and 1 are always simple spaces.
    for (size_t s = 0; s < 2 && s < count; ++s) {
        g.pWidths_[s] = static_cast<s8>(m.iSpaceWidth_);
        out->composite[s] = -1;
    }
    return true;
}
