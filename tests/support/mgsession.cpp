// The session fixture.
#include "frontend/frontend.h"
#include "minigames/session/session.h"
#include "tests/support/mgsession.h"

#include "engine/spritebank.h"

#include <algorithm>
#include <string>

// The working directory is changed before the game starts, so that its relative file names resolve
// there from the first frame.
void MGTEST::SetUp() {
    pWork_ = std::make_unique<WORKDIR>();
    pInstall_ = std::make_unique<INSTALLDIR>();
    pHarness_ = std::make_unique<HARNESS>(pInstall_->path());
    ASSERT_TRUE(pHarness_->tickUntilState(STATE_MENU, 400));
}

// Reverse order of SetUp: the game ends while both folders still exist, and the working directory
// is restored last.
void MGTEST::TearDown() {
    pHarness_.reset();
    pInstall_.reset();
    pWork_.reset();
}

namespace {

// Only requests the loading state; the callers' ticks carry it out. Bit id of the mask stands for
// a seen introduction: for id 3, intro true clears the value 8 and false sets it.
void prepare(GAME* game, i32 id, i32 variant, bool board, bool intro) {
    game->iMinigame_ = id;
    game->iMgVariant_ = variant;
    game->bBoardGame_ = board ? 1 : 0;
    if (intro) game->iMgIntroSeenMask_ &= ~(1u << id);
    else game->iMgIntroSeenMask_ |= 1u << id;
    game->gameRequestState(STATE_MINIGAME_LOADING);
}

} // namespace

void MGTEST::enter(i32 id, i32 variant, bool board, bool intro) {
    prepare(g(), id, variant, board, intro);
    ASSERT_TRUE(pHarness_->tickUntilState(STATE_MINIGAME, 100));
}

STANDIN* MGTEST::enterStandIn(i32 id, i32 variant, bool board, bool intro) {
    prepare(g(), id, variant, board, intro);
    // The loading's enter action makes the session; the stand-in takes the
    // minigame's place before anything is loaded or started.
    pHarness_->tickUntilState(STATE_MINIGAME_LOADING, 5);
    STANDIN* standIn = mgUseStandIn(g());
    EXPECT_TRUE(pHarness_->tickUntilState(STATE_MINIGAME, 100));
    return standIn;
}

void MGTEST::enterWithBank(i32 id, i32 slot, const std::vector<u8>& bytes) {
    prepare(g(), id, MG_VARIANT_NORMAL, false, false);
    for (int i = 0; i < 40; ++i) {
        frames(1);
        // Ticks one frame at a time to stop within the loading, once its step count passes two per
        // bank: with 3 banks, at step 7. The bank can then be replaced before the minigame starts.
        if (g()->iGameState_ == STATE_MINIGAME_LOADING && g()->iLoadStep_ >= 2 * g()->session().iMgBankCount_ + 1) break;
    }
    // The loop also ends after 40 frames, so this catches a loading that never came that far or
    // was already over.
    ASSERT_EQ(g()->iGameState_, STATE_MINIGAME_LOADING);
    SPRITEBANK* bank = g()->gameGetBank(slot);
    ASSERT_NE(bank, nullptr);
    ASSERT_TRUE(bank->sprLoad(bytes.data(), bytes.size()));
    ASSERT_TRUE(pHarness_->tickUntilState(STATE_MINIGAME, 100));
}

void MGTEST::expectRefused(i32 id, i32 slot, const std::vector<u8>& bytes) {
    // Earlier lines are dropped, so that a match below can only come from this run.
    hlClearDebugLines();
    enterWithBank(id, slot, bytes);
    EXPECT_TRUE(g()->session().bMgDataError_);
    ASSERT_TRUE(pHarness_->tickUntilState(STATE_MENU, 100));
    EXPECT_EQ(g()->frontend().iMenu_, MENU_MINIGAME_SELECT);
    const std::string said = "Minigame " + std::to_string(id) + " cannot be played";
    const auto& lines = hlDebugLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(said) != std::string::npos; }));
}

bool MGTEST::untilPlay(int maxTicks) {
    // A phase that is already play costs no frame.
    for (int i = 0; i < maxTicks && g()->session().iMgPhase_ != MG_PHASE_PLAY; ++i) frames(1);
    return g()->session().iMgPhase_ == MG_PHASE_PLAY;
}

void MGTEST::press(KEYMASK key) { g()->inpPressKeys(key); }

STANDIN* mgUseStandIn(GAME* game) {
    auto* standIn = new STANDIN(*game);
    game->session().pMgRunning_.reset(standIn);
    return standIn;
}
