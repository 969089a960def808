// Everything drawn at random places into a 1 x 1 canvas stays inside it
// (the sanitizer build catches any write or read outside).
#include "engine/image.h"
#include "engine/palimage.h"
#include "engine/spritebank.h"
#include "gfx_fixture.h"
#include "tools/writers/palimage.h"
#include "tools/writers/spritebank.h"

#include <gtest/gtest.h>

#include <random>

TEST(TinyCanvas, EveryDrawStaysInBounds) {
    // The fixed seed repeats the same numbers on each run, but the order in which a call evaluates
    // its r(...) arguments is the compiler's choice, so a failing n may differ between compilers.
    std::mt19937 rng(99);
    auto r = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto rgb = imgCreate(7, 5);
    auto ind = imgCreateIndexed(5, 3, std::vector<u8>(15, 1), {1, 2, COLOR_KEY, 4}, 2, 2, true);
    auto picBytes = palWriteRaw({{0x102030, 0xFF00FF}, {0x405060, 0x708090}}, 4, 4, std::vector<u8>(16, 1));
    SPRWBANK w;
    w.modules = {{0, 0, 4, 4}, {1, 1, 3, 2}};
    // Frame 1 takes frame 0 as its first piece, so drawing it also goes through the sub-frame
    // path.
    w.frames = {{4, 4, 2, 2, {{0, 0, 0, 0}, {1, -1, 2, DRAW_FLIP_X}}},
                {8, 6, -1, 3, {{0, 3, 1, SPR_PIECE_SUBFRAME}, {1, 0, 0, DRAW_FLIP_Y}}}};
    w.anims = {{{{0, 1, 2, -1, 1}, {1, 2}}}};
    w.skins = {{1, 0}};
    w.flags = sprwFlagsFor(w);
    auto bankBytes = sprwWrite(w);
    SPRITEBANK bank;
    ASSERT_TRUE(bank.sprLoad(bankBytes.data(), bankBytes.size()));
    bank.sprSetOwnsImage(true);
    ASSERT_TRUE(bank.sprLoadImage(picBytes.data(), picBytes.size()));
    PALIMAGE pic;
    ASSERT_TRUE(pic.sprPalLoad(picBytes.data(), picBytes.size()));

    TestCanvas t(1, 1);
    t.c.gfxSetColor(0xFFFFFF);
    for (int n = 0; n < 20000; ++n) {
        const i32 x = r(-12, 12), y = r(-12, 12), a = r(-12, 12), b = r(-12, 12), f = r(0, 255);
        // 97 and 11 share no factor, so clip changes fall on each kind of draw in turn. A clip
        // holds for 97 draws and may miss the pixel altogether.
        if (n % 97 == 0) t.c.gfxSetClip(r(-2, 2), r(-2, 2), r(-1, 3), r(-1, 3));
        switch (n % 11) {
        case 0: t.c.gfxFillRect(x, y, a, b); break;
        case 1: t.c.gfxDrawRect(x, y, a, b); break;
        case 2: t.c.gfxHLine(x, a, y); t.c.gfxVLine(y, b, x); break;
        case 3: t.c.gfxFillRoundRect(x, y, a, b, r(0, 20)); break;
        case 4: t.c.gfxFillTriangle(x, y, a, b, r(-12, 12), r(-12, 12)); break;
        case 5: t.c.gfxDrawImage(rgb.get(), x, y, f); break;
        case 6: t.c.gfxDrawImage(ind.get(), x, y, f); break;
        // 11 is odd, so n % 2 alternates the images here: n = 7 takes rgb, n = 18 takes ind.
        case 7: t.c.gfxDrawImageRegion(n % 2 ? rgb.get() : ind.get(), r(-3, 8), r(-3, 8), a, b, r(-1, 4), x, y, f); break;
        case 8: pic.sprPalDrawRegion(&t.c, r(-3, 5), r(-3, 5), a, b, r(0, 3), x, y, f); break;
        case 9:
            // Skins 0 and 1 and palettes 0 and 1 exist, so both ranges run one past each end. The
            // values stay in the bank and also apply to the frame and module drawn at the next n.
            bank.sSkin_ = s16(r(-1, 2));
            bank.iPalette_ = r(-1, 2);
            bank.sprDrawStep(&t.c, r(-1, 1), r(-1, 2), x, y, f);
            break;
        default: bank.sprDrawFrame(&t.c, r(-1, 2), x, y, f); bank.sprDrawModule(&t.c, r(-1, 2), x, y, f); break;
        }
    }
    SUCCEED();
}
