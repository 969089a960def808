// The screens of the frame benchmark (bench_frames): each scene brings the
// game on the headless platform to a screen and plays whole game frames
// there, each one timed in the thread's CPU time beside one memcpy of the
// back buffer timed right after it. A scene file in bench/frames/ registers
// itself with GLIMBO_FRAME_SCENE, or, for a minigame, with
// GLIMBO_MINIGAME_FRAME and the function that keeps its play at its busiest.
#pragma once

#include "game/game.h"
#include "minigames/session/minigame.h"
#include "tests/support/harness.h"
#include "tests/support/installdir.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// One timed frame: its thread CPU time in memcpys of the back buffer, its
// wall time, the fsyncs made during it (of files, and of folders) and the
// file reads (pack entries, pictures, sounds, texts, the save).
struct FRAMESAMPLE {
    double ratio = 0;
    double wallMs = 0;
    int fsyncs = 0;
    int folderFsyncs = 0;
    int reads = 0;
};

// What a frame began in: the game's state and the screen it showed.
struct FRAMESTART {
    i32 state = 0, nextState = 0, menu = 0;
    i32 boardPhase = 0, diceVariant = 0;
    i32 minigame = 0, mgPhase = 0;
};
FRAMESTART frameStart(const GAME* g);

// Names the screen a frame counts for, from what it began in, the game
// after it and the sample.
using FRAMESCREEN = std::function<std::string(const FRAMESTART& start, const GAME* g, const FRAMESAMPLE& s)>;
// The board game's screens (bench/frames/board.cpp): its phases, the round
// start that hands over to a menu, the board's end, its saving and loading
// frames and its minigames.
std::string boardScreen(const FRAMESTART& start, const GAME* g, const FRAMESAMPLE& s);
// The name a menu's frames are counted under.
std::string menuName(i32 menu);

// The item words of a question's two rows.
constexpr i32 QUESTION_YES = 3, QUESTION_NO = 4;

// The game the scenes share: an install folder of its own (the sample RES,
// a save with the language chosen and every minigame unlocked), started and
// brought to the main menu. Every tick of its harness runs the game's frame
// timed.
class FRAMEBENCH {
public:
    FRAMEBENCH();
    GAME* game() const { return harness_->game(); }
    HARNESS& harness() { return *harness_; }

    // One whole frame of the game after 63 ms (the input sent before it is
    // taken at its end, as the shell does), timed.
    FRAMESAMPLE frame();
    // A timed frame counted for a screen of the current scene; a frame that
    // saves is counted apart, as the screen's saving frames, and one that
    // reads a file as the screen's frames reading files.
    void frame(const std::string& screen) { record(screen, frame()); }
    void record(const std::string& screen, const FRAMESAMPLE& sample);
    // Every tick of the harness from now on (a scripted human's too) is
    // counted for the screen that screen names (none for an empty name); an
    // empty function counts none.
    void countTicks(FRAMESCREEN screen) { fnScreen_ = std::move(screen); }
    // Every tick from now on that ends in one of these menus is counted
    // under its name (menuName), one that ends in a transition into one as
    // "menu transitions"; the others count none.
    void countMenus(std::vector<i32> menus);
    // The samples of every screen since the last call, emptied.
    std::map<std::string, std::vector<FRAMESAMPLE>> takeSamples() { return std::move(samples_); }

    // A scene in a game of its own, made for it at the current screen size:
    // a fresh install folder without a save (a first start), a working
    // directory holding this cheat file. The shared game is made afresh
    // after it.
    bool apart(const char* cheats, const std::function<bool()>& play);

    // A tap on a zone of the current screen, sent before the next frame;
    // false when the zone is not there or input is still blocked.
    bool tapZone(i32 slot);

    // The menus again: whatever runs is left the way the tests leave it.
    bool toMainMenu();
    // A list menu from the main menu, by the words chosen on the way.
    bool toMenu(std::initializer_list<i32> words, i32 menu);
    // From the menu shown, the item word chosen and the next menu waited
    // for until it takes input.
    bool enter(i32 word, i32 menu);
    // The page shown read for frames as a player reads it: at rest, dragged
    // up over its drag area (zone 0) and let go while moving, at rest again.
    void read(int frames);
    // The pause key of the board or minigame shown (zone 0), and the pause
    // menu waited for.
    bool pause();
    // A minigame of the minigame menu loaded, in its instructions.
    bool startMinigame(i32 id);
    // A new single-board game on this board, shown.
    bool startBoard(i32 board);

private:
    // A game made in the install folder, turned to w x h.
    void start(const std::string& dir, i32 w, i32 h);
    // The shared game made afresh and brought to the main menu.
    void startShared(i32 w, i32 h);
    // The harness's tick: the game's frame timed, then its input.
    void timedTick();

    WORKDIR work_;
    INSTALLDIR install_;
    std::unique_ptr<HARNESS> harness_;
    std::vector<u8> copy_;
    FRAMESAMPLE last_;
    FRAMESCREEN fnScreen_;
    std::map<std::string, std::vector<FRAMESAMPLE>> samples_;
};

struct FRAMESCENE {
    i32 order;          // menus, then the minigames by id, the board
    std::string name;
    // Plays the scene's frames in the current screen size, counting them
    // under its screens' names; false when it could not be reached.
    bool (*run)(FRAMEBENCH& b);
};

std::vector<FRAMESCENE>& frameScenes();

struct FRAMESCENEADD {
    explicit FRAMESCENEADD(FRAMESCENE scene) { frameScenes().push_back(std::move(scene)); }
};

#define GLIMBO_FRAME_CONCAT2(a, b) a##b
#define GLIMBO_FRAME_CONCAT(a, b) GLIMBO_FRAME_CONCAT2(a, b)
#define GLIMBO_FRAME_SCENE(...) \
    static const FRAMESCENEADD GLIMBO_FRAME_CONCAT(frameScene, __LINE__){FRAMESCENE{__VA_ARGS__}};

// A minigame from its instructions through its play to its results, in
// whole frames: busy(game, minigame, frame) brings the play into its
// busiest state before each play frame (frame -1 once when play begins) and
// keeps it from ending; it returns false when the minigame must start
// afresh after this frame.
using MGBUSY = bool (*)(GAME* game, MINIGAME* minigame, int frame);
bool minigameRun(FRAMEBENCH& b, i32 id, const char* name, MGBUSY busy);

#define GLIMBO_MINIGAME_FRAME(id, name, busy) \
    GLIMBO_FRAME_SCENE(100 + (id), name, [](FRAMEBENCH& b) { return minigameRun(b, (id), (name), (busy)); })
