// Writer of WAV files with the canonical 44-byte header: a 16-byte PCM
// format chunk directly followed by the data chunk, nothing else.
#pragma once

#include "engine/types.h"

#include <string>
#include <vector>

struct WAVSPEC {
    u16 channels = 1;
    u32 rate = 22050;
    u16 bits = 16; // 8 (unsigned samples) or 16 (signed little-endian)
};

// A whole file around the given sample bytes.
std::vector<u8> wavWrite(const WAVSPEC& spec, const std::vector<u8>& samples);
// Signed 16-bit samples (interleaved when stereo).
std::vector<u8> wavWrite16(u32 rate, u16 channels, const std::vector<s16>& samples);
// Unsigned 8-bit samples (128 is silence).
std::vector<u8> wavWrite8(u32 rate, u16 channels, const std::vector<u8>& samples);
// The sample bytes of a file written above (everything after the header).
std::vector<u8> wavSamples(const std::vector<u8>& file);
