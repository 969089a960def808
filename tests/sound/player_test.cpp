// The sound players: the play-state table, what reaches the device from the
// WAV file, completion, bad files, volume, the null device's timing, and
// completions racing stops.
#include "tests/sound/sound_fixture.h"

#include "engine/soundwav.h"

#include <atomic>
#include <thread>

namespace {

enum OP { OP_PLAY, OP_PAUSE, OP_RESUME, OP_STOP };
const char* const OP_NAMES[] = {"Play", "Pause", "Resume", "Stop"};

bool apply(SOUNDPLAYER& p, OP op) {
    switch (op) {
    case OP_PLAY: return p.Play(false);
    case OP_PAUSE: return p.Pause();
    case OP_RESUME: return p.Resume();
    case OP_STOP: return p.Stop(true);
    }
    return false;
}

struct STEP {
    i32 from;
    OP op;
    bool accepted;
    i32 to;
};

} // namespace

TEST_F(SoundTest, BasePlayerStateTable) {
    const STEP table[] = {
        {0, OP_PLAY, true, 4},    {1, OP_PLAY, false, 1},   {3, OP_PLAY, false, 3},   {4, OP_PLAY, false, 4},
        {1, OP_PAUSE, true, 5},   {0, OP_PAUSE, false, 0},  {2, OP_PAUSE, false, 2},  {6, OP_PAUSE, false, 6},
        {2, OP_RESUME, true, 2},  {1, OP_RESUME, false, 1}, {0, OP_RESUME, false, 0}, {5, OP_RESUME, false, 5},
        {0, OP_STOP, false, 0},   {4, OP_STOP, false, 4},   {1, OP_STOP, true, 3},    {2, OP_STOP, true, 3},
        {3, OP_STOP, true, 3},    {5, OP_STOP, true, 3},    {6, OP_STOP, true, 3},
    };
    for (const STEP& s : table) {
        SOUNDPLAYER p(u"x.wav");
        p.SetState(s.from);
        EXPECT_EQ(apply(p, s.op), s.accepted) << OP_NAMES[s.op] << " in state " << s.from;
        EXPECT_EQ(p.GetState(), s.to) << OP_NAMES[s.op] << " in state " << s.from;
    }
    SOUNDPLAYER p(u"x.wav");
    EXPECT_EQ(p.GetVolume(), -1);
    EXPECT_EQ(p.pPath_, dir_ + "/RES/x.wav");
}

// Every state a wave player can be found in, reached the way the game
// reaches it (the pending states only exist inside an operation, so they are
// set by hand), then every operation.
TEST_F(SoundTest, WavePlayerStateTable) {
    writeRes("a.wav", ramp16(100));
    auto reach = [&](WAVEPLAYER& p, i32 state) {
        switch (state) {
        case 1: p.Play(false); break;
        case 2: p.Play(false); p.Pause(); break;
        case 3: p.Play(false); device_.finishAll(); break;
        case 4: case 5: case 6: p.SetState(state); break;
        }
        ASSERT_EQ(p.GetState(), state);
    };
    const STEP table[] = {
        {0, OP_PLAY, true, 1},    {1, OP_PLAY, false, 1},   {2, OP_PLAY, false, 2},   {3, OP_PLAY, false, 3},
        {4, OP_PLAY, false, 4},   {1, OP_PAUSE, true, 2},   {0, OP_PAUSE, false, 0},  {2, OP_PAUSE, false, 2},
        {3, OP_PAUSE, false, 3},  {2, OP_RESUME, true, 1},  {0, OP_RESUME, false, 0}, {1, OP_RESUME, false, 1},
        {3, OP_RESUME, false, 3}, {0, OP_STOP, false, 0},   {4, OP_STOP, false, 4},   {1, OP_STOP, true, 0},
        {2, OP_STOP, true, 0},    {3, OP_STOP, true, 0},    {5, OP_STOP, true, 0},    {6, OP_STOP, true, 0},
    };
    for (const STEP& s : table) {
        {
            WAVEPLAYER p(u"a.wav");
            reach(p, s.from);
            EXPECT_EQ(apply(p, s.op), s.accepted) << OP_NAMES[s.op] << " in state " << s.from;
            EXPECT_EQ(p.GetState(), s.to) << OP_NAMES[s.op] << " in state " << s.from;
            if (s.to == SOUND_STATE_IDLE) {
                EXPECT_EQ(p.pWaveOut_, 0);
                EXPECT_FALSE(p.pHeader_);
                EXPECT_FALSE(p.pFormat_);
            }
            p.SetState(std::min<i32>(p.GetState(), SOUND_STATE_STOPPED)); // let the destructor close it
        }
        EXPECT_EQ(device_.openVoices(), 0u) << OP_NAMES[s.op] << " in state " << s.from;
    }
}

TEST_F(SoundTest, PlayHandsTheFileFormatAndSamplesToTheDevice) {
    std::vector<s16> stereo = {1, -1, 2, -2, 300, -300};
    writeRes("s.wav", wavWrite16(44100, 2, stereo));
    WAVEPLAYER p(u"s.wav");
    ASSERT_TRUE(p.Play(true));
    ASSERT_EQ(device_.voices.size(), 1u);
    const FAKEDEVICE::VOICE& v = device_.voices.begin()->second;
    EXPECT_EQ(v.format.uFormatTag, 1);
    EXPECT_EQ(v.format.uChannels, 2);
    EXPECT_EQ(v.format.uSamplesPerSec, 44100u);
    EXPECT_EQ(v.format.uAvgBytesPerSec, 44100u * 4);
    EXPECT_EQ(v.format.uBlockAlign, 4);
    EXPECT_EQ(v.format.uBitsPerSample, 16);
    EXPECT_EQ(v.format.uExtraSize, 0);
    EXPECT_EQ(v.data, wavSamples(wavWrite16(44100, 2, stereo)));
    EXPECT_TRUE(v.loop);
    EXPECT_TRUE(p.sndPlayerIsLooping());

    // A looping sound does not finish by itself.
    device_.finishAll(true);
    EXPECT_EQ(p.GetState(), SOUND_STATE_PLAYING);

    ASSERT_TRUE(p.Stop(true));
    EXPECT_EQ(device_.resets, 1);
    EXPECT_EQ(device_.closes, 1);
    EXPECT_EQ(p.GetState(), SOUND_STATE_IDLE);
    EXPECT_FALSE(p.pHeader_);
}

TEST_F(SoundTest, FinishedSoundWaitsForItsOwnersStop) {
    writeRes("a.wav", ramp16(10));
    WAVEPLAYER p(u"a.wav");
    ASSERT_TRUE(p.Play(false));
    EXPECT_FALSE(device_.lastLoop);
    EXPECT_EQ(device_.finishAll(), 1);
    EXPECT_EQ(p.GetState(), SOUND_STATE_STOPPED);
    EXPECT_EQ(device_.openVoices(), 1u); // closed by the owner, on its thread
    EXPECT_TRUE(p.Stop(false));
    EXPECT_EQ(p.GetState(), SOUND_STATE_IDLE);
    EXPECT_EQ(device_.resets, 0);        // no reset asked for ...
    EXPECT_EQ(device_.openVoices(), 0u); // ... but the voice is detached all the same
    EXPECT_TRUE(p.Play(false));          // and it plays again
}

// A sound that cannot start reports itself finished, so its owner's next
// look at it cleans it up; nothing is left open on the device.
TEST_F(SoundTest, SoundThatCannotStartCountsAsFinished) {
    std::vector<u8> badTag = ramp16(10);
    badTag[20] = 3; // not PCM
    std::vector<u8> bits24 = ramp16(10);
    bits24[34] = 24;
    std::vector<u8> noChannels = ramp16(10);
    noChannels[22] = 0;
    std::vector<u8> shortHeader = ramp16(10);
    shortHeader.resize(43);
    const struct {
        const char* what;
        std::vector<u8> file; // empty: no file at all
        bool failOpen, failWrite;
    } cases[] = {
        {"missing file", {}, false, false},
        {"shorter than its header", shortHeader, false, false},
        {"not PCM", badTag, false, false},
        {"24-bit", bits24, false, false},
        {"no channels", noChannels, false, false},
        {"device cannot open", ramp16(10), true, false},
        {"device cannot play", ramp16(10), false, true},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(dir_ + "/RES/b.wav");
        if (!c.file.empty()) writeRes("b.wav", c.file);
        device_.failOpen = c.failOpen;
        device_.failWrite = c.failWrite;
        for (bool loop : {false, true}) {
            WAVEPLAYER p(u"b.wav");
            EXPECT_TRUE(p.Play(loop)) << c.what;
            EXPECT_EQ(p.GetState(), SOUND_STATE_STOPPED) << c.what;
            EXPECT_EQ(device_.openVoices(), 0u) << c.what;
            EXPECT_TRUE(p.Stop(true)) << c.what;
            EXPECT_EQ(p.GetState(), SOUND_STATE_IDLE) << c.what;
        }
    }
}

// An idle player holds none of its sound: every start reads the file as it is
// then, so a file changed between two plays plays its new bytes and a file
// gone since the last play does not play at all.
TEST_F(SoundTest, EachStartReadsTheFileAgain) {
    const std::vector<u8> first = wavWrite16(1000, 1, {1, 2, 3}), second = wavWrite16(1000, 1, {7, 8});
    writeRes("p.wav", first);
    WAVEPLAYER p(u"p.wav");
    EXPECT_FALSE(p.pHeader_);
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop);
        writeRes("p.wav", first);
        ASSERT_TRUE(p.Play(loop));
        EXPECT_EQ(device_.voices.begin()->second.data, wavSamples(first));
        ASSERT_TRUE(p.Stop(true));
        EXPECT_FALSE(p.pHeader_);
        EXPECT_FALSE(p.pFormat_);

        writeRes("p.wav", second);
        ASSERT_TRUE(p.Play(loop));
        EXPECT_EQ(device_.voices.begin()->second.data, wavSamples(second));
        ASSERT_TRUE(p.Stop(true));

        std::filesystem::remove(dir_ + "/RES/p.wav");
        ASSERT_TRUE(p.Play(loop));
        EXPECT_EQ(p.GetState(), SOUND_STATE_STOPPED);
        EXPECT_EQ(device_.openVoices(), 0u);
        ASSERT_TRUE(p.Stop(true));
    }
}

TEST_F(SoundTest, DataLengthIsWhatTheFileHolds) {
    struct CASE {
        const char* what;
        u16 channels, bits;
        u32 declared;
        std::vector<u8> data;     // bytes after the header
        std::vector<u8> expected; // what the device plays
    } cases[] = {
        {"header claims more", 1, 16, 1000, {1, 0, 2, 0}, {1, 0, 2, 0}},
        {"header claims 4 GiB", 1, 16, 0xFFFFFFFFu, {1, 0, 2, 0}, {1, 0, 2, 0}},
        {"a chunk after the data", 1, 16, 2, {1, 0, 'L', 'I', 'S', 'T'}, {1, 0}},
        {"16-bit stereo cut in a block", 2, 16, 1000, {1, 0, 2, 0, 3, 0, 4}, {1, 0, 2, 0, 3, 0, 4, 0}},
        {"8-bit stereo cut in a block", 2, 8, 1000, {200, 100, 50}, {200, 100, 50, 128}},
        {"no data", 1, 8, 0, {}, {}},
    };
    for (const CASE& c : cases) {
        std::vector<u8> file = wavWrite(WAVSPEC{c.channels, 8000, c.bits}, c.data);
        file[40] = u8(c.declared);
        file[41] = u8(c.declared >> 8);
        file[42] = u8(c.declared >> 16);
        file[43] = u8(c.declared >> 24);
        writeRes("c.wav", file);
        WAVEPLAYER p(u"c.wav");
        ASSERT_TRUE(p.Play(false)) << c.what;
        EXPECT_EQ(p.GetState(), SOUND_STATE_PLAYING) << c.what;
        EXPECT_EQ(device_.lastData, c.expected) << c.what;
        p.Stop(true);
    }
}

TEST_F(SoundTest, VolumeInPercent) {
    writeRes("a.wav", ramp16(10));
    WAVEPLAYER p(u"a.wav");
    p.SetVolume(50); // no voice: the device's own volume
    EXPECT_EQ(device_.masterVolume, 0x7FFF7FFFu);
    EXPECT_EQ(p.GetVolume(), 32767);
    ASSERT_TRUE(p.Play(false));
    p.SetVolume(100);
    EXPECT_EQ(device_.voices.begin()->second.volume, 0xFFFFFFFFu);
    EXPECT_EQ(p.GetVolume(), 65535);
    p.SetVolume(0);
    EXPECT_EQ(p.GetVolume(), 0);
    // Outside 0..100 the nearest bound: the two channels stay apart.
    p.SetVolume(150);
    EXPECT_EQ(device_.voices.begin()->second.volume, 0xFFFFFFFFu);
    p.SetVolume(-5);
    EXPECT_EQ(device_.voices.begin()->second.volume, 0u);
}

// The null device on the headless clock: a sound lasts its play time, a
// paused one waits, a looping one never ends.
TEST_F(SoundTest, NullDeviceFinishesAfterThePlayTime) {
    platAudioSetDevice(nullptr);
    writeRes("a.wav", ramp16(1000, 1000)); // one second
    WAVEPLAYER once(u"a.wav");
    ASSERT_TRUE(once.Play(false));
    hlAdvance(999);
    EXPECT_EQ(once.GetState(), SOUND_STATE_PLAYING);
    hlAdvance(1);
    EXPECT_EQ(once.GetState(), SOUND_STATE_STOPPED);
    once.Stop(true);

    ASSERT_TRUE(once.Play(false));
    hlAdvance(400);
    ASSERT_TRUE(once.Pause());
    hlAdvance(5000);
    EXPECT_EQ(once.GetState(), SOUND_STATE_PAUSED);
    ASSERT_TRUE(once.Resume());
    hlAdvance(599);
    EXPECT_EQ(once.GetState(), SOUND_STATE_PLAYING);
    hlAdvance(1);
    EXPECT_EQ(once.GetState(), SOUND_STATE_STOPPED);
    once.Stop(true);

    WAVEPLAYER looped(u"a.wav");
    ASSERT_TRUE(looped.Play(true));
    hlAdvance(10000);
    EXPECT_EQ(looped.GetState(), SOUND_STATE_PLAYING);
    EXPECT_TRUE(looped.Stop(true));
}

// Completions from another thread race the owner's stops and plays. After
// every stop the player is idle and plays again; it never stays finished
// while idle, and nothing stays open.
TEST_F(SoundTest, CompletionsRacingStopsNeverJam) {
    writeRes("a.wav", ramp16(4));
    WAVEPLAYER p(u"a.wav");
    std::atomic<bool> done{false};
    std::thread audio([&] {
        while (!done.load()) device_.finishAll();
    });
    int finished = 0;
    for (int i = 0; i < 5000; ++i) {
        ASSERT_TRUE(p.Play(false)) << "round " << i;
        const i32 s = p.GetState();
        ASSERT_TRUE(s == SOUND_STATE_PLAYING || s == SOUND_STATE_STOPPED) << s;
        if (i % 3 == 0)
            while (p.GetState() != SOUND_STATE_STOPPED) std::this_thread::yield();
        finished += p.GetState() == SOUND_STATE_STOPPED;
        ASSERT_TRUE(p.Stop(i % 2 == 0)) << "round " << i;
        ASSERT_EQ(p.GetState(), SOUND_STATE_IDLE) << "round " << i;
    }
    done = true;
    audio.join();
    EXPECT_EQ(p.GetState(), SOUND_STATE_IDLE);
    EXPECT_EQ(device_.openVoices(), 0u);
    EXPECT_GT(finished, 0);
}

TEST(SoundWave, HeaderReaderTakesTheFixedPlaces) {
    std::vector<u8> file = wavWrite(WAVSPEC{2, 11025, 8}, {1, 2, 3, 4});
    // The tags are not looked at.
    file[0] = file[8] = file[12] = file[36] = 'Z';
    WAVEINFO info;
    ASSERT_TRUE(sndReadWaveHeader(file.data(), file.size(), &info));
    EXPECT_EQ(info.format.uChannels, 2);
    EXPECT_EQ(info.format.uSamplesPerSec, 11025u);
    EXPECT_EQ(info.format.uBitsPerSample, 8);
    EXPECT_EQ(info.uDeclaredLength, 4u);
    EXPECT_EQ(info.uDataLength, 4u);
    EXPECT_FALSE(sndReadWaveHeader(file.data(), 43, &info));
    EXPECT_TRUE(sndReadWaveHeader(file.data(), 44, &info));
    EXPECT_EQ(info.uDataLength, 0u);
    EXPECT_FALSE(sndReadWaveHeader(nullptr, 0, &info));
}
