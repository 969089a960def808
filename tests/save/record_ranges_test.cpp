// The range of every checked field of the settings, progress and
// achievement records, at each value from one below its first to one past its
// last: a value in the range is read back as saved, one outside it takes the
// field's default.
#include "save_fixture.h"

#include <functional>
#include <vector>

namespace {

struct RANGEROW {
    const char* name;
    i32 first, last; // the values the field may hold
    i32 fallback; // what a value outside them reads as
    std::function<void(SAVEFILEFIELDS&, i32)> put; // writes value v into the saved records
    std::function<i32(const GAME&)> get; // the member the read fills
};

// Records with a value of its own in each checked field, none of them at a
// field's first or last value, so that each row sees only its own field.
SAVESETTINGSFIELDS baseSettings() {
    return {.soundMode = 1, .language = 1, .gameMode = 2, .minigameChoice = 5, .minigameOption = 1};
}

SAVEPROGRESSFIELDS baseProgress() {
    SAVEPROGRESSFIELDS p;
    p.storyBoard = 1;
    p.singleBoard = 1;
    p.storySaved = 1;
    p.singleSaved = 1;
    p.boardsUnlocked = 3;
    return p;
}

SAVESTATSFIELDS baseStats() {
    SAVESTATSFIELDS s;
    for (auto& state : s.states) state = ACH_UNLOCKED;
    return s;
}

SAVEFILEFIELDS baseRecords() {
    SAVEFILEFIELDS f;
    f.slots[0] = writeSaveSettings(baseSettings());
    f.slots[1] = writeSaveProgress(baseProgress());
    f.slots[2] = writeSaveStats(baseStats());
    return f;
}

auto settingsField(int8_t SAVESETTINGSFIELDS::*field) {
    return [field](SAVEFILEFIELDS& f, i32 v) {
        SAVESETTINGSFIELDS s = baseSettings();
        s.*field = static_cast<int8_t>(v);
        f.slots[0] = writeSaveSettings(s);
    };
}

auto progressField(int8_t SAVEPROGRESSFIELDS::*field) {
    return [field](SAVEFILEFIELDS& f, i32 v) {
        SAVEPROGRESSFIELDS p = baseProgress();
        p.*field = static_cast<int8_t>(v);
        f.slots[1] = writeSaveProgress(p);
    };
}

auto achievementState(i32 a) {
    return [a](SAVEFILEFIELDS& f, i32 v) {
        SAVESTATSFIELDS s = baseStats();
        s.states[a] = static_cast<int8_t>(v);
        f.slots[2] = writeSaveStats(s);
    };
}

constexpr i32 kLanguages = 3;

const std::vector<RANGEROW>& rangeRows() {
    static const std::vector<RANGEROW> rows = {
        {"sound mode", SOUND_MODE_OFF, SOUND_MODE_BOTH, SOUND_MODE_OFF, settingsField(&SAVESETTINGSFIELDS::soundMode),
         [](const GAME& g) { return g.iSoundMode_; }},
        {"language position", -1, kLanguages - 1, -1, settingsField(&SAVESETTINGSFIELDS::language),
         [](const GAME& g) { return g.iLanguageIndex_; }},
        {"game mode", 0, 3, 0, settingsField(&SAVESETTINGSFIELDS::gameMode),
         [](const GAME& g) { return i32(g.byGameMode_); }},
        {"minigame choice", 0, 12, 0, settingsField(&SAVESETTINGSFIELDS::minigameChoice),
         [](const GAME& g) { return i32(g.byMinigameChoice_); }},
        {"minigame option", 0, 2, 0, settingsField(&SAVESETTINGSFIELDS::minigameOption),
         [](const GAME& g) { return i32(g.byMinigameOption_); }},
        {"story board", 0, 2, 0, progressField(&SAVEPROGRESSFIELDS::storyBoard),
         [](const GAME& g) { return i32(g.byStoryBoard_); }},
        {"single board", 0, 2, 0, progressField(&SAVEPROGRESSFIELDS::singleBoard),
         [](const GAME& g) { return i32(g.bySingleBoard_); }},
        {"first achievement's state", ACH_LOCKED, ACH_SHOWN, ACH_LOCKED, achievementState(0),
         [](const GAME& g) { return i32(g.pbyAchievements_[0]); }},
        {"last achievement's state", ACH_LOCKED, ACH_SHOWN, ACH_LOCKED, achievementState(ACH_COUNT - 1),
         [](const GAME& g) { return i32(g.pbyAchievements_[ACH_COUNT - 1]); }},
    };
    return rows;
}

} // namespace

TEST_F(SaveTest, EachCheckedFieldKeepsEveryValueOfItsRangeAndNoOther) {
    for (const RANGEROW& row : rangeRows()) {
        for (i32 v = row.first - 1; v <= row.last + 1; ++v) {
            SCOPED_TRACE(testing::Message() << row.name << " " << v);
            SAVEFILEFIELDS f = baseRecords();
            row.put(f, v);
            putFile(writeSaveFile(f));
            GAME& g = start();
            g.iTxtLanguageCount_ = kLanguages;
            g.savReadRecord(SAVE_RECORD_SETTINGS);
            g.savReadRecord(SAVE_RECORD_PROGRESS);
            g.savReadRecord(SAVE_RECORD_ACHIEVEMENTS);
            const bool kept = v >= row.first && v <= row.last;
            EXPECT_EQ(row.get(g), kept ? v : row.fallback);
        }
    }
}

// The language record checks the same byte against the same list.
TEST_F(SaveTest, TheLanguageRecordKeepsEveryPositionOfTheList) {
    for (i32 v = -2; v <= kLanguages; ++v) {
        SCOPED_TRACE(v);
        SAVEFILEFIELDS f;
        f.slots[0] = writeSaveSettings({.language = static_cast<int8_t>(v)});
        putFile(writeSaveFile(f));
        GAME& g = start();
        g.iTxtLanguageCount_ = kLanguages;
        g.iLanguageIndex_ = 0;
        g.savReadRecord(SAVE_RECORD_LANGUAGE);
        EXPECT_EQ(g.iLanguageIndex_, v >= -1 && v < kLanguages ? v : -1);
    }
}

// A board outside the table takes the saved game on it with it; a board in
// the table keeps its game.
TEST_F(SaveTest, ASavedGameIsKeptOnEveryBoardOfTheTable) {
    for (i32 v = -1; v <= 3; ++v) {
        SCOPED_TRACE(v);
        SAVEFILEFIELDS f = baseRecords();
        SAVEPROGRESSFIELDS p = baseProgress();
        p.storyBoard = static_cast<int8_t>(v);
        p.singleBoard = static_cast<int8_t>(v);
        f.slots[1] = writeSaveProgress(p);
        putFile(writeSaveFile(f));
        GAME& g = start();
        g.savReadRecord(SAVE_RECORD_PROGRESS);
        const bool onBoard = v >= 0 && v <= 2;
        EXPECT_EQ(g.bStorySaved_, onBoard ? 1 : 0);
        EXPECT_EQ(g.bSingleSaved_, onBoard ? 1 : 0);
    }
}

// Resetting the story gives the players the first three characters again,
// each its own, and resetting all progress does the same.
TEST_F(SaveTest, ResettingTheStoryGivesBackTheFirstThreeCharacters) {
    GAME& g = start();
    for (void (GAME::*reset)() : {&GAME::savResetStory, &GAME::savResetProgress}) {
        g.g_aCharacters[0] = 5;
        g.g_aCharacters[1] = 4;
        g.g_aCharacters[2] = 3;
        (g.*reset)();
        EXPECT_EQ(g.g_aCharacters[0], 0);
        EXPECT_EQ(g.g_aCharacters[1], 1);
        EXPECT_EQ(g.g_aCharacters[2], 2);
    }
}
