// Glyph strings, narrow and wide text, the install folder and diagnostics.
#include "engine/glyphstring.h"
#include "engine/path.h"
#include "engine/strings.h"
#include "platform/headless/headless.h"

#include <gtest/gtest.h>

#include <string>

TEST(GlyphString, ConstructGetSetAndBounds) {
    hlReset();
    GLYPHSTRING s;
    s.strConstruct(3);
    EXPECT_EQ(s.iLength_, 3);
    for (i32 i = 0; i < 3; ++i) EXPECT_EQ(s.strGetAt(i), 0);
    s.strSetAt(2, 0x41);
    EXPECT_EQ(s.strGetAt(2), 0x41);
    EXPECT_TRUE(hlDebugLines().empty());
    for (i32 bad : {3, -1, INT32_MAX}) {
        s.strSetAt(bad, 7);
        EXPECT_EQ(s.strGetAt(bad), GLYPH_SKIP); // never read outside the glyphs
    }
    // Six bad calls leave three lines: the write reports the bad index, while the read returns
    // GLYPH_SKIP silently.
    ASSERT_EQ(hlDebugLines().size(), 3u);
    EXPECT_EQ(hlDebugLines()[0], "ERROR: trying to add an character outside the string");
    EXPECT_EQ(s.strGetAt(0), 0);
    EXPECT_EQ(s.strGetAt(2), 0x41);
}

TEST(GlyphString, CopyIsIndependentAndDeleteOfEmptyIsSafe) {
    GLYPHSTRING a;
    a.strConstruct(2);
    a.strSetAt(0, 5);
    GLYPHSTRING b;
    b.strCopyConstruct(a);
    b.strSetAt(0, 9);
    EXPECT_EQ(a.strGetAt(0), 5);
    EXPECT_EQ(b.strGetAt(0), 9);
    EXPECT_EQ(b.iLength_, 2);

    // Made with new because strDelete is the only thing here that releases it.
    auto* empty = new GLYPHSTRING();
    empty->strConstruct(0);
    EXPECT_TRUE(empty->pGlyphs_.empty());
    GLYPHSTRING::strDelete(empty);
    GLYPHSTRING::strDelete(nullptr);
}

TEST(WideText, ConversionsAndCat) {
    char16_t w[8];
    std::fill(std::begin(w), std::end(w), u'#');
    // The hex escape ends at z only because z is no hex digit; a letter from a to f there would be
    // read as part of it.
    sysToWide("A\xE9z", w, 8); // Latin-1: byte for code unit
    EXPECT_EQ(w[0], u'A');
    EXPECT_EQ(w[1], char16_t(0xE9));
    EXPECT_EQ(w[2], u'z');
    EXPECT_EQ(w[3], 0);
    EXPECT_EQ(w[4], u'#'); // stops after the terminator
    // Only w[0] and w[1] are written, so the z from the first conversion survives. A caller must
    // leave room for the terminator or add it.
    sysToWide("abcdef", w, 2); // no terminator when the count runs out
    EXPECT_EQ(w[2], u'z');

    char n[4];
    const char16_t src[] = {u'h', char16_t(0xE9), char16_t(0x263A), 0};
    sysToNarrow(src, n, 4);
    EXPECT_EQ(n[0], 'h');
    // The cast is needed where char is signed: there 0xE9 reads back as -23.
    EXPECT_EQ(static_cast<unsigned char>(n[1]), 0xE9);
    EXPECT_EQ(n[2], '?');
    EXPECT_EQ(n[3], 0);

    char16_t dst[8] = {0};
    sysWideCat(dst, 8, u"abc");
    EXPECT_EQ(std::u16string(dst), u"abc");
    // The size is that of the whole buffer, not of the space left: 8 units hold 7 characters and
    // the terminator, so abc takes defg and hij is dropped.
    sysWideCat(dst, 8, u"defghij"); // cut to the buffer, still terminated
    EXPECT_EQ(std::u16string(dst), u"abcdefg");
}

TEST(InstallDir, CutAtTheLastSeparator) {
    EXPECT_EQ(sysInstallDirOf("/Program Files/Game/game"), "/Program Files/Game");
    // A separator at the very start leaves an empty folder, whereas a name without any separator
    // comes back whole.
    EXPECT_EQ(sysInstallDirOf("/game"), "");
    EXPECT_EQ(sysInstallDirOf("game"), "game");
    EXPECT_EQ(sysInstallDirOf(""), "");
    hlReset();
    hlSetProgramPath("/opt/glimbo/bin/glimbo");
    EXPECT_EQ(sysGetInstallDir(), "/opt/glimbo/bin");
    EXPECT_EQ(sysInstallPath("RES/%s%d.bar", "s", 12), "/opt/glimbo/bin/RES/s12.bar");
    // With the program in the root the folder is empty, and the slash put before the formatted
    // name still gives an absolute path.
    hlSetProgramPath("/glimbo");
    EXPECT_EQ(sysInstallPath("save"), "/save");
    hlReset();
}

TEST(DebugPrint, FormatsOneLineAndCutsLongOnes) {
    hlReset();
    sysDebugPrint("iMenuItemsVisible_%d", 4);
    ASSERT_EQ(hlDebugLines().size(), 1u);
    EXPECT_EQ(hlDebugLines()[0], "iMenuItemsVisible_4");
    std::string longText(2000, 'x');
    sysDebugPrint("%s", longText.c_str());
    ASSERT_EQ(hlDebugLines().size(), 2u);
    // The long message stays one line of 511 characters; the rest is dropped, not carried into a
    // further line.
    EXPECT_EQ(hlDebugLines()[1].size(), 511u);
    hlReset();
}
