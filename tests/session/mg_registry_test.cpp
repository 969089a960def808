// The registry row by row: the sprite banks each minigame registers in each
// variant (slot and sheet, in order), the clock its reset sets and the music
// its play starts with.
#include "minigames/session/session.h"
#include "board/board.types.h"
#include "tests/support/mgsession.h"

#include <vector>

namespace {

struct BANK {
    i32 slot, image;
};

struct REGISTRYCASE {
    i32 id, variant;
    std::vector<BANK> banks;
    i32 firstBank; // the slot picked by variant, -1 where the minigame keeps none
    i32 music;
    i32 clock; // ms at the reset, -1 where the minigame keeps no clock
};

const std::vector<REGISTRYCASE>& registryCases() {
    static const std::vector<REGISTRYCASE> cases = {
        {MINIGAME_ROW_DROP, MG_VARIANT_NORMAL, {{20, 19}}, 20, 0x8002, 45000},
        {MINIGAME_ROW_DROP, MG_VARIANT_EVENT, {{21, 20}}, 21, 0x8002, 45000},
        {MINIGAME_BLOCK_TOWER, MG_VARIANT_NORMAL, {{23, 22}}, -1, 0x8004, 60000},
        {MINIGAME_FLOOR_PAINT, MG_VARIANT_NORMAL, {{30, 29}, {31, 30}}, -1, 0x8003, 45000},
        {MINIGAME_WHEEL_GRAB, MG_VARIANT_NORMAL, {{32, 31}}, -1, 0x8003, 45000},
        {MINIGAME_RING_THROW, MG_VARIANT_NORMAL, {{19, 18}}, -1, 0x8003, -1},
        {MINIGAME_PUMP_BURST, MG_VARIANT_NORMAL, {{22, 21}}, -1, 0x8004, -1},
        {MINIGAME_ARENA_CATCH, MG_VARIANT_NORMAL, {{26, 25}}, -1, 0x8003, 45000},
        {MINIGAME_BLOCK_DODGE, MG_VARIANT_NORMAL, {{24, 23}}, 24, 0x8002, 45000},
        {MINIGAME_BLOCK_DODGE, MG_VARIANT_EVENT, {{25, 24}}, 25, 0x8002, 45000},
        {MINIGAME_PLATFORM_CLIMB, MG_VARIANT_NORMAL, {{27, 26}}, 27, 0x8002, 45000},
        {MINIGAME_PLATFORM_CLIMB, MG_VARIANT_EVENT, {{28, 27}}, 28, 0x8002, 45000},
        {MINIGAME_PAD_RACE, MG_VARIANT_NORMAL, {{29, 28}}, -1, 0x8003, -1},
        {MINIGAME_HOLE_WHACK, 0, {{35, 34}, {36, 35}}, 35, 0x8002, 30000},
        {MINIGAME_HOLE_WHACK, 1, {{37, 36}}, 37, 0x8002, 30000},
        {MINIGAME_HOLE_WHACK, 2, {{33, 32}, {34, 33}}, 33, 0x8002, 30000},
    };
    return cases;
}

} // namespace

TEST_F(MGTEST, EachMinigameRegistersItsBanksSetsItsClockAndPlaysItsMusicFromTheStartOfPlay) {
    g()->sndSetSwitches(true, true);
    for (const REGISTRYCASE& c : registryCases()) {
        SCOPED_TRACE(c.id);
        SCOPED_TRACE(c.variant);
        // A board game, as the event variants and the boss's looks are only
        // played there.
        g()->bBossAltText_ = 1;
        enter(c.id, c.variant, true);
        GAME* game = g();
        ASSERT_EQ(game->session().iMgBankCount_, i32(c.banks.size()));
        for (size_t i = 0; i < c.banks.size(); ++i) {
            EXPECT_EQ(game->session().aMgBankIds_[i], c.banks[i].slot) << i;
            EXPECT_EQ(game->session().aMgImageIds_[i], c.banks[i].image) << i;
        }
        if (c.firstBank >= 0) {
            EXPECT_EQ(game->session().iMgBank_, c.firstBank);
        }
        if (c.clock >= 0) {
            EXPECT_EQ(game->session().iMgTimeLeft_, c.clock);
        }
        // The countdown plays its jingle; the music starts with play, looped.
        EXPECT_NE(game->iLastSound_, c.music);
        ASSERT_TRUE(untilPlay());
        EXPECT_EQ(game->iLastSound_, c.music);
        EXPECT_EQ(game->iLastSoundLoop_, SOUND_LOOP);
        game->session().mgFree();
        game->iGameState_ = game->iNextGameState_ = STATE_MENU;
    }
}

TEST_F(MGTEST, TheMusicIsHeldInTheCountdownTheResultsAndTheAchievements) {
    g()->sndSetSwitches(true, true);
    enterStandIn(MINIGAME_BLOCK_TOWER);
    GAME* game = g();
    const struct {
        i32 phase;
        i32 music; // -1: the music is only stopped
    } cases[] = {
        {MG_PHASE_DEMO, 0x8004},         {MG_PHASE_INSTRUCTIONS, 0x8004}, {MG_PHASE_COUNTDOWN, -1},
        {MG_PHASE_PLAY, 0x8004},         {MG_PHASE_RESULTS, -1},          {MG_PHASE_ACHIEVEMENTS, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        game->iLastSound_ = -1;
        game->session().iMgPhase_ = c.phase;
        game->session().mgPlayMusic();
        EXPECT_EQ(game->iLastSound_, c.music);
        EXPECT_EQ(game->iSoundId_, c.music);
    }
}
