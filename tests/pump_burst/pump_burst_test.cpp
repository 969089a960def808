// Minigame 5, pump burst, played through the session: its data, the places
// at the burst, the boost, the human's keys, the computer's orders, the
// pass walk, the demo and animations that never end.
#include "minigames/session/session.h"
#include "board/board.h"
#include "tests/support/mgsession.h"

#include "engine/spritebank.h"
#include "minigames/pump_burst/pump_burst.h"
#include "tools/writers/spritebank.h"

#include <set>

namespace {

class PUMPTEST : public MGTEST {
protected:
    // Into play at the human's first decision.
    void start() {
        enter(MINIGAME_PUMP_BURST);
        ASSERT_TRUE(untilPlay());
        mg = dynamic_cast<PUMPBURST*>(g()->session().pMgRunning_.get());
        ASSERT_NE(mg, nullptr);
    }
    // Ticks the minigame itself until the state is reached (false after n).
    bool until(i32 state, int n = 200) {
        for (int i = 0; i < n && mg->iMg5State_ != state; ++i) mg->update(63);
        return mg->iMg5State_ == state;
    }
    i32 pumps(i32 p) const { return mg->avatar(p)->actGetProperty(MG5_PROP_PUMPS); }
    // One tick of the minigame with these keys pressed in it.
    void tickWith(KEYMASK keys) {
        g()->aKeysPressed_ = keys;
        mg->update(63);
        g()->aKeysPressed_ = 0;
    }

    PUMPBURST* mg = nullptr;
};

// A bank of one 8 x 8 frame and 16 animations of one step each, held or
// looping, to put in a slot in place of the sample's.
std::unique_ptr<SPRITEBANK> bankWith(std::set<int> looping, i32 tileW = 8) {
    SPRWBANK b;
    b.modules.push_back({0, 0, 8, 8});
    b.frames.push_back({8, 8, 0, 0, {{0, 0, 0, 0}}});
    b.frames.push_back({tileW, tileW, 0, 0, {{0, 0, 0, 0}}});
    for (int a = 0; a < 16; ++a) {
        SPRWANIM anim;
        anim.steps.push_back({a == 15 ? 1 : 0, looping.count(a) ? 2 : 0});
        b.anims.push_back(anim);
    }
    b.flags = u16(sprwFlagsFor(b) | SPR_FLAG_FRAME_SIZES);
    const std::vector<u8> bytes = sprwWrite(b);
    auto bank = std::make_unique<SPRITEBANK>();
    EXPECT_TRUE(bank->sprLoad(bytes.data(), bytes.size()));
    return bank;
}

} // namespace

TEST_F(PUMPTEST, TheBanksEndWhereTheTurnsWaitAndMeasureWhatTheLayoutNeeds) {
    start();
    const SPRITEBANK* b = g()->gameGetBank(22);
    ASSERT_NE(b, nullptr);
    for (i32 a : {1, 3, 5, 7, 9, 10, 12, 14}) EXPECT_TRUE(b->sprAnimEnds(a)) << a;
    for (i32 a = 0; a <= 15; ++a) EXPECT_GT(b->sprGetStepWidth(a, 0), 0) << a;
    // The balloon grows size by size; its growth starts from the size it shows.
    for (i32 s = 0; s < 4; ++s) EXPECT_LT(b->sprGetStepWidth(2 * s, 0), b->sprGetStepWidth(2 * s + 2, 0)) << s;
    for (i32 slot : {9, 10}) EXPECT_TRUE(g()->gameGetBank(slot)->sprAnimEnds(18)) << slot;
    // The turn counter: faces 0 to 3 and the slash.
    for (i32 a : {0, 1, 2, 3, 9}) EXPECT_GT(g()->gameGetBank(40)->sprGetStepWidth(a, 0), 0) << a;
}

TEST_F(PUMPTEST, MeterLevelAndSizeDifferAtExactMultiplesOf200) {
    start();
    struct CASE {
        i32 meter, level, size;
    } cases[] = {{0, 0, 0}, {200, 1, 0}, {201, 1, 1}, {400, 2, 1}, {599, 2, 2}, {600, 3, 2},
                 {800, 4, 3}, {801, 4, 4}, {999, 4, 4}};
    for (const CASE& c : cases) {
        mg->iMg5Meter_ = c.meter;
        EXPECT_EQ(mg->mg5Level(), c.level) << c.meter;
        EXPECT_EQ(PUMPBURST::mg5MeterSize(c.meter), c.size) << c.meter;
    }
}

TEST_F(PUMPTEST, PlacesAtTheBurstGoByPumpsWithTiesToTheHumanOrToThePlayerBeforeTheBurster) {
    start();
    struct CASE {
        i32 burster, pumps[3];
        i32 first, second;
    } cases[] = {
        {0, {9, 4, 6}, 2, 1},  // a = 2 made more than b = 1
        {0, {9, 6, 4}, 1, 2},  // b = 1 made more
        {1, {5, 9, 5}, 0, 2},  // a = 0, b = 2 tie: a, the human, first
        {2, {5, 5, 9}, 0, 1},  // a = 1, b = 0 tie: b, the human, first
        {0, {9, 5, 5}, 2, 1},  // the human burst, the computers tie: a = 2, who played before it
        {1, {3, 9, 7}, 2, 0},  // a = 0 made fewer: b first
    };
    for (const CASE& c : cases) {
        mg->reset();
        g()->session().iMgPhase_ = MG_PHASE_PLAY;
        mg->iMgTurnPlayer_ = c.burster;
        for (i32 p = 0; p < 3; ++p) mg->avatar(p)->actSetProperty(MG5_PROP_PUMPS, c.pumps[p]);
        mg->mg5FinishBurst();
        EXPECT_EQ(g()->g_aPlaces[0], c.first) << c.burster;
        EXPECT_EQ(g()->g_aPlaces[1], c.second) << c.burster;
        EXPECT_EQ(g()->g_aPlaces[2], c.burster);
        EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
    }
}

TEST_F(PUMPTEST, HumanKeysPumpOnceAPressPassAfterAPumpAndPassByForceAfterTheThird) {
    start();
    ASSERT_EQ(mg->iMgTurnPlayer_, 0);
    ASSERT_EQ(mg->iMg5State_, MG5_STATE_DECIDE);
    // KEY_DOWN before the first pump does nothing.
    tickWith(KEY_DOWN);
    EXPECT_EQ(mg->iMg5State_, MG5_STATE_DECIDE);
    // KEY_CONFIRM with KEY_DOWN and KEY_0 is one pump and nothing else.
    tickWith(KEY_CONFIRM | KEY_DOWN | KEY_0);
    EXPECT_EQ(mg->iMg5State_, MG5_STATE_PUMP);
    EXPECT_EQ(mg->iMg5PumpsLeft_, 1);
    EXPECT_FALSE(g()->session().mgIsBoosted(0));
    ASSERT_TRUE(until(MG5_STATE_DECIDE));
    EXPECT_EQ(pumps(0), 1);
    EXPECT_EQ(mg->iMg5TurnPumps_, 1);
    EXPECT_EQ(mg->iMg5Meter_, mg->iMgPumpStep_);
    // After a pump KEY_DOWN passes.
    tickWith(KEY_DOWN);
    EXPECT_EQ(mg->iMg5State_, MG5_STATE_PASS);
    ASSERT_TRUE(until(MG5_STATE_DECIDE));
    EXPECT_EQ(mg->iMgTurnPlayer_, 1);
    EXPECT_EQ(mg->iMg5TurnPumps_, 0);

    // Round to the human again, then three pumps pass by force.
    mg->reset();
    for (int n = 0; n < 3; ++n) {
        ASSERT_EQ(mg->iMg5State_, MG5_STATE_DECIDE) << n;
        tickWith(KEY_CONFIRM);
        ASSERT_TRUE(until(n < 2 ? MG5_STATE_DECIDE : MG5_STATE_PASS)) << n;
    }
    EXPECT_EQ(pumps(0), 3);
}

TEST_F(PUMPTEST, ABoostedPumpThatWouldBurstCountsAndLeavesTheMeter) {
    start();
    mg->iMgPumpStep_ = 30;
    mg->iMg5Meter_ = 990;
    tickWith(KEY_0);
    ASSERT_TRUE(g()->session().mgIsBoosted(0));
    for (int n = 0; n < 3; ++n) {
        tickWith(KEY_CONFIRM);
        ASSERT_EQ(mg->iMg5State_, MG5_STATE_PUMP);
        ASSERT_TRUE(until(n < 2 ? MG5_STATE_DECIDE : MG5_STATE_PASS)) << n;
        EXPECT_EQ(mg->iMg5Meter_, 990) << n;
    }
    EXPECT_EQ(pumps(0), 3);
    // The boost ends with the pass walk; the next player then bursts it.
    ASSERT_TRUE(until(MG5_STATE_DECIDE));
    EXPECT_FALSE(g()->session().mgIsBoosted(0));
    EXPECT_EQ(mg->iMgTurnPlayer_, 1);
}

TEST_F(PUMPTEST, ComputerOrdersByLevel) {
    start();
    struct CASE {
        i32 meter;
        bool pcookie;
        std::set<i32> orders;
    } cases[] = {
        {0, false, {3}}, {599, false, {3}}, {600, false, {2, 3}}, {800, false, {1, 2}}, {800, true, {1, 2, 3}},
    };
    for (const CASE& c : cases) {
        std::set<i32> seen;
        for (u32 seed = 1; seed <= 40; ++seed) {
            hlSeedRandom(seed);
            g()->session().iMgPhase_ = MG_PHASE_PLAY;
            g()->abMgBoost_[1] = 0;
            g()->board().brdTokenSetPCookies(g()->session().mgToken(1), c.pcookie ? 1 : 0);
            mg->iMgTurnPlayer_ = 1;
            mg->iMg5Meter_ = c.meter;
            const i32 n = mg->mg5CpuDecide();
            seen.insert(n);
            // Only a bought boost orders three at level 4.
            if (c.meter >= 800) {
                EXPECT_EQ(n == 3, g()->session().mgIsBoosted(1)) << seed;
            }
        }
        EXPECT_EQ(seen, c.orders) << c.meter;
    }
}

TEST_F(PUMPTEST, APassWalksTheQueueOnePlaceAndEndsOnTheQueuesPlaces) {
    start();
    i32 x[3], y[3];
    for (i32 p = 0; p < 3; ++p) x[p] = mg->avatar(p)->actGetX(), y[p] = mg->avatar(p)->actGetY();
    tickWith(KEY_CONFIRM);
    ASSERT_TRUE(until(MG5_STATE_DECIDE));
    tickWith(KEY_DOWN);
    int ticks = 0;
    while (mg->iMg5State_ == MG5_STATE_PASS && ticks < 100) mg->update(63), ++ticks;
    ASSERT_EQ(mg->iMg5State_, MG5_STATE_DECIDE);
    // Player 1 moved up to the pump, player 2 behind it, the human to the end.
    EXPECT_EQ(mg->avatar(1)->actGetX(), x[0]);
    EXPECT_EQ(mg->avatar(2)->actGetX(), x[1]);
    EXPECT_EQ(mg->avatar(0)->actGetX(), x[2]);
    for (i32 p = 0; p < 3; ++p) EXPECT_EQ(mg->avatar(p)->actGetY(), y[0]) << p;
}

TEST_F(PUMPTEST, AWalkToATargetOffBothAxesArrivesInsteadOfSwingingAroundIt) {
    start();
    // Waypoints that are off by less than a step on one axis and more on the
    // other: a walk of whole steps would swing around x for ever.
    mg->paMg5PathX_[0] += 6;
    mg->paMg5PathY_[0] += 25;
    tickWith(KEY_CONFIRM);
    ASSERT_TRUE(until(MG5_STATE_DECIDE));
    tickWith(KEY_DOWN);
    EXPECT_TRUE(until(MG5_STATE_DECIDE, 200));
    EXPECT_EQ(mg->iMgTurnPlayer_, 1);
}

TEST_F(PUMPTEST, TheDemoPlaysOnAfterABurst) {
    enter(MINIGAME_PUMP_BURST, MG_VARIANT_NORMAL, false, true);
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_DEMO);
    mg = dynamic_cast<PUMPBURST*>(g()->session().pMgRunning_.get());
    ASSERT_NE(mg, nullptr);
    mg->iMg5Meter_ = 999;
    for (int i = 0; i < 60 && g()->session().iMgPhase_ == MG_PHASE_DEMO; ++i) mg->update(63);
    EXPECT_EQ(mg->iMg5State_, MG5_STATE_BURST);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_DEMO);
    // The session's clock still ends the demo.
    frames(120);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_INSTRUCTIONS);
}

TEST_F(PUMPTEST, AFloorTileWithoutSizeIsDrawnOnce) {
    start();
    g()->papSpriteBanks_[22].reset(bankWith({}, 0).release());
    hlClearDebugLines();
    mg->mg5DrawBackground();
    bool said = false;
    for (const std::string& line : hlDebugLines()) said |= line.find("drawn once") != std::string::npos;
    EXPECT_TRUE(said);
}

TEST_F(PUMPTEST, AnimationsThatNeverEndAreNotWaitedFor) {
    start();
    // Every animation of bank 22 loops: the stroke, the growth and the burst
    // would each hold the game for ever.
    std::set<int> all;
    for (int a = 0; a < 16; ++a) all.insert(a);
    g()->papSpriteBanks_[22].reset(bankWith(all).release());
    hlClearDebugLines();
    mg->mg5CheckData();
    int said = 0;
    for (const std::string& line : hlDebugLines()) said += line.find("never ends") != std::string::npos;
    EXPECT_EQ(said, 7);
    tickWith(KEY_CONFIRM);
    ASSERT_TRUE(until(MG5_STATE_DECIDE, 10));
    EXPECT_EQ(pumps(0), 1);
    mg->iMg5Meter_ = 999;
    tickWith(KEY_CONFIRM);
    ASSERT_TRUE(until(MG5_STATE_BURST, 10));
    for (int i = 0; i < 3 && g()->session().iMgPhase_ == MG_PHASE_PLAY; ++i) mg->update(63);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
    EXPECT_EQ(g()->g_aPlaces[2], 0);
}
