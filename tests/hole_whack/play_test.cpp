// The hole whack played through the session to its end in each of its
// looks over many seeds, the human idle and the human striking.
#include "tests/support/playthrough.h"

namespace {

// A strike every few frames, walking the keys round the pad.
KEYMASK whacker(int n) { return n % 4 == 0 ? KEYMASK(1) << (1 + (n / 4) % 9) : 0; }

// 30 seconds of play after the countdown and the frozen start.
constexpr int kMaxFrames = 900;

std::vector<PLAYCASE> looks() {
    static const char* const kNames[3][2] = {{"Look0Idle", "Look0Striking"},
                                             {"Look1Idle", "Look1Striking"},
                                             {"Look2Idle", "Look2Striking"}};
    std::vector<PLAYCASE> rows;
    for (i32 look = 0; look < 3; ++look)
        for (bool striking : {false, true})
            rows.push_back({.name = kNames[look][striking], .id = MINIGAME_HOLE_WHACK,
                            .script = striking ? whacker : nullptr, .from = 1, .to = 20, .maxFrames = kMaxFrames,
                            .variant = look, .again = {3, 20}});
    return rows;
}

GLIMBO_PLAY_CASES(HoleWhack, looks());

} // namespace
