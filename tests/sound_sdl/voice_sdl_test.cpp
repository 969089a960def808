// The SDL voice path, on SDL's disk audio driver: what a sound player plays
// comes out of the device as the file's samples converted to the output's
// format, once or looped without a gap.
//
// This test needs the SDL backend linked in; the build defines
// GLIMBO_TEST_LINKS_SDL where it does so.
#ifdef GLIMBO_TEST_LINKS_SDL
#include "engine/sound.h"
#include "platform/headless/headless.h"
#include "platform/sdl/audio_sdl.h"
#include "tests/sound/sound_fixture.h"
#include "tools/writers/wav.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

constexpr int OUT_RATE = 22050; // the device's output: signed 16-bit stereo

std::vector<u8> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<u8>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The samples of a canonical WAV file converted by SDL to the output format.
std::vector<s16> converted(const std::vector<u8>& file) {
    const u16 channels = u16(file[22] | (file[23] << 8));
    const int rate = file[24] | (file[25] << 8) | (file[26] << 16);
    const SDL_AudioFormat from = file[34] == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    std::vector<u8> data(file.begin() + 44, file.end());
    SDL_AudioCVT cvt;
    EXPECT_GE(SDL_BuildAudioCVT(&cvt, from, Uint8(channels), rate, AUDIO_S16SYS, 2, OUT_RATE), 0);
    data.resize(data.size() * size_t(std::max(cvt.len_mult, 1)));
    cvt.buf = data.data();
    cvt.len = int(file.size() - 44);
    if (cvt.needed) {
        EXPECT_EQ(SDL_ConvertAudio(&cvt), 0);
    }
    std::vector<s16> out(size_t(cvt.needed ? cvt.len_cvt : cvt.len) / 2);
    std::memcpy(out.data(), data.data(), out.size() * 2);
    return out;
}

size_t firstSound(const std::vector<s16>& s) {
    size_t i = 0;
    while (i < s.size() && s[i] == 0) ++i;
    return i & ~size_t(1); // at the start of its frame
}

class SdlVoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (dir_ + "/out.raw").c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1); // about 20 times faster than real time
        device_ = platSdlAudioOpen();
        ASSERT_TRUE(device_) << SDL_GetError();
        platAudioSetDevice(device_.get());
    }
    void TearDown() override {
        platAudioSetDevice(nullptr);
        device_.reset();
    }
    // Closes the device and returns what it wrote.
    std::vector<s16> output() {
        platAudioSetDevice(nullptr);
        device_.reset();
        const std::vector<u8> raw = readFile(dir_ + "/out.raw");
        std::vector<s16> s(raw.size() / 2);
        std::memcpy(s.data(), raw.data(), s.size() * 2);
        return s;
    }
    static bool waitFor(SOUNDPLAYER& p, i32 state, int seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (p.GetState() != state && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return p.GetState() == state;
    }

    SCRATCHINSTALL install_;
    const std::string& dir_ = install_.dir;
    std::unique_ptr<AUDIODEVICE> device_;
};

} // namespace

TEST_F(SdlVoiceTest, MenuMusicPlaysAsItsSamplesConverted) {
    hlSetProgramPath(std::string(GLIMBO_GAME_DIR) + "/glimbo");
    WAVEPLAYER p(u"a0.wav");
    ASSERT_TRUE(p.Play(false));
    ASSERT_TRUE(waitFor(p, SOUND_STATE_STOPPED, 60)) << "the sound never finished";
    EXPECT_TRUE(p.Stop(true));
    const std::vector<s16> out = output();

    const std::vector<u8> file = readFile(std::string(GLIMBO_GAME_DIR) + "/RES/a0.wav");
    const std::vector<s16> want = converted(file);
    const size_t w0 = firstSound(want), o0 = firstSound(out);
    ASSERT_LT(w0, want.size());
    ASSERT_GE(out.size() - o0, want.size() - w0) << "the output is shorter than the sound";
    EXPECT_TRUE(std::equal(want.begin() + long(w0), want.end(), out.begin() + long(o0)));
    // Mono to stereo, both channels the file's sample (to SDL's rounding).
    for (size_t i = w0; i < want.size(); i += 2) {
        const int s = s16(file[44 + i] | (file[45 + i] << 8));
        ASSERT_LE(std::abs(want[i] - s), 1) << i;
        ASSERT_EQ(want[i], want[i + 1]) << i;
    }
    // After its end the sound is silent.
    const size_t after = o0 + (want.size() - w0);
    EXPECT_TRUE(std::all_of(out.begin() + long(after), out.end(), [](s16 v) { return v == 0; }));
}

TEST_F(SdlVoiceTest, LoopedSoundRepeatsWithoutAGap) {
    std::vector<u8> ramp;
    for (int i = 0; i < 600; ++i) ramp.push_back(u8(20 + i % 200)); // 8-bit stereo, never silent
    const std::vector<u8> file = wavWrite8(OUT_RATE, 2, ramp);
    install_.writeRes("loop.wav", file);
    WAVEPLAYER p(u"loop.wav");
    ASSERT_TRUE(p.Play(true));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(p.GetState(), SOUND_STATE_PLAYING);
    EXPECT_TRUE(p.Stop(true));
    const std::vector<s16> out = output();

    const std::vector<s16> once = converted(file);
    ASSERT_EQ(once.size(), ramp.size());
    const size_t o0 = firstSound(out);
    int rounds = 0;
    for (size_t at = o0; at + once.size() <= out.size() && std::equal(once.begin(), once.end(), out.begin() + long(at));
         at += once.size())
        ++rounds;
    EXPECT_GE(rounds, 5) << "the loop did not repeat back to back";
}

// A rate far below the output's would convert into gigabytes: the sound is
// refused and counts as finished.
TEST_F(SdlVoiceTest, HugeConversionIsRefused) {
    const std::vector<u8> file = wavWrite16(1, 1, std::vector<s16>(200000, 1000));
    install_.writeRes("slow.wav", file);
    WAVEPLAYER p(u"slow.wav");
    ASSERT_TRUE(p.Play(false));
    EXPECT_EQ(p.GetState(), SOUND_STATE_STOPPED);
    EXPECT_TRUE(p.Stop(true));
}

TEST(SdlVoice, NoUsableOutputGivesNoDevice) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(platSdlAudioOpen());
}

#endif // GLIMBO_TEST_LINKS_SDL
