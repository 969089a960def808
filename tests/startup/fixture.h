// Fixtures of the start-up tests: a game object on a plain 480 x 800 canvas
// with sprite banks made in memory, whose modules are solid colours of known
// sizes, and a pack folder on disk for the loaders.
#pragma once

#include "engine/canvas.h"
#include "engine/spritebank.h"
#include "game/game.h"
#include "tools/writers/palimage.h"
#include "tools/writers/spritebank.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// RGB565 of 0xRRGGBB, as the canvas stores it.
u16 rgb565(u32 rgb);

// A sheet of solid modules: module i is w[i] x h[i] in colour i + 1 of the
// colours given (0xRRGGBB). Returned as a picture entry.
std::vector<u8> solidSheet(const std::vector<i32>& w, const std::vector<i32>& h, const std::vector<u32>& colours);
// A bank over that sheet: frame i is module i with anchor (ax[i], ay[i]);
// animation i shows frame i. Flags include the frame sizes.
SPRWBANK solidBank(const std::vector<i32>& w, const std::vector<i32>& h, const std::vector<i32>& ax,
                   const std::vector<i32>& ay);

class GAMEFIXTURE : public ::testing::Test {
public:
    void SetUp() override;
    // Puts a bank with its sheet into a slot.
    void putBank(i32 slot, const SPRWBANK& bank, const std::vector<u8>& sheet);
    u16 at(i32 x, i32 y) const { return canvas.pPixels_[size_t(y) * 480 + size_t(x)]; }
    void clear(u32 rgb = 0);

    std::unique_ptr<GAME> game;
    CANVAS canvas;
};

// The box pieces of bank 39 (corners 10 x 10 in distinct colours, the edge
// 6 high) and the digits of bank 40 (glyph d d+4 wide, 12 high).
constexpr u32 CORNER_TL = 0x102030, CORNER_TR = 0x203040, CORNER_BR = 0x304050, CORNER_BL = 0x405060;
void putBoxBank(GAMEFIXTURE* f);
i32 digitWidth(i32 glyph);
u32 digitColour(i32 glyph);
