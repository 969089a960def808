// The art of the banks the shell reads, drawn by code; each bank is built
// together with the sheet its modules cut from: the touch-zone icons (43 on
// picture 42), the HUD digits and dice faces (40 on 39), the box pieces (39
// on 38), the medals (41 on 40), the sparkle (42 on 41), the boost glow (11
// on 12).
#include "tools/compiler/art.h"

#include <cstdio>
#include <functional>
#include <map>

namespace {

// A button face with a symbol, in its normal or lit look.
void drawIcon(ART& a, i32 x, i32 y, int icon, bool lit) {
    a.disc(x + 24, y + 24, 22, PX_OUTLINE);
    a.disc(x + 24, y + 24, 20, lit ? PX_YELLOW : PX_GREY);
    const u8 c = lit ? PX_DARKRED : PX_WHITE;
    const i32 cx = x + 24, cy = y + 24;
    switch (icon) {
    case 0: a.rect(cx - 8, cy - 10, 5, 20, c); a.rect(cx + 3, cy - 10, 5, 20, c); break; // pause
    case 3: a.tri(cx, cy - 12, cx - 11, cy + 8, cx + 11, cy + 8, c); break;            // up
    case 5: a.tri(cx + 12, cy, cx - 8, cy - 11, cx - 8, cy + 11, c); break;            // right
    case 9: a.tri(cx - 12, cy, cx + 8, cy - 11, cx + 8, cy + 11, c); break;            // left
    case 11: a.glyph('9', cx - 6, cy - 10, 4, c); break;                               // the win cheat
    case 13: a.disc(cx, cy, 10, c); a.disc(cx, cy, 5, lit ? PX_YELLOW : PX_GREY); break; // action
    case 15: a.tri(cx + 11, cy - 11, cx - 9, cy - 5, cx + 5, cy + 9, c); break;        // jump right
    case 17: a.tri(cx - 11, cy - 11, cx + 9, cy - 5, cx - 5, cy + 9, c); break;        // jump left
    case 19: a.tri(cx, cy + 12, cx - 11, cy - 8, cx + 11, cy - 8, c); break;           // down
    case 20: a.tri(cx + 4, cy - 13, cx - 8, cy + 2, cx + 1, cy + 2, c);                 // power bolt
        a.tri(cx - 4, cy + 13, cx + 8, cy - 2, cx - 1, cy - 2, c); break;
    default: a.number(icon, cx - 6, cy - 7, 3, c); break;
    }
}

// Bank 43 on picture 42: the touch-zone icons, step 0 normal, step 1 lit.
void makeIcons(SPRWBANK& b, ARTSHEET& s) {
    constexpr int n = 21;
    for (int lit = 0; lit < 2; ++lit)
        for (int i = 0; i < n; ++i) s.add(48, 48, [&](ART& a, i32 x, i32 y) { drawIcon(a, x, y, i, lit); });
    b.modules = s.modules;
    for (int m = 0; m < 2 * n; ++m) artModuleFrame(b, m, 24, 24);
    for (int i = 0; i < n; ++i) artAnim(b, {i, n + i});
}

// A big digit on a white plate: the end delay's 3, 2, 1, the dice results and
// the counters.
void drawBigDigit(ART& a, i32 x, i32 y, int digit) {
    a.rect(x, y, 28, 28, PX_OUTLINE);
    a.rect(x + 1, y + 1, 26, 26, PX_WHITE);
    a.glyph(char('0' + digit), x + 8, y + 4, 4, PX_BLACK);
}

// Bank 40 on picture 39: the big digits 0-8, the slash of a counter 9, the reel
// and ball numbers 1-8 as animations 10-17, the digits 0-9 as animations
// 18-27, the minus sign 28 and the plus sign 29.
void makeDigits(SPRWBANK& b, ARTSHEET& s) {
    // The big digits and the slash stand centred in frames wider than their
    // tiles: a counter spaced by the frame's width keeps a gap between its
    // tiles, and its last tile keeps off the screen's right edge.
    constexpr i32 kBigW = 36, kTile = 28;
    auto big = [&](int m) { artFrame(b, kBigW, kTile, kBigW / 2, kTile / 2, {{m, (kBigW - kTile) / 2, 0, 0}}); };
    for (int i = 0; i <= 8; ++i) big(s.add(kTile, kTile, [&](ART& a, i32 x, i32 y) { drawBigDigit(a, x, y, i); }));
    // 9: the slash of a "done / allowed" counter between two big digits.
    big(s.add(kTile, kTile, [](ART& a, i32 x, i32 y) {
        for (i32 i = 0; i < 24; ++i) {
            a.rect(x + 19 - i / 2, y + 2 + i, 4, 1, PX_OUTLINE);
            a.rect(x + 20 - i / 2, y + 2 + i, 2, 1, PX_WHITE);
        }
    }));
    for (int i = 10; i <= 17; ++i)
        artSheetFrame(b, s, s.add(24, 24, [&](ART& a, i32 x, i32 y) {
            a.disc(x + 12, y + 12, 11, PX_OUTLINE);
            a.disc(x + 12, y + 12, 10, PX_WHITE);
            a.number(i - 9, x + 9, y + 7, 2, PX_BLACK);
        }), 12, 0);
    const char glyphs[] = "0123456789-+";
    // The HUD's digits are white with a dark outline all round, so that they
    // read on snow and on a light floor as well as on dark ground. Their
    // frames are one pixel wider than the outlined glyph: a board panel in
    // the right-hand third holds its figure, a count of 400 and a change of
    // +10 past the badge between them.
    for (int i = 0; i < 12; ++i) {
        const i32 w = 12;
        const int m = s.add(w, 18, [&](ART& a, i32 x, i32 y) {
            const i32 gx = x + 1 + (w - 11) / 2, gy = y + 1;
            for (i32 dy = -1; dy <= 1; ++dy)
                for (i32 dx = -1; dx <= 1; ++dx) a.glyph(glyphs[i], gx + dx, gy + dy, 3, PX_OUTLINE);
            a.glyph(glyphs[i], gx + 1, gy + 2, 3, PX_OUTLINE);
            a.glyph(glyphs[i], gx, gy, 3, glyphs[i] == '-' ? PX_RED : glyphs[i] == '+' ? PX_GREEN : PX_WHITE);
        });
        // The signs only begin a board panel's change: their frames keep the
        // room of the badge and its ring blank before the sign.
        if (i < 10) artSheetFrame(b, s, m, 0, 0);
        else {
            constexpr i32 room = ART_PANEL_BADGE_W + ART_PANEL_GAP;
            b.modules = s.modules;
            artFrame(b, room + w, 18, 0, 0, {{m, room, 0, 0}});
        }
    }
    b.modules = s.modules;
    for (int i = 0; i < 30; ++i) artAnim(b, {i});
}

// Bank 39 on picture 38: the box corners (animations 3 top left, 4 top
// right, 5 bottom right, 6 bottom left), the edge piece 7 (6 pixels high),
// markers and arrows; for the dice event the reel panel 1 with its three
// windows 2 (steps: players 1, 0, 2), the shaft wall 9 and the catchers
// 10-14 of characters 0-4. The frame of animation i is frame i.
void makeBox(SPRWBANK& b, ARTSHEET& s) {
    constexpr i32 c = 12;
    auto corner = [&](int which) {
        return s.add(c, c, [=](ART& a, i32 x, i32 y) {
            // A quarter disc whose centre is the inner corner.
            const i32 cx = which == 0 || which == 3 ? x + c : x - 1;
            const i32 cy = which == 0 || which == 1 ? y + c : y - 1;
            for (i32 j = 0; j < c; ++j)
                for (i32 i = 0; i < c; ++i) {
                    const i32 dx = x + i - cx, dy = y + j - cy, d = dx * dx + dy * dy;
                    if (d <= 144) a.dot(x + i, y + j, d >= 121 ? PX_OUTLINE : d >= 100 ? PX_SHADE : PX_BAND);
                }
        });
    };
    const int marker = s.add(16, 16, [](ART& a, i32 x, i32 y) { a.disc(x + 8, y + 8, 7, PX_RED); });
    const int tl = corner(0), tr = corner(1), br = corner(2), bl = corner(3);
    const int edge = s.add(c, 6, [](ART& a, i32 x, i32 y) {
        a.rect(x, y, c, 6, PX_BAND);
        a.rect(x, y, c, 1, PX_OUTLINE);
        a.rect(x, y + 5, c, 1, PX_OUTLINE);
    });
    const int arrow = s.add(16, 12, [](ART& a, i32 x, i32 y) { a.tri(x + 8, y, x, y + 11, x + 15, y + 11, PX_OUTLINE); });
    const int cursor = s.add(16, 16, [](ART& a, i32 x, i32 y) { a.tri(x, y, x + 15, y + 8, x, y + 15, PX_ORANGE); });
    constexpr i32 kWinW = 64, kWinH = 96, kGap = 12;
    constexpr i32 kPanelW = 3 * kWinW + 4 * kGap, kPanelH = kWinH + 2 * kGap;
    const int panel = s.add(kPanelW, kPanelH, [](ART& a, i32 x, i32 y) {
        a.frame(x, y, kPanelW, kPanelH, PX_OUTLINE);
        a.frame(x + 1, y + 1, kPanelW - 2, kPanelH - 2, PX_GOLD);
        a.frame(x + 2, y + 2, kPanelW - 4, kPanelH - 4, PX_OUTLINE);
        for (i32 k = 0; k < 3; ++k) {
            const i32 wx = x + kGap + k * (kWinW + kGap);
            a.frame(wx, y + kGap, kWinW, kWinH, PX_OUTLINE);
            a.frame(wx + 1, y + kGap + 1, kWinW - 2, kWinH - 2, PX_SILVER);
            // The line the number lands on.
            a.rect(wx - 4, y + kGap + kWinH / 2 - 1, 4, 3, PX_RED);
        }
    });
    const int window = s.add(kWinW, kWinH, [](ART& a, i32 x, i32 y) { a.frame(x, y, kWinW, kWinH, PX_OUTLINE); });
    const int wall = s.add(16, 32, [](ART& a, i32 x, i32 y) {
        a.rect(x, y, 16, 32, PX_BRONZE);
        a.rect(x, y, 16, 1, PX_OUTLINE);
        a.rect(x, y + 16, 16, 1, PX_OUTLINE);
        a.rect(x + 7, y, 1, 16, PX_OUTLINE);
        a.rect(x + 3, y + 16, 1, 16, PX_OUTLINE);
        a.rect(x + 12, y + 16, 1, 16, PX_OUTLINE);
    });
    // A catcher: a ring with a handle in the character's colour.
    const u8 catcherColour[5] = {PX_BLUE, PX_RED, PX_GREEN, PX_GREEN, PX_GREEN};
    std::vector<int> catchers;
    for (u8 colour : catcherColour)
        catchers.push_back(s.add(36, 36, [=](ART& a, i32 x, i32 y) {
            a.ring(x + 18, y + 18, 16, PX_OUTLINE);
            a.ring(x + 18, y + 18, 15, colour);
            a.ring(x + 18, y + 18, 14, colour);
            a.ring(x + 18, y + 18, 13, PX_OUTLINE);
        }));
    const int star = s.add(16, 16, [](ART& a, i32 x, i32 y) { a.disc(x + 8, y + 8, 6, PX_YELLOW); });
    b.modules = s.modules;
    artModuleFrame(b, marker, 8, 8);
    artModuleFrame(b, panel, 0, 0);
    artModuleFrame(b, window, 0, 0);
    artModuleFrame(b, tl, 0, 0);
    artModuleFrame(b, tr, c, 0);
    artModuleFrame(b, br, c, c);
    artModuleFrame(b, bl, 0, c);
    artModuleFrame(b, edge, 0, 0);
    artModuleFrame(b, arrow, 8, 6);
    artModuleFrame(b, wall, 0, 0);
    for (int m : catchers) artModuleFrame(b, m, 18, 18);
    artModuleFrame(b, cursor, 8, 8);
    artModuleFrame(b, star, 8, 8);
    for (int i = 0; i < 17; ++i) artAnim(b, {i});
    // The windows of the reel panel, left to right: players 1, 0 and 2.
    b.anims[2].steps.clear();
    for (i32 k : {0, 1, 2}) b.anims[2].steps.push_back({2, 0, kGap + k * (kWinW + kGap), kGap});
}

// Bank 41 on picture 40: the medals (animations 0 bronze, 1 silver, 2 gold)
// and the list's ribbon (3), anchored at their bottom centre.
void makeMedals(SPRWBANK& b, ARTSHEET& s) {
    // Bronze, silver and gold carry their class (1 to 3); the medal of an
    // achievement still to be won is a grey one with a question mark.
    const u8 metal[4] = {PX_BRONZE, PX_SILVER, PX_GOLD, PX_GREY};
    for (int i = 0; i < 4; ++i) {
        const int m = s.add(32, 40, [&](ART& a, i32 x, i32 y) {
            a.tri(x + 8, y, x + 16, y + 14, x + 4, y + 14, i < 3 ? PX_BLUE : PX_SHADE);
            a.tri(x + 24, y, x + 28, y + 14, x + 16, y + 14, i < 3 ? PX_RED : PX_SHADE);
            a.disc(x + 16, y + 24, 14, PX_OUTLINE);
            a.disc(x + 16, y + 24, 12, metal[i]);
            if (i < 3) a.number(i + 1, x + 13, y + 19, 2, PX_OUTLINE);
            else a.glyph('?', x + 13, y + 19, 2, PX_OUTLINE);
        });
        artSheetFrame(b, s, m, 16, 40);
    }
    b.modules = s.modules;
    for (int i = 0; i < 4; ++i) artAnim(b, {i});
}

// Bank 42 on picture 41: the results sparkle, a growing and fading star.
void makeSparkle(SPRWBANK& b, ARTSHEET& s) {
    for (int r : {4, 8, 12, 8}) {
        const int m = s.add(32, 32, [=](ART& a, i32 x, i32 y) {
            a.tri(x + 16, y + 16 - 2 * r, x + 16 - r / 2, y + 16, x + 16 + r / 2, y + 16, PX_YELLOW);
            a.tri(x + 16, y + 16 + 2 * r, x + 16 - r / 2, y + 16, x + 16 + r / 2, y + 16, PX_YELLOW);
            a.tri(x + 16 - 2 * r, y + 16, x + 16, y + 16 - r / 2, x + 16, y + 16 + r / 2, PX_YELLOW);
            a.tri(x + 16 + 2 * r, y + 16, x + 16, y + 16 - r / 2, x + 16, y + 16 + r / 2, PX_YELLOW);
            a.disc(x + 16, y + 16, r / 2, PX_WHITE);
        });
        artSheetFrame(b, s, m, 16, 16);
    }
    b.modules = s.modules;
    artAnim(b, {0, 1, 2, 3}, 2);
    artAnim(b, {2});
}

// Bank 11 on picture 12: the boost glows. The glow is placed at the last
// piece of the boosted avatar's frame, which is the 32 x 40 figure itself with
// its top left corner there: the anchor puts the ring's centre on the
// figure's middle (16, 22).
void makeGlow(SPRWBANK& b, ARTSHEET& s) {
    for (int i = 0; i < 4; ++i) {
        const int m = s.add(48, 48, [=](ART& a, i32 x, i32 y) {
            a.ring(x + 24, y + 24, 22 - i, PX_YELLOW);
            a.ring(x + 24, y + 24, 20 - i, PX_ORANGE);
        });
        artSheetFrame(b, s, m, 24 - 16, 24 - 22);
    }
    b.modules = s.modules;
    artAnim(b, {0, 1, 2, 3}, 2);
    for (int i = 0; i < 4; ++i) artAnim(b, {i});
}

void artShell(ARTPACKS& art, const GENCONTEXT&) {
    makeIcons(art.bank(43), art.sheet(42));
    art.lit(42);
    makeDigits(art.bank(40), art.sheet(39));
    makeBox(art.bank(39), art.sheet(38));
    makeMedals(art.bank(41), art.sheet(40));
    makeSparkle(art.bank(42), art.sheet(41));
    makeGlow(art.bank(11), art.sheet(12));
}

} // namespace

GLIMBO_ART("shell", artShell);
