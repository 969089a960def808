// Minigame 0, row drop: rows of three platforms rise towards a deadly strip
// at the top; each player keeps dropping to the row below in its own lane,
// lined up by stepping left and right. The last one in wins.
#pragma once

#include "minigames/session/minigame.h"

#include <array>
#include <vector>

// The avatars' actor kind, with a per-tick update (mg0UpdateAvatar).
constexpr i32 ACTOR_KIND_MG0_PLAYER = 18;

class SPRITEBANK;

// The platforms' one property.
constexpr i32 MG0_PLATFORM_SPECIAL = 0;

// The avatars' properties.
enum : i32 {
    MG0_PROP_ROW = 0,        // grid row of its platform (or the one it drops to)
    MG0_PROP_LANE = 1,       // its column: 1 player 0, 0 player 1, 2 player 2
    MG0_PROP_INPUT = 2,      // MG0_INPUT_* requests and the float bit
    MG0_PROP_OUT = 3,        // 1 once out (placed, hidden); read by the touch icons
    MG0_PROP_FALLING = 4,    // 1 while the knock-out animations run
    MG0_PROP_DROPPING = 5,   // 1 during a drop
    MG0_PROP_DROP_TICKS = 6, // ticks left in the drop
    MG0_PROP_PLAYER = 7,
    MG0_PROP_FLOAT_OVER = 8, // the float's time is over: a plain platform may catch it
    MG0_PROP_COUNT = 9,
};

enum : i32 {
    MG0_INPUT_LEFT = 0x2,
    MG0_INPUT_RIGHT = 0x4,
    MG0_INPUT_DROP = 0x8,
    MG0_INPUT_FLOAT = 0x10,
};

class ROWDROP : public MINIGAME {
public:
    explicit ROWDROP(GAME& game) : MINIGAME(game) {}

    // The contract: mg0Create, mg0Load, mg0Reset, mg0Update, mg0Render, mg0Free.
    void create() override;
    void load() override;
    void reset() override;
    void update(i32 ms) override;
    void render(CANVAS* canvas) override;
    void free() override;

    MGTOUCH touchLayout() const override;
    bool touchIconsHidden() const override;

    // Rows.
    void mg0ComputeRowLayout();
    void mg0LayoutRow(i32 row, i32 mh);
    void mg0InitPlatform(ACTOR* platform);
    void mg0SetPlatformSpecial(ACTOR* platform, i32 flag);
    i32 mg0GetPlatformWidth(const ACTOR* platform) const;
    i32 mg0GetPlatformHeight(const ACTOR* platform) const;
    // The platform of a grid row and column, or null outside the grid.
    ACTOR* mg0Platform(i32 row, i32 column) const;
    void mg0UpdateRows();
    void mg0RecycleRow();

    // Avatars.
    void mg0InitAvatar(ACTOR* avatar, i32 row, i32 player);
    void mg0RequestDrop(ACTOR* avatar);
    void mg0RequestLeft(ACTOR* avatar);
    void mg0RequestRight(ACTOR* avatar);
    void mg0ShiftRowIndex(ACTOR* avatar);
    void mg0KnockOut(ACTOR* avatar, i32 anim);
    void mg0UseBoost(ACTOR* avatar);
    void mg0UpdateAvatar(ACTOR* avatar);
    void mg0ThinkCpu(ACTOR* avatar, i32 speed);

    // The derived quantities of the screen and the bank.
    i32 mg0ModuleHeight() const;          // mh: height of module 0
    i32 mg0RowSpacing() const;            // S = mh x 5 / 2
    i32 mg0StripBottom() const;           // L: the lower edge of the strips
    i32 mg0SpeedCap() const;              // Vmax, raw
    i32 mg0DropTicks() const;             // N

    // The platform grid: iMg0RowCount_ rows of three (row 0 the highest).
    std::vector<std::array<GAMEPTR<ACTOR>, 3>> papMg0Rows_;
    GAMEPTR<ACTOR> pMg0TopStrip_;
    GAMEPTR<ACTOR> pMg0BackStrip_;
    SPRITEBANK* pMg0Bank_ = nullptr;
    i32 iMg0RowCount_ = 0;
    i32 iMg0RowX_ = 0;       // x of the left platform of the row being laid out
    i32 iMg0ColumnStep_ = 0; // x distance between neighbouring platforms

private:
    // The avatars' steps: the tilt fall, the drop, the requests, the balance.
    bool mg0TiltFall(ACTOR* avatar, ACTOR* platform);
    bool mg0StepDrop(ACTOR* avatar, ACTOR* platform);
    void mg0StepRequest(ACTOR* avatar, ACTOR* platform);
    void mg0Balance(ACTOR* avatar, ACTOR* platform);
    void mg0Teeter(ACTOR* avatar, ACTOR* platform, i32 platformAnim, i32 avatarAnim);
    void mg0Float(ACTOR* avatar);
    // The bank holds what the rows' and avatars' arithmetic needs (else a
    // data error).
    bool mg0CheckData();
    // The bank of a player's character in the loaded set.
    i32 mg0CharacterBank(i32 player) const;
};

// The lane of a player and the player of a lane.
constexpr i32 mg0LaneOf(i32 player) { return player == 0 ? 1 : player == 1 ? 0 : 2; }
constexpr i32 mg0PlayerOf(i32 lane) { return lane == 1 ? 0 : lane == 0 ? 1 : 2; }
