// Minigame 6, arena catch: on a checkerboard arena seen from above, five
// objects at a time fall onto marked landing points, bounce once and burst.
// A player standing still under a low object catches it; every eleventh is
// special and stuns unless its catcher is boosted. The human walks with the
// keys or the stylus and dashes with a double press; players who run into
// each other are bumped; the computer players run for objects by distance.
// After 45 seconds the places go by catches.
#pragma once

#include "minigames/session/session.h"
#include "minigames/session/helpers.h"
#include "minigames/session/minigame.h"

#include <array>

// The objects' kind (no kind logic: the minigame moves them).
// Actor kinds: the avatars (a state hook each) and the objects.
constexpr i32 ACTOR_KIND_MG6_HUMAN = 10;
constexpr i32 ACTOR_KIND_MG6_CPU = 11;
constexpr i32 ACTOR_KIND_MG6_OBJECT = 12;

constexpr i32 MG6_OBJECTS = 5;
constexpr i32 MG6_EFFECTS = 11;      // 0..2 the players' companions, 3..10 short effects
constexpr i32 MG6_FIRST_POOL_EFFECT = 3;

// Movement requests of a tick, in the avatar's user flags.
enum : u32 {
    ACTOR_UFLAG_MG6_UP = 0x2,
    ACTOR_UFLAG_MG6_DOWN = 0x4,
    ACTOR_UFLAG_MG6_LEFT = 0x8,
    ACTOR_UFLAG_MG6_RIGHT = 0x10,
};

// Avatar properties.
enum : i32 {
    MG6_PROP_SPAWN_CELL = 0, // column, row, the same pair again (0..3)
    MG6_PROP_PREV_X = 4,     // raw position at the start of the tick
    MG6_PROP_PREV_Y = 5,
    MG6_PROP_TARGET = 6,      // computer: the object it runs for, -1 none
    MG6_PROP_TARGET_PICK = 7, // computer: the how-many-th nearest object, 0..4
    MG6_PROP_SPEED = 8,       // raw units a tick
    MG6_PROP_EFFECT = 9,      // 2 while the boost runs
    MG6_PROP_EFFECT_TICKS = 10, // until the boost ends, -1 idle
    MG6_PROP_BUMP_TICKS = 11,
    MG6_PROP_ANIM_BASE = 12,
    MG6_PROP_CATCHES = 13,
    MG6_PROP_DIR = 14,        // 0 up, 1 down, 2 left, 3 right
    MG6_PROP_BODY_W = 15,
    MG6_PROP_BODY_H = 16,
    MG6_PROP_REACH = 17,      // how high above its landing point an object can be caught
    MG6_PROP_DASH_START = 18, // y (up, down) or x (left, right) in pixels
    MG6_PROP_BOOST_AT = 19,   // computer: boosts once the clock is below, -1 used
    MG6_PROP_GOAL_X = 20,     // the human's stylus goal in pixels, -1 none
    MG6_PROP_GOAL_Y = 21,
    MG6_PROP_STUCK = 22,      // computer: blocked decisions in a row
    MG6_PROP_COUNT = 23,
};

// Avatar states.
enum : i32 {
    MG6_STATE_IDLE = 0,
    MG6_STATE_BUMPED = 1,
    MG6_STATE_STUNNED = 2,
    MG6_STATE_WALK = 3,
    MG6_STATE_DASH = 4,
    MG6_STATE_CATCH = 5,
};

// Object properties.
enum : i32 {
    MG6_OBJ_SPEED = 2,    // raw units a tick, negative rising
    MG6_OBJ_START_Y = 3,  // where it appeared (pixels)
    MG6_OBJ_GROUND_Y = 4, // its landing point (pixels)
    MG6_OBJ_BOUNCES = 5,  // -1 a free slot, 0 falling, 1 after the bounce
    MG6_OBJ_SPECIAL = 7,
    MG6_OBJ_PROP_COUNT = 9,
};

// Object states.
enum : i32 {
    MG6_OBJ_APPEARING = 0,
    MG6_OBJ_FALLING = 1,
};

class ARENACATCH : public MINIGAME {
public:
    explicit ARENACATCH(GAME& game) : MINIGAME(game) {}

    void create() override;
    void load() override;
    void reset() override;
    void update(i32 ms) override;
    void render(CANVAS* canvas) override;
    void free() override;

    // The play layout is the common zones alone (the default): the human
    // follows the stylus wherever it touches outside them.

    // The avatars' state hook: runs before a new state is stored.
    void mg6OnStateChange(ACTOR* avatar, i32 state);

    i32 iMg6ArenaW_ = 0, iMg6ArenaH_ = 0;
    i32 iMg6Cols_ = 0, iMg6Rows_ = 0;
    i32 iMg6CellW_ = 0, iMg6CellH_ = 0;
    i32 iMg6Left_ = 0, iMg6Right_ = 0, iMg6Top_ = 0, iMg6Bottom_ = 0;
    i32 iMg6ShadowSteps_ = 0;
    i32 iMg6ObjectCount_ = 0;
    std::array<GAMEPTR<ACTOR>, MG6_OBJECTS> papMg6Objects_;
    std::array<GAMEPTR<ACTOR>, MG6_EFFECTS> papMg6Effects_;
    i32 iMg6ArenaShift_ = 0;
    i32 iMg6SinceSpecial_ = 0;
    u8 bMg6Moved_ = 0;

    // --- the arena and the objects ---------------------------------------------
    void mg6Layout();
    void mg6ResetScores();
    bool mg6SpawnObject();
    void mg6RemoveObject(i32 i);
    void mg6UpdateObjects();
    void mg6CheckCatch(i32 p);
    void mg6SpawnEffect(i32 anim, i32 x, i32 y);
    void mg6UpdateEffects();
    void mg6DrawArena();
    void mg6DrawObjects(CANVAS* canvas, bool shadows);
    void mg6DrawPanels(CANVAS* canvas);
    // The step of an object's fall and of its shadow: how far it has come
    // down from where it appeared, within 0 .. steps - 1.
    i32 mg6FallStep(const ACTOR* object, i32 steps) const;

    // --- the players ---------------------------------------------------------------
    void mg6SpawnPlayer(i32 p);
    bool mg6CanAct(i32 p);
    void mg6ControlHuman(i32 p);
    void mg6ThinkCpu(i32 p);
    void mg6Move(i32 p);
    void mg6MoveBack(i32 p);
    void mg6MoveAndClamp(i32 p);
    i32 mg6FindBump(i32 p) const;
    void mg6ResolveBump(i32 p);
    i32 mg6FindObject(i32 x, i32 y, i32 pick) const;
    bool mg6RaiseTargetPick(i32 p);
    void mg6ResetTarget(i32 p);
    void mg6UseBoost(i32 p);
    void mg6UpdateBoostTimer(i32 p);

    ACTOR* avatar(i32 p) const { return session_.papMgAvatars_[p].get(); }
    ACTOR* object(i32 i) const { return papMg6Objects_[size_t(i)].get(); }
    bool inPlay(i32 i) const { return object(i)->actGetProperty(MG6_OBJ_BOUNCES) != -1; }
    i32 prop(i32 p, i32 i) const { return mgProp(avatar(p), i); }
    void setProp(i32 p, i32 i, i32 v) { avatar(p)->actSetProperty(i, v); }
    // The avatar's animation: base + n.
    void mg6SetAnim(i32 p, i32 n) { avatar(p)->actSetAnimation(prop(p, MG6_PROP_ANIM_BASE) + n); }
    // Steering toward a point in pixels: adds the request bits of each axis
    // more than half a move away; the direction of the last, -1 none.
    i32 mg6SteerTo(i32 p, i32 targetX, i32 targetY);
    void mg6FinishByCatches();
};
