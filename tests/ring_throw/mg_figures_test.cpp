// Ring throw's fixed figures, read back from the back buffer: the round
// counter right-aligned at the screen's last column, 160 px down, and the
// throw meter whose fill shows only as far as it is filled, both hidden in
// the instructions.
#include "minigames/session/session.h"
#include "engine/spritebank.h"
#include "minigames/ring_throw/ring_throw.h"
#include "tests/support/mg_figures.h"
#include "tests/support/mgsession.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace {

class RINGFIGURES : public MGTEST {
protected:
    // Ring throw played into play on a screen of w x h.
    void play(i32 w, i32 h) {
        if (g()->iScreenW_ != w || g()->iScreenH_ != h) {
            this->h().turn(w, h);
            frames(1);
        }
        enter(MINIGAME_RING_THROW);
        ASSERT_TRUE(untilPlay());
        m_ = dynamic_cast<RINGTHROW*>(g()->session().pMgRunning_.get());
        ASSERT_NE(m_, nullptr);
        ASSERT_EQ(g()->iScreenW_, w);
    }
    // The counter of a round ("n/10", n the round being played and at most
    // 10), drawn alone, right-aligned at x = right from y = 160 down.
    void counter(CANVAS* c, i32 roundsLeft, i32 right) {
        const std::string s = std::to_string(std::min(11 - roundsLeft, 10)) + "/10";
        g()->txtSelectFont(0);
        g()->txtDrawString(c, std::u16string(s.begin(), s.end()).c_str(), right, 160, DRAW_RIGHT | DRAW_TOP);
    }
    // The meter filled this far, drawn alone.
    void meter(CANVAS* c, i32 fill) {
        SPRITEBANK* bank = g()->gameGetBank(19);
        const i32 xm = g()->iScreenW_ - bank->sprGetFrameWidth(27) - 1;
        c->gfxSetClip(xm, 240 - bank->sprGetFrameHeight(28), fill, 240);
        bank->sprDrawFrame(c, 28, xm, 240, 0);
        g()->mgClipFullScreen(c);
        bank->sprDrawFrame(c, 27, xm, 240, 0);
    }
    RINGTHROW* m_ = nullptr;
};

// A screen and the column where the round counter ends on it: the last one.
struct COUNTERSCREEN {
    i32 w, h, right;
};
void PrintTo(const COUNTERSCREEN& s, std::ostream* os) { *os << s.w << "x" << s.h << ", right " << s.right; }

class RINGCOUNTER : public RINGFIGURES, public testing::WithParamInterface<COUNTERSCREEN> {};

} // namespace

TEST_P(RINGCOUNTER, CountsUpToTenAtTheRightEdge) {
    const COUNTERSCREEN s = GetParam();
    play(s.w, s.h);
    auto set = [&](i32 left) { m_->iMg4RoundsLeft_ = left; };
    auto alone = [&](CANVAS* c, i32 left) { counter(c, left, s.right); };
    expectChangesWhereAlone(h(), set, alone, 10, 9);
    expectChangesWhereAlone(h(), set, alone, 2, 1);
    // The same picture for two rounds left.
    auto same = [&](i32 a, i32 b) {
        set(a);
        g()->session().mgRenderMinigame(g()->pScreen_.get());
        const auto first = h().backBuffer();
        set(b);
        g()->session().mgRenderMinigame(g()->pScreen_.get());
        return h().backBuffer() == first;
    };
    // The last round and after it both read 10/10.
    EXPECT_TRUE(same(1, 0));
    // Nothing of it in the instructions.
    g()->session().iMgPhase_ = MG_PHASE_INSTRUCTIONS;
    EXPECT_TRUE(same(10, 9));
}

INSTANTIATE_TEST_SUITE_P(Screens, RINGCOUNTER,
                         testing::Values(COUNTERSCREEN{480, 800, 479}, COUNTERSCREEN{800, 480, 799}),
                         [](const testing::TestParamInfo<COUNTERSCREEN>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

TEST_F(RINGFIGURES, TheMeterShowsItsFillFromTheLeftAtTheRightEdge) {
    play(480, 800);
    const i32 full = g()->gameGetBank(19)->sprGetFrameWidth(28);
    ASSERT_EQ(m_->iMg4MeterFullW_, full);
    auto set = [&](i32 fill) { m_->iMg4MeterFill_ = fill; };
    auto alone = [&](CANVAS* c, i32 fill) { meter(c, fill); };
    expectChangesWhereAlone(h(), set, alone, 0, full);
    expectChangesWhereAlone(h(), set, alone, full / 2, full / 2 + 1);
    // The empty meter's frame stands where it is drawn.
    set(0);
    expectStandsWhereDrawn(h(), [&](CANVAS* c, i32 dx, i32 dy) {
        SPRITEBANK* bank = g()->gameGetBank(19);
        bank->sprDrawFrame(c, 27, g()->iScreenW_ - bank->sprGetFrameWidth(27) - 1 + dx, 240 + dy, 0);
    });
}
