// A screenful of colour-keyed sprite draws (480 x 800, 64 x 64 sprites with a
// quarter of their pixels transparent): the game's blitters, plain and
// mirrored, beside SDL's own colour-keyed surface blit of the same pixels.
// Prints the time ratios of the game's keyed blits to SDL's, from the
// medians of the runs. SDL has no mirrored blit: the mirrored game blit is set
// against SDL's plain one, and labelled so.
#include "bench/ratios.h"
#include "engine/canvas.h"
#include "engine/image.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int SW = 480, SH = 800, SPR = 64;

struct Scene {
    CANVAS canvas;
    std::unique_ptr<IMAGE> rgb, indexed;
    SDL_Surface* screen = nullptr;
    SDL_Surface* sprite = nullptr;
    SDL_Surface* sprite8 = nullptr;
    Scene() {
        canvas.gfxAttachPixels(std::vector<u16>(SW * SH), SW, SH);
        rgb = imgCreate(SPR, SPR);
        std::vector<u8> idx(SPR * SPR);
        std::mt19937 rng(1);
        for (int i = 0; i < SPR * SPR; ++i) {
            const bool hole = rng() % 4 == 0;
            rgb->imgPixels16()[i] = hole ? COLOR_KEY : u16(rng() % 0xF000);
            idx[size_t(i)] = hole ? 0 : u8(1 + rng() % 200);
        }
        rgb->bColorKey_ = 1;
        std::vector<u16> pal(256);
        pal[0] = COLOR_KEY;
        for (int i = 1; i < 256; ++i) pal[size_t(i)] = u16(i * 97);
        indexed = imgCreateIndexed(SPR, SPR, idx, pal, 256, 1, true);

        screen = SDL_CreateRGBSurfaceWithFormat(0, SW, SH, 16, SDL_PIXELFORMAT_RGB565);
        sprite = SDL_CreateRGBSurfaceWithFormat(0, SPR, SPR, 16, SDL_PIXELFORMAT_RGB565);
        for (int y = 0; y < SPR; ++y)
            std::memcpy(static_cast<u8*>(sprite->pixels) + y * sprite->pitch, rgb->imgPixels16() + y * SPR, SPR * 2);
        SDL_SetColorKey(sprite, SDL_TRUE, COLOR_KEY);
        sprite8 = SDL_CreateRGBSurfaceWithFormat(0, SPR, SPR, 8, SDL_PIXELFORMAT_INDEX8);
        SDL_Color colours[256];
        for (int i = 0; i < 256; ++i) {
            const u16 v = pal[size_t(i)];
            colours[i] = {u8((v >> 11) << 3), u8(((v >> 5) & 63) << 2), u8((v & 31) << 3), 255};
        }
        SDL_SetPaletteColors(sprite8->format->palette, colours, 0, 256);
        for (int y = 0; y < SPR; ++y)
            std::memcpy(static_cast<u8*>(sprite8->pixels) + y * sprite8->pitch, idx.data() + y * SPR, SPR);
        SDL_SetColorKey(sprite8, SDL_TRUE, 0);
    }
    ~Scene() {
        SDL_FreeSurface(sprite8);
        SDL_FreeSurface(sprite);
        SDL_FreeSurface(screen);
    }
    // One screenful: sprites on a grid that overhangs the edges by half a
    // sprite, so clipping is part of the work.
    void game(const IMAGE* img, i32 flags) {
        for (int y = -SPR / 2; y < SH; y += SPR)
            for (int x = -SPR / 2; x < SW; x += SPR) canvas.gfxDrawImage(img, x, y, flags);
    }
    void sdl(SDL_Surface* src) {
        for (int y = -SPR / 2; y < SH; y += SPR)
            for (int x = -SPR / 2; x < SW; x += SPR) {
                SDL_Rect to{x, y, SPR, SPR};
                SDL_BlitSurface(src, nullptr, screen, &to);
            }
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

void BM_GameKeyed(benchmark::State& st) {
    for (auto _ : st) scene().game(scene().rgb.get(), 0);
}
void BM_GameKeyedMirrored(benchmark::State& st) {
    for (auto _ : st) scene().game(scene().rgb.get(), DRAW_FLIP_X | DRAW_FLIP_Y);
}
void BM_GameIndexedKeyed(benchmark::State& st) {
    for (auto _ : st) scene().game(scene().indexed.get(), 0);
}
void BM_GameIndexedKeyedMirrored(benchmark::State& st) {
    for (auto _ : st) scene().game(scene().indexed.get(), DRAW_FLIP_X);
}
void BM_SdlKeyed(benchmark::State& st) {
    for (auto _ : st) scene().sdl(scene().sprite);
}
void BM_SdlIndexedKeyed(benchmark::State& st) {
    for (auto _ : st) scene().sdl(scene().sprite8);
}
BENCHMARK(BM_GameKeyed);
BENCHMARK(BM_GameKeyedMirrored);
BENCHMARK(BM_GameIndexedKeyed);
BENCHMARK(BM_GameIndexedKeyedMirrored);
BENCHMARK(BM_SdlKeyed);
BENCHMARK(BM_SdlIndexedKeyed);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RATIOREPORTER reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("keyed RGB565 screenful, game / SDL", "BM_GameKeyed", "BM_SdlKeyed");
    reporter.printRatio("keyed RGB565 screenful, mirrored game / unmirrored SDL", "BM_GameKeyedMirrored",
                        "BM_SdlKeyed");
    reporter.printRatio("keyed indexed screenful, game / SDL", "BM_GameIndexedKeyed", "BM_SdlIndexedKeyed");
    benchmark::Shutdown();
    return 0;
}
