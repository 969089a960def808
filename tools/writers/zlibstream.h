// Writers of zlib streams: compressed with zlib (any level and strategy),
// made of stored blocks, or assembled bit by bit for hand-made Deflate data.
#pragma once

#include "engine/types.h"

#include <string>
#include <vector>

// zlib's own compression; level 0-9, strategy as zlib's (Z_DEFAULT_STRATEGY 0,
// Z_FILTERED 1, Z_HUFFMAN_ONLY 2, Z_RLE 3, Z_FIXED 4).
std::vector<u8> zlibCompress(const std::vector<u8>& data, int level = 6, int strategy = 0);
// Header 78 01, stored blocks of at most blockSize bytes (1-65535), the
// Adler-32 of the data. An empty input is one empty final block.
std::vector<u8> zlibStored(const std::vector<u8>& data, size_t blockSize = 65535);
// zlib's inflate of a whole stream (test reference); false on any error.
// Without checkTrailer the two header bytes are passed over and the Deflate
// data is decoded up to its final block, the checksum unread.
bool zlibInflate(const u8* data, size_t size, std::vector<u8>* out, bool checkTrailer = true);
u32 zlibAdler32(const u8* data, size_t size);
u32 zlibCrc32(const u8* data, size_t size);

// Deflate bits, least significant first, for hand-made streams.
class BITWRITER {
public:
    std::vector<u8> aBytes_;
    int iBit_ = 0; // bits used in the last byte (0 when it is full or absent)

    // The low n bits of value, least significant first.
    void bits(u32 value, int n);
    // A Huffman code of n bits, most significant bit first.
    void code(u32 value, int n);
    // Pads the last byte with zeros.
    void align();
    void byte(u8 b);
    size_t bitCount() const { return aBytes_.size() * 8 - (iBit_ ? 8 - iBit_ : 0); }
    // The zlib header 78 01 followed by the bits written so far.
    std::vector<u8> zlib() const;
};

// Writes one fixed-Huffman literal/length symbol (0-287) or distance symbol.
void deflateFixedLiteral(BITWRITER* w, int symbol);
void deflateFixedDistance(BITWRITER* w, int symbol);
// Canonical codes of a list of code lengths (as Deflate assigns them).
std::vector<u32> deflateCanonicalCodes(const std::vector<int>& lengths);
