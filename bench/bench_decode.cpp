// The inflate decoder against zlib and the PNG decoder against libpng, on the
// same inputs: the pictures of the sample data (whole PNG entries of the
// image pack, and PNG parts inside its entries) and larger generated ones.
// After the runs it prints, for each pair, the ratio of the median times.
#include "bench/ratios.h"
#include "engine/inflate.h"
#include "engine/png.h"
#include "tools/writers/pngfile.h"
#include "tools/writers/pngref.h"
#include "tools/writers/zlibstream.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>

namespace {

const u8 kSig[8] = {137, 80, 78, 71, 13, 10, 26, 10};

struct INPUTS {
    std::vector<std::vector<u8>> pngs;  // whole PNG files
    std::vector<std::vector<u8>> zlibs; // the joined image data of each
    std::vector<size_t> inflated;       // the decompressed size of each
    size_t sampleCount = 0;             // of the pngs, how many come from the sample data
};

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
void samplePngs(INPUTS* in) {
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
            if (pngRefDecode(png.data(), png.size(), &w, &h, &rgba)) in->pngs.push_back(std::move(png));
        }
    }
    in->sampleCount = in->pngs.size();
}

// Larger pictures drawn by code: smooth shapes with some noise, as art is.
std::vector<u8> generated(u32 w, u32 h, int colorType, bool interlace, u32 seed) {
    std::mt19937 rng(seed);
    const int ch = pngChannels(colorType);
    std::vector<u16> s(static_cast<size_t>(w) * h * ch);
    for (u32 y = 0; y < h; ++y)
        for (u32 x = 0; x < w; ++x)
            for (int c = 0; c < ch; ++c) {
                u32 v = ((x / 24 + y / 24) % 2) ? (x * (c + 1) + y) & 255 : 40 * c + 20;
                if (rng() % 16 == 0) v = rng() & 255;
                s[(static_cast<size_t>(y) * w + x) * ch + c] = static_cast<u16>(colorType == 3 ? v % 64 : v);
            }
    PNGWRITEOPTS o;
    o.colorType = colorType;
    o.bitDepth = 8;
    o.interlace = interlace;
    o.filter = -2;
    o.zlibLevel = 9;
    if (colorType == 3)
        for (int i = 0; i < 64; ++i) o.palette.insert(o.palette.end(), {u8(i * 4), u8(255 - i * 4), u8(i * 2)});
    return pngWrite(w, h, s, o);
}

const INPUTS& inputs() {
    static INPUTS in = [] {
        INPUTS r;
        samplePngs(&r);
        r.pngs.push_back(generated(480, 800, 6, false, 1));
        r.pngs.push_back(generated(480, 800, 2, true, 2));
        r.pngs.push_back(generated(1024, 1024, 3, false, 3));
        for (const auto& p : r.pngs) {
            r.zlibs.push_back(idatOf(p));
            std::vector<u8> out;
            zlibInflate(r.zlibs.back().data(), r.zlibs.back().size(), &out);
            r.inflated.push_back(out.size());
        }
        return r;
    }();
    return in;
}

size_t totalBytes(const std::vector<std::vector<u8>>& v) {
    size_t n = 0;
    for (const auto& x : v) n += x.size();
    return n;
}

// Both decoders write into a buffer of the known output size, as the PNG
// decoder gives its inflater one.
void BM_Inflate(benchmark::State& state) {
    const INPUTS& in = inputs();
    for (auto _ : state) {
        for (size_t i = 0; i < in.zlibs.size(); ++i) {
            INFLATER inf;
            inf.pOut_.resize(in.inflated[i]);
            inf.infZlibDecompress(in.zlibs[i].data(), in.zlibs[i].size());
            benchmark::DoNotOptimize(inf.pOut_.data());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * totalBytes(in.zlibs)));
}

void BM_Zlib(benchmark::State& state) {
    const INPUTS& in = inputs();
    for (auto _ : state) {
        for (size_t i = 0; i < in.zlibs.size(); ++i) {
            std::vector<u8> out(in.inflated[i]);
            z_stream z{};
            inflateInit(&z);
            z.next_in = const_cast<Bytef*>(in.zlibs[i].data());
            z.avail_in = static_cast<uInt>(in.zlibs[i].size());
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            inflate(&z, Z_FINISH);
            inflateEnd(&z);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * totalBytes(in.zlibs)));
}

void BM_Png(benchmark::State& state) {
    const INPUTS& in = inputs();
    std::vector<u8> out;
    for (auto _ : state) {
        for (const auto& p : in.pngs) {
            PNGSTATE st;
            u32 w, h;
            bool t;
            st.pngDecode(&w, &h, &t, p.data(), p.size(), &out);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * totalBytes(in.pngs)));
}

void BM_Libpng(benchmark::State& state) {
    const INPUTS& in = inputs();
    std::vector<u8> out;
    for (auto _ : state) {
        for (const auto& p : in.pngs) {
            u32 w, h;
            pngRefDecode(p.data(), p.size(), &w, &h, &out);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * totalBytes(in.pngs)));
}

BENCHMARK(BM_Inflate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zlib)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Png)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Libpng)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const INPUTS& in = inputs();
    std::printf("inputs: %zu PNG files (%zu from the sample data), %zu bytes; %zu bytes of image data\n",
                in.pngs.size(), in.sampleCount, totalBytes(in.pngs), totalBytes(in.zlibs));
    // Both sides must give the same results, or the times mean nothing.
    for (size_t i = 0; i < in.pngs.size(); ++i) {
        INFLATER inf;
        std::vector<u8> ref;
        bool same = inf.infZlibDecompress(in.zlibs[i].data(), in.zlibs[i].size()) == 0 &&
                    zlibInflate(in.zlibs[i].data(), in.zlibs[i].size(), &ref) && ref.size() == inf.iOutLength_ &&
                    std::equal(ref.begin(), ref.end(), inf.pOut_.begin());
        PNGSTATE st;
        std::vector<u8> ours, theirs;
        u32 w, h, rw, rh;
        bool t;
        same = same && st.pngDecode(&w, &h, &t, in.pngs[i].data(), in.pngs[i].size(), &ours) &&
               pngRefDecode(in.pngs[i].data(), in.pngs[i].size(), &rw, &rh, &theirs) && ours == theirs;
        if (!same) {
            std::fprintf(stderr, "input %zu: the decoders disagree\n", i);
            return 1;
        }
    }
    RATIOREPORTER reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("inflate, game / zlib", "BM_Inflate", "BM_Zlib");
    reporter.printRatio("PNG decode, game / libpng", "BM_Png", "BM_Libpng");
    benchmark::Shutdown();
    return 0;
}
