// The tile map and the tileset as loaded, the scroll buffer that keeps the
// map around the view as a ring of tiles, and its copy to the screen.
#include "minigames/session/session.types.h"
#include "board/board.h"

#include "engine/image.h"
#include "engine/pack.h"
#include "engine/strings.h"

#include <algorithm>
#include <cstring>

namespace {

// Tiles that cover the screen, and the buffer's tiles: one more each way.
i32 tilesAcross(i32 pixels) { return (pixels + TILE_SIZE - 1) / TILE_SIZE; }

// a mod n in 0 .. n - 1, for n > 0.
i32 floorMod(i32 a, i32 n) {
    const i32 m = a % n;
    return m < 0 ? m + n : m;
}

// The runs of tile records of tileset steps 1 to 9: [first, end).
void tileRun(i32 step, i32 count, i32* first, i32* end) {
    if (step == 1) {
        *first = 0;
        *end = count / 16;
    } else if (step == 2) {
        *first = count / 16;
        *end = count / 8;
    } else {
        const i32 k = step - 2;
        *first = k * count / 8;
        *end = (k + 1) * count / 8;
    }
}

bool readEntry(PACK* pack, const char* set, const i32* list, i32 entry, std::vector<u8>* out) {
    pack->pakOpen(set, list[1], list);
    const bool ok = pack->pakRead(entry, out);
    pack->pakClose();
    return ok;
}

} // namespace

bool BOARD::brdLoadTileMap(i32 map) {
    iBoardMap_ = map;
    aBoardCam_.bScrollValid_ = 0;
    aBoardCam_.bRingDrawn_ = 0;
    std::vector<u8> entry;
    std::string why = "no entry";
    if (readEntry(game_.pPack_.get(), "l", PAK_LIST_L, 2 * map, &entry) && brdTakeTileMap(entry.data(), entry.size(), &why))
        return true;
    brdRefuse("tile map", why);
    return false;
}

bool BOARD::brdTakeTileMap(const u8* data, size_t size, std::string* why) {
    TILEMAPDATA map;
    if (!brdParseTileMap(data, size, &map, why)) return false;
    BOARDMAP& m = aBoardMap_;
    m.sMapLayers_ = s16(map.layerCount);
    m.sMapWidth_ = s16(map.map.width);
    m.sMapHeight_ = s16(map.map.height);
    m.iTileMapSize_ = i32(map.map.tiles.size());
    m.pTileMap_ = std::move(map.map.tiles);
    m.pTileAttrs_ = std::move(map.map.attrs);
    m.sPatchX_ = m.sPatchY_ = m.sPatchWidth_ = m.sPatchHeight_ = 0;
    m.pPatchTiles_.clear();
    m.pPatchAttrs_.clear();
    if (map.hasPatch) {
        m.sPatchX_ = map.patch.x;
        m.sPatchY_ = map.patch.y;
        m.sPatchWidth_ = s16(map.patch.width);
        m.sPatchHeight_ = s16(map.patch.height);
        m.pPatchTiles_ = std::move(map.patch.tiles);
        m.pPatchAttrs_ = std::move(map.patch.attrs);
    }
    return true;
}

bool BOARD::brdLoadTilesetStep(i32 map, i32 variant, i32 step) {
    BOARDMAP& m = aBoardMap_;
    if (step == 0) {
        std::string why = "no entry";
        if (!readEntry(game_.pPack_.get(), "t", PAK_LIST_T, map, &m.pTilesetEntry_) ||
            !brdParseTilesetHead(m.pTilesetEntry_.data(), m.pTilesetEntry_.size(), variant, &m.aTilesetHead_, &why)) {
            brdRefuse("tileset", why);
            return false;
        }
        const TILESETHEAD& h = m.aTilesetHead_;
        const u8* e = m.pTilesetEntry_.data();
        m.iTilePalette_ = std::min(std::max(variant, 0), h.paletteCount - 1);
        m.pPngHead_ = brdTilesetPngHead(e, h);
        m.pPngEnd_ = brdTilesetPngEnd(e, h);
        m.iTileCount_ = h.tileCount;
        m.pbTileUsed_.assign(size_t(m.iTileCount_), 0);
        m.papTileImages_.clear();
        m.papTileImages_.resize(size_t(m.iTileCount_));
        // A tile number the tileset does not have draws nothing.
        for (u8 t : m.pTileMap_)
            if (t < m.iTileCount_) m.pbTileUsed_[t] = 1;
        return true;
    }
    if (m.pTilesetEntry_.empty() || step < 1 || step > 9) return false;
    aBoardCam_.bRingDrawn_ = 0;
    i32 first = 0, end = 0;
    tileRun(step, m.iTileCount_, &first, &end);
    const TILESETHEAD& h = m.aTilesetHead_;
    for (i32 t = first; t < end; ++t) {
        m.papTileImages_[size_t(t)].reset();
        if (!m.pbTileUsed_[size_t(t)]) continue;
        const std::vector<u8> png =
            brdAssembleTilePng(m.pPngHead_, m.pTilesetEntry_.data() + h.tileAt[size_t(t)], h.tileSize[size_t(t)], m.pPngEnd_);
        GAMEPTR<IMAGE> tile(imgCreateFromPng(png.data(), png.size()).release());
        if (tile && (tile->imgGetWidth() != TILE_SIZE || tile->imgGetHeight() != TILE_SIZE)) {
            sysDebugPrint("Tileset %d: tile %d is %d x %d, not a tile", map, t, tile->imgGetWidth(), tile->imgGetHeight());
            tile.reset();
        } else if (!tile) {
            sysDebugPrint("Tileset %d: tile %d does not decode", map, t);
        }
        m.papTileImages_[size_t(t)] = std::move(tile);
    }
    if (step == 9) {
        m.pTilesetEntry_.clear();
        m.pTilesetEntry_.shrink_to_fit();
        m.pbTileUsed_.clear();
        m.pPngHead_.clear();
        m.pPngEnd_.clear();
        m.aTilesetHead_ = TILESETHEAD();
    }
    return true;
}

void BOARD::brdFreeTiles() {
    BOARDMAP& m = aBoardMap_;
    aBoardCam_.bScrollValid_ = 0;
    aBoardCam_.bRingDrawn_ = 0;
    m.pTileMap_.clear();
    m.pTileMap_.shrink_to_fit();
    m.iTileMapSize_ = 0;
    m.pPatchTiles_.clear();
    m.papTileImages_.clear();
    m.papTileImages_.shrink_to_fit();
    m.iTileCount_ = 0;
    m.pTilesetEntry_.clear();
    m.pTilesetEntry_.shrink_to_fit();
    m.pbTileUsed_.clear();
    m.pPngHead_.clear();
    m.pPngEnd_.clear();
}

void BOARD::brdCreateScrollBuffer() {
    BOARDCAMERA& c = aBoardCam_;
    if (c.pScrollImage_) return;
    const i32 bw = (tilesAcross(game_.iScreenW_) + 1) * TILE_SIZE, bh = (tilesAcross(game_.iScreenH_) + 1) * TILE_SIZE;
    c.pScrollImage_.reset(imgCreate(bw, bh).release());
    c.pScrollCanvas_ = c.pScrollImage_ ? c.pScrollImage_->imgGetCanvas() : nullptr;
    c.iScrollW_ = game_.iScreenW_;
    c.iScrollH_ = game_.iScreenH_;
    c.bScrollValid_ = 0;
    c.bRingDrawn_ = 0;
}

void BOARD::brdFitScreen() {
    BOARDCAMERA& c = aBoardCam_;
    if (!c.pScrollImage_ || (c.iScrollW_ == game_.iScreenW_ && c.iScrollH_ == game_.iScreenH_)) return;
    // The camera keeps its point of interest: the view is set up afresh
    // around the centre it had on the old screen.
    const i32 oldW = c.iScrollW_, oldH = c.iScrollH_;
    c.fxCamFocusX_ = c.fxCamX_ + i32(u32(oldW / 2) << 10);
    c.fxCamFocusY_ = c.fxCamY_ + i32(u32(oldH / 2) << 10);
    c.pScrollCanvas_ = nullptr;
    c.pScrollImage_.reset();
    brdCreateScrollBuffer();
    // The dice event's picture is made with the buffer, not in the frame
    // that freezes the board.
    brdFrozenCanvas();
    if (game_.iGameState_ == STATE_BOARD) game_.tchLayoutState();
    // The dice event stands over a picture of the board in the buffer just
    // thrown away.
    if (iBoardPhase_ == BOARD_PHASE_DICE) diceFitScreen(oldW, oldH);
}

namespace {

// One axis of the ring: a is the view's offset in the buffered window and
// slack how far it may go (the buffer's size less the screen's). The window
// moves by the whole tiles the view has left it by; *moved is how many came
// in, negative before the window, positive after it. False when more came in
// than the ring holds: the whole buffer is to be drawn again.
bool ringStep(i32 a, i32 slack, i32 span, i32* origin, i32* ring, i32* moved) {
    *moved = 0;
    if (a < 0) *moved = -((31 - a) / 32);
    else if (a > slack) *moved = (a - 1) / 32;
    if (*moved >= span || -*moved >= span) return false;
    *origin += *moved;
    *ring += *moved;
    if (*ring < 0) *ring += span;
    else if (*ring >= span) *ring -= span;
    return true;
}

} // namespace

void BOARD::brdScrollBuffer() {
    BOARDCAMERA& c = aBoardCam_;
    if (!c.pScrollCanvas_) return;
    const i32 tw = tilesAcross(c.iScrollW_), th = tilesAcross(c.iScrollH_);
    const i32 bw = (tw + 1) * TILE_SIZE, bh = (th + 1) * TILE_SIZE;
    // The rows of a new column: one fewer when the window reaches past the map.
    const i32 rows = c.iScrollTileY_ + th + 1 > c.sCamMapHeight_ ? th : th + 1;
    // A camera placed afresh, a ring that holds no tiles yet and one left too
    // far behind are drawn whole.
    bool full = !c.bScrollValid_ || !c.bRingDrawn_;
    i32 b = 0;
    if (!full) full = !ringStep(c.iCamPixelX_ - c.iScrollTileX_ * TILE_SIZE, bw - c.iScrollW_, tw + 1,
                                &c.iScrollTileX_, &c.iScrollRingX_, &b);
    if (!full && b < 0) brdDrawTiles(c.iScrollTileX_, c.iScrollTileY_, -b, rows);
    if (!full && b > 0) brdDrawTiles(c.iScrollTileX_ + tw + 1 - b, c.iScrollTileY_, b, rows);
    if (!full) full = !ringStep(c.iCamPixelY_ - c.iScrollTileY_ * TILE_SIZE, bh - c.iScrollH_, th + 1,
                                &c.iScrollTileY_, &c.iScrollRingY_, &b);
    if (!full && b < 0) brdDrawTiles(c.iScrollTileX_, c.iScrollTileY_, tw + 1, -b);
    if (!full && b > 0)
        brdDrawTiles(c.iScrollTileX_, c.iScrollTileY_ + th + 1 - b, tw + 1,
                     c.iScrollTileY_ + th + 1 > c.sCamMapHeight_ ? b - 1 : b);
    if (!full) return;
    c.iScrollTileX_ = c.iCamPixelX_ / TILE_SIZE;
    c.iScrollTileY_ = c.iCamPixelY_ / TILE_SIZE;
    c.iScrollRingX_ = c.iScrollRingY_ = 0;
    brdDrawTiles(c.iScrollTileX_, c.iScrollTileY_, tw + 1, th + 1);
    c.bRingDrawn_ = 1;
}

void BOARD::brdDrawTiles(i32 x0, i32 y0, i32 nx, i32 ny) {
    BOARDCAMERA& c = aBoardCam_;
    const BOARDMAP& m = aBoardMap_;
    if (!c.pScrollCanvas_ || m.sMapWidth_ < 1 || m.sMapHeight_ < 1) return;
    const i32 tw = tilesAcross(c.iScrollW_), th = tilesAcross(c.iScrollH_);
    const i32 x1 = std::min(x0 + nx, c.iScrollTileX_ + tw + 1), y1 = std::min(y0 + ny, c.iScrollTileY_ + th + 1);
    x0 = std::max(x0, c.iScrollTileX_);
    y0 = std::max(y0, c.iScrollTileY_);
    if (x0 >= x1 || y0 >= y1) return;
    brdClipBuffer(0, 0, (tw + 1) * TILE_SIZE, (th + 1) * TILE_SIZE);
    // Columns wrap around the map, rows do not: a row past the map's end
    // lies past its tiles.
    for (i32 row = y0; row < y1; ++row) {
        const i32 by = floorMod(row - c.iScrollTileY_ + c.iScrollRingY_, th + 1) * TILE_SIZE;
        for (i32 col = x0; col < x1; ++col) {
            const i32 bx = floorMod(col - c.iScrollTileX_ + c.iScrollRingX_, tw + 1) * TILE_SIZE;
            const i32 i = row * m.sMapWidth_ + floorMod(col, m.sMapWidth_);
            if (i < m.iTileMapSize_) brdDrawTile(c.pScrollCanvas_, m.pTileMap_[size_t(i)], bx, by, i);
        }
    }
}

void BOARD::brdDrawTile(CANVAS* canvas, i32 tile, i32 x, i32 y, i32 mapIndex) {
    (void)mapIndex; // no alternate tiles are made: every attribute draws the plain tile
    const BOARDMAP& m = aBoardMap_;
    if (tile < 0 || size_t(tile) >= m.papTileImages_.size()) return;
    if (const IMAGE* image = m.papTileImages_[size_t(tile)].get()) canvas->gfxDrawImage(image, x, y, DRAW_TOP | DRAW_LEFT);
}

void BOARD::brdClipBuffer(i32 x, i32 y, i32 w, i32 h) {
    if (aBoardCam_.pScrollCanvas_) aBoardCam_.pScrollCanvas_->gfxSetClip(x, y, w, h);
}

void BOARD::brdDrawMap(CANVAS* canvas) {
    if (iBoardPhase_ != BOARD_PHASE_DICE || !aBoardCam_.pFrozenImage_) {
        brdBlitBuffer(canvas);
        return;
    }
    diceDrawBackground(canvas);
}

namespace {

// The view out of the ring into a canvas laid out as the ring (the same
// pitch, no origin), when the view does not wrap across: the first rows from
// row sy down, then the rest from the ring's top. Rows of the same pitch lie
// back to back, so each part is one copy, the ring's columns beside the view
// coming along into the columns past the screen. False when the canvas is
// not laid out so.
bool copyRowBlocks(const CANVAS& ring, CANVAS* to, i32 sx, i32 sy, i32 first, i32 w, i32 h, i32 from, i32 end) {
    if (to->iPitch_ != ring.iPitch_ || to->iOriginX_ != 0 || to->iOriginY_ != 0 || to->iHeight_ < h ||
        ring.iWidth_ < sx + w || ring.iHeight_ < sy + first || ring.iHeight_ < h - first || w < 1)
        return false;
    const size_t pitch = size_t(ring.iPitch_);
    // Rows [a, b) of the view, the ring's rows fromRow on.
    const auto copy = [&](i32 fromRow, i32 a, i32 b) {
        a = std::max(a, from);
        b = std::min(b, end);
        if (b <= a) return;
        const u8* src = reinterpret_cast<const u8*>(ring.pPixels_) + size_t(fromRow + a) * pitch + size_t(sx) * 2;
        u8* dst = reinterpret_cast<u8*>(to->pPixels_) + size_t(a) * pitch;
        std::memcpy(dst, src, size_t(b - a - 1) * pitch + size_t(w) * 2);
    };
    copy(sy, 0, first);
    copy(-first, first, h);
    return true;
}

} // namespace

void BOARD::brdBlitBuffer(CANVAS* canvas, i32 from, i32 to, i32 skipFrom, i32 skipTo) {
    const BOARDCAMERA& c = aBoardCam_;
    if (!c.pScrollImage_) return;
    const i32 w = c.iScrollW_, h = c.iScrollH_;
    const i32 bw = (tilesAcross(w) + 1) * TILE_SIZE, bh = (tilesAcross(h) + 1) * TILE_SIZE;
    i32 sx = c.iCamPixelX_ + (c.iScrollRingX_ - c.iScrollTileX_) * TILE_SIZE;
    if (sx > bw) sx -= bw;
    i32 sy = c.iCamPixelY_ + (c.iScrollRingY_ - c.iScrollTileY_) * TILE_SIZE;
    if (sy > bh) sy -= bh;
    const bool splitX = !(sx < c.iScrollRingX_ * TILE_SIZE || sx <= bw - w);
    const bool splitY = !(sy < c.iScrollRingY_ * TILE_SIZE || sy <= bh - h);
    const i32 v = bw - sx, u = bh - sy;
    if (!splitX && c.pScrollCanvas_ && canvas == c.pFrozenCanvas_ &&
        copyRowBlocks(*c.pScrollCanvas_, canvas, sx, sy, splitY ? u : h, w, h, from, to)) {
        brdClipRect(0, 0, game_.iScreenW_, game_.iScreenH_, canvas);
        return;
    }
    // A piece of the screen (x, y, pw, ph) shows the ring placed at (ix, iy);
    // only its rows inside from .. to - 1 are drawn, beside the skipped
    // columns.
    const auto piece = [&](i32 x, i32 y, i32 pw, i32 ph, i32 ix, i32 iy) {
        const i32 top = std::max(y, from), bottom = i32(std::min<i64>(i64(y) + ph, to));
        if (skipTo <= skipFrom || skipTo <= x || x + pw <= skipFrom) {
            brdBlitPiece(x, top, pw, bottom - top, ix, iy, canvas);
            return;
        }
        if (skipFrom > x) brdBlitPiece(x, top, skipFrom - x, bottom - top, ix, iy, canvas);
        if (skipTo < x + pw) brdBlitPiece(skipTo, top, x + pw - skipTo, bottom - top, ix, iy, canvas);
    };
    if (!splitX && !splitY) {
        piece(0, 0, w, h, -sx, -sy);
    } else if (!splitX) {
        piece(0, 0, w, u, -sx, -sy);
        piece(0, u, w, h - u, -sx, u);
    } else if (!splitY) {
        piece(0, 0, v, h, -sx, -sy);
        piece(v, 0, w - v, h, v, -sy);
    } else {
        piece(0, 0, v, u, -sx, -sy);
        piece(v, 0, w - v, u, v, -sy);
        piece(0, u, v, h - u, -sx, u);
        piece(v, u, w - v, h - u, v, u);
    }
    brdClipRect(0, 0, game_.iScreenW_, game_.iScreenH_, canvas);
}

void BOARD::brdBlitPiece(i32 x, i32 y, i32 w, i32 h, i32 ix, i32 iy, CANVAS* canvas) {
    if (h < 1) return;
    brdClipRect(x, y, w, h, canvas);
    canvas->gfxDrawImage(aBoardCam_.pScrollImage_.get(), ix, iy, DRAW_TOP | DRAW_LEFT);
}

void BOARD::brdClipRect(i32 x, i32 y, i32 w, i32 h, CANVAS* canvas) {
    game_.mgClipFullScreen(canvas);
    canvas->gfxIntersectClip(x, y, w, h);
}

void BOARD::brdPastePatch() {
    BOARDMAP& m = aBoardMap_;
    if (m.pPatchTiles_.empty()) return;
    const bool attrs = !m.pTileAttrs_.empty() && !m.pPatchAttrs_.empty();
    for (i32 r = 0; r < m.sPatchHeight_; ++r)
        for (i32 col = 0; col < m.sPatchWidth_; ++col) {
            const size_t to = size_t(m.sMapWidth_) * size_t(m.sPatchY_ + r) + size_t(m.sPatchX_ + col);
            const size_t from = size_t(r) * size_t(m.sPatchWidth_) + size_t(col);
            if (to >= m.pTileMap_.size() || from >= m.pPatchTiles_.size()) continue;
            m.pTileMap_[to] = m.pPatchTiles_[from];
            if (attrs && to < m.pTileAttrs_.size() && from < m.pPatchAttrs_.size()) m.pTileAttrs_[to] = m.pPatchAttrs_[from];
        }
    brdDrawTiles(m.sPatchX_, m.sPatchY_, m.sPatchWidth_, m.sPatchHeight_);
}
