// The art of the pump-burst minigame, drawn by code: bank 22 on picture 21.
//
//   animations 0, 2, 4, 6, 8   the balloon at sizes 0 to 4, green to red
//   animations 1, 3, 5, 7, 9   a pump going in: the balloon swells (ends)
//   animation 10               the balloon bursts (ends on its shreds)
//   animation 11               the hose at rest, hanging from the balloon
//   animation 12               a pump stroke: a puff of air runs up the hose
//                              (ends)
//   animation 13               the pump at rest, the handle up
//   animation 14               the handle pushed down and back (ends)
//   animation 15               the floor tile behind everything
//
// The balloon and the hose share the balloon's centre as their anchor; the
// pump stands on its base, at the hose's lower right end.

#include "tools/compiler/art.h"

namespace {

constexpr i32 kRadius[5] = {18, 30, 42, 54, 66}; // the balloon's sizes
constexpr u8 kColour[5] = {PX_GREEN, PX_YELLOW, PX_ORANGE, PX_RED, PX_DARKRED};
constexpr i32 kSwell[3] = {4, 8, 4};             // a pump going in: the swell of each step

// The hose frame: kHoseW x kHoseH, anchored at the balloon's centre (the top
// middle); it runs down the middle and right, to the pump's side.
constexpr i32 kHoseW = 120, kHoseH = 150;
constexpr i32 kHoseY = kHoseH - 30; // height of its level run
constexpr i32 kPumpW = 36, kPumpH = 84;

void balloon(ART& a, i32 x, i32 y, i32 r, u8 c) {
    const i32 cx = x + r + 2, cy = y + r + 2;
    a.tri(cx, cy + r - 2, cx - 5, cy + r + 7, cx + 5, cy + r + 7, PX_OUTLINE); // the knot
    a.disc(cx, cy, r + 1, PX_OUTLINE);
    a.disc(cx, cy, r, c);
    a.disc(cx - r / 3, cy - r / 3, r / 6 + 1, PX_WHITE); // the shine
}

// A balloon module of radius r; its frame anchored at the balloon's centre.
int balloonFrame(SPRWBANK& b, ARTSHEET& s, i32 r, u8 c) {
    const int m = s.add(2 * r + 5, 2 * r + 12, [=](ART& a, i32 x, i32 y) { balloon(a, x, y, r, c); });
    return artSheetFrame(b, s, m, r + 2, r + 2);
}

// The burst: a star of spikes, then shreds flying apart.
int burstFrame(SPRWBANK& b, ARTSHEET& s, int stage) {
    constexpr i32 R = 80;
    const int m = s.add(2 * R, 2 * R, [=](ART& a, i32 x, i32 y) {
        const i32 cx = x + R, cy = y + R;
        static const i32 dir[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
        if (stage == 0) {
            for (const auto& d : dir) {
                const i32 ex = cx + d[0] * (R - 6), ey = cy + d[1] * (R - 6);
                a.tri(ex, ey, cx - d[1] * 12, cy + d[0] * 12, cx + d[1] * 12, cy - d[0] * 12, PX_YELLOW);
            }
            a.disc(cx, cy, 26, PX_WHITE);
            return;
        }
        const i32 out = stage == 1 ? 40 : 66;
        for (const auto& d : dir) {
            const i32 px = cx + d[0] * out, py = cy + d[1] * out;
            a.tri(px - 5, py - 4, px + 6, py - 2, px - 1, py + 6, stage == 1 ? PX_RED : PX_DARKRED);
        }
    });
    return artSheetFrame(b, s, m, R, R);
}

void hose(ART& a, i32 x, i32 y, i32 puff) {
    const i32 mx = x + kHoseW / 2, end = x + kHoseW - kPumpW / 2;
    a.rect(mx - 4, y, 9, kHoseY + 4, PX_OUTLINE);
    a.rect(mx - 4, y + kHoseY - 4, end - mx + 4, 9, PX_OUTLINE);
    a.rect(mx - 2, y, 5, kHoseY + 2, PX_GREY);
    a.rect(mx - 2, y + kHoseY - 2, end - mx + 2, 5, PX_GREY);
    if (puff < 0) return;
    // The puff runs from the pump along the level run, then up.
    const i32 level = end - mx, total = level + kHoseY;
    const i32 along = total * puff / 4;
    const i32 px = along < level ? end - along : mx;
    const i32 py = along < level ? y + kHoseY : y + kHoseY - (along - level);
    a.disc(px, py, 7, PX_OUTLINE);
    a.disc(px, py, 6, PX_WHITE);
}

void pump(ART& a, i32 x, i32 y, i32 press) {
    const i32 cx = x + kPumpW / 2, base = y + kPumpH;
    const i32 top = y + 4 + press * 12; // the handle's height
    a.rect(x, base - 6, kPumpW, 6, PX_OUTLINE);               // the foot plate
    a.rect(cx - 10, y + 34, 20, kPumpH - 40, PX_OUTLINE);     // the barrel
    a.rect(cx - 8, y + 36, 16, kPumpH - 44, PX_BLUE);
    a.rect(cx - 8, y + 40, 16, 4, PX_WHITE);
    a.rect(cx - 2, top, 4, y + 36 - top, PX_SILVER);          // the rod
    a.rect(x + 2, top - 4, kPumpW - 4, 6, PX_OUTLINE);        // the handle
    a.rect(x + 3, top - 3, kPumpW - 6, 4, PX_RED);
}

void floorTile(ART& a, i32 x, i32 y) {
    a.rect(x, y, 40, 40, PX_SHADE);
    a.rect(x, y, 40, 1, PX_HIGHLIGHT);
    a.rect(x, y + 20, 40, 1, PX_HIGHLIGHT);
    a.rect(x + 10, y, 1, 20, PX_BAND);
    a.rect(x + 30, y + 20, 1, 20, PX_BAND);
}

void artPumpBurst(ARTPACKS& art, const GENCONTEXT&) {
    SPRWBANK& b = art.bank(22);
    ARTSHEET& s = art.sheet(21, 1024, 1024);
    std::vector<SPRWANIM> anims(16);
    auto hold = [](std::vector<int> frames, i32 time) {
        SPRWANIM a;
        for (size_t i = 0; i < frames.size(); ++i) a.steps.push_back({frames[i], i + 1 == frames.size() ? 0 : time});
        return a;
    };
    for (int size = 0; size < 5; ++size) {
        anims[size_t(2 * size)] = hold({balloonFrame(b, s, kRadius[size], kColour[size])}, 0);
        std::vector<int> swell;
        for (i32 d : kSwell) swell.push_back(balloonFrame(b, s, kRadius[size] + d, kColour[size]));
        anims[size_t(2 * size + 1)] = hold(swell, 1);
    }
    anims[10] = hold({burstFrame(b, s, 0), burstFrame(b, s, 1), burstFrame(b, s, 2)}, 3);
    std::vector<int> hoses;
    for (i32 puff = -1; puff <= 4; ++puff) {
        const int m = s.add(kHoseW, kHoseH, [=](ART& a, i32 x, i32 y) { hose(a, x, y, puff); });
        hoses.push_back(artSheetFrame(b, s, m, kHoseW / 2, 0));
    }
    anims[11] = hold({hoses[0]}, 0);
    anims[12] = hold({hoses[1], hoses[2], hoses[3], hoses[4], hoses[5], hoses[0]}, 1);
    std::vector<int> pumps;
    for (i32 press = 0; press <= 2; ++press) {
        const int m = s.add(kPumpW, kPumpH, [=](ART& a, i32 x, i32 y) { pump(a, x, y, press); });
        pumps.push_back(artSheetFrame(b, s, m, kPumpW / 2, kPumpH));
    }
    anims[13] = hold({pumps[0]}, 0);
    anims[14] = hold({pumps[1], pumps[2], pumps[1], pumps[0]}, 1);
    anims[15] = hold({artSheetFrame(b, s, s.add(40, 40, floorTile), 0, 0)}, 0);
    b.anims = anims;
}

} // namespace

GLIMBO_ART("mg5", artPumpBurst);
