// The SDL2 audio device: one output, opened once, that mixes every playing
// voice. Each buffer is converted to the output's format when it is written;
// looping voices wrap to their start within the same mix, so a loop has no
// gap. The mix runs on SDL's audio thread with the device locked, and every
// voice operation takes the same lock, so a completion never races a close.
// The lock is held by a guard, so an allocation that fails under it (a new
// voice's place in the table) leaves the device unlocked and the mix going.
#include "platform/sdl/audio_sdl.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace {

constexpr int OUT_RATE = 22050;
constexpr int OUT_CHANNELS = 2;
constexpr int OUT_FRAMES = 512;
// The largest buffer a conversion may need (some minutes of sound).
constexpr size_t MAX_CONVERT_BYTES = size_t(256) << 20;

// 0..65535 to a factor of 0..65536 (full volume is exactly 1).
int64_t gainOf(uint32_t v16) { return int64_t(v16) + (v16 >> 15); }

// The device locked for as long as it lives, however the scope is left.
class DEVICELOCK {
public:
    explicit DEVICELOCK(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DEVICELOCK() { SDL_UnlockAudioDevice(device_); }
    DEVICELOCK(const DEVICELOCK&) = delete;
    DEVICELOCK& operator=(const DEVICELOCK&) = delete;

private:
    SDL_AudioDeviceID device_;
};

class SDLAUDIO final : public AUDIODEVICE {
public:
    bool open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        SDL_AudioSpec want{};
        want.freq = OUT_RATE;
        want.format = AUDIO_S16SYS;
        want.channels = OUT_CHANNELS;
        want.samples = OUT_FRAMES;
        want.callback = &SDLAUDIO::callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        rate_ = have.freq;
        mix_.assign(size_t(OUT_FRAMES) * OUT_CHANNELS, 0);
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    ~SDLAUDIO() override {
        if (device_ != 0) {
            SDL_CloseAudioDevice(device_);
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    AUDIOVOICE voiceOpen(const AUDIOFORMAT& format, AUDIODONEFUNC done, void* user) override {
        if (!platAudioFormatPlayable(format)) return 0;
        auto v = std::make_unique<VOICE>();
        v->format = format;
        v->done = done;
        v->user = user;
        DEVICELOCK lock(device_);
        const AUDIOVOICE id = lastId_ + 1;
        voices_[id] = std::move(v);
        lastId_ = id;
        return id;
    }

    bool voiceWrite(AUDIOVOICE id, const uint8_t* data, size_t size, bool loop) override {
        AUDIOFORMAT format;
        bool found = false;
        {
            DEVICELOCK lock(device_);
            if (VOICE* v = find(id)) {
                format = v->format;
                found = true;
            }
        }
        if (!found || (size && !data)) return false;

        // Convert outside the lock: the mix goes on meanwhile.
        std::vector<int16_t> pcm;
        if (!convert(format, data, size - size % format.uBlockAlign, &pcm)) return false;

        DEVICELOCK lock(device_);
        VOICE* v = find(id);
        if (!v) return false;
        v->pcm.swap(pcm);
        v->frame = 0;
        v->loop = loop;
        v->paused = false;
        v->playing = true;
        return true;
    }

    void voicePause(AUDIOVOICE id) override { setPaused(id, true); }
    void voiceRestart(AUDIOVOICE id) override { setPaused(id, false); }

    void voiceReset(AUDIOVOICE id) override {
        std::vector<int16_t> old; // freed after the unlock
        DEVICELOCK lock(device_);
        if (VOICE* v = find(id)) {
            v->playing = false;
            v->frame = 0;
            old.swap(v->pcm);
        }
    }

    void voiceClose(AUDIOVOICE id) override {
        std::unique_ptr<VOICE> gone; // freed after the unlock
        DEVICELOCK lock(device_);
        auto it = voices_.find(id);
        if (it != voices_.end()) {
            gone = std::move(it->second);
            voices_.erase(it);
        }
    }

    void voiceSetVolume(AUDIOVOICE id, uint32_t volume) override {
        DEVICELOCK lock(device_);
        if (id == 0) masterVolume_ = volume;
        else if (VOICE* v = find(id)) v->volume = volume;
    }

    uint32_t voiceGetVolume(AUDIOVOICE id) override {
        DEVICELOCK lock(device_);
        if (id == 0) return masterVolume_;
        const VOICE* v = find(id);
        return v ? v->volume : 0;
    }

private:
    struct VOICE {
        AUDIOFORMAT format;
        AUDIODONEFUNC done = nullptr;
        void* user = nullptr;
        std::vector<int16_t> pcm; // interleaved stereo at the output rate
        size_t frame = 0;         // next frame to mix
        bool playing = false;
        bool loop = false;
        bool paused = false;
        uint32_t volume = 0xFFFFFFFFu;
    };

    VOICE* find(AUDIOVOICE id) {
        auto it = voices_.find(id);
        return it == voices_.end() ? nullptr : it->second.get();
    }

    void setPaused(AUDIOVOICE id, bool paused) {
        DEVICELOCK lock(device_);
        if (VOICE* v = find(id)) v->paused = paused;
    }

    // The buffer as signed 16-bit stereo at the output rate.
    bool convert(const AUDIOFORMAT& f, const uint8_t* data, size_t size, std::vector<int16_t>* out) const {
        const SDL_AudioFormat from = f.uBitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
        SDL_AudioCVT cvt;
        const int built = SDL_BuildAudioCVT(&cvt, from, Uint8(f.uChannels), int(f.uSamplesPerSec),
                                            AUDIO_S16SYS, OUT_CHANNELS, rate_);
        const size_t mult = size_t(std::max(cvt.len_mult, 1));
        // A rate far below the output's asks for a huge buffer: refused.
        if (built < 0 || size > MAX_CONVERT_BYTES / mult) return false;
        std::vector<uint8_t> work(size * mult);
        if (size) std::copy(data, data + size, work.begin());
        size_t bytes = size;
        if (built == 1 && size) {
            cvt.buf = work.data();
            cvt.len = int(size);
            if (SDL_ConvertAudio(&cvt) != 0) return false;
            bytes = size_t(cvt.len_cvt);
        }
        out->resize(bytes / sizeof(int16_t) / OUT_CHANNELS * OUT_CHANNELS);
        if (!out->empty()) std::memcpy(out->data(), work.data(), out->size() * sizeof(int16_t));
        return true;
    }

    static void SDLCALL callback(void* self, Uint8* stream, int len) {
        static_cast<SDLAUDIO*>(self)->mix(reinterpret_cast<int16_t*>(stream), size_t(len) / (2 * OUT_CHANNELS));
    }

    // Runs on the audio thread with the device locked.
    void mix(int16_t* out, size_t frames) {
        while (frames > 0) {
            const size_t n = std::min(frames, mix_.size() / OUT_CHANNELS);
            mixChunk(out, n);
            out += n * OUT_CHANNELS;
            frames -= n;
        }
    }

    void mixChunk(int16_t* out, size_t frames) {
        std::fill(mix_.begin(), mix_.begin() + frames * OUT_CHANNELS, 0);
        const int64_t ml = gainOf(masterVolume_ & 0xFFFF), mr = gainOf(masterVolume_ >> 16);
        for (auto& [id, vp] : voices_) {
            VOICE& v = *vp;
            if (!v.playing || v.paused) continue;
            const int64_t gl = gainOf(v.volume & 0xFFFF) * ml, gr = gainOf(v.volume >> 16) * mr;
            const size_t total = v.pcm.size() / OUT_CHANNELS;
            bool ended = total == 0 && !v.loop;
            size_t f = 0;
            while (f < frames && total > 0) {
                const size_t n = std::min(total - v.frame, frames - f);
                const int16_t* src = v.pcm.data() + v.frame * OUT_CHANNELS;
                int32_t* dst = mix_.data() + f * OUT_CHANNELS;
                for (size_t i = 0; i < n; ++i) {
                    dst[2 * i] += int32_t((src[2 * i] * gl) >> 32);
                    dst[2 * i + 1] += int32_t((src[2 * i + 1] * gr) >> 32);
                }
                f += n;
                v.frame += n;
                if (v.frame < total) continue;
                v.frame = 0; // a looping voice goes on from its start in the same mix
                if (!v.loop) {
                    ended = true;
                    break;
                }
            }
            if (ended) {
                v.playing = false;
                if (v.done) v.done(v.user);
            }
        }
        for (size_t i = 0; i < frames * OUT_CHANNELS; ++i)
            out[i] = int16_t(std::clamp<int32_t>(mix_[i], INT16_MIN, INT16_MAX));
    }

    SDL_AudioDeviceID device_ = 0;
    int rate_ = OUT_RATE;
    std::vector<int32_t> mix_;
    std::map<AUDIOVOICE, std::unique_ptr<VOICE>> voices_;
    AUDIOVOICE lastId_ = 0;
    uint32_t masterVolume_ = 0xFFFFFFFFu;
};

} // namespace

std::unique_ptr<AUDIODEVICE> platSdlAudioOpen() {
    auto device = std::make_unique<SDLAUDIO>();
    if (!device->open()) return nullptr;
    return device;
}
