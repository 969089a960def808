// The headless backend's audio: the null device on the fake clock, which a
// test may replace by a device of its own.
#include "platform/audio.h"
#include "platform/platform.h"

namespace {
AUDIODEVICE* s_pOverride = nullptr;
}

AUDIODEVICE* platAudioDevice() {
    if (s_pOverride) return s_pOverride;
    static const std::unique_ptr<AUDIODEVICE> s_null = platAudioMakeNullDevice(platTickCount);
    return s_null.get();
}

void platAudioSetDevice(AUDIODEVICE* device) { s_pOverride = device; }
