// Ring throw: the base beside each station, at rest and while its station
// throws, through the round states that set it.
#include "minigames/session/session.h"
#include "minigames/ring_throw/ring_throw.h"
#include "tests/support/mgsession.h"

#include <array>

TEST_F(MGTEST, RingThrowEachBaseShowsItsStationsRestAndThrow) {
    enter(MINIGAME_RING_THROW);
    ASSERT_TRUE(untilPlay());
    auto* m = dynamic_cast<RINGTHROW*>(g()->session().pMgRunning_.get());
    ASSERT_NE(m, nullptr);
    auto bases = [&] {
        std::array<i32, 3> a{};
        for (size_t p = 0; p < 3; ++p) a[p] = m->papMg4Bases_[p]->actGetAnimation();
        return a;
    };
    m->reset();
    EXPECT_EQ(bases(), (std::array<i32, 3>{1, 2, 1})) << "reset";

    const struct {
        const char* what;
        u8 state;
        s8 turn; // the computer player whose turn it is
        std::array<i32, 3> anims;
    } cases[] = {
        {"aim", MG4_ROUND_AIM, 1, {1, 2, 1}},
        {"the human throws", MG4_ROUND_HUMAN_THROW, 1, {3, 2, 1}},
        {"player 1 throws", MG4_ROUND_CPU_THROW, 1, {1, 4, 1}},
        {"player 2 throws", MG4_ROUND_CPU_THROW, 2, {1, 2, 3}},
        {"a boost", MG4_ROUND_BOOST, 1, {1, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m->byMg4RoundState_ = MG4_ROUND_WAIT;
        m->byMg4CpuTurn_ = c.turn;
        m->iMg4Booster_ = c.turn;
        for (size_t p = 0; p < 3; ++p) {
            m->papMg4Bases_[p]->actSetAnimation(7);
            // No boosted turn left: a computer's throw is a plain throw.
            m->papMg4Stations_[p]->actSetProperty(MG4_ST_BOOST_THROWS, 0);
        }
        m->mg4SetRoundState(c.state);
        EXPECT_EQ(bases(), c.anims);
    }
}
