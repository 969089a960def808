// The shower of 32 celebration stars over the menus and the results
// screens. Each star is two filled triangles whose points grow and shrink as
// it falls; one that leaves the screen comes back above its top edge with a
// new drift and a new fully saturated colour.
#include "frontend/frontend.h"

#include "engine/canvas.h"
#include "engine/sysmath.h"

#include <algorithm>

namespace {

// Hue steps of the colour wheel: six sectors of 256.
constexpr i32 kHueSteps = 1536;
// Highest hue turn of a new star's colour (from red).
constexpr i32 kHueSpread = 1400;

// The point sizes run 0 .. 15 .. 0 as v runs over a period of 31.
i32 fold(i32 v) {
    const i32 r = v % 31;
    return r > 15 ? 30 - r : r;
}

} // namespace

void FRONTEND::menuStartParticles() {
    if (papParticles_.empty()) papParticles_.assign(MENU_PARTICLE_COUNT, PARTICLE{});
    for (i32 i = MENU_PARTICLE_COUNT - 1; i >= 0; --i) menuSpawnParticle(i);
}

void FRONTEND::menuSpawnParticle(i32 index) {
    if (index < 0 || size_t(index) >= papParticles_.size()) return;
    PARTICLE& p = papParticles_[size_t(index)];
    const i32 side = std::max(game_.iScreenW_, game_.iScreenH_);
    const i32 m = game_.iScreenW_ / 30;
    p.iX_ = sysRandom(0, side + m) - m / 2;
    p.iDX_ = sysRandom(0, 8) - 4;
    // Somewhere within one screen height above the top edge.
    p.iY_ = -sysRandom(0, game_.iScreenH_);
    p.iDY_ = sysRandom(0, 8) + 4;
    p.iColour_ = menuShiftHsv(0xFF0000, sysRandom(0, kHueSpread), 0, 0);
}

void FRONTEND::menuDrawParticles(CANVAS* canvas) {
    if (papParticles_.empty()) return;
    canvas->gfxSetClip(0, 0, game_.iScreenW_, game_.iScreenH_);
    for (i32 i = MENU_PARTICLE_COUNT - 1; i >= 0; --i) {
        PARTICLE* p = &papParticles_[size_t(i)];
        p->iX_ += p->iDX_;
        p->iY_ += p->iDY_;
        // Drawn at its new place above the screen in the same frame.
        if (p->iX_ < -5 || p->iX_ > game_.iScreenW_ + 5 || p->iY_ > game_.iScreenH_) menuSpawnParticle(i);
        const i32 x = p->iX_;
        const i32 y = p->iY_;
        canvas->gfxSetColor(p->iColour_);
        const i32 a = fold(y / 2);
        const i32 b = fold(y / 2 + 8);
        const i32 c = fold(y / 4 + 16);
        const i32 d = fold(y / 4 + 24);
        canvas->gfxFillTriangle(x - a, y - b, x - c, y + d, x + b, y + a);
        canvas->gfxFillTriangle(x - a, y - b, x + c, y - d, x + b, y + a);
    }
}

void FRONTEND::menuFreeParticles() {
    papParticles_.clear();
    papParticles_.shrink_to_fit();
}

u32 FRONTEND::menuShiftHsv(u32 colour, i32 dh, i32 ds, i32 dv) {
    const i32 r = i32((colour >> 16) & 0xFF);
    const i32 g = i32((colour >> 8) & 0xFF);
    const i32 bl = i32(colour & 0xFF);
    const i32 max = std::max({r, g, bl});
    const i32 min = std::min({r, g, bl});
    i32 v = max;
    i32 s = 0;
    i32 h = 0;
    if (v != 0) {
        s = (max - min) * 255 / v;
        if (s != 0) {
            if (max == r) h = (g - bl) * 255 / (max - min);
            else if (max == g) h = (bl - r) * 255 / (max - min) + 512;
            else h = (r - g) * 255 / (max - min) + 1024;
            if (h < 0) h += kHueSteps;
        }
    }
    h = (h + dh) % kHueSteps;
    s = std::clamp(s + ds, 0, 255);
    v = std::clamp(v + dv, 0, 255);
    const i32 sector = (h / 256) % 6;
    const i32 f = h % 256;
    const i32 p = v * (255 - s) / 255;
    const i32 q = v * (255 - s * f / 255) / 255;
    const i32 t = v * (255 - s * (255 - f) / 255) / 255;
    // (R, G, B) by sector; 5, or a negative sector, is the last row.
    const i32 rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    const i32* c = rgb[sector >= 0 && sector < 5 ? sector : 5];
    const i32 ro = c[0], go = c[1], bo = c[2];
    return u32(ro) << 16 | u32(go) << 8 | u32(bo);
}
