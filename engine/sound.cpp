// Sound players.
#include "engine/sound.h"

#include "engine/filestream.h"
#include "engine/owned_delete.h"
#include "engine/path.h"
#include "engine/soundwav.h"
#include "engine/strings.h"
#include "engine/tryalloc.h"

#include <vector>

template struct OWNEDDELETE<WAVEPLAYER>;

// ---------------------------------------------------------------------------
// SOUNDPLAYER
// ---------------------------------------------------------------------------

SOUNDPLAYER::SOUNDPLAYER(const char16_t* fileName) {
    std::string narrow;
    if (fileName) {
        const size_t n = sysWideLen(fileName);
        narrow.resize(n + 1);
        sysToNarrow(fileName, narrow.data(), n + 1);
        narrow.resize(n);
    }
    pPath_ = sysInstallPath("RES/%s", narrow.c_str());
}

bool SOUNDPLAYER::Play(bool loop) {
    if (iState_.load() != SOUND_STATE_IDLE) return false;
    bLoop_ = loop;
    iState_.store(SOUND_STATE_PLAY_PENDING);
    return true;
}

bool SOUNDPLAYER::Pause() {
    if (iState_.load() != SOUND_STATE_PLAYING) return false;
    iState_.store(SOUND_STATE_PAUSE_PENDING);
    return true;
}

bool SOUNDPLAYER::Resume() { return iState_.load() == SOUND_STATE_PAUSED; }

bool SOUNDPLAYER::Stop(bool reset) {
    const i32 s = iState_.load();
    if (s == SOUND_STATE_IDLE || s == SOUND_STATE_PLAY_PENDING) return false;
    bReset_ = reset;
    iState_.store(SOUND_STATE_STOPPED);
    return true;
}

void SOUNDPLAYER::SetVolume(i32) {}

i32 SOUNDPLAYER::GetVolume() { return -1; }

void SOUNDPLAYER::Update() {}

i32 SOUNDPLAYER::GetState() { return iState_.load(); }

void SOUNDPLAYER::SetState(i32 state) { iState_.store(state); }

// ---------------------------------------------------------------------------
// WAVEPLAYER
// ---------------------------------------------------------------------------

WAVEPLAYER::WAVEPLAYER(const char16_t* fileName) : SOUNDPLAYER(fileName) {}

WAVEPLAYER::~WAVEPLAYER() {
    WAVEPLAYER::Stop(true);
    sndWaveFree(); // whatever the state, no voice may outlive its player
}

bool WAVEPLAYER::Play(bool loop) {
    // Only the main thread leaves IDLE: no voice is open, so no completion
    // can come meanwhile.
    if (iState_.load() != SOUND_STATE_IDLE) return false;
    bLoop_ = loop;
    iState_.store(SOUND_STATE_PLAY_PENDING);
    sndWaveStart();
    return true;
}

bool WAVEPLAYER::Pause() {
    i32 playing = SOUND_STATE_PLAYING;
    if (!iState_.compare_exchange_strong(playing, SOUND_STATE_PAUSE_PENDING)) return false;
    sndWavePause();
    return true;
}

bool WAVEPLAYER::Resume() {
    i32 paused = SOUND_STATE_PAUSED;
    if (!iState_.compare_exchange_strong(paused, SOUND_STATE_RESUME_PENDING)) return false;
    sndWaveRestart();
    return true;
}

bool WAVEPLAYER::Stop(bool reset) {
    const i32 s = iState_.load();
    if (s == SOUND_STATE_IDLE || s == SOUND_STATE_PLAY_PENDING) return false;
    bReset_ = reset;
    iState_.store(SOUND_STATE_STOPPED);
    sndWaveClose();
    return true;
}

void WAVEPLAYER::SetVolume(i32 percent) {
    if (percent < 0) percent = 0;
    if (percent > 100) percent = 100;
    const u32 v = u32(percent) * 65535u / 100u;
    AUDIODEVICE* device = pDevice_ ? pDevice_ : platAudioDevice();
    device->voiceSetVolume(pWaveOut_, v + v * 65536u);
}

i32 WAVEPLAYER::GetVolume() {
    AUDIODEVICE* device = pDevice_ ? pDevice_ : platAudioDevice();
    return i32(device->voiceGetVolume(pWaveOut_) & 0xFFFFu);
}

i32 WAVEPLAYER::GetState() {
    if (pDevice_ && pWaveOut_) pDevice_->poll();
    return iState_.load();
}

void WAVEPLAYER::sndWaveCallback(void* instance) {
    // Only a sound that is still under way becomes finished. The compare
    // keeps a close that has just set IDLE from being undone.
    auto* self = static_cast<WAVEPLAYER*>(instance);
    if (self->sndPlayerIsLooping()) return;
    i32 s = self->iState_.load();
    while (s != SOUND_STATE_IDLE && s != SOUND_STATE_STOPPED &&
           !self->iState_.compare_exchange_weak(s, SOUND_STATE_STOPPED)) {
    }
}

bool WAVEPLAYER::sndWaveRead(std::vector<u8>* bytes) const {
    FILESTREAM file;
    if (!file.filOpen(pPath_.c_str())) return false;
    // The file is read whole; its real size bounds every buffer, whatever
    // the header claims.
    bytes->resize(size_t(file.iSize_));
    size_t got = 0;
    while (got < bytes->size()) {
        const i32 n = file.filRead(bytes->data(), i32(got), i32(bytes->size() - got));
        if (n <= 0) break;
        got += size_t(n);
    }
    file.filClose();
    bytes->resize(got);
    return true;
}

bool WAVEPLAYER::sndWaveOpen() {
    // Every start reads the whole file again; nothing of it is kept while
    // the player is idle.
    std::vector<u8> bytes;
    if (!sndWaveRead(&bytes)) {
        sysDebugPrint("Sound file missing: %s", pPath_.c_str());
        return false;
    }

    WAVEINFO info;
    if (!sndReadWaveHeader(bytes.data(), bytes.size(), &info)) {
        sysDebugPrint("Sound file too short: %s", pPath_.c_str());
        return false;
    }
    if (info.uDataLength < info.uDeclaredLength)
        sysDebugPrint("Sound file cut short: %s", pPath_.c_str());

    pFormat_ = std::make_unique<AUDIOFORMAT>(info.format);
    pHeader_ = std::make_unique<SOUNDBUFFER>();
    const size_t pad = platAudioFormatPlayable(info.format) ? sndWavePadding(info.format, info.uDataLength) : 0;
    bytes.resize(WAV_HEADER_SIZE + info.uDataLength);
    bytes.resize(bytes.size() + pad, sndWaveSilence(info.format));
    pHeader_->aData_ = std::move(bytes);
    pHeader_->uOffset_ = WAV_HEADER_SIZE;
    pHeader_->uLength_ = info.uDataLength + pad;

    pDevice_ = platAudioDevice();
    pWaveOut_ = pDevice_->voiceOpen(*pFormat_, &WAVEPLAYER::sndWaveCallback, this);
    if (!pWaveOut_) {
        sysDebugPrint("Sound format not playable: %s", pPath_.c_str());
        return false;
    }
    pHeader_->bLoop_ = bLoop_ != 0;
    return true;
}

void WAVEPLAYER::sndWaveStart() {
    if (iState_.load() != SOUND_STATE_PLAY_PENDING) return;
    // A sound the heap has no room for does not start, like one whose file
    // cannot be read: its file's bytes, its voice, or the device's copy of
    // its samples in the output's format (the largest of a start).
    const bool started = sysTryAlloc(false, [this] {
        return sndWaveOpen() && pDevice_->voiceWrite(pWaveOut_, pHeader_->aData_.data() + pHeader_->uOffset_,
                                                     pHeader_->uLength_, pHeader_->bLoop_);
    });
    if (!started) {
        // Nothing plays: the sound counts as finished, and the owner's stop
        // cleans up as after any sound.
        sndWaveFree();
        iState_.store(SOUND_STATE_STOPPED);
        return;
    }
    // A very short sound may already have finished.
    i32 pending = SOUND_STATE_PLAY_PENDING;
    iState_.compare_exchange_strong(pending, SOUND_STATE_PLAYING);
}

void WAVEPLAYER::sndWavePause() {
    i32 pending = SOUND_STATE_PAUSE_PENDING;
    if (!iState_.compare_exchange_strong(pending, SOUND_STATE_PAUSED)) return;
    if (pDevice_ && pWaveOut_) pDevice_->voicePause(pWaveOut_);
}

void WAVEPLAYER::sndWaveRestart() {
    i32 pending = SOUND_STATE_RESUME_PENDING;
    if (!iState_.compare_exchange_strong(pending, SOUND_STATE_PLAYING)) return;
    if (pDevice_ && pWaveOut_) pDevice_->voiceRestart(pWaveOut_);
}

void WAVEPLAYER::sndWaveClose() {
    if (iState_.load() != SOUND_STATE_STOPPED) return;
    // IDLE first: a completion that arrives while the voice goes away finds
    // nothing under way.
    iState_.store(SOUND_STATE_IDLE);
    if (pDevice_ && pWaveOut_ && bReset_) pDevice_->voiceReset(pWaveOut_);
    sndWaveFree();
}

void WAVEPLAYER::sndWaveFree() {
    // The close detaches the voice under the device's lock, reset or not,
    // so the samples can go at once.
    if (pDevice_ && pWaveOut_) pDevice_->voiceClose(pWaveOut_);
    pWaveOut_ = 0;
    pDevice_ = nullptr;
    pHeader_.reset();
    pFormat_.reset();
}
