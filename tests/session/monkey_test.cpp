// The monkey in the minigame session: from a save with every minigame
// unlocked it walks the menus and, now and then, is put straight into
// minigame 0 (free play, a board game, the event variant, with or without
// its intro) where its random taps, drags, focus changes and turns play.
// No crash or sanitizer report, play is reached, and the save it leaves
// loads again.
#include "frontend/frontend.h"
#include "minigames/session/session.h"
#include "game/save/savefile.h"
#include "tests/support/harness.h"
#include "tests/support/installdir.h"
#include "tests/support/monkey.h"
#include "tools/writers/savefile.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class MINIGAMEMONKEY : public ::testing::TestWithParam<u32> {};

TEST_P(MINIGAMEMONKEY, RandomInputInTheSessionNeverBreaksTheGameOrItsSave) {
    WORKDIR work;
    INSTALLDIR install;
    {
        const std::vector<u8> bytes = writeUnlockedSaveFile();
        std::ofstream(install.path() + "/save", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    int playFrames = 0;
    {
        HARNESS h(install.path());
        hlSeedRandom(GetParam());
        MONKEY m{&h, std::mt19937(GetParam())};
        for (int i = 0; i < 1200 && !h->bQuit_; ++i) {
            GAME* g = h.game();
            // Not over a paused game: a player starts minigames from the menus.
            if (g->iGameState_ == STATE_MENU && g->iNextGameState_ == STATE_MENU && !g->frontend().bMenuInGame_ && m.coin(8) == 0) {
                const int how = m.coin(4);
                g->iMinigame_ = MINIGAME_ROW_DROP;
                g->iMgVariant_ = how == 2 ? MG_VARIANT_EVENT : MG_VARIANT_NORMAL;
                g->bBoardGame_ = how >= 1 ? 1 : 0;
                if (how == 3) g->iMgIntroSeenMask_ &= ~1u;
                else g->iMgIntroSeenMask_ |= 1u;
                g->gameRequestState(STATE_MINIGAME_LOADING);
                // Hands off through the loading and the countdown.
                h.tick(80);
            }
            m.step();
            if (h->iGameState_ == STATE_MINIGAME && (h->session().iMgPhase_ == MG_PHASE_PLAY || h->session().iMgPhase_ == MG_PHASE_DEMO))
                ++playFrames;
        }
    }
    EXPECT_GT(playFrames, 0);
    std::vector<u8> bytes;
    bool writable = false;
    ASSERT_NE(savReadFile(install.path() + "/save", &bytes, &writable), SAVEFILE_UNREADABLE);
    HARNESS again(install.path());
    again.tick(60);
    EXPECT_FALSE(again->bQuit_ && again->iGameState_ != STATE_QUIT);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MINIGAMEMONKEY, ::testing::Values(11u, 12u, 13u, 14u));

} // namespace
