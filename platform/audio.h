// The audio device: voices, each playing one buffer of PCM sound.
//
// A sound player opens a voice with the format of its file, writes its whole
// sample buffer once (looping or not), and closes the voice when it stops.
// The device mixes every playing voice into its output.
//
// Completion: when a non-looping buffer has played to its end the device calls
// the voice's done function once, from its own audio thread (or, for a device
// without a thread, from poll()). The call is made while the device holds the
// lock that voiceReset and voiceClose take, so once either of them has
// returned, no completion of that buffer can arrive any more. A done function
// must therefore only note the event (an atomic store) and never call back
// into the device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// The format record of a buffer (PCM has tag 1; the extra size is always 0).
struct AUDIOFORMAT {
    uint16_t uFormatTag = 0;
    uint16_t uChannels = 0;
    uint32_t uSamplesPerSec = 0;
    uint32_t uAvgBytesPerSec = 0;
    uint16_t uBlockAlign = 0;
    uint16_t uBitsPerSample = 0;
    uint16_t uExtraSize = 0;
};

constexpr uint16_t AUDIO_FORMAT_PCM = 1;
constexpr uint32_t AUDIO_MAX_RATE = 192000;

// True for the formats every device plays: PCM, 1 or 2 channels, unsigned
// 8-bit or signed 16-bit little-endian samples, 1 Hz to 192 kHz, and a block
// align of channels times bytes per sample.
bool platAudioFormatPlayable(const AUDIOFORMAT& format);
// Play time of 'bytes' bytes in a playable format, in milliseconds, rounded up.
uint32_t platAudioDurationMs(const AUDIOFORMAT& format, size_t bytes);

using AUDIOVOICE = intptr_t; // 0 is "no voice"
using AUDIODONEFUNC = void (*)(void* user);

// Volumes are 32-bit words: the low 16 bits the left channel, the high 16
// bits the right, each 0 (silent) to 65535 (full). Voice 0 stands for the
// device itself, whose volume scales every voice. A new voice is at full
// volume.
class AUDIODEVICE {
public:
    virtual ~AUDIODEVICE() = default;

    // A voice for sound in this format, silent until written; 0 when the
    // format is not playable.
    virtual AUDIOVOICE voiceOpen(const AUDIOFORMAT& format, AUDIODONEFUNC done, void* user) = 0;
    // Starts playing size bytes (whole blocks) of the voice's format. The
    // device may keep its own converted copy; the caller's data is not used
    // after the call. False when the voice cannot play it (nothing starts).
    virtual bool voiceWrite(AUDIOVOICE voice, const uint8_t* data, size_t size, bool loop) = 0;
    // Pause holds the voice where it is; restart goes on from there.
    virtual void voicePause(AUDIOVOICE voice) = 0;
    virtual void voiceRestart(AUDIOVOICE voice) = 0;
    // Stops at once and forgets the buffer; no completion follows.
    virtual void voiceReset(AUDIOVOICE voice) = 0;
    // Stops and removes the voice (a reset first when it still plays).
    virtual void voiceClose(AUDIOVOICE voice) = 0;
    virtual void voiceSetVolume(AUDIOVOICE voice, uint32_t volume) = 0;
    virtual uint32_t voiceGetVolume(AUDIOVOICE voice) = 0;
    // Delivers the completions that are due, for a device that has no
    // thread of its own; a device with a thread does nothing here.
    virtual void poll() {}
};

// The device the sound players use. The windowed game opens the one SDL
// audio device on the first call; when that cannot be opened (or in the
// headless backend) it is the null device.
AUDIODEVICE* platAudioDevice();

// The null device: plays nothing, and reports a non-looping buffer finished
// (at the next poll) once its play time has passed on the given clock, which
// stops while a voice is paused. Both backends use it.
std::unique_ptr<AUDIODEVICE> platAudioMakeNullDevice(uint32_t (*clockMs)());

// Headless backend only: tests put their own device in place (null: back to
// the headless null device, which runs on the fake clock).
void platAudioSetDevice(AUDIODEVICE* device);
