// Writer of PNG files.
#include "tools/writers/pngfile.h"

#include "engine/png.h"
#include "tools/writers/zlibstream.h"

#include <cstdlib>

namespace {

// Encodes samples as a PNG file in memory. pngWrite lays out the chunks and gets the image bytes
// from pngScanlines, which picks the pixels of each pass, packs them into rows and filters each
// row against the one before; the result is compressed and cut into IDAT chunks. pngChunk frames
// each piece with its length and CRC, and pngWriteRgba is a front end for 8-bit RGBA.
struct PASSW {
    u32 x0, y0, dx, dy;
};
// The Adam7 passes in file order: first column and row, then the steps between columns and rows.
const PASSW kPasses[7] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                          {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

void put32(std::vector<u8>* v, u32 x) {
    for (int s = 24; s >= 0; s -= 8) v->push_back(static_cast<u8>(x >> s));
}

// Picks the neighbour (left, above, upper left) closest to a + b - c. Ties go to a, then b, and a
// decoder must break them alike. With a=10, b=20, c=12 the estimate is 18, the distances are 8, 2
// and 6, and b wins.
u8 paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<u8>(a);
    return static_cast<u8>(pb <= pc ? b : c);
}

// Filters one row of raw bytes against the previous raw row (or zeros).
std::vector<u8> filterRow(int type, const std::vector<u8>& raw, const std::vector<u8>* prev, size_t dist) {
    std::vector<u8> f(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        // Neighbours left of the row or above the first row count as 0.
        int a = i >= dist ? raw[i - dist] : 0;
        int b = prev ? (*prev)[i] : 0;
        int c = (prev && i >= dist) ? (*prev)[i - dist] : 0;
        int pred = 0;
        switch (type) {
        case 1: pred = a; break;
        case 2: pred = b; break;
        case 3: pred = (a + b) / 2; break;
        case 4: pred = paeth(a, b, c); break;
        default: pred = 0; break;
        }
        // The difference wraps modulo 256: raw 3 with prediction 5 is stored as 254, and adding 5
        // again gives 3.
        f[i] = static_cast<u8>(raw[i] - pred);
    }
    return f;
}

} // namespace

int pngChannels(int colorType) {
    // A negative type must be caught before the cast, which would turn it into a huge unsigned
    // number.
    return colorType < 0 ? 0 : static_cast<int>(pngChannelCount(static_cast<u32>(colorType)));
}

std::vector<u8> pngChunk(const std::string& type, const std::vector<u8>& data) {
    std::vector<u8> c;
    // The length counts the data alone, while the CRC below covers type and data.
    put32(&c, static_cast<u32>(data.size()));
    std::vector<u8> body(type.begin(), type.end());
    // Forces the type to four bytes: a shorter one is padded with spaces, a longer one cut.
    body.resize(4, ' ');
    body.insert(body.end(), data.begin(), data.end());
    c.insert(c.end(), body.begin(), body.end());
    put32(&c, zlibCrc32(body.data(), body.size()));
    return c;
}

std::vector<u8> pngScanlines(u32 width, u32 height, const std::vector<u16>& samples, const PNGWRITEOPTS& o) {
    const int ch = pngChannels(o.colorType);
    const int depth = o.bitDepth;
    const size_t bpp = static_cast<size_t>(ch) * depth;
    // Filters compare with the byte one whole pixel back, or one byte back when pixels are smaller
    // than a byte. RGB at 8 bits gives 3, grey at 1 bit gives 1.
    const size_t dist = bpp >= 8 ? bpp / 8 : 1;
    std::vector<u8> out;
    auto sample = [&](u32 x, u32 y, int c) -> u32 {
        size_t i = (static_cast<size_t>(y) * width + x) * ch + c;
        // Samples missing at the end of the vector are written as 0.
        return i < samples.size() ? samples[i] : 0;
    };
    int passCount = o.interlace ? 7 : 1;
    const PASSW whole = {0, 0, 1, 1};
    for (int p = 0; p < passCount; ++p) {
        const PASSW& ps = o.interlace ? kPasses[p] : whole;
        // Rounds up the number of columns this pass takes. For the second pass (x0 4, step 8)
        // width 5 gives (5 - 4 + 7) / 8 = 1, while width 4 gives 0. A pass without pixels writes
        // nothing, not even filter bytes.
        u32 pw = width > ps.x0 ? (width - ps.x0 + ps.dx - 1) / ps.dx : 0;
        u32 ph = height > ps.y0 ? (height - ps.y0 + ps.dy - 1) / ps.dy : 0;
        if (!pw || !ph) continue;
        size_t rowBytes = (pw * bpp + 7) / 8;
        // Starts empty in each pass, because the first row of a pass has no row above it.
        std::vector<u8> prev;
        for (u32 r = 0; r < ph; ++r) {
            u32 y = ps.y0 + r * ps.dy;
            std::vector<u8> raw(rowBytes, 0);
            size_t bit = 0;
            for (u32 i = 0; i < pw; ++i) {
                u32 x = ps.x0 + i * ps.dx;
                for (int c = 0; c < ch; ++c) {
                    u32 v = sample(x, y, c);
                    if (depth == 16) {
                        raw[bit / 8] = static_cast<u8>(v >> 8);
                        raw[bit / 8 + 1] = static_cast<u8>(v);
                    } else if (depth == 8) {
                        raw[bit / 8] = static_cast<u8>(v);
                    } else {
                        // Small samples fill a byte from its high bits down: at depth 2 the second
                        // sample has bit = 2 and is shifted left by 8 - 2 - 2 = 4. The mask keeps
                        // an oversized value out of its neighbours.
                        raw[bit / 8] |= static_cast<u8>((v & ((1u << depth) - 1)) << (8 - depth - bit % 8));
                    }
                    bit += depth;
                }
            }
            int type = o.filter;
            if (type == -1) type = static_cast<int>(r % 5);
            std::vector<u8> f;
            if (type == -2) {
                long best = -1;
                for (int t = 0; t < 5; ++t) {
                    std::vector<u8> cand = filterRow(t, raw, r ? &prev : nullptr, dist);
                    long sum = 0;
                    // Bytes count as signed magnitudes, so 254 (that is, -2) adds 2. On equal sums
                    // the lower filter type stays.
                    for (u8 b : cand) sum += b < 128 ? b : 256 - b;
                    if (best < 0 || sum < best) {
                        best = sum;
                        f = cand;
                        type = t;
                    }
                }
            } else {
                f = filterRow(type, raw, r ? &prev : nullptr, dist);
            }
            out.push_back(static_cast<u8>(type));
            out.insert(out.end(), f.begin(), f.end());
            // Filters predict from unfiltered bytes, so the raw row is kept, not f.
            prev = raw;
        }
    }
    return out;
}

std::vector<u8> pngWrite(u32 width, u32 height, const std::vector<u16>& samples, const PNGWRITEOPTS& o) {
    std::vector<u8> png = {137, 80, 78, 71, 13, 10, 26, 10};
    std::vector<u8> ihdr;
    put32(&ihdr, width);
    put32(&ihdr, height);
    ihdr.push_back(static_cast<u8>(o.bitDepth));
    ihdr.push_back(static_cast<u8>(o.colorType));
    ihdr.push_back(0);
    ihdr.push_back(0);
    ihdr.push_back(o.interlace ? 1 : 0);
    auto add = [&](const std::vector<u8>& c) { png.insert(png.end(), c.begin(), c.end()); };
    add(pngChunk("IHDR", ihdr));
    // PLTE has to come before tRNS, and both before IDAT.
    if (!o.palette.empty()) add(pngChunk("PLTE", o.palette));
    if (o.writeTrns) add(pngChunk("tRNS", o.trns));
    for (const PNGCHUNK& c : o.before) add(pngChunk(c.type, c.data));
    std::vector<u8> raw = pngScanlines(width, height, samples, o);
    std::vector<u8> z = o.zlibLevel < 0 ? zlibStored(raw) : zlibCompress(raw, o.zlibLevel);
    // An empty stream still gets one IDAT chunk, which the loop below would leave out.
    if (o.idatChunk == 0 || z.empty()) {
        add(pngChunk("IDAT", z));
    } else {
        for (size_t at = 0; at < z.size(); at += o.idatChunk) {
            // The last chunk takes what is left: 10 bytes with idatChunk 4 give chunks of 4, 4 and
            // 2.
            size_t n = z.size() - at < o.idatChunk ? z.size() - at : o.idatChunk;
            add(pngChunk("IDAT", std::vector<u8>(z.begin() + static_cast<long>(at),
                                                 z.begin() + static_cast<long>(at + n))));
        }
    }
    for (const PNGCHUNK& c : o.after) add(pngChunk(c.type, c.data));
    if (o.writeIend) add(pngChunk("IEND", {}));
    return png;
}

std::vector<u8> pngWriteRgba(u32 width, u32 height, const std::vector<u8>& rgba, const PNGWRITEOPTS& opts) {
    PNGWRITEOPTS o = opts;
    // The colour type and depth of the caller's options are overridden to match the byte layout;
    // the other options stay in force.
    o.colorType = 6;
    o.bitDepth = 8;
    std::vector<u16> samples(rgba.begin(), rgba.end());
    return pngWrite(width, height, samples, o);
}
