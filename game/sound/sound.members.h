// Members of GAME for the sound manager and sound options. Included inside
// the class body of GAME (no #pragma once: this fragment is part of
// game/game.h).

// --- sound manager ------------------------------------------------------------
u8 bMusicOn_ = 0;                // music switch
u8 bEffectsOn_ = 0;              // effects switch
u8 bSoundSuspended_ = 0;         // window inactive: only music requests are remembered
i32 iPendingMusic_ = -1;         // music requested while suspended, -1 none
i32 iPendingMusicLoop_ = 0;      // its play argument
i32 iLastSound_ = -1;            // id of the last sound started, -1 none
i32 iLastSoundLoop_ = 0;         // its play argument
u8 bLastSoundMusic_ = 0;         // the last sound started is music
u8 bStopSoundOnLoad_ = 0;        // entering a loading state stops all sound
// The players, index = sound number; empty until sndLoadPlayers, and after
// sndFreePlayers (every sound operation then does nothing).
std::vector<OWNEDPTR<WAVEPLAYER>> papSoundPlayers_;
i32 iSoundPlayer_ = -1;          // index of the current player, -1 none
i32 iSoundId_ = -1;              // id of the current sound, -1 none

void sndInit();
void sndLoadPlayers();
void sndPlay(i32 id, i32 playArg);
bool sndStart(i32 id, i32 playArg);
// The player of a sound id, none for an id of no sound or before sndInit.
WAVEPLAYER* sndPlayerOf(i32 id) const;
bool sndIsBusy();
void sndStopCurrent();
void sndStop();
void sndStopAll(bool all);
void sndStopIfLast(i32 id);
void sndSuspend();
void sndResume();
void sndSetSwitchesEx(bool music, bool effects, bool stop);
void sndSetSwitches(bool music, bool effects);
bool sndGetMusicSwitch() const;
bool sndGetEffectsSwitch() const;
void sndPlayAndVibrate(i32 id, i32 playArg, i32 vibrationMs);
void sndVibrate(i32 vibrationMs);
i32 sndRefresh(i32 id);
void sndFrameHook();
void sndRelease();
void sndFreePlayers();

// --- sound options --------------------------------------------------------------
i32 iSoundMode_ = SOUND_MODE_OFF;        // the current mode (saved with the settings)
i32 iSoundModeText_ = 0;                 // text id of the current mode
u8 bSavedMusicOn_ = 0;                   // switches remembered by optForceSoundOn
u8 bSavedEffectsOn_ = 0;

i32 optGetSoundModeText() const;
void optApplySoundMode(bool restart);
void optSetSoundMode(i32 mode);
void optSetSoundModeByText(i32 textId);
void optStepSoundMode(bool forward);
void optCycleSoundMode(bool forward);
void optForceSoundOn();
void optRestoreSound();
// The board's music, played while the board is shown and around its
// minigames.
void mgPlayBoardMusic();
void mgPreloadBoardSounds();
