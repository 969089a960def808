// Public members of SESSION, the minigame session (what the minigames, the
// rest of the game, the shell and the tests reach; the session's own members
// are in session.private.h): phases, registry and lifecycle, places and
// awards, results, countdown and clock, avatars and glows, and the touch
// layouts and rules of the minigame phases. Included inside the class body of
// SESSION (no #pragma once: this fragment is part of
// minigames/session/session.h).
//
// The minigames themselves are classes of their own behind MINIGAME
// (minigames/session/minigame.h); the session owns the running one.

// --- session members -----------------------------------------------------------
i32 iMgPlacesFromLast_ = 3;      // places still open from the back
i32 iMgPlacesFromFirst_ = 0;     // places given from the front
i32 iMgStartDelay_ = 0;          // frames the minigame (play) or the clock (demo) is held
i32 iMgPhase_ = 0;               // MG_PHASE_*
i32 iMgBankCount_ = 0;           // banks the minigame registered, at most MG_MAX_BANKS
i32 aMgBankIds_[MG_MAX_BANKS] = {};  // bank slots to load (entries of pack "s")
i32 aMgImageIds_[MG_MAX_BANKS] = {}; // their sheets (entries of pack "i")
GAMEPTR<ACTOR> papMgAvatars_[PLAYER_COUNT]; // the players' avatars, made by the minigame's load (may stay empty)
GAMEPTR<ACTOR> papMgBoostGlows_[PLAYER_COUNT]; // one glow per player (bank 11), from mgCreate to mgFree
i32 paMgDrawOrder_[PLAYER_COUNT] = {0, 1, 2}; // player indices in drawing order
i32 iMgBank_ = 0;                // the bank slot picked by variant (minigames 0, 7, 8, 10)
i32 iMgTimeLeft_ = 0;            // the minigame clock in ms; may go below 0
i32 iMgEndDelay_ = -1;           // end delay in ms, -1 off
u8 bMgDecided_ = 0;              // the human's outcome is decided
i32 iMgCountdown_ = -1;          // countdown in ms, -1 outside it and once the start signal runs
GAMEPTR<ACTOR> pMgCountdownActor_; // the start signal
i32 iMgCountdownY_ = 0;          // y of the falling countdown digit
GAMEPTR<IMAGE> pMgBackImage_;    // a minigame's offscreen picture, made by its load
CANVAS* pMgBackCanvas_ = nullptr; // that picture's own canvas (owned by the image)
// Memory of the screen's size touched a tenth a step in the loading's last
// steps, for that picture: made from it, the picture costs no page faults in
// the minigame's first frame. Released after the load when not taken.
std::vector<u16> aMgBackStore_;
i32 fxMgScrollSpeed_ = 0;        // 22.10 scroll speed a tick (minigames 0 and 8)
i32 iMgRevealRow_ = 0;           // results rows revealed, 0 .. 3
i32 iMgRevealTick_ = 0;          // ticks into the row being revealed, 0 .. 15
i32 aMgRevealEffects_[4] = {-1, -1, -1, -1}; // overlay slots of the sparkles, -1 none
u8 bMgPortrait_ = 0;             // orientation taken at the session's (re)start
MINIGAMEPTR pMgRunning_;         // the running minigame, from mgCreate to mgFree
u8 bMgDataError_ = 0;            // the packs cannot play the minigame: the session leaves

// --- phases ------------------------------------------------------------------
void mgRender(CANVAS* canvas);
// Stores the phase, runs its entry action and lays out its touch zones.
void mgSetPhase(i32 phase);
void mgUpdatePhase(i32 ms);
bool mgIsDemo() const { return iMgPhase_ == MG_PHASE_DEMO; }
bool mgIsInstructionsPhase() const override { return iMgPhase_ == MG_PHASE_INSTRUCTIONS; }
bool mgIsResultsPhase() const { return iMgPhase_ == MG_PHASE_RESULTS; }
bool mgIsAchievementsPhase() const { return iMgPhase_ == MG_PHASE_ACHIEVEMENTS; }
// The running minigame is the boss (its registry row says so).
bool mgIsBoss() const;
// The board's event minigame: minigames 0, 7 and 8 in MG_VARIANT_EVENT.
bool mgIsEventVariant() const { return !mgIsBoss() && game_.iMgVariant_ == MG_VARIANT_EVENT; }
bool mgNeedsIntro();
void mgOpenInstructions() override;

// --- registry and lifecycle ----------------------------------------------------
// Registers a bank slot and its sheet to load (a minigame's create).
void mgRegisterBank(i32 slot, i32 picture);
// The minigame's offscreen picture of w x h (black), with its canvas; false
// when no picture of that size can be made.
bool mgMakeBackImage(i32 w, i32 h);
// A minigame's load found its data unfit to play (a debug line says why):
// the session leaves at its next update, back where it came from.
void mgDataError(const char* why);
void mgStart(bool restart);
void mgFree() override;
void mgExit(i32 step);
void mgPlayMusic() override;
void mgUnlock(i32 id);
bool mgIsUnlocked(i32 id, i32 look) override;
// After the board's event minigame: the clock says it was survived.
bool mgEventSurvived() const { return iMgTimeLeft_ <= 1000; }

// --- places, finishing and awards ------------------------------------------------
void mgPlaceFirst(i32 player);
void mgPlaceLast(i32 player);
void mgStartEndDelay();
void mgFinish();
void mgFinishRanked(i32 first, i32 second, i32 third);
void mgFinishByScores(i32 s0, i32 s1, i32 s2);
// Stops all sound and plays a jingle once with sound forced on.
void mgPlayJingle(i32 id) override;
void mgGiveAwards() override;
void mgStartResultAnimations() override;
// The token of a player 0 .. 2, or null.
ACTOR* mgToken(i32 player) const;
bool mgHasPCookie(i32 player);
bool mgUsePCookie(i32 player);
bool mgIsBoosted(i32 player) const { return player >= 0 && player < 3 && game_.abMgBoost_[player]; }
void mgClearBoost(i32 player);
void mgSetAllPCookies(i32 n);
void mgRestorePCookies() override;
void mgVibrate(i32 player, i32 milliseconds) override;

// --- results -------------------------------------------------------------------
void mgUpdateResults() override;
// Shows every row at once (a key during the reveal).
void mgCompleteReveal();
bool mgIsRevealComplete() const;
void mgDrawResults(CANVAS* canvas) override;

// --- countdown, clock box, rotate notice -----------------------------------------
void mgUpdateCountdown(i32 ms);
void mgRenderMinigame(CANVAS* canvas);
void mgDrawTimeBox(CANVAS* canvas, i32 flags) { mgDrawTimeBoxEx(canvas, flags, false); }
void mgDrawTimeBoxEx(CANVAS* canvas, i32 flags, bool lift);
void mgRenderRotated(CANVAS* canvas);

// --- avatars, draw order, glows -----------------------------------------------------
void mgSortAvatarsByY();
void mgDrawAvatar(CANVAS* canvas, i32 player);

// --- touch layouts and rules of the minigame phases --------------------------------
void tchLayoutMinigame(i32 px, i32 py);
void tchLayoutMinigameZones(i32 x0, i32 y0, i32 px, i32 py);
// Places a zone of the current layout: rectangle, kind and icon, unlit.
void tchPlaceZone(i32 slot, i32 x, i32 y, i32 w, i32 h, i32 kind, i32 icon);
// The minigame rules of the translator (STATE_MINIGAME).
void tchUpdateMinigame();
void tchHighlightMinigameKeys();
// A drag held on a text: whole lines moved since the anchor go to the
// text page's scroll.
void tchDragLines(i32 y) override;
void tchUpdateMinigameIcons();
// The session's state the others read (SESSIONSERVICE).
i32 mgTimeLeft() const override { return iMgTimeLeft_; }
bool mgStartedPortrait() const override { return bMgPortrait_ != 0; }
bool mgIsDecided() const override { return bMgDecided_ != 0; }
bool mgHidesPCookies() const override { return mgIsBoss(); }
