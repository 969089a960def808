// The wheel grab's art, drawn by code: bank 32 on picture 31. Frame 0 is the
// wheel (its size gives the wheel's radii), with a pointer at each player's
// grab spot, the human's in blue; the symbols are animations 5 .. 9 and
// 16 .. 19 by value (a black bomb is bad, cookie, cake, candy and donut
// score for everybody, a badge in a player's colour is that player's own);
// animation 13 marks the special symbols, animation 0 is the burst of a bad
// grab (it ends).
#include "tools/compiler/art.h"

#include <cmath>

namespace {

constexpr i32 kWheelW = 400, kWheelH = 300;
constexpr i32 kSymbol = 44;

// A triangle pointing outward from the wheel's centre at this angle
// (degrees, counter-clockwise from the right, y up).
void pointer(ART& a, i32 cx, i32 cy, i32 rx, i32 ry, i32 degrees, u8 c) {
    const double r = degrees * 3.14159265358979 / 180.0;
    const double ux = std::cos(r), uy = -std::sin(r);
    const i32 tx = cx + i32(std::lround(ux * rx)), ty = cy + i32(std::lround(uy * ry));
    const i32 bx = cx + i32(std::lround(ux * (rx - 22))), by = cy + i32(std::lround(uy * (ry - 22)));
    const i32 px = i32(std::lround(-uy * 12)), py = i32(std::lround(ux * 12));
    a.tri(tx, ty, bx + px, by + py, bx - px, by - py, PX_OUTLINE);
    a.tri(tx - i32(ux * 3), ty - i32(uy * 3), bx + px * 3 / 4, by + py * 3 / 4, bx - px * 3 / 4, by - py * 3 / 4, c);
}

void drawWheel(ART& a, i32 x, i32 y) {
    const i32 cx = x + kWheelW / 2, cy = y + kWheelH / 2;
    a.ellipse(cx, cy, kWheelW / 2, kWheelH / 2, PX_OUTLINE);
    a.ellipse(cx, cy, kWheelW / 2 - 4, kWheelH / 2 - 4, PX_BRONZE);
    a.ellipse(cx, cy, kWheelW / 2 - 14, kWheelH / 2 - 14, PX_COOKIE);
    // The track the symbols ride on.
    a.ellipse(cx, cy, kWheelW / 2 - 18, kWheelH / 2 - 18, PX_GOLD);
    a.ellipse(cx, cy, kWheelW / 2 - 62, kWheelH / 2 - 62, PX_COOKIE);
    a.ellipse(cx, cy, 34, 26, PX_OUTLINE);
    a.ellipse(cx, cy, 30, 22, PX_BRONZE);
    a.ellipse(cx, cy, 10, 8, PX_OUTLINE);
    // The grab spots: the human at the bottom, the others upper left and right.
    pointer(a, cx, cy, kWheelW / 2 - 2, kWheelH / 2 - 2, 270, PX_BLUE);
    pointer(a, cx, cy, kWheelW / 2 - 2, kWheelH / 2 - 2, 150, PX_RED);
    pointer(a, cx, cy, kWheelW / 2 - 2, kWheelH / 2 - 2, 30, PX_GREEN);
}

void star(ART& a, i32 cx, i32 cy, i32 r, u8 c) {
    a.tri(cx, cy - r, cx - r * 3 / 5, cy + r * 4 / 5, cx + r * 3 / 5, cy + r * 4 / 5, c);
    a.tri(cx - r, cy - r / 4, cx + r, cy - r / 4, cx, cy + r / 2, c);
}

void drawSymbol(ART& a, i32 x, i32 y, int value) {
    const i32 cx = x + kSymbol / 2, cy = y + kSymbol / 2;
    switch (value) {
    case 5: // the bomb
        a.disc(cx, cy + 3, 16, PX_WHITE);
        a.disc(cx, cy + 3, 14, PX_BLACK);
        a.disc(cx - 5, cy - 2, 3, PX_GREY);
        a.rect(cx - 3, cy - 16, 6, 6, PX_GREY);
        a.rect(cx + 2, cy - 20, 3, 6, PX_OUTLINE);
        star(a, cx + 6, cy - 18, 5, PX_ORANGE);
        break;
    case 6: // a cookie
        a.disc(cx, cy, 17, PX_CHIP);
        a.disc(cx, cy, 15, PX_COOKIE);
        for (auto [dx, dy] : {std::pair{-6, -5}, {5, -7}, {7, 4}, {-4, 6}, {0, 0}}) a.disc(cx + dx, cy + dy, 2, PX_CHIP);
        break;
    case 7: // a slice of cake with a cherry
        a.tri(cx - 16, cy + 14, cx + 16, cy + 14, cx, cy - 12, PX_OUTLINE);
        a.tri(cx - 13, cy + 12, cx + 13, cy + 12, cx, cy - 8, PX_PINK);
        a.rect(cx - 9, cy + 4, 18, 3, PX_WHITE);
        a.disc(cx, cy - 12, 5, PX_RED);
        break;
    case 8: // a wrapped candy
        a.tri(cx - 20, cy - 9, cx - 20, cy + 9, cx - 8, cy, PX_ORANGE);
        a.tri(cx + 20, cy - 9, cx + 20, cy + 9, cx + 8, cy, PX_ORANGE);
        a.disc(cx, cy, 12, PX_OUTLINE);
        a.disc(cx, cy, 10, PX_YELLOW);
        a.rect(cx - 3, cy - 9, 3, 18, PX_ORANGE);
        break;
    case 9: // a donut
        a.disc(cx, cy, 17, PX_BRONZE);
        a.disc(cx, cy, 14, PX_PINK);
        a.disc(cx, cy, 6, PX_BRONZE);
        a.disc(cx, cy, 4, PX_CLEAR);
        for (auto [dx, dy] : {std::pair{-8, -6}, {7, -7}, {9, 5}, {-6, 8}}) a.rect(cx + dx, cy + dy, 3, 2, PX_CYAN);
        break;
    default: { // an own symbol: a badge in the character's colour
        const u8 colours[4] = {PX_BLUE, PX_RED, PX_GREEN, PX_GREY};
        const u8 c = value >= 16 && value <= 19 ? colours[value - 16] : u8(PX_GREY);
        if (value == 4) {
            a.disc(cx, cy, 3, PX_OUTLINE);
            break;
        }
        a.disc(cx, cy, 18, PX_WHITE);
        a.disc(cx, cy, 16, c);
        star(a, cx, cy, 12, PX_WHITE);
        break;
    }
    }
}

void artWheelGrab(ARTPACKS& art, const GENCONTEXT&) {
    ARTSHEET& s = art.sheet(31, 512, 512);
    SPRWBANK& b = art.bank(32);
    const int wheel = s.add(kWheelW, kWheelH, drawWheel);
    int symbol[20] = {};
    for (int v : {4, 5, 6, 7, 8, 9, 16, 17, 18, 19})
        symbol[v] = s.add(kSymbol, kSymbol, [v](ART& a, i32 x, i32 y) { drawSymbol(a, x, y, v); });
    int marker[2] = {};
    for (int k = 0; k < 2; ++k)
        marker[k] = s.add(52, 52, [k](ART& a, i32 x, i32 y) {
            a.ring(x + 26, y + 26, 24 - k, PX_YELLOW);
            a.ring(x + 26, y + 26, 23 - k, PX_YELLOW);
            a.ring(x + 26, y + 26, 21 - k, PX_ORANGE);
        });
    int burst[3] = {};
    for (int k = 0; k < 3; ++k)
        burst[k] = s.add(52, 52, [k](ART& a, i32 x, i32 y) {
            const i32 r = 8 + 8 * k;
            star(a, x + 26, y + 26, r, k == 2 ? PX_GREY : PX_ORANGE);
            a.disc(x + 26, y + 26, r / 3, k == 2 ? PX_WHITE : PX_YELLOW);
        });
    b.modules = s.modules;
    const int fWheel = artModuleFrame(b, wheel, kWheelW / 2, kWheelH / 2);
    int fSymbol[20] = {};
    for (int v : {4, 5, 6, 7, 8, 9, 16, 17, 18, 19}) fSymbol[v] = artModuleFrame(b, symbol[v], kSymbol / 2, kSymbol / 2);
    const int fMarker[2] = {artModuleFrame(b, marker[0], 26, 26), artModuleFrame(b, marker[1], 26, 26)};
    const int fBurst[3] = {artModuleFrame(b, burst[0], 26, 26), artModuleFrame(b, burst[1], 26, 26),
                           artModuleFrame(b, burst[2], 26, 26)};
    for (int a = 0; a < 20; ++a) {
        if (a == 0) artAnim(b, {fBurst[0], fBurst[1], fBurst[2]}, 2, 0); // the burst, ending
        else if (a == 2 || a == 10) artAnim(b, {fWheel});
        else if (a == 13) artAnim(b, {fMarker[0], fMarker[1]}, 3); // the marker, looping
        else if ((a >= 4 && a <= 9) || a >= 16) artAnim(b, {fSymbol[a]});
        else artAnim(b, {fSymbol[4]});
    }
}

} // namespace

GLIMBO_ART("mg3", artWheelGrab);
