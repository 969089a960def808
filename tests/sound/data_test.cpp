// The 41 sample sounds of the build's RES: canonical files the players and
// devices take, music that loops without a click, and sounds played once
// that start and end in silence.
#include "engine/soundwav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty vector, which the header reader then turns down for
// being shorter than the 44-byte header.
std::vector<u8> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<u8>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Samples in -1..1 (mono files).
std::vector<double> samplesOf(const std::vector<u8>& file, const WAVEINFO& info) {
    std::vector<double> out;
    const u8* p = file.data() + WAV_HEADER_SIZE;
    // 8-bit samples are unsigned with silence at 128, so 128 becomes 0, 0 becomes -1 and 255
    // becomes about 0.99.
    if (info.format.uBitsPerSample == 8) {
        for (size_t i = 0; i < info.uDataLength; ++i) out.push_back((p[i] - 128) / 128.0);
    } else {
        // 16-bit samples are stored low byte first. The s16 cast restores the sign: bytes 00 80
        // make 0x8000, which is -32768 and so -1.0. The i + 1 bound leaves out an odd last byte.
        for (size_t i = 0; i + 1 < info.uDataLength; i += 2) out.push_back(s16(p[i] | (p[i + 1] << 8)) / 32768.0);
    }
    return out;
}

bool isLoopedMusic(int n) { return n <= 4 || n == 28; }
bool isJingle(int n) { return n == 8 || n == 9 || n == 35; }

} // namespace

TEST(SampleSounds, EveryFileFitsItsUse) {
    for (int n = 0; n < 41; ++n) {
        const std::string name = "a" + std::to_string(n) + ".wav";
        const std::vector<u8> file = readFile(std::string(GLIMBO_GAME_DIR) + "/RES/" + name);
        WAVEINFO info;
        // A failure here ends the whole test, because the lines below index fixed header bytes and
        // use the format that was read.
        ASSERT_TRUE(sndReadWaveHeader(file.data(), file.size(), &info)) << name;
        EXPECT_TRUE(platAudioFormatPlayable(info.format)) << name;
        EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "RIFF") << name;
        EXPECT_EQ(std::string(file.begin() + 36, file.begin() + 40), "data") << name;
        EXPECT_EQ(file[16], 16) << name << ": the format chunk is 16 bytes";
        // The samples run exactly to the end of the file: nothing is cut off and no chunk follows
        // them.
        EXPECT_EQ(info.uDeclaredLength, file.size() - WAV_HEADER_SIZE) << name;
        EXPECT_EQ(info.format.uChannels, 1) << name;

        const std::vector<double> s = samplesOf(file, info);
        // This also makes front() and back() valid and leaves the list of steps below non-empty.
        ASSERT_GT(s.size(), 100u) << name;
        const double seconds = double(s.size()) / info.format.uSamplesPerSec;
        double peak = 0;
        for (double v : s) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.3) << name << " is nearly silent";

        if (isLoopedMusic(n)) {
            EXPECT_GE(seconds, 4.0) << name;
            EXPECT_LE(seconds, 20.0) << name;
            // The jump from the last sample back to the first is no larger
            // than the steps the music makes anyway.
            std::vector<double> steps;
            for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
            std::sort(steps.begin(), steps.end());
            // The 99.9th percentile is taken, not the maximum, so one stray jump cannot excuse a
            // click. With 50000 steps it is entry 49950, which leaves 49 at or above it.
            const double usual = steps[steps.size() * 999 / 1000];
            EXPECT_LE(std::fabs(s.front() - s.back()), usual) << name << " clicks at its loop";
        } else {
            EXPECT_LE(seconds, isJingle(n) ? 6.0 : 1.5) << name;
            // 0.02 of full scale is about 655 in 16-bit units.
            EXPECT_LT(std::fabs(s.front()), 0.02) << name << " starts with a click";
            EXPECT_LT(std::fabs(s.back()), 0.02) << name << " ends with a click";
        }
    }
}
