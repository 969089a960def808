// The ring throw's art, drawn by code: bank 19 on picture 18. Four tiers
// stand one on the other like a cake, each marked with what a piece on it
// scores (1 on the bottom tier to 4 on the top); the slots the markers ride
// on and the turning candles of each tier are pieces and frames of the bank.
// The meter shows the tiers' colours and numbers, so its fill says which
// tier a throw goes to.
#include "tools/compiler/art.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Each tier: the half axes of its top, how far its centre lies above the
// field origin, its side band, its colours; the slots (count, half axes,
// the angle of slot 0 and the turn from one slot to the next, degrees
// counter-clockwise, y up) and the half axes of its candle ring.
struct TIER {
    i32 rx, ry, lift, band;
    u8 top, side;
    i32 slots, srx, sry;
    double first, step;
    i32 crx, cry;
};
constexpr TIER kTiers[4] = {
    {190, 76, 0, 18, PX_COOKIE, PX_BRONZE, 20, 165, 62, -100, 18, 182, 70},
    {135, 54, 16, 16, PX_PINK, PX_PURPLE, 16, 112, 44, -78.75, -22.5, 128, 50},
    {85, 34, 32, 16, PX_CYAN, PX_DARKBLUE, 12, 66, 26, -75, 30, 78, 30},
    {40, 16, 48, 12, PX_GOLD, PX_BRONZE, 4, 20, 7, -60, -90, 34, 13},
};

// The field: the stations' bases and characters (relative to the field
// origin, and to their bases), the field's height and the origin's offset
// in it.
constexpr i32 kFieldH = 330, kCentreOff = 110;
constexpr i32 kBases[3][2] = {{-170, 150}, {170, 150}, {40, 190}};     // stations 1, 2, 0
constexpr i32 kCharacters[3][2] = {{-36, 6}, {36, 6}, {46, 6}};       // relative to those bases
constexpr i32 kHandX = -6, kHandY = -20;                               // the hand, from the base

// The meter's frame is wider than the meter by a clear margin on its right,
// so that the meter, placed by its frame's width, keeps off the screen's edge.
constexpr i32 kMeterW = 160, kMeterH = 28, kMeterMargin = 8;
constexpr i32 kKnockW = 48, kKnockH = 26;

// A tier standing on the one below: its side band, then its top.
void drawTier(ART& a, i32 x, i32 y, const TIER& t, int number) {
    const i32 cx = x + t.rx + 2, cy = y + t.ry + 2;
    a.ellipse(cx, cy + t.band, t.rx + 1, t.ry + 1, PX_OUTLINE);
    a.rect(cx - t.rx - 1, cy, 2 * t.rx + 3, t.band, PX_OUTLINE);
    a.ellipse(cx, cy + t.band, t.rx, t.ry, t.side);
    a.rect(cx - t.rx, cy, 2 * t.rx + 1, t.band, t.side);
    a.ellipse(cx, cy, t.rx + 1, t.ry + 1, PX_OUTLINE);
    a.ellipse(cx, cy, t.rx, t.ry, t.top);
    a.ellipse(cx, cy, t.rx * 7 / 8, t.ry * 7 / 8, PX_HIGHLIGHT);
    a.ellipse(cx, cy, t.rx * 6 / 8, t.ry * 6 / 8, t.top);
    // What a piece on this tier scores, on the front of its band.
    constexpr i32 scale = 2;
    a.glyph(char('0' + number), cx - 3, cy + t.ry + (t.band - 5 * scale) / 2, scale, PX_WHITE);
}

// A flat ring piece in a player's colour.
void drawPiece(ART& a, i32 x, i32 y, u8 c, i32 w, i32 h) {
    const i32 cx = x + w / 2, cy = y + h / 2;
    a.ellipse(cx, cy, w / 2 - 1, h / 2 - 1, PX_WHITE);
    a.ellipse(cx, cy, w / 2 - 3, h / 2 - 3, c);
    a.ellipse(cx, cy, w / 5, h / 5, PX_WHITE);
    a.ellipse(cx, cy, w / 5 - 1, h / 5 - 1, PX_CLEAR);
}

void drawBasket(ART& a, i32 x, i32 y, u8 c, int pieces) {
    a.rect(x + 2, y + 14, 36, 18, PX_OUTLINE);
    a.rect(x + 4, y + 16, 32, 14, PX_BRONZE);
    for (i32 i = 0; i < 3; ++i) a.rect(x + 4, y + 19 + 4 * i, 32, 1, PX_COOKIE);
    for (i32 i = 0; i < pieces; ++i) drawPiece(a, x + 6 + 9 * i, y + 8 - 2 * (i % 2), c, 16, 10);
}

void drawMeter(ART& a, i32 x, i32 y, bool fill) {
    // Segments of the fill by ring: 0 .. 3/8 ring 0, .. 5/8 ring 1, .. 7/8 ring 2, the rest ring 3.
    const i32 edges[5] = {0, kMeterW * 3 / 8, kMeterW * 5 / 8, kMeterW * 7 / 8, kMeterW};
    if (fill) {
        for (i32 r = 0; r < 4; ++r) a.rect(x + edges[r], y + 3, edges[r + 1] - edges[r], kMeterH - 6, kTiers[r].top);
        return;
    }
    a.frame(x, y, kMeterW, kMeterH, PX_OUTLINE);
    a.frame(x + 1, y + 1, kMeterW - 2, kMeterH - 2, PX_WHITE);
    for (i32 r = 0; r < 4; ++r) {
        if (r > 0) a.rect(x + edges[r], y + 1, 2, kMeterH - 2, PX_OUTLINE);
        const i32 mid = x + (edges[r] + edges[r + 1]) / 2;
        a.glyph(char('1' + r), mid - 3, y + (kMeterH - 10) / 2, 2, PX_OUTLINE);
    }
}

SPRWFRAME pointsFrame(std::vector<SPRWPIECE> pieces) { return {1, 1, 0, 0, std::move(pieces)}; }

void artRingThrow(ARTPACKS& art, const GENCONTEXT&) {
    ARTSHEET& s = art.sheet(18, 1024, 512);
    SPRWBANK& b = art.bank(19);
    const u8 players[3] = {PX_BLUE, PX_RED, PX_GREEN};
    // Module 0 is the knock box: the ripple of a landing.
    const int ripple = s.add(kKnockW, kKnockH, [](ART& a, i32 x, i32 y) {
        for (i32 d = 0; d < 2; ++d) {
            a.ellipse(x + kKnockW / 2, y + kKnockH / 2, kKnockW / 2 - 1 - d * 8, kKnockH / 2 - 1 - d * 4, PX_WHITE);
            a.ellipse(x + kKnockW / 2, y + kKnockH / 2, kKnockW / 2 - 3 - d * 8, kKnockH / 2 - 3 - d * 4, PX_CLEAR);
        }
    });
    int tier[4] = {};
    for (int r = 0; r < 4; ++r)
        tier[r] = s.add(2 * kTiers[r].rx + 5, 2 * kTiers[r].ry + kTiers[r].band + 5,
                        [r](ART& a, i32 x, i32 y) { drawTier(a, x, y, kTiers[r], r + 1); });
    int piece[3] = {}, pieceTilt[3] = {}, basket[3][2] = {};
    for (int p = 0; p < 3; ++p) {
        piece[p] = s.add(30, 16, [&, p](ART& a, i32 x, i32 y) { drawPiece(a, x, y, players[p], 30, 16); });
        pieceTilt[p] = s.add(16, 24, [&, p](ART& a, i32 x, i32 y) { drawPiece(a, x, y, players[p], 16, 24); });
        for (int k = 0; k < 2; ++k)
            basket[p][k] = s.add(40, 34, [&, p, k](ART& a, i32 x, i32 y) { drawBasket(a, x, y, players[p], 3 - k); });
    }
    const int candle[4] = {
        s.add(8, 14, [](ART& a, i32 x, i32 y) { a.rect(x + 2, y + 5, 4, 9, PX_WHITE); a.disc(x + 4, y + 3, 2, PX_YELLOW); }),
        s.add(8, 14, [](ART& a, i32 x, i32 y) { a.rect(x + 2, y + 5, 4, 9, PX_WHITE); a.disc(x + 4, y + 3, 3, PX_ORANGE); }),
        s.add(10, 10, [](ART& a, i32 x, i32 y) { a.disc(x + 5, y + 5, 4, PX_WHITE); }),
        s.add(10, 10, [](ART& a, i32 x, i32 y) { a.disc(x + 5, y + 5, 4, PX_YELLOW); }),
    };
    const int meterFrame = s.add(kMeterW, kMeterH, [](ART& a, i32 x, i32 y) { drawMeter(a, x, y, false); });
    const int meterFill = s.add(kMeterW, kMeterH, [](ART& a, i32 x, i32 y) { drawMeter(a, x, y, true); });
    int splash[3] = {};
    for (int k = 0; k < 3; ++k)
        splash[k] = s.add(60, 30, [k](ART& a, i32 x, i32 y) {
            const i32 rx = 10 + 9 * k, ry = 5 + 4 * k;
            a.ellipse(x + 30, y + 15, rx, ry, k == 2 ? PX_HIGHLIGHT : PX_WHITE);
            a.ellipse(x + 30, y + 15, rx - 3, ry - 2, PX_CLEAR);
        });
    b.modules = s.modules;

    // The frames, by number.
    std::vector<SPRWFRAME> f(42, SPRWFRAME{1, 1, 0, 0, {{ripple, 0, 0, 0}}});
    std::vector<SPRWPIECE> layout = {{ripple, 0, kFieldH, 0}, {ripple, 0, kCentreOff, 0}};
    for (auto [x, y] : kBases) layout.push_back({ripple, x, y, 0});
    for (auto [x, y] : kCharacters) layout.push_back({ripple, x, y, 0});
    f[0] = pointsFrame(layout);
    for (int r = 0; r < 4; ++r) {
        const TIER& t = kTiers[r];
        const SPRWMODULE& m = b.modules[size_t(tier[r])];
        // Tier 0 is the field; tiers 1 .. 3 are frames 5 .. 7, drawn over
        // the back markers of the tier below.
        f[r == 0 ? 1 : 4 + r] = {m.w, m.h, t.rx + 2, t.ry + 2 + t.lift, {{tier[r], 0, 0, 0}}};
        std::vector<SPRWPIECE> slots;
        for (i32 j = 0; j < t.slots; ++j) {
            const double phi = (t.first + t.step * j) * kPi / 180.0;
            slots.push_back({ripple, i32(std::lround(t.srx * std::cos(phi))),
                             i32(std::lround(-t.lift - t.sry * std::sin(phi))), 0});
        }
        f[19 + r] = pointsFrame(slots);
        // The candle ring: its half axes as the size, its centre's lift as the anchor.
        f[23 + r] = {t.crx * 1024 / 1000, t.cry * 1024 / 1000, 0, t.lift, {{ripple, 0, 0, 0}}};
    }
    f[9] = {32, 40, 16, 40, {{piece[0], 16 + kHandX, 40 + kHandY, 0}}};
    for (int p = 0; p < 3; ++p) f[16 + p] = {30, 16, 15, 8, {{piece[p], 0, 0, 0}}};
    f[27] = {kMeterW + kMeterMargin, kMeterH, 0, kMeterH, {{meterFrame, 0, 0, 0}}};
    f[28] = {kMeterW, kMeterH, 0, kMeterH, {{meterFill, 0, 0, 0}}};
    for (int k = 0; k < 4; ++k) {
        const SPRWMODULE& m = b.modules[size_t(candle[k])];
        f[38 + k] = {m.w, m.h, m.w / 2, m.h - 2, {{candle[k], 0, 0, 0}}};
    }
    // Frames after the numbered ones: baskets, tilted pieces, splashes.
    auto add = [&](int module, i32 ax, i32 ay) {
        const SPRWMODULE& m = b.modules[size_t(module)];
        f.push_back({m.w, m.h, ax, ay, {{module, 0, 0, 0}}});
        return int(f.size()) - 1;
    };
    int fBasket[3][2] = {}, fTilt[3] = {}, fSplash[3] = {};
    for (int p = 0; p < 3; ++p) {
        for (int k = 0; k < 2; ++k) fBasket[p][k] = add(basket[p][k], 20, 32);
        fTilt[p] = add(pieceTilt[p], 8, 12);
    }
    for (int k = 0; k < 3; ++k) fSplash[k] = add(splash[k], 30, 15);
    b.frames = f;

    auto anim = [&](std::vector<SPRWSTEP> steps) { b.anims.push_back({std::move(steps)}); };
    anim({{16, 0}});
    // 1 and 2: the bases at rest (stations 0 and 2, station 1); 3 and 4 while
    // their station throws.
    anim({{fBasket[0][0], 0}});
    anim({{fBasket[1][0], 0}});
    anim({{fBasket[0][1], 3}, {fBasket[0][0], 3}});
    anim({{fBasket[1][1], 3}, {fBasket[1][0], 3}});
    // 5, 6, 7: a piece hops out of its base, getting ready (it ends).
    for (int p = 0; p < 3; ++p) {
        std::vector<SPRWSTEP> hop;
        for (i32 dy : {0, -8, -14, -18, -20}) hop.push_back({16 + p, 2, 0, dy, 0});
        hop.back().time = 0;
        anim(hop);
    }
    // 8, 9, 10: a piece in flight, spinning.
    for (int p = 0; p < 3; ++p) anim({{16 + p, 2}, {fTilt[p], 2}});
    // 11: the splash where a piece lands (it ends).
    anim({{fSplash[0], 2}, {fSplash[1], 2}, {fSplash[2], 0}});
}

} // namespace

GLIMBO_ART("mg4", artRingThrow);
