// Every screen's busiest frame beside one memcpy of the back buffer, in
// 480 x 800 and in 800 x 480: the menus, each minigame in play, the results,
// the board. The scenes are in bench/frames/. Frames and copies are timed
// in turns, the fastest batch of each, so that the machine's other work
// weighs on both alike; each screen is printed as a ratio to the copy, and
// the heaviest last (the goal: at most 10).
//   bench_frames [NAME...]   only the scenes whose names contain a NAME
#include "bench/frames.h"

#include "engine/canvas.h"
#include "tests/support/human.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

std::vector<FRAMESCENE>& frameScenes() {
    static std::vector<FRAMESCENE> scenes;
    return scenes;
}

FRAMEBENCH::FRAMEBENCH() {
    writeInstallSave(install_.path(), unlockedSaveInEnglish());
    harness_ = std::make_unique<HARNESS>(install_.path());
    HUMAN human(harness_.get());
    if (!human.untilMenu(MENU_SOUND) || !human.choose(3) || !human.untilMenu(MENU_MAIN)) {
        std::fprintf(stderr, "bench_frames: the main menu did not come\n");
        std::exit(1);
    }
}

void FRAMEBENCH::gameFrame() {
    hlAdvance(63);
    game()->gameFrame();
}

bool FRAMEBENCH::toMainMenu() {
    GAME* g = game();
    if (g->pMgRunning_) {
        g->mgFree();
        g->iMinigame_ = MINIGAME_NONE;
        g->gameRequestState(STATE_MENU);
        harness_->tickUntilState(STATE_MENU, 100);
    }
    // Back out of the menus.
    HUMAN human(harness_.get());
    for (int i = 0; i < 6 && !(g->iGameState_ == STATE_MENU && g->iMenu_ == MENU_MAIN); ++i) {
        human.untilMenu(g->iMenu_, 100);
        human.back();
        harness_->tick(5);
    }
    return human.untilMenu(MENU_MAIN, 200);
}

bool FRAMEBENCH::toMenu(std::initializer_list<i32> words, i32 menu) {
    if (!toMainMenu()) return false;
    HUMAN human(harness_.get());
    GAME* g = game();
    for (i32 w : words) {
        const i32 from = g->iMenu_;
        if (!human.choose(w)) return false;
        for (int i = 0; i < 100 && g->iMenu_ == from; ++i) harness_->tick();
        if (!human.untilMenu(g->iMenu_, 100)) return false;
    }
    return human.untilMenu(menu, 200);
}

bool FRAMEBENCH::startMinigame(i32 id) {
    if (!toMainMenu()) return false;
    GAME* g = game();
    g->iMinigame_ = id;
    g->iMgVariant_ = MG_VARIANT_NORMAL;
    g->bBoardGame_ = 0;
    g->iMgIntroSeenMask_ |= 1u << id;
    g->gameRequestState(STATE_MINIGAME_LOADING);
    for (int i = 0; i < 300 && !(g->iGameState_ == STATE_MINIGAME && g->iMgPhase_ == MG_PHASE_PLAY); ++i)
        harness_->tick();
    if (g->iGameState_ != STATE_MINIGAME || g->iMgPhase_ != MG_PHASE_PLAY || !g->pMgRunning_) return false;
    g->iMgStartDelay_ = 0;
    return true;
}

bool FRAMEBENCH::startBoard(i32 board) {
    if (!toMainMenu()) return false;
    GAME* g = game();
    g->bStoryMode_ = 0;
    g->iStartBoard_ = board;
    g->bNewGame_ = 1;
    g->gameRequestState(STATE_BOARD_LOADING);
    return harness_->tickUntilState(STATE_BOARD, 200);
}

bool minigameEnter(FRAMEBENCH& b, i32 id, MGBUSY busy) {
    if (!b.startMinigame(id)) return false;
    busy(b.game(), b.game()->pMgRunning_.get(), -1);
    return true;
}

bool minigameFrame(FRAMEBENCH& b, i32 id, MGBUSY busy, int n) {
    GAME* g = b.game();
    const bool fresh = busy(g, g->pMgRunning_.get(), n);
    g->mgUpdate(63);
    g->mgRender(g->pScreen_.get());
    return fresh && g->iGameState_ == STATE_MINIGAME && g->iMgPhase_ == MG_PHASE_PLAY && g->pMgRunning_ &&
           g->iMinigame_ == id;
}

namespace {

using CLOCK = std::chrono::steady_clock;

struct RESULT {
    std::string name;
    i32 w, h;
    double frameUs, ratio;
};

// Seconds per frame of the scene, the fastest of the batches, and of one
// memcpy of the back buffer, timed in turns.
bool measure(FRAMEBENCH& b, const FRAMESCENE& scene, double* frame, double* copy) {
    if (!scene.enter(b)) return false;
    const CANVAS* screen = b.game()->pScreen_.get();
    const size_t pixels = size_t(screen->iWidth_) * size_t(screen->iHeight_);
    std::vector<u16> from(pixels, 7), to(pixels);
    *frame = *copy = 1e9;
    int n = 0;
    for (int batch = 0; batch < 12; ++batch) {
        double spent = 0;
        for (int i = 0; i < 25; ++i) {
            const auto start = CLOCK::now();
            const bool goesOn = scene.frame(b, n++);
            spent += std::chrono::duration<double>(CLOCK::now() - start).count();
            if (!goesOn && !scene.enter(b)) return false;
        }
        *frame = std::min(*frame, spent / 25);
        const auto start = CLOCK::now();
        for (int i = 0; i < 200; ++i) {
            std::memcpy(to.data(), from.data(), pixels * 2);
            benchmark::DoNotOptimize(to.data());
        }
        *copy = std::min(*copy, std::chrono::duration<double>(CLOCK::now() - start).count() / 200);
    }
    return true;
}

bool wanted(const std::string& name, int argc, char** argv) {
    if (argc <= 1) return true;
    for (int i = 1; i < argc; ++i)
        if (name.find(argv[i]) != std::string::npos) return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<FRAMESCENE> scenes = frameScenes();
    std::stable_sort(scenes.begin(), scenes.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    FRAMEBENCH b;
    std::vector<RESULT> results;
    int failed = 0;
    std::printf("%-26s %9s %10s %10s %8s\n", "screen", "size", "frame us", "memcpy us", "ratio");
    for (const FRAMESCENE& scene : scenes) {
        if (!wanted(scene.name, argc, argv)) continue;
        for (const auto& [w, h] : {std::pair{480, 800}, std::pair{800, 480}}) {
            b.game()->gameResize(w, h);
            double frame = 0, copy = 0;
            if (!measure(b, scene, &frame, &copy)) {
                std::printf("%-26s %4d x %-4d could not be reached\n", scene.name.c_str(), w, h);
                ++failed;
                continue;
            }
            results.push_back({scene.name, w, h, frame * 1e6, frame / copy});
            std::printf("%-26s %4d x %-4d %10.1f %10.1f %7.2fx\n", scene.name.c_str(), w, h, frame * 1e6, copy * 1e6,
                        frame / copy);
            std::fflush(stdout);
        }
    }
    if (!results.empty()) {
        const RESULT& top = *std::max_element(results.begin(), results.end(),
                                              [](const auto& a, const auto& b) { return a.ratio < b.ratio; });
        std::printf("heaviest: %s at %d x %d, %.2f times one back-buffer memcpy (goal: at most 10)\n", top.name.c_str(),
                    top.w, top.h, top.ratio);
    }
    return failed ? 1 : 0;
}
