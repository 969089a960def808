// The WAV files of the sound players: a canonical 44-byte header read at
// fixed places (no tag is checked), little-endian, followed by the samples.
//
//   20 u16 format tag   22 u16 channels   24 u32 samples per second
//   28 u32 average bytes per second   32 u16 block align   34 u16 bits
//   40 u32 data length L   44.. the samples
#pragma once

#include "engine/types.h"
#include "platform/audio.h"

constexpr size_t WAV_HEADER_SIZE = 44;

struct WAVEINFO {
    AUDIOFORMAT format;     // bytes 20-35, extra size 0
    u32 uDeclaredLength = 0; // L as the header says it
    size_t uDataLength = 0;  // the part of L that the file holds
};

// Reads the header of a WAV file held whole in (data, size). False when the
// file is shorter than its header. A data length larger than the rest of the
// file is cut to what is there.
bool sndReadWaveHeader(const u8* data, size_t size, WAVEINFO* info);

// Bytes of silence that complete the last, partial block of 'length' bytes,
// and the value of a silent byte (128 for 8-bit sound, 0 for 16-bit).
size_t sndWavePadding(const AUDIOFORMAT& format, size_t length);
u8 sndWaveSilence(const AUDIOFORMAT& format);
