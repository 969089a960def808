// The screens of the frame benchmark (bench_frames): each a scene that brings
// the game on the headless platform to a screen and draws its busiest
// frames there. A scene file in bench/frames/ registers itself with
// GLIMBO_FRAME_SCENE, or, for a minigame, with GLIMBO_MINIGAME_FRAME and the
// function that keeps it in its busiest state.
#pragma once

#include "game/game.h"
#include "minigames/session/minigame.h"
#include "tests/support/harness.h"
#include "tests/support/installdir.h"

#include <memory>
#include <string>
#include <vector>

// The game the scenes share: an install folder of its own (the sample RES,
// a save with the language chosen and every minigame unlocked), started and
// brought to the main menu.
class FRAMEBENCH {
public:
    FRAMEBENCH();
    GAME* game() const { return harness_->game(); }
    HARNESS& harness() { return *harness_; }

    // One whole frame of the game (update and render), after 63 ms.
    void gameFrame();
    // The menus again: whatever runs is left the way the tests leave it.
    bool toMainMenu();
    // A list menu from the main menu, by the words chosen on the way.
    bool toMenu(std::initializer_list<i32> words, i32 menu);
    // A minigame of the minigame menu in play (its introduction seen).
    bool startMinigame(i32 id);
    // A new single-board game on this board, shown.
    bool startBoard(i32 board);

private:
    WORKDIR work_;
    INSTALLDIR install_;
    std::unique_ptr<HARNESS> harness_;
};

struct FRAMESCENE {
    i32 order;          // menus, then the minigames by id, results, the board
    std::string name;
    // Brings the game to the screen in the current screen size; false when
    // it cannot be reached.
    bool (*enter)(FRAMEBENCH& b);
    // One timed frame; false when the screen has ended and must be entered
    // again before the next one (not timed).
    bool (*frame)(FRAMEBENCH& b, int n);
};

std::vector<FRAMESCENE>& frameScenes();

struct FRAMESCENEADD {
    explicit FRAMESCENEADD(FRAMESCENE scene) { frameScenes().push_back(std::move(scene)); }
};

#define GLIMBO_FRAME_CONCAT2(a, b) a##b
#define GLIMBO_FRAME_CONCAT(a, b) GLIMBO_FRAME_CONCAT2(a, b)
#define GLIMBO_FRAME_SCENE(...) \
    static const FRAMESCENEADD GLIMBO_FRAME_CONCAT(frameScene, __LINE__){FRAMESCENE{__VA_ARGS__}};

// A minigame's busiest play frame: busy(game, minigame, frame) brings it
// into its busiest state before every frame (frame -1 once after it came
// into play) and keeps it from ending; it returns false when the minigame
// must start afresh after this frame. The frame is busy plus the session's
// update and render.
using MGBUSY = bool (*)(GAME* game, MINIGAME* minigame, int frame);
bool minigameFrame(FRAMEBENCH& b, i32 id, MGBUSY busy, int n);
bool minigameEnter(FRAMEBENCH& b, i32 id, MGBUSY busy);

#define GLIMBO_MINIGAME_FRAME(id, name, busy)                                                       \
    GLIMBO_FRAME_SCENE(100 + (id), name, [](FRAMEBENCH& b) { return minigameEnter(b, (id), (busy)); }, \
                       [](FRAMEBENCH& b, int n) { return minigameFrame(b, (id), (busy), n); })
