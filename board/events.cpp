// The board event and the path object. The seventh arrival on event squares
// starts the event: its announcement, the event popup (or the path object's
// own animation) and then the board's event minigame. From then on the board
// is changed for good: the path object takes over a stretch of the path
// (the cookies on it are gone), the tile map gets its patch and some
// decorations change; every load of the board applies the change again.
// After the change the tokens that reach the path object's first point ride
// it along its points: a ferry (kind 165) that patrols and carries them, a
// bridge (167) or a road beneath the scene (172) that they walk at once.
#include "board/board.h"

#include "board/tokens.h"
#include "engine/actor.h"
#include "engine/spritebank.h"

#include <algorithm>

namespace {

// States of the ferry (kind 165).
constexpr i32 kFerryToMiddle = 1;
constexpr i32 kFerryParked = 2;
constexpr i32 kFerryReady = 3;
constexpr i32 kFerryLetOff = 4;
constexpr i32 kFerryCarry = 5;
constexpr i32 kFerryToRight = 6;
constexpr i32 kFerryMargin = 40;

constexpr i32 kBridgeLowers = 2;   // the bridge's animations: coming down, then down
constexpr i32 kBridgeDown = 3;
constexpr i32 kPartShown = 4;      // the bridge's parts once it is down
constexpr i32 kEventSound = 0x401D;
constexpr i32 kBoardMusic = SOUND_BOARD_MUSIC;

bool isFerry(const ACTOR* path) { return path && path->actGetKind() == ACTOR_KIND_BOARD_PATH_MOVER; }

} // namespace

ACTOR* BOARD::brdGetPathObject() const { return pPathObject_.get(); }

bool BOARD::brdIsActive(const ACTOR* actor) const { return actor && actor->actGetState() > 0; }

// --- the event ------------------------------------------------------------------------

void BOARD::brdStartBoardEvent() {
    for (const auto& token : game_.apTokens_) {
        if (!token) continue;
        token->actSetState(TOKEN_STATE_IDLE);
        token->actSetAnimation(1);
    }
    brdSetPhase(BOARD_PHASE_EVENT);
}

void BOARD::brdEnterEvent() {
    bEventDone_ = 1;
    brdShowMessage(BOARD_TABLE[iBoardIndex_][BOARD_COL_EVENT_TEXT]);
    ACTOR* path = brdGetPathObject();
    brdCameraFollow(path ? path : game_.apTokens_[0].get());
    game_.sndStopIfLast(kBoardMusic);
    game_.optForceSoundOn();
    game_.sndPlay(kEventSound, SOUND_ONCE);
    game_.optRestoreSound();
    if (path && path->actGetKind() == ACTOR_KIND_BOARD_PATH_ANIMATED) {
        path->actSetAnimationThen(kBridgeLowers, kBridgeDown);
        path->actRestartAnimation();
    } else {
        const ACTOR* at = path ? path : game_.apTokens_[0].get();
        brdShowPopup(BOARD_POPUP_EVENT, at ? at->actGetX() : 0, at ? at->actGetY() : 0);
    }
}

bool BOARD::brdEventShown() const {
    const ACTOR* path = brdGetPathObject();
    if (!path || path->actGetKind() != ACTOR_KIND_BOARD_PATH_ANIMATED) return brdPopupDone();
    // A bridge whose animations cannot play to their end counts as down.
    if (!brdAnimEnds(path, kBridgeLowers) || !brdAnimEnds(path, kBridgeDown)) return true;
    return path->bAnimEnded_ && path->actGetAnimation() == kBridgeDown;
}

void BOARD::brdEventHandler() {
    if (!brdEventShown()) {
        if (!brdIsCameraMoving()) brdUpdatePopup();
        return;
    }
    brdHidePopup();
    game_.hudUpdateMessage();
    if (game_.inpIsPressed(KEY_CONFIRM)) brdLeaveForEventMinigame();
}

// --- the path change ----------------------------------------------------------------

void BOARD::brdApplyPathChange() {
    ACTOR* path = brdGetPathObject();
    BOARDPATH& squares = aBoardPath_;
    const i32 n = path ? path->actGetPropertyCount() : 0;
    // The stretch the path object takes over: from the square of its first
    // point to the square of its last. A route that does not start and end
    // on squares, in path order, takes nothing over.
    i32 s = -1, e = -1;
    if (n >= 4) {
        s = squares.brdFindSquareAt(path->actGetProperty(0), path->actGetProperty(1), 0);
        e = s < 0 ? -1 : squares.brdFindSquareAt(path->actGetProperty(n - 2), path->actGetProperty(n - 1), s);
        if (e <= s) s = e = -1;
    }
    for (i32 k = s + 1; s >= 0 && k < e; ++k) squares.paSquareFlags_[size_t(k)] &= ~SQUARE_COOKIE;
    for (const auto& token : game_.apTokens_) {
        if (!token) continue;
        token->actSetState(TOKEN_STATE_IDLE);
        token->actSetAnimation(1);
        const i32 at = brdTokenGetSquare(token.get());
        if (s < 0 || at <= s || at >= e) continue;
        token->actSetProperty(PLAYER_SQUARE, e);
        token->actSetProperty(PLAYER_SQUARES_MOVED, brdCountAdd(brdTokenGetMoved(token.get()), i64(e) - at));
        token->actSetPos(squares.paSquareX_[size_t(e)], squares.paSquareY_[size_t(e)]);
    }
    for (ACTOR* a : aBoardScene_.apBoardActors_)
        if (a && a->actGetKind() == ACTOR_KIND_BOARD_EVENT_PROP) a->actSetAnimation(a->actGetAnimation() + 1);
    brdPastePatch();
    brdSwitchPathObject(path);
}

void BOARD::brdSwitchPathObject(ACTOR* path) {
    if (!path) return;
    auto every = [&](i32 kind, i32 anim) {
        for (ACTOR* a : aBoardScene_.apBoardActors_)
            if (a && a->actGetKind() == kind) a->actSetAnimation(anim);
    };
    switch (path->actGetKind()) {
    case ACTOR_KIND_BOARD_PATH_MOVER:
        path->actSetState(kFerryToMiddle);
        path->actSetPos(path->actGetProperty(0), path->actGetProperty(1));
        break;
    case ACTOR_KIND_BOARD_PATH_ANIMATED:
        path->actSetAnimation(kBridgeDown);
        every(ACTOR_KIND_BOARD_PATH_PART, kPartShown);
        break;
    case ACTOR_KIND_BOARD_PATH_UNDERLAY:
        path->actSetState(1);
        every(ACTOR_KIND_BOARD_EVENT_OBJECT_C, ACTOR_ANIM_NONE);
        every(ACTOR_KIND_BOARD_PATH_OBSTACLE, ACTOR_ANIM_NONE);
        break;
    default: break;
    }
}

// --- the path object's frame ------------------------------------------------------------

void BOARD::brdUpdatePathObject(ACTOR* path) {
    if (!brdIsActive(path)) return;
    if (path->actGetKind() == ACTOR_KIND_BOARD_PATH_MOVER) brdPatrolPathObject(path);
    else if (path->actGetKind() == ACTOR_KIND_BOARD_PATH_ANIMATED) brdPathObjectIdle(path);
    path->actUpdate();
}

void BOARD::brdPathObjectIdle(ACTOR*) {}

void BOARD::brdPatrolPathObject(ACTOR* path) {
    if (!path || path->actGetPropertyCount() < 4) return;
    const i32 x0 = path->actGetProperty(0), x1 = path->actGetProperty(2);
    const SPRITEBANK* bank = path->actGetBank();
    const i32 w = bank ? bank->sprGetStepWidth(path->actGetAnimation(), 0) : 0;
    const i32 left = std::min(x0, x1) + kFerryMargin, right = std::max(x0, x1) - w - kFerryMargin;
    const i32 middle = (left + right) / 2;
    // One glide of dx toward a bound; past it, the ferry stops there and
    // takes the next state.
    auto glide = [&](i32 dx, i32 bound, i32 next) {
        const i32 x = path->actGetX() + dx;
        const bool past = dx > 0 ? x > bound : x < bound;
        path->actSetX(past ? bound : x);
        if (past) path->actSetState(next);
    };
    switch (path->actGetState()) {
    case kFerryToMiddle: glide(iMoveStep_, middle, kFerryParked); break;
    case kFerryCarry: glide(-iMoveStep_, left, kFerryLetOff); break;
    case kFerryToRight: glide(iMoveStep_, right, kFerryReady); break;
    default: break;
    }
}

// --- riding -------------------------------------------------------------------------

bool BOARD::brdTokenTryBoard(ACTOR* t) {
    const ACTOR* path = brdGetPathObject();
    if (!bEventDone_ || !path || !t || !t->aProps_) return false;
    const i32 n = path->actGetPropertyCount();
    if (n < 4) return false; // a route needs two points
    const BOARDPATH& squares = aBoardPath_;
    const i32 s = brdTokenGetSquare(t);
    if (s < 0 || s >= squares.iSquareCount_) return false;
    // Only a route that starts and ends on squares can be ridden.
    if (squares.brdFindSquareAt(path->actGetProperty(n - 2), path->actGetProperty(n - 1), 0) < 0) return false;
    if (squares.paSquareX_[size_t(s)] != path->actGetProperty(0) || squares.paSquareY_[size_t(s)] != path->actGetProperty(1))
        return false;
    t->actSetProperty(PLAYER_PATH_POINT, 2);
    if (isFerry(path)) t->actSetAnimation(1);
    t->actSetState(TOKEN_STATE_BOARD);
    brdPathWaitRider();
    brdSpreadTokens(t->actGetProperty(PLAYER_INDEX) + 1);
    return true;
}

void BOARD::brdPathWaitRider() {
    if (isFerry(brdGetPathObject())) pPathObject_->actSetState(kFerryToRight);
}

bool BOARD::brdPathReadyToRide() const {
    const ACTOR* path = brdGetPathObject();
    return !isFerry(path) || path->actGetState() == kFerryReady;
}

void BOARD::brdPathStartRide() {
    if (isFerry(brdGetPathObject())) pPathObject_->actSetState(kFerryCarry);
}

bool BOARD::brdPathReadyToLeave() const {
    const ACTOR* path = brdGetPathObject();
    return !isFerry(path) || path->actGetState() == kFerryLetOff;
}

void BOARD::brdPathRelease() {
    if (isFerry(brdGetPathObject())) pPathObject_->actSetState(kFerryToMiddle);
}
