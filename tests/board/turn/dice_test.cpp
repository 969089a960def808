// The dice event played as a person plays it: taps on the balls they see
// in the catch variant, taps while a stop is pending, and the device turned
// in the middle of a roll of either variant.
#include "board/board.h"
#include "tests/support/board_dice.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// One frame of the human's play: a tap on the stop every fourth frame
// while rolling.
void humanFrame(TURNBOARD& b, int frame) {
    if (b.g()->board().aDice_.abDiceRolling_[0] && frame % 4 == 3) diceTapStop(b);
    b.h().tick();
}

bool inShaft(GAME* g, const ACTOR* a) {
    const BOARDDICE& d = g->board().aDice_;
    return d.iShaftLeft_ < a->actGetX() && a->actGetX() < d.iShaftRight_ && a->actGetY() >= 0 &&
           a->actGetY() < g->iScreenH_;
}

u16 rgb565(u32 c) { return u16(((c >> 8) & 0xF800) | ((c >> 5) & 0x07E0) | ((c >> 3) & 0x001F)); }

struct ROLL {
    int frames = 0; // to the end of the event
    i32 result[3] = {};
};

// Plays the dice event of b to its end (at most 900 frames), turning the
// device to toW x toH on frame turnAt (never when -1). After the turn every
// catcher still rolling stays in the shaft.
ROLL playDice(TURNBOARD& b, int turnAt, i32 toW, i32 toH) {
    GAME* g = b.g();
    ROLL r;
    for (; r.frames < 900 && g->board().iBoardPhase_ == BOARD_PHASE_DICE; ++r.frames) {
        if (r.frames == turnAt) b.h().turn(toW, toH);
        for (i32 p = 0; p < 3; ++p) r.result[p] = g->board().aDice_.aDiceResult_[p];
        humanFrame(b, r.frames);
        const BOARDDICE& d = g->board().aDice_;
        if (turnAt < 0 || r.frames < turnAt || d.iDiceVariant_ != DICE_VARIANT_CATCH) continue;
        for (i32 p = 0; p < 3; ++p) {
            if (!d.abDiceDone_[p] && d.papDiceCatchers_.size() == 3) {
                EXPECT_TRUE(inShaft(g, d.papDiceCatchers_[size_t(p)].get())) << "player " << p << " frame " << r.frames;
            }
        }
    }
    return r;
}

} // namespace

TEST(BoardDiceCatch, ATapOnABallAsItIsDrawnCatchesIt) {
    // A tap anywhere on a rising ball of the picture on the screen, at its
    // centre or near its rim, catches that ball in the tap's frame; a tap a
    // ball's height above it (where the ball rises to) misses. The press
    // comes while the picture is shown, in the tick's wait, as a person's
    // does; the release in the next wait. Several seeds: several speeds. On
    // both screens.
    for (const auto& [w, h] : {std::pair{480, 800}, std::pair{800, 480}}) {
        for (u64 seed = 1; seed < 4; ++seed) {
            const struct {
                i32 dx, dy;
                bool catches;
            } taps[] = {{0, 0, true}, {0, 15, true}, {0, -15, true}, {15, 0, true}, {-15, 0, true}, {0, -48, false}};
            for (const auto& t : taps) {
                SCOPED_TRACE(testing::Message() << w << " x " << h << " seed " << seed << " tap " << t.dx << ", " << t.dy);
                auto b = diceIn(DICE_VARIANT_CATCH, w, h, seed * 10);
                ASSERT_TRUE(b);
                GAME* g = b->g();
                const BOARDDICE& d = g->board().aDice_;
                i32 ball = -1;
                for (int i = 0; i < 60 && (ball = diceBallInView(g)) < 0; ++i) b->h().tick();
                ASSERT_GE(ball, 0);
                const ACTOR* a = d.papDiceBalls_[size_t(ball)].get();
                const i32 x = a->actGetX() + t.dx, y = a->actGetY() + t.dy;
                // The point is on the ball as the screen shows it.
                if (t.catches) {
                    EXPECT_NE(b->h().pixel(x, y), rgb565(0x005411));
                }
                b->h().tickWithTouchInTheWait(PLATEV_TOUCH_DOWN, x, y);
                // The ring is where the tap was; a catch gives the ball's number.
                EXPECT_EQ(d.papDiceCatchers_[0]->actGetX(), x);
                EXPECT_EQ(d.papDiceCatchers_[0]->actGetY(), y);
                EXPECT_EQ(a->actGetState() == BALL_CAUGHT, t.catches);
                EXPECT_EQ(d.abDiceDone_[0], t.catches ? 1 : 0);
                if (t.catches) {
                    EXPECT_EQ(d.aDiceResult_[0], a->actGetProperty(0));
                } else {
                    EXPECT_EQ(d.abDiceRolling_[0], 1); // a miss rolls on
                }
                b->h().tickWithTouchInTheWait(PLATEV_TOUCH_UP, x, y);
            }
        }
    }
}

TEST(BoardDiceCatch, OnlyATapStrictlyInsideTheShaftMovesTheRing) {
    auto b = diceIn(DICE_VARIANT_CATCH);
    ASSERT_TRUE(b);
    GAME* g = b->g();
    g->bEffectsOn_ = 1;
    const BOARDDICE& d = g->board().aDice_;
    const ACTOR* ring = d.papDiceCatchers_[0].get();
    const i32 y = g->iScreenH_ - 60; // below the balls' lanes' first rows: nothing to catch there yet
    const struct {
        i32 x;
        bool moves;
    } cases[] = {{d.iShaftLeft_, false}, {d.iShaftLeft_ + 1, true}, {d.iShaftRight_ - 1, true}, {d.iShaftRight_, false}};
    for (const auto& c : cases) {
        ASSERT_EQ(d.abDiceRolling_[0], 1);
        const i32 x0 = ring->actGetX();
        g->sndStopAll(true);
        g->iLastSound_ = -1;
        b->h().tap(c.x, y);
        b->h().tick();
        EXPECT_EQ(ring->actGetX() == c.x && ring->actGetX() != x0, c.moves) << "x " << c.x;
        // A stop is judged at once: a miss, heard, and rolling on.
        EXPECT_EQ(g->iLastSound_ == SOUND_SWISH, c.moves) << "x " << c.x;
        EXPECT_EQ(d.abDiceRolling_[0], 1);
    }
}

TEST(BoardDiceCatch, EveryTapInTheShaftMovesTheRingEvenOnceStopped) {
    // A tap once the human has its number: the ring follows the tap all the
    // same, and the number stays.
    auto b = diceIn(DICE_VARIANT_CATCH);
    ASSERT_TRUE(b);
    GAME* g = b->g();
    const BOARDDICE& d = g->board().aDice_;
    for (int i = 0; i < 200 && !d.abDiceDone_[0]; ++i) humanFrame(*b, i);
    ASSERT_EQ(d.abDiceDone_[0], 1);
    const i32 number = d.aDiceResult_[0];
    const i32 x = d.iShaftLeft_ + 30, y = 300;
    b->h().tap(x, y);
    b->h().tick();
    ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_DICE);
    EXPECT_EQ(d.papDiceCatchers_[0]->actGetX(), x);
    EXPECT_EQ(d.papDiceCatchers_[0]->actGetY(), y);
    EXPECT_EQ(d.abDiceDone_[0], 1);
    EXPECT_EQ(d.aDiceResult_[0], number);
}

TEST(BoardDiceTurn, ARollTurnedInItsMiddleEndsAsAnUnturnedOne) {
    // One game at a time: each roll on a board of its own, turned on its
    // sixth frame or not.
    auto roll = [](i32 variant, i32 w, i32 h, u64 seed, bool turn) {
        auto b = diceIn(variant, w, h, seed);
        EXPECT_TRUE(b);
        if (!b) return ROLL{};
        const ROLL r = playDice(*b, turn ? 6 : -1, h, w);
        EXPECT_EQ(b->g()->board().iBoardPhase_, BOARD_PHASE_MOVE) << "seed " << seed << (turn ? " turned" : "");
        return r;
    };
    for (const bool portrait : {true, false}) {
        const i32 w = portrait ? 480 : 800, h = portrait ? 800 : 480;
        SCOPED_TRACE("from " + std::to_string(w) + "x" + std::to_string(h));
        // Reels: nothing drawn at random changes with the turn, so the same
        // numbers come on the same frame.
        const ROLL u = roll(DICE_VARIANT_REELS, w, h, 1, false), t = roll(DICE_VARIANT_REELS, w, h, 1, true);
        EXPECT_EQ(t.frames, u.frames);
        for (i32 p = 0; p < 3; ++p) EXPECT_EQ(t.result[p], u.result[p]) << "player " << p;
        // Catch: the computers' catchers swing in the new shaft (playDice
        // checks it every frame), and turned rolls take about as long as
        // rolls on either screen unturned.
        int turnedFrames = 0, oldFrames = 0, newFrames = 0;
        for (u64 seed = 7; seed < 49; seed += 7) {
            oldFrames += roll(DICE_VARIANT_CATCH, w, h, seed, false).frames;
            newFrames += roll(DICE_VARIANT_CATCH, h, w, seed, false).frames;
            turnedFrames += roll(DICE_VARIANT_CATCH, w, h, seed, true).frames;
        }
        EXPECT_LT(turnedFrames * 2, std::max(oldFrames, newFrames) * 3)
            << "turned " << turnedFrames << " unturned " << oldFrames << " and " << newFrames;
    }
}

TEST(BoardDiceTurn, TheTurnedEventStandsOnTheBoardWithItsPanelOrShaftOnScreen) {
    for (const i32 variant : {DICE_VARIANT_REELS, DICE_VARIANT_CATCH}) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        auto b = diceIn(variant);
        ASSERT_TRUE(b);
        GAME* g = b->g();
        b->h().tick(4);
        b->h().turn(800, 480);
        b->h().tick();
        ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_DICE);
        const BOARDDICE& d = g->board().aDice_;
        const u16 panel = rgb565(0x005411);
        if (variant == DICE_VARIANT_REELS) {
            // Centred across, 32 from the top on a landscape screen; the
            // panel's colour between its edge and the first window.
            EXPECT_EQ(d.iReelPanelX_, (800 - d.iReelPanelW_) >> 1);
            EXPECT_EQ(d.iReelPanelY_, 32);
            EXPECT_EQ(b->h().pixel(d.iReelPanelX_ + 6, d.iReelPanelY_ + d.iReelPanelH_ / 2), panel);
        } else {
            EXPECT_EQ(d.iShaftLeft_, 80);
            EXPECT_EQ(d.iShaftRight_, 720);
            // The shaft reaches past the old screen's right edge (400).
            int shaft = 0, rows = 0;
            for (i32 y = 240; y < 480; y += 8, ++rows) shaft += b->h().pixel(700, y) == panel;
            EXPECT_GT(shaft, rows / 2);
        }
        // Around it, the board as the event draws it when it starts on this
        // screen: the same picture drawn again from the camera where it is.
        const std::vector<u16> shown = b->h().backBuffer();
        b->h().savePng(variant == DICE_VARIANT_REELS ? "dice_reels_turned" : "dice_catch_turned");
        g->board().brdFreezeBoard();
        g->board().brdRender(g->pScreen_.get());
        // (The pause button is drawn over it after the board.)
        const std::vector<u16> again = b->h().backBuffer();
        const TOUCHZONE* pause = g->tchZone(0);
        int differ = 0;
        for (size_t i = 0; i < again.size(); ++i) {
            const i32 x = i32(i % 800), y = i32(i / 800);
            const bool onPause = x >= pause->iX_ && x < pause->iX_ + pause->iW_ && y >= pause->iY_ && y < pause->iY_ + pause->iH_;
            differ += !onPause && again[i] != shown[i];
        }
        EXPECT_EQ(differ, 0);
    }
}


TEST(BoardDiceCatch, TheComputerCatchersTakeTheirFirstPlacesBeforeTheEllipsesAreSized) {
    // The layout places the catchers on the radii it finds and sizes the
    // ellipses for the screen after them: catchers laid out on zero radii
    // stand on the screen's middle line at their rows (player 1 at H/4,
    // player 2 at 3H/4) until their first swing.
    for (auto [w, hgt] : {std::pair{480, 800}, std::pair{800, 480}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << hgt);
        auto b = diceIn(DICE_VARIANT_CATCH, w, hgt);
        ASSERT_TRUE(b);
        GAME* g = b->g();
        BOARDDICE& d = g->board().aDice_;
        d.iCatcherRadiusX_ = d.iCatcherRadiusY_ = 0;
        g->board().diceCatchLayout();
        for (const auto& [p, row] : {std::pair{1, hgt / 4}, std::pair{2, 3 * (hgt / 4)}}) {
            EXPECT_EQ(d.papDiceCatchers_[size_t(p)]->actGetX(), w / 2) << "player " << p;
            EXPECT_EQ(d.papDiceCatchers_[size_t(p)]->actGetY(), row) << "player " << p;
        }
        const SPRITEBANK* bank = g->gameGetBank(39);
        ASSERT_NE(bank, nullptr);
        EXPECT_EQ(d.iCatcherRadiusX_, (w / 2 - 80) - bank->sprGetStepWidth(10, 0));
        EXPECT_EQ(d.iCatcherRadiusY_, hgt >> 3);
    }
}

// The board under the dice event stays as it froze in every frame while its
// picture is drawn a band of rows at a time, straight from the ring before
// that: the cookie whose pickup was showing stays out after the pickup ends,
// and the picture is whole before the shortest event (21 frames) is over.
TEST(BoardDiceBackground, TheBoardStaysAsItFrozeWhileItsPictureIsDrawn) {
    for (const i32 variant : {DICE_VARIANT_REELS, DICE_VARIANT_CATCH}) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        auto b = diceIn(variant);
        ASSERT_TRUE(b);
        GAME* g = b->g();
        BOARD& board = g->board();
        BOARDCAMERA& c = board.aBoardCam_;
        CANVAS* screen = g->pScreen_.get();
        const i32 w = g->iScreenW_, h = g->iScreenH_;
        // A cookie on a square moved into view beside the shaft or the reels'
        // panel (the 80 columns left of the shaft), being picked up as the
        // board freezes.
        BOARDPATH& path = board.aBoardPath_;
        ASSERT_GT(path.iSquareCount_, 0);
        const i32 square = path.iSquareCount_ - 1;
        path.paSquareX_[size_t(square)] = c.iCamPixelX_ + 40;
        path.paSquareY_[size_t(square)] = c.iCamPixelY_ + h - 40;
        path.paSquareFlags_[size_t(square)] |= SQUARE_COOKIE;
        board.iCookieFxSquare_ = square;
        // What the picture held before does not show.
        ASSERT_TRUE(c.pFrozenCanvas_);
        c.pFrozenCanvas_->gfxSetClip(0, 0, c.pFrozenCanvas_->iWidth_, h);
        c.pFrozenCanvas_->gfxSetColor(0xFF00FF);
        c.pFrozenCanvas_->gfxFillRect(0, 0, c.pFrozenCanvas_->iWidth_, h);
        board.brdFreezeBoard();
        // Every pixel of it is drawn: none of the screen before shows.
        const auto background = [&] {
            screen->gfxSetClip(0, 0, w, h);
            screen->gfxSetColor(0xFF00FF);
            screen->gfxFillRect(0, 0, w, h);
            board.brdDrawMap(screen);
            return b->h().backBuffer();
        };
        const std::vector<u16> frozen = background();
        EXPECT_EQ(std::count(frozen.begin(), frozen.end(), rgb565(0xFF00FF)), 0);
        board.iCookieFxSquare_ = -1;
        for (int frame = 1; frame < 21; ++frame) EXPECT_TRUE(background() == frozen) << "frame " << frame;
        EXPECT_EQ(c.iFrozenRows_, h);
        // The cookie is in view: drawn, the picture is another.
        c.iFrozenCookieFx_ = -1;
        c.iFrozenRows_ = 0;
        EXPECT_FALSE(background() == frozen);
    }
}
