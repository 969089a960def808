// The windowed game's audio: the SDL device, or the null device on the real
// clock when there is no audio output, so the game runs the same without one.
#include "platform/platform.h"
#include "platform/sdl/audio_sdl.h"

AUDIODEVICE* platAudioDevice() {
    static const std::unique_ptr<AUDIODEVICE> s_device = [] {
        std::unique_ptr<AUDIODEVICE> d = platSdlAudioOpen();
        if (!d) {
            platDebugOutput("No audio output: sounds are silent.\n");
            d = platAudioMakeNullDevice(platTickCount);
        }
        return d;
    }();
    return s_device.get();
}
