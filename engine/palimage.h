// PALIMAGE: a paletted picture loaded from one pack entry, an 8-bit indexed
// IMAGE (colour key on) with its RGB565 palette banks. The sheet of every
// sprite bank and font, and a few pictures of their own.
//
// Entry (little-endian): byte 0 holds the bank count N in bits 0-3 and the
// kind in bits 4-5: 0x20 raw, 0x00 a wrapped PNG, 0x10 and 0x30 no picture.
//   raw:  byte 1 colours per bank K (0 = 256); N x K entries of 4 bytes
//         (blue, green, red, unused); width u16; height u16; width x height
//         index bytes, rows from the top.
//   PNG:  bytes 1-4 the PNG's length L; 2 unused bytes; the PNG file. The
//         size comes from its IHDR, the colours from its PLTE chunk (bank 0
//         is the PNG's palette, later banks continue in the bytes after it);
//         each pixel takes the index of the last bank-0 colour equal to it.
// An entry shorter than its header announces, with no banks or no colours,
// or a PNG whose size disagrees with its header, makes no picture; colours
// of further PNG banks that would lie past the end of the entry are
// transparent.
#pragma once

#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/types.h"

#include <memory>

enum : u8 {
    PAL_KIND_MASK = 0x30,
    PAL_KIND_PNG = 0x00,
    PAL_KIND_RAW = 0x20,
};

class PALIMAGE {
public:
    std::unique_ptr<IMAGE> pImage_;  // null before loading and when the entry made none
    const u16* pPalettes_ = nullptr; // the image's own banks
    i32 iPaletteCount_ = 0;
    i32 iPaletteSize_ = 0;
    i32 iWidth_ = 0;
    i32 iHeight_ = 0;
    i32 iPalette_ = -1;

    PALIMAGE() = default;
    PALIMAGE(const PALIMAGE&) = delete;
    PALIMAGE& operator=(const PALIMAGE&) = delete;

    // Loads the entry in (data, size), replacing any previous picture; true
    // when a picture was made. Nothing keeps a pointer into the data.
    bool sprPalLoad(const u8* data, size_t size) { return sprPalDecode(data, size); }
    bool sprPalDecode(const u8* data, size_t size);
    // Makes bank n current; a bank outside 0 .. iPaletteCount_ - 1 is ignored.
    void sprPalSelectPalette(i32 n);
    // The whole picture, the flags acting as anchor flags only.
    void sprPalDraw(CANVAS* canvas, i32 x, i32 y, i32 flags) const;
    // The rectangle (sx, sy, w, h), cut to the picture, at (x, y) with
    // transform 0-3 and anchor flags. A part of the rectangle left of or
    // above the picture is dropped without moving the target.
    void sprPalDrawRegion(CANVAS* canvas, i32 sx, i32 sy, i32 w, i32 h, i32 transform, i32 x, i32 y,
                          i32 flags) const;
    // The RGB565 entry v of the bank as 0xFF000000 | (v & 0xFF) << 16 |
    // (v >> 8) << 8; 0 for a bank or index outside the picture's.
    u32 sprPalGetColor(i32 bank, i32 index) const;
    void sprPalPrepare(i32) {}
    void sprPalDiscard(i32) {}
    // Forgets the picture and its banks.
    void sprPalRelease();
};
