// A board frame: the camera gliding back and forth across the largest sample
// board (board 2), the scroll ring brought up to it, the actors culled and
// updated, the world, cookies, tokens and panels drawn; in 480 x 800 and in
// 800 x 480. Prints each as a ratio to one memcpy of the back buffer in the
// same run, and the bytes the loaded board holds.
#include "engine/canvas.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "shell/shell.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The game on an install folder of its own (the sample RES linked in), with
// board 2 loaded.
struct BOARDBENCH {
    std::string dir;
    GAME* game = nullptr;
    BOARDBENCH() {
        char tmpl[] = "/tmp/glimbo-bench-board-XXXXXX";
        if (!mkdtemp(tmpl)) std::abort();
        dir = tmpl;
        fs::create_directory_symlink(fs::path(GLIMBO_GAME_DIR) / "RES", fs::path(dir) / "RES");
        sysResetShell();
        hlReset();
        hlSetProgramPath(dir + "/glimbo");
        sysCreateGame(480, 800);
        game = gameInstance();
        tick(600, STATE_MENU);
        game->bStoryMode_ = 0;
        game->iStartBoard_ = 2;
        game->bNewGame_ = 1;
        game->gameRequestState(STATE_BOARD_LOADING);
        tick(100, STATE_BOARD);
        if (game->iGameState_ != STATE_BOARD) {
            std::fprintf(stderr, "bench_board_frame: board 2 did not load\n");
            std::exit(1);
        }
    }
    ~BOARDBENCH() {
        sysShutdownGame();
        sysResetShell();
        hlReset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void tick(int most, i32 state) {
        for (int i = 0; i < most && game->iGameState_ != state; ++i) {
            hlAdvance(63);
            sysTick();
        }
    }
    void orient(i32 w, i32 h) {
        game->gameResize(w, h);
        game->brdFitScreen();
        game->brdUpdateCamera();
    }
    // One frame of the glide: the target swaps corners every 24 frames.
    void frame(int n) {
        BOARDCAMERA& c = game->aBoardCam_;
        if (n % 24 == 0) {
            const bool far = (n / 24) & 1;
            c.fxCamTargetX_ = far ? c.fxCamMaxX_ : 0;
            c.fxCamTargetY_ = far ? c.fxCamMaxY_ : 0;
        }
        game->brdUpdateCamera();
        game->brdCullActors(false);
        game->brdRender(game->pScreen_.get());
    }
};

BOARDBENCH& bench() {
    static BOARDBENCH b;
    return b;
}

void BM_BoardFrame(benchmark::State& st) {
    BOARDBENCH& b = bench();
    b.orient(i32(st.range(0)), i32(st.range(1)));
    int n = 0;
    for (auto _ : st) b.frame(n++);
}
BENCHMARK(BM_BoardFrame)->Args({480, 800})->Args({800, 480});

void BM_BackBufferCopy(benchmark::State& st) {
    std::vector<u16> from(size_t(st.range(0) * st.range(1)), 7), to(from.size());
    for (auto _ : st) {
        std::memcpy(to.data(), from.data(), from.size() * 2);
        benchmark::DoNotOptimize(to.data());
    }
}
BENCHMARK(BM_BackBufferCopy)->Args({480, 800})->Args({800, 480});

template <typename F>
double seconds(int n, F f) {
    f(0);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) f(i);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / n;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    BOARDBENCH& b = bench();
    for (const auto& [w, h] : {std::pair{480, 800}, std::pair{800, 480}}) {
        b.orient(w, h);
        const double frame = seconds(480, [&](int i) { b.frame(i); });
        std::vector<u16> from(size_t(w) * size_t(h), 7), to(from.size());
        const double copy = seconds(4000, [&](int) {
            std::memcpy(to.data(), from.data(), from.size() * 2);
            benchmark::DoNotOptimize(to.data());
        });
        std::printf("board frame %d x %d: %.1f us, %.2f times one back-buffer memcpy (%.1f us)\n", w, h, frame * 1e6,
                    frame / copy, copy * 1e6);
    }
    std::printf("board 2 loaded: %zu bytes\n", b.game->brdLoadedBytes());
    benchmark::Shutdown();
    return 0;
}
