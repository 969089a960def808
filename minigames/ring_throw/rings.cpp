// The ring throw's geometry, measured from bank 19: the field, the stations
// and bases, the slots markers ride on, the turning decoration points; the
// turning of the rings and the drawing.
#include "minigames/session/session.h"
#include "minigames/ring_throw/ring_throw.h"

#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/spritebank.h"
#include "engine/strings.h"
#include "engine/sysmath.h"

#include <algorithm>
#include <cstdio>

namespace {

// The fewest slots a ring can have: the decoration points of rings 0 .. 2
// are half their slots, and the turning divides by them.
constexpr i32 kMinSlots[MG4_RINGS] = {2, 2, 2, 1};

} // namespace

// The result may be null, so callers test it before asking for a frame. The layout code then works
// with zero sizes, and the drawing code leaves the sprites out.
SPRITEBANK* RINGTHROW::mg4Bank() const { return game_.gameGetBank(MG4_BANK); }

// The middle of the screen is x = 0 for layout points, slots and decoration points, which are all
// stored relative to it and shifted only when placed or drawn.
i32 RINGTHROW::mg4FieldX() const { return game_.iScreenW_ >> 1; }

// Centres the field's height on the screen, then goes down to its origin. With a screen height of
// 320, a field height of 300 and an offset of 150, the result is 10 + 150 = 160. Both field values
// come from mg4ReadLayoutPoints, so that has to run before anything is positioned.
i32 RINGTHROW::mg4FieldY() const { return sMg4CentreOffY_ + ((game_.iScreenH_ - sMg4FieldH_) >> 1); }

// Fills the slot tables from the piece positions of one frame per ring, taken relative to the
// frame's anchor. The counts stored here are divisors in mg4Blend and mg4RotateRings, so they are
// kept above zero even without a bank.
void RINGTHROW::mg4ReadSlots() {
    const SPRITEBANK* bank = mg4Bank();
    for (i32 r = 0; r < MG4_RINGS; ++r) {
        const i32 f = MG4_FRAME_SLOTS + r;
        const i32 pieces = bank ? bank->sprGetPieceCount(f) : 0;
        // A ring 0 frame with one piece still gets two slots, both on piece 0. With no pieces at
        // all, its two slots stay at (0, 0).
        const i32 count = std::clamp(pieces, kMinSlots[r], MG4_MAX_SLOTS);
        if (count != pieces)
            sysDebugPrint("Ring throw: frame %d has %d slots, %d to %d allowed; using %d", f, pieces, kMinSlots[r],
                          MG4_MAX_SLOTS, count);
        paMg4SlotCounts_[r] = s8(count);
        for (i32 j = 0; j < MG4_MAX_SLOTS; ++j) {
            MG4POINT& s = paMg4Slots_[size_t(r)][size_t(j)];
            // Entries past the ring's count stay at zero, so nothing from an earlier read is left
            // in the table.
            s = {};
            // Slots the data lacks sit on the ring's first one.
            const i32 piece = j < pieces ? j : 0;
            if (bank && pieces > 0 && j < count) {
                s.x = bank->sprGetPieceX(f, piece) - bank->sprGetFrameAnchorX(f);
                s.y = bank->sprGetPieceY(f, piece) - bank->sprGetFrameAnchorY(f);
            }
        }
    }
    for (i32 r = 0; r < 3; ++r) g_aMg4RingPointCounts[r] = s8(paMg4SlotCounts_[r] / 2);
    // The innermost ring takes the point count of ring 2 and not half of its own slots, which may
    // number just one and would halve to zero.
    g_aMg4RingPointCounts[3] = g_aMg4RingPointCounts[2];
}

// Reads the field's height and origin from pieces 0 and 1, and six points from pieces 2 to 7, all
// relative to the frame's anchor. Without a bank the earlier values stay. A short frame is
// reported, but the reading goes on.
void RINGTHROW::mg4ReadLayoutPoints() {
    const SPRITEBANK* bank = mg4Bank();
    if (!bank) return;
    const i32 ax = bank->sprGetFrameAnchorX(MG4_FRAME_LAYOUT), ay = bank->sprGetFrameAnchorY(MG4_FRAME_LAYOUT);
    if (bank->sprGetPieceCount(MG4_FRAME_LAYOUT) < 8)
        sysDebugPrint("Ring throw: frame 0 has %d layout pieces of 8", bank->sprGetPieceCount(MG4_FRAME_LAYOUT));
    sMg4FieldH_ = s16(bank->sprGetPieceY(MG4_FRAME_LAYOUT, 0) - ay);
    sMg4CentreOffY_ = s16(bank->sprGetPieceY(MG4_FRAME_LAYOUT, 1) - ay);
    for (i32 i = 0; i < 6; ++i)
        apMg4LayoutPoints_[i] = {s16(bank->sprGetPieceX(MG4_FRAME_LAYOUT, i + 2) - ax),
                                 s16(bank->sprGetPieceY(MG4_FRAME_LAYOUT, i + 2) - ay)};
}

void RINGTHROW::mg4Layout() {
    const i32 x0 = mg4FieldX(), y0 = mg4FieldY();
    // Pieces 2, 3, 4 are the bases of stations 1, 2, 0; pieces 5, 6, 7 their
    // characters relative to the bases.
    constexpr i32 kBasePiece[3] = {2, 0, 1};
    // The table index is the piece number less 2. Station 0 reads entry 2 (piece 4) for its base
    // and entry 5 (piece 7) for its character. The character's offset is added to the finished
    // base position, so the base must be computed first.
    for (i32 k = 0; k < 3; ++k) {
        const MG4POINT16 base = apMg4LayoutPoints_[kBasePiece[k]];
        const MG4POINT16 character = apMg4LayoutPoints_[kBasePiece[k] + 3];
        paMg4BasePos_[k] = {x0 + base.x, y0 + base.y};
        paMg4StationPos_[k] = {paMg4BasePos_[k].x + character.x, paMg4BasePos_[k].y + character.y};
    }
}

// Spreads each ring's decoration points over an ellipse, in 1024ths of a pixel so that the turning
// keeps its precision. It divides by the point counts, so mg4ReadSlots must have run.
void RINGTHROW::mg4LayoutRingPoints() {
    const SPRITEBANK* bank = mg4Bank();
    for (i32 r = 0; r < MG4_RINGS; ++r) {
        const i32 f = MG4_FRAME_ELLIPSE + r;
        const i32 w = bank ? bank->sprGetFrameWidth(f) : 0;
        const i32 h = bank ? bank->sprGetFrameHeight(f) : 0;
        const i32 a = bank ? bank->sprGetFrameAnchorY(f) : 0;
        const i32 n = g_aMg4RingPointCounts[r];
        // Whole degrees only: 7 points get steps of 51, which add up to 357 and leave the last gap
        // 3 degrees wider.
        const i32 step = 360 / n;
        i32 e = 270;
        for (i32 j = 0; j < n; ++j) {
            // Even rings count down and odd ones up, so neighbouring rings turn in opposite
            // directions. The step comes before the use, so 270 is where the last point lands: 8
            // points on ring 1 run 315, 0, 45 and on to 270. On even rings the angle can go down
            // to -90, as % keeps the sign.
            e = (r % 2 ? e + step : e - step) % 360;
            paMg4RingPoints_[size_t(r)][size_t(j)] = {w * sysCos(e), -a * 1024 + h * sysSin(e)};
            paMg4RingPointPos_[size_t(r)][size_t(j)] = j * 1024;
        }
    }
}

// Finds a point on a closed path. The upper bits of pos choose the entry and the low 10 bits the
// share of the next one: 2560 is entry 2 plus 512, halfway to entry 3. After the last entry comes
// the first again. The count must be above zero and pos must not be negative.
MG4POINT RINGTHROW::mg4Blend(const MG4POINT* points, i32 count, i32 pos) {
    const i32 i = (pos >> 10) % count, f = pos & 1023;
    MG4POINT p = points[i];
    if (f != 0) {
        const MG4POINT& next = points[(i + 1) % count];
        p.x = (f * next.x + (1024 - f) * p.x) >> 10;
        p.y = (f * next.y + (1024 - f) * p.y) >> 10;
    }
    return p;
}

MG4POINT RINGTHROW::mg4MarkerPoint(i32 ring, i32 pos) const {
    return mg4Blend(paMg4Slots_[size_t(ring)].data(), paMg4SlotCounts_[ring], pos);
}

// A ring or station outside its range is taken as the nearest valid one, so the two table lookups
// stay in bounds.
MG4POINT RINGTHROW::mg4LandPoint(i32 ring, i32 station) const {
    const i32 r = std::clamp(ring, 0, MG4_RINGS - 1);
    return paMg4Slots_[size_t(r)][size_t(papMg4LandSlots_[r][std::clamp(station, 0, 2)])];
}

// Moves the markers and decorations on by one step. Positions wrap at the ring's count times 1024,
// the range mg4Blend expects.
void RINGTHROW::mg4RotateRings() {
    const i32 s0 = paMg4SlotCounts_[0], n0 = g_aMg4RingPointCounts[0];
    for (i32 r = 0; r < MG4_RINGS; ++r) {
        const i32 sr = paMg4SlotCounts_[r], nr = g_aMg4RingPointCounts[r];
        // Steps are in proportion to each ring's count, so all rings take about the same time for
        // a turn. If ring 0 has 20 slots, its markers move 204 a call and need about 100 calls; a
        // ring of 10 slots moves 102 and needs as many. The decorations, with half the points, get
        // half the step and keep pace.
        const i32 markerStep = (sr << 20) / (s0 * 5120), pointStep = (nr << 20) / (n0 * 10240);
        for (i32 j = 0; j < sr; ++j) {
            MG4MARKER& m = paMg4Markers_[size_t(r)][size_t(j)];
            // An owner of -1 marks an empty entry, which keeps its position.
            if (m.owner != -1) m.pos = (m.pos + markerStep) % (sr * 1024);
        }
        for (i32 j = 0; j < nr; ++j) {
            i32& pos = paMg4RingPointPos_[size_t(r)][size_t(j)];
            pos = (pos + pointStep) % (nr * 1024);
        }
    }
}

// --- drawing -----------------------------------------------------------------------------

void RINGTHROW::mg4DrawField(CANVAS* canvas) {
    canvas->gfxSetColor(0x256858);
    canvas->gfxFillRect(0, 0, game_.iScreenW_, game_.iScreenH_);
    if (SPRITEBANK* bank = mg4Bank()) bank->sprDrawFrame(canvas, MG4_FRAME_FIELD, mg4FieldX(), mg4FieldY(), 0);
}

void RINGTHROW::mg4DrawRingPoints(CANVAS* canvas, i32 r) {
    SPRITEBANK* bank = mg4Bank();
    if (!bank) return;
    const i32 n = g_aMg4RingPointCounts[r];
    const i32 x0 = mg4FieldX(), y0 = mg4FieldY();
    // This is the height of the ellipse's centre line. Points above it are on the far side and are
    // skipped below, so just the near half is drawn.
    const i32 far = -bank->sprGetFrameAnchorY(MG4_FRAME_ELLIPSE + r);
    MG4POINT pixels[MG4_MAX_POINTS];
    for (i32 j = 0; j < n; ++j)
        pixels[j] = {paMg4RingPoints_[size_t(r)][size_t(j)].x >> 10, paMg4RingPoints_[size_t(r)][size_t(j)].y >> 10};
    for (i32 j = 0; j < n; ++j) {
        const i32 pos = paMg4RingPointPos_[size_t(r)][size_t(j)];
        // Point j is drawn only between its own place and the next, using the fraction of pos.
        // When the fraction wraps, it jumps back to its place just as the point before it arrives
        // there, so the row seems to move on without a break.
        const MG4POINT p = mg4Blend(pixels, n, (j << 10) | (pos & 1023));
        if (p.y < far) continue;
        // The whole part of pos serves only to alternate the two frames. At 1023, point 0 shows
        // the first one near place 1; at 1024 it is back at place 0 with the second.
        const i32 frame = (r == 3 ? MG4_FRAME_DECORATION_INNER : MG4_FRAME_DECORATION) + ((pos >> 10) % 2);
        bank->sprDrawFrame(canvas, frame, x0 + p.x, y0 + p.y, 0);
    }
    game_.mgClipFullScreen(canvas);
}

void RINGTHROW::mg4DrawMarkers(CANVAS* canvas, i32 r, bool back) {
    SPRITEBANK* bank = mg4Bank();
    if (!bank) return;
    const i32 x0 = mg4FieldX(), y0 = mg4FieldY();
    for (i32 j = 0; j < paMg4SlotCounts_[r]; ++j) {
        const MG4MARKER& m = paMg4Markers_[size_t(r)][size_t(j)];
        if (m.owner == -1) continue;
        const i32 i = m.pos >> 10;
        // The test uses the whole slot, with hi excluded. A marker belongs to exactly one of the
        // two passes and changes pass when it reaches a new slot, not in between.
        const bool inBack = MG4_BACK_RANGES[r].lo <= i && i < MG4_BACK_RANGES[r].hi;
        if (inBack != back) continue;
        const MG4POINT p = mg4MarkerPoint(r, m.pos);
        bank->sprDrawFrame(canvas, MG4_FRAME_MARKER + m.owner, x0 + p.x, y0 + p.y, 0);
    }
    game_.mgClipFullScreen(canvas);
}

void RINGTHROW::mg4DrawActors(CANVAS* canvas) {
    // On the results and achievements screens the stations go, but bases and throws are still
    // drawn.
    const bool hideStations = session_.mgIsResultsPhase() || session_.mgIsAchievementsPhase();
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        if (!hideStations && papMg4Stations_[p]) {
            papMg4Stations_[p]->actDrawHook(canvas);
            papMg4Stations_[p]->actDraw(canvas);
        }
        if (papMg4Bases_[p]) papMg4Bases_[p]->actDraw(canvas);
        if (papMg4Throws_[p]) papMg4Throws_[p]->actDraw(canvas);
    }
    if (pMg4Splash_ && !pMg4Splash_->actIsAnimationFinished()) pMg4Splash_->actDraw(canvas);
    for (auto& flyer : papMg4Flyers_)
        if (flyer && flyer->actGetProperty(MG4_FL_ACTIVE) != 0) flyer->actDraw(canvas);
    for (auto& projectile : papMg4Projectiles_)
        if (projectile) projectile->actDraw(canvas);
}

void RINGTHROW::mg4DrawMeter(CANVAS* canvas) {
    SPRITEBANK* bank = mg4Bank();
    if (!bank) return;
    const i32 xm = game_.iScreenW_ - iMg4MeterFrameW_ - 1;
    // The clip's width is the current fill, so a fill of 30 uncovers the left 30 pixels of the
    // full bar. The clip has to be opened again before the meter's frame is drawn over it.
    canvas->gfxSetClip(xm, 240 - iMg4MeterFillH_, iMg4MeterFill_, 240);
    bank->sprDrawFrame(canvas, MG4_FRAME_METER_FILL, xm, 240, 0);
    game_.mgClipFullScreen(canvas);
    bank->sprDrawFrame(canvas, MG4_FRAME_METER, xm, 240, 0);
}

void RINGTHROW::render(CANVAS* canvas) {
    SPRITEBANK* bank = mg4Bank();
    const i32 w = game_.iScreenW_;
    game_.mgClipFullScreen(canvas);
    const IMAGE* back = session_.pMgBackImage_.get();
    // A prepared picture is used only if it fits the screen exactly; otherwise the field is drawn
    // from the bank.
    if (back && back->imgGetWidth() == w && back->imgGetHeight() == game_.iScreenH_)
        canvas->gfxDrawImage(back, 0, 0, DRAW_TOP | DRAW_LEFT);
    else mg4DrawField(canvas);
    if (!bank) return;
    const i32 x0 = mg4FieldX(), y0 = mg4FieldY();
    mg4DrawRingPoints(canvas, 0);
    // From the outer ring inwards, a ring's far markers go under its front piece and its near ones
    // over it. The next ring's decorations come between, and the last ring has no front piece.
    for (i32 r = 0; r < MG4_RINGS; ++r) {
        mg4DrawMarkers(canvas, r, true);
        if (r < 3) {
            bank->sprDrawFrame(canvas, MG4_FRAME_RING_FRONT + r, x0, y0, 0);
            mg4DrawRingPoints(canvas, r + 1);
        }
        mg4DrawMarkers(canvas, r, false);
    }
    mg4DrawActors(canvas);
    if (!session_.mgIsDemo() && !session_.mgIsInstructionsPhase()) mg4DrawMeter(canvas);
    const i32 scores[3] = {mg4Score(0), mg4Score(1), mg4Score(2)};
    game_.hudDrawPlayerPanels(canvas, scores);
    if (!session_.mgIsResultsPhase() && !session_.mgIsInstructionsPhase() && !session_.mgIsDemo()) {
        game_.txtSelectFont(0);
        char text[16];
        // Ten rounds left gives 1/10 and one left gives 10/10. With none left the sum would be 11,
        // so it is held at 10.
        std::snprintf(text, sizeof text, "%d/10", std::min(11 - iMg4RoundsLeft_, 10));
        char16_t wide[16];
        sysToWide(text, wide, 16);
        game_.txtDrawString(canvas, wide, w - 1, 160, DRAW_RIGHT | DRAW_TOP);
    }
}
