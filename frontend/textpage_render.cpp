// The drawing of the shared text page (the help pages, the instructions and
// the in-game message box), the confirmation question above its yes and no
// rows, and the instruction pages with their title and side arrows.
#include "frontend/frontend.h"

#include "engine/actor.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/palimage.h"

#include <algorithm>
#include <cstring>

namespace {

i64 identity(const void* p) { return i64(reinterpret_cast<intptr_t>(p)); }

// Steps of a picture's making: the lines in this many parts (the first after
// the fill with the key), then the search for the drawn pixels' bounds in
// this many bands of rows. They are fewer than the frames a box pops in, so
// that its page's picture is made before the page shows.
constexpr i32 kLineParts = 2;
constexpr i32 kRowBands = 2;
constexpr i32 kPictureSteps = kLineParts + kRowBands;
static_assert(kPictureSteps < HUD_POPIN_FRAMES);

// Widens the picture's bounds (right and bottom past them) by the pixels of
// rows [from, to) that are not the colour key. Rows of the key alone are told
// apart by one comparison with such a row.
void widenBounds(const IMAGE& image, i32 from, i32 to, TEXTPAGEPICTURE* kept) {
    const i32 w = image.imgGetWidth();
    const u16* pixels = image.imgPixels16();
    const std::vector<u16> blank(size_t(w), COLOR_KEY);
    for (i32 row = from; row < to; ++row) {
        const u16* p = pixels + size_t(row) * size_t(w);
        if (std::memcmp(p, blank.data(), size_t(w) * sizeof(u16)) == 0) continue;
        i32 first = 0, last = w;
        while (p[first] == COLOR_KEY) ++first;
        while (p[last - 1] == COLOR_KEY) --last;
        if (kept->iBottom_ == 0) {
            kept->iLeft_ = first;
            kept->iRight_ = last;
            kept->iTop_ = row;
        }
        kept->iLeft_ = std::min(kept->iLeft_, first);
        kept->iRight_ = std::max(kept->iRight_, last);
        kept->iBottom_ = row + 1;
    }
}

} // namespace

i32 FRONTEND::menuTextPageLinesY(i32 y, i32 h, bool centred) {
    game_.txtSelectFont(0);
    if (game_.iTextLines_ > game_.iTextLinesPerPage_) {
        y += game_.iArrowH_;
        h -= 2 * game_.iArrowH_;
    }
    const i32 gap = game_.txtGetLineGap();
    const i32 block = game_.iTextLinesShown_ * (game_.iFontHeight_ + gap) - gap;
    return centred ? y + (h - block) / 2 : y;
}

void FRONTEND::menuDrawTextPage(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h, bool centred) {
    canvas->gfxSetClip(0, 0, game_.iScreenW_, game_.iScreenH_);
    y = menuTextPageLinesY(y, h, centred);
    menuDrawTextPageLines(canvas, x, y, w);
    if (game_.iTextLines_ <= game_.iTextLinesPerPage_) return;
    const i32 gap = game_.txtGetLineGap();
    const i32 block = game_.iTextLinesShown_ * (game_.iFontHeight_ + gap) - gap;
    // Each arrow shows only when the page can scroll that way.
    game_.iArrowUpY_ = y;
    if (game_.iTextScroll_ > 0 && pArrowUp_) {
        pArrowUp_->actSetPos(game_.iScreenW_ / 2, y);
        pArrowUp_->actDraw(canvas);
        pArrowUp_->actUpdate();
    }
    game_.iArrowDownY_ = y + block;
    if (game_.iTextScroll_ < game_.iTextLines_ - game_.iTextLinesPerPage_ && pArrowDown_) {
        pArrowDown_->actSetPos(game_.iScreenW_ / 2, y + block);
        pArrowDown_->actDraw(canvas);
        pArrowDown_->actUpdate();
    }
}

void FRONTEND::menuKeepTextPage(i32 x, i32 y, i32 w, i32 h, bool centred) {
    menuStepTextPagePicture(x, menuTextPageLinesY(y, h, centred), w, true);
}

void FRONTEND::menuDrawTextPageRange(CANVAS* canvas, i32 x, i32 y, i32 w, i32 first, i32 last) {
    // A scroll before the first line shows none.
    const i32 from = game_.iTextScroll_;
    const i32 end = from < 0 ? from : std::min({from + game_.iTextLinesShown_, game_.iTextLines_, i32(game_.paTextLines_.size())});
    for (i32 k = std::max(from + first, from); k < std::min(from + last, end); ++k) {
        const TEXTLINE& line = game_.paTextLines_[size_t(k)];
        if (line.iLine_ >= 0 && line.iTextId_ != -100)
            game_.txtDrawTextWrapped(canvas, line.iTextId_, x, y + (k - from) * game_.iFontHeight_, w, game_.iFontHeight_, line.iLine_,
                               iMenuAlign_);
    }
}

bool FRONTEND::menuStepTextPagePicture(i32 x, i32 y, i32 w, bool begin) {
    const IMAGE* sheet = game_.pFontSheet_ ? game_.pFontSheet_->pImage_.get() : nullptr;
    if (!sheet) return false;
    std::vector<i64> key = {game_.iScreenW_,
                            game_.iScreenH_,
                            x,
                            y,
                            w,
                            iMenuAlign_,
                            game_.iFont_,
                            game_.iFontSpacing_,
                            game_.iFontHeight_,
                            game_.iFontBaseline_,
                            game_.byFontSpaceWidth_,
                            game_.iTxtLineGap_,
                            identity(game_.pFontSheet_),
                            identity(sheet),
                            identity(sheet->pPixels_),
                            identity(sheet->pPalette_),
                            identity(game_.pFontGlyphWidths_),
                            identity(game_.psFontSheetX_),
                            identity(game_.psFontComposite_)};
    std::vector<u16> values;
    if (sheet->pPalette_) values.assign(sheet->pPalette_, sheet->pPalette_ + 256);
    const i32 from = game_.iTextScroll_;
    const i32 end = from < 0 ? from : std::min({from + game_.iTextLinesShown_, game_.iTextLines_, i32(game_.paTextLines_.size())});
    i32 lastId = -100;
    for (i32 k = from; k < end; ++k) {
        const TEXTLINE& line = game_.paTextLines_[size_t(k)];
        key.push_back(line.iTextId_);
        key.push_back(line.iLine_);
        if (line.iLine_ < 0 || line.iTextId_ == -100 || line.iTextId_ == lastId) continue;
        lastId = line.iTextId_;
        const GLYPHSTRINGPTR text = game_.txtGetText(lastId);
        const i32 n = txtStringLength(text.get());
        values.push_back(u16(n >> 16));
        values.push_back(u16(n));
        if (n > 0) values.insert(values.end(), text->pGlyphs_.begin(), text->pGlyphs_.begin() + n);
    }
    TEXTPAGEPICTURE& kept = game_.aTextPagePicture_;
    if (kept.iStep_ == kPictureSteps && kept.aKey == key && kept.aValues == values) return true;
    game_.menuMakeTextPagePicture();
    IMAGE* image = game_.pTextPageImage_.get();
    CANVAS* c = image ? image->imgGetCanvas() : nullptr;
    if (!c) return false;
    if (kept.aKey != key || kept.aValues != values) {
        // Made again from the start: the lines of an unfinished making may
        // lie anywhere, so the fill takes the whole picture.
        if (kept.iStep_ > 0 && kept.iStep_ < kPictureSteps) {
            kept.iLeft_ = kept.iTop_ = 0;
            kept.iRight_ = game_.iScreenW_;
            kept.iBottom_ = game_.iScreenH_;
        }
        kept.aKey = std::move(key);
        kept.aValues = std::move(values);
        kept.iStep_ = -1;
        // A page that comes without a pop-in is drawn as it always was in its
        // first frame, often a busy one (the dice's message comes with the
        // frozen board); its making begins in the next.
        if (!begin) return false;
    }
    if (kept.iStep_ < 0) kept.iStep_ = 0;
    // One step a call.
    c->gfxSetClip(0, 0, game_.iScreenW_, game_.iScreenH_);
    const i32 step = kept.iStep_++;
    if (step == 0) {
        c->gfxSetColor(0xFF00FF);
        c->gfxFillRect(kept.iLeft_, kept.iTop_, kept.iRight_ - kept.iLeft_, kept.iBottom_ - kept.iTop_);
        kept.iLeft_ = kept.iTop_ = kept.iRight_ = kept.iBottom_ = 0;
    }
    if (step < kLineParts) {
        const i32 part = (game_.iTextLinesShown_ + kLineParts - 1) / kLineParts;
        menuDrawTextPageRange(c, x, y, w, step * part, (step + 1) * part);
    } else {
        const i32 band = step - kLineParts;
        const i32 rows = (game_.iScreenH_ + kRowBands - 1) / kRowBands;
        widenBounds(*image, std::min(band * rows, game_.iScreenH_), std::min((band + 1) * rows, game_.iScreenH_), &kept);
    }
    return kept.iStep_ == kPictureSteps;
}

void FRONTEND::menuDrawTextPageLines(CANVAS* canvas, i32 x, i32 y, i32 w) {
    // Only a whole screen canvas takes the kept picture (the touch layer's
    // measuring canvas draws as it always did). Until the picture is made,
    // a step of its making a frame, the lines are drawn as they always were.
    const bool screen = canvas->pPixels_ && canvas->iWidth_ == game_.iScreenW_ && canvas->iHeight_ == game_.iScreenH_ &&
                        canvas->iOriginX_ == 0 && canvas->iOriginY_ == 0;
    if (!screen || !menuStepTextPagePicture(x, y, w, false)) {
        menuDrawTextPageRange(canvas, x, y, w, 0, game_.iTextLinesShown_);
        return;
    }
    const TEXTPAGEPICTURE& kept = game_.aTextPagePicture_;
    if (kept.iRight_ > kept.iLeft_ && kept.iBottom_ > kept.iTop_)
        canvas->gfxDrawImageRegion(game_.pTextPageImage_.get(), kept.iLeft_, kept.iTop_, kept.iRight_ - kept.iLeft_,
                                   kept.iBottom_ - kept.iTop_, 0, kept.iLeft_, kept.iTop_, 0);
}

void FRONTEND::menuDrawMenuTextPage(CANVAS* canvas) {
    const i32 m = iMenuTitleBoxH_ / 2 + game_.iMenuLineH_ / 4;
    menuDrawTextPageCentred(canvas, iMenuMargin_, iMenuTextY_ + m, game_.iScreenW_ - 2 * iMenuMargin_, iMenuTextH_ - m);
}

void FRONTEND::menuDrawInstructions(CANVAS* canvas) {
    game_.txtSelectFont(0);
    game_.txtDrawTextWrapped(canvas, 158 + byInstructionPage_, iMenuMargin_, iMenuTextY_, game_.iScreenW_ - 2 * iMenuMargin_,
                       game_.iScreenH_, 0, TEXT_ANCHOR_HCENTER | TEXT_ANCHOR_TOP);
    menuDrawMenuTextPage(canvas);
    menuDrawSideArrows(canvas, iMenuTextY_ + game_.iMenuLineH_ / 2);
}

void FRONTEND::menuDrawSideArrows(CANVAS* canvas, i32 y) {
    game_.txtSelectFont(0);
    const i32 tw = game_.txtGetTextWidth(158 + byInstructionPage_);
    const i32 lx = (game_.iScreenW_ - tw) / 2 - 5;
    const i32 rx = lx + tw + 10;
    if (pArrowLeft_) {
        pArrowLeft_->actSetPos(lx, y);
        pArrowLeft_->actDraw(canvas);
        pArrowLeft_->actUpdate();
    }
    if (pArrowRight_) {
        pArrowRight_->actSetPos(rx, y);
        pArrowRight_->actDraw(canvas);
        pArrowRight_->actUpdate();
    }
}

void FRONTEND::menuDrawConfirm(CANVAS* canvas) {
    const i32 question = menuWord(2) & MENU_ITEM_TEXT;
    const i32 x = (game_.iScreenW_ - iConfirmTextW_) / 2;
    i32 y = menuListTop();
    // Half a line higher on the full-screen layout.
    if (menuGetLayout(iMenu_) == MENU_LAYOUT_FULL) y -= game_.iMenuLineH_ / 2;
    game_.txtSelectFont(0);
    game_.txtDrawTextWrapped(canvas, question, x, y, iConfirmTextW_, iConfirmTextH_, 0, TEXT_ANCHOR_HCENTER | TEXT_ANCHOR_TOP);
    menuDrawList(canvas);
}
