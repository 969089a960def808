// Minigame 8, platform climb: rows of one to three platforms, 144 pixels
// apart, sink ever faster; the players walk and jump from row to row to stay
// on the screen, a flying hazard stuns whoever it touches, and a player who
// sinks or falls off the bottom is out with the last open place.
//
// The avatars are actors of kind ACTOR_KIND_MG8_PLAYER whose per-tick
// behaviour (mg8UpdateAvatar) runs from actUpdate.
#pragma once

#include "minigames/session/minigame.h"

#include <array>
#include <vector>

constexpr i32 ACTOR_KIND_MG8_PLAYER = 19;

// Avatar states (the actor's state byte).
enum : i32 {
    MG8_STATE_STAND = 0,
    MG8_STATE_RISE = 1,
    MG8_STATE_FALL = 2,
    MG8_STATE_STUNNED = 3,
    MG8_STATE_OUT = 4,
};

// Avatar properties.
enum : i32 {
    MG8_PROP_STUN = 0,
    MG8_PROP_HIT = 1,
    MG8_PROP_VSPEED = 2,
    MG8_PROP_LEFT = 3,
    MG8_PROP_RIGHT = 4,
    MG8_PROP_TARGET_X = 5,
    MG8_PROP_TARGET_W = 6,
    MG8_PROP_ROW = 7,
    MG8_PROP_COLUMN = 8,
    MG8_PROP_INPUT = 9,
    MG8_PROP_PLAYER = 10,
    MG8_PROP_AIM_X = 11,
    MG8_PROP_COUNT = 12,
};

constexpr i32 MG8_HIT_PENDING = 3;

// Request bits of MG8_PROP_INPUT.
enum : i32 {
    MG8_INPUT_LEFT = 0x2,
    MG8_INPUT_RIGHT = 0x4,
    MG8_INPUT_JUMP = 0x8,
    MG8_INPUT_BOOST = 0x10,
};

constexpr i32 MG8_ROW_GAP = 144;
constexpr i32 MG8_LAYOUT_COUNT = 7;
constexpr i32 MG8_LAYOUT_NONE = 0xFFFF;
// Offsets of the three platforms of a row from the screen's centre, -1 none.
extern const i32 MG8_ROW_LAYOUTS[MG8_LAYOUT_COUNT][3];

class PLATFORMCLIMB : public MINIGAME {
public:
    explicit PLATFORMCLIMB(GAME& game) : MINIGAME(game) {}

    void create() override;
    void load() override;
    void reset() override;
    void update(i32 ms) override;
    void render(CANVAS* canvas) override;
    void free() override;

    MGTOUCH touchLayout() const override;
    bool touchIconsHidden() const override;
    void touchHeld() override;
    void touchHighlight() override;

    // --- rows, speed, hazard (platform_climb.cpp) ----------------------------
    void mg8LayoutRow(i32 r);
    void mg8LaunchHazard();
    void mg8StopHazard();
    void mg8FlyHazard();
    // The speed quantities of a screen height, raw units a tick.
    static i32 mg8StartSpeed(i32 h);
    static i32 mg8SpeedGain(i32 h, bool event);
    static i32 mg8TopSpeed(i32 h);

    // --- the avatars (avatars.cpp) ---------------------------------------------
    void mg8InitAvatar(ACTOR* avatar, i32 player);
    void mg8ShiftRowIndex(ACTOR* avatar);
    void mg8RequestJump(ACTOR* avatar);
    void mg8RequestLeft(ACTOR* avatar);
    void mg8RequestRight(ACTOR* avatar);
    void mg8UseBoost(ACTOR* avatar);
    void mg8HitAvatar(ACTOR* avatar);
    void mg8StartJump(ACTOR* avatar);
    void mg8ApplyGravity(ACTOR* avatar);
    void mg8UpdateAvatar(ACTOR* avatar);
    void mg8PickTarget(ACTOR* avatar, i32 row);
    void mg8ThinkCpu(ACTOR* avatar);

    // --- members ------------------------------------------------------------------
    i32 iMg8RowCount_ = 0;                      // R
    GAMEPTR<ACTOR> pMg8Hazard_;
    std::array<GAMEPTR<ACTOR>, 3> papMg8RowSwap_; // scratch while the rows shift
    // The platform grid: row 0 the lowest, each row 144 px above the one below.
    std::vector<std::array<GAMEPTR<ACTOR>, 3>> papMg8Rows_;
    i32 iMg8LastLayout_ = MG8_LAYOUT_NONE;
    u8 bMg8HazardActive_ = 0;
    // The screen size the grid and the background were made for.
    i32 iMg8LoadW_ = 0, iMg8LoadH_ = 0;

private:
    // The platform at (row, column), null outside the grid.
    ACTOR* platform(i32 row, i32 column) const;
    // A platform that can be stood on or chosen as a target.
    static bool present(const ACTOR* platform);
    // Half the width of the frame a platform shows, raw.
    static i32 halfWidthRaw(const ACTOR* platform);
    void standOn(ACTOR* avatar, const ACTOR* platform);
    void stun(ACTOR* avatar);
    void drawBackground();
    void readKeys(ACTOR* avatar);
    static i32 player(const ACTOR* avatar) { return avatar->actGetProperty(MG8_PROP_PLAYER); }
};
