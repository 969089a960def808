/*
 * Runs SDL's disk driver as an audio device and judges its mix by the growth of the output file.
 */
#include "tests/memory/sdl_disk_audio.h"

#include "platform/sdl/audio_sdl.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

SDLDISKAUDIO::SDLDISKAUDIO(const std::string& outputFile) : file_(outputFile) {
    // SDL reads these variables when it opens its audio, so they must be set before
    // platSdlAudioOpen().
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "5", 1); // a buffer of 23 ms every 5 ms
    device_ = platSdlAudioOpen();
}

SDLDISKAUDIO::~SDLDISKAUDIO() {
    // Giving up ownership keeps the unique_ptr from destroying the device, which is left to the
    // end of the process.
    if (stuck_) (void)device_.release();
}

bool SDLDISKAUDIO::mixing() {
    std::error_code ec;
    const auto size = [&] { return std::filesystem::file_size(file_, ec); };
    const auto before = size();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < end) {
        if (size() > before) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    stuck_ = true;
    return false;
}
