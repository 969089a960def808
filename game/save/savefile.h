// The save file on disk: its byte layout and the file operations under the
// save module.
//
// The file is a 13-byte header (written flag, slot count, five slot sizes,
// little-endian) and five 500-byte slots. It is always replaced whole: the
// new image goes to a temporary file beside it, which is flushed and renamed
// over the old one, so a crash at any moment leaves either the old file or
// the new one. A frame that writes several records replaces it once.
#pragma once

#include "engine/types.h"

#include <cstddef>
#include <string>
#include <vector>

constexpr i32 SAVE_SLOT_COUNT = 5;
constexpr i32 SAVE_SLOT_SIZE = 500;
// Header: the written flag, the slot count and one size per slot.
constexpr i32 SAVE_HEADER_SIZE = 2 * SAVE_SLOT_COUNT + 3;
constexpr i32 SAVE_FILE_SIZE = SAVE_HEADER_SIZE + SAVE_SLOT_COUNT * SAVE_SLOT_SIZE;
// Attempts at start-up after the first rewrite of the file failed.
constexpr i32 SAVE_REWRITE_ATTEMPTS = 10;

// The image of a file that was never written: zeros, the slot count at byte 1
// and the slot sizes from byte 3, little-endian 16-bit; the written flag 0.
std::vector<u8> savBuildImage(i32 slotCount, const i32* slotSizes);

enum SAVEFILEREAD : int {
    SAVEFILE_READ = 0,       // read up to its end (it may still be short)
    SAVEFILE_MISSING = 1,    // the file does not exist
    SAVEFILE_UNREADABLE = 2, // it exists but could not be opened or read
    SAVEFILE_TOO_LONG = 3,   // read up to SAVE_FILE_MAX_READ; it goes on past it
};

// Reads the whole file, looping until its end. *writable tells whether it
// could be opened for writing too (a file that exists but cannot be is never
// replaced). A file longer than SAVE_FILE_MAX_READ is read that far only and
// is never rewritten, since the rewrite would cut it.
constexpr size_t SAVE_FILE_MAX_READ = size_t(1) << 20;
SAVEFILEREAD savReadFile(const std::string& path, std::vector<u8>* out, bool* writable);

// Whether the file can be opened for writing now.
bool savFileWritable(const std::string& path);

// Replaces the file by these bytes in one step (temporary file beside it,
// flushed, renamed over it, and the folder flushed so that the rename
// outlasts a power cut). False, with no temporary file left, when any step
// fails; the old file stays unless the rename itself was done.
bool savReplaceFile(const std::string& path, const std::vector<u8>& bytes);
