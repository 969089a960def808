// Minigame 0 played as a user plays it, from a save that has it unlocked:
// the main menu, the minigame menu, the demo, the instructions, the
// countdown, play with taps until the human is out, a turn of the device
// during play that shows the rotate notice, the results and back to the
// minigame menu; in portrait and in landscape. Each phase is written to
// shots/ to be looked at.
#include "tests/support/harness.h"
#include "tests/support/installdir.h"

#include "minigames/row_drop/row_drop.h"
#include "platform/headless/headless.h"
#include "tools/writers/savefile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

struct SCREEN {
    const char* name;
    i32 w, h;
};

// The sample's save with every minigame unlocked, their intros unseen.
void writeUnlockedSave(const std::string& dir) {
    const std::vector<u8> bytes = writeUnlockedSaveFile();
    std::ofstream(dir + "/save", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class PLAYER {
public:
    PLAYER(HARNESS* h, const char* screen) : h_(h), screen_(screen) {}
    GAME* g() const { return h_->game(); }
    bool untilMenu(i32 menu, int n = 400) {
        for (int i = 0; i < n; ++i) {
            if (g()->iGameState_ == STATE_MENU && g()->iNextGameState_ == STATE_MENU && g()->iMenu_ == menu) return true;
            h_->tick();
        }
        return false;
    }
    bool until(bool (*done)(GAME*), int n) {
        for (int i = 0; i < n && !done(g()); ++i) h_->tick();
        return done(g());
    }
    void choose(i32 word) {
        const i32 row = h_->menuRowOf(word);
        ASSERT_GE(row, 0) << "word " << word;
        ASSERT_TRUE(h_->tapZone(row));
    }
    void turn(i32 w, i32 h) {
        hlSetScreenSize(w, h);
        hlPushEvent(PLATEVENT{PLATEV_ACTIVATE, 0, 0});
        h_->tick();
    }
    void shot(const char* phase) { h_->savePng(std::string("scenario_mg0_") + screen_ + "_" + phase); }

private:
    HARNESS* h_;
    const char* screen_;
};

bool inPhase(GAME* g, i32 phase) { return g->iGameState_ == STATE_MINIGAME && g->iMgPhase_ == phase; }

} // namespace

class SCENARIO : public ::testing::TestWithParam<SCREEN> {};

TEST_P(SCENARIO, FromTheMenusThroughRowDropAndBack) {
    const SCREEN& screen = GetParam();
    WORKDIR work;
    INSTALLDIR install;
    writeUnlockedSave(install.path());
    HARNESS h(install.path());
    hlSeedRandom(7);
    PLAYER user(&h, screen.name);
    GAME* g = h.game();
    if (screen.w != g->iScreenW_) user.turn(screen.w, screen.h);

    // Start-up: language, sound, splash, title.
    ASSERT_TRUE(user.untilMenu(MENU_LANGUAGE));
    user.choose(2);
    ASSERT_TRUE(user.untilMenu(MENU_SOUND));
    user.choose(3);
    ASSERT_TRUE(h.tickUntilState(STATE_TITLE, 200));
    h.tick(25);
    h.tap(g->iScreenW_ / 2, g->iScreenH_ / 2);
    ASSERT_TRUE(user.untilMenu(MENU_MAIN));
    ASSERT_TRUE(g->mgIsUnlocked(MINIGAME_ROW_DROP, 0));

    // Play, minigames, row drop.
    user.choose(2);
    ASSERT_TRUE(user.untilMenu(MENU_GAME_MODE));
    user.choose(4);
    ASSERT_TRUE(user.untilMenu(MENU_MINIGAME_SELECT));
    user.shot("menu");
    user.choose(2);
    ASSERT_TRUE(user.until([](GAME* game) { return inPhase(game, MG_PHASE_DEMO); }, 60));
    EXPECT_EQ(g->bBoardGame_, 0);
    h.tick(30);
    user.shot("demo");

    // The demo hands over to the instructions; two taps on the confirm zone.
    ASSERT_TRUE(user.until([](GAME* game) { return inPhase(game, MG_PHASE_INSTRUCTIONS); }, 200));
    h.tick(8);
    user.shot("instructions");
    ASSERT_TRUE(h.tapZone(1));
    if (g->iMgPhase_ == MG_PHASE_INSTRUCTIONS) {
        ASSERT_TRUE(h.tapZone(1));
    }
    ASSERT_TRUE(user.until([](GAME* game) { return inPhase(game, MG_PHASE_COUNTDOWN); }, 5));
    h.tick(12);
    user.shot("countdown");
    ASSERT_TRUE(user.until([](GAME* game) { return inPhase(game, MG_PHASE_PLAY); }, 100));

    // Two drops, lined up by the computer-free human's own taps.
    ASSERT_TRUE(h.tapZone(5));
    h.tick(16);
    ASSERT_TRUE(h.tapZone(5));
    h.tick(6);
    user.shot("play");

    // The device is turned: the notice; a tap pauses; turned back, resumed.
    user.turn(screen.h, screen.w);
    ASSERT_TRUE(h.tickUntilState(STATE_ROTATE, 5));
    h.tick(2);
    user.shot("rotated");
    h.tap(g->iScreenW_ / 2, g->iScreenH_ / 2);
    ASSERT_TRUE(user.untilMenu(MENU_PAUSE, 10));
    user.shot("pause");
    user.turn(screen.w, screen.h);
    h.tick(3); // the pause menu offers to resume again
    ASSERT_TRUE(user.untilMenu(MENU_PAUSE, 10));
    user.choose(2); // resume
    ASSERT_TRUE(user.until([](GAME* game) { return inPhase(game, MG_PHASE_PLAY); }, 10));

    // No more taps: the rows carry the human into the strip.
    ASSERT_TRUE(user.until([](GAME* game) { return game->bMgDecided_ == 1; }, 1500));
    h.tick(6);
    user.shot("out");
    ASSERT_TRUE(user.until([](GAME* game) { return inPhase(game, MG_PHASE_RESULTS); }, 1500));
    EXPECT_EQ(g_aPlaces[2], 0);
    h.tick(60);
    user.shot("results");
    ASSERT_TRUE(h.tapZone(0));
    if (inPhase(g, MG_PHASE_RESULTS)) {
        ASSERT_TRUE(h.tapZone(0));
    }
    for (int i = 0; i < 10 && inPhase(g, MG_PHASE_ACHIEVEMENTS); ++i) {
        h.tick(8);
        user.shot("achievement");
        h.tapZone(1);
    }
    ASSERT_TRUE(user.untilMenu(MENU_MINIGAME_SELECT, 200));
    EXPECT_EQ(g->iMinigame_, MINIGAME_NONE);
    EXPECT_TRUE(g->iMgIntroSeenMask_ & 1u);
}

INSTANTIATE_TEST_SUITE_P(Screens, SCENARIO,
                         ::testing::Values(SCREEN{"portrait", 480, 800}, SCREEN{"landscape", 800, 480}),
                         [](const ::testing::TestParamInfo<SCREEN>& info) { return std::string(info.param.name); });
