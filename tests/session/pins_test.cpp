// The session's rules value by value: the statistics of the results by the
// human's place, the result animations of every place and boss grade, the
// end delay's placing of the others from any start and the update it ends
// in, the P-cookie snapshot's
// empty entries, the reward rows drawn in a board game, the clock box's
// text and placement and the countdown's digits, read back from the back
// buffer, and which minigames have an event variant.
#include "minigames/session/session.h"
#include "board/board.h"
#include "tests/support/mgsession.h"
#include "tests/support/random_range.h"

#include "board/tokens.h"
#include "engine/actor.h"
#include "engine/spritebank.h"
#include "platform/headless/headless.h"
#include "tests/support/random_range.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// Copies the ranking out of the running game, so that a test can compare all three places in one
// expectation.
std::array<i32, 3> places() { return {gameInstance()->g_aPlaces[0], gameInstance()->g_aPlaces[1], gameInstance()->g_aPlaces[2]}; }

// The clip goes back to the full screen first, because a clip left by an earlier drawing would
// keep the fill from reaching the pixels outside it. The tests that follow compare whole pictures
// or look for pixels that are not 0, so such leftovers would fail them.
void clearScreen(GAME* g) {
    CANVAS* c = g->pScreen_.get();
    g->mgClipFullScreen(c);
    g->hudFillScreen(c, 0x000000, 0);
}

// Widens char by char with no decoding, so it holds for plain ASCII only, such as the ":45" and "
// x 10" used below.
std::u16string wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// True when two pictures of width w agree on the rows y0 to y1.
bool sameRows(const std::vector<u16>& a, const std::vector<u16>& b, i32 w, i32 y0, i32 y1) {
    // Row y1 is included, hence the y1 + 1: with w = 10, y0 = 2 and y1 = 3 the pixels 20 to 39 are
    // compared. Both pictures must reach that far and y0 must not be negative, as nothing here
    // checks it.
    return std::equal(a.begin() + y0 * w, a.begin() + (y1 + 1) * w, b.begin() + y0 * w);
}

} // namespace

// Each case starts from a win streak of 3, a loss streak of 2 and 5 wins. A human win makes that
// 4, 0 and 6, second or third place makes it 0, 3 and 5, and the boss leaves all three alone,
// whoever wins.
TEST_F(MGTEST, TheResultsCountTheHumansWinOrLossAndTheBossOnlyItsLook) {
    const struct {
        const char* name;
        i32 id, variant;
        std::array<i32, 3> ranking;
        s16 winStreak, lossStreak, wins;
        bool played, won;
        // The bit is the variant's, not the minigame's: variant 2 gives 1 << 2, even though the
        // human's result differs between the two boss cases.
        s16 bossMask;
    } cases[] = {
        {"the human first", MINIGAME_BLOCK_TOWER, 0, {0, 1, 2}, 4, 0, 6, true, true, 0},
        {"the human second", MINIGAME_BLOCK_TOWER, 0, {1, 0, 2}, 0, 3, 5, true, false, 0},
        {"the human third", MINIGAME_PAD_RACE, 0, {2, 1, 0}, 0, 3, 5, true, false, 0},
        {"the boss, won", MINIGAME_HOLE_WHACK, 2, {0, 1, 2}, 3, 2, 5, false, false, 1 << 2},
        {"the boss, lost", MINIGAME_HOLE_WHACK, 1, {1, 2, 0}, 3, 2, 5, false, false, 1 << 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enterStandIn(c.id, c.variant);
        ASSERT_TRUE(untilPlay());
        s16* stats = g()->psStats_;
        // The starting values are not 0, so that a streak set back to 0, one raised by 1 and one
        // left alone give three different results.
        stats[STAT_WIN_STREAK] = 3;
        stats[STAT_LOSS_STREAK] = 2;
        stats[STAT_MINIGAME_WINS] = 5;
        // With the masks empty beforehand, the exact comparisons below also catch a bit set for
        // the wrong minigame.
        stats[STAT_PLAYED_MASK] = 0;
        stats[STAT_WON_MASK] = 0;
        stats[STAT_BOSS_MASK] = 0;
        g()->session().mgFinishRanked(c.ranking[0], c.ranking[1], c.ranking[2]);
        ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
        EXPECT_EQ(stats[STAT_WIN_STREAK], c.winStreak);
        EXPECT_EQ(stats[STAT_LOSS_STREAK], c.lossStreak);
        EXPECT_EQ(stats[STAT_MINIGAME_WINS], c.wins);
        EXPECT_EQ(stats[STAT_PLAYED_MASK], c.played ? s16(1 << c.id) : 0);
        EXPECT_EQ(stats[STAT_WON_MASK], c.won ? s16(1 << c.id) : 0);
        EXPECT_EQ(stats[STAT_BOSS_MASK], c.bossMask);
        g()->session().mgFree();
        // Both the current and the next state are set, so that no state change is left waiting
        // when the following case enters its minigame.
        g()->iGameState_ = g()->iNextGameState_ = STATE_MENU;
    }
}

// By place, the first gets 66, the second 1 and the third 15. With the ranking 1, 2, 0 that reads
// 15, 66, 1 in player order. A boss in a board game gives all three tokens the one animation of
// its grade instead: 66 for grades 0 and 1, 1 for grade 2, 15 from grade 3 on.
TEST_F(MGTEST, ResultAnimationsByPlaceAndByTheBossGrade) {
    const struct {
        const char* name;
        i32 id;
        bool board;
        // The steals count only for the boss in a board game: the free play case has 4 of them and
        // still goes by place.
        i32 steals;
        u8 eventSurvived;
        std::array<i32, 3> anims; // of players 0, 1, 2, ranked 1, 2, 0
    } cases[] = {
        {"a match-up by place", MINIGAME_BLOCK_TOWER, true, 0, 1, {15, 66, 1}},
        {"free play by place", MINIGAME_BLOCK_TOWER, false, 0, 1, {15, 66, 1}},
        {"the boss in free play by place", MINIGAME_HOLE_WHACK, false, 4, 1, {15, 66, 1}},
        {"boss grade 0", MINIGAME_HOLE_WHACK, true, 0, 1, {66, 66, 66}},
        {"boss grade 1, from a lost event", MINIGAME_HOLE_WHACK, true, 0, 0, {66, 66, 66}},
        {"boss grade 2", MINIGAME_HOLE_WHACK, true, 2, 1, {1, 1, 1}},
        {"boss grade 3", MINIGAME_HOLE_WHACK, true, 3, 1, {15, 15, 15}},
        {"boss grade 4 and more", MINIGAME_HOLE_WHACK, true, 9, 1, {15, 15, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        STANDIN* mg = enterStandIn(c.id, 0, c.board);
        ASSERT_TRUE(untilPlay());
        // Set after play is reached and before the finish, since the grade is worked out from it
        // when the result animations are chosen.
        mg->iSteals_ = c.steals;
        g()->bBossAltText_ = c.eventSurvived;
        // 7 is none of the expected animations, so a token that the finish passes over shows up as
        // a failure.
        for (i32 p = 0; p < 3; ++p) g()->apTokens_[p]->actSetAnimation(7);
        g()->session().mgFinishRanked(1, 2, 0);
        for (i32 p = 0; p < 3; ++p) EXPECT_EQ(g()->apTokens_[p]->actGetAnimation(), c.anims[p]) << "player " << p;
        g()->session().mgFree();
        g()->iGameState_ = g()->iNextGameState_ = STATE_MENU;
    }
}

// Places given from the front fill the ranking from slot 0 upwards, those from the back fill it
// from slot 2 downwards. When only the human is placed, a random e of 1 or 2 is the better placed
// of the two computer players and the other follows: with the human last, e = 2 gives 2, 1, 0.
// When two are placed, the third takes the free slot and no draw is needed.
TEST_F(MGTEST, TheEndDelayPlacesWhoeverIsLeft) {
    const struct {
        const char* name;
        std::vector<std::pair<bool, i32>> placed; // (from the front, player) in order
        // The raw value 0 stands for e = 1 and rangeTop(1, 2) for e = 2, while pastTop(1, 2) is
        // expected to give 1 again. Together they pin where the range ends.
        std::vector<u32> random;
        std::array<i32, 3> final;
    } cases[] = {
        {"the human first: e = 1", {{true, 0}}, {0}, {0, 1, 2}},
        {"the human first: e = 2", {{true, 0}}, {rangeTop(1, 2)}, {0, 2, 1}},
        {"the human first: one past e = 2", {{true, 0}}, {pastTop(1, 2)}, {0, 1, 2}},
        {"the human second behind 1", {{true, 1}, {true, 0}}, {}, {1, 0, 2}},
        {"the human first, then 2", {{true, 0}, {true, 2}}, {}, {0, 2, 1}},
        {"the human last: e = 1", {{false, 0}}, {0}, {1, 2, 0}},
        {"the human last: e = 2", {{false, 0}}, {rangeTop(1, 2)}, {2, 1, 0}},
        {"the human last: one past e = 2", {{false, 0}}, {pastTop(1, 2)}, {1, 2, 0}},
        {"the human second from the back behind 1", {{false, 0}, {false, 1}}, {}, {2, 1, 0}},
        {"the human second from the back after 2", {{false, 2}, {false, 0}}, {}, {1, 0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enterStandIn(MINIGAME_BLOCK_TOWER);
        ASSERT_TRUE(untilPlay());
        // A ranking left over from before that no rule writes.
        g()->g_aPlaces[0] = g()->g_aPlaces[1] = g()->g_aPlaces[2] = 7;
        // The order of the calls matters, because a second call from the same side takes the next
        // slot: player 0 and then player 1 from the back end up third and second.
        for (const auto& [front, p] : c.placed) {
            if (front) g()->session().mgPlaceFirst(p);
            else g()->session().mgPlaceLast(p);
        }
        ASSERT_EQ(g()->session().iMgEndDelay_, MG_END_DELAY_MS);
        // Queued only after the entry and the placing, so that no draw made by those can use up
        // the value meant for the end of the delay.
        hlQueueRandom(c.random);
        // The limit of 60 frames turns a delay that does not end into a failed expectation instead
        // of an endless loop.
        for (int i = 0; i < 60 && g()->session().iMgPhase_ == MG_PHASE_PLAY; ++i) frames(1);
        EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
        // The 7s written beforehand would still be here if a slot had been left unfilled.
        EXPECT_EQ(places(), c.final);
        g()->session().mgFree();
        g()->iGameState_ = g()->iNextGameState_ = STATE_MENU;
    }
}

// Being decided and starting the delay are separate results. A human who goes out after both
// others is decided but has nobody left to wait for, so no delay starts. In the demo a human going
// out does neither, yet finishing first does both.
TEST_F(MGTEST, APlaceDecidesTheHumanAndStartsTheDelayOnlyWhereItShould) {
    const struct {
        const char* name;
        bool demo;
        std::vector<std::pair<bool, i32>> placed; // (from the front, player)
        u8 decided;
        bool delay;
    } cases[] = {
        {"the human out in play", false, {{false, 0}}, 1, true},
        {"the human out in the demo", true, {{false, 0}}, 0, false},
        {"a computer player out", false, {{false, 1}}, 0, false},
        {"the human out third", false, {{false, 1}, {false, 2}, {false, 0}}, 1, false},
        {"the human finished first", false, {{true, 0}}, 1, true},
        {"the human finished first in the demo", true, {{true, 0}}, 1, true},
        {"the human finished third", false, {{true, 1}, {true, 2}, {true, 0}}, 0, false},
        {"a computer player finished", false, {{true, 2}}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enterStandIn(MINIGAME_BLOCK_TOWER, MG_VARIANT_NORMAL, false, c.demo);
        // A demo does not pass into play by itself here, so waiting for play is left out and the
        // phase is checked just below for both kinds.
        if (!c.demo) {
            ASSERT_TRUE(untilPlay());
        }
        ASSERT_EQ(g()->session().iMgPhase_, c.demo ? MG_PHASE_DEMO : MG_PHASE_PLAY);
        for (const auto& [front, p] : c.placed) {
            if (front) g()->session().mgPlaceFirst(p);
            else g()->session().mgPlaceLast(p);
        }
        EXPECT_EQ(g()->session().bMgDecided_, c.decided);
        // -1 means that no delay is running. No frame has passed since the placing, so a started
        // one still has its full length.
        EXPECT_EQ(g()->session().iMgEndDelay_, c.delay ? MG_END_DELAY_MS : -1);
        g()->session().mgFree();
        g()->iGameState_ = g()->iNextGameState_ = STATE_MENU;
    }
}

TEST_F(MGTEST, TheSnapshotRestoresOnlyThePlayersItHolds) {
    // Players with 2, 0 and 5 P-cookies enter a board game's minigame: the
    // snapshot keeps 2, none and 5.
    const i32 start[3] = {2, 0, 5};
    // The counts must be set before the entry, because entering a board game's minigame is what
    // takes the snapshot.
    for (i32 p = 0; p < 3; ++p) g()->board().brdTokenSetPCookies(g()->apTokens_[p].get(), start[p]);
    enterStandIn(MINIGAME_BLOCK_TOWER, MG_VARIANT_NORMAL, true);
    EXPECT_EQ((std::array<i32, 3>{g()->aMgPCookieSnapshot_[0], g()->aMgPCookieSnapshot_[1],
                                  g()->aMgPCookieSnapshot_[2]}),
              (std::array<i32, 3>{2, 0, 5}));
    // Meanwhile 1 was spent, 3 came and 1 went.
    const i32 now[3] = {1, 3, 4};
    for (i32 p = 0; p < 3; ++p) g()->board().brdTokenSetPCookies(g()->apTokens_[p].get(), now[p]);
    g()->psStats_[STAT_PCOOKIE_USES] = 5;
    // An entry of 0 counts as empty and is not written back: player 1 keeps the 3 that came in
    // meanwhile instead of falling to 0. Players 0 and 2 return to 2 and 5. The snapshot then
    // takes on the counts as they stand, so its empty entry becomes 3.
    g()->session().mgRestorePCookies();
    const i32 restored[3] = {2, 3, 5};
    for (i32 p = 0; p < 3; ++p) {
        EXPECT_EQ(g()->board().brdTokenGetPCookies(g()->apTokens_[p].get()), restored[p]) << p;
        EXPECT_EQ(g()->aMgPCookieSnapshot_[p], restored[p]) << p;
    }
    // The human's use is undone: 1 - 2.
    EXPECT_EQ(g()->psStats_[STAT_PCOOKIE_USES], 4);
}

TEST_F(MGTEST, ABoardGamesResultRowsShowWhatEachPlaceEarned) {
    // The ranking is the same both times, so a difference in the picture comes from the board game
    // flag alone.
    for (const bool board : {true, false}) {
        SCOPED_TRACE(board ? "board game" : "free play");
        enterStandIn(MINIGAME_BLOCK_TOWER, MG_VARIANT_NORMAL, board);
        ASSERT_TRUE(untilPlay());
        g()->session().mgFinishRanked(2, 0, 1);
        // Shows all rows at once, so that the picture does not depend on how far the reveal has
        // come.
        g()->session().mgCompleteReveal();
        clearScreen(g());
        g()->session().mgRender(g()->pScreen_.get());
        const std::vector<u16> shown = h().backBuffer();
        // The rows' layout under the two title lines.
        const i32 w = g()->iScreenW_, hh = g()->iScreenH_;
        g()->txtSelectFont(0);
        const i32 lh = g()->iFontHeight_;
        const SPRITEBANK* c1 = g()->gameGetBank(9);
        const SPRITEBANK* c2 = g()->gameGetBank(10);
        const i32 iw = c1->sprGetStepWidth(1, 0);
        // Rows are as high as the taller of the two banks' pictures, so that either fits.
        const i32 ih = std::max(c1->sprGetStepHeight(1, 0), c2->sprGetStepHeight(1, 0));
        const i32 iconW = c1->sprGetStepWidth(67, 0);
        i32 total = 2 * lh + hh / 30;
        for (i32 place = 0; place < 3; ++place)
            total += g()->gameGetBank(g()->apTokens_[g()->g_aPlaces[place]]->iBank_)->sprGetStepHeight(1, 0);
        // The whole block is centred vertically, then the title lines and the gap are skipped.
        // With hh = 300, lh = 15 and tokens 40 high, total is 30 + 10 + 120 = 160 and the first
        // row starts at 70 + 30 + 10 = 110.
        const i32 first = (hh - total) / 2 + 2 * lh + hh / 30;
        // The text starts past the right edge of the centred picture, half an icon and one pixel
        // further: w = 240, iw = 80 and iconW = 12 give 80 + 80 + 6 + 1 = 167.
        const i32 x = (w - iw) / 2 + iw + iconW / 2 + 1;
        const char* rewards[3] = {" x 10", " x 5", " x 0"};
        for (i32 row = 0; row < 3; ++row) {
            const i32 cy = first + row * ih + ih / 2;
            // Drawing the row's text again changes nothing where it stands;
            // any other count would.
            for (i32 k = 0; k < 3; ++k) {
                // Rendered again before each try, since the comparison relies on the text of the
                // try before being painted over.
                g()->session().mgRender(g()->pScreen_.get());
                g()->txtDrawString(g()->pScreen_.get(), wide(rewards[k]).c_str(), x, cy, DRAW_LEFT | DRAW_VCENTER);
                // Only this row's band is compared, so that the rest of the screen has no say in
                // the result.
                const bool same = sameRows(h().backBuffer(), shown, w, cy - ih / 2, cy + ih / 2);

                // In free play no reward stands there, so each of the three texts must change the
                // picture.
                EXPECT_EQ(same, board && k == row) << "row " << row << " text '" << rewards[k] << "'";
            }
        }
        // The tokens: left of centre in a board game, centred in free play.
        EXPECT_EQ(g()->apTokens_[2]->actGetX(), board ? (w - iw) / 2 : w / 2);
        g()->session().mgFree();
        g()->iGameState_ = g()->iNextGameState_ = STATE_MENU;
    }
}

// The time is cut to whole seconds and padded to two characters: 9999 gives ": 9", and 61000 gives
// ":61" without minutes. -999 gives ": 0", as the division rounds towards zero.
TEST_F(MGTEST, TheClockBoxShowsWholeSecondsWhereItsFlagsPutIt) {
    enterStandIn(MINIGAME_BLOCK_TOWER);
    ASSERT_TRUE(untilPlay());
    GAME* game = g();
    const i32 w = game->iScreenW_, hh = game->iScreenH_, panel = game->iHudPanelH_;
    // With a panel height of 0 the lifted and the unlifted cases would land on the same spot and
    // prove nothing.
    ASSERT_GT(panel, 0);
    game->txtSelectFont(0);
    const std::u16string label = game->txtGetWideText(193);
    // Measured once with two digits and used for all cases, so the box keeps its width when the
    // seconds drop to one digit.
    const i32 width = game->txtGetStringWidth((label + u":45").c_str()) + 2;
    const struct {
        i32 time, flags;
        bool lift;
        std::string text;
        // Without a flag for a direction the box is centred in it. At the top it stays clear of
        // the panel, and at the bottom the lift raises it by the panel's height. In a bottom
        // corner it sits 80 higher with or without the lift.
        i32 x, y, anchor;
    } cases[] = {
        {9999, DRAW_TOP, false, ": 9", w / 2, 1 + panel, 68},
        {10000, DRAW_TOP, false, ":10", w / 2, 1 + panel, 68},
        {45999, DRAW_BOTTOM, false, ":45", w / 2, hh - 1, 132},
        {999, DRAW_BOTTOM, true, ": 0", w / 2, hh - 1 - panel, 132},
        {-999, DRAW_BOTTOM | DRAW_RIGHT, false, ": 0", w - 1, hh - 1 - 80, 160},
        {1000, DRAW_BOTTOM | DRAW_LEFT, true, ": 1", 1, hh - 1 - 80, 144},
        {5000, DRAW_LEFT | DRAW_VCENTER, false, ": 5", 1, hh / 2, 24},
        {61000, DRAW_RIGHT, false, ":61", w - 1, hh / 2, 40},
        {3000, 0, false, ": 3", w / 2, hh / 2, 12},
    };
    CANVAS* screen = game->pScreen_.get();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        SCOPED_TRACE(c.flags);
        game->session().iMgTimeLeft_ = c.time;
        clearScreen(game);
        game->session().mgDrawTimeBoxEx(screen, c.flags, c.lift);
        const std::vector<u16> shown = h().backBuffer();
        clearScreen(game);
        // The expected box is drawn alone on a cleared screen, so a wrong text, place, width or
        // colour makes the pictures differ.
        game->hudDrawTextBox(screen, 0, 0xCC814B0A, (label + wide(c.text)).c_str(), c.x, c.y, c.anchor, width);
        EXPECT_TRUE(h().backBuffer() == shown);
    }
    // Nothing in the instructions, the demo or the results.
    for (i32 phase : {MG_PHASE_INSTRUCTIONS, MG_PHASE_DEMO, MG_PHASE_RESULTS}) {
        game->session().iMgPhase_ = phase;
        clearScreen(game);
        // The time left is still the 3000 of the last case, so it is the phase that keeps the box
        // away and not an empty clock.
        game->session().mgDrawTimeBox(screen, DRAW_TOP);
        EXPECT_TRUE(h().allPixels(0)) << phase;
    }
}

// The countdown's animation is 9 plus the whole seconds left: 3998 gives 12, 2999 gives 11, 1000
// gives 10. Below a second it is 30. The end delay uses the whole seconds themselves, so 4000
// gives 4 and 3999 already 3.
TEST_F(MGTEST, TheCountdownAndTheEndDelayShowTheirDigits) {
    enterStandIn(MINIGAME_BLOCK_TOWER);
    ASSERT_TRUE(untilPlay());
    GAME* game = g();
    CANVAS* screen = game->pScreen_.get();
    SPRITEBANK* digits = game->gameGetBank(40);
    ASSERT_NE(digits, nullptr);
    const i32 w = game->iScreenW_, hh = game->iScreenH_;
    const struct {
        i32 countdown, endDelay;
        i32 anim; // -1: nothing drawn
        // Each countdown case that draws has its own height, so a digit drawn at a fixed one would
        // fail.
        i32 y;
    } cases[] = {
        {3999, -1, -1, 0},  // the entering frame shows no digit
        {3998, -1, 12, 300}, {3000, -1, 12, 310}, {2999, -1, 11, 320}, {1000, -1, 10, 330},
        {999, -1, 30, 340},  // the last second before the signal
        {-1, 4000, 4, hh / 2}, {-1, 3999, 3, hh / 2}, {-1, 1999, 1, hh / 2},
        {-1, 0, -1, 0},      // a delay that has run out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.countdown);
        SCOPED_TRACE(c.endDelay);
        game->session().iMgCountdown_ = c.countdown;
        game->session().iMgCountdownY_ = c.y;
        game->session().iMgEndDelay_ = c.endDelay;
        clearScreen(game);
        game->session().mgRenderMinigame(screen);
        const std::vector<u16> shown = h().backBuffer();
        clearScreen(game);
        if (c.anim >= 0) digits->sprDrawStep(screen, c.anim, 0, w / 2, c.y, 0);
        EXPECT_TRUE(h().backBuffer() == shown);
        // Guards the comparison above, which two blank pictures would also pass: where a digit is
        // expected, something must have been drawn.
        EXPECT_EQ(h().allPixels(0), c.anim < 0);
    }
}

TEST_F(MGTEST, OnlyMinigamesZeroToNineHaveAnEventVariant) {
    const struct {
        i32 id, variant;
        bool results;
    } cases[] = {
        {MINIGAME_ROW_DROP, MG_VARIANT_EVENT, false},
        {MINIGAME_BLOCK_DODGE, MG_VARIANT_EVENT, false},
        {MINIGAME_ROW_DROP, MG_VARIANT_NORMAL, true},
        {MINIGAME_HOLE_WHACK, 1, true}, // the boss's look 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        enterStandIn(c.id, c.variant, true);
        ASSERT_TRUE(untilPlay());
        g()->iMgUnlockedMask_ = 0;
        g()->psStats_[STAT_PLAYED_MASK] = 0;
        g()->psStats_[STAT_BOSS_MASK] = 0;
        // Player 1 is ranked first below, the place that earns the most, so a payment is sure to
        // show.
        const i32 cookies = g()->board().brdTokenGetCookies(g()->apTokens_[1].get());
        g()->session().mgFinishRanked(1, 0, 2);
        EXPECT_EQ(g()->session().iMgPhase_ == MG_PHASE_RESULTS, c.results);
        // Results unlock, count and pay; an event goes back at once with none of it.
        const u32 bit = 1u << (c.id == MINIGAME_HOLE_WHACK ? 10 + c.variant : c.id);
        // The boss has one bit for each look, from bit 10 up, so look 1 is bit 11. The mask was
        // emptied before, so a second bit would fail as well.
        EXPECT_EQ(g()->iMgUnlockedMask_, c.results ? bit : 0u);
        EXPECT_EQ((g()->psStats_[STAT_PLAYED_MASK] | g()->psStats_[STAT_BOSS_MASK]) != 0, c.results);
        EXPECT_EQ(g()->board().brdTokenGetCookies(g()->apTokens_[1].get()) > cookies, c.results);
        // Only a session that stands at its results is freed here, as an event has gone back by
        // itself.
        if (c.results) g()->session().mgFree();
        g()->iGameState_ = g()->iNextGameState_ = STATE_MENU;
    }
}

// Calls the update directly with chosen milliseconds, because whole frames need not land on
// exactly 1000.
TEST_F(MGTEST, TheEndDelayEndsInTheFirstUpdateBelowASecondAndNotAtOne) {
    enterStandIn(MINIGAME_BLOCK_TOWER);
    ASSERT_TRUE(untilPlay());
    // Cleared so that a start delay cannot take part in the two updates below.
    g()->session().iMgStartDelay_ = 0;
    g()->session().mgPlaceLast(0);
    ASSERT_EQ(g()->session().iMgEndDelay_, MG_END_DELAY_MS);
    g()->session().mgUpdatePhase(MG_END_DELAY_MS - 1000); // a second left exactly
    EXPECT_EQ(g()->session().iMgEndDelay_, 1000);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_PLAY);
    // 1000 - 1 = 999 is the first value below a second: the results open and the delay goes back
    // to -1, not to the 999 left over.
    g()->session().mgUpdatePhase(1);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
    EXPECT_EQ(g()->session().iMgEndDelay_, -1);
}
