// The character map of the sample font.
#include "tools/compiler/gen_font_charset.h"

#include "tools/compiler/gen_texts_source.h"

#include <map>
#include <set>

bool genSampleCharMap(const std::string& assetsDir, std::vector<uint16_t>* codes, std::string* err) {
    const std::string dir = assetsDir + "/texts/";
    std::vector<TEXTSOURCELANG> langs;
    if (!genReadLanguageList(dir + "languages.txt", &langs, err)) return false;
    // A character's position in this list is its glyph number, so the order of the steps below
    // matters.
    codes->clear();
    codes->push_back(0x20);
    codes->push_back(0xA0);
    for (uint16_t c = 0x21; c <= 0x7E; ++c) codes->push_back(c);
    // 0xAD is the soft hyphen.
    for (uint16_t c = 0xA1; c <= 0xFF; ++c)
        if (c != 0xAD && c != 182) codes->push_back(c);
    std::set<uint16_t> have(codes->begin(), codes->end());
    // A set drops repeats and sorts by code, so the order of the languages does not change the
    // glyph numbers.
    std::set<uint16_t> extra;
    for (const TEXTSOURCELANG& l : langs) {
        std::map<int, std::u16string> texts;
        if (!genReadTextFile(dir + l.file, &texts, err)) return false;
        // Codes below 0x20, such as line breaks, are control characters and get no glyph.
        for (const auto& [id, text] : texts)
            for (char16_t c : text)
                if (c >= 0x20 && c != 182 && !have.count(c)) extra.insert(c);
    }
    codes->insert(codes->end(), extra.begin(), extra.end());
    return true;
}
