/*
 * Checks the lookup of Key=value options, in a text and in a file, and the helpers for numbers,
 * upper case and search. A lookup reports whether it found the key and leaves the value in the
 * caller's buffer, so the tests check both. The other helpers work on such a value afterwards.
 */
#include "engine/cfg.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct LOOKUPCASE {
    const char* name;
    // A std::string with its own length, since one case holds a zero byte in the middle of its 10
    // bytes.
    std::string text;
    const char* key;
    bool found;
    // What the buffer must hold afterwards, also when the key is not found: then it is the empty
    // string.
    const char* value;
};

} // namespace

TEST(OptionFile, LookupCases) {
    const LOOKUPCASE cases[] = {
        {"lower-case key in the file", "cheat-startcookies=250\n", "Cheat-StartCookies", true, "250"},
        {"tail of an earlier longer key", "XCheat-StartCookies=1\nCheat-StartCookies=2\n", "Cheat-StartCookies",
         true, "1"},
        {"the first of two lines wins", "A=first\r\nA=second\r\n", "a", true, "first"},
        {"blank before = breaks the match", "Key =5\n", "Key", false, ""},
        {"blank after = stays", "Key= 5 \n", "Key", true, " 5 "},
        {"value at the end without a line end", "x=1\nKey=tail", "Key", true, "tail"},
        {"CR LF ends before the CR", "Key=v\r\nnext=1", "Key", true, "v"},
        {"lone CR ends the value", "Key=v\rrest", "Key", true, "v"},
        {"empty value", "Key=\n", "Key", true, ""},
        {"empty file", "", "Key", false, ""},
        {"text after a zero byte is not seen", std::string("a=1\0Key=2\n", 10), "Key", false, ""},
        {"a value is cut to the buffer", "Key=0123456789012345678901234567890\n", "Key", true,
         "0123456789012345678"},
        {"an empty key never matches", "=x\n", "", false, ""},
    };
    for (const LOOKUPCASE& c : cases) {
        // Room for 19 characters and the terminator, which is where the long value is cut.
        char value[20];
        // Filled with 'Z' so that a missing terminator, or a buffer left alone on a failed lookup,
        // shows up in the comparison.
        std::memset(value, 'Z', sizeof value);
        bool found = cfgLookupText(c.text.data(), c.text.size(), c.key, value, sizeof value);
        EXPECT_EQ(found, c.found) << c.name;
        EXPECT_STREQ(value, c.value) << c.name;
    }
}

TEST(OptionFile, LookupInAFile) {
    TEMPDIR dir;
    dir.writeText("cheats.bar", "Cheat-WinMinigame=1\r\nANIVERSARY_SPLASH=true\r\n");
    char value[20] = "untouched";
    EXPECT_FALSE(cfgLookup(dir.file("missing.bar").c_str(), "A", value, sizeof value));
    EXPECT_STREQ(value, "untouched") << "a missing file leaves the buffer as it was";
    EXPECT_TRUE(cfgLookup(dir.file("cheats.bar").c_str(), "aniversary_splash", value, sizeof value));
    EXPECT_STREQ(cfgToUpper(value), "TRUE");
    EXPECT_FALSE(cfgLookup(dir.file("cheats.bar").c_str(), "Cheat-StartCookies", value, sizeof value));
    EXPECT_STREQ(value, "") << "a missing key empties the buffer";
    // A one-byte buffer holds only the terminator.
    char tiny[1] = {'x'};
    EXPECT_TRUE(cfgLookup(dir.file("cheats.bar").c_str(), "Cheat-WinMinigame", tiny, sizeof tiny));
    EXPECT_EQ(tiny[0], 0);
}

TEST(OptionFile, ParseInt) {
    // Leading spaces are skipped but a tab is not, and the first character that is no digit ends
    // the number, so "-5" gives 0. Overflow keeps the low 32 bits: 4294967298 - 4294967296 = 2.
    const struct {
        const char* text;
        i32 value;
    } cases[] = {
        {"  42  ", 42}, {"12ab", 12}, {"-5", 0},  {"\t7", 0}, {"", 0}, {"   ", 0},
        // Beyond 32 bits the digits wrap around.
        {"250\r\n", 250}, {"2147483647", 2147483647}, {"2147483648", INT32_MIN}, {"4294967298", 2},
        {"99999999999999999999999", -159383553},
    };
    for (const auto& c : cases) EXPECT_EQ(cfgParseInt(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(cfgParseInt(nullptr), 0);
}

TEST(OptionFile, CaseInsensitiveSearch) {
    const char* text = "abcABCaBc";
    EXPECT_EQ(cfgFindNoCase(text, "BCA"), text + 1);
    EXPECT_EQ(cfgFindNoCase(text, "cab"), text + 2);
    EXPECT_EQ(cfgFindNoCase(text, "abcd"), nullptr);
    // Unlike strstr, which returns the text itself for an empty search string.
    EXPECT_EQ(cfgFindNoCase(text, ""), nullptr);
    // An array and not a literal, because the conversion writes in place. The byte E9 is outside
    // ASCII and must stay as it is.
    char mixed[] = "tRuE\xE9";
    EXPECT_STREQ(cfgToUpper(mixed), "TRUE\xE9");
}
