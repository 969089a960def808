// Pump burst: each player's pumps in this game stand in that player's panel.
#include "minigames/session/session.h"
#include "minigames/pump_burst/pump_burst.h"
#include "tests/support/mgsession.h"
#include "tests/support/panels.h"

TEST_F(MGTEST, PumpBurstEachPanelShowsItsPlayersPumps) {
    enter(MINIGAME_PUMP_BURST);
    ASSERT_TRUE(untilPlay());
    auto* m = dynamic_cast<PUMPBURST*>(g()->session().pMgRunning_.get());
    ASSERT_NE(m, nullptr);
    expectEachPanelShows(
        h(),
        [&](const std::array<i32, 3>& pumps) {
            for (i32 p = 0; p < 3; ++p) m->avatar(p)->actSetProperty(MG5_PROP_PUMPS, pumps[size_t(p)]);
        },
        {4, 4, 4}, 9);
}
