// Loading the board, one step a frame behind the loading screen; starting
// or restoring the game on it; and unloading it all again.
#include "frontend/frontend.types.h"
#include "minigames/session/session.types.h"
#include "board/board.h"

#include "board/tokens.h"
#include "engine/actor.h"
#include "engine/pack.h"
#include "engine/strings.h"

#include <algorithm>

// Brings a board up in small steps, starts or resumes play on it and takes it down again.
// Selecting a board comes first, since the steps look up BOARD_TABLE by the index it sets. The
// load steps then bring in map, tileset and layout, go over the layout twice with the sprite
// loading in between, and finally choose between a new game, a saved one and the return from a
// minigame. A refused entry sets a flag that halts the steps, unloads what exists and leads back
// to the menu. Unloading clears the index, so a board must be selected again before the next load.
void BOARD::brdSelectBoard(i32 board) {
    iBoardIndex_ = board;
    BOARDCAMERA& c = aBoardCam_;
    // Camera positions are fixed point with 10 fraction bits. A screen 480 wide puts the camera
    // and its target at 240 << 10 = 245760 and the focus half a screen farther, at 480 << 10.
    c.fxCamX_ = c.fxCamTargetX_ = i32(u32(game_.iScreenW_ / 2) << 10);
    c.fxCamY_ = c.fxCamTargetY_ = i32(u32(game_.iScreenH_ / 2) << 10);
    c.fxCamFocusX_ = c.fxCamX_ + i32(u32(game_.iScreenW_ / 2) << 10);
    c.fxCamFocusY_ = c.fxCamY_ + i32(u32(game_.iScreenH_ / 2) << 10);
    fxCamShownX_ = c.fxCamX_;
    fxCamShownY_ = c.fxCamY_;
    iBoardPhase_ = BOARD_PHASE_ROUND_START;
}

// The message is printed first because brdUnload sets the board index to -1. The flag stays set
// after the unloading, which is how brdLoadStep knows to stop.
void BOARD::brdRefuse(const char* what, const std::string& why) {
    sysDebugPrint("Board %d refused: %s: %s", iBoardIndex_, what, why.c_str());
    bBoardRefused_ = 1;
    brdUnload();
    game_.gameRequestLoader(MENU_MAIN, false, true, true);
}

// Runs the step the game counts in iLoadStep_ and returns what gameNextLoadStep says; true makes
// the loading state request the board state. A refusal returns false without advancing the step.
bool BOARD::brdLoadStep() {
    const i32 step = game_.iLoadStep_;
    if (step == 0) bBoardRefused_ = 0;
    // After a refusal the board index is -1, so running a further step would read BOARD_TABLE out
    // of range.
    if (bBoardRefused_) return false;
    switch (step) {
    case 0:
        game_.bBoardGame_ = 1;
        brdCreateScrollBuffer();
        break;
    case 1:
        if (!brdLoadTileMap(BOARD_TABLE[iBoardIndex_][BOARD_COL_MAP])) return false;
        game_.savWriteRecords({SAVE_RECORD_SETTINGS, SAVE_RECORD_PROGRESS, SAVE_RECORD_ACHIEVEMENTS});
        break;
    case 13:
        if (!brdLoadLayout(BOARD_TABLE[iBoardIndex_][BOARD_COL_MAP])) return false;
        break;
    // The dice event's picture, not in the frame that freezes the board,
    // nor in the first step with the scroll buffer: each fresh buffer's
    // pages are touched in a frame of their own.
    case 14: brdFrozenCanvas(); break;
    // Steps 15 to 18 depend on their order: the first pass marks the banks and pictures the layout
    // needs, the next two steps load them, and the second pass creates the actors on the loaded
    // banks.
    case 15: brdCreateObjects(0); break;
    case 16: brdLoadBanks(); break;
    case 17: brdLoadImageSets(); break;
    case 18: brdCreateObjects(1); break;
    case 19: brdStartOrRestore(); break;
    case 20:
        game_.achEvaluate();
        game_.mgPreloadBoardSounds();
        // Step 19 may have changed the phase, for example to the boss after the event minigame, so
        // the music can be chosen only now.
        if (iBoardPhase_ == BOARD_PHASE_BOSS) {
            game_.optForceSoundOn();
            game_.sndPlay(0x801C, SOUND_LOOP);
            game_.optRestoreSound();
        } else {
            game_.mgPlayBoardMusic();
        }
        break;
    default:
        // Steps 2 to 11 load the tileset in ten parts, numbered 0 to 9. Step 12 has no work and
        // just advances.
        if (step >= 2 && step <= 11 && !brdLoadTilesetStep(iBoardMap_, aBoardMap_.iTilePalette_, step - 2)) return false;
        break;
    }
    // Steps that return nothing can report a refusal only through the flag.
    if (bBoardRefused_) return false;
    return game_.gameNextLoadStep();
}

bool BOARD::brdLoadLayout(i32 map) {
    std::vector<u8> entry;
    // Covers a failed read, where the parser is not called; a failed parse replaces the text with
    // its own reason.
    std::string why = "no entry";
    game_.pPack_->pakOpen("l", PAK_LIST_L[1], PAK_LIST_L);
    const bool read = game_.pPack_->pakRead(2 * map + 1, &entry);
    game_.pPack_->pakClose();
    if (!read || !brdParseLayout(entry.data(), entry.size(), &aBoardScene_.aLayout_, &why)) {
        brdRefuse("layout", why);
        return false;
    }
    // The map size comes from the tile map, so this must run after step 1.
    aBoardCam_.sCamMapWidth_ = aBoardMap_.sMapWidth_;
    aBoardCam_.sCamMapHeight_ = aBoardMap_.sMapHeight_;
    return true;
}

// Goes over the layout twice. Pass 0 counts actors and waypoints, marks the sprites needed and
// sizes the lists; pass 1 creates the actors, collects the waypoints and builds the path. Pass 0
// must come first, as it also empties what an earlier board left.
void BOARD::brdCreateObjects(i32 pass) {
    BOARDSCENE& s = aBoardScene_;
    BOARDPATH& path = aBoardPath_;
    if (pass == 0) {
        // The count starts at 3, so the actor list gets three slots beyond those for the layout's
        // own objects.
        s.iBoardActorCount_ = 3;
        std::fill(std::begin(s.asBoardBanks_), std::end(s.asBoardBanks_), s16(-1));
        std::fill(std::begin(s.asBoardImageSets_), std::end(s.asBoardImageSets_), s16(-1));
    }
    // Reset in both passes: pass 0 counts to reserve space, pass 1 counts again while adding.
    s.iWaypointCount_ = 0;
    s.asBoardBanks_[BOARD_DICE_BANK] = 1;
    s.asBoardImageSets_[BOARD_DICE_PICTURE] = BOARD_DICE_BANK;
    for (const LAYOUTOBJECT& o : s.aLayout_) {
        if (o.type == ACTOR_KIND_BOARD_AREA) {
            // Stored as left, top, right, bottom: x 100 with width 40 gives a right edge of 140.
            // An area has no sprite row, so it must leave the loop before the table lookup.
            if (pass == 1) s.aRideHideRect_[0] = o.x, s.aRideHideRect_[1] = o.y, s.aRideHideRect_[2] = o.x + o.width,
                           s.aRideHideRect_[3] = o.y + o.height;
            continue;
        }
        const i32 bank = BOARD_OBJECT_SPRITES[o.row][0];
        s.asBoardBanks_[bank] = 1;
        // Indexed by picture with the bank as value, the way brdLoadImageSets reads it: row 1
        // stores 8 at index 9. A value of -1 means the picture is not needed.
        s.asBoardImageSets_[BOARD_OBJECT_SPRITES[o.row][1]] = s16(bank);
        if (pass == 0) {
            // Path objects are left out because pPathObject_ holds them apart from the actor list.
            if (!brdIsPathObject(o.type)) ++s.iBoardActorCount_;
            if (brdHasWaypoints(o.type)) s.iWaypointCount_ += i32(o.points.size());
            continue;
        }
        auto actor = gameNew<ACTOR>();
        // Shifting as unsigned keeps negative positions well defined: -5 becomes -5120.
        actor->actConstructAt(o.type, i32(u32(o.x) << 10), i32(u32(o.y) << 10), bank, o.layer);
        // These two types get animation -1 whatever their record says.
        if (o.type == ACTOR_KIND_BOARD_PATH_PART || o.type == ACTOR_KIND_BOARD_EVENT_OBJECT_C) actor->actSetAnimation(-1);
        else actor->actSetAnimationShort(o.anim);
        if (brdIsPathObject(o.type)) {
            // The points are flattened into pairs: point k has x at property 2k and y at 2k + 1,
            // so 3 points take 6 properties.
            actor->actAllocProperties(2 * i32(o.points.size()));
            for (size_t k = 0; k < o.points.size(); ++k) {
                actor->actSetProperty(i32(2 * k), o.points[k].x);
                actor->actSetProperty(i32(2 * k + 1), o.points[k].y);
            }
            actor->actSetState(o.type == ACTOR_KIND_BOARD_PATH_ANIMATED ? 1 : -1);
            // One path object a board: a later one replaces the earlier.
            pPathObject_ = std::move(actor);
            continue;
        }
        // Taken before the push, so it is the place this actor will have in apLayoutActors_. That
        // list owns the actor; brdInsertActor gets only the raw pointer, which stays valid when
        // ownership moves.
        const i32 index = i32(s.apLayoutActors_.size());
        brdInsertActor(actor.get());
        s.apLayoutActors_.push_back(std::move(actor));
        const bool eventObject = brdIsEventObject(o.type);
        // If two records share an event index, the later one wins.
        if (eventObject) aiEventObjects_[o.eventIndex] = index;
        if (!brdHasWaypoints(o.type)) continue;
        for (size_t k = 0; k < o.points.size(); ++k) {
            WAYPOINT w;
            w.x = o.points[k].x;
            w.y = o.points[k].y;
            w.flags = brdWaypointFlags(o.type);
            // A start with 3 points gives one waypoint with the start flag and the actor's index,
            // then two plain ones with actor -1. Waypoints of event objects have actor -1 too.
            w.actor = eventObject ? -1 : index;
            if (o.type == ACTOR_KIND_BOARD_START) {
                if (k == 0) w.flags = SQUARE_START | SQUARE_WAYPOINT;
                else w.actor = -1;
            }
            path.aWaypoints_.push_back(w);
            ++s.iWaypointCount_;
        }
    }
    if (pass == 0) {
        s.apBoardActors_.assign(size_t(s.iBoardActorCount_), nullptr);
        s.iBoardActorsSorted_ = 0;
        s.apLayoutActors_.clear();
        s.apLayoutActors_.reserve(size_t(s.iBoardActorCount_));
        path.aWaypoints_.clear();
        path.aWaypoints_.reserve(size_t(s.iWaypointCount_) + 1);
        return;
    }
    brdBuildPath();
    // The waypoints serve only to build the path, so their memory is given back at once.
    path.aWaypoints_.clear();
    path.aWaypoints_.shrink_to_fit();
}

void BOARD::brdLoadBanks() {
    game_.pPack_->pakOpen("s", SPRITE_BANK_COUNT, PAK_LIST_S);
    // A bank that is already loaded is kept as it is.
    for (i32 slot = 0; slot < SPRITE_BANK_COUNT; ++slot)
        if (aBoardScene_.asBoardBanks_[slot] == 1 && !game_.gameGetBank(slot)) game_.gameLoadBank(slot, false, false);
    game_.pPack_->pakClose();
}

void BOARD::brdLoadImageSets() {
    game_.pPack_->pakOpen("i", PICTURE_COUNT, PAK_LIST_I);
    for (i32 picture = 0; picture < PICTURE_COUNT; ++picture)
        if (aBoardScene_.asBoardImageSets_[picture] != -1)
            game_.gameLoadBankImage(aBoardScene_.asBoardImageSets_[picture], picture, false, false);
    game_.pPack_->pakClose();
}

// Starts play in one of three ways: back from a minigame with the snapshot, a new game or new
// story board with fresh players, or a saved game read from its record. The shared steps at the
// end then work on whichever state resulted.
void BOARD::brdStartOrRestore() {
    brdShuffleAnimations();
    iBoardMsgText_ = iBoardMsgText2_ = -1;
    ACTOR* token0 = game_.apTokens_[0].get();
    if (game_.iBoardReturn_ != BOARD_RETURN_NONE) {
        // The snapshot goes back first, because the phase change and the property settlement below
        // must act on the restored board.
        brdRestoreSnapshot();
        // Back from a minigame: the camera looks at the path object after the
        // event and the boss (at token 0 on a board without one).
        if (game_.iBoardReturn_ == BOARD_RETURN_EVENT || game_.iBoardReturn_ == BOARD_RETURN_BOSS)
            brdCentreCameraOn(pPathObject_ ? pPathObject_.get() : token0);
        if (game_.iBoardReturn_ == BOARD_RETURN_EVENT) brdSetPhase(BOARD_PHASE_BOSS);
        if (game_.iBoardReturn_ == BOARD_RETURN_BOSS)
            game_.savWriteAllRecords();
        // A match-up played as a minigame is settled only now; brdResultsHandler makes the same
        // two calls, in the same order, for one settled on the board.
        if (game_.iBoardReturn_ == BOARD_RETURN_MATCHUP) {
            brdCountPropertyVisits();
            brdResolveProperties();
        }
        // Cleared so that the next loading is not taken for another return.
        game_.iBoardReturn_ = BOARD_RETURN_NONE;
    } else {
        if (game_.bNewGame_ || (game_.bStoryMode_ && game_.bNewStoryBoard_ == 1)) {
            if (game_.bStoryMode_) {
                game_.byStoryBoard_ = u8(game_.iStartBoard_);
                game_.bStorySaved_ = 1;
                game_.bNewStoryBoard_ = 0;
            } else {
                game_.bySingleBoard_ = u8(game_.iStartBoard_);
                game_.bSingleSaved_ = 1;
            }
            // Players are reset and placed before the records are written, so the save holds the
            // fresh state. The new-game flags are cleared so that a later load continues this
            // game.
            brdResetPlayers();
            brdPlaceTokens();
            game_.achResetPCookieUses();
            game_.savWriteAllRecords();
            game_.bNewGame_ = 0;
            if (game_.bStoryMode_ && game_.iStartBoard_ == 0) brdSetPhase(BOARD_PHASE_INTRO);
        } else {
            // The board game record is not among those written, since it is about to be read back.
            game_.savWriteRecords({SAVE_RECORD_SETTINGS, SAVE_RECORD_PROGRESS, SAVE_RECORD_ACHIEVEMENTS});
            game_.savReadRecord(SAVE_RECORD_BOARD_GAME);
            if (game_.bStoryMode_ && game_.iStartBoard_ == 0 && !bTutorialDone_) brdSetPhase(BOARD_PHASE_INTRO);
        }
        for (i32 i = 0; i < PLAYER_COUNT; ++i) game_.hudCreatePlayerIcon(i, game_.g_aCharacters[i]);
        brdCentreCameraOn(token0);
    }
    brdSpreadAllTokens();
    // Each loading builds the path from the layout again, so a change made by an earlier event has
    // to be applied again. A new game has the flag cleared by brdResetPlayers.
    if (bEventDone_) brdApplyPathChange();
    brdUpdateCamera();
}

void BOARD::brdResetPlayers() {
    iBoardPhase_ = BOARD_PHASE_ROUND_START;
    iCurrentPlayer_ = 0;
    iEventCount_ = 0;
    bEventDone_ = 0;
    for (i32 i = 0; i < PLAYER_COUNT; ++i) {
        ACTOR* token = game_.apTokens_[i].get();
        if (!token) continue;
        // Zeroing comes before brdTokenInit, as the other order would wipe the values it sets.
        for (i32 k = 0; k < token->actGetPropertyCount(); ++k) token->actSetProperty(k, 0);
        brdTokenInit(token, i);
    }
}

// Sets the flag that sends brdStartOrRestore into its new-game branch. The return reason must be
// cleared as well, because it is tested first and would bring back the snapshot.
void BOARD::brdRestart() {
    brdUnload();
    if (game_.bStoryMode_) game_.bNewStoryBoard_ = 1;
    else game_.bNewGame_ = 1;
    game_.iBoardReturn_ = BOARD_RETURN_NONE;
    game_.gameRequestState(STATE_BOARD_LOADING);
}

void BOARD::brdFreeMap() {
    BOARDSCENE& s = aBoardScene_;
    // A refused board can be unloaded before its marked banks were loaded, hence the second test.
    for (i32 slot = 0; slot < SPRITE_BANK_COUNT; ++slot)
        if (s.asBoardBanks_[slot] == 1 && game_.gameGetBank(slot)) game_.gameFreeBank(slot);
    s.iBoardActorsSorted_ = 0;
    // The list of raw pointers is emptied before the list that owns the actors, so it never holds
    // pointers to destroyed ones.
    s.apBoardActors_.clear();
    s.apBoardActors_.shrink_to_fit();
    s.apLayoutActors_.clear();
    s.apLayoutActors_.shrink_to_fit();
    s.iBoardActorCount_ = 0;
    s.iFirstTokenSlot_ = -1;
    aBoardMap_.pTileAttrs_.clear();
    aBoardMap_.pPatchAttrs_.clear();
}

// Also called by brdRefuse on a half-loaded board, so it has to cope with parts that were not
// created yet.
void BOARD::brdUnload() {
    brdFreeMap();
    iBoardMsgText_ = iBoardMsgText2_ = -1;
    game_.sndStop();
    game_.sndStopAll(true);
    brdFreeTiles();
    diceReelsEnd();
    diceCatchEnd();
    for (auto& mark : apTutorialMarks_) mark.reset();
    pPathObject_.reset();
    pEventFx_.reset();
    pCookieFx_.reset();
    pJumpFx_.reset();
    pBoardPopup_.reset();
    iActionCount_ = 0;
    iCookieFxSquare_ = -1;
    std::fill(std::begin(aiEventObjects_), std::end(aiEventObjects_), -1);
    aBoardPath_.brdClear();
    BOARDCAMERA& c = aBoardCam_;
    c.pScrollCanvas_ = nullptr;
    c.pScrollImage_.reset();
    // The dice event's picture outlives the board: the next loading's step 14
    // keeps it and makes a new one only for another screen size, so a board
    // loaded again after a minigame takes no fresh screen-sized memory. Each
    // freeze draws it again from its top.
    c.bScrollValid_ = 0;
    aBoardScene_.aLayout_.clear();
    // Clearing a vector keeps its capacity; shrinking asks for the memory back as well.
    aBoardScene_.aLayout_.shrink_to_fit();
    // Banks 4 to 7 are freed here whether or not the layout marked them.
    if (!game_.papSpriteBanks_.empty())
        for (i32 slot = 4; slot <= 7; ++slot) game_.gameFreeBank(slot);
    // No board is selected from here on; BOARD_TABLE must not be indexed until brdSelectBoard
    // runs.
    iBoardIndex_ = -1;
}
