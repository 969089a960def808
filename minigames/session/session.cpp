// The minigame session: its phases with their entry actions, the per-frame
// update and render of STATE_MINIGAME, the demo caption, the introduction
// mask and the instructions box.
#include "frontend/frontend.types.h"
#include "minigames/session/minigame.h"

#include "engine/canvas.h"
#include "engine/glyphstring.h"
#include "engine/sysmath.h"

#include <string>

namespace {

// Minigames whose play starts with frozen frames.
i32 playStartDelay(i32 id) {
    // An id without a registry row gets no frozen frames.
    const MGREGISTRYROW* row = mgRegistryRow(id);
    return row ? row->iStartDelay_ : 0;
}

constexpr u32 kResultsBackground = 0x532F00;

} // namespace

// --- phases ------------------------------------------------------------------------

void SESSION::mgSetPhase(i32 phase) {
    // The phase is stored first, so the entry action (and a reset it runs)
    // already sees the phase it enters.
    iMgPhase_ = phase;
    mgEnterPhase(phase);
    // Laid out after the entry action, so the zones fit the state it leaves.
    game_.tchLayoutState();
}

void SESSION::mgEnterPhase(i32 phase) {
    switch (phase) {
    case MG_PHASE_DEMO:
        mgStart(false);
        iMgTimeLeft_ = MG_DEMO_MS;
        mgPreloadSounds();
        mgPlayMusic();
        game_.hudEndBoxPopIn();
        // Holds just the clock for 4 updates; mgUpdatePhase keeps running the demo's minigame
        // meanwhile.
        iMgStartDelay_ = 4;
        break;
    case MG_PHASE_INSTRUCTIONS:
        // The introduction counts as seen once its box opens, not when it is confirmed, and the
        // mark is set before the record is written.
        mgMarkIntroSeen();
        game_.savWriteRecord(1);
        mgOpenInstructions();
        game_.hudStartBoxPopIn(0);
        bMgDecided_ = 0;
        game_.hudPickPanelColour(true);
        break;
    case MG_PHASE_COUNTDOWN:
        mgStartCountdown();
        // No boost from before the countdown carries over into play.
        for (u8& boost : game_.abMgBoost_) boost = 0;
        break;
    case MG_PHASE_RESULTS: mgEnterResults(); break;
    case MG_PHASE_ACHIEVEMENTS:
        game_.hudStartBoxPopIn(0);
        bMgDecided_ = 1;
        break;
    default: break; // MG_PHASE_PLAY: only the touch zones
    }
}

// Books the finished minigame, with all marks and counts made before achEvaluate runs. The places
// must be final, as player 0 at g_aPlaces[0] makes it a win. The two streak counters get opposite
// flags, and the boss touches neither.
void SESSION::mgEnterResults() {
    mgUnlock(game_.iMinigame_);
    if (mgIsBoss()) {
        game_.achMarkBossVariant(game_.iMgVariant_);
    } else {
        game_.achMarkMinigamePlayed(game_.iMinigame_);
        const bool won = game_.g_aPlaces[0] == 0;
        game_.achCountWinStreak(won);
        game_.achCountLossStreak(!won);
        if (won) {
            game_.achMarkMinigameWon(game_.iMinigame_);
            game_.achCountMinigameWin();
        }
    }
    game_.achEvaluate();
    bMgDecided_ = 1;
    game_.inpBlock(3);
    // In a board game nothing is saved here.
    if (!game_.bBoardGame_) {
        game_.savWriteRecords({SAVE_RECORD_ACHIEVEMENTS, SAVE_RECORD_PROGRESS});
    }
}

// The bit is the minigame id itself, or -1 outside the valid range, which both callers test before
// shifting: id 4 is mask 0x10.
i32 SESSION::mgIntroBit() const {
    if (game_.iMinigame_ < 0 || game_.iMinigame_ >= MINIGAME_COUNT) return -1;
    return game_.iMinigame_;
}

bool SESSION::mgNeedsIntro() {
    const i32 bit = mgIntroBit();
    return bit >= 0 && ((game_.iMgIntroSeenMask_ >> bit) & 1u) == 0;
}

void SESSION::mgMarkIntroSeen() {
    const i32 bit = mgIntroBit();
    if (bit >= 0) game_.iMgIntroSeenMask_ |= 1u << bit;
}

// The text is built for the same width and height mgRender gives the panel; on a screen 240 wide
// both use 240 - 2 * 8 = 224.
void SESSION::mgOpenInstructions() { game_.menuService().menuBuildInstructions(game_.iScreenW_ - 2 * (game_.iScreenW_ / 30), game_.iScreenH_ - 160, true); }

// --- update ------------------------------------------------------------------------

void SESSION::mgUpdate(i32 ms) {
    if (!mgPlayable()) {
        // No minigame of this id, or packs that cannot play it: straight back
        // where it came from.
        mgLeave();
        return;
    }
    if (game_.iCheatWinMinigame_ != -1 && game_.inpIsPressed(KEY_9)) mgFinishRanked(0, 1, 2);
    if (game_.iMinigame_ == MINIGAME_NONE) return; // the win cheat left an event minigame
    bool skip = false;
    if ((game_.gameIsPortrait() ? 1 : 0) != bMgPortrait_ && iMgPhase_ != MG_PHASE_ACHIEVEMENTS) {
        game_.menuService().menuRememberReturnState();
        game_.gameRequestState(STATE_ROTATE);
        skip = true;
    }
    // In the results phase KEY_BACK is left to mgUpdateResults, which leaves the screen with it.
    if ((game_.inpIsPressed(KEY_SOFT_RIGHT) || game_.inpIsPressed(KEY_BACK)) && iMgPhase_ != MG_PHASE_RESULTS) {
        game_.menuService().menuOpenDefault(MENU_PAUSE, false);
        skip = true;
    }
    // A pause or a rotation drops the rest of the update, so neither the minigame nor its clocks
    // move on.
    if (skip) return;
    // The countdown's frame ends with its handler: the glows stand still.
    const bool countdown = iMgPhase_ == MG_PHASE_COUNTDOWN;
    mgUpdatePhase(ms);
    if (!countdown) hudUpdateBoostGlows();
}

void SESSION::mgUpdatePhase(i32 ms) {
    switch (iMgPhase_) {
    case MG_PHASE_DEMO:
        mgUpdateMinigame(ms);
        if (iMgStartDelay_ != 0) {
            --iMgStartDelay_;
        } else {
            iMgTimeLeft_ -= ms;
            // Under a second left (a long frame may take the clock far below).
            if (iMgTimeLeft_ < 1000) mgSetPhase(MG_PHASE_INSTRUCTIONS);
        }
        break;
    case MG_PHASE_INSTRUCTIONS:
        game_.hudTickBoxPopIn();
        game_.hudUpdateMessage();
        if (game_.inpIsPressed(KEY_CONFIRM)) {
            // A first press while the box pops in just completes it; the next one starts the
            // minigame.
            if (game_.hudIsBoxPoppingIn()) {
                game_.hudEndBoxPopIn();
            } else {
                // Runs before the phase changes, so the countdown's entry action and its frames
                // find the minigame started anew.
                mgStart(true);
                mgSetPhase(MG_PHASE_COUNTDOWN);
            }
        }
        break;
    case MG_PHASE_COUNTDOWN:
        mgUpdateCountdown(ms);
        // Set after every countdown update, so it is in place on the frame the countdown hands
        // over to play.
        iMgStartDelay_ = playStartDelay(game_.iMinigame_);
        break;
    case MG_PHASE_PLAY:
        game_.hudUpdateIcons();
        // Minigame and clock are both held here: a delay of 12 gives 12 frozen updates, and the
        // 13th plays.
        if (iMgStartDelay_ != 0) {
            --iMgStartDelay_;
            break;
        }
        mgUpdateMinigame(ms);
        // A minigame that finished (or left) in its update stops the clock
        // there: the board reads the clock an event minigame left.
        if (iMgPhase_ != MG_PHASE_PLAY || game_.iMinigame_ == MINIGAME_NONE) break;
        iMgTimeLeft_ -= ms;
        // Comes last, as it may finish the minigame and change the phase.
        mgUpdateEndDelay(ms);
        break;
    case MG_PHASE_RESULTS:
        game_.hudTickBoxPopIn();
        mgUpdateResults();
        break;
    case MG_PHASE_ACHIEVEMENTS:
        game_.hudTickBoxPopIn();
        // Popups advance only once the box is open, and when none is left open the session leaves
        // the minigame.
        if (!game_.hudIsBoxPoppingIn()) {
            game_.achUpdatePopup();
            if (!game_.achIsPopupOpen()) mgLeave();
        }
        break;
    default: break;
    }
}

// --- render ------------------------------------------------------------------------

void SESSION::mgRender(CANVAS* canvas) {
    const bool turned = (game_.gameIsPortrait() ? 1 : 0) != bMgPortrait_;
    if (!turned && mgPlayable()) mgRenderMinigame(canvas);
    else game_.gameRenderBlack(canvas);
    switch (iMgPhase_) {
    case MG_PHASE_DEMO: mgDrawDemoCaption(canvas); break;
    case MG_PHASE_INSTRUCTIONS: {
        game_.mgClipFullScreen(canvas);
        game_.txtSelectFont(0);
        const i32 x = game_.iScreenW_ / 30;
        game_.hudDrawTextPanel(canvas, x, 80, game_.iScreenW_ - 2 * x, game_.iScreenH_ - 160, DRAW_VCENTER);
        if (!game_.hudIsBoxPoppingIn()) game_.menuDrawSoftkey(canvas, 1, 9);
        break;
    }
    case MG_PHASE_ACHIEVEMENTS:
        game_.mgClipFullScreen(canvas);
        // With the screen turned, black was drawn in place of the minigame, so the popup gets a
        // plain background. mgUpdate requests no rotation in this phase, so this can last.
        if (turned) game_.hudFillScreen(canvas, kResultsBackground, 0);
        game_.achDrawPopup(canvas);
        break;
    default: break;
    }
}

void SESSION::mgDrawDemoCaption(CANVAS* canvas) {
    constexpr i32 kDemoText = 194;
    constexpr i32 kTimeText = 193;
    game_.mgClipFullScreen(canvas);
    game_.txtSelectFont(0);
    const i32 x = game_.iScreenW_ / 5;
    const i32 y = game_.iMinigame_ == MINIGAME_PAD_RACE ? 0 : game_.iScreenH_ / 2 - game_.iFontHeight_;
    const i32 w = game_.iScreenW_ - 2 * x;
    const bool twoLines = game_.txtCountLines(kDemoText, w) > 1;
    const i32 lines = twoLines ? 4 : 3;
    std::u16string caption;
    // The demo text shows for 5 of every 10 frames. In the others a line break stands in for the
    // one inside a two-line text, so the time below does not jump.
    if (game_.iFrameCounter_ % 10 < 5) caption = game_.txtGetWideText(kDemoText);
    else if (twoLines) caption = u"\n";
    caption += u"\n";
    caption += game_.txtGetWideText(kTimeText);
    caption += u":";
    // Whole seconds, cut off: 1999 shows 1. mgUpdatePhase ends the demo once the clock is below
    // 1000.
    for (char c : std::to_string(iMgTimeLeft_ / 1000)) caption += char16_t(c);
    GLYPHSTRINGPTR glyphs = game_.txtConvertToFontFormat(caption.c_str());
    if (glyphs) game_.txtDrawGlyphStringWrapped(canvas, glyphs.get(), x, y, w, game_.iFontHeight_ * lines, 0, DRAW_HCENTER | DRAW_VCENTER);
}
