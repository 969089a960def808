// The results screen: its reveal row by row, its keys, and its drawing (also
// used by the board for the match-ups it settles without playing).
#include "frontend/frontend.types.h"
#include "minigames/session/minigame.h"

#include "engine/canvas.h"
#include "engine/spritebank.h"

#include <algorithm>
#include <string>

namespace {

// Reveals the three places row by row, handles the keys of the results screen and draws it.
// mgUpdateResults waits for the box to pop in, then advances iMgRevealTick_ and iMgRevealRow_,
// from which mgDrawResults derives how much to show. Both go by g_aPlaces and share
// aMgRevealEffects_: the update spawns the overlays, the drawing moves them into place and forgets
// them once done. A key completes the reveal or goes on to mgLeaveResults, which leads to the
// achievements phase or out of the minigame, except on the board.
constexpr i32 kRowTicks = 15;
constexpr i32 kBarTicks = 7;
constexpr u32 kBarColour = 0xD33C00;
constexpr i32 kTitleMinigame = 181, kTitleBoss = 185, kTitleBoard = 103;
// Each is the first of a run of texts: player 0's place, 0 to 2, gives 182 to 184, and the boss
// grade, 0 to 4, gives 186 to 190.
constexpr i32 kHumanPlaceText = 182, kBossGradeText = 186;

std::u16string withNumber(const char16_t* prefix, i32 n) {
    std::u16string s = prefix;
    for (char c : std::to_string(n)) s += char16_t(c);
    return s;
}

i32 stepWidth(const SPRITEBANK* bank, i32 anim) { return bank ? bank->sprGetStepWidth(anim, 0) : 0; }
i32 stepHeight(const SPRITEBANK* bank, i32 anim) { return bank ? bank->sprGetStepHeight(anim, 0) : 0; }

} // namespace

bool SESSION::mgIsRevealComplete() const {
    return !game_.hudIsBoxPoppingIn() && iMgRevealRow_ == 3 && iMgRevealTick_ == kRowTicks;
}

void SESSION::mgCompleteReveal() {
    game_.hudEndBoxPopIn();
    iMgRevealRow_ = 3;
    iMgRevealTick_ = kRowTicks;
    game_.inpReset();
}

void SESSION::mgUpdateResults() {
    if (!game_.hudIsBoxPoppingIn() && iMgRevealRow_ < 3) {
        ++iMgRevealTick_;
        if (iMgRevealTick_ == kRowTicks) {
            ++iMgRevealRow_;
            // The tick goes back to 0 for the next row but stays at 15 after the last, which is
            // the state mgIsRevealComplete tests for. Three rows take 45 updates.
            if (iMgRevealRow_ < 3) iMgRevealTick_ = 0;
            else game_.menuService().menuStartParticles();
        }
    }
    // The tick passes 7 once per row, on the update that brings the bar to full width, so each
    // overlay is spawned once. The screen centre is just a starting position.
    if (iMgRevealTick_ == kBarTicks) {
        const i32 x = game_.iScreenW_ / 2, y = game_.iScreenH_ / 2;
        if (iMgRevealRow_ == 0) {
            aMgRevealEffects_[0] = game_.gameSpawnOverlay(MG_RESULTS_BANK, 0, x, y);
            aMgRevealEffects_[1] = game_.gameSpawnOverlay(MG_RESULTS_BANK, 0, x, y);
        } else if (iMgRevealRow_ == 1) {
            aMgRevealEffects_[2] = game_.gameSpawnOverlay(MG_RESULTS_BANK, 0, x, y);
        }
    }
    for (i32 place = 0; place < PLAYER_COUNT; ++place) {
        ACTOR* token = mgToken(game_.g_aPlaces[place]);
        if (!token) continue;
        token->actUpdate();
        if (token->actIsAnimationFinished()) token->actRestartAnimation();
    }
    // Back leaves at once even during the reveal, while confirm first completes it and leaves on a
    // second press.
    if (game_.inpIsPressed(KEY_BACK)) {
        if (!mgIsRevealComplete()) mgCompleteReveal();
        mgLeaveResults();
    } else if (game_.inpIsPressed(KEY_CONFIRM)) {
        if (!mgIsRevealComplete()) mgCompleteReveal();
        else mgLeaveResults();
    }
}

void SESSION::mgLeaveResults() {
    // On the board the board goes on by itself.
    if (game_.iGameState_ == STATE_BOARD) return;
    game_.gameStopAllOverlays();
    if (game_.achIsPopupOpen()) mgSetPhase(MG_PHASE_ACHIEVEMENTS);
    else mgLeave();
}

void SESSION::mgDrawResults(CANVAS* canvas) {
    const i32 w = game_.iScreenW_, h = game_.iScreenH_;
    const bool boss = mgIsBoss();
    const i32 c1 = game_.bBoardCharacters_ ? 12 : 9;
    const i32 c2 = c1 + 1;
    const i32 iconAnim = game_.bBoardCharacters_ ? 19 : 67;
    SPRITEBANK* bank1 = game_.gameGetBank(c1);
    SPRITEBANK* bank2 = game_.gameGetBank(c2);
    SPRITEBANK* pieces = game_.gameGetBank(MG_RESULTS_BANK);

    const i32 cw = stepWidth(bank1, 1);
    const i32 mx = w / 34, my = h / 30;
    game_.hudDrawPanel(canvas, mx, my, w - 2 * mx, h - 2 * my);
    if (game_.hudIsBoxPoppingIn()) return;

    game_.txtSelectFont(0);
    const i32 lh = game_.iFontHeight_;
    // Height of the whole column: two text lines, a gap and one step per token, used below to
    // centre it vertically.
    i32 total = 2 * lh + h / 30;
    i32 humanPlace = 0; // the place of player 0
    for (i32 place = 0; place < PLAYER_COUNT; ++place) {
        const ACTOR* token = mgToken(game_.g_aPlaces[place]);
        if (token) total += stepHeight(game_.gameGetBank(token->iBank_), 1);
        if (game_.g_aPlaces[place] == 0) humanPlace = place;
    }
    i32 y = (h - total) / 2;
    const i32 b = game_.hudGetBoxBorder();
    const i32 bx = mx + b;
    const i32 bw = w - 2 * (mx + b);

    canvas->gfxSetColor(kBarColour);
    canvas->gfxFillRect(bx, y - 1, bw, 2 * lh + 2);
    const i32 title = boss ? kTitleBoss : game_.iGameState_ == STATE_BOARD ? kTitleBoard : kTitleMinigame;
    game_.txtDrawText(canvas, title, w / 2, y, DRAW_TOP | DRAW_HCENTER);
    y += lh;
    const i32 grade = boss ? mgBossGrade() : 0;
    if (iMgRevealRow_ >= 3)
        game_.txtDrawText(canvas, boss ? kBossGradeText + grade : kHumanPlaceText + humanPlace, w / 2, y,
                    DRAW_TOP | DRAW_HCENTER);
    // Moves past the outcome line even while it is not drawn yet, so the rows do not shift when it
    // appears.
    y += lh + h / 30;

    const i32 iw = cw;
    const i32 ih = std::max(stepHeight(bank1, 1), stepHeight(bank2, 1));
    const char16_t* times = boss ? u"x" : u" x ";
    const i32 cap = stepWidth(pieces, 2);
    const i32 rowX = boss ? bx + cap + iw / 2 : (w - iw) / 2;
    // Keeps room at the right for a one-digit count, measured with 2 as the sample.
    const i32 numX = bx + bw - cap - game_.txtGetStringWidth(withNumber(times, 2).c_str());
    const i32 iconW = stepWidth(bank1, iconAnim);

    for (i32 place = 0; place < 3 && place <= iMgRevealRow_; ++place) {
        const i32 player = game_.g_aPlaces[place];
        i32 x = rowX;
        const i32 bh = ih * 4 / 5;
        const i32 cy = y + ih / 2;
        i32 barW = bw;
        // Only the newest row grows: with bw 210 and tick 3 the bar is 90 wide, and from tick 7 on
        // min holds it at 210.
        if (place == iMgRevealRow_) barW = std::min(bw, bw * iMgRevealTick_ / kBarTicks);
        canvas->gfxSetColor(kBarColour);
        canvas->gfxFillRect(bx, cy - bh / 2, barW, bh);
        // An unfinished bar belongs to the last row shown, so stopping here hides just that row's
        // token and amounts until the bar is full.
        if (barW < bw) break;
        ACTOR* token = mgToken(player);
        if (token) {
            token->actSetPos(game_.bBoardGame_ ? x : w / 2, cy + bh / 2);
            token->actDraw(canvas);
        }
        if (pieces) {
            // The end pieces come in pairs: 2 and 3 for the first place, 4 and 5 for the second, 6
            // and 7 for the third.
            pieces->sprDrawStep(canvas, 2 * place + 2, 0, bx, cy, 0);
            pieces->sprDrawStep(canvas, 2 * place + 3, 0, bx + barW, cy, 0);
        }
        // Repeats the amounts mgGiveAwards pays; a change there has to be made here too.
        i32 cookies = place == 0 ? 10 : place == 1 ? 5 : 0;
        i32 pcookies = 0;
        if (boss) {
            cookies = aMgBossCookies_[place];
            // Same sum as in mgGiveAwards: the grade's P-cookies, plus one for the first place.
            pcookies = MG_BOSS_REWARDS[grade].iPCookies_ + (place == 0 ? 1 : 0);
        }
        const std::u16string text = withNumber(times, cookies);
        x += iw;
        y += ih;
        if (boss) x = (w - (iconW + game_.txtGetStringWidth(text.c_str()))) / 2;
        if (game_.bBoardGame_) {
            if (bank1) bank1->sprDrawStep(canvas, iconAnim, 0, x, cy, 0);
            x += iconW / 2 + 1;
            game_.txtDrawString(canvas, text.c_str(), x, cy, DRAW_LEFT | DRAW_VCENTER);
        }
        const i32 sparkleY = cy + bh / 2;
        if (place == 0) {
            for (i32 k = 0; k < 2; ++k) {
                if (aMgRevealEffects_[k] == -1) continue;
                if (game_.gameIsOverlayDone(aMgRevealEffects_[k])) aMgRevealEffects_[k] = -1;
                else game_.gameMoveOverlay(aMgRevealEffects_[k], (w - iw) / 2 + k * iw, sparkleY);
            }
        } else if (place == 1 && aMgRevealEffects_[2] != -1) {
            if (game_.gameIsOverlayDone(aMgRevealEffects_[2])) aMgRevealEffects_[2] = -1;
            else game_.gameMoveOverlay(aMgRevealEffects_[2], w / 2, sparkleY);
        }
        if (boss && game_.bBoardGame_ && token) {
            if (SPRITEBANK* tokenBank = game_.gameGetBank(token->iBank_)) {
                // The frame is drawn from the bank, not through the actor, so the token's skin has
                // to be set on it first.
                tokenBank->sSkin_ = token->bySkin_;
                const i32 fw = bank1 ? bank1->sprGetFrameWidth(0) : 0;
                tokenBank->sprDrawFrame(canvas, 0, numX - fw / 2 - 1, cy, 0);
            }
            game_.txtDrawString(canvas, withNumber(times, pcookies).c_str(), numX, cy, DRAW_LEFT | DRAW_VCENTER);
        }
    }
    if (iMgRevealRow_ >= 3) game_.menuService().menuDrawParticles(canvas);
    game_.menuDrawSoftkey(canvas, 1, 9);
}
