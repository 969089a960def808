// The board's scene: the draw list of actors ordered by draw layer, the view
// cull with the per-frame update, and drawing offset by the camera.
#include "board/board.h"

#include "board/tokens.h"
#include "engine/actor.h"
#include "engine/spritebank.h"
#include "engine/sysmath.h"

#include <utility>

// Out-of-range values, -1 included, give null, so a stored index can be passed without a check.
// The pointer is borrowed from the scene's list.
ACTOR* BOARD::brdLayoutActor(i32 index) const {
    const auto& actors = aBoardScene_.apLayoutActors_;
    return index >= 0 && size_t(index) < actors.size() ? actors[size_t(index)].get() : nullptr;
}

ACTOR* BOARD::brdGetEventObject(i32 eventIndex) const {
    return eventIndex >= 0 && eventIndex < 3 ? brdLayoutActor(aiEventObjects_[eventIndex]) : nullptr;
}

// Keeps the filled front of the list in rising layer order and returns the slot used, or -1. An
// equal layer goes before its equals: adding 5 to 2, 5, 5 returns slot 1. Slots returned earlier
// at or after that place move up by one.
i32 BOARD::brdInsertActor(ACTOR* actor) {
    BOARDSCENE& s = aBoardScene_;
    if (!actor) return -1;
    const i32 n = s.iBoardActorsSorted_;
    // The count pass sized the list; an insert beyond it is refused.
    if (n >= i32(s.apBoardActors_.size())) return -1;
    i32 at = n;
    // A layer above the last one is simply appended. Otherwise the last slot is not below the new
    // layer, which is what ends the search loop inside the list.
    if (n > 0 && s.apBoardActors_[size_t(n - 1)]->byLayer_ >= actor->byLayer_) {
        at = 0;
        while (s.apBoardActors_[size_t(at)]->byLayer_ < actor->byLayer_) ++at;
        for (i32 i = n; i > at; --i) s.apBoardActors_[size_t(i)] = s.apBoardActors_[size_t(i - 1)];
    }
    s.apBoardActors_[size_t(at)] = actor;
    s.iBoardActorsSorted_ = n + 1;
    return at;
}

void BOARD::brdShuffleAnimations() {
    for (ACTOR* a : aBoardScene_.apBoardActors_) {
        if (!a || (a->actGetKind() != ACTOR_KIND_BOARD_EVENT_OBJECT_A && a->actGetKind() < ACTOR_KIND_BOARD_AMBIENT_FIRST))
            continue;
        // Each actor gets its own draw, so actors with the same animation need not run in step;
        // the + 1 gives one tick even for a draw of 0.
        const i32 ticks = sysRandom(0, 15) + 1;
        for (i32 i = 0; i < ticks; ++i) a->actAnimate();
    }
}

// Hides each actor, then shows those that pass the test, so bHidden_ is fresh for brdDrawActors.
// Hidden actors are not updated either. With noUpdate only the flags change: no updates and no
// token sorting.
void BOARD::brdCullActors(bool noUpdate) {
    BOARDSCENE& s = aBoardScene_;
    const BOARDCAMERA& c = aBoardCam_;
    for (ACTOR* a : s.apBoardActors_) {
        if (!a) continue;
        a->bHidden_ = 1;
        bool visible = false;
        if (a->actGetKind() == ACTOR_KIND_BOARD_TOKEN) {
            visible = true;
        } else if (a->actGetAnimation() != ACTOR_ANIM_NONE) {
            // An actor whose bank or frame is missing is not visible.
            const SPRITEBANK* bank = a->actGetBank();
            if (bank && bank->sprHasStep(a->actGetAnimation(), a->actGetStep())) {
                const i32 f = bank->sprGetStepFrame(a->actGetAnimation(), a->actGetStep());
                const i32 ax = bank->sprGetFrameAnchorX(f), ay = bank->sprGetFrameAnchorY(f);
                const i32 w = bank->sprGetFrameWidth(f), h = bank->sprGetFrameHeight(f);
                const i64 x = a->actGetX(), y = a->actGetY();
                // Compares the frame's box, shifted by its anchor, with the view; touching edges
                // count. With the camera at 100, x 90, anchor 10 and width 20 the box ends at 100
                // and is still visible.
                visible = i64(c.iCamPixelX_) + game_.iScreenW_ >= x - ax && x + w - ax >= c.iCamPixelX_ &&
                          i64(c.iCamPixelY_) + game_.iScreenH_ >= y - ay && y + h - ay >= c.iCamPixelY_;
            }
        }
        if (!visible) continue;
        a->bHidden_ = 0;
        if (!noUpdate) a->actUpdate();
    }
    // The tokens must fill three neighbouring slots from iFirstTokenSlot_; a negative value skips
    // the sort.
    if (noUpdate || s.iFirstTokenSlot_ < 0 || s.iFirstTokenSlot_ + 3 > i32(s.apBoardActors_.size())) return;
    ACTOR** t = &s.apBoardActors_[size_t(s.iFirstTokenSlot_)];
    for (i32 i = 0; i < 2; ++i)
        for (i32 j = i + 1; j < 3; ++j) {
            if (!t[i] || !t[j]) continue;
            // Sorts the tokens by fxY_, so the one further down is drawn later and covers the
            // others: 300, 100, 200 becomes 100, 200, 300. A token's slot therefore does not tell
            // its player.
            if (t[i]->fxY_ > t[j]->fxY_ || (t[i]->fxY_ == t[j]->fxY_ && t[i]->iBank_ == BANK_BOARD_CHARS)) std::swap(t[i], t[j]);
        }
}

// The actor itself is shifted into screen space for the draw and must be shifted back by the same
// amounts, or it would drift with every frame.
void BOARD::brdDrawActorAt(CANVAS* canvas, ACTOR* actor) {
    if (!actor) return;
    const i32 dx = -fxCamShownX_;
    const i32 dy = -fxCamShownY_;
    actor->actMoveRaw(dx, dy);
    actor->actDraw(canvas);
    actor->actMoveRaw(-dx, -dy);
}

void BOARD::brdDrawActors(CANVAS* canvas) {
    for (ACTOR* a : aBoardScene_.apBoardActors_)
        if (a && !a->bHidden_) brdDrawActorAt(canvas, a);
}
