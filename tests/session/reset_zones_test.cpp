// A screen change resets the touch zones: no icon and no lit step of the
// screen before is left in any zone, whatever the next screen lays out over
// them, and no scroll step of a drag is left. The user holds a lit zone of a
// minigame, or drags its instructions, and turns the device: the rotate
// notice, then the pause menu, whose scroll and soft-key zones take the icon
// and the lit step of their slots as they find them.
#include "frontend/frontend.h"
#include "minigames/session/session.h"
#include "tests/support/human.h"
#include "tests/support/menuwalk.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every zone of the table as a reset leaves it: no icon, not lit.
void expectEveryZoneCleared(const GAME* g, const char* screen) {
    for (i32 slot = 0; slot < TOUCH_ZONE_COUNT; ++slot) {
        const TOUCHZONE* z = g->tchZone(slot);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->iIcon_, -1) << screen << ", slot " << slot;
        EXPECT_EQ(z->iLit_, 0) << screen << ", slot " << slot;
    }
}

// Platform climb from the minigame list; its introduction seen or not.
void startPlatformClimb(MENUWALK& walk, bool introSeen) {
    ASSERT_TRUE(walk.untilMenu(MENU_MAIN));
    if (introSeen) walk.g()->iMgIntroSeenMask_ = ~0u;
    ASSERT_TRUE(walk.chooseMinigame(MINIGAME_PLATFORM_CLIMB));
    ASSERT_TRUE(walk.h().tickUntilState(STATE_MINIGAME, 200));
}

bool untilPhase(HARNESS& h, i32 phase) {
    for (int i = 0; i < 400 && h->session().iMgPhase_ != phase; ++i) h.tick();
    return h->session().iMgPhase_ == phase;
}

} // namespace

TEST(ResetZones, NothingOfAHeldMinigameZoneIsLeftOnTheScreensAfterIt) {
    MENUWALK walk;
    GAME* g = walk.g();
    HARNESS& h = walk.h();
    HUMAN human(&h);
    startPlatformClimb(walk, true);
    ASSERT_TRUE(untilPhase(h, MG_PHASE_PLAY));

    // Held on the jump-right zone, which shows its icon lit.
    const i32 slot = 7;
    const TOUCHZONE* held = g->tchZone(slot);
    h.down(held->iX_ + held->iW_ / 2, held->iY_ + held->iH_ / 2);
    h.tick(2);
    ASSERT_EQ(held->iLit_, 1);
    ASSERT_NE(held->iIcon_, -1);
    h.turn(g->iScreenH_, g->iScreenW_);
    h.tick();
    ASSERT_EQ(g->iGameState_, STATE_ROTATE);
    EXPECT_EQ(g->iTouchZoneCount_, 0);
    expectEveryZoneCleared(g, "the rotate notice");

    // Let go: the pause menu on the turned screen, its last four zones the
    // scroll arrows and the soft keys; the held slot among those the menu
    // takes as it finds them or leaves alone.
    h.up(held->iX_ + held->iW_ / 2, held->iY_ + held->iH_ / 2);
    ASSERT_TRUE(human.untilMenu(MENU_PAUSE, 50));
    ASSERT_GE(slot, g->iTouchZoneCount_ - 4);
    expectEveryZoneCleared(g, "the pause menu");
}

TEST(ResetZones, NoScrollStepOfADragIsLeftAfterTheTurn) {
    MENUWALK walk;
    GAME* g = walk.g();
    HARNESS& h = walk.h();
    startPlatformClimb(walk, false);
    ASSERT_TRUE(untilPhase(h, MG_PHASE_INSTRUCTIONS));
    for (int i = 0; i < 60 && (g->hudIsBoxPoppingIn() || g->iInputBlock_ > 0); ++i) h.tick();
    // The stylus down on the page, then up by three lines: three steps wait
    // for the next frame's scroll, which takes them.
    const i32 x = g->iScreenW_ / 2, line = g->iMenuLineH_;
    i32 y = g->iScreenH_ / 2;
    ASSERT_GT(line, 0);
    h.down(x, y);
    h.tick();
    const auto drag = [&] {
        y -= 3 * line;
        h.move(x, y);
        h.tick();
        ASSERT_EQ(g->iTouchScrollSteps_, 3);
    };
    drag();
    h.tick();
    ASSERT_EQ(g->iTouchScrollSteps_, 0) << "taken by the page";
    // Three more, and the device turned before the page takes them.
    drag();
    h.turn(g->iScreenH_, g->iScreenW_);
    h.tick();
    ASSERT_EQ(g->iGameState_, STATE_ROTATE);
    EXPECT_EQ(g->iTouchScrollSteps_, 0);
}
