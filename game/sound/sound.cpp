// The sound manager: the 41 sound players, one sound at a time, the music and
// effects switches, and suspending while the window is inactive.
//
// Until the players are made (sndInit) and after they are freed, every
// operation that would reach a player does nothing.
#include "game/game.h"

#include "engine/pack.h"
#include "engine/sound.h"
#include "engine/strings.h"

#include <cstdio>

void GAME::sndInit() {
    bMusicOn_ = 1;
    bEffectsOn_ = 1;
    bStopSoundOnLoad_ = 1;
    iPendingMusic_ = -1;
    iLastSound_ = -1;
    bLastSoundMusic_ = 0;
    sndLoadPlayers();
}

void GAME::sndLoadPlayers() {
    sndFreePlayers(); // a second start-up does not leak the first set
    iSoundPlayer_ = -1;
    iSoundId_ = -1;
    papSoundPlayers_.resize(SOUND_COUNT);
    for (i32 n = 0; n < SOUND_COUNT; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "%s%d.%s", "a", n, "wav");
        char16_t wide[16] = {};
        sysToWide(name, wide, sizeof name);
        papSoundPlayers_[size_t(n)].reset(new WAVEPLAYER(wide));
    }
}

void GAME::sndPlay(i32 id, i32 playArg) {
    if (papSoundPlayers_.empty()) return;
    const bool music = (id & SOUND_ID_MUSIC) != 0;
    if (bSoundSuspended_) {
        // Effects asked for while suspended are dropped; the music is kept
        // for the resume.
        if (music) {
            iPendingMusic_ = id;
            iPendingMusicLoop_ = playArg;
        }
        return;
    }
    const u8 wasMusic = bLastSoundMusic_;
    bLastSoundMusic_ = music;
    if ((music && !bMusicOn_) || (!music && !bEffectsOn_)) {
        bLastSoundMusic_ = wasMusic;
        return;
    }
    if (sndStart(id, playArg)) {
        iLastSound_ = id;
        iLastSoundLoop_ = playArg;
    }
}

namespace {

// The sound number n of an id: its file is "a<n>.wav".
i32 soundNumber(i32 id) { return id & ~(SOUND_ID_EFFECT | SOUND_ID_MUSIC | SOUND_ID_ALT_NAME); }

} // namespace

WAVEPLAYER* GAME::sndPlayerOf(i32 id) const {
    const i32 n = soundNumber(id);
    if (n < 0 || n >= i32(papSoundPlayers_.size())) return nullptr;
    return papSoundPlayers_[size_t(n)].get();
}

bool GAME::sndStart(i32 id, i32 playArg) {
    if (papSoundPlayers_.empty()) return false;
    if (sndIsBusy() || id == -1) return false;
    WAVEPLAYER* player = sndPlayerOf(id);
    if (!player) return false;
    const i32 n = soundNumber(id);
    if (iSoundPlayer_ != -1 && !papSoundPlayers_[size_t(iSoundPlayer_)]->Stop(true)) return false;
    iSoundPlayer_ = n;
    iSoundId_ = id;
    if (!player->Play(playArg == SOUND_LOOP)) {
        iSoundPlayer_ = -1;
        iSoundId_ = -1;
    }
    return true;
}

bool GAME::sndIsBusy() {
    if (papSoundPlayers_.empty() || iSoundPlayer_ == -1) return false;
    WAVEPLAYER* current = papSoundPlayers_[size_t(iSoundPlayer_)].get();
    const i32 state = current->GetState();
    sysDebugPrint("GetState()=%d", state);
    if (state == SOUND_STATE_STOPPED) {
        // Finished by itself: closed here, on the main thread.
        current->Stop(true);
        iSoundPlayer_ = -1;
        return false;
    }
    return iSoundId_ != -1 && state != SOUND_STATE_IDLE;
}

void GAME::sndStopCurrent() {
    if (papSoundPlayers_.empty() || iSoundPlayer_ == -1) return;
    WAVEPLAYER* current = papSoundPlayers_[size_t(iSoundPlayer_)].get();
    if (current->Stop(true)) {
        iSoundPlayer_ = -1;
        iSoundId_ = -1;
    }
}

void GAME::sndStop() {
    if (papSoundPlayers_.empty() || bSoundSuspended_) return;
    bLastSoundMusic_ = 0;
    iLastSound_ = -1;
    sndStopCurrent();
}

void GAME::sndStopAll(bool all) {
    if (papSoundPlayers_.empty()) return;
    if (!all && bLastSoundMusic_) return;
    bLastSoundMusic_ = 0;
    sndStopCurrent();
    iLastSound_ = -1;
}

void GAME::sndStopIfLast(i32 id) {
    if (papSoundPlayers_.empty() || id != iLastSound_) return;
    iLastSound_ = -1;
    sndStopCurrent();
}

void GAME::sndSuspend() {
    if (papSoundPlayers_.empty()) return;
    bSoundSuspended_ = 1;
    sndStopCurrent();
}

void GAME::sndResume() {
    if (papSoundPlayers_.empty() || !bSoundSuspended_) return;
    bSoundSuspended_ = 0;
    if (bLastSoundMusic_ && iLastSoundLoop_ != 0) {
        sndStopCurrent();
        sndPlay(iLastSound_, iLastSoundLoop_);
    }
    if (iPendingMusic_ >= 0) {
        // Refused as any request is while the music restarted above plays.
        sndPlay(iPendingMusic_, iPendingMusicLoop_);
        iPendingMusic_ = -1;
    }
}

void GAME::sndSetSwitchesEx(bool music, bool effects, bool stop) {
    bMusicOn_ = music;
    bEffectsOn_ = effects;
    bLastSoundMusic_ = 0;
    iLastSound_ = -1;
    if (stop) sndStopCurrent();
}

void GAME::sndSetSwitches(bool music, bool effects) { sndSetSwitchesEx(music, effects, true); }

bool GAME::sndGetMusicSwitch() const { return bMusicOn_ != 0; }

bool GAME::sndGetEffectsSwitch() const { return bEffectsOn_ != 0; }

void GAME::sndPlayAndVibrate(i32 id, i32 playArg, i32) { sndPlay(id, playArg); }

void GAME::sndVibrate(i32) {}

i32 GAME::sndRefresh(i32) { return 0; }

void GAME::sndFrameHook() {}

void GAME::sndRelease() { sndFreePlayers(); }

void GAME::sndFreePlayers() {
    if (papSoundPlayers_.empty()) return;
    if (iSoundPlayer_ != -1) papSoundPlayers_[size_t(iSoundPlayer_)]->Stop(true);
    papSoundPlayers_.clear(); // each player closes what it still plays
    iSoundPlayer_ = -1;
    iSoundId_ = -1;
}

void GAME::mgPlayBoardMusic() {
    if (boardService().brdKeepsItsMusic()) return;
    sndStop();
    sndPlay(SOUND_BOARD_MUSIC, SOUND_LOOP);
}

void GAME::mgPreloadBoardSounds() {
    sndRefresh(SOUND_BOARD_MUSIC);
    pPack_->pakClose();
}
