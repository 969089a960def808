// A voice device for the sound tests: records what the players ask of it,
// can be told to refuse, and finishes voices when the test says so, under
// the same lock its close takes, as a real device's audio thread does.
#pragma once

#include "platform/audio.h"

#include <map>
#include <mutex>
#include <vector>

class FAKEDEVICE : public AUDIODEVICE {
public:
    struct VOICE {
        AUDIOFORMAT format;
        AUDIODONEFUNC done = nullptr;
        void* user = nullptr;
        std::vector<uint8_t> data;
        bool written = false;
        bool loop = false;
        bool paused = false;
        uint32_t volume = 0xFFFFFFFFu;
    };

    bool failOpen = false;
    bool failWrite = false;
    int opens = 0, writes = 0, pauses = 0, restarts = 0, resets = 0, closes = 0;

    AUDIOVOICE voiceOpen(const AUDIOFORMAT& format, AUDIODONEFUNC done, void* user) override {
        std::lock_guard<std::mutex> lock(mutex);
        if (failOpen || !platAudioFormatPlayable(format)) return 0;
        ++opens;
        VOICE& v = voices[++lastId];
        v.format = format;
        v.done = done;
        v.user = user;
        return lastId;
    }
    bool voiceWrite(AUDIOVOICE id, const uint8_t* data, size_t size, bool loop) override {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = voices.find(id);
        if (failWrite || it == voices.end()) return false;
        ++writes;
        it->second.data.assign(data, data + size);
        it->second.written = true;
        it->second.loop = loop;
        lastData = it->second.data;
        lastLoop = loop;
        return true;
    }
    void voicePause(AUDIOVOICE id) override { with(id, [&](VOICE& v) { v.paused = true; ++pauses; }); }
    void voiceRestart(AUDIOVOICE id) override { with(id, [&](VOICE& v) { v.paused = false; ++restarts; }); }
    void voiceReset(AUDIOVOICE id) override { with(id, [&](VOICE& v) { v.written = false; ++resets; }); }
    void voiceClose(AUDIOVOICE id) override {
        std::lock_guard<std::mutex> lock(mutex);
        if (voices.erase(id)) ++closes;
    }
    void voiceSetVolume(AUDIOVOICE id, uint32_t volume) override {
        std::lock_guard<std::mutex> lock(mutex);
        if (id == 0) masterVolume = volume;
        else if (voices.count(id)) voices[id].volume = volume;
    }
    uint32_t voiceGetVolume(AUDIOVOICE id) override {
        std::lock_guard<std::mutex> lock(mutex);
        if (id == 0) return masterVolume;
        return voices.count(id) ? voices[id].volume : 0;
    }

    // What the audio thread does when a buffer has played out: every written,
    // non-looping voice reports done (a looping one only when 'evenLooping').
    int finishAll(bool evenLooping = false) {
        std::lock_guard<std::mutex> lock(mutex);
        int n = 0;
        for (auto& [id, v] : voices) {
            if (!v.written || (v.loop && !evenLooping)) continue;
            v.written = false;
            if (v.done) v.done(v.user);
            ++n;
        }
        return n;
    }

    size_t openVoices() {
        std::lock_guard<std::mutex> lock(mutex);
        return voices.size();
    }

    std::mutex mutex;
    std::map<AUDIOVOICE, VOICE> voices;
    AUDIOVOICE lastId = 0;
    std::vector<uint8_t> lastData;
    bool lastLoop = false;
    uint32_t masterVolume = 0xFFFFFFFFu;

private:
    template <class F> void with(AUDIOVOICE id, F f) {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = voices.find(id);
        if (it != voices.end()) f(it->second);
    }
};
