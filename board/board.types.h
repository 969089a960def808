// Types and constants of the board game that BOARD's members need; included
// by board/board.h before the class body.
#pragma once

#include "board/formats.h"
#include "board/path.h"
#include "board/save_record.h"

#include "engine/types.h"
#include "game/banks/banks.types.h"
#include "minigames/session/session.types.h"

#include <string>
#include <vector>

class ACTOR;
class IMAGE;
class CANVAS;

// Why a board is being loaded (iBoardReturn_).
enum : i32 {
    BOARD_RETURN_NONE = 0,
    BOARD_RETURN_MATCHUP = 1,
    BOARD_RETURN_EVENT = 2,
    BOARD_RETURN_BOSS = 3,
};

// Board phases (iBoardPhase_); 8 is never used.
enum : i32 {
    BOARD_PHASE_ROUND_START = 0,
    BOARD_PHASE_DICE = 1,
    BOARD_PHASE_MOVE = 2,
    BOARD_PHASE_MATCHUPS = 3,
    BOARD_PHASE_PROPERTY_NEXT = 4,
    BOARD_PHASE_PROPERTY_ACTION = 5,
    BOARD_PHASE_BOARD_END = 6,
    BOARD_PHASE_EVENT = 7,
    BOARD_PHASE_BOSS = 9,
    BOARD_PHASE_WHEEL_SPIN = 10,
    BOARD_PHASE_WHEEL_RESULT = 11,
    BOARD_PHASE_INTRO = 12,
    BOARD_PHASE_TUTORIAL = 13,
    BOARD_PHASE_TIP = 14,
    BOARD_PHASE_CONFIRM = 15,
    BOARD_PHASE_RESULTS = 16,
    BOARD_PHASE_MATCHUP_TIP = 17,
};

// The tile map and its patch as loaded, the tileset being decoded and the
// decoded tiles.
struct BOARDMAP {
    std::vector<u8> pTileMap_;       // tile numbers of the map layer, row by row
    i32 iTileMapSize_ = 0;           // sMapWidth_ * sMapHeight_
    s16 sMapWidth_ = 0;
    s16 sMapHeight_ = 0;
    s16 sMapLayers_ = 0;
    std::vector<u8> pTileAttrs_;     // one attribute 0..3 per map tile; empty: none
    s16 sPatchX_ = 0, sPatchY_ = 0, sPatchWidth_ = 0, sPatchHeight_ = 0;
    std::vector<u8> pPatchTiles_;    // empty: no patch
    std::vector<u8> pPatchAttrs_;
    // The tileset: read by step 0, decoded in runs by steps 1 to 9.
    i32 iTilePalette_ = 0;           // the palette variant taken (nothing changes it)
    i32 iTileCount_ = 0;             // T
    std::vector<u8> pTilesetEntry_;
    TILESETHEAD aTilesetHead_;       // where step 0 found the pieces of the entry
    std::vector<u8> pbTileUsed_;     // 1 for each tile number of the map layer
    std::vector<u8> pPngHead_;       // signature, IHDR and the chosen variant
    std::vector<u8> pPngEnd_;        // IEND
    std::vector<GAMEPTR<IMAGE>> papTileImages_; // null: unused or undecodable
};

// The scroll buffer and the camera (22.10 fixed point unless in pixels).
struct BOARDCAMERA {
    GAMEPTR<IMAGE> pScrollImage_; // BW x BH
    CANVAS* pScrollCanvas_ = nullptr;     // its canvas, owned by the image
    i32 iScrollW_ = 0, iScrollH_ = 0;     // the screen size the buffer was made for
    u8 bScrollValid_ = 0;                 // 0: the camera starts afresh at its focus
    u8 bRingDrawn_ = 0;                   // the ring holds the map's tiles of its window
    i32 iScrollTileX_ = 0, iScrollTileY_ = 0;
    i32 iScrollRingX_ = 0, iScrollRingY_ = 0;
    s16 sCamMapWidth_ = 0, sCamMapHeight_ = 0;
    i32 fxCamX_ = 0, fxCamY_ = 0;
    i32 fxCamPrevX_ = 0, fxCamPrevY_ = 0;
    i32 fxCamTargetX_ = 0, fxCamTargetY_ = 0;
    i32 fxCamFocusX_ = 0, fxCamFocusY_ = 0;
    i32 fxCamMaxX_ = 0, fxCamMaxY_ = 0;
    i32 iCamPixelX_ = 0, iCamPixelY_ = 0;
    // The board as the dice event shows it (screen sized): the view copied
    // out of the ring with the cookies, actors and the event's panels drawn
    // over it, so that the ring itself keeps only tiles. It is drawn a band
    // of rows a frame while the event's first frames draw the same straight
    // onto the screen, so that no frame writes it all.
    GAMEPTR<IMAGE> pFrozenImage_;
    CANVAS* pFrozenCanvas_ = nullptr;
    i32 iFrozenRows_ = 0;      // its rows drawn so far, from the top
    i32 iFrozenCookieFx_ = -1; // the square whose cookie it leaves out (the pickup shown as the board froze)
};

// The layout's objects as actors: the draw list ordered by draw layer (the
// layout actors are owned here, the tokens are not), the path object and
// what the layout names besides.
struct BOARDSCENE {
    std::vector<LAYOUTOBJECT> aLayout_;     // the layout entry, read
    std::vector<GAMEPTR<ACTOR>> apLayoutActors_; // the layout's actors, in record order
    std::vector<ACTOR*> apBoardActors_;     // the draw list: layout actors and the tokens
    i32 iBoardActorCount_ = 0;
    i32 iBoardActorsSorted_ = 0;
    i32 iFirstTokenSlot_ = -1;
    i32 iWaypointCount_ = 0;                // waypoints the count pass found
    s16 asBoardBanks_[44] = {};             // per slot: 1 needed by this board, else -1
    s16 asBoardImageSets_[43] = {};         // per picture: the slot it is the sheet of, else -1
    i32 aRideHideRect_[4] = {};             // left, top, right, bottom
};

// Board sound events (iBoardSoundFlags_), played one a frame in the order
// event, property, P-cookie, cookies, pay, square.
enum : i32 {
    BOARD_SOUND_SQUARE = 1,
    BOARD_SOUND_COOKIES = 2,
    BOARD_SOUND_PAY = 4,
    BOARD_SOUND_PCOOKIE = 8,
    BOARD_SOUND_PROPERTY = 16,
    BOARD_SOUND_EVENT = 32,
};

// The dice event's variants and ball states.
enum : i32 {
    DICE_VARIANT_REELS = 0,
    DICE_VARIANT_CATCH = 1,
    BALL_WAITING = 0,
    BALL_RISING = 1,
    BALL_CAUGHT = 2,
    DICE_BALL_COUNT = 30,
    DICE_REEL_SYMBOLS = 7,
    ACTOR_KIND_DICE_BALL = 130,
    ACTOR_KIND_DICE_CHARACTER = 131,
};

// The dice event: what both variants share, the reels and the catch.
struct BOARDDICE {
    i32 iDiceVariant_ = DICE_VARIANT_REELS;
    i32 aDiceResult_[PLAYER_COUNT] = {1, 1, 1};
    u8 abDiceRolling_[PLAYER_COUNT] = {};
    u8 abDiceDone_[PLAYER_COUNT] = {};
    i32 iDiceEndWait_ = 0;
    i32 iDiceNumberDx_ = 0, iDiceNumberDy_ = 0;
    i32 aDiceCharX_[PLAYER_COUNT] = {}, aDiceCharY_[PLAYER_COUNT] = {};
    i32 iDiceMsgW_ = 352;
    // Reels.
    s8 abyReelOrder_[9] = {};
    i32 iReelDigitH_ = 0;
    i32 iReelCycle_ = 0;
    i32 aReelOffset_[3] = {};
    i32 aReelSpeed_[3] = {};
    i32 aReelSnap_[3] = {};
    i32 iReelPanelX_ = 0, iReelPanelY_ = 0, iReelPanelW_ = 0, iReelPanelH_ = 0;
    i32 iReelWindowW_ = 0, iReelWindowH_ = 0, iReelWindowY_ = 0;
    i32 aReelX_[3] = {};
    i32 aReelSymX_[3][DICE_REEL_SYMBOLS] = {}, aReelSymY_[3][DICE_REEL_SYMBOLS] = {},
        aReelSymAnim_[3][DICE_REEL_SYMBOLS] = {};
    i32 aReelSymCount_[3] = {};
    // Catch.
    std::vector<GAMEPTR<ACTOR>> papDiceBalls_;
    std::vector<GAMEPTR<ACTOR>> papDiceCatchers_;
    std::vector<i32> paCatcherBall_, paCatcherAngle_, paCatcherCentreY_;
    i32 iBallW_ = 0, iBallH_ = 0;
    i32 iShaftLeft_ = 0, iShaftRight_ = 0, iShaftHalfW_ = 0;
    i32 iShaftWallW_ = 0, iShaftWallH_ = 0;
    i32 iLaneLeft_ = 0, iLaneRight_ = 0, iLaneW_ = 0;
    i32 iNextLane_ = 0;
    i32 iBallReleaseTick_ = 0;
    i32 iCatcherRadiusX_ = 0, iCatcherRadiusY_ = 0;
};

// Property actions (aActionTypes_), and the popup type of the board event.
enum : i32 {
    PROPERTY_ACTION_BUY = 0,
    PROPERTY_ACTION_UPGRADE = 1,
    PROPERTY_ACTION_TAKEOVER = 3,
    BOARD_POPUP_EVENT = 10,
};

// Room of the queue of property actions (a round queues at most 3).
constexpr i32 PROPERTY_ACTION_QUEUE = 18;
// What buying or upgrading costs: a player needs more than this.
constexpr i32 PROPERTY_PRICE = 5;
// Every minigame but the boss may be chosen for a match-up: the ids below
// the boss, which is the last id (brdPickMinigame takes ids 0 .. this - 1).
static_assert(MINIGAME_BOSS == MINIGAME_COUNT - 1, "brdPickMinigame must skip a boss that is not the last id");
constexpr i32 MATCHUP_MINIGAMES = MINIGAME_COUNT - 1;

// Number of first-time square tips whose shown flags the progress keeps.
constexpr i32 SQUARE_TIP_COUNT = 5;

// One first-time square tip of the board: the square kinds it is shown for,
// its text and whether it was shown.
struct SQUARETIP {
    i32 iMask_ = 0;
    i32 iTextId_ = 0;
    i32 iShown_ = 0;
};

// The board's first-time square tips, in the order the progress saves them.
constexpr std::array<SQUARETIP, SQUARE_TIP_COUNT> kSquareTips = {{
    {16, 70, 0}, // property squares
    {1, 71, 0},  // bonus squares
    {8, 72, 0},  // chance wheels
    {2, 73, 0},  // move wheels
    {4, 74, 0},  // the start square
}};

// Fills in the handler records and hooks of the board (board/handlers.cpp).
struct GAMEHANDLERS;
void brdFillHandlers(GAMEHANDLERS* handlers);
