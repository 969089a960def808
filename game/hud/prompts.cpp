// The two pictures drawn over a running screen with the shell's own boxes
// and fills: the save-failure prompt and the achievement popup.
#include "game/game.h"

#include "engine/actor.h"
#include "engine/canvas.h"
#include "engine/spritebank.h"

#include <algorithm>
#include <string>

namespace {

// Draws two pictures from current state each time they are called, without reading input. The save
// prompt paints the whole screen: background, question, then two corner plates with captions. The
// achievement popup measures its medal and text first, because the box height and the place of
// each part follow from them, and fills the box only once it has popped in.
constexpr u32 kPromptBackground = 0x006BE9;
constexpr u32 kPromptKeyColour = 0x800080;
constexpr i32 kPromptKeyW = 106;
constexpr i32 kPromptKeyH = 80;
constexpr i32 kPromptKeyCorner = 15;
constexpr i32 kPromptQuestionText = 114;
constexpr i32 kPromptContinueText = 123;
constexpr i32 kPromptQuitText = 124;

constexpr u32 kAchPopupColour = 0xB44C2814;
constexpr i32 kSoftKeyCentre = 1;
constexpr i32 kAchSoftKeyIcon = 9;

} // namespace

void GAME::hudDrawSavePrompt(CANVAS* canvas) {
    const i32 w = iScreenW_, h = iScreenH_;
    canvas->gfxSetClip(0, 0, w, h);
    hudFillScreen(canvas, kPromptBackground, 0xE9DA);
    // The pack is requested before the three texts are looked up.
    txtLoadPack(2);
    txtSelectFont(0);
    txtDrawTextWrapped(canvas, kPromptQuestionText, 5, 0, w - 10, h - 20, 0, DRAW_HCENTER | DRAW_VCENTER);
    canvas->gfxSetColor(kPromptKeyColour);
    canvas->gfxFillRoundRect(0, h - kPromptKeyH, kPromptKeyW, kPromptKeyH, kPromptKeyCorner);
    canvas->gfxFillRoundRect(w - kPromptKeyW, h - kPromptKeyH, kPromptKeyW, kPromptKeyH, kPromptKeyCorner);
    const std::u16string goOn = txtGetWideText(kPromptContinueText);
    const std::u16string quit = txtGetWideText(kPromptQuitText);
    // The widths centre the captions on their plates. A caption 60 wide starts (106 - 60) / 2 = 23
    // from the left edge; the right one ends at the mirrored distance from the right edge.
    const i32 goOnW = txtGetStringWidth(goOn.c_str());
    const i32 quitW = txtGetStringWidth(quit.c_str());
    txtDrawText(canvas, kPromptContinueText, (kPromptKeyW - goOnW) / 2, h - 20, DRAW_LEFT | DRAW_BOTTOM);
    txtDrawText(canvas, kPromptQuitText, w - (kPromptKeyW - quitW) / 2, h - 20, DRAW_RIGHT | DRAW_BOTTOM);
}

void GAME::hudDrawAchievementPopup(CANVAS* canvas) {
    // The achievement number is also the id of its text and the index of its medal; a number out
    // of range means no popup.
    const i32 a = byAchPopup_;
    if (a < 0 || a >= ACH_COUNT) return;
    const i32 w = iScreenW_, h = iScreenH_;
    txtSelectFont(0);
    const i32 m = w / 6;
    const i32 pw = w - 2 * m;
    const i32 b = hudGetBoxBorder();
    // The medal's height: its frame in bank 41.
    const SPRITEBANK* medals = gameGetBank(ACH_MEDAL_BANK);
    const i32 ih = medals ? medals->sprGetStepHeight(aAchMedals[a], 0) : 0;
    // Lines are counted at the same inner width that the text is drawn with below, so the box fits
    // it.
    const i32 th = txtCountLines(a, pw - 2 * b) * (iFontHeight_ + txtGetLineGap());
    const i32 ph = ih + iAchPopupTextH_ + th + 2 * b;
    // Centred, but never higher than the bottom of the panel area given by iHudPanelH_.
    i32 y = std::max((h - ph) / 2, iHudPanelH_);
    hudDrawPopupBox(canvas, m, y, pw, ph, kAchPopupColour);
    // Until the box has its full size, title, medal, text and soft key are held back.
    if (hudIsBoxPoppingIn()) return;
    y += b;
    txtDrawTextWrapped(canvas, ACH_POPUP_TITLE_TEXT, m + b, y, pw - 2 * b, iAchPopupTextH_, 0,
                       DRAW_HCENTER | DRAW_VCENTER);
    if (pAchIcon_) {
        // This y is the lower end of the medal's space, where the text begins.
        pAchIcon_->actSetPos(w / 2, y + ih + iAchPopupTextH_);
        pAchIcon_->actDraw(canvas);
    }
    txtDrawTextWrapped(canvas, a, m + b, y + ih + iAchPopupTextH_, pw - 2 * b, th, 0, DRAW_HCENTER | DRAW_VCENTER);
    menuDrawSoftkey(canvas, kSoftKeyCentre, kAchSoftKeyIcon);
}
