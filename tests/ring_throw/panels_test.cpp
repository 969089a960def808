// Ring throw: each station's live score stands in its player's panel.
#include "minigames/session/session.h"
#include "minigames/ring_throw/ring_throw.h"
#include "tests/support/mgsession.h"
#include "tests/support/panels.h"

// Starts ring throw and hands expectEachPanelShows a setter that writes three scores straight into
// the stations' score properties, so the panels are checked against those properties and no throw
// has to land first.
TEST_F(MGTEST, RingThrowEachPanelShowsItsStationsScore) {
    enter(MINIGAME_RING_THROW);
    ASSERT_TRUE(untilPlay());
    auto* m = dynamic_cast<RINGTHROW*>(g()->session().pMgRunning_.get());
    ASSERT_NE(m, nullptr);
    expectEachPanelShows(
        h(),
        [&](const std::array<i32, 3>& scores) {
            for (i32 p = 0; p < 3; ++p) m->papMg4Stations_[size_t(p)]->actSetProperty(MG4_ST_SCORE, scores[size_t(p)]);
        },
        {4, 4, 4}, 9);
}
