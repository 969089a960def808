// Key masks (presses, repeats, double presses, the block) and the touch queue.
#include "shell/shell.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The input steps of one frame, as the frame runs them (repeat and block,
// pressed from the new presses, double presses); returns the masks the
// update sees, then ends the frame.
struct MASKS {
    KEYMASK pressed, held, repeated, doubled;
};

// The clock moves before the repeat step, which works in milliseconds, and the frame counter
// before the double-press step, which works in frames. With the default of 63 ms no frame falls on
// the 500 ms limit: 7 frames make 441 ms and 8 make 504 ms.
MASKS inputFrame(GAME* g, u32 ms = 63) {
    hlAdvance(ms);
    g->iFrameCounter_ += 1;
    g->inpUpdateRepeat();
    g->aKeysPressed_ = g->aKeysNew_;
    g->aKeysNew_ = 0;
    g->inpDetectDoublePresses();
    // Copied before inpEndFrame, so nothing that call does to the masks shows in the result.
    MASKS m{g->aKeysPressed_, g->aKeysHeld_, g->aKeysRepeated_, g->aKeysDouble_};
    g->inpEndFrame();
    return m;
}

struct INPUT : ::testing::Test {
    HARNESS h;
    GAME* g = nullptr;
    void SetUp() override {
        g = h.game();
        // Equal current and next states mean that no change of state is pending, so the game stays
        // in 999 through the whole test.
        g->iGameState_ = g->iNextGameState_ = 999; // no state handlers
        // Last-press values start at 0, so a counter near 0 would make the first press of a test
        // count as a double one.
        g->iFrameCounter_ = 100;
    }
};

} // namespace

TEST_F(INPUT, APressIsSeenInExactlyTheNextFrame) {
    g->inpPressKeys(KEY_LEFT);
    // The press waits in aKeysNew_ until a frame moves it to aKeysPressed_, which is why it cannot
    // be seen yet.
    EXPECT_FALSE(g->inpIsPressed(KEY_LEFT));
    EXPECT_EQ(inputFrame(g).pressed, KEY_LEFT);
    EXPECT_EQ(inputFrame(g).pressed, 0u);
    EXPECT_FALSE(g->inpIsPressed(KEY_BACK));
}

TEST_F(INPUT, DoublePressesWithinFiveFrames) {
    // Frame gaps between presses of one key -> double-pressed on that press.
    struct CASE {
        // A gap of n runs n - 1 idle frames and then the frame of the press. With the counter
        // starting at 100, gaps {0, 4} put the presses in frames 101 and 105, which still pair;
        // {0, 5} puts them in 101 and 106, which do not.
        std::vector<int> gaps;
        std::vector<bool> doubled;
    } cases[] = {
        {{0, 3}, {false, true}},
        {{0, 4}, {false, true}},
        {{0, 5}, {false, false}},
        {{0, 2, 2}, {false, true, false}}, // after a double press a new pair starts
    };
    for (const CASE& c : cases) {
        // A new game for each case, so that the last press of one case cannot pair with the first
        // of the next.
        HARNESS fresh;
        GAME* game = fresh.game();
        game->iGameState_ = game->iNextGameState_ = 999;
        game->iFrameCounter_ = 100;
        for (size_t i = 0; i < c.gaps.size(); ++i) {
            for (int k = 1; k < c.gaps[i]; ++k) inputFrame(game);
            game->inpPressKeys(KEY_UP);
            EXPECT_EQ(inputFrame(game).doubled == KEY_UP, c.doubled[i]) << i;
        }
    }
}

TEST_F(INPUT, FirstPressOfTheProgramsEarlyFramesCountsAsDouble) {
    // The press lands in frame 1, only one frame after the stored 0, so it looks like the second
    // of a pair.
    g->iFrameCounter_ = 0; // last-press values start at 0
    g->inpPressKeys(KEY_1);
    EXPECT_EQ(inputFrame(g).doubled, KEY_1);
}

TEST_F(INPUT, HeldKeysRepeatAfterAPressThenEvery500ms) {
    // The repeat delay is also counted from a reset, as the tick-wrap test shows, so each repeat
    // test starts with one.
    g->inpReset();
    g->inpHoldKeys(KEY_RIGHT);
    g->inpPressKeys(KEY_RIGHT);
    EXPECT_EQ(inputFrame(g).repeated, KEY_RIGHT); // the frame after any new press
    int frames = 0;
    while (inputFrame(g).repeated == 0) ++frames;
    // 63 ms frames: the first frame more than 500 ms after the last event.
    EXPECT_EQ(frames, 7);
    // Keys only pressed, never held, never repeat.
    g->inpReleaseKeys(KEY_RIGHT);
    g->inpPressKeys(KEY_DOWN);
    EXPECT_EQ(inputFrame(g).repeated, 0u);
}

TEST_F(INPUT, ARepeatNeedsMoreThan500msSinceTheLast) {
    g->inpReset();
    g->inpHoldKeys(KEY_RIGHT);
    g->inpPressKeys(KEY_RIGHT);
    EXPECT_EQ(inputFrame(g, 100).repeated, KEY_RIGHT);
    EXPECT_EQ(inputFrame(g, 400).repeated, 0u);
    EXPECT_EQ(inputFrame(g, 100).repeated, 0u); // exactly 500 ms
    // The repeat takes this moment, not the 500 ms mark, as its new start. That is why another 500
    // ms below gives nothing and 1 ms more gives the next repeat.
    EXPECT_EQ(inputFrame(g, 1).repeated, KEY_RIGHT); // 501 ms
    EXPECT_EQ(inputFrame(g, 500).repeated, 0u);
    EXPECT_EQ(inputFrame(g, 1).repeated, KEY_RIGHT);
}

TEST_F(INPUT, RepeatAcrossTheTickWrap) {
    // 256 ms before the 32-bit tick wraps, which happens in the fifth frame. The eighth frame is
    // at tick 248, and 248 - 0xFFFFFF00 is still 504 in unsigned arithmetic.
    hlSetTime(0xFFFFFF00u);
    g->inpReset();
    g->inpHoldKeys(KEY_UP);
    // The loop is capped at 100 frames, so a repeat that never comes fails the check instead of
    // hanging the test.
    int frames = 0;
    while (inputFrame(g).repeated == 0 && frames < 100) ++frames;
    EXPECT_EQ(frames, 7);
}

TEST_F(INPUT, BlockEmptiesFramesAndKeepsTheLargerCount) {
    g->inpBlock(5);
    g->inpBlock(2);
    EXPECT_EQ(g->iInputBlock_, 5);
    // Without this the 5 from above would win over the 3 and the block would outlast the loop
    // below.
    g->iInputBlock_ = 0;
    g->inpBlock(3);
    for (int i = 0; i < 3; ++i) {
        // Held and pressed again on each pass, so that empty masks can only come from the block.
        g->inpHoldKeys(KEY_ACTION);
        g->inpPressKeys(KEY_ACTION);
        MASKS m = inputFrame(g);
        EXPECT_EQ(m.pressed | m.held, 0u) << i;
    }
    g->inpPressKeys(KEY_ACTION);
    EXPECT_EQ(inputFrame(g).pressed, KEY_ACTION);
}

TEST_F(INPUT, OrientationPicksTheMaskPair) {
    g->aKeysPressed_ = KEY_LEFT;
    // With two masks given, orientation 0 tests the first and orientation 1 the second.
    EXPECT_TRUE(g->inpIsPressed(KEY_LEFT, KEY_UP));
    g->inpSetOrientation(1);
    EXPECT_FALSE(g->inpIsPressed(KEY_LEFT, KEY_UP));
    EXPECT_TRUE(g->inpIsPressed(KEY_UP, KEY_LEFT));
    EXPECT_EQ(KEY_CONFIRM, 0x4020u);
    EXPECT_EQ(KEY_SELECT, 0x5000u);
    EXPECT_EQ(keyLetter('A'), KEYMASK(1) << 20);
    // 'Z' is 25 letters after 'A', so bit 20 + 25 = 45, which needs a KEYMASK wider than 32 bits.
    EXPECT_EQ(keyLetter('Z'), KEYMASK(1) << 45);
}

// --- touch queue ---------------------------------------------------------------

namespace {

// Touches between two FRAME steps wait in the queue together; only FRAME adds a phase to the
// result.
enum STEP { DOWN, MOVE, UP, RESET, BLOCK, FRAME };

// Runs the script and returns the phase after every frame.
std::vector<i32> phases(GAME* g, HARNESS& h, const std::vector<STEP>& script) {
    std::vector<i32> out;
    i32 x = 10;
    for (STEP s : script) {
        switch (s) {
        case DOWN: h.down(x, 20); break;
        case MOVE: h.move(x += 5, 20); break;
        case UP: h.up(x, 20); break;
        case RESET: g->inpResetTouch(); break;
        case BLOCK: g->inpBlock(3); break;
        case FRAME:
            g->gameFrame();
            out.push_back(g->iTouchPhase_);
            break;
        }
    }
    return out;
}

} // namespace

TEST_F(INPUT, TouchPhasesOfTheGestures) {
    const i32 N = TOUCH_NONE, P = TOUCH_PRESSED, H = TOUCH_HELD, R = TOUCH_RELEASED;
    struct CASE {
        const char* name;
        std::vector<STEP> script;
        // One phase per FRAME, not per step. A tap within one gap still gives two phases, because
        // the release is held back a frame so that the press is seen. In the block case the three
        // blocked frames are over when UP arrives, yet the fourth phase is still none, as its
        // press was dropped.
        std::vector<i32> expected;
    } cases[] = {
        {"tap in one gap", {DOWN, UP, FRAME, FRAME, FRAME}, {P, R, N}},
        {"down and up in two gaps", {DOWN, FRAME, UP, FRAME, FRAME}, {P, R, N}},
        {"held, then up", {DOWN, FRAME, FRAME, FRAME, UP, FRAME, FRAME}, {P, H, H, R, N}},
        {"down, move, up in one gap", {DOWN, MOVE, UP, FRAME, FRAME, FRAME}, {P, R, N}},
        {"move with no press seen", {MOVE, FRAME, FRAME}, {P, H}},
        {"reset while held swallows the release",
         {DOWN, FRAME, FRAME, RESET, UP, FRAME, FRAME}, {P, H, N, N}},
        {"reset during a delayed release", {DOWN, UP, FRAME, RESET, FRAME, FRAME}, {P, N, N}},
        {"the next tap's release after a reset during a delayed release is kept",
         {DOWN, UP, FRAME, RESET, FRAME, DOWN, UP, FRAME, FRAME, FRAME}, {P, N, P, R, N}},
        {"touch after a swallowed release", {DOWN, FRAME, RESET, UP, FRAME, DOWN, UP, FRAME, FRAME},
         {P, N, P, R}},
        {"a touch during a block is dropped with its release",
         {BLOCK, FRAME, DOWN, FRAME, FRAME, UP, FRAME, DOWN, UP, FRAME, FRAME}, {N, N, N, N, P, R}},
    };
    for (const CASE& c : cases) {
        HARNESS fresh;
        GAME* game = fresh.game();
        game->iGameState_ = game->iNextGameState_ = 999;
        EXPECT_EQ(phases(game, fresh, c.script), c.expected) << c.name;
    }
}

TEST_F(INPUT, TouchPointsAreStoredAsReceived) {
    h.down(30, 40);
    g->gameFrame();
    EXPECT_EQ(g->iTouchX_, 30);
    EXPECT_EQ(g->iTouchPrevX_, 30); // a press sets the previous point too
    h.move(35, 45);
    g->gameFrame();
    EXPECT_EQ(g->iTouchX_, 35);
    EXPECT_EQ(g->iTouchPrevX_, 30);
    // Points off the 480 x 800 screen are kept as the window gives them.
    h.move(-20, 100000);
    g->gameFrame();
    EXPECT_EQ(g->iTouchX_, -20);
    EXPECT_EQ(g->iTouchY_, 100000);
    // The previous point is that of the frame before, here the move to (35, 45), even when the new
    // one is off the screen.
    EXPECT_EQ(g->iTouchPrevY_, 45);
    h.up(5000, -7);
    g->gameFrame();
    EXPECT_EQ(g->iTouchPhase_, TOUCH_RELEASED);
    EXPECT_EQ(g->iTouchX_, 5000);
    EXPECT_EQ(g->iTouchY_, -7);
}
