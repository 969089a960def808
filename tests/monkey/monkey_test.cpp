// The monkey: random taps, drags, focus changes and screen turns on the
// headless platform for many frames, with a fixed seed each. It fails on a
// crash or a sanitizer report (the sanitizer build runs it too), on a frame
// that never returns (the test's time limit), and on a save file that the
// next start cannot read.
#include "game/save/savefile.h"
#include "tests/support/harness.h"
#include "tests/support/installdir.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct MONKEY {
    HARNESS* h;
    std::mt19937 rng;

    i32 coin(i32 n) { return static_cast<i32>(rng() % static_cast<u32>(n)); }

    // A point on a zone of the current screen when there is one (so the
    // monkey walks the menus), else anywhere, sometimes off the screen.
    void pick(i32* x, i32* y) {
        GAME* g = h->game();
        const i32 zones = g->iTouchZoneCount_;
        if (zones > 0 && coin(4) != 0) {
            const TOUCHZONE* z = g->tchZone(coin(zones));
            if (z && z->iKind_ != TOUCH_ZONE_OFF && z->iW_ > 0 && z->iH_ > 0) {
                *x = z->iX_ + coin(z->iW_);
                *y = z->iY_ + coin(z->iH_);
                return;
            }
        }
        *x = coin(g->iScreenW_ + 40) - 20;
        *y = coin(g->iScreenH_ + 40) - 20;
    }

    void step() {
        i32 x = 0, y = 0;
        switch (coin(20)) {
        case 0: { // a drag over a few frames
            pick(&x, &y);
            h->down(x, y);
            for (int i = 0, n = 1 + coin(6); i < n; ++i) {
                h->tick();
                h->move(x + coin(121) - 60, y + coin(201) - 100);
            }
            h->up(x, y);
            break;
        }
        case 1: // focus lost and regained
            h->focusLost();
            h->tick(1 + coin(3));
            h->focusGained();
            break;
        case 2: { // the device turned
            GAME* g = h->game();
            if (coin(4) == 0) {
                hlSetScreenSize(g->iScreenH_, g->iScreenW_);
                PLATEVENT ev{PLATEV_ACTIVATE, 0, 0};
                hlPushEvent(ev);
            }
            break;
        }
        case 3: // nothing for a while
            h->tick(coin(40));
            break;
        default:
            pick(&x, &y);
            h->tap(x, y);
            break;
        }
        h->tick(1 + coin(4));
    }
};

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
// random input until the monkey leaves it or the steps run out.
struct MINIGAMEMONKEY {
    i32 id;
    u32 seed;
};

class MinigameMonkey : public ::testing::TestWithParam<MINIGAMEMONKEY> {};

TEST_P(MinigameMonkey, RandomInputInsideAMinigameNeverBreaksIt) {
    INSTALLDIR install;
    HARNESS h(install.path());
    hlSeedRandom(GetParam().seed);
    ASSERT_TRUE(h.tickUntilState(STATE_MENU, 600));
    h->iMinigame_ = GetParam().id;
    h->iMgVariant_ = 0;
    h->bBoardGame_ = 0;
    h->gameRequestState(STATE_MINIGAME_LOADING);
    ASSERT_TRUE(h.tickUntilState(STATE_MINIGAME, 100));
    MONKEY m{&h, std::mt19937(GetParam().seed)};
    for (int i = 0; i < 400 && !h->bQuit_ && h->iMinigame_ == GetParam().id; ++i) m.step();
}

INSTANTIATE_TEST_SUITE_P(Minigames, MinigameMonkey,
                         ::testing::Values(MINIGAMEMONKEY{3, 1}, MINIGAMEMONKEY{3, 2}, MINIGAMEMONKEY{4, 1},
                                           MINIGAMEMONKEY{4, 2}),
                         [](const auto& info) {
                             return "Minigame" + std::to_string(info.param.id) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

} // namespace
