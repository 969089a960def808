// What the session and minigame 0 do where a literal reading would fail:
// leaving inside a minigame's update, a stale phase, a glow without a
// piece, a screen that changes its size, the last row, the tick count's
// wrap, and an end delay without avatars.
#include "minigames/session/session.h"
#include "tests/support/mgsession.h"

#include "engine/spritebank.h"
#include "minigames/row_drop/row_drop.h"
#include "platform/headless/headless.h"
#include "tools/writers/spritebank.h"

namespace {

bool g_aliveAfterFinish = false;

} // namespace

TEST_F(MGTEST, AnEventMinigameThatFinishesInItsUpdateIsLeftAfterIt) {
    STANDIN* mg = enterStandIn(MINIGAME_BLOCK_DODGE, MG_VARIANT_EVENT, true);
    ASSERT_TRUE(untilPlay());
    g()->session().iMgTimeLeft_ = 1030;
    g_aliveAfterFinish = false;
    mg->onUpdate_ = [](GAME& game) {
        game.session().mgFinish();
        // Still there for the rest of the update.
        auto* self = dynamic_cast<STANDIN*>(game.session().pMgRunning_.get());
        g_aliveAfterFinish = self && game.iMinigame_ == MINIGAME_BLOCK_DODGE && self->iUpdates_ >= 1;
    };
    frames(1);
    EXPECT_TRUE(g_aliveAfterFinish);
    EXPECT_EQ(g()->session().pMgRunning_, nullptr);
    EXPECT_EQ(g()->iMinigame_, MINIGAME_NONE);
    EXPECT_EQ(g()->session().iMgTimeLeft_, 1030); // the clock stops with the finish
    EXPECT_EQ(g()->iNextGameState_, STATE_BOARD_LOADING);
}

TEST_F(MGTEST, TheResetAfterASeenIntroSeesTheCountdownNotALeftOverDemo) {
    g()->session().iMgPhase_ = MG_PHASE_DEMO; // as a session quit during its demo leaves it
    STANDIN* mg = enterStandIn(MINIGAME_BLOCK_TOWER);
    EXPECT_EQ(mg->iResetPhase_, MG_PHASE_COUNTDOWN);
}

TEST_F(MGTEST, AGlowOnAFrameWithoutPiecesSitsOnTheAvatar) {
    enterStandIn(MINIGAME_BLOCK_TOWER);
    SPRWBANK b;
    b.modules = {{0, 0, 8, 8}};
    b.frames = {{8, 8, 4, 8, {}}, {8, 8, 4, 8, {}}};
    b.anims = {{{{0, 0}}}, {{{1, 0}}}};
    b.flags = u16(sprwFlagsFor(b) | SPR_FLAG_FRAME_SIZES);
    const std::vector<u8> bytes = sprwWrite(b);
    const i32 bank = g()->gamePlayerCharacterRow(0)[CHAR_BANK];
    ASSERT_TRUE(g()->gameGetBank(bank)->sprLoad(bytes.data(), bytes.size()));
    g()->session().papMgAvatars_[0] = gameNew<ACTOR>(ACTOR_KIND_PLAIN, bank);
    g()->session().papMgAvatars_[0]->actSetAnimation(1);
    g()->session().papMgAvatars_[0]->actSetPos(120, 300);
    g()->abMgBoost_[0] = 1;
    g()->session().mgDrawAvatar(g()->pScreen_.get(), 0);
    EXPECT_EQ(g()->session().papMgBoostGlows_[0]->actGetX(), 120);
    EXPECT_EQ(g()->session().papMgBoostGlows_[0]->actGetY(), 300);
}

TEST_F(MGTEST, AnEndDelayWithoutAvatarsFinishes) {
    enterStandIn(MINIGAME_BLOCK_TOWER);
    ASSERT_TRUE(untilPlay());
    g()->session().mgPlaceLast(0);
    for (int i = 0; i < 60 && g()->session().iMgPhase_ == MG_PHASE_PLAY; ++i) frames(1);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
}

TEST_F(MGTEST, RowDropKeepsTheGridItWasMadeWithWhenTheScreenGrows) {
    enter(MINIGAME_ROW_DROP);
    auto* m = dynamic_cast<ROWDROP*>(g()->session().pMgRunning_.get());
    const i32 rows = m->iMg0RowCount_;
    g()->gameResize(480, 1200); // same orientation: no rotate notice
    m->reset();
    EXPECT_EQ(m->iMg0RowCount_, rows);
    EXPECT_EQ(i32(m->papMg0Rows_.size()), rows);
    ASSERT_TRUE(untilPlay());
    frames(40);
    EXPECT_EQ(g()->iGameState_, STATE_MINIGAME);
}

TEST_F(MGTEST, RowDropRefusesADropFromTheLastRowAndTimesTiltsAcrossTheTickWrap) {
    enter(MINIGAME_ROW_DROP);
    ASSERT_TRUE(untilPlay());
    auto* m = dynamic_cast<ROWDROP*>(g()->session().pMgRunning_.get());
    ACTOR* a = g()->session().papMgAvatars_[0].get();
    const i32 last = m->iMg0RowCount_ - 1;
    ACTOR* p = m->mg0Platform(last, 1);
    p->actSetY(100);
    a->actSetProperty(MG0_PROP_ROW, last);
    a->actSetPosRaw(p->actGetXRaw(), p->actGetYRaw());
    m->mg0RequestDrop(a);
    m->mg0UpdateAvatar(a);
    EXPECT_EQ(a->actGetProperty(MG0_PROP_DROPPING), 0);
    EXPECT_EQ(a->actGetProperty(MG0_PROP_ROW), last);

    // A tilt that starts just before the tick count wraps.
    hlSetTime(0xFFFFFF00u);
    m->mg0SetPlatformSpecial(p, 0); // only a plain platform tilts
    a->actSetX(p->actGetX() - 10);
    a->actSetAnimation(1);
    m->mg0UpdateAvatar(a);
    ASSERT_EQ(a->actGetAnimation(), 27);
    hlAdvance(600); // past the wrap, 600 ms in
    m->mg0UpdateAvatar(a);
    EXPECT_EQ(a->actGetProperty(MG0_PROP_FALLING), 0);
    hlAdvance(401);
    m->mg0UpdateAvatar(a);
    EXPECT_EQ(a->actGetProperty(MG0_PROP_FALLING), 1);
}

TEST_F(MGTEST, ALongFrameEndsTheDemoToo) {
    enterStandIn(MINIGAME_BLOCK_TOWER, MG_VARIANT_NORMAL, false, true);
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_DEMO);
    g()->session().iMgStartDelay_ = 0;
    g()->session().iMgTimeLeft_ = 1500;
    g()->session().mgUpdatePhase(2600); // to -1100: whole seconds -1, still under one
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_INSTRUCTIONS);
}

TEST_F(MGTEST, AStartSignalTheBankLacksLetsPlayStart) {
    enterStandIn(MINIGAME_BLOCK_TOWER);
    for (int i = 0; i < 100 && g()->session().iMgCountdown_ != -1; ++i) frames(1);
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_COUNTDOWN);
    ASSERT_NE(g()->session().pMgCountdownActor_, nullptr);
    i32 empty = 0;
    while (empty < 44 && g()->gameGetBank(empty)) ++empty;
    ASSERT_LT(empty, 44);
    g()->session().pMgCountdownActor_->iBank_ = empty;
    frames(1);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_PLAY);
    EXPECT_EQ(g()->session().pMgCountdownActor_, nullptr);
}
