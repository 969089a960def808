// GLYPHSTRING operations.
#include "engine/glyphstring.h"

#include "engine/strings.h"

#include <new>

// Keeps a glyph count beside the glyph vector and checks each position against both, since a
// failed allocation leaves the count with no glyphs behind it. Reads outside give GLYPH_SKIP;
// writes outside are dropped with a diagnostic.
void GLYPHSTRING::strConstruct(i32 length) {
    iLength_ = length > 0 ? length : 0;
    pGlyphs_.clear();
    try {
        pGlyphs_.assign(static_cast<size_t>(iLength_), 0);
    } catch (const std::bad_alloc&) {
        // Memory exhausted: the length stays, with no glyphs behind it.
        pGlyphs_.clear();
    }
}

void GLYPHSTRING::strCopyConstruct(const GLYPHSTRING& other) {
    iLength_ = other.iLength_;
    pGlyphs_ = other.pGlyphs_;
}

u16 GLYPHSTRING::strGetAt(i32 position) const {
    if (position < 0 || position >= iLength_ || static_cast<size_t>(position) >= pGlyphs_.size())
        return GLYPH_SKIP;
    return pGlyphs_[static_cast<size_t>(position)];
}

void GLYPHSTRING::strSetAt(i32 position, u16 glyph) {
    if (position < 0 || position >= iLength_ || static_cast<size_t>(position) >= pGlyphs_.size()) {
        sysDebugPrint("ERROR: trying to add an character outside the string");
        return;
    }
    pGlyphs_[static_cast<size_t>(position)] = glyph;
}

void GLYPHSTRING::strDestroy() {
    pGlyphs_.clear();
    // clear() alone keeps the capacity, so this asks for the memory back too. iLength_ is not
    // reset; a later access is caught by the size check.
    pGlyphs_.shrink_to_fit();
}

void GLYPHSTRING::strDelete(GLYPHSTRING* string) {
    if (!string) return;
    string->strDestroy();
    delete string;
}
