// The save records: each record type's handlers as its owner registers them,
// the records the save owns (settings, progress, statistics and
// achievements, the language), the slot of each type, what a missing record
// means, and the resets.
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
// The boards' bits of the unlocked boards and the story's bit 3.
constexpr i32 kBoardsUnlockedBits = 0x0F;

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

void GAME::savRegisterRecord(i32 type, const SAVERECORD& record) {
    if (type >= 0 && type < SAVE_RECORD_TYPES) aSaveRecords_[type] = record;
}

SAVERECORD GAME::savOwnRecord(i32 type) {
    switch (type) {
    case SAVE_RECORD_SETTINGS: return {&GAME::savWriteSettings, &GAME::savReadSettings, &GAME::savDefaultSettings};
    case SAVE_RECORD_PROGRESS: return {&GAME::savWriteProgress, &GAME::savReadProgress, &GAME::savKeepFirstBoardOpen};
    case SAVE_RECORD_ACHIEVEMENTS: return {&GAME::savWriteAchievements, &GAME::savReadAchievements, nullptr};
    case SAVE_RECORD_LANGUAGE: return {nullptr, &GAME::savReadLanguage, &GAME::savForgetLanguage};
    default: return {};
    }
}

void GAME::savWriteRecord(i32 type) {
    if (bSaveDisabled_) return;
    // Record 4 is only read, and no other type has a record: nothing is
    // written over a slot.
    if (type < 0 || type > SAVE_RECORD_BOARD_GAME) return;
    const auto write = aSaveRecords_[type].pWrite_;
    if (!write) return;
    BYTESTREAM stream;
    stream.bsConstructSized(SAVE_SLOT_SIZE);
    (this->*write)(&stream);
    savSaveSlot(savRecordSlot(type), &stream);
}

void GAME::savReadRecord(i32 type) {
    if (type < 0 || type >= SAVE_RECORD_TYPES) return;
    const SAVERECORD& record = aSaveRecords_[type];
    if (std::unique_ptr<BYTESTREAM> stream = savLoadSlot(savRecordSlot(type))) {
        if (record.pRead_) (this->*record.pRead_)(stream.get());
        return;
    }
    if (record.pReset_) (this->*record.pReset_)();
}

void GAME::savKeepFirstBoardOpen() {
    if (static_cast<s8>(byBoardsUnlocked_) < 1) byBoardsUnlocked_ = 1;
}

void GAME::savForgetLanguage() { iLanguageIndex_ = -1; }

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
    // Board 0 is always open, and only the bits the game sets are kept: one
    // per board, and bit 3 for the story completed.
    const i32 unlocked = stream->bsReadS8();
    byBoardsUnlocked_ = unlocked < 1 ? 1 : static_cast<u8>((unlocked & kBoardsUnlockedBits) | 1);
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
