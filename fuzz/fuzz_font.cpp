// Fuzz target of the font readers: a character map, a metrics entry and a
// glyph sheet, loaded into font slot 0, then every glyph drawn and measured,
// and a string broken into lines and drawn wrapped.
//
// Input: u16 (big-endian) length of the map, the map, u16 length of the
// metrics entry, the metrics entry, then the sheet entry.
#include "engine/bytereader.h"
#include "engine/canvas.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "shell/shell.h"

#include <algorithm>

namespace {
GAME* fontGame() {
    static GAME* game = [] {
        GAME* g = sysNewGame(160, 120).release();
        g->gfxCreateScreen();
        g->txtInitFonts();
        return g;
    }();
    return game;
}

const u8* slice(BYTEREADER& r, size_t* n) {
    *n = std::min<size_t>(r.u16be(), r.remaining());
    return r.take(*n);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GAME* g = fontGame();
    BYTEREADER r(data, size);
    size_t mapSize = 0, metricsSize = 0;
    const u8* map = slice(r, &mapSize);
    const u8* metrics = slice(r, &metricsSize);
    const size_t sheetSize = r.remaining();
    const u8* sheet = r.take(sheetSize);

    g->txtFreeFont(0);
    g->txtLoadCharMapData(map, mapSize);
    if (g->txtLoadFontData(0, metrics, metricsSize, sheet, sheetSize)) {
        CANVAS* c = g->pScreen_.get();
        c->gfxSetClip(0, 0, 160, 120);
        const i32 count = std::min(g->iFontGlyphCount_, 2000);
        for (i32 i = 0; i < count; ++i) g->txtDrawGlyph(c, u16(i), (i * 7) % 170 - 5, (i * 13) % 130);
        GLYPHSTRING s;
        s.strConstruct(i32(std::min<size_t>(size / 2, 300)));
        for (size_t i = 0; i < s.pGlyphs_.size(); ++i) s.pGlyphs_[i] = u16(data[i] | data[size - 1 - i] << 8) % u16(count + 3);
        for (i32 flags : {0, 0x4, 0x20, 0x8, 0x80, 0x100, 0xC})
            g->txtDrawGlyphRange(c, &s, 80, 60, 0, s.iLength_ - 1, flags);
        (void)g->txtGetGlyphStringWidth(&s);
        for (i32 w : {-5, 0, 1, 40, 159}) {
            (void)g->txtBreakLines(&s, w);
            g->txtDrawGlyphStringWrapped(c, &s, 0, 0, w, 120, 0, 0xC);
            g->txtDrawGlyphStringWrapped(c, &s, 0, 0, w, 30, 1, 0x84);
        }
        const std::u16string wide = g->txtGlyphsToWide(&s);
        (void)g->txtConvertToFontFormat(wide.c_str(), i32(wide.size()));
    }
    hlClearDebugLines();
    return 0;
}
