// Block dodge: the top and one past the top of every random range: a
// computer's slip (0..100) and the move it slips to (2..3), the boost mark
// (11250..33750), and a spawned slot's height (0..1), pattern (0..count-1)
// and skin (0..3).
#include "minigames/session/session.h"
#include "tests/block_dodge/block_dodge_test.h"
#include "tests/support/random_range.h"

#include <vector>

TEST_F(MG7TEST, ASlipDrawReachesOneHundredAndItsMoveReachesTheJump) {
    start();
    struct CASE {
        std::vector<u32> draws;
        u8 state;
    } cases[] = {
        {{rangeTop(0, 100), rangeTop(2, 3)}, MG7_STATE_JUMP},
        {{rangeTop(0, 100), pastTop(2, 3)}, MG7_STATE_STEP_RIGHT},
        {{pastTop(0, 100)}, MG7_STATE_JUMP}, // 0: no slip
    };
    for (i32 p : {1, 2})
        for (const CASE& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << p << " draw " << c.draws[0]);
            mg->mg7SetState(p, MG7_STATE_STAND);
            avatar(p)->actSetPos(240, 500);
            mg->piMg7BoostTime_[size_t(p)] = -1;
            mg->pbyMg7CpuMove_[size_t(p)] = MG7_MOVE_JUMP;
            hlQueueRandom(c.draws);
            const u64 before = hlRandomCount();
            mg->mg7ThinkCpu(p);
            EXPECT_EQ(hlRandomCount() - before, c.draws.size());
            EXPECT_EQ(mg->pbyMg7State_[size_t(p)], c.state);
        }
}

TEST_F(MG7TEST, ABoostMarkPastItsRangeWrapsToTheEarliest) {
    start();
    g()->session().mgSetAllPCookies(3);
    hlQueueRandom({pastTop(11250, 33750), rangeTop(11250, 33750)});
    mg->reset();
    EXPECT_EQ(mg->piMg7BoostTime_[1], -11250);
    EXPECT_EQ(mg->piMg7BoostTime_[2], -33750);
}

TEST_F(MG7TEST, ASpawnedSlotsHeightPatternAndSkinReachTheirTops) {
    start();
    const i32 nc = mg->byMg7Columns_;
    ASSERT_GE(nc, 2);
    mg->iMg7Period_ = 3072; // all twelve patterns
    clearGrid();
    std::vector<u32> draws = {rangeTop(0, 1), rangeTop(0, MG7_PATTERN_COUNT - 1), rangeTop(0, 3),
                              pastTop(0, 1),  pastTop(0, MG7_PATTERN_COUNT - 1),  pastTop(0, 3)};
    draws.resize(size_t(3 * nc), 0);
    hlQueueRandom(draws);
    mg->fxMg7RowTravel_ = ch() * 6144 + 1;
    mg->mg7SpawnRow();
    // Four cells above the screen for the top, three for the bottom.
    EXPECT_EQ(mg->pfxMg7SlotY_[0], -4 * ch() * 1024);
    EXPECT_EQ(mg->pbyMg7SlotPattern_[0], MG7_PATTERN_COUNT - 1);
    EXPECT_EQ(mg->pbyMg7SlotSkin_[0], 3);
    EXPECT_EQ(mg->pfxMg7SlotY_[1], -3 * ch() * 1024);
    EXPECT_EQ(mg->pbyMg7SlotPattern_[1], 0);
    EXPECT_EQ(mg->pbyMg7SlotSkin_[1], 0);
}
