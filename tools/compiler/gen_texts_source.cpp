// Reading the text sources of assets/texts/.
#include "tools/compiler/gen_texts_source.h"

#include "tools/compiler/generator.h"

#include <sstream>

// Parses the hand-written text sources into texts by id, languages and pack ranges. The three
// readers share one path: readLines loads the whole file, skippable drops blank and comment lines,
// and the first bad line ends the read with its place in *err. What was stored before that line
// stays in the output, so a caller must not use it after false. Text goes through the decoder
// here, which takes sequences of one to three bytes and so gives one UTF-16 unit per character.
bool genUtf8ToWide(const std::string& s, std::u16string* out) {
    out->clear();
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        unsigned cp = 0;
        int extra = 0;
        // The lead byte gives the length. Stray continuation bytes and the leads of four-byte
        // sequences match no case and are refused.
        if (c < 0x80) { cp = c; extra = 0; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
        else return false;
        // A sequence cut off by the end of the string stops here, before s[i + k] is read: a lone
        // C3 has i + extra = 1 and size 1.
        if (i + extra >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 =
            // 0xE9.
            cp = (cp << 6) | (d & 0x3F);
        }
        // Refuses overlong forms, such as C0 80 for 0, and encoded surrogates, which would be half
        // a character in UTF-16.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp < 0xE000)))) return false;
        out->push_back(static_cast<char16_t>(cp));
        i += extra + 1;
    }
    return true;
}

namespace {
bool readLines(const std::string& path, std::vector<std::string>* lines, std::string* err) {
    std::vector<uint8_t> bytes;
    if (!genReadFile(path, &bytes)) {
        *err = path + ": cannot be read";
        return false;
    }
    std::string all(bytes.begin(), bytes.end());
    std::istringstream in(all);
    std::string line;
    while (std::getline(in, line)) {
        // Without this, a file with CRLF line ends would carry the '\r' into its texts, and its
        // blank lines would not count as blank.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines->push_back(line);
    }
    return true;
}

bool skippable(const std::string& line) {
    size_t p = line.find_first_not_of(" \t");
    return p == std::string::npos || line[p] == '#';
}

// The index counts from 0 and the message from 1. Skipped lines stay in the vector, so the number
// matches the one an editor shows.
std::string where(const std::string& path, size_t lineIndex) {
    return path + ":" + std::to_string(lineIndex + 1) + ": ";
}
} // namespace

bool genReadTextFile(const std::string& path, std::map<int, std::u16string>* texts, std::string* err) {
    std::vector<std::string> lines;
    if (!readLines(path, &lines, err)) return false;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (skippable(line)) continue;
        size_t colon = line.find(':');
        size_t digits = line.find_first_not_of("0123456789");
        // Only digits may stand before the first colon, one to four of them, so stoi below cannot
        // throw. Later colons belong to the text: "12: a:b" gives id 12 and "a:b".
        if (colon == std::string::npos || digits != colon || colon == 0 || colon > 4) {
            *err = where(path, n) + "expected \"id: text\"";
            return false;
        }
        int id = std::stoi(line.substr(0, colon));
        std::string raw = line.substr(colon + 1);
        // Only one space is the separator; further ones are kept as part of the text.
        if (!raw.empty() && raw[0] == ' ') raw.erase(0, 1);
        std::string text;
        for (size_t i = 0; i < raw.size(); ++i) {
            // Both characters of an escape are consumed together, so two backslashes and an n give
            // a backslash and an n, not a line break. A backslash before anything else stays as
            // written.
            if (raw[i] == '\\' && i + 1 < raw.size() && (raw[i + 1] == 'n' || raw[i + 1] == '\\')) {
                text.push_back(raw[i + 1] == 'n' ? '\n' : '\\');
                ++i;
            } else {
                text.push_back(raw[i]);
            }
        }
        std::u16string wide;
        if (!genUtf8ToWide(text, &wide)) {
            *err = where(path, n) + "not valid UTF-8";
            return false;
        }
        // emplace keeps the first text of an id. Ids compare as numbers, so 7 and 007 are the same
        // one.
        if (!texts->emplace(id, wide).second) {
            *err = where(path, n) + "text " + std::to_string(id) + " is given twice";
            return false;
        }
    }
    return true;
}

bool genReadLanguageList(const std::string& path, std::vector<TEXTSOURCELANG>* langs, std::string* err) {
    std::vector<std::string> lines;
    if (!readLines(path, &lines, err)) return false;
    for (size_t n = 0; n < lines.size(); ++n) {
        if (skippable(lines[n])) continue;
        std::istringstream in(lines[n]);
        TEXTSOURCELANG l;
        if (!(in >> l.id >> l.file)) {
            *err = where(path, n) + "expected \"id file name\"";
            return false;
        }
        // The name is the rest of the line and may hold spaces, while the file name ends at the
        // first one. A line without a name gives an empty name.
        std::getline(in, l.name);
        size_t p = l.name.find_first_not_of(" \t");
        l.name = p == std::string::npos ? "" : l.name.substr(p);
        langs->push_back(l);
    }
    return true;
}

bool genReadPackList(const std::string& path, std::vector<TEXTSOURCEPACK>* packs, std::string* err) {
    std::vector<std::string> lines;
    if (!readLines(path, &lines, err)) return false;
    // Packs the file does not mention keep the range 0 to -1, which holds no ids.
    packs->assign(6, TEXTSOURCEPACK{});
    std::vector<bool> seen(6, false);
    for (size_t n = 0; n < lines.size(); ++n) {
        if (skippable(lines[n])) continue;
        std::istringstream in(lines[n]);
        int p = -1, first = 0, last = -1;
        // p is checked before seen[p] uses it as an index. last may be first - 1, which declares
        // an empty pack, as in "3 40 39".
        if (!(in >> p >> first >> last) || p < 0 || p > 5 || seen[p] || first < 0 || last < first - 1) {
            *err = where(path, n) + "expected \"pack first last\" for a new pack 0-5";
            return false;
        }
        seen[p] = true;
        (*packs)[p] = TEXTSOURCEPACK{first, last};
    }
    return true;
}
