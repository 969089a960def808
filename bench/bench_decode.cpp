// The inflate decoder against zlib and the PNG decoder against libpng, on the
// same inputs: the pictures of the sample data (whole PNG entries of the
// image pack, and PNG parts inside its entries) and generated ones of every
// size from 8 x 8 pixels to 1024 x 1024. The 16-bit pictures (RGBA, RGB, grey
// and alpha, grey) come in two groups of their own, rows all Paeth-filtered
// and rows of mixed filters, each with several pictures in every size bin,
// and the grey pictures of 1, 2, 4 and 8 bits in a group per depth, of every
// filter.
// The inputs are grouped in bins by size (streams by their compressed size,
// pictures by their file size), each bin timed for both decoders; after the
// runs it prints, per bin, the ratio of the median times.
#include "bench/ratios.h"
#include "engine/inflate.h"
#include "engine/png.h"
#include "tools/writers/pngfile.h"
#include "tools/writers/pngref.h"
#include "tools/writers/zlibstream.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <utility>

namespace {

const u8 kSig[8] = {137, 80, 78, 71, 13, 10, 26, 10};

// The IDAT data of a PNG, joined.
std::vector<u8> idatOf(const std::vector<u8>& png) {
    std::vector<u8> z;
    for (size_t pos = 8; pos + 12 <= png.size();) {
        u32 len = (u32(png[pos]) << 24) | (u32(png[pos + 1]) << 16) | (u32(png[pos + 2]) << 8) | png[pos + 3];
        if (pos + 12 + len > png.size()) break;
        if (std::memcmp(&png[pos + 4], "IDAT", 4) == 0) z.insert(z.end(), &png[pos + 8], &png[pos + 8 + len]);
        pos += 12 + len;
    }
    return z;
}

// The size of the PNG file that starts at pack[at], found by walking its
// chunks up to IEND; 0 when the chunks run past the pack.
size_t pngLength(const std::vector<u8>& pack, size_t at) {
    for (size_t pos = at + 8; pos + 12 <= pack.size();) {
        const u32 len = (u32(pack[pos]) << 24) | (u32(pack[pos + 1]) << 16) | (u32(pack[pos + 2]) << 8) | pack[pos + 3];
        if (len > pack.size() - pos - 12) return 0;
        const bool end = std::memcmp(&pack[pos + 4], "IEND", 4) == 0;
        pos += 12 + len;
        if (end) return pos - at;
    }
    return 0;
}

// PNG files found in the sample data's packs: whole PNG entries, and PNG
// parts inside entries, each with all its chunks up to IEND, that decode.
void samplePngs(std::vector<std::vector<u8>>* out) {
    for (const char* name : {"i0.bar", "s0.bar", "fn0.bar", "t0.bar", "l0.bar"}) {
        std::ifstream f(std::string(GLIMBO_GAME_DIR) + "/RES/" + name, std::ios::binary);
        std::vector<u8> pack((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        for (size_t at = 0; at + 8 <= pack.size(); ++at) {
            if (std::memcmp(&pack[at], kSig, 8) != 0) continue;
            const size_t n = pngLength(pack, at);
            if (n == 0) continue;
            std::vector<u8> png(pack.begin() + static_cast<long>(at), pack.begin() + static_cast<long>(at + n));
            at += n - 1;
            // Only whole pictures: some formats keep the pixels of a PNG
            // header elsewhere.
            u32 w = 0, h = 0;
            std::vector<u8> rgba;
            if (pngRefDecode(png.data(), png.size(), &w, &h, &rgba)) out->push_back(std::move(png));
        }
    }
}

// Pictures drawn by code: smooth shapes with some noise, as art is. Samples
// are 1 to 16 bits: below 8 the top bits of the 8-bit value; a 16-bit
// sample's low byte is noise of its own. filter is
// the writer's (0-4 for every row, -2 for the smallest per row).
std::vector<u8> generated(u32 w, u32 h, int colorType, int depth, bool interlace, u32 seed, int filter = -2,
                          int zlibLevel = 9) {
    std::mt19937 rng(seed);
    const int ch = pngChannels(colorType);
    std::vector<u16> s(static_cast<size_t>(w) * h * ch);
    for (u32 y = 0; y < h; ++y)
        for (u32 x = 0; x < w; ++x)
            for (int c = 0; c < ch; ++c) {
                u32 v = ((x / 24 + y / 24) % 2) ? (x * (c + 1) + y) & 255 : 40 * c + 20;
                if (rng() % 16 == 0) v = rng() & 255;
                if (colorType == 3) v %= 64;
                else if (depth < 8) v >>= 8 - depth;
                else if (depth == 16) v = (v << 8) | (rng() % 4 == 0 ? rng() & 255 : v);
                s[(static_cast<size_t>(y) * w + x) * ch + c] = static_cast<u16>(v);
            }
    PNGWRITEOPTS o;
    o.colorType = colorType;
    o.bitDepth = depth;
    o.interlace = interlace;
    o.filter = filter;
    o.zlibLevel = zlibLevel;
    if (colorType == 3)
        for (int i = 0; i < 64; ++i) o.palette.insert(o.palette.end(), {u8(i * 4), u8(255 - i * 4), u8(i * 2)});
    return pngWrite(w, h, s, o);
}

// The size bins of the report: streams by their compressed size, pictures by
// their file size.
struct BIN {
    const char* name;
    size_t below; // bytes; the bin holds sizes from the previous bin's bound
};
const BIN kBins[] = {{"0-1KiB", 1024},        {"1-4KiB", 4096},         {"4-16KiB", 16384},
                     {"16-64KiB", 65536},     {"64-256KiB", 262144},    {"256KiB+", SIZE_MAX}};
constexpr size_t kBinCount = sizeof kBins / sizeof kBins[0];

size_t binOf(size_t bytes) {
    size_t b = 0;
    while (bytes >= kBins[b].below) ++b;
    return b;
}

struct PICTURE {
    std::vector<u8> png;
    std::vector<u8> zlib;   // its image data, joined
    size_t inflated = 0;    // the size that decompresses to
};

// The groups of pictures: 8-bit and the rest, the 16-bit ones apart, rows
// all Paeth-filtered or of mixed filters, and the grey ones of each depth
// up to 8 bits.
enum KIND { KIND_PNG, KIND_PNG16_PAETH, KIND_PNG16_MIXED, KIND_GREY1, KIND_GREY2, KIND_GREY4, KIND_GREY8, KIND_COUNT };

struct INPUTS {
    std::vector<PICTURE> all;
    size_t sampleCount = 0; // of them, how many come from the sample data
    // Indices into all, per bin: streams by zlib size, pictures by file size
    // in their group.
    std::vector<size_t> streams[kBinCount];
    std::vector<size_t> pngs[KIND_COUNT][kBinCount];
};

const INPUTS& inputs() {
    static INPUTS in = [] {
        INPUTS r;
        std::vector<std::vector<u8>> files;
        samplePngs(&files);
        r.sampleCount = files.size();
        std::vector<KIND> kinds(files.size(), KIND_PNG);
        // Every size the game draws, from a few pixels to a screen and more,
        // in the kinds its pictures come in: RGBA, interlaced RGB, palette.
        u32 seed = 1;
        auto add = [&](KIND kind, std::vector<u8> png) {
            files.push_back(std::move(png));
            kinds.push_back(kind);
        };
        for (u32 side : {8u, 16u, 24u, 32u, 48u, 64u, 96u, 128u, 192u, 256u, 384u, 512u}) {
            add(KIND_PNG, generated(side, side, 6, 8, false, seed++));
            add(KIND_PNG, generated(side, side, 2, 8, true, seed++));
            add(KIND_PNG, generated(side, side, 3, 8, false, seed++));
        }
        add(KIND_PNG, generated(480, 800, 6, 8, false, seed++));
        add(KIND_PNG, generated(480, 800, 2, 8, true, seed++));
        add(KIND_PNG, generated(1024, 1024, 3, 8, false, seed++));
        // 16-bit pictures of every pixel size (8, 6, 4 and 2 bytes), of sizes
        // that put several of each group in every bin; compressed at level 6,
        // as level 9 takes six times as long to write them and saves 2 %.
        const u32 sizes16[][2] = {{4, 4},    {8, 8},     {12, 12},   {16, 16},   {24, 24},   {32, 32},
                                  {40, 40},  {48, 48},   {64, 64},   {80, 80},   {96, 96},   {128, 128},
                                  {160, 160}, {192, 192}, {256, 256}, {320, 320}, {480, 800}};
        const int types16[] = {6, 2, 4, 0};
        for (const auto& sz : sizes16)
            for (int ct : types16) {
                add(KIND_PNG16_PAETH, generated(sz[0], sz[1], ct, 16, false, seed++, 4, 6));
                add(KIND_PNG16_MIXED, generated(sz[0], sz[1], ct, 16, ct == 2, seed++, -2, 6));
            }
        // Grey pictures of 1, 2, 4 and 8 bits, of widths that are not whole
        // bytes of pixels as well as ones that are, each size with rows of
        // every filter (the smallest per row, then each type alone) and one
        // interlaced.
        const u32 sizesGrey[][2] = {{8, 8},     {13, 11},   {24, 24},   {37, 29},   {64, 64},   {99, 75},
                                    {128, 128}, {191, 163}, {256, 256}, {383, 301}, {480, 800}, {1024, 1024}};
        const std::pair<KIND, int> greys[] = {{KIND_GREY1, 1}, {KIND_GREY2, 2}, {KIND_GREY4, 4}, {KIND_GREY8, 8}};
        for (const auto& [kind, depth] : greys)
            for (const auto& sz : sizesGrey) {
                for (int filter : {-2, 0, 1, 2, 3, 4}) add(kind, generated(sz[0], sz[1], 0, depth, false, seed++, filter, 6));
                add(kind, generated(sz[0], sz[1], 0, depth, true, seed++, -2, 6));
            }
        for (size_t i = 0; i < files.size(); ++i) {
            PICTURE p;
            p.png = std::move(files[i]);
            p.zlib = idatOf(p.png);
            std::vector<u8> out;
            zlibInflate(p.zlib.data(), p.zlib.size(), &out);
            p.inflated = out.size();
            r.streams[binOf(p.zlib.size())].push_back(i);
            r.pngs[kinds[i]][binOf(p.png.size())].push_back(i);
            r.all.push_back(std::move(p));
        }
        return r;
    }();
    return in;
}

// Both inflaters write into a buffer of the known output size, as the PNG
// decoder gives its inflater one.
void inflateGame(const PICTURE& p) {
    INFLATER inf;
    inf.pOut_.resize(p.inflated);
    inf.infZlibDecompress(p.zlib.data(), p.zlib.size());
    benchmark::DoNotOptimize(inf.pOut_.data());
}

void inflateZlib(const PICTURE& p) {
    std::vector<u8> out(p.inflated);
    z_stream z{};
    inflateInit(&z);
    z.next_in = const_cast<Bytef*>(p.zlib.data());
    z.avail_in = static_cast<uInt>(p.zlib.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    inflate(&z, Z_FINISH);
    inflateEnd(&z);
    benchmark::DoNotOptimize(out.data());
}

void pngGame(const PICTURE& p) {
    static std::vector<u8> out;
    PNGSTATE st;
    u32 w, h;
    bool t;
    st.pngDecode(&w, &h, &t, p.png.data(), p.png.size(), &out);
    benchmark::DoNotOptimize(out.data());
}

void pngLib(const PICTURE& p) {
    static std::vector<u8> out;
    u32 w, h;
    pngRefDecode(p.png.data(), p.png.size(), &w, &h, &out);
    benchmark::DoNotOptimize(out.data());
}

// One benchmark: a decoder over the inputs of one bin, each once per
// iteration; the bytes processed are the inputs' sizes.
void runBin(benchmark::State& state, void (*decode)(const PICTURE&), const std::vector<size_t>* items, bool streams) {
    const INPUTS& in = inputs();
    size_t bytes = 0;
    for (size_t i : *items) bytes += streams ? in.all[i].zlib.size() : in.all[i].png.size();
    for (auto _ : state)
        for (size_t i : *items) decode(in.all[i]);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["inputs"] = static_cast<double>(items->size());
}

// The pairs compared, per bin: game and reference benchmark names.
struct PAIR {
    std::string label, game, reference;
};

std::vector<PAIR> registerBins() {
    const INPUTS& in = inputs();
    std::vector<PAIR> pairs;
    struct GROUP {
        const char* name;
        const char* label;
        const std::vector<size_t>* bins;
        void (*game)(const PICTURE&);
        void (*reference)(const PICTURE&);
        const char* referenceName;
        bool streams;
    };
    const GROUP groups[] = {
        {"Inflate", "inflate, game / zlib", in.streams, inflateGame, inflateZlib, "zlib", true},
        {"Png", "PNG decode, game / libpng", in.pngs[KIND_PNG], pngGame, pngLib, "libpng", false},
        {"Png16_Paeth", "16-bit PNG decode, Paeth rows, game / libpng", in.pngs[KIND_PNG16_PAETH], pngGame, pngLib,
         "libpng", false},
        {"Png16_Mixed", "16-bit PNG decode, mixed filters, game / libpng", in.pngs[KIND_PNG16_MIXED], pngGame, pngLib,
         "libpng", false},
        {"PngGrey1", "1-bit grey PNG decode, game / libpng", in.pngs[KIND_GREY1], pngGame, pngLib, "libpng", false},
        {"PngGrey2", "2-bit grey PNG decode, game / libpng", in.pngs[KIND_GREY2], pngGame, pngLib, "libpng", false},
        {"PngGrey4", "4-bit grey PNG decode, game / libpng", in.pngs[KIND_GREY4], pngGame, pngLib, "libpng", false},
        {"PngGrey8", "8-bit grey PNG decode, game / libpng", in.pngs[KIND_GREY8], pngGame, pngLib, "libpng", false},
    };
    for (const GROUP& g : groups)
        for (size_t b = 0; b < kBinCount; ++b) {
            const std::vector<size_t>* items = &g.bins[b];
            if (items->empty()) continue;
            const std::string base = std::string(g.name) + "_" + kBins[b].name;
            PAIR pair{std::string(g.label) + ", " + kBins[b].name + " (" + std::to_string(items->size()) + " inputs)",
                      base + "_game", base + "_" + g.referenceName};
            benchmark::RegisterBenchmark(pair.game.c_str(), runBin, g.game, items, g.streams)->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(pair.reference.c_str(), runBin, g.reference, items, g.streams)
                ->Unit(benchmark::kMicrosecond);
            pairs.push_back(pair);
        }
    return pairs;
}

} // namespace

int main(int argc, char** argv) {
    // The repetitions run in a random order, so that a change in the
    // machine's load meets the game's decoder and the reference alike: the
    // ratio per bin is what the run is for. The command line still rules.
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    const INPUTS& in = inputs();
    size_t pngBytes = 0, zlibBytes = 0;
    for (const PICTURE& p : in.all) {
        pngBytes += p.png.size();
        zlibBytes += p.zlib.size();
    }
    std::printf("inputs: %zu PNG files (%zu from the sample data), %zu bytes; %zu bytes of image data\n",
                in.all.size(), in.sampleCount, pngBytes, zlibBytes);
    // Both sides must give the same results, or the times mean nothing.
    for (size_t i = 0; i < in.all.size(); ++i) {
        const PICTURE& p = in.all[i];
        INFLATER inf;
        std::vector<u8> ref;
        bool same = inf.infZlibDecompress(p.zlib.data(), p.zlib.size()) == 0 &&
                    zlibInflate(p.zlib.data(), p.zlib.size(), &ref) && ref.size() == inf.iOutLength_ &&
                    std::equal(ref.begin(), ref.end(), inf.pOut_.begin());
        PNGSTATE st;
        std::vector<u8> ours, theirs;
        u32 w, h, rw, rh;
        bool t;
        same = same && st.pngDecode(&w, &h, &t, p.png.data(), p.png.size(), &ours) &&
               pngRefDecode(p.png.data(), p.png.size(), &rw, &rh, &theirs) && ours == theirs;
        if (!same) {
            std::fprintf(stderr, "input %zu: the decoders disagree\n", i);
            return 1;
        }
    }
    const std::vector<PAIR> pairs = registerBins();
    RATIOREPORTER reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const PAIR& pair : pairs) reporter.printRatio(pair.label.c_str(), pair.game, pair.reference);
    benchmark::Shutdown();
    return 0;
}
