// The block dodge under test: entered through the session and brought to
// play with an empty grid, with helpers that put patterns in slots.
#pragma once

#include "minigames/session/session.h"
#include "minigames/block_dodge/block_dodge.h"
#include "tests/support/mgsession.h"

#include <algorithm>
#include <climits>

class MG7TEST : public MGTEST {
protected:
    // Play of a fresh block dodge, with an empty grid that spawns nothing.
    void start(i32 variant = MG_VARIANT_NORMAL) {
        enter(MINIGAME_BLOCK_DODGE, variant);
        ASSERT_TRUE(untilPlay());
        mg = dynamic_cast<BLOCKDODGE*>(g()->session().pMgRunning_.get());
        ASSERT_NE(mg, nullptr);
        clearGrid();
    }
    void clearGrid() {
        std::fill(mg->pbyMg7SlotPattern_.begin(), mg->pbyMg7SlotPattern_.end(), MG7_SLOT_EMPTY);
        mg->fxMg7RowTravel_ = INT_MIN / 2;
    }
    // Slot s holds pattern at pixel x and pixel y.
    void put(i32 s, i32 pattern, i32 x, i32 y) {
        mg->pbyMg7SlotPattern_[size_t(s)] = u8(pattern);
        mg->psMg7SlotX_[size_t(s)] = x;
        mg->pfxMg7SlotY_[size_t(s)] = y * 1024;
        mg->pbyMg7SlotSkin_[size_t(s)] = 0;
    }
    ACTOR* avatar(i32 p) { return g()->session().papMgAvatars_[p].get(); }
    i32 cw() const { return mg->byMg7CellW_; }
    i32 ch() const { return mg->byMg7CellH_; }

    BLOCKDODGE* mg = nullptr;
};
