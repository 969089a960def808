// The sources of the sample texts: assets/texts/<lang>.txt, one text a line
// as "id: text" (UTF-8; "\n" a line break, "\\" a backslash; "{n}" stays as
// written for the encoder), plus the language and pack lists beside them.
#pragma once

#include <map>
#include <string>
#include <vector>

struct TEXTSOURCELANG {
    int id = 0;
    std::string file; // e.g. "en.txt"
    std::string name; // UTF-8
};

struct TEXTSOURCEPACK {
    int first = 0;
    int last = -1;
};

// UTF-8 to UTF-16; false on a malformed sequence.
bool genUtf8ToWide(const std::string& s, std::u16string* out);
// Reads one language file into texts by id. False, with a message naming
// the file and line, on a malformed line or a repeated id.
bool genReadTextFile(const std::string& path, std::map<int, std::u16string>* texts, std::string* err);
bool genReadLanguageList(const std::string& path, std::vector<TEXTSOURCELANG>* langs, std::string* err);
// Exactly six packs, in pack order.
bool genReadPackList(const std::string& path, std::vector<TEXTSOURCEPACK>* packs, std::string* err);
