// Writers of zlib streams, and zlib's own inflate as a reference.
#include "tools/writers/zlibstream.h"

#include <zlib.h>

std::vector<u8> zlibCompress(const std::vector<u8>& data, int level, int strategy) {
    z_stream z{};
    std::vector<u8> out;
    if (deflateInit2(&z, level, Z_DEFLATED, 15, 8, strategy) != Z_OK) return out;
    // The output must hold the whole stream, because deflate is called just once with Z_FINISH and
    // anything but Z_STREAM_END counts as failure.
    out.resize(deflateBound(&z, static_cast<uLong>(data.size())) + 16);
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    int r = deflate(&z, Z_FINISH);
    size_t n = out.size() - z.avail_out;
    deflateEnd(&z);
    if (r != Z_STREAM_END) return {};
    out.resize(n);
    return out;
}

std::vector<u8> zlibStored(const std::vector<u8>& data, size_t blockSize) {
    if (blockSize < 1) blockSize = 1;
    if (blockSize > 65535) blockSize = 65535;
    std::vector<u8> out = {0x78, 0x01};
    size_t pos = 0;
    // The test comes last so that empty input still writes its one final block.
    do {
        size_t n = data.size() - pos < blockSize ? data.size() - pos : blockSize;
        bool final = pos + n >= data.size();
        // Bit 0 is the final flag and bits 1-2 are type 00 (stored); the other bits pad to the
        // byte boundary where the length starts.
        out.push_back(final ? 1 : 0);
        out.push_back(static_cast<u8>(n));
        out.push_back(static_cast<u8>(n >> 8));
        out.push_back(static_cast<u8>(~n));
        out.push_back(static_cast<u8>(~n >> 8));
        out.insert(out.end(), data.begin() + static_cast<long>(pos), data.begin() + static_cast<long>(pos + n));
        pos += n;
    } while (pos < data.size());
    u32 a = zlibAdler32(data.data(), data.size());
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<u8>(a >> s));
    return out;
}

bool zlibInflate(const u8* data, size_t size, std::vector<u8>* out, bool checkTrailer) {
    out->clear();
    z_stream z{};
    // Negative window bits select raw Deflate, which has no header or checksum, so the two header
    // bytes are skipped by hand.
    if (!checkTrailer) {
        if (size < 2) return false;
        data += 2;
        size -= 2;
    }
    if ((checkTrailer ? inflateInit(&z) : inflateInit2(&z, -15)) != Z_OK) return false;
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = static_cast<uInt>(size);
    u8 buf[16384];
    int r;
    do {
        z.next_out = buf;
        z.avail_out = sizeof buf;
        r = inflate(&z, Z_NO_FLUSH);
        if (r != Z_OK && r != Z_STREAM_END) break;
        out->insert(out->end(), buf, buf + (sizeof buf - z.avail_out));
    } while (r != Z_STREAM_END && (z.avail_in > 0 || z.avail_out == 0));
    inflateEnd(&z);
    return r == Z_STREAM_END;
}

u32 zlibAdler32(const u8* data, size_t size) {
    return static_cast<u32>(adler32(adler32(0, nullptr, 0), data, static_cast<uInt>(size)));
}

u32 zlibCrc32(const u8* data, size_t size) {
    return static_cast<u32>(crc32(crc32(0, nullptr, 0), data, static_cast<uInt>(size)));
}

void BITWRITER::bits(u32 value, int n) {
    for (int i = 0; i < n; ++i) {
        // A byte is added only when its first bit is written, and it starts at zero, so align
        // needs only to reset iBit_.
        if (iBit_ == 0) aBytes_.push_back(0);
        if ((value >> i) & 1) aBytes_.back() |= static_cast<u8>(1u << iBit_);
        iBit_ = (iBit_ + 1) & 7;
    }
}

void BITWRITER::code(u32 value, int n) {
    for (int i = n - 1; i >= 0; --i) bits((value >> i) & 1, 1);
}

void BITWRITER::align() { iBit_ = 0; }

void BITWRITER::byte(u8 b) {
    align();
    aBytes_.push_back(b);
}

// No Adler-32 is added: the caller appends it, high byte first, or decodes with checkTrailer off.
std::vector<u8> BITWRITER::zlib() const {
    std::vector<u8> out = {0x78, 0x01};
    out.insert(out.end(), aBytes_.begin(), aBytes_.end());
    return out;
}

// The four ranges have code lengths 8, 9, 7 and 8. End of block, 256, becomes seven zero bits.
void deflateFixedLiteral(BITWRITER* w, int s) {
    if (s < 144) w->code(0x30 + s, 8);
    else if (s < 256) w->code(0x190 + (s - 144), 9);
    else if (s < 280) w->code(s - 256, 7);
    else w->code(0xC0 + (s - 280), 8);
}

void deflateFixedDistance(BITWRITER* w, int s) { w->code(static_cast<u32>(s), 5); }

// Lengths {2, 1, 3, 3} start at code 0 for length 1, 2 for length 2 and 6 for length 3, giving {2,
// 0, 6, 7}. Symbols of equal length take consecutive codes in index order; lengths outside 1-15
// keep code 0.
std::vector<u32> deflateCanonicalCodes(const std::vector<int>& lengths) {
    int count[16] = {0};
    for (int l : lengths)
        if (l > 0 && l < 16) count[l]++;
    u32 next[16] = {0};
    u32 code = 0;
    for (int b = 1; b < 16; ++b) {
        code = (code + count[b - 1]) << 1;
        next[b] = code;
    }
    std::vector<u32> codes(lengths.size(), 0);
    for (size_t i = 0; i < lengths.size(); ++i)
        if (lengths[i] > 0 && lengths[i] < 16) codes[i] = next[lengths[i]]++;
    return codes;
}
