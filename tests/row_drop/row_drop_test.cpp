// Minigame 0, row drop: its rows and speed, its avatars, its end in both
// variants and packs that cannot play it, through the session.
#include "frontend/frontend.h"
#include "minigames/session/session.h"
#include "board/board.h"
#include "tests/support/mgsession.h"

#include "engine/spritebank.h"
#include "minigames/row_drop/row_drop.h"
#include "platform/headless/headless.h"
#include "tools/writers/spritebank.h"

#include <algorithm>

// Drives minigame 0 through a running session and checks its rows, avatars and endings by reading
// and writing the session's own state. A test usually enters through play(), puts an avatar or
// platform into a chosen state with properties and raw positions, then runs one step directly or
// whole frames, and compares the result. The helpers hand out plain pointers to objects the
// session owns, so they must be fetched again once a minigame has ended. Queued random numbers are
// used up in the order the game draws them, so a queue has to match that order exactly.
class ROWDROPTEST : public MGTEST {
protected:
    // Minigame 0 in play.
    ROWDROP* play(i32 variant = MG_VARIANT_NORMAL, bool board = false) {
        enter(MINIGAME_ROW_DROP, variant, board);
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns nothing. A
        // failed wait is recorded and the test goes on.
        EXPECT_TRUE(untilPlay());
        return mg();
    }
    // The cast gives null when nothing runs or another minigame does.
    ROWDROP* mg() const { return dynamic_cast<ROWDROP*>(g()->session().pMgRunning_.get()); }
    ACTOR* avatar(i32 p) const { return g()->session().papMgAvatars_[p].get(); }
    // The human's platform, with the human standing on it at x offset dx.
    ACTOR* standHuman(i32 dx) {
        // The human is avatar 0 and its lane is column 1, while avatar 1 has column 0. The row is
        // read from the avatar because it changes as the grid recycles.
        ACTOR* a = avatar(0);
        ACTOR* platform = mg()->mg0Platform(a->actGetProperty(MG0_PROP_ROW), 1);
        // Raw positions are 1024ths of a pixel, so a dx of -10 becomes -10240 raw.
        a->actSetPosRaw(platform->actGetXRaw() + dx * 1024, platform->actGetYRaw());
        // Drops any pending step, drop or float, so the next update sees only what the test sets
        // afterwards.
        a->actSetProperty(MG0_PROP_INPUT, 0);
        return platform;
    }
};

// --- rows and speed -------------------------------------------------------------------

TEST_F(ROWDROPTEST, TheRowsSpeedUpToTheirCap) {
    struct CASE {
        i32 w, h, variant;
        i32 start, gain;
    };
    // The start speed follows the orientation alone, the gain per update follows orientation and
    // variant. In portrait the normal variant goes from 3584 to 3601 after one frame, the event
    // variant to 3596.
    const CASE cases[] = {
        {480, 800, MG_VARIANT_NORMAL, 3584, 17},
        {480, 800, MG_VARIANT_EVENT, 3584, 12},
        {800, 480, MG_VARIANT_NORMAL, 2560, 10},
        {800, 480, MG_VARIANT_EVENT, 2560, 7},
    };
    for (const CASE& c : cases) {
        // The size is set before the minigame is entered, since its start speed depends on it.
        g()->gameResize(c.w, c.h);
        play(c.variant);
        EXPECT_EQ(g()->session().fxMgScrollSpeed_, c.start) << c.w;
        frames(1);
        EXPECT_EQ(g()->session().fxMgScrollSpeed_, c.start + c.gain) << c.w;
        EXPECT_EQ(mg()->mg0SpeedCap(), 17408);
        // One more gain would overshoot the cap by exactly 1: with a gain of 17 this is 17392, and
        // 17392 + 17 = 17409, which must be cut back to 17408.
        g()->session().fxMgScrollSpeed_ = 17408 - c.gain + 1;
        mg()->update(63);
        EXPECT_EQ(g()->session().fxMgScrollSpeed_, 17408);
        g()->session().iMgPhase_ = MG_PHASE_DEMO;
        g()->session().fxMgScrollSpeed_ = 5000;
        mg()->update(63);
        EXPECT_EQ(g()->session().fxMgScrollSpeed_, 5000); // the demo does not speed up
        g()->session().mgExit(-1);
        // Both the current and the next state are forced to the menu, so the next case enters from
        // there and does not follow the transition the exit asked for.
        g()->iGameState_ = g()->iNextGameState_ = STATE_MENU;
    }
}

TEST_F(ROWDROPTEST, ARowHasOneOfFourOffsetsAndASpecialRowCopiesTheOneAbove) {
    ROWDROP* m = play();
    const i32 w = m->pMg0Bank_->sprGetFrameWidth(0);
    // Three platforms leave four equal gaps across the screen.
    const i32 gap = (g()->iScreenW_ - 3 * w) / 4;
    const i32 u = w / 3;
    for (i32 k = 0; k < 4; ++k) {
        hlQueueRandom({u32(k)});
        m->mg0ComputeRowLayout();
        // The four offsets are spread evenly about the centred layout. On a screen 480 wide with w
        // = 90, gap is 52 and u is 30, so the offsets are -15, -5, 5 and 15 and the first centre
        // lies at 82, 92, 102 or 112. Both divisions truncate separately, so merging them can
        // shift a result by a pixel.
        EXPECT_EQ(m->iMg0RowX_, gap + (-u) / 2 + (u * k) / 3 + w / 2) << k;
        EXPECT_EQ(m->iMg0ColumnStep_, w + gap);
    }
    const i32 mh = m->mg0ModuleHeight();
    // The offset is drawn first and the special draw second. Swapping the two values would give a
    // plain row.
    hlQueueRandom({0, 7}); // offset 0; 7 of 0..10: special
    m->mg0LayoutRow(1, mh);
    ASSERT_EQ(m->mg0Platform(1, 0)->actGetProperty(MG0_PLATFORM_SPECIAL), 1);
    for (i32 j = 0; j < 3; ++j) {
        // The row takes its columns from the row above, whatever offset it drew for itself.
        EXPECT_EQ(m->mg0Platform(1, j)->actGetX(), m->mg0Platform(0, j)->actGetX());
        EXPECT_EQ(m->mg0Platform(1, j)->actGetAnimation(), 8);
        EXPECT_EQ(m->mg0Platform(1, j)->actGetY(), m->mg0RowSpacing());
    }
    // Under a special row no draw is made: the row is plain.
    const u64 drawn = hlRandomCount();
    hlQueueRandom({3});
    m->mg0LayoutRow(2, mh);
    // Exactly one draw, the offset. A second would use up a random number and shift all later
    // ones.
    EXPECT_EQ(hlRandomCount(), drawn + 1);
    EXPECT_EQ(m->mg0Platform(2, 0)->actGetProperty(MG0_PLATFORM_SPECIAL), 0);
    EXPECT_EQ(m->mg0Platform(2, 1)->actGetX(), m->iMg0RowX_ + m->iMg0ColumnStep_);
    // A draw of 6 keeps a row plain.
    hlQueueRandom({1, 6});
    // Row 2 is plain, so row 3 does make the second draw, and 6 is the highest value seen here
    // that stays plain.
    m->mg0LayoutRow(3, mh);
    EXPECT_EQ(m->mg0Platform(3, 0)->actGetProperty(MG0_PLATFORM_SPECIAL), 0);
}

TEST_F(ROWDROPTEST, TheRowCountLeavesARowBelowTheScreen) {
    ROWDROP* m = play();
    const i32 s = m->mg0RowSpacing();
    // For a spacing of 150 this is 800 / 150 + 2 = 7 rows. The first six steps then span 900, more
    // than the screen, so the last row starts out of sight and a recycled one does not pop into
    // view.
    EXPECT_EQ(m->iMg0RowCount_, 800 / s + 2);
    EXPECT_GT((m->iMg0RowCount_ - 1) * s, 800);
}

TEST_F(ROWDROPTEST, ARowAFullSpacingAboveTheScreenGoesBelowTheLastOne) {
    ROWDROP* m = play();
    const i32 s = m->mg0RowSpacing();
    // Every row one spacing higher than row 0 at -s - 3.
    const i32 shift = (-s - 3) - m->mg0Platform(0, 0)->actGetY();
    // All rows move by the same amount, which keeps their spacing and puts row 0 more than one
    // full spacing above the top.
    for (i32 r = 0; r < m->iMg0RowCount_; ++r)
        for (i32 j = 0; j < 3; ++j) m->mg0Platform(r, j)->actMoveY(shift);
    ACTOR* oldRow1 = m->mg0Platform(1, 0);
    const i32 rowOf0 = avatar(0)->actGetProperty(MG0_PROP_ROW);
    m->mg0RecycleRow();
    // Recycling renumbers the grid: the old row 1 becomes row 0 and the old row 0 becomes the
    // last.
    EXPECT_EQ(m->mg0Platform(0, 0), oldRow1);
    for (i32 r = 1; r < m->iMg0RowCount_; ++r)
        EXPECT_EQ(m->mg0Platform(r, 0)->actGetY() - m->mg0Platform(r - 1, 0)->actGetY(), s) << r;
    // An avatar stores its row as an index, so it must drop by one with the renumbering. Otherwise
    // the avatar would suddenly belong to the platform below its own.
    EXPECT_EQ(avatar(0)->actGetProperty(MG0_PROP_ROW), rowOf0 - 1);
    // Row 0 is now within a spacing of the top: nothing more moves.
    ACTOR* row0 = m->mg0Platform(0, 0);
    m->mg0RecycleRow();
    EXPECT_EQ(m->mg0Platform(0, 0), row0);
}

// --- avatars ------------------------------------------------------------------------------

TEST_F(ROWDROPTEST, ALandingCountsWithinTwoThirdsOfTheHalfWidth) {
    ROWDROP* m = play();
    ACTOR* a = avatar(0);
    const i32 row = a->actGetProperty(MG0_PROP_ROW) + 1;
    ACTOR* target = m->mg0Platform(row, 1);
    const i32 pw = m->mg0GetPlatformWidth(target);
    // For a platform 90 wide this is 45 - 15 = 30, two thirds of the half width. The limit itself
    // still lands, one pixel beyond it falls.
    const i32 edge = pw / 2 - pw / 6;
    struct CASE {
        i32 dx;
        bool lands;
    };
    for (CASE c : {CASE{0, true}, CASE{edge, true}, CASE{-edge, true}, CASE{edge + 1, false}, CASE{-edge - 1, false}}) {
        // The row already names the platform being dropped to. All the state is set anew for each
        // case because a missed landing leaves the avatar falling, with another bank and
        // animation.
        a->actSetProperty(MG0_PROP_ROW, row);
        a->actSetProperty(MG0_PROP_DROPPING, 1);
        a->actSetProperty(MG0_PROP_DROP_TICKS, -1); // arrives in this update
        a->actSetProperty(MG0_PROP_FALLING, 0);
        a->actSetProperty(MG0_PROP_INPUT, 0);
        a->actSetPosRaw(target->actGetXRaw() + c.dx * 1024, target->actGetYRaw() - 5 * 1024);
        a->iBank_ = 9;
        a->actSetAnimation(55);
        m->mg0UpdateAvatar(a);
        // The height snaps to the platform even on a miss, so a fall starts from the platform's
        // level.
        EXPECT_EQ(a->actGetYRaw(), target->actGetYRaw());
        EXPECT_EQ(a->actGetProperty(MG0_PROP_FALLING), c.lands ? 0 : 1) << c.dx;
        EXPECT_EQ(a->actGetAnimation(), c.lands ? 56 : 7) << c.dx;
        if (c.lands) {
            EXPECT_EQ(target->actGetAnimation(), 1);
        }
    }
}

TEST_F(ROWDROPTEST, AStepJumpsBetweenTheEdgePointsAndTheCentre) {
    ROWDROP* m = play();
    ACTOR* a = avatar(0);
    // The stopping points are -third, 0 and third from the platform's centre. A step goes to the
    // nearest one strictly beyond the avatar in its direction: with a third of 30, a left step
    // from 35 ends at 30, from 30 at 0 and from -15 at -30.
    const i32 third = m->mg0GetPlatformWidth(m->mg0Platform(a->actGetProperty(MG0_PROP_ROW), 1)) / 3;
    struct CASE {
        i32 input, dx, after;
    };
    const CASE cases[] = {
        {MG0_INPUT_LEFT, 0, -third},      {MG0_INPUT_LEFT, third / 2, 0},    {MG0_INPUT_LEFT, third, 0},
        {MG0_INPUT_LEFT, third + 5, third}, {MG0_INPUT_LEFT, -third / 2, -third},
        {MG0_INPUT_RIGHT, 0, third},      {MG0_INPUT_RIGHT, -third / 2, 0},  {MG0_INPUT_RIGHT, -third - 5, -third},
        {MG0_INPUT_LEFT, -third, -third}, // at the left point: no move, the platform tilts
    };
    for (const CASE& c : cases) {
        ACTOR* p = standHuman(c.dx);
        // Clears the tilt that an earlier case may have left on the same platform.
        p->actSetAnimation(0);
        a->actSetAnimation(1);
        a->actSetProperty(MG0_PROP_INPUT, c.input);
        m->mg0UpdateAvatar(a);
        EXPECT_EQ(a->actGetX() - p->actGetX(), c.after) << c.input << " " << c.dx;
    }
    // These two checks see only the last case, so the step against the left point has to stay at
    // the end of the table.
    EXPECT_EQ(m->mg0Platform(a->actGetProperty(MG0_PROP_ROW), 1)->actGetAnimation(), 2);
    EXPECT_EQ(a->actGetAnimation(), 27);
}

TEST_F(ROWDROPTEST, ADropWaitsForTheNextRowToBeOnTheScreen) {
    ROWDROP* m = play();
    ACTOR* a = avatar(0);
    ACTOR* p = standHuman(0);
    const i32 ph = m->mg0GetPlatformHeight(p);
    const i32 row = a->actGetProperty(MG0_PROP_ROW);
    // One pixel too low. With a platform height of 20 on an 800 screen the limit is 800 - 50 =
    // 750, so 751 is refused and 750 accepted.
    a->actSetY(g()->iScreenH_ - ph * 5 / 2 + 1);
    // The request only records the wish; the update decides whether the drop starts.
    m->mg0RequestDrop(a);
    m->mg0UpdateAvatar(a);
    EXPECT_EQ(a->actGetProperty(MG0_PROP_DROPPING), 0);
    EXPECT_EQ(a->actGetProperty(MG0_PROP_ROW), row);
    a->actSetY(g()->iScreenH_ - ph * 5 / 2);
    m->mg0RequestDrop(a);
    m->mg0UpdateAvatar(a);
    EXPECT_EQ(a->actGetProperty(MG0_PROP_DROPPING), 1);
    // The row index moves on when the drop starts, not when it lands.
    EXPECT_EQ(a->actGetProperty(MG0_PROP_ROW), row + 1);
    EXPECT_EQ(a->actGetAnimation(), 54);
}

TEST_F(ROWDROPTEST, ATiltThrowsTheAvatarOffAfterASecond) {
    ROWDROP* m = play();
    ACTOR* a = avatar(0);
    ACTOR* p = standHuman(-10);
    p->actSetAnimation(0);
    m->mg0UpdateAvatar(a); // off-centre on a plain platform: it tilts
    EXPECT_EQ(p->actGetAnimation(), 2);
    EXPECT_EQ(a->actGetAnimation(), 27);
    // Exactly 1000 ms is still held. The throw needs more than that, hence the single extra
    // millisecond below.
    hlAdvance(1000);
    m->mg0UpdateAvatar(a);
    EXPECT_EQ(a->actGetProperty(MG0_PROP_FALLING), 0);
    hlAdvance(1);
    m->mg0UpdateAvatar(a);
    EXPECT_EQ(a->actGetProperty(MG0_PROP_FALLING), 1);
    EXPECT_EQ(a->actGetAnimation(), 7);
    EXPECT_EQ(a->iBank_, g()->session().iMgBank_);
    // The avatar stood left of the centre, so it is thrown to the platform's left edge.
    EXPECT_EQ(a->actGetX(), p->actGetX() - p->actGetFrameWidth() / 2);
    EXPECT_EQ(p->actGetAnimation(), 0);
    // The human's fall settles the outcome for the session.
    EXPECT_EQ(g()->session().bMgDecided_, 1);
}

TEST_F(ROWDROPTEST, AFloatIsNeitherCarriedNorKnockedOutAndEndsOnAPlainPlatform) {
    ROWDROP* m = play();
    ACTOR* a = avatar(0);
    standHuman(0);
    m->mg0UseBoost(a);
    // The float is one bit of the same property that holds steps and drops, so overwriting that
    // property ends the float too.
    ASSERT_TRUE(a->actGetProperty(MG0_PROP_INPUT) & MG0_INPUT_FLOAT);
    EXPECT_TRUE(g()->session().mgIsBoosted(0));
    EXPECT_EQ(a->actGetAnimation(), 46);
    // A second boost is refused; the top strip does not harm it.
    m->mg0UseBoost(a);
    EXPECT_EQ(g()->board().brdTokenGetPCookies(g()->apTokens_[0].get()), 0);
    m->mg0KnockOut(a, 27);
    EXPECT_EQ(a->actGetProperty(MG0_PROP_FALLING), 0);
    const i32 y = a->actGetY();
    frames(1); // the rows rise, the avatar does not
    EXPECT_GE(a->actGetY(), y);
    hlAdvance(5001);
    frames(1);
    // The end of the time only marks the float as over. The avatar keeps floating until a platform
    // catches it.
    EXPECT_EQ(a->actGetProperty(MG0_PROP_FLOAT_OVER), 1);
    // The next plain platform of its lane that reaches its height catches it.
    for (int i = 0; i < 200 && (a->actGetProperty(MG0_PROP_INPUT) & MG0_INPUT_FLOAT); ++i) frames(1);
    // The loop above is bounded, so a float that never ends fails here instead of hanging the
    // test.
    EXPECT_EQ(a->actGetProperty(MG0_PROP_INPUT), 0);
    EXPECT_FALSE(g()->session().mgIsBoosted(0));
    ACTOR* p = m->mg0Platform(a->actGetProperty(MG0_PROP_ROW), 1);
    // Special platforms pass by without catching it.
    EXPECT_EQ(p->actGetProperty(MG0_PLATFORM_SPECIAL), 0);
}

TEST_F(ROWDROPTEST, AFallInTheDemoIsForgottenByTheReset) {
    enter(MINIGAME_ROW_DROP, MG_VARIANT_NORMAL, false, true);
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_DEMO);
    ROWDROP* m = mg();
    ACTOR* a = avatar(1);
    m->mg0KnockOut(a, 7);
    EXPECT_EQ(a->iBank_, g()->session().iMgBank_);
    m->reset();
    // The fall switched the avatar to the minigame's bank, so the reset must bring back its
    // character's own bank as well as the animation and flags.
    EXPECT_EQ(a->iBank_, g()->gamePlayerCharacterRow(1)[CHAR_BANK]);
    EXPECT_EQ(a->actGetAnimation(), 1);
    EXPECT_EQ(a->actGetProperty(MG0_PROP_FALLING), 0);
}

TEST_F(ROWDROPTEST, ComputerPlayersDropAtOnceFromASpecialPlatform) {
    ROWDROP* m = play();
    ACTOR* a = avatar(1);
    ACTOR* p = m->mg0Platform(a->actGetProperty(MG0_PROP_ROW), 0);
    m->mg0SetPlatformSpecial(p, 1);
    // Standing 30 pixels off the centre, it still must not step first.
    a->actSetPosRaw(p->actGetXRaw() + 30 * 1024, p->actGetYRaw());
    a->actSetProperty(MG0_PROP_INPUT, 0);
    g()->iFrameCounter_ = 8;
    hlQueueRandom({u32(m->iMg0RowCount_ - 5), 50, 50}); // deep target, no hesitation, no stay
    m->mg0ThinkCpu(a, g()->session().fxMgScrollSpeed_);
    // Thinking only sets the input, and an update would carry it out. Comparing the whole property
    // shows that no step is mixed in.
    EXPECT_EQ(a->actGetProperty(MG0_PROP_INPUT), MG0_INPUT_DROP);
}

// --- the end ---------------------------------------------------------------------------------

namespace {

// Gives each avatar the state of one that is out and no longer falling, without playing the fall.
void allOut(GAME* g) {
    for (auto& a : g->session().papMgAvatars_) {
        a->actSetProperty(MG0_PROP_OUT, 1);
        a->actSetProperty(MG0_PROP_FALLING, 0);
    }
}

} // namespace

TEST_F(ROWDROPTEST, InTheEventVariantAllOutIsALossWhateverTheClock) {
    struct CASE {
        i32 clock;
        bool allOut;
        i32 after;
    };
    // The outcome is read back from the clock: below a second counts as survived. A loss at 1000
    // or less is therefore overwritten with MG_EVENT_LOST_MS, while 1063 already reads as a loss
    // and stays.
    const CASE cases[] = {
        {1063, true, 1063}, // all out in the last frame above a second: still a loss
        {1000, true, MG_EVENT_LOST_MS},
        {999, true, MG_EVENT_LOST_MS},
        {999, false, 999},   // the clock ran out with a player in: survived
    };
    for (const CASE& c : cases) {
        play(MG_VARIANT_EVENT, true);
        g()->session().iMgTimeLeft_ = c.clock;
        if (c.allOut) allOut(g());
        frames(1);
        EXPECT_EQ(g()->iMinigame_, MINIGAME_NONE) << c.clock;
        // The ending frame also destroys the minigame, so everything after it is read from the
        // session.
        EXPECT_EQ(g()->session().pMgRunning_, nullptr);
        EXPECT_EQ(g()->session().iMgTimeLeft_, c.after) << c.clock;
        EXPECT_EQ(g()->session().mgEventSurvived(), !c.allOut) << c.clock;
        ASSERT_TRUE(h().tickUntilState(STATE_BOARD_LOADING, 5));
        g()->iGameState_ = g()->iNextGameState_ = STATE_MENU;
    }
}

TEST_F(ROWDROPTEST, TheDemoPlaysOnWithEveryPlayerOutUntilItsClockEndsIt) {
    enter(MINIGAME_ROW_DROP, MG_VARIANT_NORMAL, false, true);
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_DEMO);
    allOut(g());
    // In play one frame is enough to end with everyone out, so three frames show that the demo
    // skips that check.
    frames(3);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_DEMO);
}

TEST_F(ROWDROPTEST, AnAvatarWhoseRowLeftTheGridFalls) {
    ROWDROP* m = play();
    ACTOR* a = avatar(0);
    // The two indices just outside the grid. Recycling lowers stored rows by one, so an avatar
    // left on row 0 would reach -1.
    for (const i32 row : {-1, m->iMg0RowCount_}) {
        // Undoes the fall of the previous pass, which would otherwise satisfy the check by itself.
        m->reset();
        a->actSetProperty(MG0_PROP_ROW, row);
        m->mg0UpdateAvatar(a);
        EXPECT_EQ(a->actGetProperty(MG0_PROP_FALLING), 1) << row;
    }
}

TEST_F(ROWDROPTEST, TheNormalVariantEndsWhenAllAreOutAndNotOnTheClock) {
    play();
    // Far past zero, where the event variant would have ended.
    g()->session().iMgTimeLeft_ = -5000;
    frames(2);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_PLAY);
    allOut(g());
    frames(1);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
}

TEST_F(ROWDROPTEST, ComputerPlayersPlayUntilTheyAreOutAndTheHumanIsPlaced) {
    play();
    // Nobody touches the human: it rises into the strip and goes out first.
    int n = 0;
    // The frame limit turns a round that never ends into a failed assertion.
    while (g()->session().iMgPhase_ == MG_PHASE_PLAY && n < 2000) {
        frames(1);
        ++n;
    }
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
    // The index is the place and the value the player, so the human, first out, holds the last of
    // three places. The other two may finish in either order.
    EXPECT_EQ(g()->g_aPlaces[2], 0);
    EXPECT_TRUE((g()->g_aPlaces[0] == 1 && g()->g_aPlaces[1] == 2) || (g()->g_aPlaces[0] == 2 && g()->g_aPlaces[1] == 1));
}

// --- packs that cannot play it -----------------------------------------------------------------

namespace {

// A bank with one module of no height and the frames of a platform.
std::vector<u8> flatBank() {
    SPRWBANK b;
    b.modules = {{0, 0, 8, 0}, {0, 0, 8, 8}};
    b.frames = {{8, 8, 4, 0, {{1, 0, 0, 0}}}, {8, 8, 4, 0, {{1, 0, 0, 0}}}};
    // Eleven entries cover animations 0 to 10, including the 8 that special platforms use, so the
    // zero height is what makes the bank unusable.
    for (int a = 0; a < 11; ++a) b.anims.push_back({{{0, 0}}});
    // The flags are worked out from the finished contents, so this must follow the lines that fill
    // the bank.
    b.flags = u16(sprwFlagsFor(b) | SPR_FLAG_FRAME_SIZES);
    return sprwWrite(b);
}

} // namespace

TEST_F(ROWDROPTEST, PacksThatCannotPlayItLeaveToTheMenuWithADebugLine) {
    // Fault 0 has no bank, fault 1 a bank without its sheet, fault 2 a bank whose first module has
    // no height.
    for (int fault = 0; fault < 3; ++fault) {
        // The state is set by hand because the fault has to be planted halfway through loading,
        // before the minigame starts.
        g()->iMinigame_ = MINIGAME_ROW_DROP;
        g()->iMgVariant_ = MG_VARIANT_NORMAL;
        g()->bBoardGame_ = 0;
        g()->iMgIntroSeenMask_ |= 1;
        g()->gameRequestState(STATE_MINIGAME_LOADING);
        // Past the steps that load the bank and its sheet.
        for (int i = 0; i < 20 && !(g()->iGameState_ == STATE_MINIGAME_LOADING && g()->iLoadStep_ >= 3); ++i) frames(1);
        // If loading were already over, the fault would come too late to test anything.
        ASSERT_EQ(g()->iGameState_, STATE_MINIGAME_LOADING);
        if (fault == 0) {
            g()->gameFreeBank(20);
        } else if (fault == 1) {
            g()->gameGetBank(20)->sprReleaseSheet();
        } else {
            const std::vector<u8> bytes = flatBank();
            ASSERT_TRUE(g()->gameGetBank(20)->sprLoad(bytes.data(), bytes.size()));
        }
        // Lines from loading or an earlier fault must not satisfy the search below.
        hlClearDebugLines();
        ASSERT_TRUE(h().tickUntilState(STATE_MINIGAME, 20));
        // The minigame state is still reached, with the error noted; only then does it leave for
        // the menu.
        EXPECT_TRUE(g()->session().bMgDataError_) << fault;
        ASSERT_TRUE(h().tickUntilState(STATE_MENU, 100)) << fault;
        EXPECT_EQ(g()->frontend().iMenu_, MENU_MINIGAME_SELECT);
        const auto& lines = hlDebugLines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.find("Minigame 0") != std::string::npos; }))
            << fault;
    }
}

TEST_F(ROWDROPTEST, OnlyTheEventVariantShowsItsClockAndItsOwnColours) {
    // The back buffer holds 5-6-5 bit pixels, so each colour is cut down: 0x81, 0x4B, 0x0A become
    // 16, 18 and 1, which pack to 0x8241.
    constexpr u16 kClockBox = 0x8241;   // 0x814B0A
    constexpr u16 kNormalSky = 0x2215;  // 0x2242AB
    constexpr u16 kEventSky = 0xFBE0;   // 0xFF7F01
    struct CASE {
        i32 variant;
        bool clock;
        u16 sky;
    };
    for (CASE c : {CASE{MG_VARIANT_NORMAL, false, kNormalSky}, CASE{MG_VARIANT_EVENT, true, kEventSky}}) {
        play(c.variant, c.variant == MG_VARIANT_EVENT);
        frames(2);
        h().savePng(c.clock ? "mg0_event_play" : "mg0_normal_play");
        const std::vector<u16> all = h().backBuffer();
        EXPECT_EQ(std::count(all.begin(), all.end(), kClockBox) > 0, c.clock) << c.variant;
        // The sky must fill over a quarter of the 480 by 800 pixels, so a few stray pixels of the
        // same colour cannot pass.
        EXPECT_GT(std::count(all.begin(), all.end(), c.sky), 100000) << c.variant;
        g()->session().mgExit(-1);
        g()->iGameState_ = g()->iNextGameState_ = STATE_MENU;
    }
}
