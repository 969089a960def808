// Minigame 3, wheel grab: the top and one past the top of every random
// range: the spin's direction (0..1), a refilled slot's symbol (4..9) and
// special draw (1..7), the ramp's turns (0..100), and a computer player's
// boost (0..300) and grab (0..50) draws.
#include "minigames/session/session.h"
#include "board/board.h"
#include "minigames/wheel_grab/wheel_grab.h"
#include "tests/support/mgsession.h"
#include "tests/support/random_range.h"

#include <vector>

namespace {

class MG3RANGES : public MGTEST {
protected:
    WHEELGRAB* start() { return playing<WHEELGRAB>(MINIGAME_WHEEL_GRAB, 9); }
    ACTOR* avatar(i32 p) const { return g()->session().papMgAvatars_[p].get(); }
};

} // namespace

TEST_F(MG3RANGES, TheSpinsDirectionAndARefilledSlotReachTheTopsOfTheirRanges) {
    WHEELGRAB* m = start();
    ASSERT_NE(m, nullptr);
    hlQueueRandom({rangeTop(0, 1)});
    m->mg3SetWheelState(MG3_WHEEL_SPIN);
    EXPECT_EQ(m->bMg3Backward_, 1);
    hlQueueRandom({pastTop(0, 1)});
    m->mg3SetWheelState(MG3_WHEEL_SPIN);
    EXPECT_EQ(m->bMg3Backward_, 0);

    m->mg3EndBoost(); // nobody boosted: the special symbol is the bad one
    ASSERT_EQ(m->mg3SpecialSymbol(), MG3_SYMBOL_BAD);
    std::vector<u32> draws;
    for (i32 i = 0; i < MG3_SLOTS; ++i) {
        // Even slots: symbol 9 and no special; odd slots: symbol 4 and the special.
        draws.push_back(i % 2 == 0 ? rangeTop(4, 9) : pastTop(4, 9));
        draws.push_back(i % 2 == 0 ? rangeTop(1, 7) : pastTop(1, 7));
    }
    hlQueueRandom(draws);
    m->mg3RefillSymbols();
    for (i32 i = 0; i < MG3_SLOTS; ++i)
        EXPECT_EQ(m->paMg3Symbols_[size_t(i)], i % 2 == 0 ? 9 : MG3_SYMBOL_BAD) << i;
    // Without the special draw, the wrapped symbol draw is the empty slot.
    draws.clear();
    for (i32 i = 0; i < MG3_SLOTS; ++i) draws.insert(draws.end(), {pastTop(4, 9), rangeTop(1, 7)});
    hlQueueRandom(draws);
    m->mg3RefillSymbols();
    for (i32 i = 0; i < MG3_SLOTS; ++i) EXPECT_EQ(m->paMg3Symbols_[size_t(i)], MG3_SYMBOL_EMPTY) << i;
}

TEST_F(MG3RANGES, TheRampTurnsOnADrawOf100AndNotOnOneWrappedPastIt) {
    WHEELGRAB* m = start();
    ASSERT_NE(m, nullptr);
    struct CASE {
        i32 ramp;
        u32 draw;
        i32 rampAfter;
    };
    const CASE cases[] = {
        {MG3_RAMP_FAST, rangeTop(0, 100), MG3_RAMP_DOWN}, {MG3_RAMP_FAST, pastTop(0, 100), MG3_RAMP_FAST},
        {MG3_RAMP_SLOW, rangeTop(0, 100), MG3_RAMP_UP},   {MG3_RAMP_SLOW, pastTop(0, 100), MG3_RAMP_SLOW},
    };
    for (const CASE& c : cases) {
        m->iMg3SpinRamp_ = c.ramp;
        m->iMg3SpinSpeed_ = c.ramp == MG3_RAMP_FAST ? 8 : 2;
        hlQueueRandom({c.draw});
        m->mg3UpdateSpinRamp();
        EXPECT_EQ(m->iMg3SpinRamp_, c.rampAfter) << c.ramp << " " << c.draw;
    }
}

TEST_F(MG3RANGES, AComputersBoostAndGrabDrawsReachTheirTops) {
    WHEELGRAB* m = start();
    ASSERT_NE(m, nullptr);
    struct CASE {
        const char* what;
        i32 symbol;
        std::vector<u32> draws; // the boost draw, then the grab draw
        i32 state;
        i32 booster;
    };
    const CASE cases[] = {
        {"boost draw 300", 6, {rangeTop(0, 300), rangeTop(0, 50)}, MG3_PLAYER_READY, -1},
        {"boost draw past 300", 6, {pastTop(0, 300), rangeTop(0, 50)}, MG3_PLAYER_READY, 1},
        {"common, grab draw past 50", 6, {1, pastTop(0, 50)}, MG3_PLAYER_GRAB, -1},
        {"bad, grab draw 50", MG3_SYMBOL_BAD, {1, rangeTop(0, 50)}, MG3_PLAYER_READY, -1},
        {"bad, grab draw past 50", MG3_SYMBOL_BAD, {1, pastTop(0, 50)}, MG3_PLAYER_BAD_GRAB, -1},
    };
    for (const CASE& c : cases) {
        m->mg3EndBoost();
        for (i32 p = 0; p < 3; ++p) {
            avatar(p)->actSetProperty(MG3_PROP_STATE, MG3_PLAYER_READY);
            avatar(p)->actSetProperty(MG3_PROP_SCORE, 0);
            avatar(p)->actSetProperty(MG3_PROP_BOOSTS, 0);
            g()->board().brdTokenSetPCookies(g()->session().mgToken(p), 1);
        }
        m->mg3SetWheelState(MG3_WHEEL_SPIN);
        m->bMg3Spinning_ = 1;
        m->paMg3Symbols_ = {c.symbol, 6, 7, 8, 9, 6, 7, 8};
        m->iMg3WheelAngle_ = 150; // slot 0 in front of player 1
        m->mg3PlaceSymbols();
        hlQueueRandom(c.draws);
        const u64 before = hlRandomCount();
        m->mg3UpdatePlayer(1);
        EXPECT_EQ(hlRandomCount() - before, c.draws.size()) << c.what;
        EXPECT_EQ(avatar(1)->actGetProperty(MG3_PROP_STATE), c.state) << c.what;
        EXPECT_EQ(m->iMg3BoostPlayer_, c.booster) << c.what;
    }
    m->mg3EndBoost();
}
