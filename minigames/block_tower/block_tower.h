// Minigame 1, block tower: the three players stand on the top block of a
// tower; a pusher at the right winds up and either feints or charges and
// knocks the top block off, with everyone still standing on it. Jumping
// (or floating on a P-cookie) when the strike comes is the only way to stay.
// The last one in wins once he too is struck.
#pragma once

#include "minigames/session/session.h"
#include "minigames/session/minigame.h"

#include <array>

class SPRITEBANK;

// Actor kinds; none has logic of its own in the actor core.
enum : i32 {
    ACTOR_KIND_MG1_PUSHER = 6,
    ACTOR_KIND_MG1_TOP_BLOCK = 7,
    ACTOR_KIND_MG1_HUMAN = 8,
    ACTOR_KIND_MG1_CPU = 9,
};

// Tower states.
enum : i32 {
    MG1_TOWER_IDLE = 0,
    MG1_TOWER_STRUCK = 1, // the top block flies off
    MG1_TOWER_RISE = 2,   // the tower rises by one block
};

// Pusher states.
enum : i32 {
    MG1_PUSHER_IDLE = 0,
    MG1_PUSHER_STRIKE = 1,
    MG1_PUSHER_RETURN = 2,
    MG1_PUSHER_FEINT = 3,
    MG1_PUSHER_WINDUP = 4,
    MG1_PUSHER_CHARGE = 5,
};

// Player states (property MG1_PROP_STATE; the touch icons read it too).
enum : i32 {
    MG1_PLAYER_STAND = 0,
    MG1_PLAYER_JUMP = 1,
    MG1_PLAYER_FALL = 2,
    MG1_PLAYER_KNOCKED = 3,
    MG1_PLAYER_OUT = 4,
    MG1_PLAYER_FLOAT = 5,
};

// The avatars' properties.
enum : i32 {
    MG1_PROP_STATE = 0,
    MG1_PROP_BOOSTS = 4,       // boosts used in this game
    MG1_PROP_FLOAT_TICKS = 5,  // ticks floated in the current float
    MG1_PROP_COUNT = 6,
};

constexpr i32 MG1_BLOCK_TYPES = 6;
constexpr i32 MG1_TOWER_BLOCKS = 4;
constexpr i32 MG1_BLOCK_PITCH = 40;   // the tower's blocks are 40 px apart
constexpr i32 MG1_PUSHER_REACH = 240; // the pusher rests this far right of the tower

// Animations of bank 23 (the blocks' are 2 x type).
constexpr i32 MG1_ANIM_PUSHER_RUN = 12;
constexpr i32 MG1_ANIM_PUSHER_STRIKE = 14;
constexpr i32 MG1_ANIM_PUSHER_WINDUP = 15;
// Animations of the character banks.
constexpr i32 MG1_ANIM_STAND = 22;
constexpr i32 MG1_ANIM_KNOCKED = 26;
constexpr i32 MG1_ANIM_FLOAT = 46;
constexpr i32 MG1_ANIM_JUMP = 47;
constexpr i32 MG1_ANIM_FALL = 48;
constexpr i32 MG1_ANIM_LAND = 49;

// The next type up the tower (0 after 5) and the one below (5 under 0).
constexpr i32 mg1TypeAbove(i32 t) { return t == MG1_BLOCK_TYPES - 1 ? 0 : t + 1; }
constexpr i32 mg1TypeBelow(i32 t) { return t == 0 ? MG1_BLOCK_TYPES - 1 : t - 1; }

class BLOCKTOWER : public MINIGAME {
public:
    explicit BLOCKTOWER(GAME& game) : MINIGAME(game) {}

    // The contract: mg1Create, mg1Load, mg1Reset, mg1Update, mg1Render, mg1Free.
    void create() override;
    void load() override;
    void reset() override;
    void update(i32 ms) override;
    void render(CANVAS* canvas) override;
    void free() override;

    MGTOUCH touchLayout() const override;
    bool touchIconsHidden() const override;

    void mg1LayoutTower();
    void mg1PlaceTopBlock(i32 index);
    void mg1PlaceAvatars();
    void mg1UpdatePusher();
    void mg1UpdateTower();
    void mg1UpdatePlayers();
    void mg1KnockOff();
    bool mg1TryBoost(i32 p);
    bool mg1CpuWantsJump(i32 p);
    void mg1DrawTower(CANVAS* canvas);

    // The x of a block of type t: the tower zigzags.
    i32 mg1BlockX(i32 type) const { return iMg1TowerX_ + (type % 2 != 0 ? 32 : 0); }
    // The state of player p (MG1_PLAYER_OUT without an avatar).
    i32 mg1PlayerState(i32 p) const;
    // The y at which a falling player lands.
    i32 mg1LandingY() const;

    i32 iMg1OutCount_ = 0;        // players knocked out and gone (not counted in the demo)
    GAMEPTR<ACTOR> pMg1Pusher_;
    GAMEPTR<ACTOR> pMg1TopBlock_;
    i32 iMg1JumpRise_ = 0;        // y offset of a jump's top from the standing y
    i32 iMg1FloatTopY_ = 0;       // highest y a float may reach
    std::array<i32, MG1_TOWER_BLOCKS> paMg1BlockType_{}; // index 0 the bottom block
    std::array<i32, MG1_TOWER_BLOCKS> paMg1BlockY_{};
    std::array<i32, MG1_TOWER_BLOCKS> paMg1BlockX_{};
    i32 iMg1TowerState_ = MG1_TOWER_IDLE;
    i32 iMg1TowerX_ = 0;
    i32 iMg1TopType_ = 0;
    i32 iMg1TopDx_ = 0;           // x speed of the flying top block
    i32 iMg1BlockW_ = 0;
    i32 iMg1BlockH0_ = 0;         // the topmost block's frame
    i32 iMg1BlockH1_ = 0;         // a block inside the tower
    i32 iMg1PusherState_ = MG1_PUSHER_IDLE;
    i32 iMg1PusherSpeed_ = 0;     // px a tick

private:
    // The data the tower's arithmetic needs is there (else a data error).
    bool mg1CheckData();
    ACTOR* avatar(i32 p) const { return session_.papMgAvatars_[p].get(); }
    SPRITEBANK* bank() const;
    void mg1Jump(ACTOR* a);
    // The player's state step; false ends the pass over the players.
    bool mg1UpdatePlayer(i32 p);
};
