// The results screen of a board game: the three tokens on the podium by
// their final places, the human's place in a framed message below, the star
// particles, the jingle, and the left soft key back to the main menu.
#include "minigames/session/session.types.h"
#include "frontend/frontend.h"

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

void FRONTEND::menuShowResults(i32 first, i32 second, i32 third) {
    bMenuInGame_ = 0;
    game_.g_aPlaces[0] = first;
    game_.g_aPlaces[1] = second;
    game_.g_aPlaces[2] = third;
    for (i32 k = 0; k < PLAYER_COUNT; ++k) {
        const i32 p = game_.g_aPlaces[k];
        if (p >= 0 && p <= 2 && game_.apTokens_[p]) game_.apTokens_[p]->actSetAnimation(kPlaceAnims[k]);
    }
    menuLayoutResults();
    menuStartParticles();
    menuOpen(MENU_RESULTS);
    game_.sessionService().mgPlayJingle(kJingle);
}

void FRONTEND::menuLayoutResults() {
    i32 humanPlace = 0;
    for (i32 k = 0; k < PLAYER_COUNT; ++k)
        if (game_.g_aPlaces[k] == 0) humanPlace = k;
    game_.txtSelectFont(0);
    const i32 text = kPlaceText + humanPlace;
    const i32 w = game_.iScreenW_;
    iResultsTextW_ = std::min(game_.txtGetTextWidth(text) + 2 * game_.hudGetBoxBorder(), w - 2 * (w / 30));
    game_.hudOpenMessage(text, iResultsTextW_, game_.iScreenH_);
}

void FRONTEND::menuLoadResults() {
    // Each from its own pack: the bank from "s", its sheet from "i".
    game_.gameLoadBankWithPack(kPodiumBank, true);
    game_.gameLoadBankImageWithPack(kPodiumBank, kPodiumPicture, true);
}

void FRONTEND::menuFreeResults() {
    if (game_.gameGetBank(kPodiumBank)) game_.gameFreeBank(kPodiumBank);
}

void FRONTEND::menuAnimateResults() {
    for (const auto& token : game_.apTokens_)
        if (token) token->actUpdate();
}

void FRONTEND::menuDrawResults(CANVAS* canvas) {
    const i32 w = game_.iScreenW_, h = game_.iScreenH_;
    canvas->gfxSetClip(0, 0, w, h);
    game_.hudFillScreen(canvas, kSky, 0);
    canvas->gfxSetColor(kGround);
    canvas->gfxFillRect(0, h / 2, w, h / 2 + 1);
    menuDrawStrip(canvas, 3 * h / 5);
    // The message stands in front of the first place's token and behind the
    // other two; without a podium it stands where a podium of no height
    // would put it.
    bool messageDrawn = false;
    auto drawMessage = [&](i32 firstY) {
        const i32 yp = h / 2 - (firstY * 3) / 4;
        game_.hudDrawTextPanel(canvas, (w - iResultsTextW_) / 2, yp, iResultsTextW_, h - yp, DRAW_VCENTER);
        messageDrawn = true;
    };
    SPRITEBANK* podium = game_.gameGetBank(kPodiumBank);
    if (podium && podium->sprHasStep(0, 0)) {
        podium->sprDrawStep(canvas, 0, 0, w / 2, h / 2, 0);
        const i32 f = podium->sprGetStepFrame(0, 0);
        for (i32 k = 0; k < 3 && k < podium->sprGetPieceCount(f); ++k) {
            const i32 px = podium->sprGetPieceX(f, k) - podium->sprGetFrameAnchorX(f);
            const i32 py = podium->sprGetPieceY(f, k) - podium->sprGetFrameAnchorY(f);
            const i32 p = game_.g_aPlaces[k];
            if (p >= 0 && p <= 2 && game_.apTokens_[p]) {
                game_.apTokens_[p]->actSetPos(w / 2 + px, h / 2 + py);
                game_.apTokens_[p]->actDraw(canvas);
            }
            if (k == 0) drawMessage(py);
        }
    }
    if (!messageDrawn) drawMessage(0);
    menuDrawParticles(canvas);
    game_.menuDrawSoftkey(canvas, 0, 3);
}
