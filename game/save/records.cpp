// The save records: settings, progress, statistics and achievements, and the
// slot of the board game's record (the board writes and reads its fields);
// what a missing record means, and the resets.
#include "game/game.h"

#include "engine/bytestream.h"

namespace {

// Highest values of the settings fields that later pick menu entries.
constexpr i32 kLastSoundMode = 3;
constexpr i32 kLastGameMode = 3;
constexpr i32 kLastMinigameChoice = 12;
constexpr i32 kLastMinigameOption = 2;
// Boards 0 to 2.
constexpr i32 kLastBoard = 2;

// A value read back, or 0 when it lies outside 0 to last.
i32 inRangeOrZero(i32 value, i32 last) { return value >= 0 && value <= last ? value : 0; }

} // namespace

i32 GAME::savRecordSlot(i32 type) const {
    switch (type) {
    case SAVE_RECORD_BOARD_GAME: return bStoryMode_ ? 3 : 4;
    case SAVE_RECORD_LANGUAGE: return 0;
    default: return type;
    }
}

void GAME::savWriteRecord(i32 type) {
    if (bSaveDisabled_) return;
    BYTESTREAM stream;
    stream.bsConstructSized(SAVE_SLOT_SIZE);
    switch (type) {
    case SAVE_RECORD_SETTINGS: savWriteSettings(&stream); break;
    case SAVE_RECORD_PROGRESS: savWriteProgress(&stream); break;
    case SAVE_RECORD_ACHIEVEMENTS: savWriteAchievements(&stream); break;
    case SAVE_RECORD_BOARD_GAME: brdSave(&stream); break;
    default: return; // no record: nothing is written over a slot
    }
    savSaveSlot(savRecordSlot(type), &stream);
}

void GAME::savReadRecord(i32 type) {
    std::unique_ptr<BYTESTREAM> stream;
    if (type >= SAVE_RECORD_SETTINGS && type <= SAVE_RECORD_LANGUAGE) stream = savLoadSlot(savRecordSlot(type));
    if (stream) {
        switch (type) {
        case SAVE_RECORD_LANGUAGE: savReadLanguage(stream.get()); break;
        case SAVE_RECORD_SETTINGS: savReadSettings(stream.get()); break;
        case SAVE_RECORD_PROGRESS: savReadProgress(stream.get()); break;
        case SAVE_RECORD_ACHIEVEMENTS: savReadAchievements(stream.get()); break;
        case SAVE_RECORD_BOARD_GAME: brdLoad(stream.get()); break;
        default: break;
        }
        return;
    }
    switch (type) {
    case SAVE_RECORD_LANGUAGE: iLanguageIndex_ = -1; break;
    case SAVE_RECORD_SETTINGS: savDefaultSettings(); break;
    case SAVE_RECORD_PROGRESS:
        // Without a progress record the first board still stays open.
        if (static_cast<s8>(byBoardsUnlocked_) < 1) byBoardsUnlocked_ = 1;
        break;
    case SAVE_RECORD_BOARD_GAME: brdResetPlayers(); break;
    default: break;
    }
}

void GAME::savWriteSettings(BYTESTREAM* stream) {
    stream->bsWriteS8(iSoundMode_);
    stream->bsWriteS8(0);
    stream->bsWriteS8(iLanguageIndex_);
    stream->bsWriteS8(byGameMode_);
    stream->bsWriteS8(byMinigameChoice_);
    stream->bsWriteS8(byMinigameOption_);
}

void GAME::savWriteProgress(BYTESTREAM* stream) {
    stream->bsWriteU32(iMgIntroSeenMask_);
    stream->bsWriteS8(bTutorialDone_);
    for (const SQUARETIP& tip : g_aSquareTips) stream->bsWriteS8(tip.iShown_);
    stream->bsWriteS8(bMatchupTipShown_);
    stream->bsWriteU32(iMgUnlockedMask_);
    stream->bsWriteS8(byStoryBoard_);
    stream->bsWriteS8(bySingleBoard_);
    stream->bsWriteS8(bStorySaved_);
    stream->bsWriteS8(bSingleSaved_);
    stream->bsWriteS8(bNewStoryBoard_);
    stream->bsWriteS8(byBoardsUnlocked_);
}

void GAME::savWriteAchievements(BYTESTREAM* stream) {
    for (s16 counter : psStats_) stream->bsWriteU16(counter);
    for (u8 state : pbyAchievements_) stream->bsWriteS8(state);
}

i32 GAME::savCheckLanguage(i32 position) const {
    if (position < -1) return -1;
    // Before the language list is loaded only the sign can be checked; the
    // language record read after it checks the position against the list.
    if (iTxtLanguageCount_ > 0 && position >= iTxtLanguageCount_) return -1;
    return position;
}

// Fields that later pick table entries are checked: a bad one takes its
// default, and every other field is kept.
void GAME::savReadSettings(BYTESTREAM* stream) {
    optSetSoundMode(inRangeOrZero(stream->bsReadS8(), kLastSoundMode));
    stream->bsReadS8();
    iLanguageIndex_ = savCheckLanguage(stream->bsReadS8());
    byGameMode_ = static_cast<s8>(inRangeOrZero(stream->bsReadS8(), kLastGameMode));
    byMinigameChoice_ = static_cast<s8>(inRangeOrZero(stream->bsReadS8(), kLastMinigameChoice));
    byMinigameOption_ = static_cast<s8>(inRangeOrZero(stream->bsReadS8(), kLastMinigameOption));
}

void GAME::savReadLanguage(BYTESTREAM* stream) {
    stream->bsReadS8();
    stream->bsReadS8();
    iLanguageIndex_ = savCheckLanguage(stream->bsReadS8());
}

void GAME::savReadProgress(BYTESTREAM* stream) {
    iMgIntroSeenMask_ = static_cast<u32>(stream->bsReadU32());
    bTutorialDone_ = static_cast<s8>(stream->bsReadS8());
    for (SQUARETIP& tip : g_aSquareTips) tip.iShown_ = stream->bsReadS8();
    bMatchupTipShown_ = static_cast<s8>(stream->bsReadS8());
    iMgUnlockedMask_ = static_cast<u32>(stream->bsReadU32());
    // A board outside the table is board 0, and the saved game said to be on
    // it is no game to continue.
    const i32 story = stream->bsReadS8();
    const i32 single = stream->bsReadS8();
    const i32 storySaved = stream->bsReadS8();
    const i32 singleSaved = stream->bsReadS8();
    byStoryBoard_ = static_cast<u8>(inRangeOrZero(story, kLastBoard));
    bySingleBoard_ = static_cast<u8>(inRangeOrZero(single, kLastBoard));
    bStorySaved_ = story == byStoryBoard_ ? static_cast<u8>(storySaved) : 0;
    bSingleSaved_ = single == bySingleBoard_ ? static_cast<u8>(singleSaved) : 0;
    bNewStoryBoard_ = static_cast<u8>(stream->bsReadS8());
    // Board 0 is always open.
    const i32 unlocked = stream->bsReadS8();
    byBoardsUnlocked_ = static_cast<u8>(unlocked < 1 ? 1 : unlocked);
}

void GAME::savReadAchievements(BYTESTREAM* stream) {
    for (s16& counter : psStats_) counter = static_cast<s16>(stream->bsReadS16());
    // An unknown state would never unlock nor show: it reads as locked, and
    // the rules unlock it again from the counters.
    for (u8& state : pbyAchievements_) state = static_cast<u8>(inRangeOrZero(stream->bsReadS8(), ACH_SHOWN));
}

void GAME::savDefaultSettings() {
    optSetSoundMode(SOUND_MODE_OFF);
    iLanguageIndex_ = -1;
    savResetProgress();
}

void GAME::savResetStory() {
    byStoryBoard_ = 0;
    bStorySaved_ = 0;
    bNewStoryBoard_ = 0;
    for (i32 player = 0; player < 3; ++player) g_aCharacters[player] = player;
}

void GAME::savResetSingle() {
    bySingleBoard_ = 0;
    bSingleSaved_ = 0;
}

void GAME::savResetProgress() {
    bMatchupTipShown_ = 0;
    bTutorialDone_ = 0;
    for (SQUARETIP& tip : g_aSquareTips) tip.iShown_ = 0;
    byBoardsUnlocked_ = 1;
    iMgIntroSeenMask_ = 0;
    iMgUnlockedMask_ = 0;
    achResetAll();
    byMinigameOption_ = 0;
    byGameMode_ = 0;
    byMinigameChoice_ = 0;
    savResetStory();
    savResetSingle();
}
