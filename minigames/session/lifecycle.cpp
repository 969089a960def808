// The session's registry side: making and loading the running minigame,
// (re)starting it, freeing it, leaving minigame mode step by step, the music
// and sound hooks, and the unlock mask.
#include "frontend/frontend.types.h"
#include "board/board.types.h"
#include "minigames/session/minigame.h"

#include "engine/image.h"
#include "engine/pack.h"
#include "engine/palimage.h"
#include "engine/spritebank.h"
#include "engine/strings.h"
#include "engine/sysmath.h"
#include "engine/tryalloc.h"

#include <algorithm>

// Runs on entering the loading state, before the number of loading steps is worked out from
// iMgBankCount_. The count and the error flag are therefore cleared before create(), which
// registers the banks. An id without a class leaves pMgRunning_ null, and the functions that use
// it test for that.
void SESSION::mgCreate() {
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        papMgAvatars_[p].reset();
        papMgBoostGlows_[p] = gameNew<ACTOR>(ACTOR_KIND_EFFECT, MG_GLOW_BANK);
        paMgDrawOrder_[p] = p;
        pbyMgSortMarks_[p] = 0;
    }
    if (game_.bBoardGame_) mgRestorePCookies();
    iMgBankCount_ = 0;
    bMgDataError_ = 0;
    pMgRunning_.reset(mgMakeMinigame(game_.iMinigame_, game_).release());
    if (pMgRunning_) pMgRunning_->create();
    else sysDebugPrint("Minigame %d is not there: the session leaves at once", game_.iMinigame_);
    if (!game_.bBoardGame_) mgSetAllPCookies(1);
}

void SESSION::mgRegisterBank(i32 slot, i32 picture) {
    if (iMgBankCount_ >= MG_MAX_BANKS) {
        sysDebugPrint("Minigame %d: bank %d is one more than %d, not loaded", game_.iMinigame_, slot, MG_MAX_BANKS);
        return;
    }
    aMgBankIds_[iMgBankCount_] = slot;
    aMgImageIds_[iMgBankCount_] = picture;
    ++iMgBankCount_;
}

// With n banks, steps 0 to n - 1 load the banks, n to 2n - 1 their sheets, and the MG_WARM_STEPS
// after that warm the copies. For n = 4, step 5 loads the sheet of the second registered bank.
// Sheets come after all the banks, and warming needs the sheets.
void SESSION::mgLoadStep(i32 step) {
    const i32 n = iMgBankCount_;
    if (step == 0) game_.gameLoadCharacterBanks(false);
    if (step >= 0 && step < n) {
        game_.gameLoadBank(aMgBankIds_[step], step == 0, step == n - 1);
    } else if (step >= n && step < 2 * n) {
        const i32 k = step - n;
        game_.gameLoadBankImage(aMgBankIds_[k], aMgImageIds_[k], step == n, step == 2 * n - 1);
    } else if (step >= 2 * n && step < 2 * n + MG_WARM_STEPS) {
        mgWarmSheets(step - 2 * n);
        mgWarmBackStore(step - 2 * n);
    }
}

void SESSION::mgWarmSheets(i32 part) {
    // The loading's last steps make the RGB565 copies the first frames would
    // otherwise make as they draw: a tenth of every sheet's rows a step.
    for (i32 i = 0; i < iMgBankCount_; ++i) {
        const SPRITEBANK* bank = game_.gameGetBank(aMgBankIds_[i]);
        if (!bank || !bank->pSheet_ || !bank->pSheet_->pImage_) continue;
        const IMAGE* image = bank->pSheet_->pImage_.get();
        const i32 w = image->imgGetWidth(), h = image->imgGetHeight();
        // Each part ends where the next begins, so rounding leaves no row out: in ten parts, a
        // sheet of 256 rows gives rows 76 to 101 for part 3 and starts part 4 at 102. A sheet with
        // fewer rows than parts has some empty parts, skipped below.
        const i32 from = i32(i64(h) * part / MG_WARM_STEPS), to = i32(i64(h) * (part + 1) / MG_WARM_STEPS);
        if (w > 0 && to > from) image->imgRgbRows(0, w, from, to - from);
    }
}

void SESSION::mgWarmBackStore(i32 part) {
    const size_t all = size_t(std::max(game_.iScreenW_, 0)) * size_t(std::max(game_.iScreenH_, 0));
    if (part == 0) {
        aMgBackStore_.clear();
        // Without room for it the picture is made when the minigame loads.
        sysTryAlloc(false, [&] {
            aMgBackStore_.reserve(all);
            return true;
        });
    }
    // Growing the store a part at a time spreads the cost of filling it over the steps. The
    // capacity test means resize never has to allocate, and it skips the work when the reserve
    // failed.
    if (aMgBackStore_.capacity() >= all) aMgBackStore_.resize(all * size_t(part + 1) / MG_WARM_STEPS);
}

// Takes over the warmed store, so a later call starts from an empty one. The canvas pointer
// belongs to the image and must be renewed or cleared together with it. False means there is no
// image and the canvas is null.
bool SESSION::mgMakeBackImage(i32 w, i32 h) {
    pMgBackImage_.reset(imgCreate(w, h, std::move(aMgBackStore_)).release());
    aMgBackStore_ = std::vector<u16>();
    pMgBackCanvas_ = pMgBackImage_ ? pMgBackImage_->imgGetCanvas() : nullptr;
    return pMgBackImage_ != nullptr;
}

bool SESSION::mgBanksLoaded() {
    for (i32 i = 0; i < iMgBankCount_; ++i) {
        const SPRITEBANK* bank = game_.gameGetBank(aMgBankIds_[i]);
        if (!bank || !bank->pSheet_ || !bank->pSheet_->pImage_) {
            sysDebugPrint("Minigame %d: bank %d or its sheet %d is missing", game_.iMinigame_, aMgBankIds_[i],
                          aMgImageIds_[i]);
            return false;
        }
    }
    return true;
}

// The -1 values mean that no delay or countdown is running. A restart skips load() and keeps what
// the first start made; reset() runs both times.
void SESSION::mgStart(bool restart) {
    iMgPlacesFromLast_ = 3;
    iMgPlacesFromFirst_ = 0;
    iMgEndDelay_ = -1;
    iMgCountdown_ = -1;
    iMgCountdownY_ = game_.iScreenH_;
    pMgCountdownActor_.reset();
    bMgDecided_ = 0;
    bMgPortrait_ = game_.gameIsPortrait() ? 1 : 0;
    bMgExitPending_ = 0;
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        if (papMgBoostGlows_[p]) papMgBoostGlows_[p]->actSetAnimation(0);
        game_.abMgBoost_[p] = 0;
    }
    if (!pMgRunning_) return;
    if (!restart) {
        if (mgBanksLoaded()) pMgRunning_->load();
        else bMgDataError_ = 1;
        // Drops the store in case load() made no background from it.
        aMgBackStore_ = std::vector<u16>();
    }
    // Tested again because load() may itself have reported an error through mgDataError.
    if (!bMgDataError_) pMgRunning_->reset();
}

// Only logs and sets the flag; the caller must still return by itself. Once it is set, mgStart no
// longer calls reset().
void SESSION::mgDataError(const char* why) {
    sysDebugPrint("Minigame %d cannot be played: %s", game_.iMinigame_, why);
    bMgDataError_ = 1;
}

void SESSION::mgUpdateMinigame(i32 ms) {
    if (!pMgRunning_) return;
    bMgInMinigameUpdate_ = 1;
    pMgRunning_->update(ms);
    bMgInMinigameUpdate_ = 0;
    // A finish that left the session inside the update leaves now that the
    // update has returned.
    if (bMgExitPending_) {
        bMgExitPending_ = 0;
        // This destroys the running minigame, so it may only happen once its update is off the
        // stack.
        mgExit(-1);
    }
}

void SESSION::mgFreeMinigame() {
    if (pMgRunning_) pMgRunning_->free();
    pMgRunning_.reset();
}

// The avatars and glows go before the banks are freed, and the bank count is cleared only after
// the loop that needs it.
void SESSION::mgFree() {
    pMgCountdownActor_.reset();
    game_.gameFreeCharacterBanks();
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        papMgAvatars_[p].reset();
        papMgBoostGlows_[p].reset();
    }
    if (!game_.papSpriteBanks_.empty())
        for (i32 i = 0; i < iMgBankCount_; ++i) game_.gameFreeBank(aMgBankIds_[i]);
    iMgBankCount_ = 0;
    for (i32& snapshot : game_.aMgPCookieSnapshot_) snapshot = 0;
    for (i32 p = 0; p < PLAYER_COUNT; ++p) game_.hudCreatePlayerIcon(p, game_.g_aCharacters[p]);
    mgFreeMinigame();
    pMgBackImage_.reset();
    pMgBackCanvas_ = nullptr;
    aMgBackStore_ = std::vector<u16>();
}

// Lighter than mgFree: it drops the session's own objects but leaves the sprite banks, the
// P-cookie snapshots and the player icons alone.
void SESSION::mgFreeSession() {
    mgFreeMinigame();
    pMgCountdownActor_.reset();
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        papMgAvatars_[p].reset();
        papMgBoostGlows_[p].reset();
    }
    pMgBackImage_.reset();
    pMgBackCanvas_ = nullptr;
    aMgBackStore_ = std::vector<u16>();
}

// Step -1 runs steps 0 to 5 at once; otherwise the caller passes them one by one. Step 0 must
// precede step 1, because mgFree releases the character banks that step 1 loads again. Steps 2 to
// 4 do nothing.
void SESSION::mgExit(i32 step) {
    if (step == -1) {
        for (i32 s = 0; s <= 5; ++s) mgExit(s);
        return;
    }
    switch (step) {
    case 0:
        mgFree();
        game_.iMinigame_ = MINIGAME_NONE;
        break;
    case 1: game_.gameLoadCharacterBanks(true); break;
    case 5:
        if (game_.iGameState_ != STATE_LOADER) game_.gameRequestState(STATE_BOARD_LOADING);
        break;
    default: break;
    }
}

// On the board the whole exit runs at once; otherwise the loader is asked for the minigame
// selection menu.
void SESSION::mgLeave() {
    if (game_.bBoardGame_) mgExit(-1);
    else game_.gameRequestLoader(MENU_MINIGAME_SELECT, true, false, true);
}

// The old music stops even in the phases that play none, so calling this on a phase change is
// enough to silence it. The phase must be set first.
void SESSION::mgPlayMusic() {
    game_.sndStop();
    if (iMgPhase_ == MG_PHASE_COUNTDOWN || iMgPhase_ == MG_PHASE_RESULTS || iMgPhase_ == MG_PHASE_ACHIEVEMENTS) return;
    if (const MGREGISTRYROW* row = mgRegistryRow(game_.iMinigame_)) game_.sndPlay(row->iMusic_, SOUND_LOOP);
}

void SESSION::mgPreloadSounds() {
    game_.sndStop();
    game_.sndStopAll(true);
    if (const MGREGISTRYROW* row = mgRegistryRow(game_.iMinigame_)) game_.sndRefresh(row->iMusic_);
    game_.pPack_->pakClose();
}

// A negative bit means there is nothing to unlock for this id and look. Bit 3, for example, sets 8
// in the mask, and mgIsUnlocked reads it back through the same mgUnlockBit.
void SESSION::mgUnlock(i32 id) {
    const i32 bit = mgUnlockBit(id, game_.iMgVariant_);
    if (bit >= 0) game_.iMgUnlockedMask_ |= 1u << bit;
}

bool SESSION::mgIsUnlocked(i32 id, i32 look) {
    const i32 bit = mgUnlockBit(id, look);
    return bit >= 0 && ((game_.iMgUnlockedMask_ >> bit) & 1u) != 0;
}
