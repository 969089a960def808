// The celebration stars: every one placed anew at a start, both ends of every
// range a new star is drawn from, in both orientations, and the shape of a
// star at a given height.
#include "frontend/frontend.h"
#include "tests/frontend/frontend_fixture.h"

#include "engine/canvas.h"
#include "platform/headless/headless.h"
#include "tests/support/random_range.h"

#include <vector>

using StarTest = MENUTEST;

TEST_F(StarTest, NewStarsTakeEveryRangeToItsEnds) {
    GAME* game = g();
    game->frontend().menuStartParticles();
    // A start places every one of them anew, falling from above the top.
    for (const FRONTEND::PARTICLE& p : game->frontend().papParticles_) {
        EXPECT_LE(p.iY_, 0);
        EXPECT_GE(p.iDY_, 4);
    }
    const struct {
        i32 w, h;
        i32 xTop, xPast; // x drawn from 0 .. max(W, H) + W/30, less W/60
    } screens[] = {
        {480, 800, 800 + 16 - 8, -8},
        {800, 480, 800 + 26 - 13, -13},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        game->iScreenW_ = s.w;
        game->iScreenH_ = s.h;
        const i32 side = std::max(s.w, s.h), m = s.w / 30;
        // Each draw at the top of its range, then each one past it.
        hlQueueRandom({rangeTop(0, side + m), rangeTop(0, 8), rangeTop(0, s.h), rangeTop(0, 8), rangeTop(0, 1400)});
        game->frontend().menuSpawnParticle(3);
        const FRONTEND::PARTICLE top = game->frontend().papParticles_[3];
        EXPECT_EQ(top.iX_, s.xTop);
        EXPECT_EQ(top.iDX_, 4);
        EXPECT_EQ(top.iY_, -s.h);
        EXPECT_EQ(top.iDY_, 12);
        EXPECT_EQ(top.iColour_, 0xFF0087u); // red turned 1400 of 1536 hue steps
        hlQueueRandom({pastTop(0, side + m), pastTop(0, 8), pastTop(0, s.h), pastTop(0, 8), pastTop(0, 1400)});
        game->frontend().menuSpawnParticle(3);
        const FRONTEND::PARTICLE past = game->frontend().papParticles_[3];
        EXPECT_EQ(past.iX_, s.xPast);
        EXPECT_EQ(past.iDX_, -4);
        EXPECT_EQ(past.iY_, 0);
        EXPECT_EQ(past.iDY_, 4);
        EXPECT_EQ(past.iColour_, 0xFF0000u);
    }
}

// The star's points: a = (y/2) mod 31, b = (y/2 + 8) mod 31, c = (y/4 + 16)
// mod 31, d = (y/4 + 24) mod 31, each folded to 30 - v above 15. Its two
// triangles, (x - a, y - b), (x - c, y + d), (x + b, y + a) and (x - a, y - b),
// (x + c, y - d), (x + b, y + a), span x - max(a, c) .. x + max(b, c) and
// y - max(b, d) .. y + max(a, d); the star is exactly those two fills.
TEST_F(StarTest, ItsPointsFollowItsHeight) {
    GAME* game = g();
    game->frontend().menuStartParticles();
    const i32 w = 480, h = 800;
    game->iScreenW_ = w;
    game->iScreenH_ = h;
    const struct {
        i32 y;
        i32 a, b, c, d;
        i32 left, right, up, down; // extents from (x, y)
    } cases[] = {
        {400, 14, 8, 7, 0, 14, 8, 8, 14},
        {100, 11, 3, 10, 12, 11, 10, 12, 12},
        {94, 14, 6, 8, 14, 14, 8, 14, 14}, // a and d at 16, folded to 14
        {62, 0, 8, 0, 8, 0, 8, 8, 8},      // 31 is a whole period
        {4, 2, 10, 13, 5, 13, 13, 4, 5},   // across the top edge, drawn up to it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y);
        for (auto& p : game->frontend().papParticles_) p = FRONTEND::PARTICLE{100, 0, -5000, 0, 0xFFFFFF};
        const i32 x = 240;
        game->frontend().papParticles_[7] = FRONTEND::PARTICLE{x, 0, c.y, 0, 0x0000FF};
        CANVAS canvas, star;
        canvas.gfxAttachPixels(std::vector<u16>(size_t(w) * size_t(h)), w, h);
        game->frontend().menuDrawParticles(&canvas);
        star.gfxAttachPixels(std::vector<u16>(size_t(w) * size_t(h)), w, h);
        star.gfxSetColor(0x0000FF);
        star.gfxFillTriangle(x - c.a, c.y - c.b, x - c.c, c.y + c.d, x + c.b, c.y + c.a);
        star.gfxFillTriangle(x - c.a, c.y - c.b, x + c.c, c.y - c.d, x + c.b, c.y + c.a);
        i32 x0 = w, x1 = -1, y0 = h, y1 = -1, differ = 0;
        for (i32 j = 0; j < h; ++j)
            for (i32 i = 0; i < w; ++i) {
                differ += *canvas.gfxPixelAddress(i, j) != *star.gfxPixelAddress(i, j);
                if (*canvas.gfxPixelAddress(i, j) == 0x001F) {
                    x0 = std::min(x0, i);
                    x1 = std::max(x1, i);
                    y0 = std::min(y0, j);
                    y1 = std::max(y1, j);
                }
            }
        EXPECT_EQ(differ, 0);
        ASSERT_GE(x1, 0);
        // The fill may leave out up to two pixels of a sharp point.
        EXPECT_NEAR(x - x0, c.left, 2);
        EXPECT_NEAR(x1 - x, c.right, 2);
        EXPECT_NEAR(c.y - y0, c.up, 2);
        EXPECT_NEAR(y1 - c.y, c.down, 2);
    }
}
