// What the board's squares add to the effects bank (bank 4 on picture 5):
// the fortune wheels' pictures, the move wheel (animation 15) and the chance
// wheel (16), each four steps of a turn by 30 degrees under a fixed pointer
// (the wedges' colours repeat every 120 degrees, so the turn runs on); and
// the popups in their place: the property action's (8), a golden burst round
// a house, and the board event's (12), a red burst round an exclamation
// mark. Both grow and shrink in six steps and end on the last; the sheet
// grows to hold them.
#include "tools/compiler/art.h"

#include <algorithm>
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

// A star of eight points of radius r (inner radius r / 3).
void burst(ART& a, i32 cx, i32 cy, i32 r, u8 c) {
    a.tri(cx, cy - r, cx - r / 3, cy, cx + r / 3, cy, c);
    a.tri(cx, cy + r, cx - r / 3, cy, cx + r / 3, cy, c);
    a.tri(cx - r, cy, cx, cy - r / 3, cx, cy + r / 3, c);
    a.tri(cx + r, cy, cx, cy - r / 3, cx, cy + r / 3, c);
    const i32 d = r * 7 / 10;
    a.tri(cx - d, cy - d, cx - r / 4, cy + r / 8, cx + r / 8, cy - r / 4, c);
    a.tri(cx + d, cy + d, cx + r / 4, cy - r / 8, cx - r / 8, cy + r / 4, c);
    a.tri(cx + d, cy - d, cx - r / 8, cy - r / 4, cx + r / 4, cy + r / 8, c);
    a.tri(cx - d, cy + d, cx + r / 8, cy + r / 4, cx - r / 4, cy - r / 8, c);
}

constexpr i32 kPopupSize = 112;
constexpr i32 kPopupRadius[6] = {20, 34, 46, 52, 46, 38};

// The sheet taller, to at least h rows, keeping what it holds.
void grow(ARTSHEET& s, i32 h) {
    if (s.art.h >= h) return;
    ART taller(s.art.w, h);
    std::copy(s.art.px.begin(), s.art.px.end(), taller.px.begin());
    s.art = std::move(taller);
}

void addPopup(ARTPACKS& art, int anim, u8 rim, u8 body, void (*sign)(ART&, i32, i32, i32)) {
    SPRWBANK& b = art.extendBank(4);
    ARTSHEET& s = art.extendSheet(5);
    grow(s, s.usedH + 3 * kPopupSize);
    std::vector<int> frames;
    for (i32 r : kPopupRadius) {
        const int m = s.add(kPopupSize, kPopupSize, [=](ART& a, i32 x, i32 y) {
            const i32 cx = x + kPopupSize / 2, cy = y + kPopupSize / 2;
            burst(a, cx, cy, r + 2, PX_OUTLINE);
            burst(a, cx, cy, r, rim);
            a.disc(cx, cy, r / 2, body);
            sign(a, cx, cy, r);
        });
        // Standing on its bottom centre, above the object it is about.
        frames.push_back(artSheetFrame(b, s, m, kPopupSize / 2, kPopupSize - 8));
    }
    art.setAnim(4, anim, frames, 2, 0);
}

void house(ART& a, i32 cx, i32 cy, i32 r) {
    const i32 w = r / 2 + 4;
    a.rect(cx - w / 2, cy - w / 4, w, w / 2 + 2, PX_WHITE);
    a.tri(cx - w / 2 - 3, cy - w / 4, cx, cy - w / 4 - w / 2, cx + w / 2 + 3, cy - w / 4, PX_RED);
    a.rect(cx - 2, cy, 4, w / 4 + 2, PX_BRONZE);
}

void exclamation(ART& a, i32 cx, i32 cy, i32 r) {
    const i32 t = r / 8 + 2;
    a.rect(cx - t / 2, cy - r / 2, t, r * 2 / 3, PX_WHITE);
    a.rect(cx - t / 2, cy + r / 4, t, t, PX_WHITE);
}

void artBoardSquares(ARTPACKS& art, const GENCONTEXT&) {
    addPopup(art, 8, PX_GOLD, PX_YELLOW, house);
    addPopup(art, 12, PX_RED, PX_DARKRED, exclamation);
    addWheel(art, 15, {PX_DARKBLUE, PX_CYAN, PX_WHITE});
    addWheel(art, 16, {PX_PURPLE, PX_PINK, PX_YELLOW});
}

} // namespace

GLIMBO_ART_ADDON("board_squares", artBoardSquares);
