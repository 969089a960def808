// SDL's disk audio driver as the game's audio device: the device the
// windowed game plays on, which converts every sound it is given and mixes
// under its lock on a thread of its own, with the mix written to a file
// (faster than real time) instead of to a sound card.
#pragma once

#include "platform/audio.h"

#include <memory>
#include <string>

class SDLDISKAUDIO {
public:
    explicit SDLDISKAUDIO(const std::string& outputFile);
    ~SDLDISKAUDIO();
    SDLDISKAUDIO(const SDLDISKAUDIO&) = delete;
    SDLDISKAUDIO& operator=(const SDLDISKAUDIO&) = delete;

    // Null when SDL could not open it.
    AUDIODEVICE* device() const { return device_.get(); }
    // Whether the mix is running: the output file grows within two seconds.
    // A device whose mix is stuck is never closed (the close would wait for
    // the mix for good).
    bool mixing();

private:
    std::string file_;
    std::unique_ptr<AUDIODEVICE> device_;
    bool stuck_ = false;
};
