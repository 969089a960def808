// A minigame played from the minigame menu as a user plays it: a save that
// has it unlocked and its introduction unseen (or a first start's save with
// every minigame unlocked: the language menu first), the main menu, the game
// modes, the minigame menu, then the demo, the instructions, the countdown,
// play with taps (and, if asked, a turn of the device that shows the rotate
// notice and the pause menu), the results and back to the minigame menu,
// with a screenshot of each phase under shots/. Each minigame's folder gives
// its rows of the table with GLIMBO_SCENARIO_CASES.
#pragma once

#include "frontend/frontend.h"
#include "minigames/session/session.h"
#include "minigames/session/minigame.h"
#include "platform/headless/headless.h"
#include "tests/support/harness.h"
#include "tests/support/installdir.h"
#include "tools/writers/savefile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>

// Taps of the human in play: true when frame n of play gets a tap on the
// zone of that slot.
using SCENARIOTAPS = bool (*)(GAME* game, int n, i32* slot);

// One row of the table of menu scenarios, played in both orientations.
struct SCENARIOCASE {
    const char* name;         // the row's part of the test name
    i32 id = 0;
    SCENARIOTAPS taps = nullptr;
    int maxPlay = 0;          // bounds the frames of play
    i32 look = 0;             // the boss minigame's look 0 .. 2 (its own entry of the menu)
    bool firstStart = false;  // a first start's save, every minigame unlocked
    int turnAt = -1;          // the frame of play at which the device is turned and back
    bool humanLast = false;   // the human ends last
    u64 seed = 0;             // the random source's seed once the game has started (0: as it starts)
};

inline void PrintTo(const SCENARIOCASE& c, std::ostream* os) { *os << c.name; }

class MGSCENARIO {
public:
    MGSCENARIO(const SCENARIOCASE& c, bool landscape)
        : case_(c), id_(c.id), look_(c.look), entry_(c.id == MINIGAME_HOLE_WHACK ? 10 + c.look : c.id),
          landscape_(landscape),
          name_("mg" + std::to_string(c.id) + (c.id == MINIGAME_HOLE_WHACK ? "_look" + std::to_string(c.look) : "")) {
        SAVEFILEFIELDS save;
        SAVESETTINGSFIELDS settings;
        settings.language = 0;
        save.slots[0] = writeSaveSettings(settings);
        SAVEPROGRESSFIELDS progress;
        progress.unlockedMask = 1u << entry_; // the menu's entries are the unlock bits
        save.slots[1] = writeSaveProgress(progress);
        const std::vector<uint8_t> bytes = c.firstStart ? writeUnlockedSaveFile() : writeSaveFile(save);
        // The same save beside the build's game, to try the minigame with:
        // copied to build/game/save, it opens the minigame in the menu.
        const std::string saves = std::string(GLIMBO_GAME_DIR) + "/../saves";
        std::filesystem::create_directories(saves);
        for (const std::string& path : {install_.path() + "/save", saves + "/" + name_ + ".save"})
            if (FILE* f = std::fopen(path.c_str(), "wb")) {
                std::fwrite(bytes.data(), 1, bytes.size(), f);
                std::fclose(f);
            }
        harness_ = std::make_unique<HARNESS>(install_.path());
        if (c.seed) hlSeedRandom(c.seed);
        if (landscape) {
            hlSetScreenSize(800, 480);
            hlPushEvent(PLATEVENT{PLATEV_ACTIVATE, 0, 0});
        }
    }
    GAME* g() const { return harness_->game(); }
    HARNESS& h() { return *harness_; }

    bool untilMenu(i32 menu) {
        for (int i = 0; i < 600; ++i) {
            if (g()->iGameState_ == STATE_MENU && g()->iNextGameState_ == STATE_MENU && g()->frontend().iMenu_ == menu &&
                g()->iInputBlock_ == 0)
                return true;
            if (g()->iGameState_ == STATE_TITLE && i % 20 == 19) harness_->tap(g()->iScreenW_ / 2, g()->iScreenH_ / 2);
            harness_->tick();
        }
        return false;
    }
    bool untilPhase(i32 phase, int maxTicks) {
        for (int i = 0; i < maxTicks && !(g()->iGameState_ == STATE_MINIGAME && g()->session().iMgPhase_ == phase); ++i)
            harness_->tick();
        return g()->iGameState_ == STATE_MINIGAME && g()->session().iMgPhase_ == phase;
    }
    // Taps the list row of an item word, scrolling the list down to it.
    void choose(i32 word) {
        for (int tries = 0; tries < 20; ++tries) {
            i32 row = 0;
            for (i32 i = g()->frontend().iMenuTop_; i < word; ++i) row += g()->frontend().menuWordHidden(i) ? 0 : 1;
            if (g()->frontend().iMenuTop_ <= word && row < g()->frontend().iMenuRowsShown_) {
                tapZone(row);
                return;
            }
            tapZone(g()->frontend().iMenuRowsShown_ + 1); // the scroll zone below the rows
            harness_->tick(3);
        }
        ADD_FAILURE() << "word " << word << " never came on screen";
    }
    void tapZone(i32 slot) {
        const TOUCHZONE* z = g()->tchZone(slot);
        ASSERT_NE(z, nullptr);
        for (int i = 0; i < 10 && g()->iInputBlock_ > 0; ++i) harness_->tick();
        harness_->tap(z->iX_ + z->iW_ / 2, z->iY_ + z->iH_ / 2);
        harness_->tick(2);
    }
    void shot(const char* phase) {
        EXPECT_FALSE(harness_->savePng(name_ + (landscape_ ? "_landscape_" : "_portrait_") + phase)
                         .empty());
    }

    // The device turned to w x h.
    void turn(i32 w, i32 h) {
        hlSetScreenSize(w, h);
        hlPushEvent(PLATEVENT{PLATEV_ACTIVATE, 0, 0});
        harness_->tick();
    }
    // In play: the device turned shows the rotate notice, a tap there the
    // pause menu; turned back, the pause menu resumes play.
    void turnInPlay() {
        const i32 w = g()->iScreenW_, h = g()->iScreenH_;
        turn(h, w);
        ASSERT_TRUE(harness_->tickUntilState(STATE_ROTATE, 5));
        harness_->tick(2);
        shot("4_rotated");
        harness_->tap(g()->iScreenW_ / 2, g()->iScreenH_ / 2);
        ASSERT_TRUE(untilMenu(MENU_PAUSE));
        shot("4_pause");
        turn(w, h);
        harness_->tick(3);
        ASSERT_TRUE(untilMenu(MENU_PAUSE));
        choose(2); // resume
        ASSERT_TRUE(untilPhase(MG_PHASE_PLAY, 10));
    }

    // The whole walk.
    void run() {
        // A first start asks for the language, then for the sound: music.
        if (case_.firstStart) {
            ASSERT_TRUE(untilMenu(MENU_LANGUAGE));
            choose(2);
        }
        ASSERT_TRUE(untilMenu(MENU_SOUND));
        choose(3);
        ASSERT_TRUE(untilMenu(MENU_MAIN));
        EXPECT_EQ(g()->iScreenW_ > g()->iScreenH_, landscape_);
        choose(2);
        ASSERT_TRUE(untilMenu(MENU_GAME_MODE));
        choose(4);
        ASSERT_TRUE(untilMenu(MENU_MINIGAME_SELECT));
        shot("0_menu");
        choose(entry_ + 2);
        ASSERT_TRUE(untilPhase(MG_PHASE_DEMO, 200)) << g()->iGameState_ << " menu " << g()->frontend().iMenu_ << " selection "
                                                    << g()->frontend().iMenuSelection_ << " top " << g()->frontend().iMenuTop_;
        EXPECT_EQ(g()->iMinigame_, id_);
        EXPECT_EQ(g()->bBoardGame_, 0);
        if (id_ == MINIGAME_HOLE_WHACK) {
            EXPECT_EQ(g()->iMgVariant_, look_);
        }
        harness_->tick(40);
        shot("1_demo");
        ASSERT_TRUE(untilPhase(MG_PHASE_INSTRUCTIONS, 200));
        harness_->tick(10);
        shot("2_instructions");
        tapZone(1);
        if (g()->session().iMgPhase_ == MG_PHASE_INSTRUCTIONS) tapZone(1);
        ASSERT_TRUE(untilPhase(MG_PHASE_COUNTDOWN, 50));
        harness_->tick(20);
        shot("3_countdown");
        ASSERT_TRUE(untilPhase(MG_PHASE_PLAY, 200));
        int n = 0;
        bool decided = false;
        for (; n < case_.maxPlay && g()->session().iMgPhase_ == MG_PHASE_PLAY; ++n) {
            // A shot of play: before the turn of the device, else after a while.
            if (n == (case_.turnAt >= 0 ? case_.turnAt : 120)) shot("4_play");
            if (n == case_.turnAt) {
                turnInPlay();
                if (::testing::Test::HasFatalFailure()) return;
            }
            i32 slot = 3;
            if (case_.taps(g(), n, &slot)) tapZone(slot);
            else harness_->tick();
            if (!decided && g()->session().bMgDecided_) shot("4_decided");
            decided = decided || g()->session().bMgDecided_;
        }
        ASSERT_TRUE(untilPhase(MG_PHASE_RESULTS, 10)) << n << " frames of play";
        if (case_.humanLast) {
            EXPECT_EQ(g()->g_aPlaces[2], 0);
        }
        harness_->tick(60);
        shot("5_results");
        tapZone(0);
        if (g()->session().iMgPhase_ == MG_PHASE_RESULTS) tapZone(0);
        // An achievement the game unlocked pops up before the way back.
        for (int i = 0; i < 10 && g()->iGameState_ == STATE_MINIGAME && g()->session().iMgPhase_ == MG_PHASE_ACHIEVEMENTS; ++i) {
            harness_->tick(10);
            if (i == 0) shot("5_achievement");
            tapZone(1);
        }
        ASSERT_TRUE(untilMenu(MENU_MINIGAME_SELECT)) << g()->iGameState_ << " phase " << g()->session().iMgPhase_;
        EXPECT_EQ(g()->iMinigame_, MINIGAME_NONE);
        EXPECT_TRUE((g()->iMgIntroSeenMask_ >> id_) & 1u);
        shot("6_back");
    }

private:
    SCENARIOCASE case_;
    WORKDIR work_;
    INSTALLDIR install_;
    i32 id_;
    i32 look_;
    i32 entry_;
    bool landscape_;
    std::string name_;
    std::unique_ptr<HARNESS> harness_;
};

using SCENARIOPARAM = std::tuple<SCENARIOCASE, bool>;

inline std::string scenarioCaseName(const ::testing::TestParamInfo<SCENARIOPARAM>& info) {
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Landscape" : "Portrait");
}

class MGSCENARIOCASES : public ::testing::TestWithParam<SCENARIOPARAM> {
protected:
    void playCase() {
        MGSCENARIO s(std::get<0>(GetParam()), std::get<1>(GetParam()));
        s.run();
    }
};

// A minigame folder's rows of the table: GLIMBO_SCENARIO_CASES(Name, case...),
// each case played in portrait and in landscape.
#define GLIMBO_SCENARIO_CASES(name, ...)                                                                      \
    TEST_P(MGSCENARIOCASES, PlayedFromTheMinigameMenu) { playCase(); }                                        \
    INSTANTIATE_TEST_SUITE_P(name, MGSCENARIOCASES,                                                           \
                             ::testing::Combine(::testing::Values(__VA_ARGS__), ::testing::Values(false, true)), \
                             scenarioCaseName)
