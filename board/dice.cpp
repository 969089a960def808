// The dice event at the start of every round: all three players roll at
// once over the frozen board, on reels of the numbers 1 to 8 or by catching
// numbered balls rising through a shaft. The human stops with a tap, the
// computer players at random; the event ends 21 frames after the last
// number.
#include "minigames/session/session.types.h"
#include "board/board.h"

#include "engine/actor.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/palimage.h"
#include "engine/spritebank.h"
#include "engine/sysmath.h"

#include <algorithm>
#include <cstring>

namespace {

// Runs the dice event as a handshake between two flags per player: clearing abDiceRolling_ asks
// for a stop, and abDiceDone_ is set once the number in aDiceResult_ is final. diceStart picks one
// of two variants, and diceUpdate, diceDraw and diceEnd pass each call on to it. On the reels a
// stop always gives a number, while in the catch a stop that meets no ball sets the player rolling
// again. Drawing is split in two: diceDrawBackground shows the board with the fixed panel or
// shaft, diceDraw the moving parts over it.
constexpr i32 kBallBank = BOARD_DICE_BANK;
constexpr i32 kDiceBank = HUD_BOX_BANK;
constexpr i32 kDigitBank = HUD_DIGIT_BANK;
constexpr i32 kPanelAnim = 1;
constexpr i32 kWindowAnim = 2;
constexpr i32 kBorderAnim = 7;
constexpr i32 kWallAnim = 9;
constexpr i32 kCatcherAnim = 10;
constexpr i32 kPictureAnim = 11;
constexpr i32 kPictureAnimMinigameSet = 57;
// The counter is raised before it is compared, so the event ends on the 21st update that finds all
// three done, counting the one that set the last number.
constexpr i32 kEndFrames = 20;
// The frozen picture is drawn in this many bands of rows, one a frame.
constexpr i32 kFrozenBands = 8;
constexpr u32 kPanelColour = 0x005411;
constexpr u32 kWindowColour = 0x06BCFF;
constexpr i32 kReelsText = 347;
constexpr i32 kCatchText = 348;
// The reel windows of bank 39 animation 2, by step: players 1, 0, 2.
constexpr i32 kWindowPlayer[3] = {1, 0, 2};

struct SIZE {
    i32 w = 0, h = 0;
};

// Rows y0 .. y1 - 1 of the first w pixels of one canvas into another, as
// they are; false when the two are not laid out alike (the same pixel size,
// no origin, both that large).
bool copyRows(const CANVAS& from, CANVAS* to, i32 w, i32 y0, i32 y1) {
    // The row loop below writes straight into memory, so each condition here guards an address: y1
    // may equal the height, as row y1 - 1 is the last one copied.
    if (from.iPixelShift_ != to->iPixelShift_ || from.iOriginX_ != 0 || from.iOriginY_ != 0 || to->iOriginX_ != 0 ||
        to->iOriginY_ != 0 || from.iWidth_ < w || to->iWidth_ < w || from.iHeight_ < y1 || to->iHeight_ < y1 || y0 < 0)
        return false;
    // The shift turns pixels into bytes: 320 pixels with a shift of 1 are 640 bytes. A negative
    // width copies nothing.
    const size_t bytes = size_t(std::max(w, 0)) << from.iPixelShift_;
    for (i32 y = y0; y < y1; ++y) std::memcpy(to->gfxPixelAddress(0, y), from.gfxPixelAddress(0, y), bytes);
    return true;
}

// A missing bank or step gives 0 x 0, which callers use in their layout sums without a check of
// their own.
SIZE stepSize(const SPRITEBANK* bank, i32 anim, i32 step) {
    if (!bank || !bank->sprHasStep(anim, step)) return {};
    const i32 f = bank->sprGetStepFrame(anim, step);
    return {bank->sprGetFrameWidth(f), bank->sprGetFrameHeight(f)};
}

} // namespace

void BOARD::diceStart() {
    BOARDDICE& d = aDice_;
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        d.aDiceResult_[p] = 1;
        d.abDiceRolling_[p] = 1;
        d.abDiceDone_[p] = 0;
    }
    d.iDiceEndWait_ = 0;
    d.iDiceVariant_ = sysRandom(0, 100) < 50 ? DICE_VARIANT_CATCH : DICE_VARIANT_REELS;
    const i32 anim = game_.bBoardCharacters_ ? kPictureAnim : kPictureAnimMinigameSet;
    // The number is centred in the part of the picture to the right of its first piece: a frame
    // 100 wide whose first module is 40 wide gives 40 + 30 = 70. A frame without pieces gives its
    // plain centre. The vertical offset is taken off the character's y when drawing, so the number
    // lies above that point.
    d.iDiceNumberDx_ = d.iDiceNumberDy_ = 0;
    if (const SPRITEBANK* bank = game_.pCharacterBank_; bank && bank->sprHasStep(anim, 0)) {
        const i32 f = bank->sprGetStepFrame(anim, 0);
        const i32 m = bank->sprGetPieceCount(f) > 0 ? bank->sprGetPieceModule(f, 0) : -1;
        const i32 mw = m >= 0 ? bank->sprGetModuleWidth(m) : 0;
        d.iDiceNumberDx_ = mw + (bank->sprGetFrameWidth(f) - mw) / 2;
        d.iDiceNumberDy_ = bank->sprGetFrameHeight(f) / 2;
    }
    if (d.iDiceVariant_ == DICE_VARIANT_CATCH) diceCatchStart();
    else diceReelsStart();
}

// Advances the event by one frame and returns true on the update that ends it, after diceEnd has
// run.
bool BOARD::diceUpdate() {
    BOARDDICE& d = aDice_;
    // A tap in the shaft is aimed at the balls of the picture on the
    // screen: its stop is taken and judged before they rise again.
    const bool caught = d.iDiceVariant_ == DICE_VARIANT_CATCH;
    if (caught) {
        diceStopByTouch();
        diceCatchUpdate();
    } else {
        diceReelsUpdate();
    }
    if (d.abDiceDone_[0] && d.abDiceDone_[1] && d.abDiceDone_[2] && ++d.iDiceEndWait_ > kEndFrames) {
        d.iDiceEndWait_ = 0;
        diceEnd();
        return true;
    }
    // A rolling computer player stops with a chance of 5 in 100 per update. Once the human has
    // stopped, a failed first draw is followed by a second with 30 in 100, together about 33 in
    // 100. When the human misses a ball and rolls again, the second draw lapses too.
    for (i32 p = 1; p < 3; ++p) {
        if (!d.abDiceRolling_[p]) continue;
        if (sysRandom(1, 100) > 95) d.abDiceRolling_[p] = 0;
        else if (!d.abDiceRolling_[0] && sysRandom(1, 100) > 70) d.abDiceRolling_[p] = 0;
    }
    // On the reels the tap is read after they moved, so the next diceReelsUpdate lands on the
    // number and snap distance that diceReelsSymbols has just stored.
    if (!caught) diceStopByTouch();
    return false;
}

void BOARD::diceStopByTouch() {
    BOARDDICE& d = aDice_;
    if (game_.iTouchPhase_ != TOUCH_PRESSED || game_.tchHitZone(0)) return;
    if (d.iDiceVariant_ == DICE_VARIANT_REELS) {
        // Clearing the flag again after the reel has landed changes nothing, because its speed is
        // 0 by then.
        d.abDiceRolling_[0] = 0;
    } else if (d.iShaftLeft_ < game_.iTouchX_ && game_.iTouchX_ < d.iShaftRight_) {
        // The catcher jumps to the finger before the stop is judged, so the tap itself decides
        // which ball is met. A tap on the shaft's edge or outside it neither moves the catcher nor
        // stops it.
        if (d.papDiceCatchers_.size() > 0 && d.papDiceCatchers_[0]) d.papDiceCatchers_[0]->actSetPos(game_.iTouchX_, game_.iTouchY_);
        d.abDiceRolling_[0] = 0;
    }
}

// Moves a running event to a new screen size. The reels are laid out from the screen alone and
// only their symbol positions need working out again; the catch also needs the old size, to scale
// where its actors were.
void BOARD::diceFitScreen(i32 oldW, i32 oldH) {
    brdFreezeBoard();
    if (aDice_.iDiceVariant_ == DICE_VARIANT_CATCH) {
        diceCatchFitScreen(oldW, oldH);
        return;
    }
    diceReelsLayout();
    for (i32 p = 0; p < PLAYER_COUNT; ++p) diceReelsSymbols(p);
}

// Has to run before diceDraw puts reels, balls or players on the canvas, since rows are copied
// from it into the frozen picture. Without a frozen canvas the whole background is drawn anew on
// every call.
void BOARD::diceDrawBackground(CANVAS* canvas) {
    BOARDCAMERA& c = aBoardCam_;
    const i32 w = game_.iScreenW_, h = game_.iScreenH_;
    CANVAS* frozen = brdFrozenCanvas();
    const i32 drawn = frozen ? std::clamp(c.iFrozenRows_, 0, h) : 0;
    // The rows the frozen picture has come out of it, the others are drawn.
    if (drawn > 0) {
        brdClipRect(0, 0, w, drawn, canvas);
        canvas->gfxDrawImage(c.pFrozenImage_.get(), 0, 0, DRAW_TOP | DRAW_LEFT);
    }
    if (drawn < h) diceDrawBackgroundRows(canvas, drawn, h);
    game_.mgClipFullScreen(canvas);
    if (!frozen || drawn >= h) return;
    // The next band comes from the rows just drawn, or is drawn again.
    const i32 to = std::min(h, drawn + (h + kFrozenBands - 1) / kFrozenBands);
    if (!copyRows(*canvas, frozen, w, drawn, to)) diceDrawBackgroundRows(frozen, drawn, to);
    c.iFrozenRows_ = to;
}

void BOARD::diceDrawBackgroundRows(CANVAS* canvas, i32 from, i32 to) {
    // The shaft is filled from the top of the screen to its bottom: the
    // board is not drawn under it.
    const BOARDDICE& d = aDice_;
    if (d.iDiceVariant_ == DICE_VARIANT_CATCH) brdCacheBoard(canvas, from, to, d.iShaftLeft_, d.iShaftRight_);
    else brdCacheBoard(canvas, from, to);
    // The shaft and the reel panel draw themselves at full height, so the clip is what keeps them
    // within the rows asked for.
    brdClipRect(0, from, game_.iScreenW_, to - from, canvas);
    if (aDice_.iDiceVariant_ == DICE_VARIANT_CATCH) diceCatchDrawShaft(canvas);
    else diceReelsDrawFrame(canvas);
    game_.mgClipFullScreen(canvas);
}

void BOARD::diceDraw(CANVAS* canvas) {
    if (aDice_.iDiceVariant_ == DICE_VARIANT_CATCH) diceCatchDraw(canvas);
    else diceReelsDraw(canvas);
}

void BOARD::diceEnd() {
    if (aDice_.iDiceVariant_ == DICE_VARIANT_CATCH) diceCatchEnd();
    else diceReelsEnd();
}

void BOARD::diceDrawPlayers(CANVAS* canvas) {
    const BOARDDICE& d = aDice_;
    const i32 anim = game_.bBoardCharacters_ ? kPictureAnim : kPictureAnimMinigameSet;
    SPRITEBANK* digits = game_.gameGetBank(kDigitBank);
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        const i32* row = game_.gamePlayerCharacterRow(p);
        if (SPRITEBANK* bank = game_.gameGetBank(row[CHAR_BANK])) {
            // The skin is a field of the bank, not of the draw call, so it is set before each
            // draw: players whose characters share a bank would otherwise get the skin of the one
            // before.
            bank->sSkin_ = s16(row[CHAR_SKIN]);
            bank->sprDrawStep(canvas, anim, 0, d.aDiceCharX_[p], d.aDiceCharY_[p], 0);
        }
        // The final number uses the animation with the same value as the result, while the reels
        // and the balls take their digits from animation n + 9.
        if (d.abDiceDone_[p] && digits)
            digits->sprDrawStep(canvas, d.aDiceResult_[p], 0, d.aDiceCharX_[p] + d.iDiceNumberDx_,
                                d.aDiceCharY_[p] - d.iDiceNumberDy_, 0);
    }
}

void BOARD::diceDrawMessage(CANVAS* canvas, i32 y) {
    // The hint goes as soon as the human has a number, even if the computer players still roll.
    if (aDice_.abDiceDone_[0]) return;
    const i32 w = aDice_.iDiceMsgW_;
    game_.hudDrawTextPanel(canvas, (game_.iScreenW_ - w) >> 1, y, w, 224, DRAW_TOP);
}

// --- reels ---------------------------------------------------------------------

void BOARD::diceReelsStart() {
    BOARDDICE& d = aDice_;
    // Place 0 holds 0, which is no reel number, and places 1 to 8 get the numbers 1 to 8 in random
    // order. A number already placed is drawn again; place i still has 9 - i free ones, so the
    // loop finds one. All three reels share this order.
    d.abyReelOrder_[0] = 0;
    for (i32 i = 1; i <= 8; ++i) {
        i32 n;
        bool taken;
        do {
            n = sysRandom(1, 8);
            taken = false;
            for (i32 j = 0; j < i; ++j) taken = taken || d.abyReelOrder_[j] == n;
        } while (taken);
        d.abyReelOrder_[i] = s8(n);
    }
    const SPRITEBANK* digits = game_.gameGetBank(kDigitBank);
    // The tallest digit sets one pitch for all: a height of 30 gives slots of 36 with the gap of
    // 6, and a full turn of eight slots is 288 pixels.
    for (i32 i = 1; i <= 8; ++i) d.iReelDigitH_ = std::max(d.iReelDigitH_, stepSize(digits, d.abyReelOrder_[i] + 9, 0).h);
    d.iReelCycle_ = (d.iReelDigitH_ + 6) * 8;
    game_.sndPlay(0x4015, SOUND_ONCE);
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        d.aReelSpeed_[p] = sysRandom(40, 48);
        // The offset is kept from the last event, so a reel starts where it stopped. The second
        // modulo brings a negative value into range: -10 in a cycle of 288 becomes 278.
        if (d.iReelCycle_ > 0) d.aReelOffset_[p] = ((d.aReelOffset_[p] % d.iReelCycle_) + d.iReelCycle_) % d.iReelCycle_;
    }
    const SPRITEBANK* box = game_.gameGetBank(kDiceBank);
    const SIZE panel = stepSize(box, kPanelAnim, 0), window = stepSize(box, kWindowAnim, 0);
    d.iReelPanelW_ = panel.w;
    d.iReelPanelH_ = panel.h;
    d.iReelWindowW_ = window.w;
    d.iReelWindowH_ = window.h;
    diceReelsLayout();
}

// Uses only the screen and the sizes diceReelsStart measured, so it can be called again after a
// resize without disturbing the roll.
void BOARD::diceReelsLayout() {
    BOARDDICE& d = aDice_;
    const i32 w = game_.iScreenW_, h = game_.iScreenH_;
    d.iDiceMsgW_ = 352;
    if (game_.iGameState_ == STATE_BOARD || game_.iNextGameState_ == STATE_BOARD) brdShowMessage(kReelsText);
    d.iReelPanelX_ = (w - d.iReelPanelW_) >> 1;
    // Three text lines are left free under the panel: a screen 1280 high, a font of 30 and a panel
    // of 300 give (1280 - 90 - 300) / 2 = 445. In portrait the panel never starts above 160.
    d.iReelPanelY_ = std::max((h - 3 * game_.iFontHeight_ - d.iReelPanelH_) >> 1, 160);
    if (!game_.gameIsPortrait()) d.iReelPanelY_ = 32;
    const SPRITEBANK* box = game_.gameGetBank(kDiceBank);
    // Having step 2 is taken to mean that all three window steps exist. Without it the windows
    // stand side by side from the panel's left edge.
    const bool windows = box && box->sprHasStep(kWindowAnim, 2);
    d.iReelWindowY_ = d.iReelPanelY_ + (windows ? box->sprGetStepOffsetY(kWindowAnim, 0) : 0);
    for (i32 step = 0; step < 3; ++step) {
        const i32 p = kWindowPlayer[step];
        d.aReelX_[p] = d.iReelPanelX_ + (windows ? box->sprGetStepOffsetX(kWindowAnim, step) : step * d.iReelWindowW_);
        d.aDiceCharX_[p] = d.aReelX_[p] + 2;
        d.aDiceCharY_[p] = d.iReelWindowY_ - 5;
    }
}

void BOARD::diceReelsDrawFrame(CANVAS* canvas) {
    const BOARDDICE& d = aDice_;
    canvas->gfxSetColor(kPanelColour);
    canvas->gfxFillRect(d.iReelPanelX_ + 1, d.iReelPanelY_ + 1, d.iReelPanelW_ - 2, d.iReelPanelH_ - 2);
    canvas->gfxSetColor(kWindowColour);
    for (i32 p = 0; p < PLAYER_COUNT; ++p)
        canvas->gfxFillRect(d.aReelX_[p] + 2, d.iReelWindowY_ + 2, d.iReelWindowW_ - 4, d.iReelWindowH_ - 4);
    if (SPRITEBANK* box = game_.gameGetBank(kDiceBank)) box->sprDrawStep(canvas, kPanelAnim, 0, d.iReelPanelX_, d.iReelPanelY_, 0);
}

void BOARD::diceReelsUpdate() {
    BOARDDICE& d = aDice_;
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        // The speed doubles as the mark that the reel has not landed yet. Setting it to 0 makes
        // the landing, its sound and the vibration happen once; afterwards the other branch
        // subtracts 0 and the reel stands still.
        if (!d.abDiceRolling_[p] && d.aReelSpeed_[p] != 0) {
            d.aReelSpeed_[p] = 0;
            d.abDiceDone_[p] = 1;
            // A smaller offset moves the symbols down, so taking off the snap distance brings the
            // chosen slot's top exactly to the window's middle line. The snap is at most about one
            // slot, so adding a single cycle is enough to wrap.
            d.aReelOffset_[p] -= d.aReelSnap_[p];
            if (d.aReelOffset_[p] < 0) d.aReelOffset_[p] += d.iReelCycle_;
            game_.sndPlay(SOUND_COOKIE, SOUND_ONCE);
            game_.sessionService().mgVibrate(p, 300);
        } else {
            d.aReelOffset_[p] -= d.aReelSpeed_[p];
            if (d.aReelOffset_[p] < 0) d.aReelOffset_[p] += d.iReelCycle_;
        }
        diceReelsSymbols(p);
    }
}

// Turns the reel's offset into the list of digits to draw and, while the reel rolls, notes which
// number a stop would give. It has to follow every change of the offset or the layout, as the list
// holds screen positions.
void BOARD::diceReelsSymbols(i32 p) {
    BOARDDICE& d = aDice_;
    const SPRITEBANK* digits = game_.gameGetBank(kDigitBank);
    const i32 pitch = d.iReelDigitH_ + 6;
    const i32 mid = d.iReelWindowY_ + d.iReelWindowH_ / 2;
    d.aReelSymCount_[p] = 0;
    if (pitch <= 0) return;
    const i32 offset = d.aReelOffset_[p];
    // With a digit height of 30 and a pitch of 36, offset 100 gives k = 2 and r = 28: the third
    // digit starts 28 above the window. At offset 104, r is 32, that digit is fully out of sight,
    // and the list starts with the fourth, 4 pixels below the top.
    const i32 k = offset / pitch, r = offset % pitch;
    auto next = [](i32 i) { return i >= 8 ? 1 : i + 1; };
    i32 i = (k % 8) + 1;
    i32 y = d.iReelWindowY_ - r;
    if (r >= d.iReelDigitH_) {
        y = d.iReelWindowY_ + pitch - r;
        i = next(i);
    }
    const i32 bottom = d.iReelWindowY_ + d.iReelWindowH_ + 30;
    // The cap keeps the list within its arrays; the loop otherwise runs a little past the window's
    // lower edge.
    while (y < bottom && d.aReelSymCount_[p] < DICE_REEL_SYMBOLS) {
        const i32 n = d.abyReelOrder_[i];
        const i32 h = stepSize(digits, n + 9, 0).h;
        // Slots come from top to bottom, so the last one above the middle line wins. A stopped
        // reel must not choose again: its landed slot lies exactly on the line, fails the test,
        // and the number above it would replace the result.
        if (y < mid && d.abDiceRolling_[p]) {
            d.aReelSnap_[p] = mid - y;
            d.aDiceResult_[p] = n;
        }
        const i32 c = d.aReelSymCount_[p]++;
        d.aReelSymX_[p][c] = d.aReelX_[p] + d.iReelWindowW_ / 2;
        // Shorter digits are centred in the slot: 24 high in a slot of 30 moves down by 3.
        d.aReelSymY_[p][c] = y + (d.iReelDigitH_ - h) / 2;
        d.aReelSymAnim_[p][c] = n + 9;
        y += pitch;
        i = next(i);
    }
}

void BOARD::diceReelsDrawReel(CANVAS* canvas, i32 p) {
    const BOARDDICE& d = aDice_;
    SPRITEBANK* digits = game_.gameGetBank(kDigitBank);
    const i32 b = stepSize(game_.gameGetBank(kDiceBank), kBorderAnim, 0).h;
    canvas->gfxSetClip(d.aReelX_[p], d.iReelWindowY_ + b, d.iReelWindowW_, d.iReelWindowH_ - 2 * b);
    if (digits)
        for (i32 c = 0; c < d.aReelSymCount_[p]; ++c)
            digits->sprDrawStep(canvas, d.aReelSymAnim_[p][c], 0, d.aReelSymX_[p][c], d.aReelSymY_[p][c], 0);
}

void BOARD::diceReelsDraw(CANVAS* canvas) {
    for (i32 p = 0; p < PLAYER_COUNT; ++p) diceReelsDrawReel(canvas, p);
    // Each reel leaves its own window as the clip, which would cut off the players and the
    // message.
    game_.mgClipFullScreen(canvas);
    diceDrawPlayers(canvas);
    diceDrawMessage(canvas, aDice_.iReelPanelY_ + aDice_.iReelPanelH_ + 2);
}

// The reels allocate nothing, and their offsets stay for the next event.
void BOARD::diceReelsEnd() {}

// --- catch ---------------------------------------------------------------------

void BOARD::diceCatchStart() {
    BOARDDICE& d = aDice_;
    const SIZE ball = stepSize(game_.gameGetBank(kBallBank), 0, 0), wall = stepSize(game_.gameGetBank(kDiceBank), kWallAnim, 0);
    d.iBallW_ = ball.w;
    d.iBallH_ = ball.h;
    d.iShaftWallW_ = wall.w;
    d.iShaftWallH_ = wall.h;
    // Clears what an earlier event may have left, so that the pushes below give exactly one
    // catcher per player and 30 balls. The layout call comes last because it places these actors.
    diceCatchEnd();
    d.paCatcherBall_.assign(3, -1);
    d.paCatcherAngle_.assign(3, 0);
    d.paCatcherCentreY_.assign(3, 0);
    for (i32 p = 0; p < PLAYER_COUNT; ++p) d.papDiceCatchers_.push_back(gameNew<ACTOR>(ACTOR_KIND_DICE_CHARACTER, kDiceBank));
    for (i32 b = 0; b < DICE_BALL_COUNT; ++b) d.papDiceBalls_.push_back(gameNew<ACTOR>(ACTOR_KIND_DICE_BALL, kBallBank));
    diceCatchLayout();
}

void BOARD::diceCatchPlaceShaft() {
    BOARDDICE& d = aDice_;
    const i32 w = game_.iScreenW_, h = game_.iScreenH_;
    // On a screen 720 wide the half width is 280 and the shaft runs from 80 to 640. With a height
    // of 1280 the three rows lie at 320, 640 and 960.
    d.iShaftHalfW_ = w / 2 - 80;
    d.iDiceMsgW_ = std::min(353, 2 * d.iShaftHalfW_);
    d.iShaftLeft_ = w / 2 - d.iShaftHalfW_;
    d.iShaftRight_ = w / 2 + d.iShaftHalfW_;
    for (i32 k = 0; k < PLAYER_COUNT; ++k) {
        const i32 p = kWindowPlayer[k];
        const i32 y = (k + 1) * (h >> 2);
        d.aDiceCharX_[p] = d.iShaftLeft_ - d.iShaftWallW_;
        d.aDiceCharY_[p] = y;
        d.paCatcherCentreY_[size_t(p)] = y;
    }
    // Lanes are measured for ball centres, half a ball in from each wall: a ball 60 wide in a
    // shaft from 80 to 640 leaves 110 to 610, and eight lanes of 62.
    d.iLaneLeft_ = d.iShaftLeft_ + d.iBallW_ / 2;
    d.iLaneRight_ = d.iShaftRight_ - d.iBallW_ / 2;
    d.iLaneW_ = (d.iLaneRight_ - d.iLaneLeft_) / 8;
}

void BOARD::diceCatchSetRadii() {
    BOARDDICE& d = aDice_;
    // Taking off the catcher's width keeps it clear of the walls. An eighth of the height up and
    // down means the ellipses of neighbouring rows, a quarter apart, meet at most at their tips.
    d.iCatcherRadiusX_ = d.iShaftHalfW_ - stepSize(game_.gameGetBank(kDiceBank), kCatcherAnim, 0).w;
    d.iCatcherRadiusY_ = game_.iScreenH_ >> 3;
}

void BOARD::diceCatchLayout() {
    BOARDDICE& d = aDice_;
    diceCatchPlaceShaft();
    for (const i32 p : kWindowPlayer) {
        if (ACTOR* catcher = d.papDiceCatchers_[size_t(p)].get()) {
            catcher->actSetAnimation(game_.g_aCharacters[p] + kCatcherAnim);
            catcher->actSetPos(game_.iScreenW_ / 2, d.paCatcherCentreY_[size_t(p)]);
        }
        d.paCatcherAngle_[size_t(p)] = sysRandom(0, 359);
        diceCatchPlaceCharacter(p);
        d.paCatcherBall_[size_t(p)] = -1;
    }
    // The computer catchers take their first places on the ellipses the
    // radii had before; their first swing puts them on the new ones.
    diceCatchSetRadii();
    for (auto& ball : d.papDiceBalls_) {
        // The slots must exist before diceCatchRespawnBall fills them: 0 is the ball's number, 1
        // the pixels it rises per update.
        ball->actAllocProperties(3);
        diceCatchRespawnBall(ball.get());
    }
    if (game_.iGameState_ == STATE_BOARD || game_.iNextGameState_ == STATE_BOARD) brdShowMessage(kCatchText);
}

void BOARD::diceCatchFitScreen(i32 oldW, i32 oldH) {
    BOARDDICE& d = aDice_;
    if (d.papDiceCatchers_.size() < 3 || d.paCatcherCentreY_.size() < 3) return;
    // These have to be read before diceCatchPlaceShaft overwrites them with the new layout.
    const i32 oldMidX = oldW / 2, oldHalfW = d.iShaftHalfW_, oldHumanRow = d.paCatcherCentreY_[0];
    diceCatchPlaceShaft();
    diceCatchSetRadii();
    const i32 w = game_.iScreenW_, h = game_.iScreenH_;
    // What was in the shaft keeps its place across it and down the screen.
    auto across = [&](i32 x) { return w / 2 + (oldHalfW > 0 ? i32(i64(x - oldMidX) * d.iShaftHalfW_ / oldHalfW) : 0); };
    auto down = [&](i32 y) { return oldH > 0 ? i32(i64(y) * h / oldH) : y; };
    // The human's catcher stays where the human put it (or on its row).
    ACTOR* human = d.papDiceCatchers_[0].get();
    human->actSetPos(across(human->actGetX()), d.paCatcherCentreY_[0] + down(human->actGetY() - oldHumanRow));
    for (i32 p = 1; p < 3; ++p) diceCatchPlaceCharacter(p);
    // Waiting balls go back to just below the new bottom edge, where a respawn would put them; the
    // others keep their share of the height.
    for (auto& ball : d.papDiceBalls_)
        ball->actSetPos(across(ball->actGetX()),
                        ball->actGetState() == BALL_WAITING ? h + d.iBallH_ : down(ball->actGetY()));
    if (game_.iGameState_ == STATE_BOARD || game_.iNextGameState_ == STATE_BOARD) brdShowMessage(kCatchText);
}

void BOARD::diceCatchPlaceCharacter(i32 p) {
    BOARDDICE& d = aDice_;
    if (p == 0 || size_t(p) >= d.papDiceCatchers_.size()) return; // the human's catcher stays where it was put
    const i32 a = d.paCatcherAngle_[size_t(p)];
    ACTOR* catcher = d.papDiceCatchers_[size_t(p)].get();
    // The table values are scaled by 1024, hence the shift. Angle 0 is the right end of the
    // ellipse and 90 its top, as the sine is subtracted from y.
    catcher->actSetPos(game_.iScreenW_ / 2 + ((sysCos(a) * d.iCatcherRadiusX_) >> 10),
                       d.paCatcherCentreY_[size_t(p)] - ((sysSin(a) * d.iCatcherRadiusY_) >> 10));
}

void BOARD::diceCatchRespawnBall(ACTOR* ball) {
    BOARDDICE& d = aDice_;
    ball->actSetState(BALL_WAITING);
    ball->actSetProperty(0, sysRandom(1, 8));
    ball->actSetProperty(1, sysRandom(16, 32));
    // A sheet without palettes draws with palette 0.
    const SPRITEBANK* bank = game_.gameGetBank(kBallBank);
    const i32 palettes = bank && bank->pSheet_ ? bank->pSheet_->iPaletteCount_ : 0;
    ball->actSetPalette(palettes > 0 ? sysRandom(0, palettes - 1) : 0);
    const i32 n = d.iNextLane_;
    ball->actSetPos(sysRandom(n * d.iLaneW_ + d.iLaneLeft_, (n + 1) * d.iLaneW_ + d.iLaneLeft_), game_.iScreenH_ + d.iBallH_);
    // The next lane is one of 0 to 3, or on a coin toss its mirror 8 - lane: after lane 0 comes 1
    // or 7, after 1 comes 2 or 6, after 3 comes 0 again. Neighbouring balls thus often start on
    // opposite sides.
    d.iNextLane_ = (n + 1) % 4;
    if (sysRandom(0, 1) == 0 && d.iNextLane_ != 0) d.iNextLane_ = 8 - d.iNextLane_;
}

void BOARD::diceCatchUpdate() {
    BOARDDICE& d = aDice_;
    if (d.papDiceCatchers_.size() < 3) return;
    // Every stop is judged on the picture it was made on: the balls and the
    // catchers where the last frame drew them. Then they move on.
    diceCatchTouchBalls();
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        if (d.abDiceRolling_[p] || d.abDiceDone_[p]) continue;
        const i32 b = d.paCatcherBall_[size_t(p)];
        // A stop that met no ball costs nothing but time: the player rolls again and may stop
        // anew.
        if (b < 0) {
            game_.sndPlay(SOUND_SWISH, SOUND_ONCE);
            d.abDiceRolling_[p] = 1;
            continue;
        }
        ACTOR* ball = d.papDiceBalls_[size_t(b)].get();
        // Two catchers can meet the same ball in one update. The lower player number takes it; the
        // other stays stopped and is judged again on the next update.
        if (ball->actGetState() != BALL_RISING) continue;
        d.aDiceResult_[p] = ball->actGetProperty(0);
        d.abDiceDone_[p] = 1;
        ball->actSetState(BALL_CAUGHT);
        ball->actSetAnimation(1);
        game_.sndPlay(SOUND_POP, SOUND_ONCE);
        game_.sessionService().mgVibrate(p, 300);
    }
    // diceCatchTouchBalls only writes hits, so an old hit would otherwise count as a catch later.
    std::fill(d.paCatcherBall_.begin(), d.paCatcherBall_.end(), -1);
    diceCatchTurnCharacters();
    diceCatchMoveBalls();
}

void BOARD::diceCatchTouchBalls() {
    BOARDDICE& d = aDice_;
    for (size_t b = 0; b < d.papDiceBalls_.size(); ++b) {
        const ACTOR* ball = d.papDiceBalls_[b].get();
        if (ball->actGetState() != BALL_RISING) continue;
        for (size_t p = 0; p < d.papDiceCatchers_.size() && p < d.paCatcherBall_.size(); ++p) {
            const ACTOR* c = d.papDiceCatchers_[p].get();
            // The test compares centres with half the ball's size, whatever the catcher's own
            // size: a ball 60 wide is met up to 29 pixels off. If several balls are in reach, the
            // last in the list counts.
            if (std::abs(c->actGetX() - ball->actGetX()) < d.iBallW_ / 2 &&
                std::abs(c->actGetY() - ball->actGetY()) < d.iBallH_ / 2)
                d.paCatcherBall_[p] = i32(b);
        }
    }
}

void BOARD::diceCatchTurnCharacters() {
    BOARDDICE& d = aDice_;
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        i32& a = d.paCatcherAngle_[size_t(p)];
        // Steps of 8 degrees make a full turn in 45 updates. Player 0's angle runs along, but
        // diceCatchPlaceCharacter does not use it.
        a += 8;
        if (a >= 360) a -= 360;
        diceCatchPlaceCharacter(p);
    }
}

void BOARD::diceCatchMoveBalls() {
    BOARDDICE& d = aDice_;
    ++d.iBallReleaseTick_;
    bool released = false;
    for (size_t b = 0; b < d.papDiceBalls_.size(); ++b) {
        ACTOR* ball = d.papDiceBalls_[b].get();
        switch (ball->actGetState()) {
        case BALL_RISING:
            ball->actSetY(ball->actGetY() - ball->actGetProperty(1));
            // The ball's y is its centre, so it respawns once its lower edge has passed the top of
            // the screen.
            if (ball->actGetY() < -d.iBallH_ / 2) diceCatchRespawnBall(ball);
            break;
        case BALL_CAUGHT:
            if (ball->actIsAnimationFinished()) diceCatchRespawnBall(ball);
            break;
        default:
            // Every fourth update sends up the first waiting ball in the list, and only that one.
            // If none waits, the turn is lost and the count starts again.
            if (d.iBallReleaseTick_ == 4 && !released) {
                released = true;
                ball->actSetState(BALL_RISING);
                ball->actSetAnimation(0);
            }
            break;
        }
        ball->actUpdate();
    }
    if (d.iBallReleaseTick_ == 4) d.iBallReleaseTick_ = 0;
}

void BOARD::diceCatchDrawShaft(CANVAS* canvas) {
    const BOARDDICE& d = aDice_;
    const i32 h = game_.iScreenH_;
    canvas->gfxSetColor(kPanelColour);
    canvas->gfxFillRect(d.iShaftLeft_, 0, d.iShaftRight_ - d.iShaftLeft_, h);
    SPRITEBANK* box = game_.gameGetBank(kDiceBank);
    // A wall height of 0 would keep the loop below from ever reaching the bottom.
    if (!box || d.iShaftWallH_ <= 0) return;
    for (i32 y = 0; y < h; y += d.iShaftWallH_) {
        box->sprDrawStep(canvas, kWallAnim, 0, d.iShaftLeft_ - d.iShaftWallW_, y, 0);
        box->sprDrawStep(canvas, kWallAnim, 0, d.iShaftRight_, y, 0);
    }
}

void BOARD::diceCatchDrawBalls(CANVAS* canvas) {
    game_.mgClipFullScreen(canvas);
    SPRITEBANK* digits = game_.gameGetBank(kDigitBank);
    for (const auto& ball : aDice_.papDiceBalls_) {
        if (ball->actGetState() == BALL_WAITING) continue;
        ball->actDraw(canvas);
        // A rising ball plays animation 0 and hides its number; the number appears only once the
        // ball is caught and plays its other animation.
        if (ball->actGetAnimation() != 0 && digits)
            digits->sprDrawStep(canvas, ball->actGetProperty(0) + 9, 0, ball->actGetX(), ball->actGetY(), 0);
    }
}

void BOARD::diceCatchDrawCharacters(CANVAS* canvas) {
    const BOARDDICE& d = aDice_;
    for (size_t p = 0; p < d.papDiceCatchers_.size(); ++p)
        if (!d.abDiceDone_[p]) d.papDiceCatchers_[p]->actDraw(canvas);
}

void BOARD::diceCatchDraw(CANVAS* canvas) {
    diceCatchDrawBalls(canvas);
    diceCatchDrawCharacters(canvas);
    diceDrawPlayers(canvas);
    diceDrawMessage(canvas, 8);
}

// Also called on empty lists, by diceCatchStart. Afterwards diceCatchUpdate and diceCatchFitScreen
// return at once, as they look for three catchers first.
void BOARD::diceCatchEnd() {
    BOARDDICE& d = aDice_;
    d.papDiceBalls_.clear();
    d.papDiceCatchers_.clear();
    d.paCatcherBall_.clear();
    d.paCatcherAngle_.clear();
    d.paCatcherCentreY_.clear();
}
