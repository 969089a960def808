// Minigame 7, block dodge: create, load, reset, free, the floor strip, the
// frame step, the players' states and keys, the end and the drawing.
#include "minigames/session/session.h"
#include "minigames/block_dodge/block_dodge.h"

#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/spritebank.h"
#include "engine/strings.h"
#include "engine/sysmath.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr i32 kBank = 24, kPicture = 23;
constexpr i32 kEventBank = 25, kEventPicture = 24;
constexpr i32 kHumanBank = BANK_MG_CHARS, kCpuBank = BANK_MG_CHARS_OTHERS;

// Modules of the minigame's bank.
constexpr i32 kModuleHitBox = 0;
constexpr i32 kModuleBlock = 1;
constexpr i32 kModuleCell = 5;
constexpr i32 kModuleTile = 6;
constexpr i32 kModuleSeven = 7;

// Avatar animations of the character banks.
constexpr i32 kAnimStand = 4;
constexpr i32 kAnimStepRight = 39;
constexpr i32 kAnimStepLeft = 40;
constexpr i32 kAnimTakeOff = 42;
constexpr i32 kAnimAir = 43;
constexpr i32 kAnimLanding = 44;
constexpr i32 kAnimCrash = 15;
constexpr i32 kAnimGhost = 53;

constexpr i32 kSoundJump = SOUND_JUMP;
constexpr i32 kSoundCrash = SOUND_BUMP;

// Milliseconds on the countdown. The boost times and the ghost's five seconds are measured on this
// same falling clock, so a later moment has a smaller value.
constexpr i32 kClock = 45000;
// Periods are ticks for each cell of scrolling with ten fractional bits: 6144 is 6 ticks a cell
// and 3072 is 3, so a smaller period is a faster floor.
constexpr i32 kPeriodStart = 6144;
constexpr i32 kPeriodTop = 3072;
constexpr i32 kPeriodDecay = 5;
constexpr i32 kEndTicks = 20;
constexpr i32 kGhostMs = 5000;

// Cells smaller than this would scroll less than a pixel a tick.
constexpr i32 kMinCell = 6;
// Larger cells would make a strip taller than an image can be.
constexpr i32 kMaxCell = 255;

// A size read from the bank, kept within [lo, hi] with a debug line.
i32 checkedSize(const char* what, i32 value, i32 lo, i32 hi) {
    const i32 kept = std::clamp(value, lo, hi);
    if (kept != value) sysDebugPrint("Block dodge: %s %d is out of range, %d used", what, value, kept);
    return kept;
}

} // namespace

SPRITEBANK* BLOCKDODGE::bank() const { return game_.gameGetBank(session_.iMgBank_); }

i32 BLOCKDODGE::mg7ScrollStep() const {
    // One cell in pixels divided by the period, rounded down to whole pixels. A 16 pixel cell
    // moves 2 pixels a tick at period 6144 (2.67) and 5 at 3072 (5.33).
    return i32(((i64(byMg7CellW_) << 20) / std::max(iMg7Period_, 1)) >> 10);
}

i32 BLOCKDODGE::cellY(i32 slotYPixels, i32 r) const {
    // Rows 3 to 5 are the tall layer over the same three floor rows, raised by what a block's
    // height exceeds its cell. With 16 pixel cells and 24 pixel blocks, row 4 lies at 16 - 8 = 8
    // pixels below the slot's top.
    const i32 lift = r >= 3 ? byMg7BlockH_ - byMg7CellH_ : 0;
    return slotYPixels + (r % 3) * byMg7CellH_ - lift;
}

// --- the contract ------------------------------------------------------------------

void BLOCKDODGE::create() {
    session_.iMgBankCount_ = 0;
    const bool event = game_.iMgVariant_ == MG_VARIANT_EVENT;
    session_.iMgBank_ = event ? kEventBank : kBank;
    session_.mgRegisterBank(session_.iMgBank_, event ? kEventPicture : kPicture);
}

void BLOCKDODGE::load() {
    const i32 w = game_.iScreenW_, h = game_.iScreenH_;
    iMg7LoadW_ = w;
    iMg7LoadH_ = h;
    const SPRITEBANK* b = bank();
    // A missing bank measures as 0, which checkedSize then raises to each size's lower bound, so
    // the divisions and tile loops below still get usable numbers.
    auto width = [b](i32 m) { return b ? b->sprGetModuleWidth(m) : 0; };
    auto height = [b](i32 m) { return b ? b->sprGetModuleHeight(m) : 0; };
    byMg7CellW_ = checkedSize("cell width", width(kModuleCell), kMinCell, kMaxCell);
    byMg7CellH_ = checkedSize("cell height", height(kModuleCell), kMinCell, kMaxCell);
    byMg7BlockH_ = checkedSize("block height", height(kModuleBlock), 0, kMaxCell);
    byMg7Module7H_ = checkedSize("module 7 height", height(kModuleSeven), 0, kMaxCell);
    byMg7HitW_ = checkedSize("hit box width", width(kModuleHitBox), 0, kMaxCell);
    byMg7HitH_ = checkedSize("hit box height", height(kModuleHitBox), 0, kMaxCell);
    // At least 1, because the tile loops advance by these sizes and tileBand divides by the
    // height.
    byMg7TileW_ = checkedSize("tile width", width(kModuleTile), 1, kMaxCell);
    byMg7TileH_ = checkedSize("tile height", height(kModuleTile), 1, kMaxCell);
    const i32 cw = byMg7CellW_, ch = byMg7CellH_;
    // A slot is three cells wide. A 240 pixel screen with 16 pixel cells gives 220 / 48 + 2 = 6
    // columns, 288 pixels in all, so the grid overhangs both sides once reset centres it.
    byMg7Columns_ = std::max(1, (w - 20) / (3 * cw) + 2);
    byMg7Rows_ = std::max(1, (h - 20) / (3 * ch) + 2);
    const size_t slots = size_t(byMg7Rows_) * size_t(byMg7Columns_);
    pbyMg7SlotPattern_.assign(slots, MG7_SLOT_EMPTY);
    psMg7SlotX_.assign(slots, 0);
    pfxMg7SlotY_.assign(slots, 0);
    pbyMg7SlotSkin_.assign(slots, 0);
    psMg7ColumnX_.assign(size_t(byMg7Columns_), 0);

    iMg7StripMargin_ = 6 * ch;
    iMg7StripW_ = w;
    // A whole number of cells, always more than the screen plus the margin above it. With h = 320
    // and ch = 16 this is 16 * (416 / 16 + 1) = 432, of which 336 rows remain from the screen's
    // top down.
    iMg7StripH_ = ch * ((h + 6 * ch) / ch + 1);
    resetSegments();
    session_.mgMakeBackImage(iMg7StripW_, iMg7StripH_);
    if (!session_.pMgBackCanvas_) sysDebugPrint("Block dodge: no floor strip of %d x %d", iMg7StripW_, iMg7StripH_);
}

void BLOCKDODGE::resetSegments() {
    // The first segment starts as the whole strip and the second as an empty one at its end. Phase
    // 0 makes the empty one the upper segment, which grows from there.
    iMg7Seg1Y_ = 0;
    iMg7Seg1H_ = iMg7StripH_;
    iMg7Seg2Y_ = iMg7StripH_;
    iMg7Seg2H_ = 0;
    iMg7StripPhase_ = 0;
}

void BLOCKDODGE::reset() {
    mgReloadForScreen(iMg7LoadW_, iMg7LoadH_);
    const i32 w = iMg7StripW_, h = iMg7LoadH_;
    session_.iMgTimeLeft_ = kClock;
    resetSegments();
    if (CANVAS* strip = session_.pMgBackCanvas_) {
        strip->gfxSetClip(0, 0, w, iMg7StripH_);
        strip->gfxSetColor(0xFF00FF);
        strip->gfxFillRect(0, 0, w, h);
        mg7TileStrip(strip, w, h);
    }
    const i32 nc = byMg7Columns_, cw = byMg7CellW_;
    // Negative when the columns are wider than the screen: (240 - 288) / 2 = -24. Players'
    // starting places are derived from it too, so it must be set before the INIT states below.
    sMg7FirstColumnX_ = (w - nc * cw * 3) / 2;
    iMg7FieldLeft_ = 0;
    for (i32 c = 0; c < nc; ++c) psMg7ColumnX_[size_t(c)] = sMg7FirstColumnX_ + 3 * cw * c;
    std::fill(pbyMg7SlotPattern_.begin(), pbyMg7SlotPattern_.end(), MG7_SLOT_EMPTY);
    std::fill(psMg7SlotX_.begin(), psMg7SlotX_.end(), 0);
    std::fill(pfxMg7SlotY_.begin(), pfxMg7SlotY_.end(), 0);
    std::fill(pbyMg7SlotSkin_.begin(), pbyMg7SlotSkin_.end(), 0);
    const SPRITEBANK* human = game_.gameGetBank(kHumanBank);
    // Must come before the first step, as mg7UpdatePlayer divides by it. Without the human's bank
    // it is 1, and a step crosses its cell in a single tick.
    byMg7StepTicks_ = std::max(1, (human ? human->sprGetAnimDuration(kAnimStepRight) : 0) + 1);
    for (i32 p = 0; p < PLAYER_COUNT; ++p) mg7SetState(p, MG7_STATE_INIT);
    session_.mgSortAvatarsByY();
    // When the intro is needed the floor runs at its top speed from the start; otherwise it begins
    // at half that speed.
    iMg7Period_ = session_.mgNeedsIntro() ? kPeriodTop : kPeriodStart;
    fxMg7RowTravel_ = byMg7CellH_ * 6144;
    byMg7EndTicks_ = kEndTicks;
}

void BLOCKDODGE::free() {
    pbyMg7SlotPattern_.clear();
    psMg7SlotX_.clear();
    pfxMg7SlotY_.clear();
    pbyMg7SlotSkin_.clear();
    psMg7ColumnX_.clear();
    byMg7Columns_ = byMg7Rows_ = 0;
    iMg7LoadW_ = iMg7LoadH_ = 0;
    // With the image and the canvas both null, mg7DrawStrip and tileBand return early until load
    // makes a strip again.
    session_.pMgBackImage_.reset();
    session_.pMgBackCanvas_ = nullptr;
}

// --- the frame step -------------------------------------------------------------------

void BLOCKDODGE::update(i32) {
    // The event variant stops with up to a second still on the clock, even while players remain or
    // the end countdown is running.
    if (game_.iMgVariant_ == MG_VARIANT_EVENT && session_.iMgTimeLeft_ < 1000 && !session_.mgIsResultsPhase()) {
        bool anyIn = false;
        for (u8 s : pbyMg7State_) anyIn = anyIn || s != MG7_STATE_CRASHED;
        session_.mgFinish();
        // The countdown has left its starting value only if all players crashed, so this marks a
        // lost round and not one that ran out of time with somebody still in. It follows mgFinish
        // so that the lost value is what stays on the clock.
        if (byMg7EndTicks_ != kEndTicks && !anyIn) session_.iMgTimeLeft_ = MG_EVENT_LOST_MS;
        return;
    }
    // From 6144 the top speed is reached after 615 ticks, and the clamp then holds it there.
    iMg7Period_ = std::max(iMg7Period_ - kPeriodDecay, kPeriodTop);
    mg7ScrollStrip();
    mg7ScrollBlocks();
    // mg7CheckEnd first lowers this counter when the last player crashes. From the next tick on
    // there are no moves or hit tests, only the countdown and the crashed avatars drifting along
    // with the floor.
    if (byMg7EndTicks_ == kEndTicks) {
        if (!session_.mgIsResultsPhase())
            for (i32 p = 0; p < PLAYER_COUNT; ++p) mg7UpdatePlayer(p);
        return;
    }
    mg7CheckEnd();
    if (session_.mgIsResultsPhase()) return;
    const i32 v = mg7ScrollStep();
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        ACTOR* a = session_.papMgAvatars_[p].get();
        if (!a || pbyMg7State_[size_t(p)] != MG7_STATE_CRASHED) continue;
        a->actUpdate();
        a->actMoveY(v);
    }
}

// --- players --------------------------------------------------------------------------

void BLOCKDODGE::mg7SetState(i32 p, u8 state) {
    const size_t i = size_t(p);
    // The state is stored before it is checked: a blocked step or an unpaid ghost calls this
    // method again with STAND, and a jump may become a ghost. Callers must therefore read
    // pbyMg7State_ to learn the result. Every named state but INIT needs the avatar to exist.
    pbyMg7State_[i] = state;
    ACTOR* a = session_.papMgAvatars_[p].get();
    const i32 cw = byMg7CellW_, ch = byMg7CellH_;
    switch (state) {
    case MG7_STATE_INIT: {
        pbyMg7JumpTicks_[i] = 0;
        pbMg7CanBoost_[i] = session_.mgHasPCookie(p) ? 1 : 0;
        // A computer player holding a P-cookie gets a negated clock value. With -20000, its first
        // jump after the clock falls below 20000 becomes a ghost. The human and demo players get
        // -1 and have no planned ghost.
        piMg7BoostTime_[i] = p != 0 && !session_.mgIsDemo() && session_.mgHasPCookie(p) ? -sysRandom(11250, 33750) : -1;
        session_.papMgAvatars_[p] = gameNew<ACTOR>(ACTOR_KIND_PLAIN, p == 0 ? kHumanBank : kCpuBank);
        // INIT has just replaced the avatar, so the pointer fetched at the top is stale.
        a = session_.papMgAvatars_[p].get();
        if (p != 0) a->actSetSkin(game_.gamePlayerCharacterRow(p)[CHAR_SKIN]);
        a->actSetAnimation(kAnimStand);
        // Starting places sit around half-cell offsets from the grid. With 6 columns of 16 pixel
        // cells starting at -24, q is 4 and the three x values are 96, 48 and 160: player 0 in the
        // middle, 1 to the left, 2 to the right.
        const i32 q = (3 * byMg7Columns_) / 4, f = sMg7FirstColumnX_, h = iMg7LoadH_;
        const bool portrait = game_.gameIsPortrait();
        static constexpr i32 kPortraitRows[3] = {3, 5, 1};
        const i32 xs[3] = {f + 2 * q * cw - cw / 2, f + q * cw + cw / 2, f + 3 * q * cw - cw / 2};
        const i32 ys[3] = {h - ch - ch / 2, h - 2 * ch - ch / 2, h - ch / 2};
        a->actSetPos(xs[i], portrait ? h - kPortraitRows[i] * ch : ys[i]);
        mg7SetState(p, MG7_STATE_STAND);
        break;
    }
    case MG7_STATE_STAND:
        pbyMg7CpuMove_[i] = MG7_MOVE_NONE;
        a->actSetAnimation(kAnimStand);
        break;
    case MG7_STATE_STEP_LEFT:
    case MG7_STATE_STEP_RIGHT: {
        const bool left = state == MG7_STATE_STEP_LEFT;
        const i32 x = a->actGetX() + (left ? -cw : cw);
        // The destination is tested before the step begins. At an edge, or with a low block
        // already there, the player stays standing, but a block can still scroll into a step under
        // way.
        const bool inField = left ? x > iMg7FieldLeft_ : x < iMg7StripW_;
        if (inField && !mg7HitsBlock(x, a->actGetY(), MG7_LAYER_LOW)) {
            a->actSetAnimation(left ? kAnimStepLeft : kAnimStepRight);
            aiMg7StepTicks_[i] = 0;
        } else {
            mg7SetState(p, MG7_STATE_STAND);
        }
        break;
    }
    case MG7_STATE_JUMP: {
        // Tested before the jump's sound and animation, so a planned ghost replaces the jump
        // entirely. The -1 for no plan must not pass as a threshold, hence the strict comparison.
        if (piMg7BoostTime_[i] < -1 && session_.iMgTimeLeft_ < -piMg7BoostTime_[i]) {
            mg7SetState(p, MG7_STATE_GHOST);
            break;
        }
        game_.sndPlay(kSoundJump, SOUND_ONCE);
        a->actSetAnimation(kAnimTakeOff);
        const i32 rise = std::max<i32>(1, i32(((i64(ch) << 20) / std::max(iMg7Period_, 1)) >> 10));
        // A jump lasts while the floor scrolls about two cells, so it shortens as the speed rises:
        // with ch = 16, 32 / 2 + 1 = 17 ticks at the start and 32 / 5 + 1 = 7 at top speed. The
        // result is at least 1, which the countdown in mg7UpdatePlayer relies on.
        pbyMg7JumpTicks_[i] = u8(std::min((2 * ch) / rise + 1, 255));
        break;
    }
    case MG7_STATE_CRASHED:
        game_.sndPlay(kSoundCrash, SOUND_ONCE);
        session_.mgVibrate(p, 600);
        a->actSetAnimation(kAnimCrash);
        break;
    case MG7_STATE_GHOST:
        pbMg7CanBoost_[i] = 0;
        // From here the field holds the ghost's starting clock instead of a negated threshold.
        // This also uses up a computer player's plan, since the value goes to -1 when the ghost
        // ends.
        piMg7BoostTime_[i] = session_.iMgTimeLeft_;
        if (!session_.mgUsePCookie(p)) {
            // No P-cookie was spent: no ghost.
            piMg7BoostTime_[i] = -1;
            pbMg7CanBoost_[i] = session_.mgHasPCookie(p) ? 1 : 0;
            mg7SetState(p, MG7_STATE_STAND);
            break;
        }
        a->actSetAnimation(kAnimGhost);
        // Asked again after the cookie is spent, so another ghost is possible only if the player
        // still has one.
        pbMg7CanBoost_[i] = session_.mgHasPCookie(p) ? 1 : 0;
        break;
    default: break;
    }
}

bool BLOCKDODGE::mg7StepDone(i32 p) const {
    const ACTOR* a = session_.papMgAvatars_[p].get();
    if (a->actIsAnimationFinished()) return true;
    // A step picture that loops, or an avatar whose bank is missing, never
    // finishes: such a step ends when it has covered its cell.
    const SPRITEBANK* b = a->actGetBank();
    return (!b || !b->sprAnimEnds(a->actGetAnimation())) && aiMg7StepTicks_[size_t(p)] >= byMg7StepTicks_;
}

void BLOCKDODGE::chooseNextMove(i32 p) {
    // In the demo player 0 is computer driven as well, so the keys are not read for any player.
    if (cpuDriven(p)) mg7ThinkCpu(p);
    else mg7ReadKeys(p);
}

void BLOCKDODGE::mg7ReadKeys(i32 p) {
    // One move at most for each call, and the order decides when several keys are down: left beats
    // right, right beats the jump, and the ghost comes last.
    if (game_.inpIsPressed(KEY_LEFT)) mg7SetState(p, MG7_STATE_STEP_LEFT);
    else if (game_.inpIsPressed(KEY_RIGHT)) mg7SetState(p, MG7_STATE_STEP_RIGHT);
    else if (game_.inpIsPressed(KEY_CONFIRM)) mg7SetState(p, MG7_STATE_JUMP);
    else if (game_.inpIsPressed(KEY_0) && pbMg7CanBoost_[size_t(p)]) mg7SetState(p, MG7_STATE_GHOST);
}

void BLOCKDODGE::mg7UpdatePlayer(i32 p) {
    const size_t i = size_t(p);
    ACTOR* a = session_.papMgAvatars_[p].get();
    if (!a) return;
    // Marks a crash made in this very update; the player's next update clears it, while the
    // CRASHED state stays.
    pbMg7Crashed_[i] = 0;
    a->actUpdate();
    bool crashed = false;
    switch (pbyMg7State_[i]) {
    case MG7_STATE_STAND:
        if (a->actIsAnimationFinished()) a->actSetAnimation(kAnimStand);
        chooseNextMove(p);
        crashed = mg7HitsBlock(a->actGetX(), a->actGetY(), MG7_LAYER_LOW);
        break;
    case MG7_STATE_STEP_LEFT:
    case MG7_STATE_STEP_RIGHT: {
        // Raw positions have ten fractional bits. A 16 pixel cell over 8 ticks moves 2048 raw
        // units, or 2 pixels, a tick; a division with a remainder leaves the step slightly short,
        // by 4 raw units over 5 ticks.
        const i32 dx = (byMg7CellW_ * 1024) / byMg7StepTicks_;
        a->actMoveXRaw(pbyMg7State_[i] == MG7_STATE_STEP_LEFT ? -dx : dx);
        ++aiMg7StepTicks_[i];
        if (mg7StepDone(p)) {
            mg7SetState(p, MG7_STATE_STAND);
            // The next move is chosen in the tick the step ends, so a held key chains steps
            // without an idle tick between them.
            chooseNextMove(p);
        }
        crashed = mg7HitsBlock(a->actGetX(), a->actGetY(), MG7_LAYER_LOW);
        break;
    }
    case MG7_STATE_JUMP:
        if (a->actIsAnimationFinished()) a->actSetAnimation(kAnimAir);
        // The counter is unsigned and lowered before the test, so entering with 0 would wrap to
        // 255 and prolong the jump.
        if (--pbyMg7JumpTicks_[i] == 0) {
            mg7SetState(p, MG7_STATE_STAND);
            // Replaces the standing picture that the STAND state has just set; the STAND case puts
            // it back when the landing animation finishes. No hit test is made in this tick, and
            // the low layer counts again from the next one.
            a->actSetAnimation(kAnimLanding);
        } else {
            // The human's feet rise with the step offsets of the air poses.
            const SPRITEBANK* own = p == 0 ? a->actGetBank() : nullptr;
            const i32 lift = p == 0 ? (own ? own->sprGetStepOffsetY(a->actGetAnimation(), a->actGetStep()) : 0) -
                                          byMg7CellW_ / 2
                                    : 0;
            // In the air only the tall layer is tested, which is what lets a player clear a low
            // block.
            crashed = mg7HitsBlock(a->actGetX(), a->actGetY() + lift, MG7_LAYER_TALL);
        }
        // The human may turn a jump into a ghost midway. Computer players decide this on entering
        // the jump, in mg7SetState.
        if (p == 0 && !session_.mgIsDemo() && game_.inpIsPressed(KEY_0) && pbMg7CanBoost_[i])
            mg7SetState(0, MG7_STATE_GHOST);
        break;
    // Moving by the scroll step keeps the crashed avatar at the same spot on the floor.
    case MG7_STATE_CRASHED: a->actMoveY(mg7ScrollStep()); break;
    case MG7_STATE_GHOST: {
        // The clock falls, so start minus now is the ghost's age: begun at 30000, it can end once
        // the clock is below 25000.
        if (piMg7BoostTime_[i] - session_.iMgTimeLeft_ <= kGhostMs) break;
        const i32 x = a->actGetX(), y = a->actGetY(), ch = byMg7CellH_;
        // Old enough, but the ghost lasts until its own place and the two cells above it, from
        // where blocks scroll down, are all free. Ending it over a block would crash the player at
        // once.
        if (!mg7OverlapsFootprint(x, y - 2 * ch, MG7_LAYER_LOW) && !mg7OverlapsFootprint(x, y, MG7_LAYER_LOW) &&
            !mg7OverlapsFootprint(x, y - ch, MG7_LAYER_LOW)) {
            mg7SetState(p, MG7_STATE_STAND);
            piMg7BoostTime_[i] = -1;
            session_.mgClearBoost(p);
        }
        break;
    }
    default: break;
    }
    // A ghost begun in this tick passes through the block it met: the
    // P-cookie it cost buys that.
    if (!crashed || pbyMg7State_[i] == MG7_STATE_GHOST) return;
    // The state must be CRASHED before mg7CheckEnd looks, or the last player's crash would not
    // start the end countdown.
    pbMg7Crashed_[i] = 1;
    session_.mgPlaceLast(p);
    mg7SetState(p, MG7_STATE_CRASHED);
    mg7CheckEnd();
}

void BLOCKDODGE::mg7CheckEnd() {
    // A demo does not end by crashes.
    if (session_.mgIsDemo()) return;
    for (u8 s : pbyMg7State_)
        if (s != MG7_STATE_CRASHED) return;
    if (byMg7EndTicks_ < 1) {
        if (ACTOR* a = session_.papMgAvatars_[0].get()) a->actSetAnimation(-1);
        session_.mgFinish();
        // All out is a loss for the board also with exactly a second left.
        if (session_.mgIsEventVariant() && session_.iMgTimeLeft_ <= 1000) session_.iMgTimeLeft_ = MG_EVENT_LOST_MS;
    } else {
        // Reached once in the tick of the last crash and then once an update: 20 becomes 19 at the
        // crash, 0 after 19 more updates, and the update after that finishes the game.
        --byMg7EndTicks_;
    }
}

// --- the floor strip -----------------------------------------------------------------

void BLOCKDODGE::mg7TileStrip(CANVAS* strip, i32 w, i32 filledH) {
    SPRITEBANK* b = bank();
    if (!b) return;
    b->sSkin_ = 0;
    b->iPalette_ = 0;
    const i32 th = byMg7TileH_, filled = std::min(filledH, iMg7StripH_);
    const size_t rowBytes = size_t(strip->iPitch_);
    u8* pixels = reinterpret_cast<u8*>(strip->pPixels_);
    for (i32 y = 0; y < iMg7StripH_; y += th) {
        // A row of tiles wholly on the filled rows is the same as the first.
        if (y > 0 && y + th <= filled && pixels) {
            // Copies the finished first row of tiles instead of drawing each tile again. Rows
            // reaching past the filled part are drawn, because what lies under their tiles may
            // differ.
            std::memcpy(pixels + size_t(y) * rowBytes, pixels, size_t(th) * rowBytes);
            continue;
        }
        for (i32 x = 0; x < w; x += byMg7TileW_) b->sprDrawModule(strip, kModuleTile, x, y, 0);
    }
}

void BLOCKDODGE::tileBand(i32 y0, i32 h, i32 v) {
    CANVAS* strip = session_.pMgBackCanvas_;
    SPRITEBANK* b = bank();
    if (!strip || !b) return;
    const i32 tw = byMg7TileW_, th = byMg7TileH_;
    // Tiles are drawn whole and on the strip's own tile grid, so the clip keeps them from painting
    // over rows outside the band.
    strip->gfxSetClip(0, y0, iMg7StripW_, h);
    b->sSkin_ = 0;
    b->iPalette_ = 0;
    for (i32 x = 0; x < iMg7StripW_; x += tw)
        for (i32 y = 0; y < v + th; y += th) b->sprDrawModule(strip, kModuleTile, x, (y0 / th) * th + y, 0);
}

void BLOCKDODGE::mg7ScrollStrip() {
    const i32 v = mg7ScrollStep(), sh = iMg7StripH_;
    // The upper segment grows at the lower one's cost; once its start has
    // passed the strip's first row, the rows above wrap to the strip's end
    // and the two segments change places.
    const bool phase0 = iMg7StripPhase_ == 0;
    i32& upY = phase0 ? iMg7Seg2Y_ : iMg7Seg1Y_;
    i32& upH = phase0 ? iMg7Seg2H_ : iMg7Seg1H_;
    i32& lowY = phase0 ? iMg7Seg1Y_ : iMg7Seg2Y_;
    i32& lowH = phase0 ? iMg7Seg1H_ : iMg7Seg2H_;
    // What the lower segment loses the upper one gains, so together they always fill the strip,
    // and the picture moves down by v without any pixels being copied.
    lowH -= v;
    upY -= v;
    upH += v;
    const bool wrapped = upY < lowY;
    if (wrapped) {
        // With 432 rows and v = 5, a start at row 2 goes to -3. The old upper segment becomes the
        // lower one with rows 0 to 428, and the new upper one gets the 3 rows from 429.
        const i32 c = std::abs(upY);
        upY = 0;
        upH = sh - c;
        lowY = sh - c;
        lowH = c;
        iMg7StripPhase_ = phase0 ? 1 : 0;
    }
    // After a wrap the entering rows lie at both ends of the strip, here rows 0 and 1 as well as
    // 429 to 431, so two bands are tiled. The accessors are used because the phase has changed and
    // the references above still name the old roles.
    if (wrapped) tileBand(lowerY(), lowerH(), v);
    tileBand(upperY(), v, v);
    // tileBand leaves its narrow clip behind; without this, later drawing into the strip would be
    // cut to that band.
    if (CANVAS* strip = session_.pMgBackCanvas_) strip->gfxSetClip(0, 0, iMg7StripW_, sh);
}

void BLOCKDODGE::mg7DrawStrip(CANVAS* canvas) {
    const IMAGE* strip = session_.pMgBackImage_.get();
    if (!strip) return;
    // The upper segment from the margin above the screen, the lower one
    // straight under it.
    const i32 m = iMg7StripMargin_;
    if (upperH() > 0) canvas->gfxDrawImageRegion(strip, 0, upperY(), iMg7StripW_, upperH(), 0, 0, -m, 0);
    // With a 96 pixel margin, an upper segment of 100 rows ends at screen row 4, and the lower one
    // begins there.
    if (lowerH() > 0) canvas->gfxDrawImageRegion(strip, 0, lowerY(), iMg7StripW_, lowerH(), 0, 0, upperH() - m, 0);
}

// --- drawing --------------------------------------------------------------------------

void BLOCKDODGE::render(CANVAS* canvas) {
    // The floor goes first because it covers the whole screen; avatars and panels are laid over
    // it.
    mg7DrawStrip(canvas);
    const bool over = session_.mgIsResultsPhase() || session_.mgIsAchievementsPhase();
    if (!over)
        for (i32 i = 0; i < PLAYER_COUNT; ++i) session_.mgDrawAvatar(canvas, session_.paMgDrawOrder_[i]);
    if (game_.iMgVariant_ == MG_VARIANT_EVENT && !over && !session_.mgIsInstructionsPhase() && !session_.mgIsDemo())
        session_.mgDrawTimeBox(canvas, DRAW_TOP);
    const i32 none[3] = {-1, -1, -1};
    game_.hudDrawPlayerPanels(canvas, none);
}
