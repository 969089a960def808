// The end of the start-up, the language-availability file, the language
// menu and the choice of a language.
#include "frontend/frontend.h"

#include "engine/cfg.h"
#include "engine/filestream.h"
#include "engine/path.h"
#include "engine/strings.h"

#include <algorithm>
#include <cstring>

void FRONTEND::menuStartAfterLoading() {
    menuLayout();
    const bool preset = menuReadLangBar();
    // A preset language whose texts are not all loaded (at the first start
    // only one pack is) is loaded at once, as a choice in the menu would be;
    // the text reload then opens the sound menu.
    if (preset) {
        const i32 language = game_.txtGetLanguageAt(game_.iLanguageIndex_);
        bool loaded = language >= 0;
        for (i32 pack = 0; pack < TEXT_PACK_COUNT; ++pack)
            if (game_.asTxtPackLanguage_[pack] != language) loaded = false;
        if (!loaded) {
            menuReloadLanguage(game_.iLanguageIndex_);
            return;
        }
    }
    if (game_.iLanguageIndex_ == -1) menuOpen(MENU_LANGUAGE);
    else menuOpenSoundMenu();
}

void FRONTEND::menuOpenSoundMenu() { menuOpenAt(MENU_SOUND, menuFindItem(MENU_SOUND, game_.iSoundModeText_)); }

bool FRONTEND::menuReadLangBar() {
    // At most 255 bytes of the file; a missing file reads as empty.
    u8 bytes[255] = {};
    i32 got = 0;
    FILESTREAM file;
    if (file.filOpen(sysInstallPath("RES/lang.bar").c_str())) {
        got = file.filRead(bytes, 0, 255);
        file.filClose();
    }
    return menuReadLangBarData(bytes, got > 0 ? size_t(got) : 0);
}

bool FRONTEND::menuReadLangBarData(const u8* data, size_t size) {
    // The bytes as text: it ends at the first zero byte, 255 bytes at most.
    char text[256] = {};
    if (data) std::memcpy(text, data, std::min<size_t>(size, 255));
    cfgToUpper(text);
    const bool en = std::strstr(text, "EN") != nullptr;
    const bool es = std::strstr(text, "ES") != nullptr;
    const bool fr = std::strstr(text, "FR") != nullptr;
    i32 preset = -1;
    if (!en && !es && !fr) preset = 1;
    else if (fr && !en && !es) preset = 2;
    else if (es && !en && !fr) preset = 5;
    // A preset outside the language list counts as none.
    if (preset >= game_.iTxtLanguageCount_) {
        sysDebugPrint("lang.bar preset %d is not a language position", preset);
        preset = -1;
    }
    if (preset >= 0) {
        game_.iLanguageIndex_ = preset;
        return true;
    }
    // Only positions the built menu has are flagged; nothing is ever shown again.
    auto& words = aMenuItems[MENU_LANGUAGE];
    const i32 positions = words[0] >= 3 ? words[0] - 3 : 0;
    auto hide = [&](i32 p) {
        if (p < positions) words[size_t(p + 2)] |= MENU_ITEM_HIDDEN;
    };
    hide(2);
    hide(3);
    if (!(fr && !en)) hide(1);
    return false;
}

void FRONTEND::menuBuildLanguageMenu() {
    auto& words = aMenuItems[MENU_LANGUAGE];
    auto& actions = aMenuActions[MENU_LANGUAGE];
    if (words[0] != 0) return;
    i32 languages = game_.iTxtLanguageCount_ < 0 ? 0 : game_.iTxtLanguageCount_;
    if (languages > MENU_MAX_LANGUAGES) {
        sysDebugPrint("language menu: %d languages, %d shown", languages, MENU_MAX_LANGUAGES);
        languages = MENU_MAX_LANGUAGES;
    }
    const i32 n = languages + 3;
    words[0] = n;
    actions[0] = s8(n);
    words[1] = MENU_TEXT_NONE;
    actions[1] = MENU_ACTION_NONE;
    for (i32 p = 0; p < languages; ++p) {
        words[size_t(p + 2)] = MENU_TEXT_NONE;
        actions[size_t(p + 2)] = MENU_ACTION_SET_LANGUAGE;
    }
    menuReadLangBar();
}

void FRONTEND::menuChooseLanguage(i32 position) {
    if (position < 0 || position >= game_.iTxtLanguageCount_) return;
    game_.iLanguageIndex_ = position;
    if (menuHistoryTop() != -1 && game_.txtGetLanguageAt(position) == game_.byTxtLanguage_) {
        menuRunAction(MENU_ACTION_BACK);
        return;
    }
    menuReloadLanguage(position);
}

void FRONTEND::menuReloadLanguage(i32 position) {
    game_.txtUnloadAllPacks();
    game_.txtSetLanguage(game_.txtGetLanguageAt(position));
    // At the first start this makes the other records.
    if (menuHistoryTop() == -1) game_.savWriteRecords({SAVE_RECORD_SETTINGS, SAVE_RECORD_PROGRESS, SAVE_RECORD_ACHIEVEMENTS});
    else game_.savWriteRecord(SAVE_RECORD_SETTINGS);
    game_.gameRequestState(STATE_TEXT_RELOAD);
}
