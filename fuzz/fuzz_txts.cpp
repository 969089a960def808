// Fuzz target of the text-pack readers: the input is taken as a language
// list and as a language entry whose six packs are loaded; then every text
// is fetched (templates expanded), measured, broken into lines and drawn.
#include "engine/canvas.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "tools/writers/font.h"
#include "tools/writers/palimage.h"
#include "shell/shell.h"

namespace {
// The first call builds the game and every later input reuses it, so whatever one input leaves
// behind is there for the next; release() gives up ownership and nothing here deletes it.
GAME* textGame() {
    static GAME* game = [] {
        GAME* g = sysNewGame(160, 120).release();
        g->gfxCreateScreen();
        g->txtInitFonts();
        std::vector<u16> codes = {0x20, 0xA0};
        for (u16 c = 0x21; c < 0x7F; ++c) codes.push_back(c);
        const std::vector<u8> map = fontWriteCharMap(codes);
        FONTDESC d;
        d.lineHeight = 10;
        d.baseline = 8;
        d.spaceWidth = 3;
        d.spacing = 1;
        // The loop runs to codes.size() inclusive: 96 codes give 97 glyph records, numbered 0 to
        // 96.
        for (u16 i = 0; i <= codes.size(); ++i) d.glyphs.push_back({i, s8(2 + i % 5), 10, u16(i % 8), 0, 8});
        const std::vector<u8> metrics = fontWriteMetrics(d);
        const std::vector<u8> sheet = palWriteRaw({{0xFF00FF, 0xFFFFFF}}, 8, 10, std::vector<u8>(80, 1));
        g->txtLoadCharMapData(map.data(), map.size());
        g->txtLoadFontData(0, metrics.data(), metrics.size(), sheet.data(), sheet.size());
        g->txtInitTexts();
        return g;
    }();
    return game;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GAME* g = textGame();
    g->txtLoadLanguagesData(data, size);
    // Asks one below the first index and one past the last as well, so both out-of-range ends are
    // run.
    for (i32 p = -1; p <= g->iTxtLanguageCount_; ++p) (void)g->txtGetLanguageAt(p);
    g->txtUnloadAllPacks();
    g->txtSetLanguage(g->txtGetLanguageAt(0));
    for (i32 p = 0; p < TEXT_PACK_COUNT; ++p) g->txtLoadPackData(p, data, size);
    CANVAS* c = g->pScreen_.get();
    // The first round runs with the variable strings left by the previous input, the second with
    // those set at the end of the first.
    for (i32 round = 0; round < 2; ++round) {
        for (i32 id = 0; id < TEXT_COUNT; ++id) {
            // Ids with neither a template nor a text are skipped, except multiples of 7, which
            // keep the missing-text path in use.
            if (g->txtFindTemplate(id) < 0 && !g->papTxtTexts_[size_t(id)] && id % 7) continue;
            (void)g->txtGetTextWidth(id);
            (void)g->txtCountLines(id, 50 + id % 60);
            g->txtDrawTextWrapped(c, id, 0, 0, 60 + id % 40, 120, id % 3, id % 2 ? 0xC : 0x84);
        }
        g->txtSetVariableString(18, u"12345");
        // An empty input has no first byte, so size is tested before data[0] is read.
        g->txtSetVariableString(size ? data[0] % 40 : 0, u"A\nB");
    }
    hlClearDebugLines();
    return 0;
}
