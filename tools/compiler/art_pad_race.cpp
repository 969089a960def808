// The pad race's art, drawn by code: bank 29 on picture 28. Floors are
// stone slabs on posts, one 68 x 64 unit a piece (its size is the floor unit
// and the floor spacing); pads are 32 x 28 springs whose sign shows where
// they throw: green with an arrow up for the pads that lead straight up,
// blue to the left, orange to the right, and the gold special pad with a
// star. A pad lights up while a player stands at it, and shows its throw's
// direction for a moment when it launches (those animations end). The goal
// pad on the top floor is a flag; the backdrop is a row of far hills.
#include "tools/compiler/art.h"

namespace {

constexpr i32 kUnitW = 68, kUnitH = 64, kSlabH = 12;
constexpr i32 kPadW = 32, kPadH = 28, kPlateH = 8;
constexpr i32 kBackW = 512, kBackH = 200;

// Directions an arrow points to.
enum ARROW : int { ARROW_LEFT, ARROW_UP, ARROW_RIGHT, ARROW_STAR, ARROW_DOWN_LEFT, ARROW_UP_LEFT, ARROW_UP_RIGHT, ARROW_DOWN_RIGHT };

void arrow(ART& a, i32 cx, i32 cy, int dir, u8 c) {
    switch (dir) {
    case ARROW_LEFT:
        a.tri(cx - 10, cy, cx - 2, cy - 8, cx - 2, cy + 8, c);
        a.rect(cx - 2, cy - 3, 11, 6, c);
        break;
    case ARROW_RIGHT:
        a.tri(cx + 10, cy, cx + 2, cy - 8, cx + 2, cy + 8, c);
        a.rect(cx - 9, cy - 3, 11, 6, c);
        break;
    case ARROW_UP:
        a.tri(cx, cy - 9, cx - 8, cy - 1, cx + 8, cy - 1, c);
        a.rect(cx - 3, cy - 1, 6, 10, c);
        break;
    case ARROW_STAR:
        a.tri(cx, cy - 9, cx - 6, cy + 7, cx + 6, cy + 7, c);
        a.tri(cx - 9, cy - 3, cx + 9, cy - 3, cx, cy + 4, c);
        break;
    default: { // the diagonals: a head at the corner, a shaft from the centre
        const i32 sx = dir == ARROW_DOWN_LEFT || dir == ARROW_UP_LEFT ? -1 : 1;
        const i32 sy = dir == ARROW_UP_LEFT || dir == ARROW_UP_RIGHT ? -1 : 1;
        const i32 hx = cx + sx * 8, hy = cy + sy * 7;
        a.tri(hx, hy, hx - sx * 10, hy, hx, hy - sy * 10, c);
        for (i32 k = -6; k <= 2; ++k) a.rect(cx + sx * k - 1, cy + sy * k - 1, 3, 3, c);
        break;
    }
    }
}

struct PADLOOK {
    u8 sign, dark;
};

// A pad: the spring plate on the floor and its sign above it; lit while a
// player stands at it; launching, the plate springs up and the arrow shows
// the throw in yellow.
void drawPad(ART& a, i32 x, i32 y, PADLOOK look, int dir, bool lit, bool launch) {
    const i32 cx = x + kPadW / 2, cy = y + 10;
    a.rect(x, y + kPadH - kPlateH, kPadW, kPlateH, PX_OUTLINE);
    a.rect(x + 1, y + kPadH - kPlateH + 1, kPadW - 2, kPlateH - 2, launch ? u8(PX_WHITE) : lit ? u8(PX_YELLOW) : u8(PX_GREY));
    for (i32 k = 0; k < 3; ++k) a.rect(x + 6 + 9 * k, y + kPadH - kPlateH + 3, 3, 2, PX_OUTLINE);
    a.disc(cx, cy, 10, PX_OUTLINE);
    a.disc(cx, cy, 9, lit || launch ? u8(PX_WHITE) : look.dark);
    a.disc(cx, cy, 7, look.sign);
    arrow(a, cx, cy, dir, launch ? u8(PX_YELLOW) : u8(PX_WHITE));
}

void drawUnit(ART& a, i32 x, i32 y) {
    a.rect(x, y, kUnitW, kSlabH, PX_OUTLINE);
    a.rect(x, y + 1, kUnitW, kSlabH - 2, PX_BRONZE);
    a.rect(x, y + 1, kUnitW, 2, PX_COOKIE);
    for (i32 k = 0; k < kUnitW; k += 17) a.rect(x + k, y + 3, 1, kSlabH - 4, PX_OUTLINE);
}

void drawPost(ART& a, i32 x, i32 y) {
    a.rect(x, y, 8, kUnitH - kSlabH, PX_OUTLINE);
    a.rect(x + 1, y, 6, kUnitH - kSlabH, PX_GREY);
    a.rect(x + 2, y, 2, kUnitH - kSlabH, PX_SILVER);
}

void drawGoal(ART& a, i32 x, i32 y) {
    a.rect(x + 6, y, 3, 48, PX_OUTLINE);
    a.tri(x + 9, y + 2, x + 9, y + 22, x + 38, y + 12, PX_OUTLINE);
    a.tri(x + 10, y + 4, x + 10, y + 20, x + 35, y + 12, PX_RED);
    a.disc(x + 18, y + 12, 4, PX_GOLD);
    a.rect(x, y + 44, 16, 4, PX_OUTLINE);
}

void drawBackdrop(ART& a, i32 x, i32 y) {
    for (i32 i = 0; i < 5; ++i) a.ellipse(x + 50 + 105 * i, y + kBackH, 90, 150 - 25 * (i % 2), PX_DARKBLUE);
    for (i32 i = 0; i < 4; ++i) a.ellipse(x + 100 + 105 * i, y + kBackH, 70, 90 + 10 * (i % 2), PX_DARKGREEN);
    a.rect(x, y + kBackH - 2, kBackW, 2, PX_DARKGREEN);
}

void artPadRace(ARTPACKS& art, const GENCONTEXT&) {
    ARTSHEET& s = art.sheet(28, 512, 512);
    SPRWBANK& b = art.bank(29);
    const PADLOOK left{PX_BLUE, PX_DARKBLUE}, up{PX_GREEN, PX_DARKGREEN}, right{PX_ORANGE, PX_DARKRED},
        special{PX_GOLD, PX_BRONZE};
    auto pad = [&s](PADLOOK look, int dir, bool lit, bool launch) {
        return s.add(kPadW, kPadH, [=](ART& a, i32 x, i32 y) { drawPad(a, x, y, look, dir, lit, launch); });
    };
    struct SET {
        int idle, lit;
    };
    const SET sLeft{pad(left, ARROW_LEFT, false, false), pad(left, ARROW_LEFT, true, false)};
    const SET sUp{pad(up, ARROW_UP, false, false), pad(up, ARROW_UP, true, false)};
    const SET sRight{pad(right, ARROW_RIGHT, false, false), pad(right, ARROW_RIGHT, true, false)};
    const SET sSpecial{pad(special, ARROW_STAR, false, false), pad(special, ARROW_STAR, true, false)};
    // Launches by offset: down, level or far up, near up (and for the
    // special pad far up and down to the right as well).
    const int lLeft[3] = {pad(left, ARROW_DOWN_LEFT, false, true), pad(left, ARROW_UP_LEFT, false, true),
                          pad(left, ARROW_UP, false, true)};
    const int lUp = pad(up, ARROW_UP, false, true);
    const int lRight[3] = {pad(right, ARROW_DOWN_RIGHT, false, true), pad(right, ARROW_UP_RIGHT, false, true),
                           pad(right, ARROW_UP, false, true)};
    const int lSpecial[5] = {pad(special, ARROW_DOWN_LEFT, false, true), pad(special, ARROW_UP_LEFT, false, true),
                             pad(special, ARROW_UP, false, true), pad(special, ARROW_UP_RIGHT, false, true),
                             pad(special, ARROW_DOWN_RIGHT, false, true)};
    const int unit = s.add(kUnitW, kUnitH, drawUnit);
    const int post = s.add(8, kUnitH - kSlabH, drawPost);
    const int goal = s.add(40, 48, drawGoal);
    const int back = s.add(kBackW, kBackH, drawBackdrop);
    b.modules = s.modules;

    auto padFrame = [&b](int m) { return artModuleFrame(b, m, kPadW / 2, kPadH); };
    auto still = [&b, &padFrame](int m) { artAnim(b, {padFrame(m)}); };
    auto launch = [&b, &padFrame](int m, int idle) { artAnim(b, {padFrame(m), padFrame(idle)}, 3, 0); };
    still(sLeft.idle);                                        // 0
    still(sLeft.lit);                                         // 1
    for (int m : lLeft) launch(m, sLeft.idle);                // 2 .. 4
    still(sUp.idle);                                          // 5
    still(sUp.lit);                                           // 6
    launch(lUp, sUp.idle);                                    // 7
    still(sRight.idle);                                       // 8
    still(sRight.lit);                                        // 9
    for (int m : lRight) launch(m, sRight.idle);              // 10 .. 12
    still(sSpecial.idle);                                     // 13
    still(sSpecial.lit);                                      // 14
    for (int m : lSpecial) launch(m, sSpecial.idle);          // 15 .. 19
    const int fUnit = artModuleFrame(b, unit, 0, 0);
    artAnim(b, {fUnit});                                      // 20: the floor unit
    artAnim(b, {fUnit});                                      // 21
    for (int c = 3; c <= 7; ++c) {                            // 22 .. 26: strips of 3 .. 7 units on posts
        std::vector<SPRWPIECE> pieces;
        for (int k = 0; k < c; ++k) pieces.push_back({unit, k * kUnitW, 0, 0});
        pieces.push_back({post, 4, kSlabH, 0});
        pieces.push_back({post, c * kUnitW - 12, kSlabH, 0});
        artAnim(b, {artFrame(b, c * kUnitW, kUnitH, 0, 0, pieces)});
    }
    artAnim(b, {artModuleFrame(b, goal, 7, 48)});             // 27: the goal
    artAnim(b, {fUnit});                                      // 28
    artAnim(b, {artModuleFrame(b, back, kBackW / 2, kBackH)}); // 29: the backdrop
}

} // namespace

GLIMBO_ART("mg9", artPadRace);
