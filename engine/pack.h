// PACK: the reader of ".bar" data packs.
//
// A pack set has a prefix and a list of first entry numbers, one per file,
// ending with the number after the last entry and -1. Each file
// "<install folder>/RES/<prefix><n>.bar" starts with one little-endian u32
// size per entry of the file, followed by the entries back to back.
//
// The API every reader of pack data builds on:
//   pack.pakOpen("s", 44, PAK_LIST_S);
//   std::vector<u8> bytes;
//   if (pack.pakRead(7, &bytes)) parse(bytes.data(), bytes.size());
//   pack.pakClose();
// pakRead hands out the entry as owned storage whose size() is the entry's
// size; it is false (and the vector empty) for an empty, missing or damaged
// entry. pakGetSize gives the size without reading, -1 when the entry cannot
// be read. Only one file is kept open, with its size table, between reads.
#pragma once

#include "engine/filestream.h"
#include "engine/types.h"

#include <memory>
#include <string>
#include <vector>

// The lists of the sets the game opens: each is one file, number 0.
inline constexpr i32 PAK_LIST_FN[] = {0, 3, -1};
inline constexpr i32 PAK_LIST_TXTS[] = {0, 6, -1};
inline constexpr i32 PAK_LIST_S[] = {0, 44, -1};
inline constexpr i32 PAK_LIST_I[] = {0, 43, -1};
inline constexpr i32 PAK_LIST_T[] = {0, 3, -1};
inline constexpr i32 PAK_LIST_L[] = {0, 6, -1};

class PACK {
public:
    std::string aPrefix_;             // prefix of the open set
    std::string aPath_;               // path of the open file
    i32 iEntryCount_ = 0;             // the set's entry count as given to pakOpen
    std::vector<i32> pFileFirst_;     // the set's list without its -1
    i32 iFileFirstCount_ = 0;         // values in pFileFirst_ (files + 1)
    i32 iOpenFile_ = -1;              // number of the open file, -1 for none
    i32 iFileEntries_ = 0;            // entries of the open file
    std::vector<i64> pOffsets_;       // byte offset of each entry of the open file
    std::vector<i32> pSizes_;         // byte size of each entry, as its table says
    std::unique_ptr<FILESTREAM> pFile_; // the open file, or null
    i32 iFilePos_ = 0;                // the reader's true byte position in the file

    PACK() = default;
    ~PACK() { pakDestroy(); }
    PACK(const PACK&) = delete;
    PACK& operator=(const PACK&) = delete;

    void pakConstruct();
    void pakDestroy();
    // Opens a set (closing the previous one); no file is opened yet. The list
    // ends at its first negative value.
    void pakOpen(const char* prefix, i32 entryCount, const i32* list);
    // Releases the list and tables and closes the file; safe when closed.
    void pakClose();
    // Reads entry e into *out (replacing its contents). False, with *out
    // empty, for a size-0 entry, an entry of a missing file, an entry whose
    // size exceeds its file, an entry outside the set or no set open. Bytes
    // of an entry that runs past the end of a truncated file read as zero.
    bool pakRead(i32 entry, std::vector<u8>* out);
    // The size of entry e, -1 when it cannot be read (see pakRead).
    i32 pakGetSize(i32 entry);

private:
    i32 pakLocate(i32 entry); // the entry's place in the open file, or -1
};
