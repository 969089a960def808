// The drawing surface of the generated sheets.
#include "tools/compiler/gen_banks_draw.h"

#include "tools/writers/palimage.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The PX_ values index this table, so its order must follow theirs; an entry left off the end
// would silently become 0, which is black.
constexpr u32 kColours[PX_COUNT] = {
    0xFF00FF, 0x101010, 0xFFFFFF, 0x4C2814, 0xEBDB81, 0xFAEB8D, 0xC7BA73, 0xE03030, 0x3060E0,
    0x30B040, 0xF0D020, 0xC88A3C, 0x5A3210, 0xF08020, 0x9040C0, 0x909090, 0xF0C090, 0xF0C000,
    0xC8C8D0, 0xB06A30, 0x40D0E0, 0x203070, 0x801818, 0x186020, 0xF080B0,
};

// 3 x 5 glyphs, rows from the top, bit 2 the left column.
struct GLYPH {
    char ch;
    // Each value is three bits, left to right: 6 is 110, so the left and middle columns are set.
    u8 rows[5];
};
constexpr GLYPH kGlyphs[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 1, 1}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'-', {0, 0, 7, 0, 0}}, {'+', {0, 2, 7, 2, 0}},
    {'P', {6, 5, 6, 4, 4}}, {'?', {7, 1, 2, 0, 2}}, {'V', {5, 5, 5, 5, 2}}, {'S', {3, 4, 2, 1, 6}},
};

} // namespace

std::vector<u32> artPalette() { return std::vector<u32>(std::begin(kColours), std::end(kColours)); }

// Moves each channel halfway to 255, so 0x10 becomes 16 + 239 / 2 = 135 (0x87). Entry 0 keeps its
// colour, and the indices stay the same, so one picture serves both palettes.
std::vector<u32> artPaletteLit() {
    std::vector<u32> lit = artPalette();
    for (size_t i = 1; i < lit.size(); ++i) {
        u32 out = 0;
        for (int sh = 0; sh <= 16; sh += 8) {
            const u32 c = (lit[i] >> sh) & 0xFF;
            out |= std::min<u32>(255, c + (255 - c) / 2) << sh;
        }
        lit[i] = out;
    }
    return lit;
}

void ART::dot(i32 x, i32 y, u8 c) {
    // Clips to the whole sheet, not to the module being drawn: a shape that leaves its own tile
    // paints over its neighbours.
    if (x >= 0 && y >= 0 && x < w && y < h) px[size_t(y) * size_t(w) + size_t(x)] = c;
}

void ART::rect(i32 x, i32 y, i32 rw, i32 rh, u8 c) {
    for (i32 j = y; j < y + rh; ++j)
        for (i32 i = x; i < x + rw; ++i) dot(i, j, c);
}

void ART::frame(i32 x, i32 y, i32 rw, i32 rh, u8 c) {
    rect(x, y, rw, 1, c);
    rect(x, y + rh - 1, rw, 1, c);
    rect(x, y, 1, rh, c);
    rect(x + rw - 1, y, 1, rh, c);
}

void ART::disc(i32 cx, i32 cy, i32 r, u8 c) {
    // The extra r / 2 widens the tips: with r = 3 the limit is 10, so (3, 1) is in and each tip is
    // three pixels wide. The disc spans 2 * r + 1 pixels.
    for (i32 j = -r; j <= r; ++j)
        for (i32 i = -r; i <= r; ++i)
            if (i * i + j * j <= r * r + r / 2) dot(cx + i, cy + j, c);
}

void ART::ellipse(i32 cx, i32 cy, i32 rx, i32 ry, u8 c) {
    if (ry <= 0) return;
    for (i32 dy = -ry; dy <= ry; ++dy) {
        const double t = 1.0 - double(dy * dy) / double(ry * ry);
        const i32 half = i32(std::lround(rx * std::sqrt(std::max(t, 0.0))));
        rect(cx - half, cy + dy, 2 * half + 1, 1, c);
    }
}

void ART::ring(i32 cx, i32 cy, i32 r, u8 c) {
    for (i32 j = -r; j <= r; ++j)
        for (i32 i = -r; i <= r; ++i) {
            const i32 d = i * i + j * j;
            // Both bounds are inclusive, so r = 3 keeps 4 to 10 and covers pixels 2 and 3 along an
            // axis. A ring of r - 1 drawn afterwards overwrites the inner part.
            if (d <= r * r + r / 2 && d >= (r - 1) * (r - 1)) dot(cx + i, cy + j, c);
        }
}

void ART::tri(i32 x0, i32 y0, i32 x1, i32 y1, i32 x2, i32 y2, u8 c) {
    const i32 minX = std::min({x0, x1, x2}), maxX = std::max({x0, x1, x2});
    const i32 minY = std::min({y0, y1, y2}), maxY = std::max({y0, y1, y2});
    auto side = [](i64 ax, i64 ay, i64 bx, i64 by, i64 px, i64 py) { return (bx - ax) * (py - ay) - (by - ay) * (px - ax); };
    for (i32 y = minY; y <= maxY; ++y)
        for (i32 x = minX; x <= maxX; ++x) {
            // A pixel is inside when no two sides disagree in sign, so the corners may come in
            // either winding order. Edges count as inside.
            const i64 a = side(x0, y0, x1, y1, x, y), b = side(x1, y1, x2, y2, x, y), d = side(x2, y2, x0, y0, x, y);
            if ((a >= 0 && b >= 0 && d >= 0) || (a <= 0 && b <= 0 && d <= 0)) dot(x, y, c);
        }
}

// A character missing from kGlyphs draws nothing.
void ART::glyph(char ch, i32 x, i32 y, i32 scale, u8 c) {
    for (const GLYPH& g : kGlyphs) {
        if (g.ch != ch) continue;
        for (i32 r = 0; r < 5; ++r)
            for (i32 col = 0; col < 3; ++col)
                if (g.rows[r] & (4 >> col)) rect(x + col * scale, y + r * scale, scale, scale, c);
        return;
    }
}

void ART::number(i32 n, i32 x, i32 y, i32 scale, u8 c) {
    for (char ch : std::to_string(n)) {
        glyph(ch, x, y, scale, c);
        // Three columns and one blank, scaled.
        x += 4 * scale;
    }
}

// Fills the sheet in rows, left to right, each as high as its tallest module. On a sheet 512 wide,
// a tile of 44 at x = 488 would end at 532, so it starts a new row. The drawing runs before add
// returns, so a callback may capture locals by reference. The result is the index into modules.
int ARTSHEET::add(i32 w, i32 h, const std::function<void(ART&, i32, i32)>& draw) {
    if (x + w > art.w) {
        x = 0;
        y += rowH;
        rowH = 0;
    }
    modules.push_back({x, y, w, h});
    draw(art, x, y);
    x += w;
    rowH = std::max(rowH, h);
    usedH = std::max(usedH, y + h);
    return int(modules.size()) - 1;
}

std::vector<u8> ARTSHEET::picture(bool litBank) const {
    std::vector<std::vector<u32>> banks{artPalette()};
    if (litBank) banks.push_back(artPaletteLit());
    return picture(banks);
}

std::vector<u8> ARTSHEET::picture(const std::vector<std::vector<u32>>& banks) const {
    // Modules placed past the bottom of the sheet are cut off with it.
    const i32 h = std::clamp(usedH, 1, art.h);
    // Pixels are stored row by row, so the first h rows are a plain prefix; an empty sheet still
    // gives one row.
    std::vector<u8> px(art.px.begin(), art.px.begin() + size_t(art.w) * size_t(h));
    return palWriteRaw(banks, u16(art.w), u16(h), px);
}
