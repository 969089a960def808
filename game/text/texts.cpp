// Text packs and languages: the language list, loading and unloading the six
// packs of the current language, templates and the text variables.
#include "game/game.h"

#include "engine/strings.h"

#include <algorithm>

namespace {

GLYPHSTRINGPTR copyOf(const GLYPHSTRING& s) {
    auto out = std::make_unique<GLYPHSTRING>();
    out->strCopyConstruct(s);
    return out;
}

GLYPHSTRINGPTR emptyString() {
    auto out = std::make_unique<GLYPHSTRING>();
    out->strConstruct(0);
    return out;
}

// Works as the sorting test of txtLoadPackData: one skip glyph anywhere makes the text a template,
// and anything else is stored as plain text. The end of the search is the checked length, so a
// length field larger than the glyph array cannot carry it past the array.
bool holdsPlaceholder(const GLYPHSTRING& s) {
    const i32 n = txtStringLength(&s);
    return std::find(s.pGlyphs_.begin(), s.pGlyphs_.begin() + n, GLYPH_SKIP) != s.pGlyphs_.begin() + n;
}

// Whether a template uses variable v (a placeholder pair 0xFFFF, v).
bool usesVariable(const GLYPHSTRING& s, i32 v) {
    const i32 n = txtStringLength(&s);
    // Each position is tried as the start of a pair, while txtExpandTemplate steps over whole
    // pairs. After two skip glyphs in a row this can report a variable the expansion does not
    // read, but it cannot miss one that it does. An extra hit merely costs a rebuild.
    for (i32 i = 0; i + 1 < n; ++i)
        if (s.pGlyphs_[size_t(i)] == GLYPH_SKIP && s.pGlyphs_[size_t(i + 1)] == v) return true;
    return false;
}

std::u16string wideOf(const char* narrow) { return std::u16string(narrow, narrow + std::char_traits<char>::length(narrow)); }

// A fixed-size version field of the shell, up to its terminator.
std::u16string versionField(const char16_t* field, size_t size) {
    size_t n = 0;
    while (n < size && field[n]) ++n;
    return std::u16string(field, n);
}
} // namespace

// Sizes each table once so that the other methods can index them directly: texts by id, and
// templates, expansions and template ids by a shared place. Packs cannot load before this, because
// txtLoadPack and txtLoadPackData refuse while papTxtTexts_ is empty.
void GAME::txtInitTexts() {
    txtLoadCharMap();
    papTxtTexts_.clear();
    papTxtTexts_.resize(TEXT_COUNT);
    papTxtTemplates_.clear();
    papTxtTemplates_.resize(TEXT_TEMPLATE_COUNT);
    papTxtExpansions_.clear();
    papTxtExpansions_.resize(TEXT_TEMPLATE_COUNT);
    psTxtTemplateIds_.assign(TEXT_TEMPLATE_COUNT, -1);
    iTxtTemplateCount_ = 0;
    papTxtVariables_.clear();
    papTxtVariables_.resize(TEXT_VARIABLE_COUNT);
    for (i32 p = 0; p < TEXT_PACK_COUNT; ++p) {
        // -1 marks a pack as not loaded. It differs from each language id, so the first
        // txtLoadPack goes through.
        asTxtPackLanguage_[p] = -1;
        asTxtPackFirst_[p] = 0;
        asTxtPackCount_[p] = 0;
    }
}

void GAME::txtLoadLanguages() {
    std::vector<u8> entry;
    if (!txtReadEntry("txts", 0, &entry) || !txtLoadLanguagesData(entry.data(), entry.size()))
        sysDebugPrint("-- TEXT: no language list");
}

bool GAME::txtLoadLanguagesData(const u8* data, size_t size) {
    TXTSLANGUAGES list;
    // The old list is dropped before parsing, so an unreadable entry leaves an empty list and
    // txtGetLanguageAt answers -1 for each position.
    papTxtLanguageNames_.clear();
    paTxtLanguageIds_.clear();
    paTxtLanguageOrder_.clear();
    byTxtLanguageCount_ = 0;
    iTxtLanguageCount_ = 0;
    if (!txtsParseLanguages(data, size, &list)) return false;
    if (list.iRefused_ > 0) sysDebugPrint("-- TEXT: %d language records refused", list.iRefused_);
    iTxtLanguageCount_ = i32(list.ids.size());
    byTxtLanguageCount_ = static_cast<u8>(iTxtLanguageCount_);
    // Names are indexed by language id, not by list position, so the table may have empty places.
    // The parser keeps just ids up to iHighestId_, which makes the index below fit; a highest id
    // of -1 gives an empty table.
    papTxtLanguageNames_.resize(size_t(list.iHighestId_ + 1));
    for (size_t i = 0; i < list.ids.size(); ++i) {
        paTxtLanguageIds_.push_back(list.ids[i]);
        const std::string& name = list.names[i];
        std::u16string wide(name.size(), u'\0');
        sysToWide(name.c_str(), wide.data(), name.size());
        papTxtLanguageNames_[size_t(list.ids[i])] = txtConvertToFontFormat(wide.c_str(), i32(wide.size()));
        paTxtLanguageOrder_.push_back(i32(i));
    }
    return true;
}

// Goes from position to record index to language id. With the ids 2, 0 in the list, position 0
// leads to record 0 and returns language 2. Both steps are checked, and -1 means there is no such
// language.
i32 GAME::txtGetLanguageAt(i32 position) {
    if (position < 0 || position >= i32(paTxtLanguageOrder_.size())) return -1;
    const i32 index = paTxtLanguageOrder_[size_t(position)];
    if (index < 0 || index >= i32(paTxtLanguageIds_.size())) return -1;
    return paTxtLanguageIds_[size_t(index)];
}

void GAME::txtSetLanguage(i32 language) {
    // A language the set cannot hold, or whose texts it lacks, counts as the
    // first of the list.
    if (language < 0 || language >= TEXT_LANGUAGE_IDS || txtEntrySize("txts", language + 1) <= 0) {
        // An empty list gives -1 here, which becomes language 0. Entry 0 of the set is the
        // language list itself, which is why the size test above asks for entry language + 1.
        const i32 first = txtGetLanguageAt(0);
        sysDebugPrint("-- TEXT: language %d does not exist, using %d", language, first < 0 ? 0 : first);
        language = first < 0 ? 0 : first;
    }
    byTxtLanguage_ = static_cast<s8>(language);
    // Templates belong to one language, so their places are handed out afresh. The pack marks are
    // left alone: they still name the old language, and that difference makes the next txtLoadPack
    // read each pack again.
    iTxtTemplateCount_ = 0;
    std::fill(psTxtTemplateIds_.begin(), psTxtTemplateIds_.end(), s16(-1));
    for (auto& r : apTxtLayoutCache_) r.reset();
    byTxtLayoutNext_ = 0;
    // This clears the variables too, since defaults are built from texts of the language. Values
    // given through txtSetVariableString go with them and fall back to defaults.
    txtFreeTemplates();
}

void GAME::txtLoadPack(i32 pack) {
    sysDebugPrint("byTxtLanguage_=%d", byTxtLanguage_);
    if (pack < 0 || pack >= TEXT_PACK_COUNT || papTxtTexts_.empty()) return;
    // A pack already held in the current language is not read again, so repeated calls cost
    // nothing. After a failed read the mark stays as it was, and a later call tries again.
    if (asTxtPackLanguage_[pack] == byTxtLanguage_) return;
    std::vector<u8> entry;
    if (!txtReadEntry("txts", byTxtLanguage_ + 1, &entry) || !txtLoadPackData(pack, entry.data(), entry.size())) {
        sysDebugPrint("-- TEXT: pack %d of language %d cannot be read", pack, byTxtLanguage_);
        return;
    }
    sysDebugPrint("Text packs loaded.");
    if (!bTxtPackLoaded_) {
        bTxtPackLoaded_ = 1;
        sysDebugPrint("First text pack loaded: pause detection enabled");
    }
}

// The entry is parsed completely into a local pack before a table changes, so a false result
// leaves the present texts usable. Each text then ends up either in papTxtTexts_ under its id or
// in a template place, and txtGetText looks in that order.
bool GAME::txtLoadPackData(i32 pack, const u8* data, size_t size) {
    TXTSPACK parsed;
    if (pack < 0 || pack >= TEXT_PACK_COUNT || papTxtTexts_.empty() || !txtsParsePack(data, size, pack, &parsed))
        return false;
    if (parsed.iRefused_ > 0) sysDebugPrint("-- TEXT: pack %d: %d texts refused", pack, parsed.iRefused_);
    asTxtPackFirst_[pack] = static_cast<s16>(parsed.iFirst_);
    asTxtPackCount_[pack] = static_cast<s16>(parsed.iCount_);
    for (i32 i = 0; i < parsed.iCount_; ++i) {
        const i32 id = parsed.iFirst_ + i;
        // The plain text has to go even when the new one is a template, because txtGetText prefers
        // a plain text and would keep returning the old one.
        papTxtTexts_[size_t(id)].reset();
        // A layout made while the text was missing (or was another text) is
        // of no use any more.
        const i32 slot = txtFindLayoutSlot(id, false);
        if (slot >= 0) txtDropLayoutSlot(slot);
        auto text = std::make_unique<GLYPHSTRING>(std::move(parsed.texts[size_t(i)]));
        if (!holdsPlaceholder(*text)) {
            papTxtTexts_[size_t(id)] = std::move(text);
            continue;
        }
        i32 place = -1;
        // An id that already has a place keeps it, so loading a pack again does not use up the
        // template places.
        for (i32 t = 0; t < iTxtTemplateCount_; ++t)
            if (psTxtTemplateIds_[size_t(t)] == id) place = t;
        if (place < 0) {
            if (iTxtTemplateCount_ >= TEXT_TEMPLATE_COUNT) {
                sysDebugPrint("-- TEXT: text %d refused: more than %d templates", id, TEXT_TEMPLATE_COUNT);
                // A text refused here is neither plain nor a template, so txtGetText returns an
                // empty string for it.
                continue;
            }
            place = iTxtTemplateCount_++;
            psTxtTemplateIds_[size_t(place)] = static_cast<s16>(id);
        }
        // The new template text replaces the old one and its cached expansion.
        papTxtTemplates_[size_t(place)] = std::move(text);
        papTxtExpansions_[size_t(place)].reset();
    }
    // Set last, so the pack counts as loaded only once its texts are in the tables.
    asTxtPackLanguage_[pack] = byTxtLanguage_;
    return true;
}

// Frees plain texts, expansions and layouts, but leaves a template and its id in their place,
// where a later load of the same id finds and replaces them. A pack marked -1 is skipped, so
// unloading twice does no harm.
void GAME::txtUnloadPack(i32 pack) {
    if (pack < 0 || pack >= TEXT_PACK_COUNT || asTxtPackLanguage_[pack] == -1) return;
    for (i32 i = 0; i < asTxtPackCount_[pack]; ++i) {
        const i32 id = asTxtPackFirst_[pack] + i;
        if (id < 0 || id >= i32(papTxtTexts_.size())) continue;
        papTxtTexts_[size_t(id)].reset();
        const i32 place = txtFindTemplate(id);
        if (place >= 0) papTxtExpansions_[size_t(place)].reset();
        const i32 slot = txtFindLayoutSlot(id, false);
        if (slot >= 0) txtDropLayoutSlot(slot);
    }
    asTxtPackLanguage_[pack] = -1;
}

void GAME::txtLoadAllPacks() {
    for (i32 p = 0; p < TEXT_PACK_COUNT; ++p) txtLoadPack(p);
}

void GAME::txtUnloadAllPacks() {
    for (i32 p = 0; p < TEXT_PACK_COUNT; ++p) txtUnloadPack(p);
}

// Returns a copy that the caller owns, so it outlives a pack unload or a variable change.
// Templates are expanded on first request and kept until a variable, a pack or the language
// changes. An unknown id gives an empty string, not null.
GLYPHSTRINGPTR GAME::txtGetText(i32 id) {
    if (id >= 0 && id < i32(papTxtTexts_.size()) && papTxtTexts_[size_t(id)]) return copyOf(*papTxtTexts_[size_t(id)]);
    const i32 place = txtFindTemplate(id);
    if (place < 0) {
        sysDebugPrint("-- TEXT: text %d is not loaded", id);
        return emptyString();
    }
    if (!papTxtExpansions_[size_t(place)]) {
        papTxtExpansions_[size_t(place)] = txtExpandTemplate(place);
        // A cached layout holds glyph indices of line ends. Those measured on an earlier expansion
        // do not fit one of another length.
        const i32 slot = txtFindLayoutSlot(id, false);
        if (slot >= 0) txtDropLayoutSlot(slot);
    }
    // A failed expansion is not cached as a result: the place stays null, and the next request
    // tries again.
    if (!papTxtExpansions_[size_t(place)]) return emptyString();
    return copyOf(*papTxtExpansions_[size_t(place)]);
}

i32 GAME::txtFindTemplate(i32 id) {
    for (i32 t = 0; t < iTxtTemplateCount_ && t < i32(psTxtTemplateIds_.size()); ++t)
        if (psTxtTemplateIds_[size_t(t)] == id) return t;
    return -1;
}

// Measures first and then fills, so the result is allocated once. For a template of glyph, skip,
// v, glyph where variable v holds three glyphs, the first pass counts 1 + 3 + 1 = 5 and the second
// writes exactly those five.
GLYPHSTRINGPTR GAME::txtExpandTemplate(i32 place) {
    if (place < 0 || place >= i32(papTxtTemplates_.size()) || !papTxtTemplates_[size_t(place)]) return emptyString();
    const GLYPHSTRING& t = *papTxtTemplates_[size_t(place)];
    const i32 n = txtStringLength(&t);
    // First pass: the length, filling unset variables with their defaults. A
    // placeholder naming no variable, or cut off at the end, stands for nothing.
    i64 length = 0;
    for (i32 i = 0; i < n; ++i) {
        const u16 g = t.pGlyphs_[size_t(i)];
        if (g != GLYPH_SKIP) {
            ++length;
            continue;
        }
        if (i + 1 >= n) break;
        const u16 v = t.pGlyphs_[size_t(++i)];
        if (v >= TEXT_VARIABLE_COUNT || v >= papTxtVariables_.size()) continue;
        // Defaults are stored in the variable table, so the second pass reads the same values that
        // were counted here and later templates reuse them.
        if (!papTxtVariables_[v]) papTxtVariables_[v] = txtGetVariableDefault(v);
        length += txtStringLength(papTxtVariables_[v].get());
    }
    auto out = std::make_unique<GLYPHSTRING>();
    out->strConstruct(i32(std::min<i64>(length, INT32_MAX)));
    if (i64(out->pGlyphs_.size()) != i64(out->iLength_)) return nullptr; // no memory for the expansion
    size_t k = 0;
    for (i32 i = 0; i < n && k < out->pGlyphs_.size(); ++i) {
        const u16 g = t.pGlyphs_[size_t(i)];
        if (g != GLYPH_SKIP) {
            out->pGlyphs_[k++] = g;
            continue;
        }
        if (i + 1 >= n) break;
        const u16 v = t.pGlyphs_[size_t(++i)];
        if (v >= TEXT_VARIABLE_COUNT || v >= papTxtVariables_.size() || !papTxtVariables_[v]) continue;
        const GLYPHSTRING& value = *papTxtVariables_[v];
        // The second bound keeps the copy inside the allocated string even if the length was
        // capped above.
        for (i32 c = 0; c < txtStringLength(&value) && k < out->pGlyphs_.size(); ++c) out->pGlyphs_[k++] = value.pGlyphs_[size_t(c)];
    }
    return out;
}

void GAME::txtSetVariableString(i32 variable, const char16_t* string) {
    if (variable < 0 || variable >= i32(papTxtVariables_.size())) {
        sysDebugPrint("-- TEXT: variable %d does not exist", variable);
        return;
    }
    // A string that does not convert leaves the variable null: its default.
    papTxtVariables_[size_t(variable)] = txtConvertToFontFormat(string, -1);
    // Must follow the new value: expansions made with the old one are dropped, and the next
    // txtGetText builds them again from the table.
    txtDropExpansions(variable);
}

void GAME::txtDropExpansions(i32 variable) {
    for (i32 t = 0; t < iTxtTemplateCount_ && t < i32(papTxtTemplates_.size()); ++t) {
        if (!papTxtTemplates_[size_t(t)] || !usesVariable(*papTxtTemplates_[size_t(t)], variable)) continue;
        papTxtExpansions_[size_t(t)].reset();
        // The layout goes together with the expansion, since its line breaks were computed for the
        // old glyphs.
        const i32 slot = txtFindLayoutSlot(psTxtTemplateIds_[size_t(t)], false);
        if (slot >= 0) txtDropLayoutSlot(slot);
    }
}

GLYPHSTRINGPTR GAME::txtGetVariableDefault(i32 variable) {
    // Defaults come from plain texts only, so a default never needs another
    // template's expansion; a text that is not loaded gives an empty value.
    auto plainText = [&](i32 id) -> const GLYPHSTRING* {
        return id < i32(papTxtTexts_.size()) ? papTxtTexts_[size_t(id)].get() : nullptr;
    };
    if (variable == 0) {
        // Text 113 is copied as glyphs, without the detour through wide characters and without the
        // length limit applied to the other defaults.
        const GLYPHSTRING* t = plainText(113);
        return t ? copyOf(*t) : emptyString();
    }
    // Variables without a case, such as 16, 18, 29 and 30, leave this empty and so get an empty
    // value.
    std::u16string wide;
    switch (variable) {
    case 1: case 8: case 2: case 9: case 3: case 10: case 4: case 11: case 5: case 12: {
        static const i32 ids[] = {0, 115, 116, 117, 118, 120};
        // Variables 8 to 12 share the texts of 1 to 5: variable 9 becomes index 2 and reads text
        // 116, just as variable 2 does. Index 0 is a filler that no case reaches.
        const i32 id = ids[variable > 7 ? variable - 7 : variable];
        if (const GLYPHSTRING* t = plainText(id)) wide = txtGlyphsToWide(t);
        break;
    }
    case 6: case 7: case 19: case 21: case 22: case 27: wide = u"N/A"; break;
    case 13: wide = u"*"; break;
    case 14: wide = u"#"; break;
    case 15: {
        wide = versionField(g_aVersion, std::size(g_aVersion));
        const std::u16string internal = versionField(g_aInternalVersion, std::size(g_aInternalVersion));
        // The second line appears only when the internal version field is not empty.
        if (!internal.empty()) wide += u"\n" + wideOf("Internal-Version: ") + internal;
        break;
    }
    case 17: wide = std::u16string(1, char16_t(FONT_EXTRA_SYMBOL)); break;
    case 20: wide = u"0"; break;
    case 23: wide = u"1"; break;
    case 24: wide = u"3"; break;
    case 25: wide = u"Q"; break;
    case 26: wide = u"P"; break;
    case 28: wide = u"W, E, R, S, D, F, Z, X, C"; break;
    default: break;
    }
    if (wide.size() > size_t(TEXT_VARIABLE_MAX)) wide.resize(size_t(TEXT_VARIABLE_MAX));
    GLYPHSTRINGPTR out = txtConvertToFontFormat(wide.c_str(), i32(wide.size()));
    return out ? std::move(out) : emptyString();
}

// Empties the places but keeps the arrays at their size, so txtSetLanguage can call this and packs
// can still be loaded into the same places.
void GAME::txtFreeTemplates() {
    for (auto& t : papTxtTemplates_) t.reset();
    for (auto& e : papTxtExpansions_) e.reset();
    for (auto& v : papTxtVariables_) v.reset();
}

void GAME::txtFreeTexts() {
    // Has to run before the tables are cleared, because unloading looks up texts and templates by
    // id. It also sets the pack marks back to -1.
    txtUnloadAllPacks();
    txtFreeCharCodes();
    papTxtLanguageNames_.clear();
    paTxtLanguageIds_.clear();
    paTxtLanguageOrder_.clear();
    iTxtLanguageCount_ = 0;
    byTxtLanguageCount_ = 0;
    papTxtTexts_.clear();
    txtFreeTemplates();
    papTxtTemplates_.clear();
    papTxtExpansions_.clear();
    papTxtVariables_.clear();
    psTxtTemplateIds_.clear();
    iTxtTemplateCount_ = 0;
    for (auto& r : apTxtLayoutCache_) r.reset();
    byTxtLayoutNext_ = 0;
}
