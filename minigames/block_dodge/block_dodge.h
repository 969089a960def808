// Minigame 7, block dodge: a tiled floor scrolls down ever faster and carries
// rows of obstacle patterns; the three players step sideways, jump over low
// blocks and may turn into a ghost for a P-cookie. A crash is out, with the
// last open place.
//
// The floor and the blocks live in one offscreen strip (the session's back
// image) used as a ring of two segments: a pattern is stamped into it once,
// and only the rows that scroll in above the screen are tiled again.
#pragma once

#include "minigames/session/session.h"
#include "minigames/session/minigame.h"

#include <array>
#include <vector>

// Player states.
enum : u8 {
    MG7_STATE_INIT = 0,
    MG7_STATE_STAND = 1,
    MG7_STATE_STEP_LEFT = 2,
    MG7_STATE_STEP_RIGHT = 3,
    MG7_STATE_JUMP = 4,
    MG7_STATE_CRASHED = 5,
    MG7_STATE_GHOST = 7,
};

// Moves a computer player plans.
enum : u8 {
    MG7_MOVE_NONE = 0,
    MG7_MOVE_LEFT = 1,
    MG7_MOVE_RIGHT = 2,
    MG7_MOVE_JUMP = 3,
};

// Layers of a pattern.
enum : i32 {
    MG7_LAYER_LOW = 0,
    MG7_LAYER_TALL = 1,
};

constexpr i32 MG7_PATTERN_COUNT = 12;
constexpr i32 MG7_PATTERN_BYTES = 18;
constexpr u8 MG7_SLOT_EMPTY = 255;
constexpr i32 MG7_CANDIDATES = 5;

// The obstacle patterns: two layers of 3 x 3 cells, row by row; bytes 0-8
// the low layer (rows 0-2), bytes 9-17 the tall layer (rows 3-5, standing
// on the low one). Row 0 (and 3) is empty in every pattern.
extern const u8 MG7_PATTERNS[MG7_PATTERN_COUNT][MG7_PATTERN_BYTES];
// How many patterns, from pattern 0, a new slot chooses among, by speed.
extern const i32 MG7_PATTERN_COUNTS[3];

class BLOCKDODGE : public MINIGAME {
public:
    explicit BLOCKDODGE(GAME& game) : MINIGAME(game) {}

    void create() override;
    void load() override;
    void reset() override;
    void update(i32 ms) override;
    void render(CANVAS* canvas) override;
    void free() override;

    MGTOUCH touchLayout() const override;
    bool touchIconsHidden() const override;

    // --- the field and the players (block_dodge.cpp) -----------------------
    void mg7SetState(i32 p, u8 state);
    void mg7UpdatePlayer(i32 p);
    void mg7ReadKeys(i32 p);
    void mg7CheckEnd();
    void mg7ScrollStrip();
    void mg7DrawStrip(CANVAS* canvas);
    // The scroll step in whole pixels a tick.
    i32 mg7ScrollStep() const;

    // --- patterns, collision, look-ahead (patterns.cpp) ---------------------
    void mg7ScrollBlocks();
    void mg7SpawnRow();
    void mg7StampPattern(i32 slot);
    void mg7DrawPattern(CANVAS* canvas, i32 slot, i32 pattern, i32 x, i32 y, i32 skin, i32 pass);
    void mg7DrawShadows(CANVAS* canvas, i32 slot, i32 pattern, i32 x, i32 y);
    void mg7DrawBlocks(CANVAS* canvas, i32 pattern, i32 x, i32 y, i32 skin, i32 pass);
    bool mg7HitsBlock(i32 x, i32 y, i32 layer) const;
    bool mg7OverlapsFootprint(i32 x, i32 y, i32 layer) const;
    u8 mg7LookAhead(i32 p, i32 px, i32 py);
    void mg7ThinkCpu(i32 p);

    // --- members --------------------------------------------------------------
    // The obstacle grid, NR rows of NC slots (index row x NC + column).
    std::vector<u8> pbyMg7SlotPattern_; // pattern 0..11, MG7_SLOT_EMPTY none
    std::vector<i32> psMg7SlotX_;       // pixel x of the slot's left edge
    std::vector<i32> pfxMg7SlotY_;      // raw y of its top edge
    std::vector<u8> pbyMg7SlotSkin_;    // block picture 0..3 (module 1 + skin)
    i32 iMg7Period_ = 6144;             // ticks one cell of scrolling takes, 22.10
    // Sizes measured from the bank at load, checked there.
    i32 byMg7CellW_ = 0;    // CW, module 5
    i32 byMg7CellH_ = 0;    // CH
    i32 byMg7BlockH_ = 0;   // BH, module 1
    i32 byMg7Module7H_ = 0; // M7
    i32 byMg7TileW_ = 0;    // the floor tile, module 6
    i32 byMg7TileH_ = 0;
    i32 byMg7Columns_ = 0;  // NC
    i32 byMg7Rows_ = 0;     // NR
    std::vector<i32> psMg7ColumnX_;
    i32 sMg7FirstColumnX_ = 0;
    i32 iMg7FieldLeft_ = 0;
    i32 byMg7HitW_ = 0;     // HW, module 0
    i32 byMg7HitH_ = 0;     // HH
    std::array<u8, 3> pbyMg7State_ = {};
    i32 byMg7StepTicks_ = 1;
    std::array<u8, 3> pbMg7Crashed_ = {};
    std::array<u8, 3> pbyMg7CpuMove_ = {};
    std::array<u8, 3> pbyMg7JumpTicks_ = {};
    std::array<u8, 3> pbMg7CanBoost_ = {};
    // -1 none; below -1 (computer players): the negated clock under which the
    // next jump becomes a ghost; as a ghost: the clock when it began.
    std::array<i32, 3> piMg7BoostTime_ = {};
    std::array<i32, 3> piMg7CandCount_ = {};
    std::array<i32, 3> piMg7CandPick_ = {};
    // Each player's look-ahead candidates: (pixel x, raw y).
    std::array<std::array<std::array<i32, 2>, MG7_CANDIDATES>, 3> pppMg7Cands_ = {};
    i32 fxMg7RowTravel_ = 0;
    i32 iMg7StripW_ = 0;
    i32 iMg7StripH_ = 0;
    i32 iMg7StripMargin_ = 0;
    i32 iMg7Seg1Y_ = 0, iMg7Seg1H_ = 0;
    i32 iMg7Seg2Y_ = 0, iMg7Seg2H_ = 0;
    i32 iMg7StripPhase_ = 0;
    i32 byMg7EndTicks_ = 20;
    // Ticks the current step has lasted: a step ends with its animation, or
    // after byMg7StepTicks_ ticks when that animation loops or the avatar
    // has no bank.
    std::array<i32, 3> aiMg7StepTicks_ = {};
    // The screen size the grid and the strip were made for.
    i32 iMg7LoadW_ = 0, iMg7LoadH_ = 0;

private:
    // The minigame's bank (null when missing).
    SPRITEBANK* bank() const;
    // Tiles the whole strip, whose rows 0 .. filledH - 1 were just filled
    // with the colour key, in rows of tiles from the top.
    void mg7TileStrip(CANVAS* strip, i32 w, i32 filledH);
    // Tiles the floor into the strip band (y0, h), v rows deep.
    void tileBand(i32 y0, i32 h, i32 v);
    // The upper segment's first row and height, and the lower one's first row.
    i32 upperY() const { return iMg7StripPhase_ == 0 ? iMg7Seg2Y_ : iMg7Seg1Y_; }
    i32 upperH() const { return iMg7StripPhase_ == 0 ? iMg7Seg2H_ : iMg7Seg1H_; }
    i32 lowerY() const { return iMg7StripPhase_ == 0 ? iMg7Seg1Y_ : iMg7Seg2Y_; }
    i32 lowerH() const { return iMg7StripPhase_ == 0 ? iMg7Seg1H_ : iMg7Seg2H_; }
    void resetSegments();
    // The cell's top-left corner (pixels) of layer row r, column k of a slot.
    i32 cellX(i32 slotX, i32 k) const { return slotX + k * byMg7CellW_; }
    i32 cellY(i32 slotYPixels, i32 r) const;
    // The step has ended (its animation finished, or its cell covered).
    bool mg7StepDone(i32 p) const;
    void chooseNextMove(i32 p);
    bool cpuDriven(i32 p) const { return p != 0 || session_.mgIsDemo(); }
    i32 slotCount() const { return i32(pbyMg7SlotPattern_.size()); }
};
