#include "engine/png.h"
#include "tools/writers/pngfile.h"
#include "tools/writers/pngref.h"
#include "tools/writers/zlibstream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>

namespace {

struct DECODED {
    bool ok = false;
    i32 error = 0;
    u32 w = 0, h = 0;
    bool trns = false;
    std::vector<u8> rgba;
};

DECODED decode(const std::vector<u8>& png) {
    PNGSTATE st;
    st.pngConstruct();
    DECODED d;
    d.ok = st.pngDecode(&d.w, &d.h, &d.trns, png.data(), png.size(), &d.rgba);
    d.error = st.iError_;
    EXPECT_TRUE(st.pPalette_.empty()) << "the palette is released on every return";
    st.pngDestroy();
    return d;
}

// Samples of a test image: every value of the depth appears, with some
// structure so that the filters have something to predict.
std::vector<u16> samplesFor(u32 w, u32 h, int ch, int depth, u32 seed) {
    std::mt19937 rng(seed);
    const u32 top = (1u << depth) - 1;
    std::vector<u16> s(static_cast<size_t>(w) * h * ch);
    for (u32 y = 0; y < h; ++y)
        for (u32 x = 0; x < w; ++x)
            for (int c = 0; c < ch; ++c) {
                size_t i = (static_cast<size_t>(y) * w + x) * ch + c;
                u32 v = (x * 7 + y * 3 + c * 11) % (top + 1);
                if (rng() % 4 == 0) v = rng() & top;
                s[i] = static_cast<u16>(v);
            }
    return s;
}

// A palette of n entries.
std::vector<u8> paletteOf(int n) {
    std::vector<u8> p;
    for (int i = 0; i < n; ++i) {
        p.push_back(static_cast<u8>(i * 37));
        p.push_back(static_cast<u8>(255 - i));
        p.push_back(static_cast<u8>(i * 5 + 3));
    }
    return p;
}

std::vector<u8> minimalPng(int colorType = 6, int depth = 8) {
    PNGWRITEOPTS o;
    o.colorType = colorType;
    o.bitDepth = depth;
    if (colorType == 3) o.palette = paletteOf(4);
    return pngWrite(3, 2, samplesFor(3, 2, pngChannels(colorType), colorType == 3 ? 2 : depth, 1), o);
}

// Offset of the first chunk of this type.
size_t chunkAt(const std::vector<u8>& png, const char* type) {
    for (size_t pos = 8; pos + 8 <= png.size();) {
        u32 len = (u32(png[pos]) << 24) | (u32(png[pos + 1]) << 16) | (u32(png[pos + 2]) << 8) | png[pos + 3];
        if (std::memcmp(&png[pos + 4], type, 4) == 0) return pos;
        pos += 12 + len;
    }
    return std::string::npos;
}

void insertChunk(std::vector<u8>* png, const char* before, const std::string& type, const std::vector<u8>& data) {
    std::vector<u8> c = pngChunk(type, data);
    size_t at = chunkAt(*png, before);
    png->insert(png->begin() + static_cast<long>(at), c.begin(), c.end());
}

} // namespace

// For every colour type and depth, interlaced or not, whole or split into
// one-byte IDAT chunks, with varied filters: the pixels equal libpng's.
TEST(Png, EveryFormatMatchesLibpng) {
    const struct {
        int ct;
        std::vector<int> depths;
    } formats[] = {{0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}};
    const u32 sizes[][2] = {{13, 11}, {1, 1}, {9, 3}};
    int checked = 0;
    for (const auto& f : formats) {
        for (int depth : f.depths) {
            for (bool interlace : {false, true}) {
                for (int split : {0, 1}) {
                    for (const auto& sz : sizes) {
                        const u32 w = sz[0], h = sz[1];
                        PNGWRITEOPTS o;
                        o.colorType = f.ct;
                        o.bitDepth = depth;
                        o.interlace = interlace;
                        o.filter = checked % 7 - 2; // every filter, also on first rows
                        o.idatChunk = split ? 1 : 0;
                        if (f.ct == 3) o.palette = paletteOf(1 << depth);
                        auto samples = samplesFor(w, h, pngChannels(f.ct), depth, static_cast<u32>(checked));
                        std::vector<u8> png = pngWrite(w, h, samples, o);
                        DECODED d = decode(png);
                        std::vector<u8> ref;
                        u32 rw = 0, rh = 0;
                        ASSERT_TRUE(pngRefDecode(png.data(), png.size(), &rw, &rh, &ref));
                        SCOPED_TRACE(::testing::Message() << "type " << f.ct << " depth " << depth << " interlace "
                                                          << interlace << " split " << split << " " << w << "x" << h);
                        ASSERT_TRUE(d.ok) << d.error;
                        EXPECT_EQ(d.w, w);
                        EXPECT_EQ(d.h, h);
                        EXPECT_FALSE(d.trns);
                        EXPECT_EQ(d.rgba, ref);
                        ++checked;
                    }
                }
            }
        }
    }
    EXPECT_EQ(checked, 15 * 2 * 2 * 3);
}

// The filters as the PNG standard states them, a byte at a time: a is the
// byte one pixel to the left, b the one above, c the one above a; outside
// the row, and above the first row, they are 0.
std::vector<u8> unfilterPlainly(const std::vector<u8>& filtered, u32 rows, size_t rowBytes, size_t bpp) {
    std::vector<u8> out(filtered.size());
    for (u32 r = 0; r < rows; ++r) {
        const size_t line = r * (rowBytes + 1);
        out[line] = filtered[line];
        for (size_t i = 0; i < rowBytes; ++i) {
            const int x = filtered[line + 1 + i];
            const int a = i >= bpp ? out[line + 1 + i - bpp] : 0;
            const int b = r > 0 ? out[line - rowBytes + i] : 0;
            const int c = r > 0 && i >= bpp ? out[line - rowBytes + i - bpp] : 0;
            int predicted = 0;
            switch (filtered[line]) {
            case 1: predicted = a; break;
            case 2: predicted = b; break;
            case 3: predicted = (a + b) / 2; break;
            case 4: {
                const int p = a + b - c;
                const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                break;
            }
            }
            out[line + 1 + i] = static_cast<u8>(x + predicted);
        }
    }
    return out;
}

// Every filter type on every pixel size, the sub-byte depths too, on rows of
// width 1 and wider, on the first row of a pass and on the rows below: bytes
// of every value and bytes from a few values (where the Paeth distances tie)
// unfilter as the plain rule does.
TEST(Png, UnfilterMatchesThePlainRule) {
    std::mt19937 rng(11);
    const u32 widths[] = {1, 2, 3, 5, 8, 17, 33};
    const u8 fewValues[] = {0, 1, 2, 127, 128, 254, 255};
    int cases = 0;
    for (u32 bits : {1u, 2u, 4u, 8u, 16u, 24u, 32u, 48u, 64u}) {
        const size_t bpp = (bits + 7) / 8;
        for (u32 w : widths) {
            const size_t rowBytes = (static_cast<size_t>(w) * bits + 7) / 8;
            for (int type = 0; type <= 4; ++type) {
                for (bool few : {false, true}) {
                    // The row above a row of each filter type is of every type
                    // in turn, so the first row (no row above) is of each too.
                    const u32 rows = 10;
                    std::vector<u8> filtered(rows * (rowBytes + 1));
                    for (u32 r = 0; r < rows; ++r) {
                        const size_t line = r * (rowBytes + 1);
                        filtered[line] = static_cast<u8>(r % 2 ? type : (type + r / 2) % 5);
                        for (size_t i = 0; i < rowBytes; ++i)
                            filtered[line + 1 + i] = few ? fewValues[rng() % 7] : static_cast<u8>(rng());
                    }
                    std::vector<u8> expected = unfilterPlainly(filtered, rows, rowBytes, bpp);
                    std::vector<u8> got = filtered;
                    ASSERT_TRUE(pngUnfilter(got.data(), rows, w, bits));
                    ASSERT_EQ(got, expected) << bits << " bits a pixel, width " << w << ", filter " << type
                                             << (few ? ", few values" : "");
                    ++cases;
                }
            }
        }
    }
    EXPECT_EQ(cases, 9 * 7 * 5 * 2);

    // A filter type above 4 is refused, on the first row and on a later one.
    for (u32 badRow : {0u, 1u}) {
        std::vector<u8> rows(2 * 9, 0);
        rows[badRow * 9] = 5;
        EXPECT_FALSE(pngUnfilter(rows.data(), 2, 1, 64)) << "row " << badRow;
    }
}

// Grey samples of 1, 2 and 4 bits are the levels 0-255 in steps of 255, 85
// and 17, opaque but where the sample is the key: rows of every filter and
// widths whose last byte is only partly pixels (and one that is whole), as
// whole images and as Adam7 passes.
TEST(Png, SubByteGreyMatchesThePlainRule) {
    const struct {
        int depth;
        u32 step;
    } depths[] = {{1, 255}, {2, 85}, {4, 17}};
    const u32 widths[] = {1, 3, 5, 7, 13, 16, 31};
    for (const auto& d : depths)
        for (u32 w : widths)
            for (bool interlace : {false, true})
                for (int key : {-1, 0, 1}) {
                    const u32 h = 9;
                    const std::vector<u16> samples = samplesFor(w, h, 1, d.depth, w * 10 + u32(d.depth));
                    PNGWRITEOPTS o;
                    o.colorType = 0;
                    o.bitDepth = d.depth;
                    o.interlace = interlace;
                    o.filter = -1; // the rows' filters in turn
                    if (key >= 0) {
                        o.writeTrns = true;
                        o.trns = {0, u8(key)};
                    }
                    std::vector<u8> expected;
                    for (u16 v : samples) {
                        const u8 level = u8(v * d.step);
                        expected.insert(expected.end(), {level, level, level, u8(v == key ? 0 : 255)});
                    }
                    const DECODED got = decode(pngWrite(w, h, samples, o));
                    ASSERT_TRUE(got.ok) << got.error;
                    EXPECT_EQ(got.rgba, expected) << d.depth << " bits, width " << w << (interlace ? ", interlaced" : "")
                                                  << ", key " << key;
                }
}

TEST(Png, GreyLevelsAndHighBytes) {
    PNGWRITEOPTS o;
    o.colorType = 0;
    o.bitDepth = 2;
    DECODED d = decode(pngWrite(4, 1, {0, 1, 2, 3}, o));
    ASSERT_TRUE(d.ok);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d.rgba[i * 4], i * 85);
        EXPECT_EQ(d.rgba[i * 4 + 3], 255);
    }
    o.colorType = 2;
    o.bitDepth = 16;
    d = decode(pngWrite(1, 1, {0x12FF, 0x3400, 0xAB01}, o));
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.rgba, (std::vector<u8>{0x12, 0x34, 0xAB, 255}));
}

TEST(Png, TransparencyChunks) {
    // Palette: the entries that tRNS names get their alpha, the rest 255.
    PNGWRITEOPTS o;
    o.colorType = 3;
    o.bitDepth = 8;
    o.palette = paletteOf(3);
    o.writeTrns = true;
    o.trns = {0, 128};
    DECODED d = decode(pngWrite(3, 1, {0, 1, 2}, o));
    ASSERT_TRUE(d.ok);
    EXPECT_TRUE(d.trns);
    EXPECT_EQ(d.rgba[3], 0);
    EXPECT_EQ(d.rgba[7], 128);
    EXPECT_EQ(d.rgba[11], 255);

    // Grey key at full precision: 16-bit samples that share their high byte.
    o = PNGWRITEOPTS();
    o.colorType = 0;
    o.bitDepth = 16;
    o.writeTrns = true;
    o.trns = {0x12, 0x34};
    std::vector<u8> png = pngWrite(2, 1, {0x1234, 0x1235}, o);
    d = decode(png);
    ASSERT_TRUE(d.ok);
    EXPECT_TRUE(d.trns);
    EXPECT_EQ(d.rgba, (std::vector<u8>{0x12, 0x12, 0x12, 0, 0x12, 0x12, 0x12, 255}));
    std::vector<u8> ref;
    u32 rw, rh;
    ASSERT_TRUE(pngRefDecode(png.data(), png.size(), &rw, &rh, &ref));
    EXPECT_EQ(d.rgba, ref);

    // RGB key, and a 1-bit grey key.
    o.colorType = 2;
    o.bitDepth = 8;
    o.trns = {0, 1, 0, 2, 0, 3};
    d = decode(pngWrite(2, 1, {1, 2, 3, 1, 2, 4}, o));
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.rgba[3], 0);
    EXPECT_EQ(d.rgba[7], 255);
    o.colorType = 0;
    o.bitDepth = 1;
    o.trns = {0, 1};
    d = decode(pngWrite(2, 1, {0, 1}, o));
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.rgba, (std::vector<u8>{0, 0, 0, 255, 255, 255, 255, 0}));
}

TEST(Png, ChunksThatAreSkippedOrIgnored) {
    // Ancillary chunks are passed over; CRCs are never checked.
    std::vector<u8> png = minimalPng();
    DECODED good = decode(png);
    ASSERT_TRUE(good.ok);
    std::vector<u8> with = png;
    insertChunk(&with, "IDAT", "tEXt", {'k', 0, 'v'});
    insertChunk(&with, "IEND", "gAMA", {0, 1, 0, 0});
    EXPECT_EQ(decode(with).rgba, good.rgba);
    std::vector<u8> badCrc = with;
    for (size_t pos = 8; pos + 12 <= badCrc.size();) {
        u32 len = (u32(badCrc[pos]) << 24) | (u32(badCrc[pos + 1]) << 16) | (u32(badCrc[pos + 2]) << 8) | badCrc[pos + 3];
        badCrc[pos + 8 + len] ^= 0xFF;
        pos += 12 + len;
    }
    EXPECT_EQ(decode(badCrc).rgba, good.rgba);

    // More than 255 IDAT chunks decode the same as one.
    PNGWRITEOPTS o;
    o.colorType = 6;
    o.zlibLevel = -1;
    o.idatChunk = 1;
    auto samples = samplesFor(20, 20, 4, 8, 3);
    std::vector<u8> many = pngWrite(20, 20, samples, o);
    o.idatChunk = 0;
    DECODED one = decode(pngWrite(20, 20, samples, o));
    DECODED split = decode(many);
    ASSERT_TRUE(split.ok) << split.error;
    EXPECT_EQ(split.rgba, one.rgba);
}

TEST(Png, Errors) {
    struct CASE {
        const char* name;
        std::vector<u8> png;
        i32 error;
    };
    std::vector<CASE> cases;
    std::vector<u8> base = minimalPng();
    auto patched = [&](size_t at, u8 value, std::vector<u8> png = {}) {
        if (png.empty()) png = base;
        png[at] = value;
        return png;
    };
    cases.push_back({"no data", {}, 48});
    cases.push_back({"28 bytes", std::vector<u8>(base.begin(), base.begin() + 28), 27});
    cases.push_back({"signature", patched(1, 'Q'), 28});
    cases.push_back({"first chunk not IHDR", patched(12, 'J'), 29});
    cases.push_back({"colour type 5", patched(25, 5), 31});
    cases.push_back({"compression", patched(26, 1), 32});
    cases.push_back({"filter method", patched(27, 1), 33});
    cases.push_back({"interlace 2", patched(28, 2), 34});
    cases.push_back({"depth 4 RGBA", patched(24, 4), 37});
    cases.push_back({"depth 16 palette", patched(24, 16, minimalPng(3, 2)), 37});
    cases.push_back({"depth 3 grey", patched(24, 3, minimalPng(0, 8)), 37});
    {
        std::vector<u8> noEnd(base.begin(), base.begin() + static_cast<long>(chunkAt(base, "IEND")));
        cases.push_back({"IEND missing", noEnd, 30});
    }
    {
        std::vector<u8> png = base;
        size_t at = chunkAt(png, "IDAT");
        png[at] = 0x80; // length above 0x7FFFFFFF
        cases.push_back({"chunk length", png, 63});
        png[at] = 0x7F;
        cases.push_back({"chunk longer than the data", png, 35});
    }
    {
        // IDAT whose data ends 1 to 3 bytes past the buffer, its type field
        // plus length still inside.
        std::vector<u8> png = base;
        size_t at = chunkAt(png, "IDAT");
        u32 len = (u32(png[at + 2]) << 8) | png[at + 3];
        png.resize(at + 8 + len - 2);
        cases.push_back({"IDAT data past the end", png, 35});
    }
    {
        std::vector<u8> png = base;
        insertChunk(&png, "IDAT", "IHDR", std::vector<u8>(13, 0));
        cases.push_back({"second IHDR", png, 69});
        std::vector<u8> other = base;
        insertChunk(&other, "IDAT", "ABCD", {});
        cases.push_back({"unknown critical chunk", other, 69});
    }
    {
        std::vector<u8> png = minimalPng(3, 2);
        insertChunk(&png, "IDAT", "PLTE", paletteOf(257));
        cases.push_back({"PLTE of 257 entries", png, 38});
    }
    {
        PNGWRITEOPTS o;
        o.colorType = 3;
        o.bitDepth = 2;
        o.writeTrns = true;
        o.trns = {1};
        std::vector<u8> png = pngWrite(3, 2, samplesFor(3, 2, 1, 2, 1), o);
        // tRNS first, PLTE after it.
        insertChunk(&png, "IDAT", "PLTE", paletteOf(4));
        cases.push_back({"tRNS before PLTE", png, 39});
        o.palette = paletteOf(2);
        o.trns = {1, 2, 3};
        cases.push_back({"tRNS longer than the palette", pngWrite(3, 2, samplesFor(3, 2, 1, 1, 1), o), 39});
    }
    auto withTrns = [](int ct, std::vector<u8> trns) {
        PNGWRITEOPTS o;
        o.colorType = ct;
        o.bitDepth = 8;
        o.writeTrns = true;
        o.trns = std::move(trns);
        return pngWrite(2, 2, samplesFor(2, 2, pngChannels(ct), 8, 2), o);
    };
    cases.push_back({"grey tRNS of 3 bytes", withTrns(0, {0, 1, 2}), 40});
    cases.push_back({"RGB tRNS of 2 bytes", withTrns(2, {0, 1}), 41});
    cases.push_back({"tRNS in grey and alpha", withTrns(4, {0, 1}), 42});
    cases.push_back({"tRNS in RGBA", withTrns(6, {}), 42});
    for (bool interlace : {false, true}) {
        PNGWRITEOPTS o;
        o.zlibLevel = -1;
        o.interlace = interlace;
        std::vector<u8> raw = pngScanlines(4, 4, samplesFor(4, 4, 4, 8, 4), o);
        raw[raw.size() - 17] = 5; // the filter byte of the last row
        std::vector<u8> png = pngWrite(4, 4, samplesFor(4, 4, 4, 8, 4), o);
        size_t at = chunkAt(png, "IDAT");
        std::vector<u8> z = zlibStored(raw);
        std::vector<u8> idat = pngChunk("IDAT", z);
        u32 oldLen = (u32(png[at + 2]) << 8) | png[at + 3];
        png.erase(png.begin() + static_cast<long>(at), png.begin() + static_cast<long>(at + 12 + oldLen));
        png.insert(png.begin() + static_cast<long>(at), idat.begin(), idat.end());
        cases.push_back({interlace ? "filter type 5, interlaced" : "filter type 5", png, 36});
    }
    {
        // Image data that inflates to fewer bytes than the scanlines need.
        PNGWRITEOPTS o;
        std::vector<u8> png = pngWrite(4, 4, samplesFor(4, 4, 4, 8, 4), o);
        size_t at = chunkAt(png, "IDAT");
        std::vector<u8> raw = pngScanlines(4, 4, samplesFor(4, 4, 4, 8, 4), o);
        raw.resize(raw.size() - 1);
        std::vector<u8> z = zlibCompress(raw);
        u32 oldLen = (u32(png[at + 2]) << 8) | png[at + 3];
        png.erase(png.begin() + static_cast<long>(at), png.begin() + static_cast<long>(at + 12 + oldLen));
        std::vector<u8> idat = pngChunk("IDAT", z);
        png.insert(png.begin() + static_cast<long>(at), idat.begin(), idat.end());
        cases.push_back({"image data too short", png, 43});
    }
    {
        // A header of 60000 x 60000 pixels with almost no data.
        std::vector<u8> png = base;
        const u8 size[8] = {0, 0, 0xEA, 0x60, 0, 0, 0xEA, 0x60};
        std::memcpy(&png[16], size, 8);
        cases.push_back({"image too large", png, 44});
    }
    {
        // The inflate errors pass through.
        std::vector<u8> png = base;
        size_t at = chunkAt(png, "IDAT");
        png[at + 9] ^= 1; // the zlib header's check value
        cases.push_back({"inflate error", png, 24});
    }
    // Failures that leave the error at 0.
    cases.push_back({"zero width", patched(19, 0, patched(18, 0, patched(17, 0, patched(16, 0)))), 0});
    {
        PNGWRITEOPTS o;
        o.colorType = 3;
        o.bitDepth = 8;
        cases.push_back({"palette image without PLTE", pngWrite(2, 1, {0, 0}, o), 0});
        o.palette = paletteOf(2);
        cases.push_back({"index beyond the palette", pngWrite(2, 1, {0, 2}, o), 0});
        // Below 8 bits, in a row's whole bytes and in its last, part-used one.
        o.bitDepth = 2;
        cases.push_back({"2-bit index beyond the palette", pngWrite(5, 1, {0, 3, 0, 1, 1}, o), 0});
        cases.push_back({"2-bit index beyond the palette, last byte", pngWrite(5, 1, {0, 1, 0, 1, 3}, o), 0});
    }

    for (const CASE& c : cases) {
        DECODED d = decode(c.png);
        EXPECT_FALSE(d.ok) << c.name;
        EXPECT_TRUE(d.rgba.empty()) << c.name;
        EXPECT_EQ(d.error, c.error) << c.name;
    }
}

TEST(Png, AStateCarriesNothingToTheNextImage) {
    PNGWRITEOPTS o;
    o.colorType = 2;
    o.bitDepth = 8;
    o.writeTrns = true;
    o.trns = {0, 1, 0, 2, 0, 3};
    std::vector<u8> keyed = pngWrite(1, 1, {1, 2, 3}, o);
    o.writeTrns = false;
    std::vector<u8> plain = pngWrite(1, 1, {1, 2, 3}, o);
    PNGSTATE st;
    std::vector<u8> out;
    u32 w, h;
    bool trns;
    ASSERT_TRUE(st.pngDecode(&w, &h, &trns, keyed.data(), keyed.size(), &out));
    EXPECT_EQ(out[3], 0);
    ASSERT_TRUE(st.pngDecode(&w, &h, &trns, plain.data(), plain.size(), &out));
    EXPECT_FALSE(trns);
    EXPECT_EQ(out[3], 255) << "the key of the first image is gone";
}

// Every prefix and a few hundred byte flips of valid files: an error or the
// right pixels, never a read outside.
TEST(Png, DamagedFilesNeverReadOutside) {
    std::mt19937 rng(5);
    std::vector<std::vector<u8>> files;
    {
        PNGWRITEOPTS o;
        o.colorType = 3;
        o.bitDepth = 4;
        o.interlace = true;
        o.palette = paletteOf(16);
        o.writeTrns = true;
        o.trns = {9, 8, 7};
        o.filter = -1;
        files.push_back(pngWrite(17, 9, samplesFor(17, 9, 1, 4, 9), o));
    }
    {
        PNGWRITEOPTS o;
        o.colorType = 6;
        o.bitDepth = 16;
        o.filter = -2;
        o.idatChunk = 40;
        files.push_back(pngWrite(12, 7, samplesFor(12, 7, 4, 16, 8), o));
    }
    for (const auto& png : files) {
        DECODED full = decode(png);
        ASSERT_TRUE(full.ok);
        for (size_t n = 0; n < png.size(); ++n) {
            DECODED d = decode(std::vector<u8>(png.begin(), png.begin() + static_cast<long>(n)));
            if (d.ok) {
                EXPECT_EQ(d.rgba, full.rgba) << "prefix " << n;
            }
        }
        for (int t = 0; t < 300; ++t) {
            std::vector<u8> bad = png;
            bad[rng() % bad.size()] ^= static_cast<u8>(1 + rng() % 255);
            DECODED d = decode(bad);
            if (d.ok) {
                EXPECT_EQ(d.rgba.size(), static_cast<size_t>(d.w) * d.h * 4);
            }
        }
    }
}
