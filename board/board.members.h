// Public members of BOARD: what the rest of the game, the shell and the tests
// reach (the board's own members are in board.private.h). Included inside the
// class body of BOARD (no #pragma once: this fragment is part of
// board/board.h).

i32 iBoardIndex_ = -1;          // the board loaded, -1 none
i32 iBoardPhase_ = 0;           // the board phase
// The board's tutorial and match-up tip flags, saved with the progress.
s8 bTutorialDone_ = 0;
s8 bMatchupTipShown_ = 0;
// The first-time square tips, each with its shown mark (saved with the
// progress).
std::array<SQUARETIP, SQUARE_TIP_COUNT> g_aSquareTips = kSquareTips;

// --- player tokens ------------------------------------------------------------

void brdCreateTokens();
void brdTokenInit(ACTOR* token, i32 player);
// Record access; a token without a record reads 0.
i32 brdTokenGetCookies(const ACTOR* token) const override;
i32 brdTokenGetPCookies(const ACTOR* token) const override;
void brdTokenSetPCookies(ACTOR* token, i32 n) override;
i32 brdTokenGetSquare(const ACTOR* token) const;
bool brdTokenHasStealPower(const ACTOR* token) const override;
// Cookie operations: the only way cookies and P-cookies change after a
// record is made (besides the snapshot and the save record). Each shows the
// change in the player's HUD popup; adding also counts the human's
// statistic and evaluates the achievements.
void brdTokenAddCookies(ACTOR* token, i32 n) override;
void brdTokenAddPCookies(ACTOR* token, i32 n) override;
void brdTokenSpendPCookies(ACTOR* token, i32 n) override;

// --- the tokens' walk ------------------------------------------------------------
void brdTokenStartMove(ACTOR* token, i32 n);
void brdTokenStartJump(ACTOR* token, i32 n);
void brdTokenSetDirection(ACTOR* token);
void brdTokenUpdate(ACTOR* token);
void brdTokenAtStart(ACTOR* token, i32 stepsLeft);

// --- the board world: loading, scene, tile map and camera, path, drawing -----
i32 iBoardMap_ = 0;             // map number of the loaded board
BOARDMAP aBoardMap_;            // the tile map, its patch and the tileset's tiles
BOARDCAMERA aBoardCam_;         // the scroll buffer and the camera
i32 fxCamShownX_ = 0;           // the camera the buffer was brought up to; world drawing subtracts it
i32 fxCamShownY_ = 0;
BOARDSCENE aBoardScene_;        // the layout's actors and the draw list
BOARDPATH aBoardPath_;          // the waypoints and the squares
GAMEPTR<ACTOR> pPathObject_;    // the path object (kinds 165, 167, 172), not in the draw list
i32 aiEventObjects_[3] = {-1, -1, -1}; // the event objects: indices of layout actors
GAMEPTR<ACTOR> pEventFx_;       // board effects (bank 4)
GAMEPTR<ACTOR> pJumpFx_;
GAMEPTR<ACTOR> pCookieFx_;      // the cookie pickup (animation 11)
i32 iCookieFxSquare_ = -1;      // the square whose cookie is being picked up
// Round state the world reads and resets; the turn flow drives it.
i32 iCurrentPlayer_ = 0;
i32 iEventCount_ = 0;
u8 bEventDone_ = 0;
u8 bFastMove_ = 0;
i32 iMoveStep_ = 16;
i32 iTauntText_ = -1;
i32 iTauntPlayer_ = 0;
i32 iBoardMsgText_ = -1;
i32 iBoardMsgText2_ = -1;
i32 iConfirmChoice_ = 1;        // the yes/no answer shown as chosen: 1 first, 2 second
i32 iYesRowY_ = 0;              // screen rows of the yes/no answers, as last drawn
i32 iNoRowY_ = 0;
u8 bBoardRefused_ = 0;          // the board being loaded was refused
// The board's touch rules.
i32 iTouchBoardPhase_ = -1;     // the phase in which the current touch went down
i32 iTouchStepDelay_ = 0;

void brdUnload();
void brdResetPlayers();

// The board save record (board/save_record.h).
void brdSave(BYTESTREAM* stream);
void brdLoad(BYTESTREAM* stream);
// The board game's save record: brdSave, brdLoad and, for a missing record,
// brdResetPlayers.
static SAVERECORD brdSaveRecord();
// The board's state as its record keeps it, and a record put on the board:
// what the save keeps, or (restoring) what the snapshot's restore puts back.
BOARDRECORD brdGatherRecord() const;
i32 brdPropertySquareCount() const;
// The marker of the n-th property square in path order, or null.
ACTOR* brdNthPropertyMarker(i32 n) const;

// Scene.
i32 brdInsertActor(ACTOR* actor);
void brdShuffleAnimations();
void brdCullActors(bool noUpdate);
void brdDrawActors(CANVAS* canvas);
// The layout actor of an index (null for -1 or after an unload).
ACTOR* brdLayoutActor(i32 index) const;
ACTOR* brdGetEventObject(i32 eventIndex) const;

// Takes a tile map entry that was read; false when it is refused.
bool brdTakeTileMap(const u8* data, size_t size, std::string* why);
void brdCreateScrollBuffer();
// Makes the scroll buffer again and lays the board's zones out again when
// the screen's size is no longer the one the buffer was made for.
void brdFitScreen();
void brdDrawMap(CANVAS* canvas);
// The view out of the ring, rows from .. to - 1 of the screen only; onto
// the screen, columns skipFrom .. skipTo - 1 may be left out (the caller
// paints them over).
void brdBlitBuffer(CANVAS* canvas, i32 from = 0, i32 to = INT32_MAX, i32 skipFrom = 0, i32 skipTo = 0);
void brdPastePatch();
// The frozen board, rows from .. to - 1 of the screen: the view, the cookies
// and the actors as the camera shows them (the dice event's background).
void brdCacheBoard(CANVAS* canvas, i32 from, i32 to, i32 skipFrom = 0, i32 skipTo = 0);
// The camera placed afresh at its focus (the ring scrolled there); the
// board's picture is drawn from it from now on, until the next freeze.
void brdFreezeBoard();

// Camera.
void brdUpdateCamera();
void brdCentreCameraOn(const ACTOR* actor);
void brdCameraFollow(const ACTOR* actor);
bool brdIsCameraMoving() const;
void brdPanCameraX(i32 delta);
void brdPanCameraY(i32 delta);

// Path and tokens on it.
bool brdBuildPath();
void brdSpreadTokens(i32 first);

// Drawing.
void brdDrawWorld(CANVAS* canvas);
void brdDrawCookies(CANVAS* canvas) { brdDrawCookies(canvas, iCookieFxSquare_); }
// The cookies but the one on square skip.
void brdDrawCookies(CANVAS* canvas, i32 skip);
void brdDrawYesNo(CANVAS* canvas);
i32 brdDrawMessage(CANVAS* canvas);
void brdDrawHead(CANVAS* canvas, i32 x, i32 y, i32 character);
void brdDrawSpeakerTag(CANVAS* canvas, bool left);
void brdShowCookieFx(i32 square);

// Touch layout and rules of the board screen.
void tchLayoutBoard();
void tchUpdateBoard();

// --- properties and markers --------------------------------------------------------
i32 iActionCount_ = 0;          // queued property actions, taken from the end
i32 aActionTypes_[PROPERTY_ACTION_QUEUE] = {};
i32 aActionPlayers_[PROPERTY_ACTION_QUEUE] = {};
GAMEPTR<ACTOR> pBoardPopup_;    // the action popup (bank 4), made at its first use
i32 iBoardPopupType_ = -1;
u8 bPopupDone_ = 0;
u8 bPopupHalfway_ = 0;

void brdMarkerInit(ACTOR* marker);
void brdMarkerSetOwner(ACTOR* marker, i32 player);
i32 brdMarkerGetOwner(const ACTOR* marker) const;
i32 brdMarkerGetLevel(const ACTOR* marker) const;
void brdMarkerLevelUp(ACTOR* marker);
void brdMarkerLevelDown(ACTOR* marker);
void brdMarkerRefresh(ACTOR* marker);
// The marker of square s when it is a property square, else null.
ACTOR* brdPropertyMarker(i32 square) const;
void brdCountPropertyVisits();
void brdResolveProperties();
ACTOR* brdActionFocus(i32 i) const;
void brdRunAction(i32 i);
void brdShowPopup(i32 type, i32 x, i32 y);
void brdUpdatePopup();
bool brdPopupHalfway() const;
bool brdPopupDone() const;
void brdDrawPopup(CANVAS* canvas);

// --- fortune wheels -------------------------------------------------------------------
i32 iWheelTick_ = 0;            // tick count when the spin started
const i32 (*pWheelTexts_)[2] = nullptr; // the spinning wheel's texts: per outcome its name and result
i32 iWheelOutcomes_ = 0;
i32 iWheelOutcome_ = 1;         // the outcome on display, 1..iWheelOutcomes_
i32 iWheelText_ = -1;           // its name, shown in the wheel box

// The entry of BOARD_PHASE_WHEEL_SPIN, the spin of each frame, and the
// result (each frame of BOARD_PHASE_WHEEL_RESULT, and a computer player's
// at the end of its spin).
void brdWheelSetUp();
void brdWheelSpin();
void brdApplyMoveWheel(i32 outcome);
void brdApplyChanceWheel(i32 outcome);
void brdDrawWheel(CANVAS* canvas);

// --- match-ups, and the way out to a minigame and back ----------------------------------
i32 iMatchupCount_ = 0;           // match-up groups, at most 3
i32 aMatchups_[3][4] = {};        // per group up to 3 players and, fourth, the group's size
u8 bHumanInMatchup_ = 0;          // a group holds the player of character 0
i32 aMinigamePlays_[MATCHUP_MINIGAMES] = {}; // how often each was chosen in this run
// The board kept over a minigame (its restore puts back the fields that the
// record marks so); none before the first minigame.
std::optional<BOARDRECORD> aBoardSnapshot_;

bool brdFindMatchups();
void brdSimulateRanking();
i32 brdPickMinigame();
// brdPickMinigame, the event minigame while it is locked, counted.
i32 brdChooseMatchupMinigame();
void brdLeaveForEventMinigame();
void brdDrawMatchups(CANVAS* canvas);
// --- the board event and the path object ----------------------------------------------
bool brdEventShown() const;
void brdApplyPathChange();
ACTOR* brdGetPathObject() const;
bool brdIsActive(const ACTOR* actor) const;
void brdUpdatePathObject(ACTOR* path);

// --- phases and turn flow ---------------------------------------------------------
i32 iBoardSoundFlags_ = 0;      // sound events raised this frame
u8 bBlockInputNext_ = 0;        // the next update of the phase blocks input
i32 iTauntTick_ = 0;
i32 iBoardStep_ = 0;            // the intro or tutorial text shown, 0..7
i32 iRivalCharacter_ = 1;       // the computer player who speaks
i32 iTutorialSquare_ = -1;
i32 iTutorialTextY_ = 0;
GAMEPTR<ACTOR> apTutorialMarks_[3];
u8 bStoryNextBoard_ = 0;        // a won story board goes on to the next board
i32 aIntroTexts_[8] = {29, 31, 34, 35, 36, 37, 38, 39};

void brdUpdate();
void brdSetPhase(i32 phase);
void brdEndOfMoves();
// The steal power's thefts and the lap-lead statistic after the moves.
void brdSteal();
void brdShowMessage(i32 text);
void brdShowMessage2(i32 text1, i32 text2);
void brdAutoSave();
void brdQueueSound(i32 event);
void brdPlayQueuedSound();
void brdMaybeTaunt(i32 player);
void brdRestart() override;
void brdResume() override;
bool brdKeepsItsMusic() const override;

// --- start, restart and end ----------------------------------------------------------
void brdEndBoard();
void brdTutorialCamera();

// --- the dice event ----------------------------------------------------------------
BOARDDICE aDice_;
bool diceUpdate();
void diceDraw(CANVAS* canvas);
void diceStopByTouch();
void diceReelsLayout();
void diceReelsUpdate();
void diceCatchLayout();
void diceCatchRespawnBall(ACTOR* ball);
void diceCatchUpdate();
void diceCatchTurnCharacters();
void diceCatchMoveBalls();
// Records for each catcher the rising ball that touches it (the later one
// in the array of two), where they stand now.
void diceCatchTouchBalls();
void diceCatchDrawShaft(CANVAS* canvas);

void brdRender(CANVAS* canvas);
