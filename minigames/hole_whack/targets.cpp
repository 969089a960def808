// The hole whack's moving parts: the point tables, the targets and their
// states, the centre piece with its steal count, and the computer hammers.
#include "minigames/hole_whack/hole_whack.h"
#include "minigames/session/helpers.h"

#include "engine/sysmath.h"

// --- point tables ----------------------------------------------------------------------------

void HOLEWHACK::mg10BuildPoints() {
    const i32 w = iMg10W_, h = iMg10H_, x0 = iMg10FieldX_, y0 = iMg10FieldY_;
    const i32 cw = mg10CellW(), ch = mg10CellH(), out = MG10_ENTRY_OUTSIDE;
    // The entry points follow the screen, not the field: the side ones are at half the screen's
    // height even when the panels take up the top. Their order must match the holes, as target i
    // uses entry i and hole i.
    g_apMg10EntryPoints = {{
        {-out, -out}, {w / 2, -out}, {w + out, -out}, {w + out, h / 2},
        {w + out, h + out}, {w / 2, h + out}, {-out, h + out}, {-out, h / 2}, {w / 2, h / 2},
    }};
    // Only the top row is lowered, by an eighth of the field's top. With y0 = 160 and h = 400 a
    // cell is 80 high, so the rows are at 160 + 20 + 40 = 220, 280 and 360.
    const i32 top = y0 + (y0 >> 3) + ch / 2, middle = y0 + ch + ch / 2, bottom = y0 + 2 * ch + ch / 2;
    // The corner holes are pulled toward the middle by an eighth of a cell. With x0 = 0 and cells
    // 80 wide, the corners are at 50 and 190, while the side holes stay at 40 and 200.
    const i32 left = x0 + cw / 2, centre = x0 + cw + cw / 2, right = x0 + 2 * cw + cw / 2, in = cw >> 3;
    g_apMg10HolePoints = {{
        {left + in, top}, {centre, top}, {right - in, top}, {right, middle},
        {right - in, bottom}, {centre, bottom}, {left + in, bottom}, {left, middle},
        {(x0 >> 1) + w / 2, (y0 >> 1) + h / 2},
    }};
    bMg10PointsBuilt_ = 1;
}

void HOLEWHACK::mg10FreePoints() {
    g_apMg10EntryPoints = {};
    g_apMg10HolePoints = {};
    bMg10PointsBuilt_ = 0;
}

// --- targets and the centre piece ---------------------------------------------------------------

void HOLEWHACK::mg10InitTarget(ACTOR* target, i32 i, i32 role) {
    target->actAllocProperties(MG10_TARGET_PROPS);
    target->actSetProperty(MG10_TARGET_ROLE, role);
    target->actSetProperty(MG10_TARGET_STATE, MG10_TARGET_WAIT);
    target->actSetProperty(MG10_TARGET_HOME, i);
    // Runs out on the first tick, so each target draws its own random wait at once and they don't
    // all come in together.
    target->actSetProperty(MG10_TARGET_TIMER, 1);
    target->actSetProperty(MG10_TARGET_HOME_COPY, i);
    // Needs the tables built by load; after free they hold only zeros.
    target->actSetPos(g_apMg10EntryPoints[size_t(i)].iX_, g_apMg10EntryPoints[size_t(i)].iY_);
    target->actSetAnimation(MG10_ANIM_TARGET);
}

void HOLEWHACK::mg10InitCentre(ACTOR* centre) {
    centre->actAllocProperties(MG10_CENTRE_PROPS);
    centre->actSetProperty(MG10_CENTRE_ROLE, MG10_ROLE_CENTRE);
    centre->actSetProperty(MG10_CENTRE_STEALS, 0);
    centre->actSetPos((iMg10W_ >> 1) + (iMg10FieldX_ >> 1), iMg10FieldY_ + (iMg10H_ - iMg10FieldY_) / 3);
    centre->actSetAnimation(MG10_ANIM_CENTRE);
}

bool HOLEWHACK::mg10IsTargetInHole(const ACTOR* target) const {
    // Rising, travelling and leaving targets don't count, so they can be neither hit in their hole
    // nor picked by a computer hammer.
    return target && mgProp(target, MG10_TARGET_STATE) == MG10_TARGET_UP;
}

void HOLEWHACK::mg10MoveToward(ACTOR* actor, i32 t, i32 x, i32 y) {
    // Guards the division below; t = 1 goes the whole way.
    if (t < 1) t = 1;
    // 1024 / t in 1024ths; 64 bits, as a raw coordinate of a wide screen
    // times 1024 does not fit 32.
    const i64 f = 1048576 / (i64(t) * 1024);
    // A weighted mean of goal and present place. As t falls by one each tick, the shares 1/9, 1/8
    // and so on of what is left make nearly even steps: 90 px go by in about 10 px a tick. At t =
    // 1 the weight f is 1024, so the rounding lost on the way is made up and the piece lands
    // exactly.
    const i64 nx = (i64(x) * f + (1024 - f) * i64(actor->actGetXRaw())) >> 10;
    const i64 ny = (i64(y) * f + (1024 - f) * i64(actor->actGetYRaw())) >> 10;
    actor->actSetPosRaw(i32(nx), i32(ny));
}

void HOLEWHACK::mg10UpdateActor(ACTOR* actor) {
    // Property 0 holds the role in hammers, targets and the centre piece alike, and must stay
    // there for this switch to work.
    switch (mgProp(actor, 0)) {
    case MG10_ROLE_HUMAN_HAMMER: mg10UpdateHumanHammer(actor); break;
    case MG10_ROLE_CPU_HAMMER: mg10UpdateCpuHammer(actor); break;
    case MG10_ROLE_TARGET: mg10UpdateTarget(actor); break;
    case MG10_ROLE_CENTRE: mg10UpdateCentre(actor); break;
    default: break;
    }
}

void HOLEWHACK::mg10UpdateTarget(ACTOR* target) {
    const i32 i = mgProp(target, MG10_TARGET_HOME);
    if (i < 0 || i >= MG10_TARGETS) return;
    const MG10POINT& entry = g_apMg10EntryPoints[size_t(i)];
    const i32 state = mgProp(target, MG10_TARGET_STATE);
    // Handled before the countdown, which would otherwise alter the timer that carries the centre
    // mark.
    if (state == MG10_TARGET_HIT) {
        if (!mgAnimationDone(target)) return;
        // A target hit at the centre (timer -1) lets go of the centre claim:
        // tested before the wait's timer replaces it.
        if (mgProp(target, MG10_TARGET_TIMER) < 0) bMg10CentreClaimed_ = 0;
        target->actSetProperty(MG10_TARGET_STATE, MG10_TARGET_WAIT);
        target->actSetProperty(MG10_TARGET_TIMER, MG10_WAIT_TICKS);
        target->actSetPos(entry.iX_, entry.iY_);
        target->actSetAnimation(MG10_ANIM_TARGET);
        return;
    }
    // While the timer is above 0 the target moves or stands still; at 0 it changes state. A timer
    // of 10 therefore gives nine steps of movement, with the tenth tick for the change.
    target->actAddProperty(MG10_TARGET_TIMER, -1);
    const i32 t = mgProp(target, MG10_TARGET_TIMER);
    if (t > 0) {
        const MG10POINT* goal = state == MG10_TARGET_RISE        ? &g_apMg10HolePoints[size_t(i)]
                                : state == MG10_TARGET_TO_CENTRE ? &g_apMg10HolePoints[MG10_CENTRE_HOLE]
                                : state == MG10_TARGET_LEAVE     ? &entry
                                                                 : nullptr;
        if (goal) mg10MoveToward(target, t, goal->iX_ * 1024, goal->iY_ * 1024);
        return;
    }
    auto enter = [target](i32 next, i32 timer) {
        target->actSetProperty(MG10_TARGET_STATE, next);
        target->actSetProperty(MG10_TARGET_TIMER, timer);
    };
    switch (state) {
    case MG10_TARGET_WAIT:
        // A failed draw, or a centre piece that is away, starts the wait afresh with a new random
        // length.
        if (sysRandom(0, 10) > 5 && bMg10CentrePresent_) enter(MG10_TARGET_READY, sysRandom(10, 30));
        else enter(MG10_TARGET_WAIT, sysRandom(10, 30));
        break;
    case MG10_TARGET_READY: enter(MG10_TARGET_RISE, MG10_MOVE_TICKS); break;
    case MG10_TARGET_RISE: enter(MG10_TARGET_UP, MG10_UP_TICKS); break;
    case MG10_TARGET_UP:
        // The first target to finish its time up claims the centre, and the others go home while
        // the claim stands. Without it, several could stand on the centre at once.
        if (bMg10CentreClaimed_ || !bMg10CentrePresent_) {
            enter(MG10_TARGET_LEAVE, MG10_MOVE_TICKS);
        } else {
            bMg10CentreClaimed_ = 1;
            enter(MG10_TARGET_TO_CENTRE, MG10_MOVE_TICKS);
        }
        break;
    case MG10_TARGET_TO_CENTRE: enter(MG10_TARGET_AT_CENTRE, MG10_MOVE_TICKS); break;
    case MG10_TARGET_AT_CENTRE:
        // The steal.
        enter(MG10_TARGET_LEAVE, MG10_MOVE_TICKS);
        // The claim can go at once: until mg10UpdateCentre brings the piece back, its absence
        // keeps the other targets away.
        bMg10CentreClaimed_ = 0;
        bMg10CentrePresent_ = 0;
        break;
    case MG10_TARGET_LEAVE:
        enter(MG10_TARGET_WAIT, MG10_WAIT_TICKS);
        target->actSetProperty(MG10_TARGET_HOME_COPY, i);
        break;
    default: break;
    }
}

void HOLEWHACK::mg10UpdateCentre(ACTOR* centre) {
    // The animation test makes a steal count once: on the next tick the flag is still 0, but the
    // steal animation is already running.
    if (!bMg10CentrePresent_ && centre->actGetAnimation() == MG10_ANIM_CENTRE) {
        centre->actAddProperty(MG10_CENTRE_STEALS, 1);
        centre->actSetAnimation(MG10_ANIM_CENTRE_STEAL);
    }
    if (centre->actGetAnimation() == MG10_ANIM_CENTRE_STEAL && mgAnimationDone(centre)) {
        centre->actSetAnimation(MG10_ANIM_CENTRE);
        // Targets may come in and claim the centre again from here on.
        bMg10CentrePresent_ = 1;
    }
}

// --- computer hammers ----------------------------------------------------------------------------

void HOLEWHACK::mg10UpdateCpuHammer(ACTOR* hammer) {
    const i32 requested = mgProp(hammer, MG10_HAMMER_REQUEST);
    if (hammer->actGetAnimation() == MG10_ANIM_STRIKE) {
        if (mgAnimationDone(hammer)) {
            hammer->actSetAnimation(MG10_ANIM_HAMMER);
            hammer->actSetProperty(MG10_HAMMER_COUNTDOWN, MG10_CPU_WAIT);
            hammer->actSetProperty(MG10_HAMMER_STRUCK, -1);
        }
        return;
    }
    // With no request pending the hammer is still deciding. A decision only stores the hole, and
    // the strike follows on the hammer's next update, by which time the target may have moved on.
    if (requested < 0 || requested >= MG10_POINTS) {
        hammer->actAddProperty(MG10_HAMMER_COUNTDOWN, -1);
        // From 7, six ticks return here and the seventh gets to choose.
        if (mgProp(hammer, MG10_HAMMER_COUNTDOWN) > 0) return;
        hammer->actSetProperty(MG10_HAMMER_COUNTDOWN, MG10_CPU_WAIT);
        if (sysRandom(0, 1) != 0) return;
        bool candidate[MG10_POINTS] = {};
        bool any = false;
        for (i32 i = 0; i < MG10_TARGETS; ++i) {
            const ACTOR* target = mg10Target(i);
            if (mgProp(target, MG10_TARGET_STATE) == MG10_TARGET_AT_CENTRE) candidate[MG10_CENTRE_HOLE] = any = true;
            if (mg10IsTargetInHole(target)) candidate[i] = any = true;
        }
        // Must come before the draw below, which repeats until it finds a candidate and would
        // never end without one.
        if (!any) return;
        i32 h = sysRandom(0, 8);
        while (!candidate[h]) h = sysRandom(0, 8);
        hammer->actSetProperty(MG10_HAMMER_REQUEST, h);
        return;
    }
    // A computer hammer has player number 0 only in a demo, so in play the other two strike
    // silently.
    if (mgProp(hammer, MG10_HAMMER_PLAYER) == 0) game_.sndPlay(MG10_SOUND_STRIKE, SOUND_ONCE);
    hammer->actSetPos(g_apMg10HolePoints[size_t(requested)].iX_, g_apMg10HolePoints[size_t(requested)].iY_);
    hammer->actSetAnimation(MG10_ANIM_STRIKE);
    hammer->actSetProperty(MG10_HAMMER_STRUCK, requested);
    hammer->actSetProperty(MG10_HAMMER_COUNTDOWN, MG10_CPU_WAIT);
    // Without this the hammer would strike the same hole again as soon as the animation ended.
    hammer->actSetProperty(MG10_HAMMER_REQUEST, -1);
}
