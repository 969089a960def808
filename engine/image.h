// IMAGE: the pixel container the blitters draw from and, through its own
// canvas, draw into. Either 16-bit RGB565 pixels, or 8-bit indexes drawn
// through one of several RGB565 palette banks; with the colour key on,
// COLOR_KEY pixels (indexed: whose palette value is COLOR_KEY) are not drawn.
//
// Palette banks: the image owns its bank array. pPalettes_ is a view of it
// that another screen may point at an array of the same shape for a while, to
// draw the image in other colours; such an array must hold at least
// imgPaletteLength() entries, and imgRestorePalettes() puts the image's own
// array back. The current bank pPalette_ follows a swap at the next
// imgSelectPalette. Deleting an image never frees a swapped-in array.
#pragma once

#include "engine/canvas.h"
#include "engine/rgbcache.h"
#include "engine/types.h"

#include <memory>
#include <vector>

class IMAGE {
public:
    std::unique_ptr<CANVAS> pCanvas_;
    u8 bColorKey_ = 0;
    u8 bIndexed_ = 0;
    u16 wWidth_ = 0;
    u16 wHeight_ = 0;
    // Bytes per row: twice the width of an RGB565 image needs 17 bits.
    i32 wPitch_ = 0;
    u16 wPixelShift_ = 0;
    u8* pPixels_ = nullptr;
    u16 wPaletteSize_ = 0;
    const u16* pPalettes_ = nullptr;
    const u16* pPalette_ = nullptr;
    // Number of palette banks (indexed images); banks outside it are never
    // selected.
    i32 iPaletteCount_ = 0;

    IMAGE() = default;
    IMAGE(const IMAGE&) = delete;
    IMAGE& operator=(const IMAGE&) = delete;
    ~IMAGE();

    // Sets the size, the pixel pointer and the format (bits 8 or 16).
    void imgInit(i32 w, i32 h, u8* pixels, bool indexed, i32 bits);
    // Fills the RGB565 pixels from w x h pixels of the bytes R, G, B, A (the
    // alpha is dropped); size is the number of bytes at rgba.
    void imgSetRGBA(const u8* rgba, size_t size);
    // Makes bank 'bank' current; a bank outside the image's banks is ignored.
    void imgSelectPalette(i32 bank);
    // The image's own canvas, made on the first call (translation 0, black,
    // clip = the whole image).
    CANVAS* imgGetCanvas();
    i32 imgGetWidth() const { return wWidth_; }
    i32 imgGetHeight() const { return wHeight_; }

    // The image's own bank array, and how many entries a swapped-in array
    // must hold (the banks plus the padding that keeps every index inside).
    const u16* imgOwnPalettes() const { return aPaletteStore_.data(); }
    size_t imgPaletteLength() const { return aPaletteStore_.size(); }
    // Points pPalettes_ back at the image's own banks and re-selects the
    // current bank from them.
    void imgRestorePalettes();

    // Indexed images: the RGB565 values of the rectangle (col, row, cols,
    // rows), inside the image, under the current bank, from the image's
    // cache of them (see engine/rgbcache.h); a pointer to the value of
    // (col, row) in rows wWidth_ values apart, or null when the image keeps
    // no such copy.
    const u16* imgRgbRows(i32 col, i32 cols, i32 row, i32 rows) const;
    // Whoever writes into an indexed image's pixels calls this afterwards, so
    // that no RGB565 copy of the old ones is drawn.
    void imgPixelsChanged() { aRgbCache_.rgbForget(); }
    size_t imgRgbCopyCount() const { return aRgbCache_.rgbCopyCount(); }

    // RGB565 pixels (null for an indexed image).
    u16* imgPixels16() { return bIndexed_ ? nullptr : aPixels16_.data(); }
    const u16* imgPixels16() const { return bIndexed_ ? nullptr : aPixels16_.data(); }

private:
    friend std::unique_ptr<IMAGE> imgCreate(i32 w, i32 h, std::vector<u16> store);
    friend std::unique_ptr<IMAGE> imgCopy(const IMAGE& image);
    friend std::unique_ptr<IMAGE> imgCreateIndexed(i32 w, i32 h, std::vector<u8> pixels,
                                                   std::vector<u16> palettes, i32 paletteSize,
                                                   i32 paletteCount, bool colorKey);
    std::vector<u16> aPixels16_;
    std::vector<u8> aPixels8_;
    std::vector<u16> aPaletteStore_;
    i32 iBank_ = 0;
    mutable RGBCACHE aRgbCache_;
};

// Sizes of images are 0..65535; larger or negative sizes make no image.
constexpr i32 IMAGE_MAX_SIDE = 0xFFFF;

// A new black RGB565 image of w x h, colour key off; null for a size outside
// 0..65535.
std::unique_ptr<IMAGE> imgCreate(i32 w, i32 h);
// The same, its pixels in the store's memory when that holds w x h (memory
// whose pages were touched before costs no page faults here).
std::unique_ptr<IMAGE> imgCreate(i32 w, i32 h, std::vector<u16> store);
// A new indexed image that takes the w x h index bytes and the paletteCount
// banks of paletteSize colours (bank b, colour n at b * paletteSize + n), bank
// 0 current. The bank array is padded with COLOR_KEY so that every index
// 0..255 of every bank stays inside it. Null when the size is out of range,
// there are no banks or colours, or the buffers are shorter than announced.
std::unique_ptr<IMAGE> imgCreateIndexed(i32 w, i32 h, std::vector<u8> pixels,
                                        std::vector<u16> palettes, i32 paletteSize,
                                        i32 paletteCount, bool colorKey);
// A new image with the pixels, the own banks, the current bank and the
// colour key of another: its own banks in use (whatever the other had
// swapped in), no canvas yet and no RGB565 copies (what the other's index
// bytes reach is carried over).
std::unique_ptr<IMAGE> imgCopy(const IMAGE& image);
// Decodes the PNG file in (data, size) into an RGB565 image whose colour key
// is on when the PNG carries a tRNS chunk; null when it does not decode.
std::unique_ptr<IMAGE> imgCreateFromPng(const u8* data, size_t size);

// RGB565 of 8-bit red, green and blue.
constexpr u16 gfxRGB565(u32 r, u32 g, u32 b) {
    return static_cast<u16>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
