// What runs in every phase: both pause keys open the pause menu, without
// changing the phase, everywhere but in the results; a turn shows the
// rotate notice everywhere but in the achievements; the boost glows step
// everywhere but in the countdown.
#include "frontend/frontend.h"
#include "minigames/session/session.h"
#include "tests/support/mgsession.h"

#include "engine/actor.h"
#include "engine/spritebank.h"

namespace {

// Shared by the tests below: toPhase opens a session and brings it to a phase, leave ends it. The
// two have to be paired within a loop, since each round opens a new session on the same game.
class PHASES : public MGTEST {
protected:
    // The stand-in session brought to a phase.
    void toPhase(i32 phase) {
        enterStandIn(MINIGAME_BLOCK_TOWER, MG_VARIANT_NORMAL, false, phase == MG_PHASE_DEMO);
        GAME* game = g();
        // The demo and the countdown are where entering already stands, so they fall to the
        // default. The results are reached by finishing a played game, and the achievements are
        // then set by hand from there.
        switch (phase) {
        case MG_PHASE_INSTRUCTIONS: game->session().mgSetPhase(MG_PHASE_INSTRUCTIONS); break;
        case MG_PHASE_PLAY: ASSERT_TRUE(untilPlay()); break;
        case MG_PHASE_RESULTS:
        case MG_PHASE_ACHIEVEMENTS:
            ASSERT_TRUE(untilPlay());
            game->session().mgFinishRanked(0, 1, 2);
            frames(4); // past the results' input block
            if (phase == MG_PHASE_ACHIEVEMENTS) game->session().mgSetPhase(MG_PHASE_ACHIEVEMENTS);
            break;
        default: break;
        }
        ASSERT_EQ(game->session().iMgPhase_, phase);
    }
    void leave() {
        g()->session().mgFree();
        g()->iGameState_ = g()->iNextGameState_ = STATE_MENU;
    }
};

constexpr i32 kPhases[] = {MG_PHASE_DEMO, MG_PHASE_INSTRUCTIONS, MG_PHASE_COUNTDOWN,
                           MG_PHASE_PLAY, MG_PHASE_RESULTS,      MG_PHASE_ACHIEVEMENTS};

} // namespace

TEST_F(PHASES, BothPauseKeysOpenThePauseMenuInEveryPhaseButTheResults) {
    for (const i32 phase : kPhases) {
        for (const KEYMASK key : {KEY_SOFT_RIGHT, KEY_BACK}) {
            SCOPED_TRACE(testing::Message() << "phase " << phase << " key " << key);
            toPhase(phase);
            GAME* game = g();
            press(key);
            frames(1);
            const bool pauses = phase != MG_PHASE_RESULTS;
            EXPECT_EQ(game->iGameState_ == STATE_MENU && game->frontend().iMenu_ == MENU_PAUSE, pauses);
            if (pauses) {
                EXPECT_EQ(game->session().iMgPhase_, phase);
            }
            leave();
        }
    }
}

TEST_F(PHASES, TurningTheDeviceShowsTheNoticeInEveryPhaseButTheAchievements) {
    for (const i32 phase : kPhases) {
        SCOPED_TRACE(phase);
        toPhase(phase);
        GAME* game = g();
        game->gameResize(800, 480);
        frames(1);
        const bool turned = phase != MG_PHASE_ACHIEVEMENTS;
        EXPECT_EQ(game->iGameState_ == STATE_ROTATE, turned);
        if (turned) {
            EXPECT_EQ(game->frontend().iMenuReturnState_, STATE_MINIGAME);
        }
        // Portrait comes back before the session ends, so that the next phase is again entered
        // upright and its turn is a real change.
        game->gameResize(480, 800);
        leave();
    }
}

TEST_F(PHASES, TheBoostGlowsStepInEveryPhaseButTheCountdown) {
    const SPRITEBANK* glows = g()->gameGetBank(11);
    ASSERT_NE(glows, nullptr);
    // A glow that shows its stepping from the first tick.
    ASSERT_TRUE(glows->sprGetStepCount(0) > 1 || glows->sprGetStepTime(0, 0) > 1);
    for (const i32 phase : {MG_PHASE_DEMO, MG_PHASE_INSTRUCTIONS, MG_PHASE_COUNTDOWN, MG_PHASE_PLAY, MG_PHASE_RESULTS}) {
        SCOPED_TRACE(phase);
        toPhase(phase);
        // Step and ticks start at zero, so whatever stands there after the single frame came from
        // that frame.
        for (i32 p = 0; p < 3; ++p) {
            ACTOR* glow = g()->session().papMgBoostGlows_[size_t(p)].get();
            glow->actSetStep(0);
            glow->iStepTicks_ = 0;
        }
        frames(1);
        // A frame that changed the phase would hold the glows to the wrong phase's rule.
        ASSERT_EQ(g()->session().iMgPhase_, phase);
        for (i32 p = 0; p < 3; ++p) {
            const ACTOR* glow = g()->session().papMgBoostGlows_[size_t(p)].get();
            // One tick may show in either counter: a step lasting several ticks stays at step 0
            // with its ticks changed, while a step lasting one tick moves on to step 1. A lone
            // step of one tick might show in neither, which the check on the bank above rules out.
            EXPECT_EQ(glow->actGetStep() != 0 || glow->iStepTicks_ != 0, phase != MG_PHASE_COUNTDOWN) << p;
        }
        leave();
    }
}
