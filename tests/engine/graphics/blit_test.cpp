// Image and region blits against a per-pixel reference, plus the fixed cases
// of the anchor, mirror and key rules and the row blitters called directly.
#include "engine/blit.h"
#include "engine/image.h"
#include "gfx_fixture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct Src {
    std::unique_ptr<IMAGE> img;
    // the value each source pixel shows (palette looked up), and whether the
    // key hides it
    u16 value(i32 c, i32 r) const {
        const size_t i = size_t(r) * img->wWidth_ + size_t(c);
        if (img->bIndexed_) return img->pPalette_[img->pPixels_[i]];
        return img->imgPixels16()[i];
    }
    bool hidden(i32 c, i32 r) const { return img->bColorKey_ && value(c, r) == COLOR_KEY; }
};

Src makeImage(std::mt19937& rng, i32 w, i32 h, bool indexed, bool key) {
    auto pick = [&](u32 n) { return rng() % n; };
    Src s;
    if (indexed) {
        std::vector<u8> px(size_t(w) * h);
        for (u8& p : px) p = u8(pick(4));
        std::vector<u16> pal = {0x1111, COLOR_KEY, 0x3333, 0x4444, 0x5555, 0x6666, COLOR_KEY, 0x8888};
        s.img = imgCreateIndexed(w, h, px, pal, 4, 2, key);
        s.img->imgSelectPalette(i32(pick(2)));
    } else {
        s.img = imgCreate(w, h);
        for (size_t i = 0; i < size_t(w) * h; ++i)
            s.img->imgPixels16()[i] = pick(4) == 0 ? COLOR_KEY : u16(0x0100 + pick(0xF000));
        s.img->bColorKey_ = key;
    }
    return s;
}

// Whole image, per pixel: where the anchored image covers the clip, the source
// pixel read with the mirror formulas.
void refDrawImage(TestCanvas& t, const Src& s, i32 x, i32 y, i32 flags) {
    const i32 iw = s.img->wWidth_, ih = s.img->wHeight_;
    if (flags & DRAW_HCENTER) x -= iw >> 1;
    else if (flags & DRAW_RIGHT) x -= iw;
    if (flags & DRAW_VCENTER) y -= ih >> 1;
    else if (flags & DRAW_BOTTOM) y -= ih;
    const CANVAS& c = t.c;
    for (i32 py = 0; py < t.h; ++py)
        for (i32 px = 0; px < t.w; ++px) {
            if (px < c.iClipX_ || px >= c.iClipX_ + c.iClipW_ || py < c.iClipY_ || py >= c.iClipY_ + c.iClipH_) continue;
            if (px < x || px >= x + iw || py < y || py >= y + ih) continue;
            const i32 sc = (flags & DRAW_FLIP_X) ? x + iw - 1 - px : px - x;
            const i32 sr = (flags & DRAW_FLIP_Y) ? y + ih - 1 - py : py - y;
            if (!s.hidden(sc, sr)) t.c.pPixels_[py * t.w + px] = s.value(sc, sr);
        }
}

void refDrawRegion(TestCanvas& t, const Src& s, i32 sx, i32 sy, i32 w, i32 h, i32 tr, i32 x, i32 y, i32 flags) {
    if (tr < 0 || tr > 3) return;
    if (flags & DRAW_RIGHT) x -= w;
    if (flags & DRAW_BOTTOM) y -= h;
    if (flags & DRAW_HCENTER) x -= w >> 1;
    if (flags & DRAW_VCENTER) y -= h >> 1;
    const i32 iw = s.img->wWidth_, ih = s.img->wHeight_;
    const CANVAS& c = t.c;
    for (i32 py = 0; py < t.h; ++py)
        for (i32 px = 0; px < t.w; ++px) {
            if (px < c.iClipX_ || px >= c.iClipX_ + c.iClipW_ || py < c.iClipY_ || py >= c.iClipY_ + c.iClipH_) continue;
            if (px < x || px >= x + w || py < y || py >= y + h) continue;
            const i32 u = px - x, v = py - y;
            const i32 sc = (tr & 1) ? sx + w - 1 - u : sx + u;
            const i32 sr = (tr & 2) ? sy + h - 1 - v : sy + v;
            if (sc < 0 || sc >= iw || sr < 0 || sr >= ih) continue;
            if (!s.hidden(sc, sr)) t.c.pPixels_[py * t.w + px] = s.value(sc, sr);
        }
}

TEST(Blit, ImageAndRegionMatchThePerPixelReference) {
    std::mt19937 rng(11);
    auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int n = 0; n < 6000; ++n) {
        const i32 cw = rnd(1, 40), ch = rnd(1, 40);
        const u16 bg = u16(rnd(0, 0xFFFF));
        TestCanvas got(cw, ch, bg), want(cw, ch, bg);
        const i32 clip[4] = {rnd(-10, 40), rnd(-10, 40), rnd(-5, 50), rnd(-5, 50)};
        for (TestCanvas* t : {&got, &want}) t->c.gfxSetClip(clip[0], clip[1], clip[2], clip[3]);
        Src s = makeImage(rng, rnd(1, 21), rnd(1, 21), rnd(0, 1), rnd(0, 1));
        const i32 x = rnd(-25, 50), y = rnd(-25, 50), flags = rnd(0, 255);
        if (n % 2 == 0) {
            got.c.gfxDrawImage(s.img.get(), x, y, flags);
            refDrawImage(want, s, x, y, flags);
        } else {
            const i32 sx = rnd(-5, 25), sy = rnd(-5, 25), w = rnd(-2, 25), h = rnd(-2, 25), tr = rnd(-1, 4);
            got.c.gfxDrawImageRegion(s.img.get(), sx, sy, w, h, tr, x, y, flags);
            refDrawRegion(want, s, sx, sy, w, h, tr, x, y, flags);
            EXPECT_EQ(got.c.iClipX_, want.c.iClipX_);
            EXPECT_EQ(got.c.iClipW_, want.c.iClipW_);
            EXPECT_EQ(got.c.iClipH_, want.c.iClipH_);
        }
        ASSERT_EQ(got.pixels(), want.pixels()) << "case " << n;
    }
}

// Wide keyed palette images, at widths around the blitter's eight-pixel
// steps and odd ones: rows of runs (all keyed, all shown, mixed) over a
// 256-entry palette of which a third is the key, drawn plain and mirrored
// under a random clip, pixel for pixel as the reference draws them.
TEST(Blit, WideKeyedPaletteRowsMatchThePerPixelReference) {
    std::mt19937 rng(29);
    auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<u16> pal(256);
    for (size_t i = 0; i < pal.size(); ++i) pal[i] = i % 3 == 0 ? COLOR_KEY : u16(0x0841 * (i % 31) + i);
    for (i32 w : {1, 7, 8, 9, 15, 16, 17, 31, 63, 64, 65, 127, 255, 301}) {
        for (int n = 0; n < 12; ++n) {
            const i32 h = rnd(1, 9);
            std::vector<u8> px(size_t(w) * size_t(h));
            for (size_t i = 0; i < px.size();) {
                // A run of keyed, of shown or of mixed indexes.
                const int kind = rnd(0, 2), len = rnd(1, 40);
                for (int k = 0; k < len && i < px.size(); ++k, ++i) {
                    const int v = rnd(0, 84);
                    px[i] = u8(kind == 0 ? 3 * v : kind == 1 ? 3 * v + 1 : rnd(0, 255));
                }
            }
            Src s;
            s.img = imgCreateIndexed(w, h, px, pal, 256, 1, true);
            const i32 cw = w + 20, ch = h + 4;
            TestCanvas got(cw, ch, 0x1234), want(cw, ch, 0x1234);
            const i32 clip[4] = {rnd(-2, 12), rnd(-1, 2), rnd(cw / 2, cw + 4), rnd(1, ch)};
            for (TestCanvas* t : {&got, &want}) t->c.gfxSetClip(clip[0], clip[1], clip[2], clip[3]);
            const i32 x = rnd(-w / 2, 20), y = rnd(-2, 3);
            const i32 flags = n % 4 == 0 ? 0 : n % 4 == 1 ? DRAW_FLIP_X : n % 4 == 2 ? DRAW_FLIP_Y : DRAW_FLIP_X | DRAW_FLIP_Y;
            got.c.gfxDrawImage(s.img.get(), x, y, flags);
            refDrawImage(want, s, x, y, flags);
            ASSERT_EQ(got.pixels(), want.pixels()) << "width " << w << " case " << n;
        }
    }
}

// One picture drawn again and again, as the menus draw their sheets: keyed
// and opaque, odd widths, regions clipped at every edge and mirrored, the
// bank changed between draws. Every draw after the first reads the RGB565
// copies the earlier ones left, with their column spans grown left and right
// of what was converted, and must show what the per-pixel reference shows.
TEST(Blit, RepeatedDrawsOfAPictureMatchThePerPixelReference) {
    std::mt19937 rng(47);
    auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int picture = 0; picture < 60; ++picture) {
        const i32 w = rnd(1, 90), h = rnd(1, 30);
        const bool key = picture % 3 != 0;
        std::vector<u8> px(size_t(w) * size_t(h));
        for (u8& p : px) p = u8(rnd(0, 7));
        // Bank 0 keys indexes 1 and 6, bank 1 index 3 only, bank 2 nothing.
        std::vector<u16> pal;
        for (int bank = 0; bank < 3; ++bank)
            for (int i = 0; i < 8; ++i)
                pal.push_back((bank == 0 && (i == 1 || i == 6)) || (bank == 1 && i == 3) ? COLOR_KEY
                                                                                          : u16(0x0841 * (8 * bank + i + 1)));
        Src s;
        s.img = imgCreateIndexed(w, h, px, pal, 8, 3, key);
        const i32 cw = w + 24, ch = h + 24;
        TestCanvas got(cw, ch, 0x2222), want(cw, ch, 0x2222);
        for (int n = 0; n < 40; ++n) {
            if (n % 5 == 0) s.img->imgSelectPalette(rnd(0, 2));
            const i32 clip[4] = {rnd(-4, cw / 2), rnd(-4, ch / 2), rnd(0, cw + 4), rnd(0, ch + 4)};
            for (TestCanvas* t : {&got, &want}) t->c.gfxSetClip(clip[0], clip[1], clip[2], clip[3]);
            const i32 x = rnd(-w, cw), y = rnd(-h, ch), tr = rnd(0, 3);
            if (n % 2 == 0) {
                got.c.gfxDrawImage(s.img.get(), x, y, tr);
                refDrawImage(want, s, x, y, tr);
            } else {
                const i32 sx = rnd(-3, w), sy = rnd(-3, h), rw = rnd(1, w + 3), rh = rnd(1, h + 3);
                got.c.gfxDrawImageRegion(s.img.get(), sx, sy, rw, rh, tr, x, y, 0);
                refDrawRegion(want, s, sx, sy, rw, rh, tr, x, y, 0);
            }
            ASSERT_EQ(got.pixels(), want.pixels()) << "picture " << picture << " draw " << n;
        }
        EXPECT_LE(s.img->imgRgbCopyCount(), 3u);
    }
}

// What a picture shows follows its palette and its pixels at the time of the
// draw, never a copy made for an earlier one.
TEST(Blit, ADrawShowsTheCurrentPaletteAndPixels) {
    auto img = imgCreateIndexed(3, 1, {0, 1, 2}, {0x0001, 0x0002, COLOR_KEY, 0x0011, 0x0012, 0x0013}, 3, 2, true);
    auto row = [&] {
        TestCanvas t(3, 1, 9);
        t.c.gfxDrawImage(img.get(), 0, 0, 0);
        return std::vector<u16>{t.at(0, 0), t.at(1, 0), t.at(2, 0)};
    };
    EXPECT_EQ(row(), (std::vector<u16>{0x0001, 0x0002, 9}));
    img->imgSelectPalette(1);
    EXPECT_EQ(row(), (std::vector<u16>{0x0011, 0x0012, 0x0013}));

    // Banks of another array swapped in, then changed in place at the same
    // address between two draws.
    std::vector<u16> tint(img->imgOwnPalettes(), img->imgOwnPalettes() + img->imgPaletteLength());
    img->pPalettes_ = tint.data();
    img->imgSelectPalette(0);
    EXPECT_EQ(row(), (std::vector<u16>{0x0001, 0x0002, 9}));
    tint[1] = 0x7777;
    tint[2] = 0x0003;
    EXPECT_EQ(row(), (std::vector<u16>{0x0001, 0x7777, 0x0003}));
    tint[2] = 0x0004; // the highest index the picture holds, alone
    EXPECT_EQ(row(), (std::vector<u16>{0x0001, 0x7777, 0x0004}));
    img->imgRestorePalettes();
    EXPECT_EQ(row(), (std::vector<u16>{0x0001, 0x0002, 9}));

    // Pixels written after the picture was drawn.
    img->pPixels_[0] = 2;
    img->pPixels_[2] = 1;
    img->imgPixelsChanged();
    EXPECT_EQ(row(), (std::vector<u16>{9, 0x0002, 0x0002}));
    // A higher index written in: the colour it reaches counts from now on.
    img->pPixels_[1] = 4;
    img->imgPixelsChanged();
    img->pPalettes_ = tint.data();
    img->imgSelectPalette(0);
    EXPECT_EQ(row(), (std::vector<u16>{0x0004, 0x0012, 0x7777}));
    tint[4] = 0x0444;
    EXPECT_EQ(row(), (std::vector<u16>{0x0004, 0x0444, 0x7777}));
}

// Drawn in more palettes than it keeps copies for, a picture stays within
// its bound and still shows each palette's colours.
TEST(Blit, CopiesPerPictureAreBounded) {
    auto img = imgCreateIndexed(2, 2, {0, 1, 1, 0}, std::vector<u16>(2 * 15, 0), 2, 15, true);
    std::vector<u16> banks(img->imgPaletteLength(), COLOR_KEY);
    for (int bank = 0; bank < 15; ++bank) {
        banks[size_t(2 * bank)] = u16(100 + bank);
        banks[size_t(2 * bank + 1)] = u16(200 + bank);
    }
    img->pPalettes_ = banks.data();
    for (int round = 0; round < 3; ++round)
        for (int bank = 0; bank < 15; ++bank) {
            img->imgSelectPalette(bank);
            TestCanvas t(2, 2);
            t.c.gfxDrawImage(img.get(), 0, 0, 0);
            ASSERT_EQ(t.pixels(), (std::vector<u16>{u16(100 + bank), u16(200 + bank), u16(200 + bank), u16(100 + bank)}));
            ASSERT_LE(img->imgRgbCopyCount(), size_t(RGB_CACHE_COPIES));
        }
    img->imgRestorePalettes();
}

// A 100-wide strip whose pixel value is its column.
std::unique_ptr<IMAGE> ramp(i32 w, i32 h) {
    auto img = imgCreate(w, h);
    for (i32 r = 0; r < h; ++r)
        for (i32 c = 0; c < w; ++c) img->imgPixels16()[r * w + c] = u16(c + 1);
    return img;
}

TEST(Blit, MirrorAndClipPickTheSourceColumns) {
    auto img = ramp(100, 1);
    TestCanvas t(120, 1);
    t.c.gfxDrawImage(img.get(), -30, 0, DRAW_FLIP_X);
    for (i32 x = 0; x < 70; ++x) EXPECT_EQ(t.at(x, 0), 69 - x + 1);
    EXPECT_EQ(t.at(70, 0), 0);
    TestCanvas u(120, 1);
    u.c.gfxDrawImage(img.get(), -30, 0, 0);
    for (i32 x = 0; x < 70; ++x) EXPECT_EQ(u.at(x, 0), 30 + x + 1);
    TestCanvas v(120, 1);
    v.c.gfxDrawImage(img.get(), 0, 0, DRAW_FLIP_X);
    EXPECT_EQ(v.at(0, 0), 100);
    EXPECT_EQ(v.at(99, 0), 1);
}

TEST(Blit, AnchorRules) {
    auto img = ramp(10, 2);
    struct Case {
        bool region;
        i32 flags, firstColumn;
    } cases[] = {
        {false, DRAW_HCENTER | DRAW_RIGHT, 20 - 5},
        {true, DRAW_HCENTER | DRAW_RIGHT, 20 - 10 - 5},
        {false, DRAW_LEFT | DRAW_TOP, 20},
        {false, 0, 20},
        {false, DRAW_RIGHT, 10},
    };
    for (const auto& k : cases) {
        TestCanvas t(40, 4);
        if (k.region) t.c.gfxDrawImageRegion(img.get(), 0, 0, 10, 2, 0, 20, 1, k.flags);
        else t.c.gfxDrawImage(img.get(), 20, 1, k.flags);
        EXPECT_EQ(t.span(1).first, k.firstColumn) << k.flags << " region " << k.region;
    }
    // an odd width rounds the half down: 5 wide centred at 10 covers 8..12
    auto odd = ramp(5, 1);
    TestCanvas t(20, 1);
    t.c.gfxDrawImage(odd.get(), 10, 0, DRAW_HCENTER);
    EXPECT_EQ(t.span(0), (std::pair<i32, i32>(8, 12)));
}

TEST(Blit, ColourKeys) {
    auto img = imgCreate(3, 1);
    img->imgPixels16()[0] = COLOR_KEY;
    img->imgPixels16()[1] = 0xF81E;
    img->imgPixels16()[2] = 0x1234;
    for (bool key : {true, false}) {
        img->bColorKey_ = key;
        TestCanvas t(3, 1, 7);
        t.c.gfxDrawImage(img.get(), 0, 0, 0);
        EXPECT_EQ(t.at(0, 0), key ? 7 : COLOR_KEY);
        EXPECT_EQ(t.at(1, 0), 0xF81E);
    }
    // an index is transparent only in the bank whose value is the key
    auto ind = imgCreateIndexed(1, 1, {3}, {0, 0, 0, COLOR_KEY, 0, 0, 0, 0x0000}, 4, 2, true);
    TestCanvas t(1, 1, 9);
    t.c.gfxDrawImage(ind.get(), 0, 0, 0);
    EXPECT_EQ(t.at(0, 0), 9);
    ind->imgSelectPalette(1);
    t.c.gfxDrawImage(ind.get(), 0, 0, 0);
    EXPECT_EQ(t.at(0, 0), 0);
}

TEST(Blit, RegionKeepsTheClip) {
    auto img = ramp(32, 16);
    TestCanvas t(40, 20);
    t.c.gfxSetClip(2, 3, 30, 10);
    t.c.gfxDrawImageRegion(img.get(), 16, 0, 16, 16, 0, 50, 50, 0); // off the clip
    t.c.gfxDrawImageRegion(img.get(), 16, 0, 16, 16, 7, 5, 5, 0);   // unknown transform
    EXPECT_EQ(t.drawn(), 0u);
    EXPECT_EQ((std::vector<i32>{t.c.iClipX_, t.c.iClipY_, t.c.iClipW_, t.c.iClipH_}), (std::vector<i32>{2, 3, 30, 10}));
    t.c.gfxSetClip(0, 0, 40, 20);
    t.c.gfxDrawImageRegion(img.get(), 16, 0, 16, 16, 1, 4, 2, 0);
    EXPECT_EQ(t.at(4, 2), 32);  // source column 31 first, mirrored
    EXPECT_EQ(t.at(19, 2), 17); // down to column 16
    EXPECT_EQ(t.span(2), (std::pair<i32, i32>(4, 19)));
}

// The keyed blit goes left to right: a picture drawn onto itself k pixels
// to the right takes each pixel from the one drawn k to the left of it, so
// the first k columns' shown pixels run along the row up to a keyed one,
// whose place keeps what it had and passes it on. A single row of 16 drawn
// 8 to the right reaches back into itself by less than its own length.
TEST(Blit, AKeyedPictureDrawnOverItselfGoesLeftToRight) {
    const struct {
        i32 w, h, k;
    } cases[] = {{5, 2, 1}, {12, 2, 1}, {40, 2, 1}, {24, 1, 8}};
    for (const auto& c : cases) {
        std::unique_ptr<IMAGE> img = imgCreate(c.w, c.h);
        img->bColorKey_ = 1;
        u16* px = img->imgPixels16();
        const i32 n = c.w * c.h;
        for (i32 i = 0; i < n; ++i) px[i] = i % 7 == 3 ? COLOR_KEY : u16(0x1000 + i);
        std::vector<u16> want(px, px + n);
        for (i32 r = 0; r < c.h; ++r)
            for (i32 x = 0; x + c.k < c.w; ++x) {
                const u16 v = want[size_t(r * c.w + x)];
                if (v != COLOR_KEY) want[size_t(r * c.w + x + c.k)] = v;
            }
        img->imgGetCanvas()->gfxDrawImage(img.get(), c.k, 0, 0);
        EXPECT_EQ(std::vector<u16>(px, px + n), want) << c.w << "x" << c.h << " moved " << c.k;
    }
}

TEST(Blit, RowBlittersMoveExactlyTheirRows) {
    // 3 rows of 5 pixels from a 7-wide source into a 9-wide destination
    std::vector<u16> src(7 * 3), dst(9 * 3, 0);
    for (size_t i = 0; i < src.size(); ++i) src[i] = u16(i + 1);
    gfxCopy(dst.data() + 1, src.data() + 1, 10, 3, (9 - 5) * 2, (7 - 5) * 2);
    for (i32 r = 0; r < 3; ++r)
        for (i32 c = 0; c < 9; ++c) EXPECT_EQ(dst[r * 9 + c], (c >= 1 && c <= 5) ? src[r * 7 + c] : 0) << r << "," << c;
    // mirrored, upwards from the bottom row
    std::vector<u16> m(9 * 3, 0);
    gfxCopyMirror(m.data() + 2 * 9 + 5, src.data(), 10, 3, 10 - 18, 4);
    for (i32 r = 0; r < 3; ++r)
        for (i32 c = 0; c < 5; ++c) EXPECT_EQ(m[(2 - r) * 9 + 5 - c], src[r * 7 + c]);
}

// The four palette blitters called as a caller calls them, the way a picture
// without its RGB565 copy is drawn: each destination pixel the palette value
// of its source index, the key's left as they were, a mirrored row written
// right to left from its rightmost pixel; rows of widths around the steps
// of eight, two rows apart by the skips.
TEST(Blit, PaletteRowBlittersLookUpEveryPixel) {
    typedef void (*INDEXEDBLIT)(u16*, const u8*, const u16*, i32, i32, ptrdiff_t, ptrdiff_t);
    const struct {
        INDEXEDBLIT blit;
        bool key, mirror;
    } blitters[] = {
        {gfxBlitIndexed, false, false},
        {gfxBlitIndexedMirror, false, true},
        {gfxBlitIndexedKey, true, false},
        {gfxBlitIndexedKeyMirror, true, true},
    };
    const std::vector<u16> pal = {0x1111, COLOR_KEY, 0x3333, 0x4444};
    std::mt19937 rng(5);
    for (const auto& b : blitters) {
        for (i32 n : {1, 7, 8, 9, 16, 17, 31}) {
            SCOPED_TRACE(testing::Message() << "key " << b.key << " mirror " << b.mirror << " width " << n);
            const i32 sw = n + 3, dw = n + 5; // the rows' pitches in pixels
            std::vector<u8> src(size_t(sw) * 2);
            for (u8& s : src) s = u8(rng() % 4);
            std::vector<u16> got(size_t(dw) * 2, 0x0F0F), want = got;
            for (i32 r = 0; r < 2; ++r)
                for (i32 c = 0; c < n; ++c) {
                    const u16 v = pal[src[size_t(r * sw + c)]];
                    if (!(b.key && v == COLOR_KEY)) want[size_t(r * dw + 2 + (b.mirror ? n - 1 - c : c))] = v;
                }
            // The first row's first pixel written: its leftmost, or its rightmost when mirrored.
            u16* dst = got.data() + 2 + (b.mirror ? n - 1 : 0);
            const ptrdiff_t dstSkip = 2 * (b.mirror ? dw + n : dw - n);
            b.blit(dst, src.data(), pal.data(), 2 * n, 2, dstSkip, sw - n);
            EXPECT_EQ(got, want);
        }
    }
}

} // namespace
