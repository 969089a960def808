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
constexpr i32 kLastMinigameChoice = MINIGAME_LIST_ENTRIES - 1;
constexpr i32 kLastMinigameOption = 2;
// Boards 0 to 2.
constexpr i32 kLastBoard = 2;
// The boards' bits of the unlocked boards and the story's bit 3.
constexpr i32 kBoardsUnlockedBits = 0x0F;

// A value read back, or 0 when it lies outside 0 to last.
i32 inRangeOrZero(i32 value, i32 last) { return value >= 0 && value <= last ? value : 0; }

// Slot 0. Fields that later pick table entries are checked: a bad one takes
// its default, and every other field is kept.
constexpr SAVEFIELD kSettingsFields[] = {
    {.pGet_ = [](const GAME& g) { return g.iSoundMode_; },
     .pSet_ = [](GAME& g, i32 mode) { g.optSetSoundMode(mode); },
     .iMin_ = 0, .iMax_ = kLastSoundMode, .iDefault_ = SOUND_MODE_OFF, .byResets_ = SAVE_RESET_SETTINGS},
    {}, // unused
    {.pGet_ = [](const GAME& g) { return g.iLanguageIndex_; },
     .pSet_ = [](GAME& g, i32 position) { g.iLanguageIndex_ = g.savCheckLanguage(position); },
     .iDefault_ = -1, .byResets_ = SAVE_RESET_SETTINGS},
    savMemberField<&GAME::byGameMode_>({.iMin_ = 0, .iMax_ = kLastGameMode, .byResets_ = SAVE_RESET_PROGRESS}),
    savMemberField<&GAME::byMinigameChoice_>({.iMin_ = 0, .iMax_ = kLastMinigameChoice, .byResets_ = SAVE_RESET_PROGRESS}),
    savMemberField<&GAME::byMinigameOption_>({.iMin_ = 0, .iMax_ = kLastMinigameOption, .byResets_ = SAVE_RESET_PROGRESS}),
};

// Slot 1: its first field, then the fields the records' owners add (the
// board's), then the rest.
constexpr SAVEFIELD kProgressFirst =
    savMemberField<&GAME::iMgIntroSeenMask_>({.iBytes_ = 4, .byResets_ = SAVE_RESET_PROGRESS});
constexpr SAVEFIELD kProgressRest[] = {
    savMemberField<&GAME::iMgUnlockedMask_>({.iBytes_ = 4, .byResets_ = SAVE_RESET_PROGRESS}),
    // A board outside the table is refused after the read (savReadProgress).
    savMemberField<&GAME::byStoryBoard_>({.byResets_ = SAVE_RESET_STORY}),
    savMemberField<&GAME::bySingleBoard_>({.byResets_ = SAVE_RESET_SINGLE}),
    savMemberField<&GAME::bStorySaved_>({.byResets_ = SAVE_RESET_STORY}),
    savMemberField<&GAME::bSingleSaved_>({.byResets_ = SAVE_RESET_SINGLE}),
    savMemberField<&GAME::bNewStoryBoard_>({.byResets_ = SAVE_RESET_STORY}),
    // Board 0 is always open, and only the bits the game sets are kept: one
    // per board, and bit 3 for the story completed.
    {.pGet_ = [](const GAME& g) { return i32(g.byBoardsUnlocked_); },
     .pSet_ = [](GAME& g, i32 bits) { g.byBoardsUnlocked_ = bits < 1 ? 1 : u8((bits & kBoardsUnlockedBits) | 1); },
     .iDefault_ = 1, .byResets_ = SAVE_RESET_PROGRESS},
};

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
    case SAVE_RECORD_SETTINGS:
        return {[](GAME& g, BYTESTREAM* s) { g.savWriteSettings(s); }, [](GAME& g, BYTESTREAM* s) { g.savReadSettings(s); },
                [](GAME& g) { g.savDefaultSettings(); }};
    case SAVE_RECORD_PROGRESS:
        return {[](GAME& g, BYTESTREAM* s) { g.savWriteProgress(s); }, [](GAME& g, BYTESTREAM* s) { g.savReadProgress(s); },
                [](GAME& g) { g.savKeepFirstBoardOpen(); }};
    case SAVE_RECORD_ACHIEVEMENTS:
        return {[](GAME& g, BYTESTREAM* s) { g.savWriteAchievements(s); },
                [](GAME& g, BYTESTREAM* s) { g.savReadAchievements(s); }, nullptr};
    case SAVE_RECORD_LANGUAGE:
        return {nullptr, [](GAME& g, BYTESTREAM* s) { g.savReadLanguage(s); }, [](GAME& g) { g.savForgetLanguage(); }};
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
    write(*this, &stream);
    savSaveSlot(savRecordSlot(type), &stream);
}

void GAME::savReadRecord(i32 type) {
    if (type < 0 || type >= SAVE_RECORD_TYPES) return;
    const SAVERECORD& record = aSaveRecords_[type];
    if (std::unique_ptr<BYTESTREAM> stream = savLoadSlot(savRecordSlot(type))) {
        if (record.pRead_) record.pRead_(*this, stream.get());
        return;
    }
    if (record.pReset_) record.pReset_(*this);
}

void GAME::savKeepFirstBoardOpen() {
    if (static_cast<s8>(byBoardsUnlocked_) < 1) byBoardsUnlocked_ = 1;
}

void GAME::savForgetLanguage() { iLanguageIndex_ = -1; }

std::vector<SAVEFIELD> GAME::savProgressFields() const {
    std::vector<SAVEFIELD> fields = {kProgressFirst};
    for (const SAVERECORD& record : aSaveRecords_)
        fields.insert(fields.end(), record.aProgressFields_.begin(), record.aProgressFields_.end());
    fields.insert(fields.end(), std::begin(kProgressRest), std::end(kProgressRest));
    return fields;
}

void GAME::savWriteFields(std::span<const SAVEFIELD> fields, BYTESTREAM* stream) const {
    for (const SAVEFIELD& f : fields) {
        const i32 value = f.pGet_ ? f.pGet_(*this) : 0;
        if (f.iBytes_ == 4) stream->bsWriteU32(u32(value));
        else stream->bsWriteS8(value);
    }
}

void GAME::savReadFields(std::span<const SAVEFIELD> fields, BYTESTREAM* stream) {
    for (const SAVEFIELD& f : fields) {
        const i32 value = f.iBytes_ == 4 ? i32(stream->bsReadU32()) : stream->bsReadS8();
        if (f.pSet_) f.pSet_(*this, value >= f.iMin_ && value <= f.iMax_ ? value : f.iDefault_);
    }
}

void GAME::savResetFields(u8 resets) {
    auto reset = [&](const SAVEFIELD& f) {
        if (f.byResets_ & resets) f.pSet_(*this, f.iDefault_);
    };
    for (const SAVEFIELD& f : kSettingsFields) reset(f);
    for (const SAVEFIELD& f : savProgressFields()) reset(f);
}

void GAME::savWriteSettings(BYTESTREAM* stream) { savWriteFields(kSettingsFields, stream); }

void GAME::savWriteProgress(BYTESTREAM* stream) { savWriteFields(savProgressFields(), stream); }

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

void GAME::savReadSettings(BYTESTREAM* stream) { savReadFields(kSettingsFields, stream); }

void GAME::savReadLanguage(BYTESTREAM* stream) {
    stream->bsReadS8();
    stream->bsReadS8();
    iLanguageIndex_ = savCheckLanguage(stream->bsReadS8());
}

void GAME::savReadProgress(BYTESTREAM* stream) {
    savReadFields(savProgressFields(), stream);
    // A board outside the table is board 0, and the saved game said to be on
    // it is no game to continue.
    if (byStoryBoard_ > kLastBoard) byStoryBoard_ = 0, bStorySaved_ = 0;
    if (bySingleBoard_ > kLastBoard) bySingleBoard_ = 0, bSingleSaved_ = 0;
}

void GAME::savReadAchievements(BYTESTREAM* stream) {
    for (s16& counter : psStats_) counter = static_cast<s16>(stream->bsReadS16());
    // An unknown state would never unlock nor show: it reads as locked, and
    // the rules unlock it again from the counters.
    for (u8& state : pbyAchievements_) state = static_cast<u8>(inRangeOrZero(stream->bsReadS8(), ACH_SHOWN));
}

void GAME::savDefaultSettings() {
    savResetFields(SAVE_RESET_SETTINGS);
    savResetProgress();
}

void GAME::savResetStory() {
    savResetFields(SAVE_RESET_STORY);
    for (i32 player = 0; player < PLAYER_COUNT; ++player) g_aCharacters[player] = player;
}

void GAME::savResetSingle() { savResetFields(SAVE_RESET_SINGLE); }

void GAME::savResetProgress() {
    savResetFields(SAVE_RESET_PROGRESS);
    achResetAll();
    savResetStory();
    savResetSingle();
}
