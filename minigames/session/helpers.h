// What several minigames share: reading an actor's property, the wait on an
// animation, and actor kind 23, the kind of the ring throw's pieces that the
// wheel grab's human has too.
#pragma once

#include "engine/actor.h"
#include "engine/types.h"

// Property i of an actor; 0 when there is no actor.
inline i32 mgProp(const ACTOR* actor, i32 i) { return actor ? actor->actGetProperty(i) : 0; }

// A wait on the actor's animation is over: it has ended, or it can never end
// (a looping animation that came round once, or none the bank has), so a
// game on bad data goes on instead of waiting for ever.
bool mgAnimationDone(const ACTOR* actor);

// Kind 23: the ring throw's stations, pieces, bases, flyers and
// projectiles, and the wheel grab's human. Each minigame registers its own
// update for it: the ring throw's (RINGTHROW::mg4UpdateActor) moves its
// actors by their role; the wheel grab registers none, so the human is left
// as it is.
constexpr i32 ACTOR_KIND_MG4_PIECE = 23;
