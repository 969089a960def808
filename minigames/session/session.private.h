// Private members of SESSION: what only the module's own code uses. Included
// inside the class body of SESSION, after its public members (no #pragma once:
// this fragment is part of minigames/session/session.h).

// --- session members -----------------------------------------------------------
u8 pbyMgSortMarks_[PLAYER_COUNT] = {};      // scratch marks of the sort
i32 aMgBossCookies_[PLAYER_COUNT] = {};     // by place: the cookies the boss's award gave or took
u8 bMgInMinigameUpdate_ = 0;     // the minigame's update is on the stack
u8 bMgExitPending_ = 0;          // a finish asked to leave while that update ran

// --- phases ------------------------------------------------------------------
void mgUpdate(i32 ms);
void mgEnterPhase(i32 phase);
void mgEnterResults();
void mgDrawDemoCaption(CANVAS* canvas);
void mgMarkIntroSeen();
// The bit of the current minigame in the intro-seen and unlock masks (-1 none).
i32 mgIntroBit() const;
void mgLeave();

// --- registry and lifecycle ----------------------------------------------------
void mgCreate();
void mgLoadStep(i32 step);
// Makes the RGB565 copies of rows part/MG_WARM_STEPS .. (part+1)/MG_WARM_STEPS
// of every registered sheet under its current bank.
void mgWarmSheets(i32 part);
// Touches part/MG_WARM_STEPS .. (part+1)/MG_WARM_STEPS of aMgBackStore_.
void mgWarmBackStore(i32 part);
// Every registered bank is loaded and has a sheet.
bool mgBanksLoaded();
// A minigame runs and its data is fit to play.
bool mgPlayable() const { return pMgRunning_ && !bMgDataError_; }
void mgUpdateMinigame(i32 ms);
// Deletes the running minigame after its free.
void mgFreeMinigame();
void mgPreloadSounds();
// Release of the shutdown: the running minigame and the session's actors.
void mgFreeSession();

// --- places, finishing and awards ------------------------------------------------
void mgUpdateEndDelay(i32 ms);
// The results (or, in the event variant, leaving) once the places are given.
void mgFinishWithPlaces();
void mgPlayResultsJingle();
// The boss's grade 0 .. 4 from its steal count.
i32 mgBossGrade();

// --- results -------------------------------------------------------------------
void mgLeaveResults();

// --- countdown, clock box, rotate notice -----------------------------------------
void mgStartCountdown();
void mgDrawEndDelay(CANVAS* canvas);
void mgUpdateRotated();

// --- avatars, draw order, glows -----------------------------------------------------
void hudUpdateBoostGlows();

// --- touch layouts and rules of the minigame phases --------------------------------
// The zones of STATE_MINIGAME by phase (after tchReset).
void tchLayoutMinigameState();
void tchLayoutMinigamePhase1();
void tchLayoutMinigamePhase2();
void tchLayoutMinigamePhase5();
void tchLayoutMinigamePhase6();
// The play layout of the running minigame (tchLayoutMg0 .. tchLayoutMg10).
void tchLayoutMgPlay();
// Both cheat values are set: the win zone exists.
bool tchWinZoneOn() const;
