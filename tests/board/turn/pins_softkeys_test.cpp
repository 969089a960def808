// The soft key each board phase shows: the centre key's icon (8 to roll, 9
// to read on, 10 or 11 while the tokens walk slowly or fast, 7 to go on
// from a list or an announcement), the left key's 3 at the board's end, and
// none where the phase waits for no key or for the camera; and the rival's
// speaker tag on the message at the board's end and when the current
// player, any of the three, stands on the start.
#include "frontend/frontend.types.h"
#include "board/board.h"
#include "tests/support/board_overdraw.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

namespace {

constexpr i32 kNone = -1;

} // namespace

TEST(BoardSoftkeyPins, TheCentreIconOfEachPhase) {
    const struct {
        const char* name;
        i32 phase, icon;
        bool message, fast, atStart;
        bool moving = false; // the camera glides
        i32 player = 0;      // the current player
    } cases[] = {
        {"round start", BOARD_PHASE_ROUND_START, 8, false, false, false},
        {"walking", BOARD_PHASE_MOVE, 10, false, false, false},
        {"walking fast", BOARD_PHASE_MOVE, 11, false, true, false},
        {"stopped on the start", BOARD_PHASE_MOVE, 9, true, false, true},
        {"player 2 stopped on the start", BOARD_PHASE_MOVE, 9, true, false, true, false, 2},
        {"match-up list", BOARD_PHASE_MATCHUPS, 7, false, false, false},
        {"property next", BOARD_PHASE_PROPERTY_NEXT, kNone, false, false, false},
        {"board end", BOARD_PHASE_BOARD_END, kNone, true, false, false},
        {"event", BOARD_PHASE_EVENT, 7, true, false, false},
        {"boss", BOARD_PHASE_BOSS, 7, true, false, false},
        {"wheel spin", BOARD_PHASE_WHEEL_SPIN, kNone, false, false, false},
        {"wheel result", BOARD_PHASE_WHEEL_RESULT, 9, true, false, false},
        {"intro", BOARD_PHASE_INTRO, 9, true, false, false},
        {"tutorial", BOARD_PHASE_TUTORIAL, 9, true, false, false},
        {"tip", BOARD_PHASE_TIP, 9, true, false, false},
        {"match-up tip", BOARD_PHASE_MATCHUP_TIP, 9, true, false, false},
        {"unused phase", QUIET_PHASE, kNone, false, false, false},
        // While the camera glides the tutorial and the boss wait; the
        // event's announcement does not.
        {"tutorial, the camera gliding", BOARD_PHASE_TUTORIAL, kNone, true, false, false, true},
        {"boss, the camera gliding", BOARD_PHASE_BOSS, kNone, true, false, false, true},
        {"event, the camera gliding", BOARD_PHASE_EVENT, 7, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TURNBOARD b;
        ASSERT_TRUE(b.start());
        GAME* g = b.g();
        // The camera at rest, nothing drawn over the phase.
        g->board().iBoardPhase_ = QUIET_PHASE;
        b.h().tick(20);
        ASSERT_FALSE(g->board().brdIsCameraMoving());
        ASSERT_FALSE(g->achIsPopupOpen());
        g->board().iBoardPhase_ = c.phase;
        g->board().iCurrentPlayer_ = c.player;
        g->board().bFastMove_ = c.fast ? 1 : 0;
        g->board().bPopupDone_ = 1; // the event's announcement is up
        g->board().iMatchupCount_ = 1;
        g->board().aMatchups_[0][0] = 0;
        g->board().aMatchups_[0][1] = 1;
        g->board().aMatchups_[0][3] = 2;
        if (c.atStart) b.token(c.player)->actSetState(TOKEN_STATE_AT_START);
        if (c.message) g->board().brdShowMessage(69);
        if (c.moving) g->board().aBoardCam_.fxCamPrevX_ = -1;
        ACTOR* centre = g->pSoftkeyCentre_.get();
        ASSERT_NE(centre, nullptr);
        centre->actSetAnimation(-1);
        std::vector<u16> shown = drawnAlone(g, [&](CANVAS* canvas) { g->board().brdRender(canvas); });
        EXPECT_EQ(centre->actGetAnimation(), c.icon);
        // The left key: its plate and icon 3 at the board's end only.
        PICTURECANVAS again(g, shown);
        g->menuDrawSoftkey(again.canvas(), 0, 3);
        EXPECT_EQ(again.pixels() == shown, c.phase == BOARD_PHASE_BOARD_END);
        PICTURECANVAS tagged(g, shown);
        g->board().brdDrawSpeakerTag(tagged.canvas(), false);
        EXPECT_EQ(tagged.pixels() == shown, c.phase == BOARD_PHASE_BOARD_END || c.atStart) << "the rival's tag";
    }
}
