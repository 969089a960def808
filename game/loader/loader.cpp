// The step framework of the loading states, the start-up steps, fonts and
// texts, the text-pack steps, the generic loader and the minigame loading.
#include "game/game.h"

#include "engine/actor.h"
#include "engine/pack.h"
#include "engine/spritebank.h"

namespace {

// Spreads loading over many calls so that a picture can be drawn in between. gameEnterLoading sets
// the counter and the last step; a step method then does the work of iLoadStep_ and ends with
// gameNextLoadStep, which reports when the last step is done. Start-up, the generic loader, the
// text packs and the minigames share this one counter, so only one of them can be under way at a
// time.
constexpr const char* kCheatFile = "cheats.bar";

} // namespace

// lastStep is inclusive: a value of 11 takes twelve steps, 0 to 11. The actor is made on the first
// call and reused later.
void GAME::gameEnterLoading(i32 state, i32 lastStep) {
    tchReset();
    iLoadStep_ = 0;
    iLoadSteps_ = lastStep;
    gameRequestState(state);
    if (!pLoadActor_) pLoadActor_ = gameNew<ACTOR>(ACTOR_KIND_PLAIN, BANK_MG_CHARS);
    if (bStopSoundOnLoad_) {
        sndStop();
        sndStopAll(true);
    }
}

// Returns true on the call that finishes the last step, after moving the counter past it.
bool GAME::gameNextLoadStep() {
    iLoadStep_ += 1;
    return iLoadStep_ > iLoadSteps_;
}

// The order of the cases matters: bank slots come before banks, banks before their images, and the
// digit bank before its widths are measured. Numbers without a case pass without work.
bool GAME::gameStartupStep() {
    switch (iLoadStep_) {
    case 0:
        sndInit();
        tchInit();
        gameCreateBankSlots();
        gameLoadFonts();
        gameLoadBankWithPack(TOUCH_ICON_BANK, true);
        gameLoadBankImageWithPack(TOUCH_ICON_BANK, TOUCH_ICON_SHEET, true);
        tchTakeIconPalettes();
        break;
    case 1:
        gameLoadBank(HUD_DIGIT_BANK, true, false);
        gameLoadBank(MG_GLOW_BANK, false, false);
        gameLoadBank(MG_RESULTS_BANK, false, false);
        gameLoadBank(HUD_BOX_BANK, false, false);
        gameLoadBank(ACH_MEDAL_BANK, false, true);
        break;
    case 2:
        pCharPicture_ = gameLoadPicture(10, true, false);
        break;
    case 3:
        pCharPicture2_ = gameLoadPicture(11, false, false);
        break;
    case 4:
        gameLoadBankImage(MG_GLOW_BANK, 12, false, false);
        break;
    case 5:
        gameLoadBankImage(HUD_DIGIT_BANK, 39, false, false);
        break;
    case 6:
        gameLoadBankImage(MG_RESULTS_BANK, 41, false, false);
        gameLoadBankImage(HUD_BOX_BANK, 38, false, false);
        gameLoadBankImage(ACH_MEDAL_BANK, 40, false, true);
        break;
    case 7:
        // The widths stay 0 until step 9 measures them, or for good if the digit bank is absent.
        paDigitWidths_.assign(HUD_DIGIT_GLYPHS, 0);
        break;
    case 8:
        gameLoadCharacterBanks(true);
        gameInitCharacterMetrics();
        break;
    case 9:
        if (const SPRITEBANK* digits = gameGetBank(HUD_DIGIT_BANK))
            for (i32 i = 0; i < HUD_DIGIT_GLYPHS && i < i32(paDigitWidths_.size()); ++i)
                paDigitWidths_[size_t(i)] = digits->sprGetStepWidth(HUD_DIGIT_ANIM + i, 0);
        break;
    case 10:
        sndRefresh(SOUND_MENU_MUSIC);
        sndRefresh(SOUND_MENU_TRANSITION);
        // The banks, pictures and sounds of the earlier steps are done with the pack by now.
        pPack_->pakClose();
        break;
    case 11:
        gameRun(gameHooks().createMenus);
        gameCreateOverlays();
        break;
    case 12:
        achCreate();
        savReadRecord(SAVE_RECORD_SETTINGS);
        savReadRecord(SAVE_RECORD_PROGRESS);
        savReadRecord(SAVE_RECORD_ACHIEVEMENTS);
        gameRun(gameHooks().createPlayers);
        break;
    case 14:
        gameLoadTexts();
        break;
    case 15:
        gameReadCheats(kCheatFile);
        break;
    // With offset 16, the text packs load in steps 18 to 23 and the records are written in step
    // 35. The result is ignored because the counter moves below.
    default:
        // On the first run no language is chosen yet: its packs and the
        // records follow the language menu.
        if (iLoadStep_ >= 16 && iLoadStep_ <= 35 && iLanguageIndex_ != -1) gameTextPackStep(16);
        break;
    }
    return gameNextLoadStep();
}

void GAME::gameLoadFonts() {
    if (bFontsLoaded_) return;
    txtInitFonts();
    txtLoadFont(0);
    txtSelectFont(0);
    // The font height is read after font 0 is selected, and the menu measures start from it.
    iMenuTitleLineH_ = iMenuLineH_ = iMenuRowGap_ = iFontHeight_;
    bFontsLoaded_ = 1;
}

void GAME::gameLoadTexts() {
    if (bTextsLoaded_) return;
    txtInitTexts();
    txtLoadLanguages();
    // The record is read before the language is set. With no choice stored, language 0 is used but
    // iLanguageIndex_ stays -1, which makes start-up skip its text-pack steps.
    savReadRecord(SAVE_RECORD_LANGUAGE);
    txtSetLanguage(txtGetLanguageAt(iLanguageIndex_ == -1 ? 0 : iLanguageIndex_));
    txtLoadPack(2);
    bTextsLoaded_ = 1;
}

// offset is the step at which the caller's text-pack run begins; steps that match no case do
// nothing.
bool GAME::gameTextPackStep(i32 offset) {
    switch (iLoadStep_ - offset) {
    case 2: txtLoadPack(2); break;
    case 3: txtLoadPack(3); break;
    case 4: txtLoadPack(1); break;
    case 5: txtLoadPack(0); break;
    case 6: txtLoadPack(4); break;
    case 7: txtLoadPack(5); break;
    case 19:
        // With no menu history yet (the first run) progress and
        // achievements are written too.
        if (menuService().menuHistoryTop() == -1)
            savWriteRecords({SAVE_RECORD_SETTINGS, SAVE_RECORD_PROGRESS, SAVE_RECORD_ACHIEVEMENTS});
        else
            savWriteRecord(SAVE_RECORD_SETTINGS);
        break;
    default: break;
    }
    // Only STATE_TEXT_RELOAD advances here. During start-up gameStartupStep advances, and doing
    // both would skip every second step.
    if (iGameState_ == STATE_TEXT_RELOAD) return gameNextLoadStep();
    return false;
}

// Replaces the target and flags of an earlier request; the flags decide which step ranges of
// gameLoaderStep do work.
void GAME::gameRequestLoader(i32 target, bool leaveMinigame, bool unloadBoard, bool loadMenus) {
    iLoaderTarget_ = target;
    byLoaderFlags_ = leaveMinigame ? LOADER_LEAVE_MINIGAME : 0;
    if (unloadBoard) byLoaderFlags_ |= LOADER_UNLOAD_BOARD;
    if (loadMenus) byLoaderFlags_ |= LOADER_LOAD_MENUS;
    gameRequestState(STATE_LOADER);
}

// Steps 0 to 5 leave the minigame, 6 unloads the board, and 7 to 11 load the menus as their steps
// 0 to 4. Ranges without their flag still count, so the progress keeps its length.
void GAME::gameLoaderStep() {
    const GAMEHOOKS& hooks = gameHooks();
    const i32 step = iLoadStep_;
    if (step <= 5 && (byLoaderFlags_ & LOADER_LEAVE_MINIGAME)) gameRun(hooks.leaveMinigame, step);
    if (step == 6 && (byLoaderFlags_ & LOADER_UNLOAD_BOARD)) gameRun(hooks.unloadBoard);
    if (step >= 7 && step <= 11 && (byLoaderFlags_ & LOADER_LOAD_MENUS)) gameRun(hooks.loadMenus, step - 7);
    // The handler below runs once, on the call that finishes the last step.
    if (!gameNextLoadStep()) return;
    // What the loader leads to (the target menu) is the front end's.
    gameRun(gameStateHandler(STATE_LOADER).loaded);
}

// The handler gets the step number before it advances.
bool GAME::gameMinigameLoadStep() {
    gameRun(gameStateHandler(STATE_MINIGAME_LOADING).loadStep, iLoadStep_);
    return gameNextLoadStep();
}

// gameRenderLoading leaves out the runner while there is no actor, and gameEnterLoading makes a
// new one.
void GAME::gameFreeLoadActor() { pLoadActor_.reset(); }

