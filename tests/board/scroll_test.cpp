// The scroll ring against the map drawn directly: after every camera step of
// a scripted walk (glides, jumps, edges, pans), the view copied out of the
// ring must be the map at the camera, pixel for pixel, in both orientations.
// And the camera's own arithmetic.
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/actor.h"
#include "board/board.h"
#include "game/game.h"
#include "shell/shell.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr i32 kTiles = 13;

// Tile t: every pixel its own colour, so a piece copied one pixel off shows.
u16 tilePixel(i32 t, i32 x, i32 y) { return u16(((t * 37 + 11) << 10) ^ (x * 33 + y * 2 + 1)); }

class SCROLLTEST : public ::testing::TestWithParam<std::pair<i32, i32>> {
protected:
    void makeGame(i32 w, i32 h, i32 mapW, i32 mapH) {
        game_ = sysNewGame(w, h);
        game_->gfxCreateScreen();
        BOARDMAP& m = game_->board().aBoardMap_;
        m.sMapWidth_ = s16(mapW);
        m.sMapHeight_ = s16(mapH);
        m.iTileMapSize_ = mapW * mapH;
        m.pTileMap_.resize(size_t(m.iTileMapSize_));
        for (i32 i = 0; i < m.iTileMapSize_; ++i) m.pTileMap_[size_t(i)] = u8((i * 7 + i / mapW) % kTiles);
        m.iTileCount_ = kTiles;
        for (i32 t = 0; t < kTiles; ++t) {
            GAMEPTR<IMAGE> tile(imgCreate(TILE_SIZE, TILE_SIZE).release());
            for (i32 y = 0; y < TILE_SIZE; ++y)
                for (i32 x = 0; x < TILE_SIZE; ++x) tile->imgPixels16()[y * TILE_SIZE + x] = tilePixel(t, x, y);
            m.papTileImages_.push_back(std::move(tile));
        }
        game_->board().aBoardCam_.sCamMapWidth_ = s16(mapW);
        game_->board().aBoardCam_.sCamMapHeight_ = s16(mapH);
        game_->board().brdCreateScrollBuffer();
    }
    // The map at the camera, drawn directly: columns wrap round the map's
    // width, rows below the map stay black.
    u16 expected(i32 sx, i32 sy) const {
        const BOARDMAP& m = game_->board().aBoardMap_;
        const i32 wx = game_->board().aBoardCam_.iCamPixelX_ + sx, wy = game_->board().aBoardCam_.iCamPixelY_ + sy;
        const i32 row = wy / TILE_SIZE, col = (wx / TILE_SIZE) % m.sMapWidth_;
        if (row >= m.sMapHeight_) return 0;
        return tilePixel(m.pTileMap_[size_t(row * m.sMapWidth_ + col)], wx % TILE_SIZE, wy % TILE_SIZE);
    }
    // Copies the view out of the ring and compares it; the first difference.
    ::testing::AssertionResult viewMatches() {
        CANVAS* screen = game_->pScreen_.get();
        screen->gfxSetClip(0, 0, screen->iWidth_, screen->iHeight_);
        screen->gfxSetColor(0xFF00FF);
        screen->gfxFillRect(0, 0, screen->iWidth_, screen->iHeight_);
        game_->board().brdBlitBuffer(screen);
        for (i32 y = 0; y < screen->iHeight_; ++y)
            for (i32 x = 0; x < screen->iWidth_; ++x) {
                const u16 got = *screen->gfxPixelAddress(x, y), want = expected(x, y);
                if (got != want)
                    return ::testing::AssertionFailure()
                           << "camera (" << game_->board().aBoardCam_.iCamPixelX_ << ", " << game_->board().aBoardCam_.iCamPixelY_
                           << ") ring (" << game_->board().aBoardCam_.iScrollRingX_ << ", " << game_->board().aBoardCam_.iScrollRingY_
                           << "): pixel (" << x << ", " << y << ") is " << got << ", not " << want;
            }
        return ::testing::AssertionSuccess();
    }
    void aim(i32 x, i32 y) {
        game_->board().aBoardCam_.fxCamTargetX_ = x << 10;
        game_->board().aBoardCam_.fxCamTargetY_ = y << 10;
    }
    std::unique_ptr<GAME> game_;
};

} // namespace

TEST_P(SCROLLTEST, RingMatchesTheMapAfterEveryStep) {
    const auto [w, h] = GetParam();
    makeGame(w, h, 45, 41);
    BOARDCAMERA& c = game_->board().aBoardCam_;
    c.fxCamFocusX_ = 600 << 10;
    c.fxCamFocusY_ = 700 << 10;
    game_->board().brdUpdateCamera();
    ASSERT_TRUE(viewMatches());
    struct STEP {
        i32 x, y, frames;
        bool jump;
    };
    const STEP walk[] = {
        {c.iCamPixelX_ + 10, c.iCamPixelY_ + 5, 1, false}, // a small step
        {2000, 1300, 14, false},                          // a long glide to the far corner, past the edges
        {-400, -900, 14, false},                          // back past the top left
        {33, 31, 6, false},    {65, 97, 3, false},   {500, 40, 8, false},
        {700, 600, 1, true},   {701, 601, 1, false}, {731, 631, 2, false}, // a jump, then single pixels
        {5000, 0, 6, false},   {0, 5000, 6, false},  {100, 100, 1, true},
        {1000, 900, 30, false},
    };
    for (const STEP& s : walk) {
        if (s.jump) {
            c.bScrollValid_ = 0;
            c.fxCamFocusX_ = (s.x + w / 2) << 10;
            c.fxCamFocusY_ = (s.y + h / 2) << 10;
        } else {
            aim(s.x, s.y);
        }
        for (i32 f = 0; f < s.frames; ++f) {
            game_->board().brdUpdateCamera();
            ASSERT_TRUE(viewMatches()) << "aiming at (" << s.x << ", " << s.y << ") frame " << f;
        }
    }
    // Pans as the stylus and the arrow keys make them.
    for (i32 k = 0; k < 40; ++k) {
        game_->board().brdPanCameraX(((k * 37) % 61 - 30) * 3 * 1024);
        game_->board().brdPanCameraY(((k * 23) % 47 - 23) * 3 * 1024);
        if (k % 9 == 0) game_->board().brdPanCameraY(k & 1 ? 0x20000 : -0x20000);
        game_->board().brdUpdateCamera();
        ASSERT_TRUE(viewMatches()) << "pan " << k;
    }
}

TEST_P(SCROLLTEST, PatchShowsInsideTheRingAtOnceAndElsewhereWhenScrolledIn) {
    const auto [w, h] = GetParam();
    makeGame(w, h, 45, 41);
    BOARDMAP& m = game_->board().aBoardMap_;
    BOARDCAMERA& c = game_->board().aBoardCam_;
    game_->board().brdUpdateCamera();
    // Rows 2..4 of columns 1..40: partly in the buffer, partly outside.
    m.sPatchX_ = 1;
    m.sPatchY_ = 2;
    m.sPatchWidth_ = 40;
    m.sPatchHeight_ = 3;
    m.pPatchTiles_.assign(size_t(40 * 3), u8(kTiles - 1));
    game_->board().brdPastePatch();
    EXPECT_EQ(m.pTileMap_[size_t(2 * 45 + 1)], kTiles - 1);
    EXPECT_EQ(m.pTileMap_[size_t(2 * 45)], u8((2 * 45 * 7 + 2) % kTiles)); // outside the patch
    ASSERT_TRUE(viewMatches());
    aim(1400, 0);
    for (int f = 0; f < 12; ++f) {
        game_->board().brdUpdateCamera();
        ASSERT_TRUE(viewMatches()) << "frame " << f;
    }
    EXPECT_GE(c.iCamPixelX_, 45 * TILE_SIZE - w - 1); // scrolled to the map's right edge
}

TEST_P(SCROLLTEST, MapSmallerThanTheScreenKeepsTheCameraAtTheOrigin) {
    const auto [w, h] = GetParam();
    makeGame(w, h, 7, 5);
    BOARDCAMERA& c = game_->board().aBoardCam_;
    c.fxCamFocusX_ = -5000 << 10;
    game_->board().brdUpdateCamera();
    for (const auto& t : {std::pair{300, 300}, {-300, -300}, {9000, 9000}}) {
        aim(t.first, t.second);
        game_->board().brdUpdateCamera();
        EXPECT_EQ(c.fxCamX_, 0);
        EXPECT_EQ(c.fxCamY_, 0);
        EXPECT_EQ(c.fxCamMaxX_, 0);
        ASSERT_TRUE(viewMatches());
    }
}

// A camera set up afresh (the dice event's start and end clear the flag)
// draws the whole ring again from its origin, even for a jump of a few
// pixels that a scroll would have covered with one strip.
TEST_P(SCROLLTEST, ACameraSetUpAfreshDrawsTheWholeRingFromItsOrigin) {
    const auto [w, h] = GetParam();
    makeGame(w, h, 45, 41);
    BOARDCAMERA& c = game_->board().aBoardCam_;
    c.fxCamFocusX_ = (300 + w / 2) << 10;
    c.fxCamFocusY_ = (200 + h / 2) << 10;
    game_->board().brdUpdateCamera();
    aim(300 + 3 * TILE_SIZE, 200 + 2 * TILE_SIZE);
    for (int f = 0; f < 12; ++f) game_->board().brdUpdateCamera();
    ASSERT_NE(c.iScrollRingX_, 0);
    ASSERT_NE(c.iScrollRingY_, 0);
    c.bScrollValid_ = 0;
    c.fxCamFocusX_ = c.fxCamX_ + ((w / 2 + 5) << 10);
    c.fxCamFocusY_ = c.fxCamY_ + ((h / 2 + 5) << 10);
    game_->board().brdUpdateCamera();
    EXPECT_EQ(c.iScrollRingX_, 0);
    EXPECT_EQ(c.iScrollRingY_, 0);
    EXPECT_EQ(c.iScrollTileX_, c.iCamPixelX_ / TILE_SIZE);
    EXPECT_EQ(c.iScrollTileY_, c.iCamPixelY_ / TILE_SIZE);
    ASSERT_TRUE(viewMatches());
}

INSTANTIATE_TEST_SUITE_P(Screens, SCROLLTEST, ::testing::Values(std::pair{480, 800}, std::pair{800, 480}));

TEST(BoardCamera, GlidesHalfwayWithinLimitsAndStopsOnTheMap) {
    const auto gameOwner = sysNewGame(480, 800);
    GAME& game = *gameOwner;
    BOARDCAMERA& c = game.board().aBoardCam_;
    c.sCamMapWidth_ = 100;
    c.sCamMapHeight_ = 100;
    c.fxCamFocusX_ = 240 << 10;
    c.fxCamFocusY_ = 400 << 10;
    game.board().brdUpdateCamera(); // no scroll buffer: the camera alone
    EXPECT_EQ(c.fxCamX_, 0);
    EXPECT_EQ(c.fxCamMaxX_, (3200 - 480) << 10);
    EXPECT_EQ(c.fxCamMaxY_, (3200 - 800) << 10);
    // 2000 pixels to the right: limited to 512, then halved.
    c.fxCamTargetX_ = 2000 << 10;
    game.board().brdUpdateCamera();
    EXPECT_EQ(c.iCamPixelX_, 256);
    EXPECT_TRUE(game.board().brdIsCameraMoving());
    // It rests one pixel short of a target to its right or below...
    c.fxCamTargetX_ = 300 << 10;
    c.fxCamTargetY_ = 50 << 10;
    for (int i = 0; i < 40; ++i) game.board().brdUpdateCamera();
    EXPECT_EQ(c.iCamPixelX_, 299);
    EXPECT_EQ(c.iCamPixelY_, 49);
    EXPECT_FALSE(game.board().brdIsCameraMoving());
    // ... and on one to its left or above.
    c.fxCamTargetX_ = 100 << 10;
    c.fxCamTargetY_ = 10 << 10;
    for (int i = 0; i < 40; ++i) game.board().brdUpdateCamera();
    EXPECT_EQ(c.iCamPixelX_, 100);
    EXPECT_EQ(c.iCamPixelY_, 10);
    // Beyond the map's right edge it stops at the largest position (a pixel
    // short, as for any target to its right).
    c.fxCamTargetX_ = 90000 << 10;
    for (int i = 0; i < 60; ++i) game.board().brdUpdateCamera();
    EXPECT_EQ(c.fxCamX_, c.fxCamMaxX_ - 1024);
    // Centring counts as moving until the next update.
    ACTOR actor(0, 0);
    actor.actSetPos(1000, 1000);
    game.board().brdCentreCameraOn(&actor);
    EXPECT_TRUE(game.board().brdIsCameraMoving());
    EXPECT_EQ(c.fxCamX_, (1000 - 240) << 10);
    EXPECT_EQ(c.fxCamFocusY_, 1000 << 10);
}

TEST(BoardCamera, BufferSizeFollowsTheScreen) {
    const auto gameOwner = sysNewGame(480, 800);
    GAME& game = *gameOwner;
    game.board().brdCreateScrollBuffer();
    ASSERT_TRUE(game.board().aBoardCam_.pScrollImage_);
    EXPECT_EQ(game.board().aBoardCam_.pScrollImage_->imgGetWidth(), 512);
    EXPECT_EQ(game.board().aBoardCam_.pScrollImage_->imgGetHeight(), 832);
    game.iScreenW_ = 800;
    game.iScreenH_ = 480;
    game.board().brdFitScreen();
    EXPECT_EQ(game.board().aBoardCam_.pScrollImage_->imgGetWidth(), 832);
    EXPECT_EQ(game.board().aBoardCam_.pScrollImage_->imgGetHeight(), 512);
    EXPECT_EQ(game.board().aBoardCam_.bScrollValid_, 0);
}
