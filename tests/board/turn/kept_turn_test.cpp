// The board's kept pictures of the screen's size after the device turns: the
// dice event's frozen board, made a band of rows a frame, and the scroll
// ring the view comes out of. Every frame after a turn shows what a making
// afresh at the new size shows, well past the frames they are made in, from
// either screen to the other, and after a change of the height alone.
#include "board/board.h"
#include "tests/support/afresh.h"
#include "tests/support/board_dice.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The frames after the turn that are compared: twice the eight bands of the
// frozen board, and the ring's steps under a drag.
constexpr int kFramesAfter = 16;

const std::pair<i32, i32> kScreens[] = {{480, 800}, {800, 480}};

// From one screen to another: turned either way, or only taller.
const struct {
    i32 w, h, toW, toH;
} kChanges[] = {{480, 800, 800, 480}, {800, 480, 480, 800}, {480, 640, 480, 800}};

std::string from(i32 w, i32 h) { return "from " + std::to_string(w) + "x" + std::to_string(h); }

} // namespace

TEST(BoardKeptTurn, TheFrozenBoardAfterATurnIsTheFreshOneInEveryFrame) {
    for (const i32 variant : {DICE_VARIANT_REELS, DICE_VARIANT_CATCH}) {
        for (const auto& s : kChanges) {
            SCOPED_TRACE("variant " + std::to_string(variant) + " " + from(s.w, s.h) + " to " +
                         std::to_string(s.toW) + "x" + std::to_string(s.toH));
            expectSameAsAfresh([variant, s](bool afresh) {
                std::vector<std::vector<u16>> frames;
                auto b = diceIn(variant, s.w, s.h);
                EXPECT_TRUE(b);
                if (!b) return frames;
                if (afresh) drawAfresh(b->g());
                // Changed once the frozen board is half made.
                b->h().tick(4);
                b->h().turn(s.toW, s.toH);
                for (int f = 0; f < kFramesAfter; ++f) {
                    b->h().tick();
                    EXPECT_EQ(b->g()->board().iBoardPhase_, BOARD_PHASE_DICE) << "frame " << f;
                    frames.push_back(b->h().backBuffer());
                }
                // The picture alone is drawn by now.
                if (!afresh) {
                    EXPECT_EQ(b->g()->board().aBoardCam_.iFrozenRows_, b->g()->iScreenH_);
                }
                return frames;
            });
        }
    }
}

TEST(BoardKeptTurn, TheRingAfterATurnIsTheFreshOneWhileTheViewIsDragged) {
    for (const auto& [w, h] : kScreens) {
        SCOPED_TRACE(from(w, h));
        expectSameAsAfresh([w = w, h = h](bool afresh) {
            std::vector<std::vector<u16>> frames;
            TURNBOARD b(1, w, h);
            EXPECT_TRUE(b.start());
            if (afresh) drawAfresh(b.g());
            b.h().turn(h, w);
            b.h().tick();
            // The view dragged down and right across tiles on the new screen:
            // the ring takes new rows and columns at its new size.
            const BOARDCAMERA& c = b.g()->board().aBoardCam_;
            const i32 x0 = c.iCamPixelX_, y0 = c.iCamPixelY_;
            i32 x = h / 2, y = w / 2;
            b.h().down(x, y);
            for (int f = 0; f < kFramesAfter; ++f) {
                x -= 9;
                y -= 7;
                b.h().move(x, y);
                b.h().tick();
                frames.push_back(b.h().backBuffer());
            }
            b.h().up(x, y);
            EXPECT_NE(c.iCamPixelX_, x0);
            EXPECT_NE(c.iCamPixelY_, y0);
            return frames;
        });
    }
}
