// The art of the splash, the title and the menus, drawn by code:
//   bank 3 on picture 4    the maker's splash logo
//   banks 0, 1 and 2 on pictures 0, 1 and 2: the title art for portrait and
//                          landscape screens and the title logo in front
//   picture 3              the anniversary picture (a PNG file)
//   bank 14 on picture 13  the menu backgrounds: a board in three sizes for
//                          each orientation with its title band, its
//                          transition (which ends) and the sign above it
//   bank 15 on picture 14  the 9-slice frame, cursor, arrows, selection
//                          frame pieces and the lock
//   bank 16 on picture 15  the strip of tiles at the foot of the screen
//   bank 17 on picture 16  the soft-key plates and icons
#include "tools/compiler/art.h"
#include "tools/writers/pngfile.h"
#include "tools/writers/spritebank.h"

#include "engine/spritebank.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>

namespace {

// --- letters ----------------------------------------------------------------------

// 5 x 7 capitals, rows from the top, bit 4 the left column.
struct LETTER {
    char ch;
    u8 rows[7];
};
constexpr LETTER kLetters[] = {
    {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}}, {'E', {31, 16, 16, 30, 16, 16, 31}},
    {'G', {14, 17, 16, 23, 17, 17, 15}}, {'I', {14, 4, 4, 4, 4, 4, 14}},     {'L', {16, 16, 16, 16, 16, 16, 31}},
    {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 25, 21, 19, 17, 17, 17}}, {'O', {14, 17, 17, 17, 17, 17, 14}},
    {'R', {30, 17, 17, 30, 20, 18, 17}}, {'S', {15, 16, 16, 14, 1, 1, 30}},  {'T', {31, 4, 4, 4, 4, 4, 4}},
    {'V', {17, 17, 17, 17, 17, 10, 4}},  {'Y', {17, 17, 10, 4, 4, 4, 4}},    {'0', {14, 17, 19, 21, 25, 17, 14}},
    {'1', {4, 12, 4, 4, 4, 4, 14}},
};

void letter(ART& a, char ch, i32 x, i32 y, i32 scale, u8 c) {
    for (const LETTER& l : kLetters) {
        if (l.ch != ch) continue;
        for (i32 r = 0; r < 7; ++r)
            for (i32 col = 0; col < 5; ++col)
                if (l.rows[r] & (16 >> col)) a.rect(x + col * scale, y + r * scale, scale, scale, c);
    }
}

// A word of letters with a drop shadow, centred on cx.
void word(ART& a, const char* text, i32 cx, i32 y, i32 scale, u8 c, u8 shadow) {
    const i32 n = i32(std::strlen(text));
    const i32 w = n * 6 * scale - scale;
    const i32 x0 = cx - w / 2;
    for (i32 i = 0; i < n; ++i) {
        letter(a, text[i], x0 + i * 6 * scale + scale / 2 + 1, y + scale / 2 + 1, scale, shadow);
        letter(a, text[i], x0 + i * 6 * scale, y, scale, c);
    }
}

// A rounded plate with an outline.
void plate(ART& a, i32 x, i32 y, i32 w, i32 h, i32 r, u8 fill, u8 outline) {
    auto body = [&](i32 inset, u8 c) {
        const i32 rr = std::max(0, r - inset);
        a.rect(x + inset + rr, y + inset, w - 2 * inset - 2 * rr, h - 2 * inset, c);
        a.rect(x + inset, y + inset + rr, w - 2 * inset, h - 2 * inset - 2 * rr, c);
        a.disc(x + inset + rr, y + inset + rr, rr, c);
        a.disc(x + w - 1 - inset - rr, y + inset + rr, rr, c);
        a.disc(x + inset + rr, y + h - 1 - inset - rr, rr, c);
        a.disc(x + w - 1 - inset - rr, y + h - 1 - inset - rr, rr, c);
    };
    body(0, outline);
    body(3, fill);
}

// --- bank 3: the splash -------------------------------------------------------------

void makeSplash(SPRWBANK& b, ARTSHEET& s) {
    const int m = s.add(300, 120, [](ART& a, i32 x, i32 y) {
        a.disc(x + 150, y + 34, 30, PX_DARKBLUE);
        a.tri(x + 126, y + 16, x + 174, y + 16, x + 150, y + 58, PX_YELLOW);
        word(a, "VANTORO", x + 150, y + 78, 5, PX_DARKBLUE, PX_GREY);
    });
    artAnim(b, {artSheetFrame(b, s, m, 150, 60)});
    b.modules = s.modules;
}

// --- banks 0, 1, 2: the title ---------------------------------------------------------

// A scene of hills with a path of board squares and a cookie, w x h.
void drawScene(ART& a, i32 x, i32 y, i32 w, i32 h) {
    a.rect(x, y, w, h / 3, PX_CYAN);
    a.rect(x, y + h / 3, w, h - h / 3, PX_GREEN);
    for (i32 i = 0; i < 4; ++i) a.disc(x + w * (2 * i + 1) / 8, y + h / 3 + 10, w / 7, PX_DARKGREEN);
    a.rect(x, y + h / 3 + 10, w, h - h / 3 - 10, PX_GREEN);
    const u8 squares[] = {PX_RED, PX_YELLOW, PX_BLUE, PX_ORANGE, PX_PURPLE};
    for (i32 i = 0; i < 9; ++i) {
        const i32 sx = x + 20 + i * (w - 80) / 8;
        const i32 sy = y + h - 60 - (i % 2) * 24;
        a.rect(sx, sy, 40, 28, PX_OUTLINE);
        a.rect(sx + 2, sy + 2, 36, 24, squares[i % 5]);
    }
    a.disc(x + w - 60, y + h / 3 + 40, 26, PX_CHIP);
    a.disc(x + w - 60, y + h / 3 + 40, 23, PX_COOKIE);
    for (i32 i = 0; i < 5; ++i) a.disc(x + w - 70 + (i * 7) % 22, y + h / 3 + 30 + (i * 11) % 20, 3, PX_CHIP);
}

void makeTitleArt(SPRWBANK& portrait, ARTSHEET& sp, SPRWBANK& landscape, ARTSHEET& sl) {
    // Portrait: the scene 480 x 600 anchored at its centre; animation 1's
    // frame places the logo above it (its piece 0 is the sky band).
    const int scene = sp.add(480, 600, [](ART& a, i32 x, i32 y) { drawScene(a, x, y, 480, 600); });
    const int sky = sp.add(480, 100, [](ART& a, i32 x, i32 y) { a.rect(x, y, 480, 100, PX_CYAN); });
    portrait.modules = sp.modules;
    const int f0 = artFrame(portrait, 480, 600, 240, 300, {{scene, 0, 0, 0}});
    const int f1 = artFrame(portrait, 480, 100, 240, 300, {{sky, 0, 0, 0}});
    artAnim(portrait, {f0});
    artAnim(portrait, {f1});
    // Landscape: 800 x 300, hanging from its top centre.
    const int wide = sl.add(800, 300, [](ART& a, i32 x, i32 y) { drawScene(a, x, y, 800, 300); });
    landscape.modules = sl.modules;
    artAnim(landscape, {artFrame(landscape, 800, 300, 400, 0, {{wide, 0, 0, 0}})});
}

void makeTitleLogo(SPRWBANK& b, ARTSHEET& s) {
    int steps[2];
    for (int i = 0; i < 2; ++i)
        steps[i] = s.add(320, 120, [i](ART& a, i32 x, i32 y) {
            plate(a, x + 4, y + 4, 312, 112, 24, i ? PX_ORANGE : PX_YELLOW, PX_OUTLINE);
            word(a, "GLIMBO", x + 160, y + 32, 8, PX_RED, PX_DARKRED);
        });
    b.modules = s.modules;
    artAnim(b, {artSheetFrame(b, s, steps[0], 160, 120), artSheetFrame(b, s, steps[1], 160, 120)}, 8);
}

// --- picture 3: the anniversary picture --------------------------------------------------

std::vector<u8> anniversaryPng() {
    ART a(360, 240);
    plate(a, 0, 0, 360, 240, 30, PX_GOLD, PX_OUTLINE);
    word(a, "10", 180, 30, 14, PX_RED, PX_DARKRED);
    word(a, "ANNIVERSARY", 180, 170, 4, PX_DARKBLUE, PX_WHITE);
    const std::vector<u32> palette = artPalette();
    std::vector<u8> rgba;
    rgba.reserve(a.px.size() * 4);
    for (u8 p : a.px) {
        const u32 c = p == PX_CLEAR ? 0x000000 : palette[p];
        rgba.push_back(u8(c >> 16));
        rgba.push_back(u8(c >> 8));
        rgba.push_back(u8(c));
        rgba.push_back(255);
    }
    return pngWriteRgba(u32(a.w), u32(a.h), rgba);
}

// --- bank 14: the menu backgrounds ---------------------------------------------------------

// The board of size i: (w, h) portrait and landscape.
constexpr i32 kBoardW[2][3] = {{400, 440, 460}, {600, 700, 760}};
constexpr i32 kBoardH[2][3] = {{520, 600, 690}, {320, 380, 440}};
// The title band at the board's top, and how far above the board's foot
// the list ends. The list area between them (board height less both) is
// mostly 46 pixels over a multiple of 80: a list that scrolls then shows
// its rows with 35 pixels to spare at either end of its arrow room, so that
// its arrows, a row's pitch above the first row and below the last, stand
// clear of the band and of the footer line. The middle landscape board
// (800 x 480) has too little height for that: its area is the largest that
// a four-row list still scrolls in (a longer one would lose a row to the
// soft-key bar's 80 pixels with no room to spare), and its arrows reach a
// few pixels over the band and the footer line.
constexpr i32 kBandH[2][3] = {{90, 90, 90}, {64, 60, 74}};
constexpr i32 kFooterH[2][3] = {{64, 64, 74}, {50, 57, 80}};
constexpr i32 kTile = 40;      // the board is tiled from squares this big
constexpr i32 kTransitionSteps = 5;

void makeMenuBackground(SPRWBANK& b, ARTSHEET& s) {
    // Shared modules: body tiles in two shades, the board's rim pieces and
    // the sign that stands above the board.
    const int tileA = s.add(kTile, kTile, [](ART& a, i32 x, i32 y) { a.rect(x, y, kTile, kTile, PX_BAND); });
    const int tileB = s.add(kTile, kTile, [](ART& a, i32 x, i32 y) { a.rect(x, y, kTile, kTile, PX_HIGHLIGHT); });
    const int rim = s.add(kTile, 6, [](ART& a, i32 x, i32 y) { a.rect(x, y, kTile, 6, PX_OUTLINE); });
    const int side = s.add(6, kTile, [](ART& a, i32 x, i32 y) { a.rect(x, y, 6, kTile, PX_OUTLINE); });
    const int sign = s.add(220, 70, [](ART& a, i32 x, i32 y) {
        plate(a, x, y, 220, 64, 16, PX_RED, PX_OUTLINE);
        a.rect(x + 100, y + 60, 20, 10, PX_OUTLINE);
        word(a, "GLIMBO", x + 110, y + 14, 5, PX_WHITE, PX_DARKRED);
    });
    const int star = s.add(24, 24, [](ART& a, i32 x, i32 y) {
        a.tri(x + 12, y, x + 4, y + 23, x + 20, y + 23, PX_YELLOW);
        a.tri(x, y + 8, x + 23, y + 8, x + 12, y + 18, PX_YELLOW);
    });
    const int wipe = s.add(kTile, kTile, [](ART& a, i32 x, i32 y) { a.rect(x, y, kTile, kTile, PX_ORANGE); });
    // The footer and the band, one module per board width (the footer's
    // width is the width the list rows take).
    std::map<i32, int> footer, band;
    for (int o = 0; o < 2; ++o)
        for (int i = 0; i < 3; ++i) {
            const i32 w = kBoardW[o][i];
            if (!footer.count(w))
                footer[w] = s.add(w, 8, [w](ART& a, i32 x, i32 y) { a.rect(x, y, w, 8, PX_SHADE); });
            const i32 bandH = kBandH[o][i];
            if (!band.count(w))
                band[w] = s.add(w - 40, bandH, [w, bandH](ART& a, i32 x, i32 y) {
                    plate(a, x, y, w - 40, bandH, 20, PX_ORANGE, PX_OUTLINE);
                });
        }
    b.modules = s.modules;

    // Animation 0: the sign, standing on the board's top edge; 1 and 2 the
    // sparkles over it.
    const int fSign = artFrame(b, 220, 70, 110, 70, {{sign, 0, 0, 0}});
    const int fStar1 = artFrame(b, 220, 70, 110, 70, {{star, 8, 4, 0}});
    const int fStar2 = artFrame(b, 220, 70, 110, 70, {{star, 188, 30, 0}});
    artAnim(b, {fSign});
    artAnim(b, {fStar1});
    artAnim(b, {fStar2});

    // The board of a size; 'wiped' columns drawn in the transition colour.
    // Pieces are drawn from the last to the first: piece 0 (the footer line,
    // whose width the list takes) and the rim lie over the tiles.
    auto board = [&](i32 w, i32 h, i32 footerH, i32 wiped) {
        std::vector<SPRWPIECE> pieces;
        pieces.push_back({footer[w], 0, h - footerH, 0});
        for (i32 tx = 0; tx < w; tx += kTile) {
            pieces.push_back({rim, std::min(tx, w - kTile), 0, 0});
            pieces.push_back({rim, std::min(tx, w - kTile), h - 6, 0});
        }
        for (i32 ty = 0; ty < h; ty += kTile) {
            pieces.push_back({side, 0, std::min(ty, h - kTile), 0});
            pieces.push_back({side, w - 6, std::min(ty, h - kTile), 0});
        }
        for (i32 ty = 0; ty < h; ty += kTile)
            for (i32 tx = 0; tx < w; tx += kTile) {
                const i32 column = tx / kTile;
                const int m = column < wiped ? wipe : ((tx + ty) / kTile) % 2 ? tileB : tileA;
                // Tiles at the right and bottom edges overlap the one before
                // them so the board ends where it should.
                pieces.push_back({m, std::min(tx, w - kTile), std::min(ty, h - kTile), 0});
            }
        return artFrame(b, w, h, w / 2, h, pieces);
    };
    // Animations 4i + 3 (portrait) and 4i + 15 (landscape): the board, its
    // title band, its transition and the band during the transition.
    for (int o = 0; o < 2; ++o)
        for (int i = 0; i < 3; ++i) {
            const i32 w = kBoardW[o][i];
            const i32 h = kBoardH[o][i];
            const int fBand = artFrame(b, w, h, w / 2, h, {{band[w], 20, 0, 0}});
            const i32 footerH = kFooterH[o][i];
            artAnim(b, {board(w, h, footerH, 0)});
            artAnim(b, {fBand});
            std::vector<int> wipes, bands;
            const i32 columns = (w + kTile - 1) / kTile;
            for (i32 k = 1; k <= kTransitionSteps; ++k) {
                wipes.push_back(board(w, h, footerH, columns * k / kTransitionSteps));
                bands.push_back(fBand);
            }
            // The transition ends on its last step.
            artAnim(b, wipes, 1, 0);
            artAnim(b, bands, 1, 0);
        }
}

// --- bank 15: frame, cursor, arrows, selection frame, lock ------------------------------------

// Adds a module whose drawing is cut to the module itself: the pieces of this
// sheet sit edge to edge, and a disc centred on a module's edge would
// otherwise paint over its neighbours.
int addClipped(ARTSHEET& s, i32 w, i32 h, const std::function<void(ART&, i32, i32)>& draw) {
    return s.add(w, h, [&](ART& a, i32 x, i32 y) {
        ART own(w, h);
        draw(own, 0, 0);
        for (i32 j = 0; j < h; ++j)
            for (i32 i = 0; i < w; ++i) a.dot(x + i, y + j, own.px[size_t(j) * size_t(w) + size_t(i)]);
    });
}

void makeMenuPieces(SPRWBANK& b, ARTSHEET& s) {
    constexpr i32 t = 16; // centre tile
    constexpr i32 e = 12; // edge thickness
    const int centre = s.add(t, t, [](ART& a, i32 x, i32 y) { a.rect(x, y, t, t, PX_HIGHLIGHT); });
    const int top = s.add(t, e, [](ART& a, i32 x, i32 y) {
        a.rect(x, y, t, e, PX_BAND);
        a.rect(x, y, t, 3, PX_OUTLINE);
    });
    const int bottom = s.add(t, e, [](ART& a, i32 x, i32 y) {
        a.rect(x, y, t, e, PX_BAND);
        a.rect(x, y + e - 3, t, 3, PX_OUTLINE);
    });
    const int left = s.add(e, t, [](ART& a, i32 x, i32 y) {
        a.rect(x, y, e, t, PX_BAND);
        a.rect(x, y, 3, t, PX_OUTLINE);
    });
    const int right = s.add(e, t, [](ART& a, i32 x, i32 y) {
        a.rect(x, y, e, t, PX_BAND);
        a.rect(x + e - 3, y, 3, t, PX_OUTLINE);
    });
    // Corners: a quarter disc around the inner corner.
    auto corner = [&](int which) {
        return addClipped(s, e, e, [=](ART& a, i32 x, i32 y) {
            const i32 cx = which == 0 || which == 3 ? x + e - 1 : x;
            const i32 cy = which == 0 || which == 1 ? y + e - 1 : y;
            a.disc(cx, cy, e - 1, PX_OUTLINE);
            a.disc(cx, cy, e - 4, PX_BAND);
        });
    };
    const int tl = corner(0), tr = corner(1), br = corner(2), bl = corner(3);
    const int cursor = s.add(20, 20, [](ART& a, i32 x, i32 y) {
        a.tri(x, y, x + 19, y + 10, x, y + 19, PX_OUTLINE);
        a.tri(x + 2, y + 4, x + 14, y + 10, x + 2, y + 15, PX_YELLOW);
    });
    auto arrow = [&](int dir, bool lit) {
        const i32 w = dir < 2 ? 24 : 32, h = dir < 2 ? 32 : 24;
        return s.add(w, h, [=](ART& a, i32 x, i32 y) {
            const u8 c = lit ? PX_YELLOW : PX_WHITE;
            if (dir == 0) a.tri(x, y + 16, x + 23, y, x + 23, y + 31, PX_OUTLINE), a.tri(x + 4, y + 16, x + 21, y + 4, x + 21, y + 27, c);
            if (dir == 1) a.tri(x + 23, y + 16, x, y, x, y + 31, PX_OUTLINE), a.tri(x + 19, y + 16, x + 2, y + 4, x + 2, y + 27, c);
            if (dir == 2) a.tri(x + 16, y, x, y + 23, x + 31, y + 23, PX_OUTLINE), a.tri(x + 16, y + 4, x + 4, y + 21, x + 27, y + 21, c);
            if (dir == 3) a.tri(x + 16, y + 23, x, y, x + 31, y, PX_OUTLINE), a.tri(x + 16, y + 19, x + 4, y + 2, x + 27, y + 2, c);
        });
    };
    int arrows[4][2];
    for (int d = 0; d < 4; ++d)
        for (int l = 0; l < 2; ++l) arrows[d][l] = arrow(d, l != 0);
    constexpr i32 c = 8; // selection corner
    auto selCorner = [&](int which, u8 col) {
        return addClipped(s, c, c, [=](ART& a, i32 x, i32 y) {
            const i32 cx = which == 0 || which == 3 ? x + c - 1 : x;
            const i32 cy = which == 0 || which == 1 ? y + c - 1 : y;
            a.disc(cx, cy, c - 1, col);
        });
    };
    int sel[4], shadow[4];
    for (int k = 0; k < 4; ++k) sel[k] = selCorner(k, PX_DARKRED);
    for (int k = 0; k < 4; ++k) shadow[k] = selCorner(k, PX_CHIP);
    constexpr i32 o = 5; // ornament
    const int ornament = s.add(o, o, [](ART& a, i32 x, i32 y) { a.disc(x + o / 2, y + o / 2, o / 2, PX_ORANGE); });
    const int border = s.add(3, 3, [](ART& a, i32 x, i32 y) { a.rect(x, y, 3, 3, PX_DARKRED); });
    const int lock = s.add(16, 20, [](ART& a, i32 x, i32 y) {
        a.ring(x + 8, y + 7, 5, PX_GREY);
        a.ring(x + 8, y + 7, 4, PX_GREY);
        a.rect(x + 1, y + 8, 14, 12, PX_OUTLINE);
        a.rect(x + 3, y + 10, 10, 8, PX_GOLD);
        a.rect(x + 7, y + 12, 2, 4, PX_OUTLINE);
    });
    b.modules = s.modules;
    const int fCentre = artSheetFrame(b, s, centre, 0, 0);
    const int fTop = artSheetFrame(b, s, top, 0, 0);
    const int fTr = artSheetFrame(b, s, tr, e, 0);
    const int fRight = artSheetFrame(b, s, right, e, 0);
    const int fBr = artSheetFrame(b, s, br, e, e);
    const int fBottom = artSheetFrame(b, s, bottom, 0, e);
    const int fBl = artSheetFrame(b, s, bl, 0, e);
    const int fLeft = artSheetFrame(b, s, left, 0, 0);
    const int fTl = artSheetFrame(b, s, tl, 0, 0);
    // 0 centre, 1 top, 2 top right, 3 right, 4 bottom right, 5 bottom,
    // 6 bottom left, 7 left, 8 top left.
    for (int f : {fCentre, fTop, fTr, fRight, fBr, fBottom, fBl, fLeft, fTl}) artAnim(b, {f});
    // 9: the cursor, pointing at the selection from its left edge.
    artAnim(b, {artSheetFrame(b, s, cursor, 19, 10), artFrame(b, 20, 20, 16, 10, {{cursor, 0, 0, 0}})}, 4);
    // 10-13: left, right, up and down arrows, blinking. Each is placed at
    // the point it marks and points away from it: the left arrow ends there,
    // the right one starts there (both centred on it in height), the up
    // arrow stands on it and the down arrow hangs from it. The up and down
    // arrows' frames are taller than the arrows by a gap on the side of the
    // point: the room their height keeps beside a list or a text page then
    // leaves the arrow clear of the rows cut at its edge.
    constexpr i32 kArrowGap = 8;
    const i32 arrowAx[2] = {24, 0};
    for (int d = 0; d < 2; ++d)
        artAnim(b, {artSheetFrame(b, s, arrows[d][0], arrowAx[d], 16), artSheetFrame(b, s, arrows[d][1], arrowAx[d], 16)},
                5);
    for (int d = 2; d < 4; ++d) {
        const bool up = d == 2;
        auto padded = [&](int m) {
            return artFrame(b, 32, 24 + kArrowGap, 16, up ? 24 + kArrowGap : 0, {{m, 0, up ? 0 : kArrowGap, 0}});
        };
        artAnim(b, {padded(arrows[d][0]), padded(arrows[d][1])}, 5);
    }
    // 14-17 the selection frame's corners, 18-21 its shadow's: top left,
    // top right, bottom right, bottom left.
    const i32 ax[4] = {0, c, c, 0}, ay[4] = {0, 0, c, c};
    for (int k = 0; k < 4; ++k) artAnim(b, {artSheetFrame(b, s, sel[k], ax[k], ay[k])});
    for (int k = 0; k < 4; ++k) artAnim(b, {artSheetFrame(b, s, shadow[k], ax[k], ay[k])});
    // 22-25 the ornaments, placed at the inner corner of each corner piece
    // and lying out in the corner, where the fill does not reach.
    const i32 ox[4] = {o, 0, 0, o}, oy[4] = {o, o, 0, 0};
    for (int k = 0; k < 4; ++k) artAnim(b, {artSheetFrame(b, s, ornament, ox[k], oy[k])});
    // 26: the selection frame's border thickness; 27: the lock.
    artAnim(b, {artSheetFrame(b, s, border, 0, 0)});
    artAnim(b, {artSheetFrame(b, s, lock, 8, 10)});
}

// --- bank 16: the strip -------------------------------------------------------------------------

void makeStrip(SPRWBANK& b, ARTSHEET& s) {
    const int m = s.add(64, 24, [](ART& a, i32 x, i32 y) {
        a.rect(x, y + 6, 64, 18, PX_DARKGREEN);
        for (i32 i = 0; i < 4; ++i) a.tri(x + i * 16, y + 8, x + i * 16 + 8, y, x + i * 16 + 16, y + 8, PX_GREEN);
        a.disc(x + 20, y + 16, 3, PX_COOKIE);
        a.disc(x + 48, y + 14, 3, PX_PINK);
    });
    b.modules = s.modules;
    artAnim(b, {artSheetFrame(b, s, m, 32, 24)});
}

// --- bank 17: soft keys ---------------------------------------------------------------------------

// Icons of the soft keys: 3 OK (a tick), 5 back (an arrow pointing back),
// 7 next, 8 the dice, 9 confirm, 10 walk, 11 walk fast.
void drawSoftIcon(ART& a, i32 x, i32 y, int icon) {
    const i32 cx = x + 16, cy = y + 16;
    switch (icon) {
    case 3:
    case 9:
        a.disc(cx, cy, 14, PX_OUTLINE);
        a.disc(cx, cy, 12, PX_GREEN);
        a.tri(cx - 9, cy, cx - 3, cy + 8, cx - 3, cy + 3, PX_WHITE);
        a.tri(cx - 3, cy + 8, cx + 9, cy - 7, cx - 3, cy + 3, PX_WHITE);
        break;
    case 5:
        a.disc(cx, cy, 14, PX_OUTLINE);
        a.disc(cx, cy, 12, PX_RED);
        a.tri(cx - 10, cy, cx - 1, cy - 8, cx - 1, cy + 8, PX_WHITE);
        a.rect(cx - 2, cy - 3, 11, 6, PX_WHITE);
        break;
    case 7:
    case 10:
        a.disc(cx, cy, 14, PX_OUTLINE);
        a.disc(cx, cy, 12, PX_BLUE);
        a.tri(cx + 9, cy, cx - 5, cy - 8, cx - 5, cy + 8, PX_WHITE);
        break;
    case 11:
        a.disc(cx, cy, 14, PX_OUTLINE);
        a.disc(cx, cy, 12, PX_ORANGE);
        a.tri(cx + 1, cy, cx - 9, cy - 7, cx - 9, cy + 7, PX_WHITE);
        a.tri(cx + 10, cy, cx, cy - 7, cx, cy + 7, PX_WHITE);
        break;
    case 8:
        a.rect(cx - 12, cy - 12, 24, 24, PX_OUTLINE);
        a.rect(cx - 10, cy - 10, 20, 20, PX_WHITE);
        a.disc(cx - 5, cy - 5, 2, PX_BLACK);
        a.disc(cx, cy, 2, PX_BLACK);
        a.disc(cx + 5, cy + 5, 2, PX_BLACK);
        break;
    default:
        a.disc(cx, cy, 14, PX_OUTLINE);
        a.disc(cx, cy, 12, PX_GREY);
        a.number(icon, cx - 3, cy - 5, 2, PX_WHITE);
        break;
    }
}

void makeSoftKeys(SPRWBANK& b, ARTSHEET& s) {
    constexpr i32 w = 96, h = 40;
    int plates[3][2];
    for (int p = 0; p < 3; ++p)
        for (int lit = 0; lit < 2; ++lit)
            plates[p][lit] = s.add(w, h, [=](ART& a, i32 x, i32 y) {
                a.rect(x, y, w, h, PX_OUTLINE);
                a.rect(x + 3, y + 3, w - 6, h - 3, lit ? PX_PINK : PX_PURPLE);
            });
    std::vector<int> icons;
    for (int i = 0; i < 12; ++i) icons.push_back(s.add(32, 32, [=](ART& a, i32 x, i32 y) { drawSoftIcon(a, x, y, i); }));
    b.modules = s.modules;
    // The plates stand on the bottom edge: the left one from its corner, the
    // centre one from its middle, the right one from its corner.
    const i32 ax[3] = {0, w / 2, w};
    for (int p = 0; p < 3; ++p)
        artAnim(b, {artSheetFrame(b, s, plates[p][0], ax[p], h), artSheetFrame(b, s, plates[p][1], ax[p], h)});
    // Icons 3 .. 11, centred 4 pixels above the bottom edge; the centre
    // icons pulse.
    for (int i = 3; i < 12; ++i) {
        const int f = artSheetFrame(b, s, icons[size_t(i)], 16, 36);
        const int g = artFrame(b, 32, 32, 16, 38, {{icons[size_t(i)], 0, 0, 0}});
        artAnim(b, {f, g}, 6);
    }
}

// --- the packs ------------------------------------------------------------------------------------

// The entries of a pack file with 'count' entries; short or missing files
// give empty entries.
void artMenus(ARTPACKS& art, const GENCONTEXT&) {
    makeSplash(art.bank(3), art.sheet(4));
    makeTitleArt(art.bank(0), art.sheet(0, 480, 800), art.bank(1), art.sheet(1, 800, 400));
    makeTitleLogo(art.bank(2), art.sheet(2));
    makeMenuBackground(art.bank(14), art.sheet(13, 800, 1024));
    makeMenuPieces(art.bank(15), art.sheet(14));
    makeStrip(art.bank(16), art.sheet(15));
    makeSoftKeys(art.bank(17), art.sheet(16));
    art.rawPicture(3, anniversaryPng());
}

} // namespace

GLIMBO_ART("menus", artMenus);
