// Sprite drawing read back from the canvas: anchors, mirrors, centring,
// piece order, step offsets, sub-frames, skins and palette banks.
#include "engine/spritebank.h"
#include "gfx_fixture.h"
#include "tools/writers/palimage.h"
#include "tools/writers/spritebank.h"

#include <gtest/gtest.h>

namespace {

// The sheet: 64 x 16, three banks. The pixel at sheet column c, row r has
// index n = c + 1 (+ 64 in the lower half); bank b shows it as the RGB565
// value (b << 11) | n, so every drawn pixel tells where it came from.
std::vector<u8> sheetEntry() {
    std::vector<std::vector<u32>> banks(3);
    for (u32 b = 0; b < 3; ++b)
        for (u32 n = 0; n < 256; ++n) banks[b].push_back((b * 8) << 16 | ((n >> 5) << 2) << 8 | (n & 31) << 3);
    std::vector<u8> idx(64 * 16);
    for (i32 r = 0; r < 16; ++r)
        for (i32 c = 0; c < 64; ++c) idx[size_t(r * 64 + c)] = u8(c + 1 + (r >= 8 ? 64 : 0));
    return palWriteRaw(banks, 64, 16, idx);
}
i32 sheetColumn(u16 v) { return ((v & 0x7FF) - 1) % 64; }
i32 sheetHalf(u16 v) { return ((v & 0x7FF) - 1) / 64; }

struct Bank {
    SPRITEBANK b;
    explicit Bank(SPRWBANK w) {
        static const std::vector<u8> sheet = sheetEntry();
        w.flags |= sprwFlagsFor(w);
        auto bytes = sprwWrite(w);
        EXPECT_TRUE(b.sprLoad(bytes.data(), bytes.size()));
        b.sprSetOwnsImage(true);
        EXPECT_TRUE(b.sprLoadImage(sheet.data(), sheet.size()));
    }
};

// Modules 0-7: the eighth-columns of the sheet, 8 wide and 16 high.
std::vector<SPRWMODULE> eighths() {
    std::vector<SPRWMODULE> m;
    for (i32 i = 0; i < 8; ++i) m.push_back({8 * i, 0, 8, 16});
    return m;
}

SPRWBANK oneFrame(SPRWFRAME f) {
    SPRWBANK w;
    w.modules = eighths();
    w.frames = {f};
    w.anims = {{{{0, 1}}}};
    return w;
}

using S = std::pair<i32, i32>;

TEST(SpriteDraw, AnchorAndMirrors) {
    Bank k(oneFrame({0, 0, 10, 20, {{0, 0, 0, 0}}}));
    {
        TestCanvas t(200, 200);
        k.b.sprDrawFrame(&t.c, 0, 100, 100, 0);
        EXPECT_EQ(t.span(80), S(90, 97));
        EXPECT_EQ(t.span(79), S(-1, -1));
        EXPECT_EQ(sheetColumn(t.at(90, 80)), 0);
        EXPECT_EQ(sheetHalf(t.at(90, 80)), 0);
    }
    {
        TestCanvas t(200, 200);
        k.b.sprDrawFrame(&t.c, 0, 100, 100, DRAW_FLIP_X);
        EXPECT_EQ(t.span(80), S(102, 109));
        EXPECT_EQ(sheetColumn(t.at(102, 80)), 7);
    }
    {
        TestCanvas t(200, 200);
        k.b.sprDrawFrame(&t.c, 0, 100, 100, DRAW_FLIP_Y);
        EXPECT_EQ(t.span(80), S(90, 97));
        EXPECT_EQ(sheetHalf(t.at(90, 80)), 1);
        EXPECT_EQ(sheetHalf(t.at(90, 95)), 0);
    }
    // anchor flags other than the vertical centre change nothing
    TestCanvas want(200, 200);
    k.b.sprDrawFrame(&want.c, 0, 100, 100, 0);
    {
        TestCanvas t(200, 200); // not anchored: (x, y) is the frame's origin
        k.b.sprDrawFrameEx(&t.c, 0, 90, 80, 0, false);
        EXPECT_EQ(t.pixels(), want.pixels());
    }
    for (i32 f : std::vector<i32>{DRAW_HCENTER, DRAW_RIGHT, DRAW_BOTTOM, DRAW_LEFT | DRAW_TOP, DRAW_VCENTER}) {
        TestCanvas t(200, 200);
        k.b.sprDrawFrame(&t.c, 0, 100, 100, f); // no frame sizes: VCENTER too
        EXPECT_EQ(t.pixels(), want.pixels()) << f;
    }
}

TEST(SpriteDraw, VerticalCentreUsesTheFrameHeight) {
    Bank k(oneFrame({8, 31, 0, 0, {{0, 0, 0, 0}}}));
    TestCanvas t(100, 100);
    k.b.sprDrawFrame(&t.c, 0, 10, 40, DRAW_VCENTER);
    EXPECT_EQ(t.span(25), S(10, 17));
    EXPECT_EQ(t.span(24), S(-1, -1));
}

TEST(SpriteDraw, FirstPieceOnTopAndStepOffsets) {
    SPRWBANK w = oneFrame({0, 0, 0, 0, {{0, 0, 0, 0}, {1, 4, 0, 0}}});
    w.anims = {{{{0, 1, 3, -2, DRAW_FLIP_X}}}};
    Bank k(w);
    TestCanvas t(100, 100);
    k.b.sprDrawFrame(&t.c, 0, 10, 10, 0);
    EXPECT_EQ(sheetColumn(t.at(14, 10)), 4); // piece 0 covers piece 1 where both lie
    EXPECT_EQ(sheetColumn(t.at(18, 10)), 8 + 4);
    // the step's mirror cancels the caller's; the offset is added as stored
    TestCanvas u(100, 100);
    k.b.sprDrawStep(&u.c, 0, 0, 50, 50, DRAW_FLIP_X);
    EXPECT_EQ(u.span(48), S(53, 53 + 11));
    EXPECT_EQ(sheetColumn(u.at(53, 48)), 0);
}

TEST(SpriteDraw, SubFramePlacementAndMirrorRule) {
    // frame 1 (nested): anchor (1, 2), module 0 at its origin
    // frame 0: width 20, frame 1 at (4, 6) with the given piece flags
    for (u8 pieceFlags : {u8(SPR_PIECE_SUBFRAME), u8(SPR_PIECE_SUBFRAME | DRAW_FLIP_X)}) {
        SPRWBANK w;
        w.modules = eighths();
        w.frames = {{20, 10, 0, 0, {{1, 4, 6, pieceFlags}}}, {0, 0, 1, 2, {{0, 0, 0, 0}}}};
        w.anims = {{{{0, 1}}}};
        Bank k(w);
        TestCanvas t(100, 100);
        k.b.sprDrawFrame(&t.c, 0, 50, 50, 0);
        EXPECT_EQ(t.span(54), S(53, 60)) << int(pieceFlags); // anchor at (54, 56)
        EXPECT_EQ(sheetColumn(t.at(53, 54)), 0);
        TestCanvas m(100, 100);
        k.b.sprDrawFrame(&m.c, 0, 50, 50, DRAW_FLIP_X); // anchor at (30 + 20 - 4, 56)
        if (pieceFlags & DRAW_FLIP_X) {
            EXPECT_EQ(m.span(54), S(45, 52)); // the piece drops the mirror
            EXPECT_EQ(sheetColumn(m.at(45, 54)), 0);
        } else {
            EXPECT_EQ(m.span(54), S(39, 46)); // mirrored about its anchor
            EXPECT_EQ(sheetColumn(m.at(39, 54)), 7);
        }
    }
}

TEST(SpriteDraw, SkinsAndPaletteBanks) {
    SPRWBANK w;
    w.modules = eighths();
    w.modules[5].w = 4;
    w.frames = {{0, 0, 0, 0, {{5, 0, 0, 0}}}};
    w.anims = {{{{0, 1}}}};
    w.skins = {{0, 1, 2, 3, 4, 7, 6, 7}};
    Bank k(w);
    k.b.sSkin_ = 1;
    TestCanvas t(100, 20);
    k.b.sprDrawFrame(&t.c, 0, 20, 0, 0);
    EXPECT_EQ(t.span(0), S(20, 27));
    EXPECT_EQ(sheetColumn(t.at(20, 0)), 56);
    TestCanvas m(100, 20);
    k.b.sprDrawFrame(&m.c, 0, 20, 0, DRAW_FLIP_X);
    EXPECT_EQ(m.span(0), S(16, 23)); // placed by module 5's width
    EXPECT_EQ(sheetColumn(m.at(16, 0)), 63);

    k.b.sSkin_ = 0;
    k.b.iPalette_ = 2;
    TestCanvas p(100, 20);
    k.b.sprDrawStep(&p.c, 0, 0, 0, 0, 0);
    EXPECT_EQ(p.at(0, 0) >> 11, 2);
    EXPECT_EQ(k.b.pSheet_->iPalette_, 2);
    k.b.iPalette_ = 3; // no such bank: the previous one stays
    k.b.sprDrawStep(&p.c, 0, 0, 0, 0, 0);
    EXPECT_EQ(p.at(0, 0) >> 11, 2);
}

TEST(SpriteDraw, NumbersOutOfRangeDrawNothing) {
    Bank k(oneFrame({0, 0, 0, 0, {{0, 0, 0, 0}}}));
    TestCanvas t(50, 50);
    k.b.sprDrawStep(&t.c, 1, 0, 10, 10, 0);
    k.b.sprDrawStep(&t.c, 0, 1, 10, 10, 0);
    k.b.sprDrawStep(&t.c, -1, -1, 10, 10, 0);
    k.b.sprDrawFrame(&t.c, 1, 10, 10, 0);
    k.b.sprDrawModule(&t.c, 8, 10, 10, 0);
    k.b.sprDrawModule(&t.c, -1, 10, 10, 0);
    k.b.sSkin_ = 1;
    k.b.sprDrawFrame(&t.c, 0, 10, 10, 0);
    k.b.sSkin_ = -1;
    k.b.sprDrawFrame(&t.c, 0, 10, 10, 0);
    EXPECT_EQ(t.drawn(), 0u);
    SPRITEBANK empty;
    empty.sprDrawStep(&t.c, 0, 0, 0, 0, 0);
    empty.sprDrawFrame(&t.c, 0, 0, 0, 0);
    EXPECT_EQ(t.drawn(), 0u);
    k.b.sSkin_ = 0;
    k.b.sprDrawFrame(&t.c, 0, INT32_MAX, INT32_MIN, DRAW_FLIP_X | DRAW_VCENTER);
    EXPECT_EQ(t.drawn(), 0u);
}

} // namespace
