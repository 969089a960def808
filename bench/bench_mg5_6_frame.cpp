// The busiest play frames of pump burst and arena catch on the sample data,
// the session's update and render into the 480 x 800 back buffer: in pump
// burst a pump stroke running with every player boosted (three glows); in
// arena catch five objects in the air, the effects and three boosted players
// walking. Each printed as a ratio to one memcpy of the back buffer in the
// same run.
#include "tests/support/harness.h"
#include "tests/support/installdir.h"

#include "engine/canvas.h"
#include "minigames/arena_catch/arena_catch.h"
#include "minigames/pump_burst/pump_burst.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Scene {
    std::unique_ptr<WORKDIR> work = std::make_unique<WORKDIR>();
    std::unique_ptr<INSTALLDIR> install = std::make_unique<INSTALLDIR>();
    std::unique_ptr<HARNESS> h = std::make_unique<HARNESS>(install->path());
    std::vector<u16> copy = std::vector<u16>(480 * 800);
    i32 minigame = MINIGAME_NONE;

    Scene() { h->tickUntilState(STATE_MENU, 400); }
    GAME* g() const { return h->game(); }
    // Play of the minigame, started afresh when it ended or is another one.
    void play(i32 id) {
        GAME* game = g();
        if (minigame != id || game->iGameState_ != STATE_MINIGAME || game->iMgPhase_ != MG_PHASE_PLAY) {
            if (game->pMgRunning_) game->mgFree();
            game->iGameState_ = game->iNextGameState_ = STATE_MENU;
            game->iMinigame_ = id;
            game->iMgVariant_ = MG_VARIANT_NORMAL;
            game->bBoardGame_ = 0;
            game->iMgIntroSeenMask_ |= 1u << id;
            game->gameRequestState(STATE_MINIGAME_LOADING);
            h->tickUntilState(STATE_MINIGAME, 100);
            for (int i = 0; i < 200 && game->iMgPhase_ != MG_PHASE_PLAY; ++i) h->tick();
            minigame = id;
        }
        for (u8& boost : game->abMgBoost_) boost = 1;
    }
    // Pump burst with a stroke running: a new order whenever the pumps are done.
    void keepPumping() {
        play(MINIGAME_PUMP_BURST);
        auto* mg = dynamic_cast<PUMPBURST*>(g()->pMgRunning_.get());
        if (mg->iMg5State_ != MG5_STATE_PUMP) {
            mg->iMg5Meter_ = 0;
            mg->iMg5State_ = MG5_STATE_PUMP;
            mg->iMg5PumpStage_ = 0;
            mg->iMg5PumpsLeft_ = 3;
        }
    }
    // Arena catch with its clock held, the players walking.
    void keepCatching() {
        play(MINIGAME_ARENA_CATCH);
        g()->iMgTimeLeft_ = 30000;
        g()->aKeysHeld_ = g()->iFrameCounter_ / 8 % 2 ? KEY_LEFT : KEY_RIGHT;
    }
    void frame() {
        g()->mgUpdate(63);
        g()->mgRender(g()->pScreen_.get());
    }
    void memcpyFrame() {
        const CANVAS* c = g()->pScreen_.get();
        std::memcpy(copy.data(), c->pPixels_, copy.size() * sizeof(u16));
        benchmark::DoNotOptimize(copy.data());
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

// A play frame after its preparation (not counted).
void BM_PlayFrame(benchmark::State& st, void (Scene::*prepare)()) {
    Scene& s = scene();
    for (auto _ : st) {
        st.PauseTiming();
        (s.*prepare)();
        st.ResumeTiming();
        s.frame();
    }
}
void BM_Memcpy(benchmark::State& st) {
    Scene& s = scene();
    for (auto _ : st) s.memcpyFrame();
}
BENCHMARK_CAPTURE(BM_PlayFrame, pump_burst, &Scene::keepPumping);
BENCHMARK_CAPTURE(BM_PlayFrame, arena_catch, &Scene::keepCatching);
BENCHMARK(BM_Memcpy);

// Seconds of n calls of f, each after its preparation (not counted).
template <typename P, typename F>
double seconds(P prepare, F f, int n = 300) {
    double total = 0;
    for (int i = 0; i < n; ++i) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        f();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return total;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Scene& s = scene();
    const double copy = seconds([] {}, [&] { s.memcpyFrame(); });
    const double pump = seconds([&] { s.keepPumping(); }, [&] { s.frame(); });
    const double arena = seconds([&] { s.keepCatching(); }, [&] { s.frame(); });
    std::printf("minigame 5 play frame: %.2f times one memcpy of the back buffer\n", pump / copy);
    std::printf("minigame 6 play frame: %.2f times one memcpy of the back buffer\n", arena / copy);
    benchmark::Shutdown();
    return 0;
}
