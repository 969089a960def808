// The sounds the board plays straight away, one by one: the reels' start and
// landing, the catch's miss and catch (a computer player's as the human's),
// a cookie picked up, a move of 8, the forced move's jump and landing (on a
// cookie square without the cookie's sound), the event's fanfare (heard with
// the effects off while the music is on), and the event objects' step by the
// kind of the first.
#include "board/board.h"
#include "tests/support/board_dice.h"
#include "tests/support/boardgame.h"


#include <gtest/gtest.h>

#include <vector>

namespace {

// The sounds started in each of n frames (or until done()), in order, the
// last one stopped before each frame.
template <class DONE>
std::vector<i32> soundsOverFrames(TURNBOARD& b, i32 n, DONE done) {
    std::vector<i32> heard;
    for (i32 i = 0; i < n && !done(); ++i) {
        b.g()->sndStopAll(true);
        b.g()->iLastSound_ = -1;
        b.h().tick();
        if (b.g()->iLastSound_ != -1) heard.push_back(b.g()->iLastSound_);
    }
    return heard;
}

// The sound that call() starts, -1 none (the last one already stopped).
template <class CALL>
i32 soundOf(GAME* g, CALL call) {
    g->sndStopAll(true);
    g->iLastSound_ = -1;
    call();
    return g->iLastSound_;
}

} // namespace

TEST(BoardSoundPins, TheDiceEventsSounds) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    g->bEffectsOn_ = 1;
    BOARDDICE& d = g->board().aDice_;
    // The human's stops and a computer player's sound the same.
    for (const i32 p : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "player " << p);
        // The reels start with 0x4015; a reel lands with 0x4005.
        EXPECT_EQ(soundOf(g, [&] { rollDice(g, DICE_VARIANT_REELS); }), 0x4015);
        d.abDiceRolling_[p] = 0;
        EXPECT_EQ(soundOf(g, [&] { g->board().diceReelsUpdate(); }), 0x4005);
        EXPECT_EQ(d.abDiceDone_[p], 1);
        // A catcher stopped on nothing: a miss, 0x400E.
        rollDice(g, DICE_VARIANT_CATCH);
        for (auto& ball : d.papDiceBalls_) ball->actSetState(BALL_WAITING);
        d.iBallReleaseTick_ = 0;
        d.abDiceRolling_[p] = 0;
        EXPECT_EQ(soundOf(g, [&] { g->board().diceCatchUpdate(); }), 0x400E);
        EXPECT_EQ(d.abDiceRolling_[p], 1);
        // On a rising ball: a catch, 0x4014.
        ACTOR* catcher = d.papDiceCatchers_[size_t(p)].get();
        ACTOR* ball = d.papDiceBalls_[0].get();
        ball->actSetState(BALL_RISING);
        ball->actSetPos(catcher->actGetX(), catcher->actGetY());
        d.abDiceRolling_[p] = 0;
        EXPECT_EQ(soundOf(g, [&] { g->board().diceCatchUpdate(); }), 0x4014);
        EXPECT_EQ(d.abDiceDone_[p], 1);
    }
}

TEST(BoardSoundPins, TheWalksSounds) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    g->bEffectsOn_ = 1;
    g->board().iBoardPhase_ = QUIET_PHASE;
    ACTOR* t = b.token(1);
    // A move of 8 starts with 0x4017.
    b.place(1, 9);
    EXPECT_EQ(soundOf(g, [&] { g->board().brdTokenStartMove(t, 8); }), 0x4017);
    // A step onto a cookie square: 0x4005 (the cookie's own event waits for
    // the board's queue, which this phase does not play).
    b.place(1, 0);
    g->board().brdTokenStartMove(t, 1);
    EXPECT_EQ(soundsOverFrames(b, 100, [&] { return t->actGetState() == TOKEN_STATE_IDLE; }),
              (std::vector<i32>{0x4005}));
    // A forced move: 0x401A on the jump, 0x401B on the landing.
    b.place(1, 1);
    EXPECT_EQ(soundOf(g, [&] { g->board().brdTokenStartJump(t, 1); }), 0x401A);
    EXPECT_EQ(soundsOverFrames(b, 200, [&] { return t->actGetState() == TOKEN_STATE_IDLE; }),
              (std::vector<i32>{0x401B}));
    EXPECT_EQ(b.field(1, PLAYER_SQUARE), 2);
    // One onto a cookie square picks the cookie up without 0x4005.
    const i32 cookies = b.field(1, PLAYER_COOKIES);
    g->board().brdTokenStartJump(t, 1);
    EXPECT_EQ(soundsOverFrames(b, 200, [&] { return t->actGetState() == TOKEN_STATE_IDLE; }),
              (std::vector<i32>{0x401B}));
    EXPECT_EQ(b.field(1, PLAYER_SQUARE), 3);
    EXPECT_EQ(b.field(1, PLAYER_COOKIES), cookies + 1);
}

TEST(BoardSoundPins, TheEventsFanfareIsHeardWithTheEffectsOff) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    // The music on, the effects off: forced on for the fanfare, then back.
    g->bMusicOn_ = 1;
    g->bEffectsOn_ = 0;
    g->sndStopAll(true);
    g->board().brdSetPhase(BOARD_PHASE_EVENT);
    EXPECT_EQ(g->iSoundId_, 0x401D); // the sound playing now
    EXPECT_EQ(g->bMusicOn_, 1);
    EXPECT_EQ(g->bEffectsOn_, 0);
}

TEST(BoardSoundPins, TheEventObjectsStepSoundsByTheFirstOnesKind) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    g->bEffectsOn_ = 1;
    ACTOR* first = g->board().brdGetEventObject(0);
    ASSERT_NE(first, nullptr);
    const struct {
        u8 kind;
        i32 sound; // with a property's event raised too: 0x4019 when the step has none
    } cases[] = {
        {ACTOR_KIND_BOARD_EVENT_OBJECT_A, 0x4025},
        {ACTOR_KIND_BOARD_EVENT_OBJECT_C, 0x4026},
        {ACTOR_KIND_BOARD_EVENT_OBJECT_B, 0x4027},
        {ACTOR_KIND_BOARD_PATH_ANIMATED, 0x4019},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        first->byKind_ = c.kind;
        EXPECT_EQ(soundOf(g, [&] {
                      g->board().brdQueueSound(BOARD_SOUND_EVENT);
                      g->board().brdQueueSound(BOARD_SOUND_PROPERTY);
                      g->board().brdPlayQueuedSound();
                  }),
                  c.sound);
    }
}
