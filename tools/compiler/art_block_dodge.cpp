// The art of minigame 7, block dodge: bank 24 on picture 23 (a stone floor)
// and, for the board's event, bank 25 on picture 24 (a sand floor). Cells
// are 32 x 32; a block is a top face over a front face, 48 high, so that a
// block stacked on another shows as a second one 16 pixels higher.
#include "tools/compiler/art.h"

namespace {

constexpr i32 kCell = 32;
constexpr i32 kBlockH = 48;

struct LOOK {
    u8 floor, grout;        // the floor tile
    u8 blockTop[4], blockFront[4];
    u8 shadow;
};

void drawBlock(ART& a, i32 x, i32 y, u8 top, u8 front) {
    a.rect(x, y, kCell, kBlockH, PX_BLACK);
    a.rect(x + 1, y + 1, kCell - 2, kCell - 2, top);
    a.rect(x + 4, y + 4, kCell - 8, 2, PX_WHITE); // a glint on the top face
    a.rect(x + 1, y + kCell, kCell - 2, kBlockH - kCell - 1, front);
}

void drawTile(ART& a, i32 x, i32 y, const LOOK& l) {
    a.rect(x, y, kCell, kCell, l.floor);
    a.rect(x, y, kCell, 1, l.grout);
    a.rect(x, y, 1, kCell, l.grout);
    a.rect(x + 8, y + 20, 3, 2, l.grout); // a speck, so that the scrolling shows
}

// Modules: 0 the hit box (6 x 4: how far a player's feet reach), 1-4 the
// blocks, 5 the cell, 6 the floor tile, 7 a piece 8 high, 8 and 9 the shadows
// below and right of a block. Frames 0-4 show modules 0-4, frame 5 the
// shadow below a block and frame 6 the one to its right, both anchored at
// the block's cell centre.
void makeBank(SPRWBANK& b, ARTSHEET& s, const LOOK& l) {
    s.add(6, 4, [](ART& a, i32 x, i32 y) { a.rect(x, y, 6, 4, PX_RED); });
    for (int k = 0; k < 4; ++k)
        s.add(kCell, kBlockH, [&, k](ART& a, i32 x, i32 y) { drawBlock(a, x, y, l.blockTop[k], l.blockFront[k]); });
    s.add(kCell, kCell, [](ART& a, i32 x, i32 y) { a.frame(x, y, kCell, kCell, PX_OUTLINE); });
    s.add(kCell, kCell, [&](ART& a, i32 x, i32 y) { drawTile(a, x, y, l); });
    s.add(kCell, 8, [&](ART& a, i32 x, i32 y) { a.rect(x, y, kCell, 8, l.grout); });
    s.add(kCell, 8, [&](ART& a, i32 x, i32 y) { a.rect(x, y, kCell, 8, l.shadow); });
    s.add(6, kBlockH - 8, [&](ART& a, i32 x, i32 y) { a.rect(x, y, 6, kBlockH - 8, l.shadow); });
    b.modules = s.modules;
    for (int m = 0; m < 5; ++m) artModuleFrame(b, m, 0, 0);
    artModuleFrame(b, 8, kCell / 2, -(kBlockH - kCell / 2));
    artModuleFrame(b, 9, -kCell / 2, kCell / 2 - 8);
    for (int f = 0; f < 7; ++f) artAnim(b, {f});
}

void artMg7(ARTPACKS& art, const GENCONTEXT&) {
    makeBank(art.bank(24), art.sheet(23),
             {PX_SILVER, PX_GREY, {PX_RED, PX_BLUE, PX_GREEN, PX_ORANGE},
              {PX_DARKRED, PX_DARKBLUE, PX_DARKGREEN, PX_BRONZE}, PX_GREY});
    makeBank(art.bank(25), art.sheet(24),
             {PX_COOKIE, PX_BRONZE, {PX_PURPLE, PX_CYAN, PX_PINK, PX_YELLOW},
              {PX_DARKBLUE, PX_DARKBLUE, PX_DARKRED, PX_GOLD}, PX_CHIP});
}

} // namespace

GLIMBO_ART("mg7", artMg7);
