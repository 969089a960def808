// The pause keys in every phase: both open the pause menu, without changing
// the phase, everywhere but in the results.
#include "tests/support/mgsession.h"

TEST_F(MGTEST, BothPauseKeysOpenThePauseMenuInEveryPhaseButTheResults) {
    const struct {
        i32 phase;
        bool pauses;
    } phases[] = {
        {MG_PHASE_DEMO, true},    {MG_PHASE_INSTRUCTIONS, true}, {MG_PHASE_COUNTDOWN, true},
        {MG_PHASE_PLAY, true},    {MG_PHASE_RESULTS, false},     {MG_PHASE_ACHIEVEMENTS, true},
    };
    for (const auto& c : phases) {
        for (const KEYMASK key : {KEY_SOFT_RIGHT, KEY_BACK}) {
            SCOPED_TRACE(testing::Message() << "phase " << c.phase << " key " << key);
            // Each pair of phase and key gets its own session. Entering stands in the demo when
            // asked for and in the countdown otherwise, so these two phases need no case in the
            // switch below.
            enterStandIn(MINIGAME_BLOCK_TOWER, MG_VARIANT_NORMAL, false, c.phase == MG_PHASE_DEMO);
            GAME* game = g();
            switch (c.phase) {
            case MG_PHASE_INSTRUCTIONS: game->mgSetPhase(MG_PHASE_INSTRUCTIONS); break;
            case MG_PHASE_PLAY: ASSERT_TRUE(untilPlay()); break;
            case MG_PHASE_RESULTS:
            case MG_PHASE_ACHIEVEMENTS:
                ASSERT_TRUE(untilPlay());
                game->mgFinishRanked(0, 1, 2);
                // Without these frames, a key swallowed by the input block could pass for a key
                // the results do not answer.
                frames(4); // past the results' input block
                if (c.phase == MG_PHASE_ACHIEVEMENTS) game->mgSetPhase(MG_PHASE_ACHIEVEMENTS);
                break;
            default: break;
            }
            ASSERT_EQ(game->iMgPhase_, c.phase);
            press(key);
            frames(1);
            EXPECT_EQ(game->iGameState_ == STATE_MENU && game->iMenu_ == MENU_PAUSE, c.pauses);
            if (c.pauses) {
                EXPECT_EQ(game->iMgPhase_, c.phase);
            }
            // Ending the session and setting both the current and the next state to the menu keeps
            // a pending change of state from reaching the next pair.
            game->mgFree();
            game->iGameState_ = game->iNextGameState_ = STATE_MENU;
        }
    }
}
