// The results screen of a board game: the three tokens on the podium by
// their final places, the human's place in a framed message below, the star
// particles, the jingle, and the left soft key back to the main menu.
#include "minigames/session/session.h"
#include "game/game.h"

#include "engine/actor.h"
#include "engine/canvas.h"
#include "engine/spritebank.h"

#include <algorithm>

namespace {

constexpr i32 kPodiumBank = 18;
constexpr i32 kPodiumPicture = 17;
constexpr i32 kPlaceText = 182;         // 182, 183, 184: the human came first, second, third
constexpr i32 kPlaceAnims[3] = {18, 1, 6};
constexpr i32 kJingle = 0x8023;
constexpr u32 kSky = 0x006BE9;
constexpr u32 kGround = 0x74B611;

} // namespace

void GAME::menuShowResults(i32 first, i32 second, i32 third) {
    bMenuInGame_ = 0;
    g_aPlaces[0] = first;
    g_aPlaces[1] = second;
    g_aPlaces[2] = third;
    for (i32 k = 0; k < PLAYER_COUNT; ++k) {
        const i32 p = g_aPlaces[k];
        if (p >= 0 && p <= 2 && apTokens_[p]) apTokens_[p]->actSetAnimation(kPlaceAnims[k]);
    }
    menuLayoutResults();
    menuStartParticles();
    menuOpen(MENU_RESULTS);
    session().mgPlayJingle(kJingle);
}

void GAME::menuLayoutResults() {
    i32 humanPlace = 0;
    for (i32 k = 0; k < PLAYER_COUNT; ++k)
        if (g_aPlaces[k] == 0) humanPlace = k;
    txtSelectFont(0);
    const i32 text = kPlaceText + humanPlace;
    const i32 w = iScreenW_;
    iResultsTextW_ = std::min(txtGetTextWidth(text) + 2 * hudGetBoxBorder(), w - 2 * (w / 30));
    hudOpenMessage(text, iResultsTextW_, iScreenH_);
}

void GAME::menuLoadResults() {
    // Each from its own pack: the bank from "s", its sheet from "i".
    gameLoadBankWithPack(kPodiumBank, true);
    gameLoadBankImageWithPack(kPodiumBank, kPodiumPicture, true);
}

void GAME::menuFreeResults() {
    if (gameGetBank(kPodiumBank)) gameFreeBank(kPodiumBank);
}

void GAME::menuAnimateResults() {
    for (const auto& token : apTokens_)
        if (token) token->actUpdate();
}

void GAME::menuDrawResults(CANVAS* canvas) {
    const i32 w = iScreenW_, h = iScreenH_;
    canvas->gfxSetClip(0, 0, w, h);
    hudFillScreen(canvas, kSky, 0);
    canvas->gfxSetColor(kGround);
    canvas->gfxFillRect(0, h / 2, w, h / 2 + 1);
    menuDrawStrip(canvas, 3 * h / 5);
    // The message stands in front of the first place's token and behind the
    // other two; without a podium it stands where a podium of no height
    // would put it.
    bool messageDrawn = false;
    auto drawMessage = [&](i32 firstY) {
        const i32 yp = h / 2 - (firstY * 3) / 4;
        hudDrawTextPanel(canvas, (w - iResultsTextW_) / 2, yp, iResultsTextW_, h - yp, DRAW_VCENTER);
        messageDrawn = true;
    };
    SPRITEBANK* podium = gameGetBank(kPodiumBank);
    if (podium && podium->sprHasStep(0, 0)) {
        podium->sprDrawStep(canvas, 0, 0, w / 2, h / 2, 0);
        const i32 f = podium->sprGetStepFrame(0, 0);
        for (i32 k = 0; k < 3 && k < podium->sprGetPieceCount(f); ++k) {
            const i32 px = podium->sprGetPieceX(f, k) - podium->sprGetFrameAnchorX(f);
            const i32 py = podium->sprGetPieceY(f, k) - podium->sprGetFrameAnchorY(f);
            const i32 p = g_aPlaces[k];
            if (p >= 0 && p <= 2 && apTokens_[p]) {
                apTokens_[p]->actSetPos(w / 2 + px, h / 2 + py);
                apTokens_[p]->actDraw(canvas);
            }
            if (k == 0) drawMessage(py);
        }
    }
    if (!messageDrawn) drawMessage(0);
    menuDrawParticles(canvas);
    menuDrawSoftkey(canvas, 0, 3);
}
