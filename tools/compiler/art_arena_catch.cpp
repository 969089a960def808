// The art of the arena-catch minigame, drawn by code: bank 26 on picture 25.
//
//   animations 0 to 3   an ordinary object appearing high above the arena
//                       (a cookie, an apple, a ball, a star; each ends)
//   animation 4         the special object appearing: a bomb (ends)
//   animations 5 to 9   the same five falling, one step per shadow size;
//                       the last step squashed as it meets the ground
//   animation 10        the shadow on the landing point, one step per size,
//                       small while the object is high
//   animation 11        the puff of a bump (ends)
//   animation 12        an object bursting on the ground (ends)
//
// Objects, shadows and effects are anchored at their centres.
#include "tools/compiler/art.h"

#include <cmath>

namespace {

constexpr i32 kObject = 32;    // an object's module, square
constexpr i32 kShadows = 6;    // shadow sizes, and steps of a fall
constexpr int kLooks = 5;      // four ordinary looks and the special one
constexpr double kPi = 3.14159265358979323846;

void ellipse(ART& a, i32 cx, i32 cy, i32 rx, i32 ry, u8 c) {
    if (rx <= 0 || ry <= 0) return;
    for (i32 y = -ry; y <= ry; ++y)
        for (i32 x = -rx; x <= rx; ++x)
            if (x * x * ry * ry + y * y * rx * rx <= rx * rx * ry * ry) a.dot(cx + x, cy + y, c);
}

// One look drawn into a kObject square, scaled to 'scale' percent across
// and 'squash' percent down.
void object(ART& a, i32 x, i32 y, int look, i32 scale, i32 squash) {
    const i32 cx = x + kObject / 2, cy = y + kObject / 2;
    const i32 rx = 13 * scale / 100, ry = 13 * scale * squash / 10000;
    switch (look) {
    case 0: // a cookie
        ellipse(a, cx, cy, rx + 1, ry + 1, PX_CHIP);
        ellipse(a, cx, cy, rx, ry, PX_COOKIE);
        for (const auto& d : {std::pair{-5, -4}, std::pair{4, -3}, std::pair{-2, 4}, std::pair{5, 5}})
            a.rect(cx + d.first * scale / 100, cy + d.second * ry / 13, 3, 2, PX_CHIP);
        break;
    case 1: // an apple
        ellipse(a, cx, cy + 1, rx + 1, ry + 1, PX_DARKRED);
        ellipse(a, cx, cy + 1, rx, ry, PX_RED);
        a.rect(cx - 1, cy - ry - 3, 3, 5, PX_CHIP);
        ellipse(a, cx + 5, cy - ry - 2, 4, 2, PX_GREEN);
        a.rect(cx - rx / 2, cy - ry / 2, 3, 3, PX_WHITE);
        break;
    case 2: // a ball
        ellipse(a, cx, cy, rx + 1, ry + 1, PX_DARKBLUE);
        ellipse(a, cx, cy, rx, ry, PX_BLUE);
        a.rect(cx - rx, cy - 2, 2 * rx + 1, 4, PX_WHITE);
        break;
    case 3: // a star of five points
        for (int k = 0; k < 5; ++k) {
            const double out = (-90 + 72 * k) * kPi / 180, in0 = out - 36 * kPi / 180, in1 = out + 36 * kPi / 180;
            auto px = [&](double ang, double r) { return cx + i32(std::lround(std::cos(ang) * r)); };
            auto py = [&](double ang, double r) { return cy + i32(std::lround(std::sin(ang) * r * squash / 100)); };
            const double ro = 14.0 * scale / 100, ri = 6.0 * scale / 100;
            a.tri(cx, cy, px(in0, ri), py(in0, ri), px(out, ro), py(out, ro), PX_GOLD);
            a.tri(cx, cy, px(in1, ri), py(in1, ri), px(out, ro), py(out, ro), PX_YELLOW);
        }
        break;
    default: // the special object: a bomb with a burning fuse
        ellipse(a, cx, cy + 2, rx + 1, ry + 1, PX_WHITE);
        ellipse(a, cx, cy + 2, rx, ry, PX_BLACK);
        a.rect(cx + 3, cy - ry - 2, 3, 5, PX_GREY);
        a.disc(cx + 6, cy - ry - 4, 3, PX_ORANGE);
        a.disc(cx + 6, cy - ry - 4, 1, PX_YELLOW);
        a.rect(cx - rx / 2, cy - ry / 2 + 2, 3, 3, PX_GREY);
        break;
    }
}

int frame(SPRWBANK& b, ARTSHEET& s, i32 w, i32 h, const std::function<void(ART&, i32, i32)>& draw) {
    return artSheetFrame(b, s, s.add(w, h, draw), w / 2, h / 2);
}

SPRWANIM anim(std::vector<int> frames, i32 time, bool ends) {
    SPRWANIM a;
    for (size_t i = 0; i < frames.size(); ++i)
        a.steps.push_back({frames[i], ends && i + 1 == frames.size() ? 0 : time});
    return a;
}

void artArenaCatch(ARTPACKS& art, const GENCONTEXT&) {
    SPRWBANK& b = art.bank(26);
    ARTSHEET& s = art.sheet(25);
    std::vector<SPRWANIM> anims(13);
    for (int look = 0; look < kLooks; ++look) {
        // Appearing: a spark, then the object growing to its size.
        std::vector<int> appear;
        appear.push_back(frame(b, s, kObject, kObject, [](ART& a, i32 x, i32 y) {
            a.rect(x + 15, y + 6, 2, 20, PX_WHITE);
            a.rect(x + 6, y + 15, 20, 2, PX_WHITE);
        }));
        for (i32 scale : {50, 80, 100})
            appear.push_back(frame(b, s, kObject, kObject, [=](ART& a, i32 x, i32 y) { object(a, x, y, look, scale, 100); }));
        anims[size_t(look)] = anim(appear, 2, true);
        // Falling: upright on every step but the last, which meets the ground.
        const int upright = appear.back();
        const int squashed = frame(b, s, kObject, kObject, [=](ART& a, i32 x, i32 y) { object(a, x, y, look, 110, 75); });
        std::vector<int> fall(kShadows, upright);
        fall.back() = squashed;
        anims[size_t(5 + look)] = anim(fall, 1, false);
    }
    std::vector<int> shadows;
    for (i32 k = 0; k < kShadows; ++k)
        shadows.push_back(frame(b, s, 2 * (8 + 2 * k) + 1, 2 * (3 + k) + 1, [=](ART& a, i32 x, i32 y) {
            ellipse(a, x + 8 + 2 * k, y + 3 + k, 8 + 2 * k, 3 + k, PX_OUTLINE);
        }));
    anims[10] = anim(shadows, 1, false);
    std::vector<int> puff;
    for (i32 r : {6, 10, 12})
        puff.push_back(frame(b, s, 40, 40, [=](ART& a, i32 x, i32 y) {
            for (const auto& d : {std::pair{-1, -1}, std::pair{1, -1}, std::pair{0, 1}})
                a.disc(x + 20 + d.first * r, y + 20 + d.second * r / 2, r / 2 + 3, r == 12 ? PX_SILVER : PX_WHITE);
            a.glyph('+', x + 17, y + 16, 2, PX_YELLOW);
        }));
    anims[11] = anim(puff, 2, true);
    std::vector<int> burst;
    for (i32 r : {6, 12, 16})
        burst.push_back(frame(b, s, 40, 40, [=](ART& a, i32 x, i32 y) {
            static const i32 dir[6][2] = {{0, -2}, {2, -1}, {2, 1}, {0, 2}, {-2, 1}, {-2, -1}};
            for (const auto& d : dir) a.disc(x + 20 + d[0] * r / 2, y + 20 + d[1] * r / 2, 3, r == 16 ? PX_GREY : PX_YELLOW);
        }));
    anims[12] = anim(burst, 2, true);
    b.anims = anims;
}

} // namespace

GLIMBO_ART("mg6", artArenaCatch);
