// The star particles: the integer hue shift and the respawn above the
// screen.
#include "frontend/frontend.h"
#include "tests/frontend/render/render_fixture.h"

#include "engine/canvas.h"
#include "platform/headless/headless.h"

TEST(HSV, HueShiftOfPureRed) {
    const struct {
        i32 dh;
        u32 rgb;
    } cases[] = {{0, 0xFF0000},    {256, 0xFFFF00},  {512, 0x00FF00}, {768, 0x00FFFF}, {1024, 0x0000FF},
                 {1280, 0xFF00FF}, {1400, 0xFF0087}, {100, 0xFF6400}, {1536, 0xFF0000}};
    for (const auto& c : cases) EXPECT_EQ(FRONTEND::menuShiftHsv(0xFF0000, c.dh, 0, 0), c.rgb) << c.dh;
}

TEST(HSV, SaturationAndValueShiftsClamp) {
    const struct {
        u32 in;
        i32 dh, ds, dv;
        u32 out;
    } cases[] = {
        {0x000000, 300, 0, 0, 0x000000},   // black stays black
        {0x000000, 0, 0, 255, 0xFFFFFF},   // and has no saturation: brightened, white
        {0x808080, 500, 0, 0, 0x808080},   // a grey has no hue to turn
        {0xFF0000, 0, -255, 0, 0xFFFFFF},  // no saturation: white
        {0xFF0000, 0, 100, 0, 0xFF0000},   // saturation clamped at 255
        {0xFF0000, 0, 0, -300, 0x000000},  // value clamped at 0
        {0x800000, 0, 0, 500, 0xFF0000},   // and at 255
        {0x00FF00, 512, 0, 0, 0x0000FF},   // green turned a third further
        {0xF080FF, 0, 0, 0, 0xF080FF},     // blue the largest part: its hue as it was
    };
    for (const auto& c : cases)
        EXPECT_EQ(FRONTEND::menuShiftHsv(c.in, c.dh, c.ds, c.dv), c.out) << std::hex << c.in << " " << c.dh;
}

using PARTICLES = RENDERTEST;

TEST_F(PARTICLES, LeavingStarsComeBackAboveTheScreen) {
    GAME* game = g();
    hlSeedRandom(7);
    game->frontend().menuStartParticles();
    ASSERT_EQ(game->frontend().papParticles_.size(), size_t(FRONTEND::MENU_PARTICLE_COUNT));
    const i32 w = game->iScreenW_, h = game->iScreenH_;
    const struct {
        const char* edge;
        i32 x, dx, y, dy;
        bool leaves;
    } cases[] = {
        {"left", -5, -1, 100, 4, true},   {"right", w + 5, 1, 100, 4, true}, {"bottom", 100, 0, h, 1, true},
        {"stays left", -4, -1, 100, 4, false}, {"stays right", w + 4, 1, 100, 4, false},
        {"stays at the bottom", 100, 0, h - 1, 1, false},
    };
    for (const auto& c : cases) {
        FRONTEND::PARTICLE& p = game->frontend().papParticles_[0];
        p = FRONTEND::PARTICLE{c.x, c.dx, c.y, c.dy, 0xFF0000};
        game->frontend().menuDrawParticles(screen());
        if (!c.leaves) {
            EXPECT_EQ(p.iX_, c.x + c.dx) << c.edge;
            EXPECT_EQ(p.iY_, c.y + c.dy) << c.edge;
            continue;
        }
        const i32 m = w / 30;
        EXPECT_LE(p.iY_, 0) << c.edge;
        EXPECT_GE(p.iY_, -h) << c.edge;
        EXPECT_GE(p.iX_, -(m / 2)) << c.edge;
        EXPECT_LE(p.iX_, std::max(w, h) + m - m / 2) << c.edge;
        EXPECT_GE(p.iDX_, -4);
        EXPECT_LE(p.iDX_, 4);
        EXPECT_GE(p.iDY_, 4);
        EXPECT_LE(p.iDY_, 12);
        // A fully saturated colour at full value.
        const u32 r = p.iColour_ >> 16, gg = (p.iColour_ >> 8) & 0xFF, b = p.iColour_ & 0xFF;
        EXPECT_EQ(std::max({r, gg, b}), 255u) << c.edge;
        EXPECT_EQ(std::min({r, gg, b}), 0u) << c.edge;
    }
}

TEST_F(PARTICLES, StarsAreDrawnInTheirColourAndNothingBeforeTheFirstStart) {
    GAME* game = g();
    game->frontend().menuFreeParticles();
    clearScreen(0x00FF00);
    const u64 randoms = hlRandomCount();
    game->frontend().menuDrawParticles(screen());
    EXPECT_EQ(colourCount(screen(), rgb565(0x00FF00), 0, 0, 480, 800), 480 * 800);
    EXPECT_EQ(hlRandomCount(), randoms);
    // Started: a star in the middle of the screen shows its colour there.
    game->frontend().menuStartParticles();
    game->frontend().papParticles_[5] = FRONTEND::PARTICLE{240, 0, 396, 4, 0x0000FF};
    game->frontend().menuDrawParticles(screen());
    EXPECT_EQ(canvasPixel(screen(), 240, 400), rgb565(0x0000FF));
}
