// A game as its inputs: the seed, the save file the install folder starts
// with, and every stylus, focus and screen event by the frame it came
// before, with the clock's step of every frame. HARNESS records what it is
// driven with, so any test that plays through HARNESS's input (taps, drags,
// turns, ticks) is a recording, and replayRecording plays it again on a
// fresh install folder. What a test sets in the game directly (members,
// requested states, queued random values) is not input and is not recorded:
// a test meant to be replayed plays by input only.
#pragma once

#include "engine/types.h"

#include <string>
#include <vector>

enum RECKIND : i32 {
    REC_TOUCH_DOWN,
    REC_TOUCH_MOVE,
    REC_TOUCH_UP,
    REC_FOCUS_LOST,
    REC_FOCUS_GAINED,
    REC_TURN, // the screen turned to x by y
    REC_SEED, // the random source seeded afresh with seed
};

struct RECEVENT {
    u32 frame = 0; // sent before this frame (0: before the first)
    RECKIND kind = REC_TOUCH_DOWN;
    i32 x = 0;
    i32 y = 0;
    u64 seed = 0;
    bool operator==(const RECEVENT&) const = default;
};

struct RECORDING {
    u64 seed = 1;                // the random source's seed at the first frame
    std::vector<u8> startSave;   // the install folder's save at the start (empty: none)
    std::vector<RECEVENT> events;
    std::vector<u32> frameMs;    // the fake clock's step before every frame
    bool operator==(const RECORDING&) const = default;
};

// How a game ended: its save file's bytes and the hash of the last picture
// shown.
struct GAMEEND {
    std::vector<u8> save;
    u64 frameHash = 0;
    size_t frames = 0;
    bool operator==(const GAMEEND&) const = default;
};

// FNV-1a over the pixels of a picture.
u64 recPictureHash(const std::vector<u16>& pixels);

// Plays the recording on a fresh install folder of its own (the sample
// RES, the recorded start save) and returns how it ended; *again, when
// given, receives the replay's own recording. With fewDrawn only the last
// frame and those that the saved-game fuzzer draws (fuzz/fuzz_drawing.h)
// are drawn: the others run their logic alone.
GAMEEND replayRecording(const RECORDING& rec, RECORDING* again = nullptr, bool fewDrawn = false);
// Replays the recording that many times in a row and expects each replay to
// be driven as the recording was and to end as the recorded game did (a
// test failure names the replay that differed).
void expectReplaysEndTheSame(const RECORDING& rec, const GAMEEND& recorded, int times);
