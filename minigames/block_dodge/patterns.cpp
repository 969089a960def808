// Minigame 7, the obstacles: the pattern table, the grid of slots, spawning
// and stamping pattern rows into the floor strip, drawing a pattern, the two
// collision tests, and the computer players' look-ahead and policy.
#include "minigames/session/session.h"
#include "minigames/block_dodge/block_dodge.h"

#include "engine/canvas.h"
#include "engine/spritebank.h"
#include "engine/sysmath.h"

#include <algorithm>
#include <cstdlib>

// clang-format off
const u8 MG7_PATTERNS[MG7_PATTERN_COUNT][MG7_PATTERN_BYTES] = {
    {0, 0, 0, 1, 1, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 1, 1, 1, 0, 0, 0,  0, 0, 0, 0, 0, 1, 0, 0, 0},
    {0, 0, 0, 1, 1, 1, 1, 0, 1,  0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 1, 1, 0, 1, 0,  0, 0, 0, 0, 1, 1, 0, 0, 0},
    {0, 0, 0, 1, 0, 1, 1, 0, 1,  0, 0, 0, 1, 0, 1, 0, 0, 0},
    {0, 0, 0, 1, 0, 1, 0, 0, 0,  0, 0, 0, 0, 0, 1, 0, 0, 0},
    {0, 0, 0, 1, 0, 1, 0, 0, 0,  0, 0, 0, 1, 0, 1, 0, 0, 0},
    {0, 0, 0, 1, 0, 1, 1, 0, 1,  0, 0, 0, 1, 0, 1, 1, 0, 1},
    {0, 0, 0, 1, 0, 1, 0, 0, 1,  0, 0, 0, 1, 0, 1, 0, 0, 1},
    {0, 0, 0, 1, 1, 0, 1, 1, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 1, 0, 1, 1, 1, 1,  0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 1, 0, 1, 1, 0, 1,  0, 0, 0, 1, 0, 1, 1, 0, 1},
};
// clang-format on

const i32 MG7_PATTERN_COUNTS[3] = {4, 8, 12};

namespace {

// The block of a pattern at layer row r (0..5) and column k.
bool isBlock(i32 pattern, i32 r, i32 k) {
    // Each layer is three rows of three bytes, low in rows 0 to 2 and tall in rows 3 to 5, so row
    // 4, column 2 is byte 4 * 3 + 2 = 14, which is set in pattern 1. Indices out of range answer
    // false.
    if (pattern < 0 || pattern >= MG7_PATTERN_COUNT || r < 0 || r > 5 || k < 0 || k > 2) return false;
    return MG7_PATTERNS[pattern][r * 3 + k] != 0;
}

constexpr i32 kFrameShadowBelow = 5;
constexpr i32 kFrameShadowRight = 6;
constexpr i32 kModuleBlock = 1;

i64 square(i64 v) { return v * v; }

} // namespace

// --- the grid ---------------------------------------------------------------------

void BLOCKDODGE::mg7ScrollBlocks() {
    const i32 v = mg7ScrollStep();
    // Positions and travel are fixed point with 10 fraction bits. Counting distance instead of
    // ticks keeps the spacing of the rows independent of the scroll speed.
    fxMg7RowTravel_ += v << 10;
    const i64 below = i64(iMg7LoadH_ + 2 * byMg7CellH_) << 10;
    const i32 nc = byMg7Columns_;
    for (i32 s = 0; s < slotCount(); ++s) {
        if (pbyMg7SlotPattern_[size_t(s)] == MG7_SLOT_EMPTY) continue;
        pfxMg7SlotY_[size_t(s)] += v << 10;
        if (pfxMg7SlotY_[size_t(s)] <= below) continue;
        // The whole grid row has left the screen.
        const i32 first = (s / nc) * nc;
        // A grid row is emptied as a whole because mg7SpawnRow looks only at its first slot. The
        // empty test above then passes over the slots of the row still to come.
        std::fill_n(pbyMg7SlotPattern_.begin() + first, nc, MG7_SLOT_EMPTY);
    }
    mg7SpawnRow();
}

void BLOCKDODGE::mg7SpawnRow() {
    const i32 ch = byMg7CellH_, nc = byMg7Columns_;
    // The last spawn must have travelled more than six cells (6 * 1024 = 6144). Patterns are three
    // cells high and start up to one cell apart, so at least two cells stay free between one spawn
    // and the next.
    if (fxMg7RowTravel_ <= ch * 6144) return;
    // A shorter period brings more patterns into play: a whole part of 7 or more gives entry 0 and
    // 4 patterns, 5 or 6 gives entry 1 and 8, and 4 or less gives entry 2 and 12.
    const i32 entry = std::clamp(2 - ((iMg7Period_ >> 10) - 3) / 2, 0, 2);
    const i32 count = MG7_PATTERN_COUNTS[entry];
    for (i32 row = 0; row < byMg7Rows_; ++row) {
        const i32 first = row * nc;
        if (pbyMg7SlotPattern_[size_t(first)] != MG7_SLOT_EMPTY) continue;
        for (i32 s = first; s < first + nc; ++s) {
            psMg7SlotX_[size_t(s)] = psMg7ColumnX_[size_t(s - first)];
            // A pattern is three cells high, so -3 * ch puts its lower edge at 0, just above the
            // screen; the random extra cell staggers the columns.
            pfxMg7SlotY_[size_t(s)] = (-3 * ch - sysRandom(0, 1) * ch) * 1024;
            pbyMg7SlotPattern_[size_t(s)] = u8(session_.mgIsDemo() ? 1 : sysRandom(0, count - 1));
            pbyMg7SlotSkin_[size_t(s)] = u8(sysRandom(0, 3));
        }
        // Stamping waits until the whole row is filled, since a slot's shadows depend on the
        // pattern and the height of the slot to its right.
        for (i32 s = first; s < first + nc; ++s) mg7StampPattern(s);
        break;
    }
    // The travel restarts even when no row was empty, so the next try comes six cells later.
    fxMg7RowTravel_ = 0;
}

// --- stamping and drawing --------------------------------------------------------------

void BLOCKDODGE::mg7StampPattern(i32 slot) {
    CANVAS* strip = session_.pMgBackCanvas_;
    if (!strip) return;
    const size_t i = size_t(slot);
    const i32 s = pfxMg7SlotY_[i] >> 10, m = iMg7StripMargin_;
    const i32 u = upperY(), l = upperH(), b = lowerY();
    const i32 pattern = pbyMg7SlotPattern_[i], x = psMg7SlotX_[i], skin = pbyMg7SlotSkin_[i];
    // Pass 0 leaves out a tall block with nothing beneath it; such a block takes a separate call
    // with pass 1.
    mg7DrawPattern(strip, slot, pattern, x, s + u + m, skin, 0);
    // The part that runs past the strip's last row goes on at its first.
    if (s - (2 * byMg7CellH_ + byMg7BlockH_ + byMg7Module7H_) + l < 0)
        mg7DrawPattern(strip, slot, pattern, x, s + b - (l - m), skin, 0);
}

void BLOCKDODGE::mg7DrawPattern(CANVAS* canvas, i32 slot, i32 pattern, i32 x, i32 y, i32 skin, i32 pass) {
    if (pass != 1) mg7DrawShadows(canvas, slot, pattern, x, y);
    mg7DrawBlocks(canvas, pattern, x, y, skin, pass);
}

void BLOCKDODGE::mg7DrawShadows(CANVAS* canvas, i32 slot, i32 pattern, i32 x, i32 y) {
    SPRITEBANK* b = bank();
    if (!b) return;
    b->sSkin_ = 0;
    b->iPalette_ = 0;
    const i32 cw = byMg7CellW_, ch = byMg7CellH_, nc = byMg7Columns_;
    const size_t i = size_t(slot);
    // The next slot of the same grid row, whose blocks may close this
    // pattern's right edge.
    const bool hasNext = slot % nc != nc - 1 && slot + 1 < slotCount() && pbyMg7SlotPattern_[i + 1] != MG7_SLOT_EMPTY;
    const i32 o = hasNext ? ((pfxMg7SlotY_[i] - pfxMg7SlotY_[i + 1]) >> 10) / cw : 0;
    for (i32 r = 0; r < 3; ++r) {
        for (i32 k = 0; k < 3; ++k) {
            if (!isBlock(pattern, r, k)) continue;
            const i32 left = cellX(x, k);
            if (left + cw <= 0) continue;
            const i32 cx = left + cw / 2, cy = cellY(y, r) + ch / 2;
            // The shadow falls only where the cell below is open. Row 2 is decided without asking,
            // because row 3 already belongs to the tall layer.
            if (r == 2 || !isBlock(pattern, r + 1, k)) b->sprDrawFrame(canvas, kFrameShadowBelow, cx, cy, 0);
            bool right = k == 2 || !isBlock(pattern, r, k + 1);
            // To the right of column 2 lies column 0 of the next slot, at row r + o because the
            // two slots may stand at different heights. The range 0 to 2 keeps the question in the
            // low layer, as isBlock would also answer for rows 3 to 5.
            if (k == 2 && hasNext && r + o >= 0 && r + o <= 2 && isBlock(pbyMg7SlotPattern_[i + 1], r + o, 0))
                right = false;
            if (right) b->sprDrawFrame(canvas, kFrameShadowRight, cx, cy, 0);
        }
    }
}

void BLOCKDODGE::mg7DrawBlocks(CANVAS* canvas, i32 pattern, i32 x, i32 y, i32 skin, i32 pass) {
    SPRITEBANK* b = bank();
    if (!b) return;
    b->sSkin_ = 0;
    b->iPalette_ = 0;
    const i32 cw = byMg7CellW_;
    // Rows 0 and 3 are empty in every pattern of the table; a pattern that used them would need
    // them added here and in mg7HitsBlock. The low rows come first so that tall blocks are drawn
    // over them.
    for (i32 r : {1, 2, 4, 5}) {
        for (i32 k = 0; k < 3; ++k) {
            if (!isBlock(pattern, r, k)) continue;
            // Pass 0: every low block and every tall one standing on a low
            // one; pass 1: tall blocks with nothing under them.
            const bool standing = r < 3 || isBlock(pattern, r - 3, k);
            // This skips standing blocks in pass 1 and the others in pass 0. Pattern 1 has a tall
            // block at row 4, column 2 above a low one at row 1, column 2, so pass 0 draws it.
            if ((pass == 1) == standing) continue;
            const i32 left = cellX(x, k);
            if (left < -cw || left >= iMg7StripW_) continue;
            b->sprDrawModule(canvas, kModuleBlock + skin, left, cellY(y, r), 0);
        }
    }
}

// --- collision -------------------------------------------------------------------------

bool BLOCKDODGE::mg7HitsBlock(i32 x, i32 y, i32 layer) const {
    const i32 cw = byMg7CellW_, ch = byMg7CellH_, hw = byMg7HitW_, hh = byMg7HitH_;
    const i32 rows[2] = {layer == MG7_LAYER_TALL ? 4 : 1, layer == MG7_LAYER_TALL ? 5 : 2};
    for (i32 s = 0; s < slotCount(); ++s) {
        const i32 pattern = pbyMg7SlotPattern_[size_t(s)];
        if (pattern == MG7_SLOT_EMPTY) continue;
        const i32 sx = psMg7SlotX_[size_t(s)], sy = pfxMg7SlotY_[size_t(s)] >> 10;
        for (i32 r : rows) {
            const i32 cy = cellY(sy, r) + ch / 2;
            // The player's box ends at y, so its centre is y - hh. With ch 32 and hh 8 the centres
            // must be less than 16 + 8 = 24 apart; boxes that only touch do not collide.
            if (std::abs(y - hh - cy) >= ch / 2 + hh) continue;
            for (i32 k = 0; k < 3; ++k)
                if (isBlock(pattern, r, k) && std::abs(x - (sx + cw / 2 + k * cw)) < cw / 2 + hw) return true;
        }
    }
    return false;
}

bool BLOCKDODGE::mg7OverlapsFootprint(i32 x, i32 y, i32 layer) const {
    const i32 cw = byMg7CellW_, ch = byMg7CellH_, hw = byMg7HitW_, hh = byMg7HitH_;
    // Unlike mg7HitsBlock, this test counts all nine cells of the layer, with or without a block,
    // and centres the box on y itself.
    const i32 first = layer == MG7_LAYER_TALL ? 3 : 0;
    for (i32 s = 0; s < slotCount(); ++s) {
        if (pbyMg7SlotPattern_[size_t(s)] == MG7_SLOT_EMPTY) continue;
        const i32 sx = psMg7SlotX_[size_t(s)], sy = pfxMg7SlotY_[size_t(s)] >> 10;
        for (i32 r = first; r < first + 3; ++r) {
            if (std::abs(y - (cellY(sy, r) + ch / 2)) >= ch / 2 + hh) continue;
            for (i32 k = 0; k < 3; ++k)
                if (std::abs(x - (cellX(sx, k) + cw / 2)) < cw / 2 + hw) return true;
        }
    }
    return false;
}

// --- the computer players ----------------------------------------------------------------

u8 BLOCKDODGE::mg7LookAhead(i32 p, i32 px, i32 py) {
    const size_t pi = size_t(p);
    const i32 cw = byMg7CellW_, ch = byMg7CellH_, hw = cw / 2, hh = ch / 2;
    const i64 feet = i64(py) * 1024;
    auto& cands = pppMg7Cands_[pi];
    for (auto& c : cands) c = {0, 0};
    // A pick of -1 means that no gap was found. Player 1 reads player 0's pick and candidates as
    // player 0's latest call left them.
    piMg7CandPick_[pi] = -1;
    i32 count = 0;
    u8 result = MG7_MOVE_NONE;

    // Gaps: cells of the rows between the feet and four and a half cells
    // ahead that one jump at most gets through.
    for (i32 s = 0; s < slotCount() && count < MG7_CANDIDATES; ++s) {
        const i32 pattern = pbyMg7SlotPattern_[size_t(s)];
        const i64 sy = pfxMg7SlotY_[size_t(s)];
        if (pattern == MG7_SLOT_EMPTY || sy > feet) continue;
        const i32 sx = psMg7SlotX_[size_t(s)];
        for (i32 j = 1; j <= 2 && count < MG7_CANDIDATES; ++j) {
            const i64 cy = sy + i64(j * ch + hh) * 1024;
            if (!(feet - cy > 0 && feet - cy <= i64(ch) * 4608)) continue;
            for (i32 k = 0; k < 3 && count < MG7_CANDIDATES; ++k) {
                const i32 cx = sx + hw + k * cw;
                const i32 dx = std::abs(cx - px);
                // The tall row and the other low row must be open in this column, so at most the
                // low block in row j is left to jump. In pattern 0, column 0 is a gap at row 1 but
                // not at row 2, because row 1 holds a block there.
                if (isBlock(pattern, j + 3, k) || isBlock(pattern, j == 1 ? 2 : 1, k)) continue;
                // A centre exactly half a cell away is left out, because the tests below take less
                // than hw as standing in the gap and more than hw as beside it.
                if (cx <= 0 || cx >= iMg7StripW_ || dx > 6 * cw || dx == hw) continue;
                cands[size_t(count++)] = {cx, i32(cy)};
            }
        }
    }
    piMg7CandCount_[pi] = count;
    if (count == 0) return result;

    // The nearest gap, unless the player already stands in one.
    piMg7CandPick_[pi] = 0;
    auto towards = [px](i32 x) { return x < px ? MG7_MOVE_LEFT : MG7_MOVE_RIGHT; };
    auto distance = [&](i32 i) {
        return square((i64(cands[size_t(i)][1]) - feet) >> 10) + square(i64(cands[size_t(i)][0]) - px);
    };
    // Candidates come in slot order, not by distance, so the first is only a starting value. If
    // the player stands in its column, the search is skipped.
    if (std::abs(cands[0][0] - px) > hw) {
        result = towards(cands[0][0]);
        i64 best = distance(0);
        // Player 1 leaves player 0's gap to it and keeps to the other side.
        const bool share = p == 1 && piMg7CandPick_[0] != -1;
        // The clamp keeps the index valid when player 0 has no pick; the reference is compared
        // only when share is true.
        const auto& other = pppMg7Cands_[0][size_t(std::clamp(piMg7CandPick_[0], 0, MG7_CANDIDATES - 1))];
        for (i32 i = 1; i < count; ++i) {
            const auto& c = cands[size_t(i)];
            // The product is positive when both gaps lie on the same side. With px 100 and the
            // other gap at 140, a gap at 160 gives 60 * 40 and is skipped, while one at 60 gives
            // -40 * 40 and stays.
            if (share && (c == other || i64(c[0] - px) * i64(other[0] - px) > 0)) continue;
            if (std::abs(c[0] - px) < hw) {
                piMg7CandPick_[pi] = i;
                result = MG7_MOVE_NONE;
                break;
            }
            const i64 d = distance(i);
            if (d < best) {
                piMg7CandPick_[pi] = i;
                best = d;
                result = towards(c[0]);
            }
        }
    }
    if (result != MG7_MOVE_NONE) return result;

    // In a passable column: jump when a low block is less than a cell ahead.
    for (i32 s = 0; s < slotCount(); ++s) {
        const i32 pattern = pbyMg7SlotPattern_[size_t(s)];
        const i64 sy = pfxMg7SlotY_[size_t(s)];
        if (pattern == MG7_SLOT_EMPTY || sy > feet) continue;
        const i32 sx = psMg7SlotX_[size_t(s)];
        for (i32 r = 0; r < 3; ++r) {
            const i64 bottom = sy + i64(r * ch + ch) * 1024;
            for (i32 k = 0; k < 3; ++k) {
                if (!isBlock(pattern, r, k) || std::abs(sx + k * cw + hw - px) >= hw) continue;
                // The block's lower edge must be ahead of the feet by one cell at most: with ch 32
                // and the feet at 200, an edge at 180 calls for a jump and one at 160 does not
                // yet.
                if (bottom < feet && feet - bottom <= i64(ch) * 1024) return MG7_MOVE_JUMP;
            }
        }
    }
    return result;
}

void BLOCKDODGE::mg7ThinkCpu(i32 p) {
    const size_t i = size_t(p);
    const ACTOR* a = session_.papMgAvatars_[p].get();
    if (!a) return;
    // A pending move is kept; the look-ahead runs only when none is set.
    if (pbyMg7CpuMove_[i] == MG7_MOVE_NONE) pbyMg7CpuMove_[i] = mg7LookAhead(p, a->actGetX(), a->actGetY());
    if (!session_.mgIsDemo()) {
        const i32 r = sysRandom(0, 100);
        // The roll ends at 100, so a limit of 100 never replaces the move. Only jumps go wrong,
        // about 40 times in 100 for player 1 and 30 for player 2, and the move drawn instead may
        // be a jump again.
        const i32 limit = pbyMg7CpuMove_[i] != MG7_MOVE_JUMP ? 100 : p == 1 ? 60 : p == 2 ? 70 : 100;
        if (r > limit) pbyMg7CpuMove_[i] = u8(sysRandom(MG7_MOVE_RIGHT, MG7_MOVE_JUMP));
    }
    switch (pbyMg7CpuMove_[i]) {
    case MG7_MOVE_LEFT: mg7SetState(p, MG7_STATE_STEP_LEFT); break;
    case MG7_MOVE_RIGHT: mg7SetState(p, MG7_STATE_STEP_RIGHT); break;
    case MG7_MOVE_JUMP: mg7SetState(p, MG7_STATE_JUMP); break;
    default: break;
    }
}
