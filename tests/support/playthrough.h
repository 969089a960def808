// Playing a minigame through the session from its countdown to its end, the
// human idle or scripted, for the "plays to the end" tests of every minigame.
#pragma once

#include "minigames/session/session.h"
#include "platform/headless/headless.h"
#include "tests/support/mgsession.h"

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// Keys the human gives before frame n of play (0 for none).
using PLAYSCRIPT = KEYMASK (*)(int n);

class MGPLAYTEST : public MGTEST {
protected:
    struct OUTCOME {
        bool finished = false;           // the results came (or the session was left)
        int frames = 0;                  // frames it took
        std::array<i32, 3> places = {};  // g()->g_aPlaces at the end
        bool permutation() const {
            auto sorted = places;
            std::sort(sorted.begin(), sorted.end());
            return sorted == std::array<i32, 3>{0, 1, 2};
        }
    };
    using SCRIPT = PLAYSCRIPT;

    // Seeds the random source, enters the minigame (variant as given) and
    // plays it for at most maxFrames, then leaves it again. With hold, the
    // script's keys are held down until it gives others (0 lets go).
    OUTCOME playToEnd(i32 id, u64 seed, SCRIPT script, int maxFrames, i32 variant = MG_VARIANT_NORMAL,
                      bool hold = false) {
        hlSeedRandom(seed);
        enter(id, variant);
        OUTCOME out;
        int play = 0;
        KEYMASK held = 0;
        for (; out.frames < maxFrames; ++out.frames) {
            if (g()->session().iMgPhase_ == MG_PHASE_RESULTS || g()->iMinigame_ == MINIGAME_NONE) {
                out.finished = true;
                break;
            }
            if (g()->session().iMgPhase_ == MG_PHASE_PLAY && script) {
                const KEYMASK keys = script(play++);
                if (!hold) {
                    if (keys) press(keys);
                } else if (keys != held) {
                    g()->inpReleaseKeys(held);
                    g()->inpHoldKeys(keys);
                    held = keys;
                }
            }
            frames(1);
        }
        g()->inpReleaseKeys(held);
        out.places = {g()->g_aPlaces[0], g()->g_aPlaces[1], g()->g_aPlaces[2]};
        leave();
        return out;
    }
    // Frees the running minigame and goes back to the menus.
    void leave() {
        if (g()->iMinigame_ != MINIGAME_NONE) g()->session().mgFree();
        g()->iMinigame_ = MINIGAME_NONE;
        g()->gameRequestState(STATE_MENU);
        frames(2);
    }
    // A fresh game, as for the next test.
    void restart() {
        TearDown();
        SetUp();
    }
};

// One row of the table of play-throughs: a minigame played to its end over
// a block of seeds with one human script (none: idle). A minigame's folder
// gives its rows with GLIMBO_PLAY_CASES.
struct PLAYCASE {
    const char* name;                 // the row's part of the test name
    i32 id = 0;
    PLAYSCRIPT script = nullptr;
    u64 from = 1, to = 1;             // the seeds
    int maxFrames = 0;
    i32 variant = MG_VARIANT_NORMAL;  // the variant, or the boss's look
    bool hold = false;                // the script's keys are held down
    bool fresh = false;               // each seed in a fresh game (minigames paced by the frame counter)
    bool permutation = true;          // the places are a permutation (not in an event variant)
    bool humanLast = false;           // the human ends last
    std::vector<u64> again = {};      // seeds of the block played again after it, ending the same
    bool againFresh = false;          // each of them in a fresh game (else in the same one)
};

inline void PrintTo(const PLAYCASE& c, std::ostream* os) { *os << c.name << " seeds " << c.from << ".." << c.to; }

// The rows cut into blocks of at most block seeds, one test each.
inline std::vector<PLAYCASE> playBlocks(std::vector<PLAYCASE> rows, u64 block) {
    std::vector<PLAYCASE> out;
    for (const PLAYCASE& row : rows)
        for (u64 from = row.from; from <= row.to; from += block) {
            PLAYCASE c = row;
            c.from = from;
            c.to = std::min(row.to, from + block - 1);
            out.push_back(c);
        }
    return out;
}

inline std::string playCaseName(const ::testing::TestParamInfo<PLAYCASE>& info) {
    return std::string(info.param.name) + "Seeds" + std::to_string(info.param.from);
}

class MGPLAYCASES : public MGPLAYTEST, public ::testing::WithParamInterface<PLAYCASE> {
protected:
    void playCase() {
        const PLAYCASE& c = GetParam();
        std::map<u64, OUTCOME> first;
        for (u64 seed = c.from; seed <= c.to; ++seed) {
            if (c.fresh) restart();
            const OUTCOME out = playToEnd(c.id, seed, c.script, c.maxFrames, c.variant, c.hold);
            ASSERT_TRUE(out.finished) << seed << " after " << out.frames << " frames";
            if (c.permutation) {
                EXPECT_TRUE(out.permutation()) << seed;
            }
            if (c.humanLast) {
                EXPECT_EQ(out.places[2], 0) << seed;
            }
            first[seed] = out;
        }
        for (u64 seed : c.again) {
            if (seed < c.from || seed > c.to) continue;
            if (c.againFresh) restart();
            const OUTCOME again = playToEnd(c.id, seed, c.script, c.maxFrames, c.variant, c.hold);
            EXPECT_EQ(again.places, first[seed].places) << seed;
            EXPECT_EQ(again.frames, first[seed].frames) << seed;
        }
    }
};

// A minigame with an event variant: both variants, the human idle and
// scripted, twenty seeds in blocks of ten, the first and the last of each
// block again in a fresh game.
inline std::vector<PLAYCASE> variantPlayCases(i32 id, PLAYSCRIPT script, bool fresh) {
    std::vector<PLAYCASE> rows;
    for (i32 variant : {MG_VARIANT_NORMAL, MG_VARIANT_EVENT})
        for (bool scripted : {false, true})
            rows.push_back({.name = variant == MG_VARIANT_EVENT ? (scripted ? "EventScripted" : "EventIdle")
                                                               : (scripted ? "NormalScripted" : "NormalIdle"),
                            .id = id,
                            .script = scripted ? script : nullptr,
                            .from = 1,
                            .to = 20,
                            .maxFrames = 20000,
                            .variant = variant,
                            .fresh = fresh,
                            .permutation = variant == MG_VARIANT_NORMAL,
                            .again = {1, 10, 11, 20},
                            .againFresh = true});
    return playBlocks(rows, 10);
}

// A minigame folder's rows of the table: GLIMBO_PLAY_CASES(Name, cases), the
// cases a std::vector<PLAYCASE> (see playBlocks).
#define GLIMBO_PLAY_CASES(name, cases)                          \
    TEST_P(MGPLAYCASES, PlaysToTheEndTheSameForTheSameSeed) { playCase(); } \
    INSTANTIATE_TEST_SUITE_P(name, MGPLAYCASES, ::testing::ValuesIn(cases), playCaseName)
