// Board rounds played as a user plays them: confirm, a tap that stops the
// human's roll, the walks, the next round; both dice variants and both
// orientations, with screenshots of each phase. The dice's rules, the sound
// of the frame, the end of a board in the progress, the intro, the restart
// from the pause menu and the confirm that a lifted stylus lets go of.
#include "frontend/frontend.h"
#include "board/board.h"
#include "tests/support/board_dice.h"
#include "tests/support/board_overdraw.h"
#include "tests/support/boardgame.h"

#include "engine/image.h"
#include "engine/spritebank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Plays one round from the round start, confirming wheel outcomes and saying
// yes to the board's questions; the phases it went through, the squares of
// each player's forced moves in *jumps, and the screenshots of each phase
// under prefix (none when empty).
std::vector<i32> playRound(TURNBOARD& b, const std::string& prefix, i32* variant, i32* jumps = nullptr) {
    GAME* g = b.g();
    // The list begins with the phase before the confirm. The loop's end test asks for more than
    // one entry, as it would otherwise stop at the round start it began with.
    std::vector<i32> phases = {g->board().iBoardPhase_};
    bool jumping[3] = {false, false, false};
    if (jumps) std::fill(jumps, jumps + 3, 0);
    if (!prefix.empty()) b.h().savePng(prefix + "_round_start");
    // This confirm leads into the dice, so the variant is read only after it.
    b.press(KEY_CONFIRM);
    *variant = g->board().aDice_.iDiceVariant_;
    bool shotWalk = false;
    // The cap of 900 passes ends a round that hangs; the phases returned then do not end with a
    // round start, which the caller checks.
    for (int i = 0; i < 900; ++i) {
        // A phase is added only when it differs from the last one, so a phase of many frames
        // stands in the list once.
        if (g->board().iBoardPhase_ != phases.back()) phases.push_back(g->board().iBoardPhase_);
        // The next round, or a match-up waiting for the player.
        if ((g->board().iBoardPhase_ == BOARD_PHASE_ROUND_START || g->board().iBoardPhase_ == BOARD_PHASE_MATCHUPS) &&
            phases.size() > 1)
            break;
        // The fixed pass number gives one picture, a few frames into the roll.
        if (g->board().iBoardPhase_ == BOARD_PHASE_DICE && i == 3 && !prefix.empty()) b.h().savePng(prefix + "_dice");
        // The human's roll needs a tap to stop. A tap comes on passes 6, 13, 20 and so on for as
        // long as it rolls, because one that misses lets it roll on.
        if (g->board().iBoardPhase_ == BOARD_PHASE_DICE && g->board().aDice_.abDiceRolling_[0] && i % 7 == 6) diceTapStop(b);
        // The wait after the last number passes through 10 once, which gives a single picture with
        // all the results showing.
        if (g->board().iBoardPhase_ == BOARD_PHASE_DICE && g->board().aDice_.abDiceDone_[0] && g->board().aDice_.iDiceEndWait_ == 10 &&
            !prefix.empty())
            b.h().savePng(prefix + "_dice_rolled");
        if (g->board().iBoardPhase_ == BOARD_PHASE_MOVE && !shotWalk && g->board().iCurrentPlayer_ == 1 && !prefix.empty()) {
            b.h().savePng(prefix + "_walk");
            shotWalk = true;
        }
        // A jump lasts many frames, so its squares are added only in the first frame in the jump
        // state. They are signed: jumps of 3 and -2 add up to 1.
        for (i32 p = 0; p < 3 && jumps; ++p) {
            const bool now = b.token(p)->actGetState() == TOKEN_STATE_JUMP;
            if (now && !jumping[p]) jumps[p] += b.field(p, PLAYER_JUMP_SQUARES);
            jumping[p] = now;
        }
        // An open popup or a wheel's result waits for confirm. The press stands in for this pass's
        // tick.
        if (g->achIsPopupOpen() || g->board().iBoardPhase_ == BOARD_PHASE_WHEEL_RESULT) {
            b.press(KEY_CONFIRM);
            continue;
        }
        // The question is answered only once the camera rests; until then the loop just ticks on.
        // Zone 3 is the yes.
        if (g->board().iBoardPhase_ == BOARD_PHASE_CONFIRM && !g->board().brdIsCameraMoving()) {
            b.h().tapZone(3);
            continue;
        }
        b.h().tick();
    }
    if (!prefix.empty()) b.h().savePng(prefix + "_end_of_moves");
    return phases;
}

} // namespace

// The variant cannot be chosen from here, so seeds are tried until both have come up, once for
// each orientation. A seed that brings a variant already checked is played but not looked at
// again.
TEST(BoardTurnRound, RoundsInBothVariantsAndOrientations) {
    for (const auto& [w, h] : {std::pair{480, 800}, std::pair{800, 480}}) {
        bool seen[2] = {false, false};
        for (u64 seed = 1; seed < 40 && !(seen[0] && seen[1]); ++seed) {
            TURNBOARD b(seed, w, h);
            ASSERT_TRUE(b.start());
            GAME* g = b.g();
            ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_ROUND_START);
            i32 moved[3];
            for (i32 p = 0; p < 3; ++p) moved[p] = b.field(p, PLAYER_SQUARES_MOVED);
            i32 variant = -1;
            const std::string name = std::string(w > h ? "landscape" : "portrait");
            // Nothing is seen yet only at the first seed, so one round per orientation leaves
            // pictures and later seeds do not write over them.
            const bool shots = !seen[0] && !seen[1];
            i32 jumps[3];
            const auto phases = playRound(b, shots ? "board_turn_" + name : std::string(), &variant, jumps);
            ASSERT_GE(variant, 0);
            if (seen[variant]) continue;
            seen[variant] = true;
            SCOPED_TRACE("variant " + std::to_string(variant) + " " + name);
            // Round start, dice, moves (with the wheels on the way and the
            // property actions after them), round start.
            ASSERT_GE(phases.size(), 4u);
            EXPECT_EQ(std::vector<i32>(phases.begin(), phases.begin() + 3),
                      (std::vector<i32>{BOARD_PHASE_ROUND_START, BOARD_PHASE_DICE, BOARD_PHASE_MOVE}));
            EXPECT_EQ(phases.back(), BOARD_PHASE_ROUND_START);
            // The first three phases and the closing round start are checked above; this looks at
            // what lies between, in whatever order the squares brought it.
            for (size_t k = 3; k + 1 < phases.size(); ++k)
                EXPECT_TRUE(phases[k] == BOARD_PHASE_MOVE || phases[k] == BOARD_PHASE_WHEEL_SPIN ||
                            phases[k] == BOARD_PHASE_WHEEL_RESULT || phases[k] == BOARD_PHASE_PROPERTY_NEXT ||
                            phases[k] == BOARD_PHASE_PROPERTY_ACTION || phases[k] == BOARD_PHASE_CONFIRM)
                    << "phase " << phases[k];
            // A player's squares moved must be the dice roll plus the forced moves. With a roll of
            // 5 and a jump of -2 the counter grows by 3. The results are still in the dice after
            // the moves, so they can be read here.
            for (i32 p = 0; p < 3; ++p) {
                const i32 roll = g->board().aDice_.aDiceResult_[p];
                EXPECT_GE(roll, 1);
                EXPECT_LE(roll, 8);
                EXPECT_EQ(b.field(p, PLAYER_SQUARES_MOVED) - moved[p], roll + jumps[p]);
                EXPECT_EQ(b.token(p)->actGetState(), TOKEN_STATE_IDLE);
            }
            // The round's auto-save wrote the board record.
            EXPECT_EQ(g->bSingleSaved_, 1);
            // A second round goes just as well, perhaps up to a match-up.
            playRound(b, std::string(), &variant);
            // The second round may stop at a match-up, where playRound leaves off, so both phases
            // are accepted.
            EXPECT_TRUE(g->board().iBoardPhase_ == BOARD_PHASE_ROUND_START || g->board().iBoardPhase_ == BOARD_PHASE_MATCHUPS);
        }
        // Without this, a variant that never came up would go unnoticed, as its checks would
        // simply not have run.
        EXPECT_TRUE(seen[0] && seen[1]);
    }
}

// A touch belongs to the place where it began. Pressed on the pause button and dragged off, it
// neither opens the menu nor stops the roll, even though it is lifted in the middle of the screen.
// The confirm key does not stop the roll either.
TEST(BoardTurnDice, OnlyATouchOutsideThePauseButtonStopsTheHuman) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    b.press(KEY_CONFIRM);
    ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_DICE);
    // The first confirm started the dice; these two come while they roll and must change nothing.
    b.press(KEY_CONFIRM);
    b.press(KEY_CONFIRM);
    EXPECT_EQ(g->board().aDice_.abDiceRolling_[0], 1);
    const TOUCHZONE* pause = g->tchZone(0);
    b.h().down(pause->iX_ + 10, pause->iY_ + 10);
    b.h().tick();
    EXPECT_EQ(g->board().aDice_.abDiceRolling_[0], 1);
    // The stylus leaves the button before it is lifted, so the button is not taken as tapped and
    // the game stays on the board.
    b.h().move(g->iScreenW_ / 2, g->iScreenH_ / 2);
    b.h().up(g->iScreenW_ / 2, g->iScreenH_ / 2);
    b.h().tick();
    EXPECT_EQ(g->iGameState_, STATE_BOARD);
    EXPECT_EQ(g->board().aDice_.abDiceRolling_[0], 1);
    // A tap in the shaft (or anywhere, on the reels) stops it.
    b.h().tap(g->iScreenW_ / 2, g->iScreenH_ / 2);
    b.h().tick();
    // Either flag will do, no longer rolling or already done.
    const bool stopped = !g->board().aDice_.abDiceRolling_[0] || g->board().aDice_.abDiceDone_[0];
    EXPECT_TRUE(stopped || g->board().aDice_.iDiceVariant_ == DICE_VARIANT_CATCH); // a catch may miss and roll on
}

// The human's roll is stopped by taps and the other two stop by themselves. Counting starts in the
// frame in which all three are done, and the dice phase must end with the count at 21.
TEST(BoardTurnDice, TheEventLastsTwentyOneFramesAfterTheLastNumber) {
    TURNBOARD b(7);
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    b.press(KEY_CONFIRM);
    // The -1 means that some number is still missing.
    int after = -1;
    for (int i = 0; i < 600 && g->board().iBoardPhase_ == BOARD_PHASE_DICE; ++i) {
        // This is a reference to the live dice, so the flags read after the tick are those of the
        // new frame.
        const BOARDDICE& d = g->board().aDice_;
        if (d.abDiceRolling_[0] && i % 5 == 4) diceTapStop(b);
        b.h().tick();
        // The running count is tested first, so the frame that sets it to 1 is not counted twice;
        // 20 more frames then make 21.
        if (after >= 0) ++after;
        else if (d.abDiceDone_[0] && d.abDiceDone_[1] && d.abDiceDone_[2]) after = 1;
    }
    // The frame of the last number is the first of the 21.
    EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_MOVE);
    EXPECT_EQ(after, 21);
}

TEST(BoardTurnDice, TheReelsShareOnePermutation) {
    for (u64 seed = 1; seed < 30; ++seed) {
        TURNBOARD b(seed);
        ASSERT_TRUE(b.start());
        b.press(KEY_CONFIRM);
        // Seeds that give the other variant are passed over; the first one with reels decides the
        // test and returns.
        if (b.g()->board().aDice_.iDiceVariant_ != DICE_VARIANT_REELS) continue;
        const s8* order = b.g()->board().aDice_.abyReelOrder_;
        EXPECT_EQ(order[0], 0);
        u32 seen = 0;
        // Each entry sets the bit of its number, and bits 1 to 8 together are 0x1FE. A number that
        // came twice would leave another's bit clear, so equality proves a permutation of 1 to 8.
        // Entry 0 is not part of it and stays 0.
        for (i32 i = 1; i <= 8; ++i) seen |= 1u << order[i];
        EXPECT_EQ(seen, 0x1FEu);
        return;
    }
    FAIL() << "no reels in 30 seeds";
}

// Of all events raised in a frame only the highest sounds. The rows chain the order from low to
// high: square, pay, cookies, pcookie, property, event. The order of raising does not matter: in
// the first row the winner is raised last, in the second first.
TEST(BoardTurnSound, OneEventAFrameByPriority) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    g->bEffectsOn_ = 1;
    const struct {
        std::vector<i32> raised;
        i32 sound;
    } cases[] = {
        {{BOARD_SOUND_SQUARE, BOARD_SOUND_PAY, BOARD_SOUND_COOKIES}, 0x4016},
        {{BOARD_SOUND_PAY, BOARD_SOUND_SQUARE}, 0x4018},
        {{BOARD_SOUND_COOKIES, BOARD_SOUND_PCOOKIE}, 0x4017},
        {{BOARD_SOUND_PCOOKIE, BOARD_SOUND_PROPERTY}, 0x4019},
        {{BOARD_SOUND_EVENT, BOARD_SOUND_PROPERTY}, 0x4025}, // event object 0 is of kind A
        {{BOARD_SOUND_SQUARE}, 0x4006},
    };
    for (const auto& c : cases) {
        g->sndStopAll(true);
        // The last sound is cleared, so the one of the row before cannot pass for this row's.
        g->iLastSound_ = -1;
        for (i32 e : c.raised) g->board().brdQueueSound(e);
        g->board().brdPlayQueuedSound();
        EXPECT_EQ(g->iLastSound_, c.sound);
        // Playing empties the queue, so an event that lost out is dropped and does not sound a
        // frame later.
        EXPECT_EQ(g->board().iBoardSoundFlags_, 0);
    }
}

// A story win on board b sets bit b + 1 of the unlocked boards: 0x1 becomes 0x3, 0x5 or 0x9. The
// story goes on to the next board, or back to 0 with its save gone after the last. A loss on board
// 0 drops the save as well, while one on board 1 keeps it and repeats the board. A single game
// clears only its own save.
TEST(BoardTurnEnd, TheProgressOfEveryEnding) {
    const struct {
        const char* name;
        bool story;
        i32 board, winner;
        u8 storyBoard, storySaved, unlocked, next, newStory, singleSaved;
    } cases[] = {
        {"story board 0 won", true, 0, 0, 1, 1, 0x3, 1, 1, 1},
        {"story board 1 won", true, 1, 0, 2, 1, 0x5, 1, 1, 1},
        {"story board 2 won: the story is complete", true, 2, 0, 0, 0, 0x9, 0, 0, 1},
        {"story board 0 lost", true, 0, 1, 0, 0, 0x1, 0, 0, 1},
        {"story board 1 lost: played again", true, 1, 2, 1, 1, 0x1, 0, 1, 1},
        {"single board won", false, 1, 0, 0, 1, 0x1, 0, 0, 0},
        {"single board lost", false, 2, 1, 0, 1, 0x1, 0, 0, 0},
    };
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g->bStoryMode_ = c.story;
        g->byStoryBoard_ = u8(c.story ? c.board : 0);
        g->bySingleBoard_ = u8(c.story ? 0 : c.board);
        // Both saves start as present, so a 0 afterwards means that brdEndBoard cleared that one,
        // and a 1 that it left the other mode's alone.
        g->bStorySaved_ = 1;
        g->bSingleSaved_ = 1;
        g->bNewStoryBoard_ = 0;
        g->byBoardsUnlocked_ = 1;
        g->iBoardWinner_ = c.winner;
        b.setField(0, PLAYER_COOKIES, 400);
        // The count of completed stories runs on over the rows; it may grow by one only in the row
        // that wins the third story board.
        const i32 completions = g->psStats_[STAT_STORY_COMPLETIONS];
        g->board().brdEndBoard();
        EXPECT_EQ(g->byStoryBoard_, c.storyBoard);
        EXPECT_EQ(g->bStorySaved_, c.storySaved);
        EXPECT_EQ(g->byBoardsUnlocked_, c.unlocked);
        EXPECT_EQ(g->board().bStoryNextBoard_, c.next);
        EXPECT_EQ(g->bNewStoryBoard_, c.newStory);
        EXPECT_EQ(g->bSingleSaved_, c.singleSaved);
        EXPECT_EQ(g->psStats_[STAT_STORY_COMPLETIONS] - completions, c.story && c.board == 2 && c.winner == 0 ? 1 : 0);
        // Whatever the ending, the board is set up again: the 400 cookies are back to the starting
        // number and a round start is waiting.
        EXPECT_EQ(b.field(0, PLAYER_COOKIES), PLAYER_START_COOKIES);
        EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_ROUND_START);
    }
}

// After a story win the left soft key loads the next board, index 1; after a loss it leads to the
// results menu.
TEST(BoardTurnEnd, TheLeftSoftKeyGoesOnToTheNextStoryBoardOrTheResults) {
    for (const bool won : {true, false}) {
        TURNBOARD b;
        ASSERT_TRUE(b.start(true));
        GAME* g = b.g();
        // Through the intro to the first round.
        for (int i = 0; i < 40 && g->board().iBoardPhase_ == BOARD_PHASE_INTRO; ++i) b.press(KEY_CONFIRM);
        ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_ROUND_START);
        // The winner is written directly and the end phase entered, so no board has to be played
        // to 400 cookies.
        g->iBoardWinner_ = won ? 0 : 1;
        g->board().brdSetPhase(BOARD_PHASE_BOARD_END);
        EXPECT_EQ(g->board().iBoardMsgText_, won ? 40 : 43);
        b.h().tick(3);
        b.h().savePng(won ? "board_turn_story_won" : "board_turn_story_lost");
        b.press(KEY_SOFT_LEFT);
        EXPECT_NE(g->iGameState_, STATE_BOARD);
        if (won) {
            // The next board is not there at once: the game leaves the board state first and comes
            // back to it within 100 frames.
            EXPECT_TRUE(b.h().tickUntilState(STATE_BOARD, 100));
            EXPECT_EQ(g->board().iBoardIndex_, 1);
        } else {
            for (int i = 0; i < 100 && !(g->iGameState_ == STATE_MENU && g->frontend().iMenu_ == MENU_RESULTS); ++i) b.h().tick();
            EXPECT_EQ(g->frontend().iMenu_, MENU_RESULTS);
        }
    }
}

TEST(BoardTurnIntro, AStoryStartsWithTheIntroNamingARival) {
    TURNBOARD b;
    ASSERT_TRUE(b.start(true));
    GAME* g = b.g();
    ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_INTRO);
    // The draw is not fixed here, so the page may name either computer player.
    EXPECT_TRUE(g->board().aIntroTexts_[1] == 30 || g->board().aIntroTexts_[1] == 31);
    // The tokens are hidden during the intro and get their standing animation back when the round
    // starts.
    EXPECT_EQ(b.token(0)->actGetAnimation(), ACTOR_ANIM_NONE);
    b.h().tick(3);
    b.h().savePng("board_turn_intro");
    // Seven confirms go through the remaining pages; the eighth, below, leaves the intro.
    for (i32 step = 1; step < 8; ++step) {
        b.press(KEY_CONFIRM);
        EXPECT_EQ(g->board().iBoardMsgText_, g->board().aIntroTexts_[step]);
    }
    b.press(KEY_CONFIRM);
    EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_ROUND_START); // the tutorial was seen
    EXPECT_EQ(b.token(0)->actGetAnimation(), 1);
}

// The speaker box above the intro's messages on board 0 of the sample: it
// stands where its rule places it while that fits on the screen (the left
// box upright, the right box sideways); the right box upright, which the
// sample's label would carry past the right edge, ends at the edge instead.
TEST(BoardTurnIntro, TheSpeakerBoxStaysOnTheScreen) {
    struct CASE {
        i32 w, h, step;
        bool atEdge;
    };
    // The colour is converted to the screen's 16-bit format, so that it can be compared with a
    // pixel exactly.
    const u16 outline = gfxRGB565(0x4C, 0x28, 0x14);
    for (const CASE c : {CASE{480, 800, 1, true}, CASE{480, 800, 0, false}, CASE{800, 480, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + ", step " + std::to_string(c.step));
        TURNBOARD b(1, c.w, c.h, TURNBOARD::SAMPLE_BOARDS);
        ASSERT_TRUE(b.start(true));
        GAME* g = b.g();
        // The step also decides the side: even pages have the box on the left, odd ones on the
        // right.
        for (i32 s = 0; s < c.step; ++s) b.press(KEY_CONFIRM);
        b.h().tick(3);
        ASSERT_EQ(g->board().iBoardStep_, c.step);
        // The box's measures as its rule takes them: the corner, a head, the label.
        const SPEAKERBOX box = speakerBox(g);
        ASSERT_GT(box.f, 0);
        const i32 f = box.f, e = box.e, tw = box.tw, width = box.width();
        // The right box counts from three quarters of the width, the left from one quarter. At 480
        // wide that is 360 - f - tw for the right box and 120 - f / 2 - tw for the left.
        const i32 placed = c.step % 2 ? c.w - c.w / 4 - f - tw : c.w / 4 - f / 2 - tw;
        // This checks the row itself first: if the label no longer reached past the edge, the row
        // would not test the shift at all.
        EXPECT_EQ(placed + width > c.w, c.atEdge) << "the sample's label no longer reaches past the edge";
        const i32 x = c.atEdge ? c.w - width : placed;
        // The box's left and right outlines on the row through its middle.
        const i32 y = g->board().brdDrawMessage(g->pScreen_.get()) - e / 2;
        // The box covers the columns x to x + width - 1. At the edge of a 480 wide screen x is 480
        // - width, so its right outline is column 479, the last one.
        EXPECT_EQ(b.h().pixel(x, y), outline);
        EXPECT_EQ(b.h().pixel(x + width - 1, y), outline);
        b.h().savePng("board_turn_speaker_" + std::to_string(c.w) + "_step" + std::to_string(c.step));
    }
}

TEST(BoardTurnIntro, TheTutorialPointsAtItsSquares) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    // The flag is cleared so that its being set at the end is the tutorial's own doing.
    g->board().bTutorialDone_ = 0;
    g->board().brdSetPhase(BOARD_PHASE_TUTORIAL);
    // The square of each step; -1 for the opening text, which points nowhere, and 0, the start,
    // for the last three.
    const i32 squares[8] = {-1, 9, 2, 8, 4, 0, 0, 0};
    for (i32 step = 1; step < 8; ++step) {
        b.h().tick(12); // the camera glides there
        b.press(KEY_CONFIRM);
        EXPECT_EQ(g->board().iBoardStep_, step);
        EXPECT_EQ(g->board().iTutorialSquare_, squares[step]);
        if (step == 1) {
            b.h().tick(12);
            b.h().savePng("board_turn_tutorial");
        }
    }
    // The eighth confirm ends the tutorial: the round starts, the tutorial counts as seen and its
    // marks are given up.
    b.h().tick(12);
    b.press(KEY_CONFIRM);
    EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_ROUND_START);
    EXPECT_EQ(g->board().bTutorialDone_, 1);
    EXPECT_FALSE(g->board().apTutorialMarks_[0]);
}

TEST(BoardTurnPause, RestartFromThePauseMenuStartsTheBoardAfresh) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    // An odd number of cookies marks the running game; it must be gone after the restart.
    b.setField(0, PLAYER_COOKIES, 77);
    b.press(KEY_SOFT_RIGHT);
    ASSERT_EQ(g->iGameState_, STATE_MENU);
    ASSERT_EQ(g->frontend().iMenu_, MENU_PAUSE);
    // The menu's actions are run directly. Restart only opens the question, and the board is not
    // reloaded until the yes.
    g->frontend().menuRunAction(MENU_ACTION_RESTART);
    ASSERT_EQ(g->frontend().iMenu_, MENU_RESTART_BOARD_CONFIRM);
    g->frontend().menuRunAction(MENU_ACTION_YES);
    ASSERT_TRUE(b.h().tickUntilState(STATE_BOARD, 100));
    EXPECT_EQ(b.field(0, PLAYER_COOKIES), PLAYER_START_COOKIES);
    EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_ROUND_START);
}

TEST(BoardTurnTouch, ALiftedStylusLetsGoOfConfirmAfterThePhaseChanged) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    g->board().iBoardPhase_ = BOARD_PHASE_MOVE;
    // The tokens are 0 to 2, so with 3 the move phase has nobody to walk while the stylus is down.
    g->board().iCurrentPlayer_ = 3; // no token to move
    const TOUCHZONE* confirm = g->tchZone(1);
    b.h().down(confirm->iX_ + 40, confirm->iY_ + 40);
    b.h().tick(2);
    EXPECT_TRUE(g->inpIsHeld(KEY_CONFIRM));
    // The phase changes between touch and lift. The release has to follow the touch and not the
    // phase, or confirm would stay held with no finger on the screen.
    g->board().iBoardPhase_ = QUIET_PHASE;
    b.h().up(confirm->iX_ + 40, confirm->iY_ + 40);
    b.h().tick(2);
    EXPECT_FALSE(g->inpIsHeld(KEY_CONFIRM));
}
