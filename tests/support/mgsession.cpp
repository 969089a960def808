// The session fixture.
#include "tests/support/mgsession.h"

void MGTEST::SetUp() {
    pWork_ = std::make_unique<WORKDIR>();
    pInstall_ = std::make_unique<INSTALLDIR>();
    pHarness_ = std::make_unique<HARNESS>(pInstall_->path());
    ASSERT_TRUE(pHarness_->tickUntilState(STATE_MENU, 400));
}

void MGTEST::TearDown() {
    pHarness_.reset();
    pInstall_.reset();
    pWork_.reset();
}

namespace {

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

bool MGTEST::untilPlay(int maxTicks) {
    for (int i = 0; i < maxTicks && g()->iMgPhase_ != MG_PHASE_PLAY; ++i) frames(1);
    return g()->iMgPhase_ == MG_PHASE_PLAY;
}

void MGTEST::press(KEYMASK key) { g()->inpPressKeys(key); }

STANDIN* mgUseStandIn(GAME* game) {
    auto* standIn = new STANDIN(*game);
    game->pMgRunning_.reset(standIn);
    mgSetRunning(standIn);
    return standIn;
}
