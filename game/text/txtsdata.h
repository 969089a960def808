// Readers of the text pack set "txts" over (data, size): the language list
// (entry 0) and one text pack of a language entry (entry k + 1). All numbers
// are big-endian. Ids, counts, lengths and offsets are checked against the
// entry and the tables; what does not fit is refused and the rest is kept.
#pragma once

#include "engine/glyphstring.h"
#include "engine/types.h"

#include <string>
#include <vector>

constexpr i32 TEXT_COUNT = 350;
constexpr i32 TEXT_LANGUAGE_IDS = 5; // ids 0-4: entries 1-5 of the set
constexpr i32 TEXT_NAME_MAX = 128;   // a language name is shorter than this

struct TXTSLANGUAGES {
    i32 iHighestId_ = -1;            // M: the name table has M + 1 places
    std::vector<i32> ids;            // id of each record kept, in list order
    std::vector<std::string> names;  // its narrow name
    i32 iRefused_ = 0;               // records refused
};

// False when the entry is too short for its header; records with an id
// outside 0 .. min(M, 4) or a name of 128 bytes or more are refused, and
// records cut short by the end of the entry are dropped.
bool txtsParseLanguages(const u8* data, size_t size, TXTSLANGUAGES* out);

struct TXTSPACK {
    i32 iFirst_ = 0;
    i32 iCount_ = 0;                  // texts kept: ids iFirst_ .. iFirst_ + iCount_ - 1
    std::vector<GLYPHSTRING> texts;
    i32 iRefused_ = 0;                // texts dropped (ids of 350 and above, or cut short)
};

// Text pack p (0-5) of a language entry. False when its offset or its header
// lies outside the entry.
bool txtsParsePack(const u8* data, size_t size, i32 pack, TXTSPACK* out);
