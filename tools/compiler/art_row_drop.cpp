// The art of minigame 0, row drop: bank 20 on picture 19 (the normal look)
// and bank 21 on picture 20 (the board's event look). Module 0 is the plain
// platform, whose height sets the rows' spacing; frames 0 and 1 are the plain
// and the special platform, anchored on the middle of their top edge, where
// an avatar stands.
#include "tools/compiler/art.h"

namespace {

constexpr i32 kPlatformW = 96, kPlatformH = 40, kSlabH = 16;

struct LOOK {
    u8 slab, edge, special, stripe, burnt;
};

// A platform: a slab along the top, a fringe hanging under it.
void drawPlatform(ART& a, i32 x, i32 y, u8 slab, u8 edge, u8 stripe) {
    a.rect(x, y, kPlatformW, kSlabH, edge);
    a.rect(x + 2, y + 2, kPlatformW - 4, kSlabH - 4, slab);
    if (stripe != PX_CLEAR)
        for (i32 sx = x + 6; sx < x + kPlatformW - 8; sx += 16) a.rect(sx, y + 3, 6, kSlabH - 6, stripe);
    for (i32 fx = x + 4; fx + 12 <= x + kPlatformW; fx += 16) a.tri(fx, y + kSlabH, fx + 12, y + kSlabH, fx + 6, y + kPlatformH - 12, edge);
}

// A platform tilted down to the left (dir -1) or the right (dir 1).
void drawTilted(ART& a, i32 x, i32 y, i32 dir, u8 slab, u8 edge) {
    const i32 lowL = dir < 0 ? 10 : 0, lowR = dir < 0 ? 0 : 10;
    a.tri(x, y + lowL, x + kPlatformW - 1, y + lowR, x, y + lowL + kSlabH, edge);
    a.tri(x + kPlatformW - 1, y + lowR, x + kPlatformW - 1, y + lowR + kSlabH, x, y + lowL + kSlabH, edge);
    a.tri(x + 2, y + lowL + 3, x + kPlatformW - 3, y + lowR + 3, x + 2, y + lowL + kSlabH - 3, slab);
    a.tri(x + kPlatformW - 3, y + lowR + 3, x + kPlatformW - 3, y + lowR + kSlabH - 3, x + 2, y + lowL + kSlabH - 3, slab);
}

void makeRowDrop(SPRWBANK& b, ARTSHEET& s, const LOOK& look) {
    auto platform = [&](u8 slab, u8 edge, u8 stripe) {
        return s.add(kPlatformW, kPlatformH, [=](ART& a, i32 x, i32 y) { drawPlatform(a, x, y, slab, edge, stripe); });
    };
    const int plain = platform(look.slab, look.edge, PX_CLEAR);
    const int special = platform(look.special, PX_OUTLINE, look.stripe);
    const int tiltL = s.add(kPlatformW, kPlatformH, [=](ART& a, i32 x, i32 y) { drawTilted(a, x, y, -1, look.slab, look.edge); });
    const int tiltR = s.add(kPlatformW, kPlatformH, [=](ART& a, i32 x, i32 y) { drawTilted(a, x, y, 1, look.slab, look.edge); });
    const int burnt = platform(look.burnt, PX_BLACK, PX_CLEAR);
    const int burntSpecial = platform(look.burnt, PX_BLACK, look.stripe);
    // The back strip: a dark band; the top strip: a row of spikes every 32
    // pixels, so tiles that overlap by 32 line up.
    const int back = s.add(64, 20, [](ART& a, i32 x, i32 y) {
        a.rect(x, y, 64, 20, PX_DARKRED);
        a.rect(x, y + 16, 64, 4, PX_BLACK);
    });
    const int top = s.add(96, 40, [](ART& a, i32 x, i32 y) {
        a.rect(x, y, 96, 14, PX_GREY);
        for (i32 sx = 0; sx < 96; sx += 32) {
            a.tri(x + sx, y + 12, x + sx + 31, y + 12, x + sx + 16, y + 39, PX_SILVER);
            a.tri(x + sx + 4, y + 12, x + sx + 16, y + 12, x + sx + 16, y + 34, PX_WHITE);
        }
    });
    // A knocked-out avatar tumbling down: a shrinking puff.
    std::vector<int> puffs;
    for (i32 r : {14, 12, 9, 6, 3}) {
        puffs.push_back(s.add(32, 32, [=](ART& a, i32 x, i32 y) {
            a.disc(x + 16, y + 16, r, PX_WHITE);
            a.disc(x + 16, y + 16, r * 2 / 3, PX_GREY);
        }));
    }
    b.modules = s.modules;

    artModuleFrame(b, plain, kPlatformW / 2, 0);   // frame 0: plain
    artModuleFrame(b, special, kPlatformW / 2, 0); // frame 1: special
    const int fTiltL = artModuleFrame(b, tiltL, kPlatformW / 2, 0);
    const int fTiltR = artModuleFrame(b, tiltR, kPlatformW / 2, 0);
    const int fBump = artModuleFrame(b, plain, kPlatformW / 2, -4);
    const int fBumpSpecial = artModuleFrame(b, special, kPlatformW / 2, -4);
    const int fBurnt = artModuleFrame(b, burnt, kPlatformW / 2, 0);
    const int fBurntSpecial = artModuleFrame(b, burntSpecial, kPlatformW / 2, 0);
    const int fBack = artModuleFrame(b, back, 0, 0);
    const int fTop = artModuleFrame(b, top, 0, 0);
    std::vector<int> fall;
    for (size_t i = 0; i < puffs.size(); ++i) fall.push_back(artModuleFrame(b, puffs[i], 16, 40 - 8 * i32(i)));

    artAnim(b, {0});                    // 0 plain, idle
    artAnim(b, {fBump, fBump, 0}, 2, 0); // 1 plain, landing bump (ends)
    artAnim(b, {fTiltL});               // 2 tilted left
    artAnim(b, {fTiltR});               // 3 tilted right
    artAnim(b, {fBurnt});               // 4 plain, inside the top strip
    artAnim(b, {fBack});                // 5 back strip
    artAnim(b, {fTop});                 // 6 top strip
    artAnim(b, fall, 2, 0);             // 7 an avatar's fall (ends)
    artAnim(b, {1});                    // 8 special, idle
    artAnim(b, {fBumpSpecial, fBumpSpecial, 1}, 2, 0); // 9 special, bump (ends)
    artAnim(b, {fBurntSpecial});        // 10 special, inside the top strip
}

void artRowDrop(ARTPACKS& art, const GENCONTEXT&) {
    makeRowDrop(art.bank(20), art.sheet(19), {PX_GREEN, PX_DARKGREEN, PX_GOLD, PX_ORANGE, PX_DARKRED});
    makeRowDrop(art.bank(21), art.sheet(20), {PX_PURPLE, PX_DARKBLUE, PX_CYAN, PX_WHITE, PX_BLACK});
}

} // namespace

GLIMBO_ART("minigames_row_drop", artRowDrop);
