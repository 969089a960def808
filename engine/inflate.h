// INFLATER: decompression of a zlib stream (a two-byte header and Deflate
// blocks: stored, fixed and dynamic Huffman). Decoding stops after the block
// marked final; the Adler-32 checksum is not read. The first problem stops it
// with one of the INF_ERR_ numbers of engine/decoderr.h.
#pragma once

#include "engine/decoderr.h"
#include "engine/types.h"

#include <cstddef>
#include <vector>

// A canonical Huffman code: the tree as a flat table of node pairs (slot for
// bit 0, slot for bit 1; a symbol, a link to node n + k, or empty), plus a
// lookup table for the first INF_FAST_BITS bits.
inline constexpr u32 INF_EMPTY = 0x7FFF;
inline constexpr int INF_FAST_BITS = 10;

struct INFTREE {
    u32 iSymbols_ = 0;
    std::vector<u32> pSlots_;   // 2 * symbols
    // Fast table, indexed by the next INF_FAST_BITS bits of the stream: the low
    // 16 bits hold a symbol, a node to continue from (bit 15 set), or
    // INF_EMPTY; bits 16-19 the number of bits used.
    std::vector<u32> pFast_;
};

class INFLATER {
public:
    std::vector<u8> pOut_;       // output buffer; its size() is the capacity
    size_t iOutLength_ = 0;      // bytes produced
    size_t iOutLimit_ = size_t(1) << 28; // the output never grows beyond this (INF_ERR_TOO_LARGE)
    i32 iError_ = 0;
    INFTREE aTreeLL_;            // literal/length, 288 symbols
    INFTREE aTreeDist_;          // distance, 32 symbols
    INFTREE aTreeCL_;            // code-length, 19 symbols

    void infContextConstruct();
    void infContextDestroy();
    // Decompresses data (size bytes). The output buffer may be sized by the
    // caller beforehand; on return its first iOutLength_ bytes are the
    // output. Returns iError_ (0 when the stream was whole).
    i32 infZlibDecompress(const u8* data, size_t size);
};
