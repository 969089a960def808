// The sound options: the sound mode chosen in the menus and saved with the
// settings, which sets the sound manager's two switches, and the forcing of
// sound for the jingles that must be heard in any mode with sound.
#include "game/game.h"

namespace {

bool modeHasMusic(i32 mode) { return mode == SOUND_MODE_MUSIC || mode == SOUND_MODE_BOTH; }
bool modeHasEffects(i32 mode) { return mode == SOUND_MODE_EFFECTS || mode == SOUND_MODE_BOTH; }

} // namespace

i32 GAME::optGetSoundModeText() const {
    switch (iSoundMode_) {
    case SOUND_MODE_MUSIC: return SOUND_MODE_TEXT_MUSIC;
    case SOUND_MODE_EFFECTS: return SOUND_MODE_TEXT_EFFECTS;
    case SOUND_MODE_BOTH: return SOUND_MODE_TEXT_BOTH;
    default: return SOUND_MODE_TEXT_OFF;
    }
}

void GAME::optApplySoundMode(bool restart) {
    iSoundModeText_ = optGetSoundModeText();
    const bool music = modeHasMusic(iSoundMode_);
    sndSetSwitchesEx(music, modeHasEffects(iSoundMode_), restart);
    if (!restart || !music) return;
    // The music of the screen that is running starts again.
    gameRun(gameStateHandler(iGameState_).music);
}

void GAME::optSetSoundMode(i32 mode) {
    const i32 old = iSoundMode_;
    iSoundMode_ = mode;
    optApplySoundMode(!(modeHasMusic(old) && modeHasMusic(mode)));
}

void GAME::optSetSoundModeByText(i32 textId) {
    i32 mode = SOUND_MODE_OFF;
    if (textId == SOUND_MODE_TEXT_MUSIC) mode = SOUND_MODE_MUSIC;
    else if (textId == SOUND_MODE_TEXT_EFFECTS) mode = SOUND_MODE_EFFECTS;
    else if (textId == SOUND_MODE_TEXT_BOTH) mode = SOUND_MODE_BOTH;
    optSetSoundMode(mode);
}

void GAME::optStepSoundMode(bool forward) {
    if (forward) iSoundMode_ = (iSoundMode_ >= SOUND_MODE_BOTH || iSoundMode_ < 0) ? SOUND_MODE_OFF : iSoundMode_ + 1;
    else iSoundMode_ = (iSoundMode_ <= SOUND_MODE_OFF || iSoundMode_ > SOUND_MODE_BOTH) ? SOUND_MODE_BOTH : iSoundMode_ - 1;
}

void GAME::optCycleSoundMode(bool forward) {
    const i32 old = iSoundMode_;
    do optStepSoundMode(forward);
    while (iSoundMode_ == SOUND_MODE_BOTH);
    optApplySoundMode(!(modeHasMusic(old) && modeHasMusic(iSoundMode_)));
}

void GAME::optForceSoundOn() {
    bSavedMusicOn_ = bMusicOn_;
    bSavedEffectsOn_ = bEffectsOn_;
    if (bMusicOn_ || bEffectsOn_) sndSetSwitches(true, true);
}

void GAME::optRestoreSound() { sndSetSwitchesEx(bSavedMusicOn_, bSavedEffectsOn_, false); }
