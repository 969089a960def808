// A long game recorded as its inputs and played again: from the start
// through the menus to a single board, rounds of it, out through the pause
// menu, then a minigame from the minigame menu to its results and back. Two
// replays in one run end with the same save file, byte for byte, and the
// same last picture as the game that was recorded, and so does a replay that
// draws only the frames that the saved-game fuzzer draws; on another seed
// the same taps end otherwise.
#include "minigames/session/session.types.h"
#include "frontend/frontend.h"
#include "game/save/savefile.h"
#include "tests/support/human.h"
#include "tests/support/installdir.h"
#include "tests/support/recording.h"

#include <gtest/gtest.h>


namespace {

// The game played by the scripted human; its recording and how it ended.
void playLongGame(RECORDING* rec, GAMEEND* end) {
    WORKDIR work;
    INSTALLDIR install;
    writeInstallSave(install.path(), unlockedSaveInEnglish());
    HARNESS h(install.path());
    hlSeedRandom(20251219);
    HUMAN human(&h);
    ASSERT_TRUE(human.playABoardThenFloorPaint(3));
    h.tick(30);
    *rec = h.recording();
    *end = h.end();
}

TEST(Replay, ALongGameEndsTheSameEveryTime) {
    RECORDING rec;
    GAMEEND recorded;
    playLongGame(&rec, &recorded);
    if (HasFatalFailure()) return;
    EXPECT_GT(rec.frameMs.size(), 1500u);
    EXPECT_GT(rec.events.size(), 100u);
    ASSERT_EQ(recorded.save.size(), size_t(SAVE_FILE_SIZE));

    WORKDIR work;
    expectReplaysEndTheSame(rec, recorded, 2);
    // The frames that the saved-game fuzzer leaves undrawn change nothing
    // but pictures: the game drawn only where it draws ends the same.
    EXPECT_EQ(replayRecording(rec, nullptr, true), recorded);
    // The seed counts: the same taps on another seed end otherwise.
    RECORDING changed = rec;
    changed.seed += 1;
    EXPECT_NE(replayRecording(changed), recorded);
}

} // namespace
