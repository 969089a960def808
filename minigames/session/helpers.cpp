// The shared helpers of the minigames: the wait on an animation and the
// update of actor kind 23.
#include "minigames/session/helpers.h"

#include "engine/spritebank.h"
#include "engine/sysmath.h"
#include "minigames/ring_throw/ring_throw.h"

namespace {

// A knocked-off marker: straight out at its speed until it leaves the screen.
void updateFlyer(ACTOR* a) {
    if (mgProp(a, MG4_FL_ACTIVE) == 0) return;
    a->actMoveX(mgProp(a, MG4_FL_VX));
    a->actMoveY(mgProp(a, MG4_FL_VY));
    const GAME* game = gameInstance();
    const i64 right = i64(game ? game->iScreenW_ : 0) * 1024;
    if (a->actGetXRaw() < 0 || a->actGetXRaw() > right || a->actGetYRaw() < 0) a->actSetProperty(MG4_FL_ACTIVE, 0);
}

// A boost's projectile on half an ellipse from its start to its target's x.
void updateProjectile(ACTOR* a) {
    const i32 sx = mgProp(a, MG4_PR_START_X), sy = mgProp(a, MG4_PR_START_Y);
    const i32 h = (sx - mgProp(a, MG4_PR_TARGET_X)) / 2;
    a->actAddProperty(MG4_PR_ANGLE, 10);
    const i32 angle = mgProp(a, MG4_PR_ANGLE);
    a->actSetPosRaw(i32(i64(sx - h) * 1024 + i64(h) * sysCos(angle)), i32(i64(sy) * 1024 - i64(sy) * sysSin(angle)));
}

} // namespace

bool mgAnimationDone(const ACTOR* actor) {
    if (!actor || actor->bAnimEnded_) return true;
    const SPRITEBANK* bank = actor->actGetBank();
    return !bank || !bank->sprHasStep(actor->actGetAnimation(), 0);
}

void mg4UpdateActor(void* minigame, ACTOR* actor) {
    if (!actor) return;
    const i32 role = mgProp(actor, 0);
    switch (role) {
    case MG4_ROLE_BASE: return;
    case MG4_ROLE_FLYER: updateFlyer(actor); return;
    case MG4_ROLE_PROJECTILE: updateProjectile(actor); return;
    default: break;
    }
    if (role < 0 || role > MG4_ROLE_THROW || mgProp(actor, 1) != MG4_STATION_THROW) return;
    if (RINGTHROW* mg = dynamic_cast<RINGTHROW*>(static_cast<MINIGAME*>(minigame))) mg->mg4UpdateThrowing(actor);
}
