// Private members of BOARD: what only the module's own code uses. Included
// inside the class body of BOARD, after its public members (no #pragma once:
// this fragment is part of board/board.h).

// --- player tokens ------------------------------------------------------------
i32 brdTokenGetMoveCookies(const ACTOR* token) const;
i32 brdTokenGetPrevSquare(const ACTOR* token) const;
i32 brdTokenGetMoved(const ACTOR* token) const;
i32 brdTokenGetMovedBefore(const ACTOR* token) const;
void brdTokenSetStealPower(ACTOR* token, u8 flag);
// Adds n to field PLAYER_COOKIES or PLAYER_PCOOKIES with its popup and the
// human's statistic.
void brdTokenAdd(ACTOR* token, i32 field, i32 n);
bool brdTokenIsIdle(const ACTOR* token) const;
// Takes min(n, cookies) and returns it; paying also raises the pay sound.
i32 brdTokenTakeCookies(ACTOR* token, i32 n);
i32 brdTokenPayCookies(ACTOR* token, i32 n);

// --- the tokens' walk ------------------------------------------------------------
void brdTokenContinue(ACTOR* token);
void brdTokenArrive(ACTOR* token);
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
i32 aSharedSquareCount_[PLAYER_COUNT] = {}; // per player: the other tokens on its square
u8 bTouchHoldsConfirm_ = 0;     // a touch on the confirm zone holds KEY_CONFIRM
void brdSelectBoard(i32 board);
bool brdLoadStep();
// Refuses the board being loaded: a debug line, the board unloaded, back to
// the menus through the generic loader.
void brdRefuse(const char* what, const std::string& why);
void brdFreeMap();
bool brdLoadLayout(i32 map);
void brdCreateObjects(i32 pass);
void brdLoadBanks();
void brdLoadImageSets();
void brdStartOrRestore();
void brdApplyRecord(const BOARDRECORD& record, bool restoring);
void brdDrawActorAt(CANVAS* canvas, ACTOR* actor);
// Tile map, tileset and scroll buffer.
bool brdLoadTileMap(i32 map);
bool brdLoadTilesetStep(i32 map, i32 variant, i32 step);
void brdFreeTiles();
void brdScrollBuffer();
void brdDrawTiles(i32 x0, i32 y0, i32 nx, i32 ny);
void brdDrawTile(CANVAS* canvas, i32 tile, i32 x, i32 y, i32 mapIndex);
void brdClipBuffer(i32 x, i32 y, i32 w, i32 h);
void brdBlitPiece(i32 x, i32 y, i32 w, i32 h, i32 ix, i32 iy, CANVAS* canvas);
void brdClipRect(i32 x, i32 y, i32 w, i32 h, CANVAS* canvas);
// The canvas of the frozen picture (aBoardCam_.pFrozenImage_), made at the
// screen's size when it has none of that size; null when it cannot be made.
CANVAS* brdFrozenCanvas();
// Every token on the position of the square its record names.
void brdPlaceTokens();
void brdSpreadAllTokens();
void brdDrawHud(CANVAS* canvas);

// --- properties and markers --------------------------------------------------------
// A property's owner and level live in its marker (PROPERTY, board/save_record.h);
// markers are named by their layout actor's index (-1 none).
i32 aVisitCount_[3] = {};       // per player: players on its property marker, itself included
i32 aiVisitMarker_[3] = {-1, -1, -1}; // per player: the marker of its property square
i32 aPlayerPlace_[3] = {0, 1, 2}; // per player: its place in the last ranking
i32 iPropertyGroupCount_ = 0;
i32 aiGroupMarker_[3] = {-1, -1, -1};
i32 aGroupPlayers_[3][3] = {};  // the players of each group, leader first, -1 ending a shorter list
i32 aiActionObjects_[PROPERTY_ACTION_QUEUE] = {};
i32 iPopupX_ = 0, iPopupY_ = 0;
u8 bPopupActed_ = 0;            // this popup's middle step has been reported
// True when player owns the marker of every property square.
bool brdOwnsAllProperties(i32 player) const;
void brdGroupPropertyVisits();
void brdQueueAction(i32 type, i32 marker, i32 player);
void brdBuyProperty(ACTOR* marker, i32 player);
void brdUpgradeProperty(ACTOR* marker);
// The handlers of BOARD_PHASE_PROPERTY_NEXT and BOARD_PHASE_PROPERTY_ACTION.
void brdPropertyNext();
void brdPropertyAction();
// The popup of the last queued action at its marker, in BOARD_PHASE_PROPERTY_ACTION.
void brdShowActionPopup();
void brdHidePopup();
// True when the actor's bank has the animation and it ends (a wait on it ends).
bool brdAnimEnds(const ACTOR* actor, i32 anim) const;

// --- fortune wheels -------------------------------------------------------------------
void brdWheelResult();
i32 brdWheelElapsed() const;
// The outcome on display still changes.
bool brdWheelTurning() const;

// --- match-ups, and the way out to a minigame and back ----------------------------------
void brdAfterMatchups();
void brdMatchupsHandler();
void brdResultsHandler();
void brdMatchupTipHandler();
void brdShowMatchupTip();
void brdBossHandler();
void brdLeaveForBoss();
void brdLeaveForMinigame();
void brdSnapshot();
void brdRestoreSnapshot();

// --- the board event and the path object ----------------------------------------------
void brdStartBoardEvent();
// The entry of BOARD_PHASE_EVENT and its handler; the announcement waits
// until the event has been shown (the popup, or the bridge coming down).
void brdEnterEvent();
void brdEventHandler();
void brdSwitchPathObject(ACTOR* path);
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
i32 aMsgListTexts_[2] = {-1, -1};
// Set when a handler has unloaded the board (for a minigame, the next board
// or the results): nothing more of the board runs in that frame.
u8 bBoardLeft_ = 0;
void brdEnterPhase(i32 phase);
void brdRunPhase();
void brdMoveHandler();
void brdIntroHandler();
void brdTutorialHandler();
void brdBoardEndHandler();
void brdNextToken();
i32 brdSoundForEvent(i32 event) const;
// The first square tip for the flags that is not shown yet, -1 none.
i32 brdFindTip(i32 flags) const;
void brdPlaceTutorialMarks(i32 mask);

// --- start, restart and end ----------------------------------------------------------
void brdConfirmUpdate();

// --- the dice event ----------------------------------------------------------------
void diceStart();
void diceEnd();
void diceDrawPlayers(CANVAS* canvas);
// Lays the running event out again after the screen changed from oldW x oldH,
// on a fresh picture of the board, keeping where every player stands.
void diceFitScreen(i32 oldW, i32 oldH);
// The event's background: the frozen board with the variant's frame (the
// shaft or the reels' panel) over it. The frozen picture shows it once it
// is whole; until then it is drawn straight onto the screen, and a band of
// the frozen picture with it.
void diceDrawBackground(CANVAS* canvas);
void diceDrawBackgroundRows(CANVAS* canvas, i32 from, i32 to);
void diceReelsStart();
void diceReelsSymbols(i32 p);
void diceReelsDrawFrame(CANVAS* canvas);
void diceReelsDrawReel(CANVAS* canvas, i32 p);
void diceReelsDraw(CANVAS* canvas);
void diceReelsEnd();
void diceCatchStart();
// The shaft, the catchers' rows and the balls' lanes for the screen's size.
void diceCatchPlaceShaft();
// The catchers' ellipses for the screen's size.
void diceCatchSetRadii();
void diceCatchFitScreen(i32 oldW, i32 oldH);
void diceCatchPlaceCharacter(i32 p);
void diceCatchDrawBalls(CANVAS* canvas);
void diceCatchDrawCharacters(CANVAS* canvas);
void diceCatchDraw(CANVAS* canvas);
void diceCatchEnd();
// The panel that asks the human to stop its roll.
void diceDrawMessage(CANVAS* canvas, i32 y);
// Release of the shutdown: one player's token.
void brdFreeToken(i32 player);
