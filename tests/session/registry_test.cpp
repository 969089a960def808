// The registry's row of every minigame id: the music looped from the demo on
// and the frozen frames at the start of play.
#include "minigames/session/session.h"
#include "tests/support/mgsession.h"

#include "platform/headless/headless.h"

namespace {

struct REGISTRYCASE {
    i32 id;
    i32 music;
    i32 frozen;
};

constexpr REGISTRYCASE kRows[] = {
    {MINIGAME_ROW_DROP, 0x8002, 0},        {MINIGAME_BLOCK_TOWER, 0x8004, 0},
    {MINIGAME_FLOOR_PAINT, 0x8003, 12},   {MINIGAME_WHEEL_GRAB, 0x8003, 12},
    {MINIGAME_RING_THROW, 0x8003, 0},     {MINIGAME_PUMP_BURST, 0x8004, 0},
    {MINIGAME_ARENA_CATCH, 0x8003, 12},   {MINIGAME_BLOCK_DODGE, 0x8002, 0},
    {MINIGAME_PLATFORM_CLIMB, 0x8002, 0},  {MINIGAME_PAD_RACE, 0x8003, 0},
    {MINIGAME_HOLE_WHACK, 0x8002, 12},
};

} // namespace

TEST_F(MGTEST, EveryIdHasItsMusicAndStartDelay) {
    for (const REGISTRYCASE& c : kRows) {
        SCOPED_TRACE(c.id);
        // The demo starts the minigame's music, looped.
        g()->sndSetSwitches(true, true);
        STANDIN* mg = enterStandIn(c.id, MG_VARIANT_NORMAL, false, true);
        ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_DEMO);
        EXPECT_EQ(g()->iLastSound_, c.music);
        EXPECT_EQ(g()->iLastSoundLoop_, SOUND_LOOP);
        // Play holds the minigame and its clock for the start delay.
        g()->session().mgStart(1);
        g()->session().mgSetPhase(MG_PHASE_COUNTDOWN);
        ASSERT_TRUE(untilPlay());
        mg->iUpdates_ = 0;
        const i32 clock = g()->session().iMgTimeLeft_;
        frames(c.frozen);
        EXPECT_EQ(mg->iUpdates_, 0);
        EXPECT_EQ(g()->session().iMgTimeLeft_, clock);
        frames(1);
        EXPECT_EQ(mg->iUpdates_, 1);
        g()->session().mgFree();
        g()->iGameState_ = g()->iNextGameState_ = STATE_MENU;
    }
}
