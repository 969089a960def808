// Bitmap fonts: the character map, the two font slots, one-line glyph
// drawing with anchors and measuring.
#include "game/game.h"

#include "engine/canvas.h"
#include "engine/pack.h"
#include "engine/palimage.h"
#include "engine/strings.h"

#include <algorithm>

// Reads one entry of the set "fn" or "txts", opening and closing the set on
// the game's pack reader.
namespace {

// Runs f on the set "fn" or "txts" opened in the game's pack (or a pack of
// its own before the game has one), and closes it again.
template <class F> auto withTextSet(PACK* gamePack, const char* set, F&& f) {
    PACK local;
    PACK* pack = gamePack ? gamePack : &local;
    // Only the first letter is tested: "fn" opens with 3 and its own list, any other name with the
    // values for "txts".
    const bool fonts = set[0] == 'f';
    pack->pakOpen(set, fonts ? 3 : 6, fonts ? PAK_LIST_FN : PAK_LIST_TXTS);
    // The result is held so that the set is closed before returning. The callback must therefore
    // return a value, and finish with the open set before it does.
    const auto result = f(pack);
    pack->pakClose();
    return result;
}

} // namespace

bool GAME::txtReadEntry(const char* set, i32 entry, std::vector<u8>* out) {
    const bool ok = withTextSet(pPack_.get(), set, [&](PACK* pack) { return pack->pakRead(entry, out); });
    if (!ok) sysDebugPrint("-- FONT: entry %d of the set \"%s\" cannot be read", entry, set);
    return ok;
}

i32 GAME::txtEntrySize(const char* set, i32 entry) {
    return withTextSet(pPack_.get(), set, [&](PACK* pack) { return pack->pakGetSize(entry); });
}

// Empties the six slot tables and gives each n places.
void GAME::txtResetFontSlots(size_t n) {
    // Clearing first destroys what the slots own; a resize alone would keep the existing entries.
    // The raw pointers cached by txtRestoreFontMetrics are not reset here, so the current font has
    // to go through txtFreeFont beforehand, as in txtFreeFonts.
    papFontGlyphArrays_.clear();
    papFontComponentArrays_.clear();
    papFontSheetPos_.clear();
    papFontMetrics_.clear();
    apFontComposite_.clear();
    apFontSheet_.clear();
    papFontGlyphArrays_.resize(n);
    papFontComponentArrays_.resize(n);
    papFontSheetPos_.resize(n);
    papFontMetrics_.resize(n);
    apFontComposite_.resize(n);
    apFontSheet_.resize(n);
    iFont_ = -1;
}

// The character map has to be loaded before a font is, because txtLoadFontData checks the metrics
// against the glyph count taken from the map.
void GAME::txtInitFonts() {
    txtLoadCharMap();
    txtResetFontSlots(FONT_SLOT_COUNT);
}

void GAME::txtLoadCharMap() {
    // A map that is already loaded is kept; txtFreeCharCodes empties it and so allows a new read.
    if (!pFontCharCodes_.empty()) return;
    std::vector<u8> entry;
    if (!txtReadEntry("fn", 0, &entry) || !txtLoadCharMapData(entry.data(), entry.size()))
        sysDebugPrint("-- FONT: no character map: no text can be shown");
}

bool GAME::txtLoadCharMapData(const u8* data, size_t size) {
    std::vector<u16> codes;
    // The old map is dropped before parsing, so refused data leaves no map and both counts at 0.
    iFontCharCount_ = 0;
    iFontGlyphCount_ = 0;
    pFontCharCodes_.clear();
    if (!fontParseCharMap(data, size, &codes)) return false;
    pFontCharCodes_ = std::move(codes);
    iFontGlyphCount_ = i32(pFontCharCodes_.size());
    iFontCharCount_ = iFontGlyphCount_ - 1;
    return true;
}

void GAME::txtLoadFont(i32 font) {
    if (font < 0 || font >= i32(apFontSheet_.size()) || apFontSheet_[font]) return;
    std::vector<u8> metrics, sheet;
    // Entry 0 is the character map and each font then takes two entries: font 0 reads 1 and 2,
    // font 1 reads 3 and 4.
    if (!txtReadEntry("fn", 2 * font + 1, &metrics) || !txtReadEntry("fn", 2 * font + 2, &sheet)) return;
    txtLoadFontData(font, metrics.data(), metrics.size(), sheet.data(), sheet.size());
}

// Fills an empty slot and makes it current. Both the metrics and the sheet are parsed before any
// member changes, so refused data leaves the current font as it was.
bool GAME::txtLoadFontData(i32 font, const u8* metrics, size_t metricsSize, const u8* sheetData, size_t sheetSize) {
    if (font < 0 || font >= i32(apFontSheet_.size()) || apFontSheet_[font]) return false;
    FONTPARSED parsed;
    std::string why;
    if (!fontParseMetrics(metrics, metricsSize, iFontGlyphCount_, &parsed, &why)) {
        sysDebugPrint("-- FONT: font %d refused: %s", font, why.c_str());
        return false;
    }
    if (parsed.iRefused_ > 0) sysDebugPrint("-- FONT: font %d: %d glyph records refused", font, parsed.iRefused_);
    FONTSHEET sheet(new PALIMAGE);
    if (!sheet->sprPalLoad(sheetData, sheetSize)) {
        sysDebugPrint("-- FONT: font %d refused: its glyph sheet is not a picture", font);
        return false;
    }
    sheet->sprPalSelectPalette(0);

    iFontHeight_ = parsed.metrics.iLineHeight_;
    iFontBaseline_ = parsed.metrics.iBaseline_;
    byFontSpaceWidth_ = static_cast<s8>(parsed.metrics.iSpaceWidth_);
    byFontSpacing_ = static_cast<s8>(parsed.metrics.iSpacing_);
    iFontRecordCount_ = parsed.iRecordCount_;
    iFontCompositeCount_ = parsed.metrics.iCompositeCount_;
    iFontFormatFlags_ = parsed.metrics.iFormatFlags_;
    iFontSpacing_ = byFontSpacing_;

    // The slot must be filled before the store and restore calls below, since both return early on
    // an empty one. The store writes the live values back, so the slot keeps the space width and
    // spacing as narrowed to s8; the restore then points the cached table pointers at this font.
    papFontGlyphArrays_[font] = std::make_unique<FONTGLYPHARRAYS>(std::move(parsed.glyphs));
    papFontComponentArrays_[font] = std::make_unique<FONTCOMPONENTARRAYS>(std::move(parsed.components));
    papFontSheetPos_[font] = std::make_unique<FONTSHEETPOS>(std::move(parsed.sheet));
    papFontMetrics_[font] = std::make_unique<FONTMETRICS>(parsed.metrics);
    apFontComposite_[font] = std::make_unique<std::vector<s16>>(std::move(parsed.composite));
    apFontSheet_[font] = std::move(sheet);
    txtStoreFontMetrics(font);
    txtRestoreFontMetrics(font);
    iFont_ = font;
    return true;
}

void GAME::txtSetFont(i32 font, i32 spacing) {
    // Only a loaded slot can become current.
    if (font < 0 || font >= i32(apFontSheet_.size()) || !apFontSheet_[font]) {
        sysDebugPrint("-- FONT: font %d is not loaded", font);
        return;
    }
    // The restore leaves iFontSpacing_ alone, so the caller's spacing applies even when the font
    // is already current. It does not alter the spacing kept in the slot.
    if (font != iFont_) txtRestoreFontMetrics(font);
    iFont_ = font;
    iFontSpacing_ = spacing;
}

void GAME::txtSelectFont(i32 font) {
    if (papFontMetrics_.empty()) return;
    if (font < 0 || font >= FONT_SLOT_COUNT || !papFontMetrics_[font]) {
        sysDebugPrint("-- FONT: font %d is not loaded", font);
        return;
    }
    // Goes back to the font's own spacing, undoing one passed earlier to txtSetFont.
    txtSetFont(font, papFontMetrics_[font]->iSpacing_);
}

void GAME::txtStoreFontMetrics(i32 font) {
    if (font < 0 || font >= i32(papFontMetrics_.size()) || !papFontMetrics_[font]) return;
    FONTMETRICS& m = *papFontMetrics_[font];
    m.iSpaceWidth_ = byFontSpaceWidth_;
    m.iSpacing_ = byFontSpacing_;
    m.iLineHeight_ = iFontHeight_;
    m.iBaseline_ = iFontBaseline_;
    m.iCompositeCount_ = iFontCompositeCount_;
    m.iFormatFlags_ = iFontFormatFlags_;
}

// Makes a slot's tables the live ones by caching raw pointers into its vectors. They hold only
// while the slot keeps those tables, which is why txtFreeFont clears them. iFont_ is left for the
// caller to set.
void GAME::txtRestoreFontMetrics(i32 font) {
    if (font < 0 || font >= i32(apFontSheet_.size()) || !apFontSheet_[font]) return;
    const FONTMETRICS& m = *papFontMetrics_[font];
    byFontSpaceWidth_ = static_cast<s8>(m.iSpaceWidth_);
    byFontSpacing_ = static_cast<s8>(m.iSpacing_);
    iFontHeight_ = m.iLineHeight_;
    iFontBaseline_ = m.iBaseline_;
    iFontCompositeCount_ = m.iCompositeCount_;
    iFontFormatFlags_ = m.iFormatFlags_;
    const FONTGLYPHARRAYS& g = *papFontGlyphArrays_[font];
    pFontGlyphWidths_ = g.pWidths_.data();
    pFontGlyphHeights_ = g.pHeights_.data();
    pFontGlyphBaselines_ = g.pBaselines_.data();
    pFontComponentDx_ = g.pComponentDx_.empty() ? nullptr : g.pComponentDx_.data();
    pFontComponentDy_ = g.pComponentDy_.empty() ? nullptr : g.pComponentDy_.data();
    const std::vector<s16>& comps = papFontComponentArrays_[font]->pGlyphs_;
    psFontComponentGlyphs_ = comps.empty() ? nullptr : comps.data();
    iFontComponentEntries_ = i32(comps.size());
    psFontSheetX_ = papFontSheetPos_[font]->psX_.data();
    psFontSheetY_ = papFontSheetPos_[font]->psY_.data();
    psFontComposite_ = apFontComposite_[font]->data();
    // The shortest of these tables sets the limit for glyph numbers, so one comparison covers
    // them: with 120 widths, 118 composite entries and 120 positions, glyphs 0 to 117 are
    // accepted.
    iFontTableGlyphs_ = i32(std::min({g.pWidths_.size(), apFontComposite_[font]->size(),
                                      papFontSheetPos_[font]->psX_.size()}));
    pFontSheet_ = apFontSheet_[font].get();
}

void GAME::txtFreeFont(i32 font) {
    txtFreeFontTables(font);
    // The cached pointers belong to the current font, so freeing another slot must not clear them.
    // With the limit at 0, later drawing and measuring find no glyph instead of reading freed
    // tables.
    if (font == iFont_) {
        pFontGlyphWidths_ = pFontGlyphHeights_ = pFontGlyphBaselines_ = nullptr;
        psFontSheetX_ = psFontSheetY_ = nullptr;
        psFontComposite_ = psFontComponentGlyphs_ = nullptr;
        pFontComponentDx_ = pFontComponentDy_ = nullptr;
        pFontSheet_ = nullptr;
        iFontTableGlyphs_ = 0;
        iFontComponentEntries_ = 0;
    }
}

void GAME::txtFreeFontTables(i32 font) {
    if (font < 0 || font >= i32(apFontSheet_.size())) return;
    papFontGlyphArrays_[font].reset();
    papFontComponentArrays_[font].reset();
    papFontSheetPos_[font].reset();
    papFontMetrics_[font].reset();
    apFontComposite_[font].reset();
    apFontSheet_[font].reset();
}

// The slot reset comes last because it sets iFont_ to -1, and txtFreeFont needs the current number
// to know when to clear the cached pointers.
void GAME::txtFreeFonts() {
    txtFreeFont(0);
    txtFreeFont(1);
    txtFreeCharCodes();
    txtResetFontSlots(0);
}

void GAME::txtFreeCharCodes() {
    pFontCharCodes_.clear();
    pFontCharCodes_.shrink_to_fit();
    iFontCharCount_ = 0;
    iFontGlyphCount_ = 0;
}

i32 GAME::txtGlyphWidth(u16 glyph) const {
    // A glyph outside the tables has no width, but callers still add the spacing for it.
    if (glyph >= iFontTableGlyphs_ || !pFontGlyphWidths_) return 0;
    return pFontGlyphWidths_[glyph];
}

void GAME::txtDrawGlyphRange(CANVAS* canvas, const GLYPHSTRING* string, i32 x, i32 y, i32 first, i32 last,
                             i32 flags) {
    const i32 length = txtStringLength(string);
    // Only a range that is not empty and lies inside the string is drawn
    // (line breaking makes empty ranges for a glyph wider than its box).
    if (!canvas || first < 0 || first > last || last >= length) return;
    // Each vertical anchor first turns y into the top of the line; the baseline is added further
    // down. With height 12, baseline 9 and y 100, the bottom anchor gives top 88 and baseline 97,
    // the centre anchor 94 and 103, and the baseline anchor 91 and 100.
    if (flags & TEXT_ANCHOR_BASELINE) y -= iFontBaseline_;
    else if (flags & TEXT_ANCHOR_BOTTOM) y -= iFontHeight_;
    else if (flags & TEXT_ANCHOR_VCENTER) y -= iFontHeight_ >> 1;
    if (flags & TEXT_ANCHOR_HCENTER) x -= txtMeasureGlyphRange(string, first, last) >> 1;
    else if (flags & TEXT_ANCHOR_RIGHT) x -= txtMeasureGlyphRange(string, first, last);
    y += iFontBaseline_;
    const i32 cx = canvas->gfxGetClipX(), cy = canvas->gfxGetClipY();
    const i32 cw = canvas->gfxGetClipW(), ch = canvas->gfxGetClipH();
    for (i32 i = first; i <= last; ++i) {
        const u16 g = string->pGlyphs_[size_t(i)];
        if (g == GLYPH_SKIP) continue;
        if (g == GLYPH_NEWLINE) {
            // Within a drawn range a newline only advances by a space width, without the extra
            // spacing. It does not move down, so separate lines need separate calls.
            x += byFontSpaceWidth_;
            continue;
        }
        txtDrawGlyph(canvas, g, x, y);
        x += txtGlyphWidth(g) + iFontSpacing_;
    }
    canvas->gfxSetClip(cx, cy, cw, ch);
}

void GAME::txtDrawGlyph(CANVAS* canvas, u16 glyph, i32 x, i32 y) { txtDrawGlyphAt(canvas, glyph, x, y, 0); }

// Draws a plain glyph from the sheet, or a composite one as two component glyphs, each of which
// may be composite again. The depth limit ends the recursion if components refer back to one
// another.
void GAME::txtDrawGlyphAt(CANVAS* canvas, u16 glyph, i32 x, i32 y, i32 depth) {
    if (!canvas || glyph >= iFontTableGlyphs_ || !pFontSheet_) return;
    const i32 j = psFontComposite_[glyph];
    if (j != -1) {
        // The components are read as a pair, so j + 1 must be a valid entry as well.
        if (depth >= FONT_COMPOSITE_DEPTH || j < 0 || j + 1 >= iFontComponentEntries_) return;
        const u16 a = static_cast<u16>(psFontComponentGlyphs_[j]);
        const u16 b = static_cast<u16>(psFontComponentGlyphs_[j + 1]);
        // A negative offset of the second component moves the first one right instead, so nothing
        // starts left of x. With x 50 and an offset of -3, a goes to 53 and b stays at 50; the
        // first component's own x offset is not used.
        if (pFontComponentDx_[j + 1] < 0) {
            txtDrawGlyphAt(canvas, a, x - pFontComponentDx_[j + 1], y + pFontComponentDy_[j], depth + 1);
            txtDrawGlyphAt(canvas, b, x, y + pFontComponentDy_[j + 1], depth + 1);
        } else {
            txtDrawGlyphAt(canvas, a, x + pFontComponentDx_[j], y + pFontComponentDy_[j], depth + 1);
            txtDrawGlyphAt(canvas, b, x + pFontComponentDx_[j + 1], y + pFontComponentDy_[j + 1], depth + 1);
        }
        return;
    }
    // The box is computed in 64 bits so that positions near the i32 limits do not overflow when
    // sizes are added.
    const i64 w = pFontGlyphWidths_[glyph];
    const i64 h = pFontGlyphHeights_[glyph];
    const i64 bx = x;
    const i64 by = i64(y) - pFontGlyphBaselines_[glyph];
    if (bx > iScreenW_ || by > iScreenH_ || bx + w < 0 || by + h < 0 || w <= 0 || h <= 0) return;
    const i64 cx = canvas->gfxGetClipX(), cy = canvas->gfxGetClipY();
    const i64 cw = canvas->gfxGetClipW(), ch = canvas->gfxGetClipH();
    const i64 l = std::max(bx, cx), t = std::max(by, cy);
    const i64 r = std::min(bx + w, cx + cw), b = std::min(by + h, cy + ch);
    if (r <= l || b <= t) return;
    // The whole sheet is drawn, shifted so that the glyph's cell falls on its box, and the clip
    // hides the rest. For a cell at (40, 16) and a box at (100, 50) the sheet goes to (60, 34).
    // The clip is cut to the caller's own, so text never spills outside it, and is put back
    // afterwards.
    canvas->gfxSetClip(i32(l), i32(t), i32(r - l), i32(b - t));
    pFontSheet_->sprPalDraw(canvas, i32(bx - psFontSheetX_[glyph]), i32(by - psFontSheetY_[glyph]),
                            TEXT_ANCHOR_LEFT | TEXT_ANCHOR_TOP);
    canvas->gfxSetClip(i32(cx), i32(cy), i32(cw), i32(ch));
}

// Returns the width of the widest line in the inclusive range, clamped to the string. Unlike
// drawing, a newline here ends a line and starts again from 0.
i32 GAME::txtMeasureGlyphRange(const GLYPHSTRING* string, i32 first, i32 last) {
    i32 widest = 0, line = 0;
    if (string) {
        const i32 from = std::max(first, 0);
        const i32 to = std::min(last, txtStringLength(string) - 1);
        for (i32 i = from; i <= to; ++i) {
            const u16 g = string->pGlyphs_[size_t(i)];
            if (g == GLYPH_SKIP) continue;
            if (g == GLYPH_NEWLINE) {
                widest = std::max(widest, line);
                line = 0;
                continue;
            }
            line += txtGlyphWidth(g) + iFontSpacing_;
        }
    }
    widest = std::max(widest, line);
    // Takes off the spacing after the last glyph: widths 5 and 6 with spacing 1 add up to 13 and
    // give 12. A range with no glyphs gives minus the spacing, not 0.
    return widest - iFontSpacing_;
}

i32 GAME::txtGetGlyphStringWidth(const GLYPHSTRING* string) {
    return txtMeasureGlyphRange(string, 0, txtStringLength(string) - 1);
}
