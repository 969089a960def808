// A ghost begun in the tick of a crash passes through the block it met: the
// P-cookie it cost is not spent on a crash. Standing, the move is chosen before
// the hit test; in the air the tall-block test comes before the ghost key.
#include "minigames/session/session.h"
#include "minigames/block_dodge/block_dodge.h"
#include "tests/support/mgsession.h"

#include <climits>

namespace {

class MG7GHOSTCRASH : public MGTEST {
protected:
    BLOCKDODGE* start() {
        enter(MINIGAME_BLOCK_DODGE);
        if (!untilPlay()) return nullptr;
        auto* mg = dynamic_cast<BLOCKDODGE*>(g()->session().pMgRunning_.get());
        if (!mg) return nullptr;
        std::fill(mg->pbyMg7SlotPattern_.begin(), mg->pbyMg7SlotPattern_.end(), MG7_SLOT_EMPTY);
        mg->fxMg7RowTravel_ = INT_MIN / 2; // nothing spawns
        return mg;
    }
    // Pattern 1 (low XXX in its row 1, a tall block over its third column)
    // stacked a cell apart, so that a block of the layer stands wherever the
    // human's feet are tested: low blocks under x, or tall ones.
    static void surround(BLOCKDODGE* mg, i32 x, i32 y, bool tall) {
        const i32 cw = mg->byMg7CellW_, ch = mg->byMg7CellH_;
        const i32 left = x - cw / 2 - (tall ? 2 * cw : 0);
        for (i32 k = 0; k < 12; ++k) {
            mg->pbyMg7SlotPattern_[size_t(k)] = 1;
            mg->psMg7SlotX_[size_t(k)] = s16(left);
            mg->pfxMg7SlotY_[size_t(k)] = (y - 6 * ch + k * ch) * 1024;
            mg->pbyMg7SlotSkin_[size_t(k)] = 0;
        }
    }
};

} // namespace

TEST_F(MG7GHOSTCRASH, AGhostBegunInTheTickOfACrashPassesThroughTheBlock) {
    struct CASE {
        bool jumping, ghostKey;
        i32 pCookies;
    };
    const CASE cases[] = {{false, false, 1}, {false, true, 1}, {true, false, 1},
                          {true, true, 1},   {false, true, 0}, {true, true, 0}};
    for (const CASE c : cases) {
        SCOPED_TRACE(testing::Message() << c.jumping << c.ghostKey << c.pCookies);
        BLOCKDODGE* mg = start();
        ASSERT_NE(mg, nullptr);
        g()->session().mgSetAllPCookies(c.pCookies);
        mg->pbMg7CanBoost_[0] = g()->session().mgHasPCookie(0) ? 1 : 0;
        ACTOR* human = g()->session().papMgAvatars_[0].get();
        if (c.jumping) mg->mg7SetState(0, MG7_STATE_JUMP);
        ASSERT_EQ(mg->pbyMg7State_[0], c.jumping ? MG7_STATE_JUMP : MG7_STATE_STAND);
        surround(mg, human->actGetX(), human->actGetY(), c.jumping);
        if (c.ghostKey) press(KEY_0);
        frames(1);
        const bool ghost = c.ghostKey && c.pCookies > 0;
        EXPECT_EQ(mg->pbyMg7State_[0], ghost ? MG7_STATE_GHOST : MG7_STATE_CRASHED);
        EXPECT_EQ(mg->pbMg7Crashed_[0], ghost ? 0 : 1);
        EXPECT_EQ(g()->session().mgIsBoosted(0), ghost);
        EXPECT_EQ(g()->session().mgHasPCookie(0), c.pCookies > 0 && !ghost);
        if (!ghost) {
            EXPECT_EQ(g()->g_aPlaces[2], 0);
        }
        // Standing in the blocks, the ghost stays in.
        frames(3);
        EXPECT_EQ(mg->pbyMg7State_[0], ghost ? MG7_STATE_GHOST : MG7_STATE_CRASHED);
        g()->session().mgFree();
        g()->iGameState_ = g()->iNextGameState_ = STATE_MENU;
    }
}
