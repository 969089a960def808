// CANVAS: clip rectangle, colour and the shape primitives.
#include "engine/canvas.h"

#include "engine/image.h"

#include <algorithm>
#include <cstring>
#include <utility>

// ---------------------------------------------------------------------------
// Set-up
// ---------------------------------------------------------------------------

void CANVAS::gfxAttachPixels(std::vector<u16> pixels, i32 w, i32 h) {
    if (w < 0 || h < 0 || pixels.size() < size_t(w) * size_t(h)) w = h = 0;
    aOwnPixels_ = std::move(pixels);
    pImage_ = nullptr;
    pPixels_ = aOwnPixels_.empty() ? nullptr : aOwnPixels_.data();
    iWidth_ = w;
    iHeight_ = h;
    iPitch_ = 2 * w;
    iPixelShift_ = 1;
    gfxSetClip(0, 0, w, h);
}

void CANVAS::gfxBindImage(IMAGE* image) {
    pImage_ = image;
    if (!image || image->bIndexed_) {
        // Only RGB565 pixels can be drawn into; a canvas on anything else
        // keeps an empty clip.
        pPixels_ = nullptr;
        iWidth_ = iHeight_ = iPitch_ = 0;
        iPixelShift_ = image ? image->wPixelShift_ : 0;
        iClipX_ = iClipY_ = iClipW_ = iClipH_ = 0;
        return;
    }
    pPixels_ = image->imgPixels16();
    iWidth_ = image->wWidth_;
    iHeight_ = image->wHeight_;
    iPitch_ = image->wPitch_;
    iPixelShift_ = image->wPixelShift_;
    gfxSetClip(0, 0, iWidth_, iHeight_);
}

// ---------------------------------------------------------------------------
// Clip rectangle
// ---------------------------------------------------------------------------

void CANVAS::gfxSetClip(i32 x, i32 y, i32 w, i32 h) {
    i64 ax = i64(x) + iOriginX_, ay = i64(y) + iOriginY_;
    if (w <= 0 || h <= 0) {
        iClipX_ = iClipY_ = iClipW_ = iClipH_ = 0;
        return;
    }
    i64 cx = std::max<i64>(ax, 0), cy = std::max<i64>(ay, 0);
    iClipX_ = gfxSat32(cx);
    iClipY_ = gfxSat32(cy);
    iClipW_ = gfxSat32(std::min<i64>(ax + w, iWidth_) - cx);
    iClipH_ = gfxSat32(std::min<i64>(ay + h, iHeight_) - cy);
}

void CANVAS::gfxIntersectClip(i32 x, i32 y, i32 w, i32 h) {
    i64 ax = i64(x) + iOriginX_, ay = i64(y) + iOriginY_;
    i64 left = std::max<i64>(ax, iClipX_), top = std::max<i64>(ay, iClipY_);
    i64 width = std::min<i64>(i64(iClipX_) + iClipW_, ax + w) - left;
    i64 height = std::min<i64>(i64(iClipY_) + iClipH_, ay + h) - top;
    iClipX_ = gfxSat32(left);
    iClipY_ = gfxSat32(top);
    iClipW_ = gfxSat32(width);
    iClipH_ = gfxSat32(height);
}

void CANVAS::gfxClipArea(i64 x, i64 y, i64 w, i64 h, i64* ox, i64* oy, i64* ow, i64* oh) const {
    *ox = std::max<i64>(x, iClipX_);
    *oy = std::max<i64>(y, iClipY_);
    *ow = std::min<i64>(i64(iClipX_) + iClipW_, x + w) - *ox;
    *oh = std::min<i64>(i64(iClipY_) + iClipH_, y + h) - *oy;
}

void CANVAS::gfxClipRect(i64* x, i64* y, i64* w, i64* h) const {
    gfxClipArea(*x, *y, *w, *h, x, y, w, h);
    if (*w < 0) *w = 0;
    if (*h < 0) *h = 0;
}

// ---------------------------------------------------------------------------
// Colour and pixels
// ---------------------------------------------------------------------------

void CANVAS::gfxSetColor(u32 rgb) {
    gfxSetColorRGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void CANVAS::gfxSetColorRGB(i32 r, i32 g, i32 b) {
    wColor_ = static_cast<u16>(((u32(r) >> 3) << 11 | (u32(g) >> 2) << 5 | (u32(b) >> 3)) & 0xFFFF);
}

u16* CANVAS::gfxPixelAddress(i32 x, i32 y) const {
    u8* base = reinterpret_cast<u8*>(pPixels_);
    return reinterpret_cast<u16*>(base + i64(y) * iPitch_ + (i64(x) << iPixelShift_));
}

void CANVAS::gfxFillSpan(u16* address, i32 n) const {
    if (n <= 0) return;
    // Eight pixels of the colour, then the span doubled by copies of what is
    // already filled: as fast as a copy, where a loop of stores is several
    // times slower.
    const i32 head = std::min(n, 8);
    for (i32 i = 0; i < head; ++i) address[i] = wColor_;
    for (i32 done = head; done < n;) {
        const i32 k = std::min(done, n - done);
        std::memcpy(address + done, address, size_t(k) * 2);
        done += k;
    }
}

// ---------------------------------------------------------------------------
// Rectangles and lines
// ---------------------------------------------------------------------------

void CANVAS::fillRectAbs(i64 x, i64 y, i64 w, i64 h) {
    gfxClipRect(&x, &y, &w, &h);
    if (w <= 0 || h <= 0) return;
    // The first row filled, the others copied from it.
    const u16* first = gfxPixelAddress(i32(x), i32(y));
    gfxFillSpan(gfxPixelAddress(i32(x), i32(y)), i32(w));
    for (i64 row = y + 1; row < y + h; ++row) std::memcpy(gfxPixelAddress(i32(x), i32(row)), first, size_t(w) * 2);
}

void CANVAS::gfxFillRect(i32 x, i32 y, i32 w, i32 h) {
    fillRectAbs(i64(x) + iOriginX_, i64(y) + iOriginY_, w, h);
}

void CANVAS::hline(i64 x0, i64 x1, i64 y) {
    if (y < iClipY_ || y >= i64(iClipY_) + iClipH_) return;
    i64 lo = std::max<i64>(std::min(x0, x1), iClipX_);
    i64 hi = std::min<i64>(std::max(x0, x1), i64(iClipX_) + iClipW_);
    if (lo >= hi) return;
    gfxFillSpan(gfxPixelAddress(i32(lo), i32(y)), i32(hi - lo));
}

void CANVAS::vline(i64 y0, i64 y1, i64 x) {
    if (x < iClipX_ || x >= i64(iClipX_) + iClipW_) return;
    i64 lo = std::max<i64>(std::min(y0, y1), iClipY_);
    i64 hi = std::min<i64>(std::max(y0, y1), i64(iClipY_) + iClipH_);
    for (i64 row = lo; row < hi; ++row) *gfxPixelAddress(i32(x), i32(row)) = wColor_;
}

void CANVAS::gfxHLine(i32 x0, i32 x1, i32 y) { hline(x0, x1, y); }
void CANVAS::gfxVLine(i32 y0, i32 y1, i32 x) { vline(y0, y1, x); }

void CANVAS::drawRect(i64 x, i64 y, i64 w, i64 h) {
    hline(x, x + w + 1, y);
    hline(x, x + w + 1, y + h);
    vline(y, y + h + 1, x);
    vline(y, y + h + 1, x + w);
}

void CANVAS::gfxDrawRect(i32 x, i32 y, i32 w, i32 h) {
    drawRect(i64(x) + iOriginX_, i64(y) + iOriginY_, w, h);
}

namespace {

// The outlines of a rounded rectangle of radius r along the midpoint circle,
// each handed to f(x, y, w, h) relative to the box's corner, for a box whose
// last column and row are W and H.
template <class F> void roundRectOutlines(i64 r, i64 W, i64 H, F&& f) {
    i64 d = 1 - r, i = 0, j = r, dE = 3, dSE = 5 - 2 * r;
    auto pair = [&] {
        f(r - i, r - j, W - 2 * (r - i), H - 2 * (r - j));
        f(r - j, r - i, W - 2 * (r - j), H - 2 * (r - i));
    };
    pair();
    while (j > i) {
        if (d < 0) {
            d += dE;
            dE += 2;
            dSE += 2;
        } else {
            d += dSE;
            dE += 2;
            dSE += 4;
            j -= 1;
        }
        i += 1;
        pair();
    }
}

// Whether the outline from (x, y) to (x + w, y + h), drawn as drawRect draws
// it (also with a negative w or h), covers only columns 0..W and rows 0..H.
bool outlineInside(i64 x, i64 y, i64 w, i64 h, i64 W, i64 H) {
    auto within = [](i64 v, i64 last) { return v >= 0 && v <= last; };
    // The two rows: the half-open span between x and x + w + 1.
    const i64 c0 = std::min(x, x + w + 1), c1 = std::max(x, x + w + 1);
    if (c0 < c1 && !(within(c0, W) && within(c1 - 1, W) && within(y, H) && within(y + h, H))) return false;
    const i64 r0 = std::min(y, y + h + 1), r1 = std::max(y, y + h + 1);
    if (r0 < r1 && !(within(r0, H) && within(r1 - 1, H) && within(x, W) && within(x + w, W))) return false;
    return true;
}

} // namespace

// Filled rounded rectangle: outline pairs along a midpoint circle cover the
// band between the core and the curved border, then the core is filled.
// Where a corner too large for the box would draw outside it, the radius is
// cut to half the smaller side, which always stays inside; an empty box draws
// nothing.
void CANVAS::gfxFillRoundRect(i32 x, i32 y, i32 w, i32 h, i32 corner) {
    if (w <= 0 || h <= 0) return;
    const i64 X = i64(x) + iOriginX_, Y = i64(y) + iOriginY_;
    const i64 W = i64(w) - 1, H = i64(h) - 1;
    i64 r = std::max<i64>(i64(corner) - 2, 0) >> 1;
    bool inside = true;
    roundRectOutlines(r, W, H, [&](i64 ox, i64 oy, i64 ow, i64 oh) {
        inside = inside && outlineInside(ox, oy, ow, oh, W, H);
    });
    if (!inside) r = std::min<i64>(r, std::min(w, h) / 2);
    roundRectOutlines(r, W, H, [&](i64 ox, i64 oy, i64 ow, i64 oh) { drawRect(X + ox, Y + oy, ow, oh); });
    fillRectAbs(X + r, Y + r, w - 2 * r, h - 2 * r);
}

// ---------------------------------------------------------------------------
// Triangles
// ---------------------------------------------------------------------------

i64 gfxFloorDiv(i64 a, i64 b) {
    i64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

void gfxEdgeInit(EDGE* e, i64 x0, i64 y0, i64 x1, i64 y1) {
    e->iTopY = y0;
    e->iBottomY = y1;
    e->iRow = y0 + 1;
    e->iX0 = x0;
    e->iDY = y1 - y0;
    if (y0 == y1) return;
    i64 dx = x1 - x0, dy = y1 - y0;
    i64 step = gfxFloorDiv(dx, dy);
    i64 rem = dx - step * dy;
    e->iStep = step;
    e->iX = x0 + step;
    e->iError = 2 * rem - dy;
    e->iPlainInc = rem;
    e->iCarryInc = rem - dy;
}

i64 gfxEdgeStep(EDGE* e) {
    i64 x = e->iX;
    if (e->iError < 0) {
        e->iX += e->iStep;
        e->iError += e->iPlainInc;
    } else {
        e->iX += e->iStep + 1;
        e->iError += e->iCarryInc;
    }
    e->iRow += 1;
    return x;
}

// After k steps from the start the walker has carried floor((k + 1) rem / dy)
// times, so its x and error term follow directly.
void gfxEdgeSkip(EDGE* e, i64 n) {
    if (n <= 0 || e->iDY <= 0) return;
    i64 k = (e->iRow - e->iTopY - 1) + n;
    i64 rem = e->iPlainInc, dy = e->iDY;
    __int128 carries = (__int128(k) + 1) * rem / dy;
    e->iX = i64(e->iX0 + __int128(k + 1) * e->iStep + carries);
    e->iError = i64(2 * __int128(rem) - dy + __int128(k) * rem - carries * dy);
    e->iRow += n;
}

// Fills the rows fromY..toY between the two edges, only those inside the clip;
// the edges are moved past the rows above it without drawing them.
void CANVAS::fillTriangleRows(EDGE* left, EDGE* right, i64 fromY, i64 toY) {
    i64 first = std::max<i64>(fromY, iClipY_);
    i64 last = std::min<i64>(toY, i64(iClipY_) + iClipH_ - 1);
    if (first > last) return;
    gfxEdgeSkip(left, first - left->iRow);
    gfxEdgeSkip(right, first - right->iRow);
    i64 clipR = i64(iClipX_) + iClipW_;
    for (i64 y = first; y <= last; ++y) {
        i64 l = std::max<i64>(gfxEdgeStep(left), iClipX_);
        i64 r = std::min<i64>(gfxEdgeStep(right), clipR);
        if (l < r) gfxFillSpan(gfxPixelAddress(i32(l), i32(y)), i32(r - l));
    }
}

void CANVAS::gfxFillTriangle(i32 x1, i32 y1, i32 x2, i32 y2, i32 x3, i32 y3) {
    i64 v[3][2] = {{i64(x1) + iOriginX_, i64(y1) + iOriginY_},
                   {i64(x2) + iOriginX_, i64(y2) + iOriginY_},
                   {i64(x3) + iOriginX_, i64(y3) + iOriginY_}};
    i64 cr = i64(iClipX_) + iClipW_, cb = i64(iClipY_) + iClipH_;
    bool right = false, below = false, left = false, above = false;
    for (auto& p : v) {
        right |= p[0] > iClipX_;
        below |= p[1] > iClipY_;
        left |= p[0] < cr;
        above |= p[1] < cb;
    }
    if (!(right && below && left && above)) return;

    auto swapIf = [&](int i, int j) {
        if (v[i][1] > v[j][1]) std::swap(v[i], v[j]);
    };
    swapIf(0, 1);
    swapIf(0, 2);
    swapIf(1, 2);
    i64 a = v[0][0], b = v[0][1], c = v[1][0], d = v[1][1], e = v[2][0], f = v[2][1];

    __int128 cross = __int128(d - b) * (e - a) - __int128(c - a) * (f - b);
    EDGE L, R;
    if (cross < 0) {
        gfxEdgeInit(&L, a, b, e, f);
        gfxEdgeInit(&R, a, b, c, d);
    } else {
        gfxEdgeInit(&L, a, b, c, d);
        gfxEdgeInit(&R, a, b, e, f);
    }
    fillTriangleRows(&L, &R, b + 1, std::min(L.iBottomY, R.iBottomY));

    if (cross < 0) gfxEdgeInit(&R, c, d, e, f);
    else gfxEdgeInit(&L, c, d, e, f);
    fillTriangleRows(&L, &R, std::max(L.iTopY, R.iTopY) + 1, L.iBottomY);

    if (b == d) hline(a, c, b);
    else if (d == f) hline(c, e, d);
}
