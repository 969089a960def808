// Members of GAME for the sprite-bank slots and character sets. Included
// inside the class body of GAME (no #pragma once: this fragment is part of
// game/game.h).

// Slot n holds the bank of entry n of pack "s"; the array is empty until
// start-up step 0 makes its 44 empty slots.
std::vector<GAMEPTR<SPRITEBANK>> papSpriteBanks_;
GAMEPTR<PALIMAGE> pCharPicture_;  // picture 10: sheet of the first character bank
GAMEPTR<PALIMAGE> pCharPicture2_; // picture 11: sheet of the second one
SPRITEBANK* pCharacterBank_ = nullptr;    // first bank of the loaded set (slot 12 or 9)
u8 bBoardCharacters_ = 0;                 // 1 board set (12, 13), 0 minigame set (9, 10)
i32 iCharWidth_ = 0;                      // the character frame (animation 12, step 0)
i32 iCharHeight_ = 0;
i32 iHudPanelH_ = 0;                      // iCharHeight_ + 2
i32 iCharPart0X_ = 0;                     // piece 0 of that frame from its anchor
i32 iCharPart0Y_ = 0;
i32 iCharPart1X_ = 0;                     // piece 1 of that frame from its anchor
i32 iCharPart1Y_ = 0;
// One row per character id; gameLoadCharacterBanks rewrites the first
// column, the others never change.
i32 g_aCharacterTable[CHARACTER_COUNT][4] = {
    {9, 10, 0, 0}, {10, 11, 1, 0}, {10, 11, 2, 0}, {10, 11, 2, 0}, {10, 11, 2, 0},
};
// The character id of players 0, 1 and 2.
i32 g_aCharacters[PLAYER_COUNT] = {0, 1, 2};
BANKSLOTREG aBankSlotReg_;

// Makes the 44 empty slots (start-up step 0) and lets actors find them.
void gameCreateBankSlots();
// The bank in slot n, or null (no slot array, an empty slot, n out of range).
SPRITEBANK* gameGetBank(i32 slot) const;
void gameLoadBank(i32 slot, bool open, bool close);
void gameLoadBankWithPack(i32 slot, bool flag) { gameLoadBank(slot, flag, flag); }
void gameLoadBankImage(i32 slot, i32 picture, bool open, bool close);
void gameLoadBankImageWithPack(i32 slot, i32 picture, bool flag) { gameLoadBankImage(slot, picture, flag, flag); }
GAMEPTR<PALIMAGE> gameLoadPicture(i32 picture, bool open, bool close);
// A character set into its two slots (read from pack "s"), and out of
// them again (deleted).
void gameLoadCharacterBanks(bool board);
void gameFreeCharacterBanks();
void gameInitCharacterMetrics();
// The row of a character id; an id outside 0 .. 4 (a damaged save) reads
// as character 0.
const i32* gameCharacterRow(i32 character) const;
// The row of the character player 0, 1 or 2 plays.
const i32* gamePlayerCharacterRow(i32 player) const { return gameCharacterRow(g_aCharacters[player]); }
// Deletes the bank of a slot (its owned sheet with it).
void gameFreeBank(i32 slot);
// Empties a slot, handing its bank over (null for an empty slot).
GAMEPTR<SPRITEBANK> gameTakeBank(i32 slot);

// Releases of the shutdown: every loaded bank and the slot array; the two
// shared character pictures.
void gameFreeBanks();
void gameFreeCharacterPictures();
