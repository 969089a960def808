// Members of GAME for the framed boxes, player panels and HUD numbers.
// Included inside the class body of GAME (no #pragma once: this fragment is
// part of game/game.h).

// --- framed boxes and message boxes ------------------------------------------
i32 iBoxPopIn_ = 0;            // frames left of the pop-in: 6 .. 1 scaled, 0 full, -1 idle
u8 byBoxPopInMode_ = 0;        // 1 grows out of the screen's bottom-left corner, else from the centre
i32 iPanelColour_ = 0;         // index into the panel colours

i32 hudGetBoxBorder() const;
void hudStartBoxPopIn(u8 mode);
void hudTickBoxPopIn();
bool hudIsBoxPoppingIn() const;
void hudEndBoxPopIn();
void hudPickPanelColour(bool random);
void hudDrawBox(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h, u32 colour);
void hudDrawPopupBox(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h, u32 colour);
void hudDrawPopupBoxEx(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h);
void hudDrawPanel(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h);
i32 hudDrawTextPanel(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h, i32 anchor);
i32 hudDrawTextPanelEx(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h, i32 anchor, bool fit);
void hudDrawTextBox(CANVAS* canvas, i32 font, u32 colour, const char16_t* text, i32 x, i32 y, i32 anchor,
                    i32 textWidth);
void hudOpenMessage(i32 textId, i32 w, i32 h);
void hudOpenMessageList(i32 count, const i32* textIds, i32 w, i32 h);
void hudUpdateMessage();
// The corner size of the box pieces (bank 39, animation 3, step 0).
void hudGetCornerSize(i32* cw, i32* ch) const;

// --- player panels and HUD numbers --------------------------------------------
GAMEPTR<ACTOR> apHudIcons_[PLAYER_COUNT];      // each player's icon (kind 149, state -1)
s16 asHudPopupDelta_[PLAYER_COUNT][2] = {};            // pending change: entry 0 P-cookies, 1 cookies
i32 aHudPopupTime_[PLAYER_COUNT][2] = {};              // its display time left, ms
GAMEPTR<ACTOR> apHudPopups_[PLAYER_COUNT][2];  // the popup actor of each change
u32 iHudDigit_ = 0;                         // results of hudDivMod10
u32 iHudRest_ = 0;

void hudDivMod10(u32 n);
void hudDrawNumber(CANVAS* canvas, i32 value, i32 x, i32 y, bool sign, i32 flags, i32 spacing);
void hudCreatePlayerIcon(i32 player, i32 character);
void hudSetIconAnim(i32 player);
void hudUpdateIcons();
void hudAddChangePopup(i32 player, i32 delta, bool cookies);
void hudTickChangePopups(i32 dt);
void hudPanelPosition(i32 slot, i32 flags, i32 x0, i32 y0, i32 pw, i32 ph, i32 aw, i32 ah, i32* x, i32* y) const;
void hudDrawPlayerPanels(CANVAS* canvas, const i32* values);
void hudDrawPlayerPanelsAt(CANVAS* canvas, const i32* values, i32 flags);
void hudFillScreen(CANVAS* canvas, u32 colour, u32 second);
void hudFillRect(CANVAS* canvas, u32 colour, u32 second, i32 x, i32 y, i32 w, i32 h);

// --- pictures drawn with the boxes --------------------------------------------
// The save-failure prompt and the open achievement popup.
void hudDrawSavePrompt(CANVAS* canvas);
void hudDrawAchievementPopup(CANVAS* canvas);

// Releases of the shutdown: the digit widths; one player's change popups and
// HUD icon.
void hudFreeDigitWidths();
void hudFreePlayer(i32 player);

// --- the soft keys ------------------------------------------------------------
GAMEPTR<ACTOR> pMenuCursor_;           // bank 15 animation 9: the menus' cursor, drawn by the board's prompt too
GAMEPTR<ACTOR> pSoftkeyCentre_;        // the centre key's animated icon (bank 17), made with the menus
void menuDrawSoftkey(CANVAS* canvas, i32 position, i32 icon);
