// The tokens' walk: moves started with the dice, the state machine that
// walks a token square by square (cookie squares, the start square with its
// income and the win, event squares), forced moves with their effects, and
// the ride on the path object after the board event.
#include "board/board.h"

#include "board/tokens.h"
#include "engine/actor.h"
#include "engine/strings.h"
#include "engine/sysmath.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Each token is driven by its state: brdTokenUpdate picks one handler per update, and a handler
// moves the token on by setting the next state. brdTokenStartMove leads through the camera wait to
// the walk, which can pause for an event or switch to the ride and come back, and ends idle when
// no steps are left. brdTokenStartJump takes a separate route through jump and landing. Progress
// lives in the token's property array, so a handler can stop after any update and resume. The jump
// effect, event effect and path object belong to the board and are shared by all tokens.
constexpr i32 kWinCookies = 400;
constexpr i32 kAtStartText = 102;
constexpr i32 kNeedVariable = 18;

// A null token, a token without properties or an index past the end reads as 0, so callers never
// see the core's missing-property value for those cases.
i32 prop(const ACTOR* t, i32 i) {
    return t && t->aProps_ && i < t->actGetPropertyCount() ? t->actGetProperty(i) : 0;
}
void set(ACTOR* t, i32 i, i32 v) { t->actSetProperty(i, v); }
// The sum is made in unsigned arithmetic, so an overflow wraps instead of being undefined.
void add(ACTOR* t, i32 i, i32 d) { t->actSetProperty(i, i32(u32(prop(t, i)) + u32(d))); }
// A count of the record (cookies, squares moved) changed by d.
void addCount(ACTOR* t, i32 i, i64 d) { t->actSetProperty(i, brdCountAdd(prop(t, i), d)); }

// Token updates run on their game while the board is its current screen.
void tokenHook(void* context, ACTOR* actor) {
    // The context is the GAME pointer that brdRegisterTokenKind handed over with the hook.
    GAME* game = static_cast<GAME*>(context);
    if (game->iGameState_ == STATE_BOARD) game->board().brdTokenUpdate(actor);
}

bool isMover(const ACTOR* path) { return path && path->actGetKind() == ACTOR_KIND_BOARD_PATH_MOVER; }

} // namespace

// Only the update hook is set; actRegisterKind accepts it only for a kind in its own update list.
void brdRegisterTokenKind(GAME* game) { actRegisterKind(ACTOR_KIND_BOARD_TOKEN, {tokenHook, nullptr, nullptr, game}); }

// Starts a move of n squares. The square and the moved count are saved first, so the values from
// before the move stay readable while the walk changes them.
void BOARD::brdTokenStartMove(ACTOR* t, i32 n) {
    if (!t || !t->aProps_) return;
    const i32 player = prop(t, PLAYER_INDEX);
    // A cheat value of 0 or less would never end the move: it is ignored.
    if (player >= 0 && player < 3 && game_.aCheatMoveSquares_[player] > 0) n = game_.aCheatMoveSquares_[player];
    // A token already walking keeps its current move; nothing of it has been changed up to here.
    if (t->actGetState() == TOKEN_STATE_WALK) return;
    set(t, PLAYER_PREV_SQUARE, prop(t, PLAYER_SQUARE));
    set(t, PLAYER_SQUARES_MOVED_BEFORE, prop(t, PLAYER_SQUARES_MOVED));
    set(t, PLAYER_STEPS_LEFT, n);
    // This tests n after the cheat has replaced it, so a cheat value of 8 earns the jingle and the
    // P cookie too.
    if (n == 8) {
        game_.sndPlay(SOUND_JINGLE, SOUND_ONCE);
        brdTokenAddPCookies(t, 1);
    }
    const BOARDPATH& path = aBoardPath_;
    const i32 s = prop(t, PLAYER_SQUARE);
    // The walk adds steps to wherever the token stands, so it is first put exactly on its square;
    // any offset would be carried along the whole move.
    if (s >= 0 && s < path.iSquareCount_) t->actSetPos(path.paSquareX_[size_t(s)], path.paSquareY_[size_t(s)]);
    brdTokenArrive(t);
    brdCameraFollow(t);
    set(t, PLAYER_MOVE_COOKIES, 0);
    // If boarding succeeds here, the state it chose must stay. Otherwise the token stands in
    // animation 1 until the camera has stopped.
    if (!brdTokenTryBoard(t)) {
        t->actSetState(TOKEN_STATE_WAIT_CAMERA);
        t->actSetAnimation(1);
    }
}

// Prepares the leg from the current square to the next: distance counters at zero, then a fresh
// direction. The direction must be set before PLAYER_FACING is read for the animation.
void BOARD::brdTokenArrive(ACTOR* t) {
    brdMaybeTaunt(prop(t, PLAYER_INDEX));
    set(t, PLAYER_STEP_X, 0);
    set(t, PLAYER_STEP_Y, 0);
    brdTokenSetDirection(t);
    if (prop(t, PLAYER_FACING) >= 0) t->actSetAnimation(prop(t, PLAYER_FACING));
}

// Turns the square's direction flags into a step per update and a facing, which doubles as the
// animation number. The horizontal flags are tested last, so a diagonal faces left or right;
// without a direction flag the step is 0 and the facing is -1.
void BOARD::brdTokenSetDirection(ACTOR* t) {
    const BOARDPATH& path = aBoardPath_;
    const i32 s = prop(t, PLAYER_SQUARE);
    const i32 f = s >= 0 && s < path.iSquareCount_ ? path.paSquareFlags_[size_t(s)] : 0;
    const i32 step = iMoveStep_;
    i32 dx = 0, dy = 0, facing = -1;
    if (f & SQUARE_DIR_UP) dy = -step, facing = 2;
    if (f & SQUARE_DIR_DOWN) dy = step, facing = 3;
    if (f & SQUARE_DIR_LEFT) dx = -step, facing = 4;
    if (f & SQUARE_DIR_RIGHT) dx = step, facing = 5;
    // A diagonal covers half as much height as width: with a step of 16, up and right gives dx 16
    // and dy -8.
    if (dx && dy) dy >>= 1;
    set(t, PLAYER_DX, dx);
    set(t, PLAYER_DY, dy);
    set(t, PLAYER_FACING, facing);
}

// Resumes a move after an event effect. The steps were already counted on entering the square, so
// 0 left ends the move here, and otherwise the first step of the next leg is made in the same
// update.
void BOARD::brdTokenContinue(ACTOR* t) {
    if (prop(t, PLAYER_STEPS_LEFT) == 0) {
        t->actSetState(TOKEN_STATE_IDLE);
        t->actSetAnimation(1);
        return;
    }
    brdTokenArrive(t);
    t->actSetState(TOKEN_STATE_WALK);
    brdTokenWalk(t);
}

// Plays animation a and then b on the object standing at the token's square, but only if it is of
// the given kind, so callers can try several kinds in turn.
void BOARD::brdPlaySquareObject(ACTOR* t, i32 kind, i32 a, i32 b) {
    const BOARDPATH& path = aBoardPath_;
    const i32 s = prop(t, PLAYER_SQUARE);
    if (s < 0 || s >= path.iSquareCount_) return;
    ACTOR* object = brdLayoutActor(path.papSquareActors_[size_t(s)]);
    if (object && object->actGetKind() == kind) object->actSetAnimationThen(a, b);
}

void BOARD::brdTokenUpdate(ACTOR* t) {
    // The handlers use the PLAYER fields without checking, so an actor with a shorter array is
    // left alone.
    if (!t || !t->aProps_ || t->actGetPropertyCount() < PLAYER_FIELD_COUNT) return;
    switch (t->actGetState()) {
    case TOKEN_STATE_IDLE:
        // This runs on every idle update. Selecting an animation that is already playing does not
        // restart it, so it plays through, falls back to 0 and is then started again while the
        // token stays.
        brdPlaySquareObject(t, ACTOR_KIND_BOARD_BONUS, 5, 0);
        brdPlaySquareObject(t, ACTOR_KIND_BOARD_START, 6, 2);
        break;
    case TOKEN_STATE_WAIT_CAMERA:
        if (brdIsCameraMoving()) break;
        t->actSetState(TOKEN_STATE_WALK);
        brdSpreadTokens(prop(t, PLAYER_INDEX) + 1);
        // brdTokenStartMove put the token in animation 1 after its arrival had chosen the facing,
        // so the facing is applied again.
        if (prop(t, PLAYER_FACING) >= 0) t->actSetAnimation(prop(t, PLAYER_FACING));
        brdTokenWalk(t);
        break;
    case TOKEN_STATE_WALK: brdTokenWalk(t); break;
    case TOKEN_STATE_JUMP: brdTokenJump(t); break;
    case TOKEN_STATE_LAND: brdTokenLand(t); break;
    case TOKEN_STATE_EVENT: brdTokenEventStep(t); break;
    case TOKEN_STATE_BOARD: brdTokenBoardPath(t); break;
    case TOKEN_STATE_RIDE: brdTokenRide(t); break;
    default: break; // the HUD icons (state -1) and a token at the start wait
    }
}

void BOARD::brdTokenWalk(ACTOR* t) {
    // One axis reaching SQUARE_STEP is enough, since a diagonal counts only half on the other.
    // When brdTokenEnterSquare returns false it has already reset the counters and the direction,
    // and the first step of the new leg follows below.
    if ((prop(t, PLAYER_STEP_X) >= SQUARE_STEP || prop(t, PLAYER_STEP_Y) >= SQUARE_STEP) && brdTokenEnterSquare(t))
        return;
    // Distances are added as absolute values, so walking left or up fills the counters as well.
    add(t, PLAYER_STEP_X, std::abs(prop(t, PLAYER_DX)));
    add(t, PLAYER_STEP_Y, std::abs(prop(t, PLAYER_DY)));
    t->actSetPos(t->actGetX() + prop(t, PLAYER_DX), t->actGetY() + prop(t, PLAYER_DY));
    brdCameraFollow(t);
}

// Counts one cookie in the total and in this move's own count. The caller must have checked that
// the square has a cookie; only player 0's pickups reach the achievements.
void BOARD::brdTokenPickUpCookie(ACTOR* t, bool sound) {
    const i32 s = prop(t, PLAYER_SQUARE);
    brdShowCookieFx(s);
    addCount(t, PLAYER_COOKIES, 1);
    addCount(t, PLAYER_MOVE_COOKIES, 1);
    if (sound) game_.sndPlay(SOUND_COOKIE, SOUND_ONCE);
    if (prop(t, PLAYER_INDEX) == 0) {
        game_.achAddCookies(1);
        game_.achEvaluate();
    }
}

// Moves the token's record to the next square and applies that square's effects. True tells
// brdTokenWalk to make no further step in this update.
bool BOARD::brdTokenEnterSquare(ACTOR* t) {
    const BOARDPATH& path = aBoardPath_;
    if (path.iSquareCount_ < 1) return true;
    add(t, PLAYER_SQUARE, 1);
    addCount(t, PLAYER_SQUARES_MOVED, 1);
    // Passing the last square wraps to square 0 and also ends the steal power.
    if (prop(t, PLAYER_SQUARE) >= path.iSquareCount_ || prop(t, PLAYER_SQUARE) < 0) {
        set(t, PLAYER_STEAL_POWER, 0);
        set(t, PLAYER_SQUARE, 0);
    }
    const i32 s = prop(t, PLAYER_SQUARE);
    const i32 f = path.paSquareFlags_[size_t(s)];
    const i32 player = prop(t, PLAYER_INDEX);
    if (f & SQUARE_COOKIE) brdTokenPickUpCookie(t, true);
    // A half-step square costs nothing: with 3 steps left, entering a half, a full, a half and a
    // full square leaves 1.
    if (!(f & SQUARE_HALF_STEP)) add(t, PLAYER_STEPS_LEFT, -1);
    if (f & SQUARE_START) {
        // The income is paid before the win test, so cookies earned by this very arrival count
        // toward the 400. The steps left are already reduced, and 0 means the move ends exactly
        // here.
        brdTokenAtStart(t, prop(t, PLAYER_STEPS_LEFT));
        if (prop(t, PLAYER_COOKIES) >= kWinCookies) {
            t->actSetState(TOKEN_STATE_IDLE);
            t->actSetAnimation(18);
            if (player == 0) {
                game_.achCountBoardWin();
                game_.achEvaluate();
            }
            game_.iBoardWinner_ = player;
            // Starting at -1 lets the first other player in, and only a strictly higher count
            // replaces it. If player 1 wins and players 0 and 2 both have 120 cookies, player 0 is
            // runner-up.
            game_.iBoardRunnerUp_ = -1;
            for (i32 j = 0; j < PLAYER_COUNT; ++j)
                if (j != player && (game_.iBoardRunnerUp_ < 0 || brdTokenGetCookies(game_.apTokens_[j].get()) >
                                                               brdTokenGetCookies(game_.apTokens_[game_.iBoardRunnerUp_].get())))
                    game_.iBoardRunnerUp_ = j;
            brdSetPhase(BOARD_PHASE_BOARD_END);
            return true;
        }
        if (player == 0) {
            game_.inpBlock(3);
            iRivalCharacter_ = game_.g_aCharacters[sysRandom(1, 2)];
            char need[16];
            char16_t wide[16];
            // The winning case has returned above, so the number is positive: 385 cookies give 15.
            // It must be in the text variable before the message is shown.
            std::snprintf(need, sizeof need, "%d", kWinCookies - prop(t, PLAYER_COOKIES));
            game_.txtSetVariableString(kNeedVariable, sysToWide(need, wide, 16));
            brdShowMessage(kAtStartText);
            t->actSetAnimation(1);
            // The human's token halts here even with steps left; they stay in PLAYER_STEPS_LEFT.
            // Computer players go on with the rest of this method.
            t->actSetState(TOKEN_STATE_AT_START);
            return true;
        }
    }
    // One board event a game: once it has run, event squares are plain.
    if ((f & SQUARE_EVENT) && !bEventDone_) {
        // The seventh arrival starts the event; later ones are not counted.
        iEventCount_ = std::min(iEventCount_ + 1, 7);
        if (iEventCount_ > 6) {
            brdStartBoardEvent();
            return true;
        }
        // Arrivals 2, 4 and 6 each advance one object, with index count / 2 - 1: arrival 4 picks
        // object 1. Odd arrivals are only counted.
        if (iEventCount_ % 2 == 0) {
            brdQueueSound(BOARD_SOUND_EVENT);
            const ACTOR* second = brdGetEventObject(1);
            t->actSetAnimation(second && t->actGetY() < second->actGetY() ? 1 : 0);
            if (const ACTOR* object = brdGetEventObject(iEventCount_ / 2 - 1); object && pEventFx_) {
                pEventFx_->actSetPos(object->actGetX(), object->actGetY());
                pEventFx_->actSetAnimation(10);
                // Selecting animation 10 does nothing if the effect still holds it from an earlier
                // event, so it is rewound explicitly.
                pEventFx_->actRestartAnimation();
                bEventFxStepped_ = 0;
                brdCameraFollow(t);
                t->actSetState(TOKEN_STATE_EVENT);
                return true;
            }
        }
    }
    // The end of the move is tested before boarding, so a token that stops on this square does not
    // board now; brdTokenStartMove tries again at its next move.
    if (prop(t, PLAYER_STEPS_LEFT) == 0) {
        t->actSetState(TOKEN_STATE_IDLE);
        t->actSetAnimation(1);
        return true;
    }
    if (brdTokenTryBoard(t)) return true;
    brdTokenArrive(t);
    return false;
}

// Pays the player for owned properties, 3 cookies per level plus one P cookie for each at level 3.
// Markers of levels 1 and 3 give 3 + 9 = 12 cookies and 1 P cookie. Ending the move here adds 3
// cookies and 1 P cookie more.
void BOARD::brdTokenAtStart(ACTOR* t, i32 stepsLeft) {
    brdPlaySquareObject(t, ACTOR_KIND_BOARD_START, 7, 2);
    const BOARDPATH& path = aBoardPath_;
    const i32 player = prop(t, PLAYER_INDEX);
    i32 income = 0, pcookies = 0;
    for (i32 s = 0; s < path.iSquareCount_; ++s) {
        const ACTOR* marker = brdPropertyMarker(s);
        if (!marker || brdMarkerGetOwner(marker) != player) continue;
        const i32 level = brdMarkerGetLevel(marker);
        income += 3 * level;
        if (level == 3) ++pcookies;
        s += 2; // a property spans three squares with one marker
    }
    brdTokenAddPCookies(t, pcookies);
    brdTokenAddCookies(t, income);
    if (stepsLeft == 0) {
        brdTokenAddCookies(t, 3);
        brdTokenAddPCookies(t, 1);
    }
    if (player == 0) {
        const i32 moved = prop(t, PLAYER_SQUARES_MOVED);
        // The moved count must equal the path length exactly and exceed both rivals' counts, which
        // marks player 0 as first to complete a lap.
        if (moved == path.iSquareCount_ && moved > brdTokenGetMoved(game_.apTokens_[1].get()) &&
            moved > brdTokenGetMoved(game_.apTokens_[2].get())) {
            game_.achMarkFirstLap(iBoardIndex_);
            game_.achEvaluate();
        }
    }
}

// Begins a forced move of n squares, negative for backwards. Only the count is stored here; the
// square changes in brdTokenJump when the departure effect ends. PLAYER_STEPS_LEFT is not touched.
void BOARD::brdTokenStartJump(ACTOR* t, i32 n) {
    if (!t || !t->aProps_) return;
    set(t, PLAYER_JUMP_SQUARES, n);
    t->actSetAnimation(9);
    if (pJumpFx_) {
        pJumpFx_->actSetPos(t->actGetX(), t->actGetY());
        pJumpFx_->actSetAnimation(9);
    }
    t->actSetState(TOKEN_STATE_JUMP);
    game_.inpReset();
    game_.sndPlay(0x401A, SOUND_ONCE);
}

// Plays the departure effect, hides the token halfway through it and, at its end, moves it to the
// target square. The squares between are skipped without brdTokenEnterSquare, so they give no
// cookies, start income or events.
void BOARD::brdTokenJump(ACTOR* t) {
    ACTOR* fx = pJumpFx_.get();
    const BOARDPATH& path = aBoardPath_;
    if (!fx || path.iSquareCount_ < 1) {
        t->actSetState(TOKEN_STATE_IDLE);
        return;
    }
    if (fx->actIsOnMiddleStep()) t->actSetAnimation(ACTOR_ANIM_NONE);
    if (fx->actIsAnimationFinished()) {
        fx->actSetAnimation(ACTOR_ANIM_NONE);
        const i32 n = prop(t, PLAYER_JUMP_SQUARES);
        const i32 d = n < 0 ? -1 : 1;
        for (i32 m = std::abs(n); m > 0;) {
            i32 s = prop(t, PLAYER_SQUARE) + d;
            // The remainder of a negative number is negative in C++, so the length is added before
            // the second remainder: on 40 squares, -1 becomes 39.
            s = (s % path.iSquareCount_ + path.iSquareCount_) % path.iSquareCount_;
            set(t, PLAYER_SQUARE, s);
            addCount(t, PLAYER_SQUARES_MOVED, d);
            // Half-step squares are crossed without being counted, as in a walk. With no such
            // squares, a jump of -5 from square 2 of 40 ends on square 37.
            if (!(path.paSquareFlags_[size_t(s)] & SQUARE_HALF_STEP)) --m;
        }
        const i32 s = prop(t, PLAYER_SQUARE);
        t->actSetPos(path.paSquareX_[size_t(s)], path.paSquareY_[size_t(s)]);
        brdTokenSetDirection(t);
        brdCameraFollow(t);
        t->actSetState(TOKEN_STATE_LAND);
    }
    // The effect advances after the tests, so they judge the step that the previous update left.
    fx->actUpdate();
}

// Works in two parts told apart by the token's animation: while it is hidden, the arrival effect
// waits for the camera and plays; once it is visible, its own landing animation and the effect
// must both finish before it goes idle.
void BOARD::brdTokenLand(ACTOR* t) {
    ACTOR* fx = pJumpFx_.get();
    if (!fx) {
        t->actSetState(TOKEN_STATE_IDLE);
        t->actSetAnimation(1);
        return;
    }
    if (t->actGetAnimation() == ACTOR_ANIM_NONE) {
        if (fx->actGetAnimation() == ACTOR_ANIM_NONE) {
            if (!brdIsCameraMoving()) {
                game_.sndPlay(0x401B, SOUND_ONCE);
                fx->actSetPos(t->actGetX(), t->actGetY());
                fx->actSetAnimation(10);
            }
        } else if (fx->actIsOnMiddleStep()) {
            // Shown once: from now on the token is visible.
            t->actSetAnimation(prop(t, PLAYER_JUMP_SQUARES) < 0 ? 7 : 8);
            const i32 s = prop(t, PLAYER_SQUARE);
            // A cookie on the landing square is taken without its sound, and only once, because
            // this branch needs a hidden token.
            if (s >= 0 && s < aBoardPath_.iSquareCount_ && (aBoardPath_.paSquareFlags_[size_t(s)] & SQUARE_COOKIE))
                brdTokenPickUpCookie(t, false);
        }
    } else if (t->actIsAnimationFinished() && fx->actGetAnimation() == ACTOR_ANIM_NONE) {
        t->actSetState(TOKEN_STATE_IDLE);
        t->actSetAnimation(1);
    }
    fx->actUpdate();
    if (fx->actIsAnimationFinished()) fx->actSetAnimation(ACTOR_ANIM_NONE);
}

// Runs the effect placed by brdTokenEnterSquare, advances the event object halfway through and
// then hands the token back to its move.
void BOARD::brdTokenEventStep(ACTOR* t) {
    if (brdIsCameraMoving()) return;
    ACTOR* fx = pEventFx_.get();
    if (!fx) {
        brdTokenContinue(t);
        return;
    }
    // The object steps once an effect, however long the middle step holds.
    if (fx->actIsOnMiddleStep() && !bEventFxStepped_) {
        bEventFxStepped_ = 1;
        if (ACTOR* object = brdGetEventObject(iEventCount_ / 2 - 1)) {
            // Kind C always goes to animation 2, while the others move to the next number. The cap
            // is the largest value the 16-bit animation field can hold.
            if (object->actGetKind() == ACTOR_KIND_BOARD_EVENT_OBJECT_C) object->actSetAnimation(2);
            else object->actSetAnimation(std::min(object->actGetAnimation() + 1, 0x7FFF));
        }
    }
    if (fx->actIsAnimationFinished()) {
        fx->actSetAnimation(ACTOR_ANIM_NONE);
        brdTokenContinue(t);
    } else {
        fx->actUpdate();
    }
}

// Waits until the path object can be ridden. Without a path object the token walks on.
void BOARD::brdTokenBoardPath(ACTOR* t) {
    ACTOR* path = pPathObject_.get();
    if (!path) {
        t->actSetState(TOKEN_STATE_WALK);
        return;
    }
    if (!brdPathReadyToRide()) return;
    if (isMover(path)) {
        // With a mover, the cookie effect must be over first; brdUpdate sets this field to -1 when
        // it has finished.
        if (iCookieFxSquare_ != -1) return;
        t->actSetAnimation(18);
    }
    brdTokenSetDirection(t);
    t->actSetState(TOKEN_STATE_RIDE);
    brdTokenRide(t);
}

// Follows the path object's properties, read as a list of x, y pairs. PLAYER_PATH_POINT is the
// index of the target's x, and the pair before it is the leg's start: index 2 leads from the point
// in 0 and 1 to the one in 2 and 3.
void BOARD::brdTokenRide(ACTOR* t) {
    ACTOR* path = pPathObject_.get();
    const BOARDPATH& squares = aBoardPath_;
    if (!path || squares.iSquareCount_ < 1) {
        t->actSetState(TOKEN_STATE_WALK);
        return;
    }
    // The ride does not move until boarding animation 18 has ended.
    if (t->actGetAnimation() == 18 && !t->bAnimEnded_) return;
    const i32 x = t->actGetX(), y = t->actGetY();
    const i32 k = prop(t, PLAYER_PATH_POINT);
    const i32 n = path->actGetPropertyCount();
    if (k < 2 || k + 1 >= n) {
        // No leg left to follow: the ride ends where the token stands.
        t->actSetState(TOKEN_STATE_WALK);
        return;
    }
    const i32 x0 = path->actGetProperty(k - 2), y0 = path->actGetProperty(k - 1);
    const i32 x1 = path->actGetProperty(k), y1 = path->actGetProperty(k + 1);
    if (x == x1 && y == y1) {
        if (k + 2 < n) {
            set(t, PLAYER_PATH_POINT, k + 2);
        } else {
            const i32 sq = prop(t, PLAYER_SQUARE);
            const i32 j = squares.brdFindSquareAt(x, y, sq);
            if (j >= 0) {
                const i32 count = squares.iSquareCount_;
                // The record is set one square short with full step counters, so the next walk
                // update enters the exit square normally, with its cookie and step. On 40 squares
                // from 35 to 3, ahead is 8: the square becomes 2, 7 squares are added, and
                // entering 3 adds the eighth.
                const i32 ahead = (j - sq + count) % count;
                set(t, PLAYER_SQUARE, (j - 1 + count) % count);
                addCount(t, PLAYER_SQUARES_MOVED, ahead - 1);
                set(t, PLAYER_STEP_X, SQUARE_STEP);
                set(t, PLAYER_STEP_Y, SQUARE_STEP);
            } else {
                // The route ends on no square: the token walks on from its own.
                t->actSetPos(squares.paSquareX_[size_t(sq)], squares.paSquareY_[size_t(sq)]);
                set(t, PLAYER_STEP_X, 0);
                set(t, PLAYER_STEP_Y, 0);
            }
            brdTokenSetDirection(t);
            t->actSetState(TOKEN_STATE_WALK);
        }
    } else {
        const i32 s = iMoveStep_;
        // A leg runs along one axis, and the step is cut at its end: from 100 to 110 with a step
        // of 16 gives 110. The arrival test above needs this exact match.
        if (x0 == x1) {
            if (y1 > y) t->actSetY(y + s <= y1 ? y + s : y1), t->actSetAnimation(3);
            else t->actSetY(y - s >= y1 ? y - s : y1), t->actSetAnimation(2);
        } else if (y0 == y1) {
            if (x1 > x) t->actSetX(x + s <= x1 ? x + s : x1), t->actSetAnimation(5);
            else t->actSetX(x - s >= x1 ? x - s : x1), t->actSetAnimation(4);
        }
    }
    const i32* r = aBoardScene_.aRideHideRect_;
    // This uses the position from before the step. Inside the rectangle, edges included, the token
    // is hidden, which overrides the animation just chosen; the next step outside selects a
    // visible one again.
    if (x >= r[0] && x <= r[2] && y >= r[1] && y <= r[3]) {
        if (brdPathReadyToRide()) brdPathStartRide();
        t->actSetAnimation(ACTOR_ANIM_NONE);
    } else if (brdPathReadyToLeave()) {
        brdPathRelease();
    }
    brdCameraFollow(t);
}

// Takes at most what the token has and returns the amount really taken: asking 3 of a token with 2
// returns 2 and leaves 0. The popup shows the same amount.
i32 BOARD::brdTokenTakeCookies(ACTOR* t, i32 n) {
    if (!t || !t->aProps_) return 0;
    const i32 have = prop(t, PLAYER_COOKIES);
    const i32 taken = have < n ? have : n;
    set(t, PLAYER_COOKIES, have < n ? 0 : have - n);
    game_.hudAddChangePopup(prop(t, PLAYER_INDEX), -taken, true);
    return taken;
}

// The result is passed on because the chance wheel credits the collecting player with the sum of
// what was really paid.
i32 BOARD::brdTokenPayCookies(ACTOR* t, i32 n) {
    const i32 taken = brdTokenTakeCookies(t, n);
    brdQueueSound(BOARD_SOUND_PAY);
    return taken;
}
