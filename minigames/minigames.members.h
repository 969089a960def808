// Members of GAME for the minigame session and the minigames. Included inside
// the class body of GAME (no #pragma once: this fragment is part of
// game/game.h).

i32 iMinigame_ = 0;             // the current minigame, -1 none
i32 iMgVariant_ = 0;
i32 iMgTimeLeft_ = 0;
i32 iMgPhase_ = 0;              // MG_PHASE_*
u32 iMgIntroSeenMask_ = 0;
u32 iMgUnlockedMask_ = 0;
u8 abMgBoost_[3] = {};
i32 aMgPCookieSnapshot_[3] = {};
u8 bBoardGame_ = 0;             // the minigame is played from a board game
u8 bMgDecided_ = 0;             // the human's outcome is decided
u8 bMgPortrait_ = 0;            // orientation taken at the session's (re)start
i32 iMgBankCount_ = 0;
i32 aMgBankIds_[MG_MAX_BANKS] = {};
i32 aMgImageIds_[MG_MAX_BANKS] = {};

// Session entry points.
void mgCreate();
void mgLoadStep(i32 step);
bool mgNeedsIntro();
void mgStart(bool loaded);
void mgSetPhase(i32 phase);
void mgUpdate(i32 dt);
void mgRender(CANVAS* canvas);
void mgUpdateRotated();
void mgRenderRotated(CANVAS* canvas);
void mgExit(i32 step);
void mg0Free();
void mg1Free();
void mg2Free();
void mg3Free();
void mg4Free();
void mg5Free();
void mg6Free();
void mg7Free();
void mg8Free();
void mg9Free();
void mg10Free();
// Frees the running minigame and the session's actors and arrays.
void mgFree();
// Release of the shutdown: the session's actors and arrays.
void mgFreeSession();
// Opens the instructions box of the running minigame.
void mgOpenInstructions();
// In a board game: restores the P-cookie snapshot still held and takes a new
// one.
void mgRestorePCookies();

// Session queries.
bool mgIsDemo();
bool mgIsInstructionsPhase();
bool mgIsResultsPhase();
bool mgIsAchievementsPhase();
bool mgIsBoosted(i32 player);
bool mgHasPCookie(i32 player);
bool mgIsUnlocked(i32 id, i32 variant);

// Music, clipping and vibration.
void mgPlayMusic();
void mgPlayBoardMusic();
void mgPreloadBoardSounds();
void mgClipFullScreen(CANVAS* canvas);
void mgVibrate(i32 player, i32 milliseconds);

// Awards and results after a match-up.
void mgGiveAwards();
void mgStartResultAnimations();
void mgUpdateResults();
void mgDrawResults(CANVAS* canvas);
