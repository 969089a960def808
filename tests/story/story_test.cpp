// A whole story game on the sample data, played by the scripted human from
// the first start (language, sound, title, menus) to the story's final
// results: the three boards from their first rolls, every match-up, event
// minigame and boss played by taps on their zones, a save, quit and
// continue through the pause menu on every board, and the records the next
// start reads back. The human's moves are fixed by the cheat file at 39
// squares a roll, a pace that wins each board for it, checked on the
// harness's seed; the computer players roll.
#include "minigames/session/session.types.h"
#include "frontend/frontend.h"
#include "board/board.h"
#include "game/save/savefile.h"
#include "tests/support/story.h"
#include "tests/support/installdir.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>

namespace {

// The boards' event minigames.
constexpr i32 kEventMinigame[3] = {7, 8, 0};

// The whole story, from the first start to the final results screen.
void playWholeStory(STORYPLAY* story) { ASSERT_EQ(story->playWholeStory(), ""); }

// What the records must hold after the story the log tells of.
struct EXPECTED {
    u32 unlocked = 0, introSeen = 0, played = 0, won = 0, bosses = 0;
    int wins = 0;
};

EXPECTED expectedFrom(const PLAYLOG& log) {
    EXPECTED e;
    for (const MINIGAMEPLAY& m : log.minigames) {
        const bool boss = m.id == MINIGAME_HOLE_WHACK;
        e.introSeen |= 1u << (boss ? 10 : m.id);
        if (!m.results) continue;
        e.unlocked |= 1u << (boss ? 10 + m.variant : m.id);
        if (boss) {
            e.bosses |= 1u << m.variant;
        } else {
            e.played |= 1u << m.id;
            if (m.places[0] == 0) {
                e.won |= 1u << m.id;
                ++e.wins;
            }
        }
    }
    return e;
}

TEST(Story, AWholeStoryGameFromTheFirstStartToTheFinalResults) {
    WORKDIR work(nullptr, kStoryCheats);
    INSTALLDIR install;
    PLAYLOG log;
    {
        HARNESS h(install.path());
        STORYPLAY story(&h, "story");
        playWholeStory(&story);
        log = story.log();
        if (HasFatalFailure()) return;
        h.tick(30);
        h.savePng("story_final_results");
        ASSERT_TRUE(story.human().ok());
        ASSERT_TRUE(story.human().untilMenu(MENU_MAIN));
        // The first start, each board's start, continue, match-up tip, boss
        // and end write several records in one frame: each such frame
        // replaces the file once.
        EXPECT_EQ(h.mostFileSyncsInATick(), 1u);
    }
    std::printf("story: %d, %d and %d rounds, %zu minigames\n", log.rounds[0], log.rounds[1], log.rounds[2],
                log.minigames.size());
    EXPECT_EQ(log.winners, (std::array<i32, 3>{0, 0, 0}));
    EXPECT_EQ(log.continues, (std::array<int, 3>{1, 1, 1}));

    // Each board: its event minigame in the event variant, then the boss in
    // the board's look, and match-ups played.
    for (i32 b = 0; b < 3; ++b) {
        int events = 0, bosses = 0, matchups = 0;
        for (const MINIGAMEPLAY& m : log.minigames) {
            if (m.board != b) continue;
            if (m.reason == BOARD_RETURN_EVENT) {
                ++events;
                EXPECT_EQ(m.id, kEventMinigame[b]);
                EXPECT_EQ(m.variant, MG_VARIANT_EVENT);
                EXPECT_FALSE(m.results) << "the event variant has no results";
            } else if (m.reason == BOARD_RETURN_BOSS) {
                ++bosses;
                EXPECT_EQ(events, 1) << "board " << b << ": the boss follows the event minigame";
                EXPECT_EQ(m.id, MINIGAME_HOLE_WHACK);
                EXPECT_EQ(m.variant, b);
                EXPECT_TRUE(m.results);
            } else {
                ++matchups;
                EXPECT_EQ(m.reason, BOARD_RETURN_MATCHUP);
                EXPECT_TRUE(m.results);
            }
        }
        EXPECT_EQ(events, 1) << "board " << b;
        EXPECT_EQ(bosses, 1) << "board " << b;
        EXPECT_GE(matchups, 1) << "board " << b;
    }
    // The event variant unlocks nothing, so the locked event minigame takes
    // the place of every match-up choice after the run's first two; once a
    // match-up has played it, it is unlocked and chosen as any other.
    int forced = 0, survived = 0, lost = 0, bossSteals = 0;
    for (size_t i = 0; i < log.minigames.size(); ++i) {
        const MINIGAMEPLAY& m = log.minigames[i];
        const i32 e = kEventMinigame[m.board];
        if (m.reason == BOARD_RETURN_EVENT) {
            (m.timeLeft <= 1000 ? survived : lost) += 1;
            if (i + 1 < log.minigames.size()) {
                EXPECT_EQ(log.minigames[i + 1].unlockedBefore, m.unlockedBefore) << "the event variant unlocked";
            }
        }
        if (m.reason == BOARD_RETURN_BOSS) bossSteals += m.steals > 0 ? 1 : 0;
        if (m.reason == BOARD_RETURN_MATCHUP && !(m.unlockedBefore >> e & 1u) && m.matchupsBefore > 1) {
            EXPECT_EQ(m.id, e) << "match-up " << i << " on board " << m.board;
            ++forced;
        }
    }
    EXPECT_GE(forced, 1);
    // Both ends of the event minigame were met, and a boss that lost the
    // centre piece.
    EXPECT_GE(survived, 1);
    EXPECT_GE(lost, 1);
    EXPECT_GE(bossSteals, 1);

    // The records as the next start reads them.
    HARNESS next(install.path());
    ASSERT_TRUE(STORYPLAY(&next).laterStart());
    GAME* g = next.game();
    const EXPECTED e = expectedFrom(log);
    EXPECT_EQ(g->byStoryBoard_, 0);
    EXPECT_EQ(g->bStorySaved_, 0);
    EXPECT_FALSE(g->brdHasSavedStory());
    EXPECT_EQ(g->byBoardsUnlocked_, 0xF);
    EXPECT_EQ(g->board().bTutorialDone_, 1);
    EXPECT_EQ(g->board().bMatchupTipShown_, 1);
    EXPECT_EQ(g->iMgUnlockedMask_, e.unlocked);
    EXPECT_EQ(g->iMgIntroSeenMask_, e.introSeen);
    EXPECT_EQ(g->psStats_[STAT_STORY_COMPLETIONS], 1);
    EXPECT_EQ(g->psStats_[STAT_BOARD_WINS], 3);
    EXPECT_EQ(u32(u16(g->psStats_[STAT_PLAYED_MASK])), e.played);
    EXPECT_EQ(u32(u16(g->psStats_[STAT_WON_MASK])), e.won);
    EXPECT_EQ(g->psStats_[STAT_MINIGAME_WINS], e.wins);
    EXPECT_EQ(u32(u16(g->psStats_[STAT_BOSS_MASK])), 7u);
    // Every board started at 10 cookies and was won with 400 or more.
    EXPECT_GE(g->psStats_[STAT_COOKIES], 3 * 390);
    for (i32 a : {ACH_BOARD_WIN_1, ACH_STORY_COMPLETE, ACH_BOSS_0, ACH_BOSS_1, ACH_BOSS_2, ACH_COOKIES_100,
                  ACH_COOKIES_1000})
        EXPECT_NE(g->pbyAchievements_[a], ACH_LOCKED) << "achievement " << a;
    EXPECT_EQ(g->pbyAchievements_[ACH_BOARD_WIN_5], ACH_LOCKED);
    EXPECT_EQ(g->pbyAchievements_[ACH_PLAYED_10] != ACH_LOCKED, std::popcount(e.played) >= 10);
    EXPECT_EQ(g->pbyAchievements_[ACH_MINIGAME_WIN_5] != ACH_LOCKED, e.wins >= 5);
}

// The same story recorded as its seed and its taps by frame, played again
// twice: each replay is driven as the game was and ends with the same save
// file and the same last picture.
TEST(Story, TheWholeStoryReplaysToTheSameEnd) {
    WORKDIR work(nullptr, kStoryCheats);
    RECORDING rec;
    GAMEEND recorded;
    {
        HARNESS h;
        STORYPLAY story(&h);
        playWholeStory(&story);
        if (HasFatalFailure()) return;
        h.tick(30);
        rec = h.recording();
        recorded = h.end();
    }
    EXPECT_TRUE(rec.startSave.empty()) << "the story starts without a save";
    ASSERT_EQ(recorded.save.size(), size_t(SAVE_FILE_SIZE));
    std::printf("story recording: %zu frames, %zu events\n", rec.frameMs.size(), rec.events.size());
    expectReplaysEndTheSame(rec, recorded, 2);
}

} // namespace
