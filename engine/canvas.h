// CANVAS: a surface of 16-bit RGB565 pixels with a clip rectangle, a
// translation and a current colour. The back buffer is one; every IMAGE makes
// its own on request and draws into it the same way.
//
// Coordinates handed to the drawing operations are relative to the
// translation; the clip rectangle and the pixel addresses are absolute. The
// clip rectangle always lies inside the canvas once gfxSetClip has run, and it
// is the only bound any primitive tests against.
//
// Positions far off the canvas are computed in 64 bits: no primitive, line or
// blit overflows or forms a pointer outside the pixel rows, whatever the
// coordinates.
#pragma once

#include "engine/types.h"

#include <vector>

class IMAGE;

// Draw flags, shared by image, picture and sprite drawing.
enum : i32 {
    DRAW_FLIP_X = 0x01,
    DRAW_FLIP_Y = 0x02,
    DRAW_HCENTER = 0x04,
    DRAW_VCENTER = 0x08,
    DRAW_LEFT = 0x10,
    DRAW_RIGHT = 0x20,
    DRAW_TOP = 0x40,
    DRAW_BOTTOM = 0x80,
};

// RGB565 magenta: the transparent colour of colour-keyed images.
constexpr u16 COLOR_KEY = 0xF81F;

// Saturates a wide value into the 32-bit range.
constexpr i32 gfxSat32(i64 v) {
    return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : static_cast<i32>(v);
}

// Edge walker of the triangle fill: the x of the edge on each row below its
// top, stepped with an integer error term. Besides the walker's own terms it
// keeps the edge's start, so that rows above the clip can be skipped at once.
struct EDGE {
    i64 iTopY = 0;
    i64 iBottomY = 0;
    i64 iX = 0;
    i64 iStep = 0;
    i64 iError = 0;
    i64 iPlainInc = 0;
    i64 iCarryInc = 0;
    i64 iX0 = 0;
    i64 iDY = 0;
    i64 iRow = 0; // the row whose x the next step returns
};

// a / b rounded toward minus infinity (b > 0).
i64 gfxFloorDiv(i64 a, i64 b);
// Sets up the edge from (x0, y0) to (x1, y1), y0 <= y1.
void gfxEdgeInit(EDGE* edge, i64 x0, i64 y0, i64 x1, i64 y1);
// Returns the current x and advances to the next row.
i64 gfxEdgeStep(EDGE* edge);
// Advances n rows at once, exactly as n calls of gfxEdgeStep would.
void gfxEdgeSkip(EDGE* edge, i64 n);

class CANVAS {
public:
    i32 iOriginX_ = 0;
    i32 iOriginY_ = 0;
    i32 iWidth_ = 0;
    i32 iHeight_ = 0;
    i32 iPixelShift_ = 0;
    i32 iPitch_ = 0;
    u16* pPixels_ = nullptr;
    i32 iClipX_ = 0;
    i32 iClipY_ = 0;
    i32 iClipW_ = 0;
    i32 iClipH_ = 0;
    u16 wColor_ = 0;
    IMAGE* pImage_ = nullptr;

    CANVAS() = default;
    CANVAS(const CANVAS&) = delete;
    CANVAS& operator=(const CANVAS&) = delete;

    // The pixel buffer of a canvas that owns its pixels (the back buffer):
    // takes the w x h buffer, sets the size, a pitch of 2w, pixel shift 1 and
    // the full clip. The buffer is freed with the canvas. A buffer smaller
    // than w x h leaves the canvas empty (size 0, nothing drawn).
    void gfxAttachPixels(std::vector<u16> pixels, i32 w, i32 h);
    // Per-frame conversion after the render; with a 16-bit display it does
    // nothing.
    void gfxConvertScreen() {}
    // Points the canvas at an image's pixels (RGB565 images only: an indexed
    // image gets an empty clip, so nothing is ever drawn into it).
    void gfxBindImage(IMAGE* image);

    // --- clip rectangle -----------------------------------------------------
    void gfxSetClip(i32 x, i32 y, i32 w, i32 h);
    void gfxIntersectClip(i32 x, i32 y, i32 w, i32 h);
    // Intersection of an absolute rectangle with the clip; sizes may come
    // out zero or negative, and the caller draws only when both are positive.
    void gfxClipArea(i64 x, i64 y, i64 w, i64 h, i64* ox, i64* oy, i64* ow, i64* oh) const;
    // The same in place, with negative sizes set to 0.
    void gfxClipRect(i64* x, i64* y, i64* w, i64* h) const;
    i32 gfxGetClipX() const { return gfxSat32(i64(iClipX_) - iOriginX_); }
    i32 gfxGetClipY() const { return gfxSat32(i64(iClipY_) - iOriginY_); }
    i32 gfxGetClipW() const { return iClipW_; }
    i32 gfxGetClipH() const { return iClipH_; }

    // --- colour -------------------------------------------------------------
    // 0xRRGGBB; bits 24-31 are ignored.
    void gfxSetColor(u32 rgb);
    void gfxSetColorRGB(i32 r, i32 g, i32 b);

    // --- pixel access -------------------------------------------------------
    // Address of the absolute pixel (x, y); the caller keeps (x, y) inside
    // the canvas.
    u16* gfxPixelAddress(i32 x, i32 y) const;
    void gfxFillSpan(u16* address, i32 n) const;

    // --- shapes (current colour, opaque, clipped) ---------------------------
    void gfxFillRect(i32 x, i32 y, i32 w, i32 h);
    // Absolute coordinates; half-open: the pixel at the larger end is not
    // drawn.
    void gfxHLine(i32 x0, i32 x1, i32 y);
    void gfxVLine(i32 y0, i32 y1, i32 x);
    // Outline from (x, y) to (x + w, y + h) inclusive: w + 1 by h + 1 pixels.
    void gfxDrawRect(i32 x, i32 y, i32 w, i32 h);
    void gfxFillRoundRect(i32 x, i32 y, i32 w, i32 h, i32 corner);
    void gfxFillTriangle(i32 x1, i32 y1, i32 x2, i32 y2, i32 x3, i32 y3);

    // --- images (engine/blit.cpp) --------------------------------------------
    // Moves (x, y) by the image's size for the anchor flags; the centre
    // flags take precedence over right and bottom.
    void gfxAnchor(i64* x, i64* y, i32 flags, const IMAGE* image) const;
    void gfxDrawImage(const IMAGE* image, i32 x, i32 y, i32 flags);
    // The w x h rectangle of the image at (sx, sy), mirrored by transform
    // (0 none, 1 x, 2 y, 3 both), landing on the target at (x, y) moved by
    // the anchor flags. The clip is the same afterwards as before.
    void gfxDrawImageRegion(const IMAGE* image, i32 sx, i32 sy, i32 w, i32 h, i32 transform, i32 x,
                            i32 y, i32 flags);

private:
    void hline(i64 x0, i64 x1, i64 y);
    void vline(i64 y0, i64 y1, i64 x);
    void drawRect(i64 x, i64 y, i64 w, i64 h);
    void fillRectAbs(i64 x, i64 y, i64 w, i64 h);
    void fillTriangleRows(EDGE* left, EDGE* right, i64 fromY, i64 toY);
    void drawImageAbs(const IMAGE* image, i64 x, i64 y, i32 flags);

    std::vector<u16> aOwnPixels_;
};
