// The floor paint banks: the movers and brushes (30 on picture 29) and the
// floor tile (31 on picture 30).
//
// Bank 30: module 0 is the brush (its size the rectangle a mover paints a
// tick), module 1 the boosted brush, whose size is also every mover's
// collision box; the mover's frames are built on module 1, piece 0 first, so
// the box lies on the machine's body. Picture 29 has a palette bank per
// player look (skin 0 blue, 1 red, 2 green): the paint and the machine's
// body take it, the rest keeps its colours.
#include "tools/compiler/art.h"

#include <cmath>

namespace {

constexpr i32 kBrush = 24, kBody = 40;

// The step of each direction, as the movers run (0 down, 4 right, 8 up,
// 12 left): the marker's arrow points that way.
constexpr i32 kSteps[16][2] = {{0, 5},  {4, 5},   {5, 5},   {5, 4},   {5, 0},  {5, -4}, {5, -5}, {4, -5},
                               {0, -5}, {-4, -5}, {-5, -5}, {-5, -4}, {-5, 0}, {-5, 4}, {-5, 5}, {-4, 5}};

// The machine seen from above, heading down, right, up or left (q), its
// wheels turned by phase.
void drawMover(ART& a, i32 x, i32 y, int q, int phase, bool boosted, bool hit) {
    a.rect(x, y, kBody, kBody, PX_OUTLINE);
    a.rect(x + 2, y + 2, kBody - 4, kBody - 4, hit ? PX_WHITE : PX_BLUE);
    a.rect(x + 6, y + 6, kBody - 12, kBody - 12, PX_DARKBLUE);
    // The roller across the leading side.
    const i32 r = boosted ? 8 : 6;
    const u8 roller = boosted ? PX_YELLOW : PX_SILVER;
    switch (q) {
    case 0: a.rect(x + 2, y + kBody - 2 - r, kBody - 4, r, roller); break;
    case 1: a.rect(x + kBody - 2 - r, y + 2, r, kBody - 4, roller); break;
    case 2: a.rect(x + 2, y + 2, kBody - 4, r, roller); break;
    default: a.rect(x + 2, y + 2, r, kBody - 4, roller); break;
    }
    // Wheel studs at the corners, alternating.
    const u8 stud = phase ? PX_BLACK : PX_GREY;
    a.rect(x + 3, y + 3, 4, 4, stud);
    a.rect(x + kBody - 7, y + kBody - 7, 4, 4, stud);
    if (hit) {
        a.tri(x + 20, y - 2, x + 14, y + 12, x + 26, y + 12, PX_YELLOW);
        a.tri(x + 20, y + 42, x + 14, y + 28, x + 26, y + 28, PX_YELLOW);
    }
}

// The direction marker: an arrow in direction d, just outside the machine.
void drawMarker(ART& a, i32 x, i32 y, int d) {
    const double len = std::sqrt(double(kSteps[d][0] * kSteps[d][0] + kSteps[d][1] * kSteps[d][1]));
    const double ux = kSteps[d][0] / len, uy = kSteps[d][1] / len;
    const double cx = x + 32, cy = y + 32;
    auto P = [&](double along, double across) {
        return std::pair<i32, i32>{i32(std::lround(cx + ux * along - uy * across)),
                                   i32(std::lround(cy + uy * along + ux * across))};
    };
    const auto tip = P(31, 0), l = P(21, -8), rr = P(21, 8);
    a.tri(tip.first, tip.second, l.first, l.second, rr.first, rr.second, PX_OUTLINE);
    const auto tip2 = P(29, 0), l2 = P(22, -5), r2 = P(22, 5);
    a.tri(tip2.first, tip2.second, l2.first, l2.second, r2.first, r2.second, PX_BLUE);
}

std::vector<u32> look(u8 light, u8 dark) {
    std::vector<u32> p = artPalette();
    p[PX_BLUE] = artPalette()[light];
    p[PX_DARKBLUE] = artPalette()[dark];
    return p;
}

void artMg2(ARTPACKS& art, const GENCONTEXT&) {
    SPRWBANK& b = art.bank(30);
    ARTSHEET& s = art.sheet(29);
    // Modules 0 and 1 first: the brushes.
    const int brush = s.add(kBrush, kBrush, [](ART& a, i32 x, i32 y) { a.rect(x, y, kBrush, kBrush, PX_BLUE); });
    const int boosted = s.add(kBody, kBody, [](ART& a, i32 x, i32 y) { a.rect(x, y, kBody, kBody, PX_BLUE); });
    int mover[4][2], fast[4], hit = 0;
    for (int q = 0; q < 4; ++q) {
        for (int ph = 0; ph < 2; ++ph)
            mover[q][ph] = s.add(kBody, kBody, [=](ART& a, i32 x, i32 y) { drawMover(a, x, y, q, ph, false, false); });
        fast[q] = s.add(kBody, kBody, [=](ART& a, i32 x, i32 y) { drawMover(a, x, y, q, 0, true, false); });
    }
    hit = s.add(kBody, kBody, [](ART& a, i32 x, i32 y) { drawMover(a, x, y, 0, 0, false, true); });
    int marker[16];
    for (int d = 0; d < 16; ++d) marker[d] = s.add(64, 64, [=](ART& a, i32 x, i32 y) { drawMarker(a, x, y, d); });
    b.modules = s.modules;
    // A machine frame: the body module as piece 0, centred on the mover.
    auto body = [&](int m) { return artFrame(b, kBody, kBody, kBody / 2, kBody / 2, {{m, 0, 0, 0}}); };
    int fMover[4][2], fFast[4];
    for (int q = 0; q < 4; ++q) {
        fMover[q][0] = body(mover[q][0]);
        fMover[q][1] = body(mover[q][1]);
        fFast[q] = body(fast[q]);
    }
    const int fHit = body(hit);
    const int fBrush = artModuleFrame(b, brush, kBrush / 2, kBrush / 2);
    const int fBoosted = artModuleFrame(b, boosted, kBody / 2, kBody / 2);
    int fMarker[16];
    for (int d = 0; d < 16; ++d) fMarker[d] = artModuleFrame(b, marker[d], 32, 32);
    artAnim(b, {fFast[0], fFast[1], fFast[2], fFast[3]}, 1); // 0 boosted, spinning
    artAnim(b, {fHit, fMover[0][0], fHit, fMover[0][0]}, 2, 0); // 1 hit, then it ends
    artAnim(b, {fMover[0][0]});                                 // 2
    artAnim(b, std::vector<int>(fMarker, fMarker + 16));        // 3 the marker, step d direction d
    for (int i = 4; i < 7; ++i) artAnim(b, {fMover[0][0]});
    artAnim(b, {fBrush});   // 7 the brush
    artAnim(b, {fBoosted}); // 8 the boosted brush
    for (int q = 0; q < 4; ++q) artAnim(b, {fMover[q][0], fMover[q][1]}, 2); // 9 .. 12 heading
    art.palettes(29, {artPalette(), look(PX_RED, PX_DARKRED), look(PX_GREEN, PX_DARKGREEN)});

    // Bank 31 on picture 30: the floor tile, light stone with joints.
    SPRWBANK& f = art.bank(31);
    ARTSHEET& t = art.sheet(30);
    t.add(32, 32, [](ART& a, i32 x, i32 y) {
        a.rect(x, y, 32, 32, PX_WHITE);
        a.rect(x, y, 32, 1, PX_SILVER);
        a.rect(x, y, 1, 32, PX_SILVER);
        a.dot(x + 9, y + 12, PX_SILVER);
        a.dot(x + 22, y + 25, PX_SILVER);
    });
    f.modules = t.modules;
    artAnim(f, {artModuleFrame(f, 0, 0, 0)});
}

} // namespace

GLIMBO_ART("mg2", artMg2);
