// Block tower: while the struck top block flies off, block 3 is drawn as the
// topmost block, in the top frame of its type raised by the difference of
// the two frame heights.
#include "minigames/session/session.h"
#include "engine/actor.h"
#include "engine/spritebank.h"
#include "minigames/block_tower/block_tower.h"
#include "tests/support/mg_figures.h"
#include "tests/support/mgsession.h"

namespace {

struct TOWERLOOK {
    i32 block, type;
    bool struck;
};

} // namespace

TEST_F(MGTEST, TheStruckTowersTopmostBlockIsRaisedIntoItsTopFrame) {
    enter(MINIGAME_BLOCK_TOWER);
    ASSERT_TRUE(untilPlay());
    auto* t = dynamic_cast<BLOCKTOWER*>(g()->session().pMgRunning_.get());
    ASSERT_NE(t, nullptr);
    // Only the tower: the top block, the players and the pusher hidden.
    t->pMg1TopBlock_->actSetAnimation(-1);
    t->pMg1Pusher_->actSetAnimation(-1);
    for (i32 p = 0; p < 3; ++p) g()->session().papMgAvatars_[size_t(p)]->actSetAnimation(-1);
    SPRITEBANK* bank = g()->gameGetBank(23);
    ASSERT_NE(bank, nullptr);
    const i32 raise = bank->sprGetFrameHeight(0) - bank->sprGetFrameHeight(1);
    const auto types = t->paMg1BlockType_;
    auto set = [&](const TOWERLOOK& v) {
        t->paMg1BlockType_ = types;
        t->paMg1BlockType_[size_t(v.block)] = v.type;
        t->iMg1TowerState_ = v.struck ? MG1_TOWER_STRUCK : MG1_TOWER_IDLE;
    };
    auto alone = [&](CANVAS* c, const TOWERLOOK& v) {
        const i32 x = t->paMg1BlockX_[size_t(v.block)], y = t->paMg1BlockY_[size_t(v.block)];
        // On the sky, where a frame's pixels of the sky's colour do not show.
        c->gfxSetColor(0x00CAC1);
        c->gfxFillRect(0, 0, g()->iScreenW_, g()->iScreenH_);
        bank->iPalette_ = 0;
        bank->sSkin_ = 0;
        if (v.struck && v.block == 3) bank->sprDrawFrame(c, 2 * v.type, x, y - raise, 0);
        else bank->sprDrawFrame(c, 2 * v.type + 1, x, y, 0);
    };
    // Struck: block 3 changes from its frame in the tower to the topmost one.
    expectChangesWhereAlone(h(), set, alone, TOWERLOOK{3, 1, false}, TOWERLOOK{3, 1, true});
}
