// Writer of the "txts" language list and language entries.
#include "tools/writers/txts.h"

#include <algorithm>

namespace {
// Writes the language list and the text entries, and turns strings into the glyph codes those
// entries hold. txtsEncode maps a string to codes through a font's character map; the caller
// collects the codes in packs, and txtsWriteTexts stores six packs behind a table of offsets.
// Numbers of two bytes go out high byte first.
void putU16(std::vector<u8>& out, unsigned v) {
    out.push_back(static_cast<u8>(v >> 8));
    out.push_back(static_cast<u8>(v));
}
} // namespace

std::vector<u8> txtsWriteLanguageList(const std::vector<TXTSLANGDESC>& langs, int highestId) {
    // A negative highestId asks for the largest id in the list: ids 1, 4 and 2 give 4. An empty
    // list gives 0.
    if (highestId < 0) {
        highestId = 0;
        for (const TXTSLANGDESC& l : langs) highestId = std::max(highestId, int(l.id));
    }
    std::vector<u8> out;
    out.push_back(static_cast<u8>(langs.size()));
    out.push_back(static_cast<u8>(highestId));
    for (const TXTSLANGDESC& l : langs) {
        out.push_back(static_cast<u8>(l.id));
        out.insert(out.end(), 4, 0);
        putU16(out, static_cast<unsigned>(l.name.size()));
        out.insert(out.end(), l.name.begin(), l.name.end());
    }
    return out;
}

std::vector<u8> txtsWriteTexts(const std::vector<TXTSPACKDESC>& packs) {
    std::vector<u8> body;
    std::vector<u8> out;
    size_t starts[6];
    for (int p = 0; p < 6; ++p) {
        // The pack's position in the entry: 12 bytes of offsets, then the packs so far. With an
        // empty first pack (4 bytes) the second starts at 16, and its offset is 16 - 4 = 12.
        starts[p] = 12 + body.size();
        TXTSPACKDESC empty;
        // Six packs are always written: missing ones as empty packs, while any after the sixth are
        // ignored.
        const TXTSPACKDESC& pack = p < int(packs.size()) ? packs[p] : empty;
        putU16(body, pack.first);
        putU16(body, static_cast<unsigned>(pack.texts.size()));
        for (const std::vector<u16>& t : pack.texts) {
            putU16(body, static_cast<unsigned>(t.size()));
            for (u16 g : t) putU16(body, g);
        }
    }
    // Each offset counts from the byte after its own field.
    for (int p = 0; p < 6; ++p) putU16(out, static_cast<unsigned>(starts[p] - (2 * p + 2)));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

bool txtsEncode(const std::u16string& text, const std::vector<u16>& charMap, std::vector<u16>* out,
                std::string* err) {
    // On failure the vector keeps the codes of the characters before the bad one.
    out->clear();
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c == u'\n') {
            out->push_back(TXTSW_NEWLINE);
            continue;
        }
        if (c == u'{') {
            if (i + 1 < text.size() && text[i + 1] == u'{') {
                // A doubled brace stands for one: the second is skipped and c, still a brace, goes
                // to the map lookup below.
                ++i;
            } else {
                size_t j = i + 1;
                unsigned v = 0;
                while (j < text.size() && text[j] >= u'0' && text[j] <= u'9' && v < 1000) v = v * 10 + (text[j++] - u'0');
                // Refuses a placeholder without digits, without its closing brace or above 30. The
                // digit loop stops once v reaches 1000, so a long number cannot overflow and fails
                // here.
                if (j == i + 1 || j >= text.size() || text[j] != u'}' || v > 30) {
                    if (err) *err = "bad placeholder at position " + std::to_string(i);
                    return false;
                }
                out->push_back(TXTSW_PLACEHOLDER);
                out->push_back(static_cast<u16>(v));
                // Leaves i on the closing brace; the loop's own step moves past it.
                i = j;
                continue;
            }
        }
        auto it = std::find(charMap.begin(), charMap.end(), static_cast<u16>(c));
        if (it != charMap.end()) {
            // The glyph code is the position of the first match in the map.
            out->push_back(static_cast<u16>(it - charMap.begin()));
        } else if (c == 182) {
            // Character 182, when the map lacks it, gets the code just past the map: 95 for a map
            // of 95 characters.
            out->push_back(static_cast<u16>(charMap.size()));
        } else {
            if (err) *err = "character " + std::to_string(unsigned(c)) + " is not in the font";
            return false;
        }
    }
    return true;
}
