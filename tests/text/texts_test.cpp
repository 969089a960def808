// Text packs and languages: loading, templates with defaults and run-time
// variables, language switching, and texts that are missing or damaged.
#include "platform/headless/headless.h"
#include "shell/shell.h"
#include "tests/text/text_fixture.h"
#include "tools/writers/packfile.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

std::u16string wide(GAME* g, i32 id) { return g->txtGetWideText(id); }

size_t countLines(const std::string& line) {
    const auto& lines = hlDebugLines();
    return size_t(std::count(lines.begin(), lines.end(), line));
}

TESTLANG english() {
    TESTLANG l{0, "English", {}};
    l.texts[3] = u"Hello";
    l.texts[102] = u"Need {18} more";
    l.texts[107] = u"Paused";
    l.texts[113] = u"OK";
    l.texts[115] = u"Up";
    l.texts[120] = u"Fire";
    l.texts[130] = u"[{0}|{1}|{8}|{5}|{17}|{15}]";
    l.texts[131] = u"{6}{13}{14}{20}{23}{24}{25}{26}";
    l.texts[132] = u"{28}";
    l.texts[140] = u"{16}{18}{29}{30}";
    l.texts[260] = u"far {18}";
    return l;
}

TEST(Texts, LoadsPacksAndLanguages) {
    TESTLANG fr{2, "Francais", {{3, u"Bonjour"}}};
    TESTLANG de{3, "Deutsch", {{3, u"Hallo"}}};
    TEXTGAME t(TESTFONT{}, {english(), fr, de});
    EXPECT_EQ(t->iTxtLanguageCount_, 3);
    // Ids 0, 2 and 3: four name places, place 1 empty.
    ASSERT_EQ(t->papTxtLanguageNames_.size(), 4u);
    EXPECT_FALSE(t->papTxtLanguageNames_[1]);
    EXPECT_EQ(t->txtGetLanguageAt(1), 2);
    EXPECT_EQ(t->txtGlyphsToWide(t->papTxtLanguageNames_[2].get()), u"Francais");
    // Positions outside the list count as none.
    EXPECT_EQ(t->txtGetLanguageAt(3), -1);
    EXPECT_EQ(t->txtGetLanguageAt(-1), -1);
    EXPECT_EQ(wide(t.game(), 3), u"Hello");
    EXPECT_EQ(wide(t.game(), 107), u"Paused");
    EXPECT_EQ(t->asTxtPackLanguage_[0], 0);
    EXPECT_EQ(t->asTxtPackFirst_[2], 100);
    EXPECT_EQ(t->asTxtPackCount_[2], 100);

    t->txtUnloadAllPacks();
    t->txtSetLanguage(t->txtGetLanguageAt(1));
    t->txtLoadAllPacks();
    EXPECT_EQ(t->byTxtLanguage_, 2);
    EXPECT_EQ(wide(t.game(), 3), u"Bonjour");
    // A language the set cannot hold falls back to the first of the list.
    t->txtUnloadAllPacks();
    t->txtSetLanguage(t->txtGetLanguageAt(7));
    EXPECT_EQ(t->byTxtLanguage_, 0);
}

// A language of the list whose texts the set lacks falls back to the first
// of the list too, and shows its texts.
TEST(Texts, ALanguageWithoutItsTextsFallsBackToTheFirst) {
    TESTLANG fr{2, "Francais", {{3, u"Bonjour"}}};
    TEXTGAME t(TESTFONT{}, {english(), fr});
    // The list names German (id 3) too, whose entry 4 is empty.
    std::vector<std::vector<u8>> entries(6);
    entries[0] = txtsWriteLanguageList({{0, "English"}, {2, "Francais"}, {3, "Deutsch"}});
    entries[1] = testLanguageEntry(english());
    entries[3] = testLanguageEntry(fr);
    packWriteFile(t.dir() + "/RES/txts0.bar", entries);
    t->txtLoadLanguages();
    ASSERT_EQ(t->txtGetLanguageAt(2), 3);
    t->txtUnloadAllPacks();
    t->txtSetLanguage(t->txtGetLanguageAt(2));
    t->txtLoadAllPacks();
    EXPECT_EQ(t->byTxtLanguage_, 0);
    EXPECT_EQ(wide(t.game(), 3), u"Hello");
    // A language whose texts are there is taken as it is.
    t->txtUnloadAllPacks();
    t->txtSetLanguage(2);
    t->txtLoadAllPacks();
    EXPECT_EQ(wide(t.game(), 3), u"Bonjour");
}

// Wrapping a text while its pack is unloaded gives no lines; once the pack is
// loaded again the text is wrapped anew.
TEST(Texts, ReloadingAPackDropsTheLayoutsMadeWithoutIt) {
    TEXTGAME t(TESTFONT{}, {english()});
    const i32 lines = t->txtCountLines(3, 200);
    ASSERT_GT(lines, 0);
    t->txtUnloadPack(0);
    EXPECT_EQ(t->txtCountLines(3, 200), 0);
    t->txtLoadPack(0);
    EXPECT_EQ(t->txtCountLines(3, 200), lines);
    // Drawn, it shows its glyphs.
    t.clear();
    t->txtDrawTextWrapped(t.screen(), 3, 0, 0, 200, 100, 0, 0);
    EXPECT_TRUE(t.anyNonBlack());
}

TEST(Texts, PackIsReadOnceAndPauseDetectionIsAnnouncedOnce) {
    hlClearDebugLines();
    TEXTGAME t(TESTFONT{}, {english()});
    EXPECT_EQ(countLines("Text packs loaded."), 6u);
    EXPECT_EQ(countLines("First text pack loaded: pause detection enabled"), 1u);
    EXPECT_EQ(t->bTxtPackLoaded_, 1);
    // Loading again in the same language reads nothing: only its first line.
    hlClearDebugLines();
    t->txtLoadPack(2);
    EXPECT_EQ(countLines("byTxtLanguage_=0"), 1u);
    EXPECT_EQ(countLines("Text packs loaded."), 0u);
    // After unloading it reads again; the first-load line stays once per run.
    t->txtUnloadPack(2);
    EXPECT_EQ(wide(t.game(), 107), u"");
    t->txtLoadPack(2);
    EXPECT_EQ(countLines("Text packs loaded."), 1u);
    EXPECT_EQ(countLines("First text pack loaded: pause detection enabled"), 0u);
    EXPECT_EQ(wide(t.game(), 107), u"Paused");
}

TEST(Texts, TemplatesExpandWithDefaultsAndRunTimeVariables) {
    TEXTGAME t(TESTFONT{}, {english()});
    std::memcpy(g_aVersion, u"1.2.3", 12);
    std::memcpy(g_aInternalVersion, u"r77", 8);
    EXPECT_EQ(t->iTxtTemplateCount_, 6);
    EXPECT_FALSE(t->papTxtTexts_[102]); // a template is not in the text table
    // Variable 18 is empty by default, and the default then stays its value.
    EXPECT_EQ(wide(t.game(), 102), u"Need  more");
    ASSERT_TRUE(t->papTxtVariables_[18]);
    EXPECT_EQ(t->papTxtVariables_[18]->iLength_, 0);
    t->txtSetVariableString(18, u"123");
    EXPECT_EQ(wide(t.game(), 102), u"Need 123 more");
    EXPECT_EQ(wide(t.game(), 260), u"far 123");
    t->txtSetVariableString(18, u"9");
    EXPECT_EQ(wide(t.game(), 102), u"Need 9 more");
    // The defaults: copies of plain texts, fixed strings, the version lines,
    // the extra symbol.
    EXPECT_EQ(wide(t.game(), 130), u"[OK|Up|Up|Fire|\u00B6|1.2.3\nInternal-Version: r77]");
    EXPECT_EQ(t->papTxtVariables_[17]->pGlyphs_[0], TEST_EXTRA_GLYPH);
    EXPECT_EQ(wide(t.game(), 131), u"N/A*#013QP");
    EXPECT_EQ(wide(t.game(), 132), u"W, E, R, S, D, F, Z, X, C");
    EXPECT_EQ(wide(t.game(), 140), u"9");
    // A string that does not convert leaves the variable at its default.
    t->txtSetVariableString(18, u"\u00E9");
    EXPECT_EQ(wide(t.game(), 102), u"Need  more");
    std::memset(g_aVersion, 0, sizeof g_aVersion);
    std::memset(g_aInternalVersion, 0, sizeof g_aInternalVersion);
}

TEST(Texts, SettingTheLanguageDropsTemplatesAndVariables) {
    TEXTGAME t(TESTFONT{}, {english()});
    t->txtSetVariableString(18, u"5");
    (void)t->txtGetText(102);
    t->txtUnloadAllPacks();
    EXPECT_EQ(t->iTxtTemplateCount_, 6); // unloading keeps the templates registered
    t->txtSetLanguage(0);
    EXPECT_EQ(t->iTxtTemplateCount_, 0);
    EXPECT_FALSE(t->papTxtVariables_[18]);
    t->txtLoadPack(0);
    t->txtLoadPack(3);
    EXPECT_EQ(t->iTxtTemplateCount_, 1);
    EXPECT_EQ(t->psTxtTemplateIds_[0], 260); // the first template loaded takes place 0
    EXPECT_EQ(wide(t.game(), 260), u"far ");
}

TEST(Texts, MissingAndDamagedTextsNeverCrash) {
    TEXTGAME t(TESTFONT{}, {english()});
    hlClearDebugLines();
    // Neither loaded nor a template: an empty text and one debug line.
    t->txtUnloadPack(0);
    for (i32 id : {5, -1, 350, 100000}) {
        GLYPHSTRINGPTR s = t->txtGetText(id);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->iLength_, 0);
    }
    EXPECT_EQ(hlDebugLines().size(), 4u);
    EXPECT_EQ(t->txtGetTextWidth(5), -1);
    EXPECT_TRUE(t->txtDrawTextWrapped(t.screen(), 5, 0, 0, 100, 100, 0, 0xC));
    t->txtSetVariableString(31, u"x");
    t->txtSetVariableString(-1, u"x");

    // Placeholders naming no variable, or cut off at the end, stand for nothing;
    // glyphs outside the font convert to U+FFFD.
    GLYPHSTRING bad = glyphs({testGlyph(u'a'), 0xFFFF, 40, testGlyph(u'b'), 0xFFFF});
    std::vector<TXTSPACKDESC> packs(6);
    packs[0].first = 10;
    packs[0].texts = {bad.pGlyphs_, {testGlyph(u'c'), 4000}};
    const std::vector<u8> e = txtsWriteTexts(packs);
    ASSERT_TRUE(t->txtLoadPackData(0, e.data(), e.size()));
    EXPECT_EQ(wide(t.game(), 10), u"ab");
    EXPECT_EQ(wide(t.game(), 11), u"c\uFFFD");

    // More than 64 templates: the rest are refused, the texts stay empty.
    packs[0].first = 0;
    packs[0].texts.assign(70, {0xFFFF, 1});
    const std::vector<u8> many = txtsWriteTexts(packs);
    t->txtSetLanguage(0);
    ASSERT_TRUE(t->txtLoadPackData(0, many.data(), many.size()));
    EXPECT_EQ(t->iTxtTemplateCount_, 64);
    EXPECT_EQ(t->txtGetText(69)->iLength_, 0);
}

TEST(Texts, DefaultsThatCannotConvertAreEmpty) {
    // A map without '/': "N/A" does not convert, and the text is still whole.
    TEXTGAME t(TESTFONT{}, {english()});
    t->pFontCharCodes_[testGlyph(u'/')] = u'~';
    EXPECT_EQ(wide(t.game(), 131), u"*#013QP");
}

// The texts the defaults come from are taken only as plain texts: one of them
// that is itself a template, even one holding the very variable it gives
// the default of, gives an empty default and expands without end nowhere.
TEST(Texts, ADefaultIsNeverTakenFromATemplate) {
    TESTLANG l = english();
    l.texts[113] = u"{0}?";  // variable 0's own text
    l.texts[115] = u"{1}!";  // variables 1 and 8 come from text 115
    l.texts[116] = u"{20}."; // variable 2 from a template of another variable
    l.texts[141] = u"<{8}|{2}>";
    TEXTGAME t(TESTFONT{}, {l});
    EXPECT_EQ(wide(t.game(), 113), u"?");
    EXPECT_EQ(wide(t.game(), 115), u"!");
    EXPECT_EQ(wide(t.game(), 141), u"<|>");
    EXPECT_EQ(wide(t.game(), 116), u"0.");
}

TEST(Texts, MissingFilesLeaveNoTextsButAWorkingGame) {
    TEXTGAME t(TESTFONT{}, {english()}, false);
    std::filesystem::remove(t.dir() + "/RES/txts0.bar");
    std::filesystem::remove(t.dir() + "/RES/fn0.bar");
    t->txtInitFonts();
    t->txtLoadFont(0);
    t->txtSelectFont(0);
    t->txtInitTexts();
    t->txtLoadLanguages();
    t->txtSetLanguage(t->txtGetLanguageAt(0));
    t->txtLoadAllPacks();
    EXPECT_EQ(t->iFont_, -1);
    EXPECT_EQ(t->iTxtLanguageCount_, 0);
    EXPECT_EQ(wide(t.game(), 107), u"");
    EXPECT_FALSE(t->txtConvertToFontFormat(u"A"));
    t.clear();
    EXPECT_TRUE(t->txtDrawTextWrapped(t.screen(), 107, 5, 0, 470, 780, 0, 0xC));
    t->txtDrawString(t.screen(), u"A", 0, 0, 0);
    EXPECT_FALSE(t.anyNonBlack());
    t->txtFreeTexts();
    t->txtFreeFonts();
}

} // namespace
