// Playing a minigame through the session from its countdown to its end, the
// human idle or scripted, for the "plays to the end" tests of every minigame.
#pragma once

#include "platform/headless/headless.h"
#include "tests/support/mgsession.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <tuple>

class MGPLAYTEST : public MGTEST {
protected:
    struct OUTCOME {
        bool finished = false;           // the results came (or the session was left)
        int frames = 0;                  // frames it took
        std::array<i32, 3> places = {};  // g_aPlaces at the end
        bool permutation() const {
            auto sorted = places;
            std::sort(sorted.begin(), sorted.end());
            return sorted == std::array<i32, 3>{0, 1, 2};
        }
    };
    // Keys the human gives before frame n of play (0 for none).
    using SCRIPT = KEYMASK (*)(int n);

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
            if (g()->iMgPhase_ == MG_PHASE_RESULTS || g()->iMinigame_ == MINIGAME_NONE) {
                out.finished = true;
                break;
            }
            if (g()->iMgPhase_ == MG_PHASE_PLAY && script) {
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
        out.places = {g_aPlaces[0], g_aPlaces[1], g_aPlaces[2]};
        leave();
        return out;
    }
    // Frees the running minigame and goes back to the menus.
    void leave() {
        if (g()->iMinigame_ != MINIGAME_NONE) g()->mgFree();
        g()->iMinigame_ = MINIGAME_NONE;
        g()->gameRequestState(STATE_MENU);
        frames(2);
    }
    // Seeds from..to played to their end (each in a fresh game when fresh
    // is set, for minigames paced by the frame counter), the places a
    // permutation but in an event variant (which goes back to the board
    // without results); the first and the last again, each in a fresh game,
    // end the same in as many frames.
    void playSeedsTheSameAgain(i32 id, SCRIPT script, i32 variant, int maxFrames, bool fresh, u64 from, u64 to) {
        std::map<u64, OUTCOME> first;
        for (u64 seed = from; seed <= to; ++seed) {
            if (fresh) restart();
            const OUTCOME out = playToEnd(id, seed, script, maxFrames, variant);
            ASSERT_TRUE(out.finished) << seed;
            if (variant == MG_VARIANT_NORMAL) {
                EXPECT_TRUE(out.permutation()) << seed;
            }
            first[seed] = out;
        }
        for (u64 seed : {from, to}) {
            restart();
            const OUTCOME again = playToEnd(id, seed, script, maxFrames, variant);
            EXPECT_EQ(again.places, first[seed].places) << seed;
            EXPECT_EQ(again.frames, first[seed].frames) << seed;
        }
    }
    // A fresh game, as for the next test.
    void restart() {
        TearDown();
        SetUp();
    }
};

// A minigame with an event variant played to the end: the variant, the human
// scripted or idle, and the first of ten seeds (two blocks of ten give the
// twenty seeds); instantiate with kVariantPlayCases and variantPlayName.
using VARIANTPLAY = std::tuple<i32, bool, u64>;
class MGVARIANTPLAYTEST : public MGPLAYTEST, public ::testing::WithParamInterface<VARIANTPLAY> {
protected:
    void playVariantSeeds(i32 id, SCRIPT script, bool fresh) {
        const auto [variant, scripted, from] = GetParam();
        playSeedsTheSameAgain(id, scripted ? script : nullptr, variant, 20000, fresh, from, from + 9);
    }
};

inline const auto kVariantPlayCases = ::testing::Combine(::testing::Values(MG_VARIANT_NORMAL, MG_VARIANT_EVENT),
                                                         ::testing::Bool(), ::testing::Values(u64(1), u64(11)));

inline std::string variantPlayName(const ::testing::TestParamInfo<VARIANTPLAY>& info) {
    return std::string(std::get<0>(info.param) ? "Event" : "Normal") + (std::get<1>(info.param) ? "Scripted" : "Idle") +
           "Seeds" + std::to_string(std::get<2>(info.param));
}
