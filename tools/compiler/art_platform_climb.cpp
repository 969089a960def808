// The art of minigame 8, platform climb: bank 27 on picture 26 (platforms in
// a blue sky over a town) and, for the board's event, bank 28 on picture 27
// (the same over sand, with dunes along the top). Platforms are anchored at
// the middle of their top edge, where the players stand; their widths are
// what a player can stand on.
#include "tools/compiler/art.h"

namespace {

constexpr i32 kPlatformH = 14;
constexpr i32 kWidths[3] = {96, 80, 112};

struct LOOK {
    u8 top[3], side[3];
    u8 hazard, wing;
};

void drawPlatform(ART& a, i32 x, i32 y, i32 w, u8 top, u8 side) {
    a.rect(x, y, w, kPlatformH, PX_BLACK);
    a.rect(x + 1, y + 1, w - 2, 4, top);
    a.rect(x + 1, y + 5, w - 2, kPlatformH - 6, side);
    for (i32 i = x + 8; i < x + w - 4; i += 16) a.rect(i, y + 7, 4, 3, top);
}

// A flying hazard: a body with a beak and a wing up or down.
void drawHazard(ART& a, i32 x, i32 y, bool up, const LOOK& l) {
    a.disc(x + 20, y + 14, 9, PX_BLACK);
    a.disc(x + 20, y + 14, 8, l.hazard);
    a.tri(x + 28, y + 11, x + 39, y + 14, x + 28, y + 17, PX_ORANGE);
    a.rect(x + 22, y + 10, 3, 3, PX_WHITE);
    if (up) a.tri(x + 10, y + 12, x + 22, y + 12, x + 12, y, l.wing);
    else a.tri(x + 10, y + 15, x + 22, y + 15, x + 12, y + 27, l.wing);
}

void drawTown(ART& a, i32 x, i32 y) {
    a.rect(x, y + 150, 800, 50, PX_DARKGREEN);
    const i32 heights[] = {90, 130, 70, 110, 150, 80, 120, 100};
    for (i32 i = 0; i < 16; ++i) {
        const i32 bh = heights[i % 8], bx = x + i * 50 + 4;
        a.rect(bx, y + 200 - bh, 42, bh, PX_DARKBLUE);
        for (i32 wy = y + 210 - bh; wy < y + 190; wy += 16)
            for (i32 wx = bx + 6; wx < bx + 36; wx += 12) a.rect(wx, wy, 5, 7, PX_YELLOW);
    }
}

void drawDunes(ART& a, i32 x, i32 y) {
    a.rect(x, y, 64, 48, PX_COOKIE);
    a.disc(x + 16, y + 48, 22, PX_BRONZE);
    a.disc(x + 48, y + 52, 20, PX_ORANGE);
}

// Animations 0-2 the platform looks, 3 the hazard (flapping), 4 a spare
// look, 5 the background picture.
void makeBank(SPRWBANK& b, ARTSHEET& s, const LOOK& l, bool event) {
    for (int k = 0; k < 3; ++k)
        s.add(kWidths[k], kPlatformH, [&, k](ART& a, i32 x, i32 y) { drawPlatform(a, x, y, kWidths[k], l.top[k], l.side[k]); });
    s.add(40, 28, [&](ART& a, i32 x, i32 y) { drawHazard(a, x, y, true, l); });
    s.add(40, 28, [&](ART& a, i32 x, i32 y) { drawHazard(a, x, y, false, l); });
    const int back = event ? s.add(64, 48, drawDunes) : s.add(800, 200, drawTown);
    b.modules = s.modules;
    for (int k = 0; k < 3; ++k) artModuleFrame(b, k, kWidths[k] / 2, 0);
    const int up = artModuleFrame(b, 3, 20, 14), down = artModuleFrame(b, 4, 20, 14);
    const int picture = event ? artModuleFrame(b, back, 0, 0) : artModuleFrame(b, back, 400, 200);
    for (int k = 0; k < 3; ++k) artAnim(b, {k});
    artAnim(b, {up, down}, 2);
    artAnim(b, {0});
    artAnim(b, {picture});
}

void artMg8(ARTPACKS& art, const GENCONTEXT&) {
    makeBank(art.bank(27), art.sheet(26, 1024, 512),
             {{PX_GREEN, PX_WHITE, PX_PINK}, {PX_BRONZE, PX_GREY, PX_PURPLE}, PX_RED, PX_DARKRED}, false);
    makeBank(art.bank(28), art.sheet(27),
             {{PX_CYAN, PX_WHITE, PX_YELLOW}, {PX_DARKBLUE, PX_GREY, PX_GOLD}, PX_PURPLE, PX_DARKBLUE}, true);
}

} // namespace

GLIMBO_ART("mg8", artMg8);
