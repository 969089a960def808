// The wheel grab's rules: what stands in front of a player, the wheel check,
// grabs good and bad, boosts, the end by scores, the touch icons, and what
// the kind shared with the ring throw does to its human.
#include "minigames/session/session.h"
#include "minigames/wheel_grab/wheel_grab.h"
#include "engine/image.h"
#include "tests/support/anims.h"
#include "tests/support/mgsession.h"

#include <array>

namespace {

class WHEELGRABTEST : public MGTEST {
protected:
    void SetUp() override {
        MGTEST::SetUp();
        enter(MINIGAME_WHEEL_GRAB);
        ASSERT_TRUE(untilPlay());
        frames(13); // past the frozen start
        ASSERT_NE(mg(), nullptr);
    }
    WHEELGRAB* mg() const { return dynamic_cast<WHEELGRAB*>(g()->session().pMgRunning_.get()); }
    ACTOR* avatar(i32 p) const { return g()->session().papMgAvatars_[p].get(); }
    void setSymbols(std::array<i32, MG3_SLOTS> symbols) { mg()->paMg3Symbols_ = symbols; }
    // Slot 0 stands at the human's angle plus d degrees; the wheel spins.
    void spinWithSlot0At(i32 d) {
        mg()->mg3SetWheelState(MG3_WHEEL_SPIN);
        mg()->iMg3WheelAngle_ = 270 + d;
        mg()->mg3PlaceSymbols();
    }
};

TEST_F(WHEELGRABTEST, ASlotStandsInFrontWithinSeventeenDegreesWithoutWrapping) {
    struct CASE {
        i32 wheel, player, slot;
    };
    const CASE cases[] = {
        {270 + 17, 270, 0}, {270 + 18, 270, -1}, {270 - 17, 270, 0}, {270 - 18, 270, -1},
        {150, 150, 0},      {358, 10, -1}, // 12 degrees round the top, but no wrap-around
    };
    for (const CASE& c : cases) {
        mg()->iMg3WheelAngle_ = c.wheel;
        EXPECT_EQ(mg()->mg3FindSymbolInFront(c.player), c.slot) << c.wheel << " " << c.player;
    }
}

TEST_F(WHEELGRABTEST, ASetWithoutTwoCommonOrWithoutTheSpecialSymbolSlidesOut) {
    struct CASE {
        i32 booster;
        std::array<i32, MG3_SLOTS> symbols;
        bool out;
    };
    const CASE cases[] = {
        {-1, {6, 7, 5, 4, 4, 4, 4, 4}, false},
        {-1, {6, 5, 4, 4, 4, 4, 4, 4}, true},   // one common symbol
        {-1, {6, 7, 8, 9, 4, 4, 4, 4}, true},   // no bad one, the special of nobody's boost
        {0, {16, 6, 7, 4, 4, 4, 4, 4}, false},  // the booster's own symbol is special
        {0, {5, 6, 7, 4, 4, 4, 4, 4}, true},
        {-1, {17, 18, 5, 4, 4, 4, 4, 4}, false}, // own symbols count as others
    };
    for (const CASE& c : cases) {
        spinWithSlot0At(100);
        mg()->iMg3BoostPlayer_ = c.booster;
        setSymbols(c.symbols);
        mg()->mg3CheckWheel();
        EXPECT_EQ(mg()->iMg3WheelState_, c.out ? MG3_WHEEL_SLIDE_OUT : MG3_WHEEL_SPIN) << c.symbols[0] << c.symbols[1];
    }
    mg()->iMg3BoostPlayer_ = -1;
}

TEST_F(WHEELGRABTEST, ABadGrabBurstsSendsTheWheelAwayAndDazesForFortyFiveFrames) {
    spinWithSlot0At(0);
    setSymbols({MG3_SYMBOL_BAD, 4, 4, 4, 4, 4, 4, 4});
    press(KEY_CONFIRM);
    frames(1);
    ACTOR* human = avatar(0);
    EXPECT_EQ(mg()->paMg3Symbols_[0], MG3_SYMBOL_EMPTY);
    EXPECT_EQ(mg()->papMg3SymbolActors_[0]->actGetAnimation(), MG3_ANIM_BURST);
    EXPECT_EQ(mg()->iMg3WheelState_, MG3_WHEEL_SLIDE_OUT);
    EXPECT_EQ(human->actGetProperty(MG3_PROP_STATE), MG3_PLAYER_BAD_GRAB);
    EXPECT_EQ(human->actGetAnimation(), 63);
    int n = 0;
    while (human->actGetProperty(MG3_PROP_STATE) == MG3_PLAYER_BAD_GRAB && n < 100) frames(1), ++n;
    ASSERT_EQ(human->actGetProperty(MG3_PROP_STATE), MG3_PLAYER_DAZED);
    EXPECT_EQ(human->actGetAnimation(), MG3_ANIM_DAZED);
    EXPECT_EQ(human->actGetProperty(MG3_PROP_DAZE), 45);
    int dazed = 0;
    while (human->actGetProperty(MG3_PROP_STATE) == MG3_PLAYER_DAZED && dazed < 100) {
        press(KEY_CONFIRM); // no key counts while dazed
        frames(1);
        ++dazed;
    }
    EXPECT_EQ(dazed, 45);
    EXPECT_EQ(human->actGetProperty(MG3_PROP_SCORE), 0);
    EXPECT_EQ(human->actGetAnimation(), MG3_IDLE_ANIMS[0]);
}

TEST_F(WHEELGRABTEST, AGoodGrabScoresAndAGrabAtNothingOnlyPlaysTheGrab) {
    for (i32 symbol : {6, 16, MG3_SYMBOL_EMPTY}) {
        spinWithSlot0At(0);
        setSymbols({symbol, 4, 4, 4, 4, 4, 4, 6});
        avatar(0)->actSetProperty(MG3_PROP_STATE, MG3_PLAYER_READY);
        const i32 before = avatar(0)->actGetProperty(MG3_PROP_SCORE);
        press(KEY_CONFIRM);
        frames(1);
        EXPECT_EQ(avatar(0)->actGetProperty(MG3_PROP_SCORE), before + (symbol == MG3_SYMBOL_EMPTY ? 0 : 1)) << symbol;
        EXPECT_EQ(avatar(0)->actGetProperty(MG3_PROP_STATE), MG3_PLAYER_GRAB) << symbol;
        EXPECT_EQ(mg()->paMg3Symbols_[0], MG3_SYMBOL_EMPTY) << symbol;
        for (int i = 0; i < 30 && avatar(0)->actGetProperty(MG3_PROP_STATE) != MG3_PLAYER_READY; ++i) frames(1);
    }
}

// A bank whose grab picture loops, or lacks it: the grab ends once the
// animation has come round, or at once, and the player grabs again; a wait
// for the very end would leave the player grabbing for the rest of the game.
TEST_F(WHEELGRABTEST, AGrabWhoseAnimationLoopsOrIsMissingEndsAndThePlayerGrabsAgain) {
    ACTOR* human = avatar(0);
    const i32 loops = firstLoopingAnim(human->actGetBank());
    ASSERT_GE(loops, 0);
    for (i32 anim : {loops, 999}) {
        SCOPED_TRACE(anim);
        spinWithSlot0At(0);
        setSymbols({6, 4, 4, 4, 4, 4, 4, 6});
        human->actSetProperty(MG3_PROP_STATE, MG3_PLAYER_READY);
        press(KEY_CONFIRM);
        frames(1);
        ASSERT_EQ(human->actGetProperty(MG3_PROP_STATE), MG3_PLAYER_GRAB);
        human->actSetAnimation(anim);
        int n = 0;
        while (human->actGetProperty(MG3_PROP_STATE) == MG3_PLAYER_GRAB && n < 200) frames(1), ++n;
        EXPECT_EQ(human->actGetProperty(MG3_PROP_STATE), MG3_PLAYER_READY);
        // A bad grab's wait ends the same way: into the daze.
        spinWithSlot0At(0);
        setSymbols({MG3_SYMBOL_BAD, 4, 4, 4, 4, 4, 4, 4});
        press(KEY_CONFIRM);
        frames(1);
        ASSERT_EQ(human->actGetProperty(MG3_PROP_STATE), MG3_PLAYER_BAD_GRAB);
        human->actSetAnimation(anim);
        n = 0;
        while (human->actGetProperty(MG3_PROP_STATE) == MG3_PLAYER_BAD_GRAB && n < 200) frames(1), ++n;
        EXPECT_EQ(human->actGetProperty(MG3_PROP_STATE), MG3_PLAYER_DAZED);
        for (n = 0; n < 100 && human->actGetProperty(MG3_PROP_STATE) != MG3_PLAYER_READY; ++n) frames(1);
    }
}

TEST_F(WHEELGRABTEST, BoostsTurnBadSymbolsIntoTheBoostersOwnAndBack) {
    mg()->mg3SetWheelState(MG3_WHEEL_SLIDE_OUT); // no grabs meanwhile
    mg()->bMg3Spinning_ = 0;
    setSymbols({5, 5, 6, 7, 4, 4, 4, 5});
    ASSERT_TRUE(mg()->mg3StartBoost(1));
    EXPECT_EQ(mg()->paMg3Symbols_, (std::array<i32, MG3_SLOTS>{17, 17, 6, 7, 4, 4, 4, 17}));
    EXPECT_FALSE(mg()->mg3StartBoost(1)); // once a game for a computer player
    // The human's boost ends the computer's first: its symbols turn bad, then the human's own.
    ASSERT_TRUE(mg()->mg3StartBoost(0));
    EXPECT_EQ(mg()->paMg3Symbols_, (std::array<i32, MG3_SLOTS>{16, 16, 6, 7, 4, 4, 4, 16}));
    EXPECT_FALSE(g()->session().mgIsBoosted(1));
    EXPECT_TRUE(g()->session().mgIsBoosted(0));
    EXPECT_FALSE(mg()->mg3StartBoost(0)); // while his own boost runs
    mg()->iMg3BoostTicks_ = MG3_BOOST_TICKS;
    mg()->mg3UpdatePlayers();
    EXPECT_EQ(mg()->iMg3BoostPlayer_, -1);
    EXPECT_FALSE(g()->session().mgIsBoosted(0));
    EXPECT_EQ(mg()->paMg3Symbols_, (std::array<i32, MG3_SLOTS>{5, 5, 6, 7, 4, 4, 4, 5}));
}

TEST_F(WHEELGRABTEST, TheClockEndsThePlacesByScoreTiesToTheLowerPlayer) {
    const i32 scores[3] = {3, 5, 5};
    for (i32 p = 0; p < 3; ++p) avatar(p)->actSetProperty(MG3_PROP_SCORE, scores[p]);
    g()->session().iMgTimeLeft_ = 999;
    mg()->update(0);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
    EXPECT_EQ((std::array<i32, 3>{g()->g_aPlaces[0], g()->g_aPlaces[1], g()->g_aPlaces[2]}), (std::array<i32, 3>{1, 2, 0}));
}

TEST_F(WHEELGRABTEST, TheGrabIconShowsOnlyWhileTheWheelSpinsAndTheHumanIsReady) {
    struct CASE {
        i32 wheel, daze;
        bool shown;
    };
    const CASE cases[] = {{MG3_WHEEL_SPIN, 0, true},
                          {MG3_WHEEL_SPIN, 5, false},
                          {MG3_WHEEL_SLIDE_IN, 0, false},
                          {MG3_WHEEL_SLIDE_OUT, 0, false}};
    for (const CASE& c : cases) {
        mg()->iMg3WheelState_ = c.wheel;
        avatar(0)->actSetProperty(MG3_PROP_DAZE, c.daze);
        g()->session().tchUpdateMinigameIcons();
        EXPECT_EQ(g()->tchZone(3)->iIcon_, c.shown ? 13 : -1) << c.wheel << " " << c.daze;
        if (!c.shown) {
            EXPECT_EQ(g()->tchZone(1)->iIcon_, -1);
        }
    }
}

// Kind 23 is the ring throw's too: in this minigame the human of that kind
// is left as it is, whatever its grab state.
TEST_F(WHEELGRABTEST, TheSharedKindLeavesTheHumanAsItIs) {
    ACTOR* human = avatar(0);
    ASSERT_EQ(human->actGetKind(), ACTOR_KIND_MG3_HUMAN);
    const i32 x = human->fxX_, y = human->fxY_;
    std::array<i32, MG3_PROP_COUNT> props{};
    for (i32 i = 0; i < MG3_PROP_COUNT; ++i) props[size_t(i)] = human->actGetProperty(i);
    for (i32 state : {MG3_PLAYER_READY, MG3_PLAYER_BAD_GRAB, MG3_PLAYER_GRAB, MG3_PLAYER_DAZED}) {
        human->actSetProperty(MG3_PROP_STATE, state);
        props[MG3_PROP_STATE] = state;
        human->actUpdate();
        EXPECT_EQ(human->fxX_, x);
        EXPECT_EQ(human->fxY_, y);
        for (i32 i = 0; i < MG3_PROP_COUNT; ++i) EXPECT_EQ(human->actGetProperty(i), props[size_t(i)]) << i;
    }
}

// The background keeps the size load made it with; the wheel stays centred
// in it when the screen's size changes before a reset.
TEST_F(WHEELGRABTEST, TheBackgroundKeepsItsSizeWhenTheScreenChanges) {
    const IMAGE* back = g()->session().pMgBackImage_.get();
    ASSERT_NE(back, nullptr);
    const i32 w = back->imgGetWidth(), h = back->imgGetHeight();
    g()->iScreenW_ = w + 60;
    g()->iScreenH_ = h + 100;
    mg()->reset();
    EXPECT_EQ(g()->session().pMgBackImage_.get(), back);
    EXPECT_EQ(back->imgGetWidth(), w);
    EXPECT_EQ(back->imgGetHeight(), h);
    EXPECT_EQ(mg()->iMg3WheelX_, w / 2);
    EXPECT_EQ(mg()->iMg3WheelY_, h - 330);
    g()->iScreenW_ = w;
    g()->iScreenH_ = h;
}

// What the game waits on in bank 32 ends; the data gives the wheel its size.
TEST_F(WHEELGRABTEST, TheBankHasTheWheelTheSymbolsAndAnEndingBurst) {
    const SPRITEBANK* bank = g()->gameGetBank(MG3_BANK);
    ASSERT_NE(bank, nullptr);
    EXPECT_GT(bank->sprGetFrameWidth(0), 80);
    EXPECT_GT(bank->sprGetFrameHeight(0), 80);
    const i32 n = bank->sprGetStepCount(MG3_ANIM_BURST);
    ASSERT_GT(n, 0);
    EXPECT_EQ(bank->sprGetStepTime(MG3_ANIM_BURST, n - 1), 0);
    for (i32 a : {5, 6, 7, 8, 9, 10, 13, 16, 17, 18, 19}) EXPECT_GT(bank->sprGetStepWidth(a, 0), 0) << a;
}

} // namespace
