// Members of BOARD. Included inside the class body of BOARD
// (no #pragma once: this fragment is part of board/board.h).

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
i32 brdTokenGetMoveCookies(const ACTOR* token) const;
i32 brdTokenGetSquare(const ACTOR* token) const;
i32 brdTokenGetPrevSquare(const ACTOR* token) const;
i32 brdTokenGetMoved(const ACTOR* token) const;
i32 brdTokenGetMovedBefore(const ACTOR* token) const;
bool brdTokenHasStealPower(const ACTOR* token) const override;
void brdTokenSetStealPower(ACTOR* token, u8 flag);
// Cookie operations: the only way cookies and P-cookies change after a
// record is made (besides the snapshot and the save record). Each shows the
// change in the player's HUD popup; adding also counts the human's
// statistic and evaluates the achievements.
void brdTokenAddCookies(ACTOR* token, i32 n) override;
void brdTokenAddPCookies(ACTOR* token, i32 n) override;
void brdTokenSpendPCookies(ACTOR* token, i32 n) override;
// Adds n to field PLAYER_COOKIES or PLAYER_PCOOKIES with its popup and the
// human's statistic.
void brdTokenAdd(ACTOR* token, i32 field, i32 n);
bool brdTokenIsIdle(const ACTOR* token) const;
// Takes min(n, cookies) and returns it; paying also raises the pay sound.
i32 brdTokenTakeCookies(ACTOR* token, i32 n);
i32 brdTokenPayCookies(ACTOR* token, i32 n);

// --- the tokens' walk ------------------------------------------------------------
void brdTokenStartMove(ACTOR* token, i32 n);
void brdTokenStartJump(ACTOR* token, i32 n);
void brdTokenContinue(ACTOR* token);
void brdTokenArrive(ACTOR* token);
void brdTokenSetDirection(ACTOR* token);
void brdTokenUpdate(ACTOR* token);
void brdTokenAtStart(ACTOR* token, i32 stepsLeft);
void brdPlaySquareObject(ACTOR* token, i32 kind, i32 a, i32 b);
// The walk's states, one a method.
void brdTokenWalk(ACTOR* token);
bool brdTokenEnterSquare(ACTOR* token);
void brdTokenPickUpCookie(ACTOR* token, bool sound);
void brdTokenJump(ACTOR* token);
void brdTokenLand(ACTOR* token);
void brdTokenEventStep(ACTOR* token);
void brdTokenBoardPath(ACTOR* token);
void brdTokenRide(ACTOR* token);
u8 bEventFxStepped_ = 0;        // the event effect's middle step was acted on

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
i32 aSharedSquareCount_[3] = {}; // per player: the other tokens on its square
u8 bBoardRefused_ = 0;          // the board being loaded was refused
// The board's touch rules.
i32 iTouchBoardPhase_ = -1;     // the phase in which the current touch went down
i32 iTouchStepDelay_ = 0;
u8 bTouchHoldsConfirm_ = 0;     // a touch on the confirm zone holds KEY_CONFIRM

void brdSelectBoard(i32 board);
bool brdLoadStep();
// Refuses the board being loaded: a debug line, the board unloaded, back to
// the menus through the generic loader.
void brdRefuse(const char* what, const std::string& why);
void brdUnload();
void brdFreeMap();
bool brdLoadLayout(i32 map);
void brdCreateObjects(i32 pass);
void brdLoadBanks();
void brdLoadImageSets();
void brdStartOrRestore();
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
void brdApplyRecord(const BOARDRECORD& record, bool restoring);
i32 brdPropertySquareCount() const;
// The marker of the n-th property square in path order, or null.
ACTOR* brdNthPropertyMarker(i32 n) const;

// Scene.
i32 brdInsertActor(ACTOR* actor);
void brdShuffleAnimations();
void brdCullActors(bool noUpdate);
void brdDrawActors(CANVAS* canvas);
void brdDrawActorAt(CANVAS* canvas, ACTOR* actor);
// The layout actor of an index (null for -1 or after an unload).
ACTOR* brdLayoutActor(i32 index) const;
ACTOR* brdGetEventObject(i32 eventIndex) const;

// Tile map, tileset and scroll buffer.
bool brdLoadTileMap(i32 map);
// Takes a tile map entry that was read; false when it is refused.
bool brdTakeTileMap(const u8* data, size_t size, std::string* why);
bool brdLoadTilesetStep(i32 map, i32 variant, i32 step);
void brdFreeTiles();
void brdCreateScrollBuffer();
// Makes the scroll buffer again and lays the board's zones out again when
// the screen's size is no longer the one the buffer was made for.
void brdFitScreen();
void brdScrollBuffer();
void brdDrawTiles(i32 x0, i32 y0, i32 nx, i32 ny);
void brdDrawTile(CANVAS* canvas, i32 tile, i32 x, i32 y, i32 mapIndex);
void brdClipBuffer(i32 x, i32 y, i32 w, i32 h);
void brdDrawMap(CANVAS* canvas);
void brdBlitBuffer(CANVAS* canvas);
void brdBlitPiece(i32 x, i32 y, i32 w, i32 h, i32 ix, i32 iy, CANVAS* canvas);
void brdClipRect(i32 x, i32 y, i32 w, i32 h, CANVAS* canvas);
void brdPastePatch();
void brdCacheBoard();
// The canvas of the frozen picture (aBoardCam_.pFrozenImage_), made at the
// screen's size when it has none of that size; null when it cannot be made.
CANVAS* brdFrozenCanvas();
// The camera placed afresh at its focus (the ring scrolled there) and the
// board's picture cached from it (the dice event's background).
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
// Every token on the position of the square its record names.
void brdPlaceTokens();
void brdSpreadTokens(i32 first);
void brdSpreadAllTokens();

// Drawing.
void brdDrawWorld(CANVAS* canvas);
void brdDrawCookies(CANVAS* canvas);
void brdDrawHud(CANVAS* canvas);
void brdDrawYesNo(CANVAS* canvas);
i32 brdDrawMessage(CANVAS* canvas);
void brdDrawHead(CANVAS* canvas, i32 x, i32 y, i32 character);
void brdDrawSpeakerTag(CANVAS* canvas, bool left);
void brdShowCookieFx(i32 square);
// Bytes the loaded board holds (tiles, buffer, layout, actors, squares).
size_t brdLoadedBytes() const;

// Touch layout and rules of the board screen.
void tchLayoutBoard();
void tchUpdateBoard();

// --- properties and markers --------------------------------------------------------
// A property's owner and level live in its marker (PROPERTY, board/save_record.h);
// markers are named by their layout actor's index (-1 none).
i32 aVisitCount_[3] = {};       // per player: players on its property marker, itself included
i32 aiVisitMarker_[3] = {-1, -1, -1}; // per player: the marker of its property square
i32 aPlayerPlace_[3] = {0, 1, 2}; // per player: its place in the last ranking
i32 iPropertyGroupCount_ = 0;
i32 aiGroupMarker_[3] = {-1, -1, -1};
i32 aGroupPlayers_[3][3] = {};  // the players of each group, leader first, -1 ending a shorter list
i32 iActionCount_ = 0;          // queued property actions, taken from the end
i32 aActionTypes_[PROPERTY_ACTION_QUEUE] = {};
i32 aiActionObjects_[PROPERTY_ACTION_QUEUE] = {};
i32 aActionPlayers_[PROPERTY_ACTION_QUEUE] = {};
GAMEPTR<ACTOR> pBoardPopup_;    // the action popup (bank 4), made at its first use
i32 iBoardPopupType_ = -1;
i32 iPopupX_ = 0, iPopupY_ = 0;
u8 bPopupDone_ = 0;
u8 bPopupHalfway_ = 0;
u8 bPopupActed_ = 0;            // this popup's middle step has been reported

void brdMarkerInit(ACTOR* marker);
void brdMarkerSetOwner(ACTOR* marker, i32 player);
i32 brdMarkerGetOwner(const ACTOR* marker) const;
i32 brdMarkerGetLevel(const ACTOR* marker) const;
void brdMarkerLevelUp(ACTOR* marker);
void brdMarkerLevelDown(ACTOR* marker);
void brdMarkerRefresh(ACTOR* marker);
// The marker of square s when it is a property square, else null.
ACTOR* brdPropertyMarker(i32 square) const;
// True when player owns the marker of every property square.
bool brdOwnsAllProperties(i32 player) const;
void brdCountPropertyVisits();
void brdGroupPropertyVisits();
void brdResolveProperties();
void brdQueueAction(i32 type, i32 marker, i32 player);
ACTOR* brdActionFocus(i32 i) const;
void brdRunAction(i32 i);
void brdBuyProperty(ACTOR* marker, i32 player);
void brdUpgradeProperty(ACTOR* marker);
// The handlers of BOARD_PHASE_PROPERTY_NEXT and BOARD_PHASE_PROPERTY_ACTION.
void brdPropertyNext();
void brdPropertyAction();
// The popup of the last queued action at its marker, in BOARD_PHASE_PROPERTY_ACTION.
void brdShowActionPopup();
void brdShowPopup(i32 type, i32 x, i32 y);
void brdHidePopup();
void brdUpdatePopup();
bool brdPopupHalfway() const;
bool brdPopupDone() const;
void brdDrawPopup(CANVAS* canvas);
// True when the actor's bank has the animation and it ends (a wait on it ends).
bool brdAnimEnds(const ACTOR* actor, i32 anim) const;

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
void brdWheelResult();
i32 brdWheelElapsed() const;
// The outcome on display still changes.
bool brdWheelTurning() const;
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
void brdAfterMatchups();
void brdSimulateRanking();
i32 brdPickMinigame();
// brdPickMinigame, the event minigame while it is locked, counted.
i32 brdChooseMatchupMinigame();
void brdMatchupsHandler();
void brdResultsHandler();
void brdMatchupTipHandler();
void brdShowMatchupTip();
void brdBossHandler();
void brdLeaveForEventMinigame();
void brdLeaveForBoss();
void brdLeaveForMinigame();
void brdSnapshot();
void brdRestoreSnapshot();
void brdDrawMatchups(CANVAS* canvas);
// --- the board event and the path object ----------------------------------------------
void brdStartBoardEvent();
// The entry of BOARD_PHASE_EVENT and its handler; the announcement waits
// until the event has been shown (the popup, or the bridge coming down).
void brdEnterEvent();
void brdEventHandler();
bool brdEventShown() const;
void brdApplyPathChange();
void brdSwitchPathObject(ACTOR* path);
ACTOR* brdGetPathObject() const;
bool brdIsActive(const ACTOR* actor) const;
void brdUpdatePathObject(ACTOR* path);
void brdPathObjectIdle(ACTOR* path);
void brdPatrolPathObject(ACTOR* path);
// The path object takes a token standing on its first point; nothing before
// the board event changes the path.
bool brdTokenTryBoard(ACTOR* token);
void brdPathWaitRider();
bool brdPathReadyToRide() const;
void brdPathStartRide();
bool brdPathReadyToLeave() const;
void brdPathRelease();

// --- phases and turn flow ---------------------------------------------------------
i32 iBoardSoundFlags_ = 0;      // sound events raised this frame
i32 aMsgListTexts_[2] = {-1, -1};
u8 bBlockInputNext_ = 0;        // the next update of the phase blocks input
i32 iTauntTick_ = 0;
i32 iBoardStep_ = 0;            // the intro or tutorial text shown, 0..7
i32 iRivalCharacter_ = 1;       // the computer player who speaks
i32 iTutorialSquare_ = -1;
i32 iTutorialTextY_ = 0;
GAMEPTR<ACTOR> apTutorialMarks_[3];
u8 bStoryNextBoard_ = 0;        // a won story board goes on to the next board
i32 aIntroTexts_[8] = {29, 31, 34, 35, 36, 37, 38, 39};
// Set when a handler has unloaded the board (for a minigame, the next board
// or the results): nothing more of the board runs in that frame.
u8 bBoardLeft_ = 0;

void brdUpdate();
void brdSetPhase(i32 phase);
void brdEnterPhase(i32 phase);
void brdRunPhase();
void brdMoveHandler();
void brdIntroHandler();
void brdTutorialHandler();
void brdBoardEndHandler();
void brdNextToken();
void brdEndOfMoves();
// The steal power's thefts and the lap-lead statistic after the moves.
void brdSteal();
void brdShowMessage(i32 text);
void brdShowMessage2(i32 text1, i32 text2);
void brdAutoSave();
void brdQueueSound(i32 event);
void brdPlayQueuedSound();
i32 brdSoundForEvent(i32 event) const;
void brdMaybeTaunt(i32 player);
// The first square tip for the flags that is not shown yet, -1 none.
i32 brdFindTip(i32 flags) const;
void brdPlaceTutorialMarks(i32 mask);
void brdRestart() override;
void brdResume() override;
bool brdKeepsItsMusic() const override;

// --- start, restart and end ----------------------------------------------------------
void brdEndBoard();
void brdTutorialCamera();
void brdConfirmUpdate();

// --- the dice event ----------------------------------------------------------------
BOARDDICE aDice_;
void diceStart();
bool diceUpdate();
void diceDraw(CANVAS* canvas);
void diceEnd();
void diceDrawPlayers(CANVAS* canvas);
void diceStopByTouch();
// Lays the running event out again after the screen changed from oldW x oldH,
// on a fresh picture of the board, keeping where every player stands.
void diceFitScreen(i32 oldW, i32 oldH);
void diceReelsStart();
void diceReelsLayout();
void diceReelsUpdate();
void diceReelsSymbols(i32 p);
void diceReelsDrawFrame(CANVAS* canvas);
void diceReelsDrawReel(CANVAS* canvas, i32 p);
void diceReelsDraw(CANVAS* canvas);
void diceReelsEnd();
void diceCatchStart();
void diceCatchLayout();
// The shaft, the catchers' rows and the balls' lanes for the screen's size.
void diceCatchPlaceShaft();
// The catchers' ellipses for the screen's size.
void diceCatchSetRadii();
void diceCatchFitScreen(i32 oldW, i32 oldH);
void diceCatchRespawnBall(ACTOR* ball);
void diceCatchUpdate();
void diceCatchTurnCharacters();
void diceCatchPlaceCharacter(i32 p);
void diceCatchMoveBalls();
void diceCatchDrawShaft(CANVAS* canvas);
void diceCatchDrawBalls(CANVAS* canvas);
void diceCatchDrawCharacters(CANVAS* canvas);
void diceCatchDraw(CANVAS* canvas);
void diceCatchEnd();
// The panel that asks the human to stop its roll.
void diceDrawMessage(CANVAS* canvas, i32 y);

void brdRender(CANVAS* canvas);
// Release of the shutdown: one player's token.
void brdFreeToken(i32 player);
