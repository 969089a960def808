// Images and indexed pictures: creation, palettes, PNG transparency, both
// entry kinds and their refusals.
#include "engine/image.h"
#include "engine/palimage.h"
#include "gfx_fixture.h"
#include "tools/writers/palimage.h"
#include "tools/writers/pngfile.h"

#include <gtest/gtest.h>

namespace {

TEST(Image, CreateCanvasAndPalettes) {
    auto img = imgCreate(3, 2);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->wPitch_, 6);
    EXPECT_EQ(img->wPixelShift_, 1);
    for (i32 i = 0; i < 6; ++i) EXPECT_EQ(img->imgPixels16()[i], 0);
    CANVAS* c = img->imgGetCanvas();
    EXPECT_EQ((std::vector<i32>{c->iClipX_, c->iClipY_, c->iClipW_, c->iClipH_}), (std::vector<i32>{0, 0, 3, 2}));
    EXPECT_EQ(c->wColor_, 0);
    EXPECT_EQ(img->imgGetCanvas(), c);
    c->gfxSetColor(0xFFFFFF);
    c->gfxFillRect(1, 1, 5, 5);
    EXPECT_EQ(img->imgPixels16()[4], 0xFFFF);
    EXPECT_EQ(img->imgPixels16()[3], 0);

    EXPECT_FALSE(imgCreate(-1, 4));
    EXPECT_FALSE(imgCreate(70000, 1));

    std::vector<u16> banks(3 * 16);
    auto ind = imgCreateIndexed(5, 2, std::vector<u8>(10), banks, 16, 3, true);
    ASSERT_TRUE(ind);
    EXPECT_EQ(ind->wPitch_, 5);
    ind->imgSelectPalette(2);
    EXPECT_EQ(ind->pPalette_, ind->pPalettes_ + 32);
    ind->imgSelectPalette(3); // no such bank
    EXPECT_EQ(ind->pPalette_, ind->pPalettes_ + 32);
    // an indexed image cannot be drawn into
    CANVAS* ic = ind->imgGetCanvas();
    ic->gfxFillRect(0, 0, 5, 2);
    EXPECT_LE(ic->iClipW_, 0);

    EXPECT_FALSE(imgCreateIndexed(2, 2, std::vector<u8>(3), banks, 16, 3, true)); // pixels short
    EXPECT_FALSE(imgCreateIndexed(2, 2, std::vector<u8>(4), banks, 16, 4, true)); // banks short
    EXPECT_FALSE(imgCreateIndexed(2, 2, std::vector<u8>(4), banks, 16, 0, true)); // no banks
}

// Another screen draws the image through a tinted copy of its banks, then
// gives the image its own banks back.
TEST(Image, PaletteViewSwapAndRestore) {
    auto ind = imgCreateIndexed(1, 1, {1}, {0x0001, 0x0002, 0x0003, 0x0004}, 2, 2, true);
    std::vector<u16> tint(ind->imgPaletteLength(), 0x0777);
    ind->pPalettes_ = tint.data();
    ind->imgSelectPalette(1);
    TestCanvas t(1, 1);
    t.c.gfxDrawImage(ind.get(), 0, 0, 0);
    EXPECT_EQ(t.at(0, 0), 0x0777);
    ind->imgRestorePalettes();
    t.c.gfxDrawImage(ind.get(), 0, 0, 0);
    EXPECT_EQ(t.at(0, 0), 0x0004);
}

// A picture made in a store takes the store's memory when it holds the
// picture, and is black whatever the store held; a smaller store is not used.
TEST(Image, CreateInAStore) {
    std::vector<u16> store(12, 0x1234);
    const u16* memory = store.data();
    auto img = imgCreate(3, 2, std::move(store));
    ASSERT_TRUE(img);
    EXPECT_EQ(img->imgPixels16(), memory);
    for (i32 i = 0; i < 6; ++i) EXPECT_EQ(img->imgPixels16()[i], 0);
    auto wide = imgCreate(4, 4, std::vector<u16>(3, 0x1234));
    ASSERT_TRUE(wide);
    for (i32 i = 0; i < 16; ++i) EXPECT_EQ(wide->imgPixels16()[i], 0);
    EXPECT_FALSE(imgCreate(-1, 4, std::vector<u16>(4)));
}

TEST(Image, RgbaAndPngTransparency) {
    auto img = imgCreate(3, 1);
    const u8 rgba[] = {255, 0, 255, 0, 255, 255, 255, 255, 7, 3, 7, 255};
    img->imgSetRGBA(rgba, sizeof rgba);
    EXPECT_EQ(img->imgPixels16()[0], 0xF81F);
    EXPECT_EQ(img->imgPixels16()[1], 0xFFFF);
    EXPECT_EQ(img->imgPixels16()[2], 0x0000);

    for (bool trns : {false, true}) {
        PNGWRITEOPTS o;
        o.colorType = 2;
        o.trns = {0, 1, 0, 2, 0, 3};
        o.writeTrns = trns;
        const std::vector<u16> samples = {255, 0, 255, 10, 20, 30};
        auto png = pngWrite(2, 1, samples, o);
        auto p = imgCreateFromPng(png.data(), png.size());
        ASSERT_TRUE(p);
        EXPECT_EQ(p->bColorKey_, trns);
        TestCanvas t(2, 1, 5);
        t.c.gfxDrawImage(p.get(), 0, 0, 0);
        EXPECT_EQ(t.at(0, 0), trns ? 5 : COLOR_KEY);
        EXPECT_EQ(t.at(1, 0), gfxRGB565(10, 20, 30));
    }
    const u8 junk[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_FALSE(imgCreateFromPng(junk, sizeof junk));
    EXPECT_FALSE(imgCreateFromPng(nullptr, 0));
}

// Rows of an RGB565 image wider than 32767 pixels (their pitch needs 17
// bits) are drawn from their own bytes, made in memory or decoded.
TEST(Image, WideImagesKeepTheirRows) {
    const i32 w = 40000;
    PNGWRITEOPTS o;
    o.colorType = 2;
    std::vector<u16> samples(size_t(w) * 2 * 3, 0);
    for (size_t i = size_t(w) * 3; i < samples.size(); ++i) samples[i] = 255; // row 1 white
    const std::vector<u8> png = pngWrite(u32(w), 2, samples, o);
    auto made = imgCreate(w, 2);
    ASSERT_TRUE(made);
    std::fill(made->imgPixels16() + w, made->imgPixels16() + 2 * w, u16(0xFFFF));
    auto decoded = imgCreateFromPng(png.data(), png.size());
    ASSERT_TRUE(decoded);
    for (IMAGE* img : {made.get(), decoded.get()}) {
        EXPECT_EQ(img->wPitch_, 2 * w);
        // Both ends of the image, and its own canvas drawn into in row 1.
        for (i32 x : {0, 4 - w}) {
            TestCanvas t(4, 2);
            t.c.gfxDrawImage(img, x, 0, 0);
            EXPECT_EQ(t.mask(0, 1), (std::vector<std::string>{"....", "####"})) << x;
        }
        CANVAS* own = img->imgGetCanvas();
        own->gfxSetColor(0x000000);
        own->gfxFillRect(2, 1, 1, 1);
        EXPECT_EQ(img->imgPixels16()[w + 2], 0);
        EXPECT_EQ(img->imgPixels16()[w + 1], 0xFFFF);
        EXPECT_EQ(img->imgPixels16()[2], 0);
    }
}

std::vector<u32> grey(int n, u32 base = 0x010101) {
    std::vector<u32> v;
    for (int i = 0; i < n; ++i) v.push_back(base * u32(i));
    return v;
}

TEST(Picture, RawLayouts) {
    // one bank of 256 colours: K written as 0, width right after 1024 bytes
    auto e = palWriteRaw({grey(256)}, 3, 2, {0, 1, 2, 3, 4, 255});
    ASSERT_EQ(e.size(), 6u + 1024 + 6);
    EXPECT_EQ(e[0], 0x21);
    EXPECT_EQ(e[1], 0);
    EXPECT_EQ(e[1026], 3);
    PALIMAGE p;
    ASSERT_TRUE(p.sprPalLoad(e.data(), e.size()));
    EXPECT_EQ((std::vector<i32>{p.iPaletteCount_, p.iPaletteSize_, p.iWidth_, p.iHeight_}),
              (std::vector<i32>{1, 256, 3, 2}));

    // three banks of 16: palette at 2-193, width at 194, height at 196
    std::vector<std::vector<u32>> banks = {grey(16), grey(16, 0x020202), grey(16, 0x030303)};
    banks[0][7] = 0xFF00FF; // blue FF, green 0, red FF: the key
    banks[1][7] = 0xFF0000; // pure red
    auto f = palWriteRaw(banks, 2, 1, {7, 1});
    EXPECT_EQ(f[0], 0x23);
    EXPECT_EQ(f[194], 2);
    EXPECT_EQ(f[196], 1);
    EXPECT_EQ(f.size(), 198u + 2);
    ASSERT_TRUE(p.sprPalLoad(f.data(), f.size()));
    EXPECT_EQ(p.iPalette_, -1);
    EXPECT_EQ(p.sprPalGetColor(0, 7), 0xFF1FF800u);
    EXPECT_EQ(p.sprPalGetColor(0, 0), 0xFF000000u);
    EXPECT_EQ(p.pPalettes_[16 + 7], 0xF800);
    TestCanvas t(2, 1, 9);
    p.sprPalDraw(&t.c, 0, 0, 0);
    EXPECT_EQ(t.at(0, 0), 9); // transparent in bank 0
    p.sprPalSelectPalette(3); // no such bank
    EXPECT_EQ(p.iPalette_, -1);
    p.sprPalSelectPalette(1);
    EXPECT_EQ(p.iPalette_, 1);
    p.sprPalDraw(&t.c, 0, 0, 0);
    EXPECT_EQ(t.at(0, 0), 0xF800);
}

TEST(Picture, KindsWithoutPicturesAndRefusedEntries) {
    auto good = palWriteRaw({grey(4)}, 2, 2, {0, 1, 2, 3});
    PALIMAGE p;
    for (u8 kind : {0x10, 0x30}) {
        auto e = good;
        e[0] = u8(kind | 1);
        EXPECT_FALSE(p.sprPalLoad(e.data(), e.size()));
        EXPECT_FALSE(p.pImage_);
        TestCanvas t(4, 4);
        p.sprPalDraw(&t.c, 0, 0, 0);
        EXPECT_EQ(t.drawn(), 0u);
    }
    auto none = good;
    none[0] = 0x20; // no banks
    EXPECT_FALSE(p.sprPalLoad(none.data(), none.size()));
    EXPECT_EQ(p.iPaletteCount_, 0);
    // every shorter cut of the entry is refused, and leaves no picture
    for (size_t n = 0; n < good.size(); ++n) {
        EXPECT_FALSE(p.sprPalLoad(good.data(), n)) << n;
        EXPECT_FALSE(p.pImage_);
    }
    EXPECT_TRUE(p.sprPalLoad(good.data(), good.size()));
}

// Indexes at or past the bank size read on into the next bank; past the
// last bank they are transparent, never outside the palette.
TEST(Picture, IndexesBeyondTheBanks) {
    std::vector<std::vector<u32>> banks = {{0x000008, 0x000010}, {0x000018, 0x000020}};
    auto e = palWriteRaw(banks, 3, 1, {2, 3, 200});
    PALIMAGE p;
    ASSERT_TRUE(p.sprPalLoad(e.data(), e.size()));
    TestCanvas t(3, 1, 9);
    p.sprPalDraw(&t.c, 0, 0, 0);
    EXPECT_EQ(t.at(0, 0), gfxRGB565(0, 0, 0x18));
    EXPECT_EQ(t.at(1, 0), gfxRGB565(0, 0, 0x20));
    EXPECT_EQ(t.at(2, 0), 9);
    p.sprPalSelectPalette(1);
    TestCanvas u(3, 1, 9);
    p.sprPalDraw(&u.c, 0, 0, 0);
    EXPECT_EQ(u.at(0, 0), 9);
    EXPECT_EQ(u.at(1, 0), 9);
}

TEST(Picture, RegionIsCutToThePicture) {
    std::vector<u8> idx(8);
    for (u8 i = 0; i < 8; ++i) idx[i] = i;
    auto e = palWriteRaw({grey(8, 0x080808)}, 8, 1, idx);
    PALIMAGE p;
    ASSERT_TRUE(p.sprPalLoad(e.data(), e.size()));
    TestCanvas t(20, 1, 1);
    p.sprPalDrawRegion(&t.c, -4, 0, 10, 1, 0, 5, 0, 0);
    EXPECT_EQ(t.span(0, 1), (std::pair<i32, i32>(5, 10))); // columns 0-5 at the target
    EXPECT_EQ(t.at(6, 0), gfxRGB565(8, 8, 8));
    TestCanvas u(20, 1, 1);
    p.sprPalDrawRegion(&u.c, 6, 0, 10, 1, 0, 5, 0, 0);
    EXPECT_EQ(u.span(0, 1), (std::pair<i32, i32>(5, 6)));
    EXPECT_EQ(u.at(5, 0), gfxRGB565(48, 48, 48));
    TestCanvas v(20, 1, 1);
    p.sprPalDrawRegion(&v.c, 8, 0, 4, 1, 0, 0, 0, 0);
    p.sprPalDrawRegion(&v.c, -4, 0, 4, 1, 0, 0, 0, 0);
    EXPECT_EQ(v.drawn(1), 0u);
}

TEST(Picture, WrappedPng) {
    // colours 0..6 distinct, colour 6 equal to colour 2
    std::vector<u32> pal = {0x000000, 0x100000, 0x200000, 0x300000, 0x400000, 0x500000, 0x200000};
    auto e = palWritePng(pal, 3, 1, {5, 2, 6});
    PALIMAGE p;
    ASSERT_TRUE(p.sprPalLoad(e.data(), e.size()));
    EXPECT_EQ((std::vector<i32>{p.iPaletteCount_, p.iPaletteSize_, p.iWidth_, p.iHeight_}),
              (std::vector<i32>{1, 7, 3, 1}));
    const u8* px = p.pImage_->pPixels_;
    EXPECT_EQ(px[0], 5);
    EXPECT_EQ(px[1], 6); // the later equal colour wins
    EXPECT_EQ(px[2], 6);

    // fifteen banks: the further ones are the bytes after the palette, and
    // those past the end of the entry are transparent
    auto many = palWritePng(pal, 3, 1, {5, 2, 6}, 15);
    ASSERT_TRUE(p.sprPalLoad(many.data(), many.size()));
    EXPECT_EQ(p.iPaletteCount_, 15);
    EXPECT_EQ(p.pPalettes_[14 * 7 + 6], COLOR_KEY);

    // a PNG that does not decode still gives the picture, all index 0
    auto bad = e;
    const std::string text(bad.begin(), bad.end());
    const size_t idat = text.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    bad[idat + 4] = 0xFF; // no zlib header
    bad[idat + 5] = 0xFF;
    ASSERT_TRUE(p.sprPalLoad(bad.data(), bad.size()));
    EXPECT_EQ(p.iWidth_, 3);
    for (i32 i = 0; i < 3; ++i) EXPECT_EQ(p.pImage_->pPixels_[i], 0);
    // a length past the entry, or a cut entry, makes none
    for (size_t n = 0; n + 1 < e.size(); n += 3) EXPECT_FALSE(p.sprPalLoad(e.data(), n)) << n;
    auto longer = e;
    longer[1] += 1;
    EXPECT_FALSE(p.sprPalLoad(longer.data(), longer.size()));
}

} // namespace
