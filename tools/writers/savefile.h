// Writer of the save file for test fixtures.
//
// Builds the 2513-byte file (written flag, slot count and five slot sizes as
// little-endian 16-bit values, then five 500-byte slots) and the big-endian
// settings, progress and statistics records that go into its slots. Every
// field takes any value, bad ones included, and every header field can be set,
// so tests can make damaged files on purpose; a short file is made by cutting
// the result (fileSize).
#pragma once

#include "board/save_record.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Slot 0: six signed bytes.
struct SAVESETTINGSFIELDS {
    int8_t soundMode = 0;
    int8_t unused = 0;
    int8_t language = -1;
    int8_t gameMode = 0;
    int8_t minigameChoice = 0;
    int8_t minigameOption = 0;
};

// Slot 1: 21 bytes.
struct SAVEPROGRESSFIELDS {
    uint32_t introSeenMask = 0;
    int8_t tutorialDone = 0;
    int8_t tipShown[5] = {};
    int8_t matchupTipShown = 0;
    uint32_t unlockedMask = 0;
    int8_t storyBoard = 0;
    int8_t singleBoard = 0;
    int8_t storySaved = 0;
    int8_t singleSaved = 0;
    int8_t newStoryBoard = 0;
    int8_t boardsUnlocked = 1;
};

// Slot 2: 18 big-endian 16-bit counters, then 29 state bytes.
struct SAVESTATSFIELDS {
    int16_t stats[18] = {};
    int8_t states[29] = {};
};

// Slots 3 and 4: a board game, 241 bytes and 8 per property square, every
// number a big-endian 32-bit value but the event flag (one byte). The fields
// are the board's own record (board/save_record.h), a fresh game by default
// and without property squares; the tokens' positions, which only the
// snapshot keeps, are not written.
using SAVEBOARDFIELDS = BOARDRECORD;

std::vector<uint8_t> writeSaveSettings(const SAVESETTINGSFIELDS& f);
std::vector<uint8_t> writeSaveProgress(const SAVEPROGRESSFIELDS& f);
std::vector<uint8_t> writeSaveStats(const SAVESTATSFIELDS& f);
std::vector<uint8_t> writeSaveBoard(const SAVEBOARDFIELDS& f);

struct SAVEFILEFIELDS {
    uint8_t written = 1;
    uint16_t slotCount = 5;
    uint16_t slotSizes[5] = {500, 500, 500, 500, 500};
    // Record bytes of each slot, padded with zeros to 500 (longer ones are cut).
    std::vector<uint8_t> slots[5];
    // Length of the file; shorter cuts it, longer appends zero bytes.
    size_t fileSize = 2513;
};

std::vector<uint8_t> writeSaveFile(const SAVEFILEFIELDS& f);

// The save file of a fresh player whose progress has every minigame and
// every boss look unlocked, none of their introductions seen: for trying the
// minigames from the menus.
std::vector<uint8_t> writeUnlockedSaveFile();
