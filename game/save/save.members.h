// Members of GAME for the save file and its records. Included inside the
// class body of GAME (no #pragma once: this fragment is part of game/game.h).

// --- the save file -----------------------------------------------------------
i32 iSaveSlotCount_ = 0;
std::vector<i32> paSaveSlotSizes_;   // size of each slot
i32 iSaveStatus_ = 0;                // SAVE_STATUS_* of the last operation that set it
u8 bSaveDisabled_ = 0;               // saving and loading are off for the rest of the run
s8 bySavePrompt_ = 0;                // SAVE_PROMPT_*: the save-failure prompt
std::string sSavePath_;              // "save" in the install folder
// The whole file as last read or written. A save patches its slot into this
// and writes it all, so a file that vanished is made again without losing
// the other records.
std::vector<u8> aSaveImage_;

void savInit();
void savFree();
i32 savCreateOrVerify(i32 slotCount, const i32* slotSizes);
i32 savSlotOffset(i32 slot) const;
// The slot's bytes at position 0, or null (missing file, never written,
// short file, saving off, bad slot).
std::unique_ptr<BYTESTREAM> savLoadSlot(i32 slot);
bool savSaveSlot(i32 slot, const BYTESTREAM* stream);
// The rules of a slot's save and its bytes put into aSaveImage_ (the file
// read first, unless a batch read it already); false when nothing is to be
// written.
bool savPatchSlot(i32 slot, const BYTESTREAM* stream);
// aSaveImage_ written over the file; sets iSaveStatus_.
bool savWriteImage();
// Writes these records, in this order, with one replacement of the file
// (inside an open batch, with the batch's).
void savWriteRecords(std::initializer_list<i32> types);
// A batch: the records written from its beginning to its end go into the
// image and replace the file once, at its end; a record read meanwhile is
// read as the file will hold it. The game's frame is one.
void savBeginBatch();
void savEndBatch();
// The settings, progress, achievements and board game records, so.
void savWriteAllRecords() {
    savWriteRecords({SAVE_RECORD_SETTINGS, SAVE_RECORD_PROGRESS, SAVE_RECORD_ACHIEVEMENTS, SAVE_RECORD_BOARD_GAME});
}
i32 iSaveBatchWrites_ = 0;           // 0, or 1 + the slots patched in the open batch
u8 bSaveWritable_ = 0;               // the file read for this replacement may be replaced
u8 bSaveShort_ = 0;                  // a slot of this replacement was given fewer bytes than its size
void savUpdatePrompt();
void savRenderPrompt(CANVAS* canvas);
// The file as it is now, merged into aSaveImage_: SAVEFILE_READ (whole or
// short), SAVEFILE_MISSING or SAVEFILE_UNREADABLE; *writable as savReadFile.
SAVEFILEREAD savRefreshImage(bool* writable, size_t* fileSize);

// --- the records ---------------------------------------------------------------
// Progress of the story and single-board modes (the board sets and clears them).
u8 bStorySaved_ = 0;                 // a story board game is saved in slot 3
u8 bSingleSaved_ = 0;                // a single-board game is saved in slot 4
u8 bNewStoryBoard_ = 0;              // the next story board starts fresh
u8 bStoryMode_ = 0;                  // 1 story mode, 0 single-board mode (picks the board game's slot)
u8 byStoryBoard_ = 0;                // the board reached in story mode
u8 bySingleBoard_ = 0;               // the board of single-board mode
// A board game is saved for the mode and saving is on.
bool brdHasSavedStory() const { return !bSaveDisabled_ && bStorySaved_; }
bool brdHasSavedSingle() const { return !bSaveDisabled_ && bSingleSaved_; }
// What the menus ask of the next board load, and how the last board game
// ended (read by the results screen).
i32 iStartBoard_ = 0;                // the board the next board load starts on
i32 iBoardReturn_ = 0;               // why the board is being loaded
u8 bNewGame_ = 0;                    // the next board load starts a new game
i32 iBoardWinner_ = 0;
i32 iBoardRunnerUp_ = 0;
u32 iMgIntroSeenMask_ = 0;            // bit n: the demo and instructions of minigame n were shown
u32 iMgUnlockedMask_ = 0;            // bit id: unlocked for free play (minigame 10: bit 10 + look)
// Settings chosen in the menus (saved with the settings record).
i32 iLanguageIndex_ = 0;               // position in the language list, -1 none
s8 byGameMode_ = 0;                    // 1 story, 2 single board, 3 minigames
s8 byMinigameChoice_ = 0;              // last entry 0-12 of the minigame list
s8 byMinigameOption_ = 0;              // 0-2
u8 byBoardsUnlocked_ = 0;              // bit b: board b may be chosen (progress record)

// The handlers of each record type, registered at start-up by the records'
// owners; a type without handlers is neither written nor read.
SAVERECORD aSaveRecords_[SAVE_RECORD_TYPES] = {};
void savRegisterRecord(i32 type, const SAVERECORD& record);
// The handlers of the records the save owns itself: settings, progress,
// achievements and the language.
static SAVERECORD savOwnRecord(i32 type);
void savWriteRecord(i32 type);
void savReadRecord(i32 type);
i32 savRecordSlot(i32 type) const;
// The fields of the progress record, in the order of its bytes: the save's
// own and those its records' owners add.
std::vector<SAVEFIELD> savProgressFields() const;
// The fields' values written, read back (each checked) and reset to their
// defaults (those of the settings and the progress that these resets give).
void savWriteFields(std::span<const SAVEFIELD> fields, BYTESTREAM* stream) const;
void savReadFields(std::span<const SAVEFIELD> fields, BYTESTREAM* stream);
void savResetFields(u8 resets);
void savWriteSettings(BYTESTREAM* stream);
void savWriteProgress(BYTESTREAM* stream);
void savWriteAchievements(BYTESTREAM* stream);
void savReadSettings(BYTESTREAM* stream);
void savReadProgress(BYTESTREAM* stream);
void savReadAchievements(BYTESTREAM* stream);
void savReadLanguage(BYTESTREAM* stream);
void savDefaultSettings();
// Without a progress record the first board stays open.
void savKeepFirstBoardOpen();
void savForgetLanguage();
void savResetProgress();
void savResetStory();
void savResetSingle();
// A language position read from the settings, or -1 when it is not one of
// the language list.
i32 savCheckLanguage(i32 position) const;
