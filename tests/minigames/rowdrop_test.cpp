// Minigame 0, row drop: its rows, its avatars and its end, played through
// the session.
#include "tests/minigames/fixture.h"

#include "minigames/row_drop/row_drop.h"

TEST_F(MGTEST, RowDropSmoke) {
    enter(MINIGAME_ROW_DROP);
    ASSERT_NE(g()->pMgRunning_, nullptr);
    EXPECT_FALSE(g()->bMgDataError_);
    h().savePng("mg0_countdown_0");
    frames(10);
    h().savePng("mg0_countdown_10");
    ASSERT_TRUE(untilPlay());
    frames(20);
    h().savePng("mg0_play_20");
    for (int i = 0; i < 400 && g()->iMgPhase_ == MG_PHASE_PLAY; ++i) frames(1);
    h().savePng("mg0_after");
    EXPECT_EQ(g()->iMgPhase_, MG_PHASE_RESULTS);
    frames(50);
    h().savePng("mg0_results");
}
