// WAV writer.
#include "tools/writers/wav.h"

namespace {
// Low byte first, as RIFF requires. Bits above 16 are dropped, so put32 masks only for clarity.
void put16(std::vector<u8>& out, u32 v) {
    out.push_back(u8(v));
    out.push_back(u8(v >> 8));
}
void put32(std::vector<u8>& out, u32 v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
void putTag(std::vector<u8>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(u8(tag[i]));
}
} // namespace

std::vector<u8> wavWrite(const WAVSPEC& spec, const std::vector<u8>& samples) {
    const u32 block = u32(spec.channels) * (spec.bits / 8);
    std::vector<u8> out;
    putTag(out, "RIFF");
    // The RIFF size leaves out its own 8 leading bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk header make 36.
    put32(out, u32(36 + samples.size()));
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, spec.channels);
    put32(out, spec.rate);
    // Bytes per second; 22050 Hz stereo at 16 bits has block 4 and gives 88200.
    put32(out, spec.rate * block);
    put16(out, block);
    put16(out, spec.bits);
    putTag(out, "data");
    put32(out, u32(samples.size()));
    out.insert(out.end(), samples.begin(), samples.end());
    return out;
}

std::vector<u8> wavWrite16(u32 rate, u16 channels, const std::vector<s16>& samples) {
    std::vector<u8> bytes;
    bytes.reserve(samples.size() * 2);
    for (s16 s : samples) put16(bytes, u16(s));
    return wavWrite(WAVSPEC{channels, rate, 16}, bytes);
}

std::vector<u8> wavWrite8(u32 rate, u16 channels, const std::vector<u8>& samples) {
    return wavWrite(WAVSPEC{channels, rate, 8}, samples);
}

std::vector<u8> wavSamples(const std::vector<u8>& file) {
    // The fixed offset fits only the header wavWrite makes. A file with no samples, or one shorter
    // than the header, gives an empty result.
    if (file.size() <= 44) return {};
    return std::vector<u8>(file.begin() + 44, file.end());
}
