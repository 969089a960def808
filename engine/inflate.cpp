// zlib / Deflate decompression.
//
// Huffman codes are kept as trees of node pairs, built bit by bit from the
// canonical codes; a lookup table over the first INF_FAST_BITS bits of the
// stream resolves short codes in one step and leads long ones to the node
// where the walk goes on bit by bit. Every bit taken from the stream is
// checked against its end, so no read leaves the data whatever the bytes.
#include "engine/inflate.h"

#include <cstring>
#include <new>

namespace {

constexpr u32 FAST_SIZE = 1u << INF_FAST_BITS;
constexpr u32 FAST_LINK = 0x8000;

const u16 kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const u8 kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                             2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const u16 kDistBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                           193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
const u8 kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
const u8 kClOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Builds the node tree of a canonical code and its lookup table. 0 or
// INF_ERR_OVERSUBSCRIBED (a code that needs a node past the table, or that
// runs into another code).
i32 treeBuild(INFTREE* t, const u8* lengths, u32 n, u32 maxBits) {
    t->iSymbols_ = n;
    t->pSlots_.assign(2 * static_cast<size_t>(n), INF_EMPTY);
    u32 count[16] = {0};
    for (u32 s = 0; s < n; ++s) count[lengths[s]]++;
    count[0] = 0;
    u32 next[16] = {0};
    u32 code = 0;
    for (u32 bits = 1; bits <= maxBits; ++bits) {
        code = (code + count[bits - 1]) << 1;
        next[bits] = code;
    }
    u32 filled = 0;
    for (u32 s = 0; s < n; ++s) {
        u32 len = lengths[s];
        if (!len) continue;
        u32 c = next[len]++;
        u32 node = 0;
        for (u32 i = 0; i < len; ++i) {
            if (node > n - 2) return INF_ERR_OVERSUBSCRIBED;
            u32 bit = (c >> (len - 1 - i)) & 1;
            u32& slot = t->pSlots_[2 * node + bit];
            if (i + 1 == len) {
                if (slot != INF_EMPTY) return INF_ERR_OVERSUBSCRIBED;
                slot = s;
            } else if (slot == INF_EMPTY) {
                ++filled;
                slot = n + filled;
                node = filled;
            } else if (slot < n) {
                return INF_ERR_OVERSUBSCRIBED; // a shorter code is a prefix of this one
            } else {
                node = slot - n;
            }
        }
    }
    // The lookup table, filled by walking the tree to INF_FAST_BITS levels.
    t->pFast_.assign(FAST_SIZE, 0);
    struct Item {
        u32 node, depth, prefix;
    };
    Item stack[64];
    int sp = 0;
    stack[sp++] = {0, 0, 0};
    while (sp) {
        Item it = stack[--sp];
        for (u32 bit = 0; bit < 2; ++bit) {
            u32 slot = t->pSlots_[2 * it.node + bit];
            u32 d = it.depth + 1;
            u32 idx = it.prefix | (bit << it.depth);
            if (slot < n || slot == INF_EMPTY) {
                u32 e = (d << 16) | slot;
                for (u32 k = idx; k < FAST_SIZE; k += (1u << d)) t->pFast_[k] = e;
            } else if (d == INF_FAST_BITS) {
                t->pFast_[idx] = (d << 16) | FAST_LINK | (slot - n);
            } else {
                stack[sp++] = {slot - n, d, idx};
            }
        }
    }
    return 0;
}

const INFTREE* fixedTrees() {
    static INFTREE trees[2];
    static const bool built = [] {
        u8 ll[288];
        for (int i = 0; i < 288; ++i) ll[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
        u8 dist[32];
        for (int i = 0; i < 32; ++i) dist[i] = 5;
        treeBuild(&trees[0], ll, 288, 15);
        treeBuild(&trees[1], dist, 32, 15);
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

// Decodes one symbol: the symbol, or -INF_ERR_SYMBOL_END / -INF_ERR_EMPTY_CODE.
inline i32 decodeSymbol(BITS& b, const INFTREE& t) {
    if (b.count < 15) b.refill();
    u32 e = t.pFast_[b.buf & (FAST_SIZE - 1)];
    u32 len = e >> 16;
    u32 v = e & 0xFFFF;
    if (len > b.count) return -INF_ERR_SYMBOL_END;
    b.drop(len);
    if (v == INF_EMPTY) return -INF_ERR_EMPTY_CODE;
    if (!(v & FAST_LINK)) return static_cast<i32>(v);
    u32 node = v & ~FAST_LINK;
    const u32 n = t.iSymbols_;
    for (;;) {
        if (b.count == 0) b.refill();
        if (b.count == 0) return -INF_ERR_SYMBOL_END;
        u32 bit = static_cast<u32>(b.buf & 1);
        b.drop(1);
        u32 slot = t.pSlots_[2 * node + bit];
        if (slot < n) return static_cast<i32>(slot);
        node = slot - n;
        if (node >= n) return -INF_ERR_EMPTY_CODE;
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
        if (i32 e = treeBuild(&inf->aTreeCL_, cl, 19, 7)) return fail(e);

        u8 lengths[320] = {0};
        const u32 total = hlit + hdist;
        u32 i = 0;
        while (i < total) {
            i32 sym = decodeSymbol(bits, inf->aTreeCL_);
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
        if (i32 e = treeBuild(&inf->aTreeLL_, ll, 288, 15)) return fail(e);
        if (i32 e = treeBuild(&inf->aTreeDist_, dist, 32, 15)) return fail(e);
        return true;
    }

    bool huffman(const INFTREE& ll, const INFTREE& dist) {
        for (;;) {
            i32 sym = decodeSymbol(bits, ll);
            if (sym < 256) {
                if (sym < 0) return fail(-sym);
                if (inf->iOutLength_ == inf->pOut_.size() && !reserve(1)) return false;
                inf->pOut_[inf->iOutLength_++] = static_cast<u8>(sym);
                continue;
            }
            if (sym == 256) return true;
            if (sym > 285) continue; // 286 and 287 carry nothing
            u32 extra;
            if (!bits.take(kLengthExtra[sym - 257], &extra)) return fail(INF_ERR_LEN_EXTRA);
            size_t len = kLengthBase[sym - 257] + extra;
            i32 ds = decodeSymbol(bits, dist);
            if (ds < 0) return fail(-ds);
            if (ds > 29) return fail(INF_ERR_DIST_SYMBOL);
            if (!bits.take(kDistExtra[ds], &extra)) return fail(INF_ERR_LEN_EXTRA);
            size_t d = kDistBase[ds] + extra;
            size_t pos = inf->iOutLength_;
            if (d > pos) return fail(INF_ERR_DIST_TOO_FAR);
            if (!reserve(len)) return false;
            u8* out = inf->pOut_.data() + pos;
            const u8* src = out - d;
            if (d >= len) {
                std::memcpy(out, src, len);
            } else if (d == 1) {
                std::memset(out, src[0], len);
            } else {
                for (size_t k = 0; k < len; ++k) out[k] = src[k]; // repeats the pattern
            }
            inf->iOutLength_ = pos + len;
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
    aTreeLL_ = INFTREE();
    aTreeDist_ = INFTREE();
    aTreeCL_ = INFTREE();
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
