// The 3-2-1 countdown with its start signal, the end-delay digits, the
// render dispatch of the minigame screen, the clock box and the notice shown
// while the device is turned.
#include "frontend/frontend.types.h"
#include "minigames/session/minigame.h"

#include "engine/canvas.h"
#include "engine/spritebank.h"

#include <string>

namespace {

constexpr i32 kStartSignalAnim = 31;
constexpr i32 kLastSecondAnim = 30;
constexpr i32 kTimeText = 193;
constexpr u32 kTimeBoxColour = 0xCC814B0A;
constexpr u32 kResultsBackground = 0x532F00;

std::u16string widen(const std::string& s) { return std::u16string(s.begin(), s.end()); }

} // namespace

// Setting iMgCountdown_ to exactly MG_COUNTDOWN_MS also marks a countdown that has not ticked yet:
// mgUpdateCountdown takes only 1 ms off it the first time, and mgRenderMinigame draws no digit for
// it. The actor made here stays unseen until the start signal, because the digits are drawn
// straight from the bank.
void SESSION::mgStartCountdown() {
    iMgCountdown_ = MG_COUNTDOWN_MS;
    iMgPlacesFromLast_ = 3;
    pMgCountdownActor_ = gameNew<ACTOR>(ACTOR_KIND_EFFECT, MG_DIGIT_BANK);
    pMgCountdownActor_->actSetPos(game_.iScreenW_ / 2, game_.iScreenH_ / 2);
    mgPlayJingle(MG_JINGLE_COUNTDOWN);
}

void SESSION::mgUpdateCountdown(i32 ms) {
    const i32 h = game_.iScreenH_;
    if (iMgCountdown_ > 0) {
        // The frame that entered the phase is not counted.
        if (iMgCountdown_ == MG_COUNTDOWN_MS) iMgCountdown_ -= 1;
        else iMgCountdown_ -= ms;
        // Each second the digit drops from the top edge and rests at mid-screen. With h = 320,
        // 2750 ms left gives 320 - 240 = 80, while 2400 ms gives 192, which is cut to 160.
        iMgCountdownY_ = h - (iMgCountdown_ % 1000) * h / 1000;
        if (iMgCountdownY_ > h / 2) {
            iMgCountdownY_ = h / 2;
            // Below 1000 ms the start signal begins as soon as the digit reaches the middle, so
            // the last second lasts only about half its time. A long frame that takes the counter
            // below zero ends here too, since the remainder is then negative and y exceeds h.
            if (iMgCountdown_ < 1000) {
                if (pMgCountdownActor_) pMgCountdownActor_->actSetAnimation(kStartSignalAnim);
                iMgCountdown_ = -1;
                iMgCountdownY_ = h;
            }
        }
        return;
    }
    if (!pMgCountdownActor_) return;
    pMgCountdownActor_->actUpdate();
    // A start signal the bank lacks counts as finished at once.
    const SPRITEBANK* bank = pMgCountdownActor_->actGetBank();
    if (pMgCountdownActor_->actIsAnimationFinished() || !bank || !bank->sprHasAnim(kStartSignalAnim)) {
        // The order matters: mgPreloadSounds silences everything, so it must come before the
        // music, and mgPlayMusic stays silent while the phase is still MG_PHASE_COUNTDOWN.
        pMgCountdownActor_.reset();
        mgPreloadSounds();
        mgSetPhase(MG_PHASE_PLAY);
        mgPlayMusic();
    }
}

void SESSION::mgRenderMinigame(CANVAS* canvas) {
    if (iMgPhase_ == MG_PHASE_RESULTS) {
        game_.hudFillScreen(canvas, kResultsBackground, 0);
        mgDrawResults(canvas);
        return;
    }
    game_.mgClipFullScreen(canvas);
    if (pMgRunning_) pMgRunning_->render(canvas);
    if (iMgCountdown_ > 0) {
        // The minigame's render may have narrowed the clip, which would cut off the digit.
        game_.mgClipFullScreen(canvas);
        if (iMgCountdown_ != MG_COUNTDOWN_MS) {
            const i32 s = iMgCountdown_ / 1000;
            if (SPRITEBANK* bank = game_.gameGetBank(MG_DIGIT_BANK))
                bank->sprDrawStep(canvas, s > 0 ? s + 9 : kLastSecondAnim, 0, game_.iScreenW_ / 2, iMgCountdownY_, 0);
        }
    } else if (pMgCountdownActor_) {
        pMgCountdownActor_->actDraw(canvas);
    }
    if (iMgEndDelay_ > 0) mgDrawEndDelay(canvas);
}

// Here the whole seconds are the animation number itself, without the countdown's offset of 9:
// 2500 ms draws animation 2.
void SESSION::mgDrawEndDelay(CANVAS* canvas) {
    if (SPRITEBANK* bank = game_.gameGetBank(MG_DIGIT_BANK))
        bank->sprDrawStep(canvas, iMgEndDelay_ / 1000, 0, game_.iScreenW_ / 2, game_.iScreenH_ / 2, 0);
}

void SESSION::mgDrawTimeBoxEx(CANVAS* canvas, i32 flags, bool lift) {
    if (iMgPhase_ == MG_PHASE_RESULTS || iMgPhase_ == MG_PHASE_INSTRUCTIONS || iMgPhase_ == MG_PHASE_DEMO) return;
    if (game_.iGameState_ == STATE_MENU || game_.iGameState_ == STATE_MENU_TRANSITION) return;
    const i32 w = game_.iScreenW_, h = game_.iScreenH_;
    i32 anchor = 0, x = 0, y = 0;
    if ((flags & DRAW_BOTTOM) && (flags & DRAW_RIGHT)) {
        anchor = DRAW_BOTTOM | DRAW_RIGHT;
        x = w - 1;
        // The 80 pixels keep the box above the touch zones of row 0, which fill the bottom
        // corners.
        y = h - 1 - 80;
    } else if ((flags & DRAW_BOTTOM) && (flags & DRAW_LEFT)) {
        anchor = DRAW_BOTTOM | DRAW_LEFT;
        x = 1;
        y = h - 1 - 80;
    } else {
        if (flags & DRAW_LEFT) {
            anchor = DRAW_LEFT | DRAW_VCENTER;
            x = 1;
        } else if (flags & DRAW_RIGHT) {
            anchor = DRAW_RIGHT | DRAW_VCENTER;
            x = w - 1;
        } else {
            anchor = DRAW_HCENTER | DRAW_VCENTER;
            x = w / 2;
        }
        if (flags & DRAW_TOP) {
            anchor = DRAW_TOP | DRAW_HCENTER;
            y = 1 + (game_.gameIsPortrait() ? game_.iHudPanelH_ : 0);
        } else if (flags & DRAW_BOTTOM) {
            anchor = DRAW_BOTTOM | DRAW_HCENTER;
            y = h - 1 - (lift ? game_.iHudPanelH_ : 0);
        } else {
            y = h / 2;
        }
    }
    game_.txtSelectFont(0);
    const std::u16string label = game_.txtGetWideText(kTimeText);
    // The width is measured on a fixed sample, so the box keeps its size while the digits change.
    const i32 width = game_.txtGetStringWidth((label + u":45").c_str()) + 2;
    const i32 seconds = iMgTimeLeft_ / 1000;
    // A space stands in for the missing tens digit: 9500 ms gives ": 9", 10000 ms gives ":10".
    const std::u16string text = label + (iMgTimeLeft_ < 10000 ? u": " : u":") + widen(std::to_string(seconds));
    game_.hudDrawTextBox(canvas, 0, kTimeBoxColour, text.c_str(), x, y, anchor, width);
}

// --- the rotate notice -----------------------------------------------------------

void SESSION::mgUpdateRotated() {
    // Waits for the touch to be released, so a stylus still held down does not open the pause
    // menu.
    if (!game_.tchWasReleased()) return;
    game_.inpReset();
    game_.menuService().menuOpen(MENU_PAUSE);
    game_.tchLayoutMenu();
    game_.inpReset();
    game_.inpBlock(3);
}

void SESSION::mgRenderRotated(CANVAS* canvas) {
    constexpr i32 kTurnBack = 200, kTurnBackDecided = 226, kTapPrompt = 106;
    game_.gameRenderBlack(canvas);
    game_.txtSelectFont(0);
    const i32 w = game_.iScreenW_, h = game_.iScreenH_;
    game_.txtDrawTextWrapped(canvas, bMgDecided_ ? kTurnBackDecided : kTurnBack, 5, 0, w - 10, h / 2, 0,
                       DRAW_HCENTER | DRAW_VCENTER);
    // The prompt blinks in the lower half, shown for 7 of every 15 frames.
    if (game_.iFrameCounter_ % 15 <= 6)
        game_.txtDrawTextWrapped(canvas, kTapPrompt, 5, h / 2, w - 10, h / 2, 0, DRAW_HCENTER | DRAW_VCENTER);
}
