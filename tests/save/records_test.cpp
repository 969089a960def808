// The save records: their bytes, a round trip of every record, damaged
// fields, missing records and the resets.
#include "board/board.h"
#include "save_fixture.h"

namespace fs = std::filesystem;

namespace {

// Fills every field the records hold with a value of its own.
void fillRecords(GAME& g) {
    // The values must lie inside the ranges the reads accept, or a round trip would return
    // defaults instead. The choice 11, for example, fits 0 to 12, and the game mode 2 fits 0 to 3.
    g.iSoundMode_ = SOUND_MODE_EFFECTS;
    g.iLanguageIndex_ = 1;
    g.byGameMode_ = 2;
    g.byMinigameChoice_ = 11;
    g.byMinigameOption_ = 1;
    // The top bit is set so that a mask cut short or sign-extended on its way through the file
    // would come back different.
    g.iMgIntroSeenMask_ = 0x80000F0Fu;
    g.board().bTutorialDone_ = 1;
    // Neighbouring tips alternate between 0 and 1, so a read that is off by one tip shows up.
    for (int i = 0; i < SQUARE_TIP_COUNT; ++i) g.board().g_aSquareTips[i].iShown_ = i % 2;
    g.board().bMatchupTipShown_ = 1;
    g.iMgUnlockedMask_ = 0x1ABCu;
    g.byStoryBoard_ = 2;
    g.bySingleBoard_ = 1;
    g.bStorySaved_ = 1;
    g.bSingleSaved_ = 1;
    g.bNewStoryBoard_ = 1;
    // 0x0B sets bits 0, 1 and 3. A read forces bit 0 on and drops bits above 3, so this value
    // passes through unchanged.
    g.byBoardsUnlocked_ = 0x0B;
    // The counters run from -9000 upwards in steps of 1000, which covers negative values, zero at
    // index 9 and positive values in the signed 16-bit fields.
    for (int i = 0; i < STAT_COUNT; ++i) g.psStats_[i] = static_cast<s16>(i * 1000 - 9000);
    // The remainder cycles through 0, 1 and 2, the three states a read accepts.
    for (int a = 0; a < ACH_COUNT; ++a) g.pbyAchievements_[a] = static_cast<u8>(a % 3);
}

// The fields of every record, for comparing two games.
std::vector<i64> recordFields(const GAME& g) {
    // Everything is widened to i64 so that unsigned masks and signed counters share one list
    // without changing value. The order is free, but both games must be listed by this same
    // function, as fields are compared by position.
    std::vector<i64> v = {g.iSoundMode_,       g.iLanguageIndex_,  g.byGameMode_,       g.byMinigameChoice_,
                          g.byMinigameOption_, g.iMgIntroSeenMask_, g.board().bTutorialDone_,   g.board().bMatchupTipShown_,
                          g.iMgUnlockedMask_,  g.byStoryBoard_,     g.bySingleBoard_,    g.bStorySaved_,
                          g.bSingleSaved_,     g.bNewStoryBoard_,   g.byBoardsUnlocked_};
    for (const SQUARETIP& tip : g.board().g_aSquareTips) v.push_back(tip.iShown_);
    for (s16 c : g.psStats_) v.push_back(c);
    for (u8 s : g.pbyAchievements_) v.push_back(s);
    return v;
}

} // namespace

// Fixed byte positions matter because files already saved must stay readable. Most fields get
// values that differ from their neighbours', so a swap or a shift changes the expected bytes.
TEST_F(SaveTest, RecordsHaveTheirByteLayout) {
    GAME& g = start();
    g.iSoundMode_ = SOUND_MODE_EFFECTS;
    g.iLanguageIndex_ = 1;
    g.byGameMode_ = 1;
    g.byMinigameChoice_ = 7;
    g.byMinigameOption_ = 2;
    // 300 is 0x012C and must be stored high byte first, as 0x01, 0x2C. The -2 below becomes 0xFF,
    // 0xFE in two's complement.
    g.psStats_[STAT_BOARD_WINS] = 300;
    g.psStats_[STAT_ALL_PROPERTIES] = -2;
    g.pbyAchievements_[0] = ACH_SHOWN;
    g.pbyAchievements_[28] = ACH_UNLOCKED;
    g.iMgIntroSeenMask_ = 0x01020304u;
    g.iMgUnlockedMask_ = 0xA0B0C0D0u;
    g.board().bTutorialDone_ = 0x11;
    // The five tips become 0x21 to 0x25, one byte each, so their order in the record is visible.
    for (int i = 0; i < SQUARE_TIP_COUNT; ++i) g.board().g_aSquareTips[i].iShown_ = 0x21 + i;
    g.board().bMatchupTipShown_ = 0x31;
    g.byStoryBoard_ = 2;
    g.bySingleBoard_ = 1;
    g.bStorySaved_ = 0x41;
    g.bSingleSaved_ = 0x42;
    g.bNewStoryBoard_ = 0x43;
    g.byBoardsUnlocked_ = 3;
    g.savWriteRecord(SAVE_RECORD_SETTINGS);
    g.savWriteRecord(SAVE_RECORD_PROGRESS);
    g.savWriteRecord(SAVE_RECORD_ACHIEVEMENTS);
    const std::vector<u8> file = fileBytes();
    // One byte per field: sound mode 2, a byte that stays zero, language 1, game mode 1, minigame
    // choice 7 and option 2. Comparing the whole slot also checks what follows the record.
    EXPECT_EQ(slotBytes(file, 0), asSlot({0x02, 0x00, 0x01, 0x01, 0x07, 0x02}));

    std::vector<u8> progress = slotBytes(file, 1);
    // The masks take four bytes each, high byte first, and the other fields one byte each. That
    // makes 21 bytes, with the open boards last at offset 20, where later tests look for them.
    EXPECT_EQ(progress, asSlot({0x01, 0x02, 0x03, 0x04, 0x11, 0x21, 0x22, 0x23, 0x24, 0x25, 0x31,
                                0xA0, 0xB0, 0xC0, 0xD0, 0x02, 0x01, 0x41, 0x42, 0x43, 0x03}));

    // Two-byte counters fill offsets 0 to 35 and one-byte states follow from 36. The counter at
    // offset 34 therefore has index 17, and achievement 28 lies at 36 + 28 = 64.
    std::vector<u8> stats = slotBytes(file, 2);
    EXPECT_EQ(stats[0], 0x01);
    EXPECT_EQ(stats[1], 0x2C);
    EXPECT_EQ(stats[34], 0xFF);
    EXPECT_EQ(stats[35], 0xFE);
    EXPECT_EQ(stats[36], ACH_SHOWN);
    EXPECT_EQ(stats[64], ACH_UNLOCKED);
    EXPECT_TRUE(std::all_of(stats.begin() + 65, stats.end(), [](u8 b) { return b == 0; }));

    // The fixture writer makes the same bytes.
    SAVESTATSFIELDS f;
    f.stats[STAT_BOARD_WINS] = 300;
    f.stats[STAT_ALL_PROPERTIES] = -2;
    f.states[0] = ACH_SHOWN;
    f.states[28] = ACH_UNLOCKED;
    // Other tests build their input files with writeSaveStats, so it has to agree with the game's
    // own writer; otherwise they would test reads of a layout the game never produces.
    EXPECT_EQ(asSlot(writeSaveStats(f)), stats);
}

TEST_F(SaveTest, EveryRecordComesBackAfterARestart) {
    GAME& first = start();
    fillRecords(first);
    // The expected values are taken before the writes, so a write that altered the game's own
    // fields could not hide behind the comparison.
    const std::vector<i64> saved = recordFields(first);
    first.savWriteRecord(SAVE_RECORD_SETTINGS);
    first.savWriteRecord(SAVE_RECORD_PROGRESS);
    first.savWriteRecord(SAVE_RECORD_ACHIEVEMENTS);
    ASSERT_EQ(first.iSaveStatus_, SAVE_STATUS_OK);

    // A second start on the same file stands for the restart: what the new game holds after the
    // reads has to come from the file.
    GAME& g = start();
    g.savReadRecord(SAVE_RECORD_SETTINGS);
    g.savReadRecord(SAVE_RECORD_PROGRESS);
    g.savReadRecord(SAVE_RECORD_ACHIEVEMENTS);
    EXPECT_EQ(recordFields(g), saved);

    // 5 is a marker that differs from the saved 1. The language record has no slot of its own; it
    // takes its value from the settings record written above.
    g.iLanguageIndex_ = 5;
    g.savReadRecord(SAVE_RECORD_LANGUAGE);
    EXPECT_EQ(g.iLanguageIndex_, 1);
}

// Each damaged field takes its default; every other field is kept.
TEST_F(SaveTest, ADamagedFieldTakesItsDefaultAndTheRestIsKept) {
    // A row holds all three records although it damages at most one field, so the checks can also
    // confirm that the other records are unaffected.
    struct CASE {
        const char* name;
        SAVESETTINGSFIELDS settings;
        SAVEPROGRESSFIELDS progress;
        SAVESTATSFIELDS stats;
        i32 languages; // languages in the list (0: not loaded yet)
        i32 unlocked = -1; // the boards open after the read, -1: as saved
    };
    // Sound mode 3, choice 12 and option 2 are the last values their ranges allow, so the good row
    // also checks the upper limits.
    SAVESETTINGSFIELDS goodSettings{3, 0, 1, 2, 12, 2};
    SAVEPROGRESSFIELDS goodProgress;
    goodProgress.introSeenMask = 0x55;
    goodProgress.storyBoard = 2;
    goodProgress.singleBoard = 1;
    goodProgress.storySaved = 1;
    goodProgress.singleSaved = 1;
    goodProgress.boardsUnlocked = 7;
    SAVESTATSFIELDS goodStats;
    goodStats.stats[STAT_COOKIES] = 123;
    goodStats.states[4] = ACH_SHOWN;

    // These helpers copy the good record, change the copy and return it, which keeps one row's
    // damage out of the next.
    auto settings = [&](auto change) { SAVESETTINGSFIELDS s = goodSettings; change(s); return s; };
    auto progress = [&](auto change) { SAVEPROGRESSFIELDS p = goodProgress; change(p); return p; };
    auto stats = [&](auto change) { SAVESTATSFIELDS s = goodStats; change(s); return s; };
    // The fifth value is the language count: with 2 languages the positions are 0 and 1, so 2 is
    // refused. The optional sixth is the open-boards mask after repair: 0x0A gains bit 0 and
    // becomes 0x0B, while 0x73 loses its high bits and becomes 0x03.
    const std::vector<CASE> cases = {
        {"good", goodSettings, goodProgress, goodStats, 0},
        {"sound mode 7", settings([](auto& s) { s.soundMode = 7; }), goodProgress, goodStats, 0},
        {"sound mode -1", settings([](auto& s) { s.soundMode = -1; }), goodProgress, goodStats, 0},
        {"language -5", settings([](auto& s) { s.language = -5; }), goodProgress, goodStats, 0},
        {"language past the list", settings([](auto& s) { s.language = 2; }), goodProgress, goodStats, 2},
        {"game mode 4", settings([](auto& s) { s.gameMode = 4; }), goodProgress, goodStats, 0},
        {"minigame choice 13", settings([](auto& s) { s.minigameChoice = 13; }), goodProgress, goodStats, 0},
        {"minigame choice -2", settings([](auto& s) { s.minigameChoice = -2; }), goodProgress, goodStats, 0},
        {"minigame option 3", settings([](auto& s) { s.minigameOption = 3; }), goodProgress, goodStats, 0},
        {"story board 3", goodSettings, progress([](auto& p) { p.storyBoard = 3; }), goodStats, 0},
        {"single board -1", goodSettings, progress([](auto& p) { p.singleBoard = -1; }), goodStats, 0},
        {"no board open", goodSettings, progress([](auto& p) { p.boardsUnlocked = 0; }), goodStats, 0},
        {"boards 0x80", goodSettings, progress([](auto& p) { p.boardsUnlocked = -128; }), goodStats, 0},
        // Board 0 stays open, and no bit above the story's bit 3 is kept.
        {"board 0 closed", goodSettings, progress([](auto& p) { p.boardsUnlocked = 0x0A; }), goodStats, 0, 0x0B},
        {"bits above the story's", goodSettings, progress([](auto& p) { p.boardsUnlocked = 0x73; }), goodStats, 0, 0x03},
        {"every bit below the sign", goodSettings, progress([](auto& p) { p.boardsUnlocked = 0x7F; }), goodStats, 0,
         0x0F},
        {"state 3", goodSettings, goodProgress, stats([](auto& s) { s.states[7] = 3; }), 0},
        {"state -1", goodSettings, goodProgress, stats([](auto& s) { s.states[0] = -1; }), 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SAVEFILEFIELDS f;
        f.slots[0] = writeSaveSettings(c.settings);
        f.slots[1] = writeSaveProgress(c.progress);
        f.slots[2] = writeSaveStats(c.stats);
        putFile(writeSaveFile(f));
        GAME& g = start();
        // The count must be set before the settings are read, since the upper limit of the
        // language position depends on it. At 0 only the lower limit of -1 applies.
        g.iTxtLanguageCount_ = c.languages;
        g.savReadRecord(SAVE_RECORD_SETTINGS);
        g.savReadRecord(SAVE_RECORD_PROGRESS);
        g.savReadRecord(SAVE_RECORD_ACHIEVEMENTS);

        const SAVESETTINGSFIELDS& s = c.settings;
        EXPECT_EQ(g.iSoundMode_, s.soundMode >= 0 && s.soundMode <= 3 ? s.soundMode : int(SOUND_MODE_OFF));
        const bool languageOk = s.language >= -1 && (c.languages == 0 || s.language < c.languages);
        EXPECT_EQ(g.iLanguageIndex_, languageOk ? s.language : -1);
        EXPECT_EQ(g.byGameMode_, s.gameMode >= 0 && s.gameMode <= 3 ? s.gameMode : 0);
        EXPECT_EQ(g.byMinigameChoice_, s.minigameChoice >= 0 && s.minigameChoice <= 12 ? s.minigameChoice : 0);
        EXPECT_EQ(g.byMinigameOption_, s.minigameOption >= 0 && s.minigameOption <= 2 ? s.minigameOption : 0);

        const SAVEPROGRESSFIELDS& p = c.progress;
        // The mask has no invalid values, so it must survive even in the rows that damage another
        // field of the same record.
        EXPECT_EQ(g.iMgIntroSeenMask_, p.introSeenMask);
        EXPECT_EQ(g.byStoryBoard_, p.storyBoard >= 0 && p.storyBoard <= 2 ? p.storyBoard : 0);
        EXPECT_EQ(g.bySingleBoard_, p.singleBoard >= 0 && p.singleBoard <= 2 ? p.singleBoard : 0);
        // A damaged board takes the saved game on it with it.
        const bool storyOk = p.storyBoard >= 0 && p.storyBoard <= 2, singleOk = p.singleBoard >= 0 && p.singleBoard <= 2;
        EXPECT_EQ(g.bStorySaved_, storyOk ? p.storySaved : 0);
        EXPECT_EQ(g.bSingleSaved_, singleOk ? p.singleSaved : 0);
        // The mask is a signed byte in the record, so 0x80 reads as -128. That value and 0 both
        // fall below 1 and give 1, only board 0 open.
        EXPECT_EQ(g.byBoardsUnlocked_, c.unlocked >= 0 ? c.unlocked : p.boardsUnlocked >= 1 ? p.boardsUnlocked : 1);

        EXPECT_EQ(g.psStats_[STAT_COOKIES], 123);
        for (int a = 0; a < ACH_COUNT; ++a) {
            const int state = c.stats.states[a];
            // The index is printed on failure because the loop covers all achievements, while a
            // row damages one at most.
            EXPECT_EQ(g.pbyAchievements_[a], state >= 0 && state <= 2 ? state : int(ACH_LOCKED)) << a;
        }
    }
}

TEST_F(SaveTest, TheLanguageRecordReadsOnlyTheLanguagePosition) {
    SAVEFILEFIELDS f;
    f.slots[0] = writeSaveSettings({.soundMode = 3, .language = -1, .gameMode = 2});
    putFile(writeSaveFile(f));
    GAME& g = start();
    // The game's own values differ from the file's, sound mode 3 and game mode 2, so any extra
    // field read from the record would show.
    g.iSoundMode_ = SOUND_MODE_MUSIC;
    g.iLanguageIndex_ = 0;
    g.savReadRecord(SAVE_RECORD_LANGUAGE);
    EXPECT_EQ(g.iLanguageIndex_, -1);
    EXPECT_EQ(g.iSoundMode_, SOUND_MODE_MUSIC);
    EXPECT_EQ(g.byGameMode_, 0);

    // The list is known when this record is read: a position past it is none.
    f.slots[0] = writeSaveSettings({.language = 4});
    // The file is replaced under the running game, and the next reads must see the new contents
    // without another start.
    putFile(writeSaveFile(f));
    g.iTxtLanguageCount_ = 4;
    g.savReadRecord(SAVE_RECORD_LANGUAGE);
    EXPECT_EQ(g.iLanguageIndex_, -1);
    // Position 4 needs a list of at least five. The value refused a moment ago is now accepted
    // from the same file, so the refusal left the stored byte alone.
    g.iTxtLanguageCount_ = 5;
    g.savReadRecord(SAVE_RECORD_LANGUAGE);
    EXPECT_EQ(g.iLanguageIndex_, 4);
}

// Without records (the first run: the file was never written) the settings
// fall back to their defaults, which reset the progress too.
TEST_F(SaveTest, MissingRecordsGiveTheDefaults) {
    GAME& g = start();
    // The fields are filled first so that the defaults checked below have to be set by the reads
    // and are not just left from start-up.
    fillRecords(g);
    g.iSoundMode_ = SOUND_MODE_BOTH;
    g.savReadRecord(SAVE_RECORD_LANGUAGE);
    EXPECT_EQ(g.iLanguageIndex_, -1);
    // The language is set again because the read above has already made it -1; the settings read
    // has to reset it by itself.
    g.iLanguageIndex_ = 1;
    // This single call is responsible for all the defaults checked below, including progress,
    // counters and achievements, which belong to other records. At start-up the settings must thus
    // be read before those records, or their values would be lost.
    g.savReadRecord(SAVE_RECORD_SETTINGS);
    EXPECT_EQ(g.iSoundMode_, SOUND_MODE_OFF);
    EXPECT_EQ(g.iLanguageIndex_, -1);
    EXPECT_EQ(g.byGameMode_, 0);
    EXPECT_EQ(g.byMinigameChoice_, 0);
    EXPECT_EQ(g.byMinigameOption_, 0);
    EXPECT_EQ(g.iMgIntroSeenMask_, 0u);
    EXPECT_EQ(g.iMgUnlockedMask_, 0u);
    EXPECT_EQ(g.board().bTutorialDone_, 0);
    EXPECT_EQ(g.board().bMatchupTipShown_, 0);
    for (const SQUARETIP& tip : g.board().g_aSquareTips) EXPECT_EQ(tip.iShown_, 0);
    EXPECT_EQ(g.byStoryBoard_, 0);
    EXPECT_EQ(g.bStorySaved_, 0);
    EXPECT_EQ(g.bNewStoryBoard_, 0);
    EXPECT_EQ(g.bySingleBoard_, 0);
    EXPECT_EQ(g.bSingleSaved_, 0);
    // 1 is bit 0 alone: the first board is open and the others are closed.
    EXPECT_EQ(g.byBoardsUnlocked_, 1);
    for (s16 c : g.psStats_) EXPECT_EQ(c, 0);
    for (u8 s : g.pbyAchievements_) EXPECT_EQ(s, ACH_LOCKED);

    // The progress and achievement reads then change nothing ...
    g.psStats_[STAT_RENTS] = 4;
    // 5 has bit 0 set, so the first board is already open and the read has no reason to touch the
    // mask.
    g.byBoardsUnlocked_ = 5;
    g.savReadRecord(SAVE_RECORD_PROGRESS);
    g.savReadRecord(SAVE_RECORD_ACHIEVEMENTS);
    EXPECT_EQ(g.psStats_[STAT_RENTS], 4);
    EXPECT_EQ(g.byBoardsUnlocked_, 5);
    // ... but a missing progress record still leaves the first board open.
    g.byBoardsUnlocked_ = 0;
    g.savReadRecord(SAVE_RECORD_PROGRESS);
    EXPECT_EQ(g.byBoardsUnlocked_, 1);
}

TEST_F(SaveTest, ResettingProgressKeepsTheSoundModeAndTheLanguage) {
    GAME& g = start();
    fillRecords(g);
    g.savResetProgress();
    EXPECT_EQ(g.iSoundMode_, SOUND_MODE_EFFECTS);
    EXPECT_EQ(g.iLanguageIndex_, 1);
    EXPECT_EQ(g.byBoardsUnlocked_, 1);
    // fillRecords gave this counter, index 17, the value 17 * 1000 - 9000 = 8000, so zero proves
    // it was cleared.
    EXPECT_EQ(g.psStats_[STAT_ALL_PROPERTIES], 0);

    // The first reset emptied the fields, so they are filled again to give the narrower resets
    // something to clear or keep.
    fillRecords(g);
    g.savResetStory();
    EXPECT_EQ(g.byStoryBoard_, 0);
    EXPECT_EQ(g.bStorySaved_, 0);
    EXPECT_EQ(g.bNewStoryBoard_, 0);
    EXPECT_EQ(g.bySingleBoard_, 1); // the single-board progress stays
    g.savResetSingle();
    EXPECT_EQ(g.bySingleBoard_, 0);
    EXPECT_EQ(g.bSingleSaved_, 0);
}

// Story and single games keep separate slots, so saving one does not overwrite the other. The mode
// flag has to be right before the slot is asked for.
TEST_F(SaveTest, TheBoardGameSlotFollowsTheMode) {
    GAME& g = start();
    g.bStoryMode_ = 1;
    EXPECT_EQ(g.savRecordSlot(SAVE_RECORD_BOARD_GAME), 3);
    g.bStoryMode_ = 0;
    EXPECT_EQ(g.savRecordSlot(SAVE_RECORD_BOARD_GAME), 4);
    // The language shares slot 0 with the settings.
    EXPECT_EQ(g.savRecordSlot(SAVE_RECORD_LANGUAGE), 0);
}

// While saving is off nothing is written, and every read is a missing record.
TEST_F(SaveTest, WithSavingOffRecordsAreNeitherWrittenNorRead) {
    GAME& g = start();
    fillRecords(g);
    g.savWriteRecord(SAVE_RECORD_SETTINGS);
    // This file holds game mode 2 from fillRecords. Setting 3 below makes sure that a write which
    // still went through would change its bytes.
    const std::vector<u8> file = fileBytes();
    g.bSaveDisabled_ = 1;
    g.byGameMode_ = 3;
    g.savWriteRecord(SAVE_RECORD_SETTINGS);
    EXPECT_EQ(fileBytes(), file);
    g.savReadRecord(SAVE_RECORD_SETTINGS);
    // The file still holds language 1 and game mode 2, but the read does not look at them and
    // applies the defaults of a missing record.
    EXPECT_EQ(g.iLanguageIndex_, -1);
    EXPECT_EQ(g.byGameMode_, 0);
}

// Records written together replace the file once (one temporary file, one
// fsync of it, one rename, one fsync of the folder) and leave the bytes that
// writing them one by one leaves.
TEST_F(SaveTest, RecordsWrittenTogetherReplaceTheFileOnce) {
    GAME& g = start();
    const std::vector<u8> before = fileBytes();
    g.iSoundMode_ = SOUND_MODE_EFFECTS;
    g.byBoardsUnlocked_ = 3;
    g.psStats_[STAT_BOARD_WINS] = 300;
    // The counts run on through the whole process, so only differences between two snapshots say
    // what one step did.
    const POSIXFILESYNCS s0 = hlFileSyncs();
    g.savWriteRecords({SAVE_RECORD_SETTINGS, SAVE_RECORD_PROGRESS, SAVE_RECORD_ACHIEVEMENTS});
    const POSIXFILESYNCS s1 = hlFileSyncs();
    EXPECT_EQ(s1.files - s0.files, 1u);
    EXPECT_EQ(s1.folders - s0.folders, 1u);
    EXPECT_EQ(s1.renames - s0.renames, 1u);
    EXPECT_EQ(g.iSaveStatus_, SAVE_STATUS_OK);
    const std::vector<u8> together = fileBytes();

    // Both ways of writing must begin from the same bytes for the comparison to mean anything, so
    // the file from before the first write is put back. The game's fields are still the same.
    putFile(before);
    for (i32 type : {SAVE_RECORD_SETTINGS, SAVE_RECORD_PROGRESS, SAVE_RECORD_ACHIEVEMENTS}) g.savWriteRecord(type);
    const POSIXFILESYNCS s2 = hlFileSyncs();
    // Outside a batch each single write replaces the file, so three records cost three renames
    // where the joint write cost one.
    EXPECT_EQ(s2.renames - s1.renames, 3u);
    EXPECT_EQ(fileBytes(), together);
    EXPECT_EQ(slotBytes(together, 0)[0], SOUND_MODE_EFFECTS);
    EXPECT_EQ(slotBytes(together, 1)[20], 3);
    EXPECT_EQ(slotBytes(together, 2)[1], 0x2C);
}

// In a batch (a frame's saves) a record read after others were written is
// read as the file will hold it, and the batch replaces the file once, at
// its end, with every record written in it.
TEST_F(SaveTest, ARecordReadInABatchSeesTheRecordsWrittenBefore) {
    GAME& g = start();
    g.byBoardsUnlocked_ = 3;
    g.psStats_[STAT_BOARD_WINS] = 300;
    const POSIXFILESYNCS s0 = hlFileSyncs();
    g.savBeginBatch();
    g.savWriteRecord(SAVE_RECORD_PROGRESS);
    // Memory now says 1, and the file on disk does not have the new mask yet. The 3 expected after
    // the read can only come from the record waiting in the batch.
    g.byBoardsUnlocked_ = 1;
    g.savReadRecord(SAVE_RECORD_PROGRESS);
    EXPECT_EQ(g.byBoardsUnlocked_, 3);
    g.savWriteRecord(SAVE_RECORD_ACHIEVEMENTS);
    // No rename so far, neither for the two writes nor for the read between them.
    EXPECT_EQ(hlFileSyncs().renames - s0.renames, 0u);
    g.savEndBatch();
    const POSIXFILESYNCS s1 = hlFileSyncs();
    EXPECT_EQ(s1.files - s0.files, 1u);
    EXPECT_EQ(s1.renames - s0.renames, 1u);
    const std::vector<u8> file = fileBytes();
    EXPECT_EQ(slotBytes(file, 1)[20], 3);
    EXPECT_EQ(slotBytes(file, 2)[1], 0x2C);
    // Records written together inside the batch wait for its end too.
    g.iSoundMode_ = SOUND_MODE_EFFECTS;
    // The first batch has ended, so a new one can begin and counting continues from s1.
    g.savBeginBatch();
    // savWriteRecords replaces the file at once when called alone. Inside an open batch it must
    // leave that to savEndBatch, or the frame would replace the file twice.
    g.savWriteRecords({SAVE_RECORD_SETTINGS});
    g.savWriteRecord(SAVE_RECORD_PROGRESS);
    EXPECT_EQ(hlFileSyncs().renames, s1.renames);
    g.savEndBatch();
    EXPECT_EQ(hlFileSyncs().renames - s1.renames, 1u);
    EXPECT_EQ(slotBytes(fileBytes(), 0)[0], SOUND_MODE_EFFECTS);
}

// A failure of records written together is reported and prompted for as
// when they are written one by one: after a good start-up (the first write
// fails, the second raises the prompt) and after a failed one (the first
// raises it and is the last write).
TEST_F(SaveTest, RecordsWrittenTogetherFailAsOneByOne) {
    // The defaulted comparison covers all four members, so the two ways of writing must agree on
    // the file's bytes as well as on status, prompt and the disabled flag.
    struct OUTCOME {
        i32 status;
        s8 prompt;
        u8 disabled;
        std::vector<u8> file;
        bool operator==(const OUTCOME&) const = default;
    };
    struct CASE {
        const char* name;
        bool shortFile;   // start-up reads a short file: status 3
        bool blockTemp;   // no temporary file can be made: every write fails
    };
    SAVEFILEFIELDS shortFields;
    // Records with default fields, in a file of full length; the short-file cases keep only its
    // first 2000 bytes.
    const std::vector<u8> whole = writeSaveFile(shortFields);
    for (const CASE& c : {CASE{"writes fail", false, true}, CASE{"start-up failed", true, false},
                          CASE{"both", true, true}}) {
        SCOPED_TRACE(c.name);
        auto run = [&](bool together) {
            std::error_code ec;
            // The previous run may have left a directory under this name, which would block the
            // writes of a case that expects them to work. The error code keeps a missing path from
            // throwing.
            fs::remove_all(savePath() + ".tmp", ec);
            putFile(c.shortFile ? std::vector<u8>(whole.begin(), whole.begin() + 2000) : whole);
            GAME& g = start();
            g.iSoundMode_ = SOUND_MODE_EFFECTS;
            g.byBoardsUnlocked_ = 3;
            // A directory under the temporary file's name cannot be opened for writing as a file.
            // It is made after start(), so the start-up result depends on the save file alone.
            if (c.blockTemp) fs::create_directory(savePath() + ".tmp");
            const std::initializer_list<i32> types = {SAVE_RECORD_SETTINGS, SAVE_RECORD_PROGRESS, SAVE_RECORD_ACHIEVEMENTS};
            if (together) g.savWriteRecords(types);
            else
                for (i32 type : types) g.savWriteRecord(type);
            // The outcome is copied out before the next run replaces the file and starts another
            // game.
            return OUTCOME{g.iSaveStatus_, g.bySavePrompt_, g.bSaveDisabled_, fileBytes()};
        };
        // Writing one by one is the reference. Each run sets up its own file and game, so the
        // first cannot influence the second.
        const OUTCOME oneByOne = run(false);
        const OUTCOME together = run(true);
        EXPECT_EQ(together, oneByOne);
        // Equality alone would also hold if neither way reported anything, so the prompt and the
        // switched-off saving are checked by value too.
        EXPECT_EQ(together.prompt, SAVE_PROMPT_REQUESTED);
        EXPECT_EQ(together.disabled, 1);
    }
}
