// The busiest play frame of a minigame: the game on an install folder of its
// own (the sample RES linked in), the minigame loaded and brought into play,
// then frames of its update and the session's render, in 480 x 800 and in
// 800 x 480. Prints each as a ratio to one memcpy of the back buffer, the
// fastest of several batches of each, taken in turns.
#pragma once

#include "engine/canvas.h"
#include "game/game.h"
#include "minigames/session/minigame.h"
#include "platform/headless/headless.h"
#include "shell/shell.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

class MGBENCH {
public:
    // prepare brings the running minigame into its busiest state; it runs
    // again before every frame to keep the minigame from ending.
    using PREPARE = void (*)(GAME* game, MINIGAME* minigame, int frame);

    MGBENCH(i32 id, PREPARE prepare) : id_(id), prepare_(prepare) {
        char tmpl[] = "/tmp/glimbo-bench-mg-XXXXXX";
        if (!mkdtemp(tmpl)) std::abort();
        dir_ = tmpl;
        std::filesystem::create_directory_symlink(std::filesystem::path(GLIMBO_GAME_DIR) / "RES",
                                                  std::filesystem::path(dir_) / "RES");
        sysResetShell();
        hlReset();
        hlSetProgramPath(dir_ + "/glimbo");
        sysCreateGame(480, 800);
        game_ = gameInstance();
        tick(600, [](GAME* g) { return g->iGameState_ == STATE_MENU; });
    }
    ~MGBENCH() {
        sysShutdownGame();
        sysResetShell();
        hlReset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Loads the minigame afresh in this orientation and brings it into play.
    void start(i32 w, i32 h) {
        if (game_->pMgRunning_) {
            game_->mgFree();
            game_->iMinigame_ = MINIGAME_NONE;
            game_->gameRequestState(STATE_MENU);
            tick(100, [](GAME* g) { return g->iGameState_ == STATE_MENU; });
        }
        game_->gameResize(w, h);
        game_->iMinigame_ = id_;
        game_->iMgVariant_ = MG_VARIANT_NORMAL;
        game_->bBoardGame_ = 0;
        game_->iMgIntroSeenMask_ |= 1u << id_;
        game_->gameRequestState(STATE_MINIGAME_LOADING);
        tick(300, [](GAME* g) { return g->iGameState_ == STATE_MINIGAME && g->iMgPhase_ == MG_PHASE_PLAY; });
        if (game_->iMgPhase_ != MG_PHASE_PLAY || !game_->pMgRunning_) {
            std::fprintf(stderr, "bench: minigame %d did not come into play\n", id_);
            std::exit(1);
        }
        game_->iMgStartDelay_ = 0;
        prepare_(game_, game_->pMgRunning_.get(), -1);
    }
    void frame(int n) {
        prepare_(game_, game_->pMgRunning_.get(), n);
        game_->mgUpdate(63);
        game_->mgRender(game_->pScreen_.get());
    }

    int main(int argc, char** argv, const char* name) {
        benchmark::Initialize(&argc, argv);
        for (const auto& [w, h] : {std::pair{480, 800}, std::pair{800, 480}}) {
            start(w, h);
            // Frames and copies in turns, the fastest batch of each: the
            // machine's other work then weighs on both alike.
            std::vector<u16> from(size_t(w) * size_t(h), 7), to(from.size());
            double frame = 1e9, copy = 1e9;
            for (int batch = 0, n = 0; batch < 12; ++batch) {
                frame = std::min(frame, seconds(25, [&](int) { this->frame(n++); }));
                copy = std::min(copy, seconds(200, [&](int) {
                    std::memcpy(to.data(), from.data(), from.size() * 2);
                    benchmark::DoNotOptimize(to.data());
                }));
            }
            std::printf("%s frame %d x %d: %.1f us, %.2f times one back-buffer memcpy (%.1f us)\n", name, w, h,
                        frame * 1e6, frame / copy, copy * 1e6);
        }
        benchmark::Shutdown();
        return 0;
    }

private:
    template <typename D>
    void tick(int most, D done) {
        for (int i = 0; i < most && !done(game_); ++i) {
            hlAdvance(63);
            sysTick();
        }
    }
    template <typename F>
    static double seconds(int n, F f) {
        f(0);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i) f(i);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / n;
    }

    i32 id_;
    PREPARE prepare_;
    std::string dir_;
    GAME* game_ = nullptr;
};
