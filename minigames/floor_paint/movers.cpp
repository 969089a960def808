// Minigame 2's movers and riders (kind 20): their set-up, the per-tick
// update that turns, bounces, boosts, moves and paints a mover, and the
// direction marker drawn over it.
#include "minigames/session/session.h"
#include "minigames/floor_paint/floor_paint.h"
#include "minigames/session/helpers.h"

#include "engine/spritebank.h"
#include "engine/sysmath.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The step of each direction in pixels a tick.
constexpr i32 MG2_STEPS[MG2_DIRECTIONS][2] = {
    {0, 5},  {4, 5},  {5, 5},  {5, 4},  {5, 0},   {5, -4},  {5, -5},  {4, -5},
    {0, -5}, {-4, -5}, {-5, -5}, {-5, -4}, {-5, 0}, {-5, 4}, {-5, 5}, {-4, 5},
};
// The axis along which the brush stamp wobbles, by direction.
constexpr i32 MG2_WOBBLE_AXES[MG2_DIRECTIONS][2] = {
    {1, 0},   {1, -1},  {1, -1},  {1, -1},  {0, -1}, {-1, -1}, {-1, -1}, {-1, -1},
    {-1, 0},  {-1, 1},  {-1, 1},  {-1, 1},  {0, -1}, {-1, 1},  {-1, 1},  {-1, 1},
};
// The wobble by phase.
constexpr i32 MG2_WOBBLE[4] = {0, 1, 0, -1};

constexpr i32 kBoostedMover = 0, kHitMover = 1, kMarker = 3, kBrush = 7, kBoostedBrush = 8, kHeading = 9;
constexpr i32 kRiderAnim = 30, kRiderHit = 38, kRiderBoosted = 45;
constexpr i32 kSoundCollision = 0x400F;

void set(ACTOR* a, i32 i, i32 v) { a->actSetProperty(i, v); }
bool isRider(const ACTOR* a) {
    const i32 c = mgProp(a, MG2_PROP_CONTROL);
    return c == MG2_CONTROL_HUMAN_RIDER || c == MG2_CONTROL_CPU_RIDER;
}

} // namespace

i32 mg2StepX(i32 d) { return MG2_STEPS[mg2Wrap(d)][0]; }
i32 mg2StepY(i32 d) { return MG2_STEPS[mg2Wrap(d)][1]; }

i32 mg2OctantOfDirection(i32 d) {
    d = mg2Wrap(d);
    // 0, 4, 8, 12 are octants 0, 2, 4, 6; the three between them the odd one.
    return d % 4 == 0 ? d / 2 : (d / 4) * 2 + 1;
}

// --- set-up ------------------------------------------------------------------------------

void FLOORPAINT::mg2InitMover(ACTOR* m, i32 x, i32 y, i32 paint, i32 control, i32 player, i32 direction) {
    m->actAllocProperties(MG2_PROP_COUNT);
    set(m, MG2_PROP_DIRECTION, direction);
    set(m, MG2_PROP_PAINT, paint);
    set(m, MG2_PROP_PLAYER, player);
    set(m, MG2_PROP_CONTROL, control);
    set(m, MG2_PROP_INPUT, MG2_INPUT_NONE);
    set(m, MG2_PROP_RUN, 7);
    set(m, MG2_PROP_SCORE, 0);
    set(m, MG2_PROP_DAZE, 0);
    set(m, MG2_PROP_TURN_DELAY, 1);
    set(m, MG2_PROP_WOBBLE, 0);
    set(m, MG2_PROP_BOOST, 0);
    set(m, MG2_PROP_BOOST_AT, -1);
    set(m, MG2_PROP_PREV_X, x);
    set(m, MG2_PROP_PREV_Y, y);
    // A computer player that owns a P-cookie boosts once, at a random time.
    if (!session_.mgIsDemo() && paint != 1 && session_.mgHasPCookie(player)) set(m, MG2_PROP_BOOST_AT, sysRandom(11250, 33750));
    m->actSetPos(x, y);
    m->actSetAnimation(kHeading + mg2Wrap(direction) / 4);
}

void FLOORPAINT::mg2InitRider(ACTOR* r, i32 x, i32 y, i32 paint, i32 control, i32, i32 direction) {
    r->actAllocProperties(MG2_PROP_COUNT);
    set(r, MG2_PROP_DIRECTION, direction);
    set(r, MG2_PROP_PAINT, paint);
    set(r, MG2_PROP_CONTROL, control);
    r->actSetPos(x, y);
    r->actSetAnimation(kRiderAnim + mg2OctantOfDirection(direction));
}

void FLOORPAINT::mg2SetMoverAnimation(ACTOR* a, bool hit, i32 direction) {
    if (isRider(a)) a->actSetAnimation(hit ? kRiderHit : kRiderAnim + mg2OctantOfDirection(direction));
    else a->actSetAnimation(hit ? kHitMover : kHeading + mg2Wrap(mgProp(a, MG2_PROP_DIRECTION)) / 4);
    a->actRestartAnimation();
}

void FLOORPAINT::mg2DrawDirectionMarker(ACTOR* a, CANVAS* canvas) {
    if (isRider(a) || a->actGetPropertyCount() < MG2_PROP_COUNT) return;
    // In the palette the actor's own draw has just set.
    if (SPRITEBANK* b = a->actGetBank())
        b->sprDrawStep(canvas, kMarker, mg2Wrap(mgProp(a, MG2_PROP_DIRECTION)), a->actGetX(), a->actGetY(), 0);
}

// --- the update ---------------------------------------------------------------------------

void FLOORPAINT::mg2UpdateMover(ACTOR* actor) {
    if (actor->actGetPropertyCount() < MG2_PROP_COUNT || actor->aProps_ == nullptr) return;
    const i32 a = mg2Wrap(mgProp(actor, MG2_PROP_DIRECTION));
    // The end of a hit animation.
    if (actor->actIsAnimationFinished()) mg2SetMoverAnimation(actor, false, a);
    if (isRider(actor)) return;
    if (mgProp(actor, MG2_PROP_DAZE) > 0) {
        set(actor, MG2_PROP_DAZE, mgProp(actor, MG2_PROP_DAZE) - 1);
        return;
    }
    const i32 player = mgProp(actor, MG2_PROP_PLAYER);
    if (mgProp(actor, MG2_PROP_BOOST_AT) != -1 && session_.iMgTimeLeft_ < mgProp(actor, MG2_PROP_BOOST_AT)) {
        set(actor, MG2_PROP_BOOST_AT, -1);
        set(actor, MG2_PROP_INPUT, MG2_INPUT_BOOST);
        session_.mgUsePCookie(player); // the boost runs even when refused
    }
    // The candidate direction: a random turn of a computer's run ...
    i32 t = a;
    bool turned = false;
    if (mgProp(actor, MG2_PROP_CONTROL) == MG2_CONTROL_CPU) {
        set(actor, MG2_PROP_RUN, mgProp(actor, MG2_PROP_RUN) - 1);
        if (mgProp(actor, MG2_PROP_RUN) <= 0) {
            t = mg2Wrap(a + sysRandom(0, 2) - 1);
            turned = true;
        }
    }
    // ... or a step towards leaving an edge, the sides before the top and
    // bottom.
    const i32 x = actor->actGetX(), y = actor->actGetY();
    const i32 f = a <= 4 || a >= 12 ? 1 : -1;
    const i32 g = a <= 8 ? 1 : -1;
    const i32 w = mg2FloorW(), h = mg2FloorH();
    const bool edge = x <= MG2_EDGE || x >= w - MG2_EDGE || y <= MG2_EDGE || y >= h - MG2_EDGE;
    if (edge) {
        t = mg2Wrap(x <= MG2_EDGE ? a + f : x >= w - MG2_EDGE ? a - f : y <= MG2_EDGE ? a - g : a + g);
        turned = true;
    }
    if (mg2Collide(actor, a)) return;

    // The turn delay, the human's turn request.
    set(actor, MG2_PROP_TURN_DELAY, mgProp(actor, MG2_PROP_TURN_DELAY) - 1);
    const i32 input = mgProp(actor, MG2_PROP_INPUT);
    i32 boost = mgProp(actor, MG2_PROP_BOOST);
    const i32 p = player >= 0 && player < 3 ? player : 0;
    if (mgProp(actor, MG2_PROP_TURN_DELAY) < 1) {
        set(actor, MG2_PROP_DIRECTION, t);
        if (input == MG2_INPUT_LEFT || input == MG2_INPUT_RIGHT) {
            t = mg2Wrap(input == MG2_INPUT_LEFT ? t + 1 : t - 1);
            set(actor, MG2_PROP_DIRECTION, t);
            actor->actSetAnimation(kHeading + t / 4);
            set(actor, MG2_PROP_TURN_DELAY, 3);
            turned = true;
        }
        if (turned && boost == 0) {
            set(actor, MG2_PROP_RUN, sysRandom(7, 15));
            mg2SetMoverAnimation(actor, false, t);
            mg2SetMoverAnimation(rider(p), false, t);
        }
    }
    // The boost.
    if (input == MG2_INPUT_BOOST) {
        set(actor, MG2_PROP_BOOST, MG2_BOOST_TICKS);
        boost = MG2_BOOST_TICKS;
    }
    if (boost != 0) {
        set(actor, MG2_PROP_BOOST, boost - 1);
        rider(p)->actSetAnimation(kRiderBoosted);
        actor->actSetAnimation(kBoostedMover);
    }
    if (boost == 1) {
        mg2SetMoverAnimation(actor, false, mgProp(actor, MG2_PROP_DIRECTION));
        mg2SetMoverAnimation(rider(p), false, mgProp(actor, MG2_PROP_DIRECTION));
        session_.mgClearBoost(player);
    }
    set(actor, MG2_PROP_INPUT, MG2_INPUT_NONE);
    set(actor, MG2_PROP_WOBBLE, (mgProp(actor, MG2_PROP_WOBBLE) + 1) & 3);
    const i32 wobble = MG2_WOBBLE[mgProp(actor, MG2_PROP_WOBBLE)];
    const i32 d = mg2Wrap(mgProp(actor, MG2_PROP_DIRECTION));

    // The step, kept inside the floor.
    set(actor, MG2_PROP_PREV_X, x);
    set(actor, MG2_PROP_PREV_Y, y);
    actor->actMoveX(mg2StepX(d));
    actor->actMoveY(mg2StepY(d));
    actor->actSetX(std::clamp(actor->actGetX(), MG2_EDGE, std::max(w - MG2_EDGE, MG2_EDGE)));
    actor->actSetY(std::clamp(actor->actGetY(), MG2_EDGE, std::max(h - MG2_EDGE, MG2_EDGE)));
    mg2Paint(actor, d, wobble, boost != 0);
}

bool FLOORPAINT::mg2Collide(ACTOR* actor, i32 a) {
    const i32 ox = byMg2HitOffX_, oy = byMg2HitOffY_, bw = byMg2HitW_, bh = byMg2HitH_;
    const i32 self = mgProp(actor, MG2_PROP_PLAYER);
    const i32 x = actor->actGetX(), y = actor->actGetY();
    for (i32 j = 0; j < PLAYER_COUNT; ++j) {
        if (j == self) continue;
        ACTOR* other = mover(j);
        const i32 b = mg2Wrap(mgProp(other, MG2_PROP_DIRECTION));
        // The boxes after one more step of each.
        if (!mgRectsOverlap(x + ox + mg2StepX(a), y + oy + mg2StepY(a), bw, bh, other->actGetX() + ox + mg2StepX(b),
                            other->actGetY() + oy + mg2StepY(b), bw, bh))
            continue;
        // Head-on and still overlapping one step back: it waits this tick.
        if (std::abs(a - b) == 8 &&
            mgRectsOverlap(mgProp(actor, MG2_PROP_PREV_X) + ox + mg2StepX(a + 8), mgProp(actor, MG2_PROP_PREV_Y) + oy + mg2StepY(a + 8),
                           bw, bh, mgProp(other, MG2_PROP_PREV_X) + ox + mg2StepX(a),
                           mgProp(other, MG2_PROP_PREV_Y) + oy + mg2StepY(a), bw, bh))
            return true;
        // The bounce: both back, this one turned round, the other pushed
        // along this one's way.
        actor->actSetX(mgProp(actor, MG2_PROP_PREV_X));
        actor->actSetY(mgProp(actor, MG2_PROP_PREV_Y));
        other->actSetX(mgProp(other, MG2_PROP_PREV_X));
        other->actSetY(mgProp(other, MG2_PROP_PREV_Y));
        const i32 back = mg2Wrap(a + 8);
        set(actor, MG2_PROP_DIRECTION, back);
        set(other, MG2_PROP_DIRECTION, a);
        const i32 me = self >= 0 && self < 3 ? self : 0;
        set(rider(me), MG2_PROP_DIRECTION, back);
        set(rider(j), MG2_PROP_DIRECTION, a);
        mg2SetMoverAnimation(rider(j), true, a);
        mg2SetMoverAnimation(other, true, a);
        mg2SetMoverAnimation(actor, true, back);
        mg2SetMoverAnimation(rider(me), true, back);
        // A boosted mover is not dazed.
        for (ACTOR* m : {actor, other}) {
            if (mgProp(m, MG2_PROP_BOOST) != 0) continue;
            set(m, MG2_PROP_RUN, sysRandom(7, 15));
            set(m, MG2_PROP_DAZE, MG2_DAZE_TICKS);
        }
        // It goes on at once (a dazed one only counts its daze down), but a
        // pile-up never nests the update deeper than MG2_MAX_REENTRY.
        if (iMg2Reentry_ < MG2_MAX_REENTRY) {
            ++iMg2Reentry_;
            actor->actUpdate();
            --iMg2Reentry_;
        }
        game_.sndPlay(kSoundCollision, SOUND_ONCE);
        session_.mgVibrate(self * j, 600);
        return true;
    }
    return false;
}

void FLOORPAINT::mg2Paint(ACTOR* actor, i32 d, i32 wobble, bool boosted) {
    const i32 x = actor->actGetX() + MG2_WOBBLE_AXES[d][0] * wobble;
    const i32 y = actor->actGetY() + MG2_WOBBLE_AXES[d][1] * wobble;
    const i32 paint = mgProp(actor, MG2_PROP_PAINT);
    // The stamp into the floor picture, in the player's colours.
    SPRITEBANK* b = bank();
    b->iPalette_ = paint - 1;
    b->sSkin_ = 0;
    b->sprDrawStep(session_.pMgBackCanvas_, boosted ? kBoostedBrush : kBrush, 0, x, y, 0);
    // The same rectangle of the owner map; its last column and row stay
    // unpainted.
    const i32 pw = boosted ? byMg2BoostPaintW_ : byMg2PaintW_;
    const i32 ph = boosted ? byMg2BoostPaintH_ : byMg2PaintH_;
    const i32 x0 = std::max(x - (pw >> 1), 0), y0 = std::max(y - (ph >> 1), 0);
    i32 x1 = x0 + pw, y1 = y0 + ph;
    if (x1 >= mg2FloorW()) x1 = mg2FloorW() - 1;
    if (y1 >= mg2FloorH()) y1 = mg2FloorH() - 1;
    g_pMg2OwnerMap.mg2Fill(x0, y0, x1, y1, u8(paint));
}
