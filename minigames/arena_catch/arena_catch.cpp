// Minigame 6, arena catch: the contract, the arena, the objects, the catch
// test, the effects, the frame step, the end and the drawing.
#include "minigames/session/session.h"
#include "minigames/arena_catch/arena_catch.h"

#include "engine/actor.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/spritebank.h"
#include "engine/strings.h"
#include "engine/sysmath.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr i32 kBank = 26;
constexpr i32 kPicture = 25;
constexpr i32 kHumanBank = BANK_MG_CHARS;
constexpr i32 kCpuBank = BANK_MG_CHARS_OTHERS;
constexpr i32 kHudBank = HUD_BOX_BANK;

// Animations of bank 26.
constexpr i32 kAnimSpecial = 4;
constexpr i32 kAnimFallOffset = 5; // an object's fall: its appear animation + 5
constexpr i32 kAnimSizing = 5;     // its first step keeps landing points apart
constexpr i32 kAnimShadow = 10;
constexpr i32 kAnimBurst = 12;
constexpr i32 kAnimStrip = 3;      // of bank 39: the strip kept free below the arena

constexpr i32 kClockMs = 45000;
constexpr i32 kSoundCatch = SOUND_COOKIE;
constexpr i32 kSpecialEvery = 10;  // ordinary objects between two special ones
constexpr i32 kSpawnMoves = 200;

constexpr u32 kColourBack = 0x36564E;
constexpr u32 kColourFrame = 0xB2724E;
constexpr u32 kColourEven = 0x8E4E66;
constexpr u32 kColourOdd = 0xDBAC69;

} // namespace

// --- the contract ------------------------------------------------------------------

void ARENACATCH::create() {
    // Bank 26 carries the objects, their shadows and the effects; the avatars use the two
    // character banks. Human and computer avatars share one state hook, so mg6OnStateChange has to
    // work out for itself which player it was called for.
    session_.mgRegisterBank(kBank, kPicture);
    ACTORHOOKS hooks;
    hooks.stateChange = mgKindState<ARENACATCH, &ARENACATCH::mg6OnStateChange>;
    mgRegisterKind(ACTOR_KIND_MG6_HUMAN, hooks);
    mgRegisterKind(ACTOR_KIND_MG6_CPU, hooks);
}

// Makes every actor the other methods dereference without a null test, so it has to run before
// reset, update or render. Player 0 is the human kind and the others are the computer kind; update
// tells them apart by that kind.
void ARENACATCH::load() {
    session_.mgMakeBackImage(game_.iScreenW_, game_.iScreenH_);
    for (GAMEPTR<ACTOR>& e : papMg6Effects_) e = gameNew<ACTOR>(ACTOR_KIND_EFFECT, kBank);
    for (i32 p = 0; p < PLAYER_COUNT; ++p)
        session_.papMgAvatars_[p] = p == 0 ? gameNew<ACTOR>(ACTOR_KIND_MG6_HUMAN, kHumanBank)
                                        : gameNew<ACTOR>(ACTOR_KIND_MG6_CPU, kCpuBank);
    for (GAMEPTR<ACTOR>& o : papMg6Objects_) o = gameNew<ACTOR>(ACTOR_KIND_MG6_OBJECT, kBank);
}

// Properties are allocated and the body sizes stored first, because mg6Layout spawns the players
// and objects into them. The scores and the clock come last.
void ARENACATCH::reset() {
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        ACTOR* a = avatar(p);
        if (p > 0) a->actSetSkin(game_.gamePlayerCharacterRow(p)[CHAR_SKIN]);
        a->actAllocProperties(MG6_PROP_COUNT);
        const SPRITEBANK* b = a->actGetBank();
        // The catch and bump tests use these sizes: the body from the first step of animation 13,
        // the reach from the height of animation 14. Without a bank they are 0, and mg6CheckCatch
        // then rejects every object.
        setProp(p, MG6_PROP_BODY_W, b ? b->sprGetStepWidth(13, 0) : 0);
        setProp(p, MG6_PROP_BODY_H, b ? b->sprGetStepHeight(13, 0) : 0);
        setProp(p, MG6_PROP_REACH, b ? b->sprGetStepHeight(14, 0) : 0);
        papMg6Effects_[size_t(p)]->actSetAnimation(-1);
        papMg6Effects_[size_t(p)]->actSetLinked(a);
    }
    for (i32 e = MG6_FIRST_POOL_EFFECT; e < MG6_EFFECTS; ++e) papMg6Effects_[size_t(e)]->actSetAnimation(-1);
    // Every slot starts free and the count of a new game starts at none:
    // the layout spawns the first five into them.
    for (i32 i = 0; i < MG6_OBJECTS; ++i) {
        object(i)->actAllocProperties(MG6_OBJ_PROP_COUNT);
        object(i)->actSetProperty(MG6_OBJ_BOUNCES, -1);
        object(i)->actSetAnimation(-1);
    }
    iMg6ObjectCount_ = 0;
    iMg6SinceSpecial_ = 0;
    mg6Layout();
    mg6ResetScores();
}

// Also sets what mg6SpawnPlayer leaves alone: the target object, the pick and the stuck count. A
// target of -1 makes a computer player choose an object on its first turn.
void ARENACATCH::mg6ResetScores() {
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        setProp(p, MG6_PROP_CATCHES, 0);
        setProp(p, MG6_PROP_TARGET, -1);
        setProp(p, MG6_PROP_TARGET_PICK, 0);
        setProp(p, MG6_PROP_STUCK, 0);
    }
    const SPRITEBANK* bank = game_.gameGetBank(kBank);
    // With no steps, mg6DrawObjects leaves the shadows out and mg6FallStep returns 0, so falling
    // objects stay on their first step.
    iMg6ShadowSteps_ = bank ? bank->sprGetStepCount(kAnimShadow) : 0;
    if (iMg6ShadowSteps_ < 1) sysDebugPrint("Arena catch: the shadow has no steps, no shadows are drawn");
    session_.iMgTimeLeft_ = kClockMs;
}

// The canvas pointer is cleared together with the image, so mg6DrawArena returns early instead of
// drawing through a stale pointer.
void ARENACATCH::free() {
    session_.pMgBackImage_.reset();
    session_.pMgBackCanvas_ = nullptr;
    for (GAMEPTR<ACTOR>& e : papMg6Effects_) e.reset();
    for (GAMEPTR<ACTOR>& o : papMg6Objects_) o.reset();
}

// --- the arena ---------------------------------------------------------------------

void ARENACATCH::mg6Layout() {
    // On an 800 x 480 screen a cell is 80 x 53 and the arena gets 533 / 80 = 6 columns and (320 -
    // 53) / 53 = 5 rows, which makes it 480 x 265 with its left edge at 160.
    const i32 w = game_.iScreenW_, h = game_.iScreenH_, m = std::max(w, h);
    // Screens too small for a cell still get an arena of one cell.
    iMg6CellW_ = std::max(m / 10, 1);
    iMg6CellH_ = std::max(m * 2 / 30, 1);
    // The width is two thirds of the screen, but at least 160 pixels stay free in all; that second
    // limit takes over on screens narrower than 480.
    const i32 width = std::min(w * 2 / 3, w - 160), height = h * 2 / 3 - iMg6CellH_;
    iMg6Cols_ = std::max(width / iMg6CellW_, 1);
    iMg6Rows_ = std::max(height / iMg6CellH_, 1);
    iMg6ArenaW_ = iMg6Cols_ * iMg6CellW_;
    iMg6ArenaH_ = iMg6Rows_ * iMg6CellH_;
    iMg6Left_ = w / 2 - iMg6ArenaW_ / 2;
    // In landscape the left edge leaves room for the half cell of frame and one character's width.
    if (!game_.gameIsPortrait()) iMg6Left_ = std::max(iMg6Left_, iMg6CellW_ / 2 + game_.iCharWidth_);
    iMg6Right_ = iMg6Left_ + iMg6ArenaW_;
    const SPRITEBANK* hud = game_.gameGetBank(kHudBank);
    const i32 strip = hud ? hud->sprGetStepHeight(kAnimStrip, 0) : 0;
    // Measured from the bottom up: below the arena stay one cell height, a line of text and the
    // strip.
    iMg6Top_ = h - (iMg6CellH_ + iMg6ArenaH_ + game_.iFontHeight_ + strip);
    iMg6Bottom_ = iMg6Top_ + iMg6ArenaH_;
    iMg6ArenaShift_ = 0;
    // An arena too tall for that is moved down until its top is at 0, then by half of what is
    // still free below. With a top of -10, a bottom of 255 and a height of 300, the shift is 10 +
    // 35 / 2 = 27, giving 17 and 282.
    if (iMg6Top_ < 0) {
        iMg6ArenaShift_ = -iMg6Top_;
        if (h - iMg6Bottom_ - iMg6ArenaShift_ > 0) iMg6ArenaShift_ += (h - iMg6Bottom_ - iMg6ArenaShift_) / 2;
        iMg6Top_ += iMg6ArenaShift_;
        iMg6Bottom_ += iMg6ArenaShift_;
    }
    // Players and objects are placed from the edges computed above, so this can't move up. A spawn
    // that finds no place is no error here: its slot stays free and mg6UpdateObjects tries again.
    for (i32 p = 0; p < PLAYER_COUNT; ++p) mg6SpawnPlayer(p);
    for (i32 i = 0; i < MG6_OBJECTS; ++i) mg6SpawnObject();
    mg6DrawArena();
}

// Paints the checkerboard once into the session's background image, which render then copies each
// frame. It has to be called again whenever the arena's edges change.
void ARENACATCH::mg6DrawArena() {
    CANVAS* canvas = session_.pMgBackCanvas_;
    if (!canvas) return;
    const i32 cw = iMg6CellW_, ch = iMg6CellH_;
    game_.hudFillScreen(canvas, kColourBack, 0);
    // The frame reaches half a cell past the arena on each side, because the cells are centred on
    // the grid points and the outer ones stick out by that much.
    game_.hudFillRect(canvas, kColourFrame, 0, iMg6Left_ - cw / 2, iMg6Top_ - ch / 2, iMg6ArenaW_ + cw,
                      iMg6ArenaH_ + ch);
    // Cells centred on the grid points; those of mixed parity keep the
    // frame's colour.
    for (i32 i = 0; i <= iMg6Cols_; ++i)
        for (i32 j = 0; j <= iMg6Rows_; ++j) {
            // Only cells whose column and row are both even or both odd are painted, so the column
            // alone picks the colour: (0,0) and (2,2) get the even one, (1,1) the odd one, and
            // (1,2) is skipped.
            if ((i ^ j) & 1) continue;
            game_.hudFillRect(canvas, i % 2 == 0 ? kColourEven : kColourOdd, 0, iMg6Left_ + i * cw - cw / 2,
                              iMg6Top_ + j * ch - ch / 2, cw, ch);
        }
}

// --- the objects -------------------------------------------------------------------

bool ARENACATCH::mg6SpawnObject() {
    const SPRITEBANK* bank = game_.gameGetBank(kBank);
    const i32 ow = bank ? bank->sprGetStepWidth(kAnimSizing, 0) : 0;
    const i32 oh = bank ? bank->sprGetStepHeight(kAnimSizing, 0) : 0;
    const i32 dx = ow + iMg6CellW_, dy = oh + iMg6CellW_;
    const i32 h = game_.iScreenH_;
    // The first free slot is filled and the method returns, so one call adds at most one object.
    // If no place is found for a slot, the next free one gets a fresh random point; false means
    // that nothing was spawned.
    for (i32 i = 0; i < MG6_OBJECTS; ++i) {
        if (inPlay(i)) continue;
        i32 x = sysRandom(iMg6Left_, iMg6Right_);
        i32 g = sysRandom(iMg6Top_, iMg6Bottom_);
        // Keep apart from the others: a point too near one moves away from
        // the middle, and the check starts over, up to 200 moves.
        i32 moves = 0;
        bool placed = true;
        for (i32 k = 0; k < MG6_OBJECTS; ++k) {
            if (k == i || !inPlay(k)) continue;
            const ACTOR* o = object(k);
            // Two landing points are too close only when they are near on both axes. The other
            // object's landing point counts, not its present height.
            if (std::abs(x - o->actGetX()) >= dx || std::abs(g - o->actGetProperty(MG6_OBJ_GROUND_Y)) >= dy) continue;
            const i32 mx = sysRandom(dx, iMg6ArenaW_ / 2);
            x += x < iMg6Left_ + iMg6ArenaW_ / 2 ? mx : -mx;
            const i32 my = sysRandom(dy, iMg6ArenaH_ / 2);
            g += g < iMg6Top_ + iMg6ArenaH_ / 2 ? my : -my;
            // A move larger than half the arena stays on the arena.
            x = std::clamp(x, iMg6Left_, iMg6Right_);
            g = std::clamp(g, iMg6Top_, iMg6Bottom_);
            if (++moves >= kSpawnMoves) {
                placed = false;
                break;
            }
            // The loop's increment turns this into 0, so the moved point is checked against all
            // the others again; the move may have brought it near one that had already passed.
            k = -1;
        }
        if (!placed) continue;
        ACTOR* o = object(i);
        // Speeds are in raw units, 1024 to the pixel. A screen 480 high gives 16 pixels a tick,
        // stored as 16384.
        o->actSetProperty(MG6_OBJ_SPEED, (h / 30) * 1024);
        o->actSetProperty(MG6_OBJ_BOUNCES, 0);
        o->actSetProperty(MG6_OBJ_GROUND_Y, g);
        // It appears about a quarter of the screen above its landing point, less a random part:
        // with a height of 480, 120 pixels less up to 15.
        const i32 start = g - h / 4 + sysRandom(0, (h / 4) / 8);
        o->actSetProperty(MG6_OBJ_START_Y, start);
        o->actSetPos(x, start);
        o->actSetState(MG6_OBJ_APPEARING);
        // The counter rises with each ordinary object and returns to 0 at a special one, so ten
        // ordinary objects come between two special ones.
        if (iMg6SinceSpecial_ == kSpecialEvery) {
            o->actSetProperty(MG6_OBJ_SPECIAL, 1);
            o->actSetAnimation(kAnimSpecial);
            iMg6SinceSpecial_ = 0;
        } else {
            o->actSetProperty(MG6_OBJ_SPECIAL, 0);
            o->actSetAnimation(sysRandom(0, 3));
            ++iMg6SinceSpecial_;
        }
        ++iMg6ObjectCount_;
        return true;
    }
    return false;
}

// Frees the slot by its bounce count alone and leaves the position readable, which the burst in
// mg6UpdateObjects relies on. Call it only for a slot in play, or the object count drops once too
// often.
void ARENACATCH::mg6RemoveObject(i32 i) {
    object(i)->actSetProperty(MG6_OBJ_BOUNCES, -1);
    --iMg6ObjectCount_;
    // Whoever ran for it forgets it (the human too: in the demo it runs the
    // computer policy).
    for (i32 p = 0; p < PLAYER_COUNT; ++p)
        if (prop(p, MG6_PROP_TARGET) == i) {
            setProp(p, MG6_PROP_TARGET, -1);
            setProp(p, MG6_PROP_TARGET_PICK, 0);
        }
}

void ARENACATCH::mg6UpdateObjects() {
    // With a height of 480, drop is 16384 and gravity 1092. The first fall runs at a steady drop;
    // after the bounce the speed climbs from -16384 by 1092 a tick and turns positive after 16
    // ticks.
    const i32 drop = (game_.iScreenH_ / 30) * 1024, gravity = drop / 15;
    for (i32 i = 0; i < MG6_OBJECTS; ++i) {
        if (!inPlay(i)) continue;
        ACTOR* o = object(i);
        if (o->actGetState() == MG6_OBJ_APPEARING) {
            // The animation is advanced only while the object appears. Once it falls,
            // mg6DrawObjects sets the step from its height.
            o->actUpdate();
            if (o->actIsAnimationFinished()) {
                o->actSetState(MG6_OBJ_FALLING);
                // The appear animations and their falls lie 5 apart, so the special object goes
                // from 4 to 9. The fall itself starts in the next tick.
                o->actSetAnimation(o->actGetAnimation() + kAnimFallOffset);
            }
            continue;
        }
        i32 v = o->actGetProperty(MG6_OBJ_SPEED);
        o->actMoveYRaw(v);
        // A rising object only slows down; the landing test is left to the falling branch.
        if (v < 0) {
            v += gravity;
        } else {
            if (v < drop) v += gravity;
            const i32 ground = o->actGetProperty(MG6_OBJ_GROUND_Y);
            // The comparison is in raw units and strict, so an object exactly on its landing point
            // still moves once more before it lands.
            if (o->actGetYRaw() > ground * 1024) {
                // The second landing ends the object with a burst. The continue keeps the speed
                // from being written to a slot that was just freed.
                if (o->actGetProperty(MG6_OBJ_BOUNCES) == 1) {
                    mg6RemoveObject(i);
                    mg6SpawnEffect(kAnimBurst, o->actGetX(), o->actGetY());
                    continue;
                }
                // The first landing puts it back on the ground, so the overshoot doesn't shift the
                // bounce.
                o->actSetY(ground);
                v = -drop;
                o->actSetProperty(MG6_OBJ_BOUNCES, 1);
            }
        }
        o->actSetProperty(MG6_OBJ_SPEED, v);
    }
    // At most one slot is refilled a tick. Catches are handled earlier in update, so a slot
    // emptied by one can be filled again in the same tick.
    if (iMg6ObjectCount_ < MG6_OBJECTS) mg6SpawnObject();
}

// Maps the height linearly to a step: from 100 down to 220 with 4 steps, y = 160 gives 4 * 60 /
// 120 = 2.
i32 ARENACATCH::mg6FallStep(const ACTOR* o, i32 steps) const {
    const i32 start = o->actGetProperty(MG6_OBJ_START_Y), ground = o->actGetProperty(MG6_OBJ_GROUND_Y);
    if (steps < 1) return 0;
    // Without any drop the last step is used, which also avoids dividing by zero. The clamp below
    // is needed at both ends: on the ground the quotient equals steps, and a bounce can carry the
    // object above its start, making it negative.
    const i32 s = ground > start ? i32(i64(steps) * (o->actGetY() - start) / (ground - start)) : steps - 1;
    return std::clamp(s, 0, steps - 1);
}

// Only a standing player catches. The state is tested once before the loop, so several objects
// within range in one tick are all taken.
void ARENACATCH::mg6CheckCatch(i32 p) {
    ACTOR* a = avatar(p);
    if (a->actGetState() != MG6_STATE_IDLE) return;
    const i32 ax = a->actGetX(), ay = a->actGetY();
    const i32 bw = prop(p, MG6_PROP_BODY_W), bh = prop(p, MG6_PROP_BODY_H), reach = prop(p, MG6_PROP_REACH);
    for (i32 i = 0; i < MG6_OBJECTS; ++i) {
        if (!inPlay(i)) continue;
        const ACTOR* o = object(i);
        const i32 ox = o->actGetX(), oy = o->actGetY(), gy = o->actGetProperty(MG6_OBJ_GROUND_Y);
        // The object must be less than the reach above its landing point, and the player less than
        // a body width and height from that point. The vertical distance is measured to the
        // landing point, not to the object in the air.
        if (gy - oy >= reach || std::abs(ax - ox) >= bw || std::abs(ay - gy) >= bh) continue;
        // A boosted player scores with a special object as with an ordinary one; anyone else is
        // stunned and gets no point. The object goes in either case.
        if (o->actGetProperty(MG6_OBJ_SPECIAL) == 0 || session_.mgIsBoosted(p)) {
            a->actSetState(MG6_STATE_CATCH);
            a->actAddProperty(MG6_PROP_CATCHES, 1);
            game_.sndPlay(kSoundCatch, SOUND_ONCE);
        } else {
            a->actSetState(MG6_STATE_STUNNED);
        }
        mg6RemoveObject(i);
    }
}

// --- effects -----------------------------------------------------------------------

void ARENACATCH::mg6SpawnEffect(i32 anim, i32 x, i32 y) {
    // An animation of -1 marks a free effect. When all eight of the pool are busy, the new effect
    // is dropped. The players' companions in 0..2 are not used here.
    for (i32 e = MG6_FIRST_POOL_EFFECT; e < MG6_EFFECTS; ++e) {
        ACTOR* fx = papMg6Effects_[size_t(e)].get();
        if (fx->actGetAnimation() != -1) continue;
        fx->actSetAnimation(anim);
        fx->actSetPos(x, y);
        return;
    }
}

void ARENACATCH::mg6UpdateEffects() {
    for (GAMEPTR<ACTOR>& fx : papMg6Effects_) {
        fx->actUpdate();
        // Ending on -1 hides the effect and gives a pool slot back to mg6SpawnEffect; without it
        // the pool would run full.
        if (fx->actGetAnimation() != -1 && fx->actIsAnimationFinished()) fx->actSetAnimation(-1);
    }
}

// --- the frame step ----------------------------------------------------------------

void ARENACATCH::update(i32) {
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        ACTOR* a = avatar(p);
        // The position before any movement, which mg6ResolveBump puts the player back to.
        setProp(p, MG6_PROP_PREV_X, a->actGetXRaw());
        setProp(p, MG6_PROP_PREV_Y, a->actGetYRaw());
        // The animation advances before mg6CanAct, which ends a catch or a stun when the animation
        // is finished.
        a->actUpdate();
        // The human's requests move it in the next tick, a computer's in
        // this one.
        if (a->actGetKind() == ACTOR_KIND_MG6_HUMAN) {
            mg6MoveAndClamp(p);
            if (mg6CanAct(p)) mg6ControlHuman(p);
        } else {
            if (mg6CanAct(p)) mg6ThinkCpu(p);
            mg6MoveAndClamp(p);
        }
        // Catches come before bumps, so a player who catches and is run into in the same tick
        // keeps the catch but ends up bumped.
        mg6CheckCatch(p);
        mg6UpdateBoostTimer(p);
        mg6ResolveBump(p);
    }
    // Effects advance before the objects, so a burst started by mg6UpdateObjects isn't advanced
    // until the next tick.
    mg6UpdateEffects();
    mg6UpdateObjects();
    // The clock ends the game under a second; a frame long enough to pass
    // 0 by more than a second ends it too. The demo ends on the session's
    // own clock.
    if (session_.iMgTimeLeft_ < 1000 && !session_.mgIsDemo()) mg6FinishByCatches();
}

void ARENACATCH::mg6FinishByCatches() {
    // Most catches first, equal counts in player order.
    session_.mgFinishByScores(prop(0, MG6_PROP_CATCHES), prop(1, MG6_PROP_CATCHES), prop(2, MG6_PROP_CATCHES));
}

// --- drawing -----------------------------------------------------------------------

void ARENACATCH::render(CANVAS* canvas) {
    if (session_.pMgBackImage_) canvas->gfxDrawImage(session_.pMgBackImage_.get(), 0, 0, DRAW_LEFT | DRAW_TOP);
    // Shadows go under the players and the objects themselves, drawn further down, over them.
    mg6DrawObjects(canvas, true);
    const bool achievements = session_.mgIsAchievementsPhase();
    if (!achievements) {
        // Sets the order read from paMgDrawOrder_ below, so it has to run before the loop. Each
        // companion effect is drawn straight after its avatar, and so can be covered by an avatar
        // drawn later.
        session_.mgSortAvatarsByY();
        for (i32 i = 0; i < PLAYER_COUNT; ++i) {
            const i32 p = session_.paMgDrawOrder_[i];
            session_.mgDrawAvatar(canvas, p);
            papMg6Effects_[size_t(p)]->actDraw(canvas);
        }
    }
    for (i32 e = MG6_FIRST_POOL_EFFECT; e < MG6_EFFECTS; ++e) papMg6Effects_[size_t(e)]->actDraw(canvas);
    mg6DrawObjects(canvas, false);
    mg6DrawPanels(canvas);
    if (!achievements) session_.mgDrawTimeBox(canvas, DRAW_BOTTOM);
}

// Called twice a frame, once for the shadows and once for the objects. The second pass also
// changes the actors, as it sets the step of each falling object.
void ARENACATCH::mg6DrawObjects(CANVAS* canvas, bool shadows) {
    SPRITEBANK* bank = game_.gameGetBank(kBank);
    if (!bank) return;
    for (i32 i = 0; i < MG6_OBJECTS; ++i) {
        if (!inPlay(i)) continue;
        ACTOR* o = object(i);
        if (shadows) {
            if (iMg6ShadowSteps_ > 0)
                bank->sprDrawStep(canvas, kAnimShadow, mg6FallStep(o, iMg6ShadowSteps_), o->actGetX(),
                                  o->actGetProperty(MG6_OBJ_GROUND_Y), 0);
            continue;
        }
        // The fall shows the step of the shadow's size, held within the
        // steps the fall animation has.
        if (o->actGetState() == MG6_OBJ_FALLING)
            o->actSetStep(std::min(mg6FallStep(o, iMg6ShadowSteps_), std::max(o->actGetStepCount() - 1, 0)));
        o->actDraw(canvas);
    }
}

void ARENACATCH::mg6DrawPanels(CANVAS* canvas) {
    const i32 catches[3] = {prop(0, MG6_PROP_CATCHES), prop(1, MG6_PROP_CATCHES), prop(2, MG6_PROP_CATCHES)};
    game_.hudDrawPlayerPanels(canvas, catches);
}
