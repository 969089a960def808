// Showing one back buffer of 480 x 800 RGB565 pixels in a 32-bit window
// surface (the X server's usual format): the backend's conversion beside
// SDL's own, and the whole drawing at the window's size and scaled to fill a
// 1280 x 1024 screen, beside SDL's linear stretch of the converted picture
// alone; and the back buffer of either turn scaled to fill 1920 x 1080.
#include "platform/sdl/present.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int SW = 480, SH = 800;

struct Scene {
    std::vector<uint16_t> back = std::vector<uint16_t>(SW * SH);
    SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, SW, SH, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 1280, 1024, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Surface* fullHd = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGB888);
    SDLSCALE scale;
    Scene() {
        std::mt19937 rng(1);
        for (uint16_t& p : back) p = uint16_t(rng());
    }
    ~Scene() {
        SDL_FreeSurface(fullHd);
        SDL_FreeSurface(screen);
        SDL_FreeSurface(window);
    }
    void sdlConvert() {
        SDL_ConvertPixels(SW, SH, SDL_PIXELFORMAT_RGB565, back.data(), SW * 2, window->format->format,
                          window->pixels, window->pitch);
    }
    // The back buffer as w x h pixels (480 x 800, or 800 x 480 when turned).
    void draw(SDL_Surface* to, int w = SW, int h = SH) {
        sdlDrawPicture(back.data(), w, h, w * 2, to, sdlFitRect(to->w, to->h, w, h), &scale);
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

void BM_SdlConvert(benchmark::State& st) {
    for (auto _ : st) scene().sdlConvert();
}
void BM_Draw(benchmark::State& st) {
    for (auto _ : st) scene().draw(scene().window);
}
void BM_DrawScaledToFullScreen(benchmark::State& st) {
    for (auto _ : st) scene().draw(scene().screen);
}
void BM_DrawScaledTo1920x1080(benchmark::State& st) {
    for (auto _ : st) scene().draw(scene().fullHd);
}
void BM_DrawTurnedScaledTo1920x1080(benchmark::State& st) {
    for (auto _ : st) scene().draw(scene().fullHd, SH, SW);
}
void BM_SdlStretchLinearToFullScreen(benchmark::State& st) {
    Scene& s = scene();
    SDL_Rect fit = sdlFitRect(s.screen->w, s.screen->h, SW, SH);
    for (auto _ : st) SDL_SoftStretchLinear(s.window, nullptr, s.screen, &fit);
}
BENCHMARK(BM_SdlConvert);
BENCHMARK(BM_Draw);
BENCHMARK(BM_DrawScaledToFullScreen);
BENCHMARK(BM_DrawScaledTo1920x1080);
BENCHMARK(BM_DrawTurnedScaledTo1920x1080);
BENCHMARK(BM_SdlStretchLinearToFullScreen);

} // namespace

BENCHMARK_MAIN();
