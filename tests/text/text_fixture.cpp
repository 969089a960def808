// Fixtures of the text tests.
#include "tests/text/text_fixture.h"

#include "engine/canvas.h"
#include "tools/writers/packfile.h"
#include "tools/writers/palimage.h"
#include "tools/writers/pngfile.h"

#include "tests/support/tempdir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

// Writes a font archive and a text archive into a temporary install folder, starts a game over
// them and reads its back buffer pixel by pixel. One character list serves both the font's map
// entry and the encoding of the texts, so the glyph numbers in both agree; testGlyph computes the
// same numbers without the list. The constructor writes both archives before it makes the harness,
// then loads fonts ahead of texts. Because a glyph is a solid block in its own colour, bounds can
// find it on the screen by colour alone.
std::vector<u16> testCharMap() {
    std::vector<u16> codes = {0x20, 0xA0};
    for (u16 c = 0x21; c <= 0x7E; ++c) codes.push_back(c);
    return codes;
}

// Must follow the order of testCharMap: 'A' (0x41) gives 0x22 = 34, and place 34 of the list,
// after the two spaces and 32 codes from '!' on, is 0x41. Characters outside the map are not
// rejected, so pass only mapped ones or 182.
u16 testGlyph(char16_t c) {
    if (c == u' ') return 0;
    if (c == 0xA0) return 1;
    if (c == 182) return TEST_EXTRA_GLYPH;
    return static_cast<u16>(c - 0x1F);
}

// Colours keep green's top bit set, so none is the colour key.
static u32 glyphRgb(u16 g) {
    // The low five bits of i go to the top five bits of red and the next five to green, so glyphs
    // up to 1022 differ. Glyph 34 has i = 35, which gives red 3 and green 0x21.
    const u32 i = g + 1u;
    return ((i & 0x1F) << 19) | ((0x20 | ((i >> 5) & 0x1F)) << 10) | 0x40;
}

u16 testGlyphColour(u16 g) {
    const u32 rgb = glyphRgb(g);
    // Packs to RGB565 by dropping low bits; glyphRgb sets only bits that survive, so distinct
    // glyphs stay distinct. Glyph 0 is 0x088040 and becomes 0x0C08. No result is 0, so a glyph
    // never looks like the cleared screen.
    return static_cast<u16>((((rgb >> 16) & 0xFF) >> 3) << 11 | (((rgb >> 8) & 0xFF) >> 2) << 5 | ((rgb & 0xFF) >> 3));
}

std::vector<std::vector<u8>> testFontEntries(const TESTFONT& font) {
    const std::vector<u16> codes = testCharMap();
    // The map has 96 codes (2 + 94). The extra glyph has no code, so it comes on top as the 97th,
    // index 96.
    const u16 glyphCount = static_cast<u16>(codes.size() + 1);
    FONTDESC d;
    d.tagged = font.tagged;
    d.lineHeight = font.lineHeight;
    d.baseline = font.baseline;
    d.spaceWidth = font.spaceWidth;
    d.spacing = font.spacing;
    // One column per glyph, as wide as the glyph, filled with its colour.
    std::vector<u32> palette(1, 0xFF00FF);
    i32 sheetW = 0, sheetH = 1;
    for (u16 g = 0; g < glyphCount; ++g) {
        FONTGLYPHDESC r;
        r.glyph = g;
        // The overrides are looked up by glyph index, not by character; a glyph without an entry
        // takes the font-wide value.
        r.width = font.widths.count(g) ? font.widths.at(g) : font.width;
        r.height = font.heights.count(g) ? font.heights.at(g) : font.lineHeight;
        r.baseline = font.baselines.count(g) ? font.baselines.at(g) : font.baseline;
        r.sheetX = static_cast<u16>(sheetW);
        r.sheetY = 0;
        // A glyph of width 0 still takes one column, so no two glyphs share a sheetX.
        sheetW += std::max<i32>(r.width, 1);
        sheetH = std::max<i32>(sheetH, r.height);
        // Palette entry 0 is the colour key, so glyph g lands at entry g + 1, the value its pixels
        // are given below.
        palette.push_back(glyphRgb(g));
        d.glyphs.push_back(r);
    }
    d.flags = fontSheetFlags(d.glyphs);
    d.composites = font.composites;
    // Starts as all colour key: what a glyph lower than the sheet leaves free stays transparent.
    std::vector<u8> pixels(size_t(sheetW) * sheetH, 0);
    for (const FONTGLYPHDESC& r : d.glyphs)
        for (i32 y = 0; y < r.height; ++y)
            for (i32 x = 0; x < r.width; ++x) pixels[size_t(y) * sheetW + r.sheetX + x] = static_cast<u8>(r.glyph + 1);
    return {fontWriteCharMap(codes), fontWriteMetrics(d),
            palWriteRaw({palette}, static_cast<u16>(sheetW), static_cast<u16>(sheetH), pixels)};
}

// Encodes the texts of one language into its six packs. A text is found by its place, so each id
// of a pack's range gets an entry, in order.
std::vector<u8> testLanguageEntry(const TESTLANG& lang, const TESTPACKS& packs) {
    std::vector<TXTSPACKDESC> out(6);
    const std::vector<u16> codes = testCharMap();
    for (int p = 0; p < 6; ++p) {
        out[p].first = static_cast<u16>(packs.first[p]);
        for (int id = packs.first[p]; id <= packs.last[p]; ++id) {
            std::vector<u16> t;
            auto it = lang.texts.find(id);
            if (it != lang.texts.end()) {
                std::string err;
                // Fails loudly on a character the test map lacks, instead of writing a pack with a
                // wrong text.
                if (!txtsEncode(it->second, codes, &t, &err)) throw std::runtime_error(err);
            }
            // An id without a text is pushed empty; skipping it would move the later ones. In pack
            // 2, which starts at 100, id 102 must be at place 2.
            out[p].texts.push_back(t);
        }
    }
    return txtsWriteTexts(out);
}

TEXTGAME::TEXTGAME(const TESTFONT& font, const std::vector<TESTLANG>& langs, bool load) {
    dir_ = makeTempDir("text");
    if (dir_.empty()) throw std::runtime_error("no temporary folder");
    std::filesystem::create_directories(dir_ + "/RES");
    packWriteFile(dir_ + "/RES/fn0.bar", testFontEntries(font));
    std::vector<TESTLANG> all = langs;
    // Without languages the game still gets a list of one, whose texts are all empty; all[0] below
    // relies on it.
    if (all.empty()) all.push_back(TESTLANG{0, "English", {}});
    std::vector<TXTSLANGDESC> list;
    std::vector<std::vector<u8>> entries(6);
    for (const TESTLANG& l : all) {
        list.push_back(TXTSLANGDESC{l.id, l.name});
        // Entry 0 is the language list, so language id n goes to entry n + 1. With six entries the
        // ids must lie in 0 to 4.
        entries[size_t(l.id + 1)] = testLanguageEntry(l);
    }
    entries[0] = txtsWriteLanguageList(list);
    packWriteFile(dir_ + "/RES/txts0.bar", entries);
    harness_ = std::make_unique<HARNESS>(dir_);
    // Without load the files exist but none of these calls has been made, so a test can remove or
    // replace files and then load by itself.
    if (load) {
        GAME* g = game();
        g->txtInitFonts();
        g->txtLoadFont(0);
        g->txtSelectFont(0);
        g->txtInitTexts();
        g->txtLoadLanguages();
        g->txtSetLanguage(all[0].id);
        g->txtLoadAllPacks();
    }
}

TEXTGAME::~TEXTGAME() {
    // The game goes before its folder. The removal takes an error code, so a failure does not
    // throw out of the destructor.
    harness_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

CANVAS* TEXTGAME::screen() const { return game()->pScreen_.get(); }

void TEXTGAME::clear() const {
    CANVAS* c = screen();
    c->gfxSetClip(0, 0, c->iWidth_, c->iHeight_);
    // The loop writes pixels directly, so the clip above matters only to later drawing. The pitch
    // is in bytes and a pixel takes two, hence the halving.
    for (i32 y = 0; y < c->iHeight_; ++y)
        for (i32 x = 0; x < c->iWidth_; ++x) c->pPixels_[size_t(y) * (c->iPitch_ / 2) + x] = 0;
}

bool TEXTGAME::bounds(u16 colour, i32* x0, i32* y0, i32* x1, i32* y1) const {
    const CANVAS* c = screen();
    bool any = false;
    for (i32 y = 0; y < c->iHeight_; ++y)
        for (i32 x = 0; x < c->iWidth_; ++x) {
            if (c->pPixels_[size_t(y) * (c->iPitch_ / 2) + x] != colour) continue;
            // The first match sets all four bounds, so the caller's values need no preparation;
            // without a match they are left untouched. Both ends are inclusive.
            if (!any) {
                *x0 = *x1 = x;
                *y0 = *y1 = y;
                any = true;
            }
            *x0 = std::min(*x0, x);
            *x1 = std::max(*x1, x);
            *y0 = std::min(*y0, y);
            *y1 = std::max(*y1, y);
        }
    return any;
}

bool TEXTGAME::anyNonBlack() const {
    const CANVAS* c = screen();
    for (i32 y = 0; y < c->iHeight_; ++y)
        for (i32 x = 0; x < c->iWidth_; ++x)
            if (c->pPixels_[size_t(y) * (c->iPitch_ / 2) + x]) return true;
    return false;
}

bool TEXTGAME::saveBufferPng(const CANVAS* c, const std::string& path) {
    std::vector<u8> rgba;
    for (i32 y = 0; y < c->iHeight_; ++y)
        for (i32 x = 0; x < c->iWidth_; ++x) {
            const u16 v = c->pPixels_[size_t(y) * (c->iPitch_ / 2) + x];
            // Scales each channel so that its maximum becomes 255: red 31 gives 255, red 16 gives
            // 131.
            rgba.push_back(static_cast<u8>(((v >> 11) & 0x1F) * 255 / 31));
            rgba.push_back(static_cast<u8>(((v >> 5) & 0x3F) * 255 / 63));
            rgba.push_back(static_cast<u8>((v & 0x1F) * 255 / 31));
            rgba.push_back(255);
        }
    const std::vector<u8> png = pngWriteRgba(u32(c->iWidth_), u32(c->iHeight_), rgba);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    return bool(out);
}

GLYPHSTRING glyphs(std::initializer_list<u16> values) {
    GLYPHSTRING s;
    s.strConstruct(i32(values.size()));
    size_t i = 0;
    for (u16 v : values) s.pGlyphs_[i++] = v;
    return s;
}

GLYPHSTRING glyphsOf(const char* ascii) {
    GLYPHSTRING s;
    s.strConstruct(i32(std::char_traits<char>::length(ascii)));
    // A newline has no place in the test map, so it takes its own glyph value instead of going
    // through testGlyph.
    for (size_t i = 0; ascii[i]; ++i) s.pGlyphs_[i] = ascii[i] == '\n' ? GLYPH_NEWLINE : testGlyph(char16_t(ascii[i]));
    return s;
}
