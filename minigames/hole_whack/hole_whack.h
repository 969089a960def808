// Minigame 10, hole whack: the board's boss. Eight targets come in from
// outside the screen into a 3 x 3 grid of holes, stay up for a while and try
// to reach the centre cell, where they steal the centre piece. Each player's
// hammer strikes one hole at a time (the human by the digit keys, laid out
// like the grid; the computers at random among the holes with a target in
// reach); a hit scores one. After 30 seconds the places go by hits, and the
// steals grade the boss reward all three share. Three looks (banks and
// colours) by the variant; the rules are the same in all of them.
#pragma once

#include "minigames/session/session.types.h"
#include "minigames/session/minigame.h"

#include <array>
#include <vector>

// The kind of every piece (hammers, targets, the centre), with a per-tick
// update (mg10UpdateActor).
constexpr i32 ACTOR_KIND_MG10_PIECE = 21;

// Actors' roles (property 0 of every piece).
enum : i32 {
    MG10_ROLE_HUMAN_HAMMER = 0,
    MG10_ROLE_CPU_HAMMER = 1,
    MG10_ROLE_TARGET = 2,
    MG10_ROLE_CENTRE = 3,
};

// A hammer's properties.
enum : i32 {
    MG10_HAMMER_ROLE = 0,
    MG10_HAMMER_PLAYER = 1,
    MG10_HAMMER_REQUEST = 2,   // the hole asked for, -1 none
    MG10_HAMMER_STRUCK = 3,    // the hole being struck, -1 none
    MG10_HAMMER_COUNTDOWN = 4, // computer: ticks to its next decision
    MG10_HAMMER_HITS = 5,      // the player's score
    MG10_HAMMER_PROPS = 6,
};

// A target's properties.
enum : i32 {
    MG10_TARGET_ROLE = 0,
    MG10_TARGET_STATE = 1,
    MG10_TARGET_HOME = 2,  // its entry point and hole 0 .. 7
    MG10_TARGET_TIMER = 3, // ticks
    MG10_TARGET_HOME_COPY = 4,
    MG10_TARGET_PROPS = 5,
};

// The centre piece's properties.
enum : i32 {
    MG10_CENTRE_ROLE = 0,
    MG10_CENTRE_STEALS = 1,
    MG10_CENTRE_PROPS = 2,
};

// Target states.
enum : i32 {
    MG10_TARGET_WAIT = 0,
    MG10_TARGET_READY = 1,
    MG10_TARGET_RISE = 2,
    MG10_TARGET_UP = 3,
    MG10_TARGET_TO_CENTRE = 4,
    MG10_TARGET_AT_CENTRE = 5,
    MG10_TARGET_LEAVE = 6,
    MG10_TARGET_HIT = 8,
};

constexpr i32 MG10_TARGETS = 8;
constexpr i32 MG10_POINTS = 9;
constexpr i32 MG10_CENTRE_HOLE = 8;
constexpr i32 MG10_LOOKS = 3;

constexpr i32 MG10_GAME_MS = 30000;
constexpr i32 MG10_CPU_WAIT = 7;     // ticks a computer hammer waits between decisions
constexpr i32 MG10_MOVE_TICKS = 10;  // ticks of a move (rise, to the centre, at the centre, leave)
constexpr i32 MG10_UP_TICKS = 20;    // ticks up in the hole
constexpr i32 MG10_WAIT_TICKS = 20;  // ticks of waiting after a leave or a hit
constexpr i32 MG10_ENTRY_OUTSIDE = 100; // px the entry points lie outside the screen

// Animations of the look's main bank.
enum : i32 {
    MG10_ANIM_TARGET = 0,
    MG10_ANIM_TARGET_HIT = 1,
    MG10_ANIM_CENTRE = 2,
    MG10_ANIM_CENTRE_STEAL = 3,
    MG10_ANIM_HAMMER = 4,
    MG10_ANIM_STRIKE = 5,
    MG10_ANIM_ROW_TOP = 6,
    MG10_ANIM_ROW_INNER = 7,
    MG10_ANIM_ROW_BOTTOM = 8,
    MG10_ANIM_CORNER_TL = 9,
    MG10_ANIM_CORNER_TR = 10,
    MG10_ANIM_CORNER_BL = 11,
    MG10_ANIM_CORNER_BR = 12,
    MG10_ANIM_COLUMN_LEFT = 13,
    MG10_ANIM_COLUMN_INNER = 14,
    MG10_ANIM_COLUMN_RIGHT = 15,
    MG10_ANIM_CROSSING = 17,    // look 0: the inner crossings; look 1: the bottom edge pieces
    MG10_ANIM_EDGE_TOP = 18,
    MG10_ANIM_EDGE_LEFT = 19,
    MG10_ANIM_EDGE_RIGHT = 20,
};
// The background's animation of the look's second bank.
constexpr i32 MG10_ANIM_BACKDROP = 1;

constexpr i32 MG10_SOUND_STRIKE = SOUND_SWISH;

// What the background picture is drawn from: the picture, the look, the
// screen's size (the field's fill), the backdrop's place, the backdrop's
// bank with its palette and skin selection, and the colours of the palette
// it draws with.
struct MG10BACKDROP {
    const CANVAS* pCanvas_ = nullptr;
    i32 iLook_ = -1;
    i32 iScreenW_ = 0;
    i32 iScreenH_ = 0;
    i32 iX_ = 0;
    i32 iY_ = 0;
    const SPRITEBANK* pBank_ = nullptr;
    const PALIMAGE* pSheet_ = nullptr;
    i32 iPalette_ = 0;
    i32 iSkin_ = 0;
    std::vector<u16> aColours_;
    bool operator==(const MG10BACKDROP&) const = default;
};

// A point of the tables, in pixels.
struct MG10POINT {
    i32 iX_ = 0;
    i32 iY_ = 0;
};

class HOLEWHACK : public MINIGAME {
public:
    explicit HOLEWHACK(GAME& game) : MINIGAME(game) {}

    // The contract: mg10Create, mg10Load, mg10Reset, mg10Update, mg10Render, mg10Free.
    void create() override;
    void load() override;
    void reset() override;
    void update(i32 ms) override;
    void render(CANVAS* canvas) override;
    void free() override;

    i32 stealCount() const override;

    // The number pad: nine cells beside the player panels, each its digit.
    void touchPlaceZones() override;
    void touchPressed(i32 slot) override;
    void touchIcons() override {}

    // --- the minigame --------------------------------------------------------------
    void mg10UpdatePlay();
    void mg10UpdateDemo();
    void mg10ResolveHits();
    void mg10InitHammer(ACTOR* hammer, i32 role, i32 player, i32 x, i32 y);
    void mg10UpdateHumanHammer(ACTOR* hammer);
    void mg10DrawGrid(CANVAS* canvas);
    void mg10DrawFrameExtras(CANVAS* canvas);
    // Step 0 of an animation from x0 in steps of step while x < W (once when
    // the step cannot advance).
    void mg10DrawRow(CANVAS* canvas, i32 anim, i32 x0, i32 y);
    // The same down from y = Y0 while y < H.
    void mg10DrawColumn(CANVAS* canvas, i32 anim, i32 x);
    // The look's background into the offscreen picture (looks 0 and 2),
    // unless it is there already from the same things (a reset keeps it).
    void mg10DrawBackground();
    MG10BACKDROP mg10Backdrop() const;
    MG10BACKDROP aMg10Drawn_; // what the picture holds; none after a load

    // --- targets, centre piece, computer hammers ----------------------------------------
    void mg10BuildPoints();
    void mg10FreePoints();
    void mg10InitTarget(ACTOR* target, i32 i, i32 role);
    void mg10InitCentre(ACTOR* centre);
    void mg10UpdateActor(ACTOR* actor);
    void mg10UpdateTarget(ACTOR* target);
    void mg10UpdateCentre(ACTOR* centre);
    void mg10UpdateCpuHammer(ACTOR* hammer);
    bool mg10IsTargetInHole(const ACTOR* target) const;
    // One step toward (x, y), given in 22.10, covering 1/t of the distance.
    void mg10MoveToward(ACTOR* actor, i32 t, i32 x, i32 y);

    // The hole of a digit key 1 .. 9 (phone keypad order, 5 the centre).
    static i32 mg10HoleOfKey(i32 digit);
    // The field: X0, Y0, the cells' width and height (of the screen it was made for).
    i32 mg10CellW() const { return (iMg10W_ - iMg10FieldX_) / 3; }
    i32 mg10CellH() const { return (iMg10H_ - iMg10FieldY_) / 3; }
    ACTOR* mg10Hammer(i32 p) const { return papMg10Hammers_[size_t(p)].get(); }
    ACTOR* mg10Target(i32 i) const { return papMg10Targets_[size_t(i)].get(); }
    i32 mg10Hits(i32 p) const;
    i32 mg10Look() const { return game_.iMgVariant_ >= 0 && game_.iMgVariant_ < MG10_LOOKS ? game_.iMgVariant_ : 0; }

    // --- members ---------------------------------------------------------------------
    std::array<GAMEPTR<ACTOR>, 3> papMg10Hammers_;
    std::array<GAMEPTR<ACTOR>, MG10_TARGETS> papMg10Targets_;
    u8 bMg10CentreClaimed_ = 0;
    GAMEPTR<ACTOR> pMg10Centre_;
    u8 bMg10CentrePresent_ = 0;
    i32 iMg10RowStep_ = 0;
    i32 iMg10ColStep_ = 0;
    i32 iMg10Margin_ = 0;
    std::array<u32, MG10_LOOKS> paMg10BandColours_ = {};
    i32 iMg10FieldY_ = 0;
    i32 iMg10FieldX_ = 0;
    i32 iMg10RowStartX_ = 0;
    // The point tables: entry points and holes, 0 top-left clockwise to
    // 7 left, 8 the centre. Built by load, cleared by free.
    std::array<MG10POINT, MG10_POINTS> g_apMg10EntryPoints = {};
    std::array<MG10POINT, MG10_POINTS> g_apMg10HolePoints = {};
    u8 bMg10PointsBuilt_ = 0;
    // The screen the field, the tables and the background were made for;
    // its orientation.
    i32 iMg10W_ = 0;
    i32 iMg10H_ = 0;
    u8 bMg10Portrait_ = 1;
};
