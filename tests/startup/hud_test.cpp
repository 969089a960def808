// Framed boxes, HUD numbers, panel positions and change popups, on fixture
// banks of solid pieces.
#include "tests/startup/fixture.h"

#include "platform/headless/headless.h"
#include "tests/support/random_range.h"

#include <climits>
#include <random>

namespace {

// Adds the box pieces and the number glyphs to the fixture, and reads drawn numbers back from the
// canvas by colour. Glyphs 0 to 9 are the digits, 10 is the minus and 11 the plus.
class HUDTEST : public GAMEFIXTURE {
public:
    void SetUp() override {
        // The base set-up must come first: putting a bank into a slot needs the game and its
        // slots.
        GAMEFIXTURE::SetUp();
        putBoxBank(this);
        std::vector<i32> w, h, ax, ay;
        std::vector<u32> c;
        for (i32 a = 0; a < 30; ++a) {
            // The glyphs start at animation 18. The 18 before them are 1 x 1 fillers that keep the
            // numbering.
            const bool glyph = a >= 18;
            w.push_back(glyph ? digitWidth(a - 18) : 1);
            h.push_back(glyph ? 12 : 1);
            ax.push_back(0);
            ay.push_back(0);
            c.push_back(glyph ? digitColour(a - 18) : 0x010101);
        }
        putBank(40, solidBank(w, h, ax, ay), solidSheet(w, h, c));
        clear();
    }
    // The glyphs met along row y from x0 to x1, as (glyph, first x) pairs.
    std::vector<std::pair<i32, i32>> glyphsOnRow(i32 y, i32 x0, i32 x1) const {
        std::vector<std::pair<i32, i32>> out;
        u16 last = 0;
        for (i32 x = x0; x < x1; ++x) {
            const u16 p = at(x, y);
            // A glyph is reported where its colour begins. Two equal glyphs side by side would
            // count as one, so the expected numbers must not repeat a digit in a row.
            if (p != last && p != 0)
                for (i32 g = 0; g < 12; ++g)
                    if (p == rgb565(digitColour(g))) out.push_back({g, x});
            last = p;
        }
        return out;
    }
};

TEST_F(HUDTEST, BoxBorderIsEdgeHeightPlusTwo) { EXPECT_EQ(game->hudGetBoxBorder(), 8); }

TEST_F(HUDTEST, BoxDrawsFillCornersBandsOutlinesHighlightAndShade) {
    const i32 x = 100, y = 100, w = 200, h = 100, e = 6;
    game->hudDrawBox(&canvas, x, y, w, h, 0x00FF00);
    EXPECT_EQ(at(x + 100, y + 50), rgb565(0x00FF00));
    EXPECT_EQ(at(x + 2, y + 2), rgb565(CORNER_TL));
    // The box ends before x + w, here 300, so x + w - 2 = 298 lies inside the 10 pixel corner at
    // 290 to 299.
    EXPECT_EQ(at(x + w - 2, y + 2), rgb565(CORNER_TR));
    EXPECT_EQ(at(x + w - 2, y + h - 2), rgb565(CORNER_BR));
    EXPECT_EQ(at(x + 2, y + h - 2), rgb565(CORNER_BL));
    // The top band, row by row, and the left band column by column.
    const u32 rows[e] = {HUD_BOX_OUTLINE, HUD_BOX_HIGHLIGHT, HUD_BOX_BAND, HUD_BOX_BAND, HUD_BOX_SHADE, HUD_BOX_OUTLINE};
    // Column x + 50 is well past the 10 pixel corner, so the edge band itself is sampled.
    for (i32 r = 0; r < e; ++r) EXPECT_EQ(at(x + 50, y + r), rgb565(rows[r])) << "row " << r;
    const u32 cols[e] = {HUD_BOX_OUTLINE, HUD_BOX_SHADE, HUD_BOX_BAND, HUD_BOX_BAND, HUD_BOX_SHADE, HUD_BOX_OUTLINE};
    for (i32 c = 0; c < e; ++c) EXPECT_EQ(at(x + c, y + 50), rgb565(cols[c])) << "column " << c;
    const u32 bottom[e] = {HUD_BOX_OUTLINE, HUD_BOX_SHADE, HUD_BOX_BAND, HUD_BOX_BAND, HUD_BOX_SHADE, HUD_BOX_OUTLINE};
    for (i32 r = 0; r < e; ++r) EXPECT_EQ(at(x + 50, y + h - e + r), rgb565(bottom[r])) << "bottom row " << r;
    // The band is 6 rows high, so row y + 6 is already fill.
    EXPECT_EQ(at(x + 50, y + e), rgb565(0x00FF00));
}

// The left edge of the top-left corner and the right edge of the top-right
// one, found on the corners' row.
std::pair<i32, i32> cornerSpan(const HUDTEST* t, i32 y) {
    // Either end stays -1 if its corner colour is not on the row. The left end is the first match
    // and the right end the last.
    i32 left = -1, right = -1;
    for (i32 x = 0; x < 480; ++x) {
        if (left < 0 && t->at(x, y) == rgb565(CORNER_TL)) left = x;
        if (t->at(x, y) == rgb565(CORNER_TR)) right = x;
    }
    return {left, right};
}

TEST_F(HUDTEST, NarrowBoxIsWidenedAroundItsCentre) {
    game->hudDrawBox(&canvas, 100, 300, 6, 4, 0x00FF00);
    // w 6 < 20: x = 100 + 3 - 10 = 93, w = 26; h 4 < 20: y = 300 + 2 - 10.
    EXPECT_EQ(cornerSpan(this, 292), std::make_pair(93, 93 + 26 - 1));
}

// The counter runs down from 6, size 0, to 0, full size. At 3 a 200 pixel box is 100 wide around x
// = 200, so its corners span 150 to 249, and its top is at 400 - 50 = 350, one above the sampled
// row.
TEST_F(HUDTEST, PopInScalesTheBox) {
    struct CASE {
        i32 counter;
        u8 mode;
        i32 left, right, row; // corner span on the given row
    } cases[] = {
        {6, 0, 190, 209, 391},  // size 0 at the centre (200, 400): corners only
        {3, 0, 150, 249, 351},  // half size around the centre
        {6, 1, -1, 9, 791},     // size 0 at the bottom-left corner of the screen
        {0, 0, 100, 299, 301},  // full size
    };
    for (const CASE& c : cases) {
        clear();
        game->hudStartBoxPopIn(c.mode);
        // Set after the start call, which picks the mode and begins a pop-in of its own, so that
        // the case's stage is the one drawn.
        game->iBoxPopIn_ = c.counter;
        game->hudDrawPopupBox(&canvas, 100, 300, 200, 200, 0x00FF00);
        auto span = cornerSpan(this, c.row);
        // In the bottom-left case the top-left corner lies off the canvas and can't be found, so
        // the right end alone is compared.
        if (c.left < 0) EXPECT_EQ(span.second, c.right) << "counter " << c.counter << " mode " << int(c.mode);
        else EXPECT_EQ(span, std::make_pair(c.left, c.right)) << "counter " << c.counter << " mode " << int(c.mode);
    }
}

// The panel returns -1 while hidden and its y, 50, once it shows. Six ticks bring the pop-in to
// full size.
TEST_F(HUDTEST, TextPanelIsHiddenWhileThePopInRuns) {
    game->hudStartBoxPopIn(0);
    for (i32 frame = 0; frame < 6; ++frame) {
        EXPECT_EQ(game->hudDrawTextPanelEx(&canvas, 10, 50, 200, 200, DRAW_TOP, false), -1) << frame;
        game->hudTickBoxPopIn();
    }
    EXPECT_EQ(game->hudDrawTextPanelEx(&canvas, 10, 50, 200, 200, DRAW_TOP, false), 50);
    // The seventh tick ends the pop-in at -1, and further ticks leave it there.
    game->hudTickBoxPopIn();
    EXPECT_EQ(game->iBoxPopIn_, -1);
    EXPECT_EQ(game->hudDrawTextPanelEx(&canvas, 10, 50, 200, 200, DRAW_TOP, false), 50);
    game->hudTickBoxPopIn();
    EXPECT_EQ(game->iBoxPopIn_, -1);
}

TEST_F(HUDTEST, MessageBoxOpensAtFullSizeInPanelColourZero) {
    // A colour other than 0 and a running pop-in are set up first, so that the test sees the
    // message box reset both.
    game->iPanelColour_ = 4;
    game->hudStartBoxPopIn(0);
    game->hudOpenMessage(7, 300, 200);
    EXPECT_FALSE(game->hudIsBoxPoppingIn());
    EXPECT_EQ(game->iPanelColour_, 0);
    ASSERT_EQ(game->piTextIds_.size(), 1u);
    EXPECT_EQ(game->piTextIds_[0], 7);
}

TEST_F(HUDTEST, TextBoxAnchorsPlaceTheWholeBox) {
    // cw 10, tw 50: RIGHT + BOTTOM spans x - tw - 2cw - 1 .. x - 1.
    game->hudDrawTextBox(&canvas, 0, 0x00FF00, nullptr, 300, 400, DRAW_RIGHT | DRAW_BOTTOM, 50);
    // The y of the box depends on its height, which the test doesn't fix, so the top is searched
    // for downwards in column 240, inside the box's span of 229 to 298.
    i32 top = -1;
    for (i32 y = 300; y < 400 && top < 0; ++y)
        if (at(240, y) != 0) top = y;
    ASSERT_GE(top, 0);
    EXPECT_EQ(cornerSpan(this, top + 1), std::make_pair(300 - 50 - 20 - 1, 300 - 1 - 1));
    clear();
    game->hudDrawTextBox(&canvas, 0, 0x00FF00, nullptr, 300, 400, DRAW_LEFT | DRAW_TOP, 50);
    EXPECT_EQ(cornerSpan(this, 401), std::make_pair(299, 299 + 70 - 1));
}

// The digit and the rest are left in two fields of the game. The known values include 2147483648
// and 4294967295, which would go wrong if the number were treated as signed: the latter is
// 429496729 * 10 + 5.
TEST_F(HUDTEST, DivMod10IsExact) {
    const std::pair<u32, std::pair<u32, u32>> known[] = {
        {0u, {0u, 0u}}, {4294967295u, {5u, 429496729u}}, {2147483648u, {8u, 214748364u}}, {10u, {0u, 1u}}};
    for (auto& [n, expect] : known) {
        game->hudDivMod10(n);
        EXPECT_EQ(std::make_pair(game->iHudDigit_, game->iHudRest_), expect) << n;
    }
    // A fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int i = 0; i < 200000; ++i) {
        const u32 n = rng();
        game->hudDivMod10(n);
        ASSERT_EQ(game->iHudDigit_, n % 10) << n;
        ASSERT_EQ(game->iHudRest_, n / 10) << n;
    }
}

// A glyph starts where the one before it ends, and glyph g is g + 4 wide. Right-aligned at 100,
// the 0 of 120 starts at 96, the 2 at 90 and the 1 at 85. With the sign asked for, zero gets a
// plus; without it, -7 is drawn as a plain 7.
TEST_F(HUDTEST, NumbersAreDrawnWithTheDigitGlyphs) {
    struct CASE {
        i32 value;
        bool sign;
        i32 flags;
        std::vector<std::pair<i32, i32>> glyphs; // (glyph, first x) along the row
    } cases[] = {
        // Right-aligned 120 at x = 100: the 0 just left of 100, then 2, then 1.
        {120, false, DRAW_RIGHT, {{1, 100 - 4 - 6 - 5}, {2, 100 - 4 - 6}, {0, 100 - 4}}},
        {0, false, 0, {{0, 100}}},
        {-7, false, 0, {{7, 100}}},
        {0, true, 0, {{11, 100}, {0, 115}}},
        {-7, true, DRAW_RIGHT, {{10, 100 - 11 - 14}, {7, 100 - 11}}},
        // The smallest integer: its magnitude in unsigned arithmetic.
        {INT_MIN, true, 0, {{10, 100}, {2, 114}, {1, 120}, {4, 125}, {7, 133}, {4, 144}, {8, 152}, {3, 164},
                           {6, 171}, {4, 181}, {8, 189}}},
    };
    for (const CASE& c : cases) {
        clear();
        game->hudDrawNumber(&canvas, c.value, 100, 50, c.sign, c.flags, 0);
        // Glyphs drawn at y = 50 are 12 high, so row 55 cuts through them.
        EXPECT_EQ(glyphsOnRow(55, 0, 480), c.glyphs) << c.value << " sign " << c.sign;
    }
}

// Along the top the slots are centred at 80, 240 and 400, less half the character width of 40:
// slot 1 gives 240 - 20 = 220. At the sides the slots stack by the panel height of 32, so slot 2
// on the left is at 32 + 64 = 96.
TEST_F(HUDTEST, PanelPositionsInBothOrientations) {
    game->iCharWidth_ = 40;
    game->iCharHeight_ = 30;
    const i32 pw = 161, ph = 32;
    struct CASE {
        i32 flags, slot, x, y;
    } cases[] = {
        {DRAW_TOP, 0, 80 - 20, 32},  {DRAW_TOP, 1, 240 - 20, 32}, {DRAW_TOP, 2, 400 - 20, 32},
        {DRAW_LEFT, 0, 3, 32},       {DRAW_LEFT, 2, 3, 32 + 64},   {DRAW_RIGHT, 1, 480 - 161 - 3, 64},
        {DRAW_BOTTOM, 1, 80 + 160 - 20, 800 - 16 - 80},           {DRAW_BOTTOM | DRAW_LEFT, 0, 3, 800 - 82 - 64},
        {0, 1, 0, 0}, // no layout flag: the origin
    };
    for (const CASE& c : cases) {
        // Starting from -99 shows that both results are written, even for the case without a
        // layout flag, which expects 0.
        i32 x = -99, y = -99;
        game->hudPanelPosition(c.slot, c.flags, 0, 0, pw, ph, 480, 800, &x, &y);
        EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.x, c.y)) << "flags " << c.flags << " slot " << c.slot;
    }
    // An odd character width shifts arithmetically.
    game->iCharWidth_ = -3;
    i32 x = 0, y = 0;
    game->hudPanelPosition(0, DRAW_TOP, 0, 0, pw, ph, 480, 800, &x, &y);
    // Shifting -3 right by one gives -2, hence 80 + 2 = 82. A division would round to -1 and give
    // 81.
    EXPECT_EQ(x, 80 + 2);
}

// Changes for the same player and counter are summed: 5 - 2 = 3. The sum is still there after 4000
// units of time and gone at 4001.
TEST_F(HUDTEST, ChangePopupsAddUpAndExpireOnTheBoardOnly) {
    game->iGameState_ = STATE_BOARD;
    game->hudAddChangePopup(1, 5, true);
    game->hudAddChangePopup(1, -2, true);
    EXPECT_EQ(game->asHudPopupDelta_[1][HUD_POPUP_COOKIES], 3);
    game->hudTickChangePopups(4000);
    EXPECT_EQ(game->asHudPopupDelta_[1][HUD_POPUP_COOKIES], 3);
    game->hudTickChangePopups(1);
    EXPECT_EQ(game->asHudPopupDelta_[1][HUD_POPUP_COOKIES], 0);

    game->hudAddChangePopup(2, 1, false);
    game->iGameState_ = STATE_MINIGAME;
    // Outside the board time does not count, so even 10000 leaves the popup in place.
    game->hudTickChangePopups(10000);
    EXPECT_EQ(game->asHudPopupDelta_[2][HUD_POPUP_PCOOKIES], 1);
    game->hudAddChangePopup(7, 1, false); // no such player: nothing
}

} // namespace

// The panel colour is one of the six of the table, drawn as the text panel's
// fill: a draw of 0 to 5 picks it, one past 5 wraps to the first.
TEST_F(HUDTEST, TextPanelsFillInTheRandomPanelColour) {
    // Written out here rather than taken from the game, so a changed colour in the game's table
    // makes the test fail.
    const u32 table[6] = {0x814B0A, 0x502D02, 0x920000, 0x707070, 0x8710B8, 0xC05A00};
    const struct {
        bool random;
        u32 draw;
        i32 colour;
    } cases[] = {
        {true, 0, 0}, {true, 1, 1}, {true, 2, 2}, {true, 3, 3}, {true, 4, 4},
        {true, rangeTop(0, 5), 5}, {true, pastTop(0, 5), 0}, {false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        // A value is queued just for the cases that draw one, so none is left over for a later
        // draw.
        if (c.random) hlQueueRandom({c.draw});
        game->hudPickPanelColour(c.random);
        EXPECT_EQ(game->iPanelColour_, c.colour);
        // A text panel stays hidden while a pop-in runs, so it is ended before drawing.
        game->hudEndBoxPopIn();
        clear();
        game->hudDrawTextPanelEx(&canvas, 100, 100, 200, 200, DRAW_TOP, false);
        EXPECT_EQ(at(200, 200), rgb565(table[c.colour]));
    }
}
