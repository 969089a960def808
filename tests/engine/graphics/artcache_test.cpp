// The store of decoded art: with it on, every decode gives what decoding
// gives (the failures too), draws the same in each bank, and an entry whose
// bytes changed is decoded anew.
#include "engine/artcache.h"
#include "engine/palimage.h"
#include "engine/spritebank.h"
#include "gfx_fixture.h"
#include "tools/writers/palimage.h"
#include "tools/writers/pngfile.h"
#include "tools/writers/spritebank.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

struct StoreOn {
    StoreOn() { artCacheSwitch(true); }
    ~StoreOn() { artCacheSwitch(false); }
};

// Everything a decoded picture shows: its numbers, index bytes and banks.
struct LOOK {
    bool made = false;
    std::vector<i32> numbers;
    std::vector<u8> indexes;
    std::vector<u16> banks;
    bool operator==(const LOOK& o) const {
        return std::tie(made, numbers, indexes, banks) == std::tie(o.made, o.numbers, o.indexes, o.banks);
    }
};

LOOK lookOf(const std::vector<u8>& entry) {
    PALIMAGE p;
    LOOK look;
    look.made = p.sprPalLoad(entry.data(), entry.size());
    look.numbers = {p.iPaletteCount_, p.iPaletteSize_, p.iWidth_, p.iHeight_};
    if (const IMAGE* img = p.pImage_.get()) {
        look.numbers.push_back(img->bColorKey_);
        look.indexes.assign(img->pPixels_, img->pPixels_ + size_t(img->wPitch_) * img->wHeight_);
        look.banks.assign(img->imgOwnPalettes(), img->imgOwnPalettes() + img->imgPaletteLength());
    }
    return look;
}

std::vector<u8> rawEntry(u8 corner) {
    return palWriteRaw({{0x000000, 0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFFFF, 0x808080}}, 3, 2, {corner, 1, 2, 2, 1, 0});
}

TEST(ArtCache, PicturesAreThoseDecoded) {
    std::vector<u8> noPicture = rawEntry(0);
    noPicture[0] = u8((noPicture[0] & 0x0F) | 0x10); // a kind with banks but no picture
    std::vector<u8> cut = rawEntry(0);
    cut.resize(cut.size() - 2);
    const struct {
        const char* name;
        std::vector<u8> entry;
    } cases[] = {
        {"raw, two banks", rawEntry(0)},
        {"wrapped PNG", palWritePng({0x102030, 0x405060, 0x708090}, 2, 2, {0, 1, 2, 1}, 2)},
        {"no picture", noPicture},
        {"cut short", cut},
        {"empty", {}},
    };
    for (const auto& c : cases) {
        const LOOK decoded = lookOf(c.entry);
        StoreOn on;
        EXPECT_EQ(lookOf(c.entry), decoded) << c.name << ", first";
        EXPECT_EQ(lookOf(c.entry), decoded) << c.name << ", from the store";
    }
}

// The picture of an entry drawn in bank 0, and below it in bank 1 (each
// bank's colours kept apart by the entries the index bytes reach).
std::vector<u16> drawn(const std::vector<u8>& entry) {
    PALIMAGE p;
    p.sprPalLoad(entry.data(), entry.size());
    TestCanvas canvas(4, 4, 0x1234);
    p.sprPalDraw(&canvas.c, 0, 0, 0);
    p.sprPalSelectPalette(1);
    p.sprPalDraw(&canvas.c, 0, 2, 0);
    return canvas.pixels();
}

TEST(ArtCache, DrawsAsDecoded) {
    const std::vector<u8> entry = rawEntry(1);
    const std::vector<u16> decoded = drawn(entry);
    StoreOn on;
    drawn(entry);
    EXPECT_EQ(drawn(entry), decoded);
}

TEST(ArtCache, AChangedEntryIsDecodedAgain) {
    // The same size, one index byte apart.
    const std::vector<u8> before = rawEntry(0), after = rawEntry(2);
    ASSERT_EQ(before.size(), after.size());
    const LOOK decodedAfter = lookOf(after);
    StoreOn on;
    lookOf(before);
    EXPECT_EQ(lookOf(after), decodedAfter);
    // So are PNG files.
    const std::vector<u8> rgba = {10, 20, 30, 255, 40, 50, 60, 255};
    const std::vector<u8> png = pngWriteRgba(2, 1, rgba);
    std::vector<u8> other = rgba;
    other[0] = 200;
    const std::vector<u8> otherPng = pngWriteRgba(2, 1, other);
    const std::unique_ptr<IMAGE> first = imgCreateFromPng(png.data(), png.size());
    const std::unique_ptr<IMAGE> second = imgCreateFromPng(otherPng.data(), otherPng.size());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->imgPixels16()[0], gfxRGB565(10, 20, 30));
    EXPECT_EQ(second->imgPixels16()[0], gfxRGB565(200, 20, 30));
    EXPECT_EQ(second->imgPixels16()[1], gfxRGB565(40, 50, 60));
}

// The tables of a bank, as the accessors and the draws see them.
auto tablesOf(const SPRITEBANK& b) {
    return std::make_tuple(b.wFlags_, b.sModuleCount_, b.pModuleX_, b.pModuleY_, b.pModuleW_, b.pModuleH_, b.sFrameCount_,
                           b.pAnchorX8_, b.pAnchorY8_, b.pPieceCount_, b.pPieceModule_, b.pPieceX8_, b.pPieceY8_,
                           b.pPieceFlags_, b.sAnimCount_, b.pStepCount_, b.pStepFrame_, b.pStepTime_, b.sSkinCount_,
                           b.pSkins_);
}

std::vector<u8> bankEntry(i32 moduleW) {
    SPRWBANK w;
    w.modules = {{0, 0, moduleW, 4}, {4, 0, 2, 2}};
    w.frames = {{0, 0, 1, -1, {{0, 0, 0, 0}, {1, 3, 1, 0}}}};
    w.anims = {{{{0, 2}, {0, 0}}}};
    w.skins = {{1, 0}};
    w.flags = sprwFlagsFor(w);
    return sprwWrite(w);
}

TEST(ArtCache, BanksAreThoseParsed) {
    std::vector<u8> refused = bankEntry(4);
    refused.resize(refused.size() - 1); // the skin table cut short
    for (const std::vector<u8>& entry : {bankEntry(4), refused}) {
        SPRITEBANK parsed;
        const bool ok = parsed.sprLoad(entry.data(), entry.size());
        StoreOn on;
        for (int pass = 0; pass < 2; ++pass) {
            SPRITEBANK b;
            EXPECT_EQ(b.sprLoad(entry.data(), entry.size()), ok) << pass;
            EXPECT_EQ(tablesOf(b), tablesOf(parsed)) << pass;
        }
    }
    // A changed entry of the same size gives its own tables.
    const std::vector<u8> before = bankEntry(4), after = bankEntry(5);
    ASSERT_EQ(before.size(), after.size());
    StoreOn on;
    SPRITEBANK a, b;
    ASSERT_TRUE(a.sprLoad(before.data(), before.size()));
    ASSERT_TRUE(b.sprLoad(after.data(), after.size()));
    EXPECT_EQ(a.sprGetModuleWidth(0), 4);
    EXPECT_EQ(b.sprGetModuleWidth(0), 5);
}

// A stored result that tells which decode made it.
struct MADE {
    int by = 0;
    size_t artBytes() const { return 0; }
};

MADE decodeAs(ARTKIND kind, const std::vector<u8>& bytes, int by) {
    return artCacheDecode<MADE>(kind, bytes.data(), bytes.size(), [by](const u8*, size_t) { return MADE{by}; });
}

TEST(ArtCache, TheSameBytesOfTwoKindsAreKeptApart) {
    const std::vector<u8> bytes = rawEntry(0);
    StoreOn on;
    EXPECT_EQ(decodeAs(ARTKIND::PALETTED, bytes, 1).by, 1);
    EXPECT_EQ(decodeAs(ARTKIND::BANK, bytes, 2).by, 2) << "decoded as a bank, not found as a picture";
    EXPECT_EQ(decodeAs(ARTKIND::PNG, bytes, 3).by, 3);
    // Each is found again under its own kind.
    EXPECT_EQ(decodeAs(ARTKIND::PALETTED, bytes, 0).by, 1);
    EXPECT_EQ(decodeAs(ARTKIND::BANK, bytes, 0).by, 2);
    EXPECT_EQ(decodeAs(ARTKIND::PNG, bytes, 0).by, 3);
}

// Entries too long to be hashed whole that differ in one byte, at each end
// of the runs of bytes a hash might leave out (after the first 256, before
// and after the middle 16, before the last 256), are told apart.
TEST(ArtCache, EntriesApartOnlyInOneByteAreToldApart) {
    const size_t size = 2000;
    std::vector<u8> base(size);
    for (size_t i = 0; i < size; ++i) base[i] = u8(i * 7 + 3);
    StoreOn on;
    ASSERT_EQ(decodeAs(ARTKIND::PALETTED, base, 1).by, 1);
    int by = 2;
    for (size_t at : {size_t(0), size_t(255), size_t(256), size_t(999), size_t(1000), size_t(1015), size_t(1016),
                      size_t(1743), size_t(1744), size - 1}) {
        std::vector<u8> other = base;
        other[at] ^= 0x5A;
        EXPECT_EQ(decodeAs(ARTKIND::PALETTED, other, by).by, by) << "byte " << at;
        EXPECT_EQ(decodeAs(ARTKIND::PALETTED, other, 0).by, by) << "byte " << at << ", found again";
        ++by;
    }
    EXPECT_EQ(decodeAs(ARTKIND::PALETTED, base, 0).by, 1) << "the first is still found";
}

} // namespace
