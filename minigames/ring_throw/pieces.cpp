// The ring throw's actors: stations, bases, thrown pieces, flyers and
// projectiles, their set-up and state changes.
#include "minigames/session/session.h"
#include "minigames/ring_throw/ring_throw.h"
#include "minigames/session/helpers.h"

#include "engine/spritebank.h"
#include "engine/sysmath.h"

// --- set-up ----------------------------------------------------------------------------

void RINGTHROW::mg4InitStation(ACTOR* station, i32 p, i32 index, i32 x, i32 y) {
    station->actAllocProperties(MG4_ST_COUNT);
    // The player number doubles as the actor's role, which mg4UpdateActor and mg4SetStationState
    // read from property 0, so it has to stay within 0 to 2.
    station->actSetProperty(MG4_ST_PLAYER, p);
    station->actSetProperty(MG4_ST_INDEX, index);
    station->actSetProperty(MG4_ST_STATE, MG4_STATION_IDLE);
    station->actSetProperty(MG4_ST_SCORE, 0);
    station->actSetProperty(MG4_ST_THROWS, MG4_ROUNDS);
    station->actSetProperty(MG4_ST_BOOST_THROWS, MG4_THROWS);
    // For a computer player this is the number of throws left at which it uses its boost, and -1
    // means no boost. A draw of 4 takes effect once MG4_ST_THROWS has fallen from 10 to 4, at the
    // start of its seventh turn. The human starts at -1 and gets another value only on using a
    // boost.
    i32 boost = -1;
    if (p != 0 && !session_.mgIsDemo() && session_.mgHasPCookie(p)) boost = sysRandom(2, 6);
    station->actSetProperty(MG4_ST_BOOST, boost);
    station->actSetAnimation(ACTOR_ANIM_NONE);
    station->actSetAnimation(MG4_ANIM_REST);
    if (p != 0) station->actSetSkin(game_.gamePlayerCharacterRow(p)[CHAR_SKIN]);
    station->actSetPos(x, y);
}

void RINGTHROW::mg4InitBase(ACTOR* base, i32 x, i32 y) {
    base->actAllocProperties(2);
    base->actSetProperty(0, MG4_ROLE_BASE);
    base->actSetAnimation(ACTOR_ANIM_NONE);
    base->actSetAnimation(MG4_ANIM_BASE);
    base->actSetPos(x, y);
}

void RINGTHROW::mg4InitThrow(ACTOR* piece, i32 k, i32 x, i32 y) {
    piece->actAllocProperties(MG4_PC_COUNT);
    piece->actSetProperty(0, MG4_ROLE_THROW);
    piece->actSetProperty(1, MG4_STATION_IDLE);
    piece->actSetProperty(MG4_PC_STATION, k);
    piece->actSetProperty(MG4_PC_ANGLE, 0);
    piece->actSetProperty(MG4_PC_FLYING, 0);
    piece->actSetProperty(MG4_PC_A, 0);
    piece->actSetProperty(MG4_PC_B, 0);
    i32 dx = 0, dy = 0;
    // The hand's offset from the base comes from the first piece of MG4_FRAME_HAND. Station 1
    // mirrors it, so an offset of 12 becomes -12 there. Without a bank both offsets stay 0 and
    // flights start at the base position.
    if (const SPRITEBANK* bank = mg4Bank()) {
        dx = bank->sprGetPieceX(MG4_FRAME_HAND, 0) - bank->sprGetFrameAnchorX(MG4_FRAME_HAND);
        dy = bank->sprGetPieceY(MG4_FRAME_HAND, 0) - bank->sprGetFrameAnchorY(MG4_FRAME_HAND);
    }
    piece->actSetProperty(MG4_PC_HAND_X, k == 1 ? -dx : dx);
    piece->actSetProperty(MG4_PC_HAND_Y, dy);
    piece->actSetAnimation(ACTOR_ANIM_NONE);
    piece->actSetPos(x, y);
}

// The splash is set up here too. With MG4_FL_ACTIVE at 0 updateFlyer does not move the actor, so
// the splash stays where mg4UpdateThrowing puts it.
void RINGTHROW::mg4InitFlyer(ACTOR* actor) {
    actor->actAllocProperties(MG4_FL_COUNT);
    actor->actSetProperty(MG4_FL_VX, 0);
    actor->actSetProperty(MG4_FL_VY, 0);
    actor->actSetProperty(MG4_FL_ACTIVE, 0);
    actor->actSetProperty(0, MG4_ROLE_FLYER);
    actor->actSetAnimation(ACTOR_ANIM_NONE);
}

// Writes a complete flight, so the same actor can be launched again from angle 0 at each boost. It
// also shows the projectile, which is why reset() hides it afterwards.
void RINGTHROW::mg4InitProjectile(ACTOR* actor, i32 side, i32 sx, i32 sy, i32 tx, i32 ty) {
    actor->actAllocProperties(MG4_PR_COUNT);
    actor->actSetProperty(0, MG4_ROLE_PROJECTILE);
    actor->actSetProperty(MG4_PR_SIDE, side);
    actor->actSetProperty(MG4_PR_TARGET_X, tx);
    actor->actSetProperty(MG4_PR_TARGET_Y, ty);
    actor->actSetProperty(MG4_PR_START_X, sx);
    actor->actSetProperty(MG4_PR_START_Y, sy);
    actor->actSetProperty(MG4_PR_ANGLE, 0);
    actor->actSetAnimation(ACTOR_ANIM_NONE);
    actor->actSetAnimation(MG4_ANIM_PROJECTILE);
    actor->actSetPos(sx, sy);
}

// --- state changes ----------------------------------------------------------------------

void RINGTHROW::mg4StartFlight(ACTOR* piece) {
    const i32 k = mgProp(piece, MG4_PC_STATION);
    // The landing point is relative to the field while the hand's position is on the screen, hence
    // the field offsets below. A is half the signed horizontal distance: a start at x 100 and a
    // target at 40 give A = 30 and a centre at 70, so half a turn would end at 40. A target to the
    // right of the hand gives a negative A.
    const MG4POINT land = mg4LandPoint(byMg4Ring_, k);
    piece->actSetProperty(MG4_PC_ANGLE, 0);
    piece->actSetProperty(MG4_PC_FLYING, 1);
    piece->actSetAnimation(MG4_ANIM_FLIGHT + k);
    const MG4POINT& base = paMg4BasePos_[k];
    const i32 sx = base.x + mgProp(piece, MG4_PC_HAND_X), sy = base.y + mgProp(piece, MG4_PC_HAND_Y);
    piece->actSetPos(sx, sy);
    piece->actSetProperty(MG4_PC_A, (sx - mg4FieldX() - land.x) / 2);
    piece->actSetProperty(MG4_PC_B, sy - mg4FieldY() - land.y);
}

void RINGTHROW::mg4SetStationState(ACTOR* actor, i32 type) {
    // Stored before the role is looked at, because mg4UpdateActor advances stations and pieces
    // only while this is MG4_STATION_THROW.
    actor->actSetProperty(1, type);
    const i32 role = mgProp(actor, 0);
    if (role < 0) return;
    const bool station = role <= MG4_ROLE_STATION_LAST;
    if (type == MG4_STATION_IDLE) {
        if (station) {
            actor->actSetAnimation(MG4_ANIM_REST);
        } else if (role == MG4_ROLE_THROW) {
            actor->actSetProperty(MG4_PC_ANGLE, 0);
            actor->actSetProperty(MG4_PC_FLYING, 0);
            actor->actSetAnimation(ACTOR_ANIM_NONE);
            // The unsigned remainder keeps the index within 0 to 2 even for a negative station: -1
            // turns into the largest size_t, which leaves 0.
            const MG4POINT& base = paMg4BasePos_[size_t(mgProp(actor, MG4_PC_STATION)) % 3];
            actor->actSetPos(base.x, base.y);
        }
    } else if (type == MG4_STATION_THROW) {
        if (station) {
            actor->actSetAnimation(MG4_ANIM_THROW);
            game_.sndPlay(MG4_SOUND_THROW, SOUND_ONCE);
        } else if (role == MG4_ROLE_THROW) {
            mg4StartFlight(actor);
        }
    } else if (type == MG4_STATION_BOOST && role == 0) {
        // For the human the value only has to differ from -1 to mark a running boost. It survives
        // mg4AllIdle, which resets the state but not this property.
        actor->actSetProperty(MG4_ST_BOOST, 1);
    }
}

void RINGTHROW::mg4LaunchProjectiles() {
    const i32 b = iMg4Booster_;
    if (b < 0 || b > 2) return;
    // Picks the two rivals in ascending order: booster 0 aims at 1 and 2, booster 1 at 0 and 2,
    // booster 2 at 0 and 1.
    const i32 t0 = b == 0 ? 1 : 0, t1 = b == 2 ? 1 : 2;
    const i32 side1 = b == 0 ? 1 : -1;
    const MG4POINT& from = paMg4StationPos_[b];
    if (ACTOR* p = papMg4Projectiles_[0].get())
        mg4InitProjectile(p, -1, from.x, from.y, paMg4StationPos_[t0].x, paMg4StationPos_[t0].y);
    if (ACTOR* p = papMg4Projectiles_[1].get())
        mg4InitProjectile(p, side1, from.x, from.y, paMg4StationPos_[t1].x, paMg4StationPos_[t1].y);
}

// The raw height is in 1/1024 pixels, so the start height is scaled to match. From a start at y
// 200 the projectile is back at 200 at 180 degrees and counts as down at 190, at about y 235.
// Hidden projectiles never count.
bool mg4HasCrossedTarget(const ACTOR* projectile) {
    if (!projectile || mgProp(projectile, 0) != MG4_ROLE_PROJECTILE || projectile->actGetAnimation() == ACTOR_ANIM_NONE)
        return false;
    // A projectile that went a whole turn round (a start at or above the top
    // of the screen never comes down below it) counts as down.
    return i64(projectile->actGetYRaw()) > i64(mgProp(projectile, MG4_PR_START_Y)) * 1024 ||
           mgProp(projectile, MG4_PR_ANGLE) >= 360;
}

namespace {

// A knocked-off marker: straight out at its speed until it leaves the
// screen of that width.
void updateFlyer(ACTOR* a, i32 screenW) {
    if (mgProp(a, MG4_FL_ACTIVE) == 0) return;
    a->actMoveX(mgProp(a, MG4_FL_VX));
    a->actMoveY(mgProp(a, MG4_FL_VY));
    const i64 right = i64(screenW) * 1024;
    // The bottom edge needs no test because mg4StartFlyer gives flyers an upward speed. Clearing
    // the flag makes the actor available to mg4StartFlyer again.
    if (a->actGetXRaw() < 0 || a->actGetXRaw() > right || a->actGetYRaw() < 0) a->actSetProperty(MG4_FL_ACTIVE, 0);
}

// A boost's projectile on half an ellipse from its start to its target's x.
void updateProjectile(ACTOR* a) {
    const i32 sx = mgProp(a, MG4_PR_START_X), sy = mgProp(a, MG4_PR_START_Y);
    // Half the signed distance, so the centre is sx - h: from 300 to 100, h is 100 and the centre
    // 200, giving x 300 at 0 degrees and 100 at 180. The start height serves as the vertical half
    // axis, so the top of the arc touches y 0.
    const i32 h = (sx - mgProp(a, MG4_PR_TARGET_X)) / 2;
    a->actAddProperty(MG4_PR_ANGLE, 10);
    const i32 angle = mgProp(a, MG4_PR_ANGLE);
    a->actSetPosRaw(i32(i64(sx - h) * 1024 + i64(h) * sysCos(angle)), i32(i64(sy) * 1024 - i64(sy) * sysSin(angle)));
}

} // namespace

void RINGTHROW::mg4UpdateActor(ACTOR* actor) {
    if (!actor) return;
    const i32 role = mgProp(actor, 0);
    switch (role) {
    case MG4_ROLE_BASE: return;
    case MG4_ROLE_FLYER: updateFlyer(actor, game_.iScreenW_); return;
    case MG4_ROLE_PROJECTILE: updateProjectile(actor); return;
    default: break;
    }
    // Only stations and thrown pieces have a throw to advance, and idle ones stay untouched.
    if (role < 0 || role > MG4_ROLE_THROW || mgProp(actor, 1) != MG4_STATION_THROW) return;
    mg4UpdateThrowing(actor);
}

void RINGTHROW::mg4UpdateThrowing(ACTOR* actor) {
    const i32 role = mgProp(actor, 0);
    if (role <= MG4_ROLE_STATION_LAST) {
        // The station's animation ends on its own clock; the round waits for the piece, not for
        // this.
        if (mgAnimationDone(actor)) mg4SetStationState(actor, MG4_STATION_IDLE);
        return;
    }
    const i32 k = mgProp(actor, MG4_PC_STATION);
    if (k < 0 || k > 2) return;
    const i32 a = mgProp(actor, MG4_PC_A), b = mgProp(actor, MG4_PC_B);
    const MG4POINT land = mg4LandPoint(byMg4Ring_, k);
    const i32 tx = mg4FieldX() + land.x, ty = mg4FieldY() + land.y;
    actor->actAddProperty(MG4_PC_ANGLE, 10);
    const i32 theta = mgProp(actor, MG4_PC_ANGLE);
    const i64 ox = i64(a) * sysCos(theta);
    const MG4POINT& base = paMg4BasePos_[k];
    const i64 rawY = i64(base.y) * 1024 - i64(b) * sysSin(theta);
    actor->actSetPosRaw(i32(i64(base.x + mgProp(actor, MG4_PC_HAND_X) - a) * 1024 + ox), i32(rawY));
    // Tells whether the piece is beyond the ellipse's centre. Stations 0 and 2 throw with a
    // positive A, station 1 with a negative one, so the sign to look for differs: A = 30 at 120
    // degrees gives ox of about -15 * 1024, which is past. Without this test a piece still rising
    // from below its target would count as landed.
    const bool past = k != 1 ? ox < 0 : ox > 0;
    // A flight that cannot come down on its target (a target below the hand,
    // on bad data) ends three quarters round, behind the target's x.
    if ((past && rawY > i64(ty) * 1024) || theta >= 270) {
        // This flag is what mg4UpdateHumanThrow and mg4UpdateCpuThrow wait for before they place
        // the marker.
        actor->actSetProperty(MG4_PC_FLYING, 0);
        if (pMg4Splash_) {
            pMg4Splash_->actSetAnimation(ACTOR_ANIM_NONE);
            pMg4Splash_->actSetAnimation(MG4_ANIM_SPLASH);
            pMg4Splash_->actSetPos(tx, ty);
        }
        game_.sndPlay(MG4_SOUND_SPLASH, SOUND_ONCE);
    }
}
