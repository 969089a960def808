// Minigame 0: create, load, reset and free, the rows and their speed, the
// frame step, the end and the drawing.
#include "minigames/session/session.h"
#include "minigames/row_drop/row_drop.h"

#include "engine/canvas.h"
#include "engine/spritebank.h"
#include "engine/sysmath.h"

#include <algorithm>

namespace {

// Scrolls a grid of platforms, three to a row, up the screen and reuses the top row at the bottom,
// so the actors made at loading last for the whole game. Loading checks the bank data first, since
// later code divides by its sizes and plays its animations unchecked; the reset then lays out the
// rows before placing avatars on them. A frame moves the rows, then the avatars, then gathers
// requests from keys and computer players, which the next avatar update carries out. Recycling a
// row renumbers the grid and the avatars together. Positions and speed are in 1024ths of a pixel
// wherever they are raw.
constexpr i32 kBankNormal = 20, kPictureNormal = 19;
constexpr i32 kBankEvent = 21, kPictureEvent = 20;
constexpr u32 kColourNormal = 0x2242AB;
constexpr u32 kColourEvent = 0xFF7F01;

// Platform animations: plain, special.
constexpr i32 kIdle[2] = {0, 8};
constexpr i32 kBump[2] = {1, 9};
// Shown once a platform has passed up behind the strip; indexed by kind like the two above.
constexpr i32 kInStrip[2] = {4, 10};
constexpr i32 kBackStripAnim = 5, kTopStripAnim = 6;
// Neighbouring pieces of the top strip are drawn this many pixels over each other.
constexpr i32 kStripOverlap = 32;

// The animations of the avatars' character banks and of the minigame's bank.
constexpr i32 kCharacterAnims[] = {1, 27, 28, 46, 54, 55, 56};
constexpr i32 kBankAnims = 11; // 0 .. 10

bool special(const ACTOR* platform) { return platform->actGetProperty(MG0_PLATFORM_SPECIAL) == 1; }

// Draws an actor again and again along a row from x = 0 while x < w; a step
// of no width draws it once.
void drawTiled(ACTOR* strip, CANVAS* canvas, i32 step, i32 y, i32 w) {
    for (i32 x = 0; x < w; x += step) {
        strip->actSetPos(x, y);
        strip->actDraw(canvas);
        if (step <= 0) break;
    }
}

} // namespace

// --- derived quantities ------------------------------------------------------------

i32 ROWDROP::mg0ModuleHeight() const { return pMg0Bank_ ? pMg0Bank_->sprGetModuleHeight(0) : 0; }
// Multiplies before dividing, so a module height of 25 gives 62 and not 50. mg0LayoutRow uses the
// same formula, and the two must agree or recycled rows would be spaced wrongly.
i32 ROWDROP::mg0RowSpacing() const { return mg0ModuleHeight() * 5 / 2; }

// The back strip is drawn from half the top strip's height, so this is its lower edge. An avatar
// at or above it is knocked out in the update.
i32 ROWDROP::mg0StripBottom() const {
    if (!pMg0Bank_) return 0;
    return pMg0Bank_->sprGetStepHeight(kTopStripAnim, 0) / 2 + pMg0Bank_->sprGetStepHeight(kBackStripAnim, 0);
}

// The division comes before the scaling, so the cap is a whole number of pixels a frame: a longer
// side of 320 gives 7, or 7168, and 480 gives 10, not 10.5.
i32 ROWDROP::mg0SpeedCap() const { return (7 * std::max(game_.iScreenW_, game_.iScreenH_) / 320) * 1024; }
// A drop takes a little longer on tall screens: 9 ticks at a height of 320, 11 at 640.
i32 ROWDROP::mg0DropTicks() const { return game_.iScreenH_ * 2 / 320 + 7; }

i32 ROWDROP::mg0CharacterBank(i32 player) const {
    return game_.gamePlayerCharacterRow(player)[CHAR_BANK];
}

// --- the contract ---------------------------------------------------------------------

void ROWDROP::create() {
    const bool event = game_.iMgVariant_ == MG_VARIANT_EVENT;
    // Reset before the registration below, so the count starts from nothing for this minigame.
    session_.iMgBankCount_ = 0;
    session_.iMgBank_ = event ? kBankEvent : kBankNormal;
    session_.mgRegisterBank(session_.iMgBank_, event ? kPictureEvent : kPictureNormal);
    // Ties the avatar update to the actor kind that load gives the avatars.
    mgRegisterKind(ACTOR_KIND_MG0_PLAYER, {mgKindUpdate<ROWDROP, &ROWDROP::mg0UpdateAvatar>});
}

// Runs before any actor is made and stops at the first fault it reports. It covers the sizes used
// as divisors and the animations played without a further test.
bool ROWDROP::mg0CheckData() {
    const SPRITEBANK* b = pMg0Bank_;
    if (!b || !b->sprHasModule(0) || !b->sprHasFrame(1)) {
        session_.mgDataError("bank without module 0 or frames 0 and 1");
        return false;
    }
    for (i32 a = 0; a < kBankAnims; ++a) {
        if (!b->sprHasStep(a, 0)) {
            session_.mgDataError("bank without the platform, strip and fall animations");
            return false;
        }
    }
    if (b->sprGetFrameWidth(0) <= 0 || b->sprGetFrameWidth(1) <= 0 || b->sprGetFrameHeight(0) <= 0 ||
        b->sprGetFrameHeight(1) <= 0) {
        session_.mgDataError("platform frames without a size");
        return false;
    }
    // Row 2 is where the avatars start.
    const i32 s = mg0RowSpacing();
    // The sum is the row count load will use. At a height of 320 and a spacing of 60 it is 7; a
    // spacing above the screen height would leave 2 and no row for the avatars.
    if (s <= 0 || game_.iScreenH_ / s + 2 < 3) {
        session_.mgDataError("row spacing does not fit three rows");
        return false;
    }
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        const SPRITEBANK* c = game_.gameGetBank(mg0CharacterBank(p));
        for (i32 a : kCharacterAnims) {
            if (!c || !c->sprHasStep(a, 0)) {
                session_.mgDataError("character bank without the avatar animations");
                return false;
            }
        }
    }
    return true;
}

void ROWDROP::load() {
    pMg0Bank_ = game_.gameGetBank(session_.iMgBank_);
    // On bad data nothing is created: the grid stays as it was, and the strips and avatars are not
    // made.
    if (!mg0CheckData()) return;
    pMg0TopStrip_ = gameNew<ACTOR>(ACTOR_KIND_PLAIN, session_.iMgBank_);
    pMg0BackStrip_ = gameNew<ACTOR>(ACTOR_KIND_PLAIN, session_.iMgBank_);
    // The grid keeps the row count it is made with.
    iMg0RowCount_ = game_.iScreenH_ / mg0RowSpacing() + 2;
    // With 7 rows of 60 the grid spans more than a screen of 320. Even when row 0 has moved up by
    // almost a full spacing, the last row still starts below 300.
    papMg0Rows_.resize(size_t(iMg0RowCount_));
    for (auto& row : papMg0Rows_)
        for (auto& platform : row) platform = gameNew<ACTOR>(ACTOR_KIND_PLAIN, session_.iMgBank_);
    for (i32 p = 0; p < PLAYER_COUNT; ++p) session_.papMgAvatars_[p] = gameNew<ACTOR>(ACTOR_KIND_MG0_PLAYER, mg0CharacterBank(p));
}

void ROWDROP::reset() {
    const i32 h = game_.iScreenH_;
    session_.iMgTimeLeft_ = 45000;
    // The speed grows with the screen: a height of 320 gives 1024 + 1024, two pixels a frame. The
    // shift is done in 64 bits because it would overflow 32 from a height of 2048.
    session_.fxMgScrollSpeed_ = i32((i64(h) << 20) / 327680 + 1024);
    pMg0TopStrip_->actSetAnimation(kTopStripAnim);
    pMg0BackStrip_->actSetAnimation(kBackStripAnim);
    pMg0Bank_ = game_.gameGetBank(session_.iMgBank_);
    const i32 mh = mg0ModuleHeight();
    // All platforms get their property before any row is laid out, as the layout reads the kind of
    // the row above.
    for (auto& row : papMg0Rows_)
        for (auto& platform : row) mg0InitPlatform(platform.get());
    // Goes from the top down, since a special row copies the positions of the row before it.
    for (i32 r = 0; r < iMg0RowCount_; ++r) mg0LayoutRow(r, mh);
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        ACTOR* avatar = session_.papMgAvatars_[p].get();
        // Has to be set again on each reset, because a fall changes the skin to 0.
        avatar->actSetSkin(game_.gamePlayerCharacterRow(p)[CHAR_SKIN]);
        mg0InitAvatar(avatar, 2, p);
    }
}

// Releases the grid and strips. With the bank pointer cleared, the size functions return 0. The
// avatars belong to the session and are not released here.
void ROWDROP::free() {
    papMg0Rows_.clear();
    iMg0RowCount_ = 0;
    pMg0TopStrip_.reset();
    pMg0BackStrip_.reset();
    pMg0Bank_ = nullptr;
}

// --- rows -----------------------------------------------------------------------------

ACTOR* ROWDROP::mg0Platform(i32 row, i32 column) const {
    // Null means off the grid, and callers rely on it: a row of -1 after recycling, or the row
    // under the last one.
    if (row < 0 || row >= i32(papMg0Rows_.size()) || column < 0 || column > 2) return nullptr;
    return papMg0Rows_[size_t(row)][size_t(column)].get();
}

void ROWDROP::mg0InitPlatform(ACTOR* platform) {
    platform->actAllocProperties(1);
    platform->actSetProperty(MG0_PLATFORM_SPECIAL, 0);
}

void ROWDROP::mg0SetPlatformSpecial(ACTOR* platform, i32 flag) {
    platform->actSetProperty(MG0_PLATFORM_SPECIAL, flag);
    // Sets the idle animation too, so a recycled platform loses any tilt, bump or strip look from
    // its former place.
    platform->actSetAnimation(kIdle[flag == 1 ? 1 : 0]);
}

i32 ROWDROP::mg0GetPlatformWidth(const ACTOR* platform) const {
    return pMg0Bank_ ? pMg0Bank_->sprGetFrameWidth(special(platform) ? 1 : 0) : 0;
}

i32 ROWDROP::mg0GetPlatformHeight(const ACTOR* platform) const {
    return pMg0Bank_ ? pMg0Bank_->sprGetFrameHeight(special(platform) ? 1 : 0) : 0;
}

// Computes the x of column 0 and the column step, with equal gaps around three platforms. For a
// width of 240 and platforms of 48 the gap is 24 and the step 72. The row is then shifted at
// random by up to a sixth of a platform; the demo uses a fixed shift of 2, giving 50, 122 and 194.
void ROWDROP::mg0ComputeRowLayout() {
    const i32 w = pMg0Bank_ ? pMg0Bank_->sprGetFrameWidth(0) : 0;
    const i32 gap = (game_.iScreenW_ - 3 * w) / 4;
    iMg0ColumnStep_ = w + gap;
    const i32 u = w / 3;
    const i32 k = session_.mgIsDemo() ? 2 : sysRandom(0, 3);
    const i32 offset = (-u) / 2 + (u * k) / 3;
    iMg0RowX_ = gap + offset + w / 2;
}

void ROWDROP::mg0LayoutRow(i32 row, i32 mh) {
    mg0ComputeRowLayout();
    const i32 y = row * (mh * 5 / 2);
    const ACTOR* above = mg0Platform(row - 1, 0);
    // A row is special as a whole, so looking at column 0 above is enough. The first row, a row
    // below a special one and rows in the demo are always plain.
    const bool isSpecial = row >= 1 && above && !special(above) && !session_.mgIsDemo() && sysRandom(0, 10) > 6;
    for (i32 j = 0; j < 3; ++j) {
        ACTOR* platform = mg0Platform(row, j);
        // A special row stands exactly under the row above it, column by column, instead of taking
        // a shift of its own.
        const i32 x = isSpecial ? mg0Platform(row - 1, j)->actGetX() : iMg0RowX_ + j * iMg0ColumnStep_;
        platform->actSetPos(x, y);
        mg0SetPlatformSpecial(platform, isSpecial ? 1 : 0);
    }
}

void ROWDROP::mg0UpdateRows() {
    const i32 mh = mg0ModuleHeight();
    const i32 l = mg0StripBottom();
    for (i32 i = 0; i < iMg0RowCount_; ++i) {
        for (i32 j = 0; j < 3; ++j) {
            ACTOR* platform = mg0Platform(i, j);
            const i32 kind = special(platform) ? 1 : 0;
            platform->actUpdate();
            // Scrolls in raw units so that fractions of a pixel add up from frame to frame.
            platform->actMoveYRaw(-session_.fxMgScrollSpeed_);
            const i32 owner = mg0PlayerOf(j);
            ACTOR* a = session_.papMgAvatars_[owner].get();
            const i32 ph = mg0GetPlatformHeight(platform);
            const i32 py = platform->actGetY();
            // Ends a float whose time is over: the avatar lands when its y lies strictly within
            // the platform's height. Only plain platforms in the player's own column catch it.
            if (!kind && (a->actGetProperty(MG0_PROP_INPUT) & MG0_INPUT_FLOAT) &&
                a->actGetProperty(MG0_PROP_FLOAT_OVER) == 1 && py - ph / 2 < a->actGetY() && a->actGetY() < py + ph / 2) {
                a->actSetProperty(MG0_PROP_ROW, i);
                // Clears the float flag, so the next avatar update treats the avatar as standing
                // on this platform.
                a->actSetProperty(MG0_PROP_INPUT, 0);
                a->actSetPosRaw(platform->actGetXRaw(), platform->actGetYRaw());
                session_.mgClearBoost(owner);
            }
            if (platform->actGetAnimation() == kBump[kind] && platform->actIsAnimationFinished())
                platform->actSetAnimation(kIdle[kind]);
            // Comes last, so a platform behind the strip shows this animation whatever the avatar
            // did to it.
            if (py + mh / 2 < l) platform->actSetAnimation(kInStrip[kind]);
        }
    }
}

void ROWDROP::mg0RecycleRow() {
    const i32 s = mg0RowSpacing();
    const i32 y0 = mg0Platform(0, 0)->actGetY();
    // Waits until row 0 is a full spacing above the top. At a spacing of 60, -59 stays and -62 is
    // recycled.
    if (y0 + s > 0) return;
    // Row 0 goes below the last row, one spacing under it.
    std::rotate(papMg0Rows_.begin(), papMg0Rows_.begin() + 1, papMg0Rows_.end());
    // The same actors now stand at the end of the grid and the former row 1 is row 0. The layout
    // below needs this new order to see the row above.
    const i32 last = iMg0RowCount_ - 1;
    mg0LayoutRow(last, mg0ModuleHeight());
    // Adds the pixels by which the scroll overshot. With row 0 at -62 and 7 rows, the new last row
    // goes to 360 - 2 = 358, exactly 60 under the one at 298. The unsigned product keeps a
    // negative value well defined.
    for (i32 j = 0; j < 3; ++j) mg0Platform(last, j)->actMoveYRaw(i32(u32(y0 + s) * 1024u));
    // Each row has moved up one index, so every avatar's index follows at once; otherwise it would
    // look up the platform below its own.
    for (auto& avatar : session_.papMgAvatars_) mg0ShiftRowIndex(avatar.get());
}

// --- the frame step -----------------------------------------------------------------------

void ROWDROP::update(i32 ms) {
    auto& avatars = session_.papMgAvatars_;
    const bool demo = session_.mgIsDemo();
    const bool allOut = std::all_of(std::begin(avatars), std::end(avatars),
                                    [](const GAMEPTR<ACTOR>& a) { return a->actGetProperty(MG0_PROP_OUT) == 1; });
    // The demo never ends by itself: the session ends it on its clock.
    if (!demo && session_.mgIsEventVariant() && session_.iMgTimeLeft_ < 1000) {
        // In the event variant the clock ends the game even with avatars still standing.
        session_.mgFinish();
        // Written after finishing, and only if nobody is left, to mark the game as lost.
        if (allOut) session_.iMgTimeLeft_ = MG_EVENT_LOST_MS;
        return;
    }
    if (!demo && allOut) {
        session_.mgFinish();
        // All out is a loss for the board also with exactly a second left.
        if (session_.mgIsEventVariant() && session_.iMgTimeLeft_ <= 1000) session_.iMgTimeLeft_ = MG_EVENT_LOST_MS;
        return;
    }

    // The rows move first, so a float that ends on a platform is settled before the avatars are
    // updated.
    mg0UpdateRows();

    const i32 l = mg0StripBottom();
    for (auto& avatar : avatars) {
        ACTOR* a = avatar.get();
        a->actUpdate();
        if (a->actGetY() > l) {
            // A floating avatar does not scroll with the rows; it keeps its height while they
            // pass.
            if (!(a->actGetProperty(MG0_PROP_INPUT) & MG0_INPUT_FLOAT)) a->actMoveYRaw(-session_.fxMgScrollSpeed_);
        } else {
            // Animation 27 plays first, from the character's bank, and its end leads into the real
            // fall. This is called again each frame the avatar stays up here, which mg0KnockOut
            // ignores.
            mg0KnockOut(a, 27);
        }
    }

    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        ACTOR* a = avatars[p].get();
        // Player 0 is the human, except in the demo, where the computer plays all of them. One key
        // counts per frame, with confirm first.
        if (p != 0 || demo) {
            mg0ThinkCpu(a, session_.fxMgScrollSpeed_);
        } else if (game_.inpIsPressed(KEY_CONFIRM)) {
            mg0RequestDrop(a);
        } else if (game_.inpIsPressed(KEY_LEFT)) {
            mg0RequestLeft(a);
        } else if (game_.inpIsPressed(KEY_RIGHT)) {
            mg0RequestRight(a);
        } else if (game_.inpIsPressed(KEY_0)) {
            mg0UseBoost(a);
        }
    }

    // Comes after the requests, so row numbers do not change while the computer players look at
    // the grid.
    mg0RecycleRow();
    pMg0TopStrip_->actUpdate();
    pMg0BackStrip_->actUpdate();

    if (!demo) {
        // Speeds up every frame, in proportion to the height: 320 gives 6. From 2048 to a cap of
        // 7168 that takes 854 frames. Other variants gain three quarters, here 4 after rounding
        // down, and need 1280.
        const i32 q = i32((i64(game_.iScreenH_) << 20) / 49152000);
        session_.fxMgScrollSpeed_ += game_.iMgVariant_ == MG_VARIANT_NORMAL ? q : (q * 3072) / 4096;
        session_.fxMgScrollSpeed_ = std::min(session_.fxMgScrollSpeed_, mg0SpeedCap());
    }
}

// --- drawing ------------------------------------------------------------------------------

void ROWDROP::render(CANVAS* canvas) {
    const i32 w = game_.iScreenW_;
    game_.mgClipFullScreen(canvas);
    game_.hudFillScreen(canvas, game_.iMgVariant_ == MG_VARIANT_NORMAL ? kColourNormal : kColourEvent, 0);
    const i32 topH = pMg0Bank_->sprGetStepHeight(kTopStripAnim, 0);
    // The back strip goes under the platforms and avatars and the top strip over them, so they
    // seem to pass between the two.
    drawTiled(pMg0BackStrip_.get(), canvas, pMg0Bank_->sprGetStepWidth(kBackStripAnim, 0), topH / 2, w);
    for (auto& row : papMg0Rows_)
        for (auto& platform : row) platform->actDraw(canvas);
    for (i32 p = 0; p < PLAYER_COUNT; ++p) session_.mgDrawAvatar(canvas, p);
    drawTiled(pMg0TopStrip_.get(), canvas, pMg0Bank_->sprGetStepWidth(kTopStripAnim, 0) - kStripOverlap, 0, w);
    game_.mgClipFullScreen(canvas);
    if (session_.mgIsEventVariant() && !session_.mgIsInstructionsPhase() && !session_.mgIsDemo())
        session_.mgDrawTimeBox(canvas, DRAW_TOP);
    const i32 none[3] = {-1, -1, -1};
    game_.hudDrawPlayerPanels(canvas, none);
}

// --- touch ----------------------------------------------------------------------------------

MGTOUCH ROWDROP::touchLayout() const {
    // The zones carry the left, right and confirm keys that the update reads for the human player.
    // There is none here for the boost key.
    static constexpr MGZONE kZones[] = {
        {3, MG_ZONE_LEFT, 0, 9, KEY_LEFT, 0},
        {4, MG_ZONE_RIGHT, 0, 5, KEY_RIGHT, 0},
        {5, MG_ZONE_CENTRE, 0, 13, KEY_CONFIRM, 0},
    };
    return {1, kZones};
}

bool ROWDROP::touchIconsHidden() const {
    // The avatar may be missing, so null is tested before its property is read, and the icons are
    // then hidden. They are also hidden during a boost, when steps and drops have no effect.
    const ACTOR* human = session_.papMgAvatars_[0].get();
    return session_.mgIsBoosted(0) || session_.iMgPhase_ != MG_PHASE_PLAY || !human ||
           human->actGetProperty(MG0_PROP_OUT) == 1;
}
