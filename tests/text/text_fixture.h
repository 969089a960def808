// Fixtures of the text tests: a small font whose glyphs are solid blocks,
// each in a colour of its own, and text packs, written into a temporary
// install folder; and a game on the headless platform that uses them.
#pragma once

#include "engine/types.h"
#include "tests/support/harness.h"
#include "tools/writers/font.h"
#include "tools/writers/txts.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The test map: glyph 0 ' ', glyph 1 no-break space, then '!' .. '~' (glyph
// of c = c - 0x1F), so the extra glyph 182 is index 96.
std::vector<u16> testCharMap();
u16 testGlyph(char16_t c);
constexpr u16 TEST_EXTRA_GLYPH = 96;

struct TESTFONT {
    s8 lineHeight = 20;
    s8 baseline = 16;
    s8 spaceWidth = 5;
    s8 spacing = 1;
    s8 width = 5;                 // every glyph's width unless widths says otherwise
    std::map<u16, s8> widths;
    std::map<u16, s8> heights;    // default: the line height
    std::map<u16, s8> baselines;  // default: the font's baseline
    bool tagged = false;
    std::vector<FONTCOMPOSITEDESC> composites;
};

// The colour (RGB565) in which glyph g is drawn.
u16 testGlyphColour(u16 g);
// fn entries 0, 1 and 2 of the font.
std::vector<std::vector<u8>> testFontEntries(const TESTFONT& font);

struct TESTLANG {
    s8 id = 0;
    std::string name;
    std::map<int, std::u16string> texts; // encoded with the test map ("{n}" placeholders)
};
// Packs: pack p covers the ids [first, last]; default 0-99, 100-149 ... in
// pack order 0-5, and pack 2 holds 100-199.
struct TESTPACKS {
    int first[6] = {0, 200, 100, 250, 295, 334};
    int last[6] = {99, 249, 199, 294, 333, 349};
};
std::vector<u8> testLanguageEntry(const TESTLANG& lang, const TESTPACKS& packs = TESTPACKS{});

// A temporary install folder with RES/fn0.bar and RES/txts0.bar, removed at
// the end; the game made over it, its fonts and texts loaded (language 0,
// all packs) unless told not to.
class TEXTGAME {
public:
    TEXTGAME(const TESTFONT& font, const std::vector<TESTLANG>& langs, bool load = true);
    explicit TEXTGAME(const TESTFONT& font = TESTFONT{}) : TEXTGAME(font, {}, true) {}
    ~TEXTGAME();
    GAME* operator->() const { return harness_->game(); }
    GAME* game() const { return harness_->game(); }
    CANVAS* screen() const;
    // Fills the back buffer black, with the clip on the whole screen.
    void clear() const;
    // Bounds of the pixels of one colour: false when there are none.
    bool bounds(u16 colour, i32* x0, i32* y0, i32* x1, i32* y1) const;
    bool anyNonBlack() const;
    // Saves the back buffer as a PNG (for looking at it).
    bool savePng(const std::string& path) const { return saveBufferPng(screen(), path); }
    static bool saveBufferPng(const CANVAS* canvas, const std::string& path);
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
    std::unique_ptr<HARNESS> harness_;
};

// A glyph string of the given glyph values.
GLYPHSTRING glyphs(std::initializer_list<u16> values);
// The test map's glyph string of an ASCII text.
GLYPHSTRING glyphsOf(const char* ascii);
