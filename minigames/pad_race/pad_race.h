// Minigame 9, pad race: the three players race up a stepped tower of six
// floors. They walk along a floor and launch themselves from pads; every pad
// throws its user on an arc to a fixed landing point on another floor,
// drawn anew for each game as a random network of pads. The special pad
// throws to one of three targets, the top floor always for a boosted
// player. Places go by the order of arrival at the top; there is no clock.
#pragma once

#include "minigames/session/session.h"
#include "minigames/session/minigame.h"

#include <array>
#include <vector>

constexpr i32 MG9_FLOORS = 6;
constexpr i32 MG9_PADS = 14;          // pads in use
constexpr i32 MG9_PAD_ACTORS = 18;    // pad actors made
constexpr i32 MG9_STRIPS = 5;         // floor strips 0 .. 4 (floor 5 spans the screen)
constexpr i32 MG9_SPECIAL_PAD = 4;
constexpr i32 MG9_TOP_FLOOR = 0;
constexpr i32 MG9_BOTTOM_FLOOR = 5;
constexpr i32 MG9_NO_FLOOR = 6;       // target floor of a player that never launched
constexpr i32 MG9_ROUTE_MIN = 12;
constexpr i32 MG9_ROUTE_ROOM = 24;
constexpr i32 MG9_LAUNCH_HOLD = 7;    // frames a launched player is held hidden
constexpr i32 MG9_COOLDOWN = 7;       // frames a pad rests after a launch
constexpr i32 MG9_WALK_SPEED = 0x4000; // 16 px a frame, 22.10
constexpr i32 MG9_FALL_SPEED = 0x8000; // 32 px a frame, 22.10
constexpr i32 MG9_GROUND_H = 80;

// Directions of a pad's throw.
constexpr i32 MG9_DIR_UP = 0;
constexpr i32 MG9_DIR_LEFT = 2;
constexpr i32 MG9_DIR_RIGHT = 3;

// Pad states.
constexpr i32 MG9_PAD_IDLE = 0;
constexpr i32 MG9_PAD_OCCUPIED = 1;
constexpr i32 MG9_PAD_LAUNCHING = 2;

// Player states (the avatar's state byte).
constexpr i32 MG9_STATE_IDLE = 0;
constexpr i32 MG9_STATE_WALK = 1;
constexpr i32 MG9_STATE_FLY = 2;
constexpr i32 MG9_STATE_FALL = 3;
constexpr i32 MG9_STATE_FINISHED = 4;

constexpr u32 ACTOR_UFLAG_MG9_LEFT = 0x2;
constexpr u32 ACTOR_UFLAG_MG9_RIGHT = 0x4;

// Actor kinds: the players (a state hook each), the pads and the floors.
constexpr i32 ACTOR_KIND_MG9_HUMAN = 13;
constexpr i32 ACTOR_KIND_MG9_CPU = 14;
constexpr i32 ACTOR_KIND_MG9_PAD = 15;
constexpr i32 ACTOR_KIND_MG9_FLOOR = 16;

// A pad's properties.
enum : i32 {
    MG9_PAD_FLOOR = 0,
    MG9_PAD_USER = 1,       // the player standing at it or launched from it, -1 none
    MG9_PAD_LAND_X = 2,
    MG9_PAD_LAND_FLOOR = 3,
    MG9_PAD_LINK = 4,       // the pad whose floor it lands on
    MG9_PAD_DIR = 5,
    MG9_PAD_STATE = 6,
    MG9_PAD_COOLDOWN = 7,
    MG9_PAD_PROPS = 8,
};

// A player's properties (0 is not used).
enum : i32 {
    MG9_PROP_FLOOR = 1,        // current floor, -1 below the bottom floor
    MG9_PROP_TARGET_X = 2,
    MG9_PROP_TARGET_FLOOR = 3,
    MG9_PROP_PAD = 4,          // the pad it stands at, -1 none
    MG9_PROP_VX = 5,           // 22.10
    MG9_PROP_VY = 6,           // 22.10, positive downward
    MG9_PROP_GRAVITY = 7,
    MG9_PROP_HOLD = 8,         // frames of the launch hold left
    MG9_PROP_GOAL_PAD = 9,     // computer players and the demo: the pad walked to
    MG9_PROP_ROUTE_POS = 10,
    MG9_PROP_LAST_PAD = 11,
    MG9_PROPS = 12,
};

constexpr i32 MG9_BANK = 29;
constexpr i32 MG9_PICTURE = 28;

// Bank 29's animations.
enum : i32 {
    MG9_ANIM_PAD_SIZE = 0,
    MG9_ANIM_FLOOR_UNIT = 20,
    MG9_ANIM_STRIP_BASE = 19, // + the strip's units (3 .. 7)
    MG9_ANIM_GOAL = 27,
    MG9_ANIM_BACKDROP = 29,
};
// The avatars' animations.
constexpr i32 MG9_ANIM_IDLE = 1;
constexpr i32 MG9_ANIM_WALK_LEFT = 6;
constexpr i32 MG9_ANIM_WALK_RIGHT = 7;
constexpr i32 MG9_ANIM_FLIGHT = 29;

constexpr i32 MG9_SOUND_LAUNCH = 0x4012;
constexpr i32 MG9_SOUND_LAND = 0x4024;

constexpr u32 MG9_SKY = 0x094FC5;
constexpr u32 MG9_GROUND = 0xE4BE6F;

class PADRACE : public MINIGAME {
public:
    explicit PADRACE(GAME& game) : MINIGAME(game) {}

    void create() override;
    void load() override;
    void reset() override;
    void update(i32 ms) override;
    void render(CANVAS* canvas) override;
    void free() override;

    MGTOUCH touchLayout() const override;
    bool touchIconsHidden() const override;
    void touchHeld() override;

    // --- course and players ----------------------------------------------------
    // Measures the sizes the course is made of, clamping what the arithmetic
    // cannot use.
    void mg9MeasureSizes();
    void mg9LayoutCourse();
    void mg9DrawBackground();
    void mg9OnStateChange(ACTOR* actor, i32 state);
    void mg9HumanControl();
    bool mg9Launch(i32 player);
    void mg9MovePlayer(ACTOR* avatar);
    bool mg9CheckFloor(ACTOR* avatar);
    void mg9Land(ACTOR* avatar, i32 floor);
    void mg9UpdatePads();
    void mg9FinishPlayer(i32 player);
    void mg9SortDrawOrder();
    void mg9DrawPads(CANVAS* canvas);
    // The pad's animation for its state (launch: with offset o).
    i32 mg9PadAnim(i32 pad, i32 state, i32 o) const;
    // A flight that passed below its target floor falls on from there.
    void mg9MissFlight(ACTOR* avatar, i32 player);
    // The floor at or below pixel y (-1 below the bottom floor).
    i32 mg9FloorAt(i32 y) const;

    // --- network, routes, computer players ----------------------------------------
    bool mg9BuildNetwork();
    void mg9BuildLandingLists();
    bool mg9IsNetworkValid() const;
    // False when no route was found within the attempts allowed.
    bool mg9BuildRoutes();
    void mg9BuildCourseNetwork();
    void mg9CpuControl(i32 player);
    void mg9DemoControl();
    // Step 3 of the computer policy: walk to the goal pad or launch from it.
    void mg9WalkOrLaunch(i32 player, bool followRoute);
    i32 mg9RandomPadOf(i32 floor) const;

    ACTOR* mg9Avatar(i32 player) const { return session_.papMgAvatars_[player].get(); }
    ACTOR* mg9Pad(i32 pad) const { return papMg9Pads_[size_t(pad)].get(); }
    i32 mg9PadProp(i32 pad, i32 i) const;
    i32 mg9PadFloor(i32 pad) const { return mg9PadProp(pad, MG9_PAD_FLOOR); }
    i32 mg9PadX(i32 pad) const;
    i32 mg9FinishedCount() const;

    // --- members -----------------------------------------------------------------
    std::array<i32, MG9_FLOORS> paMg9PadsPerFloor_ = {};
    std::array<i32, MG9_FLOORS> paMg9FirstPad_ = {};
    i32 iMg9PadCount_ = 0;
    std::array<i32, MG9_FLOORS> paMg9FloorY_ = {};
    std::array<GAMEPTR<ACTOR>, MG9_PAD_ACTORS> papMg9Pads_;
    std::array<GAMEPTR<ACTOR>, MG9_STRIPS> papMg9Floors_;
    i32 iMg9FloorUnitW_ = 0;
    i32 iMg9FloorH_ = 0;
    i32 iMg9FloorGap_ = 0;
    i32 iMg9PadW_ = 0;
    i32 iMg9PadH_ = 0;
    i32 iMg9TopLaunches_ = 0;
    std::array<i32, 3> paMg9FinishOrder_ = {-1, -1, -1};
    i32 iMg9FloorCount_ = 0;
    std::array<i32, MG9_FLOORS> paMg9FloorLeft_ = {};
    std::array<i32, MG9_FLOORS> paMg9FloorWidth_ = {};
    std::array<i32, MG9_FLOORS> paMg9FloorIds_ = {};
    std::array<i32, 3> paMg9SpecialFloors_ = {};
    std::array<i32, 3> paMg9SpecialX_ = {};
    i32 iMg9SpecialChoice_ = 0;
    std::array<i32, MG9_FLOORS> paMg9LandingCounts_ = {};
    std::array<std::vector<i32>, MG9_FLOORS> papMg9LandingLists_;
    std::array<i32, 3> paMg9RouteLen_ = {};
    std::array<std::vector<i32>, 3> papMg9Routes_;
    GAMEPTR<ACTOR> pMg9BoostMarker_;
    // The avatar width A, the size of the screen the background was made for.
    i32 iMg9AvatarW_ = 0;
    i32 iMg9BackW_ = 0;
    i32 iMg9BackH_ = 0;
    // Which pads the last network build put in its chain (the tests read it).
    std::array<u8, MG9_PADS> abMg9ChainPad_ = {};
};
