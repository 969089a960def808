// Showing the back buffer: where the picture goes in a window of any size,
// which picture pixel a window point is, and the picture converted (and
// scaled) into window surfaces of the usual formats without touching
// anything beside it.
#include "platform/sdl/present.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct SURFACE {
    SDL_Surface* s;
    SURFACE(int w, int h, Uint32 format) {
        s = SDL_CreateRGBSurfaceWithFormat(0, w, h, SDL_BITSPERPIXEL(format), format);
    }
    ~SURFACE() { SDL_FreeSurface(s); }
    Uint32 at(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
        Uint32 v = 0;
        std::memcpy(&v, p, s->format->BytesPerPixel);
        return v;
    }
    void fill(Uint32 v) { SDL_FillRect(s, nullptr, v); }
};

bool inside(const SDL_Rect& r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

} // namespace

TEST(PRESENT, FitKeepsTheAspectAndCentres) {
    struct CASE {
        int ow, oh, iw, ih;
        SDL_Rect fit;
    } cases[] = {
        {480, 800, 480, 800, {0, 0, 480, 800}},
        {1280, 1024, 480, 800, {333, 0, 614, 1024}},  // full screen: black left and right
        {1024, 768, 480, 800, {281, 0, 461, 768}},
        {900, 600, 800, 480, {0, 30, 900, 540}},      // turned: black above and below
        {240, 400, 480, 800, {0, 0, 240, 400}},       // smaller than the screen
        {1000, 1000, 1, 4096, {499, 0, 1, 1000}},     // at least one pixel wide
        {0, 0, 480, 800, {0, 0, 1, 1}},               // a window of no size
        {640, 480, 0, 0, {0, 0, 640, 480}},           // no picture: the whole area
    };
    for (const CASE& c : cases) {
        SDL_Rect r = sdlFitRect(c.ow, c.oh, c.iw, c.ih);
        EXPECT_TRUE(SDL_RectEquals(&r, &c.fit))
            << c.iw << "x" << c.ih << " in " << c.ow << "x" << c.oh << ": " << r.x << "," << r.y << " "
            << r.w << "x" << r.h;
    }
}

TEST(PRESENT, WindowPointsRoundDownOnBothSidesOfThePicture) {
    const SDL_Rect fit{333, 0, 614, 1024};
    struct CASE {
        int wx, wy;
        int32_t x, y;
    } cases[] = {{333, 0, 0, 0}, {332, 0, -1, 0}, {0, -1, -261, -1}, {946, 1023, 479, 799}, {947, 1024, 480, 800}};
    for (const CASE& c : cases) {
        int32_t x = 7, y = 7;
        sdlWindowToScreen(fit, 480, 800, c.wx, c.wy, &x, &y);
        EXPECT_EQ(x, c.x) << c.wx;
        EXPECT_EQ(y, c.y) << c.wy;
    }
}

TEST(PRESENT, EveryColourWidensToTheNearestOfEachFormat) {
    // All 65536 RGB565 values, a row of padding after each row of the picture.
    std::vector<uint16_t> px(256 * 257, 0xAAAA);
    for (int v = 0; v < 65536; ++v) px[size_t(v / 256) * 257 + size_t(v % 256)] = uint16_t(v);
    struct FORMAT {
        Uint32 format;
        bool alpha;
    } formats[] = {{SDL_PIXELFORMAT_RGB888, false},
                   {SDL_PIXELFORMAT_ARGB8888, true},
                   {SDL_PIXELFORMAT_BGR888, false},
                   {SDL_PIXELFORMAT_ABGR8888, true},
                   {SDL_PIXELFORMAT_RGB24, false}}; // by SDL
    for (const FORMAT& f : formats) {
        SURFACE dst(256, 256, f.format);
        SDLSCALE scale;
        ASSERT_TRUE(sdlDrawPicture(px.data(), 256, 256, 257 * 2, dst.s, {0, 0, 256, 256}, &scale));
        EXPECT_EQ(scale.scratch, nullptr); // nothing scaled, nothing kept
        int worst = 0, seeThrough = 0;
        for (int v = 0; v < 65536; ++v) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(dst.at(v % 256, v / 256), dst.s->format, &r, &g, &b, &a);
            const int want[3] = {int(std::lround((v >> 11) * 255.0 / 31)), int(std::lround(((v >> 5) & 63) * 255.0 / 63)),
                                 int(std::lround((v & 31) * 255.0 / 31))};
            worst = std::max({worst, std::abs(r - want[0]), std::abs(g - want[1]), std::abs(b - want[2])});
            seeThrough += f.alpha && a != 255;
        }
        EXPECT_LE(worst, 1) << SDL_GetPixelFormatName(f.format);
        EXPECT_EQ(seeThrough, 0) << SDL_GetPixelFormatName(f.format);
        Uint8 r, g, b;
        SDL_GetRGB(dst.at(255, 255), dst.s->format, &r, &g, &b); // 0xFFFF
        EXPECT_EQ(r + g + b, 3 * 255) << SDL_GetPixelFormatName(f.format);
        SDL_GetRGB(dst.at(0, 0), dst.s->format, &r, &g, &b);
        EXPECT_EQ(r + g + b, 0) << SDL_GetPixelFormatName(f.format);
    }
}

TEST(PRESENT, ThePictureGoesIntoItsRectangleOnly) {
    // 3 x 2 pixels, rows 4 apart, into a surface with room around them.
    const uint16_t px[8] = {0xF800, 0x07E0, 0x001F, 0x1234, 0xFFFF, 0x0000, 0x0821, 0x5555};
    SURFACE dst(6, 5, SDL_PIXELFORMAT_RGB888);
    dst.fill(0x123456);
    SDLSCALE scale;
    const SDL_Rect fit{2, 1, 3, 2};
    ASSERT_TRUE(sdlDrawPicture(px, 3, 2, 8, dst.s, fit, &scale));
    const Uint32 want[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x080408};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            const Uint32 v = dst.at(x, y) & 0xFFFFFF;
            if (inside(fit, x, y)) EXPECT_EQ(v, want[(y - 1) * 3 + (x - 2)]) << x << "," << y;
            else EXPECT_EQ(v, 0x123456u) << x << "," << y;
        }
}

TEST(PRESENT, AScaledPictureFillsItsRectangleTheRightWayRound) {
    // Left half red, right half blue, 4 x 4, drawn at 8 x 12 into 12 x 14.
    std::vector<uint16_t> px(16);
    for (int i = 0; i < 16; ++i) px[size_t(i)] = i % 4 < 2 ? 0xF800 : 0x001F;
    SDLSCALE scale;
    for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGB565}) { // linear, nearest
        SURFACE dst(12, 14, format);
        const Uint32 sentinel = SDL_MapRGB(dst.s->format, 0x12, 0x34, 0x56);
        dst.fill(sentinel);
        const SDL_Rect fit{2, 1, 8, 12};
        ASSERT_TRUE(sdlDrawPicture(px.data(), 4, 4, 8, dst.s, fit, &scale)) << SDL_GetError();
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 12; ++x) {
                Uint8 r, g, b;
                SDL_GetRGB(dst.at(x, y), dst.s->format, &r, &g, &b);
                if (!inside(fit, x, y)) {
                    EXPECT_EQ(dst.at(x, y), sentinel) << x << "," << y;
                } else if (x < 4) {
                    EXPECT_TRUE(r > 240 && b < 16) << x << "," << y; // red stays left
                } else if (x >= 8) {
                    EXPECT_TRUE(b > 240 && r < 16) << x << "," << y;
                }
            }
    }
}

TEST(PRESENT, RefusesWhatDoesNotFit) {
    const uint16_t px[4] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    SURFACE dst(4, 4, SDL_PIXELFORMAT_RGB888);
    dst.fill(0x123456);
    SDLSCALE scale;
    struct CASE {
        const uint16_t* px;
        int w, h, pitch;
        SDL_Rect fit;
    } cases[] = {
        {nullptr, 2, 2, 4, {0, 0, 2, 2}},
        {px, 2, 2, 2, {0, 0, 2, 2}},  // rows overlap
        {px, 0, 2, 4, {0, 0, 2, 2}},
        {px, 2, 2, 4, {3, 3, 2, 2}},  // beyond the surface
        {px, 2, 2, 4, {-1, 0, 2, 2}},
        {px, 2, 2, 4, {0, 0, 0, 2}},
    };
    for (const CASE& c : cases) EXPECT_FALSE(sdlDrawPicture(c.px, c.w, c.h, c.pitch, dst.s, c.fit, &scale));
    EXPECT_FALSE(sdlDrawPicture(px, 2, 2, 4, nullptr, {0, 0, 2, 2}, &scale));
    EXPECT_FALSE(sdlDrawPicture(px, 2, 2, 4, dst.s, {0, 0, 2, 2}, nullptr));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.at(x, y) & 0xFFFFFF, 0x123456u);
    EXPECT_EQ(scale.scratch, nullptr);
}

// Scaled into the 32-bit formats, each window pixel is the linear mix of the
// two picture pixels on either side of its centre, (x + 1/2) * w / fitW - 1/2,
// held at the ends: black and white, two pixels across (or down), drawn at
// four give 0, 1/4 and 3/4 of 255 (63 and 191, rounded down) and 255.
TEST(PRESENT, AScaledPictureMixesTheTwoNearestPixels) {
    const uint16_t px[2] = {0x0000, 0xFFFF};
    const Uint32 want[4] = {0x000000, 0x3F3F3F, 0xBFBFBF, 0xFFFFFF};
    for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ABGR8888}) {
        for (bool across : {true, false}) {
            SURFACE dst(across ? 4 : 1, across ? 1 : 4, format);
            SDLSCALE scale;
            const SDL_Rect fit{0, 0, dst.s->w, dst.s->h};
            ASSERT_TRUE(sdlDrawPicture(px, across ? 2 : 1, across ? 1 : 2, across ? 4 : 2, dst.s, fit, &scale));
            for (int i = 0; i < 4; ++i) {
                const Uint32 v = across ? dst.at(i, 0) : dst.at(0, i);
                EXPECT_EQ(v & 0xFFFFFF, want[i]) << SDL_GetPixelFormatName(format) << " " << across << " " << i;
                if (format == SDL_PIXELFORMAT_ABGR8888) {
                    EXPECT_EQ(v >> 24, 0xFFu); // opaque
                }
            }
        }
    }
}

// A picture of one colour stays that colour exactly at every scale: the two
// weights of a mix add up to the whole.
TEST(PRESENT, OneColourStaysItselfAtEveryScale) {
    struct CASE {
        int w, h, fitW, fitH;
    } cases[] = {{480, 800, 614, 1024}, {480, 800, 648, 1080}, {3, 5, 7, 11}, {4, 4, 9, 4}};
    const uint16_t colour = 0xA815; // red 21 of 31, green 0, blue 21
    for (const CASE& c : cases) {
        std::vector<uint16_t> px(size_t(c.w) * size_t(c.h), colour);
        SURFACE dst(c.fitW, c.fitH, SDL_PIXELFORMAT_RGB888);
        SURFACE one(1, 1, SDL_PIXELFORMAT_RGB888);
        SDLSCALE scale;
        ASSERT_TRUE(sdlDrawPicture(&colour, 1, 1, 2, one.s, {0, 0, 1, 1}, &scale));
        ASSERT_TRUE(sdlDrawPicture(px.data(), c.w, c.h, c.w * 2, dst.s, {0, 0, c.fitW, c.fitH}, &scale));
        int wrong = 0;
        for (int y = 0; y < c.fitH; ++y)
            for (int x = 0; x < c.fitW; ++x)
                wrong += (dst.at(x, y) & 0xFFFFFF) != (one.at(0, 0) & 0xFFFFFF);
        EXPECT_EQ(wrong, 0) << c.w << "x" << c.h << " at " << c.fitW << "x" << c.fitH;
    }
}

// Eight reds rising by 4 of 31 (widened to 0, 33, ... 231), drawn twice as
// wide: every window column after the first mixes the two picture columns
// either side of its centre, 1/4 and 3/4 of the way, the last held.
TEST(PRESENT, AWiderPictureMixesEachColumnInTurn) {
    std::vector<uint16_t> px(8 * 2);
    for (int x = 0; x < 8; ++x) px[size_t(x)] = px[size_t(8 + x)] = uint16_t((4 * x) << 11);
    const int want[16] = {0, 8, 24, 41, 57, 74, 90, 107, 123, 140, 156, 173, 189, 206, 222, 231};
    SURFACE dst(16, 2, SDL_PIXELFORMAT_RGB888);
    SDLSCALE scale;
    ASSERT_TRUE(sdlDrawPicture(px.data(), 8, 2, 16, dst.s, {0, 0, 16, 2}, &scale));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_EQ(dst.at(x, y) & 0xFFFFFF, Uint32(want[x]) << 16) << x << "," << y;
}
