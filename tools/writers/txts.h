// Writer of the text pack set "txts": the language list (entry 0) and the
// texts of one language (entry k+1, six text packs). All numbers are
// big-endian. Texts are glyph strings of the font's character map.
#pragma once

#include "engine/types.h"

#include <string>
#include <vector>

constexpr u16 TXTSW_PLACEHOLDER = 0xFFFF; // followed by a variable number
constexpr u16 TXTSW_NEWLINE = 0xFFFE;

struct TXTSLANGDESC {
    s8 id = 0;
    std::string name; // narrow (Latin-1) bytes
};

struct TXTSPACKDESC {
    u16 first = 0;                       // id of the first text
    std::vector<std::vector<u16>> texts; // texts first, first + 1, ...
};

// Entry 0. highestId < 0 takes the largest id of the list.
std::vector<u8> txtsWriteLanguageList(const std::vector<TXTSLANGDESC>& langs, int highestId = -1);
// Entry k+1 from up to six packs (missing packs are written empty, first 0).
std::vector<u8> txtsWriteTexts(const std::vector<TXTSPACKDESC>& packs);

// Turns a text into glyph values with the character map of "fn" entry 0
// (the first glyph with the character wins; 182 not in the map is the extra
// glyph after the map). '\n' becomes a line break, "{n}" the placeholder of
// variable n and "{{" a plain '{'. False, with the reason, for a character
// that is not in the map or a malformed placeholder.
bool txtsEncode(const std::u16string& text, const std::vector<u16>& charMap, std::vector<u16>* out,
                std::string* err);
