// The session fixture: a started game on the headless platform (start-up
// done, so the sample banks, fonts and texts are loaded and the tokens
// exist), from which a test runs a minigame through the session directly:
// free play, a board game or the event variant, with the fake clock and the
// seeded random source.
#pragma once

#include "minigames/session/session.h"
#include "minigames/session/minigame.h"
#include "platform/headless/headless.h"
#include "tests/support/harness.h"
#include "tests/support/installdir.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class STANDIN;

class MGTEST : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    GAME* g() const { return pHarness_->game(); }
    HARNESS& h() { return *pHarness_; }

    // Loads minigame id in a variant, as the minigame menu (board false) or
    // the board (board true) does, and ticks until STATE_MINIGAME; the intro
    // is marked seen unless intro is true, so the session starts at the
    // countdown (or at the demo).
    void enter(i32 id, i32 variant = MG_VARIANT_NORMAL, bool board = false, bool intro = false);
    // The same with a stand-in as the running minigame of that id.
    STANDIN* enterStandIn(i32 id, i32 variant = MG_VARIANT_NORMAL, bool board = false, bool intro = false);
    // As enter, with the bank of a slot read from these bytes (its sheet
    // kept) once the loading has loaded every bank and sheet: packs that
    // carry a damaged bank.
    void enterWithBank(i32 id, i32 slot, const std::vector<u8>& bytes);
    // Those packs cannot play it: the session leaves for the minigame menu
    // with a debug line that says so.
    void expectRefused(i32 id, i32 slot, const std::vector<u8>& bytes);
    // From the countdown's start: ticks until play (false when it never comes).
    bool untilPlay(int maxTicks = 200);
    // The random values seeded, minigame id entered and played into play:
    // the running minigame as a T (null when it is not one).
    template <class T>
    T* playing(i32 id, uint64_t seed) {
        hlSeedRandom(seed);
        enter(id);
        EXPECT_TRUE(untilPlay());
        return dynamic_cast<T*>(g()->session().pMgRunning_.get());
    }
    // n frames of 63 ms through the shell.
    void frames(int n) { pHarness_->tick(n); }
    // A key pressed for the next update.
    void press(KEYMASK key);
    // The last sound that call() starts with both switches on, -1 none
    // (every sound stopped first, the music too).
    template <class CALL>
    i32 soundOf(CALL call) {
        g()->sndSetSwitches(true, true);
        g()->sndStopAll(true);
        g()->sndStop();
        g()->iLastSound_ = -1;
        call();
        return g()->iLastSound_;
    }

    std::unique_ptr<WORKDIR> pWork_;
    std::unique_ptr<INSTALLDIR> pInstall_;
    std::unique_ptr<HARNESS> pHarness_;
};

// A minigame that does nothing, for the session's own tests; its steal count
// and what its update does are the test's.
class STANDIN : public MINIGAME {
public:
    explicit STANDIN(GAME& game) : MINIGAME(game) {}
    void create() override {}
    void load() override {}
    void reset() override {
        game_.session().iMgTimeLeft_ = 30000;
        iResetPhase_ = game_.session().iMgPhase_;
    }
    void update(i32 ms) override {
        ++iUpdates_;
        if (onUpdate_) onUpdate_(game_);
    }
    void render(CANVAS*) override {}
    void free() override {}
    i32 stealCount() const override { return iSteals_; }

    i32 iUpdates_ = 0;
    i32 iSteals_ = 0;
    i32 iResetPhase_ = -1; // the phase the last reset saw
    void (*onUpdate_)(GAME&) = nullptr;
};

// Makes a stand-in the running minigame of the session (after mgCreate).
STANDIN* mgUseStandIn(GAME* game);
