/*
 * Runs the inflater over zlib streams and checks both its error number and the bytes it wrote.
 * Hand-made streams are put together bit by bit, so that each one goes wrong, or ends, at a chosen
 * bit. Streams made by zlib must give their input back, and cut or altered ones must give an error
 * or the right output. Most tests go through the inflate helper, which uses a fresh INFLATER per
 * stream; the output limit test runs one INFLATER twice.
 */
#include "engine/inflate.h"
#include "tools/writers/zlibstream.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

struct RESULT {
    i32 error;
    // Holds what was written before an error too, so a case can check partial output.
    std::vector<u8> out;
};

RESULT inflate(const std::vector<u8>& z, size_t initial = 0) {
    INFLATER inf;
    inf.infContextConstruct();
    // A starting size for the output buffer; it must not change the result.
    inf.pOut_.assign(initial, 0);
    i32 e = inf.infZlibDecompress(z.data(), z.size());
    EXPECT_EQ(e, inf.iError_);
    // Only the first iOutLength_ bytes are output, as the buffer may be larger. They are copied
    // out before the context is destroyed.
    RESULT r{e, std::vector<u8>(inf.pOut_.begin(), inf.pOut_.begin() + static_cast<long>(inf.iOutLength_))};
    inf.infContextDestroy();
    return r;
}

std::vector<u8> text(const std::string& s) { return std::vector<u8>(s.begin(), s.end()); }

// Block header bits: final flag then the two-bit type.
void header(BITWRITER* w, int final, int type) {
    // Deflate packs fields from the low bit up, so a final fixed block (1, 1) starts with the bits
    // 1, 1, 0. Type 0 is stored, 1 fixed and 2 dynamic.
    w->bits(static_cast<u32>(final), 1);
    w->bits(static_cast<u32>(type), 2);
}

// Fixed-Huffman literals of 9 bits until the stream is 'bits' short of a
// byte boundary, so that what follows ends exactly with the data.
void padBefore(BITWRITER* w, size_t bits) {
    while ((w->bitCount() + bits) % 8 != 0) deflateFixedLiteral(w, 200);
}

// A dynamic block header: HLIT, HDIST, the code-length code lengths in
// their transmission order, then code-length symbols with their extra bits.
struct CLSYM {
    int symbol;
    // The raw value of the extra bits, without the base count: 16 and 17 repeat 3 + extra times,
    // 18 repeats 11 + extra times. Other symbols ignore it.
    u32 extra;
};
// The symbols in seq should fill exactly hlit + hdist lengths, literal/length codes first and
// distance codes after them, unless a case wants a bad header. cl needs all 19 entries.
void dynamicHeader(BITWRITER* w, int hlit, int hdist, const std::vector<int>& cl, const std::vector<CLSYM>& seq) {
    static const int order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    // Zero lengths at the end of the order are not sent, but four always are, as the field holds
    // the count minus 4. For smallCl the last used symbol is 2, at place 15, so 16 lengths go out.
    int hclen = 19;
    while (hclen > 4 && cl[order[hclen - 1]] == 0) --hclen;
    w->bits(static_cast<u32>(hlit - 257), 5);
    w->bits(static_cast<u32>(hdist - 1), 5);
    w->bits(static_cast<u32>(hclen - 4), 4);
    for (int i = 0; i < hclen; ++i) w->bits(static_cast<u32>(cl[order[i]]), 3);
    std::vector<u32> codes = deflateCanonicalCodes(cl);
    for (const CLSYM& s : seq) {
        // Huffman codes are sent from their top bit, unlike the plain fields, which start at the
        // low bit; hence two writer methods.
        w->code(codes[s.symbol], cl[s.symbol]);
        if (s.symbol == 16) w->bits(s.extra, 2);
        if (s.symbol == 17) w->bits(s.extra, 3);
        if (s.symbol == 18) w->bits(s.extra, 7);
    }
}

// Code-length code: 0 -> "0", 2 -> "10", 18 -> "11" (16 and 17 unused).
std::vector<int> smallCl() {
    std::vector<int> cl(19, 0);
    // One code of 1 bit and two of 2 bits use up the code space: 1/2 + 1/4 + 1/4 = 1.
    cl[0] = 1;
    cl[2] = 2;
    cl[18] = 2;
    return cl;
}

// A dynamic block whose literal/length code gives 'a', 'b' and 256 two bits
// each and leaves the code 11 unused; no distance codes. Codes: a=00, b=01,
// end=10.
void abDynamic(BITWRITER* w) {
    header(w, 1, 2);
    // 18 with 86 gives 97 zeros for symbols 0 to 96, then come 'a' and 'b'. 138 + 19 zeros cover
    // 99 to 255, then 256 gets its 2 bits, and the last 0 is the single distance length: 258
    // lengths in all.
    dynamicHeader(w, 257, 1, smallCl(),
                  {{18, 86}, {2, 0}, {2, 0}, {18, 127}, {18, 8}, {2, 0}, {0, 0}});
}

} // namespace

TEST(Inflate, HandMadeStreams) {
    struct CASE {
        const char* name;
        std::vector<u8> z;
        i32 error;
        std::string out;
    };
    // The first two bytes, read as a big-endian number, must be a multiple of 31: 0x789C = 31 *
    // 996, and 0x789D is one off. The method, window and dictionary cases keep this rule, so that
    // only the intended check can fail. The bytes 03 00 are a final fixed block that holds nothing
    // but its 7-bit end code.
    std::vector<CASE> cases = {
        {"78 9C passes", {0x78, 0x9C, 0x03, 0x00}, 0, ""},
        {"check value", {0x78, 0x9D, 0x03, 0x00}, 24, ""},
        {"method 9", {0x79, 0x18, 0x03, 0x00}, 25, ""},
        {"window code 8", {0x88, 0x1C, 0x03, 0x00}, 25, ""},
        {"preset dictionary", {0x78, 0xBB, 0x03, 0x00}, 26, ""},
        {"one byte", {0x78}, 53, ""},
        {"nothing", {}, 53, ""},
        {"no block at all", {0x78, 0x01}, 52, ""},
        {"empty stored final block", {0x78, 0x01, 0x01, 0x00, 0x00, 0xFF, 0xFF}, 0, ""},
        {"stored block", {0x78, 0x01, 0x01, 0x02, 0x00, 0xFD, 0xFF, 'h', 'i', 0, 0, 0, 0}, 0, "hi"},
        {"LEN and NLEN differ", {0x78, 0x01, 0x01, 0x05, 0x00, 0x00, 0x00}, 21, ""},
        {"stored block too long", {0x78, 0x01, 0x01, 0x05, 0x00, 0xFA, 0xFF, 'a'}, 23, ""},
        {"no room for LEN", {0x78, 0x01, 0x01, 0x05, 0x00}, 52, ""},
        {"non-final block then the end", {0x78, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF}, 52, ""},
        {"block type 3", {0x78, 0x01, 0x07}, 20, ""},
        {"dynamic header without room", {0x78, 0x01, 0x05}, 49, ""},
    };

    auto fixed = [](auto body) {
        BITWRITER w;
        header(&w, 1, 1);
        body(w);
        return w.zlib();
    };
    cases.push_back({"overlapping match repeats its byte",
                     fixed([](BITWRITER& w) {
                         deflateFixedLiteral(&w, 'x');
                         deflateFixedLiteral(&w, 264); // length 10
                         // The match reads bytes that it has just written itself, so it must be
                         // copied forward one byte at a time. One 'x' and ten copies make 11.
                         deflateFixedDistance(&w, 0);  // distance 1
                         deflateFixedLiteral(&w, 256);
                     }),
                     0, "xxxxxxxxxxx"});
    cases.push_back({"overlapping match of a longer pattern",
                     fixed([](BITWRITER& w) {
                         deflateFixedLiteral(&w, 'a');
                         deflateFixedLiteral(&w, 'b');
                         deflateFixedLiteral(&w, 'c');
                         deflateFixedLiteral(&w, 266); // length 13 + 1 extra bit
                         w.bits(1, 1);                 // 14
                         // 14 bytes from 3 back repeat "abc" four times and add "ab", 17 bytes
                         // with the first three.
                         deflateFixedDistance(&w, 2);  // distance 3
                         deflateFixedLiteral(&w, 256);
                     }),
                     0, "abcabcabcabcabcab"});
    cases.push_back({"symbols 286 and 287 carry nothing",
                     fixed([](BITWRITER& w) {
                         deflateFixedLiteral(&w, 'a');
                         // The fixed code has codes for 286 and 287, but deflate gives them no
                         // length. Decoding goes on to the 'b' behind them.
                         deflateFixedLiteral(&w, 286);
                         deflateFixedLiteral(&w, 287);
                         deflateFixedLiteral(&w, 'b');
                         deflateFixedLiteral(&w, 256);
                     }),
                     0, "ab"});
    cases.push_back({"distance symbol 30",
                     fixed([](BITWRITER& w) {
                         deflateFixedLiteral(&w, 'a');
                         deflateFixedLiteral(&w, 257);
                         // Distance symbols 30 and 31 have fixed codes but no distance. The error
                         // comes before anything is copied, so only the 'a' is out.
                         deflateFixedDistance(&w, 30);
                     }),
                     18, "a"});
    cases.push_back({"distance before the output's start",
                     fixed([](BITWRITER& w) {
                         deflateFixedLiteral(&w, 'a');
                         deflateFixedLiteral(&w, 257);
                         deflateFixedDistance(&w, 1); // distance 2, one byte out
                     }),
                     17, "a"});
    cases.push_back({"data ends before a symbol",
                     fixed([](BITWRITER& w) {
                         deflateFixedLiteral(&w, 'a');
                         // Literal 200 takes 9 bits, so each one moves the end by one bit within a
                         // byte and at most seven are needed. Here 3 header bits and 8 for 'a'
                         // make 11, and five literals bring that to 56 bits, 7 whole bytes.
                         padBefore(&w, 0);
                     }),
                     10, ""});
    cases.push_back({"data ends inside a symbol",
                     fixed([](BITWRITER& w) {
                         deflateFixedLiteral(&w, 'a');
                         // The shortest fixed code has 7 bits, so the four zeros that end the data
                         // cannot form a symbol.
                         padBefore(&w, 4);
                         w.bits(0, 4); // half of the next code
                     }),
                     10, ""});
    cases.push_back({"length extra bits beyond the data",
                     fixed([](BITWRITER& w) {
                         deflateFixedLiteral(&w, 'a');
                         // Symbol 265 has a 7-bit code, so its code is complete and the data ends
                         // just before its extra bit.
                         padBefore(&w, 7);
                         deflateFixedLiteral(&w, 265); // needs one extra bit
                     }),
                     51, ""});
    cases.push_back({"distance extra bits beyond the data",
                     fixed([](BITWRITER& w) {
                         deflateFixedLiteral(&w, 'a');
                         // 7 bits for length symbol 257 and 5 for the distance symbol, so that
                         // only the distance's extra bit is missing.
                         padBefore(&w, 12);
                         deflateFixedLiteral(&w, 257);
                         deflateFixedDistance(&w, 4); // needs one extra bit
                     }),
                     51, ""});
    cases.push_back({"second block header cut short",
                     [] {
                         BITWRITER w;
                         header(&w, 0, 1);
                         // 7 bits for the end code and 1 for the start of the next header, which
                         // needs 3.
                         padBefore(&w, 7 + 1);
                         deflateFixedLiteral(&w, 256);
                         w.bits(0, 1); // one bit of the next header
                         return w.zlib();
                     }(),
                     52, ""});

    // Dynamic blocks.
    {
        BITWRITER w;
        abDynamic(&w);
        w.code(0, 2); // a
        w.code(1, 2); // b
        w.code(0, 2); // a
        w.code(2, 2); // end
        cases.push_back({"dynamic block with unused codes", w.zlib(), 0, "aba"});
    }
    {
        BITWRITER w;
        abDynamic(&w);
        w.code(0, 2);
        // The code 11 belongs to no symbol in abDynamic's table, so decoding must stop here with
        // an error.
        w.code(3, 2); // the unused code
        cases.push_back({"unused code met", w.zlib(), 11, ""});
    }
    // Returns the writer and not the stream, so that a case can add bits behind the header before
    // it calls zlib().
    auto dyn = [](int hlit, int hdist, std::vector<int> cl, std::vector<CLSYM> seq) {
        BITWRITER w;
        header(&w, 1, 2);
        dynamicHeader(&w, hlit, hdist, cl, seq);
        return w;
    };
    std::vector<int> cl16(19, 0);
    cl16[0] = 2;
    cl16[1] = 2;
    cl16[16] = 2;
    cl16[18] = 2; // 0=00 1=01 16=10 18=11
    std::vector<int> cl17(19, 0);
    cl17[0] = 1;
    cl17[17] = 1; // 0="0", 17="1"
    // 16 repeats the length before it, and at the very start there is none.
    cases.push_back({"repeat 16 first", dyn(257, 1, cl16, {{16, 0}}).zlib(), 12, ""});
    // 138 + 117 zeros and one 1 fill 256 of the 258 lengths, and 16 with 3 extra would add six
    // more.
    cases.push_back({"repeat 16 past the lengths",
                     dyn(257, 1, cl16, {{18, 127}, {18, 106}, {1, 0}, {16, 3}}).zlib(), 13, ""});
    cases.push_back({"repeat 17 past the lengths", dyn(257, 1, cl17, [] {
                         std::vector<CLSYM> s(25, CLSYM{17, 7}); // 250 zeros
                         // The 26th repeat makes 260 lengths where only 258 are due.
                         s.push_back({17, 7});
                         return s;
                     }()).zlib(),
                     14, ""});
    // Two runs of 138 make 276, again more than 258.
    cases.push_back({"repeat 18 past the lengths", dyn(257, 1, cl16, {{18, 127}, {18, 127}}).zlib(), 15, ""});
    {
        // 18's code "11" ends the data; its seven extra bits are missing.
        BITWRITER w;
        header(&w, 1, 2);
        w.bits(0, 5);
        w.bits(0, 5);
        // Pad with zero-valued code-length code lengths until the symbol
        // ends on a byte boundary: HCLEN covers 16, 17, 18, 0, 8, 7, 9, 6, ...
        w.bits(15, 4);
        std::vector<int> order = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        // The header now has 3 + 5 + 5 + 4 + 19 * 3 = 74 bits. Two zero lengths of 2 bits each
        // bring it to 78, and the code of 18 ends at bit 80, a whole byte.
        for (int i = 0; i < 19; ++i) w.bits(static_cast<u32>(cl16[order[i]]), 3);
        while ((w.bitCount() + 2) % 8 != 0) w.code(0, 2); // zero lengths
        w.code(3, 2);                                      // 18, extra bits missing
        cases.push_back({"repeat extra bits beyond the data", w.zlib(), 50, ""});
    }
    // The same lengths as abDynamic except that symbol 256 gets 0. Such a block could never end,
    // so it is refused.
    cases.push_back({"end-of-block without a code",
                     dyn(257, 1, smallCl(), {{18, 86}, {2, 0}, {2, 0}, {18, 127}, {18, 8}, {0, 0}, {0, 0}}).zlib(),
                     64, ""});
    // Six symbols get 2-bit codes where only four such codes exist.
    cases.push_back({"over-subscribed literal lengths",
                     dyn(257, 1, smallCl(), {{2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {18, 127}, {18, 102}, {2, 0},
                                              {0, 0}})
                         .zlib(),
                     55, ""});
    {
        std::vector<int> over(19, 0);
        over[0] = 1;
        over[1] = 1;
        over[2] = 1;
        BITWRITER w;
        header(&w, 1, 2);
        dynamicHeader(&w, 257, 1, over, {});
        // Bits behind the header, so that the case fails on the code itself and not because the
        // data runs out.
        w.bits(0, 16);
        cases.push_back({"over-subscribed code-length code", w.zlib(), 55, ""});
    }
    {
        // Distance lengths that need more nodes than the tree has: 32 codes
        // of length 15 form a valid but incomplete set.
        std::vector<int> cl(19, 0);
        cl[0] = 2;
        cl[2] = 2;
        cl[15] = 2;
        cl[18] = 2; // 0=00 2=01 15=10 18=11
        // The same literal/length code as abDynamic, so that only the distance lengths after it
        // can fail.
        std::vector<CLSYM> seq = {{18, 86}, {2, 0}, {2, 0}, {18, 127}, {18, 8}, {2, 0}};
        for (int i = 0; i < 32; ++i) seq.push_back({15, 0});
        BITWRITER w = dyn(257, 32, cl, seq);
        w.bits(0, 16);
        cases.push_back({"distance code needing too many nodes", w.zlib(), 55, ""});
    }

    for (const CASE& c : cases) {
        RESULT r = inflate(c.z);
        EXPECT_EQ(r.error, c.error) << c.name;
        // For a failed stream with no expected text the output is not compared, as several of
        // these cases write padding literals first.
        if (c.error == 0 || !c.out.empty()) {
            EXPECT_EQ(r.out, text(c.out)) << c.name;
        }
    }
}

// Codes of every length up to 13 bits, and unused codes that end shallow or
// deep: each symbol, and each unused code, is met where a walk down the tree
// bit by bit meets it.
TEST(Inflate, LongCodesAndUnusedCodesAtEveryDepth) {
    // Chain: 'a'..'l' get lengths 1..12 and the end code 13, which leaves one
    // 13-bit code (all ones) unused. Shallow: 'a' 1, 'b' 2 and the end code
    // 12, which leaves "111" unused at depth 3.
    std::vector<int> chain(257, 0), shallow(257, 0);
    for (int k = 0; k < 12; ++k) chain[size_t('a' + k)] = k + 1;
    chain[256] = 13;
    shallow['a'] = 1;
    shallow['b'] = 2;
    shallow[256] = 12;
    std::vector<int> cl(19, 0);
    // Sixteen 4-bit codes fill the code space exactly, so each length can be sent by itself,
    // without repeat symbols.
    for (int i = 0; i < 16; ++i) cl[size_t(i)] = 4; // lengths 0-15 sent as 4-bit codes
    struct CASE {
        const char* name;
        const std::vector<int>* lengths;
        std::vector<int> symbols;  // sent with their codes, in order
        std::vector<u32> tail;     // then these bits, one each
        // With this set the data stops right after the tail, which separates an unused code that
        // is complete (error 11) from a code that is cut short (error 10).
        bool toByteEnd;            // 'a's first, so that the tail ends the data
        i32 error;
        std::string out;
    };
    // In chain, 'l' is eleven ones and a zero, the end code twelve ones and a zero. Eleven ones
    // are therefore still undecided, as are twelve, and the thirteenth settles it as unused. In
    // shallow three ones already settle it, so the decoder must report error 11 there without
    // asking for the 12 bits of its longest code.
    const std::vector<CASE> cases = {
        {"every length decodes", &chain, {'l', 'k', 'j', 'a', 'f', 'l', 256}, {}, false, 0, "lkjafl"},
        {"unused 13-bit code", &chain, {'b'}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, false, 11, "b"},
        {"data ends inside a 12-bit code", &chain, {'b'}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, true, 10, ""},
        {"data ends inside the 13-bit end code", &chain, {}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, true, 10, ""},
        {"unused code at depth 3 needs 3 bits", &shallow, {'b'}, {1, 1, 1}, true, 11, ""},
        {"data ends on the way to it", &shallow, {'b'}, {1, 1}, true, 10, ""},
        {"12-bit end code after a shallow unused part", &shallow, {'b', 'a', 256}, {}, false, 0, "ba"},
    };
    for (const CASE& c : cases) {
        BITWRITER w;
        header(&w, 1, 2);
        std::vector<CLSYM> seq;
        for (int len : *c.lengths) seq.push_back({len, 0});
        seq.push_back({0, 0}); // no distance codes
        dynamicHeader(&w, 257, 1, cl, seq);
        std::vector<int> all = *c.lengths;
        const std::vector<u32> codes = deflateCanonicalCodes(all);
        for (int sym : c.symbols) w.code(codes[size_t(sym)], all[size_t(sym)]);
        // The code of 'a' is a single bit in both tables, so at most seven of them reach any
        // position in a byte.
        if (c.toByteEnd)
            while ((w.bitCount() + c.tail.size()) % 8 != 0) w.code(codes['a'], all['a']);
        for (u32 bit : c.tail) w.bits(bit, 1);
        std::vector<u8> z = w.zlib();
        // Four spare bytes, so that a decoder that looks ahead of the last code does not meet the
        // end of the data.
        if (!c.toByteEnd) z.insert(z.end(), 4, 0); // room after the block
        RESULT r = inflate(z);
        EXPECT_EQ(r.error, c.error) << c.name;
        if (!c.out.empty() || c.error == 0) {
            EXPECT_EQ(r.out, text(c.out)) << c.name;
        }
    }
}

TEST(Inflate, MatchesZlibOnItsOwnStreams) {
    // A fixed seed gives the same input on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::vector<std::vector<u8>> inputs;
    inputs.push_back({});
    inputs.push_back(text("a"));
    std::vector<u8> mixed;
    for (int i = 0; i < 200000; ++i) {
        // Runs, repeats at every distance and noise.
        int k = static_cast<int>(rng() % 10);
        // Copies start only once 40000 bytes are there, so a distance of up to 32768, the whole
        // deflate window, stays inside the vector.
        mixed.push_back(k < 3 ? 'A' + (i % 7) : k < 6 && mixed.size() > 40000 ? mixed[mixed.size() - 1 - (rng() % 32768)]
                                                                         : static_cast<u8>(rng()));
    }
    inputs.push_back(mixed);
    inputs.push_back(std::vector<u8>(100000, 0x55));
    for (const auto& in : inputs) {
        for (int level : {0, 1, 6, 9}) {
            // In zlib's numbering these are the default, filtered, Huffman-only, run-length and
            // fixed strategies, so that stored, fixed and dynamic blocks all turn up.
            for (int strategy : {0, 1, 2, 3, 4}) {
                std::vector<u8> z = zlibCompress(in, level, strategy);
                RESULT r = inflate(z);
                ASSERT_EQ(r.error, 0) << "level " << level << " strategy " << strategy << " size " << in.size();
                ASSERT_EQ(r.out, in);
            }
        }
        RESULT s = inflate(zlibStored(in, 1000));
        EXPECT_EQ(s.error, 0);
        EXPECT_EQ(s.out, in);
        // A buffer sized beforehand changes nothing.
        RESULT pre = inflate(zlibCompress(in), in.size());
        EXPECT_EQ(pre.out, in);
    }
}

TEST(Inflate, OutputLimitStopsABomb) {
    std::vector<u8> zeros(4 << 20, 0);
    std::vector<u8> z = zlibCompress(zeros, 9);
    INFLATER inf;
    inf.iOutLimit_ = 1 << 20;
    EXPECT_EQ(inf.infZlibDecompress(z.data(), z.size()), INF_ERR_TOO_LARGE);
    // The buffer itself is checked and not just the output length, because the limit is there to
    // bound the memory used.
    EXPECT_LE(inf.pOut_.size(), size_t(1) << 20);
    // The same INFLATER runs again after its error, so a call must start afresh: the length below
    // is that of this run alone. Output that just reaches the limit is allowed.
    inf.iOutLimit_ = 4 << 20; // exactly enough
    EXPECT_EQ(inf.infZlibDecompress(z.data(), z.size()), 0);
    EXPECT_EQ(inf.iOutLength_, zeros.size());
}

// Every prefix, and byte flips: an error, or the output zlib itself gives.
TEST(Inflate, DamagedStreamsNeverReadOutside) {
    std::mt19937 rng(11);
    std::vector<u8> data;
    // Letters in a cycle of 13 give matches, and a random byte at every 17th place breaks them up,
    // so that the streams hold both literals and matches.
    for (int i = 0; i < 3000; ++i) data.push_back(static_cast<u8>(i % 17 == 0 ? rng() : 'a' + (i % 13)));
    std::vector<std::vector<u8>> streams = {zlibCompress(data, 9), zlibCompress(data, 1, 4),
                                            zlibStored(data, 700)};
    for (const auto& z : streams) {
        for (size_t n = 0; n < z.size(); ++n) {
            std::vector<u8> cut(z.begin(), z.begin() + static_cast<long>(n));
            RESULT r = inflate(cut);
            // A prefix may succeed, for example when only the checksum is cut off, but then the
            // output must be complete.
            if (r.error == 0) {
                EXPECT_EQ(r.out, data) << "prefix " << n;
            }
        }
        for (int t = 0; t < 300; ++t) {
            std::vector<u8> bad = z;
            // The index starts at 2, so the zlib header stays whole and the change reaches the
            // data behind it. The XOR value is 1 to 255 and never 0, so the byte really changes.
            bad[2 + rng() % (bad.size() - 2)] ^= static_cast<u8>(1 + rng() % 255);
            RESULT r = inflate(bad);
            std::vector<u8> ref;
            // Outputs are compared only when both decoders accept the stream; in the other trials
            // it is enough that the inflater returns.
            if (r.error == 0 && zlibInflate(bad.data(), bad.size(), &ref, false)) {
                EXPECT_EQ(r.out, ref);
            }
        }
    }
}
