// Sprite-bank slots, the shared character pictures and the two character
// sets.
#include "game/game.h"

#include "engine/actor.h"
#include "engine/image.h"
#include "engine/pack.h"
#include "engine/palimage.h"
#include "engine/spritebank.h"
#include "engine/strings.h"
#include "engine/tryalloc.h"

#include <algorithm>
#include <cstring>

namespace {

// The game whose slots actors draw from, not owned; null while no game is registered.
GAME* g_pBankGame = nullptr;

SPRITEBANK* bankLookup(i32 slot) { return g_pBankGame ? g_pBankGame->gameGetBank(slot) : nullptr; }

// The character banks share the two pictures; every other bank owns its sheet.
bool ownsSheet(i32 slot) {
    // These four point at pCharPicture_ or pCharPicture2_, which GAME owns. If a bank owned such a
    // sheet as well, it would be deleted twice.
    return slot != BANK_MG_CHARS && slot != BANK_MG_CHARS_OTHERS && slot != BANK_BOARD_CHARS &&
           slot != BANK_BOARD_CHARS_OTHERS;
}

// Why a read or a decode since `refused` gave nothing: the heap had no room
// for it, or else what the entry itself is.
const char* whyNone(unsigned long long refused, const char* entry) {
    // Callers take the refusal count before reading, so any change since then means an allocation
    // failed in between.
    return sysAllocRefusals() != refused ? "no memory for it" : entry;
}

} // namespace

const i32* GAME::gameCharacterRow(i32 character) const {
    if (character < 0 || character >= CHARACTER_COUNT) character = 0;
    return g_aCharacterTable[character];
}

BANKSLOTREG::~BANKSLOTREG() {
    // Clears the registration only if it is still this game's: a game that made its slots later
    // keeps its own.
    if (pOwner_ && g_pBankGame == pOwner_) g_pBankGame = nullptr;
}

void GAME::gameCreateBankSlots() {
    // Old banks go first, so a repeated call starts again from empty slots.
    gameFreeBanks();
    papSpriteBanks_.resize(SPRITE_BANK_COUNT);
    g_pBankGame = this;
    aBankSlotReg_.pOwner_ = this;
    actSetBankLookup(bankLookup);
}

// The pointer is only lent: it dangles once the slot is freed or reloaded.
SPRITEBANK* GAME::gameGetBank(i32 slot) const {
    if (slot < 0 || size_t(slot) >= papSpriteBanks_.size()) return nullptr;
    return papSpriteBanks_[size_t(slot)].get();
}

GAMEPTR<SPRITEBANK> GAME::gameTakeBank(i32 slot) {
    if (slot < 0 || size_t(slot) >= papSpriteBanks_.size() || !papSpriteBanks_[size_t(slot)]) return nullptr;
    SPRITEBANK* bank = papSpriteBanks_[size_t(slot)].get();
    // pCharacterBank_ merely points into a slot and must not outlive the bank there.
    if (bank == pCharacterBank_) pCharacterBank_ = nullptr;
    // A sheet whose palette banks were pointed elsewhere gets its own back.
    if (bank->pSheet_ && bank->pSheet_->pImage_) bank->pSheet_->pImage_->imgRestorePalettes();
    return std::move(papSpriteBanks_[size_t(slot)]);
}

// The bank handed over is not kept, so it is deleted at the end of the statement.
void GAME::gameFreeBank(i32 slot) { gameTakeBank(slot); }

// The open and close flags let several reads share one opening of the pack, as
// gameLoadCharacterBanks does. Every failure still reaches the close at the end.
void GAME::gameLoadBank(i32 slot, bool open, bool close) {
    if (open) pPack_->pakOpen("s", SPRITE_BANK_COUNT, PAK_LIST_S);
    std::vector<u8> entry;
    // Taken before the read so that it covers both the read and the decode.
    const unsigned long long refused = sysAllocRefusals();
    if (slot < 0 || size_t(slot) >= papSpriteBanks_.size()) {
        sysDebugPrint("Sprite bank %d: no such slot", slot);
    } else if (!pPack_->pakRead(slot, &entry)) {
        sysDebugPrint("Sprite bank %d: %s, the slot is left as it is", slot, whyNone(refused, "no entry"));
    } else {
        auto bank = gameNew<SPRITEBANK>();
        bank->sprSetOwnsImage(ownsSheet(slot));
        if (bank->sprLoad(entry.data(), entry.size())) {
            // The old bank goes only after the new one has loaded, so a failure leaves the slot
            // usable. Going through gameFreeBank also clears pCharacterBank_ and restores the
            // palettes, which a plain assignment would skip.
            gameFreeBank(slot);
            papSpriteBanks_[size_t(slot)] = std::move(bank);
        } else {
            sysDebugPrint("Sprite bank %d: %s, the slot is left as it is", slot, whyNone(refused, "damaged entry"));
        }
    }
    if (close) pPack_->pakClose();
}

void GAME::gameLoadBankImage(i32 slot, i32 picture, bool open, bool close) {
    if (open) pPack_->pakOpen("i", PICTURE_COUNT, PAK_LIST_I);
    SPRITEBANK* bank = gameGetBank(slot);
    std::vector<u8> entry;
    const unsigned long long refused = sysAllocRefusals();
    if (!bank) {
        sysDebugPrint("Sheet %d: slot %d holds no bank", picture, slot);
    } else if (!pPack_->pakRead(picture, &entry)) {
        sysDebugPrint("Sheet %d: %s, bank %d keeps its sheet", picture, whyNone(refused, "no entry"), slot);
    } else {
        if (bank->pSheet_ && bank->pSheet_->pImage_) bank->pSheet_->pImage_->imgRestorePalettes();
        // Unlike gameLoadBank, this loads into the bank in use, so a failed decode costs it its
        // picture.
        if (!bank->sprLoadImage(entry.data(), entry.size(), 0))
            sysDebugPrint("Sheet %d: %s, bank %d draws nothing", picture, whyNone(refused, "damaged entry"), slot);
    }
    if (close) pPack_->pakClose();
}

// The caller owns the picture; null means that the entry could not be read or decoded.
GAMEPTR<PALIMAGE> GAME::gameLoadPicture(i32 picture, bool open, bool close) {
    if (open) pPack_->pakOpen("i", PICTURE_COUNT, PAK_LIST_I);
    GAMEPTR<PALIMAGE> image;
    std::vector<u8> entry;
    const unsigned long long refused = sysAllocRefusals();
    if (pPack_->pakRead(picture, &entry)) {
        image = gameNew<PALIMAGE>();
        if (!image->sprPalLoad(entry.data(), entry.size())) {
            sysDebugPrint("Picture %d: %s", picture, whyNone(refused, "damaged entry"));
            image.reset();
        }
    } else {
        sysDebugPrint("Picture %d: %s", picture, whyNone(refused, "no entry"));
    }
    if (close) pPack_->pakClose();
    return image;
}

void GAME::gameLoadCharacterBanks(bool board) {
    const i32 b = board ? BANK_BOARD_CHARS_OTHERS : BANK_MG_CHARS_OTHERS;
    // Relies on the two slots of a set being neighbours: 12 and 13 for the board, 9 and 10 for the
    // minigames.
    const i32 a = b - 1;
    gameLoadBank(a, true, false);
    gameLoadBank(b, false, true);
    // The sheet is borrowed, so the shared pictures must be loaded before this and outlive the
    // banks. The slot may be empty after a failed load.
    if (SPRITEBANK* first = gameGetBank(a)) first->pSheet_ = pCharPicture_.get();
    if (SPRITEBANK* second = gameGetBank(b)) second->pSheet_ = pCharPicture2_.get();
    g_aCharacterTable[0][CHAR_BANK] = a;
    for (i32 c = 1; c < CHARACTER_COUNT; ++c) g_aCharacterTable[c][CHAR_BANK] = b;
    pCharacterBank_ = gameGetBank(a);
    // Goes by player index: player 0 takes the first bank, the others the second.
    for (i32 i = 0; i < PLAYER_COUNT; ++i)
        if (apTokens_[i]) apTokens_[i]->iBank_ = i == 0 ? a : b;
    bBoardCharacters_ = board ? 1 : 0;
    for (i32 i = 0; i < PLAYER_COUNT; ++i) hudCreatePlayerIcon(i, g_aCharacters[i]);
}

// bBoardCharacters_ tells which set is loaded, so this must run before gameLoadCharacterBanks
// switches to the other one.
void GAME::gameFreeCharacterBanks() {
    const i32 b = bBoardCharacters_ ? BANK_BOARD_CHARS_OTHERS : BANK_MG_CHARS_OTHERS;
    if (!papSpriteBanks_.empty()) {
        gameFreeBank(b - 1);
        gameFreeBank(b);
    }
    pCharacterBank_ = nullptr;
}

// Measures the set loaded last, so it belongs after gameLoadCharacterBanks. With no bank all
// measures are 0 and the panel height is 2.
void GAME::gameInitCharacterMetrics() {
    const SPRITEBANK* bank = pCharacterBank_;
    iCharWidth_ = iCharHeight_ = 0;
    iCharPart0X_ = iCharPart0Y_ = iCharPart1X_ = iCharPart1Y_ = 0;
    if (bank) {
        const i32 f = bank->sprGetStepFrame(12, 0);
        iCharWidth_ = bank->sprGetFrameWidth(f);
        iCharHeight_ = bank->sprGetFrameHeight(f);
        const i32 ax = bank->sprGetFrameAnchorX(f);
        const i32 ay = bank->sprGetFrameAnchorY(f);
        // A frame with fewer pieces leaves the missing part at 0.
        const i32 pieces = bank->sprGetPieceCount(f);
        if (pieces > 1) {
            // Offsets are relative to the anchor: a piece at x 5 with the anchor at 8 gives -3.
            iCharPart1X_ = bank->sprGetPieceX(f, 1) - ax;
            iCharPart1Y_ = bank->sprGetPieceY(f, 1) - ay;
        }
        if (pieces > 0) {
            iCharPart0X_ = bank->sprGetPieceX(f, 0) - ax;
            iCharPart0Y_ = bank->sprGetPieceY(f, 0) - ay;
        }
    }
    iHudPanelH_ = iCharHeight_ + 2;
}

void GAME::gameFreeBanks() {
    // Freeing slot by slot restores the sheets' palettes through gameTakeBank, which reads the
    // shared pictures; they must still exist here.
    for (i32 slot = 0; slot < i32(papSpriteBanks_.size()); ++slot) gameFreeBank(slot);
    papSpriteBanks_.clear();
    papSpriteBanks_.shrink_to_fit();
    pCharacterBank_ = nullptr;
}

// Call it only after the character banks are freed, since their pSheet_ points at these pictures.
void GAME::gameFreeCharacterPictures() {
    pCharPicture_.reset();
    pCharPicture2_.reset();
}
