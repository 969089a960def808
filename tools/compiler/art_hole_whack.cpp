// The hole whack's art, drawn by code, in its three looks: the mole patrol
// (bank 35 on picture 34, its meadow in bank 36 on picture 35), the ice
// imps (bank 37 on picture 36, no background of its own) and the fire
// sprites (bank 33 on picture 32, the night sky and the lava rocks in bank
// 34 on picture 33).
//
// A look's main bank: animation 0 the target (it bobs, on loop), 1 the
// target hit (dizzy, it ends), 2 the cookie in the middle, 3 the cookie
// being taken (bites, crumbs, gone; it ends), 4 the hammer raised, 5 its
// strike (it ends). The hammer has a skin per player colour: skin 0 blue,
// 1 red, 2 green. Animations 6 .. 20 are the grid: bars for the top, inner
// and bottom rows (anchored at their top, middle and bottom; the inner
// row's width is the row step), the corners, the left, inner and right
// columns (anchored left, middle, right, hanging from their top; the inner
// column's height is the column tile), the knots at the inner crossings
// (the mole patrol) and the ice frame's edge pieces (the ice imps).
//
// The sheets carry a palette of their own: the shared colours, then the
// shades of fur, grass, ice, flame and stone.
#include "tools/compiler/art.h"

#include <functional>

namespace {

// Colours past the shared palette.
enum : u8 {
    PX_FUR = PX_COUNT,
    PX_FUR_DARK,
    PX_FUR_LIGHT,
    PX_GRASS,
    PX_GRASS_DARK,
    PX_GRASS_LIGHT,
    PX_ICE,
    PX_ICE_DARK,
    PX_ICE_WHITE,
    PX_FLAME,
    PX_FLAME_YELLOW,
    PX_FLAME_RED,
    PX_WOOD,
    PX_WOOD_DARK,
    PX_WOOD_LIGHT,
    PX_STONE,
    PX_STONE_DARK,
    PX_STONE_LIGHT,
    PX_LAVA,
    PX_STAR,
    PX_SHADOW,
    PX_ROCK,
    PX_MG10_COUNT,
};

std::vector<u32> palette() {
    std::vector<u32> p = artPalette();
    for (u32 c : {0x7A5234u, 0x432C1Au, 0xC09A6Eu, 0x4CAF50u, 0x2E7D32u, 0x9CCC65u, 0xA8DEF7u, 0x3D8FC7u, 0xEEF9FFu,
                  0xFF7A1Au, 0xFFD54Fu, 0xD32F2Fu, 0xA06B3Au, 0x5D3A1Au, 0xD39A5Cu, 0x5E5866u, 0x2E2A33u, 0x8E889Au,
                  0xFF5722u, 0xFFF6C0u, 0x1A1410u, 0x3A2430u})
        p.push_back(c);
    return p;
}

constexpr i32 kTargetW = 72, kTargetH = 84;
constexpr i32 kTargetAx = kTargetW / 2, kTargetAy = 54; // the hole point: the middle of its body
constexpr i32 kCookie = 52;
constexpr i32 kHammerW = 64, kHammerH = 72;
constexpr i32 kBar = 14;        // the grid bars' thickness
constexpr i32 kRowStep = 96;    // the inner row's piece: the row step
constexpr i32 kColumnTile = 160; // the inner column's piece
constexpr i32 kCorner = 22;
constexpr i32 kBackW = 800;

enum KIND : int { KIND_MOLE, KIND_IMP, KIND_SPRITE };

// The colours of a look's grid and its targets.
struct STYLE {
    KIND kind;
    u8 bar, barDark, barLight, knot;
};

void eyes(ART& a, i32 cx, i32 cy, i32 gap, bool dizzy) {
    for (i32 s : {-1, 1}) {
        const i32 ex = cx + s * gap;
        if (dizzy) {
            for (i32 d = -3; d <= 3; ++d) {
                a.rect(ex + d - 1, cy + d - 1, 2, 2, PX_BLACK);
                a.rect(ex + d - 1, cy - d - 1, 2, 2, PX_BLACK);
            }
        } else {
            a.disc(ex, cy, 5, PX_WHITE);
            a.disc(ex + 1, cy + 1, 3, PX_BLACK);
        }
    }
}

void star(ART& a, i32 cx, i32 cy, i32 r, u8 c) {
    a.tri(cx, cy - r, cx - r * 3 / 5, cy + r * 4 / 5, cx + r * 3 / 5, cy + r * 4 / 5, c);
    a.tri(cx - r, cy - r / 4, cx + r, cy - r / 4, cx, cy + r / 2, c);
}

// A target: a mole with its claws up, an imp of ice with pointed ears, or
// a fire sprite with a flame for hair; bob lifts it two pixels, a hit
// squashes it with stars round its head.
void drawTarget(ART& a, i32 x, i32 y, KIND kind, int bob, int hit) {
    const i32 cx = x + kTargetW / 2;
    const i32 squash = hit ? 6 + 3 * hit : 0;
    const i32 cy = y + 46 - (bob ? 2 : 0) + squash / 2;
    a.ellipse(cx, y + kTargetH - 8, 30, 7, PX_SHADOW);
    const i32 rx = 24 + squash / 3, ry = 30 - squash / 2;
    switch (kind) {
    case KIND_MOLE:
        a.ellipse(cx, cy, rx + 2, ry + 2, PX_OUTLINE);
        a.ellipse(cx, cy, rx, ry, PX_FUR);
        a.ellipse(cx, cy + 10, rx - 10, ry - 12, PX_FUR_LIGHT);
        a.ellipse(cx, cy + 2, 9, 6, PX_FUR_LIGHT);
        a.disc(cx, cy - 1, 4, PX_PINK);
        for (i32 s : {-1, 1}) { // the claws
            a.ellipse(cx + s * (rx + 2), cy + 6, 7, 9, PX_OUTLINE);
            a.ellipse(cx + s * (rx + 2), cy + 6, 5, 7, PX_SKIN);
        }
        break;
    case KIND_IMP:
        for (i32 s : {-1, 1}) { // the ears
            a.tri(cx + s * 10, cy - ry + 6, cx + s * 28, cy - ry - 12, cx + s * 20, cy - ry + 14, PX_ICE_DARK);
            a.tri(cx + s * 12, cy - ry + 8, cx + s * 25, cy - ry - 7, cx + s * 19, cy - ry + 13, PX_ICE_WHITE);
        }
        a.ellipse(cx, cy, rx + 2, ry + 2, PX_ICE_DARK);
        a.ellipse(cx, cy, rx, ry, PX_ICE);
        a.ellipse(cx - 6, cy - 10, 8, 10, PX_ICE_WHITE);
        a.rect(cx - 8, cy + 10, 16, 3, PX_DARKBLUE); // a grin
        for (i32 s : {-1, 1}) a.tri(cx + s * 4, cy + 13, cx + s * 8, cy + 13, cx + s * 6, cy + 17, PX_WHITE);
        break;
    case KIND_SPRITE:
        // The flame of its hair, then the glowing body.
        a.tri(cx - 20, cy - ry + 10, cx - 10, cy - ry - 22, cx + 2, cy - ry + 8, PX_FLAME_RED);
        a.tri(cx - 6, cy - ry + 8, cx + 4, cy - ry - 28, cx + 14, cy - ry + 8, PX_FLAME);
        a.tri(cx + 4, cy - ry + 10, cx + 16, cy - ry - 16, cx + 22, cy - ry + 12, PX_FLAME_RED);
        a.ellipse(cx, cy, rx + 2, ry + 2, PX_FLAME_RED);
        a.ellipse(cx, cy, rx, ry, PX_FLAME);
        a.ellipse(cx, cy + 6, rx - 8, ry - 10, PX_FLAME_YELLOW);
        a.rect(cx - 7, cy + 10, 14, 3, PX_DARKRED);
        break;
    }
    eyes(a, cx, cy - 10 + squash / 3, 9, hit > 0);
    if (hit)
        for (i32 k = 0; k < 3; ++k) star(a, cx - 22 + 22 * k, y + 10 + (k % 2) * 6, 6, PX_YELLOW);
}

// The cookie in the middle, bitten away stage by stage (0 whole .. 3 gone:
// a few crumbs).
void drawCookie(ART& a, i32 x, i32 y, int stage) {
    const i32 cx = x + kCookie / 2, cy = y + kCookie / 2, r = kCookie / 2 - 2;
    if (stage >= 3) {
        for (i32 k = 0; k < 5; ++k) a.disc(x + 10 + 8 * k, y + kCookie - 8 - (k % 2) * 4, 2, PX_COOKIE);
        return;
    }
    a.disc(cx, cy, r + 2, PX_OUTLINE);
    a.disc(cx, cy, r, PX_COOKIE);
    const i32 chips[6][2] = {{-10, -8}, {6, -12}, {12, 4}, {-4, 8}, {-14, 6}, {2, -2}};
    for (const auto& c : chips) a.disc(cx + c[0], cy + c[1], 3, PX_CHIP);
    // Bites out of the right side, then the top.
    if (stage >= 1) {
        a.disc(cx + r, cy - 4, 9, PX_CLEAR);
        a.disc(cx + r - 2, cy + 10, 7, PX_CLEAR);
    }
    if (stage >= 2) {
        a.disc(cx - 4, cy - r, 12, PX_CLEAR);
        a.disc(cx + 8, cy - r + 4, 10, PX_CLEAR);
        a.disc(cx - r, cy - 6, 8, PX_CLEAR);
    }
}

// The hammer, head colour c: raised and tilted back (pose 0), swinging
// (1), down on the point with a flash (2).
void drawHammer(ART& a, i32 x, i32 y, int pose, u8 c, u8 dark) {
    const i32 hx = x + kHammerW / 2;
    if (pose == 2) {
        star(a, hx, y + kHammerH - 16, 16, PX_YELLOW);
        a.rect(hx + 4, y + 30, 26, 8, PX_OUTLINE); // the handle lies to the right
        a.rect(hx + 5, y + 31, 24, 6, PX_WOOD_LIGHT);
        a.rect(hx - 18, y + 26, 30, 24, PX_OUTLINE);
        a.rect(hx - 16, y + 28, 26, 20, c);
        a.rect(hx - 16, y + 42, 26, 6, dark);
        return;
    }
    const i32 lift = pose == 0 ? 0 : 14;
    // The handle from the lower right up to the head.
    for (i32 k = 0; k < 30; ++k) a.rect(hx + 4 + k / 2 - lift / 3, y + 34 + k - lift / 2, 6, 2, PX_OUTLINE);
    for (i32 k = 0; k < 30; ++k) a.rect(hx + 5 + k / 2 - lift / 3, y + 34 + k - lift / 2, 4, 2, PX_WOOD_LIGHT);
    a.rect(hx - 16, y + 6 + lift, 32, 28, PX_OUTLINE);
    a.rect(hx - 14, y + 8 + lift, 28, 24, c);
    a.rect(hx - 14, y + 26 + lift, 28, 6, dark);
    a.rect(hx - 10, y + 10 + lift, 8, 4, PX_WHITE);
}

// Grid bars: a horizontal piece w wide, a vertical piece h high, each
// kBar thick, with a light and a dark edge.
void drawHBar(ART& a, i32 x, i32 y, i32 w, const STYLE& s) {
    a.rect(x, y, w, kBar, s.barDark);
    a.rect(x, y + 2, w, kBar - 4, s.bar);
    a.rect(x, y + 3, w, 2, s.barLight);
    if (s.kind == KIND_MOLE) // the planks' joints
        for (i32 k = w / 2 - 2; k < w; k += w / 2) a.rect(x + k, y + 4, 1, kBar - 8, s.barDark);
    if (s.kind == KIND_SPRITE) a.rect(x + 10, y + kBar / 2, w / 3, 2, PX_LAVA);
}
void drawVBar(ART& a, i32 x, i32 y, i32 h, const STYLE& s) {
    a.rect(x, y, kBar, h, s.barDark);
    a.rect(x + 2, y, kBar - 4, h, s.bar);
    a.rect(x + 3, y, 2, h, s.barLight);
    if (s.kind == KIND_SPRITE) a.rect(x + kBar / 2, y + 20, 2, h / 4, PX_LAVA);
}
void drawCorner(ART& a, i32 x, i32 y, const STYLE& s) {
    a.rect(x, y, kCorner, kCorner, s.barDark);
    a.rect(x + 2, y + 2, kCorner - 4, kCorner - 4, s.knot);
    a.rect(x + 5, y + 5, kCorner - 10, kCorner - 10, s.barLight);
}
void drawKnot(ART& a, i32 x, i32 y, const STYLE& s) {
    a.disc(x + kCorner / 2, y + kCorner / 2, kCorner / 2, s.barDark);
    a.disc(x + kCorner / 2, y + kCorner / 2, kCorner / 2 - 3, s.knot);
    a.disc(x + kCorner / 2 - 2, y + kCorner / 2 - 2, 2, s.barLight);
}
// Icicles, hanging (up false) or standing (up true).
void drawIcicles(ART& a, i32 x, i32 y, bool up) {
    const i32 w = 36, h = 24;
    for (i32 k = 0; k < 3; ++k) {
        const i32 l = x + 12 * k, tipY = up ? y : y + h - 2 * (k % 2) * 4;
        const i32 baseY = up ? y + h : y;
        a.tri(l, baseY, l + 12, baseY, l + 6, up ? tipY + 4 * (k % 2) : tipY, PX_ICE_DARK);
        a.tri(l + 2, baseY, l + 10, baseY, l + 6, up ? tipY + 4 + 4 * (k % 2) : tipY - 4, PX_ICE_WHITE);
    }
    a.rect(x, up ? y + h - 4 : y, w, 4, PX_ICE_DARK);
}

// The main bank of a look.
void makeLook(SPRWBANK& b, ARTSHEET& s, const STYLE& st) {
    const int target[2] = {s.add(kTargetW, kTargetH, [st](ART& a, i32 x, i32 y) { drawTarget(a, x, y, st.kind, 0, 0); }),
                           s.add(kTargetW, kTargetH, [st](ART& a, i32 x, i32 y) { drawTarget(a, x, y, st.kind, 1, 0); })};
    int hit[3];
    for (int k = 0; k < 3; ++k)
        hit[k] = s.add(kTargetW, kTargetH, [st, k](ART& a, i32 x, i32 y) { drawTarget(a, x, y, st.kind, 0, k + 1); });
    int cookie[4];
    for (int k = 0; k < 4; ++k) cookie[k] = s.add(kCookie, kCookie, [k](ART& a, i32 x, i32 y) { drawCookie(a, x, y, k); });
    // The hammer's three poses in each player colour, the blue set first:
    // skin k shows set k.
    const u8 heads[3][2] = {{PX_BLUE, PX_DARKBLUE}, {PX_RED, PX_DARKRED}, {PX_GREEN, PX_DARKGREEN}};
    int hammer[3][3];
    for (int c = 0; c < 3; ++c)
        for (int pose = 0; pose < 3; ++pose)
            hammer[c][pose] = s.add(kHammerW, kHammerH, [&heads, c, pose](ART& a, i32 x, i32 y) {
                drawHammer(a, x, y, pose, heads[c][0], heads[c][1]);
            });
    const int row = s.add(kRowStep, kBar, [st](ART& a, i32 x, i32 y) { drawHBar(a, x, y, kRowStep, st); });
    const int column = s.add(kBar, kColumnTile, [st](ART& a, i32 x, i32 y) { drawVBar(a, x, y, kColumnTile, st); });
    const int corner = s.add(kCorner, kCorner, [st](ART& a, i32 x, i32 y) { drawCorner(a, x, y, st); });
    const int knot = s.add(kCorner, kCorner, [st](ART& a, i32 x, i32 y) { drawKnot(a, x, y, st); });
    const int hang = s.add(36, 24, [](ART& a, i32 x, i32 y) { drawIcicles(a, x, y, false); });
    const int stand = s.add(36, 24, [](ART& a, i32 x, i32 y) { drawIcicles(a, x, y, true); });
    const int side = s.add(kBar, 40, [st](ART& a, i32 x, i32 y) {
        drawVBar(a, x, y, 40, st);
        a.rect(x, y + 16, kBar, 8, PX_ICE_WHITE);
    });
    b.modules = s.modules;
    for (int c = 1; c < 3; ++c) {
        std::vector<i32> table(b.modules.size());
        for (size_t m = 0; m < table.size(); ++m) table[m] = i32(m);
        for (int pose = 0; pose < 3; ++pose) table[size_t(hammer[0][pose])] = hammer[c][pose];
        b.skins.push_back(table);
    }

    auto targetFrame = [&b](int m) { return artModuleFrame(b, m, kTargetAx, kTargetAy); };
    auto cookieFrame = [&b](int m) { return artModuleFrame(b, m, kCookie / 2, -4); };
    // The hammer's head lies on the point it strikes.
    auto hammerFrame = [&b](int m) { return artModuleFrame(b, m, kHammerW / 2, kHammerH / 2 + 4); };
    artAnim(b, {targetFrame(target[0]), targetFrame(target[1])}, 4);                       // 0, on loop
    artAnim(b, {targetFrame(hit[0]), targetFrame(hit[1]), targetFrame(hit[2])}, 3, 0);    // 1, ends
    artAnim(b, {cookieFrame(cookie[0])});                                                  // 2
    artAnim(b, {cookieFrame(cookie[1]), cookieFrame(cookie[2]), cookieFrame(cookie[3]), cookieFrame(cookie[3])}, 4,
            0);                                                                            // 3, ends
    artAnim(b, {hammerFrame(hammer[0][0])});                                               // 4
    artAnim(b, {hammerFrame(hammer[0][1]), hammerFrame(hammer[0][2])}, 2, 0);              // 5, ends
    // The grid's pieces, each drawn from its anchor at the line it lies on.
    auto still = [&b](int m, i32 ax, i32 ay) { artAnim(b, {artModuleFrame(b, m, ax, ay)}); };
    const i32 z = kCorner;
    still(row, 0, 0);                 // 6: the top row hangs from y0
    still(row, 0, kBar / 2);          // 7: the inner rows lie across their line
    still(row, 0, kBar);              // 8: the bottom row stands on H
    still(corner, 0, 0);              // 9 .. 12: the corners
    still(corner, z, 0);
    still(corner, 0, z);
    still(corner, z, z);
    still(column, 0, 0);              // 13: the left column from x0
    still(column, kBar / 2, 0);       // 14: the inner columns across their line
    still(column, kBar, 0);           // 15: the right column up to W
    still(column, kBar / 2, 0);       // 16
    if (st.kind == KIND_IMP) {
        still(stand, 18, 24);         // 17: ice standing on the bottom edge
        still(hang, 18, 0);           // 18: icicles hanging from the top edge
        still(side, 0, 20);           // 19: the left edge, its width the frame's margin
        still(side, kBar, 20);        // 20: the right edge
    } else {
        still(knot, z / 2, z / 2);    // 17: the knots at the inner crossings
        still(knot, z / 2, 0);
        still(side, 0, 20);           // 19: its width measures the landscape rows' start
        still(side, kBar, 20);
    }
}

// A background bank: animation 0 a piece on its own, animation 1 the
// pieces the look draws (step 0 first).
void makeBackground(SPRWBANK& b, ARTSHEET& s, const std::vector<std::pair<int, bool>>& pieces) {
    b.modules = s.modules;
    std::vector<int> frames;
    for (const auto& [m, bottom] : pieces) frames.push_back(artModuleFrame(b, m, 0, bottom ? s.modules[size_t(m)].h : 0));
    artAnim(b, {frames[0]});
    artAnim(b, frames);
}

// The meadow: rolling hills of grass, with flowers, standing on the
// bottom edge.
void drawMeadow(ART& a, i32 x, i32 y) {
    const i32 h = 300;
    for (i32 k = 0; k < 6; ++k) a.ellipse(x + 70 + 150 * k, y + h, 130, 150 + 30 * (k % 2), PX_GRASS_DARK);
    for (i32 k = 0; k < 7; ++k) a.ellipse(x + 130 * k, y + h, 120, 110 + 20 * (k % 3), PX_GRASS);
    a.rect(x, y + h - 40, kBackW, 40, PX_GRASS);
    for (i32 k = 0; k < 40; ++k) {
        const i32 fx = x + (k * 97) % kBackW, fy = y + h - 10 - (k * 53) % 110;
        a.disc(fx, fy, 3, k % 3 == 0 ? PX_YELLOW : k % 3 == 1 ? PX_WHITE : PX_PINK);
        a.dot(fx, fy, PX_ORANGE);
    }
    for (i32 k = 0; k < 60; ++k) a.rect(x + (k * 131) % kBackW, y + h - 6 - (k * 29) % 90, 2, 6, PX_GRASS_LIGHT);
}

// The fire sprites' night: stars and a moon above, glowing rocks with
// lava seams below.
constexpr i32 kSkyH = 360;
void drawNightSky(ART& a, i32 x, i32 y) {
    for (i32 k = 0; k < 110; ++k) {
        const i32 sx = x + (k * 149) % kBackW, sy = y + (k * 71) % (kSkyH - 20);
        if (k % 5 == 0) star(a, sx, sy, 4, PX_STAR);
        else a.rect(sx, sy, 2, 2, PX_STAR);
    }
    // The moon, where the top row of both screens shows it.
    a.disc(x + 400, y + 200, 30, PX_STAR);
    a.disc(x + 414, y + 193, 26, PX_CLEAR);
}
void drawLavaRocks(ART& a, i32 x, i32 y) {
    const i32 h = 240;
    for (i32 k = 0; k < 7; ++k) a.ellipse(x + 60 + 120 * k, y + h, 110, 120 + 40 * (k % 2), PX_ROCK);
    // Glowing seams zigzag down each rock.
    for (i32 k = 0; k < 7; ++k) {
        i32 sx = x + 40 + 120 * k, sy = y + h - 100 + 20 * (k % 2);
        for (i32 j = 0; j < 6; ++j) {
            const i32 dx = j % 2 ? -8 : 10;
            for (i32 t = 0; t < 12; ++t) a.rect(sx + dx * t / 12, sy + t, 3, 2, PX_LAVA);
            sx += dx;
            sy += 12;
        }
    }
    a.rect(x, y + h - 26, kBackW, 26, PX_FLAME_RED);
    for (i32 k = 0; k < 20; ++k) a.ellipse(x + 20 + 40 * k, y + h - 26, 18, 6, PX_FLAME);
}

void artHoleWhack(ARTPACKS& art, const GENCONTEXT&) {
    const STYLE moles{KIND_MOLE, PX_WOOD, PX_WOOD_DARK, PX_WOOD_LIGHT, PX_WOOD};
    const STYLE imps{KIND_IMP, PX_ICE, PX_ICE_DARK, PX_ICE_WHITE, PX_ICE};
    const STYLE sprites{KIND_SPRITE, PX_STONE, PX_STONE_DARK, PX_STONE_LIGHT, PX_FLAME_RED};
    struct MAIN {
        int bank, picture;
        STYLE style;
    };
    for (const MAIN& m : {MAIN{35, 34, moles}, MAIN{37, 36, imps}, MAIN{33, 32, sprites}}) {
        makeLook(art.bank(m.bank), art.sheet(m.picture, 512, 512), m.style);
        art.palettes(m.picture, {palette()});
    }
    ARTSHEET& meadow = art.sheet(35, 1024, 512);
    const int hills = meadow.add(kBackW, 300, drawMeadow);
    makeBackground(art.bank(36), meadow, {{hills, true}});
    art.palettes(35, {palette()});
    ARTSHEET& night = art.sheet(33, 1024, 640);
    const int sky = night.add(kBackW, kSkyH, drawNightSky);
    const int rocks = night.add(kBackW, 240, drawLavaRocks);
    makeBackground(art.bank(34), night, {{sky, false}, {rocks, true}});
    art.palettes(33, {palette()});
}

} // namespace

GLIMBO_ART("mg10", artHoleWhack);
