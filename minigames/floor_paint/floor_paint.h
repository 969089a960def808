// Minigame 2, floor paint: each player steers a painting machine (a mover,
// with the player's character riding it) that never stops and stamps its
// paint onto the floor every tick. Movers turn away from the edges and
// bounce off each other; when the clock runs out the share of the floor
// each player painted last decides the places.
#pragma once

#include "minigames/session/minigame.h"

#include <array>
#include <vector>

// The movers' and riders' actor kind: a per-tick update (mg2UpdateMover)
// and, for movers, a direction marker after the draw.
constexpr i32 ACTOR_KIND_MG2_PAINTER = 20;

class SPRITEBANK;

// The painters' properties (a mover uses all, a rider 0, 1 and 3).
enum : i32 {
    MG2_PROP_DIRECTION = 0, // 0 .. 15
    MG2_PROP_PAINT = 1,     // paint index: the player's skin + 1
    MG2_PROP_RUN = 2,       // ticks left of the current straight run (computer movers)
    MG2_PROP_CONTROL = 3,   // MG2_CONTROL_*
    MG2_PROP_INPUT = 4,     // MG2_INPUT_*: the request for the next tick in which it moves
    MG2_PROP_SCORE = 5,     // per cent, stored when the clock runs out
    MG2_PROP_DAZE = 6,      // daze ticks left
    MG2_PROP_BOOST_AT = 7,  // the clock in ms below which a computer boosts; -1 none
    MG2_PROP_BOOST = 8,     // boost ticks left
    MG2_PROP_WOBBLE = 9,    // wobble phase 0 .. 3
    MG2_PROP_TURN_DELAY = 10,
    MG2_PROP_PLAYER = 11,
    MG2_PROP_PREV_X = 12,   // position before its last step, pixels
    MG2_PROP_PREV_Y = 13,
    MG2_PROP_COUNT = 14,
};

enum : i32 {
    MG2_CONTROL_HUMAN = 0,
    MG2_CONTROL_CPU = 1,
    MG2_CONTROL_HUMAN_RIDER = 2,
    MG2_CONTROL_CPU_RIDER = 3,
};

enum : i32 {
    MG2_INPUT_NONE = 0,
    MG2_INPUT_LEFT = 1,
    MG2_INPUT_RIGHT = 2,
    MG2_INPUT_BOOST = 3,
};

constexpr i32 MG2_DIRECTIONS = 16;
constexpr i32 MG2_EDGE = 10;        // movers keep this far inside the floor
constexpr i32 MG2_BOOST_TICKS = 75;
constexpr i32 MG2_DAZE_TICKS = 10;
// A collision runs the mover's update again at once; nested at most this deep.
constexpr i32 MG2_MAX_REENTRY = 2;

// A direction taken modulo 16, always 0 .. 15.
constexpr i32 mg2Wrap(i32 d) { return d & (MG2_DIRECTIONS - 1); }
// The step (dx, dy) in pixels a tick in direction d (any d, taken mod 16):
// 0 runs down the screen, 4 right, 8 up, 12 left.
i32 mg2StepX(i32 d);
i32 mg2StepY(i32 d);
// The octant 0 .. 7 of a direction (the riders' animations).
i32 mg2OctantOfDirection(i32 d);

// The owner map: one byte per pixel of the floor, 0 unpainted, else the
// paint index laid there last. It keeps the size it was made with, and the
// number of its bytes of each value as they are written (the score reads
// those, not the 384,000 bytes, in the frame the play ends).
struct MG2OWNERMAP {
    i32 iW_ = 0;
    i32 iH_ = 0;
    std::vector<u8> aBytes_;
    std::array<i64, 256> aCounts_ = {};
    i64 mg2Count(u8 value) const { return aCounts_[value]; }
    void mg2Make(i32 w, i32 h);
    void mg2Clear();
    // Sets the bytes of columns x0 .. x1 - 1 of rows y0 .. y1 - 1, cut to the map.
    void mg2Fill(i32 x0, i32 y0, i32 x1, i32 y1, u8 value);
};

class FLOORPAINT : public MINIGAME {
public:
    explicit FLOORPAINT(GAME& game) : MINIGAME(game) {}

    // The contract: mg2Create, mg2Load, mg2Reset, mg2Update, mg2Render, mg2Free.
    void create() override;
    void load() override;
    void reset() override;
    void update(i32 ms) override;
    void render(CANVAS* canvas) override;
    void free() override;

    MGTOUCH touchLayout() const override;

    // The movers and riders (kind 20).
    void mg2InitMover(ACTOR* mover, i32 x, i32 y, i32 paint, i32 control, i32 player, i32 direction);
    void mg2InitRider(ACTOR* rider, i32 x, i32 y, i32 paint, i32 control, i32 player, i32 direction);
    void mg2SetMoverAnimation(ACTOR* actor, bool hit, i32 direction);
    void mg2UpdateMover(ACTOR* actor);
    void mg2DrawDirectionMarker(ACTOR* actor, CANVAS* canvas);
    // Counts the owner map and finishes by the per-cent scores.
    void mg2Score();

    // The floor's size (the owner map's, fixed at load).
    i32 mg2FloorW() const { return g_pMg2OwnerMap.iW_; }
    i32 mg2FloorH() const { return g_pMg2OwnerMap.iH_; }

    std::array<GAMEPTR<ACTOR>, 3> papMg2Movers_;
    std::array<GAMEPTR<ACTOR>, 3> papMg2Riders_;
    std::array<s8, 3> paMg2DrawOrder_{0, 1, 2};
    u8 bMg2Finished_ = 0;
    s8 byMg2PaintW_ = 0;      // module 0 of bank 30: the brush
    s8 byMg2PaintH_ = 0;
    s8 byMg2BoostPaintW_ = 0; // module 1: the boosted brush and the collision box
    s8 byMg2BoostPaintH_ = 0;
    s8 byMg2HitOffX_ = 0;     // the collision box's offset from a mover's position
    s8 byMg2HitOffY_ = 0;
    s8 byMg2HitW_ = 0;
    s8 byMg2HitH_ = 0;
    MG2OWNERMAP g_pMg2OwnerMap;
    i32 iMg2Reentry_ = 0;     // nested updates of the mover being updated

private:
    // The data the movers' arithmetic needs fits (else a data error).
    bool mg2CheckData();
    SPRITEBANK* bank() const;
    ACTOR* mover(i32 p) const { return papMg2Movers_[size_t(p)].get(); }
    ACTOR* rider(i32 p) const { return papMg2Riders_[size_t(p)].get(); }
    void mg2PaintFloor();
    void mg2PlayStep();
    void mg2SortDrawOrder();
    // The collision of a mover going in direction a with the others; true
    // when it stops this tick's update.
    bool mg2Collide(ACTOR* actor, i32 a);
    void mg2Paint(ACTOR* actor, i32 d, i32 wobble, bool boosted);
};
