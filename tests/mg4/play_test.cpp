// The ring throw played through the session to its end.
#include "minigames/ring_throw/ring_throw.h"
#include "platform/headless/headless.h"
#include "tests/minigames/fixture.h"

#include <algorithm>
#include <array>

namespace {

class RINGTHROWTEST : public MGTEST {
protected:
    RINGTHROW* mg() const { return dynamic_cast<RINGTHROW*>(g()->pMgRunning_.get()); }
    // Plays from the countdown to the results; the places, or -1s.
    std::array<i32, 3> playToEnd(u64 seed, bool scripted) {
        hlSeedRandom(seed);
        enter(MINIGAME_RING_THROW);
        for (int i = 0; i < 2000 && g()->iMgPhase_ != MG_PHASE_RESULTS; ++i) {
            if (scripted && g()->iMgPhase_ == MG_PHASE_PLAY && i % 3 == 0) press(i % 150 == 0 ? KEY_0 : KEY_CONFIRM);
            frames(1);
        }
        if (g()->iMgPhase_ != MG_PHASE_RESULTS) return {-1, -1, -1};
        return {g_aPlaces[0], g_aPlaces[1], g_aPlaces[2]};
    }
};

TEST_F(RINGTHROWTEST, PlaysToTheResultsWithEveryPlaceOnce) {
    for (bool scripted : {false, true})
        for (u64 seed = 1; seed <= 20; ++seed) {
            const auto places = playToEnd(seed, scripted);
            auto sorted = places;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, (std::array<i32, 3>{0, 1, 2})) << seed << " " << scripted;
            g()->mgFree();
            g()->iMinigame_ = MINIGAME_NONE;
            g()->gameRequestState(STATE_MENU);
            frames(2);
        }
}

} // namespace
