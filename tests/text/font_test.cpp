// Fonts: loading, selecting, one-line drawing with every anchor, measuring,
// composite glyphs and clipping, on a font of solid coloured blocks.
#include "engine/canvas.h"
#include "tests/text/text_fixture.h"

#include <gtest/gtest.h>

namespace {

const u16 A = testGlyph(u'A'), B = testGlyph(u'B'), D = testGlyph(u'D');

TEST(Font, LoadsIntoSlotZeroAndSelects) {
    TEXTGAME t;
    EXPECT_EQ(t->iFont_, 0);
    EXPECT_EQ(t->iFontGlyphCount_, 97);
    EXPECT_EQ(t->iFontHeight_, 20);
    EXPECT_EQ(t->iFontBaseline_, 16);
    EXPECT_EQ(t->iFontSpacing_, 1);
    ASSERT_TRUE(t->apFontSheet_[0]);
    EXPECT_FALSE(t->apFontSheet_[1]);
    // Loading again does nothing; selecting the font again changes only the spacing.
    PALIMAGE* sheet = t->pFontSheet_;
    t->txtLoadFont(0);
    t->txtSetFont(0, 4);
    EXPECT_EQ(t->pFontSheet_, sheet);
    EXPECT_EQ(t->iFontSpacing_, 4);
    t->txtSelectFont(0);
    EXPECT_EQ(t->iFontSpacing_, 1);
    // Slot 1 has no data in the set: it stays unloaded and cannot be selected.
    t->txtLoadFont(1);
    t->txtSelectFont(1);
    EXPECT_EQ(t->iFont_, 0);
    EXPECT_FALSE(t->apFontSheet_[1]);
    // A freed current font stays the current slot, but it cannot be selected
    // again nor drawn from.
    t->txtFreeFont(0);
    EXPECT_EQ(t->iFont_, 0);
    t->txtSetFont(0, 3);
    EXPECT_EQ(t->iFontSpacing_, 1);
    EXPECT_EQ(t->pFontSheet_, nullptr);
    t.clear();
    GLYPHSTRING s = glyphsOf("AB");
    t->txtDrawGlyphRange(t.screen(), &s, 10, 10, 0, 1, 0);
    EXPECT_FALSE(t.anyNonBlack());
}

TEST(Font, MeasuringCountsTheWidestLineLessOneSpacing) {
    TESTFONT f;
    f.widths = {{A, 7}, {B, 3}, {D, 4}};
    f.spaceWidth = 3;
    TEXTGAME t(f);
    const i32 s = 1;
    GLYPHSTRING abnd = glyphs({A, B, GLYPH_NEWLINE, D});
    EXPECT_EQ(t->txtGetGlyphStringWidth(&abnd), std::max(7 + 3 + 2 * s, 4 + s) - s);
    GLYPHSTRING skip = glyphs({A, GLYPH_SKIP, B});
    EXPECT_EQ(t->txtGetGlyphStringWidth(&skip), 7 + 3 + s);
    GLYPHSTRING empty;
    EXPECT_EQ(t->txtGetGlyphStringWidth(&empty), -s);
    EXPECT_EQ(t->txtMeasureGlyphRange(&abnd, 2, 1), -s);
    EXPECT_EQ(t->txtMeasureGlyphRange(nullptr, 0, 3), -s);
    // Glyph 0 has the space width even though its record says 5...
    GLYPHSTRING space = glyphs({0});
    EXPECT_EQ(t->txtGetGlyphStringWidth(&space), 3);
    // ...and a glyph value outside the font measures nothing.
    GLYPHSTRING bad = glyphs({A, 5000, A});
    EXPECT_EQ(t->txtGetGlyphStringWidth(&bad), 7 + 0 + 7 + 3 * s - s);
}

TEST(Font, AnchorsPlaceTheMeasuredText) {
    TESTFONT f;
    f.spacing = 0;
    f.width = 10; // "ABCD" is 40 wide
    TEXTGAME t(f);
    GLYPHSTRING s = glyphsOf("ABCD");
    struct CASE { i32 flags; i32 left; i32 top; };
    // x = 100, y = 200; line height 20, baseline 16, glyphs of full height.
    const CASE cases[] = {
        {0, 100, 200},
        {0x10 | 0x40, 100, 200},
        {0x20, 60, 200},
        {0x4, 80, 200},
        {0x24, 80, 200},       // the first horizontal flag (4) wins
        {0x100, 100, 184},     // the glyphs sit on y itself
        {0x80, 100, 180},
        {0x8, 100, 190},
        {0x188, 100, 184},     // baseline before bottom before centre
        {0x4 | 0x8, 80, 190},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.flags);
        for (bool span : {false, true}) {
            t.clear();
            if (span) t->txtDrawGlyphSpan(t.screen(), &s, 0, 3, 100, 200, c.flags);
            else t->txtDrawGlyphRange(t.screen(), &s, 100, 200, 0, 3, c.flags);
            i32 x0, y0, x1, y1;
            ASSERT_TRUE(t.bounds(testGlyphColour(A), &x0, &y0, &x1, &y1));
            EXPECT_EQ(x0, c.left);
            EXPECT_EQ(y0, c.top);
            ASSERT_TRUE(t.bounds(testGlyphColour(testGlyph(u'D')), &x0, &y0, &x1, &y1));
            // The measured width equals the drawn extent.
            EXPECT_EQ(x1 + 1 - c.left, t->txtGetGlyphStringWidth(&s));
            EXPECT_EQ(y1 - y0 + 1, 20);
        }
    }
}

TEST(Font, LineBreakAdvancesOneSpaceAndSkipTakesNoRoom) {
    TESTFONT f;
    f.spacing = 2;
    TEXTGAME t(f);
    GLYPHSTRING s = glyphs({A, GLYPH_NEWLINE, GLYPH_SKIP, B});
    t.clear();
    t->txtDrawGlyphRange(t.screen(), &s, 10, 10, 0, 3, 0);
    i32 x0, y0, x1, y1;
    ASSERT_TRUE(t.bounds(testGlyphColour(B), &x0, &y0, &x1, &y1));
    EXPECT_EQ(x0, 10 + 5 + 2 + 5); // A and its spacing, then the space width
}

TEST(Font, RangesOutsideTheStringDrawNothing) {
    TEXTGAME t;
    GLYPHSTRING s = glyphsOf("AB");
    const i32 ranges[][2] = {{0, 2}, {2, 2}, {1, 0}, {-1, 1}, {0, -1}};
    for (const auto& r : ranges) {
        t.clear();
        t->txtDrawGlyphRange(t.screen(), &s, 10, 10, r[0], r[1], 0);
        EXPECT_FALSE(t.anyNonBlack()) << r[0] << ".." << r[1];
    }
    t->txtDrawGlyphRange(t.screen(), nullptr, 10, 10, 0, 0, 0);
    EXPECT_FALSE(t.anyNonBlack());
}

TEST(Font, GlyphsAreCutAtTheClipWhichIsRestored) {
    TEXTGAME t;
    GLYPHSTRING s = glyphsOf("AB");
    t.clear();
    t.screen()->gfxSetClip(12, 0, 100, 14);
    t->txtDrawGlyphRange(t.screen(), &s, 10, 10, 0, 1, 0);
    EXPECT_EQ(t.screen()->gfxGetClipX(), 12);
    EXPECT_EQ(t.screen()->gfxGetClipW(), 100);
    EXPECT_EQ(t.screen()->gfxGetClipH(), 14);
    i32 x0, y0, x1, y1;
    ASSERT_TRUE(t.bounds(testGlyphColour(A), &x0, &y0, &x1, &y1));
    EXPECT_EQ(x0, 12);
    EXPECT_EQ(x1, 14);
    EXPECT_EQ(y0, 10);
    EXPECT_EQ(y1, 13);
    // B was drawn from its own column of the sheet only.
    ASSERT_TRUE(t.bounds(testGlyphColour(B), &x0, &y0, &x1, &y1));
    EXPECT_EQ(x0, 16);
    EXPECT_EQ(x1, 20);
}

TEST(Font, InvisibleGlyphsStillAdvanceThePen) {
    TESTFONT f;
    f.widths = {{A, 6}};
    f.heights = {{A, 0}, {B, 0}};
    f.widths[B] = 4;
    TEXTGAME t(f);
    t.clear();
    GLYPHSTRING s = glyphs({A, B, D});
    t->txtDrawGlyphRange(t.screen(), &s, -8, 10, 0, 2, 0);
    i32 x0, y0, x1, y1;
    ASSERT_TRUE(t.bounds(testGlyphColour(D), &x0, &y0, &x1, &y1));
    EXPECT_EQ(x0, -8 + 7 + 5);
    EXPECT_FALSE(t.bounds(testGlyphColour(A), &x0, &y0, &x1, &y1));
    // Far off the screen nothing is drawn, and nothing breaks.
    t.clear();
    t->txtDrawGlyphRange(t.screen(), &s, 2000000000, -2000000000, 0, 2, 0x100);
    EXPECT_FALSE(t.anyNonBlack());
}

TEST(Font, CompositeGlyphsDrawTheirComponents) {
    TESTFONT f;
    f.tagged = true;
    f.spacing = 0;
    FONTCOMPOSITEDESC c;
    c.glyph = testGlyph(u'Z');
    c.width = 9;
    c.part[0] = A;
    c.part[1] = B;
    c.dx[0] = 7; // not used when the second offset is negative
    c.dx[1] = -3;
    c.dy[0] = 2;
    FONTCOMPOSITEDESC self = c; // contains itself: stops at the depth limit
    self.glyph = testGlyph(u'Y');
    self.part[0] = testGlyph(u'Y');
    self.part[1] = D;
    self.dx[1] = 1;
    f.composites = {c, self};
    TEXTGAME t(f);
    t.clear();
    GLYPHSTRING s = glyphsOf("ZC");
    t->txtDrawGlyphRange(t.screen(), &s, 50, 100, 0, 1, 0x100);
    i32 x0, y0, x1, y1;
    ASSERT_TRUE(t.bounds(testGlyphColour(B), &x0, &y0, &x1, &y1));
    EXPECT_EQ(x0, 50); // the second component at the pen
    ASSERT_TRUE(t.bounds(testGlyphColour(A), &x0, &y0, &x1, &y1));
    EXPECT_EQ(x0, 53); // the first three pixels right of it
    EXPECT_EQ(y0, 100 - 16 + 2);
    ASSERT_TRUE(t.bounds(testGlyphColour(testGlyph(u'C')), &x0, &y0, &x1, &y1));
    EXPECT_EQ(x0, 59); // the next glyph after the composite's width 9
    t.clear();
    GLYPHSTRING y = glyphsOf("Y");
    t->txtDrawGlyphRange(t.screen(), &y, 50, 100, 0, 0, 0);
    EXPECT_TRUE(t.bounds(testGlyphColour(D), &x0, &y0, &x1, &y1));
}

} // namespace
