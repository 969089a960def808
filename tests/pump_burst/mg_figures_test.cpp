// Pump burst's fixed figures, read back from the back buffer: the turn's
// pump counter beside the meter ("n/3" in the big digits) and a computer
// player pumping drawn 3 px to the right.
#include "minigames/session/session.h"
#include "engine/actor.h"
#include "engine/spritebank.h"
#include "minigames/pump_burst/pump_burst.h"
#include "tests/support/mg_figures.h"
#include "tests/support/mgsession.h"

namespace {

// Enters the game and works out once where the counter must stand, so that both tests compare the
// game's picture with sprites they draw themselves.
class PUMPFIGURES : public MGTEST {
protected:
    void SetUp() override {
        MGTEST::SetUp();
        enter(MINIGAME_PUMP_BURST);
        ASSERT_TRUE(untilPlay());
        m_ = dynamic_cast<PUMPBURST*>(g()->session().pMgRunning_.get());
        ASSERT_NE(m_, nullptr);
        digits_ = g()->gameGetBank(40);
        ASSERT_NE(digits_, nullptr);
        const i32 gw = digits_->sprGetStepWidth(0, 0);
        // Three cells of gw end at the right edge, and x0_ lies half a cell into the first, less 1
        // px: a width of 240 and a gw of 20 give 189, then 209 and 229.
        x0_ = g()->iScreenW_ - 3 * gw + gw / 2 - 1;
        gw_ = gw;
        y_ = m_->pMg5Meter_->actGetY();
    }
    PUMPBURST* m_ = nullptr;
    SPRITEBANK* digits_ = nullptr;
    i32 x0_ = 0, gw_ = 0, y_ = 0;
};

} // namespace

TEST_F(PUMPFIGURES, TheTurnsPumpsStandBesideTheMeterAgainstThree) {
    // Setting the count directly plays no pump, so the meter stays as it was.
    auto set = [&](i32 n) { m_->iMg5TurnPumps_ = n; };
    auto alone = [&](CANVAS* c, i32 n) { digits_->sprDrawStep(c, n, 0, x0_, y_, 0); };
    // The two pairs cover all four faces, 0 to 3; the count is also the animation number.
    expectChangesWhereAlone(h(), set, alone, 0, 1);
    expectChangesWhereAlone(h(), set, alone, 2, 3);
    // The slash and the 3 allowed.
    set(1);
    expectStandsWhereDrawn(h(), [&](CANVAS* c, i32 dx, i32 dy) {
        digits_->sprDrawStep(c, 9, 0, x0_ + gw_ + dx, y_ + dy, 0);
        digits_->sprDrawStep(c, 3, 0, x0_ + 2 * gw_ + dx, y_ + dy, 0);
    });
}

TEST_F(PUMPFIGURES, AComputerPlayerPumpingStandsThreePixelsRight) {
    for (i32 p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        ACTOR* a = g()->session().papMgAvatars_[size_t(p)].get();
        const i32 before = a->actGetAnimation();
        a->actSetAnimation(17);
        // Player 0, the human, gets no nudge.
        const i32 nudge = p == 0 ? 0 : 3;
        expectStandsWhereDrawn(h(), [&](CANVAS* c, i32 dx, i32 dy) {
            a->actMoveX(nudge + dx);
            a->actMoveY(dy);
            a->actDraw(c);
            // The moves are undone after each draw, or the shifts would add up and displace the
            // avatar.
            a->actMoveX(-nudge - dx);
            a->actMoveY(-dy);
        });
        a->actSetAnimation(before);
    }
}
