// The update of actor kind 23: the ring throw's stations, pieces, bases,
// flyers and projectiles, told apart by their property 0 (the role). The
// wheel grab's human has the same kind; its properties (0 its grab state
// 0 .. 3, 1 its angle on the wheel, never 1) leave it untouched, so this
// update needs no ring throw to be loaded.
#pragma once

#include "engine/actor.h"

// Roles (property 0).
enum : i32 {
    MG4_ROLE_STATION_LAST = 2, // 0, 1, 2: the station of that player
    MG4_ROLE_THROW = 3,
    MG4_ROLE_BASE = 4,
    MG4_ROLE_FLYER = 5,
    MG4_ROLE_PROJECTILE = 6,
};

// Property 1 of stations and pieces: the state type of the last change.
enum : i32 {
    MG4_STATION_IDLE = 0,
    MG4_STATION_THROW = 1,
    MG4_STATION_BOOST = 3,
};

void mg4UpdateActor(ACTOR* actor);

// A wait on the actor's animation is over: it has ended, or it can never end
// (a looping animation that came round once, or none the bank has), so a
// game on bad data goes on instead of waiting for ever.
bool mgAnimationDone(const ACTOR* actor);
