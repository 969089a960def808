// INFLATER: decompression of a zlib stream (a two-byte header and Deflate
// blocks: stored, fixed and dynamic Huffman). Decoding stops after the block
// marked final; the Adler-32 checksum is not read. The first problem stops it
// with one of the INF_ERR_ numbers of engine/decoderr.h.
#pragma once

#include "engine/decoderr.h"
#include "engine/types.h"

#include <cstddef>
#include <vector>

// A canonical Huffman code, kept as its code lengths counted per length, the
// symbols of its codes longer than the lookup table in code order and, per
// length, the first code and the number of tree nodes at that depth (what a tree of node pairs, built bit by bit
// from node 0, would hold), plus a lookup table over the first iFastBits_
// bits of the stream. Entries: bits 0-3 the length of a code that short and
// bits 4-12 its symbol; with length 0, a walk bit by bit, from the root
// (bit 15 set) or on from the node of the first iFastBits_ bits (bits 4-13,
// the code so far).
inline constexpr int INF_MAX_BITS = 15;
inline constexpr int INF_FAST_BITS = 10; // the most a lookup table takes

struct INFTREE {
    u32 iSymbols_ = 0;
    u32 iFastBits_ = 0;
    u16 aCount_[INF_MAX_BITS + 1] = {};  // codes per length
    u16 aNodes_[INF_MAX_BITS + 1] = {};  // nodes at each depth that lead to longer codes
    u16 aOffset_[INF_MAX_BITS + 1] = {}; // where each length's symbols start in aSorted_ (long codes)
    u32 aFirst_[INF_MAX_BITS + 1] = {};  // the first code of each length
    // Filled by every build, so left unset here.
    u16 aSorted_[288];
    u16 aFast_[1u << INF_FAST_BITS];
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
