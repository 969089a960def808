// Recording and replaying a game.
#include "tests/support/recording.h"

#include "fuzz/fuzz_drawing.h"
#include "tests/support/harness.h"
#include "tests/support/installdir.h"

#include <gtest/gtest.h>


// Each pixel goes in as two bytes, low byte first, so the result does not depend on the machine's
// byte order. An empty picture gives the starting value unchanged.
u64 recPictureHash(const std::vector<u16>& pixels) {
    u64 h = 1469598103934665603ULL;
    for (u16 p : pixels) {
        h = (h ^ (p & 0xFF)) * 1099511628211ULL;
        h = (h ^ (p >> 8)) * 1099511628211ULL;
    }
    return h;
}

namespace {

// The frames a replay draws: all, or the last and those DRAWCHOICE picks.
bool s_drawAll = true;
DRAWCHOICE s_drawChoice;

} // namespace

GAMEEND replayRecording(const RECORDING& rec, RECORDING* again, bool fewDrawn) {
    INSTALLDIR install;
    if (!rec.startSave.empty()) writeInstallSave(install.path(), rec.startSave);
    HARNESS h(install.path());
    s_drawChoice = DRAWCHOICE();
    // The hook captures nothing and reads its choice from the file's statics. choose comes first
    // in the condition so that it is asked about a frame even when s_drawAll already decides the
    // answer.
    h->pfnDrawFrame_ = [](const GAME& g) { return s_drawChoice.choose(g) || s_drawAll; };
    hlSeedRandom(rec.seed);
    size_t e = 0;
    // e keeps its place between calls, so an event is sent once. The events must be in frame
    // order: one out of order would hold back those behind it.
    auto sendUpTo = [&](size_t frame) {
        for (; e < rec.events.size() && rec.events[e].frame <= frame; ++e) h.send(rec.events[e]);
    };
    for (size_t f = 0; f < rec.frameMs.size(); ++f) {
        sendUpTo(f);
        // The last frame is drawn even with fewDrawn, because the end of the game is compared by
        // its last picture.
        s_drawAll = !fewDrawn || f + 1 == rec.frameMs.size();
        h.tick(1, rec.frameMs[f]);
    }
    // Events that came after the last tick carry a frame number equal to the number of frames,
    // which the loop does not reach.
    sendUpTo(rec.frameMs.size());
    if (again) *again = h.recording();
    return h.end();
}

void expectReplaysEndTheSame(const RECORDING& rec, const GAMEEND& recorded, int times) {
    for (int run = 0; run < times; ++run) {
        RECORDING again;
        const GAMEEND replayed = replayRecording(rec, &again);
        EXPECT_EQ(again, rec) << "replay " << run << " was driven otherwise";
        EXPECT_EQ(replayed.frames, recorded.frames) << "replay " << run;
        EXPECT_EQ(replayed.save, recorded.save) << "replay " << run;
        EXPECT_EQ(replayed.frameHash, recorded.frameHash) << "replay " << run;
    }
}
