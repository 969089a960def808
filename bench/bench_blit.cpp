// A screenful of colour-keyed sprite draws (480 x 800, 64 x 64 sprites with a
// quarter of their pixels transparent): the game's blitters, plain and
// mirrored, beside SDL's own colour-keyed surface blit of the same pixels.
// Then the game's own indexed sprite sheets of the sample data, each with the
// bank that draws it: every module of every bank drawn through the bank at
// spots over the screen, some cut by its edges, grouped in bins by the
// module's longer side, beside SDL's keyed blit of the same rectangle of an
// 8-bit surface of the sheet. Prints the time ratios of the game's keyed
// blits to SDL's, from the medians of the runs. SDL has no mirrored blit: the
// mirrored game blit is set against SDL's plain one, and labelled so.
#include "bench/ratios.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/pack.h"
#include "engine/palimage.h"
#include "engine/spritebank.h"
#include "platform/headless/headless.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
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


// The sheets and the banks that draw them, as the game pairs them (bank slot,
// picture entry): the title, the menus and their soft keys, the loader's
// banks and the minigames', where bank b draws picture b - 1.
struct PAIR {
    i32 bank, picture;
};
std::vector<PAIR> gamePairs() {
    std::vector<PAIR> v = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {11, 12}, {14, 13}, {15, 14}, {16, 15}, {17, 16}};
    for (i32 b = 19; b <= 32; ++b) v.push_back({b, b - 1});
    for (i32 b = 39; b <= 42; ++b) v.push_back({b, b - 1});
    return v;
}

struct SIZEBIN {
    const char* name;
    i32 most; // longest side, pixels
};
const SIZEBIN kSizeBins[] = {{"up_to_16px", 16}, {"17_to_32px", 32}, {"33_to_64px", 64}, {"65_to_128px", 128},
                             {"over_128px", 1 << 30}};
constexpr size_t kSizeBinCount = sizeof kSizeBins / sizeof kSizeBins[0];

struct MODULE {
    SPRITEBANK* bank;
    SDL_Surface* sheet; // the sheet's indexes under bank 0, keyed as the game keys it
    i32 module, x, y, w, h;
};

struct Sheets {
    CANVAS canvas;
    SDL_Surface* screen = nullptr;
    std::vector<std::unique_ptr<SPRITEBANK>> banks;
    std::vector<SDL_Surface*> surfaces;
    std::vector<MODULE> bins[kSizeBinCount];

    Sheets() {
        canvas.gfxAttachPixels(std::vector<u16>(SW * SH), SW, SH);
        screen = SDL_CreateRGBSurfaceWithFormat(0, SW, SH, 16, SDL_PIXELFORMAT_RGB565);
        hlSetProgramPath(std::string(GLIMBO_GAME_DIR) + "/glimbo");
        PACK s, i;
        s.pakOpen("s", PAK_LIST_S[1], PAK_LIST_S);
        i.pakOpen("i", PAK_LIST_I[1], PAK_LIST_I);
        for (const PAIR& p : gamePairs()) {
            std::vector<u8> bankBytes, sheetBytes;
            auto bank = std::make_unique<SPRITEBANK>();
            bank->sprSetOwnsImage(true);
            if (!s.pakRead(p.bank, &bankBytes) || !i.pakRead(p.picture, &sheetBytes) ||
                !bank->sprLoad(bankBytes.data(), bankBytes.size()) ||
                !bank->sprLoadImage(sheetBytes.data(), sheetBytes.size()))
                continue;
            SDL_Surface* surface = indexedSurface(*bank->pSheet_);
            if (!surface) continue;
            surfaces.push_back(surface);
            for (i32 m = 0; m < bank->sModuleCount_; ++m) {
                const i32 w = bank->sprGetModuleWidth(m), h = bank->sprGetModuleHeight(m);
                if (w <= 0 || h <= 0) continue;
                size_t b = 0;
                while (std::max(w, h) > kSizeBins[b].most) ++b;
                bins[b].push_back({bank.get(), surface, m, bank->pModuleX_[size_t(m)], bank->pModuleY_[size_t(m)], w, h});
            }
            banks.push_back(std::move(bank));
        }
    }
    ~Sheets() {
        for (SDL_Surface* surface : surfaces) SDL_FreeSurface(surface);
        SDL_FreeSurface(screen);
    }
    // The sheet's indexes as an 8-bit SDL surface with its bank-0 colours;
    // its key is the first index whose colour is the game's key.
    static SDL_Surface* indexedSurface(const PALIMAGE& sheet) {
        const IMAGE* img = sheet.pImage_.get();
        if (!img || !img->bIndexed_) return nullptr;
        const i32 w = img->imgGetWidth(), h = img->imgGetHeight();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 8, SDL_PIXELFORMAT_INDEX8);
        SDL_Color colours[256] = {};
        i32 key = -1;
        for (i32 c = 0; c < std::min<i32>(256, img->wPaletteSize_); ++c) {
            const u16 v = img->pPalettes_[c];
            colours[c] = {u8((v >> 11) << 3), u8(((v >> 5) & 63) << 2), u8((v & 31) << 3), 255};
            if (key < 0 && v == COLOR_KEY) key = c;
        }
        SDL_SetPaletteColors(surface->format->palette, colours, 0, 256);
        for (i32 y = 0; y < h; ++y)
            std::memcpy(static_cast<u8*>(surface->pixels) + y * surface->pitch, img->pPixels_ + y * img->wPitch_,
                        size_t(w));
        if (key >= 0) SDL_SetColorKey(surface, SDL_TRUE, u32(key));
        return surface;
    }
    // Eight spots for a module of w x h over the screen, two of them cut by
    // its edges.
    static void spot(int k, i32 w, i32 h, i32* x, i32* y) {
        static const int fx[8] = {10, 50, 90, 30, 70, -12, 100, 45}; // per cent of the room
        static const int fy[8] = {15, 40, 80, 60, 5, 50, 95, 25};
        *x = (SW - w) * fx[k] / 100;
        *y = (SH - h) * fy[k] / 100;
    }
    void game(size_t bin, i32 flags) {
        for (const MODULE& m : bins[bin])
            for (int k = 0; k < 8; ++k) {
                i32 x, y;
                spot(k, m.w, m.h, &x, &y);
                m.bank->sprDrawModule(&canvas, m.module, x, y, flags);
            }
    }
    void sdl(size_t bin) {
        for (const MODULE& m : bins[bin])
            for (int k = 0; k < 8; ++k) {
                i32 x, y;
                spot(k, m.w, m.h, &x, &y);
                SDL_Rect from{m.x, m.y, m.w, m.h}, to{x, y, m.w, m.h};
                SDL_BlitSurface(m.sheet, &from, screen, &to);
            }
    }
};

Sheets& sheets() {
    static Sheets s;
    return s;
}

// The benchmarks of the sheets, per bin: the game plain and mirrored, SDL.
struct SHEETPAIR {
    std::string label, game, reference;
};
std::vector<SHEETPAIR> registerSheetBins() {
    std::vector<SHEETPAIR> pairs;
    for (size_t b = 0; b < kSizeBinCount; ++b) {
        const size_t n = sheets().bins[b].size();
        if (!n) continue;
        const std::string base = std::string("BM_Sheets_") + kSizeBins[b].name;
        const std::string count = " (" + std::to_string(n) + " modules x 8)";
        benchmark::RegisterBenchmark((base + "_game").c_str(), [b](benchmark::State& st) {
            for (auto _ : st) sheets().game(b, 0);
        });
        benchmark::RegisterBenchmark((base + "_game_mirrored").c_str(), [b](benchmark::State& st) {
            for (auto _ : st) sheets().game(b, DRAW_FLIP_X);
        });
        benchmark::RegisterBenchmark((base + "_sdl").c_str(), [b](benchmark::State& st) {
            for (auto _ : st) sheets().sdl(b);
        });
        pairs.push_back({std::string("game's sheets, ") + kSizeBins[b].name + count + ", game / SDL", base + "_game",
                         base + "_sdl"});
        pairs.push_back({std::string("game's sheets, ") + kSizeBins[b].name + count + ", mirrored game / unmirrored SDL",
                         base + "_game_mirrored", base + "_sdl"});
    }
    return pairs;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::vector<SHEETPAIR> sheetPairs = registerSheetBins();
    std::printf("sheets: %zu banks with their sheets from the sample data\n", sheets().banks.size());
    RATIOREPORTER reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("keyed RGB565 screenful, game / SDL", "BM_GameKeyed", "BM_SdlKeyed");
    reporter.printRatio("keyed RGB565 screenful, mirrored game / unmirrored SDL", "BM_GameKeyedMirrored",
                        "BM_SdlKeyed");
    reporter.printRatio("keyed indexed screenful, game / SDL", "BM_GameIndexedKeyed", "BM_SdlIndexedKeyed");
    for (const SHEETPAIR& p : sheetPairs) reporter.printRatio(p.label.c_str(), p.game, p.reference);
    benchmark::Shutdown();
    return 0;
}
