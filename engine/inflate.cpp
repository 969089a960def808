// zlib / Deflate decompression.
//
// A Huffman code is decoded as the canonical tree of node pairs that RFC 1951
// describes would decode it, without building the tree: a lookup table over
// the first bits of the stream resolves the codes that short in one step, and
// the longer ones, or a walk into an empty slot, go on bit by bit through the
// counts per length, which say for every depth which codes are symbols and
// which lead on. Building the code checks what entering the codes into a tree
// of 2 x symbols slots would: a code that runs into another (the lengths ask
// for more codes than there are), or one that needs more nodes than the tree
// has. Every bit taken from the stream is checked against its end, so no read
// leaves the data whatever the bytes.
#include "engine/inflate.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

namespace {

constexpr u16 FAST_FROM_ROOT = 0x8000;
// Lookup table sizes, in bits: the literal/length, distance and code-length
// codes (each table never longer than the code's longest code).
constexpr u32 FAST_LL = 9;
constexpr u32 FAST_DIST = 8;
constexpr u32 FAST_CL = 7;
static_assert(FAST_LL <= INF_FAST_BITS && FAST_DIST <= INF_FAST_BITS && FAST_CL <= INF_FAST_BITS);

const u16 kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const u8 kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                             2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const u16 kDistBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                           193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
const u8 kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
const u8 kClOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

constexpr std::array<u8, 256> kReversed = [] {
    std::array<u8, 256> r{};
    for (u32 i = 0; i < 256; ++i) {
        u32 v = 0;
        for (u32 b = 0; b < 8; ++b) v |= ((i >> b) & 1) << (7 - b);
        r[i] = static_cast<u8>(v);
    }
    return r;
}();

// The len low bits of code in reverse order (len 1-15): a Huffman code sent
// first bit first, as it stands in the stream's bits.
inline u32 reverseBits(u32 code, u32 len) {
    const u32 r = (u32(kReversed[code & 255]) << 8) | kReversed[(code >> 8) & 255];
    return r >> (16 - len);
}

// Builds the code of n symbols from their lengths (0-15). 0 or
// INF_ERR_OVERSUBSCRIBED: the lengths ask for more codes than there are, so
// that two codes run into each other, or the codes need a node beyond the
// number of symbols minus 2 (a tree has n - 1 nodes, node 0 first).
i32 treeBuild(INFTREE* t, const u8* lengths, u32 n, u32 fastBits) {
    t->iSymbols_ = n;
    // Counted in four tallies, so that equal lengths in a row do not wait on
    // each other.
    u16 tally[4][INF_MAX_BITS + 1] = {};
    u32 s = 0;
    for (; s + 4 <= n; s += 4)
        for (u32 k = 0; k < 4; ++k) tally[k][lengths[s + k]]++;
    for (; s < n; ++s) tally[0][lengths[s]]++;
    u16 count[INF_MAX_BITS + 1];
    for (u32 len = 0; len <= INF_MAX_BITS; ++len)
        count[len] = static_cast<u16>(tally[0][len] + tally[1][len] + tally[2][len] + tally[3][len]);
    count[0] = 0;
    i32 left = 1; // codes still free at each length
    u32 longest = 0;
    for (u32 len = 1; len <= INF_MAX_BITS; ++len) {
        left = 2 * left - count[len];
        if (left < 0) return INF_ERR_OVERSUBSCRIBED;
        if (count[len]) longest = len;
    }
    // The nodes at depth d are the d-bit beginnings of the longer codes; those
    // codes follow each other, starting where a depth-d node starts, so each
    // node holds two of the codes and nodes one level down.
    u32 nodes = 0, below = 0;
    t->aNodes_[INF_MAX_BITS] = 0;
    for (int d = INF_MAX_BITS - 1; d >= 0; --d) {
        below = (count[d + 1] + below + 1) >> 1;
        t->aNodes_[d] = static_cast<u16>(below);
        nodes += below;
    }
    if (nodes > n - 1) return INF_ERR_OVERSUBSCRIBED;

    u32 code = 0, index = 0;
    u32 next[INF_MAX_BITS + 1];
    for (u32 len = 1; len <= INF_MAX_BITS; ++len) {
        code = (code + count[len - 1]) << 1;
        t->aFirst_[len] = next[len] = code;
        t->aCount_[len] = count[len];
        t->aOffset_[len] = static_cast<u16>(index);
        index += count[len];
    }

    // The lookup table: each code no longer than the table, at every index
    // that begins with it; the nodes at the table's depth; the rest, left by
    // an incomplete code, walks from the root into an empty slot. The longer
    // codes' symbols are kept in code order for the walk (it never meets a
    // shorter one: those are all in the table).
    fastBits = std::max<u32>(1, std::min(fastBits, longest));
    t->iFastBits_ = fastBits;
    const u32 size = 1u << fastBits;
    // A complete code covers every index with a code or a node.
    if (left) std::fill(t->aFast_, t->aFast_ + size, FAST_FROM_ROOT);
    for (s = 0; s < n; ++s) {
        const u32 len = lengths[s];
        if (!len) continue;
        const u32 c = next[len]++;
        if (len > fastBits) {
            t->aSorted_[t->aOffset_[len] + c - t->aFirst_[len]] = static_cast<u16>(s);
            continue;
        }
        const u16 e = static_cast<u16>((s << 4) | len);
        for (u32 k = reverseBits(c, len); k < size; k += 1u << len) t->aFast_[k] = e;
    }
    const u32 firstNode = t->aFirst_[fastBits] + count[fastBits];
    for (u32 p = firstNode; p < firstNode + t->aNodes_[fastBits]; ++p)
        t->aFast_[reverseBits(p, fastBits)] = static_cast<u16>(p << 4);
    return 0;
}

const INFTREE* fixedTrees() {
    static INFTREE trees[2];
    static const bool built = [] {
        u8 ll[288];
        for (int i = 0; i < 288; ++i) ll[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
        u8 dist[32];
        for (int i = 0; i < 32; ++i) dist[i] = 5;
        treeBuild(&trees[0], ll, 288, FAST_LL);
        treeBuild(&trees[1], dist, 32, FAST_DIST);
        return true;
    }();
    (void)built;
    return trees;
}

// The stream's bits, least significant first, from a 64-bit buffer. Bits
// beyond the data read as zero but are never counted as present.
struct BITS {
    const u8* data;
    size_t size;
    size_t next = 0; // next byte to load
    u64 buf = 0;
    u32 count = 0;   // bits in buf that are real

    void refill() {
        if (size - next >= 8) {
            u64 v;
            std::memcpy(&v, data + next, 8);
            buf |= v << count;
            next += (63 - count) >> 3;
            count |= 56;
        } else {
            while (count <= 56 && next < size) {
                buf |= static_cast<u64>(data[next++]) << count;
                count += 8;
            }
        }
    }
    // Takes n bits (n <= 32); false, taking nothing, when fewer are left.
    bool take(u32 n, u32* out) {
        if (count < n) refill();
        if (count < n) return false;
        *out = static_cast<u32>(buf & ((u64(1) << n) - 1));
        buf >>= n;
        count -= n;
        return true;
    }
    void drop(u32 n) {
        buf >>= n;
        count -= n;
    }
    // The byte index of the next unread bit.
    size_t bytePos() const { return next - count / 8 - ((count & 7) ? 1 : 0); }
    bool atEnd() const { return count == 0 && next >= size; }
};

// Goes on decoding a symbol bit by bit from depth `depth`, where `code` is
// the code so far (its first bit highest), as a walk down the tree would:
// the symbol, or -INF_ERR_SYMBOL_END when the data ends first, or
// -INF_ERR_EMPTY_CODE at a slot that no code fills. The buffer holds at
// least 15 bits unless the data ends.
[[gnu::noinline]] i32 walkSymbol(BITS& b, const INFTREE& t, u32 depth, u32 code) {
    for (u32 len = depth + 1; len <= INF_MAX_BITS; ++len) {
        if (len > b.count) return -INF_ERR_SYMBOL_END;
        code = (code << 1) | static_cast<u32>((b.buf >> (len - 1)) & 1);
        const u32 rel = code - t.aFirst_[len];
        if (rel < t.aCount_[len]) {
            b.drop(len);
            return t.aSorted_[t.aOffset_[len] + rel];
        }
        if (rel - t.aCount_[len] >= t.aNodes_[len]) {
            b.drop(len);
            return -INF_ERR_EMPTY_CODE;
        }
    }
    return -INF_ERR_EMPTY_CODE; // not reached: no node leads past the longest length
}

// A code's lookup table as a decode reads it, held apart from the code so
// that output stores, which may alias anything, do not make it reread.
struct LOOKUP {
    const INFTREE* t;
    const u16* fast;
    u32 mask;
    explicit LOOKUP(const INFTREE& tree) : t(&tree), fast(tree.aFast_), mask((1u << tree.iFastBits_) - 1) {}
};

// Decodes one symbol: the symbol, or -INF_ERR_SYMBOL_END / -INF_ERR_EMPTY_CODE.
[[gnu::always_inline]] inline i32 decodeSymbol(BITS& b, const LOOKUP& l) {
    if (b.count < INF_MAX_BITS) b.refill();
    const u32 e = l.fast[b.buf & l.mask];
    const u32 len = e & 15;
    if (len) {
        if (len > b.count) return -INF_ERR_SYMBOL_END;
        b.drop(len);
        return static_cast<i32>(e >> 4);
    }
    if (e & FAST_FROM_ROOT) return walkSymbol(b, *l.t, 0, 0);
    return walkSymbol(b, *l.t, l.t->iFastBits_, e >> 4);
}

// Copies a match of len bytes from d bytes back to dst, so that a match
// longer than its distance repeats its pattern. slack bytes after the match
// may be written over.
inline void copyMatch(u8* dst, size_t d, size_t len, size_t slack) {
    const u8* src = dst - d;
    if (d >= 8 && slack >= 8) {
        // Eight bytes at a time: each piece is read from bytes already
        // written, at least eight back.
        for (size_t k = 0; k < len; k += 8) std::memcpy(dst + k, src + k, 8);
    } else if (d >= len) {
        std::memcpy(dst, src, len);
    } else if (d == 1) {
        std::memset(dst, src[0], len);
    } else {
        for (size_t k = 0; k < len; ++k) dst[k] = src[k];
    }
}

struct DECODER {
    INFLATER* inf;
    BITS bits;

    // Room for n more bytes after the output produced so far.
    bool reserve(size_t n) {
        std::vector<u8>& out = inf->pOut_;
        size_t pos = inf->iOutLength_;
        if (n <= out.size() - pos) return true;
        if (n > inf->iOutLimit_ || pos > inf->iOutLimit_ - n) {
            inf->iError_ = INF_ERR_TOO_LARGE;
            return false;
        }
        size_t want = pos + n;
        size_t cap = want <= inf->iOutLimit_ / 2 ? want * 2 : inf->iOutLimit_;
        try {
            out.resize(cap);
        } catch (const std::bad_alloc&) {
            inf->iError_ = DEC_ERR_NO_MEMORY;
            return false;
        }
        return true;
    }

    bool fail(i32 err) {
        inf->iError_ = err;
        return false;
    }

    bool stored() {
        bits.drop(bits.count & 7); // to the byte boundary
        size_t p = bits.bytePos();
        bits.buf = 0;
        bits.count = 0;
        bits.next = p;
        const size_t n = bits.size;
        if (n - p < 4) return fail(INF_ERR_BLOCK_END);
        const u8* d = bits.data + p;
        u32 len = d[0] | (d[1] << 8);
        u32 nlen = d[2] | (d[3] << 8);
        if (len + nlen != 65535) return fail(INF_ERR_STORED_NLEN);
        if (len > n - p - 4) return fail(INF_ERR_STORED_LONG);
        if (!reserve(len)) return false;
        if (len) std::memcpy(inf->pOut_.data() + inf->iOutLength_, d + 4, len);
        inf->iOutLength_ += len;
        bits.next = p + 4 + len;
        return true;
    }

    bool dynamicTrees() {
        if (bits.size - bits.bytePos() < 2) return fail(INF_ERR_DYN_HEADER);
        u32 hlit, hdist, hclen;
        if (!bits.take(5, &hlit) || !bits.take(5, &hdist) || !bits.take(4, &hclen))
            return fail(INF_ERR_DYN_HEADER);
        hlit += 257;
        hdist += 1;
        hclen += 4;
        u8 cl[19] = {0};
        for (u32 i = 0; i < hclen; ++i) {
            u32 v;
            if (!bits.take(3, &v)) return fail(INF_ERR_DYN_HEADER);
            cl[kClOrder[i]] = static_cast<u8>(v);
        }
        if (i32 e = treeBuild(&inf->aTreeCL_, cl, 19, FAST_CL)) return fail(e);
        const LOOKUP clCode(inf->aTreeCL_);

        u8 lengths[320] = {0};
        const u32 total = hlit + hdist;
        u32 i = 0;
        while (i < total) {
            i32 sym = decodeSymbol(bits, clCode);
            if (sym < 0) return fail(-sym);
            if (sym <= 15) {
                lengths[i++] = static_cast<u8>(sym);
                continue;
            }
            u32 extra, repeat;
            u8 value = 0;
            if (sym == 16) {
                if (i == 0) return fail(INF_ERR_REPEAT_FIRST);
                if (!bits.take(2, &extra)) return fail(INF_ERR_REPEAT_EXTRA);
                repeat = 3 + extra;
                if (i + repeat > total) return fail(INF_ERR_REPEAT16_PAST);
                value = lengths[i - 1];
            } else if (sym == 17) {
                if (!bits.take(3, &extra)) return fail(INF_ERR_REPEAT_EXTRA);
                repeat = 3 + extra;
                if (i + repeat > total) return fail(INF_ERR_REPEAT17_PAST);
            } else if (sym == 18) {
                if (!bits.take(7, &extra)) return fail(INF_ERR_REPEAT_EXTRA);
                repeat = 11 + extra;
                if (i + repeat > total) return fail(INF_ERR_REPEAT18_PAST);
            } else {
                return fail(INF_ERR_CL_SYMBOL);
            }
            std::memset(lengths + i, value, repeat);
            i += repeat;
        }
        if (lengths[256] == 0) return fail(INF_ERR_NO_END_CODE);
        u8 ll[288] = {0};
        u8 dist[32] = {0};
        std::memcpy(ll, lengths, hlit);
        std::memcpy(dist, lengths + hlit, hdist);
        if (i32 e = treeBuild(&inf->aTreeLL_, ll, 288, FAST_LL)) return fail(e);
        if (i32 e = treeBuild(&inf->aTreeDist_, dist, 32, FAST_DIST)) return fail(e);
        return true;
    }

    // The data of one Huffman block. The bits and the output are worked on in
    // local copies, which the byte stores cannot alias, and handed back on
    // every way out.
    bool huffman(const INFTREE& ll, const INFTREE& dist) {
        BITS b = bits;
        const LOOKUP llCode(ll), distCode(dist);
        u8* out = inf->pOut_.data();
        size_t cap = inf->pOut_.size();
        size_t pos = inf->iOutLength_;
        auto leave = [&](bool ok) {
            bits = b;
            inf->iOutLength_ = pos;
            return ok;
        };
        auto grow = [&](size_t n) {
            inf->iOutLength_ = pos;
            if (!reserve(n)) return false;
            out = inf->pOut_.data();
            cap = inf->pOut_.size();
            return true;
        };
        for (;;) {
            const i32 sym = decodeSymbol(b, llCode);
            if (sym < 256) {
                if (sym < 0) return leave(fail(-sym));
                if (pos == cap && !grow(1)) return leave(false);
                out[pos++] = static_cast<u8>(sym);
                continue;
            }
            if (sym == 256) return leave(true);
            if (sym > 285) continue; // 286 and 287 carry nothing
            u32 extra;
            if (!b.take(kLengthExtra[sym - 257], &extra)) return leave(fail(INF_ERR_LEN_EXTRA));
            const size_t len = kLengthBase[sym - 257] + extra;
            const i32 ds = decodeSymbol(b, distCode);
            if (ds < 0) return leave(fail(-ds));
            if (ds > 29) return leave(fail(INF_ERR_DIST_SYMBOL));
            if (!b.take(kDistExtra[ds], &extra)) return leave(fail(INF_ERR_LEN_EXTRA));
            const size_t d = kDistBase[ds] + extra;
            if (d > pos) return leave(fail(INF_ERR_DIST_TOO_FAR));
            if (len > cap - pos && !grow(len)) return leave(false);
            copyMatch(out + pos, d, len, cap - pos - len);
            pos += len;
        }
    }

    void run() {
        const INFTREE* fixed = fixedTrees();
        for (;;) {
            if (bits.atEnd()) {
                fail(INF_ERR_BLOCK_END);
                return;
            }
            u32 final, type;
            if (!bits.take(1, &final) || !bits.take(2, &type)) {
                fail(INF_ERR_BLOCK_END);
                return;
            }
            bool ok;
            if (type == 0) ok = stored();
            else if (type == 1) ok = huffman(fixed[0], fixed[1]);
            else if (type == 2) ok = dynamicTrees() && huffman(inf->aTreeLL_, inf->aTreeDist_);
            else ok = fail(INF_ERR_BLOCK_TYPE);
            if (!ok || final) return;
        }
    }
};

} // namespace

void INFLATER::infContextConstruct() {
    pOut_.clear();
    iOutLength_ = 0;
    iError_ = 0;
    infContextDestroy();
}

void INFLATER::infContextDestroy() {
    // The trees live in the inflater itself; nothing is left to free, and
    // they are marked empty.
    for (INFTREE* t : {&aTreeLL_, &aTreeDist_, &aTreeCL_}) t->iSymbols_ = 0;
}

i32 INFLATER::infZlibDecompress(const u8* data, size_t size) {
    iError_ = 0;
    iOutLength_ = 0;
    if (!data || size < 2) return iError_ = INF_ERR_SHORT;
    if ((data[0] * 256u + data[1]) % 31 != 0) return iError_ = INF_ERR_FCHECK;
    if ((data[0] & 15) != 8 || (data[0] >> 4) > 7) return iError_ = INF_ERR_METHOD;
    if (data[1] & 32) return iError_ = INF_ERR_DICT;
    DECODER dec{this, BITS{data, size, 2}};
    dec.run();
    infContextDestroy();
    return iError_;
}
