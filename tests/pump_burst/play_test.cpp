// Pump burst played whole through the session: to the end over many seeds
// with the human doing the least it can and with a human pumping one to
// three times, the same places again for the same seed; and a human who
// does nothing holds the game at its turn.
#include "minigames/session/session.h"
#include "tests/support/playthrough.h"

#include "minigames/pump_burst/pump_burst.h"

namespace {

const PUMPBURST* pump() { return dynamic_cast<const PUMPBURST*>(gameInstance()->session().pMgRunning_.get()); }

// Whether the human may order now (its turn, deciding).
bool humanDecides() {
    const PUMPBURST* mg = pump();
    return mg && mg->iMgTurnPlayer_ == 0 && mg->iMg5State_ == MG5_STATE_DECIDE;
}

// One pump a turn, then a pass: the least a human can do.
KEYMASK leastHuman(int) {
    if (!humanDecides()) return 0;
    return pump()->iMg5TurnPumps_ == 0 ? KEY_CONFIRM : KEY_DOWN;
}

// One, two or three pumps a turn by the frame, now and then a boost.
KEYMASK pumpingHuman(int n) {
    if (!humanDecides() || n % 2 != 0) return 0;
    if (n % 97 == 0) return KEY_0;
    return pump()->iMg5TurnPumps_ < 1 + (n / 10) % 3 ? KEY_CONFIRM : KEY_DOWN;
}

constexpr int kMaxFrames = 4000;

GLIMBO_PLAY_CASES(PumpBurst,
                  playBlocks({{.name = "Least", .id = MINIGAME_PUMP_BURST, .script = leastHuman, .from = 1, .to = 20,
                               .maxFrames = kMaxFrames, .again = {5, 10, 15, 20}},
                              {.name = "Pumping", .id = MINIGAME_PUMP_BURST, .script = pumpingHuman, .from = 1, .to = 20,
                               .maxFrames = kMaxFrames, .again = {5, 10, 15, 20}}},
                             5));

} // namespace

TEST_F(MGPLAYTEST, PumpBurstWaitsForAHumanWhoDoesNothing) {
    // There is no clock: the balloon waits for the human's first pump.
    const OUTCOME out = playToEnd(MINIGAME_PUMP_BURST, 3, nullptr, 600);
    EXPECT_FALSE(out.finished);
}
