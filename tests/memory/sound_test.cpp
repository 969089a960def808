// The heap running out while a sound starts on the SDL device (SDL's disk
// driver): a start without its memory, at any of its allocations, does not
// start and leaves the device unlocked, its mix going on and later sounds
// playing.
#include "engine/sound.h"
#include "platform/headless/headless.h"
#include "tests/memory/failing_new.h"
#include "tests/memory/sdl_disk_audio.h"
#include "tests/support/tempdir.h"
#include "tools/writers/wav.h"

#include <gtest/gtest.h>

#include <new>

namespace {

// Refuses allocations as set up while it lives.
struct REFUSING {
    REFUSING(uint64_t failAt, size_t smallest) {
        failingNew() = FAILINGNEW();
        failingNew().failAt = failAt;
        failingNew().onwards = true;
        failingNew().smallest = smallest;
        failingNew().armed = true;
    }
    ~REFUSING() { failingNew() = FAILINGNEW(); }
};

class OutOfMemorySdlSound : public ::testing::Test {
protected:
    void SetUp() override {
        hlReset();
        hlSetProgramPath(dir_.path() + "/glimbo");
        ASSERT_TRUE(audio_.device());
        platAudioSetDevice(audio_.device());
    }
    void TearDown() override {
        platAudioSetDevice(nullptr);
        hlReset();
    }

    TEMPDIR dir_{"oomsound"};
    SDLDISKAUDIO audio_{dir_.file("out.raw")};
};

// 8-bit mono at 11025 Hz: the device's copy at 22050 Hz in 16-bit stereo is
// eight times the file's samples.
std::vector<u8> quarterRateSound(size_t samples) {
    std::vector<u8> s(samples);
    for (size_t i = 0; i < samples; ++i) s[i] = u8(64 + i % 128);
    return wavWrite8(11025, 1, s);
}

TEST_F(OutOfMemorySdlSound, AVoiceWithoutRoomLeavesTheMixGoing) {
    AUDIODEVICE* device = audio_.device();
    const AUDIOFORMAT format{AUDIO_FORMAT_PCM, 1, 11025, 11025, 1, 8};
    const std::vector<u8> samples(4000, 200);
    // Every allocation refused from the first, the second, ... of the open on.
    for (uint64_t at = 0; at < 4; ++at) {
        SCOPED_TRACE(at);
        AUDIOVOICE voice = 0;
        {
            REFUSING refusing(at, 0);
            try {
                voice = device->voiceOpen(format, nullptr, nullptr);
            } catch (const std::bad_alloc&) {
                voice = 0;
            }
        }
        ASSERT_TRUE(audio_.mixing()) << "the device was left locked";
        // A voice the open did not make takes no samples.
        EXPECT_FALSE(device->voiceWrite(voice ? voice + 1000 : 0, samples.data(), samples.size(), false));
        if (voice) device->voiceClose(voice);
        // A voice opened afterwards plays.
        const AUDIOVOICE again = device->voiceOpen(format, nullptr, nullptr);
        ASSERT_NE(again, 0u);
        EXPECT_TRUE(device->voiceWrite(again, samples.data(), samples.size(), false));
        device->voiceClose(again);
    }
}

TEST_F(OutOfMemorySdlSound, ASoundWhoseConversionFindsNoRoomDoesNotStart) {
    const std::vector<u8> file = quarterRateSound(20000);
    dir_.write("RES/big.wav", file);
    WAVEPLAYER p(u"big.wav");
    {
        // The file's bytes fit; the converted copy, eight times as large, not.
        REFUSING refusing(0, 4 * file.size());
        ASSERT_TRUE(p.Play(false));
        EXPECT_GT(failingNew().refused, 0u);
    }
    EXPECT_EQ(p.GetState(), SOUND_STATE_STOPPED);
    EXPECT_TRUE(p.Stop(true));
    EXPECT_EQ(p.GetState(), SOUND_STATE_IDLE);
    ASSERT_TRUE(audio_.mixing());
    // With the memory back it plays.
    ASSERT_TRUE(p.Play(false));
    EXPECT_EQ(p.GetState(), SOUND_STATE_PLAYING);
    EXPECT_TRUE(p.Stop(true));
}

} // namespace
