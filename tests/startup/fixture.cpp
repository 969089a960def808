/*
 * Builds sprite banks from solid rectangles, so that a test can tell by the colour of a pixel
 * which piece was drawn there. The sheet and the bank both lay their modules side by side from x =
 * 0, so the two must be given the same widths and heights. A finished pair is written to bytes,
 * loaded through the game's own sprite bank code and stored in a slot of the game. The fixture's
 * set-up has to run first, since it makes the game, its slots and the canvas.
 */
#include "tests/startup/fixture.h"

#include "engine/palimage.h"
#include "shell/shell.h"

// Keeps the top 5, 6 and 5 bits of red, green and blue: 0x102030 gives 2, 8 and 6, packed as
// 0x1106.
u16 rgb565(u32 rgb) { return u16(((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 | ((rgb >> 3) & 0x1F)); }

std::vector<u8> solidSheet(const std::vector<i32>& w, const std::vector<i32>& h, const std::vector<u32>& colours) {
    i32 width = 0, height = 1;
    for (size_t i = 0; i < w.size(); ++i) {
        width += w[i];
        height = std::max(height, h[i]);
    }
    // Index 0 is the background, kept by pixels below a module shorter than the sheet. Module i
    // uses index i + 1, which must fit in a byte.
    std::vector<u32> palette{0xFF00FF};
    palette.insert(palette.end(), colours.begin(), colours.end());
    std::vector<u8> px(size_t(width) * size_t(height), 0);
    i32 x0 = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        for (i32 y = 0; y < h[i]; ++y)
            for (i32 x = 0; x < w[i]; ++x) px[size_t(y) * size_t(width) + size_t(x0 + x)] = u8(i + 1);
        x0 += w[i];
    }
    return palWriteRaw({palette}, u16(width), u16(height), px);
}

SPRWBANK solidBank(const std::vector<i32>& w, const std::vector<i32>& h, const std::vector<i32>& ax,
                   const std::vector<i32>& ay) {
    SPRWBANK b;
    i32 x0 = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        b.modules.push_back({x0, 0, w[i], h[i]});
        b.frames.push_back({w[i], h[i], ax[i], ay[i], {{i32(i), 0, 0, 0}}});
        b.anims.push_back({{{i32(i), 0}}});
        x0 += w[i];
    }
    // The flags are derived from the bank's contents, so this comes after the loop.
    b.flags = u16(sprwFlagsFor(b) | SPR_FLAG_FRAME_SIZES);
    return b;
}

void GAMEFIXTURE::SetUp() {
    game = sysNewGame(480, 800);
    game->gameCreateBankSlots();
    canvas.gfxAttachPixels(std::vector<u16>(480 * 800, 0), 480, 800);
}

void GAMEFIXTURE::putBank(i32 slot, const SPRWBANK& bank, const std::vector<u8>& sheet) {
    std::vector<u8> bytes = sprwWrite(bank);
    auto b = gameNew<SPRITEBANK>();
    // A failed assertion returns from this method alone: the slot stays as it was and the caller
    // runs on.
    ASSERT_TRUE(b->sprLoad(bytes.data(), bytes.size()));
    b->sprSetOwnsImage(true);
    ASSERT_TRUE(b->sprLoadImage(sheet.data(), sheet.size()));
    game->papSpriteBanks_[size_t(slot)] = std::move(b);
}

void GAMEFIXTURE::clear(u32 rgb) {
    // Widens the clip first, so one left by an earlier draw can't keep part of the canvas from
    // being cleared.
    canvas.gfxSetClip(0, 0, 480, 800);
    canvas.gfxSetColor(rgb);
    canvas.gfxFillRect(0, 0, 480, 800);
}

void putBoxBank(GAMEFIXTURE* f) {
    // Animations 0 .. 7; 3-6 the corners, 7 the edge.
    std::vector<i32> w{4, 4, 4, 10, 10, 10, 10, 10}, h{4, 4, 4, 10, 10, 10, 10, 6};
    // Each corner piece is anchored at its outer corner: top right at (10, 0), bottom right at
    // (10, 10), bottom left at (0, 10).
    std::vector<i32> ax{0, 0, 0, 0, 10, 10, 0, 0}, ay{0, 0, 0, 0, 0, 10, 10, 0};
    std::vector<u32> c{0x111111, 0x222222, 0x333333, CORNER_TL, CORNER_TR, CORNER_BR, CORNER_BL, 0x777777};
    f->putBank(39, solidBank(w, h, ax, ay), solidSheet(w, h, c));
}

i32 digitWidth(i32 glyph) { return glyph + 4; }
// Red grows by 0x10 per glyph, two steps of its 5 bits, so the twelve glyphs stay distinct in
// RGB565.
u32 digitColour(i32 glyph) { return 0x100000u * u32(glyph + 1) + 0x40; }
