// RES/fn0.bar: the sample font, rendered from DejaVu Sans with FreeType.
//
// Entry 0 is the character map, entry 1 the metrics and glyph records of
// font 0, entry 2 its glyph sheet: an indexed picture whose one palette bank
// holds the colour key and fifteen shades from the outline colour to white.
// Every glyph is drawn white with a one-pixel dark outline, so that it reads
// on the dark, blue and brown backgrounds of the game alike.
#include "tools/compiler/gen_font.h"

#include "tools/compiler/gen_font_charset.h"
#include "tools/compiler/generator.h"
#include "tools/writers/font.h"
#include "tools/writers/packfile.h"
#include "tools/writers/palimage.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>

namespace {

constexpr int FONT_PIXELS = 18;    // em size of the rendered face
constexpr int SHEET_W = 512;       // glyph sheet width
constexpr int SHADES = 15;         // palette entries 1..15
constexpr uint32_t OUTLINE_RGB = 0x181818;
constexpr uint32_t FILL_RGB = 0xFFFFFF;

struct FACE {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    ~FACE() {
        if (face) FT_Done_Face(face);
        if (lib) FT_Done_FreeType(lib);
    }
};

uint32_t mixRgb(uint32_t a, uint32_t b, int k, int n) {
    auto ch = [&](int s) { return (((a >> s) & 0xFF) * (n - k) + ((b >> s) & 0xFF) * k) / n; };
    return (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

} // namespace

bool genRenderSampleFont(const std::string& fontFile, const std::vector<uint16_t>& codes, GENFONT* out,
                         std::string* err) {
    FACE f;
    if (FT_Init_FreeType(&f.lib) || FT_New_Face(f.lib, fontFile.c_str(), 0, &f.face) ||
        FT_Set_Pixel_Sizes(f.face, 0, FONT_PIXELS)) {
        *err = "cannot open the font " + fontFile;
        return false;
    }
    const int asc = int((f.face->size->metrics.ascender + 63) >> 6);
    const int desc = int((-f.face->size->metrics.descender + 63) >> 6);
    const int cellH = asc + desc + 2; // one pixel of outline above and below
    out->desc = FONTDESC{};
    out->desc.lineHeight = static_cast<s8>(cellH);
    out->desc.baseline = static_cast<s8>(asc + 1);
    out->desc.spacing = 0;

    // Render every glyph into its own cell first.
    struct CELL { int w = 0; std::vector<uint8_t> px; };
    std::vector<CELL> cells(codes.size());
    for (size_t g = 0; g < codes.size(); ++g) {
        if (FT_Load_Char(f.face, codes[g], FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT)) {
            *err = "cannot render character " + std::to_string(codes[g]);
            return false;
        }
        const FT_GlyphSlot slot = f.face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        const int adv = int((slot->advance.x + 32) >> 6);
        const int left = slot->bitmap_left;
        const int ox = 1 + std::max(left, 0);
        const int oy = 1 + asc - slot->bitmap_top;
        CELL& c = cells[g];
        // The box is the advance; ink reaching past it widens the box, an
        // outline pixel past it is dropped.
        c.w = std::max(adv, ox + int(bm.width));
        if (g < 2) c.w = adv; // the two spaces: the loader uses the space width anyway
        std::vector<int> cover(size_t(c.w) * cellH, 0);
        for (unsigned y = 0; y < bm.rows; ++y)
            for (unsigned x = 0; x < bm.width; ++x) {
                int cx = ox + int(x), cy = oy + int(y);
                if (cx < 0 || cy < 0 || cx >= c.w || cy >= cellH) continue;
                cover[size_t(cy) * c.w + cx] = bm.buffer[y * bm.pitch + x];
            }
        c.px.assign(size_t(c.w) * cellH, 0);
        for (int y = 0; y < cellH; ++y)
            for (int x = 0; x < c.w; ++x) {
                int around = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int sx = x + dx, sy = y + dy;
                        if (sx >= 0 && sy >= 0 && sx < c.w && sy < cellH) around = std::max(around, cover[size_t(sy) * c.w + sx]);
                    }
                if (around < 64) continue;
                int v = cover[size_t(y) * c.w + x];
                c.px[size_t(y) * c.w + x] = static_cast<uint8_t>(1 + (v * (SHADES - 1) + 127) / 255);
            }
        if (g == 0) out->desc.spaceWidth = static_cast<s8>(adv);
    }

    // Pack the cells into rows of the sheet.
    int x = 0, y = 0;
    std::vector<std::pair<int, int>> at(codes.size());
    for (size_t g = 0; g < codes.size(); ++g) {
        if (x + cells[g].w > SHEET_W) {
            x = 0;
            y += cellH + 1;
        }
        at[g] = {x, y};
        x += cells[g].w + 1;
    }
    out->sheetW = SHEET_W;
    out->sheetH = y + cellH;
    out->pixels.assign(size_t(out->sheetW) * out->sheetH, 0);
    for (size_t g = 0; g < codes.size(); ++g) {
        const CELL& c = cells[g];
        for (int cy = 0; cy < cellH; ++cy)
            std::copy_n(c.px.begin() + size_t(cy) * c.w, c.w,
                        out->pixels.begin() + size_t(at[g].second + cy) * out->sheetW + at[g].first);
        FONTGLYPHDESC rec;
        rec.glyph = static_cast<u16>(g);
        rec.width = static_cast<s8>(c.w);
        rec.height = static_cast<s8>(cellH);
        rec.sheetX = static_cast<u16>(at[g].first);
        rec.sheetY = static_cast<u16>(at[g].second);
        rec.baseline = static_cast<s8>(asc + 1);
        out->desc.glyphs.push_back(rec);
    }
    out->desc.flags = fontSheetFlags(out->desc.glyphs);
    out->palette.assign(1 + SHADES, 0);
    out->palette[0] = 0xFF00FF; // the colour key
    for (int k = 0; k < SHADES; ++k) out->palette[1 + k] = mixRgb(OUTLINE_RGB, FILL_RGB, k, SHADES - 1);
    return true;
}

std::vector<u8> genFontSheetEntry(const GENFONT& font) {
    return palWriteRaw({font.palette}, static_cast<u16>(font.sheetW), static_cast<u16>(font.sheetH), font.pixels);
}

static bool genFont(const GENCONTEXT& ctx) {
    std::vector<uint16_t> codes;
    std::string err;
    GENFONT font;
    if (!genSampleCharMap(ctx.assetsDir, &codes, &err) ||
        !genRenderSampleFont(std::string(GLIMBO_FONT_DIR) + "/DejaVuSans.ttf", codes, &font, &err)) {
        std::fprintf(stderr, "glimbo-data: font: %s\n", err.c_str());
        return false;
    }
    std::vector<std::vector<u8>> entries;
    entries.push_back(fontWriteCharMap(codes));
    entries.push_back(fontWriteMetrics(font.desc));
    entries.push_back(genFontSheetEntry(font));
    if (entries.back().empty()) {
        std::fprintf(stderr, "glimbo-data: font: the glyph sheet does not fit an indexed picture\n");
        return false;
    }
    return genWriteFile(ctx.outDir + "/fn0.bar", packWrite(entries));
}
GLIMBO_GENERATOR("font", genFont);
