// Writer of indexed-picture entries.
#include "tools/writers/palimage.h"

#include "tools/writers/pngfile.h"

// Turns palettes and pixel indexes into picture entries of two forms. The raw form checks its
// input, then writes a short header, the colour banks, the size and the indexes. The PNG form
// builds a palette PNG through pngWrite and passes it to the wrapper, which puts seven bytes in
// front.
std::vector<u8> palWriteRaw(const std::vector<std::vector<u32>>& banks, u16 width, u16 height,
                            const std::vector<u8>& indexes) {
    if (banks.empty() || banks.size() > 15 || banks[0].empty() || banks[0].size() > 256) return {};
    const size_t k = banks[0].size();
    for (const auto& b : banks)
        if (b.size() != k) return {};
    if (indexes.size() != size_t(width) * height) return {};
    std::vector<u8> out;
    out.push_back(u8(0x20 | banks.size()));
    // A byte cannot hold 256, so that count is stored as 0; a real 0 was refused above.
    out.push_back(u8(k == 256 ? 0 : k));
    for (const auto& b : banks)
        for (u32 c : b) {
            out.push_back(u8(c));       // blue
            out.push_back(u8(c >> 8));  // green
            out.push_back(u8(c >> 16)); // red
            out.push_back(0);
        }
    out.push_back(u8(width));
    out.push_back(u8(width >> 8));
    out.push_back(u8(height));
    out.push_back(u8(height >> 8));
    out.insert(out.end(), indexes.begin(), indexes.end());
    return out;
}

std::vector<u8> palWrapPng(const std::vector<u8>& png, int bankCount) {
    std::vector<u8> out;
    // Only the low four bits of the bank count are kept; the PNG length follows, low byte first.
    out.push_back(u8(bankCount & 0x0F));
    const u32 len = u32(png.size());
    for (int i = 0; i < 4; ++i) out.push_back(u8(len >> (8 * i)));
    out.push_back(0);
    out.push_back(0);
    out.insert(out.end(), png.begin(), png.end());
    return out;
}

std::vector<u8> palWritePng(const std::vector<u32>& palette, u16 width, u16 height,
                            const std::vector<u8>& indexes, int bankCount) {
    if (palette.empty() || palette.size() > 256 || indexes.size() != size_t(width) * height) return {};
    PNGWRITEOPTS opts;
    opts.colorType = 3;
    opts.bitDepth = 8;
    for (u32 c : palette) {
        // PLTE takes red first, the reverse of the raw banks: 0x112233 gives 11 22 33 here and 33
        // 22 11 there.
        opts.palette.push_back(u8(c >> 16));
        opts.palette.push_back(u8(c >> 8));
        opts.palette.push_back(u8(c));
    }
    // pngWrite takes 16-bit samples at every depth, so the indexes are widened.
    std::vector<u16> samples(indexes.begin(), indexes.end());
    return palWrapPng(pngWrite(width, height, samples, opts), bankCount);
}
