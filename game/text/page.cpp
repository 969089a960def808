// The shared text page: lines of texts wrapped to a box, filled, scrolled
// and drawn for the menus, the message boxes and the minigames'
// instructions, and the kept picture its lines are copied from while they
// stay the same.
#include "game/game.h"

#include "engine/actor.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/palimage.h"
#include "engine/strings.h"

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

// The lines of each part.
i32 linePart(i32 lines) { return (lines + kLineParts - 1) / kLineParts; }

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

// The picture is of no page until it is made again from the start. The lines
// of an unfinished making may lie anywhere, so its first fill then takes the
// whole picture; a finished one keeps the bounds of its lines.
void forgetTextPagePicture(TEXTPAGEPICTURE* kept, i32 w, i32 h) {
    if (kept->iStep_ > 0 && kept->iStep_ < kPictureSteps) {
        kept->iLeft_ = kept->iTop_ = 0;
        kept->iRight_ = w;
        kept->iBottom_ = h;
    }
    kept->aKey.clear();
    kept->aValues.clear();
    kept->iStep_ = -1;
}

} // namespace

void GAME::menuMakeTextPagePicture() {
    const IMAGE* image = pTextPageImage_.get();
    if (image && image->imgGetWidth() == iScreenW_ && image->imgGetHeight() == iScreenH_) return;
    pTextPageImage_.reset(imgCreate(iScreenW_, iScreenH_).release());
    // The picture is the key outside the bounds of its glyphs: all over, to
    // begin with.
    aTextPagePicture_ = TEXTPAGEPICTURE{};
    if (IMAGE* made = pTextPageImage_.get()) {
        made->bColorKey_ = 1;
        std::fill_n(made->imgPixels16(), size_t(iScreenW_) * size_t(iScreenH_), COLOR_KEY);
    }
}

void GAME::menuFillTextPage(i32 count, const i32* textIds, i32 width, i32 height) {
    if (paTextLines_.size() != size_t(TEXT_PAGE_MAX_LINES)) paTextLines_.assign(TEXT_PAGE_MAX_LINES, TEXTLINE{});
    const i32 gap = txtGetLineGap();
    // No font loaded gives a zero pitch: a page of no lines, never a division by zero.
    const i32 pitch = std::max(1, iFontHeight_ + gap);
    iTextLinesPerPage_ = (height + gap) / pitch;
    iTextScroll_ = 0;
    iTextLines_ = 0;
    bool full = false;
    for (i32 k = 0; k < count && textIds && !full; ++k) {
        const i32 id = textIds[k];
        const i32 n = std::max(1, txtCountLines(id, width));
        for (i32 line = 0; line < n; ++line) {
            if (iTextLines_ >= TEXT_PAGE_MAX_LINES) {
                sysDebugPrint("text page full: %d lines, text %d cut", TEXT_PAGE_MAX_LINES, id);
                full = true;
                break;
            }
            paTextLines_[size_t(iTextLines_)] = TEXTLINE{id, line};
            ++iTextLines_;
        }
    }
    if (iTextLines_ > iTextLinesPerPage_) {
        // The page scrolls: room for the up and down arrows.
        height -= 2 * iArrowH_;
        iTextLinesPerPage_ = (height + gap) / pitch;
    }
    iTextLinesShown_ = std::min(iTextLinesPerPage_, iTextLines_);
}

void GAME::menuSetTextPage(i32 id, i32 width, i32 height) {
    if (piTextIds_.empty()) piTextIds_.assign(1, 0);
    piTextIds_[0] = id;
    menuFillTextPage(1, piTextIds_.data(), width, height);
}

i32 GAME::menuTextHeight(i32 id, i32 width, i32 font) {
    txtSelectFont(font);
    const i32 gap = txtGetLineGap();
    return txtCountLines(id, width) * (iFontHeight_ + gap) - gap;
}

i32 GAME::menuTextPageLinesY(i32 y, i32 h, bool centred) {
    txtSelectFont(0);
    if (iTextLines_ > iTextLinesPerPage_) {
        y += iArrowH_;
        h -= 2 * iArrowH_;
    }
    const i32 gap = txtGetLineGap();
    const i32 block = iTextLinesShown_ * (iFontHeight_ + gap) - gap;
    return centred ? y + (h - block) / 2 : y;
}

void GAME::menuDrawTextPage(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h, bool centred) {
    canvas->gfxSetClip(0, 0, iScreenW_, iScreenH_);
    y = menuTextPageLinesY(y, h, centred);
    menuDrawTextPageLines(canvas, x, y, w);
    if (iTextLines_ <= iTextLinesPerPage_) return;
    const i32 gap = txtGetLineGap();
    const i32 block = iTextLinesShown_ * (iFontHeight_ + gap) - gap;
    // Each arrow shows only when the page can scroll that way.
    iArrowUpY_ = y;
    if (iTextScroll_ > 0 && pArrowUp_) {
        pArrowUp_->actSetPos(iScreenW_ / 2, y);
        pArrowUp_->actDraw(canvas);
        pArrowUp_->actUpdate();
    }
    iArrowDownY_ = y + block;
    if (iTextScroll_ < iTextLines_ - iTextLinesPerPage_ && pArrowDown_) {
        pArrowDown_->actSetPos(iScreenW_ / 2, y + block);
        pArrowDown_->actDraw(canvas);
        pArrowDown_->actUpdate();
    }
}

void GAME::menuKeepTextPage(i32 x, i32 y, i32 w, i32 h, bool centred) {
    menuStepTextPagePicture(x, menuTextPageLinesY(y, h, centred), w, true);
}

void GAME::menuDrawTextPageRange(CANVAS* canvas, i32 x, i32 y, i32 w, i32 first, i32 last) {
    // A scroll before the first line shows none.
    const i32 from = iTextScroll_;
    const i32 end = from < 0 ? from : std::min({from + iTextLinesShown_, iTextLines_, i32(paTextLines_.size())});
    for (i32 k = std::max(from + first, from); k < std::min(from + last, end); ++k) {
        const TEXTLINE& line = paTextLines_[size_t(k)];
        if (line.iLine_ >= 0 && line.iTextId_ != -100)
            txtDrawTextWrapped(canvas, line.iTextId_, x, y + (k - from) * iFontHeight_, w, iFontHeight_, line.iLine_,
                               iMenuAlign_);
    }
}

bool GAME::menuStepTextPagePicture(i32 x, i32 y, i32 w, bool begin) {
    TEXTPAGEPICTURE& kept = aTextPagePicture_;
    const IMAGE* sheet = pFontSheet_ ? pFontSheet_->pImage_.get() : nullptr;
    if (!sheet) {
        // A font without a sheet draws no lines: the picture of the page
        // before is not this page's.
        forgetTextPagePicture(&kept, iScreenW_, iScreenH_);
        return false;
    }
    std::vector<i64> key = {iScreenW_,
                            iScreenH_,
                            x,
                            y,
                            w,
                            iMenuAlign_,
                            iFont_,
                            iFontSpacing_,
                            iFontHeight_,
                            iFontBaseline_,
                            byFontSpaceWidth_,
                            iTxtLineGap_,
                            identity(pFontSheet_),
                            identity(sheet),
                            identity(sheet->pPixels_),
                            identity(sheet->pPalette_),
                            identity(pFontGlyphWidths_),
                            identity(psFontSheetX_),
                            identity(psFontComposite_)};
    std::vector<u16> values;
    if (sheet->pPalette_) values.assign(sheet->pPalette_, sheet->pPalette_ + 256);
    const i32 from = iTextScroll_;
    const i32 end = from < 0 ? from : std::min({from + iTextLinesShown_, iTextLines_, i32(paTextLines_.size())});
    i32 lastId = -100;
    for (i32 k = from; k < end; ++k) {
        const TEXTLINE& line = paTextLines_[size_t(k)];
        key.push_back(line.iTextId_);
        key.push_back(line.iLine_);
        if (line.iLine_ < 0 || line.iTextId_ == -100 || line.iTextId_ == lastId) continue;
        lastId = line.iTextId_;
        const GLYPHSTRINGPTR text = txtGetText(lastId);
        const i32 n = txtStringLength(text.get());
        values.push_back(u16(n >> 16));
        values.push_back(u16(n));
        if (n > 0) values.insert(values.end(), text->pGlyphs_.begin(), text->pGlyphs_.begin() + n);
    }
    if (kept.iStep_ == kPictureSteps && kept.aKey == key && kept.aValues == values) return true;
    menuMakeTextPagePicture();
    IMAGE* image = pTextPageImage_.get();
    CANVAS* c = image ? image->imgGetCanvas() : nullptr;
    if (!c) return false;
    if (kept.aKey != key || kept.aValues != values) {
        forgetTextPagePicture(&kept, iScreenW_, iScreenH_);
        kept.aKey = std::move(key);
        kept.aValues = std::move(values);
        // A page that comes without a pop-in is drawn as it always was in its
        // first frame, often a busy one (the dice's message comes with the
        // frozen board); its making begins in the next.
        if (!begin) return false;
    }
    if (kept.iStep_ < 0) kept.iStep_ = 0;
    // One step a call.
    c->gfxSetClip(0, 0, iScreenW_, iScreenH_);
    const i32 step = kept.iStep_++;
    if (step == 0) {
        c->gfxSetColor(0xFF00FF);
        c->gfxFillRect(kept.iLeft_, kept.iTop_, kept.iRight_ - kept.iLeft_, kept.iBottom_ - kept.iTop_);
        kept.iLeft_ = kept.iTop_ = kept.iRight_ = kept.iBottom_ = 0;
    }
    if (step < kLineParts) {
        const i32 part = linePart(iTextLinesShown_);
        menuDrawTextPageRange(c, x, y, w, step * part, (step + 1) * part);
    } else {
        const i32 band = step - kLineParts;
        const i32 rows = (iScreenH_ + kRowBands - 1) / kRowBands;
        widenBounds(*image, std::min(band * rows, iScreenH_), std::min((band + 1) * rows, iScreenH_), &kept);
    }
    return kept.iStep_ == kPictureSteps;
}

void GAME::menuDrawTextPageLines(CANVAS* canvas, i32 x, i32 y, i32 w) {
    // Only a whole screen canvas takes the kept picture (the touch layer's
    // measuring canvas draws as it always did).
    const bool screen = canvas->pPixels_ && canvas->iWidth_ == iScreenW_ && canvas->iHeight_ == iScreenH_ &&
                        canvas->iOriginX_ == 0 && canvas->iOriginY_ == 0;
    const bool made = screen && menuStepTextPagePicture(x, y, w, false);
    const TEXTPAGEPICTURE& kept = aTextPagePicture_;
    const IMAGE* image = pTextPageImage_.get();
    if (made) {
        if (kept.iRight_ > kept.iLeft_ && kept.iBottom_ > kept.iTop_)
            canvas->gfxDrawImageRegion(image, kept.iLeft_, kept.iTop_, kept.iRight_ - kept.iLeft_,
                                       kept.iBottom_ - kept.iTop_, 0, kept.iLeft_, kept.iTop_, 0);
        return;
    }
    // While the picture is being made, a step a frame, the lines already in
    // it are copied from the whole of it (their bounds are not known yet),
    // and the others drawn one by one after them, as they would be drawn.
    i32 copied = 0;
    if (screen && image && kept.iStep_ > 0) {
        copied = std::min(kept.iStep_, kLineParts) * linePart(iTextLinesShown_);
        canvas->gfxDrawImageRegion(image, 0, 0, iScreenW_, iScreenH_, 0, 0, 0, 0);
    }
    menuDrawTextPageRange(canvas, x, y, w, copied, iTextLinesShown_);
}

void GAME::menuScrollTextPage() {
    iTextScroll_ += iTouchScrollSteps_;
    iTouchScrollSteps_ = 0;
    iTextScroll_ += iTouchScrollSpeed_ / 3;
    if (iTouchScrollSpeed_ > 0) --iTouchScrollSpeed_;
    else if (iTouchScrollSpeed_ < 0) ++iTouchScrollSpeed_;
    if (inpIsPressed(KEY_UP) || inpIsRepeated(KEY_UP)) iTextScroll_ -= 1;
    else if (inpIsPressed(KEY_DOWN) || inpIsRepeated(KEY_DOWN)) iTextScroll_ += 1;
    i32 maxScroll = iTextLines_ - iTextLinesPerPage_;
    if (maxScroll < 0) maxScroll = 0;
    if (iTextScroll_ > maxScroll) iTextScroll_ = maxScroll;
    if (iTextScroll_ < 0) iTextScroll_ = 0;
}

