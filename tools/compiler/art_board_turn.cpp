// The art of the board's turn: bank 38 on picture 37, the dice event's
// balls (animation 0 rising, 1 caught: a flash that ends).
#include "tools/compiler/art.h"

namespace {

void makeBalls(SPRWBANK& b, ARTSHEET& s) {
    auto ball = [&](u8 rim, u8 body, i32 r) {
        return artSheetFrame(b, s, s.add(40, 40, [=](ART& a, i32 x, i32 y) {
            a.disc(x + 20, y + 20, r, PX_OUTLINE);
            a.disc(x + 20, y + 20, r - 1, rim);
            a.disc(x + 20, y + 20, r - 4, body);
            a.disc(x + 14, y + 14, 3, PX_WHITE);
        }), 20, 20);
    };
    const int rising = ball(PX_ORANGE, PX_YELLOW, 18);
    const int flashA = ball(PX_WHITE, PX_GOLD, 19);
    const int flashB = ball(PX_GOLD, PX_WHITE, 17);
    artAnim(b, {rising});
    artAnim(b, {flashA, flashB, flashA, flashB, flashA, flashB}, 2, 0);
}

void artBoardTurn(ARTPACKS& art, const GENCONTEXT&) { makeBalls(art.bank(38), art.sheet(37)); }

} // namespace

GLIMBO_ART("board_turn", artBoardTurn);
