// Types and constants of the sprite-bank slots and the character sets;
// included by game/game.h before the class body.
#pragma once

#include "engine/owned.h"
#include "engine/types.h"
#include "game/core/core.types.h"

#include <memory>
#include <utility>

class ACTOR;
class IMAGE;
class PALIMAGE;
class SPRITEBANK;

// Owning pointers of GAME members whose types game/game.h only declares.
template <class T>
using GAMEPTR = OWNEDPTR<T>;
template <class T, class... A>
GAMEPTR<T> gameNew(A&&... args) {
    return GAMEPTR<T>(new T(std::forward<A>(args)...));
}

// Entries of the packs "s" (sprite banks, one per slot) and "i" (pictures).
constexpr i32 SPRITE_BANK_COUNT = 44;
constexpr i32 PICTURE_COUNT = 43;

// The sprite-bank slots that more than one module draws from; a slot that
// one module alone uses is named in that module.
enum : i32 {
    BANK_MG_CHARS = 9,           // minigame character set: the first character's bank
    BANK_MG_CHARS_OTHERS = 10,   // ... and the other characters'
    MG_GLOW_BANK = 11,           // boost glows (loaded at start-up)
    BANK_BOARD_CHARS = 12,       // board character set: the first character's bank
    BANK_BOARD_CHARS_OTHERS = 13,
    TOUCH_SOFTKEY_BANK = 17,     // the soft keys' frames and labels, on picture 16
    HUD_BOX_BANK = 39,           // boxes and panels: the HUD's box, the dice, arena catch's HUD
    HUD_DIGIT_BANK = 40,         // number glyphs: animation 18 + d for the digit d, twelve in all
    ACH_MEDAL_BANK = 41,         // medals; medal class m is its animation m
    MG_RESULTS_BANK = 42,        // the minigames' results
    TOUCH_ICON_BANK = 43,        // the zones' icons, on picture 42
};

// The player characters: ids 0 .. 4.
constexpr i32 CHARACTER_COUNT = 5;

// Columns of a row of g_aCharacterTable.
enum : i32 {
    CHAR_BANK = 0,        // the slot the character is drawn from
    CHAR_SECOND_BANK = 1,
    CHAR_SKIN = 2,        // the module remap table that gives its look
    CHAR_UNUSED = 3,
};


// Actors find their banks in the slots of the game that made its slot array
// last; that game forgets the registration when it goes (a member of GAME).
struct BANKSLOTREG {
    GAME* pOwner_ = nullptr;
    BANKSLOTREG() = default;
    BANKSLOTREG(const BANKSLOTREG&) = delete;
    BANKSLOTREG& operator=(const BANKSLOTREG&) = delete;
    ~BANKSLOTREG();
};
