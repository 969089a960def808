// The null audio device, and the format rules every device shares.
//
// The null device keeps the timing of real playback without making a sound:
// a written buffer "plays" for its play time on the clock it was given, and a
// non-looping one is reported finished by the first poll after that time.
#include "platform/audio.h"

#include <map>
#include <mutex>

// voiceOpen refuses any format that fails here, so an open voice has a non-zero rate and block
// size.
bool platAudioFormatPlayable(const AUDIOFORMAT& f) {
    if (f.uFormatTag != AUDIO_FORMAT_PCM) return false;
    if (f.uChannels < 1 || f.uChannels > 2) return false;
    if (f.uBitsPerSample != 8 && f.uBitsPerSample != 16) return false;
    if (f.uSamplesPerSec < 1 || f.uSamplesPerSec > AUDIO_MAX_RATE) return false;
    // One block is one sample for every channel: 16-bit stereo needs 2 * (16 / 8) = 4.
    return f.uBlockAlign == f.uChannels * (f.uBitsPerSample / 8);
}

uint32_t platAudioDurationMs(const AUDIOFORMAT& f, size_t bytes) {
    const uint64_t perSecond = uint64_t(f.uSamplesPerSec) * f.uBlockAlign;
    if (perSecond == 0) return 0;
    // Rounds up, so a sound is not reported finished early: 1000 bytes of 16-bit mono at 22050 Hz
    // last 22.7 ms and give 23. The sum is done in 64 bits, and the result is capped rather than
    // wrapped.
    const uint64_t ms = (uint64_t(bytes) * 1000 + perSecond - 1) / perSecond;
    return ms > UINT32_MAX ? UINT32_MAX : uint32_t(ms);
}

namespace {

class NULLAUDIO final : public AUDIODEVICE {
public:
    explicit NULLAUDIO(uint32_t (*clockMs)()) : clock_(clockMs) {}

    AUDIOVOICE voiceOpen(const AUDIOFORMAT& format, AUDIODONEFUNC done, void* user) override {
        if (!platAudioFormatPlayable(format)) return 0;
        std::lock_guard<std::mutex> lock(mutex_);
        // Numbers start at 1, since 0 means a failed open and, in the volume calls, the master
        // volume.
        const AUDIOVOICE id = ++lastId_;
        VOICE& v = voices_[id];
        v.format = format;
        v.done = done;
        v.user = user;
        return id;
    }

    bool voiceWrite(AUDIOVOICE id, const uint8_t* data, size_t size, bool loop) override {
        std::lock_guard<std::mutex> lock(mutex_);
        VOICE* v = find(id);
        // A refused write leaves the voice as it was. Null data is accepted with size 0, which
        // gives a length of 0 and ends at the next poll.
        if (!v || (size && !data)) return false;
        v->playing = true;
        v->loop = loop;
        v->paused = false;
        v->lengthMs = platAudioDurationMs(v->format, size);
        v->playedMs = 0;
        v->startMs = clock_();
        return true;
    }

    void voicePause(AUDIOVOICE id) override {
        std::lock_guard<std::mutex> lock(mutex_);
        VOICE* v = find(id);
        if (!v || v->paused) return;
        // Banks the time played so far, and voiceRestart begins a new stretch. A 500 ms sound
        // started at 1000, paused at 1300 and restarted at 5000 has 300 ms banked and ends at
        // 5200.
        v->playedMs += clock_() - v->startMs;
        v->paused = true;
    }

    void voiceRestart(AUDIOVOICE id) override {
        std::lock_guard<std::mutex> lock(mutex_);
        VOICE* v = find(id);
        if (!v || !v->paused) return;
        v->paused = false;
        v->startMs = clock_();
    }

    void voiceReset(AUDIOVOICE id) override {
        std::lock_guard<std::mutex> lock(mutex_);
        // Stops without calling done; the voice stays open for another write.
        if (VOICE* v = find(id)) v->playing = false;
    }

    void voiceClose(AUDIOVOICE id) override {
        std::lock_guard<std::mutex> lock(mutex_);
        voices_.erase(id);
    }

    void voiceSetVolume(AUDIOVOICE id, uint32_t volume) override {
        std::lock_guard<std::mutex> lock(mutex_);
        if (id == 0) masterVolume_ = volume;
        else if (VOICE* v = find(id)) v->volume = volume;
    }

    uint32_t voiceGetVolume(AUDIOVOICE id) override {
        std::lock_guard<std::mutex> lock(mutex_);
        if (id == 0) return masterVolume_;
        VOICE* v = find(id);
        return v ? v->volume : 0;
    }

    void poll() override {
        std::lock_guard<std::mutex> lock(mutex_);
        const uint32_t now = clock_();
        for (auto& [id, v] : voices_) {
            if (!v.playing || v.loop || v.paused) continue;
            // Unsigned differences: the clock may wrap.
            if (v.playedMs + (now - v.startMs) < v.lengthMs) continue;
            v.playing = false;
            // Runs with mutex_ held, which is not recursive, so done must not call back into this
            // device.
            if (v.done) v.done(v.user);
        }
    }

private:
    struct VOICE {
        AUDIOFORMAT format;
        AUDIODONEFUNC done = nullptr;
        void* user = nullptr;
        bool playing = false;
        bool loop = false;
        bool paused = false;
        uint32_t lengthMs = 0;
        uint32_t playedMs = 0;
        uint32_t startMs = 0;
        // Only stored and read back; it has no effect on timing.
        uint32_t volume = 0xFFFFFFFFu;
    };

    // Call with mutex_ held; the pointer is good until that voice is erased.
    VOICE* find(AUDIOVOICE id) {
        auto it = voices_.find(id);
        return it == voices_.end() ? nullptr : &it->second;
    }

    uint32_t (*clock_)();
    std::mutex mutex_;
    std::map<AUDIOVOICE, VOICE> voices_;
    AUDIOVOICE lastId_ = 0;
    uint32_t masterVolume_ = 0xFFFFFFFFu;
};

} // namespace

// The clock is called without a null check, and under the device's mutex.
std::unique_ptr<AUDIODEVICE> platAudioMakeNullDevice(uint32_t (*clockMs)()) {
    return std::make_unique<NULLAUDIO>(clockMs);
}
