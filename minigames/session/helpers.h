// What several minigames share: reading an actor's property, the wait on an
// animation, and the update of actor kind 23, the kind of the ring throw's
// pieces that the wheel grab's human has too.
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
// projectiles, told apart by their property 0 (the role), and the wheel
// grab's human. The human's properties (0 its grab state 0 .. 3, 1 its
// angle on the wheel, never 1) leave it untouched, so the update needs no
// ring throw to be running.
constexpr i32 ACTOR_KIND_MG4_PIECE = 23;
void mg4UpdateActor(void* minigame, ACTOR* actor);
