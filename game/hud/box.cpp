// Framed boxes: the box with its corner pieces and four-colour edge, the
// pop-in growth, text panels, message boxes and one-line text boxes.
#include "game/game.h"

#include "engine/canvas.h"
#include "engine/spritebank.h"
#include "engine/sysmath.h"

namespace {

// Draws framed boxes from corner sprites and filled strips, and builds the text panels and message
// boxes on them. Panels pass through hudDrawPopupBox, which scales the rectangle while iBoxPopIn_
// is above 0, and then reach hudDrawBox; one-line text boxes go to hudDrawBox directly. Drawing
// only reads the counter, so a box grows only if hudTickBoxPopIn is called between frames.
// hudOpenMessageList fills the text page that the panel functions later draw.
constexpr i32 kBoxBank = HUD_BOX_BANK;
constexpr i32 kCornerTopLeft = 3;
constexpr i32 kCornerTopRight = 4;
constexpr i32 kCornerBottomRight = 5;
constexpr i32 kCornerBottomLeft = 6;
constexpr i32 kEdge = 7;

// Entry 0 is both the non-random choice and the fallback for an index out of range.
constexpr u32 kPanelColours[HUD_PANEL_COLOUR_COUNT] = {
    0xB4814B0A, 0xB4502D02, 0xB4920000, 0xB4707070, 0xB48710B8, 0xB4C05A00,
};

void fill(CANVAS* canvas, u32 colour, i32 x, i32 y, i32 w, i32 h) {
    canvas->gfxSetColor(colour);
    canvas->gfxFillRect(x, y, w, h);
}

} // namespace

// The top-left piece stands for all four corners, so they need equal sizes. Without the bank both
// sizes are 0.
void GAME::hudGetCornerSize(i32* cw, i32* ch) const {
    const SPRITEBANK* bank = gameGetBank(kBoxBank);
    const i32 f = bank ? bank->sprGetStepFrame(kCornerTopLeft, 0) : 0;
    *cw = bank ? bank->sprGetFrameWidth(f) : 0;
    *ch = bank ? bank->sprGetFrameHeight(f) : 0;
}

// The edge height plus 2 pixels of clearance for the contents; hudDrawBox takes the same 2 off
// again, so both must change together.
i32 GAME::hudGetBoxBorder() const {
    const SPRITEBANK* bank = gameGetBank(kBoxBank);
    const i32 e = bank ? bank->sprGetFrameHeight(bank->sprGetStepFrame(kEdge, 0)) : 0;
    return e + 2;
}

void GAME::hudStartBoxPopIn(u8 mode) {
    byBoxPopInMode_ = mode;
    iBoxPopIn_ = HUD_POPIN_FRAMES;
}

// Stops at -1, so ticking an idle box is harmless.
void GAME::hudTickBoxPopIn() {
    if (iBoxPopIn_ >= 0) iBoxPopIn_ -= 1;
}

bool GAME::hudIsBoxPoppingIn() const { return iBoxPopIn_ > 0; }

void GAME::hudEndBoxPopIn() { iBoxPopIn_ = 0; }

void GAME::hudPickPanelColour(bool random) { iPanelColour_ = random ? sysRandom(0, HUD_PANEL_COLOUR_COUNT - 1) : 0; }

void GAME::hudDrawBox(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h, u32 colour) {
    i32 cw = 0, ch = 0;
    hudGetCornerSize(&cw, &ch);
    const i32 e = hudGetBoxBorder() - 2;
    // A box too small for its corners is widened so that they do not overlap.
    if (w < 2 * cw) {
        x += w / 2 - cw;
        w += 2 * cw;
    }
    if (h < 2 * ch) {
        y += h / 2 - ch;
        h += 2 * ch;
    }
    // The fill starts half a corner inside the box and comes first, so that the corner pieces and
    // edge strips cover its rim.
    fill(canvas, colour, x + cw / 2, y + ch / 2, w - cw, h - ch);
    if (SPRITEBANK* bank = gameGetBank(kBoxBank)) {
        // The right and bottom pieces are passed x + w and y + h, with no cw or ch taken off.
        bank->sprDrawStep(canvas, kCornerTopLeft, 0, x, y, 0);
        bank->sprDrawStep(canvas, kCornerTopRight, 0, x + w, y, 0);
        bank->sprDrawStep(canvas, kCornerBottomLeft, 0, x, y + h, 0);
        bank->sprDrawStep(canvas, kCornerBottomRight, 0, x + w, y + h, 0);
    }
    const i32 iw = w - 2 * cw;
    const i32 ih = h - 2 * ch;
    fill(canvas, HUD_BOX_BAND, x + cw, y, iw, e);
    fill(canvas, HUD_BOX_BAND, x + cw, y + h - e, iw, e);
    fill(canvas, HUD_BOX_BAND, x, y + ch, e, ih);
    fill(canvas, HUD_BOX_BAND, x + w - e, y + ch, e, ih);
    // These lines overwrite the bands, so they must follow them. With e = 8 the top band has
    // outlines at y and y + 7, the highlight at y + 1 and a shade at y + 6.
    for (i32 row : {y, y + e - 1, y + h - e, y + h - 1}) fill(canvas, HUD_BOX_OUTLINE, x + cw, row, iw, 1);
    for (i32 col : {x, x + e - 1, x + w - e, x + w - 1}) fill(canvas, HUD_BOX_OUTLINE, col, y + ch, 1, ih);
    fill(canvas, HUD_BOX_HIGHLIGHT, x + cw, y + 1, iw, 1);
    for (i32 row : {y + e - 2, y + h - e + 1, y + h - 2}) fill(canvas, HUD_BOX_SHADE, x + cw, row, iw, 1);
    for (i32 col : {x + 1, x + e - 2, x + w - e + 1, x + w - 2}) fill(canvas, HUD_BOX_SHADE, col, y + ch, 1, ih);
}

void GAME::hudDrawPopupBox(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h, u32 colour) {
    if (iBoxPopIn_ > 0) {
        // Frames already shown; the divisor 6 below must match HUD_POPIN_FRAMES for the growth to
        // end at full size.
        const i32 f = HUD_POPIN_FRAMES - iBoxPopIn_;
        if (byBoxPopInMode_ == 1) {
            x = x * f / 6;
            // Scales the distance from the screen's bottom: with height 800, y = 500 and f = 3,
            // the box starts at 650.
            y = iScreenH_ - (iScreenH_ - y) * f / 6;
            w = w * f / 6;
            h = h * f / 6;
        } else {
            const i32 ws = w * f / 6;
            const i32 hs = h * f / 6;
            // Keeps the centre fixed: w = 300 at f = 2 gives ws = 100, drawn 100 to the right of
            // x.
            x = x + w / 2 - ws / 2;
            y = y + h / 2 - hs / 2;
            w = ws;
            h = hs;
        }
    }
    hudDrawBox(canvas, x, y, w, h, colour);
}

void GAME::hudDrawPopupBoxEx(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h) {
    hudDrawPopupBox(canvas, x, y, w, h, HUD_BOX_FILL);
}

void GAME::hudDrawPanel(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h) { hudDrawPopupBoxEx(canvas, x, y, w, h); }

i32 GAME::hudDrawTextPanel(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h, i32 anchor) {
    return hudDrawTextPanelEx(canvas, x, y, w, h, anchor, true);
}

// Returns the top of the panel as drawn, which fitting may have moved below y, or -1 while the box
// is still growing.
i32 GAME::hudDrawTextPanelEx(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h, i32 anchor, bool fit) {
    txtSelectFont(0);
    const i32 b = hudGetBoxBorder();
    i32 hf = h;
    // Only a text shorter than one page shrinks the panel; the anchor then places it within the
    // requested height. With h = 200 and hf = 120, centring moves y by 40 and bottom anchoring by
    // 80.
    if (fit && iTextLines_ < iTextLinesPerPage_) hf = iTextLines_ * iFontHeight_ + 2 * b;
    if (fit) {
        if (anchor & DRAW_VCENTER) y += (h - hf) / 2;
        else if (anchor & DRAW_BOTTOM) y += h - hf;
    }
    const i32 panel = iPanelColour_ >= 0 && iPanelColour_ < HUD_PANEL_COLOUR_COUNT ? iPanelColour_ : 0;
    hudDrawPopupBox(canvas, x, y, w, hf, kPanelColours[panel]);
    // The page is not shown while the box grows: its picture is made then.
    if (hudIsBoxPoppingIn()) {
        menuKeepTextPage(x + b, y + b, w - 2 * b, hf - 2 * b, fit);
        return -1;
    }
    menuDrawTextPage(canvas, x + b, y + b, w - 2 * b, hf - 2 * b, fit);
    return y;
}

// The anchor refers to the box, and x, y are turned into the text's top-left corner. With
// DRAW_RIGHT, x = 200, cw = 8 and tw = 100, the text starts at 92 and the box spans 83 to 199. The
// caller supplies the text width tw; it is not measured here.
void GAME::hudDrawTextBox(CANVAS* canvas, i32 font, u32 colour, const char16_t* text, i32 x, i32 y, i32 anchor,
                          i32 tw) {
    txtSelectFont(font);
    i32 cw = 0, ch = 0;
    hudGetCornerSize(&cw, &ch);
    const i32 lh = iFontHeight_;
    if (anchor & DRAW_LEFT) x += cw;
    else if (anchor & DRAW_RIGHT) x -= cw + tw;
    else if (anchor & DRAW_HCENTER) x -= tw / 2;
    if (anchor & DRAW_TOP) y += ch;
    else if (anchor & DRAW_BOTTOM) y -= ch + lh;
    else if (anchor & DRAW_VCENTER) y -= lh / 2;
    hudDrawBox(canvas, x - cw - 1, y - ch, tw + 2 * cw, lh + 2 * ch, colour);
    if (text) txtDrawString(canvas, text, x, y, DRAW_LEFT | DRAW_TOP);
}

void GAME::hudOpenMessage(i32 textId, i32 w, i32 h) {
    // The id is stored in a member, so the pointer passed on outlives this call.
    piTextIds_.assign(1, textId);
    hudOpenMessageList(1, piTextIds_.data(), w, h);
}

// Takes the outer size and lays the text out inside the border, as the panel drawing does, so draw
// with the same w and h. It ends any pop-in: call hudStartBoxPopIn afterwards to have the box
// grow.
void GAME::hudOpenMessageList(i32 count, const i32* textIds, i32 w, i32 h) {
    const i32 b = hudGetBoxBorder();
    txtSelectFont(0);
    menuFillTextPage(count, textIds, w - 2 * b, h - 2 * b);
    hudPickPanelColour(false);
    hudEndBoxPopIn();
}

void GAME::hudUpdateMessage() { menuScrollTextPage(); }

// The second colour is ignored here and in hudFillRect.
void GAME::hudFillScreen(CANVAS* canvas, u32 colour, u32) { fill(canvas, colour, 0, 0, iScreenW_, iScreenH_); }

void GAME::hudFillRect(CANVAS* canvas, u32 colour, u32, i32 x, i32 y, i32 w, i32 h) {
    fill(canvas, colour, x, y, w, h);
}
