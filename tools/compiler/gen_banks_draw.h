// A small 8-bit drawing surface for the generated sheets: indexes into the
// sheets' shared palette, index 0 transparent.
#pragma once

#include "engine/types.h"
#include "tools/writers/spritebank.h"

#include <functional>
#include <vector>

// Palette indexes of the sheets (gen_banks_draw.cpp lists the colours).
enum : u8 {
    PX_CLEAR = 0,
    PX_BLACK,
    PX_WHITE,
    PX_OUTLINE,   // the box outline, dark brown
    PX_BAND,      // the box edge band
    PX_HIGHLIGHT,
    PX_SHADE,
    PX_RED,
    PX_BLUE,
    PX_GREEN,
    PX_YELLOW,
    PX_COOKIE,    // cookie dough
    PX_CHIP,      // chocolate chips
    PX_ORANGE,
    PX_PURPLE,
    PX_GREY,
    PX_SKIN,
    PX_GOLD,
    PX_SILVER,
    PX_BRONZE,
    PX_CYAN,
    PX_DARKBLUE,
    PX_DARKRED,
    PX_DARKGREEN,
    PX_PINK,
    PX_COUNT,
};

// The RGB (0xRRGGBB) of every index, index 0 the colour key.
std::vector<u32> artPalette();
// The same palette with every colour lightened: the lit look.
std::vector<u32> artPaletteLit();

struct ART {
    i32 w = 0, h = 0;
    std::vector<u8> px;
    ART(i32 width, i32 height) : w(width), h(height), px(size_t(width) * size_t(height), PX_CLEAR) {}
    void dot(i32 x, i32 y, u8 c);
    void rect(i32 x, i32 y, i32 rw, i32 rh, u8 c);
    void frame(i32 x, i32 y, i32 rw, i32 rh, u8 c);
    void disc(i32 cx, i32 cy, i32 r, u8 c);
    void ring(i32 cx, i32 cy, i32 r, u8 c);
    // A filled ellipse of half axes rx and ry.
    void ellipse(i32 cx, i32 cy, i32 rx, i32 ry, u8 c);
    // A filled triangle.
    void tri(i32 x0, i32 y0, i32 x1, i32 y1, i32 x2, i32 y2, u8 c);
    // A glyph of the 3 x 5 pixel font ('0'-'9', '-', '+', 'P', '?', 'V', 'S'), each
    // pixel scale x scale.
    void glyph(char ch, i32 x, i32 y, i32 scale, u8 c);
    // A decimal number of such glyphs.
    void number(i32 n, i32 x, i32 y, i32 scale, u8 c);
};

// A sheet being filled with modules, placed left to right in rows; the
// picture entry is cut to the rows used.
struct ARTSHEET {
    ART art;
    std::vector<SPRWMODULE> modules;
    i32 x = 0, y = 0, rowH = 0, usedH = 0;
    explicit ARTSHEET(i32 w = 512, i32 h = 512) : art(w, h) {}
    // Adds a w x h module drawn by draw(art, left, top); its number.
    int add(i32 w, i32 h, const std::function<void(ART&, i32, i32)>& draw);
    // The raw picture entry: the sheet's palette, and with litBank a second
    // bank of the lit colours.
    std::vector<u8> picture(bool litBank = false) const;
    // The raw picture entry with these palette banks.
    std::vector<u8> picture(const std::vector<std::vector<u32>>& banks) const;
};
