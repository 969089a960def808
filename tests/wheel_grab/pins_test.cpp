// Minigame 3, wheel grab: the computer players' boost and grab draws by what
// stands in front of them, the human in the demo and off the spin, the
// spin's speed ramp value by value, when the special symbols' marker is
// drawn, the sound of each kind of grab, how long a boost lasts, and where
// the players and the slots stand.
#include "minigames/session/session.h"
#include "board/board.h"
#include "minigames/wheel_grab/wheel_grab.h"
#include "tests/support/mgsession.h"

#include "engine/spritebank.h"
#include "engine/sysmath.h"

#include <vector>

namespace {

// Puts the wheel grab into exact states, runs a single step of it and compares the outcome,
// without playing whole rounds. Tests of random decisions queue the values to be drawn and also
// compare hlRandomCount before and after, so a draw too many or too few fails even when the
// outcome is right. The tests loop over cases on one running minigame, so what an earlier case
// changed has to be put back before the next one.
class MG3PINS : public MGTEST {
protected:
    WHEELGRAB* start() { return playing<WHEELGRAB>(MINIGAME_WHEEL_GRAB, 9); }
    ACTOR* avatar(i32 p) const { return g()->session().papMgAvatars_[p].get(); }
};

} // namespace

// Runs one update of player 1 per case. The boost draw comes first and the grab draw second, so
// the queued values also pin the order of the two decisions.
TEST_F(MG3PINS, AComputerBoostsOnADrawOfZeroOf300AndGrabsBelowFiveOrFifteenOf50) {
    WHEELGRAB* m = start();
    ASSERT_NE(m, nullptr);
    // Own symbols are asked of the minigame, not written as numbers, since they depend on the
    // player.
    const i32 own = m->mg3OwnSymbol(1), other = m->mg3OwnSymbol(2);
    enum FRONT { SYMBOL, NOTHING };
    struct CASE {
        const char* what;
        i32 symbol;
        FRONT front;
        i32 boosted;  // who is boosted before, -1 nobody
        bool spinning;
        std::vector<u32> draws;
        i32 state;    // player 1's afterwards
        i32 score;    // its score afterwards
        i32 booster;  // iMg3BoostPlayer_ afterwards
    };
    // In the first case the 1 is no boost and 14 is below 15, so the player grabs and scores; with
    // 15 it waits. For a bad symbol, another player's own or an empty slot the limit is 5, so 4
    // grabs and 5 waits. A grab at an empty slot or at nothing ends in the ordinary grab state,
    // but scores no point.
    const CASE cases[] = {
        {"common, grabs", 6, SYMBOL, -1, true, {1, 14}, MG3_PLAYER_GRAB, 1, -1},
        {"common, waits", 6, SYMBOL, -1, true, {1, 15}, MG3_PLAYER_READY, 0, -1},
        {"own, grabs", own, SYMBOL, -1, true, {300, 14}, MG3_PLAYER_GRAB, 1, -1},
        {"nothing in front, grabs", 6, NOTHING, -1, true, {1, 14}, MG3_PLAYER_GRAB, 0, -1},
        {"nothing in front, waits", 6, NOTHING, -1, true, {1, 15}, MG3_PLAYER_READY, 0, -1},
        {"bad, grabs", MG3_SYMBOL_BAD, SYMBOL, -1, true, {1, 4}, MG3_PLAYER_BAD_GRAB, 0, -1},
        {"bad, waits", MG3_SYMBOL_BAD, SYMBOL, -1, true, {1, 5}, MG3_PLAYER_READY, 0, -1},
        {"another's own, grabs", other, SYMBOL, -1, true, {1, 4}, MG3_PLAYER_BAD_GRAB, 0, -1},
        {"another's own, waits", other, SYMBOL, -1, true, {1, 5}, MG3_PLAYER_READY, 0, -1},
        {"empty slot, grabs", MG3_SYMBOL_EMPTY, SYMBOL, -1, true, {1, 4}, MG3_PLAYER_GRAB, 0, -1},
        {"empty slot, waits", MG3_SYMBOL_EMPTY, SYMBOL, -1, true, {1, 5}, MG3_PLAYER_READY, 0, -1},
        // A boost on 0 of 0..300; the symbol is read again: the bad one is its own now.
        {"boosts, then grabs its own", MG3_SYMBOL_BAD, SYMBOL, -1, true, {0, 14}, MG3_PLAYER_GRAB, 1, 1},
        {"boosts, then waits", 6, SYMBOL, -1, true, {0, 15}, MG3_PLAYER_READY, 0, 1},
        // Somebody boosted: no boost draw, only the grab's.
        {"another boosted", 6, SYMBOL, 2, true, {14}, MG3_PLAYER_GRAB, 1, 2},
        // The wheel not spinning: the boost draw only.
        {"not spinning", 6, SYMBOL, -1, false, {1}, MG3_PLAYER_READY, 0, -1},
        {"not spinning, boosts", 6, SYMBOL, -1, false, {0}, MG3_PLAYER_READY, 0, 1},
    };
    for (const CASE& c : cases) {
        // A booster left by the case before would suppress this case's boost draw, and the queue
        // would be out of step.
        m->mg3EndBoost();
        for (i32 p = 0; p < 3; ++p) {
            avatar(p)->actSetProperty(MG3_PROP_STATE, MG3_PLAYER_READY);
            avatar(p)->actSetProperty(MG3_PROP_SCORE, 0);
            avatar(p)->actSetProperty(MG3_PROP_BOOSTS, 0);
            // A player needs a cookie to boost, so everyone gets one again for each case.
            g()->board().brdTokenSetPCookies(g()->session().mgToken(p), 1);
        }
        if (c.boosted >= 0) {
            ASSERT_TRUE(m->mg3StartBoost(c.boosted)) << c.what;
        }
        m->mg3SetWheelState(MG3_WHEEL_SPIN);
        // Set after the wheel state, so the cases off the spin differ from the others in this flag
        // alone.
        m->bMg3Spinning_ = c.spinning ? 1 : 0;
        // Slot 0 holds the symbol under test; the other slots hold ordinary symbols.
        m->paMg3Symbols_ = {c.symbol, 6, 7, 8, 9, 6, 7, 8};
        // Slot 0 in front of player 1 (at 150 degrees), or every slot 20 degrees off.
        m->iMg3WheelAngle_ = c.front == SYMBOL ? 150 : 150 + 20;
        // Has to follow the new angle, because the slots' positions are worked out from it. Turned
        // by 20, the nearest slots stand at 170 and 125 degrees, so neither is in front of player
        // 1.
        m->mg3PlaceSymbols();
        hlQueueRandom(c.draws);
        const u64 before = hlRandomCount();
        m->mg3UpdatePlayer(1);
        // With another player boosted just one draw is expected: a boost draw made and then
        // ignored would fail here.
        EXPECT_EQ(hlRandomCount() - before, c.draws.size()) << c.what;
        EXPECT_EQ(avatar(1)->actGetProperty(MG3_PROP_STATE), c.state) << c.what;
        EXPECT_EQ(avatar(1)->actGetProperty(MG3_PROP_SCORE), c.score) << c.what;
        EXPECT_EQ(m->iMg3BoostPlayer_, c.booster) << c.what;
    }
}

// Player 0 is the human. The first value queued is 0, the one on which a computer player would
// boost, so the draw has to be made and yet have no effect.
TEST_F(MG3PINS, TheHumanNeverBoostsByTheComputersDrawInTheDemoOrOffTheSpin) {
    WHEELGRAB* m = start();
    ASSERT_NE(m, nullptr);
    struct CASE {
        i32 phase;
        bool spinning;
        std::vector<u32> draws;
        i32 state;
    };
    const CASE cases[] = {
        {MG_PHASE_DEMO, true, {0, 14}, MG3_PLAYER_GRAB}, // a zero draw, and no boost
        {MG_PHASE_DEMO, true, {0, 15}, MG3_PLAYER_READY},
        {MG_PHASE_PLAY, false, {0}, MG3_PLAYER_READY},   // off the spin in play: the draw, no grab
    };
    for (const CASE& c : cases) {
        m->mg3EndBoost();
        // With a cookie in hand a boost would be possible; without one its absence would prove
        // nothing.
        g()->board().brdTokenSetPCookies(g()->session().mgToken(0), 1);
        avatar(0)->actSetProperty(MG3_PROP_STATE, MG3_PLAYER_READY);
        m->mg3SetWheelState(MG3_WHEEL_SPIN);
        m->bMg3Spinning_ = c.spinning ? 1 : 0;
        m->paMg3Symbols_ = {6, 6, 7, 8, 9, 6, 7, 8};
        // At 270 degrees slot 0, a common symbol, is in front of player 0, so in the demo the
        // limit of 15 applies: 14 grabs, 15 waits.
        m->iMg3WheelAngle_ = 270;
        m->mg3PlaceSymbols();
        g()->session().iMgPhase_ = c.phase;
        hlQueueRandom(c.draws);
        const u64 before = hlRandomCount();
        m->mg3UpdatePlayer(0);
        // The phase is changed for the one update only and put back before the checks and the next
        // case.
        g()->session().iMgPhase_ = MG_PHASE_PLAY;
        EXPECT_EQ(hlRandomCount() - before, c.draws.size()) << c.phase;
        EXPECT_EQ(avatar(0)->actGetProperty(MG3_PROP_STATE), c.state) << c.phase;
        EXPECT_EQ(m->iMg3BoostPlayer_, -1) << c.phase;
        EXPECT_FALSE(g()->session().mgIsBoosted(0)) << c.phase;
    }
}

// Each case is one call of mg3UpdateSpinRamp from a given ramp and speed.
TEST_F(MG3PINS, TheSpinRampsByTwoBetweenTwoAndEightAndTurnsOnDrawsAbove90Or60) {
    WHEELGRAB* m = start();
    ASSERT_NE(m, nullptr);
    struct CASE {
        i32 ramp, speed;
        std::vector<u32> draws;
        i32 rampAfter, speedAfter;
    };
    // Ramping moves the speed by 2 and holds it within 2 to 8: up from 7 would be 9, so it stops
    // at 8 and turns to FAST; down from 3 would be 1, so it stops at 2 and turns to SLOW. These
    // steps draw nothing. FAST and SLOW keep the speed and make one draw: 91 turns FAST to DOWN
    // with the speed still 8, and the first slowing comes with the next call.
    const CASE cases[] = {
        {MG3_RAMP_UP, 0, {}, MG3_RAMP_UP, 2},       {MG3_RAMP_UP, 4, {}, MG3_RAMP_UP, 6},
        {MG3_RAMP_UP, 6, {}, MG3_RAMP_FAST, 8},     {MG3_RAMP_UP, 7, {}, MG3_RAMP_FAST, 8},
        {MG3_RAMP_DOWN, 8, {}, MG3_RAMP_DOWN, 6},   {MG3_RAMP_DOWN, 4, {}, MG3_RAMP_DOWN, 2},
        {MG3_RAMP_DOWN, 3, {}, MG3_RAMP_SLOW, 2},   {MG3_RAMP_DOWN, 2, {}, MG3_RAMP_SLOW, 2},
        {MG3_RAMP_FAST, 8, {90}, MG3_RAMP_FAST, 8}, {MG3_RAMP_FAST, 8, {91}, MG3_RAMP_DOWN, 8},
        {MG3_RAMP_SLOW, 2, {60}, MG3_RAMP_SLOW, 2}, {MG3_RAMP_SLOW, 2, {61}, MG3_RAMP_UP, 2},
    };
    for (const CASE& c : cases) {
        m->iMg3SpinRamp_ = c.ramp;
        m->iMg3SpinSpeed_ = c.speed;
        hlQueueRandom(c.draws);
        const u64 before = hlRandomCount();
        m->mg3UpdateSpinRamp();
        EXPECT_EQ(hlRandomCount() - before, c.draws.size()) << c.ramp << " " << c.speed;
        EXPECT_EQ(m->iMg3SpinRamp_, c.rampAfter) << c.ramp << " " << c.speed;
        EXPECT_EQ(m->iMg3SpinSpeed_, c.speedAfter) << c.ramp << " " << c.speed;
    }
}

// Renders the same scene with the marker on and off and takes any difference between the two as
// the marker being drawn.
TEST_F(MG3PINS, TheMarkerOverASpecialSymbolIsDrawnUnlessTheHumanIsTheBooster) {
    WHEELGRAB* m = start();
    ASSERT_NE(m, nullptr);
    m->mg3SetWheelState(MG3_WHEEL_SPIN);
    m->iMg3SlideOffset_ = 0;
    m->paMg3Symbols_ = {6, 7, 8, 9, 6, 7, 8, 9};
    m->mg3PlaceSymbols();
    // All markers go off first, so slot 0's is the only one that changes between frames.
    for (auto& slot : m->papMg3SymbolActors_) slot->actSetAnimation(-1);
    // The frame as drawn with slot 0's marker on or off, for a booster.
    auto frame = [&](i32 booster, bool marker) {
        // Written directly rather than through mg3StartBoost, so no cookie or boost time plays a
        // part in the picture.
        m->iMg3BoostPlayer_ = booster;
        m->papMg3SymbolActors_[0]->actSetAnimation(marker ? MG3_ANIM_MARKER : -1);
        m->render(g()->pScreen_.get());
        return h().backBuffer();
    };
    for (i32 booster : {-1, 0, 1, 2}) {
        // Both frames have the same booster, so whatever else a booster changes on the screen
        // cancels out.
        const bool shown = frame(booster, true) != frame(booster, false);
        EXPECT_EQ(shown, booster != 0) << booster;
    }
    m->iMg3BoostPlayer_ = -1;
}

// Calls the grab directly for each player and symbol, so neither draws nor wheel position matter.
TEST_F(MG3PINS, ABadGrabSoundsItsOwnSoundAndEveryOtherGrabTheGrabSoundForEveryPlayer) {
    WHEELGRAB* m = start();
    ASSERT_NE(m, nullptr);
    constexpr i32 kBad = 0x4011, kGrab = 0x4005;
    for (i32 p = 0; p < 3; ++p) {
        const i32 other = p == 0 ? 1 : 0;
        const i32 ownOther = MG3_SYMBOL_OWN_BASE + g()->g_aCharacters[other];
        // Own symbols go by character, so two players with the same character share one. Another's
        // own symbol then counts as the player's own and makes the ordinary sound.
        const i32 own = MG3_SYMBOL_OWN_BASE + g()->g_aCharacters[p];
        // The symbol in front (-1: nothing) and the sound.
        const std::pair<i32, i32> cases[] = {{5, kBad}, {ownOther, own == ownOther ? kGrab : kBad}, {own, kGrab},
                                             {6, kGrab}, {9, kGrab}, {4, kGrab}, {-1, kGrab}};
        for (const auto& [symbol, sound] : cases) {
            // A grab changes the player and the slot, so each case starts from a reset.
            m->reset();
            const i32 slot = symbol == -1 ? -1 : 2;
            // The symbol is put into the slot as well as passed on, so the wheel and the argument
            // agree. With nothing in front, slot and symbol are both -1.
            if (slot >= 0) m->paMg3Symbols_[size_t(slot)] = symbol;
            EXPECT_EQ(soundOf([&] { m->mg3Grab(p, slot, symbol); }), sound) << p << " " << symbol;
        }
    }
}

// Checks the last boosted update and the one after it, for each player. The minigame's booster and
// the session's boost must end in the same update.
TEST_F(MG3PINS, ABoostLasts150FramesAndEndsInThe151st) {
    WHEELGRAB* m = start();
    ASSERT_NE(m, nullptr);
    for (i32 p = 0; p < 3; ++p) {
        m->reset();
        // Clears the session's boost as well, so the player does not enter the round already
        // boosted.
        g()->session().mgClearBoost(p);
        // Only this player can boost, so nobody takes over when it ends.
        for (i32 q = 0; q < 3; ++q) g()->board().brdTokenSetPCookies(g()->session().mgToken(q), q == p ? 1 : 0);
        ASSERT_TRUE(m->mg3StartBoost(p)) << p;
        for (int t = 0; t < 150; ++t) m->mg3UpdatePlayers();
        EXPECT_EQ(m->iMg3BoostPlayer_, p) << p;
        EXPECT_TRUE(g()->session().mgIsBoosted(p)) << p;
        m->mg3UpdatePlayers();
        EXPECT_EQ(m->iMg3BoostPlayer_, -1) << p;
        EXPECT_FALSE(g()->session().mgIsBoosted(p)) << p;
    }
}

// Works out the expected places on an ellipse around the wheel's centre, with separate half axes
// for width and height.
TEST_F(MG3PINS, ThePlayersStandThirtyPixelsOutsideTheWheelAndTheSlotsFortyInside) {
    WHEELGRAB* m = start();
    ASSERT_NE(m, nullptr);
    m->reset();
    const i32 cx = m->iMg3WheelX_, cy = m->iMg3WheelY_, hw = m->iMg3HalfW_, hh = m->iMg3HalfH_;
    const i32 d = g()->gameGetBank(9)->sprGetStepHeight(0, 0);
    const i32 angles[3] = {270, 150, 30};
    for (i32 p = 0; p < 3; ++p) {
        // sysCos and sysSin are scaled by 1024, hence the shift by 10. For negative products it
        // rounds down, unlike a division, so expected values must keep this form to match to the
        // pixel.
        EXPECT_EQ(avatar(p)->actGetX(), cx + ((sysCos(angles[p]) * (hw + 30)) >> 10)) << p;
        // Screen y grows downwards, so the sine is subtracted: at 270 degrees player 0 stands
        // below the wheel, and d moves only that player further down.
        EXPECT_EQ(avatar(p)->actGetY(), cy - ((sysSin(angles[p]) * (hh + 30)) >> 10) + (p == 0 ? d : 0)) << p;
    }
    m->iMg3WheelAngle_ = 20;
    m->mg3PlaceSymbols();
    for (i32 i = 0; i < 8; ++i) {
        // Slots are 45 degrees apart, counted from the wheel's angle. Slot 0 is at 20 and slot 7
        // at 315 + 20 = 335, so at this angle none passes 360.
        const i32 a = 45 * i + 20 > 360 ? 45 * i + 20 - 360 : 45 * i + 20;
        EXPECT_EQ(m->paMg3SlotX_[size_t(i)], cx + ((sysCos(a) * (hw - 40)) >> 10)) << i;
        EXPECT_EQ(m->paMg3SlotY_[size_t(i)], cy - ((sysSin(a) * (hh - 40)) >> 10)) << i;
    }
}
