// One frame of minigame 0 in play (the session's update and render into the
// 480 x 800 back buffer, all three avatars with their boost glows), and one
// frame of the results reveal, on the sample data; each printed as a ratio to
// one memcpy of the back buffer in the same run.
#include "tests/support/harness.h"
#include "tests/support/installdir.h"

#include "engine/canvas.h"
#include "minigames/row_drop/row_drop.h"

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

    Scene() {
        h->tickUntilState(STATE_MENU, 400);
        startPlay();
    }
    GAME* g() const { return h->game(); }
    void startPlay() {
        GAME* game = g();
        game->iGameState_ = game->iNextGameState_ = STATE_MENU;
        game->iMinigame_ = MINIGAME_ROW_DROP;
        game->iMgVariant_ = MG_VARIANT_NORMAL;
        game->bBoardGame_ = 0;
        game->iMgIntroSeenMask_ |= 1;
        game->gameRequestState(STATE_MINIGAME_LOADING);
        h->tickUntilState(STATE_MINIGAME, 100);
        for (int i = 0; i < 200 && game->iMgPhase_ != MG_PHASE_PLAY; ++i) h->tick();
    }
    // Play goes on: a game that ended or lost a player starts again.
    void keepPlaying() {
        GAME* game = g();
        bool fresh = game->iGameState_ == STATE_MINIGAME && game->iMgPhase_ == MG_PHASE_PLAY && game->mgPlayable();
        for (i32 p = 0; fresh && p < 3; ++p) {
            const ACTOR* a = game->papMgAvatars_[p].get();
            fresh = a->actGetProperty(MG0_PROP_OUT) == 0 && a->actGetProperty(MG0_PROP_FALLING) == 0;
        }
        if (!fresh) {
            game->mgFree();
            startPlay();
        }
        for (u8& boost : game->abMgBoost_) boost = 1;
    }
    void playFrame() {
        g()->mgUpdate(63);
        g()->mgRender(g()->pScreen_.get());
    }
    void startResults() {
        GAME* game = g();
        if (game->iGameState_ != STATE_MINIGAME || game->iMgPhase_ != MG_PHASE_RESULTS) {
            keepPlaying();
            game->mgFinishRanked(1, 0, 2);
        }
    }
    // The reveal from its first row to its particles, again and again.
    void resultsFrame() {
        GAME* game = g();
        if (game->mgIsRevealComplete()) {
            game->iMgRevealRow_ = 0;
            game->iMgRevealTick_ = 0;
        }
        game->mgUpdateResults();
        game->mgRender(game->pScreen_.get());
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

void BM_PlayFrame(benchmark::State& st) {
    Scene& s = scene();
    for (auto _ : st) {
        st.PauseTiming();
        s.keepPlaying();
        st.ResumeTiming();
        s.playFrame();
    }
}
void BM_ResultsFrame(benchmark::State& st) {
    Scene& s = scene();
    s.startResults();
    for (auto _ : st) s.resultsFrame();
}
void BM_Memcpy(benchmark::State& st) {
    Scene& s = scene();
    for (auto _ : st) s.memcpyFrame();
}
BENCHMARK(BM_PlayFrame);
BENCHMARK(BM_ResultsFrame);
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
    const double play = seconds([&] { s.keepPlaying(); }, [&] { s.playFrame(); });
    s.startResults();
    const double results = seconds([] {}, [&] { s.resultsFrame(); });
    std::printf("minigame 0 play frame: %.2f times one memcpy of the back buffer\n", play / copy);
    std::printf("results reveal frame: %.2f times one memcpy of the back buffer\n", results / copy);
    benchmark::Shutdown();
    return 0;
}
