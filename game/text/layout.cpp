// Text layout and drawing: conversions between wide strings and glyph
// strings, one-line drawing of strings and texts, line breaking, the layout
// cache of five records and wrapped drawing in a box.
#include "game/game.h"

#include "engine/strings.h"

#include <algorithm>

namespace {

// Number of lines in a record: five header values (length, text id, width, spacing, font), then a
// pair for each line, its last glyph and its width. A length of 9 means two lines. The real size
// also bounds the result, and a null or short record has no lines.
i32 recordLines(const LINEBREAKS* r) {
    if (!r || r->size() < 5) return 0;
    return std::max(0, std::min(((*r)[0] - 5) / 2, i32((r->size() - 5) / 2)));
}
} // namespace

// Looks up each character by a linear search of the map, so a glyph index is the first place with
// that code. One unknown character fails the whole string, after a log of the text and the
// position.
GLYPHSTRINGPTR GAME::txtConvertToFontFormat(const char16_t* string, i32 count) {
    if (!string) return nullptr;
    if (count < 0) count = i32(sysWideLen(string));
    auto out = std::make_unique<GLYPHSTRING>();
    out->strConstruct(count);
    if (i32(out->pGlyphs_.size()) != count) return nullptr;
    // The smaller of the two counts keeps the search inside the code table.
    const i32 glyphs = std::min<i32>(iFontGlyphCount_, i32(pFontCharCodes_.size()));
    for (i32 i = 0; i < count; ++i) {
        const char16_t c = string[i];
        // Line breaks are taken before the search, as they have a glyph value of their own and
        // need no place in the map.
        if (c == u'\n') {
            out->pGlyphs_[size_t(i)] = GLYPH_NEWLINE;
            continue;
        }
        i32 g = 0;
        while (g < glyphs && pFontCharCodes_[size_t(g)] != static_cast<u16>(c)) ++g;
        if (g == glyphs) {
            std::string narrow(size_t(count), '\0');
            sysToNarrow(string, narrow.data(), size_t(count));
            narrow.resize(std::min(narrow.size(), size_t(400)));
            sysDebugPrint("-- FONT::txtConvertToFontFormat Alert! --");
            sysDebugPrint("Character not found.");
            sysDebugPrint("strString = %s", narrow.c_str());
            sysDebugPrint("Character is %d at pos %d", int(c), int(i));
            sysDebugPrint("%s", "");
            return nullptr;
        }
        out->pGlyphs_[size_t(i)] = static_cast<u16>(g);
    }
    return out;
}

std::u16string GAME::txtGlyphsToWide(const GLYPHSTRING* string) {
    std::u16string out;
    const i32 n = txtStringLength(string);
    out.reserve(size_t(n));
    for (i32 i = 0; i < n; ++i) {
        const u16 g = string->pGlyphs_[size_t(i)];
        if (g == GLYPH_NEWLINE) out.push_back(u'\n');
        else if (g < pFontCharCodes_.size()) out.push_back(static_cast<char16_t>(pFontCharCodes_[g]));
        else out.push_back(u'\uFFFD'); // a glyph the map does not have
    }
    return out;
}

std::u16string GAME::txtGetWideText(i32 id) {
    GLYPHSTRINGPTR text = txtGetText(id);
    return txtGlyphsToWide(text.get());
}

// The flags go straight to the range drawing, without the shift of x made in txtDrawGlyphSpan. A
// string that does not convert draws nothing.
void GAME::txtDrawString(CANVAS* canvas, const char16_t* string, i32 x, i32 y, i32 flags) {
    GLYPHSTRINGPTR glyphs = txtConvertToFontFormat(string, -1);
    if (glyphs) txtDrawGlyphRange(canvas, glyphs.get(), x, y, 0, txtStringLength(glyphs.get()) - 1, flags);
}

i32 GAME::txtGetStringWidth(const char16_t* string) {
    GLYPHSTRINGPTR glyphs = txtConvertToFontFormat(string, -1);
    return glyphs ? txtMeasureGlyphRange(glyphs.get(), 0, txtStringLength(glyphs.get()) - 1) : 0;
}

i32 GAME::txtMeasureString(const char16_t* string) { return txtGetStringWidth(string); }

void GAME::txtDrawGlyphString(CANVAS* canvas, const GLYPHSTRING* string, i32 x, i32 y, i32 flags) {
    if (string) txtDrawGlyphSpan(canvas, string, 0, txtStringLength(string) - 1, x, y, flags);
}

void GAME::txtDrawText(CANVAS* canvas, i32 id, i32 x, i32 y, i32 flags) {
    GLYPHSTRINGPTR text = txtGetText(id);
    txtDrawGlyphSpan(canvas, text.get(), 0, txtStringLength(text.get()) - 1, x, y, flags);
}

// Turns a horizontal anchor into a plain left edge: a span 41 wide centred on x = 100 starts at
// 80. Centring wins when both flags are set.
void GAME::txtDrawGlyphSpan(CANVAS* canvas, const GLYPHSTRING* string, i32 first, i32 last, i32 x, i32 y,
                            i32 flags) {
    if (flags & TEXT_ANCHOR_HCENTER) x -= txtMeasureGlyphRange(string, first, last) >> 1;
    else if (flags & TEXT_ANCHOR_RIGHT) x -= txtMeasureGlyphRange(string, first, last);
    // Both horizontal flags go, so the one applied here is not applied again.
    flags &= ~(TEXT_ANCHOR_HCENTER | TEXT_ANCHOR_RIGHT);
    txtDrawGlyphRange(canvas, string, x, y, first, last, flags | TEXT_ANCHOR_TOP);
}

i32 GAME::txtGetTextWidth(i32 id) {
    GLYPHSTRINGPTR text = txtGetText(id);
    return txtGetGlyphStringWidth(text.get());
}

// Greedy wrapping in one pass: glyphs are added up until they pass the limit, then the line is
// closed at the last break place and the rest is carried over. With glyphs 6 wide, a space of 4,
// spacing 1 and width 25, "AB CD" passes the limit of 26 at D with 33, so the first line ends at
// the space (index 2) with width 14.
LINEBREAKS GAME::txtBreakLines(const GLYPHSTRING* string, i32 width) {
    const i32 s = iFontSpacing_;
    // Every glyph adds its spacing to the run, so the limit allows for the one after the last
    // glyph: three glyphs of 6 with spacing 1 make 21 and still fit a width of 20.
    const i64 limit = i64(width) + s;
    const i32 n = txtStringLength(string);
    const i32 extraGlyph = iFontGlyphCount_ - 1;
    // The length is filled in at the end. The id stays -1 unless the cache stores the record under
    // a text id.
    LINEBREAKS r = {0, -1, width, s, iFont_};
    r.reserve(size_t(2 * n + 7));
    i32 lastClosed = 0;
    bool closedAny = false;
    auto close = [&](i32 last, i64 lineWidth) {
        r.push_back(last);
        r.push_back(i32(lineWidth));
        lastClosed = last;
        closedAny = true;
    };
    i32 start = 0, brk = 0;
    i64 run = 0, brkRun = 0;
    for (i32 i = 0; i < n; ++i) {
        const u16 g = string->pGlyphs_[size_t(i)];
        // The newline belongs to the line it closes but adds no width. Setting the break place to
        // it, the last closed glyph, marks the new line as having no break place yet.
        if (g == GLYPH_NEWLINE) {
            close(i, run);
            start = i + 1;
            run = 0;
            brk = i;
            brkRun = 0;
            continue;
        }
        // The width is kept as it was before this glyph, so a line broken here does not count the
        // space in its width, though the space is its last glyph.
        if (g == 0 || g == extraGlyph) {
            brk = i;
            brkRun = run;
        }
        run += txtGlyphWidth(g) + s;
        if (run > limit) {
            if (brk == 0 || (closedAny && brk == lastClosed)) {
                // No place to break in this line: break before this glyph.
                brk = i - 1;
                brkRun = txtMeasureGlyphRange(string, start, i - 1);
            }
            close(brk, brkRun);
            start = brk + 1;
            // The glyphs after the break already belong to the new line, so its run is measured
            // again from its start up to this glyph.
            run = txtMeasureGlyphRange(string, start, i);
        }
    }
    // When the text ends in a newline, start equals n and no empty line is added after it. An
    // empty text gives no lines.
    if (n > 0 && start != n) close(n - 1, run);
    r[0] = i32(r.size());
    return r;
}

// A record is reused only for the same id, width, spacing and font. The glyphs are not compared,
// so when the text of an id changes its slot has to be dropped, or the old breaks are returned.
const LINEBREAKS* GAME::txtLayoutGlyphsCached(const GLYPHSTRING* string, i32 id, i32 width) {
    const i32 place = txtFindLayoutSlot(id, true);
    std::unique_ptr<LINEBREAKS>& slot = apTxtLayoutCache_[place];
    if (slot && slot->size() >= 5 && (*slot)[2] == width && (*slot)[3] == iFontSpacing_ && (*slot)[4] == iFont_)
        return slot.get();
    slot = std::make_unique<LINEBREAKS>(txtBreakLines(string, width));
    (*slot)[1] = id;
    return slot.get();
}

// The text may be released on return, since the record holds glyph positions and no pointer into
// it.
const LINEBREAKS* GAME::txtLayoutText(i32 id, i32 width) {
    GLYPHSTRINGPTR text = txtGetText(id);
    return txtLayoutGlyphsCached(text.get(), id, width);
}

// Looks through all places for the id before taking an empty one, as the id may lie beyond a gap;
// otherwise it could end up in two slots. With no empty place the one next in turn is dropped.
// Without makeRoom a missing id gives -1.
i32 GAME::txtFindLayoutSlot(i32 id, bool makeRoom) {
    i32 empty = -1;
    for (i32 p = 0; p < TEXT_LAYOUT_CACHE; ++p) {
        const std::unique_ptr<LINEBREAKS>& r = apTxtLayoutCache_[p];
        if (r && r->size() >= 2 && (*r)[1] == id) return p;
        if (!r && empty < 0) empty = p;
    }
    if (!makeRoom) return -1;
    if (empty >= 0) return empty;
    // Copied before the drop, because dropping this slot moves byTxtLayoutNext_ on.
    const i32 place = (byTxtLayoutNext_ >= 0 && byTxtLayoutNext_ < TEXT_LAYOUT_CACHE) ? byTxtLayoutNext_ : 0;
    txtDropLayoutSlot(place);
    return place;
}

// The turn moves on only when the dropped slot was the next to go, from the last place back to 0.
// Dropping another slot leaves the turn alone.
void GAME::txtDropLayoutSlot(i32 place) {
    if (place < 0 || place >= TEXT_LAYOUT_CACHE || !apTxtLayoutCache_[place]) return;
    apTxtLayoutCache_[place].reset();
    if (place == byTxtLayoutNext_) byTxtLayoutNext_ = static_cast<s8>((place + 1) % TEXT_LAYOUT_CACHE);
}

// Counting leaves the record in the cache, so drawing the same id at the same width and font
// afterwards need not break the lines again.
i32 GAME::txtCountGlyphLines(const GLYPHSTRING* string, i32 id, i32 width) {
    return recordLines(txtLayoutGlyphsCached(string, id, width));
}

i32 GAME::txtCountLines(i32 id, i32 width) {
    GLYPHSTRINGPTR text = txtGetText(id);
    return txtCountGlyphLines(text.get(), id, width);
}

// Draws from firstLine down until the box is full. True means the last line was reached or there
// was nothing to draw; false means lines remain below. The record must have been made from this
// same string, as it holds positions in it.
bool GAME::txtDrawWrapped(CANVAS* canvas, const GLYPHSTRING* string, const LINEBREAKS* record, i32 x, i32 y,
                          i32 w, i32 h, i32 firstLine, i32 flags) {
    const i32 lines = recordLines(record);
    if (firstLine < 0) firstLine = 0;
    if (firstLine >= lines) return true;
    // A font without a line height still gets a pitch of one pixel.
    const i32 pitch = std::max(1, iFontHeight_ + iTxtLineGap_);
    const i64 block = i64(lines) * pitch;
    i64 top = y;
    if (flags & TEXT_ANCHOR_VCENTER) {
        const i64 spare = (h - block) / 2;
        // With a pitch of 12 and a height of 50, three lines leave 14 pixels and start 7 down. Six
        // lines do not fit, so the 2 pixels left by the four that do are shared and they start 1
        // down.
        top += spare > 0 ? spare : (h % pitch) / 2;
    }
    if (flags & TEXT_ANCHOR_BOTTOM) {
        const i64 spare = h - block;
        if (spare > 0) top += spare;
        else firstLine = std::max(0, lines - h / pitch);
        // A box of negative height leaves no line to show.
        if (firstLine >= lines) return true;
    }
    i64 ax = x;
    if (flags & TEXT_ANCHOR_HCENTER) ax = i64(x) + (w >> 1);
    else if (flags & TEXT_ANCHOR_RIGHT) ax = i64(x) + w;
    // The lowest top at which a whole line still fits. It is tested after a line is drawn, so a
    // box lower than one line still shows one.
    const i64 bottom = top + h - pitch;
    const LINEBREAKS& r = *record;
    // A record stores only where lines end, so a line starts one glyph after the end of the line
    // before it.
    i32 start = firstLine == 0 ? 0 : r[size_t(5 + 2 * (firstLine - 1))] + 1;
    for (i32 k = firstLine; k < lines; ++k) {
        const i32 last = r[size_t(5 + 2 * k)];
        const i32 lineWidth = r[size_t(6 + 2 * k)];
        const i32 offset = (flags & TEXT_ANCHOR_HCENTER) ? lineWidth / 2 : (flags & TEXT_ANCHOR_RIGHT) ? lineWidth : 0;
        // The line's own offset is already taken off, hence the plain left and top anchors. The
        // clamps keep the 64-bit positions in range of the 32-bit arguments.
        txtDrawGlyphRange(canvas, string, i32(std::clamp<i64>(ax - offset, INT32_MIN, INT32_MAX)),
                          i32(std::clamp<i64>(top, INT32_MIN, INT32_MAX)), start, last,
                          TEXT_ANCHOR_LEFT | TEXT_ANCHOR_TOP);
        start = last + 1;
        top += pitch;
        if (top > bottom && k != lines - 1) return false;
    }
    return true;
}

bool GAME::txtDrawTextWrapped(CANVAS* canvas, i32 id, i32 x, i32 y, i32 w, i32 h, i32 firstLine, i32 flags) {
    GLYPHSTRINGPTR text = txtGetText(id);
    // The box width is also the wrapping width, so the record matches the box drawn into.
    const LINEBREAKS* record = txtLayoutText(id, w);
    return txtDrawWrapped(canvas, text.get(), record, x, y, w, h, firstLine, flags);
}

bool GAME::txtDrawGlyphStringWrapped(CANVAS* canvas, const GLYPHSTRING* string, i32 x, i32 y, i32 w, i32 h,
                                     i32 firstLine, i32 flags) {
    // Without a text id there is no cache key, so the lines are broken anew on each call and the
    // cached records stay as they are.
    const LINEBREAKS record = txtBreakLines(string, w);
    return txtDrawWrapped(canvas, string, &record, x, y, w, h, firstLine, flags);
}

i32 GAME::txtGetLineGap() const { return iTxtLineGap_; }
