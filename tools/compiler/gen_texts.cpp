// RES/txts0.bar: the language list and the texts of every language.
//
// Entry 0 lists the languages of assets/texts/languages.txt; entry k + 1
// holds the six text packs of language k, each a range of ids from
// packs.txt. Every language must give exactly the ids English gives, so no
// language is left with holes; ids inside a pack that no file names are
// written as empty texts.
#include "tools/compiler/gen_font_charset.h"
#include "tools/compiler/gen_texts_source.h"
#include "tools/compiler/generator.h"
#include "tools/writers/packfile.h"
#include "tools/writers/txts.h"

#include <cstdio>
#include <map>

namespace {

constexpr int LANGUAGE_SLOTS = 5; // entries 1..5 of the set
constexpr int TEXT_IDS = 350;

bool fail(const std::string& msg) {
    std::fprintf(stderr, "glimbo-data: texts: %s\n", msg.c_str());
    return false;
}

bool latin1(const std::string& utf8, std::string* out) {
    std::u16string wide;
    if (!genUtf8ToWide(utf8, &wide)) return false;
    out->clear();
    for (char16_t c : wide) {
        if (c > 0xFF) return false;
        out->push_back(static_cast<char>(c));
    }
    return true;
}

} // namespace

static bool genTexts(const GENCONTEXT& ctx) {
    const std::string dir = ctx.assetsDir + "/texts/";
    std::string err;
    std::vector<uint16_t> charMap;
    std::vector<TEXTSOURCELANG> langs;
    std::vector<TEXTSOURCEPACK> packs;
    if (!genSampleCharMap(ctx.assetsDir, &charMap, &err) || !genReadLanguageList(dir + "languages.txt", &langs, &err) ||
        !genReadPackList(dir + "packs.txt", &packs, &err))
        return fail(err);

    std::vector<int> packOf(TEXT_IDS, -1);
    for (int p = 0; p < 6; ++p)
        for (int id = packs[p].first; id <= packs[p].last; ++id) {
            if (id >= TEXT_IDS || packOf[id] != -1) return fail("text id " + std::to_string(id) + " is outside 0-349 or in two packs");
            packOf[id] = p;
        }

    std::vector<std::vector<u8>> entries(1 + LANGUAGE_SLOTS);
    std::vector<TXTSLANGDESC> list;
    std::map<int, std::u16string> reference;
    for (size_t li = 0; li < langs.size(); ++li) {
        const TEXTSOURCELANG& l = langs[li];
        if (l.id < 0 || l.id >= LANGUAGE_SLOTS) return fail("language id " + std::to_string(l.id) + " is outside 0-4");
        TXTSLANGDESC d;
        d.id = static_cast<s8>(l.id);
        if (!latin1(l.name, &d.name)) return fail("the name of language " + std::to_string(l.id) + " is not Latin-1");
        list.push_back(d);

        std::map<int, std::u16string> texts;
        if (!genReadTextFile(dir + l.file, &texts, &err)) return fail(err);
        if (li == 0) reference = texts;
        for (const auto& [id, t] : reference)
            if (!texts.count(id)) return fail(l.file + " lacks text " + std::to_string(id));
        for (const auto& [id, t] : texts)
            if (!reference.count(id)) return fail(l.file + " has text " + std::to_string(id) + " that the first language lacks");

        std::vector<TXTSPACKDESC> out(6);
        for (int p = 0; p < 6; ++p) {
            out[p].first = static_cast<u16>(packs[p].first);
            out[p].texts.resize(size_t(packs[p].last - packs[p].first + 1));
        }
        for (const auto& [id, text] : texts) {
            if (id < 0 || id >= TEXT_IDS || packOf[id] < 0) return fail(l.file + ": text " + std::to_string(id) + " is in no pack");
            const int p = packOf[id];
            if (!txtsEncode(text, charMap, &out[p].texts[size_t(id - packs[p].first)], &err))
                return fail(l.file + ": text " + std::to_string(id) + ": " + err);
        }
        entries[1 + l.id] = txtsWriteTexts(out);
    }
    entries[0] = txtsWriteLanguageList(list);
    return genWriteFile(ctx.outDir + "/txts0.bar", packWrite(entries));
}
GLIMBO_GENERATOR("texts", genTexts);
