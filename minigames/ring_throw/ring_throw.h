// Minigame 4, ring throw: four rings turn in the middle of the screen; in
// each of ten rounds player 1, player 2 and the human throw a piece onto a
// ring. The human picks the ring with a swinging meter, the computer players
// at random. A piece becomes a marker that turns with its ring and knocks
// off the markers close to where it lands. Markers score by their ring (1 to
// 4); a boost gives three throws in a round and sends a projectile at each
// rival. After the tenth round the places go by score.
#pragma once

#include "minigames/ring_throw/pieces.h"
#include "minigames/session/minigame.h"

#include <array>

constexpr i32 MG4_BANK = 19;
constexpr i32 MG4_PICTURE = 18;
constexpr i32 MG4_PROJECTILE_BANK = BANK_MG_CHARS;
constexpr i32 MG4_RINGS = 4;
constexpr i32 MG4_MAX_MARKERS = 150;
constexpr i32 MG4_MAX_SLOTS = 50;
constexpr i32 MG4_MAX_POINTS = MG4_MAX_SLOTS / 2;
constexpr i32 MG4_ROUNDS = 10;
constexpr i32 MG4_END_DELAY = 32;
constexpr i32 MG4_THROWS = 3; // throws of a boosted turn

// Round states.
enum : u8 {
    MG4_ROUND_AIM = 0,
    MG4_ROUND_HUMAN_THROW = 1,
    MG4_ROUND_CPU_THROW = 2,
    MG4_ROUND_END = 3,
    MG4_ROUND_BOOST = 4,
    MG4_ROUND_WAIT = 5,
};

constexpr i32 MG4_METER_LIMITS[4] = {1, 3, 5, 8};
constexpr i32 MG4_METER_RINGS[4] = {3, 2, 1, 0};
constexpr i32 MG4_RING_WEIGHTS[MG4_RINGS] = {1, 2, 3, 4};
struct MG4RANGE {
    i32 lo, hi;
};
// Slots of each ring whose markers are drawn behind the ring's front.
constexpr MG4RANGE MG4_BACK_RANGES[MG4_RINGS] = {{6, 20}, {4, 12}, {3, 9}, {0, 0}};

// Station properties.
enum : i32 {
    MG4_ST_PLAYER = 0,
    MG4_ST_STATE = 1,
    MG4_ST_INDEX = 2,
    MG4_ST_SCORE = 3,
    MG4_ST_THROWS = 4,
    MG4_ST_BOOST_THROWS = 5,
    MG4_ST_BOOST = 6,
    MG4_ST_COUNT = 7,
};
// Piece properties.
enum : i32 {
    MG4_PC_ANGLE = 2,
    MG4_PC_FLYING = 3,
    MG4_PC_STATION = 4,
    MG4_PC_A = 5,
    MG4_PC_B = 6,
    MG4_PC_HAND_X = 7,
    MG4_PC_HAND_Y = 8,
    MG4_PC_COUNT = 9,
};
// Flyer properties.
enum : i32 {
    MG4_FL_ACTIVE = 2,
    MG4_FL_VX = 3,
    MG4_FL_VY = 4,
    MG4_FL_COUNT = 5,
};
// Projectile properties.
enum : i32 {
    MG4_PR_SIDE = 2,
    MG4_PR_TARGET_X = 3,
    MG4_PR_TARGET_Y = 4,
    MG4_PR_START_X = 5,
    MG4_PR_START_Y = 6,
    MG4_PR_ANGLE = 7,
    MG4_PR_COUNT = 8,
};

// Bank 19's frames and animations.
enum : i32 {
    MG4_FRAME_LAYOUT = 0,
    MG4_FRAME_FIELD = 1,
    MG4_FRAME_RING_FRONT = 5,   // + ring 0 .. 2
    MG4_FRAME_HAND = 9,
    MG4_FRAME_MARKER = 16,      // + player
    MG4_FRAME_SLOTS = 19,       // + ring
    MG4_FRAME_ELLIPSE = 23,     // + ring
    MG4_FRAME_METER = 27,
    MG4_FRAME_METER_FILL = 28,
    MG4_FRAME_DECORATION = 38,  // + 0 / 1 for rings 0 .. 2
    MG4_FRAME_DECORATION_INNER = 40, // + 0 / 1 for ring 3
    MG4_ANIM_BASE = 1,          // 1 stations 0 and 2, 2 station 1; 3 and 4 throwing
    MG4_ANIM_READY = 5,         // + station
    MG4_ANIM_FLIGHT = 8,        // + player
    MG4_ANIM_SPLASH = 11,
};
// The characters' animations.
enum : i32 {
    MG4_ANIM_REST = 20,
    MG4_ANIM_THROW = 21,
    MG4_ANIM_HIT = 15,
    MG4_ANIM_WIND_UP = 50,
    MG4_ANIM_BOOST_THROW = 51,
    MG4_ANIM_PROJECTILE = 52,
};

constexpr i32 MG4_SOUND_THROW = 0x400A;
constexpr i32 MG4_SOUND_SPLASH = 0x4021;

struct MG4POINT {
    i32 x = 0, y = 0;
};
struct MG4MARKER {
    i32 owner = -1; // player 0 .. 2, -1 free
    i32 pos = 0;    // in slots, 22.10
};
struct MG4POINT16 {
    s16 x = 0, y = 0;
};

// The projectile has come down below its start height (or gone a whole turn
// round, which a start at the top of the screen needs).
bool mg4HasCrossedTarget(const ACTOR* projectile);

class RINGTHROW : public MINIGAME {
public:
    explicit RINGTHROW(GAME& game) : MINIGAME(game) {}

    void create() override;
    void load() override;
    void reset() override;
    void update(i32 ms) override;
    void render(CANVAS* canvas) override;
    void free() override;

    MGTOUCH touchLayout() const override;
    bool touchIconsHidden() const override;

    // --- rules (ring_throw.cpp) ---------------------------------------------------
    void mg4SetRoundState(u8 state);
    void mg4AllIdle();
    void mg4UpdateRound();
    void mg4UpdateAim();
    void mg4UpdateHumanThrow();
    void mg4UpdateCpuThrow();
    void mg4UpdateBoost();
    void mg4UpdateWait();
    void mg4UpdateEnd();
    void mg4UpdateMeter();
    void mg4LandMarker(i32 thrower, i32 ring);
    void mg4UpdateScores();
    void mg4HitTargets();
    // Starts a knocked-off marker of that owner flying from point m.
    bool mg4StartFlyer(i32 owner, MG4POINT m);
    i32 mg4Score(i32 player) const;

    // --- actors (pieces.cpp) -------------------------------------------------------
    void mg4InitStation(ACTOR* station, i32 player, i32 index, i32 x, i32 y);
    void mg4InitBase(ACTOR* base, i32 x, i32 y);
    void mg4InitThrow(ACTOR* piece, i32 k, i32 x, i32 y);
    void mg4InitFlyer(ACTOR* actor);
    void mg4InitProjectile(ACTOR* actor, i32 side, i32 sx, i32 sy, i32 tx, i32 ty);
    void mg4SetStationState(ACTOR* actor, i32 type);
    void mg4StartFlight(ACTOR* piece);
    void mg4LaunchProjectiles();
    // The per-tick update of kind 23, by the actor's role.
    void mg4UpdateActor(ACTOR* actor);
    // The part of it that needs the field: a station throwing and a piece in
    // flight.
    void mg4UpdateThrowing(ACTOR* actor);

    // --- rings and drawing (rings.cpp) ------------------------------------------------
    // Reads the slots of the rings from bank 19, each count kept within what
    // the arithmetic and the tables hold.
    void mg4ReadSlots();
    void mg4ReadLayoutPoints();
    void mg4Layout();
    void mg4LayoutRingPoints();
    i32 mg4FieldX() const;
    i32 mg4FieldY() const;
    // The point of a ring at a 22.10 position between its points.
    static MG4POINT mg4Blend(const MG4POINT* points, i32 count, i32 pos);
    MG4POINT mg4MarkerPoint(i32 ring, i32 pos) const;
    // L(r, k): the slot point on which station k's throws land on ring r.
    MG4POINT mg4LandPoint(i32 ring, i32 station) const;
    void mg4RotateRings();
    void mg4DrawRingPoints(CANVAS* canvas, i32 ring);
    void mg4DrawMarkers(CANVAS* canvas, i32 ring, bool back);
    void mg4DrawActors(CANVAS* canvas);
    // The screen's fill and the field (frame 1): drawn once into the
    // background at reset, and from it every frame while the screen keeps
    // the background's size.
    void mg4DrawField(CANVAS* canvas);
    void mg4DrawMeter(CANVAS* canvas);
    SPRITEBANK* mg4Bank() const;

    // --- members ------------------------------------------------------------------------
    s8 byMg4Ring_ = 0;
    i32 iMg4MeterFullW_ = 0;
    i32 iMg4MeterFillH_ = 0;
    i32 iMg4MeterFrameW_ = 0;
    i32 iMg4MeterFill_ = 0;
    i32 iMg4MeterPhase_ = -1;
    i32 iMg4MeterDist_ = 0;
    u8 byMg4RoundState_ = MG4_ROUND_WAIT;
    s8 papMg4LandSlots_[MG4_RINGS][3] = {};
    s8 byMg4CpuTurn_ = 1;
    i32 iMg4WaitPlayer_ = 1;
    u8 bMg4HitAfterWait_ = 0;
    s8 byMg4NextState_ = MG4_ROUND_CPU_THROW;
    std::array<std::array<MG4MARKER, MG4_MAX_MARKERS>, MG4_RINGS> paMg4Markers_ = {};
    std::array<std::array<MG4POINT, MG4_MAX_SLOTS>, MG4_RINGS> paMg4Slots_ = {};
    s8 paMg4SlotCounts_[MG4_RINGS] = {};
    std::array<std::array<MG4POINT, MG4_MAX_POINTS>, MG4_RINGS> paMg4RingPoints_ = {};
    std::array<std::array<i32, MG4_MAX_POINTS>, MG4_RINGS> paMg4RingPointPos_ = {};
    s8 g_aMg4RingPointCounts[MG4_RINGS] = {};
    i32 iMg4RoundsLeft_ = MG4_ROUNDS;
    std::array<GAMEPTR<ACTOR>, 3> papMg4Stations_;
    MG4POINT paMg4StationPos_[PLAYER_COUNT] = {};
    std::array<GAMEPTR<ACTOR>, 3> papMg4Bases_;
    MG4POINT paMg4BasePos_[PLAYER_COUNT] = {};
    std::array<GAMEPTR<ACTOR>, 3> papMg4Throws_;
    i32 iMg4KnockW_ = 0;
    i32 iMg4KnockH_ = 0;
    GAMEPTR<ACTOR> pMg4Splash_;
    std::array<GAMEPTR<ACTOR>, 3> papMg4Flyers_;
    std::array<GAMEPTR<ACTOR>, 2> papMg4Projectiles_;
    i32 iMg4Booster_ = 0;
    s16 sMg4FieldH_ = 0;
    s16 sMg4CentreOffY_ = 0;
    s16 sMg4EndDelay_ = MG4_END_DELAY;
    MG4POINT16 apMg4LayoutPoints_[6] = {};
};
