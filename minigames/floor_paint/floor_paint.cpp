// Minigame 2: create, load, reset and free, the floor picture and the owner
// map, the frame step, the scores and the drawing.
#include "minigames/session/session.h"
#include "minigames/floor_paint/floor_paint.h"

#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/spritebank.h"

#include <algorithm>

namespace {

// Runs a floor painting round: three movers stamp paint into a back picture while an owner map of
// the same size records the paint index of each pixel. The load step checks the sprite data before
// it builds actors, picture and map, and reset then places the actors and wipes picture and map
// together, so what is seen and what is scored start out equal. Each frame takes the human's keys,
// updates movers and their riders and sorts them for drawing. When the clock runs low, the shares
// come from the map's running counts and the picture alone stays on screen.
constexpr i32 kBank = 30, kPicture = 29;
constexpr i32 kFloorBank = 31, kFloorPicture = 30;
constexpr u32 kFloorBase = 0xFF00FF;
constexpr i32 kHeadingAnim = 9; // animation 9 + direction / 4
// Held in milliseconds, so this is 45 seconds; update() compares the same clock with 1000.
constexpr i32 kClockSeconds = 45000;

i32 characterSkin(const GAME& game, i32 p) { return game.gamePlayerCharacterRow(p)[CHAR_SKIN]; }
i32 characterBank(const GAME& game, i32 p) { return game.gamePlayerCharacterRow(p)[CHAR_BANK]; }
// Guards the later casts to s8: a width of 130 would wrap to -126 and turn the brush rectangle
// inside out.
bool fitsByte(i32 v) { return v >= -128 && v <= 127; }

} // namespace

// --- the owner map --------------------------------------------------------------------

void MG2OWNERMAP::mg2Make(i32 w, i32 h) {
    // A negative size becomes an empty map, for which the fills and the score still work.
    iW_ = std::max(w, 0);
    iH_ = std::max(h, 0);
    aBytes_.assign(size_t(iW_) * size_t(iH_), 0);
    aCounts_ = {};
    // All bytes start as 0, so the unpainted count is the whole map. From here on the counts add
    // up to the number of bytes.
    aCounts_[0] = i64(aBytes_.size());
}

void MG2OWNERMAP::mg2Clear() {
    std::fill(aBytes_.begin(), aBytes_.end(), u8(0));
    aCounts_ = {};
    aCounts_[0] = i64(aBytes_.size());
}

// The ends are exclusive: x0 = -3 and x1 = 5 write columns 0 to 4. A rectangle wholly outside the
// map leaves an empty range after the clipping and changes nothing.
void MG2OWNERMAP::mg2Fill(i32 x0, i32 y0, i32 x1, i32 y1, u8 value) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, iW_);
    y1 = std::min(y1, iH_);
    for (i32 y = y0; y < y1; ++y) {
        u8* row = aBytes_.data() + i64(y) * iW_;
        for (i32 x = x0; x < x1; ++x) {
            // The old owner loses the pixel before the new one gains it, so repainting one's own
            // colour leaves the count as it was. Writing aBytes_ by another route would put the
            // score out of step.
            --aCounts_[row[x]];
            ++aCounts_[value];
            row[x] = value;
        }
    }
}

// --- the contract ---------------------------------------------------------------------

SPRITEBANK* FLOORPAINT::bank() const { return game_.gameGetBank(kBank); }

void FLOORPAINT::create() {
    session_.iMgBankCount_ = 0;
    session_.mgRegisterBank(kBank, kPicture);
    session_.mgRegisterBank(kFloorBank, kFloorPicture);
    // Movers and riders share this kind, so both callbacks read the control property to tell them
    // apart.
    mgRegisterKind(ACTOR_KIND_MG2_PAINTER, {mgKindUpdate<FLOORPAINT, &FLOORPAINT::mg2UpdateMover>,
                                             mgKindDraw<FLOORPAINT, &FLOORPAINT::mg2DrawDirectionMarker>});
}

bool FLOORPAINT::mg2CheckData() {
    const SPRITEBANK* b = bank();
    if (!b->sprHasModule(1) || !b->sprHasStep(kHeadingAnim, 0)) {
        session_.mgDataError("floor paint bank without its brushes or the mover");
        return false;
    }
    // The brushes and the collision box are kept in signed bytes.
    for (i32 m = 0; m < 2; ++m) {
        const i32 w = b->sprGetModuleWidth(m), h = b->sprGetModuleHeight(m);
        if (w < 0 || h < 0 || !fitsByte(w) || !fitsByte(h)) {
            session_.mgDataError("floor paint brush larger than 127 pixels");
            return false;
        }
    }
    // The first piece of this frame places the collision box; reset() repeats the same subtraction
    // and relies on this check for its casts.
    const i32 f = b->sprGetStepFrame(kHeadingAnim, 0);
    if (b->sprGetPieceCount(f) < 1 || !fitsByte(b->sprGetPieceX(f, 0) - b->sprGetFrameAnchorX(f)) ||
        !fitsByte(b->sprGetPieceY(f, 0) - b->sprGetFrameAnchorY(f))) {
        session_.mgDataError("floor paint mover without a collision box within 127 pixels");
        return false;
    }
    // The floor is tiled with module 0 of its bank.
    const SPRITEBANK* floor = game_.gameGetBank(kFloorBank);
    // A tile size of 0 would keep the loops of mg2PaintFloor() from ever advancing.
    if (!floor->sprHasModule(0) || floor->sprGetModuleWidth(0) < 1 || floor->sprGetModuleHeight(0) < 1) {
        session_.mgDataError("floor paint without a floor tile");
        return false;
    }
    return true;
}

void FLOORPAINT::load() {
    if (!mg2CheckData()) return;
    SPRITEBANK* b = bank();
    b->pSheet_->sprPalPrepare(1);
    b->pSheet_->sprPalPrepare(2);
    byMg2PaintW_ = s8(b->sprGetModuleWidth(0));
    byMg2PaintH_ = s8(b->sprGetModuleHeight(0));
    byMg2BoostPaintW_ = s8(b->sprGetModuleWidth(1));
    byMg2BoostPaintH_ = s8(b->sprGetModuleHeight(1));
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        papMg2Movers_[size_t(p)] = gameNew<ACTOR>(ACTOR_KIND_MG2_PAINTER, kBank);
        papMg2Riders_[size_t(p)] = gameNew<ACTOR>(ACTOR_KIND_MG2_PAINTER, characterBank(game_, p));
    }
    paMg2DrawOrder_ = {0, 1, 2};
    const i32 w = game_.iScreenW_, h = game_.iScreenH_;
    if (!session_.mgMakeBackImage(w, h)) {
        session_.mgDataError("no floor picture of the screen's size");
        return;
    }
    // The map's size is the floor size for everything else, so reset() needs this call to have
    // been reached.
    g_pMg2OwnerMap.mg2Make(w, h);
}

void FLOORPAINT::reset() {
    session_.iMgTimeLeft_ = kClockSeconds;
    const SPRITEBANK* b = bank();
    const i32 f = b->sprGetStepFrame(kHeadingAnim, 0);
    // A piece at 4 with the anchor at 20 gives -16: the box starts 16 pixels left of the mover's
    // position.
    byMg2HitOffX_ = s8(b->sprGetPieceX(f, 0) - b->sprGetFrameAnchorX(f));
    byMg2HitOffY_ = s8(b->sprGetPieceY(f, 0) - b->sprGetFrameAnchorY(f));
    byMg2HitW_ = s8(b->sprGetModuleWidth(1));
    byMg2HitH_ = s8(b->sprGetModuleHeight(1));
    // The human starts in the middle heading up, the computers at the
    // quarters heading down.
    const i32 q = mg2FloorW() >> 2, y = mg2FloorH() >> 1;
    constexpr i32 kColumn[3] = {1, 0, 2};
    for (i32 i = 0; i < PLAYER_COUNT; ++i) {
        const i32 v = characterSkin(game_, i);
        // On a floor 800 wide q is 200, which puts the human at 400 and the computers at 200 and
        // 600.
        const i32 x = q * (kColumn[i] + 1);
        const i32 direction = i == 0 ? 8 : 0;
        // Paint is the skin plus 1 because 0 means unpainted in the owner map; mg2Paint()
        // subtracts the 1 again to get the palette.
        mg2InitMover(mover(i), x, y, v + 1, i == 0 ? MG2_CONTROL_HUMAN : MG2_CONTROL_CPU, i, direction);
        mover(i)->actSetPalette(v);
        mg2InitRider(rider(i), x, y, v + 1, i == 0 ? MG2_CONTROL_HUMAN_RIDER : MG2_CONTROL_CPU_RIDER, i, direction);
        if (i > 0) rider(i)->actSetSkin(v);
    }
    paMg2DrawOrder_ = {0, 1, 2};
    // Clearing keeps the size, which mg2PaintFloor() reads next.
    g_pMg2OwnerMap.mg2Clear();
    mg2PaintFloor();
    bMg2Finished_ = 0;
}

void FLOORPAINT::mg2PaintFloor() {
    CANVAS* c = session_.pMgBackCanvas_;
    const i32 w = mg2FloorW(), h = mg2FloorH();
    c->gfxSetColor(kFloorBase);
    c->gfxFillRect(0, 0, w, h);
    SPRITEBANK* floor = game_.gameGetBank(kFloorBank);
    floor->iPalette_ = 0;
    floor->sSkin_ = 0;
    const i32 tw = floor->sprGetModuleWidth(0), th = floor->sprGetModuleHeight(0);
    for (i32 x = 0; x < w; x += tw)
        for (i32 y = 0; y < h; y += th) floor->sprDrawModule(c, 0, x, y, 0);
}

void FLOORPAINT::free() {
    for (auto& a : papMg2Movers_) a.reset();
    for (auto& a : papMg2Riders_) a.reset();
    // An empty map also brings the floor size back to 0.
    g_pMg2OwnerMap = {};
    session_.pMgBackImage_.reset();
    session_.pMgBackCanvas_ = nullptr;
}

// --- the frame --------------------------------------------------------------------------

void FLOORPAINT::update(i32) {
    // The clock's last second (or, after a frame that took longer, below
    // it) ends the game; that update moves and paints nothing.
    if (!session_.mgIsDemo() && session_.iMgTimeLeft_ < 1000) {
        // The clock stays below the limit during the results, so without this test the round would
        // be scored again every frame.
        if (session_.mgIsResultsPhase()) return;
        bMg2Finished_ = 1;
        mg2Score();
        return;
    }
    if (!bMg2Finished_) mg2PlayStep();
}

void FLOORPAINT::mg2Score() {
    i64 counts[3] = {};
    const u8 paint[3] = {u8(mover(0)->actGetProperty(MG2_PROP_PAINT)), u8(mover(1)->actGetProperty(MG2_PROP_PAINT)),
                         u8(mover(2)->actGetProperty(MG2_PROP_PAINT))};
    // A byte counts for the first mover whose paint it is.
    for (i32 m = 0; m < PLAYER_COUNT; ++m) {
        bool earlier = false;
        for (i32 j = 0; j < m; ++j) earlier = earlier || paint[j] == paint[m];
        // With paints 1, 2, 2 the second mover gets the whole count of paint 2 and the third gets
        // 0, so no pixel is counted twice.
        if (!earlier) counts[mover(m)->actGetProperty(MG2_PROP_PLAYER)] += g_pMg2OwnerMap.mg2Count(paint[m]);
    }
    const i64 area = std::max<i64>(i64(mg2FloorW()) * mg2FloorH(), 1);
    // The division drops the fraction: of 384,000 pixels, 96,000 give 25 and 95,999 give 24. The
    // lower limit of 1 on the area avoids dividing by zero on an empty map.
    for (i32 m = 0; m < PLAYER_COUNT; ++m) mover(m)->actSetProperty(MG2_PROP_SCORE, i32(counts[m] * 100 / area));
    session_.mgFinishByScores(mover(0)->actGetProperty(MG2_PROP_SCORE), mover(1)->actGetProperty(MG2_PROP_SCORE),
                           mover(2)->actGetProperty(MG2_PROP_SCORE));
}

void FLOORPAINT::mg2PlayStep() {
    if (!session_.mgIsDemo()) {
        ACTOR* human = mover(0);
        // A boost already paid for waits (while the mover is dazed or
        // bounced) until the mover moves: a turn key never takes its place.
        if (human->actGetProperty(MG2_PROP_INPUT) != MG2_INPUT_BOOST) {
            if (game_.inpIsHeld(KEY_LEFT)) human->actSetProperty(MG2_PROP_INPUT, MG2_INPUT_LEFT);
            // Tested second, so right wins when both keys are held.
            if (game_.inpIsHeld(KEY_RIGHT)) human->actSetProperty(MG2_PROP_INPUT, MG2_INPUT_RIGHT);
        }
        if (game_.inpIsPressed(KEY_0) && session_.mgHasPCookie(0) && human->actGetProperty(MG2_PROP_BOOST) == 0) {
            human->actSetProperty(MG2_PROP_INPUT, MG2_INPUT_BOOST);
            session_.mgUsePCookie(0);
        }
    }
    for (i32 i = 0; i < PLAYER_COUNT; ++i) {
        mover(i)->actUpdate();
        rider(i)->actUpdate();
        // A rider's own update never moves it, so it takes its mover's position after the mover
        // has stepped.
        rider(i)->actSetPosRaw(mover(i)->actGetXRaw(), mover(i)->actGetYRaw());
    }
    mg2SortDrawOrder();
}

void FLOORPAINT::mg2SortDrawOrder() {
    // Starting from player order and swapping only on a strictly smaller y keeps movers at equal
    // height in a fixed order, so they don't flicker. Heights 300, 200, 100 end as 2, 1, 0.
    paMg2DrawOrder_ = {0, 1, 2};
    for (i32 pass = 0; pass < 3; ++pass)
        for (size_t k = 0; k + 1 < 3; ++k)
            if (mover(paMg2DrawOrder_[k + 1])->actGetY() < mover(paMg2DrawOrder_[k])->actGetY())
                std::swap(paMg2DrawOrder_[k], paMg2DrawOrder_[k + 1]);
}

void FLOORPAINT::render(CANVAS* canvas) {
    // The paint is already in this picture, stamped there by mg2Paint(), so no stamp is redrawn.
    canvas->gfxDrawImage(session_.pMgBackImage_.get(), 0, 0, DRAW_LEFT | DRAW_TOP);
    if (bMg2Finished_) return;
    // Smaller y comes first, so a mover lower on the screen covers those above it, and each rider
    // is drawn over its own mover.
    for (s8 p : paMg2DrawOrder_) {
        mover(p)->actDraw(canvas);
        rider(p)->actDraw(canvas);
    }
    if (!session_.mgIsAchievementsPhase()) session_.mgDrawTimeBox(canvas, DRAW_TOP);
    const i32 none[3] = {-1, -1, -1};
    game_.hudDrawPlayerPanels(canvas, none);
}
