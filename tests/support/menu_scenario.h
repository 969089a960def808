// A minigame played from the minigame menu as a user plays it: a save that
// has it unlocked and its introduction unseen, the main menu, the game
// modes, the minigame menu, then the demo, the instructions, the countdown,
// play with taps, the results and back to the minigame menu, with a
// screenshot of each phase under shots/.
#pragma once

#include "minigames/session/minigame.h"
#include "platform/headless/headless.h"
#include "tests/support/harness.h"
#include "tests/support/installdir.h"
#include "tools/writers/savefile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

class MGSCENARIO {
public:
    // Taps of the human in play: true when frame n of play gets a tap on
    // the zone of that slot.
    using TAPS = bool (*)(GAME* game, int n, i32* slot);

    // look: the boss minigame's look 0 .. 2 (its own entry of the menu).
    MGSCENARIO(i32 id, bool landscape, i32 look = 0)
        : id_(id), look_(look), entry_(id == MINIGAME_HOLE_WHACK ? 10 + look : id), landscape_(landscape),
          name_("mg" + std::to_string(id) + (id == MINIGAME_HOLE_WHACK ? "_look" + std::to_string(look) : "")) {
        SAVEFILEFIELDS save;
        SAVESETTINGSFIELDS settings;
        settings.language = 0;
        save.slots[0] = writeSaveSettings(settings);
        SAVEPROGRESSFIELDS progress;
        progress.unlockedMask = 1u << entry_; // the menu's entries are the unlock bits
        save.slots[1] = writeSaveProgress(progress);
        const std::vector<uint8_t> bytes = writeSaveFile(save);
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
        if (landscape) {
            hlSetScreenSize(800, 480);
            hlPushEvent(PLATEVENT{PLATEV_ACTIVATE, 0, 0});
        }
    }
    GAME* g() const { return harness_->game(); }
    HARNESS& h() { return *harness_; }

    bool untilMenu(i32 menu) {
        for (int i = 0; i < 600; ++i) {
            if (g()->iGameState_ == STATE_MENU && g()->iNextGameState_ == STATE_MENU && g()->iMenu_ == menu &&
                g()->iInputBlock_ == 0)
                return true;
            if (g()->iGameState_ == STATE_TITLE && i % 20 == 19) harness_->tap(g()->iScreenW_ / 2, g()->iScreenH_ / 2);
            harness_->tick();
        }
        return false;
    }
    bool untilPhase(i32 phase, int maxTicks) {
        for (int i = 0; i < maxTicks && !(g()->iGameState_ == STATE_MINIGAME && g()->iMgPhase_ == phase); ++i)
            harness_->tick();
        return g()->iGameState_ == STATE_MINIGAME && g()->iMgPhase_ == phase;
    }
    // Taps the list row of an item word, scrolling the list down to it.
    void choose(i32 word) {
        for (int tries = 0; tries < 20; ++tries) {
            i32 row = 0;
            for (i32 i = g()->iMenuTop_; i < word; ++i) row += g()->menuWordHidden(i) ? 0 : 1;
            if (g()->iMenuTop_ <= word && row < g()->iMenuRowsShown_) {
                tapZone(row);
                return;
            }
            tapZone(g()->iMenuRowsShown_ + 1); // the scroll zone below the rows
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

    // The whole walk; maxPlay bounds the frames of play.
    void run(TAPS taps, int maxPlay) {
        // The start asks for the sound first: music.
        ASSERT_TRUE(untilMenu(MENU_SOUND));
        choose(3);
        ASSERT_TRUE(untilMenu(MENU_MAIN));
        EXPECT_EQ(g()->iScreenW_ > g()->iScreenH_, landscape_);
        choose(2);
        ASSERT_TRUE(untilMenu(MENU_GAME_MODE));
        choose(4);
        ASSERT_TRUE(untilMenu(MENU_MINIGAME_SELECT));
        choose(entry_ + 2);
        ASSERT_TRUE(untilPhase(MG_PHASE_DEMO, 200)) << g()->iGameState_ << " menu " << g()->iMenu_ << " selection "
                                                    << g()->iMenuSelection_ << " top " << g()->iMenuTop_;
        EXPECT_EQ(g()->iMinigame_, id_);
        if (id_ == MINIGAME_HOLE_WHACK) {
            EXPECT_EQ(g()->iMgVariant_, look_);
        }
        harness_->tick(40);
        shot("1_demo");
        ASSERT_TRUE(untilPhase(MG_PHASE_INSTRUCTIONS, 200));
        harness_->tick(10);
        shot("2_instructions");
        tapZone(1);
        if (g()->iMgPhase_ == MG_PHASE_INSTRUCTIONS) tapZone(1);
        ASSERT_TRUE(untilPhase(MG_PHASE_COUNTDOWN, 50));
        harness_->tick(20);
        shot("3_countdown");
        ASSERT_TRUE(untilPhase(MG_PHASE_PLAY, 200));
        int n = 0;
        for (; n < maxPlay && g()->iMgPhase_ == MG_PHASE_PLAY; ++n) {
            i32 slot = 3;
            if (taps(g(), n, &slot)) tapZone(slot);
            else harness_->tick();
            if (n == 120) shot("4_play");
        }
        ASSERT_TRUE(untilPhase(MG_PHASE_RESULTS, 10)) << n << " frames of play";
        harness_->tick(60);
        shot("5_results");
        tapZone(0);
        if (g()->iMgPhase_ == MG_PHASE_RESULTS) tapZone(0);
        // An achievement the game unlocked pops up before the way back.
        for (int i = 0; i < 10 && g()->iGameState_ == STATE_MINIGAME && g()->iMgPhase_ == MG_PHASE_ACHIEVEMENTS; ++i) {
            harness_->tick(10);
            if (i == 0) shot("5_achievement");
            tapZone(1);
        }
        ASSERT_TRUE(untilMenu(MENU_MINIGAME_SELECT)) << g()->iGameState_ << " phase " << g()->iMgPhase_;
        EXPECT_EQ(g()->iMinigame_, MINIGAME_NONE);
        shot("6_back");
    }

private:
    WORKDIR work_;
    INSTALLDIR install_;
    i32 id_;
    i32 look_;
    i32 entry_;
    bool landscape_;
    std::string name_;
    std::unique_ptr<HARNESS> harness_;
};
