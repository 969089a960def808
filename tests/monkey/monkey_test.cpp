// The monkey: random taps, drags, focus changes and screen turns on the
// headless platform for many frames, with a fixed seed each. It fails on a
// crash or a sanitizer report (the sanitizer build runs it too), on a frame
// that never returns (the test's time limit), and on a save file that the
// next start cannot read.
#include "board/board.h"
#include "frontend/frontend.h"
#include "minigames/session/session.h"
#include "game/save/savefile.h"
#include "tests/support/monkey.h"
#include "tests/support/harness.h"
#include "tests/support/installdir.h"

#include <gtest/gtest.h>


namespace {

class Monkey : public ::testing::TestWithParam<u32> {};

TEST_P(Monkey, RandomInputNeverBreaksTheGameOrItsSave) {
    INSTALLDIR install;
    {
        HARNESS h(install.path());
        hlSeedRandom(GetParam());
        MONKEY m{&h, std::mt19937(GetParam())};
        for (int i = 0; i < 1500 && !h->bQuit_; ++i) m.step();
    }
    std::vector<u8> bytes;
    bool writable = false;
    const std::string save = install.path() + "/save";
    const SAVEFILEREAD read = savReadFile(save, &bytes, &writable);
    ASSERT_NE(read, SAVEFILE_UNREADABLE);
    if (read == SAVEFILE_READ) {
        EXPECT_EQ(bytes.size(), size_t(SAVE_FILE_SIZE));
    }

    // The next start reads that save and runs on.
    HARNESS again(install.path());
    again.tick(60);
    EXPECT_FALSE(again->bQuit_ && again->iGameState_ != STATE_QUIT);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

// Inside a minigame: started as the minigame menu starts it (its
// introduction unseen, so the demo and the instructions come first), then
// random input until the monkey leaves it or the steps run out; in the
// board's event variant where one is asked for.
struct MINIGAMEMONKEY {
    i32 id;
    u32 seed;
    i32 variant = 0;
};

class MinigameMonkey : public ::testing::TestWithParam<MINIGAMEMONKEY> {};

TEST_P(MinigameMonkey, RandomInputInsideAMinigameNeverBreaksIt) {
    INSTALLDIR install;
    HARNESS h(install.path());
    hlSeedRandom(GetParam().seed);
    ASSERT_TRUE(h.tickUntilState(STATE_MENU, 600));
    h->iMinigame_ = GetParam().id;
    h->iMgVariant_ = GetParam().variant;
    h->bBoardGame_ = 0;
    h->gameRequestState(STATE_MINIGAME_LOADING);
    ASSERT_TRUE(h.tickUntilState(STATE_MINIGAME, 100));
    MONKEY m{&h, std::mt19937(GetParam().seed)};
    for (int i = 0; i < 400 && !h->bQuit_ && h->iMinigame_ == GetParam().id; ++i) m.step();
}

INSTANTIATE_TEST_SUITE_P(Minigames, MinigameMonkey,
                         ::testing::Values(MINIGAMEMONKEY{1, 1}, MINIGAMEMONKEY{1, 2}, MINIGAMEMONKEY{2, 1},
                                           MINIGAMEMONKEY{2, 2}, MINIGAMEMONKEY{3, 1}, MINIGAMEMONKEY{3, 2},
                                           MINIGAMEMONKEY{4, 1}, MINIGAMEMONKEY{4, 2}, MINIGAMEMONKEY{5, 1},
                                           MINIGAMEMONKEY{5, 2}, MINIGAMEMONKEY{6, 1}, MINIGAMEMONKEY{6, 2},
                                           MINIGAMEMONKEY{7, 1}, MINIGAMEMONKEY{7, 2, 1}, MINIGAMEMONKEY{8, 1},
                                           MINIGAMEMONKEY{8, 2, 1}, MINIGAMEMONKEY{9, 1},
                                           MINIGAMEMONKEY{9, 2},
                                           MINIGAMEMONKEY{10, 1}, MINIGAMEMONKEY{10, 2, 1}, MINIGAMEMONKEY{10, 3, 2}),
                         [](const auto& info) {
                             return "Minigame" + std::to_string(info.param.id) + "Seed" +
                                    std::to_string(info.param.seed) + (info.param.variant ? "Event" : "");
                         });

// Points far off the screen, past both edges by more than the window's
// 16-bit range, in every screen: no zone, icon, row, drag or minigame reads
// by them (the sanitizer build is the check).
class FarOffMonkey : public ::testing::TestWithParam<i32> {};

TEST_P(FarOffMonkey, PointsFarOffTheScreenAreHarmless) {
    INSTALLDIR install;
    HARNESS h(install.path());
    const u32 seed = u32(8 + GetParam());
    hlSeedRandom(seed);
    MONKEY m{&h, std::mt19937(seed)};
    m.offScreen = 70000;
    if (GetParam() == -2) {
        for (int i = 0; i < 1500 && !h->bQuit_; ++i) m.step();
        return;
    }
    // Back into the board game or the minigame whenever the monkey has left
    // it for the menus, so that the board's rounds and the minigame's play
    // come, not only its first screens.
    const bool board = GetParam() == -1;
    int played = 0;
    for (int i = 0; i < (board ? 1500 : 900) && !h->bQuit_; ++i) {
        const bool running = h->iFlags_ == (GAME_FLAG_RUNNING | GAME_FLAG_LOADED); // not paused
        if (h->iGameState_ == STATE_MENU && !h->frontend().bMenuInGame_ && running) {
            if (board) {
                h->bStoryMode_ = 0;
                h->iStartBoard_ = 0;
                h->bNewGame_ = 1;
                h->iBoardReturn_ = BOARD_RETURN_NONE;
                h->gameRequestState(STATE_BOARD_LOADING);
                ASSERT_TRUE(h.tickUntilState(STATE_BOARD, 100));
            } else {
                h->iMinigame_ = GetParam();
                h->bBoardGame_ = 0;
                h->gameRequestState(STATE_MINIGAME_LOADING);
                ASSERT_TRUE(h.tickUntilState(STATE_MINIGAME, 100));
            }
        }
        m.step();
        if (board ? h->iGameState_ == STATE_BOARD && h->board().iBoardPhase_ == BOARD_PHASE_DICE
                  : h->iGameState_ == STATE_MINIGAME && h->session().iMgPhase_ == MG_PHASE_PLAY)
            ++played;
    }
    EXPECT_GT(played, 0); // the board's dice, a minigame's play: past the first screens
}

// -2: the whole game from its start; -1: a board game; else that minigame.
INSTANTIATE_TEST_SUITE_P(Screens, FarOffMonkey, ::testing::Range(-2, 11));

} // namespace
