// ACTOR: construction, the per-tick update and its dispatch, the draw, the
// animation clock and the property array.
#include "engine/actor.h"

#include "engine/owned_delete.h"

#include <algorithm>
#include <iterator>
#include <new>

// Each update of an actor saves its position, advances its animation by the step times of its
// sprite bank and then calls the hook registered for its kind. The hook table and the bank lookup
// are globals shared by all actors, so they must be set before actors can act or show anything.
// Without a bank or a matching animation the clock stands still. Drawing reads the step that the
// clock left, and the property array is separate storage that hooks use for their own state.
template struct OWNEDDELETE<ACTOR>;

namespace {

// Indexed by the actor's 8-bit kind, so its 256 entries cover every possible value and the lookups
// need no range check.
ACTORHOOKS g_aActorKinds[256];
// While this is null, actGetBank finds no bank, so actors neither animate nor draw.
ACTORBANKLOOKUP g_pActorBankLookup = nullptr;

// The kinds whose hooks the core dispatches; their owners (the modules that
// make actors of those kinds) register the hooks.
constexpr i32 kUpdateKinds[] = {18, 19, 20, 21, 23, 149};
constexpr i32 kAfterDrawKind = 20;
constexpr i32 kStateChangeKinds[] = {10, 11, 13, 14};

bool hasUpdate(i32 kind) { return std::find(std::begin(kUpdateKinds), std::end(kUpdateKinds), kind) != std::end(kUpdateKinds); }
bool hasStateChange(i32 kind) {
    return std::find(std::begin(kStateChangeKinds), std::end(kStateChangeKinds), kind) != std::end(kStateChangeKinds);
}

} // namespace

// Replaces the whole entry of a kind. One hook that the core does not dispatch for this kind
// rejects the complete set and leaves the old entry; an empty set is accepted for any kind and
// clears it.
bool actRegisterKind(i32 kind, const ACTORHOOKS& hooks) {
    if (kind < 0 || kind > 255) return false;
    if ((hooks.update && !hasUpdate(kind)) || (hooks.afterDraw && kind != kAfterDrawKind) ||
        (hooks.stateChange && !hasStateChange(kind)))
        return false;
    g_aActorKinds[kind] = hooks;
    return true;
}

void actResetKinds() {
    for (ACTORHOOKS& h : g_aActorKinds) h = ACTORHOOKS{};
}

// Clears each kind registered with this context, so that no hook is called later with its pointer.
// Null is ignored, which keeps hooks registered without a context.
void actForgetContext(const void* context) {
    if (!context) return;
    for (ACTORHOOKS& h : g_aActorKinds)
        if (h.context == context) h = ACTORHOOKS{};
}

void actSetBankLookup(ACTORBANKLOOKUP lookup) { g_pActorBankLookup = lookup; }

// ---------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------

void ACTOR::actConstruct(i32 kind, i32 bank) {
    iAnim_ = ACTOR_ANIM_NONE;
    iNextAnim_ = ACTOR_NEXT_ANIM_NONE;
    byState_ = s8(ACTOR_STATE_NONE);
    iBank_ = bank;
    byKind_ = u8(kind);
    byPalette_ = 0;
    bySkin_ = 0;
    pLinked_ = nullptr;
}

// Unlike actConstruct, this sets position and layer and leaves iAnim_ as it was. Coordinates are
// stored in 1024ths of a pixel: 20480 is drawn at pixel 20.
void ACTOR::actConstructAt(i32 kind, i32 x, i32 y, i32 bank, i32 layer) {
    fxX_ = x;
    fxY_ = y;
    iNextAnim_ = ACTOR_NEXT_ANIM_NONE;
    byState_ = s8(ACTOR_STATE_NONE);
    iBank_ = bank;
    byKind_ = u8(kind);
    byLayer_ = s8(layer);
    byPalette_ = 0;
    bySkin_ = 0;
    pLinked_ = nullptr;
}

// The property count keeps its value, so the accessors must test the array pointer too. The linked
// actor is only unlinked here.
void ACTOR::actRelease() {
    aProps_.reset();
    pLinked_ = nullptr;
}

// ---------------------------------------------------------------------------
// Update, draw, state
// ---------------------------------------------------------------------------

SPRITEBANK* ACTOR::actGetBank() const {
    if (iBank_ < 0 || iBank_ >= ACTOR_BANK_SLOTS || !g_pActorBankLookup) return nullptr;
    return g_pActorBankLookup(iBank_);
}

// Gives the bank only if it has the current animation, so callers can ask for its steps without a
// further check.
SPRITEBANK* ACTOR::animBank() const {
    if (iAnim_ == ACTOR_ANIM_NONE) return nullptr;
    SPRITEBANK* bank = actGetBank();
    return bank && bank->sprHasAnim(iAnim_) ? bank : nullptr;
}

void ACTOR::actUpdate() {
    // A frozen actor skips everything, including its hook.
    if (iDrawFlags_ & ACTOR_FLAG_FROZEN) return;
    // Saved before the hook runs, since the hook may move the actor.
    fxPrevX_ = fxX_;
    fxPrevY_ = fxY_;
    // This flag stops only the animation clock; the hook still runs.
    if (!(iDrawFlags_ & ACTOR_FLAG_NO_ANIMATE)) actAnimate();
    // The hook is read afresh: it may update this actor again.
    const ACTORHOOKS& hooks = g_aActorKinds[byKind_];
    if (hooks.update) hooks.update(hooks.context, this);
}

void ACTOR::actDraw(CANVAS* canvas) {
    if (iBank_ == ACTOR_BANK_NONE || iAnim_ == ACTOR_ANIM_NONE) return;
    SPRITEBANK* bank = actGetBank();
    if (!bank) return;
    // Palette and skin are fields of the bank, not arguments of the draw, so they must be set
    // before each draw or those of an earlier actor would apply.
    bank->iPalette_ = byPalette_;
    bank->sSkin_ = bySkin_;
    bank->sprDrawStep(canvas, iAnim_, iStep_, fxX_ >> 10, fxY_ >> 10, i32(iDrawFlags_));
    const ACTORHOOKS& hooks = g_aActorKinds[byKind_];
    if (hooks.afterDraw) hooks.afterDraw(hooks.context, this, canvas);
}

// The hook runs before the change, so it still sees the old state on the actor and gets the new
// one as an argument. Setting the current state again does nothing.
void ACTOR::actSetState(i32 state) {
    if (state == byState_) return;
    const ACTORHOOKS& hooks = g_aActorKinds[byKind_];
    if (hooks.stateChange) hooks.stateChange(hooks.context, this, state);
    byPrevState_ = byState_;
    byState_ = s8(state);
}

// ---------------------------------------------------------------------------
// Animation clock
// ---------------------------------------------------------------------------

void ACTOR::actSetAnimation(i32 anim) {
    iNextAnim_ = ACTOR_NEXT_ANIM_NONE;
    actSelectAnimation(s16(anim));
}

void ACTOR::actSetAnimationShort(s16 anim) {
    iNextAnim_ = ACTOR_NEXT_ANIM_NONE;
    actSelectAnimation(anim);
}

// The follow-up is stored after the selection. If anim is already playing it is not rewound; only
// what comes next changes.
void ACTOR::actSetAnimationThen(i32 anim, i32 next) {
    actSelectAnimation(s16(anim));
    iNextAnim_ = next;
}

void ACTOR::actRestartAnimation() {
    iAnimTicks_ = iStep_ = iStepTicks_ = 0;
    bAnimEnded_ = 0;
}

void ACTOR::actSelectAnimation(s16 anim) {
    // Selecting the current animation keeps its progress, so callers may set it on every update.
    if (anim == iAnim_) return;
    iAnim_ = anim;
    // Hiding leaves the clock and the ended flag alone, so an animation that had finished still
    // reads as finished.
    if (anim == ACTOR_ANIM_NONE) return;
    actRestartAnimation();
    // It loops when its last step has a duration; an animation without steps
    // (or one the bank lacks) holds.
    const SPRITEBANK* bank = animBank();
    const i32 steps = bank ? bank->sprGetStepCount(iAnim_) : 0;
    bAnimLoops_ = steps > 0 && bank->sprGetStepTime(iAnim_, steps - 1) != 0;
    actOnStepChanged();
}

void ACTOR::actAnimate() {
    const SPRITEBANK* bank = animBank();
    if (!bank) return;
    const i32 steps = bank->sprGetStepCount(iAnim_);
    // A step outside the animation is left as it is.
    if (steps > 0 && (iStep_ < 0 || iStep_ >= steps)) return;
    const i32 d = steps > 0 ? bank->sprGetStepTime(iAnim_, iStep_) : 0;
    if (d == 0) {
        // A held step: the animation has ended and stays on it.
        iAnimTicks_ = 0;
        bAnimEnded_ = 1;
        if (iNextAnim_ != ACTOR_NEXT_ANIM_NONE) actSetAnimation(iNextAnim_);
        return;
    }
    ++iAnimTicks_;
    ++iStepTicks_;
    // A step with duration 3 lasts three updates: the count reaches 1 and 2, and at 3 the next
    // step begins.
    if (iStepTicks_ < d) return;
    iStepTicks_ = 0;
    ++iStep_;
    // Past the last step the animation starts over, unless a follow-up is queued, which then
    // replaces it after a single pass.
    if (iStep_ >= steps) {
        bAnimEnded_ = 1;
        iAnimTicks_ = iStep_ = iStepTicks_ = 0;
        if (iNextAnim_ != ACTOR_NEXT_ANIM_NONE) actSetAnimation(iNextAnim_);
    }
    actOnStepChanged();
}

// A looping animation never counts as finished, although its ended flag is set after the first
// pass.
bool ACTOR::actIsAnimationFinished() const { return !bAnimLoops_ && iAnimTicks_ == 0 && bAnimEnded_; }

// The middle is the step count halved and rounded down: step 2 of 5, or step 0 of a single one. It
// holds for that step's whole duration, so one-time actions need a guard of their own.
bool ACTOR::actIsOnMiddleStep() const {
    const SPRITEBANK* bank = iBank_ == ACTOR_BANK_NONE ? nullptr : animBank();
    return bank && iStep_ == bank->sprGetStepCount(iAnim_) / 2;
}

i32 ACTOR::actGetStepCount() const {
    const SPRITEBANK* bank = animBank();
    return bank ? bank->sprGetStepCount(iAnim_) : 0;
}

i32 ACTOR::actGetFrameWidth() const {
    const SPRITEBANK* bank = iBank_ == ACTOR_BANK_NONE ? nullptr : animBank();
    return bank ? bank->sprGetStepWidth(iAnim_, iStep_) : 0;
}

i32 ACTOR::actGetFrameHeight() const {
    const SPRITEBANK* bank = iBank_ == ACTOR_BANK_NONE ? nullptr : animBank();
    return bank ? bank->sprGetStepHeight(iAnim_, iStep_) : 0;
}

// ---------------------------------------------------------------------------
// Properties
// ---------------------------------------------------------------------------

void ACTOR::actAllocProperties(i32 n) {
    // Only a larger request replaces the array. Asking for 5 after 20 keeps all 20 entries and
    // sets them to 0.
    if (aProps_ && n > iPropCount_) aProps_.reset();
    if (!aProps_) {
        // The count is stored even if no array results; the accessors check the pointer first.
        iPropCount_ = n;
        // As with any allocation, a size that does not fit 32 bits (or none
        // at all) gives no array.
        if (n > 0 && u64(n) * 4 <= 0xFFFFFFFFu) aProps_.reset(new (std::nothrow) i32[size_t(n)]());
        return;
    }
    for (i32 i = 0; i < iPropCount_; ++i) aProps_[size_t(i)] = 0;
}

// A missing property gives a special value instead of 0, so it can be told from a stored 0.
i32 ACTOR::actGetProperty(i32 i) const {
    if (!aProps_ || i < 0 || i >= iPropCount_) return ACTOR_PROPERTY_MISSING;
    return aProps_[size_t(i)];
}

bool ACTOR::actSetProperty(i32 i, i32 value) {
    if (!aProps_ || i < 0 || i >= iPropCount_) return false;
    aProps_[size_t(i)] = value;
    return true;
}

bool ACTOR::actAddProperty(i32 i, i32 delta) {
    if (!aProps_ || i < 0 || i >= iPropCount_) return false;
    // Added as unsigned, so an overflow wraps: 2147483647 plus 1 becomes -2147483648.
    aProps_[size_t(i)] = i32(u32(aProps_[size_t(i)]) + u32(delta));
    return true;
}
