// The shared helpers of the minigames: the wait on an animation.
#include "minigames/session/helpers.h"

#include "engine/spritebank.h"

bool mgAnimationDone(const ACTOR* actor) {
    if (!actor || actor->bAnimEnded_) return true;
    const SPRITEBANK* bank = actor->actGetBank();
    return !bank || !bank->sprHasStep(actor->actGetAnimation(), 0);
}
