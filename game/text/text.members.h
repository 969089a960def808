// Members of GAME for fonts, text packs and text drawing. Included inside the
// class body of GAME (no #pragma once: this fragment is part of game/game.h).
//
// Returned glyph strings, wide strings and line-break records belong to the
// caller; the records of txtLayoutText and txtLayoutGlyphsCached belong to the
// layout cache and are valid only until the next layout call.

// --- fonts -------------------------------------------------------------------
i32 iFontCharCount_ = 0;                 // n: characters in the map
std::vector<u16> pFontCharCodes_;        // character code of each glyph index (n + 1)
i32 iFontGlyphCount_ = 0;                // n + 1
s8 byFontSpaceWidth_ = 0;                // advance of a line break on one line; width of glyphs 0 and 1
s8 byFontSpacing_ = 0;                   // the font's default letter spacing
i32 iFontHeight_ = 0;                    // line height
i32 iFontRecordCount_ = 0;               // R of the entry being loaded
i32 iFontCompositeCount_ = 0;            // K
i32 iFontFormatFlags_ = 0;
// The current font's tables: views of the slot of iFont_ (null when none).
const s8* pFontGlyphWidths_ = nullptr;
const s8* pFontGlyphHeights_ = nullptr;
const s8* pFontGlyphBaselines_ = nullptr;
const u16* psFontSheetX_ = nullptr;
const u16* psFontSheetY_ = nullptr;
const s16* psFontComposite_ = nullptr;
const s16* psFontComponentGlyphs_ = nullptr;
const s8* pFontComponentDx_ = nullptr;
const s8* pFontComponentDy_ = nullptr;
PALIMAGE* pFontSheet_ = nullptr;
i32 iFontTableGlyphs_ = 0;               // entries of the per-glyph views
i32 iFontComponentEntries_ = 0;          // entries of the component views
i32 iFontBaseline_ = 0;
i32 iFontSpacing_ = 0;                   // letter spacing in force
i32 iFont_ = -1;                         // current font slot, -1 for none
// Per-font slots, two places each once txtInitFonts has run (empty before).
std::vector<std::unique_ptr<FONTGLYPHARRAYS>> papFontGlyphArrays_;
std::vector<std::unique_ptr<FONTCOMPONENTARRAYS>> papFontComponentArrays_;
std::vector<std::unique_ptr<FONTSHEETPOS>> papFontSheetPos_;
std::vector<std::unique_ptr<FONTMETRICS>> papFontMetrics_;
std::vector<std::unique_ptr<std::vector<s16>>> apFontComposite_;
std::vector<FONTSHEET> apFontSheet_;     // non-null: the font of that slot is loaded

void txtInitFonts();
void txtLoadCharMap();
void txtLoadFont(i32 font);
void txtSetFont(i32 font, i32 spacing);
void txtSelectFont(i32 font);
void txtStoreFontMetrics(i32 font);
void txtRestoreFontMetrics(i32 font);
void txtFreeFont(i32 font);
void txtFreeFontTables(i32 font);
void txtFreeFonts();
// Release of the shutdown: the character map alone (freed once, by whichever
// release runs first).
void txtFreeCharCodes();
void txtDrawGlyphRange(CANVAS* canvas, const GLYPHSTRING* string, i32 x, i32 y, i32 first, i32 last,
                       i32 flags);
void txtDrawGlyph(CANVAS* canvas, u16 glyph, i32 x, i32 y);
i32 txtMeasureGlyphRange(const GLYPHSTRING* string, i32 first, i32 last);
i32 txtGetGlyphStringWidth(const GLYPHSTRING* string);

// --- text packs and languages ------------------------------------------------
std::vector<GLYPHSTRINGPTR> papTxtTemplates_;   // 64 registered template texts
std::vector<GLYPHSTRINGPTR> papTxtExpansions_;  // 64 cached expansions
std::vector<s16> psTxtTemplateIds_;             // 64 text ids, -1 for a free place
std::vector<GLYPHSTRINGPTR> papTxtVariables_;   // 31 variables; null: the default
i32 iTxtTemplateCount_ = 0;
std::vector<GLYPHSTRINGPTR> papTxtTexts_;       // 350 texts by id; null when not loaded or a template
s8 byTxtLanguage_ = 0;
s16 asTxtPackLanguage_[TEXT_PACK_COUNT] = {-1, -1, -1, -1, -1, -1};
s16 asTxtPackFirst_[TEXT_PACK_COUNT] = {};
s16 asTxtPackCount_[TEXT_PACK_COUNT] = {};
u8 byTxtLanguageCount_ = 0;
i32 iTxtLanguageCount_ = 0;
std::vector<GLYPHSTRINGPTR> papTxtLanguageNames_; // M + 1 names by language id
std::vector<i32> paTxtLanguageOrder_;
std::vector<i32> paTxtLanguageIds_;
u8 bTxtPackLoaded_ = 0;                         // a text pack has been loaded since start-up

void txtInitTexts();
void txtLoadLanguages();
// The language id at a language-menu position; a position outside the list
// counts as none and gives -1.
i32 txtGetLanguageAt(i32 position);
void txtSetLanguage(i32 language);
void txtLoadPack(i32 pack);
void txtUnloadPack(i32 pack);
void txtLoadAllPacks();
void txtUnloadAllPacks();
// Never null: a text that is neither loaded nor a template is empty.
GLYPHSTRINGPTR txtGetText(i32 id);
i32 txtFindTemplate(i32 id);
GLYPHSTRINGPTR txtExpandTemplate(i32 place);
void txtSetVariableString(i32 variable, const char16_t* string);
void txtDropExpansions(i32 variable);
GLYPHSTRINGPTR txtGetVariableDefault(i32 variable);
void txtFreeTemplates();
void txtFreeTexts();

// --- layout and drawing --------------------------------------------------------
std::unique_ptr<LINEBREAKS> apTxtLayoutCache_[TEXT_LAYOUT_CACHE];
s8 byTxtLayoutNext_ = 0;
i32 iTxtLineGap_ = 0;

// Null when a character is not in the map (count -1: up to the terminator).
GLYPHSTRINGPTR txtConvertToFontFormat(const char16_t* string, i32 count = -1);
std::u16string txtGlyphsToWide(const GLYPHSTRING* string);
std::u16string txtGetWideText(i32 id);
void txtDrawString(CANVAS* canvas, const char16_t* string, i32 x, i32 y, i32 flags);
// 0 for a string that does not convert.
i32 txtGetStringWidth(const char16_t* string);
i32 txtMeasureString(const char16_t* string);
void txtDrawGlyphString(CANVAS* canvas, const GLYPHSTRING* string, i32 x, i32 y, i32 flags);
void txtDrawText(CANVAS* canvas, i32 id, i32 x, i32 y, i32 flags);
void txtDrawGlyphSpan(CANVAS* canvas, const GLYPHSTRING* string, i32 first, i32 last, i32 x, i32 y,
                      i32 flags);
i32 txtGetTextWidth(i32 id);
LINEBREAKS txtBreakLines(const GLYPHSTRING* string, i32 width);
const LINEBREAKS* txtLayoutGlyphsCached(const GLYPHSTRING* string, i32 id, i32 width);
const LINEBREAKS* txtLayoutText(i32 id, i32 width);
i32 txtFindLayoutSlot(i32 id, bool makeRoom);
void txtDropLayoutSlot(i32 place);
i32 txtCountGlyphLines(const GLYPHSTRING* string, i32 id, i32 width);
i32 txtCountLines(i32 id, i32 width);
bool txtDrawWrapped(CANVAS* canvas, const GLYPHSTRING* string, const LINEBREAKS* record, i32 x, i32 y,
                    i32 w, i32 h, i32 firstLine, i32 flags);
bool txtDrawTextWrapped(CANVAS* canvas, i32 id, i32 x, i32 y, i32 w, i32 h, i32 firstLine, i32 flags);
bool txtDrawGlyphStringWrapped(CANVAS* canvas, const GLYPHSTRING* string, i32 x, i32 y, i32 w, i32 h,
                               i32 firstLine, i32 flags);
i32 txtGetLineGap() const;

// The loads from bytes already read (entry data of "fn" and "txts").
bool txtLoadCharMapData(const u8* data, size_t size);
bool txtLoadFontData(i32 font, const u8* metrics, size_t metricsSize, const u8* sheet, size_t sheetSize);
bool txtLoadLanguagesData(const u8* data, size_t size);
bool txtLoadPackData(i32 pack, const u8* data, size_t size);

// Internal helpers of the module.
void txtResetFontSlots(size_t n);
bool txtReadEntry(const char* set, i32 entry, std::vector<u8>* out);
// The size of an entry of "fn" or "txts", -1 when it cannot be read.
i32 txtEntrySize(const char* set, i32 entry);
void txtDrawGlyphAt(CANVAS* canvas, u16 glyph, i32 x, i32 y, i32 depth);
i32 txtGlyphWidth(u16 glyph) const;

// --- the text page --------------------------------------------------------------
// The page of wrapped text lines the menus, the message boxes and the
// minigames' instructions show, with its scroll and its arrows' places.
i32 iTextLines_ = 0;
i32 iTextLinesPerPage_ = 0;
i32 iTextLinesShown_ = 0;
i32 iTextScroll_ = 0;
std::vector<TEXTLINE> paTextLines_;    // TEXT_PAGE_MAX_LINES records once the menus exist
std::vector<i32> piTextIds_;           // one entry, for single-text pages
i32 iArrowH_ = 0;                      // height of the page's scroll arrows
i32 iArrowUpY_ = 0;                    // where the up and down arrows stand
i32 iArrowDownY_ = 0;
// Line heights of font 0, stored by the font loading at start-up.
i32 iMenuTitleLineH_ = 0;
i32 iMenuLineH_ = 0;
i32 iMenuRowGap_ = 0;
// The page's lines kept on a picture of their own, and the picture, made at
// the screen's size with the back buffer, so that no frame that draws a page
// makes it.
TEXTPAGEPICTURE aTextPagePicture_;
GAMEPTR<IMAGE> pTextPageImage_;
void menuMakeTextPagePicture();
i32 iMenuAlign_ = 0;                   // text anchor of items and text pages
GAMEPTR<ACTOR> pArrowUp_;              // the page's (and the menus' lists') arrows: bank 15 animations 12, 13, 10, 11
GAMEPTR<ACTOR> pArrowDown_;
void menuFillTextPage(i32 count, const i32* textIds, i32 width, i32 height);
void menuSetTextPage(i32 id, i32 width, i32 height);
i32 menuTextHeight(i32 id, i32 width, i32 font);
void menuScrollTextPage();
void menuDrawTextPage(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h, bool centred);
// The y of the page's first line: below the up arrow's room when the page
// scrolls, the lines' block centred when asked.
i32 menuTextPageLinesY(i32 y, i32 h, bool centred);
// The page's lines k .. from its scroll, first <= k < last, from (x, y),
// each wrapped to w.
void menuDrawTextPageRange(CANVAS* canvas, i32 x, i32 y, i32 w, i32 first, i32 last);
// The page's lines drawn from the kept picture once it is made for them;
// before, a step of its making taken, the lines already in it copied from
// the whole picture and the others drawn one by one.
void menuDrawTextPageLines(CANVAS* canvas, i32 x, i32 y, i32 w);
// A step of the kept picture's making for the page drawn at (x, y, w, h), as
// a box that pops in takes before it shows its page.
void menuKeepTextPage(i32 x, i32 y, i32 w, i32 h, bool centred);
// A step towards the kept picture of the page's lines from (x, y), each
// wrapped to w; true when it is made for what they are drawn from now. A
// making for lines that changed begins in this call when asked, else in the
// next call for the same lines.
bool menuStepTextPagePicture(i32 x, i32 y, i32 w, bool begin);
void menuDrawTextPageCentred(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h) {
    menuDrawTextPage(canvas, x, y, w, h, true);
}
