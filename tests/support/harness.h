// The headless game harness: a fresh game object per test, made the way the
// shell makes it, on the headless platform with its fake clock. Tests step
// frames through the shell's tick (limiter, frame, paint), send stylus events
// between frames as the window would, and read the back buffer back.
#pragma once

#include "engine/types.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "tests/support/recording.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class INSTALLDIR;

// The install folder of the build (the executable's folder with its RES).
std::string harnessGameDir();

class HARNESS {
public:
    // Resets the headless platform and the shell; makes the game for 480 x
    // 800, initialised, with the program in the install folder given, or in
    // a temporary one of its own whose RES is the sample data's (so no two
    // tests, and no test and the played game, share a save file).
    explicit HARNESS(const std::string& installDir = std::string());
    ~HARNESS();
    HARNESS(const HARNESS&) = delete;
    HARNESS& operator=(const HARNESS&) = delete;

    GAME* game() const { return gameInstance(); }
    GAME* operator->() const { return gameInstance(); }

    // n shell ticks, each after ms of the fake clock (the limiter waits for
    // the rest of 63 ms by itself).
    void tick(int n = 1, u32 ms = 63);
    // What a tick runs after its step of the clock: the shell's tick, or
    // this step in its place (the frame benchmark times the game's frame in
    // it); an empty one puts the shell's tick back.
    void setTickStep(std::function<void()> step) { fnTickStep_ = std::move(step); }
    // The most fsyncs of files that one tick made (one per replacement of
    // the save file).
    u64 mostFileSyncsInATick() const { return qwMostFileSyncs_; }
    // One tick whose limiter waits the whole 63 ms, a stylus event (a down, a
    // move or an up) arriving half way through the wait, as a press made while
    // the last picture is on the screen does: the tick's own pump takes it
    // from the platform's queue.
    void tickWithTouchInTheWait(PLATEVENTTYPE type, i32 x, i32 y);
    // Ticks until the state is reached, at most maxTicks; true when reached.
    bool tickUntilState(i32 state, int maxTicks = 1000);

    // Stylus events, handled at once as between two frames.
    void down(i32 x, i32 y);
    void move(i32 x, i32 y);
    void up(i32 x, i32 y);
    void tap(i32 x, i32 y) { down(x, y); up(x, y); }
    void focusLost();
    void focusGained();
    // Turns the device to a screen of w x h: the platform's new size and its
    // activation, handled at once as between two frames.
    void turn(i32 w, i32 h);

    // What this game was driven with so far, and how it stands now (its
    // save file's bytes, the hash of the last picture shown): a test that
    // plays by input only can be replayed from it (tests/support/recording.h).
    const RECORDING& recording() const { return aRecording_; }
    GAMEEND end() const;
    // Sends one recorded event as its own input method does.
    void send(const RECEVENT& ev);

    // A tap at the centre of a zone of the current layout, after the input
    // block of a screen that has just come up, then two ticks; false when
    // there is no such zone in use.
    bool tapZone(i32 slot);
    // The row of the current list menu that shows the item word, or -1.
    i32 menuRowOf(i32 word) const;

    // The back buffer's pixel (RGB565), and the whole buffer row by row.
    u16 pixel(i32 x, i32 y) const;
    std::vector<u16> backBuffer() const;
    // True when every pixel of the back buffer has this colour.
    bool allPixels(u16 colour) const;
    // Writes the back buffer as a PNG file to shots/<name>.png in the build
    // folder, to be looked at; returns its path ("" when it cannot be written).
    std::string savePng(const std::string& name) const;

private:
    void record(RECKIND kind, i32 x, i32 y, u64 seed = 0);

    std::unique_ptr<INSTALLDIR> pOwnInstall_;
    std::string sDir_;
    RECORDING aRecording_;
    u64 qwSeedSeen_ = 1;
    u64 qwMostFileSyncs_ = 0;
    std::function<void()> fnTickStep_;
};
