// The splash, the anniversary picture and the title screen.
#include "frontend/frontend.h"
#include "frontend/frontend_util.h"

#include "engine/actor.h"
#include "engine/cfg.h"
#include "engine/image.h"
#include "engine/pack.h"
#include "engine/strings.h"
#include "engine/spritebank.h"

#include <cstring>
#include <vector>

namespace {

// Opens the clip to the whole screen first, since a narrower one left by earlier drawing would cut
// the fill. Clip and colour stay set for whatever is drawn next.
void fillScreen(CANVAS* canvas, i32 w, i32 h, u32 rgb) {
    canvas->gfxSetClip(0, 0, w, h);
    canvas->gfxSetColor(rgb);
    canvas->gfxFillRect(0, 0, w, h);
}

} // namespace

// --- splash ----------------------------------------------------------------

void FRONTEND::ttlSplashEnter() {
    game_.gameLoadBank(3, true, true);
    game_.gameLoadBankImage(3, 4, true, true);
    pSplash_ = menuNewActor(ACTOR_KIND_PLAIN, 3, 0);
    pSplash_->actSetPos(game_.iScreenW_ / 2, game_.iScreenH_ / 2);
    game_.tchReset();
}

// True when the upper-cased value contains TRUE anywhere, so "true" counts as well. The buffer
// starts zeroed, so a lookup that writes nothing gives false.
bool FRONTEND::ttlWantsAnniversary() {
    char value[20] = {};
    cfgLookup("vqaset.bar", "ANIVERSARY_SPLASH", value, sizeof value);
    cfgToUpper(value);
    return std::strstr(value, "TRUE") != nullptr;
}

// A time of 0 marks a splash that has not started, so the dt of the first call is ignored. The
// screen ends once the time exceeds TTL_SPLASH_MS, not when it equals it.
void FRONTEND::ttlSplashUpdate(i32 dt) {
    // The first frame counts as 1 ms.
    iSplashTime_ = iSplashTime_ == 0 ? 1 : iSplashTime_ + dt;
    if (iSplashTime_ <= TTL_SPLASH_MS) return;
    iSplashTime_ = 0;
    ttlSplashFree();
    game_.gameRequestState(ttlWantsAnniversary() ? STATE_ANNIVERSARY : STATE_TITLE);
}

void FRONTEND::ttlSplashRender(CANVAS* canvas) {
    // ttlSplashUpdate drops the actor before it requests the next state, so a draw after that has
    // nothing to show.
    if (!pSplash_) return;
    fillScreen(canvas, game_.iScreenW_, game_.iScreenH_, 0xFFFFFF);
    // The screen may have turned since the actor was placed.
    pSplash_->actSetPos(game_.iScreenW_ / 2, game_.iScreenH_ / 2);
    pSplash_->actDraw(canvas);
}

void FRONTEND::ttlSplashFree() {
    // The actor goes before the bank it was made for.
    pSplash_.reset();
    if (!game_.papSpriteBanks_.empty()) game_.gameFreeBank(3);
}

// --- anniversary picture -----------------------------------------------------

void FRONTEND::ttlAnniversaryEnter() {
    if (game_.pPack_) {
        game_.pPack_->pakOpen("i", PICTURE_COUNT, PAK_LIST_I);
        std::vector<u8> bytes;
        // Ownership passes from the decoder's result to the member; a null result leaves the
        // member empty, which the render checks.
        if (game_.pPack_->pakRead(3, &bytes)) pAnniversaryImage_.reset(imgCreateFromPng(bytes.data(), bytes.size()).release());
        game_.pPack_->pakClose();
    }
    // A picture that does not decode is not drawn; the timer runs all the same.
    if (!pAnniversaryImage_) sysDebugPrint("anniversary picture not loaded");
    iSplashTime_ = 0;
    game_.tchReset();
}

// Unlike the splash, this adds dt from the first call on.
void FRONTEND::ttlAnniversaryUpdate(i32 dt) {
    iSplashTime_ += dt;
    if (iSplashTime_ <= TTL_SPLASH_MS) return;
    iSplashTime_ = 0;
    ttlAnniversaryFree();
    game_.gameRequestState(STATE_TITLE);
}

void FRONTEND::ttlAnniversaryRender(CANVAS* canvas) {
    fillScreen(canvas, game_.iScreenW_, game_.iScreenH_, 0x000000);
    if (pAnniversaryImage_)
        canvas->gfxDrawImage(pAnniversaryImage_.get(), game_.iScreenW_ / 2, game_.iScreenH_ / 2, DRAW_HCENTER | DRAW_VCENTER);
}

void FRONTEND::ttlAnniversaryFree() { pAnniversaryImage_.reset(); }

// --- title -------------------------------------------------------------------

void FRONTEND::ttlTitleEnter() {
    // In each group of three loads the first call alone passes true as its first flag and the last
    // call alone as its second, so reordering them means moving the flags too.
    game_.gameLoadBank(1, true, false);
    game_.gameLoadBank(0, false, false);
    game_.gameLoadBank(2, false, true);
    game_.gameLoadBankImage(1, 1, true, false);
    game_.gameLoadBankImage(0, 0, false, false);
    game_.gameLoadBankImage(2, 2, false, true);
    // Both orientations get their actor now, so the render can switch between them when the screen
    // turns.
    pTitleArtLandscape_ = menuNewActor(ACTOR_KIND_PLAIN, 1, 0);
    pTitleArtPortrait_ = menuNewActor(ACTOR_KIND_PLAIN, 0, 0);
    pTitleFront_ = menuNewActor(ACTOR_KIND_PLAIN, 2, 0);
    ttlTitleResetBlink();
    game_.tchReset();
}

// Counts 20 down to -19, then jumps back to 20: a period of 40 updates, with the prompt shown for
// the 20 values above zero and hidden for the other 20.
void FRONTEND::ttlTitleTickBlink() {
    iTitleBlink_ -= 1;
    if (iTitleBlink_ <= -20) iTitleBlink_ = 20;
}

void FRONTEND::ttlTitleUpdate() {
    // Only the art of the current orientation is animated; the other keeps its step until the
    // screen turns.
    ACTOR* art = game_.gameIsPortrait() ? pTitleArtPortrait_.get() : pTitleArtLandscape_.get();
    if (art) art->actUpdate();
    if (pTitleFront_) pTitleFront_->actUpdate();
    ttlTitleTickBlink();
    if (!game_.tchWasReleased()) return;
    ttlTitleFree();
    menuLayout();
    menuOpen(MENU_MAIN);
    menuLeaveScreen();
    // The rest of this touch must not reach the main menu.
    game_.inpResetTouch();
    game_.inpBlock(3);
}

void FRONTEND::ttlTitleRender(CANVAS* canvas) {
    const i32 w = game_.iScreenW_;
    const i32 h = game_.iScreenH_;
    fillScreen(canvas, w, h, 0x006BE9);
    // Bank 0 sets the layout in both orientations, though its art is drawn only in portrait.
    const SPRITEBANK* art = menuBank(0);
    const SPRITEBANK* front = menuBank(2);
    if (art && front) {
        const i32 f1 = art->sprGetStepFrame(1, 0);
        const i32 d = art->sprGetFrameAnchorY(f1) - art->sprGetModuleHeight(art->sprGetPieceModule(f1, 0));
        const i32 a2 = front->sprGetFrameAnchorY(front->sprGetStepFrame(0, 0));
        i32 yFront = h / 2 - d;
        i32 yArt = h / 2;
        // Keeps the front picture's top on the screen by moving both pictures down together. With
        // h = 800, d = 100 and a2 = 350, yFront is 300 and down is 51, giving yFront 351 and yArt
        // 451.
        if (yFront - a2 - 1 < 0) {
            const i32 down = a2 + 1 - yFront;
            yFront += down;
            yArt += down;
        }
        const i32 f0 = art->sprGetStepFrame(0, 0);
        const i32 below = art->sprGetFrameHeight(f0) - art->sprGetFrameAnchorY(f0);
        // Art that ends above the bottom edge is lowered to meet it, the front moving along.
        // Continuing with below = 200, the art ends at 651, so both move 149, to yFront 500 and
        // yArt 600.
        if (yArt + below < h) {
            const i32 down = h - (yArt + below);
            yFront += down;
            yArt += down;
        }
        // Halves the gap left above the front picture without moving the art: 500 - 350 = 150, so
        // yFront becomes 425.
        if (yFront - a2 > 0) yFront -= (yFront - a2) / 2;
        if (!game_.gameIsPortrait()) {
            if (pTitleArtLandscape_) {
                const SPRITEBANK* wide = menuBank(1);
                // Landscape ignores yArt and places the art by the height of frame 0 up from the
                // bottom edge.
                pTitleArtLandscape_->actSetPos(w / 2, h - (wide ? wide->sprGetFrameHeight(0) : 0));
                pTitleArtLandscape_->actDraw(canvas);
            }
        } else if (pTitleArtPortrait_) {
            pTitleArtPortrait_->actSetPos(w / 2, yArt);
            pTitleArtPortrait_->actDraw(canvas);
        }
        if (pTitleFront_) {
            pTitleFront_->actSetPos(w / 2, yFront);
            pTitleFront_->actDraw(canvas);
        }
    }
    // Drawn last so that it lies over the pictures, and outside the bank check so that it appears
    // even without them.
    ttlTitleDrawPrompt(canvas);
}

void FRONTEND::ttlTitleDrawPrompt(CANVAS* canvas) {
    if (iTitleBlink_ <= 0) return;
    game_.txtSelectFont(0);
    game_.txtDrawTextWrapped(canvas, 105, 0, 0, game_.iScreenW_, game_.iScreenH_, 0, TEXT_ANCHOR_HCENTER | TEXT_ANCHOR_BOTTOM);
}

void FRONTEND::ttlTitleFree() {
    pTitleArtLandscape_.reset();
    pTitleArtPortrait_.reset();
    pTitleFront_.reset();
    // With no bank slots there is nothing more to free; the actors are already gone by then.
    if (game_.papSpriteBanks_.empty()) return;
    game_.gameFreeBank(0);
    game_.gameFreeBank(1);
    game_.gameFreeBank(2);
}

// Does not ask which screen is up, so each of the three must cope with pictures and actors that
// were never made.
void FRONTEND::ttlFreeAll() {
    ttlSplashFree();
    ttlAnniversaryFree();
    ttlTitleFree();
}
