// Where the dice event puts its figures, worked out from the sizes of its
// pictures: the reel panel, windows and pictures, the shaft and its walls, lanes, catcher
// rows and ellipses, and, read back from the picture, the message panel
// below the reels or at the top of the shaft and a player's number over its
// picture. In both orientations.
#include "board/board.h"
#include "tests/support/board_dice.h"
#include "tests/support/board_overdraw.h"
#include "tests/support/board_screens.h"
#include "tests/support/boardgame.h"

#include "engine/spritebank.h"
#include "engine/sysmath.h"

#include <gtest/gtest.h>

#include <algorithm>


TEST(BoardDiceLayoutPins, TheReelsPanelWindowsAndPictures) {
    onEachBoardScreen([](TURNBOARD& b, GAME* g, const BOARDSCREEN s) {
        BOARDDICE& d = rollDice(g, DICE_VARIANT_REELS);
        const SPRITEBANK* box = g->gameGetBank(39);
        ASSERT_NE(box, nullptr);
        g->txtSelectFont(0);
        const i32 pw = box->sprGetStepWidth(1, 0), ph = box->sprGetStepHeight(1, 0);
        EXPECT_EQ(d.iDiceMsgW_, 352);
        EXPECT_EQ(d.iReelPanelX_, (s.w - pw) >> 1);
        EXPECT_EQ(d.iReelPanelY_, s.h > s.w ? std::max((s.h - 3 * g->iFontHeight_ - ph) >> 1, 160) : 32);
        EXPECT_EQ(d.iReelWindowW_, box->sprGetStepWidth(2, 0));
        EXPECT_EQ(d.iReelWindowH_, box->sprGetStepHeight(2, 0));
        EXPECT_EQ(d.iReelWindowY_, d.iReelPanelY_ + box->sprGetStepOffsetY(2, 0));
        EXPECT_EQ(d.iReelCycle_, (d.iReelDigitH_ + 6) * 8);
        // Window 0 is player 1's, window 1 the human's, window 2 player 2's.
        const i32 window[3] = {1, 0, 2};
        for (i32 p = 0; p < 3; ++p) {
            EXPECT_EQ(d.aReelX_[p], d.iReelPanelX_ + box->sprGetStepOffsetX(2, window[p])) << p;
            EXPECT_EQ(d.aDiceCharX_[p], d.aReelX_[p] + 2) << p;
            EXPECT_EQ(d.aDiceCharY_[p], d.iReelWindowY_ - 5) << p;
        }
    });
}

TEST(BoardDiceLayoutPins, TheShaftLanesAndCatchers) {
    onEachBoardScreen([](TURNBOARD& b, GAME* g, const BOARDSCREEN s) {
        BOARDDICE& d = rollDice(g, DICE_VARIANT_CATCH);
        const SPRITEBANK* box = g->gameGetBank(39);
        ASSERT_NE(box, nullptr);
        const i32 half = s.w / 2 - 80;
        EXPECT_EQ(d.iShaftHalfW_, half);
        EXPECT_EQ(d.iDiceMsgW_, std::min(353, 2 * half));
        EXPECT_EQ(d.iShaftLeft_, s.w / 2 - half);
        EXPECT_EQ(d.iShaftRight_, s.w / 2 + half);
        EXPECT_EQ(d.iCatcherRadiusX_, half - box->sprGetStepWidth(10, 0));
        EXPECT_EQ(d.iCatcherRadiusY_, s.h >> 3);
        EXPECT_EQ(d.iLaneLeft_, d.iShaftLeft_ + d.iBallW_ / 2);
        EXPECT_EQ(d.iLaneRight_, d.iShaftRight_ - d.iBallW_ / 2);
        EXPECT_EQ(d.iLaneW_, (d.iLaneRight_ - d.iLaneLeft_) / 8);
        // The walls (bank 39 animation 9) stacked from the top down both
        // edges: the left one outside the shaft, the right one from its edge.
        const std::vector<u16> shaft = drawnAlone(g, [&](CANVAS* c) { g->board().diceCatchDrawShaft(c); });
        ASSERT_GT(d.iShaftWallH_, 0);
        for (const i32 x : {d.iShaftLeft_ - d.iShaftWallW_, d.iShaftRight_}) {
            SCOPED_TRACE(testing::Message() << "the wall at x " << x);
            expectDrawnThere(g, shaft, [&](CANVAS* c, i32 dx, i32 dy) {
                for (i32 y = 0; y < s.h; y += d.iShaftWallH_) g->gameGetBank(39)->sprDrawStep(c, 9, 0, x + dx, y + dy, 0);
            });
        }
        // The rows a quarter, a half and three quarters down: player 1, the
        // human, player 2.
        const i32 row[3] = {2, 1, 3};
        for (i32 p = 0; p < 3; ++p) {
            EXPECT_EQ(d.aDiceCharX_[p], d.iShaftLeft_ - d.iShaftWallW_) << p;
            EXPECT_EQ(d.aDiceCharY_[p], row[p] * (s.h >> 2)) << p;
            EXPECT_EQ(d.paCatcherCentreY_[size_t(p)], row[p] * (s.h >> 2)) << p;
        }
        // A turn is 8 degrees, wrapping at 360; the computers' catchers
        // stand on their ellipses, the human's stays.
        const i32 before[3] = {100, 355, 0};
        for (i32 p = 0; p < 3; ++p) d.paCatcherAngle_[size_t(p)] = before[p];
        const i32 hx = d.papDiceCatchers_[0]->actGetX(), hy = d.papDiceCatchers_[0]->actGetY();
        g->board().diceCatchTurnCharacters();
        const i32 after[3] = {108, 3, 8};
        for (i32 p = 0; p < 3; ++p) EXPECT_EQ(d.paCatcherAngle_[size_t(p)], after[p]) << p;
        EXPECT_EQ(d.papDiceCatchers_[0]->actGetX(), hx);
        EXPECT_EQ(d.papDiceCatchers_[0]->actGetY(), hy);
        for (i32 p = 1; p < 3; ++p) {
            const i32 a = after[p];
            EXPECT_EQ(d.papDiceCatchers_[size_t(p)]->actGetX(), s.w / 2 + ((sysCos(a) * d.iCatcherRadiusX_) >> 10)) << p;
            EXPECT_EQ(d.papDiceCatchers_[size_t(p)]->actGetY(),
                      d.paCatcherCentreY_[size_t(p)] - ((sysSin(a) * d.iCatcherRadiusY_) >> 10))
                << p;
        }
    });
}

TEST(BoardDiceLayoutPins, TheMessageAndTheNumbersOnThePicture) {
    for (i32 variant : {DICE_VARIANT_REELS, DICE_VARIANT_CATCH}) {
        SCOPED_TRACE(variant == DICE_VARIANT_CATCH ? "catch" : "reels");
        onEachBoardScreen([&](TURNBOARD& b, GAME* g, const BOARDSCREEN s) {
            BOARDDICE& d = rollDice(g, variant);
            const i32 y = variant == DICE_VARIANT_CATCH ? 8 : d.iReelPanelY_ + d.iReelPanelH_ + 2;
            // While the human rolls: the message panel with the variant's text.
            EXPECT_EQ(g->board().iBoardMsgText_, variant == DICE_VARIANT_CATCH ? 348 : 347);
            const auto panel = [&](CANVAS* c, i32 dx, i32 dy) {
                g->hudDrawTextPanel(c, ((s.w - d.iDiceMsgW_) >> 1) + dx, y + dy, d.iDiceMsgW_, 224, DRAW_TOP);
            };
            const std::vector<u16> rolling = drawnAlone(g, [&](CANVAS* c) { g->board().diceDraw(c); });
            expectDrawnThere(g, rolling, panel);
            // Once the human has its number, no panel.
            d.abDiceDone_[0] = 1;
            const std::vector<u16> stopped = drawnAlone(g, [&](CANVAS* c) { g->board().diceDraw(c); });
            PICTURECANVAS withPanel(g, stopped);
            panel(withPanel.canvas(), 0, 0);
            EXPECT_FALSE(withPanel.pixels() == stopped) << "the panel is still drawn";
            d.abDiceDone_[0] = 0;
            // Player 2's number over its picture, right by the offset and up.
            d.abDiceDone_[2] = 1;
            d.aDiceResult_[2] = 6;
            SPRITEBANK* digits = g->gameGetBank(40);
            ASSERT_NE(digits, nullptr);
            const std::vector<u16> numbered = drawnAlone(g, [&](CANVAS* c) { g->board().diceDraw(c); });
            expectDrawnThere(g, numbered, [&](CANVAS* c, i32 dx, i32 dy) {
                digits->sprDrawStep(c, 6, 0, d.aDiceCharX_[2] + d.iDiceNumberDx_ + dx,
                                    d.aDiceCharY_[2] - d.iDiceNumberDy_ + dy, 0);
            });
        });
    }
}

TEST(BoardDiceLayoutPins, TheReelsNumbersInTheirWindowsAndACaughtBallsNumberOnIt) {
    onEachBoardScreen([](TURNBOARD& b, GAME* g, const BOARDSCREEN) {
        BOARDDICE& d = rollDice(g, DICE_VARIANT_REELS);
        const SPRITEBANK* box = g->gameGetBank(39);
        ASSERT_NE(box, nullptr);
        const i32 border = box->sprGetStepHeight(7, 0);
        ASSERT_GT(border, 0);
        for (int frame = 0; frame < 8; ++frame) {
            SCOPED_TRACE(testing::Message() << "frame " << frame);
            g->board().diceReelsUpdate();
            // Each number stands centred across its reel's window, and none
            // shows on the window's lower border.
            const std::vector<u16> shown = drawnAlone(g, [&](CANVAS* c) { g->board().diceDraw(c); });
            for (i32 p = 0; p < 3; ++p) {
                ASSERT_GT(d.aReelSymCount_[p], 0);
                for (i32 c = 0; c < d.aReelSymCount_[p]; ++c) EXPECT_EQ(d.aReelSymX_[p][c], d.aReelX_[p] + d.iReelWindowW_ / 2);
                int drawn = 0;
                for (i32 y = d.iReelWindowY_ + d.iReelWindowH_ - border; y < d.iReelWindowY_ + d.iReelWindowH_; ++y)
                    for (i32 x = d.aReelX_[p]; x < d.aReelX_[p] + d.iReelWindowW_; ++x)
                        drawn += shown[size_t(y) * size_t(g->iScreenW_) + size_t(x)] != 0;
                EXPECT_EQ(drawn, 0) << "reel " << p;
            }
        }
        // A caught ball shows its number (bank 40, animation number + 9) on
        // it; the catchers of the players with a number are not drawn.
        rollDice(g, DICE_VARIANT_CATCH);
        for (auto& ball : d.papDiceBalls_) ball->actSetState(BALL_WAITING);
        for (i32 p = 0; p < 3; ++p) d.abDiceDone_[p] = 1;
        ACTOR* ball = d.papDiceBalls_[4].get();
        ball->actSetState(BALL_CAUGHT);
        ball->actSetAnimation(1);
        ball->actSetProperty(0, 7);
        ball->actSetPos(g->iScreenW_ / 2, g->iScreenH_ / 2);
        const std::vector<u16> caught = drawnAlone(g, [&](CANVAS* c) { g->board().diceDraw(c); });
        expectDrawnThere(g, caught, [&](CANVAS* c, i32 dx, i32 dy) {
            g->gameGetBank(40)->sprDrawStep(c, 7 + 9, 0, g->iScreenW_ / 2 + dx, g->iScreenH_ / 2 + dy, 0);
        });
        for (auto& catcher : d.papDiceCatchers_) catcher->actSetPos(-1000, -1000);
        EXPECT_TRUE(drawnAlone(g, [&](CANVAS* c) { g->board().diceDraw(c); }) == caught);
        // (While they have none, they show.)
        ball->actSetState(BALL_WAITING);
        for (i32 p = 0; p < 3; ++p) d.abDiceDone_[p] = 0;
        const std::vector<u16> away = drawnAlone(g, [&](CANVAS* c) { g->board().diceDraw(c); });
        for (i32 p = 1; p < 3; ++p) d.papDiceCatchers_[size_t(p)]->actSetPos(g->iScreenW_ / 2, d.paCatcherCentreY_[size_t(p)]);
        EXPECT_FALSE(drawnAlone(g, [&](CANVAS* c) { g->board().diceDraw(c); }) == away);
    });
}

