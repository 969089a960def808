// Fuzz target: the WAV header reader, and what the sound player does with
// its result (padding to whole blocks, the play time, a voice of the null
// device for the format).
#include "engine/soundwav.h"
#include "platform/audio.h"

#include <cstdlib>
#include <vector>

static uint32_t fuzzClock() { return 1000; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WAVEINFO info;
    if (!sndReadWaveHeader(data, size, &info)) {
        if (size >= WAV_HEADER_SIZE) std::abort(); // a whole header always reads
        return 0;
    }
    if (info.uDataLength > size - WAV_HEADER_SIZE || info.uDataLength > info.uDeclaredLength) std::abort();
    if (!platAudioFormatPlayable(info.format)) return 0;

    const size_t pad = sndWavePadding(info.format, info.uDataLength);
    if (pad >= info.format.uBlockAlign || (info.uDataLength + pad) % info.format.uBlockAlign) std::abort();
    std::vector<u8> samples(data + WAV_HEADER_SIZE, data + WAV_HEADER_SIZE + info.uDataLength);
    samples.resize(samples.size() + pad, sndWaveSilence(info.format));
    (void)platAudioDurationMs(info.format, samples.size());

    static const std::unique_ptr<AUDIODEVICE> device = platAudioMakeNullDevice(fuzzClock);
    const AUDIOVOICE v = device->voiceOpen(info.format, nullptr, nullptr);
    if (!v) std::abort(); // a playable format always opens
    device->voiceWrite(v, samples.data(), samples.size(), false);
    device->poll();
    device->voiceClose(v);
    return 0;
}
