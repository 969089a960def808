// Clip rectangle and shape primitives, checked as pixel masks.
#include "gfx_fixture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Draws on small test canvases and reads the pixels back to check the clip rectangle, the colour
// packing and the line, rectangle, rounded-rectangle and triangle fills. Fixed cases compare the
// canvas with written-out masks, spans or clip values. The wide sweeps compare it with a slower
// reference painter given the same colour and clip on a second canvas of the same size. Many
// checks read a non-zero pixel as drawn, so those tests set a white colour before they draw.
struct Clip {
    i32 x, y, w, h;
    bool operator==(const Clip&) const = default;
};
Clip clipOf(const CANVAS& c) { return {c.iClipX_, c.iClipY_, c.iClipW_, c.iClipH_}; }

// A clip is cut to the canvas by its edges: a negative origin moves to 0 and the part cut off
// leaves the size, so -10 with width 50 becomes 0 with width 40. An origin past the right edge is
// kept and the width goes negative, 480 - 500 = -20. A zero or negative size given by the caller
// clears all four values instead.
TEST(CanvasClip, SetClipCases) {
    struct Case {
        Clip in, out;
    } cases[] = {
        {{0, 0, 0, 100}, {0, 0, 0, 0}},
        {{5, 5, 10, -1}, {0, 0, 0, 0}},
        {{-10, -10, 50, 50}, {0, 0, 40, 40}},
        {{470, 0, 50, 10}, {470, 0, 10, 10}},
        {{500, 0, 50, 10}, {500, 0, -20, 10}},
        {{INT32_MAX, INT32_MIN, INT32_MAX, INT32_MAX}, {INT32_MAX, 0, 480 - INT32_MAX, -1}},
    };
    // The last case puts x + w beyond 32 bits, so the edges must be summed in a wider type: the
    // height is INT32_MIN + INT32_MAX = -1 once y has moved to 0.
    TestCanvas t(480, 800);
    for (const auto& k : cases) {
        t.c.gfxSetClip(k.in.x, k.in.y, k.in.w, k.in.h);
        EXPECT_EQ(clipOf(t.c), k.out) << k.in.x << "," << k.in.y << "," << k.in.w << "," << k.in.h;
    }
}

TEST(CanvasClip, GettersRoundTripAndIntersectNarrows) {
    TestCanvas t(480, 800);
    t.c.gfxSetClip(-10, 20, 100, 900);
    Clip saved{t.c.gfxGetClipX(), t.c.gfxGetClipY(), t.c.gfxGetClipW(), t.c.gfxGetClipH()};
    // The clip is now columns 0..89 and rows 20..799. Cutting it with columns 50..249 and rows
    // 0..29 leaves 50..89 and 20..29, which is 40 by 10.
    t.c.gfxIntersectClip(50, 0, 200, 30);
    EXPECT_EQ(clipOf(t.c), (Clip{50, 20, 40, 10}));
    t.c.gfxIntersectClip(200, 0, 10, 10); // disjoint: a non-positive size, unclamped
    EXPECT_EQ(clipOf(t.c), (Clip{200, 20, -110, -10}));
    // A caller saves the clip through the four getters and puts it back with gfxSetClip. A clip
    // already cut to the canvas has to pass through unchanged, or nested drawing would shrink it.
    t.c.gfxSetClip(saved.x, saved.y, saved.w, saved.h);
    EXPECT_EQ(clipOf(t.c), (Clip{0, 20, 90, 780}));

    i64 x = -5, y = 790, w = 20, h = 20;
    // gfxClipRect cuts the caller's rectangle in place and leaves the clip alone: -5 with width 20
    // becomes 0 with width 15, and rows 790..809 stop at 799.
    t.c.gfxClipRect(&x, &y, &w, &h);
    EXPECT_EQ((Clip{i32(x), i32(y), i32(w), i32(h)}), (Clip{0, 790, 15, 10}));
    // This one lies right of column 89 and above row 20. Its size comes back as exactly 0, not
    // negative as gfxIntersectClip leaves a disjoint clip.
    x = 300, y = 0, w = 5, h = 5;
    t.c.gfxClipRect(&x, &y, &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST(CanvasClip, AnEmptyClipDrawsNothing) {
    TestCanvas t;
    t.c.gfxSetColor(0xFFFFFF);
    t.c.gfxSetClip(0, 0, 0, 100);
    t.c.gfxFillRect(0, 0, 32, 32);
    t.c.gfxDrawRect(1, 1, 5, 5);
    t.c.gfxHLine(0, 32, 3);
    t.c.gfxVLine(0, 32, 3);
    t.c.gfxFillRoundRect(0, 0, 32, 32, 10);
    t.c.gfxFillTriangle(0, 0, 31, 0, 15, 31);
    EXPECT_EQ(t.drawn(), 0u);
}

TEST(CanvasColor, TopByteIgnoredAndRGB565Packing) {
    TestCanvas t;
    t.c.gfxSetColor(0xB4005411);
    u16 a = t.c.wColor_;
    // Green 0x54 keeps its top six bits, 21, and blue 0x11 its top five, 2, so the packed value is
    // 21 * 32 + 2 = 674.
    t.c.gfxSetColor(0x005411);
    EXPECT_EQ(a, t.c.wColor_);
    EXPECT_EQ(t.c.wColor_, (0x00 >> 3) << 11 | (0x54 >> 2) << 5 | (0x11 >> 3));
    t.c.gfxSetColorRGB(255, 0, 255);
    EXPECT_EQ(t.c.wColor_, COLOR_KEY);
}

TEST(CanvasShapes, LinesAndOutlines) {
    TestCanvas t;
    t.c.gfxSetColor(0xFFFFFF);
    // Lines take their two ends and then the fixed coordinate. The ends may come in either order
    // and the higher one is left out, so equal ends draw nothing.
    t.c.gfxHLine(5, 5, 1);  // empty
    t.c.gfxHLine(9, 5, 2);  // 5..8
    t.c.gfxVLine(3, 0, 20); // rows 0..2 of column 20
    // An outline includes its far edges, so it covers w + 1 by h + 1 pixels: size 0 by 0 is one
    // pixel, and 4 by 2 at 10,14 reaches column 14 and row 16.
    t.c.gfxDrawRect(10, 10, 0, 0);
    t.c.gfxDrawRect(10, 14, 4, 2);
    auto m = t.mask(0, 16, 20);
    std::vector<std::string> want = {
        "....................#",
        "....................#",
        ".....####...........#",
        ".....................",
        ".....................",
        ".....................",
        ".....................",
        ".....................",
        ".....................",
        ".....................",
        "..........#..........",
        ".....................",
        ".....................",
        ".....................",
        "..........#####......",
        "..........#...#......",
        "..........#####......",
    };
    EXPECT_EQ(m, want);
}

TEST(CanvasShapes, FillRectIsClipped) {
    TestCanvas t(8, 6);
    t.c.gfxSetColor(0xFFFFFF);
    t.c.gfxFillRect(2, 2, 0, 3);
    t.c.gfxFillRect(2, 2, 3, -1);
    EXPECT_EQ(t.drawn(), 0u);
    // The clip covers columns 1..6 and rows 1..4, the rectangle columns -3..2 and rows 3..12, so
    // only columns 1..2 of rows 3..4 are left.
    t.c.gfxSetClip(1, 1, 6, 4);
    t.c.gfxFillRect(-3, 3, 6, 10);
    std::vector<std::string> want = {"........", "........", "........", ".##.....", ".##.....", "........"};
    EXPECT_EQ(t.mask(0, 5), want);
}

// Fills of every width up to a few hundred, where the span is built from
// copies of what it has filled, cover exactly their rows and columns.
TEST(CanvasShapes, FillsOfEveryWidthCoverExactlyTheirPixels) {
    for (i32 w = 1; w <= 300; ++w) {
        // The start column changes with the width, so the spans begin at both even and odd pixels.
        // The furthest one ends before column 306, which leaves untouched pixels on its right to
        // catch an overrun.
        const i32 x = w % 7, y = 1, h = 1 + w % 3;
        TestCanvas t(310, 5, 0x0101);
        // The two bytes of 0xF81F differ, so a copy that lands one byte off shows up as a wrong
        // colour.
        t.c.gfxSetColorRGB(255, 0, 255);
        t.c.gfxFillRect(x, y, w, h);
        for (i32 r = 0; r < 5; ++r)
            for (i32 c = 0; c < 310; ++c) {
                const bool in = c >= x && c < x + w && r >= y && r < y + h;
                ASSERT_EQ(t.at(c, r), in ? 0xF81F : 0x0101) << "width " << w << " at " << c << "," << r;
            }
    }
}

TEST(CanvasShapes, RoundRectCorners) {
    {
        TestCanvas a, b;
        a.c.gfxSetColor(0xFFFFFF);
        b.c.gfxSetColor(0xFFFFFF);
        // Corner 3 gives a radius of (3 - 2) >> 1 = 0, so the shape must equal the plain
        // rectangle.
        a.c.gfxFillRoundRect(3, 4, 17, 9, 3);
        b.c.gfxFillRect(3, 4, 17, 9);
        EXPECT_EQ(a.pixels(), b.pixels());
    }
    TestCanvas t;
    t.c.gfxSetColor(0xFFFFFF);
    const i32 x = 2, y = 3, w = 24, h = 20;
    // Corner 10 gives radius 4. The midpoint steps inset the first row by 3 pixels, the next two
    // by 1 and the rest by none, and the bottom rows mirror the top.
    t.c.gfxFillRoundRect(x, y, w, h, 10);
    using S = std::pair<i32, i32>;
    EXPECT_EQ(t.span(y), S(x + 3, x + w - 4));
    EXPECT_EQ(t.span(y + 1), S(x + 1, x + w - 2));
    EXPECT_EQ(t.span(y + 2), S(x + 1, x + w - 2));
    for (i32 row = y + 3; row <= y + h - 4; ++row) EXPECT_EQ(t.span(row), S(x, x + w - 1)) << row;
    EXPECT_EQ(t.span(y + h - 3), S(x + 1, x + w - 2));
    EXPECT_EQ(t.span(y + h - 2), S(x + 1, x + w - 2));
    EXPECT_EQ(t.span(y + h - 1), S(x + 3, x + w - 4));
    EXPECT_EQ(t.span(y - 1), S(-1, -1));
    EXPECT_EQ(t.span(y + h), S(-1, -1));
    // Every row is one solid span.
    for (i32 row = y; row < y + h; ++row) {
        auto [l, r] = t.span(row);
        for (i32 c = l; c <= r; ++c) EXPECT_NE(t.at(c, row), 0) << c << "," << row;
    }
}

// The steps of the rounded rectangle as they are laid down, drawn with the
// canvas's own outlines and fill, with no clamp of any kind.
void referenceRoundRect(CANVAS* c, i32 x, i32 y, i32 w, i32 h, i32 corner) {
    // gfxDrawRect covers one pixel more than the size it is given each way, so the outlines use w
    // - 1 and h - 1 while the closing gfxFillRect uses the full size.
    const i32 W = w - 1, H = h - 1, r = std::max(corner - 2, 0) >> 1;
    i32 d = 1 - r, i = 0, j = r, dE = 3, dSE = 5 - 2 * r;
    auto pair = [&] {
        // Swapping i and j in the second outline mirrors the arc across the diagonal. The four
        // corners of each outline supply the rest of the circle.
        c->gfxDrawRect(x + r - i, y + r - j, W - 2 * (r - i), H - 2 * (r - j));
        c->gfxDrawRect(x + r - j, y + r - i, W - 2 * (r - j), H - 2 * (r - i));
    };
    pair();
    while (j > i) {
        if (d < 0) {
            // A negative d keeps the arc in its row and moves only i; otherwise j moves in as
            // well. Both increments must change on each step, since they carry the second
            // difference of the circle equation.
            d += dE, dE += 2, dSE += 2;
        } else {
            d += dSE, dE += 2, dSE += 4, j -= 1;
        }
        i += 1;
        pair();
    }
    c->gfxFillRect(x + r, y + r, w - 2 * r, h - 2 * r);
}

// Needs a canvas larger than the box with a zero background, because a stray pixel can only be
// seen where the canvas has room for it.
bool onlyInside(const TestCanvas& t, i32 x, i32 y, i32 w, i32 h) {
    for (i32 py = 0; py < t.h; ++py)
        for (i32 px = 0; px < t.w; ++px)
            if (t.at(px, py) && !(px >= x && px < x + w && py >= y && py < y + h)) return false;
    return true;
}

// Wherever the steps keep to the box, their shape is drawn exactly; where
// they would not, the shape still keeps to the box.
TEST(CanvasShapes, RoundRectDrawsTheStepsWhereverTheyKeepToTheBox) {
    // Boxes whose radius is more than half their smaller side, drawn as laid down.
    i32 beyondHalf = 0;
    for (i32 w = 1; w <= 24; ++w)
        for (i32 h = 1; h <= 24; ++h)
            for (i32 corner = 0; corner <= 40; ++corner) {
                TestCanvas got(40, 40), want(40, 40);
                got.c.gfxSetColor(0xFFFFFF);
                want.c.gfxSetColor(0xFFFFFF);
                got.c.gfxFillRoundRect(8, 8, w, h, corner);
                referenceRoundRect(&want.c, 8, 8, w, h, corner);
                ASSERT_TRUE(onlyInside(got, 8, 8, w, h)) << w << "x" << h << " corner " << corner;
                // A reference that leaves the box is no model for the clamped fill, so such a case
                // is checked only for staying inside.
                if (!onlyInside(want, 8, 8, w, h)) continue;
                // Counts compared cases with a radius above half the smaller side; corner 6 in a 3
                // x 3 box, for instance, gives radius 2 against 1. The check after the loops fails
                // if no such case was compared.
                if ((std::max(corner - 2, 0) >> 1) > std::min(w, h) / 2) ++beyondHalf;
                ASSERT_EQ(got.pixels(), want.pixels()) << w << "x" << h << " corner " << corner;
            }
    EXPECT_GT(beyondHalf, 0);
}

// Radii of 5 and more, and a corner bigger than its box, pixel by pixel.
TEST(CanvasShapes, RoundRectLargeRadii) {
    struct {
        i32 w, h, corner;
        std::vector<std::string> rows;
    } cases[] = {
        {3, 3, 6, {"###", "###", "###"}}, // r = 2 in a 3 x 3 box: a full square
        {14, 12, 12,                     // r = 5
         {"...########...", "..##########..", ".############.", "##############", "##############",
          "##############", "##############", "##############", "##############", ".############.",
          "..##########..", "...########..."}},
        {16, 14, 14, // r = 6
         {"....########....", "...##########...", "..############..", ".##############.",
          "################", "################", "################", "################",
          "################", "################", ".##############.", "..############..",
          "...##########...", "....########...."}},
    };
    for (const auto& c : cases) {
        // The canvas is exactly the size of the box, so the mask shows the whole shape.
        TestCanvas t(c.w, c.h);
        t.c.gfxSetColor(0xFFFFFF);
        t.c.gfxFillRoundRect(0, 0, c.w, c.h, c.corner);
        EXPECT_EQ(t.mask(0, c.h - 1), c.rows) << c.w << "x" << c.h << " corner " << c.corner;
    }
}

// A box smaller than its corners, or empty, draws only inside itself.
TEST(CanvasShapes, RoundRectStaysInsideItsBox) {
    for (i32 w = -2; w <= 12; ++w)
        for (i32 h = -2; h <= 12; ++h)
            for (i32 corner : {0, 4, 7, 10, 15, 30, 200}) {
                TestCanvas t;
                t.c.gfxSetColor(0xFFFFFF);
                const i32 x = 10, y = 10;
                t.c.gfxFillRoundRect(x, y, w, h, corner);
                size_t inside = 0;
                for (i32 py = 0; py < t.h; ++py)
                    for (i32 px = 0; px < t.w; ++px) {
                        if (!t.at(px, py)) continue;
                        // With a zero or negative size this is false for every pixel, so a single
                        // drawn pixel fails the test.
                        bool in = px >= x && px < x + w && py >= y && py < y + h;
                        ASSERT_TRUE(in) << "w=" << w << " h=" << h << " corner=" << corner << " at " << px << "," << py;
                        ++inside;
                    }
                if (w > 0 && h > 0) {
                    EXPECT_GT(inside, 0u);
                    // the middle row is always whole
                    EXPECT_EQ(t.span(y + h / 2), (std::pair<i32, i32>(x, x + w - 1)));
                }
            }
}

TEST(CanvasShapes, TrianglesRowByRow) {
    TestCanvas t;
    t.c.gfxSetColor(0xFFFFFF);
    t.c.gfxFillTriangle(10, 0, 0, 10, 20, 10);
    EXPECT_EQ(t.span(0), (std::pair<i32, i32>(-1, -1)));
    // A row runs from the left edge up to but not including the right one, so row 3 covers 7..12.
    // The apex row has no width and stays empty.
    for (i32 k = 1; k <= 10; ++k) EXPECT_EQ(t.span(k), (std::pair<i32, i32>(10 - k, 9 + k))) << k;
    EXPECT_EQ(t.span(11), (std::pair<i32, i32>(-1, -1)));

    TestCanvas u;
    u.c.gfxSetColor(0xFFFFFF);
    u.c.gfxFillTriangle(0, 0, 20, 0, 10, 10);
    // A flat top is drawn on its own row, and here the lower apex in row 10 is the empty one.
    EXPECT_EQ(u.span(0), (std::pair<i32, i32>(0, 19)));
    for (i32 k = 1; k <= 9; ++k) EXPECT_EQ(u.span(k), (std::pair<i32, i32>(k, 19 - k))) << k;
    EXPECT_EQ(u.span(10), (std::pair<i32, i32>(-1, -1)));
}

TEST(CanvasShapes, TrianglesOutsideTheClipDrawNothing) {
    TestCanvas t;
    t.c.gfxSetColor(0xFFFFFF);
    t.c.gfxSetClip(10, 10, 10, 10);
    t.c.gfxFillTriangle(0, 10, 10, 12, 5, 19);   // left: no x beyond 10
    t.c.gfxFillTriangle(10, 0, 19, 10, 12, 5);   // above
    t.c.gfxFillTriangle(20, 10, 30, 12, 25, 19); // right
    t.c.gfxFillTriangle(10, 20, 19, 30, 12, 25); // below
    EXPECT_EQ(t.drawn(), 0u);
}

// The triangle fill as its algorithm reads, row by row from the top vertex,
// testing every pixel against the clip: the reference for the clipped fill.
void referenceTriangle(TestCanvas& t, i64 x1, i64 y1, i64 x2, i64 y2, i64 x3, i64 y3) {
    CANVAS& c = t.c;
    auto put = [&](i64 x, i64 y) {
        if (x >= c.iClipX_ && x < c.iClipX_ + c.iClipW_ && y >= c.iClipY_ && y < c.iClipY_ + c.iClipH_)
            t.c.pPixels_[y * t.w + x] = c.wColor_;
    };
    i64 v[3][2] = {{x1, y1}, {x2, y2}, {x3, y3}};
    bool r = false, b = false, l = false, a = false;
    for (auto& p : v) {
        // The comparisons are strict: a triangle that only touches the clip's first column or row
        // from outside is dropped whole, even if its flat bottom lies on that row.
        r |= p[0] > c.iClipX_;
        b |= p[1] > c.iClipY_;
        l |= p[0] < c.iClipX_ + c.iClipW_;
        a |= p[1] < c.iClipY_ + c.iClipH_;
    }
    if (!(r && b && l && a)) return;
    auto sw = [&](int i, int j) { if (v[i][1] > v[j][1]) std::swap(v[i], v[j]); };
    sw(0, 1); sw(0, 2); sw(1, 2);
    i64 A = v[0][0], B = v[0][1], C = v[1][0], D = v[1][1], E = v[2][0], F = v[2][1];
    // The sign tells on which side of the long edge the middle vertex lies. For (10,0), (0,10),
    // (20,10) it is 10 * 10 + 10 * 10 = 200, so the short edges are on the left.
    i64 cross = (D - B) * (E - A) - (C - A) * (F - B);
    EDGE L, R;
    auto span = [&](i64 y, i64 lx, i64 rx) { for (i64 x = lx; x < rx; ++x) put(x, y); };
    if (cross < 0) { gfxEdgeInit(&L, A, B, E, F); gfxEdgeInit(&R, A, B, C, D); }
    else { gfxEdgeInit(&L, A, B, C, D); gfxEdgeInit(&R, A, B, E, F); }
    for (i64 y = B + 1; y <= std::min(L.iBottomY, R.iBottomY); ++y) {
        // Both edges step once for every row, including rows the clip hides, because each step
        // continues from the one before.
        i64 lx = gfxEdgeStep(&L), rx = gfxEdgeStep(&R);
        span(y, lx, rx);
    }
    // Only the finished short edge is replaced; the long edge keeps its position and error from
    // the first loop.
    if (cross < 0) gfxEdgeInit(&R, C, D, E, F);
    else gfxEdgeInit(&L, C, D, E, F);
    for (i64 y = std::max(L.iTopY, R.iTopY) + 1; y <= L.iBottomY; ++y) {
        i64 lx = gfxEdgeStep(&L), rx = gfxEdgeStep(&R);
        span(y, lx, rx);
    }
    // The loops start below the top vertex, so a flat top needs its own span.
    if (B == D) span(B, std::min(A, C), std::max(A, C));
    else if (D == F) span(D, std::min(C, E), std::max(C, E));
}

TEST(CanvasShapes, ClippedTrianglesMatchTheRowByRowFill) {
    std::mt19937 rng(7);
    auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int n = 0; n < 3000; ++n) {
        TestCanvas got(40, 40), want(40, 40);
        Clip clip{rnd(-5, 30), rnd(-5, 30), rnd(0, 45), rnd(0, 45)};
        for (TestCanvas* t : {&got, &want}) {
            t->c.gfxSetColor(0xFFFFFF);
            t->c.gfxSetClip(clip.x, clip.y, clip.w, clip.h);
        }
        i32 p[6];
        for (i32& q : p) q = rnd(-30, 70);
        // Gives the first two vertices the same y, which random values would seldom do.
        if (n % 5 == 0) p[3] = p[1]; // flat tops and bottoms
        got.c.gfxFillTriangle(p[0], p[1], p[2], p[3], p[4], p[5]);
        referenceTriangle(want, p[0], p[1], p[2], p[3], p[4], p[5]);
        ASSERT_EQ(got.pixels(), want.pixels()) << n;
    }
}

TEST(CanvasShapes, EdgeSkipEqualsSteps) {
    std::mt19937 rng(3);
    for (int n = 0; n < 2000; ++n) {
        i64 x0 = i64(rng() % 2001) - 1000, x1 = i64(rng() % 2001) - 1000;
        // The height is at least 1, so the modulus below is never zero and k stays short of the
        // last row.
        i64 y0 = i64(rng() % 100), y1 = y0 + 1 + i64(rng() % 300);
        EDGE a, b;
        gfxEdgeInit(&a, x0, y0, x1, y1);
        gfxEdgeInit(&b, x0, y0, x1, y1);
        i64 k = i64(rng() % (y1 - y0));
        for (i64 i = 0; i < k; ++i) gfxEdgeStep(&a);
        gfxEdgeSkip(&b, k);
        ASSERT_EQ(a.iX, b.iX);
        // The error term must agree as well as x, or the steps taken after a skip would drift from
        // the walked ones.
        ASSERT_EQ(a.iError, b.iError);
    }
}

// Vertices near the ends of the 32-bit range: the fill neither overflows nor
// walks the rows outside the canvas.
TEST(CanvasShapes, FarOffShapes) {
    TestCanvas t;
    t.c.gfxSetColor(0xFFFFFF);
    t.c.gfxFillTriangle(-1000000000, -1000000000, 1000000000, -1000000000, 0, 1000000000);
    EXPECT_EQ(t.drawn(), size_t(32 * 32));
    TestCanvas u;
    u.c.gfxSetColor(0xFFFFFF);
    // These calls carry no pixel check; they have to return without walking billions of rows.
    u.c.gfxFillTriangle(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX, INT32_MAX);
    u.c.gfxFillTriangle(INT32_MAX, 5, INT32_MIN, 6, 3, INT32_MAX);
    u.c.gfxDrawRect(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX);
    u.c.gfxDrawRect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    u.c.gfxFillRect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    TestCanvas v;
    v.c.gfxSetColor(0xFFFFFF);
    v.c.gfxFillRoundRect(INT32_MAX - 5, INT32_MAX - 5, 40000, 40000, 3000);
    v.c.gfxFillRoundRect(INT32_MIN, INT32_MIN, 1 << 20, 1 << 20, 40);
    EXPECT_EQ(v.drawn(), 0u);
    // Corner 3000 gives radius 1499, so the core spans -18501..18500 both ways and covers the
    // whole canvas.
    v.c.gfxFillRoundRect(-20000, -20000, 40000, 40000, 3000); // the canvas lies in its core
    EXPECT_EQ(v.drawn(), size_t(32 * 32));
}

} // namespace
