// Readers of the text pack set's language list and text packs.
#include "game/text/txtsdata.h"

#include "engine/bytereader.h"

#include <algorithm>

bool txtsParseLanguages(const u8* data, size_t size, TXTSLANGUAGES* out) {
    *out = TXTSLANGUAGES{};
    BYTEREADER r(data, size);
    // The count is a signed byte, so a negative one runs no loop and gives an empty list with a
    // true result.
    const i32 count = r.s8v();
    out->iHighestId_ = r.s8v();
    if (!r.ok()) return false;
    if (out->iHighestId_ < -1) out->iHighestId_ = -1;
    const i32 maxId = std::min(out->iHighestId_, TEXT_LANGUAGE_IDS - 1);
    for (i32 i = 0; i < count; ++i) {
        const i32 id = r.s8v();
        r.skip(4);
        const u16 len = r.u16be();
        const u8* name = r.take(len);
        if (!r.ok()) {
            // The record that failed and those after it count as refused: failing at i = 3 of 5
            // adds 2.
            out->iRefused_ += count - i;
            break;
        }
        // The record's bytes are already consumed, so skipping it leaves the reader at the next
        // one.
        if (id < 0 || id > maxId || len >= TEXT_NAME_MAX) {
            ++out->iRefused_;
            continue;
        }
        out->ids.push_back(id);
        out->names.emplace_back(reinterpret_cast<const char*>(name), len);
    }
    return true;
}

bool txtsParsePack(const u8* data, size_t size, i32 pack, TXTSPACK* out) {
    *out = TXTSPACK{};
    if (pack < 0 || pack > 5) return false;
    BYTEREADER r(data, size);
    // The entry starts with one 16-bit offset per pack. Pack 2 has its field at bytes 4 and 5, so
    // an offset of 10 leads to byte 6 + 10 = 16.
    r.seek(size_t(2 * pack));
    const u16 offset = r.u16be();
    // The offset counts from the byte after its own field.
    r.seek(size_t(2 * pack + 2) + offset);
    out->iFirst_ = r.u16be();
    const i32 count = r.u16be();
    if (!r.ok()) return false;
    for (i32 i = 0; i < count; ++i) {
        const u16 len = r.u16be();
        if (!r.has(size_t(len) * 2)) {
            out->iRefused_ += count - i;
            break;
        }
        // Ids rise by one, so the first that is too high ends the pack. With first id 348 and four
        // texts, 348 and 349 stay and two are refused.
        if (out->iFirst_ + i >= TEXT_COUNT) {
            out->iRefused_ += count - i;
            break;
        }
        GLYPHSTRING s;
        s.strConstruct(len);
        if (s.pGlyphs_.size() != len) return false; // no memory for the text
        for (u16 k = 0; k < len; ++k) s.pGlyphs_[k] = r.u16be();
        out->texts.push_back(std::move(s));
    }
    // The loop stops at a bad text instead of skipping it, so the kept ids have no gaps.
    out->iCount_ = i32(out->texts.size());
    return true;
}
