// SPRITEBANK drawing: steps, frames assembled from their pieces, modules.
#include "engine/spritebank.h"

#include <algorithm>

void SPRITEBANK::sprDrawStep(CANVAS* canvas, i32 a, i32 s, i32 x, i32 y, i32 flags) {
    if (!canvas) return;
    walkStep(a, s, x, y, flags, [&](i32 m, i64 X, i64 Y, i32 f) { drawModule(canvas, m, X, Y, f); });
}

bool SPRITEBANK::sprStepBounds(i32 a, i32 s, i32 x, i32 y, i32 flags, i64* x0, i64* y0, i64* x1, i64* y1) const {
    bool any = false;
    walkStep(a, s, x, y, flags, [&](i32 m, i64 X, i64 Y, i32) {
        if (sSkin_ < 0 || sSkin_ > sSkinCount_) return;
        const size_t k = size_t(pSkins_[size_t(sSkin_)][size_t(m)]);
        const i64 w = pModuleW_[k], h = pModuleH_[k];
        if (w <= 0 || h <= 0) return;
        *x0 = any ? std::min(*x0, X) : X;
        *y0 = any ? std::min(*y0, Y) : Y;
        *x1 = any ? std::max(*x1, X + w) : X + w;
        *y1 = any ? std::max(*y1, Y + h) : Y + h;
        any = true;
    });
    return any;
}

template <typename Visit>
void SPRITEBANK::walkStep(i32 a, i32 s, i32 x, i32 y, i32 flags, const Visit& visit) const {
    if (!sprHasStep(a, s)) return;
    const size_t A = size_t(a), S = size_t(s);
    // The offsets are added as stored, also when the frame is mirrored.
    walkFrame(pStepFrame_[A][S], i64(x) + pStepX_[A][S], i64(y) + pStepY_[A][S], flags ^ pStepFlags_[A][S], true, 0,
              visit);
}

void SPRITEBANK::sprDrawFrame(CANVAS* canvas, i32 f, i32 x, i32 y, i32 flags) {
    drawFrame(canvas, f, x, y, flags, true, 0);
}

void SPRITEBANK::sprDrawFrameEx(CANVAS* canvas, i32 f, i32 x, i32 y, i32 flags, bool anchored) {
    drawFrame(canvas, f, x, y, flags, anchored, 0);
}

void SPRITEBANK::sprDrawFrameImpl(CANVAS* canvas, i32 f, i32 x, i32 y, i32 flags, bool anchored) {
    drawFrame(canvas, f, x, y, flags, anchored, 0);
}

void SPRITEBANK::drawFrame(CANVAS* canvas, i32 f, i64 x, i64 y, i32 flags, bool anchored, i32 depth) {
    if (!canvas) return;
    walkFrame(f, x, y, flags, anchored, depth, [&](i32 m, i64 X, i64 Y, i32 mf) { drawModule(canvas, m, X, Y, mf); });
}

// Hands each module piece of frame f to visit(module, x, y, flags) in the
// order of drawing. The frame's origin follows from its anchor (mirrored
// about the draw position with DRAW_FLIP_X, lifted by half its height with
// DRAW_VCENTER); the pieces are drawn from the last to the first, so the
// first ends on top. A module piece takes the frame's flags XOR its own; a
// sub-frame piece the frame's flags without its own, so it can drop a mirror
// but never add one.
template <typename Visit>
void SPRITEBANK::walkFrame(i32 f, i64 x, i64 y, i32 flags, bool anchored, i32 depth, const Visit& visit) const {
    if (!sprHasFrame(f) || depth > SPR_MAX_NESTING) return;
    const i64 ax = sprGetFrameAnchorX(f), ay = sprGetFrameAnchorY(f);
    const i64 fw = pFrameW_[size_t(f)], fh = pFrameH_[size_t(f)];
    if (!anchored) {
        x += ax;
        y += ay;
    }
    const bool flipX = flags & DRAW_FLIP_X;
    const i64 ox = flipX ? x + ax - fw : x - ax;
    i64 oy = y - ay;
    if (flags & DRAW_VCENTER) oy -= fh >> 1;
    for (i32 p = pPieceCount_[size_t(f)] - 1; p >= 0; --p) {
        const i32 m = pPieceModule_[size_t(f)][size_t(p)];
        const u8 pf = pPieceFlags_[size_t(f)][size_t(p)];
        const i64 px = sprGetPieceX(f, p), py = sprGetPieceY(f, p);
        const bool sub = pf & SPR_PIECE_SUBFRAME;
        // Mirrored, a module piece is placed by its own module's width,
        // before the skin is applied.
        const i64 X = flipX ? ox + fw - px - (sub ? 0 : sprGetModuleWidth(m)) : ox + px;
        const i64 Y = oy + py;
        if (sub) walkFrame(m, X, Y, flags & ~i32(pf), true, depth + 1, visit);
        else if (sprHasModule(m)) visit(m, X, Y, flags ^ pf);
    }
}

void SPRITEBANK::sprDrawModule(CANVAS* canvas, i32 m, i32 x, i32 y, i32 flags) { drawModule(canvas, m, x, y, flags); }

void SPRITEBANK::drawModule(CANVAS* canvas, i32 m, i64 x, i64 y, i32 flags) {
    if (!canvas || !pSheet_ || !sprHasModule(m) || sSkin_ < 0 || sSkin_ > sSkinCount_) return;
    const size_t k = size_t(pSkins_[size_t(sSkin_)][size_t(m)]);
    pSheet_->sprPalSelectPalette(iPalette_);
    pSheet_->sprPalDrawRegion(canvas, pModuleX_[k], pModuleY_[k], pModuleW_[k], pModuleH_[k], flags & 3, gfxSat32(x),
                              gfxSat32(y), 0);
}
