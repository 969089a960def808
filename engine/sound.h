// Sound players: SOUNDPLAYER, the base with the virtual play operations and
// the play state, and WAVEPLAYER, which plays one WAV file of the install
// folder's RES through a voice of the audio device.
//
// A wave player reads its whole file each time it starts and frees it when
// it stops. The end of a non-looping sound is noted by the device's
// completion on the audio thread, which only moves the play state to
// STOPPED; the owner sees it through GetState and then stops the player.
#pragma once

#include "engine/types.h"
#include "platform/audio.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

enum : i32 {
    SOUND_STATE_IDLE = 0,           // nothing open or playing
    SOUND_STATE_PLAYING = 1,        // the buffer plays on an open voice
    SOUND_STATE_PAUSED = 2,
    SOUND_STATE_STOPPED = 3,        // stop asked for, or the sound finished
    SOUND_STATE_PLAY_PENDING = 4,
    SOUND_STATE_PAUSE_PENDING = 5,
    SOUND_STATE_RESUME_PENDING = 6,
};

class SOUNDPLAYER {
public:
    // Full path "<install folder>/RES/<file name>".
    explicit SOUNDPLAYER(const char16_t* fileName);
    virtual ~SOUNDPLAYER() = default;
    SOUNDPLAYER(const SOUNDPLAYER&) = delete;
    SOUNDPLAYER& operator=(const SOUNDPLAYER&) = delete;

    // Only when idle: notes the loop flag, PLAY_PENDING, true.
    virtual bool Play(bool loop);
    // Only when playing: PAUSE_PENDING, true.
    virtual bool Pause();
    // True when paused; changes nothing.
    virtual bool Resume();
    // Refused when idle or play pending; else notes the reset flag, STOPPED.
    virtual bool Stop(bool reset);
    virtual void SetVolume(i32 percent);
    virtual i32 GetVolume(); // -1: no volume
    virtual void Update();
    virtual i32 GetState();
    virtual void SetState(i32 state);

    bool sndPlayerIsLooping() const { return bLoop_ != 0; }

    std::string pPath_;
    u8 bLoop_ = 0;  // the current play loops
    u8 bReset_ = 0; // the voice is reset when stopping
    // The play state; the one field that the audio thread writes.
    std::atomic<i32> iState_{SOUND_STATE_IDLE};
};

// The sample data of a started sound: the file's bytes, of which the samples
// are [uOffset_, uOffset_ + uLength_), whole blocks (a partial last block is
// completed with silence).
struct SOUNDBUFFER {
    std::vector<u8> aData_;
    size_t uOffset_ = 0;
    size_t uLength_ = 0;
    bool bLoop_ = false; // repeats until the voice is reset
};

class WAVEPLAYER : public SOUNDPLAYER {
public:
    explicit WAVEPLAYER(const char16_t* fileName);
    // Stops (with reset) and closes a sound that still plays.
    ~WAVEPLAYER() override;

    // Only when idle: PLAY_PENDING, then starts. A sound that cannot start
    // (a missing or unreadable file, a format the device cannot play)
    // reports itself finished at once (STOPPED), so its owner is never kept
    // waiting for it.
    bool Play(bool loop) override;
    bool Pause() override;
    bool Resume() override;
    // Refused when idle or play pending; else STOPPED, then closes: IDLE,
    // with the voice and every buffer gone.
    bool Stop(bool reset) override;
    // Percent 0..100 to 0..65535 in both channels.
    void SetVolume(i32 percent) override;
    // The left channel, 0..65535.
    i32 GetVolume() override;
    // Lets a device without its own thread deliver completions first.
    i32 GetState() override;

    // The device's completion (audio thread, device locked).
    static void sndWaveCallback(void* instance);

    AUDIODEVICE* pDevice_ = nullptr;       // the device of the open voice
    AUDIOVOICE pWaveOut_ = 0;              // the open voice, 0 when closed
    std::unique_ptr<SOUNDBUFFER> pHeader_; // the sample data while playing
    std::unique_ptr<AUDIOFORMAT> pFormat_; // the file's format while playing

private:
    bool sndWaveRead(std::vector<u8>* bytes) const;
    bool sndWaveOpen();
    void sndWaveStart();
    void sndWavePause();
    void sndWaveRestart();
    void sndWaveClose();
    void sndWaveFree();
};
