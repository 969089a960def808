// The hole whack as a whole: its looks, the field, the hammers, the human's
// keys, hits and scores, the end, and the drawing of the grid.
#include "minigames/session/session.h"
#include "minigames/hole_whack/hole_whack.h"
#include "minigames/session/helpers.h"

#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/spritebank.h"
#include "engine/strings.h"

namespace {

// By look: the main bank, its picture, the background's bank (none for
// look 1) and the colours of the field and the band.
struct LOOK {
    // Bank and picture numbers come in pairs, one pair for the pieces and one for the background.
    // A background bank of -1 means no offscreen picture: create, load and mg10DrawBackground all
    // test for it, and render fills the field with a plain colour instead.
    i32 iBank_, iPicture_;
    i32 iBackBank_, iBackPicture_;
    u32 iField_, iBand_;
};
constexpr LOOK kLooks[MG10_LOOKS] = {
    {35, 34, 36, 35, 0x1C85BF, 0x230A06},
    {37, 36, -1, -1, 0x8B692E, 0x240B00},
    {33, 32, 34, 33, 0x3B3F8D, 0x2F0000},
};

// The holes of KEY_1 .. KEY_9.
constexpr i32 kKeyHoles[9] = {0, 1, 2, 7, 8, 3, 6, 5, 4};

// The column each player's hammer starts under: 0 the middle, 1 the left,
// 2 the right.
constexpr i32 kHammerColumns[3] = {1, 0, 2};

constexpr i32 kHitVibrateMs = 300;

// Anchor flags of the clock box: the top centre in portrait, the middle of
// the left edge in landscape.
constexpr i32 kTimeBoxPortrait = 0x40;
constexpr i32 kTimeBoxLandscape = 0x18;


// A missing bank measures 0, which makes the row or column step unable to advance, so that the
// drawing loops stop after one piece.
i32 stepW(const SPRITEBANK* bank, i32 anim) { return bank ? bank->sprGetStepWidth(anim, 0) : 0; }
i32 stepH(const SPRITEBANK* bank, i32 anim) { return bank ? bank->sprGetStepHeight(anim, 0) : 0; }

} // namespace

// Keys run row by row, holes clockwise from the top left with the centre last: key 4 gives hole 7,
// key 5 gives hole 8, key 6 gives hole 3. Other digits give -1, which mg10UpdateHumanHammer takes
// as no request.
i32 HOLEWHACK::mg10HoleOfKey(i32 digit) { return digit >= 1 && digit <= 9 ? kKeyHoles[digit - 1] : -1; }

i32 HOLEWHACK::mg10Hits(i32 p) const { return mgProp(mg10Hammer(p), MG10_HAMMER_HITS); }

// The count lives in a property of the centre piece, so mg10InitCentre zeroes it at each reset and
// it is gone once free has released the piece.
i32 HOLEWHACK::stealCount() const { return mgProp(pMg10Centre_.get(), MG10_CENTRE_STEALS); }

// --- the contract ------------------------------------------------------------------------

void HOLEWHACK::create() {
    // Must run before load, which makes the pieces with the session's iMgBank_ set here, and needs
    // the kind registered so that their actUpdate reaches mg10UpdateActor.
    const LOOK& look = kLooks[mg10Look()];
    session_.iMgBank_ = look.iBank_;
    session_.mgRegisterBank(look.iBank_, look.iPicture_);
    if (look.iBackBank_ >= 0) session_.mgRegisterBank(look.iBackBank_, look.iBackPicture_);
    mgRegisterKind(ACTOR_KIND_MG10_PIECE, {mgKindUpdate<HOLEWHACK, &HOLEWHACK::mg10UpdateActor>});
}

void HOLEWHACK::load() {
    // The size is copied so that the field, the cells and the point tables all rest on the same
    // numbers until the next load.
    iMg10W_ = game_.iScreenW_;
    iMg10H_ = game_.iScreenH_;
    // Forgets what was drawn before, so that the next reset fills the new picture. The blank
    // record has look -1, which mg10Look never returns, so it can't match.
    aMg10Drawn_ = {};
    bMg10Portrait_ = game_.gameIsPortrait() ? 1 : 0;
    if (kLooks[mg10Look()].iBackBank_ >= 0) {
        session_.mgMakeBackImage(iMg10W_, iMg10H_);
    }
    for (auto& hammer : papMg10Hammers_) hammer = gameNew<ACTOR>(ACTOR_KIND_MG10_PIECE, session_.iMgBank_);
    for (auto& target : papMg10Targets_) target = gameNew<ACTOR>(ACTOR_KIND_MG10_PIECE, session_.iMgBank_);
    pMg10Centre_ = gameNew<ACTOR>(ACTOR_KIND_MG10_PIECE, session_.iMgBank_);
    if (bMg10Portrait_) {
        // The same offsets, panel height + 80 here and character width + 20 in landscape, are
        // worked out again in touchPlaceZones. Change both together, or the touch cells drift away
        // from the holes.
        iMg10FieldY_ = game_.iHudPanelH_ + 80;
        iMg10FieldX_ = 0;
    } else {
        iMg10FieldY_ = 0;
        iMg10FieldX_ = game_.iCharWidth_ + 20;
        iMg10RowStartX_ = game_.iCharWidth_ + stepW(game_.gameGetBank(session_.iMgBank_), MG10_ANIM_EDGE_LEFT);
    }
    // Comes last because the tables are computed from the field's origin and size set above. The
    // targets then take their starting places from them in reset.
    mg10BuildPoints();
}

void HOLEWHACK::reset() {
    const SPRITEBANK* bank = game_.gameGetBank(session_.iMgBank_);
    const i32 look = mg10Look();
    session_.iMgTimeLeft_ = MG10_GAME_MS;
    // The inner piece sets the step for all rows, the outer ones included, and likewise for the
    // columns.
    iMg10RowStep_ = stepW(bank, MG10_ANIM_ROW_INNER);
    iMg10ColStep_ = stepH(bank, MG10_ANIM_COLUMN_INNER);
    if (iMg10RowStep_ <= 0) sysDebugPrint("Hole whack: the grid's row step is %d: each row piece is drawn once", iMg10RowStep_);
    if (iMg10ColStep_ - iMg10FieldY_ / 3 <= 0)
        sysDebugPrint("Hole whack: the grid's column step is %d: each column piece is drawn once",
                      iMg10ColStep_ - iMg10FieldY_ / 3);
    for (i32 k = 0; k < MG10_LOOKS; ++k) paMg10BandColours_[size_t(k)] = kLooks[k].iBand_;
    // Look 1 has no offscreen picture. It needs the width of its left edge piece instead, as the
    // margin that mg10DrawGrid clips the inner lines to.
    if (look == 1) iMg10Margin_ = stepW(bank, MG10_ANIM_EDGE_LEFT);
    else mg10DrawBackground();

    const i32 x0 = iMg10FieldX_, cw = mg10CellW(), ch = mg10CellH();
    const bool demo = session_.mgIsDemo();
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        ACTOR* hammer = mg10Hammer(p);
        if (!hammer) continue;
        const i32 c = kHammerColumns[p];
        // In a demo all three hammers are run by the computer; otherwise player 0 is the human.
        const i32 role = demo || p != 0 ? MG10_ROLE_CPU_HAMMER : MG10_ROLE_HUMAN_HAMMER;
        // Places the hammer in the bottom row, with the side columns pulled an eighth of a cell
        // inward like the corner holes. With x0 = 0 and cw = 160, player 0 starts at x = 240,
        // player 1 at 80 + 20 = 100 and player 2 at 400 - 20 = 380.
        mg10InitHammer(hammer, role, p, x0 + c * cw + cw / 2 + (1 - c) * (cw >> 3), (iMg10H_ - ch) + ch / 2);
        hammer->actSetSkin(game_.gamePlayerCharacterRow(p)[CHAR_SKIN]);
    }
    for (i32 i = 0; i < MG10_TARGETS; ++i)
        if (ACTOR* target = mg10Target(i)) mg10InitTarget(target, i, MG10_ROLE_TARGET);
    // Both flags are shared by all the targets and the centre piece. A claim left over from the
    // last round would keep every target from going to the centre.
    bMg10CentreClaimed_ = 0;
    if (pMg10Centre_) mg10InitCentre(pMg10Centre_.get());
    bMg10CentrePresent_ = 1;
}

void HOLEWHACK::free() {
    aMg10Drawn_ = {};
    session_.pMgBackImage_.reset();
    session_.pMgBackCanvas_ = nullptr;
    paMg10BandColours_ = {};
    for (auto& hammer : papMg10Hammers_) hammer.reset();
    for (auto& target : papMg10Targets_) target.reset();
    pMg10Centre_.reset();
    mg10FreePoints();
}

void HOLEWHACK::update(i32) {
    // During the results the pieces stand still and no more hits are counted.
    if (session_.mgIsResultsPhase()) return;
    if (session_.mgIsDemo()) mg10UpdateDemo();
    else mg10UpdatePlay();
}

// --- ticks ---------------------------------------------------------------------------------

void HOLEWHACK::mg10UpdatePlay() {
    // Under a second left (a long frame may take the clock far below).
    if (session_.iMgTimeLeft_ < 1000) {
        session_.mgFinishByScores(mg10Hits(0), mg10Hits(1), mg10Hits(2));
        return;
    }
    // Just one request fits in a tick: with several keys down the lowest digit wins.
    for (i32 digit = 1; digit <= 9; ++digit) {
        if (!game_.inpIsPressed(KEYMASK(1) << digit)) continue;
        if (ACTOR* human = mg10Hammer(0)) human->actSetProperty(MG10_HAMMER_REQUEST, mg10HoleOfKey(digit));
        break;
    }
    // Play and demo share this tick. It must follow the key scan, as the human hammer uses up its
    // request in the update that starts here.
    mg10UpdateDemo();
}

void HOLEWHACK::mg10UpdateDemo() {
    // The order matters. A strike begun in this tick is already tested by mg10ResolveHits, but
    // against the targets' new states, so a target whose time up ended in this tick escapes. The
    // centre piece follows the targets so that it sees a steal in the tick it happens.
    for (auto& hammer : papMg10Hammers_)
        if (hammer) hammer->actUpdate();
    for (auto& target : papMg10Targets_)
        if (target) target->actUpdate();
    if (pMg10Centre_) pMg10Centre_->actUpdate();
    mg10ResolveHits();
}

// --- hammers and hits ----------------------------------------------------------------------

void HOLEWHACK::mg10InitHammer(ACTOR* hammer, i32 role, i32 player, i32 x, i32 y) {
    hammer->actAllocProperties(MG10_HAMMER_PROPS);
    hammer->actSetProperty(MG10_HAMMER_ROLE, role);
    hammer->actSetProperty(MG10_HAMMER_PLAYER, player);
    hammer->actSetProperty(MG10_HAMMER_REQUEST, -1);
    hammer->actSetProperty(MG10_HAMMER_STRUCK, -1);
    hammer->actSetProperty(MG10_HAMMER_COUNTDOWN, MG10_CPU_WAIT);
    hammer->actSetProperty(MG10_HAMMER_HITS, 0);
    hammer->actSetPos(x, y);
    hammer->actSetAnimation(MG10_ANIM_HAMMER);
}

void HOLEWHACK::mg10UpdateHumanHammer(ACTOR* hammer) {
    // Read first, because the request is wiped at the end whatever happens to it.
    const i32 h = mgProp(hammer, MG10_HAMMER_REQUEST);
    if (hammer->actGetAnimation() == MG10_ANIM_STRIKE) {
        // A key pressed during the strike is lost.
        if (mgAnimationDone(hammer)) {
            hammer->actSetAnimation(MG10_ANIM_HAMMER);
            hammer->actSetProperty(MG10_HAMMER_STRUCK, -1);
        }
    } else if (h >= 0 && h < MG10_POINTS) {
        game_.sndPlay(MG10_SOUND_STRIKE, SOUND_ONCE);
        // The hammer jumps straight to the hole and stays there after the strike, until the next
        // one moves it.
        hammer->actSetPos(g_apMg10HolePoints[size_t(h)].iX_, g_apMg10HolePoints[size_t(h)].iY_);
        hammer->actSetAnimation(MG10_ANIM_STRIKE);
        hammer->actSetProperty(MG10_HAMMER_STRUCK, h);
    }
    hammer->actSetProperty(MG10_HAMMER_REQUEST, -1);
}

void HOLEWHACK::mg10ResolveHits() {
    // Runs each tick while a strike animation lasts, so a target that comes up under a hammer
    // already striking is still hit. Players are taken in order: when two strike the same hole,
    // the lower number scores, since the target is then no longer in a state that can be hit.
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        ACTOR* hammer = mg10Hammer(p);
        if (!hammer || hammer->actGetAnimation() != MG10_ANIM_STRIKE) continue;
        const i32 h = mgProp(hammer, MG10_HAMMER_STRUCK);
        ACTOR* hit = nullptr;
        i32 timer = 0;
        // Hole 8 has no target of its own, so the one standing there is looked up by state. The
        // centre claim lets no more than one be there at a time.
        if (h == MG10_CENTRE_HOLE) {
            for (i32 i = 0; i < MG10_TARGETS && !hit; ++i)
                if (mgProp(mg10Target(i), MG10_TARGET_STATE) == MG10_TARGET_AT_CENTRE) hit = mg10Target(i);
            // Marks a hit at the centre. The timer doesn't count down in the hit state, so the
            // mark lasts until mg10UpdateTarget reads it and gives up the claim.
            timer = -1;
        } else if (h >= 0 && h < MG10_TARGETS && mg10IsTargetInHole(mg10Target(h))) {
            hit = mg10Target(h);
        }
        if (!hit) continue;
        hit->actSetProperty(MG10_TARGET_TIMER, timer);
        hit->actSetProperty(MG10_TARGET_STATE, MG10_TARGET_HIT);
        hit->actSetAnimation(MG10_ANIM_TARGET_HIT);
        hammer->actAddProperty(MG10_HAMMER_HITS, 1);
        session_.mgVibrate(p, kHitVibrateMs);
    }
}

// --- drawing -------------------------------------------------------------------------------

MG10BACKDROP HOLEWHACK::mg10Backdrop() const {
    // Anything that changes the look of the background must be recorded here, otherwise
    // mg10DrawBackground takes an outdated picture for a current one.
    const LOOK& look = kLooks[mg10Look()];
    MG10BACKDROP b;
    b.pCanvas_ = session_.pMgBackCanvas_;
    b.iLook_ = mg10Look();
    b.iScreenW_ = game_.iScreenW_;
    b.iScreenH_ = game_.iScreenH_;
    b.iX_ = mg10Look() == 0 && !bMg10Portrait_ ? game_.iCharWidth_ : 0;
    b.iY_ = iMg10H_;
    const SPRITEBANK* back = look.iBackBank_ >= 0 ? game_.gameGetBank(look.iBackBank_) : nullptr;
    if (!back) return b;
    b.pBank_ = back;
    b.pSheet_ = back->pSheet_;
    b.iPalette_ = back->iPalette_;
    b.iSkin_ = back->sSkin_;
    if (const IMAGE* image = back->pSheet_ ? back->pSheet_->pImage_.get() : nullptr) {
        // The bank the draw selects, or the one selected before when it names none.
        const bool named = back->iPalette_ >= 0 && back->iPalette_ < image->iPaletteCount_ && image->pPalettes_;
        // The palettes lie one after another: with 16 colours each, palette 2 starts at entry 32.
        const u16* colours = named ? image->pPalettes_ + size_t(back->iPalette_) * image->wPaletteSize_ : image->pPalette_;
        // The colours are copied, not pointed to, so that a palette altered in place also counts
        // as a change.
        if (colours) b.aColours_.assign(colours, colours + image->wPaletteSize_);
    }
    return b;
}

void HOLEWHACK::mg10DrawBackground() {
    CANVAS* canvas = session_.pMgBackCanvas_;
    const LOOK& look = kLooks[mg10Look()];
    if (!canvas || look.iBackBank_ < 0) return;
    MG10BACKDROP from = mg10Backdrop();
    if (from == aMg10Drawn_) return;
    // Recorded before the drawing. From here on the place is read from aMg10Drawn_, as the local
    // record has been moved away.
    aMg10Drawn_ = std::move(from);
    game_.hudFillScreen(canvas, look.iField_, 0);
    SPRITEBANK* back = game_.gameGetBank(look.iBackBank_);
    // Without the bank the picture keeps the plain field colour filled in above.
    if (!back) return;
    if (mg10Look() == 0) {
        back->sprDrawStep(canvas, MG10_ANIM_BACKDROP, 0, aMg10Drawn_.iX_, iMg10H_, 0);
    } else {
        back->sprDrawStep(canvas, MG10_ANIM_BACKDROP, 0, 0, 0, 0);
        back->sprDrawStep(canvas, MG10_ANIM_BACKDROP, 1, 0, iMg10H_, 0);
    }
}

void HOLEWHACK::render(CANVAS* canvas) {
    const i32 w = iMg10W_, h = iMg10H_, x0 = iMg10FieldX_, y0 = iMg10FieldY_;
    const i32 look = mg10Look();
    if (look == 1) {
        canvas->gfxSetColor(kLooks[1].iField_);
        canvas->gfxFillRect(0, y0, w, h - y0);
    } else if (session_.pMgBackImage_) {
        canvas->gfxDrawImage(session_.pMgBackImage_.get(), 0, 0, DRAW_LEFT | DRAW_TOP);
    }
    // The targets go under the grid, so its lines cover them as they slide between cells; the
    // centre piece and the hammers go on top.
    for (auto& target : papMg10Targets_)
        if (target) target->actDraw(canvas);
    mg10DrawGrid(canvas);
    if (look == 1) mg10DrawFrameExtras(canvas);
    if (pMg10Centre_) pMg10Centre_->actDraw(canvas);
    for (auto& hammer : papMg10Hammers_)
        if (hammer) hammer->actDraw(canvas);
    // Drawn after the pieces, so that the band hides whatever reaches out of the field toward the
    // panels, such as targets on their way in.
    canvas->gfxSetColor(paMg10BandColours_[size_t(look)]);
    if (bMg10Portrait_) canvas->gfxFillRect(0, 0, w, y0);
    else canvas->gfxFillRect(0, 0, x0, h);
    const i32 hits[3] = {mg10Hits(0), mg10Hits(1), mg10Hits(2)};
    game_.hudDrawPlayerPanels(canvas, hits);
    if (!session_.mgIsAchievementsPhase())
        session_.mgDrawTimeBoxEx(canvas, bMg10Portrait_ ? kTimeBoxPortrait : kTimeBoxLandscape, false);
}

void HOLEWHACK::mg10DrawRow(CANVAS* canvas, i32 anim, i32 x0, i32 y) {
    SPRITEBANK* bank = game_.gameGetBank(session_.iMgBank_);
    if (!bank) return;
    // A row step that cannot advance draws the piece once.
    const i32 step = iMg10RowStep_;
    i32 x = x0;
    // Draws before it tests, so the last piece may run past the edge. With a step of 50 and a
    // width of 240, pieces start at 0, 50, 100, 150 and 200.
    do {
        bank->sprDrawStep(canvas, anim, 0, x, y, 0);
        x += step;
    } while (step > 0 && x < iMg10W_);
}

void HOLEWHACK::mg10DrawColumn(CANVAS* canvas, i32 anim, i32 x) {
    SPRITEBANK* bank = game_.gameGetBank(session_.iMgBank_);
    if (!bank) return;
    // The step shrinks by a third of the field's top: pieces 120 high on a field starting at 90
    // are placed 90 apart. With the field at 0 they follow at their full height.
    const i32 step = iMg10ColStep_ - iMg10FieldY_ / 3;
    i32 y = iMg10FieldY_;
    do {
        bank->sprDrawStep(canvas, anim, 0, x, y, 0);
        y += step;
    } while (step > 0 && y < iMg10H_);
}

void HOLEWHACK::mg10DrawGrid(CANVAS* canvas) {
    SPRITEBANK* bank = game_.gameGetBank(session_.iMgBank_);
    if (!bank) return;
    const i32 w = iMg10W_, h = iMg10H_, x0 = iMg10FieldX_, y0 = iMg10FieldY_;
    const bool look1 = mg10Look() == 1;
    if (look1) {
        const i32 m = iMg10Margin_;
        // Keeps the inner lines off the frame on all four sides. The clip must be opened again
        // before the border is drawn, or the border would be cut away.
        canvas->gfxSetClip(m, m, w - 2 * m, h - 2 * m);
    }
    const i32 rowX = look1 && !bMg10Portrait_ ? iMg10RowStartX_ : x0;
    // Each term is divided by itself, so a line can differ by a pixel or so from mg10CellH: with h
    // = 321 and y0 = 100 the spacing is 107 - 33 = 74, while the cell height is 73.
    for (i32 k = 1; k <= 2; ++k) mg10DrawRow(canvas, MG10_ANIM_ROW_INNER, rowX, y0 + k * (h / 3 - y0 / 3));
    for (i32 k = 1; k <= 2; ++k) mg10DrawColumn(canvas, MG10_ANIM_COLUMN_INNER, x0 + k * (w / 3 - x0 / 3));
    if (look1) game_.mgClipFullScreen(canvas);
    mg10DrawColumn(canvas, MG10_ANIM_COLUMN_LEFT, x0);
    mg10DrawColumn(canvas, MG10_ANIM_COLUMN_RIGHT, w);
    mg10DrawRow(canvas, MG10_ANIM_ROW_TOP, x0, y0);
    mg10DrawRow(canvas, MG10_ANIM_ROW_BOTTOM, x0, h);
    if (mg10Look() == 0)
        for (i32 j = 1; j <= 2; ++j)
            for (i32 k = 1; k <= 2; ++k)
                bank->sprDrawStep(canvas, MG10_ANIM_CROSSING, 0, x0 + j * (w / 3 - x0 / 3), y0 + k * (h / 3 - y0 / 3), 0);
    // The corners come last, to cover the ends of the border rows and columns.
    bank->sprDrawStep(canvas, MG10_ANIM_CORNER_TL, 0, x0, y0, 0);
    bank->sprDrawStep(canvas, MG10_ANIM_CORNER_TR, 0, w, y0, 0);
    bank->sprDrawStep(canvas, MG10_ANIM_CORNER_BL, 0, x0, h, 0);
    bank->sprDrawStep(canvas, MG10_ANIM_CORNER_BR, 0, w, h, 0);
}

void HOLEWHACK::mg10DrawFrameExtras(CANVAS* canvas) {
    SPRITEBANK* bank = game_.gameGetBank(session_.iMgBank_);
    if (!bank) return;
    // These pieces sit at whole multiples of the cell size, where the inner lines meet the frame.
    const i32 x0 = iMg10FieldX_, y0 = iMg10FieldY_, cw = mg10CellW(), ch = mg10CellH();
    for (i32 k = 1; k <= 2; ++k) {
        bank->sprDrawStep(canvas, MG10_ANIM_EDGE_LEFT, 0, x0, y0 + k * ch, 0);
        bank->sprDrawStep(canvas, MG10_ANIM_EDGE_RIGHT, 0, iMg10W_, y0 + k * ch - 2, 0);
        bank->sprDrawStep(canvas, MG10_ANIM_EDGE_TOP, 0, x0 + k * cw, y0, 0);
        bank->sprDrawStep(canvas, MG10_ANIM_CROSSING, 0, x0 + k * cw, iMg10H_, 0);
    }
}
