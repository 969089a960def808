// The menu picture: backgrounds by layout kind (the in-game backdrop, the
// blue screen with its strip, the full-screen background actors), the tiled
// 9-slice frame and the title frame, titles, the item list at the 80-pixel
// row pitch with the selection frame and the cursor, and the scroll arrows
// whose positions the touch layer reads back.
//
// Everything here is clipped drawing: the touch layer runs it on a 1 x 1
// measuring canvas and gets the same recorded positions as on the screen.
#include "frontend/frontend.h"

#include "engine/actor.h"
#include "engine/image.h"
#include "engine/palimage.h"
#include "engine/spritebank.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr u32 kMenuFill = 0x006BE9;
constexpr u32 kInGameFill = 0x532F00;
constexpr u32 kShadowBars = 0x814B0A;
constexpr u32 kFrameBars = 0x702000;
constexpr u32 kSelectionFill = 0xFDC64C;

constexpr i32 kBackBank = 14;
constexpr i32 kMenuBank = 15;
constexpr i32 kStripBank = 16;

// Animations of the menu bank.
enum : i32 {
    ANIM_TILE = 0,
    ANIM_TOP = 1,
    ANIM_TOP_RIGHT = 2,
    ANIM_RIGHT = 3,
    ANIM_BOTTOM_RIGHT = 4,
    ANIM_BOTTOM = 5,
    ANIM_BOTTOM_LEFT = 6,
    ANIM_LEFT = 7,
    ANIM_TOP_LEFT = 8,
    ANIM_SEL_TOP_LEFT = 14,
    ANIM_SHADOW_TOP_LEFT = 18,
    ANIM_ORNAMENT_TOP_LEFT = 22,
    ANIM_SEL_BORDER = 26,
    ANIM_LOCK = 27,
};
// Offsets from the first of a group of four corners (top left, top right,
// bottom right, bottom left).
constexpr i32 CORNER_TL = 0, CORNER_TR = 1, CORNER_BR = 2, CORNER_BL = 3;

void fill(CANVAS* canvas, u32 rgb, i32 x, i32 y, i32 w, i32 h) {
    canvas->gfxSetColor(rgb);
    canvas->gfxFillRect(x, y, w, h);
}

// The sheet's index bytes, row after row, and their comparison with a copy.
std::vector<u8> sheetBytes(const IMAGE& sheet) {
    std::vector<u8> bytes;
    bytes.reserve(size_t(sheet.wWidth_) * sheet.wHeight_);
    for (i32 r = 0; r < sheet.wHeight_; ++r) {
        const u8* row = sheet.pPixels_ + size_t(r) * size_t(sheet.wPitch_);
        bytes.insert(bytes.end(), row, row + sheet.wWidth_);
    }
    return bytes;
}

bool sheetBytesEqual(const IMAGE& sheet, const std::vector<u8>& bytes) {
    if (bytes.size() != size_t(sheet.wWidth_) * sheet.wHeight_) return false;
    for (i32 r = 0; r < sheet.wHeight_; ++r)
        if (std::memcmp(sheet.pPixels_ + size_t(r) * size_t(sheet.wPitch_), bytes.data() + size_t(r) * sheet.wWidth_,
                        sheet.wWidth_) != 0)
            return false;
    return true;
}

struct CLIPBOX {
    i32 x, y, w, h;
};

// A tiled frame: its box, the centre tile's size and how far the centre's
// clip stands in from the box's sides.
struct FRAMEBOX {
    i32 x, y, w, h, tw, th, ix, iy;
    CLIPBOX centre() const { return {x + ix, y + iy, w - 2 * ix, h - 2 * iy}; }
};

// The draws of a tiled frame in their order, column by column: the centre
// tiles inside the edges, the side edges in the first and last column, the
// top and bottom edges, the corners. visit(anim, x, y, clip, col, row) gets
// the cell of a centre tile, -1 for the others.
template <typename Visit>
void frameDraws(const FRAMEBOX& b, const Visit& visit) {
    const i32 nx = b.w / b.tw, ny = b.h / b.th;
    const CLIPBOX centre = b.centre();
    const CLIPBOX sides{b.x, b.y + b.iy, b.w, b.h - 2 * b.iy};
    const CLIPBOX rims{b.x + b.ix, b.y, b.w - 2 * b.ix, b.h};
    const CLIPBOX whole{b.x, b.y, b.w, b.h};
    for (i32 i = 0; i <= nx; ++i) {
        const i32 cx = b.x + i * b.tw;
        for (i32 j = 0; j <= ny; ++j) {
            const i32 cy = b.y + j * b.th;
            visit(ANIM_TILE, cx, cy, centre, i, j);
            if (i == 0) visit(ANIM_LEFT, b.x, cy, sides, -1, -1);
            if (i == nx) visit(ANIM_RIGHT, b.x + b.w, cy, sides, -1, -1);
        }
        visit(ANIM_TOP, cx, b.y, rims, -1, -1);
        visit(ANIM_BOTTOM, cx, b.y + b.h, rims, -1, -1);
        if (i == 0) {
            visit(ANIM_TOP_LEFT, b.x, b.y, whole, -1, -1);
            visit(ANIM_BOTTOM_LEFT, b.x, b.y + b.h, whole, -1, -1);
        }
        if (i == nx) {
            visit(ANIM_TOP_RIGHT, b.x + b.w, b.y, whole, -1, -1);
            visit(ANIM_BOTTOM_RIGHT, b.x + b.w, b.y + b.h, whole, -1, -1);
        }
    }
}

// The centre tile's picture when its drawing is that picture wherever it
// lands: the modules it draws span exactly its cell, and drawn over two
// different fills it leaves the same pixels, so every pixel of the cell is
// drawn and none depends on what lies beneath. Null otherwise.
std::unique_ptr<IMAGE> opaqueTile(SPRITEBANK& bank, i32 tw, i32 th) {
    i64 x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!bank.sprStepBounds(ANIM_TILE, 0, 0, 0, 0, &x0, &y0, &x1, &y1) || x0 != 0 || y0 != 0 || x1 != tw ||
        y1 != th)
        return nullptr;
    std::unique_ptr<IMAGE> tile = imgCreate(tw, th);
    CANVAS* c = tile ? tile->imgGetCanvas() : nullptr;
    if (!c || !c->pPixels_) return nullptr;
    std::vector<u16> first;
    for (const u32 under : {0x000000u, 0xFFFFFFu}) {
        fill(c, under, 0, 0, tw, th);
        bank.sprDrawStep(c, ANIM_TILE, 0, 0, 0, 0);
        std::vector<u16> pixels;
        for (i32 r = 0; r < th; ++r) pixels.insert(pixels.end(), c->gfxPixelAddress(0, r), c->gfxPixelAddress(0, r) + tw);
        if (!first.empty() && pixels != first) return nullptr;
        first = std::move(pixels);
    }
    return tile;
}

// One row of the frame's centre tiles as a picture, when drawing every centre
// tile first, as these rows, gives the pixels of the frame's own order: the
// tile is opaque and fills its cell (opaqueTile), and no edge or corner draws,
// inside the centre's clip, into a cell whose tile comes after it. Null when
// that is not so (or the picture cannot be had): the tiles are drawn one by one.
std::unique_ptr<IMAGE> tileRow(SPRITEBANK& bank, const FRAMEBOX& b) {
    const std::unique_ptr<IMAGE> tile = opaqueTile(bank, b.tw, b.th);
    if (!tile) return nullptr;
    const CLIPBOX centre = b.centre();
    bool apart = true;
    i32 col = 0, row = -1; // the last tile drawn
    frameDraws(b, [&](i32 anim, i32 px, i32 py, const CLIPBOX& clip, i32 i, i32 j) {
        if (i >= 0) {
            col = i;
            row = j;
            return;
        }
        i64 x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (!apart || !bank.sprStepBounds(anim, 0, px, py, 0, &x0, &y0, &x1, &y1)) return;
        x0 = std::max<i64>({x0, clip.x, centre.x});
        y0 = std::max<i64>({y0, clip.y, centre.y});
        x1 = std::min<i64>({x1, i64(clip.x) + clip.w, i64(centre.x) + centre.w});
        y1 = std::min<i64>({y1, i64(clip.y) + clip.h, i64(centre.y) + centre.h});
        if (x0 >= x1 || y0 >= y1) return;
        // The cells still to come: the columns right of the last tile's, and
        // its own column below it.
        const i64 colStart = b.x + i64(col) * b.tw, colEnd = colStart + b.tw, rowEnd = b.y + i64(row + 1) * b.th;
        apart = x1 <= colEnd && (x1 <= colStart || y1 <= rowEnd);
    });
    if (!apart) return nullptr;
    std::unique_ptr<IMAGE> picture = imgCreate((b.w / b.tw + 1) * b.tw, b.th);
    CANVAS* c = picture ? picture->imgGetCanvas() : nullptr;
    if (!c || !c->pPixels_) return nullptr;
    for (i32 i = 0; i <= b.w / b.tw; ++i) c->gfxDrawImage(tile.get(), i * b.tw, 0, 0);
    return picture;
}

} // namespace

void FRONTEND::menuDrawStepIn(CANVAS* canvas, i32 bank, i32 anim, i32 step, i32 x, i32 y) {
    SPRITEBANK* b = menuBank(bank);
    if (!b) return;
    const i32 steps = b->sprGetStepCount(anim);
    if (steps <= 0) return;
    b->sprDrawStep(canvas, anim, std::clamp(step, 0, steps - 1), x, y, 0);
}

i32 FRONTEND::menuTransitionWidth(i32 w) const {
    if (game_.iGameState_ != STATE_MENU_TRANSITION) return w;
    // 5 on entry, one less each update: 4/5, 2/5, 0, 2/5, 4/5 of the width.
    return (w * std::abs(3 - iMenuTransition_) * 2) / 5;
}

void FRONTEND::menuRender(CANVAS* canvas) {
    if (iMenu_ < 0 || iMenu_ >= MENU_COUNT || !pMenuItems_) {
        game_.gameRenderBlack(canvas);
        return;
    }
    menuDrawBackground(canvas);
    canvas->gfxSetClip(0, 0, game_.iScreenW_, game_.iScreenH_);
    const i32 title = menuWord(1);
    if (title != MENU_TEXT_NONE) {
        game_.txtSelectFont(0);
        // A panel's title sits centred on the panel's top edge.
        const i32 y = menuGetLayout(iMenu_) == MENU_LAYOUT_PANEL ? (game_.iScreenH_ - iMenuFrameH_ - game_.iMenuLineH_) / 2
                                                                 : iMenuTitleY_;
        game_.txtDrawTextWrapped(canvas, title, iMenuPanelX_, y, iMenuPanelW_, game_.iScreenH_, 0,
                           TEXT_ANCHOR_HCENTER | TEXT_ANCHOR_TOP);
    }
    switch (menuGetType(iMenu_)) {
    case MENU_TYPE_LIST:
        menuDrawList(canvas);
        if (!bMenuInGame_) menuDrawParticles(canvas);
        break;
    case MENU_TYPE_TEXT_PAGE: menuDrawMenuTextPage(canvas); break;
    case MENU_TYPE_INSTRUCTIONS: menuDrawInstructions(canvas); break;
    case MENU_TYPE_CONFIRM:
        menuDrawConfirm(canvas);
        if (!bMenuInGame_) menuDrawParticles(canvas);
        break;
    case MENU_TYPE_ACHIEVEMENTS:
        menuDrawAchievements(canvas);
        menuDrawParticles(canvas);
        break;
    case MENU_TYPE_RESULTS: menuDrawResults(canvas); break;
    default: break; // no menu of the player-select type is ever opened
    }
    menuDrawScrollArrows(canvas);
    menuDrawSoftkeys(canvas);
}

void FRONTEND::menuDrawBackground(CANVAS* canvas) {
    if (menuGetType(iMenu_) == MENU_TYPE_RESULTS) return; // the results screen draws its own
    if (menuGetLayout(iMenu_) == MENU_LAYOUT_PANEL) menuDrawPanelBackground(canvas);
    else menuDrawFullBackground(canvas, menuWord(1) != MENU_TEXT_NONE);
}

void FRONTEND::menuDrawPanelBackground(CANVAS* canvas) {
    canvas->gfxSetClip(0, 0, game_.iScreenW_, game_.iScreenH_);
    const i32 w = iMenuFrameW_;
    const i32 h = iMenuFrameH_;
    const i32 narrow = menuTransitionWidth(w);
    const i32 x = (game_.iScreenW_ - w) / 2 + (w - narrow) / 2, y = (game_.iScreenH_ - h) / 2;
    const bool withTitle = menuWord(1) != MENU_TEXT_NONE;
    if (bMenuInGame_) {
        menuDrawInGamePanel(canvas, x, y, narrow, h, withTitle);
        return;
    }
    game_.hudFillScreen(canvas, kMenuFill, 0);
    menuDrawStrip(canvas, game_.iScreenH_);
    menuDrawFrame(canvas, x, y, narrow, h);
    if (withTitle) menuDrawTitleFrame(canvas);
}

IMAGE* FRONTEND::menuMakePanelPicture() {
    const IMAGE* image = pPanelImage_.get();
    if (!image || image->imgGetWidth() != game_.iScreenW_ || image->imgGetHeight() != game_.iScreenH_)
        pPanelImage_.reset(imgCreate(game_.iScreenW_, game_.iScreenH_).release());
    return pPanelImage_.get();
}

void FRONTEND::menuDrawInGamePanel(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h, bool withTitle) {
    // Opaque: the game is not seen behind a menu.
    const auto draw = [&](CANVAS* c) {
        c->gfxSetClip(0, 0, game_.iScreenW_, game_.iScreenH_);
        game_.hudFillScreen(c, kInGameFill, 0);
        menuDrawFrame(c, x, y, w, h);
        if (withTitle) menuDrawTitleFrame(c);
    };
    // Only a whole screen canvas takes the kept picture (the touch layer's
    // measuring canvas draws as it always did). While the panel slides its
    // width changes every frame: a picture kept would serve one frame only
    // and cost a copy of the screen, so the slide draws straight.
    SPRITEBANK* bank = menuBank(kMenuBank);
    const IMAGE* sheet = bank && bank->pSheet_ ? bank->pSheet_->pImage_.get() : nullptr;
    if (!sheet || !sheet->pPalette_ || !canvas->pPixels_ || canvas->iWidth_ != game_.iScreenW_ ||
        canvas->iHeight_ != game_.iScreenH_ || canvas->iOriginX_ != 0 || canvas->iOriginY_ != 0 ||
        game_.iGameState_ == STATE_MENU_TRANSITION) {
        draw(canvas);
        return;
    }
    // The colours the sheet's draws take: the bank's palette as drawModule
    // selects it (an index outside the sheet's banks keeps the current one).
    const i32 p = bank->iPalette_;
    const u16* colours = p >= 0 && p < bank->pSheet_->iPaletteCount_ && p < sheet->iPaletteCount_ && sheet->pPalettes_
                             ? sheet->pPalettes_ + size_t(p) * sheet->wPaletteSize_
                             : sheet->pPalette_;
    const std::vector<i64> key = {game_.iScreenW_,
                                  game_.iScreenH_,
                                  x,
                                  y,
                                  w,
                                  h,
                                  withTitle,
                                  menuTransitionWidth(iMenuTitleBoxW_),
                                  iMenuTitleBoxH_,
                                  iMenuFrameH_,
                                  bank->sSkin_,
                                  sheet->wWidth_,
                                  sheet->wHeight_,
                                  sheet->bColorKey_};
    MENUPANELPICTURE& kept = aPanelPicture_;
    IMAGE* image = pPanelImage_.get();
    const bool same = image && kept.aKey == key && kept.aTables == static_cast<const SPRITETABLES&>(*bank) &&
                      sheetBytesEqual(*sheet, kept.aSheet) &&
                      std::equal(colours, colours + 256, kept.aColours.begin());
    if (!same) {
        image = menuMakePanelPicture();
        CANVAS* c = image ? image->imgGetCanvas() : nullptr;
        if (!c) {
            kept.aKey.clear();
            draw(canvas);
            return;
        }
        draw(c);
        kept.aKey = key;
        kept.aTables = *bank;
        kept.aSheet = sheetBytes(*sheet);
        kept.aColours.assign(colours, colours + 256);
    }
    canvas->gfxSetClip(0, 0, game_.iScreenW_, game_.iScreenH_);
    canvas->gfxDrawImage(image, 0, 0, 0);
    // The canvas and the sheet left as the drawing leaves them: the fill's
    // colour, the clip of the last frame drawn, the bank's palette selected.
    if (menuStepWidth(kMenuBank, ANIM_TILE) > 0 && menuStepHeight(kMenuBank, ANIM_TILE) > 0)
        bank->pSheet_->sprPalSelectPalette(bank->iPalette_);
    canvas->gfxSetColor(kInGameFill);
    if (!withTitle) canvas->gfxSetClip(x, y, w, h);
}

void FRONTEND::menuDrawTitleFrame(CANVAS* canvas) {
    const i32 w = iMenuTitleBoxW_;
    const i32 h = iMenuTitleBoxH_;
    const i32 narrow = menuTransitionWidth(w);
    // The title frame straddles the panel's top edge.
    menuDrawFrame(canvas, (game_.iScreenW_ - w) / 2 + (w - narrow) / 2, (game_.iScreenH_ - iMenuFrameH_ - h) / 2, narrow, h);
    canvas->gfxSetClip(0, 0, game_.iScreenW_, game_.iScreenH_);
}

void FRONTEND::menuDrawFullBackground(CANVAS* canvas, bool withTitle) {
    canvas->gfxSetClip(0, 0, game_.iScreenW_, game_.iScreenH_);
    game_.hudFillScreen(canvas, kMenuFill, 0);
    menuDrawStrip(canvas, game_.iScreenH_);
    if (pMenuBack2_) pMenuBack2_->actDraw(canvas);
    if (pMenuBack_) pMenuBack_->actDraw(canvas);
    // The title band (or its look during the transition) follows the
    // background's own step.
    if (withTitle && pMenuBack_ && pMenuBack_->actGetAnimation() >= 0)
        menuDrawStepIn(canvas, kBackBank, pMenuBack_->actGetAnimation() + 1, pMenuBack_->actGetStep(),
                       pMenuBack_->actGetX(), pMenuBack_->actGetY());
    if (pMenuBack2_) {
        const i32 x = pMenuBack2_->actGetX();
        const i32 y = pMenuBack2_->actGetY();
        menuDrawStepIn(canvas, kBackBank, 1, pMenuBack2_->actGetStep(), x, y);
        menuDrawStepIn(canvas, kBackBank, 2, 0, x, y);
    }
}

void FRONTEND::menuDrawFrame(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h) {
    SPRITEBANK* bank = menuBank(kMenuBank);
    const i32 tw = menuStepWidth(kMenuBank, ANIM_TILE);
    const i32 th = menuStepHeight(kMenuBank, ANIM_TILE);
    if (!bank || tw <= 0 || th <= 0) {
        canvas->gfxSetClip(x, y, w, h);
        return;
    }
    const FRAMEBOX box{x, y, w, h, tw, th, menuStepHeight(kMenuBank, ANIM_LEFT) / 3 - 1,
                       menuStepHeight(kMenuBank, ANIM_TOP) / 2};
    const std::unique_ptr<IMAGE> row = tileRow(*bank, box);
    if (row) {
        canvas->gfxSetClip(box.centre().x, box.centre().y, box.centre().w, box.centre().h);
        for (i32 j = 0; j <= h / th; ++j) canvas->gfxDrawImage(row.get(), x, y + j * th, 0);
    }
    frameDraws(box, [&](i32 anim, i32 px, i32 py, const CLIPBOX& clip, i32 col, i32) {
        if (col >= 0 && row) return;
        canvas->gfxSetClip(clip.x, clip.y, clip.w, clip.h);
        bank->sprDrawStep(canvas, anim, 0, px, py, 0);
    });
    // The last draws, the right-hand corners, leave the clip at the box.
}

void FRONTEND::menuDrawStrip(CANVAS* canvas, i32 y) {
    SPRITEBANK* bank = menuBank(kStripBank);
    const i32 tw = menuStepWidth(kStripBank, 0);
    if (!bank || tw <= 0) return;
    // Tiles from the centre outward, left first.
    i32 d = 0;
    for (i32 covered = 0; covered < game_.iScreenW_; d += tw) {
        bank->sprDrawStep(canvas, 0, 0, game_.iScreenW_ / 2 - d, y, 0);
        covered += tw;
        if (d != 0) {
            bank->sprDrawStep(canvas, 0, 0, game_.iScreenW_ / 2 + d, y, 0);
            covered += tw;
        }
    }
}

i32 FRONTEND::menuFirstRowY(bool confirmRows) {
    const i32 block = iMenuRowsShown_ * MENU_ROW_PITCH - (MENU_ROW_PITCH - game_.iMenuLineH_);
    i32 top = menuListTop();
    i32 height = menuListHeight();
    if (confirmRows) {
        // The rows stand below the question.
        top += iConfirmTextH_;
        height = height + game_.iMenuLineH_ / 2 - iConfirmTextH_;
    }
    return top + (height - block) / 2;
}

void FRONTEND::menuDrawList(CANVAS* canvas) {
    game_.txtSelectFont(0);
    const i32 n = menuLastWord();
    if (n <= 3) return;
    if (game_.iMenuAlign_ == TEXT_ANCHOR_HCENTER) iMenuTextX_ = game_.iScreenW_ / 2;
    else if (game_.iMenuAlign_ == TEXT_ANCHOR_LEFT) iMenuTextX_ = iMenuPanelX_;
    i32 y = menuFirstRowY(menuGetType(iMenu_) == MENU_TYPE_CONFIRM);
    menuSyncDrawTop();
    i32 selectedY = 0;
    bool selectedShown = false;
    i32 rows = 0;
    for (i32 i = iMenuDrawTop_; i >= 0 && i <= n - 2 && rows < iMaxSubitemsOnScreen_; ++i) {
        if (menuWordHidden(i)) continue;
        ++rows;
        if (i == iMenuSelection_) {
            selectedY = y;
            selectedShown = true;
        } else {
            menuDrawItem(canvas, i, iMenuTextX_, y, game_.iMenuAlign_);
        }
        y += MENU_ROW_PITCH;
    }
    // The selected row last, over its frame; a selection outside the window
    // has no row to frame.
    if (!selectedShown) return;
    const i32 w0 = menuDrawSelection(canvas, selectedY);
    menuDrawItem(canvas, iMenuSelection_, iMenuTextX_, selectedY, game_.iMenuAlign_);
    if (game_.pMenuCursor_) {
        game_.pMenuCursor_->actSetPos((game_.iScreenW_ - w0) / 2, selectedY + game_.iMenuLineH_ / 2);
        game_.pMenuCursor_->actDraw(canvas);
    }
}

void FRONTEND::menuDrawItem(CANVAS* canvas, i32 item, i32 x, i32 y, i32 flags) {
    const i32 word = menuWord(item);
    const i32 id = word & MENU_ITEM_TEXT;
    const i32 lockW = menuStepWidth(kMenuBank, ANIM_LOCK);
    if (word & MENU_ITEM_LOCKED) x -= lockW / 2;
    if (id == 134) {
        // The sound item: "Sound: <mode>", of any length.
        std::u16string label = game_.txtGetWideText(134);
        label += u": ";
        label += game_.txtGetWideText(game_.iSoundModeText_);
        game_.txtDrawString(canvas, label.c_str(), x, y, flags);
    } else if (iMenu_ == MENU_LANGUAGE && id == MENU_TEXT_NONE) {
        const i32 language = game_.txtGetLanguageAt(item - 2);
        if (language >= 0 && size_t(language) < game_.papTxtLanguageNames_.size() && game_.papTxtLanguageNames_[size_t(language)])
            game_.txtDrawGlyphString(canvas, game_.papTxtLanguageNames_[size_t(language)].get(), x, y, flags);
    } else {
        game_.txtDrawText(canvas, id, x, y, flags);
    }
    if (word & MENU_ITEM_LOCKED)
        menuDrawStepIn(canvas, kMenuBank, ANIM_LOCK, 0, x + (game_.txtGetTextWidth(id) + lockW) / 2 + 2,
                       y + game_.iMenuLineH_ / 2);
}

i32 FRONTEND::menuDrawSelection(CANVAS* canvas, i32 y) {
    canvas->gfxSetClip(0, 0, game_.iScreenW_, game_.iScreenH_);
    return menuDrawSelectionFrame(canvas, y);
}

i32 FRONTEND::menuDrawSelectionFrame(CANVAS* canvas, i32 y) {
    const i32 line = game_.iMenuLineH_;
    i32 w0 = iMenuItemWidth_ + line / 2;
    const i32 e = menuStepWidth(kMenuBank, ANIM_SEL_BORDER);
    const i32 h0 = line + 2 * e;
    const i32 cw = menuStepWidth(kMenuBank, ANIM_SEL_TOP_LEFT);
    const i32 ch = menuStepHeight(kMenuBank, ANIM_SEL_TOP_LEFT);
    i32 hw = w0 - 2 * cw;
    const i32 vh = h0 - 2 * ch;
    i32 x1 = game_.iScreenW_ / 2 - w0 / 2 - (e - 1);
    const i32 y1 = y + (line - h0) / 2 + (e - 1);
    if (menuWord(iMenuSelection_) & MENU_ITEM_LOCKED) {
        // Room for the lock after the text.
        const i32 lockW = menuStepWidth(kMenuBank, ANIM_LOCK);
        hw += lockW + 2;
        w0 += lockW + 2;
        x1 -= lockW / 2;
    }
    // Four corners and the bars between them, from (fx, fy).
    auto frame = [&](i32 corners, u32 colour, i32 fx, i32 fy) {
        menuDrawStepIn(canvas, kMenuBank, corners + CORNER_TL, 0, fx, fy);
        menuDrawStepIn(canvas, kMenuBank, corners + CORNER_TR, 0, fx + w0, fy);
        menuDrawStepIn(canvas, kMenuBank, corners + CORNER_BL, 0, fx, fy + h0);
        menuDrawStepIn(canvas, kMenuBank, corners + CORNER_BR, 0, fx + w0, fy + h0);
        fill(canvas, colour, fx + cw, fy, hw, e);
        fill(canvas, colour, fx + cw, fy + h0 - e, hw, e);
        fill(canvas, colour, fx, fy + ch, e, vh);
        fill(canvas, colour, fx + w0 - e, fy + ch, e, vh);
    };
    frame(ANIM_SHADOW_TOP_LEFT, kShadowBars, x1, y1);
    // The frame e - 1 pixels up and right of its shadow.
    const i32 x2 = x1 + (e - 1);
    const i32 y2 = y1 - (e - 1);
    frame(ANIM_SEL_TOP_LEFT, kFrameBars, x2, y2);
    menuDrawStepIn(canvas, kMenuBank, ANIM_ORNAMENT_TOP_LEFT + CORNER_TL, 0, x2 + cw, y2 + ch);
    menuDrawStepIn(canvas, kMenuBank, ANIM_ORNAMENT_TOP_LEFT + CORNER_TR, 0, x2 + w0 - cw, y2 + ch);
    menuDrawStepIn(canvas, kMenuBank, ANIM_ORNAMENT_TOP_LEFT + CORNER_BL, 0, x2 + cw, y2 + h0 - ch);
    menuDrawStepIn(canvas, kMenuBank, ANIM_ORNAMENT_TOP_LEFT + CORNER_BR, 0, x2 + w0 - cw, y2 + h0 - ch);
    fill(canvas, kSelectionFill, x2 + cw, y2 + e, w0 - 2 * cw, h0 - 2 * e);
    fill(canvas, kSelectionFill, x2 + e, y2 + ch, w0 - 2 * e, h0 - 2 * ch);
    return w0;
}

void FRONTEND::menuDrawScrollArrows(CANVAS* canvas) {
    if (menuGetType(iMenu_) == MENU_TYPE_TEXT_PAGE || iMaxSubitemsOnScreen_ >= iMenuItemsVisible_) return;
    const i32 cx = game_.iScreenW_ / 2;
    const i32 block = iMenuRowsShown_ * MENU_ROW_PITCH - (MENU_ROW_PITCH - game_.iMenuLineH_);
    const i32 y0 = menuListTop() + (menuListHeight() - block) / 2;
    // In these menus the arrows are drawn nearer the list than the place
    // recorded for their touch zones.
    const bool nearer = iMenu_ == MENU_PAUSE || iMenu_ == MENU_MAIN || iMenu_ == MENU_SOUND ||
                        iMenu_ == MENU_GAME_MODE || iMenu_ == MENU_BOARD_SELECT;
    const i32 shift = nearer ? game_.iArrowH_ * 3 / 4 : 0;
    game_.iArrowUpY_ = y0 + game_.iMenuLineH_ / 2 - MENU_ROW_PITCH + game_.iArrowH_ / 2 + (game_.iMenuLineH_ % 2 ? 1 : 0);
    if (game_.pArrowUp_) {
        game_.pArrowUp_->actSetPos(cx, game_.iArrowUpY_ + shift);
        game_.pArrowUp_->actDraw(canvas);
        game_.pArrowUp_->actSetPos(cx, game_.iArrowUpY_);
        game_.pArrowUp_->actUpdate();
    }
    game_.iArrowDownY_ = y0 + block - game_.iMenuLineH_ / 2 + MENU_ROW_PITCH - game_.iArrowH_ / 2 + 1;
    if (game_.pArrowDown_) {
        game_.pArrowDown_->actSetPos(cx, game_.iArrowDownY_ - shift);
        game_.pArrowDown_->actDraw(canvas);
        game_.pArrowDown_->actSetPos(cx, game_.iArrowDownY_);
        game_.pArrowDown_->actUpdate();
    }
}
