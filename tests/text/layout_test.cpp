// Text layout: conversions, line breaking, the layout cache and wrapped
// drawing in a box.
#include "engine/canvas.h"
#include "platform/headless/headless.h"
#include "tests/text/text_fixture.h"

#include <gtest/gtest.h>

namespace {

// The lines of a record as (last glyph, width) pairs.
std::vector<std::pair<i32, i32>> linesOf(const LINEBREAKS& r) {
    std::vector<std::pair<i32, i32>> out;
    for (size_t k = 5; k + 1 < r.size(); k += 2) out.emplace_back(r[k], r[k + 1]);
    return out;
}

TEST(Layout, ConversionBetweenWideAndGlyphStrings) {
    TEXTGAME t;
    GLYPHSTRINGPTR s = t->txtConvertToFontFormat(u"Hi\nthere \u00A0\u00B6");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->iLength_, 11);
    EXPECT_EQ(s->pGlyphs_[2], GLYPH_NEWLINE);
    EXPECT_EQ(s->pGlyphs_[8], 0);
    EXPECT_EQ(s->pGlyphs_[9], 1);
    EXPECT_EQ(s->pGlyphs_[10], TEST_EXTRA_GLYPH); // found among the whole glyph count
    EXPECT_EQ(t->txtGlyphsToWide(s.get()), u"Hi\nthere \u00A0\u00B6");
    // Glyphs to wide and back give the same glyphs.
    GLYPHSTRING all;
    all.strConstruct(t->iFontGlyphCount_);
    for (i32 g = 0; g < t->iFontGlyphCount_; ++g) all.pGlyphs_[size_t(g)] = u16(g);
    const std::u16string w = t->txtGlyphsToWide(&all);
    EXPECT_EQ(t->txtConvertToFontFormat(w.c_str(), i32(w.size()))->pGlyphs_, all.pGlyphs_);
    EXPECT_EQ(t->txtGlyphsToWide(nullptr), u"");
    EXPECT_EQ(t->txtConvertToFontFormat(u"")->iLength_, 0);
    EXPECT_EQ(t->txtConvertToFontFormat(u"ABC", 2)->iLength_, 2);
    EXPECT_EQ(t->txtConvertToFontFormat(u"ABC", 0)->iLength_, 0);

    hlClearDebugLines();
    EXPECT_FALSE(t->txtConvertToFontFormat(u"ab\u20ACc"));
    const std::vector<std::string> alert = {"-- FONT::txtConvertToFontFormat Alert! --", "Character not found.",
                                            "strString = ab?c", "Character is 8364 at pos 2", ""};
    EXPECT_EQ(hlDebugLines(), alert);
    // Such a string draws nothing and measures 0.
    t.clear();
    t->txtDrawString(t.screen(), u"ab\u20ACc", 10, 10, 0);
    EXPECT_FALSE(t.anyNonBlack());
    EXPECT_EQ(t->txtGetStringWidth(u"ab\u20ACc"), 0);
    EXPECT_EQ(t->txtMeasureString(u"AB"), 11);
    // A glyph string is drawn whole, its last glyph too.
    const GLYPHSTRING ab = glyphsOf("AB");
    t.clear();
    t->txtDrawGlyphString(t.screen(), &ab, 10, 10, 0);
    i32 x0, y0, x1, y1;
    EXPECT_TRUE(t.bounds(testGlyphColour(testGlyph(u'A')), &x0, &y0, &x1, &y1));
    EXPECT_TRUE(t.bounds(testGlyphColour(testGlyph(u'B')), &x0, &y0, &x1, &y1));
}

TEST(Layout, LineBreaking) {
    TESTFONT f; // widths 5, spacing 1, space 5
    TEXTGAME t(f);
    const u16 A = testGlyph(u'A');
    struct CASE {
        const char* name;
        GLYPHSTRING text;
        i32 width;
        std::vector<std::pair<i32, i32>> lines;
    };
    const CASE cases[] = {
        // 3 x 6 = 18 = 17 + 1 fits, a fourth glyph does not.
        {"three per line", glyphsOf("AAAAAAA"), 17, {{2, 17}, {5, 17}, {6, 5}}},
        // A, B, space, D fit; the line ends at the space with A, B and two spacings.
        {"at a space", glyphsOf("AB DE"), 23, {{2, 12}, {4, 11}}},
        {"at a line break", glyphsOf("AB\nD"), 100, {{2, 12}, {3, 6}}},
        {"a long word breaks inside", glyphsOf("AAAA AAAAAAAA"), 29, {{4, 24}, {9, 29}, {12, 17}}},
        {"over-wide first glyph", glyphs({testGlyph(u'W')}), 4, {{-1, -1}, {0, 5}}},
        {"the extra glyph breaks too", glyphs({A, A, TEST_EXTRA_GLYPH, A, A}), 20, {{2, 12}, {4, 11}}},
        {"the no-break space does not", glyphs({A, A, 1, A, A}), 20, {{2, 17}, {4, 11}}},
        {"empty", GLYPHSTRING{}, 50, {}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const LINEBREAKS r = t->txtBreakLines(&c.text, c.width);
        ASSERT_GE(r.size(), 5u);
        EXPECT_EQ(r[0], i32(r.size()));
        EXPECT_EQ(r[1], -1);
        EXPECT_EQ(r[2], c.width);
        EXPECT_EQ(r[3], 1);
        EXPECT_EQ(r[4], 0);
        EXPECT_EQ(linesOf(r), c.lines);
        EXPECT_LE(r.size(), size_t(2 * c.text.iLength_ + 7));
    }
}

TEST(Layout, CacheKeepsFiveRecordsByTextId) {
    TESTLANG l{0, "English", {}};
    for (int id = 20; id < 27; ++id) l.texts[id] = u"Some text to wrap";
    TEXTGAME t(TESTFONT{}, {l});
    const LINEBREAKS* r = t->txtLayoutText(20, 50);
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)[1], 20);
    EXPECT_EQ(t->txtLayoutText(20, 50), r); // reused
    EXPECT_EQ(t->txtCountLines(20, 50), 3);
    // The same id at another width, spacing or font replaces its record in place.
    EXPECT_EQ(t->txtCountLines(20, 500), 1);
    EXPECT_EQ(t->txtFindLayoutSlot(20, false), 0);
    t->txtSetFont(0, 3);
    EXPECT_EQ((*t->txtLayoutText(20, 500))[3], 3);
    t->txtSelectFont(0);
    // Six ids fill the five places and then replace place 0, then place 1.
    for (int id = 21; id < 25; ++id) t->txtLayoutText(id, 50);
    for (int p = 0; p < 5; ++p) EXPECT_EQ((*t->apTxtLayoutCache_[p])[1], 20 + p);
    t->txtLayoutText(25, 50);
    EXPECT_EQ(t->txtFindLayoutSlot(25, false), 0);
    t->txtLayoutText(26, 50);
    EXPECT_EQ(t->txtFindLayoutSlot(26, false), 1);
    EXPECT_EQ(t->txtFindLayoutSlot(20, false), -1);
    // A free place is taken before any record is given up, place 0 too.
    t->txtDropLayoutSlot(0);
    t->txtLayoutText(20, 50);
    EXPECT_EQ(t->txtFindLayoutSlot(20, false), 0);
    EXPECT_EQ(t->txtFindLayoutSlot(22, false), 2);
    // Unloading a pack drops its records; so does setting the language.
    t->txtUnloadPack(0);
    EXPECT_EQ(t->txtFindLayoutSlot(26, false), -1);
    t->txtLoadPack(0);
    t->txtLayoutText(26, 50);
    t->txtUnloadAllPacks();
    t->txtLayoutText(26, 50);
    t->txtSetLanguage(0);
    for (auto& p : t->apTxtLayoutCache_) EXPECT_FALSE(p);
    // Places outside the cache are ignored.
    t->txtDropLayoutSlot(-1);
    t->txtDropLayoutSlot(5);
}

TEST(Layout, ExpandingATemplateAgainDropsItsRecord) {
    TESTLANG l{0, "English", {{40, u"Cookies: {18}"}}};
    TEXTGAME t(TESTFONT{}, {l});
    EXPECT_EQ(t->txtCountLines(40, 50), 1);
    t->txtSetVariableString(18, u"123456789012345678");
    EXPECT_EQ(t->txtCountLines(40, 50), 4);
}

class WRAPPED : public ::testing::Test {
protected:
    // Lines of one glyph each ("A\nB\n..."), pitch 20 (line height 20).
    void draw(i32 lines, i32 flags, i32 firstLine, bool* result, i32 h = 100) {
        std::string s;
        for (i32 k = 0; k < lines; ++k) s += std::string(k ? "\n" : "") + char('A' + k);
        text = glyphsOf(s.c_str());
        t.clear();
        *result = t->txtDrawGlyphStringWrapped(t.screen(), &text, 100, 200, 60, h, firstLine, flags);
    }
    // Top of line k's glyph, -1 when it was not drawn.
    i32 topOf(i32 k, i32* left = nullptr) {
        i32 x0, y0, x1, y1;
        if (!t.bounds(testGlyphColour(testGlyph(char16_t('A' + k))), &x0, &y0, &x1, &y1)) return -1;
        if (left) *left = x0;
        return y0;
    }
    TEXTGAME t;
    GLYPHSTRING text;
};

TEST_F(WRAPPED, CentredInTheBox) {
    bool done = false;
    draw(3, 0xC, 0, &done);
    EXPECT_TRUE(done);
    i32 left = 0;
    EXPECT_EQ(topOf(0, &left), 220); // (100 - 60) / 2 below the top
    EXPECT_EQ(left, 100 + 30 - 3);   // the line's width (6: its glyph and spacing) halved
    EXPECT_EQ(topOf(2), 260);
    draw(7, 0xC, 0, &done);
    EXPECT_FALSE(done);
    EXPECT_EQ(topOf(0), 200);
    EXPECT_EQ(topOf(4), 280);
    EXPECT_EQ(topOf(5), -1);
    // Lines more than the box holds start half the box's spare part of a
    // line down: 110 high, (110 mod 20) / 2 = 5.
    draw(7, 0xC, 0, &done, 110);
    EXPECT_FALSE(done);
    EXPECT_EQ(topOf(0), 205);
    EXPECT_EQ(topOf(4), 285);
    EXPECT_EQ(topOf(5), -1);
    // Lines broken inside a word have odd widths (17 and 5), halved down:
    // each starts at 100 + 17 / 2 less half its width.
    text = glyphsOf("ABCD");
    t.clear();
    EXPECT_TRUE(t->txtDrawGlyphStringWrapped(t.screen(), &text, 100, 200, 17, 100, 0, 0x4));
    EXPECT_EQ(topOf(0, &left), 200);
    EXPECT_EQ(left, 100 + 8 - 8);
    EXPECT_EQ(topOf(3, &left), 220);
    EXPECT_EQ(left, 100 + 8 - 2);
}

TEST_F(WRAPPED, BottomOfTheBoxShowsTheLastLinesThatFit) {
    bool done = false;
    draw(7, 0x84, 0, &done);
    EXPECT_TRUE(done);
    EXPECT_EQ(topOf(1), -1);
    EXPECT_EQ(topOf(2), 200);
    EXPECT_EQ(topOf(6), 280);
    draw(2, 0x84, 0, &done);
    EXPECT_EQ(topOf(0), 260);
    // A box of negative height shows no line (and reads no line past the record).
    t.clear();
    EXPECT_TRUE(t->txtDrawGlyphStringWrapped(t.screen(), &text, 100, 200, 60, -500, 0, 0x84));
    EXPECT_FALSE(t.anyNonBlack());
}

TEST_F(WRAPPED, FirstLineAndAlignment) {
    bool done = false;
    draw(4, 0x20, 0, &done);
    i32 left = 0;
    EXPECT_EQ(topOf(0, &left), 200);
    EXPECT_EQ(left, 100 + 60 - 6);
    draw(4, 0, 2, &done);
    EXPECT_TRUE(done);
    EXPECT_EQ(topOf(1), -1);
    EXPECT_EQ(topOf(2, &left), 200);
    EXPECT_EQ(left, 100);
    // A first line before the first is the first.
    draw(4, 0, -1, &done);
    EXPECT_EQ(topOf(0), 200);
    // At or past the last line: nothing drawn, true.
    draw(4, 0, 4, &done);
    EXPECT_TRUE(done);
    EXPECT_FALSE(t.anyNonBlack());
    // The first line is drawn even in a box lower than a line.
    t.clear();
    EXPECT_FALSE(t->txtDrawGlyphStringWrapped(t.screen(), &text, 0, 0, 60, 5, 0, 0));
    EXPECT_EQ(topOf(0), 0);
    EXPECT_EQ(topOf(1), -1);
}

TEST_F(WRAPPED, GlyphWiderThanTheBoxLeavesAnEmptyLine) {
    text = glyphsOf("AB");
    t.clear();
    EXPECT_TRUE(t->txtDrawGlyphStringWrapped(t.screen(), &text, 10, 10, 3, 100, 0, 0));
    EXPECT_EQ(topOf(0), 30); // line 0 is empty
    EXPECT_EQ(topOf(1), 50);
}

} // namespace
