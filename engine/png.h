// PNGSTATE: decoding of PNG bytes into 8-bit R, G, B, A pixels, rows from the
// top, no padding. All colour types and bit depths, Adam7 interlace, all five
// filters. CRCs and the zlib checksum are not checked. Failures give null
// output and one of the numbers of engine/decoderr.h in iError_ (0 for a
// zero-sized image and for a palette index beyond the palette).
#pragma once

#include "engine/decoderr.h"
#include "engine/types.h"

#include <cstddef>
#include <vector>

// Samples per pixel of a colour type: 1 grey, 3 RGB, 1 palette index,
// 2 grey and alpha, 4 RGBA; 0 for any other type.
inline u32 pngChannelCount(u32 colorType) {
    switch (colorType) {
    case 0: return 1;
    case 2: return 3;
    case 3: return 1;
    case 4: return 2;
    case 6: return 4;
    default: return 0;
    }
}

// Images above this many pixels are refused before anything is allocated.
inline constexpr u64 PNG_MAX_PIXELS = u64(1) << 26;

// Unfilters in place the rows of one pass, width pixels of bitsPerPixel bits
// (1, 2, 4, 8, 16, 24, 32, 48 or 64) each: a row is its filter byte and then
// (width * bitsPerPixel + 7) / 8 bytes. False on a filter type above 4 and
// on another pixel size.
bool pngUnfilter(u8* data, u32 rows, u32 width, u32 bitsPerPixel);

class PNGSTATE {
public:
    u32 iWidth_ = 0;
    u32 iHeight_ = 0;
    u32 iColorType_ = 0;
    u32 iBitDepth_ = 0;
    u32 iCompression_ = 0;
    u32 iFilterMethod_ = 0;
    u32 iInterlace_ = 0;
    u32 iKeyR_ = 0;              // tRNS colour key at full sample precision
    u32 iKeyG_ = 0;
    u32 iKeyB_ = 0;
    u8 bKeyDefined_ = 0;
    std::vector<u8> pPalette_;   // 4 bytes per entry: R, G, B, A
    u8 bTrnsSeen_ = 0;
    i32 iError_ = 0;

    void pngConstruct();
    void pngDestroy();
    // Decodes size bytes of data into *out (width * height * 4 bytes). True on
    // success. *width, *height and *trnsSeen are set on every call (any may
    // be null) and mean something only on success.
    bool pngDecode(u32* width, u32* height, bool* trnsSeen, const u8* data, size_t size,
                   std::vector<u8>* out);
};
