// ACTOR: the positioned, animated instance of one animation of one sprite
// bank that every screen uses. Position in 22.10 fixed point; a kind byte
// that selects per-kind logic; a state byte; an owned array of integer
// properties that each kind uses as its record.
//
// Kind logic lives with the kinds: the board and the minigames register their
// hooks in the dispatch table (actRegisterKind) when they are built, and only
// the kinds of the table get any. A hook may update the same actor again.
//
// Sprite banks are looked up by slot through the function the game sets with
// actSetBankLookup. A slot that holds no bank, an animation the bank does not
// have, or a step beyond the animation's end counts as none: the actor is
// neither drawn nor animated.
#pragma once

#include "engine/canvas.h"
#include "engine/spritebank.h"
#include "engine/types.h"

#include <memory>

enum : i32 {
    ACTOR_STATE_NONE = -1,
    ACTOR_BANK_NONE = -1,
    ACTOR_ANIM_NONE = -1,
    ACTOR_NEXT_ANIM_NONE = -2,
    ACTOR_BANK_SLOTS = 44,
};

enum : u32 {
    ACTOR_FLAG_FROZEN = 0x100,     // actUpdate does nothing at all
    ACTOR_FLAG_NO_ANIMATE = 0x200, // actUpdate runs the kind logic only
};

constexpr i32 ACTOR_PROPERTY_MISSING = 0x7FFFFFFF;

enum : i32 {
    ACTOR_KIND_PLAIN = 0,
    ACTOR_KIND_EFFECT = 1,
    ACTOR_KIND_BOARD_TOKEN = 149,
    ACTOR_KIND_MENU = 200,
    ACTOR_KIND_NONE = 255,
};

class ACTOR;

// The hooks of one kind; any may be null. Each gets the context its owner
// registered with (the object whose logic the kind runs).
struct ACTORHOOKS {
    void (*update)(void* context, ACTOR* actor) = nullptr;                  // per tick, after the animation
    void (*afterDraw)(void* context, ACTOR* actor, CANVAS* canvas) = nullptr; // after the actor's own draw
    void (*stateChange)(void* context, ACTOR* actor, i32 state) = nullptr;  // before a new state is stored
    void* context = nullptr;
};

// Sets the hooks of a kind. The table has room only for the hooks the core
// dispatches: per-tick updates for kinds 18, 19, 20, 21, 23 and 149, the
// after-draw of kind 20, state changes for kinds 10, 11, 13 and 14. Other
// hooks are refused (false) and never called.
bool actRegisterKind(i32 kind, const ACTORHOOKS& hooks);
// Empties the dispatch table.
void actResetKinds();
// Drops every kind registered with this context (its owner is going).
void actForgetContext(const void* context);

// How actors find the sprite bank of a slot 0..43 (null for an empty slot).
using ACTORBANKLOOKUP = SPRITEBANK* (*)(i32 slot);
void actSetBankLookup(ACTORBANKLOOKUP lookup);

class ACTOR {
public:
    i32 fxX_ = 0;
    i32 fxY_ = 0;
    i32 fxPrevX_ = 0;
    i32 fxPrevY_ = 0;
    s8 byState_ = 0;
    s8 byPrevState_ = 0;
    u8 byKind_ = 0;
    s8 byLayer_ = 0;
    i32 iBank_ = 0;
    s8 byPalette_ = 0;
    s8 bySkin_ = 0;
    i32 iAnim_ = 0;
    i32 iNextAnim_ = 0;
    i32 iStep_ = 0;
    i32 iStepTicks_ = 0;
    i32 iAnimTicks_ = 0;
    u32 iDrawFlags_ = 0;
    u8 bAnimEnded_ = 0;
    u8 bAnimLoops_ = 0;
    u8 bOut_ = 0;
    u32 iUserFlags_ = 0;
    i32 iPropCount_ = 0;
    std::unique_ptr<i32[]> aProps_;
    ACTOR* pLinked_ = nullptr;
    i32 iTimestamp_ = 0;
    u8 bHidden_ = 0;

    // All fields zero, as allocated; actConstruct or actConstructAt follows.
    ACTOR() = default;
    ACTOR(i32 kind, i32 bank) { actConstruct(kind, bank); }
    ACTOR(const ACTOR&) = delete;
    ACTOR& operator=(const ACTOR&) = delete;
    ~ACTOR() { actRelease(); }

    // No animation, no chained animation, state none.
    void actConstruct(i32 kind, i32 bank);
    // For the board's layout objects: x, y already 22.10; the animation is
    // left at 0 (not none).
    void actConstructAt(i32 kind, i32 x, i32 y, i32 bank, i32 layer);
    // Frees the property array (the count stays) and forgets the linked actor.
    void actRelease();

    void actUpdate();
    void actDraw(CANVAS* canvas);
    void actDrawHook(CANVAS*) {}

    void actSetState(i32 state);
    i32 actGetState() const { return byState_; }
    i32 actGetPrevState() const { return byPrevState_; }

    void actSetAnimation(i32 anim);
    void actSetAnimationShort(s16 anim);
    // Selects anim, then chains next to follow when it ends.
    void actSetAnimationThen(i32 anim, i32 next);
    void actSelectAnimation(s16 anim);
    void actAnimate();
    void actRestartAnimation();
    bool actIsAnimationFinished() const;
    bool actIsOnMiddleStep() const;
    i32 actGetAnimation() const { return iAnim_; }
    i32 actGetStep() const { return iStep_; }
    void actSetStep(i32 step) { iStep_ = step; }
    i32 actGetStepCount() const;
    void actOnStepChanged() {}

    void actAllocProperties(i32 n);
    i32 actGetProperty(i32 i) const;
    bool actSetProperty(i32 i, i32 value);
    bool actAddProperty(i32 i, i32 delta);
    i32 actGetPropertyCount() const { return iPropCount_; }

    void actSetPos(i32 x, i32 y) {
        actSetX(x);
        actSetY(y);
    }
    void actSetX(i32 x) { fxX_ = i32(u32(x) << 10); }
    void actSetY(i32 y) { fxY_ = i32(u32(y) << 10); }
    i32 actGetX() const { return fxX_ >> 10; }
    i32 actGetY() const { return fxY_ >> 10; }
    void actSetPosRaw(i32 x, i32 y) {
        fxX_ = x;
        fxY_ = y;
    }
    void actSetXRaw(i32 x) { fxX_ = x; }
    void actSetYRaw(i32 y) { fxY_ = y; }
    i32 actGetXRaw() const { return fxX_; }
    i32 actGetYRaw() const { return fxY_; }
    // Moves wrap modulo 2^32, as 32-bit fixed point does.
    void actMove(i32 dx, i32 dy) {
        actMoveX(dx);
        actMoveY(dy);
    }
    void actMoveX(i32 dx) { actMoveXRaw(i32(u32(dx) * 1024u)); }
    void actMoveY(i32 dy) { actMoveYRaw(i32(u32(dy) * 1024u)); }
    void actMoveRaw(i32 dx, i32 dy) {
        actMoveXRaw(dx);
        actMoveYRaw(dy);
    }
    void actMoveXRaw(i32 dx) { fxX_ = i32(u32(fxX_) + u32(dx)); }
    void actMoveYRaw(i32 dy) { fxY_ = i32(u32(fxY_) + u32(dy)); }
    void actSetPalette(i32 p) { byPalette_ = s8(p); }
    void actSetSkin(i32 s) { bySkin_ = s8(s); }
    i32 actGetKind() const { return byKind_; }
    i32 actGetFrameWidth() const;
    i32 actGetFrameHeight() const;
    void actSetLinked(ACTOR* other) { pLinked_ = other; }
    void actSetUserFlags(u32 f) { iUserFlags_ = f; }
    void actClearUserFlags() { iUserFlags_ = 0; }
    void actAddUserFlags(u32 f) { iUserFlags_ |= f; }
    bool actHasUserFlags(u32 f) const { return (iUserFlags_ & f) == f; }

    // The bank of the actor's slot, or null.
    SPRITEBANK* actGetBank() const;

private:
    // The bank, when it has the current animation (null otherwise).
    SPRITEBANK* animBank() const;
};
