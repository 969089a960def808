// Player panels: each player's character icon with its value and P-cookies,
// the change popups of the board, and the numbers drawn with the digit
// glyphs of bank 40. Also the two plain fills.
#include "game/game.h"

#include "engine/actor.h"
#include "engine/canvas.h"
#include "engine/spritebank.h"

namespace {

// Keeps each player's icon, totals and recent changes on screen. hudCreatePlayerIcon sets up a
// player's actors and clears the changes, hudAddChangePopup then collects changes until
// hudTickChangePopups expires them, and hudDrawPlayerPanelsAt places icons, changes and totals by
// slot. Numbers go through hudDrawNumber, which takes its digits from hudDivMod10 through the
// shared members iHudDigit_ and iHudRest_. Animations are stepped by hudUpdateIcons, not by the
// drawing.
constexpr i32 kMinusGlyph = 10;
constexpr i32 kPlusGlyph = 11;

// Player 1 takes the left slot, the human the middle one, player 2 the right.
constexpr i32 kPanelSlot[PLAYER_COUNT] = {1, 0, 2};

constexpr u8 kDigitTable[16] = {0, 1, 2, 2, 3, 3, 4, 5, 5, 6, 7, 7, 8, 8, 9, 0};

} // namespace

// Splits n into its last digit and n / 10 without a division. The top four bits of s select the
// digit. n minus the digit is a multiple of 10, so its half divides exactly by 5, done by
// multiplying with the inverse of 5 modulo 2^32. For 42, s is 0x33333334, entry 3 gives 2, and 20
// * 0xCCCCCCCD wraps to 4.
void GAME::hudDivMod10(u32 n) {
    const u32 s = n * 0x19999999u + (n >> 1) + (n >> 3);
    iHudDigit_ = kDigitTable[s >> 28];
    iHudRest_ = ((n - iHudDigit_) >> 1) * 0xCCCCCCCDu;
}

// x is the right edge with DRAW_RIGHT, otherwise the left edge; spacing is the overlap of
// neighbouring glyphs. With glyphs 8 wide and spacing 1, 42 right-aligned at 100 puts the 2 at 92
// and the 4 at 85.
void GAME::hudDrawNumber(CANVAS* canvas, i32 value, i32 x, i32 y, bool sign, i32 flags, i32 spacing) {
    SPRITEBANK* bank = gameGetBank(HUD_DIGIT_BANK);
    if (!bank) return;
    auto width = [&](i32 glyph) {
        return glyph < i32(paDigitWidths_.size()) ? paDigitWidths_[size_t(glyph)]
                                                  : bank->sprGetStepWidth(HUD_DIGIT_ANIM + glyph, 0);
    };
    auto draw = [&](i32 glyph, i32 at) { bank->sprDrawStep(canvas, HUD_DIGIT_ANIM + glyph, 0, at, y, 0); };
    // The magnitude in unsigned arithmetic: the smallest integer has one too.
    u32 m = value < 0 ? 0u - u32(value) : u32(value);
    // Lowest digit first; ten places hold the largest magnitude, 2147483648.
    i32 digits[10] = {};
    i32 count = 0;
    for (i32 i = 0; i < 10; ++i) {
        hudDivMod10(m);
        digits[i] = i32(iHudDigit_);
        m = iHudRest_;
        if (digits[i] != 0) count = i + 1;
    }
    // Zero has no non-zero digit but still shows a single 0.
    if (count == 0) count = 1;
    const i32 signGlyph = value < 0 ? kMinusGlyph : kPlusGlyph;
    if (flags & DRAW_RIGHT) {
        for (i32 i = 0; i < count; ++i) {
            x -= width(digits[i]);
            draw(digits[i], x);
            x += spacing;
        }
        if (sign) draw(signGlyph, x - width(signGlyph));
    } else {
        if (sign) {
            draw(signGlyph, x);
            x += width(signGlyph);
        }
        for (i32 i = count - 1; i >= 0; --i) {
            draw(digits[i], x - spacing);
            x = x - spacing + width(digits[i]);
        }
    }
}

// Existing actors are reused, so calling this again switches the character; changes still on
// display are dropped.
void GAME::hudCreatePlayerIcon(i32 player, i32 character) {
    if (player < 0 || player >= PLAYER_COUNT) return;
    const i32* row = gameCharacterRow(character);
    if (!apHudIcons_[player]) apHudIcons_[player] = gameNew<ACTOR>(ACTOR_KIND_BOARD_TOKEN, row[CHAR_BANK]);
    for (auto& popup : apHudPopups_[player]) {
        if (!popup) popup = gameNew<ACTOR>(ACTOR_KIND_BOARD_TOKEN, BANK_MG_CHARS);
        // The popups use the bank of character row 0, whichever character the player has.
        popup->iBank_ = g_aCharacterTable[0][CHAR_BANK];
        popup->actSetAnimation(bBoardCharacters_ ? 20 : 68);
    }
    apHudIcons_[player]->iBank_ = row[CHAR_BANK];
    apHudIcons_[player]->actSetSkin(row[CHAR_SKIN]);
    for (i32 e = 0; e < 2; ++e) {
        asHudPopupDelta_[player][e] = 0;
        aHudPopupTime_[player][e] = 0;
    }
}

// Picks among four animations per character set: boosted adds 3, being off the board adds 1. With
// board characters that is 12, 13, 15 or 16. Steal power counts only on the board.
void GAME::hudSetIconAnim(i32 player) {
    if (player < 0 || player >= PLAYER_COUNT || !apHudIcons_[player]) return;
    const bool board = iGameState_ == STATE_BOARD;
    const bool boosted = abMgBoost_[player] || (board && players().brdTokenHasStealPower(apTokens_[player].get()));
    i32 anim = bBoardCharacters_ ? (boosted ? 15 : 12) : (boosted ? 61 : 58);
    if (!board) anim += 1;
    apHudIcons_[player]->actSetAnimation(anim);
}

void GAME::hudUpdateIcons() {
    for (i32 i = 0; i < PLAYER_COUNT; ++i) {
        if (!apHudIcons_[i]) continue;
        hudSetIconAnim(i);
        apHudIcons_[i]->actUpdate();
    }
    for (auto& popups : apHudPopups_)
        for (auto& popup : popups)
            if (popup) popup->actUpdate();
}

// Changes add up while one is still shown: +5 followed by +3 reads +8, with the full time again. A
// sum of 0 means no popup, so +5 and -5 cancel out. The sum wraps at 16 bits.
void GAME::hudAddChangePopup(i32 player, i32 delta, bool cookies) {
    if (player < 0 || player >= PLAYER_COUNT) return;
    const i32 e = cookies ? HUD_POPUP_COOKIES : HUD_POPUP_PCOOKIES;
    asHudPopupDelta_[player][e] = s16(u16(asHudPopupDelta_[player][e]) + u16(delta));
    aHudPopupTime_[player][e] = HUD_POPUP_TIME;
}

// The time runs only on the board and stands still elsewhere. A change starts at 5000 and goes
// once it is below 1000, so it shows for about 4000 units of dt.
void GAME::hudTickChangePopups(i32 dt) {
    if (iGameState_ != STATE_BOARD) return;
    for (i32 i = 0; i < PLAYER_COUNT; ++i)
        for (i32 e = 0; e < 2; ++e) {
            if (asHudPopupDelta_[i][e] == 0) continue;
            aHudPopupTime_[i][e] -= dt;
            if (aHudPopupTime_[i][e] < HUD_POPUP_END) asHudPopupDelta_[i][e] = 0;
        }
}

void GAME::hudPanelPosition(i32 slot, i32 flags, i32 x0, i32 y0, i32 pw, i32 ph, i32 aw, i32 ah, i32* x,
                            i32* y) const {
    // Without a layout flag the panel stands at the origin.
    *x = 0;
    *y = 0;
    // The pair has to be tested before the single flags, or the DRAW_BOTTOM branch would take it.
    // Here slot 2 is lowest and the others stack upwards by ph.
    if ((flags & (DRAW_BOTTOM | DRAW_LEFT)) == (DRAW_BOTTOM | DRAW_LEFT)) {
        *x = x0 + 3;
        *y = iScreenH_ - 82 - (2 - slot) * ph;
    } else if (flags & DRAW_TOP) {
        *x = x0 + pw / 2 + slot * (aw / 3) - (iCharWidth_ >> 1);
        *y = y0 + ph;
    } else if (flags & DRAW_BOTTOM) {
        *x = x0 + (aw / 3) / 2 + slot * (aw / 3) - (iCharWidth_ >> 1);
        *y = ah - ph / 2 - 80;
    } else if (flags & DRAW_LEFT) {
        *x = x0 + 3;
        *y = y0 + iCharHeight_ + 2 + slot * ph;
    } else if (flags & DRAW_RIGHT) {
        *x = iScreenW_ - pw - 3;
        *y = y0 + iCharHeight_ + 2 + slot * ph;
    }
}

// Portrait screens get a row of panels across the top, others a column on the left.
void GAME::hudDrawPlayerPanels(CANVAS* canvas, const i32* values) {
    hudDrawPlayerPanelsAt(canvas, values, gameIsPortrait() ? DRAW_TOP : DRAW_LEFT);
}

void GAME::hudDrawPlayerPanelsAt(CANVAS* canvas, const i32* values, i32 flags) {
    // The screen that is up says when they are hidden (the menus, some board
    // phases, the minigame's demo, instructions and results).
    if (gameRun(gameStateHandler(iGameState_).panelsHidden)) return;
    const i32 w = iScreenW_, h = iScreenH_;
    const i32 pw = w / 3 + 1;
    const i32 ph = iCharHeight_ + 2;
    const bool showPCookies = !sessionService().mgHidesPCookies();
    i32 px[PLAYER_COUNT] = {}, py[PLAYER_COUNT] = {};
    for (i32 i = 0; i < PLAYER_COUNT; ++i) hudPanelPosition(kPanelSlot[i], flags, 0, 0, pw, ph, w, h, &px[i], &py[i]);
    // Backwards, so that player 0's icon lies on top where icons overlap. The numbers follow in a
    // second loop, so no icon covers them.
    for (i32 i = PLAYER_COUNT - 1; i >= 0; --i) {
        ACTOR* icon = apHudIcons_[i].get();
        if (!icon) continue;
        icon->actSetPos(px[i], py[i]);
        hudSetIconAnim(i);
        icon->actDraw(canvas);
    }
    // Indexed like the popups: part 0 is the P-cookie place, part 1 the cookie place.
    const i32 partX[2] = {iCharPart0X_, iCharPart1X_};
    const i32 partY[2] = {iCharPart0Y_, iCharPart1Y_};
    for (i32 i = 0; i < PLAYER_COUNT; ++i) {
        const i32 x = px[i], y = py[i];
        if (iGameState_ == STATE_BOARD) {
            for (i32 e = 0; e < 2; ++e) {
                const i32 delta = asHudPopupDelta_[i][e];
                if (delta == 0) continue;
                // The change blinks, 5 frames on and 5 off. It is left-aligned at the point where
                // the total is right-aligned, so the two stand side by side.
                if (u32(iFrameCounter_) % 10 < 5) hudDrawNumber(canvas, delta, x + partX[e], y + partY[e], true, 0, 0);
                // Only gains show the popup actor, and it does not blink.
                if (delta > 0 && apHudPopups_[i][e]) {
                    apHudPopups_[i][e]->actSetPos(x + partX[e], y + partY[e]);
                    apHudPopups_[i][e]->actDraw(canvas);
                }
            }
        }
        // A null array or a negative entry leaves the value out.
        if (values && values[i] >= 0)
            hudDrawNumber(canvas, values[i], x + iCharPart1X_, y + iCharPart1Y_, false, DRAW_RIGHT, 0);
        if (showPCookies) {
            // A player without a token gets -1, which skips the number.
            const i32 pcookies = apTokens_[i] ? players().brdTokenGetPCookies(apTokens_[i].get()) : -1;
            if (pcookies >= 0)
                hudDrawNumber(canvas, pcookies, x + iCharPart0X_, y + iCharPart0Y_, false, DRAW_RIGHT, 0);
        }
    }
    canvas->gfxSetClip(0, 0, iScreenW_, iScreenH_);
}

// Numbers can still be drawn afterwards: with the table empty, hudDrawNumber asks the bank for
// each width.
void GAME::hudFreeDigitWidths() {
    paDigitWidths_.clear();
    paDigitWidths_.shrink_to_fit();
}

// The update and draw loops skip the null actors left here, and hudCreatePlayerIcon can make them
// again.
void GAME::hudFreePlayer(i32 player) {
    if (player < 0 || player >= PLAYER_COUNT) return;
    for (auto& popup : apHudPopups_[player]) popup.reset();
    apHudIcons_[player].reset();
}
