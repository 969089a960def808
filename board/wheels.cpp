// The fortune wheels. A move ending on a move-wheel square spins the move
// wheel (forward 5, back 5, or a surprise of 1 to 5 squares either way); one
// ending on a chance-wheel square spins the chance wheel (lose up to 5
// cookies, take 3 from each other player, give back this move's cookies, the
// steal power; the last chance square of the path has no steal power). The
// human's wheel turns for 1500 ms and waits for confirm on its outcome; a
// computer player's turns for 2500 ms, settles after 1125 ms and is applied
// at once.
#include "board/board.h"

#include "board/tokens.h"
#include "engine/actor.h"
#include "engine/spritebank.h"
#include "engine/sysmath.h"
#include "platform/platform.h"

#include <algorithm>

namespace {

constexpr i32 kMoveWheelTexts[3][2] = {{54, 55}, {56, 57}, {58, 59}};
constexpr i32 kChanceWheelTexts[4][2] = {{46, 47}, {48, 49}, {50, 51}, {52, 53}};
constexpr i32 kHumanSpinMs = 1500;
constexpr i32 kComputerSpinMs = 2500;
constexpr i32 kComputerSettleMs = 1125;
constexpr i32 kWheelBank = 4;
constexpr i32 kMoveWheelAnim = 15;   // the wheels' pictures, one step a turn of an eighth
constexpr i32 kChanceWheelAnim = 16;
constexpr i32 kWheelTurnMs = 63;
constexpr u32 kBoxColour = 0xB4814B0A;

} // namespace

void BOARD::brdWheelSetUp() {
    iWheelTick_ = i32(platTickCount());
    const i32 s = brdTokenGetSquare(iCurrentPlayer_ >= 0 && iCurrentPlayer_ < 3 ? game_.apTokens_[iCurrentPlayer_].get() : nullptr);
    const BOARDPATH& path = aBoardPath_;
    const i32 f = s >= 0 && s < path.iSquareCount_ ? path.paSquareFlags_[size_t(s)] : 0;
    if (f & SQUARE_MOVE_WHEEL) {
        pWheelTexts_ = kMoveWheelTexts;
        iWheelOutcomes_ = 3;
    } else {
        pWheelTexts_ = kChanceWheelTexts;
        iWheelOutcomes_ = s == path.iLastChanceSquare_ ? 3 : 4;
    }
    iWheelOutcome_ = 1;
    iWheelText_ = pWheelTexts_[0][0];
}

i32 BOARD::brdWheelElapsed() const { return i32(platTickCount() - u32(iWheelTick_)); }

bool BOARD::brdWheelTurning() const {
    return iCurrentPlayer_ == 0 ? brdWheelElapsed() <= kHumanSpinMs : brdWheelElapsed() < kComputerSettleMs;
}

void BOARD::brdWheelSpin() {
    const bool human = iCurrentPlayer_ == 0;
    if (brdWheelElapsed() <= (human ? kHumanSpinMs : kComputerSpinMs)) {
        if (brdWheelTurning()) {
            iWheelOutcome_ = sysRandom(1, iWheelOutcomes_);
            iWheelText_ = pWheelTexts_[iWheelOutcome_ - 1][0];
        }
        return;
    }
    if (human) brdSetPhase(BOARD_PHASE_WHEEL_RESULT);
    else brdWheelResult();
}

void BOARD::brdWheelResult() {
    game_.hudUpdateMessage();
    if (iCurrentPlayer_ == 0 && !game_.inpIsPressed(KEY_CONFIRM)) return;
    ACTOR* t = iCurrentPlayer_ >= 0 && iCurrentPlayer_ < 3 ? game_.apTokens_[iCurrentPlayer_].get() : nullptr;
    const BOARDPATH& path = aBoardPath_;
    const i32 s = brdTokenGetSquare(t);
    const i32 f = s >= 0 && s < path.iSquareCount_ ? path.paSquareFlags_[size_t(s)] : 0;
    // The wheel the set-up chose: a square of both wheels turns the move wheel.
    if (f & SQUARE_MOVE_WHEEL) brdApplyMoveWheel(iWheelOutcome_);
    else if (f & SQUARE_CHANCE_WHEEL) brdApplyChanceWheel(iWheelOutcome_);
    if (!t || brdTokenIsIdle(t)) {
        brdNextToken();
        return;
    }
    // A forced move has started: the move handler applies the square it
    // lands on. After the pause menu only the first text is shown again.
    iBoardMsgText2_ = -1;
    iBoardPhase_ = BOARD_PHASE_MOVE;
}

void BOARD::brdApplyMoveWheel(i32 outcome) {
    ACTOR* t = iCurrentPlayer_ >= 0 && iCurrentPlayer_ < 3 ? game_.apTokens_[iCurrentPlayer_].get() : nullptr;
    i32 n = 0;
    if (outcome == 1) n = 5;
    else if (outcome == 2) n = -5;
    else if (outcome == 3) {
        n = sysRandom(1, 5);
        if (sysRandom(0, 1) == 0) n = -n;
    }
    brdTokenStartJump(t, n);
}

void BOARD::brdApplyChanceWheel(i32 outcome) {
    if (iCurrentPlayer_ < 0 || iCurrentPlayer_ > 2) return;
    ACTOR* t = game_.apTokens_[iCurrentPlayer_].get();
    switch (outcome) {
    case 1: brdTokenAddCookies(t, -std::min(5, brdTokenGetCookies(t))); break;
    case 2: {
        i32 sum = 0;
        for (i32 p = 0; p < PLAYER_COUNT; ++p)
            if (p != iCurrentPlayer_) sum += brdTokenPayCookies(game_.apTokens_[p].get(), 3);
        brdTokenAddCookies(t, sum);
        if (iCurrentPlayer_ == 0) {
            game_.achAddStolenCookies(sum);
            game_.achEvaluate();
        }
        break;
    }
    case 3: brdTokenTakeCookies(t, brdTokenGetMoveCookies(t)); break;
    case 4: brdTokenSetStealPower(t, 1); break;
    default: break;
    }
}

void BOARD::brdDrawWheel(CANVAS* canvas) {
    const i32 w = game_.iScreenW_, h = game_.iScreenH_, fh = game_.iFontHeight_;
    const i32 y = h / 2 - fh;
    // The wheel itself, above the box: it turns an eighth a frame's time
    // while the outcome changes and stands still once it has settled.
    if (SPRITEBANK* bank = game_.gameGetBank(kWheelBank)) {
        const i32 anim = pWheelTexts_ == kMoveWheelTexts ? kMoveWheelAnim : kChanceWheelAnim;
        const i32 steps = bank->sprGetStepCount(anim);
        if (steps > 0) {
            const i32 e = brdWheelTurning() ? brdWheelElapsed()
                          : iCurrentPlayer_ == 0 ? kHumanSpinMs : kComputerSettleMs;
            bank->sprDrawStep(canvas, anim, std::max(e, 0) / kWheelTurnMs % steps, w / 2, y - 8, 0);
        }
    }
    game_.hudDrawBox(canvas, 5, y, w - 10, 2 * fh, kBoxColour);
    game_.txtDrawTextWrapped(canvas, iWheelText_, 10, y + 5, w - 20, 2 * fh - 10, 0, DRAW_HCENTER | DRAW_VCENTER);
}
