// The results screen: its reveal frame by frame, read back from the back
// buffer, and its keys.
#include "frontend/frontend.h"
#include "minigames/session/session.h"
#include "tests/support/mgsession.h"

#include "engine/spritebank.h"

#include <algorithm>

namespace {

constexpr u16 kBar = 0xD1E0;   // 0xD33C00
constexpr u16 kPanel = 0xEED0; // 0xEBDB81, the panel's fill

class RESULTS : public MGTEST {
protected:
    void SetUp() override {
        MGTEST::SetUp();
        enterStandIn(MINIGAME_BLOCK_TOWER);
        ASSERT_TRUE(untilPlay());
        g()->session().mgFinishRanked(1, 0, 2);
        ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
        const i32 w = g()->iScreenW_, h = g()->iScreenH_;
        bx_ = w / 34 + g()->hudGetBoxBorder();
        bw_ = w - 2 * bx_;
        // The rows' centres, as the layout puts them under the two title lines.
        g()->txtSelectFont(0);
        const i32 lh = g()->iFontHeight_;
        const i32 ih = std::max(g()->gameGetBank(9)->sprGetStepHeight(1, 0), g()->gameGetBank(10)->sprGetStepHeight(1, 0));
        i32 total = 2 * lh + h / 30;
        for (i32 place = 0; place < 3; ++place)
            total += g()->gameGetBank(g()->apTokens_[g()->g_aPlaces[place]]->iBank_)->sprGetStepHeight(1, 0);
        const i32 first = (h - total) / 2 + 2 * lh + h / 30;
        for (i32 r = 0; r < 3; ++r) rowY_[r] = first + r * ih + ih / 2;
    }
    // The width of what a row draws, its bar with the caps at its ends: from
    // the bar's left edge to the last pixel that is not the panel's fill, up
    // to the panel's edge (two pixels of fill lie between the bar's full
    // width and the panel's edge band).
    i32 barWidth(i32 row) const {
        for (i32 x = bx_ + bw_ + 1; x >= bx_; --x)
            if (pHarness_->pixel(x, rowY_[row]) != kPanel) return x - bx_ + 1;
        return 0;
    }
    i32 bx_ = 0, bw_ = 0;
    i32 rowY_[3] = {};
};

} // namespace

TEST_F(RESULTS, RowsAreRevealedOneAfterTheOtherAndTheirBarsGrow) {
    int k = 0; // frames of the reveal after the pop-in
    for (int frame = 0; frame < 80 && k < 50; ++frame) {
        frames(1);
        if (g()->hudIsBoxPoppingIn()) continue;
        ++k;
        const i32 row = std::min(k / 15, 3);
        const i32 tick = row == 3 ? 15 : k % 15;
        ASSERT_EQ(g()->session().iMgRevealRow_, row) << k;
        ASSERT_EQ(g()->session().iMgRevealTick_, tick) << k;
        if (k >= 45) continue; // the star particles fall over the rows
        for (i32 r = 0; r < 3; ++r) {
            i32 expected = 0;
            if (r < row) expected = bw_;
            else if (r == row) expected = std::min(bw_, bw_ * tick / 7);
            EXPECT_EQ(barWidth(r), expected) << "frame " << k << " row " << r;
        }
    }
    EXPECT_EQ(k, 50);
    // The reveal ran its course: the particles fall.
    EXPECT_FALSE(g()->frontend().papParticles_.empty());
}

TEST_F(RESULTS, TheFirstConfirmShowsEveryRowTheSecondLeaves) {
    frames(8);
    press(KEY_CONFIRM);
    frames(1);
    EXPECT_TRUE(g()->session().mgIsRevealComplete());
    for (i32 r = 0; r < 3; ++r) EXPECT_EQ(barWidth(r), bw_) << r;
    EXPECT_EQ(g()->iGameState_, STATE_MINIGAME);
    press(KEY_CONFIRM);
    frames(1);
    EXPECT_TRUE(g()->session().iMgPhase_ == MG_PHASE_ACHIEVEMENTS || g()->iNextGameState_ == STATE_LOADER ||
                g()->iGameState_ == STATE_LOADER);
}

TEST_F(RESULTS, BackLeavesAtOnce) {
    frames(4); // past the input block of the phase's start
    press(KEY_BACK);
    frames(1);
    EXPECT_TRUE(g()->session().mgIsRevealComplete());
    EXPECT_TRUE(g()->session().iMgPhase_ == MG_PHASE_ACHIEVEMENTS || g()->iGameState_ == STATE_LOADER);
}

TEST_F(RESULTS, ARankingWithoutTheHumanOrWithAStrangeIndexStillDraws) {
    g()->g_aPlaces[0] = 1;
    g()->g_aPlaces[1] = 2;
    g()->g_aPlaces[2] = 7;
    g()->session().mgCompleteReveal();
    g()->session().mgUpdateResults();
    g()->session().mgRender(g()->pScreen_.get());
    const std::vector<u16> all = pHarness_->backBuffer();
    EXPECT_GT(std::count(all.begin(), all.end(), kBar), 3 * bw_);
}
