// The roles of the ring throw's actors of kind 23 (ACTOR_KIND_MG4_PIECE,
// minigames/session/helpers.h), told apart by their property 0.
#pragma once

#include "minigames/session/helpers.h"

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
