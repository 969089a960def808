// One minigame played through the session from the countdown to its end:
// the results, or (in an event variant) the session gone back to the board.
// The human is idle, or presses the keys of a script in turn.
#pragma once

#include "tests/minigames/fixture.h"

#include <array>
#include <span>

struct MGOUTCOME {
    bool ended = false;
    int frames = 0;
    std::array<i32, 3> places = {};
    i32 clock = 0;
};

// The fixture of play-to-the-end tests: play() seeds the random source,
// enters minigame id in a variant (intro seen) and plays at most maxFrames
// frames. With keys, one of them (in turn, from the seed's) is pressed every
// 'every' frames, or with hold held until the next one.
class MGPLAYTEST : public MGTEST {
protected:
    MGOUTCOME play(u64 seed, i32 id, i32 variant, std::span<const KEYMASK> keys, int maxFrames, bool hold = false,
                   int every = 4) {
        hlSeedRandom(seed);
        enter(id, variant);
        MGOUTCOME o;
        if (!untilPlay()) return o;
        auto over = [this] { return g()->iMinigame_ == MINIGAME_NONE || g()->iMgPhase_ == MG_PHASE_RESULTS; };
        KEYMASK held = 0;
        for (; o.frames < maxFrames && !over(); ++o.frames) {
            if (!keys.empty() && o.frames % every == 0) {
                const KEYMASK key = keys[(size_t(o.frames / every) + seed) % keys.size()];
                if (hold) {
                    g()->inpReleaseKeys(held);
                    g()->inpHoldKeys(key);
                    held = key;
                } else {
                    press(key);
                }
            }
            frames(1);
        }
        o.ended = over();
        o.places = {g_aPlaces[0], g_aPlaces[1], g_aPlaces[2]};
        o.clock = g()->iMgTimeLeft_;
        return o;
    }
    // A fresh game, as for the next test.
    void restart() {
        TearDown();
        SetUp();
    }
};
