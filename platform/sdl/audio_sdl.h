// The SDL2 audio device (the windowed game's, and its test's).
#pragma once

#include "platform/audio.h"

#include <memory>

// Opens the default SDL audio output (signed 16-bit stereo at 22050 Hz, SDL
// converting to the hardware when needed). Null when SDL has no usable audio
// output; the caller then uses the null device.
std::unique_ptr<AUDIODEVICE> platSdlAudioOpen();
