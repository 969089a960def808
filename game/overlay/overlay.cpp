// The overlay animation pool, the full-screen fill and the release of the
// menu background.
#include "game/game.h"

#include "engine/actor.h"
#include "engine/canvas.h"

// Hands out a fixed set of reusable actors by index. Spawning claims the first actor with no
// animation, and the per-frame update gives it back once its animation ends. A slot number names
// the place, not one spawn: after reuse, an old number moves and reports the newer animation.
void GAME::gameCreateOverlays() {
    papOverlays_.clear();
    for (i32 i = 0; i < OVERLAY_COUNT; ++i) {
        auto* actor = new ACTOR(ACTOR_KIND_EFFECT, ACTOR_BANK_NONE);
        actor->actSetAnimation(ACTOR_ANIM_NONE);
        papOverlays_.emplace_back(actor);
    }
}

i32 GAME::gameSpawnOverlay(i32 bank, i32 anim, i32 x, i32 y) {
    for (i32 slot = 0; slot < i32(papOverlays_.size()); ++slot) {
        ACTOR* a = papOverlays_[size_t(slot)].get();
        // An animation that has ended still holds its slot until gameUpdateOverlays clears it.
        if (a->actGetAnimation() != ACTOR_ANIM_NONE) continue;
        a->iBank_ = bank;
        a->actSetAnimation(anim); // from none, so it starts afresh
        a->actSetPos(x, y);
        return slot;
    }
    return -1;
}

void GAME::gameMoveOverlay(i32 slot, i32 x, i32 y) {
    if (slot < 0 || slot >= i32(papOverlays_.size())) return;
    papOverlays_[size_t(slot)]->actSetPos(x, y);
}

bool GAME::gameIsOverlayDone(i32 slot) {
    // A failed spawn's -1 gives false on every call, so a caller waiting for the end must check
    // for -1 first.
    if (slot < 0 || slot >= i32(papOverlays_.size())) return false;
    return papOverlays_[size_t(slot)]->actIsAnimationFinished();
}

void GAME::gameUpdateOverlays() {
    for (auto& a : papOverlays_) {
        // Freeing keeps the ended flag: the slot reads as done until it is
        // spawned again.
        if (a->actIsAnimationFinished()) a->actSetAnimation(ACTOR_ANIM_NONE);
        a->actUpdate();
    }
}

void GAME::gameStopAllOverlays() {
    // Cuts animations off midway; the actors stay in the pool, ready for the next spawn.
    for (auto& a : papOverlays_) a->actSetAnimation(ACTOR_ANIM_NONE);
}

void GAME::gameRenderOverlays(CANVAS* canvas) {
    if (papOverlays_.empty()) return;
    canvas->gfxSetClip(0, 0, iScreenW_, iScreenH_);
    for (auto& a : papOverlays_) a->actDraw(canvas);
}

void GAME::gameFillScreen(CANVAS* canvas, u32 colour) {
    canvas->gfxSetColor(colour);
    canvas->gfxFillRect(0, 0, iScreenW_, iScreenH_);
}

void GAME::gameReleaseMenu() { gameRun(gameHooks().releaseMenuBackground); }

void GAME::gameFreeOverlays() { papOverlays_.clear(); }
