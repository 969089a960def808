// Loading the board, one step a frame behind the loading screen; starting
// or restoring the game on it; and unloading it all again.
#include "game/game.h"

#include "board/tokens.h"
#include "engine/actor.h"
#include "engine/pack.h"
#include "engine/strings.h"

#include <algorithm>

void GAME::brdSelectBoard(i32 board) {
    // The start board comes from the save file: one outside the table is board 0.
    if (board < 0 || board >= BOARD_COUNT) {
        sysDebugPrint("Board %d: no such board, board 0 is loaded", board);
        board = 0;
    }
    iBoardIndex_ = board;
    BOARDCAMERA& c = aBoardCam_;
    c.fxCamX_ = c.fxCamTargetX_ = i32(u32(iScreenW_ / 2) << 10);
    c.fxCamY_ = c.fxCamTargetY_ = i32(u32(iScreenH_ / 2) << 10);
    c.fxCamFocusX_ = c.fxCamX_ + i32(u32(iScreenW_ / 2) << 10);
    c.fxCamFocusY_ = c.fxCamY_ + i32(u32(iScreenH_ / 2) << 10);
    fxCamShownX_ = c.fxCamX_;
    fxCamShownY_ = c.fxCamY_;
    iBoardPhase_ = BOARD_PHASE_ROUND_START;
}

void GAME::brdRefuse(const char* what, const std::string& why) {
    sysDebugPrint("Board %d refused: %s: %s", iBoardIndex_, what, why.c_str());
    bBoardRefused_ = 1;
    brdUnload();
    gameRequestLoader(MENU_MAIN, false, true, true);
}

bool GAME::brdLoadStep() {
    const i32 step = iLoadStep_;
    if (step == 0) bBoardRefused_ = 0;
    if (bBoardRefused_) return false;
    const i32 map = BOARD_TABLE[std::max(iBoardIndex_, 0)][BOARD_COL_MAP];
    switch (step) {
    case 0:
        bBoardGame_ = 1;
        brdCreateScrollBuffer();
        break;
    case 1:
        if (!brdLoadTileMap(map)) return false;
        savWriteRecord(SAVE_RECORD_SETTINGS);
        savWriteRecord(SAVE_RECORD_PROGRESS);
        savWriteRecord(SAVE_RECORD_ACHIEVEMENTS);
        break;
    case 13:
        if (!brdLoadLayout(map)) return false;
        break;
    case 15: brdCreateObjects(0); break;
    case 16: brdLoadBanks(); break;
    case 17: brdLoadImageSets(); break;
    case 18: brdCreateObjects(1); break;
    case 19: brdStartOrRestore(); break;
    case 20:
        achEvaluate();
        mgPreloadBoardSounds();
        if (iBoardPhase_ == BOARD_PHASE_BOSS) {
            optForceSoundOn();
            sndPlay(0x801C, SOUND_LOOP);
            optRestoreSound();
        } else {
            mgPlayBoardMusic();
        }
        break;
    default:
        if (step >= 2 && step <= 11 && !brdLoadTilesetStep(iBoardMap_, aBoardMap_.iTilePalette_, step - 2)) return false;
        break;
    }
    if (bBoardRefused_) return false;
    return gameNextLoadStep();
}

bool GAME::brdLoadLayout(i32 map) {
    std::vector<u8> entry;
    std::string why = "no entry";
    pPack_->pakOpen("l", PAK_LIST_L[1], PAK_LIST_L);
    const bool read = pPack_->pakRead(2 * map + 1, &entry);
    pPack_->pakClose();
    if (!read || !brdParseLayout(entry.data(), entry.size(), &aBoardScene_.aLayout_, &why)) {
        brdRefuse("layout", why);
        return false;
    }
    aBoardCam_.sCamMapWidth_ = aBoardMap_.sMapWidth_;
    aBoardCam_.sCamMapHeight_ = aBoardMap_.sMapHeight_;
    return true;
}

void GAME::brdCreateObjects(i32 pass) {
    BOARDSCENE& s = aBoardScene_;
    BOARDPATH& path = aBoardPath_;
    if (pass == 0) {
        s.iBoardActorCount_ = 3;
        std::fill(std::begin(s.asBoardBanks_), std::end(s.asBoardBanks_), s16(-1));
        std::fill(std::begin(s.asBoardImageSets_), std::end(s.asBoardImageSets_), s16(-1));
    }
    s.iWaypointCount_ = 0;
    s.asBoardBanks_[BOARD_DICE_BANK] = 1;
    s.asBoardImageSets_[BOARD_DICE_PICTURE] = BOARD_DICE_BANK;
    for (const LAYOUTOBJECT& o : s.aLayout_) {
        if (o.type == ACTOR_KIND_BOARD_AREA) {
            if (pass == 1) s.aRideHideRect_[0] = o.x, s.aRideHideRect_[1] = o.y, s.aRideHideRect_[2] = o.x + o.width,
                           s.aRideHideRect_[3] = o.y + o.height;
            continue;
        }
        const i32 bank = BOARD_OBJECT_SPRITES[o.row][0];
        s.asBoardBanks_[bank] = 1;
        s.asBoardImageSets_[BOARD_OBJECT_SPRITES[o.row][1]] = s16(bank);
        if (pass == 0) {
            if (!brdIsPathObject(o.type)) ++s.iBoardActorCount_;
            if (brdHasWaypoints(o.type)) s.iWaypointCount_ += i32(o.points.size());
            continue;
        }
        auto actor = gameNew<ACTOR>();
        actor->actConstructAt(o.type, i32(u32(o.x) << 10), i32(u32(o.y) << 10), bank, o.layer);
        if (o.type == ACTOR_KIND_BOARD_PATH_PART || o.type == ACTOR_KIND_BOARD_EVENT_OBJECT_C) actor->actSetAnimation(-1);
        else actor->actSetAnimationShort(o.anim);
        if (brdIsPathObject(o.type)) {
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
        const i32 index = i32(s.apLayoutActors_.size());
        brdInsertActor(actor.get());
        s.apLayoutActors_.push_back(std::move(actor));
        const bool eventObject = brdIsEventObject(o.type);
        if (eventObject) aiEventObjects_[o.eventIndex] = index;
        if (!brdHasWaypoints(o.type)) continue;
        for (size_t k = 0; k < o.points.size(); ++k) {
            WAYPOINT w;
            w.x = o.points[k].x;
            w.y = o.points[k].y;
            w.flags = brdWaypointFlags(o.type);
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
    path.aWaypoints_.clear();
    path.aWaypoints_.shrink_to_fit();
}

void GAME::brdLoadBanks() {
    pPack_->pakOpen("s", SPRITE_BANK_COUNT, PAK_LIST_S);
    for (i32 slot = 0; slot < SPRITE_BANK_COUNT; ++slot)
        if (aBoardScene_.asBoardBanks_[slot] == 1 && !gameGetBank(slot)) gameLoadBank(slot, false, false);
    pPack_->pakClose();
}

void GAME::brdLoadImageSets() {
    pPack_->pakOpen("i", PICTURE_COUNT, PAK_LIST_I);
    for (i32 picture = 0; picture < PICTURE_COUNT; ++picture)
        if (aBoardScene_.asBoardImageSets_[picture] != -1)
            gameLoadBankImage(aBoardScene_.asBoardImageSets_[picture], picture, false, false);
    pPack_->pakClose();
}

void GAME::brdStartOrRestore() {
    brdShuffleAnimations();
    iBoardMsgText_ = iBoardMsgText2_ = -1;
    ACTOR* token0 = apTokens_[0].get();
    if (iBoardReturn_ != BOARD_RETURN_NONE) {
        brdRestoreSnapshot();
        // Back from a minigame: the camera looks at the path object after the
        // event and the boss (at token 0 on a board without one).
        if (iBoardReturn_ == BOARD_RETURN_EVENT || iBoardReturn_ == BOARD_RETURN_BOSS)
            brdCentreCameraOn(pPathObject_ ? pPathObject_.get() : token0);
        if (iBoardReturn_ == BOARD_RETURN_EVENT) brdSetPhase(BOARD_PHASE_BOSS);
        if (iBoardReturn_ == BOARD_RETURN_BOSS)
            for (i32 r = SAVE_RECORD_SETTINGS; r <= SAVE_RECORD_BOARD_GAME; ++r) savWriteRecord(r);
        if (iBoardReturn_ == BOARD_RETURN_MATCHUP) {
            brdCountPropertyVisits();
            brdResolveProperties();
        }
        iBoardReturn_ = BOARD_RETURN_NONE;
    } else {
        if (bNewGame_ || (bStoryMode_ && bNewStoryBoard_ == 1)) {
            if (bStoryMode_) {
                byStoryBoard_ = u8(iStartBoard_);
                bStorySaved_ = 1;
                bNewStoryBoard_ = 0;
            } else {
                bySingleBoard_ = u8(iStartBoard_);
                bSingleSaved_ = 1;
            }
            brdResetPlayers();
            brdPlaceTokens();
            achResetPCookieUses();
            for (i32 r = SAVE_RECORD_SETTINGS; r <= SAVE_RECORD_BOARD_GAME; ++r) savWriteRecord(r);
            bNewGame_ = 0;
            if (bStoryMode_ && iStartBoard_ == 0) brdSetPhase(BOARD_PHASE_INTRO);
        } else {
            savWriteRecord(SAVE_RECORD_SETTINGS);
            savWriteRecord(SAVE_RECORD_PROGRESS);
            savWriteRecord(SAVE_RECORD_ACHIEVEMENTS);
            savReadRecord(SAVE_RECORD_BOARD_GAME);
            if (bStoryMode_ && iStartBoard_ == 0 && !bTutorialDone_) brdSetPhase(BOARD_PHASE_INTRO);
        }
        for (i32 i = 0; i < PLAYER_COUNT; ++i) hudCreatePlayerIcon(i, g_aCharacters[i]);
        brdCentreCameraOn(token0);
    }
    brdSpreadAllTokens();
    if (bEventDone_) brdApplyPathChange();
    brdUpdateCamera();
}

void GAME::brdResetPlayers() {
    iBoardPhase_ = BOARD_PHASE_ROUND_START;
    iCurrentPlayer_ = 0;
    iEventCount_ = 0;
    bEventDone_ = 0;
    for (i32 i = 0; i < PLAYER_COUNT; ++i) {
        ACTOR* token = apTokens_[i].get();
        if (!token) continue;
        for (i32 k = 0; k < token->actGetPropertyCount(); ++k) token->actSetProperty(k, 0);
        brdTokenInit(token, i);
    }
}

void GAME::brdRestart() {
    brdUnload();
    if (bStoryMode_) bNewStoryBoard_ = 1;
    else bNewGame_ = 1;
    iBoardReturn_ = BOARD_RETURN_NONE;
    gameRequestState(STATE_BOARD_LOADING);
}

void GAME::brdFreeMap() {
    BOARDSCENE& s = aBoardScene_;
    for (i32 slot = 0; slot < SPRITE_BANK_COUNT; ++slot)
        if (s.asBoardBanks_[slot] == 1 && gameGetBank(slot)) gameFreeBank(slot);
    s.iBoardActorsSorted_ = 0;
    s.apBoardActors_.clear();
    s.apBoardActors_.shrink_to_fit();
    s.apLayoutActors_.clear();
    s.apLayoutActors_.shrink_to_fit();
    s.iBoardActorCount_ = 0;
    s.iFirstTokenSlot_ = -1;
    aBoardMap_.pTileAttrs_.clear();
    aBoardMap_.pPatchAttrs_.clear();
}

void GAME::brdUnload() {
    brdFreeMap();
    iBoardMsgText_ = iBoardMsgText2_ = -1;
    sndStop();
    sndStopAll(true);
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
    c.pFrozenCanvas_ = nullptr;
    c.pFrozenImage_.reset();
    c.bScrollValid_ = 0;
    aBoardScene_.aLayout_.clear();
    aBoardScene_.aLayout_.shrink_to_fit();
    if (!papSpriteBanks_.empty())
        for (i32 slot = 4; slot <= 7; ++slot) gameFreeBank(slot);
    iBoardIndex_ = -1;
}
