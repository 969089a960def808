// Minigame 6, arena catch: the players' spawn, states, movement, the
// human's controls, the computer policy, bumps and the boost.
#include "minigames/session/session.h"
#include "minigames/arena_catch/arena_catch.h"

#include "engine/actor.h"
#include "engine/sysmath.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr i32 kWalkSpeed = 25600; // 25 px a tick
// 50 pixels a tick, twice the walking speed.
constexpr i32 kDashSpeed = 51200;
// mg6CanAct takes one off in each call, so a bumped player can act again in the seventh call.
constexpr i32 kBumpTicks = 7;
constexpr i32 kBoostTicks = 75;
constexpr i32 kBoostOn = 2;
constexpr i32 kStuckLimit = 15;
// Picks count from 0, so 4 is the farthest of the five objects.
constexpr i32 kMaxPick = 4;
constexpr i32 kCpuPick = 2;         // a computer runs for the third-nearest object
constexpr i32 kVibrateMs = 450;
constexpr i32 kSoundBump = SOUND_BUMP;
constexpr i32 kSoundGetUp = 0x401F;

// Animations of the avatars' banks, after the base.
constexpr i32 kAnimIdle = 0;        // + direction
constexpr i32 kAnimWalk = 4;        // + direction
constexpr i32 kAnimDash = 8;        // + direction
constexpr i32 kAnimCatch = 12;      // also the start of a stun
constexpr i32 kAnimBumped = 15;
constexpr i32 kAnimGetUp = 16;
constexpr i32 kAnimBumpPuff = 11;   // of bank 26

// The values are added to the idle, walk and dash bases to get an animation, for instance 4 + 2 =
// 6 for walking left, so their order must match the banks.
enum : i32 { DIR_UP = 0, DIR_DOWN = 1, DIR_LEFT = 2, DIR_RIGHT = 3 };

// The third of the arena each player starts in: the human the middle one.
constexpr i32 kSpawnThird[3] = {1, 0, 2};

// The direction keys with their request bits, in the order they are read.
struct DIRKEY {
    KEYMASK key;
    u32 bit;
};
// Up and down, then left and right: mg6ControlHuman takes the entries in pairs, one pair to an
// axis, so the order matters.
constexpr DIRKEY kDirKeys[4] = {{KEY_UP, ACTOR_UFLAG_MG6_UP},
                                {KEY_DOWN, ACTOR_UFLAG_MG6_DOWN},
                                {KEY_LEFT, ACTOR_UFLAG_MG6_LEFT},
                                {KEY_RIGHT, ACTOR_UFLAG_MG6_RIGHT}};

// The direction the request bits face, first match left, right, up, down;
// -1 without bits.
i32 directionOf(const ACTOR* a) {
    // Sideways wins on a diagonal, as it does in the direction mg6SteerTo returns.
    if (a->actHasUserFlags(ACTOR_UFLAG_MG6_LEFT)) return DIR_LEFT;
    if (a->actHasUserFlags(ACTOR_UFLAG_MG6_RIGHT)) return DIR_RIGHT;
    if (a->actHasUserFlags(ACTOR_UFLAG_MG6_UP)) return DIR_UP;
    if (a->actHasUserFlags(ACTOR_UFLAG_MG6_DOWN)) return DIR_DOWN;
    return -1;
}

} // namespace

// --- spawn and states --------------------------------------------------------------

void ARENACATCH::mg6SpawnPlayer(i32 p) {
    ACTOR* a = avatar(p);
    // The animation base and direction are set before the state, because the state hook reads
    // both.
    setProp(p, MG6_PROP_ANIM_BASE, 0);
    setProp(p, MG6_PROP_DIR, DIR_DOWN);
    a->actSetState(MG6_STATE_IDLE);
    mg6SetAnim(p, kAnimIdle + DIR_DOWN); // also when it already stood idle
    const i32 k = kSpawnThird[p];
    // Each player gets a column in the left half of its third. With 6 columns the human starts at
    // column 2 plus up to 1, and the others count from 0 and 4.
    const i32 col = sysRandom(0, (iMg6Cols_ / 3) / 2) + (k * iMg6Cols_) / 3;
    const i32 row = sysRandom(2, iMg6Rows_ - 2);
    setProp(p, MG6_PROP_SPAWN_CELL, col);
    setProp(p, MG6_PROP_SPAWN_CELL + 1, row);
    setProp(p, MG6_PROP_SPAWN_CELL + 2, col);
    setProp(p, MG6_PROP_SPAWN_CELL + 3, row);
    a->actSetPos(col * iMg6CellW_ + iMg6Left_ + iMg6CellW_ / 2, row * iMg6CellH_ + iMg6Top_ + iMg6CellH_ / 2);
    setProp(p, MG6_PROP_SPEED, kWalkSpeed);
    setProp(p, MG6_PROP_EFFECT, 0);
    // With no effect set, the first timer call only takes this from 0 to -1, the idle value, and
    // clears no boost.
    setProp(p, MG6_PROP_EFFECT_TICKS, 0);
    setProp(p, MG6_PROP_BUMP_TICKS, 0);
    // In milliseconds left on the clock: a quarter to a half of the 45 seconds, so a computer
    // player boosts in the second half of the game.
    setProp(p, MG6_PROP_BOOST_AT, sysRandom(11250, 22500));
    // Needs the position set above: the goal becomes the player's own place, so the human stands
    // still at the start.
    mg6ResetTarget(p);
}

void ARENACATCH::mg6OnStateChange(ACTOR* a, i32 state) {
    // The avatar is matched by pointer; an actor that is none of the three is ignored.
    i32 p = 0;
    while (p < 3 && avatar(p) != a) ++p;
    if (p == 3) return;
    const i32 old = a->actGetState();
    // However a dash ends, the walking speed comes back here. The DASH case below sets the higher
    // speed again if a new dash starts.
    if (old == MG6_STATE_DASH) setProp(p, MG6_PROP_SPEED, kWalkSpeed);
    switch (state) {
    case MG6_STATE_IDLE:
        // The animations of these three states have no direction, so the player faces down
        // afterwards; after a walk or a dash it keeps its direction.
        if (old == MG6_STATE_CATCH || old == MG6_STATE_BUMPED || old == MG6_STATE_STUNNED)
            setProp(p, MG6_PROP_DIR, DIR_DOWN);
        mg6SetAnim(p, kAnimIdle + prop(p, MG6_PROP_DIR));
        break;
    case MG6_STATE_BUMPED:
        mg6SetAnim(p, kAnimBumped);
        setProp(p, MG6_PROP_BUMP_TICKS, kBumpTicks);
        break;
    // A stun begins with the catch animation; mg6CanAct follows it with the one for getting up.
    case MG6_STATE_STUNNED:
    case MG6_STATE_CATCH: mg6SetAnim(p, kAnimCatch); break;
    case MG6_STATE_DASH: {
        setProp(p, MG6_PROP_SPEED, kDashSpeed);
        const i32 dir = prop(p, MG6_PROP_DIR);
        // Stores only the coordinate the dash changes, so the direction must already be set when
        // the state is. mg6ControlHuman keeps to that order.
        setProp(p, MG6_PROP_DASH_START, dir == DIR_UP || dir == DIR_DOWN ? a->actGetY() : a->actGetX());
        break;
    }
    // Walking sets no animation here, because mg6MoveAndClamp sets it on each move.
    default: break;
    }
}

// Tells whether the player may choose a move and also ends the timed states, so call it once per
// player and tick: a second call would shorten a bump.
bool ARENACATCH::mg6CanAct(i32 p) {
    ACTOR* a = avatar(p);
    const i32 base = prop(p, MG6_PROP_ANIM_BASE);
    switch (a->actGetState()) {
    case MG6_STATE_BUMPED:
        avatar(p)->actAddProperty(MG6_PROP_BUMP_TICKS, -1);
        if (prop(p, MG6_PROP_BUMP_TICKS) != 0) return false;
        a->actSetState(MG6_STATE_IDLE);
        return true;
    case MG6_STATE_STUNNED:
        // A stun lasts two animations. When the first is finished the second starts and the player
        // still waits; when that is finished too, it goes idle and can act in the same tick.
        if (!a->actIsAnimationFinished()) return false;
        if (a->actGetAnimation() == base + kAnimCatch) {
            a->actSetAnimation(base + kAnimGetUp);
            game_.sndPlay(kSoundGetUp, SOUND_ONCE);
            return false;
        }
        a->actSetState(MG6_STATE_IDLE);
        return true;
    case MG6_STATE_CATCH:
        if (!a->actIsAnimationFinished()) return false;
        a->actSetState(MG6_STATE_IDLE);
        return true;
    default: return true;
    }
}

// --- movement ----------------------------------------------------------------------

void ARENACATCH::mg6Move(i32 p) {
    ACTOR* a = avatar(p);
    const i32 v = prop(p, MG6_PROP_SPEED);
    // Says whether any request bit was set, not whether the position really changed. The flag is
    // shared by all players, so it holds only for the latest mg6Move or mg6MoveBack.
    bMg6Moved_ = 0;
    if (a->actHasUserFlags(ACTOR_UFLAG_MG6_UP)) a->actMoveYRaw(-v), bMg6Moved_ = 1;
    if (a->actHasUserFlags(ACTOR_UFLAG_MG6_DOWN)) a->actMoveYRaw(v), bMg6Moved_ = 1;
    if (a->actHasUserFlags(ACTOR_UFLAG_MG6_LEFT)) a->actMoveXRaw(-v), bMg6Moved_ = 1;
    if (a->actHasUserFlags(ACTOR_UFLAG_MG6_RIGHT)) a->actMoveXRaw(v), bMg6Moved_ = 1;
}

// Undoes mg6Move exactly, provided the request bits and the speed haven't changed in between and
// the position wasn't clamped.
void ARENACATCH::mg6MoveBack(i32 p) {
    ACTOR* a = avatar(p);
    const i32 v = prop(p, MG6_PROP_SPEED);
    bMg6Moved_ = 0;
    if (a->actHasUserFlags(ACTOR_UFLAG_MG6_UP)) a->actMoveYRaw(v), bMg6Moved_ = 1;
    if (a->actHasUserFlags(ACTOR_UFLAG_MG6_DOWN)) a->actMoveYRaw(-v), bMg6Moved_ = 1;
    if (a->actHasUserFlags(ACTOR_UFLAG_MG6_LEFT)) a->actMoveXRaw(v), bMg6Moved_ = 1;
    if (a->actHasUserFlags(ACTOR_UFLAG_MG6_RIGHT)) a->actMoveXRaw(-v), bMg6Moved_ = 1;
}

void ARENACATCH::mg6MoveAndClamp(i32 p) {
    ACTOR* a = avatar(p);
    const i32 state = a->actGetState(), dir = prop(p, MG6_PROP_DIR);
    if (state == MG6_STATE_WALK) {
        mg6Move(p);
        mg6SetAnim(p, kAnimWalk + dir);
    } else if (state == MG6_STATE_DASH) {
        // Computer players never dash.
        if (p == 0) mg6Move(p);
        mg6SetAnim(p, kAnimDash + dir);
    }
    const i32 x = a->actGetX(), y = a->actGetY();
    // std::clamp needs its lower bound to be no greater than the upper one, which the max
    // guarantees.
    const i32 cx = std::clamp(x, iMg6Left_, std::max(iMg6Left_, iMg6Right_));
    const i32 cy = std::clamp(y, iMg6Top_, std::max(iMg6Top_, iMg6Bottom_));
    // The position is written only when it was outside, since setting whole pixels on every tick
    // could drop the fraction of a raw position.
    if (cx != x) a->actSetX(cx);
    if (cy != y) a->actSetY(cy);
    // A dash ends at the arena's edge.
    if ((cx != x || cy != y) && state != MG6_STATE_WALK) a->actSetState(MG6_STATE_IDLE);
    // The companion effect follows after the clamp, so it doesn't stick out past the edge.
    papMg6Effects_[size_t(p)]->actSetPosRaw(a->actGetXRaw(), a->actGetYRaw());
}

// Only adds request bits, so the caller clears old ones first if they shouldn't count.
i32 ARENACATCH::mg6SteerTo(i32 p, i32 tx, i32 ty) {
    ACTOR* a = avatar(p);
    const i64 v = prop(p, MG6_PROP_SPEED);
    const i64 dy = i64(a->actGetYRaw()) - i64(ty) * 1024, dx = i64(a->actGetXRaw()) - i64(tx) * 1024;
    i32 dir = -1;
    // Half a move of tolerance keeps the player from swinging around the goal. At walking speed
    // that is 12.5 pixels: a goal 30 to the right gets one move of 25, and the 5 left over ask for
    // no other.
    if (std::abs(dy) > v / 2) {
        a->actAddUserFlags(dy > 0 ? ACTOR_UFLAG_MG6_UP : ACTOR_UFLAG_MG6_DOWN);
        dir = dy > 0 ? DIR_UP : DIR_DOWN;
    }
    if (std::abs(dx) > v / 2) {
        a->actAddUserFlags(dx > 0 ? ACTOR_UFLAG_MG6_LEFT : ACTOR_UFLAG_MG6_RIGHT);
        dir = dx > 0 ? DIR_LEFT : DIR_RIGHT;
    }
    return dir;
}

// --- the human's controls ----------------------------------------------------------

void ARENACATCH::mg6ControlHuman(i32 p) {
    // In the demo the computer policy steers player 0 as well.
    if (session_.mgIsDemo()) {
        mg6ThinkCpu(p);
        return;
    }
    ACTOR* a = avatar(p);
    // A dash takes no input; the bits that started it stay set and mg6Move goes on using them. It
    // stops after more than a third of the arena's width: with 480, moves of 50 pixels pass the
    // limit of 160 on the fourth. Meeting a player or having no bits ends it too. update has just
    // moved this player, so bMg6Moved_ is its own.
    if (a->actGetState() == MG6_STATE_DASH) {
        const i32 dir = prop(p, MG6_PROP_DIR);
        const i32 along = dir == DIR_UP || dir == DIR_DOWN ? a->actGetY() : a->actGetX();
        if (std::abs(along - prop(p, MG6_PROP_DASH_START)) > iMg6ArenaW_ / 3 || mg6FindBump(p) != -1 || !bMg6Moved_)
            a->actSetState(MG6_STATE_IDLE);
        return;
    }
    // Comes after the dash branch, which needs the old bits.
    a->actClearUserFlags();
    bool dash = false, held = false;
    // The first double-pressed direction in table order wins, so a dash is never requested
    // diagonally.
    for (const DIRKEY& d : kDirKeys)
        if (game_.inpIsDoublePressed(d.key)) {
            a->actAddUserFlags(d.bit);
            dash = true;
            break;
        }
    if (!dash) {
        // At most one key from each pair counts, up before down and left before right, which
        // allows diagonals. The break leaves only the inner loop.
        for (i32 pair = 0; pair < 4; pair += 2)
            for (i32 k = pair; k < pair + 2; ++k)
                if (game_.inpIsHeld(kDirKeys[k].key)) {
                    a->actAddUserFlags(kDirKeys[k].bit);
                    held = true;
                    break;
                }
    }
    bool moving = held;
    // A held key drops the stylus goal, so the player doesn't walk on to it once the key is
    // released.
    if (held) {
        setProp(p, MG6_PROP_GOAL_X, -1);
        setProp(p, MG6_PROP_GOAL_Y, -1);
    } else {
        // The stylus steers where it touches outside the screen's zones.
        const bool touching = game_.iTouchPhase_ == TOUCH_PRESSED || game_.iTouchPhase_ == TOUCH_HELD;
        bool onZone = false;
        for (i32 z = 0; z < game_.iTouchZoneCount_ && !onZone; ++z) onZone = game_.tchHitZone(z);
        if (touching && !onZone) {
            // The goal is held inside the arena, where it can be reached, and outlives the touch:
            // the player keeps walking there after the stylus is lifted.
            setProp(p, MG6_PROP_GOAL_X, std::clamp(game_.iTouchX_, iMg6Left_, std::max(iMg6Left_, iMg6Right_)));
            setProp(p, MG6_PROP_GOAL_Y, std::clamp(game_.iTouchY_, iMg6Top_, std::max(iMg6Top_, iMg6Bottom_)));
        }
        if (prop(p, MG6_PROP_GOAL_X) != -1 || prop(p, MG6_PROP_GOAL_Y) != -1) {
            a->actClearUserFlags();
            moving = mg6SteerTo(p, prop(p, MG6_PROP_GOAL_X), prop(p, MG6_PROP_GOAL_Y)) != -1;
        }
    }
    if (game_.inpIsPressed(KEY_0)) mg6UseBoost(p);
    // The direction is stored before the state, whose hook picks the idle animation or the dash
    // axis from it. With no bits set the player keeps facing the same way.
    const i32 dir = directionOf(a);
    if (dir != -1) setProp(p, MG6_PROP_DIR, dir);
    a->actSetState(dash ? MG6_STATE_DASH : moving ? MG6_STATE_WALK : MG6_STATE_IDLE);
}

// --- the computer policy -----------------------------------------------------------

void ARENACATCH::mg6ThinkCpu(i32 p) {
    ACTOR* a = avatar(p);
    a->actClearUserFlags();
    const i32 target = prop(p, MG6_PROP_TARGET);
    if (target < 0 || target >= MG6_OBJECTS || !inPlay(target)) {
        // Choosing a target takes the tick.
        setProp(p, MG6_PROP_TARGET_PICK, prop(p, MG6_PROP_STUCK) >= kStuckLimit ? 0 : kCpuPick);
        // With fewer objects in play than the pick asks for this is -1, and the choice is tried
        // again next turn. The request bits are already cleared, so the player doesn't move this
        // tick.
        const i32 t = mg6FindObject(a->actGetX(), a->actGetY(), prop(p, MG6_PROP_TARGET_PICK));
        if (t != -1) setProp(p, MG6_PROP_TARGET, t);
    } else {
        bool moving = false;
        // A pass that doesn't break has raised the pick, which stops at 4, so the loop ends.
        for (;;) {
            const ACTOR* target = object(prop(p, MG6_PROP_TARGET));
            const i32 dir = mg6SteerTo(p, target->actGetX(), target->actGetProperty(MG6_OBJ_GROUND_Y));
            if (dir != -1) {
                setProp(p, MG6_PROP_DIR, dir);
                moving = true;
            }
            // After a bump, or while boosted, it looks one move ahead and
            // turns to another object when that move would run into a player.
            if (a->actGetPrevState() != MG6_STATE_BUMPED && !session_.mgIsBoosted(p)) break;
            if (!mg6RaiseTargetPick(p)) {
                avatar(p)->actAddProperty(MG6_PROP_STUCK, 1);
                moving = false;
                break;
            }
            // The trial move really shifts the avatar; mg6FindBump and the search work from the
            // new place, and mg6MoveBack must run before anything leaves the loop.
            mg6Move(p);
            const i32 other =
                mg6FindBump(p) != -1 ? mg6FindObject(a->actGetX(), a->actGetY(), prop(p, MG6_PROP_TARGET_PICK)) : -1;
            mg6MoveBack(p);
            // Either the way is clear or there is no other object to turn to; both keep the
            // present target.
            if (other == -1) break;
            setProp(p, MG6_PROP_TARGET, other);
        }
        // After 15 blocked turns the target is given up. The count stays, so the next choice takes
        // the nearest object instead of the third-nearest; the first real move clears it.
        if (prop(p, MG6_PROP_STUCK) >= kStuckLimit) setProp(p, MG6_PROP_TARGET, -1);
        if (moving) setProp(p, MG6_PROP_STUCK, 0);
        a->actSetState(moving ? MG6_STATE_WALK : MG6_STATE_IDLE);
    }
    const i32 at = prop(p, MG6_PROP_BOOST_AT);
    // Tried once only: the time is set to -1 even if mg6UseBoost had nothing to use.
    if (at != -1 && session_.iMgTimeLeft_ < at && !session_.mgIsDemo()) {
        mg6UseBoost(p);
        setProp(p, MG6_PROP_BOOST_AT, -1);
    }
}

// Takes the nearest remaining object pick + 1 times and returns the last. With squared distances
// 9, 4 and 25 in slots 0 to 2, pick 2 takes slots 1, 0 and then 2. Distances go to the landing
// points; of equal ones the lower slot wins.
i32 ARENACATCH::mg6FindObject(i32 x, i32 y, i32 pick) const {
    bool taken[MG6_OBJECTS] = {};
    i32 last = -1;
    for (i32 n = 0; n <= pick; ++n) {
        i32 best = -1;
        i64 bestD = 0;
        for (i32 i = 0; i < MG6_OBJECTS; ++i) {
            if (taken[i] || !inPlay(i)) continue;
            const i64 dx = object(i)->actGetX() - x, dy = object(i)->actGetProperty(MG6_OBJ_GROUND_Y) - y;
            // The squares are compared without a root, which keeps the order, and in 64 bits, so
            // they can't overflow.
            const i64 d = dx * dx + dy * dy;
            if (best == -1 || d < bestD) {
                best = i;
                bestD = d;
            }
        }
        // Fewer objects in play than asked for.
        if (best == -1) return -1;
        taken[best] = true;
        last = best;
    }
    return last;
}

bool ARENACATCH::mg6RaiseTargetPick(i32 p) {
    if (prop(p, MG6_PROP_TARGET_PICK) >= kMaxPick) return false;
    avatar(p)->actAddProperty(MG6_PROP_TARGET_PICK, 1);
    return true;
}

// Resets the stylus goal, not the target object. It is stored for every player, but only
// mg6ControlHuman reads it.
void ARENACATCH::mg6ResetTarget(i32 p) {
    setProp(p, MG6_PROP_GOAL_X, avatar(p)->actGetX());
    setProp(p, MG6_PROP_GOAL_Y, avatar(p)->actGetY());
}

// --- bumps -------------------------------------------------------------------------

i32 ARENACATCH::mg6FindBump(i32 p) const {
    const ACTOR* a = avatar(p);
    const i32 bw = prop(p, MG6_PROP_BODY_W), bh = prop(p, MG6_PROP_BODY_H);
    // The bodies are centred on x and reach down from y. If both others overlap, the one with the
    // lower number is returned.
    for (i32 q = 0; q < PLAYER_COUNT; ++q) {
        if (q == p) continue;
        const ACTOR* b = avatar(q);
        const i32 qw = prop(q, MG6_PROP_BODY_W), qh = prop(q, MG6_PROP_BODY_H);
        if (mgRectsOverlap(a->actGetX() - bw / 2, a->actGetY(), bw, bh, b->actGetX() - qw / 2, b->actGetY(), qw, qh))
            return q;
    }
    return -1;
}

void ARENACATCH::mg6ResolveBump(i32 p) {
    const i32 q = mg6FindBump(p);
    if (q == -1) return;
    // Boosted players are left out of the bump and keep their state; the sound, the puff and the
    // step back below happen all the same.
    for (i32 r : {p, q})
        if (!session_.mgIsBoosted(r)) {
            avatar(r)->actSetState(MG6_STATE_BUMPED);
            session_.mgVibrate(r, kVibrateMs);
        }
    game_.sndPlay(kSoundBump, SOUND_ONCE);
    ACTOR* a = avatar(p);
    // Only the player whose turn it is goes back to where it began the tick; the other stays where
    // it is.
    a->actSetPosRaw(prop(p, MG6_PROP_PREV_X), prop(p, MG6_PROP_PREV_Y));
    // Must follow the step back, as it makes the present place the goal. Otherwise the human would
    // walk on to its old stylus point and into the other player again.
    mg6ResetTarget(p);
    mg6ResetTarget(q);
    const ACTOR* b = avatar(q);
    mg6SpawnEffect(kAnimBumpPuff, (a->actGetX() + b->actGetX()) / 2,
                   (a->actGetY() + b->actGetY()) / 2 - prop(p, MG6_PROP_BODY_H));
    // The next pick sends a computer player elsewhere, from the third-nearest object to the
    // fourth, say. If there are too few, the target becomes -1 and mg6ThinkCpu chooses afresh.
    mg6RaiseTargetPick(p);
    setProp(p, MG6_PROP_TARGET, mg6FindObject(a->actGetX(), a->actGetY(), prop(p, MG6_PROP_TARGET_PICK)));
}

// --- the boost ---------------------------------------------------------------------

void ARENACATCH::mg6UseBoost(i32 p) {
    // If the session refuses, nothing changes.
    if (!session_.mgUsePCookie(p)) return;
    setProp(p, MG6_PROP_EFFECT, kBoostOn);
    // A boost gives no extra speed; its use is in bumps and special objects.
    setProp(p, MG6_PROP_SPEED, kWalkSpeed);
    setProp(p, MG6_PROP_EFFECT_TICKS, kBoostTicks);
}

// Counts down to 0, ends the boost there and then rests at -1, where the early return keeps it
// until mg6UseBoost starts it again.
void ARENACATCH::mg6UpdateBoostTimer(i32 p) {
    const i32 ticks = prop(p, MG6_PROP_EFFECT_TICKS);
    if (ticks < 0) return;
    if (ticks == 0) {
        if (prop(p, MG6_PROP_EFFECT) == kBoostOn) {
            setProp(p, MG6_PROP_SPEED, kWalkSpeed);
            session_.mgClearBoost(p);
            papMg6Effects_[size_t(p)]->actSetAnimation(-1);
        }
        setProp(p, MG6_PROP_EFFECT, 0);
    }
    setProp(p, MG6_PROP_EFFECT_TICKS, ticks - 1);
}
