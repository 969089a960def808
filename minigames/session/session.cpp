// The minigame session: its phases with their entry actions, the per-frame
// update and render of STATE_MINIGAME, the demo caption, the introduction
// mask and the instructions box.
#include "minigames/session/minigame.h"

#include "engine/canvas.h"
#include "engine/glyphstring.h"
#include "engine/sysmath.h"

#include <string>

namespace {

// Minigames whose play starts with frozen frames.
i32 playStartDelay(i32 id) {
    const MGREGISTRYROW* row = mgRegistryRow(id);
    return row ? row->iStartDelay_ : 0;
}

constexpr u32 kResultsBackground = 0x532F00;

} // namespace

// --- phases ------------------------------------------------------------------------

void GAME::mgSetPhase(i32 phase) {
    // The phase is stored first, so the entry action (and a reset it runs)
    // already sees the phase it enters.
    iMgPhase_ = phase;
    mgEnterPhase(phase);
    tchLayoutState();
}

void GAME::mgEnterPhase(i32 phase) {
    switch (phase) {
    case MG_PHASE_DEMO:
        mgStart(false);
        iMgTimeLeft_ = MG_DEMO_MS;
        mgPreloadSounds();
        mgPlayMusic();
        hudEndBoxPopIn();
        iMgStartDelay_ = 4;
        break;
    case MG_PHASE_INSTRUCTIONS:
        mgMarkIntroSeen();
        savWriteRecord(1);
        mgOpenInstructions();
        hudStartBoxPopIn(0);
        bMgDecided_ = 0;
        hudPickPanelColour(true);
        break;
    case MG_PHASE_COUNTDOWN:
        mgStartCountdown();
        for (u8& boost : abMgBoost_) boost = 0;
        break;
    case MG_PHASE_RESULTS: mgEnterResults(); break;
    case MG_PHASE_ACHIEVEMENTS:
        hudStartBoxPopIn(0);
        bMgDecided_ = 1;
        break;
    default: break; // MG_PHASE_PLAY: only the touch zones
    }
}

void GAME::mgEnterResults() {
    mgUnlock(iMinigame_);
    if (iMinigame_ == MINIGAME_HOLE_WHACK) {
        achMarkBossVariant(iMgVariant_);
    } else {
        achMarkMinigamePlayed(iMinigame_);
        const bool won = g_aPlaces[0] == 0;
        achCountWinStreak(won);
        achCountLossStreak(!won);
        if (won) {
            achMarkMinigameWon(iMinigame_);
            achCountMinigameWin();
        }
    }
    achEvaluate();
    bMgDecided_ = 1;
    inpBlock(3);
    if (!bBoardGame_) {
        savWriteRecord(2);
        savWriteRecord(1);
    }
}

i32 GAME::mgIntroBit() const {
    if (iMinigame_ < 0 || iMinigame_ >= MINIGAME_COUNT) return -1;
    return iMinigame_;
}

bool GAME::mgNeedsIntro() {
    const i32 bit = mgIntroBit();
    return bit >= 0 && ((iMgIntroSeenMask_ >> bit) & 1u) == 0;
}

void GAME::mgMarkIntroSeen() {
    const i32 bit = mgIntroBit();
    if (bit >= 0) iMgIntroSeenMask_ |= 1u << bit;
}

void GAME::mgOpenInstructions() { menuBuildInstructions(iScreenW_ - 2 * (iScreenW_ / 30), iScreenH_ - 160, true); }

// --- update ------------------------------------------------------------------------

void GAME::mgUpdate(i32 ms) {
    if (!mgPlayable()) {
        // No minigame of this id, or packs that cannot play it: straight back
        // where it came from.
        mgLeave();
        return;
    }
    if (iCheatWinMinigame_ != -1 && inpIsPressed(KEY_9)) mgFinishRanked(0, 1, 2);
    if (iMinigame_ == MINIGAME_NONE) return; // the win cheat left an event minigame
    bool skip = false;
    if ((gameIsPortrait() ? 1 : 0) != bMgPortrait_ && iMgPhase_ != MG_PHASE_ACHIEVEMENTS) {
        menuRememberReturnState();
        gameRequestState(STATE_ROTATE);
        skip = true;
    }
    if ((inpIsPressed(KEY_SOFT_RIGHT) || inpIsPressed(KEY_BACK)) && iMgPhase_ != MG_PHASE_RESULTS) {
        menuOpenDefault(MENU_PAUSE, false);
        skip = true;
    }
    if (skip) return;
    // The countdown's frame ends with its handler: the glows stand still.
    const bool countdown = iMgPhase_ == MG_PHASE_COUNTDOWN;
    mgUpdatePhase(ms);
    if (!countdown) hudUpdateBoostGlows();
}

void GAME::mgUpdatePhase(i32 ms) {
    switch (iMgPhase_) {
    case MG_PHASE_DEMO:
        mgUpdateMinigame(ms);
        if (iMgPhase_ != MG_PHASE_DEMO) return;
        if (iMgStartDelay_ != 0) {
            --iMgStartDelay_;
        } else {
            iMgTimeLeft_ -= ms;
            // Under a second left (a long frame may take the clock far below).
            if (iMgTimeLeft_ < 1000) mgSetPhase(MG_PHASE_INSTRUCTIONS);
        }
        break;
    case MG_PHASE_INSTRUCTIONS:
        hudTickBoxPopIn();
        hudUpdateMessage();
        if (inpIsPressed(KEY_CONFIRM)) {
            if (hudIsBoxPoppingIn()) {
                hudEndBoxPopIn();
            } else {
                mgStart(true);
                mgSetPhase(MG_PHASE_COUNTDOWN);
            }
        }
        break;
    case MG_PHASE_COUNTDOWN:
        mgUpdateCountdown(ms);
        iMgStartDelay_ = playStartDelay(iMinigame_);
        break;
    case MG_PHASE_PLAY:
        hudUpdateIcons();
        if (iMgStartDelay_ != 0) {
            --iMgStartDelay_;
            break;
        }
        mgUpdateMinigame(ms);
        // A minigame that finished (or left) in its update stops the clock
        // there: the board reads the clock an event minigame left.
        if (iMgPhase_ != MG_PHASE_PLAY || iMinigame_ == MINIGAME_NONE) break;
        iMgTimeLeft_ -= ms;
        mgUpdateEndDelay(ms);
        break;
    case MG_PHASE_RESULTS:
        hudTickBoxPopIn();
        mgUpdateResults();
        break;
    case MG_PHASE_ACHIEVEMENTS:
        hudTickBoxPopIn();
        if (!hudIsBoxPoppingIn()) {
            achUpdatePopup();
            if (!achIsPopupOpen()) mgLeave();
        }
        break;
    default: break;
    }
}

// --- render ------------------------------------------------------------------------

void GAME::mgRender(CANVAS* canvas) {
    const bool turned = (gameIsPortrait() ? 1 : 0) != bMgPortrait_;
    if (!turned && mgPlayable()) mgRenderMinigame(canvas);
    else gameRenderBlack(canvas);
    switch (iMgPhase_) {
    case MG_PHASE_DEMO: mgDrawDemoCaption(canvas); break;
    case MG_PHASE_INSTRUCTIONS: {
        mgClipFullScreen(canvas);
        txtSelectFont(0);
        const i32 x = iScreenW_ / 30;
        hudDrawTextPanel(canvas, x, 80, iScreenW_ - 2 * x, iScreenH_ - 160, DRAW_VCENTER);
        if (!hudIsBoxPoppingIn()) menuDrawSoftkey(canvas, 1, 9);
        break;
    }
    case MG_PHASE_ACHIEVEMENTS:
        mgClipFullScreen(canvas);
        if (turned) hudFillScreen(canvas, kResultsBackground, 0);
        achDrawPopup(canvas);
        break;
    default: break;
    }
}

void GAME::mgDrawDemoCaption(CANVAS* canvas) {
    constexpr i32 kDemoText = 194;
    constexpr i32 kTimeText = 193;
    mgClipFullScreen(canvas);
    txtSelectFont(0);
    const i32 x = iScreenW_ / 5;
    const i32 y = iMinigame_ == MINIGAME_PAD_RACE ? 0 : iScreenH_ / 2 - iFontHeight_;
    const i32 w = iScreenW_ - 2 * x;
    const bool twoLines = txtCountLines(kDemoText, w) > 1;
    const i32 lines = twoLines ? 4 : 3;
    std::u16string caption;
    if (iFrameCounter_ % 10 < 5) caption = txtGetWideText(kDemoText);
    else if (twoLines) caption = u"\n";
    caption += u"\n";
    caption += txtGetWideText(kTimeText);
    caption += u":";
    for (char c : std::to_string(iMgTimeLeft_ / 1000)) caption += char16_t(c);
    GLYPHSTRINGPTR glyphs = txtConvertToFontFormat(caption.c_str());
    if (glyphs) txtDrawGlyphStringWrapped(canvas, glyphs.get(), x, y, w, iFontHeight_ * lines, 0, DRAW_HCENTER | DRAW_VCENTER);
}
