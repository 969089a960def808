// The "fn" and "txts" formats: written by the writers, read by the readers,
// and damaged data refused without losing what is whole.
#include "game/text/fontdata.h"
#include "game/text/txtsdata.h"
#include "tools/writers/font.h"
#include "tools/writers/txts.h"

#include <gtest/gtest.h>

namespace {

FONTDESC threeGlyphs(u16 flags, bool tagged = false) {
    FONTDESC d;
    d.tagged = tagged;
    d.lineHeight = 20;
    d.baseline = 15;
    d.spaceWidth = 6;
    d.spacing = 1;
    d.flags = flags;
    d.glyphs = {{0, 9, 20, 0, 0, 15}, {2, 7, 18, 300, 2, 14}, {3, -2, 5, 255, 400, 3}};
    return d;
}

TEST(FontFormat, RecordSizesFollowTheFlags) {
    struct CASE { u16 flags; size_t recordBytes; u16 x2, y3; };
    const CASE cases[] = {
        {0, 7, 300 & 0xFF, 400 & 0xFF},
        {0x8000, 8, 300, 400 & 0xFF},
        {0xC000, 9, 300, 400},
        {0x4000, 8, 300 & 0xFF, 400},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.flags);
        const std::vector<u8> e = fontWriteMetrics(threeGlyphs(c.flags));
        ASSERT_EQ(e.size(), 8 + 3 * c.recordBytes);
        FONTPARSED p;
        std::string why;
        ASSERT_TRUE(fontParseMetrics(e.data(), e.size(), 5, &p, &why)) << why;
        EXPECT_EQ(p.metrics.iLineHeight_, 20);
        EXPECT_EQ(p.metrics.iBaseline_, 15);
        EXPECT_EQ(p.metrics.iSpacing_, 1);
        EXPECT_EQ(p.iRecordCount_, 3);
        EXPECT_EQ(p.sheet.psX_[2], c.x2);
        EXPECT_EQ(p.sheet.psY_[3], c.y3);
        EXPECT_EQ(p.glyphs.pWidths_[2], 7);
        EXPECT_EQ(p.glyphs.pWidths_[3], -2); // widths are signed
        EXPECT_EQ(p.glyphs.pBaselines_[3], 3);
        EXPECT_EQ(p.glyphs.pWidths_[0], 6);  // glyph 0 takes the space width, not its record's 9
        EXPECT_EQ(p.glyphs.pWidths_[1], 6);  // so does glyph 1, which has no record
        EXPECT_EQ(p.glyphs.pWidths_[4], 0);  // the extra glyph: no record, no width
        EXPECT_EQ(p.composite[4], -1);
        EXPECT_EQ(p.iRefused_, 0);
    }
}

TEST(FontFormat, TaggedHeaderAndComposites) {
    FONTDESC d = threeGlyphs(0, true);
    FONTCOMPOSITEDESC a;
    a.glyph = 4;
    a.width = 8;
    a.height = 20;
    a.baseline = 15;
    a.part[0] = 2;
    a.part[1] = 3;
    a.dx[0] = 1;
    a.dx[1] = -3;
    a.dy[1] = -4;
    FONTCOMPOSITEDESC b = a;
    b.glyph = 1; // glyph 1 is always simple, whatever the data says
    d.composites = {b, a};
    const std::vector<u8> e = fontWriteMetrics(d);
    ASSERT_EQ(e.size(), 13u + 3 * 7 + 2 * 13);
    EXPECT_EQ(e[3], 20);   // line height after the tag
    EXPECT_EQ(e[10], 2);   // composite count at bytes 9-10
    FONTPARSED p;
    std::string why;
    ASSERT_TRUE(fontParseMetrics(e.data(), e.size(), 5, &p, &why)) << why;
    EXPECT_EQ(p.metrics.iCompositeCount_, 2);
    EXPECT_EQ(p.composite[4], 2); // the second composite record: 2k with k = 1
    EXPECT_EQ(p.components.pGlyphs_[2], 2);
    EXPECT_EQ(p.components.pGlyphs_[3], 3);
    EXPECT_EQ(p.glyphs.pComponentDx_[3], -3);
    EXPECT_EQ(p.glyphs.pComponentDy_[3], -4);
    EXPECT_EQ(p.composite[1], -1);
    EXPECT_EQ(p.glyphs.pWidths_[1], 6);
}

TEST(FontFormat, UntaggedHeaderSpellingTheTagReadsAsTagged) {
    FONTDESC d = threeGlyphs(0);
    d.lineHeight = 70; // 'F'
    d.baseline = 65;   // 'A'
    d.spaceWidth = 67; // 'C'
    const std::vector<u8> e = fontWriteMetrics(d);
    FONTPARSED p;
    std::string why;
    ASSERT_TRUE(fontParseMetrics(e.data(), e.size(), 5, &p, &why));
    EXPECT_EQ(p.metrics.iLineHeight_, 1); // the spacing byte 1 read as the line height
    EXPECT_NE(p.metrics.iBaseline_, 65);
}

TEST(FontFormat, DamagedEntriesAreRefusedOrKeepWhatIsWhole) {
    FONTDESC d = threeGlyphs(0);
    d.glyphs.push_back({9, 4, 4, 0, 0, 0}); // names a glyph outside a map of 5
    std::vector<u8> e = fontWriteMetrics(d);
    FONTPARSED p;
    std::string why;
    ASSERT_TRUE(fontParseMetrics(e.data(), e.size(), 5, &p, &why));
    EXPECT_EQ(p.iRefused_, 1);
    EXPECT_EQ(p.glyphs.pWidths_.size(), 5u);

    // Cut inside the third record: the first two stay.
    e = fontWriteMetrics(threeGlyphs(0));
    ASSERT_TRUE(fontParseMetrics(e.data(), e.size() - 2, 5, &p, &why));
    EXPECT_EQ(p.iRefused_, 1);
    EXPECT_EQ(p.glyphs.pWidths_[2], 7);
    EXPECT_EQ(p.glyphs.pWidths_[3], 0);

    // A header cut short, or no map, is no font.
    EXPECT_FALSE(fontParseMetrics(e.data(), 7, 5, &p, &why));
    EXPECT_FALSE(fontParseMetrics(e.data(), e.size(), 0, &p, &why));

    // A line height below 1 is raised to 1.
    d = threeGlyphs(0);
    d.lineHeight = -5;
    e = fontWriteMetrics(d);
    ASSERT_TRUE(fontParseMetrics(e.data(), e.size(), 5, &p, &why));
    EXPECT_EQ(p.metrics.iLineHeight_, 1);

    // A composite whose component lies outside the map is refused.
    d = threeGlyphs(0, true);
    FONTCOMPOSITEDESC c;
    c.glyph = 4;
    c.part[0] = 2;
    c.part[1] = 700;
    d.composites = {c};
    e = fontWriteMetrics(d);
    ASSERT_TRUE(fontParseMetrics(e.data(), e.size(), 5, &p, &why));
    EXPECT_EQ(p.composite[4], -1);
    EXPECT_EQ(p.iRefused_, 1);
}

TEST(FontFormat, CharMapAppendsTheExtraSymbol) {
    std::vector<u16> codes;
    const std::vector<u8> e = fontWriteCharMap({0x20, 0x41, 0xB6});
    ASSERT_TRUE(fontParseCharMap(e.data(), e.size(), &codes));
    EXPECT_EQ(codes, (std::vector<u16>{0x20, 0x41, 0xB6, FONT_EXTRA_SYMBOL}));
    EXPECT_FALSE(fontParseCharMap(e.data(), e.size() - 1, &codes));
    EXPECT_FALSE(fontParseCharMap(e.data(), 1, &codes));
}

TEST(TxtsFormat, LanguageListRoundTripAndRefusals) {
    const std::vector<u8> e = txtsWriteLanguageList({{0, "English"}, {2, "Deutsch"}, {3, "Italiano"}});
    TXTSLANGUAGES l;
    ASSERT_TRUE(txtsParseLanguages(e.data(), e.size(), &l));
    EXPECT_EQ(l.iHighestId_, 3);
    EXPECT_EQ(l.ids, (std::vector<i32>{0, 2, 3}));
    EXPECT_EQ(l.names[1], "Deutsch");

    // Ids past M or past 4, names of 128 bytes and records cut short go.
    std::vector<u8> bad = txtsWriteLanguageList(
        {{0, "A"}, {3, "past M"}, {-1, "negative"}, {1, std::string(128, 'x')}, {1, "B"}, {2, "cut"}}, 2);
    bad.resize(bad.size() - 1);
    ASSERT_TRUE(txtsParseLanguages(bad.data(), bad.size(), &l));
    EXPECT_EQ(l.ids, (std::vector<i32>{0, 1}));
    EXPECT_EQ(l.names[1], "B");
    EXPECT_EQ(l.iRefused_, 4);
    const std::vector<u8> five = txtsWriteLanguageList({{5, "six"}});
    ASSERT_TRUE(txtsParseLanguages(five.data(), five.size(), &l));
    EXPECT_TRUE(l.ids.empty()); // the set has entries for ids 0-4 only
    EXPECT_FALSE(txtsParseLanguages(e.data(), 1, &l));
}

TEST(TxtsFormat, PacksAreFoundThroughOffsetsFromTheirFieldsEnd) {
    std::vector<TXTSPACKDESC> packs(6);
    for (int p = 0; p < 6; ++p) {
        packs[p].first = static_cast<u16>(10 * p);
        for (int t = 0; t <= p; ++t) packs[p].texts.push_back(std::vector<u16>(size_t(t + 1), u16(100 * p + t)));
    }
    const std::vector<u8> e = txtsWriteTexts(packs);
    // Pack 0 starts right after the offsets: offset 0 at 2 + 10 = 12.
    EXPECT_EQ((e[0] << 8 | e[1]) + 2, 12);
    for (int p = 0; p < 6; ++p) {
        SCOPED_TRACE(p);
        TXTSPACK out;
        ASSERT_TRUE(txtsParsePack(e.data(), e.size(), p, &out));
        EXPECT_EQ(out.iFirst_, 10 * p);
        ASSERT_EQ(out.iCount_, p + 1);
        EXPECT_EQ(out.texts[size_t(p)].iLength_, p + 1);
        EXPECT_EQ(out.texts[size_t(p)].pGlyphs_[0], 100 * p + p);
    }
    TXTSPACK out;
    // A cut entry keeps the whole texts of the last pack.
    ASSERT_TRUE(txtsParsePack(e.data(), e.size() - 1, 5, &out));
    EXPECT_EQ(out.iCount_, 5);
    EXPECT_EQ(out.iRefused_, 1);
    EXPECT_FALSE(txtsParsePack(e.data(), 11, 5, &out)); // the offset field itself is missing
    EXPECT_FALSE(txtsParsePack(e.data(), e.size(), 6, &out));

    // Ids from 350 on are refused.
    std::vector<TXTSPACKDESC> high(1);
    high[0].first = 348;
    high[0].texts.assign(4, {1});
    const std::vector<u8> h = txtsWriteTexts(high);
    ASSERT_TRUE(txtsParsePack(h.data(), h.size(), 0, &out));
    EXPECT_EQ(out.iCount_, 2);
    EXPECT_EQ(out.iRefused_, 2);
}

TEST(TxtsFormat, EncoderPlaceholdersAndMissingCharacters) {
    const std::vector<u16> map = {0x20, 0xA0, 'A', 'B', 0xB6, '{'};
    std::vector<u16> out;
    std::string err;
    ASSERT_TRUE(txtsEncode(u"AB {18}\n{{A\u00B6", map, &out, &err)) << err;
    // 182 in the map wins over the extra glyph.
    EXPECT_EQ(out, (std::vector<u16>{2, 3, 0, 0xFFFF, 18, 0xFFFE, 5, 2, 4}));
    ASSERT_TRUE(txtsEncode(u"\u00B6", {0x20}, &out, &err));
    EXPECT_EQ(out, (std::vector<u16>{1})); // not in the map: the extra glyph after it
    EXPECT_FALSE(txtsEncode(u"C", map, &out, &err));
    EXPECT_FALSE(txtsEncode(u"{31}", map, &out, &err));
    EXPECT_FALSE(txtsEncode(u"{7", map, &out, &err));
}

} // namespace
