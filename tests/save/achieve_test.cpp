// Achievements: the rules as a table of statistics against the achievements
// they unlock, the popup chain, the ones whose popup waits for the board, the
// cheat chain and the counters.
#include "save_fixture.h"

#include "engine/actor.h"

#include <set>

namespace {

std::set<int> unlockedSet(const GAME& g) {
    std::set<int> s;
    for (int a = 0; a < ACH_COUNT; ++a)
        if (g.pbyAchievements_[a] != ACH_LOCKED) s.insert(a);
    return s;
}

// The achievement states as the file's statistics record holds them.
std::vector<u8> savedStates(const std::vector<u8>& file) {
    std::vector<u8> slot = slotBytes(file, 2);
    return std::vector<u8>(slot.begin() + 36, slot.begin() + 65);
}

} // namespace

class AchieveTest : public SaveTest {
protected:
    GAME& g() { return *game_; }
    void SetUp() override {
        SaveTest::SetUp();
        start().achCreate();
        g().iGameState_ = STATE_BOARD;
    }
    void confirm() {
        g().aKeysPressed_ = KEY_CONFIRM;
        EXPECT_TRUE(g().achUpdatePopup());
    }
};

TEST_F(AchieveTest, RulesUnlockTheirAchievements) {
    struct CASE {
        const char* name;
        std::vector<std::pair<int, s16>> stats;
        std::set<int> unlocked;
    };
    const std::vector<CASE> cases = {
        {"nothing", {}, {}},
        {"one board won", {{STAT_BOARD_WINS, 1}}, {ACH_BOARD_WIN_1}},
        {"five boards won", {{STAT_BOARD_WINS, 5}}, {ACH_BOARD_WIN_1, ACH_BOARD_WIN_5}},
        {"four minigames won", {{STAT_MINIGAME_WINS, 4}}, {}},
        {"25 minigames won", {{STAT_MINIGAME_WINS, 25}}, {ACH_MINIGAME_WIN_5, ACH_MINIGAME_WIN_25}},
        {"lap lead", {{STAT_LAP_LEADS, 1}}, {ACH_LAP_LEAD}},
        {"story", {{STAT_STORY_COMPLETIONS, 2}}, {ACH_STORY_COMPLETE}},
        {"ten minigames played", {{STAT_PLAYED_MASK, 0x3FF}}, {ACH_PLAYED_10}},
        {"nine played", {{STAT_PLAYED_MASK, 0x1FF}}, {}},
        {"eleven played", {{STAT_PLAYED_MASK, 0x7FF}}, {}},
        {"bits above 12 do not count", {{STAT_PLAYED_MASK, s16(0xE1FF)}}, {}},
        {"ten won", {{STAT_WON_MASK, 0x1FF8}}, {ACH_WON_10}},
        {"three in a row", {{STAT_WIN_STREAK, 3}, {STAT_LOSS_STREAK, 2}}, {ACH_WIN_STREAK_3}},
        {"three lost", {{STAT_LOSS_STREAK, 3}}, {ACH_LOSS_STREAK_3}},
        {"1000 cookies", {{STAT_COOKIES, 1000}}, {ACH_COOKIES_100, ACH_COOKIES_1000}},
        {"cookies wrapped below zero", {{STAT_COOKIES, -5}}, {}},
        {"P-cookies", {{STAT_PCOOKIES, 10}}, {ACH_PCOOKIES_10}},
        {"properties", {{STAT_PROPERTIES_BOUGHT, 25}, {STAT_TAKEOVERS, 5}, {STAT_RENTS, 24}},
         {ACH_BUY_5, ACH_BUY_25, ACH_TAKEOVER_5, ACH_RENT_5}},
        {"stolen 99", {{STAT_COOKIES_STOLEN, 99}}, {}},
        {"stolen 100", {{STAT_COOKIES_STOLEN, 100}}, {ACH_STEAL_100}},
        {"board won without P-cookies", {{STAT_PCOOKIE_USES, -1}}, {ACH_NO_PCOOKIE_WIN}},
        {"P-cookie uses -2", {{STAT_PCOOKIE_USES, -2}}, {}},
        {"first laps", {{STAT_FIRST_LAP_MASK, 0b101}}, {ACH_FIRST_LAP_BOARD0, ACH_FIRST_LAP_BOARD2}},
        {"all properties", {{STAT_ALL_PROPERTIES, 1}}, {ACH_ALL_PROPERTIES}},
        {"bosses", {{STAT_BOSS_MASK, 0b110}}, {ACH_BOSS_1, ACH_BOSS_2}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        g().achResetAll();
        for (auto [stat, value] : c.stats) g().psStats_[stat] = value;
        g().achEvaluate();
        EXPECT_EQ(unlockedSet(g()), c.unlocked);
        // The first of them, and only it, has its popup open.
        EXPECT_EQ(g().byAchPopup_, c.unlocked.empty() ? ACH_POPUP_NONE : *c.unlocked.begin());
    }
}

// Two achievements reached together open one after the other; the record is
// written when a popup opens, the achievement still unlocked, and when the
// last one is confirmed. Each is marked shown by its confirm.
TEST_F(AchieveTest, PopupsFollowOneAnotherAndAreSaved) {
    g().psStats_[STAT_BOARD_WINS] = 1;
    g().psStats_[STAT_LAP_LEADS] = 1;
    g().achEvaluate();
    ASSERT_EQ(g().byAchPopup_, ACH_BOARD_WIN_1);
    EXPECT_EQ(g().bAchSoundPending_, 1);
    EXPECT_EQ(g().pAchIcon_->actGetAnimation(), aAchMedals[ACH_BOARD_WIN_1]);
    EXPECT_EQ(g().pbyAchievements_[ACH_LAP_LEAD], ACH_UNLOCKED);
    // Written before the second was unlocked.
    EXPECT_EQ(g().pbyAchievements_[ACH_BOARD_WIN_1], ACH_UNLOCKED);
    std::vector<u8> states = savedStates(fileBytes());
    EXPECT_EQ(states[ACH_BOARD_WIN_1], ACH_UNLOCKED);
    EXPECT_EQ(states[ACH_LAP_LEAD], ACH_LOCKED);

    // Without the confirm key the popup stays, and plays its jingle once.
    g().sndInit();
    g().bEffectsOn_ = 1;
    EXPECT_TRUE(g().achUpdatePopup());
    EXPECT_EQ(g().bAchSoundPending_, 0);
    EXPECT_EQ(g().byAchPopup_, ACH_BOARD_WIN_1);
    EXPECT_EQ(g().iLastSound_, 0x4017);
    g().sndStop();
    EXPECT_TRUE(g().achUpdatePopup());
    EXPECT_EQ(g().iLastSound_, -1);

    confirm();
    EXPECT_EQ(g().pbyAchievements_[ACH_BOARD_WIN_1], ACH_SHOWN);
    EXPECT_EQ(g().byAchPopup_, ACH_LAP_LEAD);
    EXPECT_EQ(g().pAchIcon_->actGetAnimation(), aAchMedals[ACH_LAP_LEAD]);
    EXPECT_EQ(g().pbyAchievements_[ACH_LAP_LEAD], ACH_UNLOCKED);
    EXPECT_EQ(g().aKeysPressed_, 0u); // the confirm reaches no other screen
    // Written as the second opened.
    states = savedStates(fileBytes());
    EXPECT_EQ(states[ACH_BOARD_WIN_1], ACH_SHOWN);
    EXPECT_EQ(states[ACH_LAP_LEAD], ACH_UNLOCKED);

    confirm();
    EXPECT_EQ(g().byAchPopup_, ACH_POPUP_NONE);
    EXPECT_EQ(g().pbyAchievements_[ACH_LAP_LEAD], ACH_SHOWN);
    states = savedStates(fileBytes());
    EXPECT_EQ(states[ACH_LAP_LEAD], ACH_SHOWN);
    EXPECT_FALSE(g().achUpdatePopup());
}

// A game that ends while a popup stands unconfirmed (the window closed, a
// kill): the next start on the same folder opens that popup again, and one
// confirmed before the game ended never comes back.
TEST_F(AchieveTest, APopupNotConfirmedOpensAgainAtTheNextStart) {
    g().psStats_[STAT_BOSS_MASK] = 1;
    g().psStats_[STAT_RENTS] = 5;
    g().achEvaluate();
    ASSERT_EQ(g().byAchPopup_, ACH_RENT_5);
    auto restart = [&] {
        game_->achRelease();
        game_.reset(); // nothing is saved on the way out
        start().achCreate();
        g().iGameState_ = STATE_BOARD;
        g().savReadRecord(SAVE_RECORD_ACHIEVEMENTS);
        g().achEvaluate();
    };
    restart();
    EXPECT_EQ(g().pbyAchievements_[ACH_RENT_5], ACH_UNLOCKED);
    EXPECT_EQ(g().byAchPopup_, ACH_RENT_5);
    confirm();
    EXPECT_EQ(g().byAchPopup_, ACH_BOSS_0);
    restart();
    EXPECT_EQ(g().pbyAchievements_[ACH_RENT_5], ACH_SHOWN);
    EXPECT_EQ(g().byAchPopup_, ACH_BOSS_0);
    confirm();
    EXPECT_EQ(g().byAchPopup_, ACH_POPUP_NONE);
    restart();
    EXPECT_EQ(g().byAchPopup_, ACH_POPUP_NONE);
}

TEST_F(AchieveTest, CookieAchievementsShowOnlyOnTheBoard) {
    g().iGameState_ = STATE_MINIGAME;
    g().psStats_[STAT_COOKIES] = 150;
    g().psStats_[STAT_WIN_STREAK] = 3;
    g().achEvaluate();
    EXPECT_EQ(g().pbyAchievements_[ACH_COOKIES_100], ACH_UNLOCKED);
    EXPECT_EQ(g().byAchPopup_, ACH_WIN_STREAK_3);
    confirm();
    EXPECT_EQ(g().byAchPopup_, ACH_POPUP_NONE); // 10 still waits
    EXPECT_EQ(savedStates(fileBytes())[ACH_COOKIES_100], ACH_UNLOCKED);

    g().iGameState_ = STATE_BOARD;
    g().achEvaluate();
    EXPECT_EQ(g().byAchPopup_, ACH_COOKIES_100);
}

TEST_F(AchieveTest, ABoardWonWithoutPCookiesUnlocksItsAchievement) {
    g().bBoardGame_ = 0;
    g().achCountPCookieUse(); // outside a board game: not counted
    EXPECT_EQ(g().psStats_[STAT_PCOOKIE_USES], 0);
    g().achCountBoardWin();
    EXPECT_EQ(g().psStats_[STAT_PCOOKIE_USES], -1);
    g().achEvaluate();
    EXPECT_EQ(unlockedSet(g()), (std::set<int>{ACH_BOARD_WIN_1, ACH_NO_PCOOKIE_WIN}));

    // With one spent in the board game the win does not count for it.
    g().achResetAll();
    g().bBoardGame_ = 1;
    g().achCountPCookieUse();
    g().achCountBoardWin();
    EXPECT_EQ(g().psStats_[STAT_PCOOKIE_USES], 1);
    g().achResetPCookieUses();
    EXPECT_EQ(g().psStats_[STAT_PCOOKIE_USES], 0);
}

TEST_F(AchieveTest, TheCheatShowsEveryAchievementInTurn) {
    g().psStats_[STAT_RENTS] = 7;
    g().iAchCheat_ = -1;
    g().aKeysPressed_ = KEY_9;
    EXPECT_FALSE(g().achUpdatePopup());
    EXPECT_EQ(g().psStats_[STAT_RENTS], 0); // everything was reset first
    for (int a = 0; a < ACH_COUNT; ++a) {
        ASSERT_EQ(g().byAchPopup_, a);
        EXPECT_EQ(g().pAchIcon_->actGetAnimation(), aAchMedals[a]);
        confirm();
        EXPECT_EQ(g().pbyAchievements_[a], ACH_SHOWN);
    }
    EXPECT_EQ(g().byAchPopup_, ACH_POPUP_NONE);
    EXPECT_EQ(g().iAchCheat_, ACH_COUNT - 1);
    g().aKeysPressed_ = KEY_9;
    EXPECT_FALSE(g().achUpdatePopup());
    EXPECT_EQ(g().byAchPopup_, ACH_POPUP_NONE);
    // Off (-2), KEY_9 does nothing either.
    g().iAchCheat_ = -2;
    EXPECT_FALSE(g().achUpdatePopup());
    EXPECT_EQ(g().pbyAchievements_[0], ACH_SHOWN);
}

TEST_F(AchieveTest, MarkingAllShownClosesThePopupAndKeepsLockedOnes) {
    g().psStats_[STAT_BOARD_WINS] = 1;
    g().psStats_[STAT_RENTS] = 5;
    g().achEvaluate();
    ASSERT_TRUE(g().achIsPopupOpen());
    g().achMarkAllShown();
    EXPECT_FALSE(g().achIsPopupOpen());
    EXPECT_EQ(g().pbyAchievements_[ACH_BOARD_WIN_1], ACH_SHOWN);
    EXPECT_EQ(g().pbyAchievements_[ACH_RENT_5], ACH_SHOWN);
    EXPECT_EQ(g().pbyAchievements_[ACH_RENT_25], ACH_LOCKED);
}

TEST_F(AchieveTest, ProgressValues) {
    g().psStats_[STAT_COOKIES] = 321;
    g().psStats_[STAT_PLAYED_MASK] = 0x0107;
    g().psStats_[STAT_LAP_LEADS] = 9;
    EXPECT_EQ(g().achGetProgress(ACH_COOKIES_100), 321);
    EXPECT_EQ(g().achGetProgress(ACH_COOKIES_1000), 321);
    EXPECT_EQ(g().achGetProgress(ACH_PLAYED_10), 4);
    EXPECT_EQ(g().achGetProgress(ACH_LAP_LEAD), 0);
    for (int a = 0; a < ACH_COUNT; ++a) {
        if (aAchShowsProgress[a]) continue;
        EXPECT_EQ(g().achGetProgress(a), 0) << a;
    }
}

TEST_F(AchieveTest, CountersAreSixteenBitAndMasksSetBits) {
    g().psStats_[STAT_COOKIES] = 32767;
    g().achAddCookies(1);
    EXPECT_EQ(g().psStats_[STAT_COOKIES], -32768);
    g().achCountWinStreak(true);
    g().achCountWinStreak(true);
    EXPECT_EQ(g().psStats_[STAT_WIN_STREAK], 2);
    g().achCountWinStreak(false);
    EXPECT_EQ(g().psStats_[STAT_WIN_STREAK], 0);
    g().achCountLossStreak(true);
    g().achCountLossStreak(false);
    EXPECT_EQ(g().psStats_[STAT_LOSS_STREAK], 0);
    g().achMarkMinigamePlayed(9);
    g().achMarkMinigamePlayed(15);
    g().achMarkMinigamePlayed(16); // no such bit: nothing
    g().achMarkMinigamePlayed(-1);
    EXPECT_EQ(g().psStats_[STAT_PLAYED_MASK], s16(0x8200));
    g().achMarkBossVariant(2);
    g().achMarkFirstLap(1);
    EXPECT_EQ(g().psStats_[STAT_BOSS_MASK], 4);
    EXPECT_EQ(g().psStats_[STAT_FIRST_LAP_MASK], 2);
    g().achAddStolenCookies(-3);
    EXPECT_EQ(g().psStats_[STAT_COOKIES_STOLEN], -3);
    g().aMgPCookieSnapshot_[1] = 4;
    g().achResetAll();
    EXPECT_EQ(g().aMgPCookieSnapshot_[1], 0);
    EXPECT_EQ(g().psStats_[STAT_COOKIES], 0);
}

// Every achievement by itself: the counter one below its threshold (or a
// value beside it) leaves it locked, the threshold unlocks it; its medal, its
// progress value and whether its popup waits for the board.
TEST_F(AchieveTest, EachAchievementsThresholdMedalAndProgress) {
    enum KIND { AT_LEAST, BITS, EQUALS, HAS_BIT };
    const struct {
        i32 ach, stat;
        KIND kind;
        s16 threshold;
        i32 medal;
        bool progress;
    } rows[] = {
        {ACH_BOARD_WIN_1, STAT_BOARD_WINS, AT_LEAST, 1, 0, true},
        {ACH_BOARD_WIN_5, STAT_BOARD_WINS, AT_LEAST, 5, 2, true},
        {ACH_MINIGAME_WIN_5, STAT_MINIGAME_WINS, AT_LEAST, 5, 1, true},
        {ACH_MINIGAME_WIN_25, STAT_MINIGAME_WINS, AT_LEAST, 25, 1, true},
        {ACH_LAP_LEAD, STAT_LAP_LEADS, AT_LEAST, 1, 1, false},
        {ACH_STORY_COMPLETE, STAT_STORY_COMPLETIONS, AT_LEAST, 1, 2, false},
        {ACH_PLAYED_10, STAT_PLAYED_MASK, BITS, 10, 2, true},
        {ACH_WON_10, STAT_WON_MASK, BITS, 10, 1, true},
        {ACH_WIN_STREAK_3, STAT_WIN_STREAK, AT_LEAST, 3, 1, true},
        {ACH_LOSS_STREAK_3, STAT_LOSS_STREAK, AT_LEAST, 3, 0, true},
        {ACH_COOKIES_100, STAT_COOKIES, AT_LEAST, 100, 0, true},
        {ACH_COOKIES_1000, STAT_COOKIES, AT_LEAST, 1000, 2, true},
        {ACH_PCOOKIES_10, STAT_PCOOKIES, AT_LEAST, 10, 1, true},
        {ACH_PCOOKIES_50, STAT_PCOOKIES, AT_LEAST, 50, 2, true},
        {ACH_BUY_5, STAT_PROPERTIES_BOUGHT, AT_LEAST, 5, 0, true},
        {ACH_BUY_25, STAT_PROPERTIES_BOUGHT, AT_LEAST, 25, 2, true},
        {ACH_TAKEOVER_5, STAT_TAKEOVERS, AT_LEAST, 5, 0, true},
        {ACH_TAKEOVER_25, STAT_TAKEOVERS, AT_LEAST, 25, 1, true},
        {ACH_RENT_5, STAT_RENTS, AT_LEAST, 5, 0, true},
        {ACH_RENT_25, STAT_RENTS, AT_LEAST, 25, 1, true},
        {ACH_STEAL_100, STAT_COOKIES_STOLEN, AT_LEAST, 100, 2, true},
        {ACH_NO_PCOOKIE_WIN, STAT_PCOOKIE_USES, EQUALS, -1, 2, false},
        {ACH_FIRST_LAP_BOARD0, STAT_FIRST_LAP_MASK, HAS_BIT, 1, 1, false},
        {ACH_FIRST_LAP_BOARD1, STAT_FIRST_LAP_MASK, HAS_BIT, 2, 1, false},
        {ACH_FIRST_LAP_BOARD2, STAT_FIRST_LAP_MASK, HAS_BIT, 4, 1, false},
        {ACH_ALL_PROPERTIES, STAT_ALL_PROPERTIES, AT_LEAST, 1, 2, false},
        {ACH_BOSS_0, STAT_BOSS_MASK, HAS_BIT, 1, 0, false},
        {ACH_BOSS_1, STAT_BOSS_MASK, HAS_BIT, 2, 1, false},
        {ACH_BOSS_2, STAT_BOSS_MASK, HAS_BIT, 4, 2, false},
    };
    ASSERT_EQ(std::size(rows), size_t(ACH_COUNT));
    // A mask of n bits among 0-12.
    auto bits = [](i32 n) { return s16((1 << n) - 1); };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.ach);
        // Values that must not unlock it, and the one that must.
        std::vector<s16> below;
        s16 at = r.threshold;
        switch (r.kind) {
        case AT_LEAST: below = {s16(r.threshold - 1)}; break;
        case BITS: below = {bits(r.threshold - 1), bits(r.threshold + 1)}, at = bits(r.threshold); break;
        case EQUALS: below = {s16(r.threshold - 1), s16(r.threshold + 1)}; break;
        case HAS_BIT: below = {s16(7 & ~r.threshold)}; break;
        }
        auto evaluate = [&](s16 value, i32 state) {
            g().achResetAll();
            // The others are shown already: only this one can unlock or open.
            for (i32 a = 0; a < ACH_COUNT; ++a)
                if (a != r.ach) g().pbyAchievements_[a] = ACH_SHOWN;
            g().psStats_[r.stat] = value;
            g().iGameState_ = state;
            g().achEvaluate();
        };
        for (s16 value : below) {
            evaluate(value, STATE_BOARD);
            EXPECT_EQ(g().pbyAchievements_[r.ach], ACH_LOCKED) << value;
            EXPECT_EQ(g().byAchPopup_, ACH_POPUP_NONE) << value;
        }
        // Off the board only the cookie counts wait for it.
        const bool boardOnly = r.stat == STAT_COOKIES;
        evaluate(at, STATE_MINIGAME);
        // Unlocked; shown only once its popup is confirmed.
        EXPECT_EQ(g().pbyAchievements_[r.ach], ACH_UNLOCKED);
        EXPECT_EQ(g().byAchPopup_, boardOnly ? ACH_POPUP_NONE : r.ach);
        g().iGameState_ = STATE_BOARD;
        g().achEvaluate();
        EXPECT_EQ(g().byAchPopup_, r.ach);
        EXPECT_EQ(g().pbyAchievements_[r.ach], ACH_UNLOCKED);
        EXPECT_EQ(g().pAchIcon_->actGetAnimation(), r.medal);
        confirm();
        EXPECT_EQ(g().pbyAchievements_[r.ach], ACH_SHOWN);
        // The list's progress: the counter (or its bits), or 0.
        g().psStats_[r.stat] = r.kind == BITS ? s16(0x0107) : 7;
        EXPECT_EQ(g().achGetProgress(r.ach), r.progress ? (r.kind == BITS ? 4 : 7) : 0);
    }
}
