// The WAV header reader.
#include "engine/soundwav.h"

#include "engine/bytereader.h"

// Takes the format and the sample length of a WAV file from its fixed places, and works out the
// silence that fills up a partial last block. A short file returns false before info is touched.
bool sndReadWaveHeader(const u8* data, size_t size, WAVEINFO* info) {
    BYTEREADER r(data, size);
    r.skip(20); // RIFF header, format chunk tag and size: not looked at
    AUDIOFORMAT f;
    f.uFormatTag = r.u16le();
    f.uChannels = r.u16le();
    f.uSamplesPerSec = r.u32le();
    f.uAvgBytesPerSec = r.u32le();
    f.uBlockAlign = r.u16le();
    f.uBitsPerSample = r.u16le();
    f.uExtraSize = 0;
    r.skip(4); // data chunk tag
    const u32 declared = r.u32le();
    if (!r.ok()) return false;
    info->format = f;
    info->uDeclaredLength = declared;
    info->uDataLength = declared < r.remaining() ? declared : r.remaining();
    return true;
}

size_t sndWavePadding(const AUDIOFORMAT& format, size_t length) {
    if (format.uBlockAlign == 0) return 0;
    // With 4-byte blocks, 10 bytes leave a part of 2 and need 2 more; 12 need none.
    const size_t part = length % format.uBlockAlign;
    return part ? format.uBlockAlign - part : 0;
}

u8 sndWaveSilence(const AUDIOFORMAT& format) { return format.uBitsPerSample == 8 ? 128 : 0; }
