// Writer of PNG files: every colour type and bit depth, Adam7 interlace, any
// filter per row, IDAT split into chunks of a given size, extra chunks, with
// correct CRCs and zlib checksums.
#pragma once

#include "engine/types.h"

#include <string>
#include <vector>

struct PNGCHUNK {
    std::string type; // four letters
    std::vector<u8> data;
};

struct PNGWRITEOPTS {
    int colorType = 6;           // 0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA
    int bitDepth = 8;
    bool interlace = false;
    // Filter of every scanline 0-4; -1 gives each row the type (row mod 5);
    // -2 picks per row the type with the smallest sum of magnitudes.
    int filter = 0;
    size_t idatChunk = 0;        // bytes per IDAT chunk; 0: one chunk
    int zlibLevel = 6;           // -1: stored blocks
    std::vector<u8> palette;     // PLTE: R, G, B per entry (written when not empty)
    std::vector<u8> trns;        // tRNS data (written when writeTrns)
    bool writeTrns = false;
    std::vector<PNGCHUNK> before; // chunks written before IDAT (after PLTE/tRNS)
    std::vector<PNGCHUNK> after;  // chunks written between IDAT and IEND
    bool writeIend = true;
};

// Channels per pixel of a colour type (0 for an unknown type).
int pngChannels(int colorType);
// One chunk: length, type, data and CRC.
std::vector<u8> pngChunk(const std::string& type, const std::vector<u8>& data);
// The scanline bytes (filter byte + packed samples per row, per pass when
// interlaced) of an image before compression. samples holds width * height *
// channels values, each below 2^bitDepth, row by row.
std::vector<u8> pngScanlines(u32 width, u32 height, const std::vector<u16>& samples,
                             const PNGWRITEOPTS& opts);
// A whole PNG file.
std::vector<u8> pngWrite(u32 width, u32 height, const std::vector<u16>& samples,
                         const PNGWRITEOPTS& opts);
// An RGBA 8-bit image given as R, G, B, A bytes.
std::vector<u8> pngWriteRgba(u32 width, u32 height, const std::vector<u8>& rgba,
                             const PNGWRITEOPTS& opts = PNGWRITEOPTS());
