// What the board's squares add to the effects bank (bank 4 on picture 5):
// the fortune wheels' pictures, the move wheel (animation 15) and the chance
// wheel (16), each four steps of a turn by 30 degrees under a fixed pointer
// (the wedges' colours repeat every 120 degrees, so the turn runs on).
#include "tools/compiler/art.h"

#include <cmath>

namespace {

constexpr i32 kWheelSize = 96;
constexpr i32 kPointer = 12;
constexpr int kWheelSteps = 4;

// The wheel turned by `turn` degrees: six wedges in three colours round a
// hub, the pointer on top.
void wheel(ART& a, i32 x, i32 y, double turn, const u8 (&colours)[3]) {
    const i32 r = kWheelSize / 2 - 2;
    const i32 cx = x + kWheelSize / 2, cy = y + kPointer + kWheelSize / 2;
    a.disc(cx, cy, r + 2, PX_OUTLINE);
    for (i32 dy = -r; dy <= r; ++dy)
        for (i32 dx = -r; dx <= r; ++dx) {
            if (dx * dx + dy * dy > r * r) continue;
            double deg = std::atan2(double(dy), double(dx)) * 180.0 / M_PI + turn;
            deg = std::fmod(deg + 720.0, 360.0);
            const int wedge = int(deg / 60.0);
            // A thin dark spoke between the wedges.
            const double into = std::fmod(deg, 60.0);
            const bool spoke = (into < 1.5 || into > 58.5) && dx * dx + dy * dy > 25;
            a.dot(cx + dx, cy + dy, spoke ? u8(PX_OUTLINE) : colours[wedge % 3]);
        }
    a.disc(cx, cy, 8, PX_OUTLINE);
    a.disc(cx, cy, 6, PX_GOLD);
    a.tri(cx - 8, y, cx + 8, y, cx, y + kPointer + 6, PX_OUTLINE);
    a.tri(cx - 5, y + 2, cx + 5, y + 2, cx, y + kPointer + 3, PX_RED);
}

void addWheel(ARTPACKS& art, int anim, const u8 (&colours)[3]) {
    SPRWBANK& b = art.extendBank(4);
    ARTSHEET& s = art.extendSheet(5);
    std::vector<int> frames;
    for (int k = 0; k < kWheelSteps; ++k) {
        const int m = s.add(kWheelSize, kWheelSize + kPointer, [&](ART& a, i32 x, i32 y) { wheel(a, x, y, 30.0 * k, colours); });
        frames.push_back(artSheetFrame(b, s, m, kWheelSize / 2, kWheelSize + kPointer));
    }
    art.setAnim(4, anim, frames, 1);
}

void artBoardSquares(ARTPACKS& art, const GENCONTEXT&) {
    addWheel(art, 15, {PX_DARKBLUE, PX_CYAN, PX_WHITE});
    addWheel(art, 16, {PX_PURPLE, PX_PINK, PX_YELLOW});
}

} // namespace

GLIMBO_ART_ADDON("board_squares", artBoardSquares);
