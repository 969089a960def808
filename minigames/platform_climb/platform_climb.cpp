// Minigame 8, platform climb: create, load, reset, free, the rows and their
// speed, the hazard, the frame step with the human's keys, the end and the
// drawing.
#include "minigames/session/session.h"
#include "minigames/platform_climb/platform_climb.h"

#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/spritebank.h"
#include "engine/strings.h"
#include "engine/sysmath.h"

#include <algorithm>

// Runs a climb in which rows of platforms scroll down and a row that leaves the bottom is laid out
// again at the top. load makes the actors for the current screen size, and reset places the rows
// before the avatars, which read their starting platforms. Each update moves the rows, gathers
// requests from keys or the computer policy, lets the avatars act on them, and flies the hazard
// last. Rows and avatars share one scroll speed, which rises to a limit and also sets how often
// the hazard comes. Avatars refer to platforms by row index, so moving the rows must shift those
// indices in the same step.
const i32 MG8_ROW_LAYOUTS[MG8_LAYOUT_COUNT][3] = {
    {-96, -1, -1}, {0, -1, -1}, {96, -1, -1}, {-128, 0, -1}, {-96, 96, -1}, {0, 128, -1}, {-128, 0, 128},
};

namespace {

constexpr i32 kBank = 27, kPicture = 26;
constexpr i32 kEventBank = 28, kEventPicture = 27;

// Animations of the minigame's bank.
constexpr i32 kAnimHazard = 3;
constexpr i32 kAnimBackground = 5;
// The one layout with all three platforms, used for the starting row and for each row of the demo.
constexpr i32 kFullLayout = 6;

constexpr i32 kClock = 45000;
constexpr i32 kHazardStartX = -20;
constexpr i32 kHazardStepX = 32;
constexpr u32 kSkyColour = 0x0064AE;
constexpr u32 kSandColour = 0xD7A44B;

} // namespace

// Raw units a step. At a height of 320 this is 1024 + 1536 = 2560, or 2.5 px.
i32 PLATFORMCLIMB::mg8StartSpeed(i32 h) { return i32((i64(h) << 20) / 327680 + 1536); }

// Added to the scroll speed each step. At a height of 320, q is 6 and the event variant gets 18432
// / 4096 = 4, about three quarters before rounding. From 2560 to the top speed of 7168 that takes
// 768 steps, or 1152 in the event.
i32 PLATFORMCLIMB::mg8SpeedGain(i32 h, bool event) {
    const i64 q = (i64(h) << 20) / 49152000;
    return i32(event ? (((q * 3072) >> 10) << 10) / 4096 : q);
}

// The division comes before the shift, so the limit is a whole number of pixels: 7 at a height of
// 320, 5 at 240.
i32 PLATFORMCLIMB::mg8TopSpeed(i32 h) { return i32((i64(7) * h / 320) << 10); }

// Callers rely on nullptr for a row outside the grid, such as the index of an avatar whose
// platform has scrolled away.
ACTOR* PLATFORMCLIMB::platform(i32 row, i32 column) const {
    if (row < 0 || row >= i32(papMg8Rows_.size()) || column < 0 || column > 2) return nullptr;
    return papMg8Rows_[size_t(row)][size_t(column)].get();
}

// An empty place in a row still has an actor with a position; animation -1 is what marks it as
// absent.
bool PLATFORMCLIMB::present(const ACTOR* platform) { return platform && platform->actGetAnimation() != -1; }

i32 PLATFORMCLIMB::halfWidthRaw(const ACTOR* platform) { return (platform->actGetFrameWidth() / 2) * 1024; }

// --- the contract --------------------------------------------------------------------

void PLATFORMCLIMB::create() {
    session_.iMgBankCount_ = 0;
    const bool event = game_.iMgVariant_ == MG_VARIANT_EVENT;
    session_.iMgBank_ = event ? kEventBank : kBank;
    session_.mgRegisterBank(session_.iMgBank_, event ? kEventPicture : kPicture);
    // Ties mg8UpdateAvatar to the avatars' kind, so that actUpdate on them runs the climbing
    // rules.
    mgRegisterKind(ACTOR_KIND_MG8_PLAYER, {mgKindUpdate<PLATFORMCLIMB, &PLATFORMCLIMB::mg8UpdateAvatar>});
}

void PLATFORMCLIMB::load() {
    const i32 w = game_.iScreenW_, h = game_.iScreenH_;
    // Layout, scrolling and drawing all use this stored size instead of the live one, so they
    // agree until reset reloads for a changed screen.
    iMg8LoadW_ = w;
    iMg8LoadH_ = h;
    // At least two rows, because mg8InitAvatar picks its first target from row 1.
    iMg8RowCount_ = std::max(2, (h + 143) / MG8_ROW_GAP + 1);
    session_.mgMakeBackImage(w, h);
    papMg8Rows_.resize(size_t(iMg8RowCount_));
    for (auto& row : papMg8Rows_)
        for (auto& p : row) p = gameNew<ACTOR>(ACTOR_KIND_PLAIN, session_.iMgBank_);
    for (i32 p = 0; p < PLAYER_COUNT; ++p)
        session_.papMgAvatars_[p] =
            gameNew<ACTOR>(ACTOR_KIND_MG8_PLAYER, game_.gamePlayerCharacterRow(p)[CHAR_BANK]);
    pMg8Hazard_ = gameNew<ACTOR>(ACTOR_KIND_PLAIN, session_.iMgBank_);
}

void PLATFORMCLIMB::free() {
    papMg8Rows_.clear();
    iMg8RowCount_ = 0;
    for (auto& p : papMg8RowSwap_) p.reset();
    pMg8Hazard_.reset();
    iMg8LoadW_ = iMg8LoadH_ = 0;
    session_.pMgBackImage_.reset();
    // The canvas belongs to the back image just released; clearing the pointer makes
    // drawBackground return early.
    session_.pMgBackCanvas_ = nullptr;
}

// Paints into the back image once per reset; render then only copies that image.
void PLATFORMCLIMB::drawBackground() {
    CANVAS* c = session_.pMgBackCanvas_;
    SPRITEBANK* b = game_.gameGetBank(session_.iMgBank_);
    if (!c) return;
    const i32 w = iMg8LoadW_, h = iMg8LoadH_;
    c->gfxSetClip(0, 0, w, h);
    const bool event = game_.iMgVariant_ == MG_VARIANT_EVENT;
    game_.hudFillRect(c, event ? kSandColour : kSkyColour, 0, 0, 0, w, h);
    if (!b) return;
    b->sSkin_ = 0;
    b->iPalette_ = 0;
    if (!event) {
        b->sprDrawStep(c, kAnimBackground, 0, w / 2, h, 0);
        return;
    }
    const i32 sw = b->sprGetStepWidth(kAnimBackground, 0), sh = b->sprGetStepHeight(kAnimBackground, 0);
    if (sw <= 0) sysDebugPrint("Platform climb: the background has no width, drawn once");
    // A step of 0 would loop for ever. Falling back to the screen width draws the picture once.
    const i32 stepX = sw > 0 ? sw : std::max(w, 1);
    for (i32 x = 0; x < w; x += stepX) {
        b->sprDrawStep(c, kAnimBackground, 0, x, 0, 0);
        b->sprDrawStep(c, kAnimBackground, 0, x, sh - 4, 0);
    }
}

void PLATFORMCLIMB::reset() {
    // Must come first: a reload can replace the actors and the stored size that everything below
    // reads.
    mgReloadForScreen(iMg8LoadW_, iMg8LoadH_);
    const i32 w = iMg8LoadW_, h = iMg8LoadH_;
    session_.iMgTimeLeft_ = kClock;
    session_.fxMgScrollSpeed_ = mg8StartSpeed(h);
    bMg8HazardActive_ = 0;
    iMg8LastLayout_ = MG8_LAYOUT_NONE;
    drawBackground();
    // The starting row is full, so each player has a platform of its own. Animation 0 also gives
    // the platforms the frame width that the avatars' edges are taken from.
    for (i32 j = 0; j < 3; ++j) {
        ACTOR* p = platform(0, j);
        p->actSetPos(w / 2 + MG8_ROW_LAYOUTS[kFullLayout][j], h / 2);
        p->actSetAnimation(0);
    }
    // Upward from row 1, since each row takes its height from the one below.
    for (i32 r = 1; r < iMg8RowCount_; ++r) mg8LayoutRow(r);
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        ACTOR* a = session_.papMgAvatars_[p].get();
        a->actSetSkin(game_.gamePlayerCharacterRow(p)[CHAR_SKIN]);
        mg8InitAvatar(a, p);
    }
    pMg8Hazard_->actSetAnimation(-1);
}

// --- rows ------------------------------------------------------------------------------

void PLATFORMCLIMB::mg8LayoutRow(i32 r) {
    i32 k = sysRandom(0, MG8_LAYOUT_COUNT - 1);
    if (session_.mgIsDemo()) k = kFullLayout;
    // Of the single platforms, -96 and 0 never follow each other.
    else if (k <= 1 && iMg8LastLayout_ <= 1 && k != iMg8LastLayout_) k = 2;
    // Stored after the swap to layout 2, so the next row is compared with what was really laid.
    iMg8LastLayout_ = k;
    const ACTOR* below = platform(r - 1, 0);
    const i32 y = (below ? below->actGetY() : iMg8LoadH_ / 2) - MG8_ROW_GAP;
    for (i32 j = 0; j < 3; ++j) {
        ACTOR* p = platform(r, j);
        const i32 offset = MG8_ROW_LAYOUTS[k][j];
        // Absent places get the row's y as well, so any column can give the height of the row.
        p->actSetPos(iMg8LoadW_ / 2 + offset, y);
        // -1 means no platform here; as an offset it would be 1 px left of the centre, so that
        // value is not free for a real platform.
        if (offset == -1) p->actSetAnimation(-1);
        else p->actSetAnimation(k <= 2 ? sysRandom(0, 2) : sysRandom(0, 1));
    }
}

// --- the hazard --------------------------------------------------------------------------

void PLATFORMCLIMB::mg8LaunchHazard() {
    // A launch due while the hazard is still in flight is dropped, so one is out at a time.
    if (bMg8HazardActive_) return;
    bMg8HazardActive_ = 1;
    pMg8Hazard_->actSetAnimation(kAnimHazard);
    pMg8Hazard_->actSetPos(kHazardStartX, session_.mgIsDemo() ? 20 : sysRandom(20, iMg8LoadH_ / 2));
}

void PLATFORMCLIMB::mg8StopHazard() {
    bMg8HazardActive_ = 0;
    pMg8Hazard_->actSetAnimation(-1);
}

void PLATFORMCLIMB::mg8FlyHazard() {
    if (!bMg8HazardActive_) return;
    ACTOR* hz = pMg8Hazard_.get();
    // Tested before the move. On a 240 px wide screen the hazard starts at -20, stands at 268
    // after nine moves and is put away on the next call.
    if (hz->actGetX() > iMg8LoadW_) {
        mg8StopHazard();
        return;
    }
    hz->actMoveX(kHazardStepX);
    hz->actUpdate();
    // hx and hw are pixels but hy is raw, matching the raw ay and ah in the test below.
    const i32 hx = hz->actGetX(), hw = hz->actGetFrameWidth(), hy = hz->actGetYRaw();
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        ACTOR* a = session_.papMgAvatars_[p].get();
        if (!a || a->bOut_ || (a->actGetProperty(MG8_PROP_INPUT) & MG8_INPUT_BOOST)) continue;
        const i32 ax = a->actGetX();
        const i64 ay = a->actGetYRaw(), ah = i64(a->actGetFrameHeight()) * 1024;
        // A hit needs the avatar's centre within the hazard's width and the hazard's y between the
        // avatar's head and feet.
        if (hx - hw / 2 < ax && ax < hx + hw / 2 && ay - ah < hy && hy < ay) mg8HitAvatar(a);
    }
}

// --- the frame step ------------------------------------------------------------------------

void PLATFORMCLIMB::readKeys(ACTOR* a) {
    // Keys 1 and 3 join a jump with a direction. The direction bit outlasts the take-off
    // animation, so the avatar steers once it is in the air.
    if (game_.inpIsHeld(KEY_1)) {
        mg8RequestJump(a);
        mg8RequestLeft(a);
    } else if (game_.inpIsHeld(KEY_3)) {
        mg8RequestJump(a);
        mg8RequestRight(a);
    } else {
        if (game_.inpIsHeld(KEY_CONFIRM) || game_.inpIsHeld(KEY_UP)) mg8RequestJump(a);
        if (game_.inpIsHeld(KEY_LEFT)) mg8RequestLeft(a);
        else if (game_.inpIsHeld(KEY_RIGHT)) mg8RequestRight(a);
    }
    // Pressed, not held, so that holding the key does not ask for a cookie on each frame.
    if (game_.inpIsPressed(KEY_0)) mg8UseBoost(a);
}

void PLATFORMCLIMB::update(i32) {
    const i32 h = iMg8LoadH_;
    auto avatar = [this](i32 p) { return session_.papMgAvatars_[p].get(); };
    if (game_.iMgVariant_ == MG_VARIANT_EVENT && session_.iMgTimeLeft_ < 1000 && !session_.mgIsResultsPhase()) {
        if (avatar(0)->bOut_ && avatar(1)->bOut_ && avatar(2)->bOut_) session_.iMgTimeLeft_ = MG_EVENT_LOST_MS;
        session_.mgFinish();
        return;
    }
    // The bottom row, 48 px below the screen, comes back at the top.
    if (platform(0, 0)->actGetY() - 48 > h) {
        const i32 last = iMg8RowCount_ - 1;
        // The row's actors are moved out and used again at the top, so no actors are made during
        // play. The last row is empty until the swap fills it, and must be filled before it is
        // laid out.
        for (i32 j = 0; j < 3; ++j) papMg8RowSwap_[size_t(j)] = std::move(papMg8Rows_[0][size_t(j)]);
        for (i32 r = 0; r < last; ++r) papMg8Rows_[size_t(r)] = std::move(papMg8Rows_[size_t(r + 1)]);
        for (i32 j = 0; j < 3; ++j) papMg8Rows_[size_t(last)][size_t(j)] = std::move(papMg8RowSwap_[size_t(j)]);
        mg8LayoutRow(last);
        // Must follow the row move before anything else reads a row index, or the avatars would
        // name the platform one row too high.
        for (i32 p = 0; p < PLAYER_COUNT; ++p) mg8ShiftRowIndex(avatar(p));
    }
    for (auto& row : papMg8Rows_)
        for (auto& p : row) {
            p->actUpdate();
            p->actMoveYRaw(session_.fxMgScrollSpeed_);
        }
    const bool results = session_.mgIsResultsPhase();
    // Requests are set before the avatars update, so they are carried out in the same step.
    if (!results)
        for (i32 p = 0; p < PLAYER_COUNT; ++p) {
            ACTOR* a = avatar(p);
            if (a->bOut_) continue;
            if (p == 0 && !session_.mgIsDemo()) readKeys(a);
            else mg8ThinkCpu(a);
        }
    i32 out = 0;
    if (!results) {
        for (i32 p = 0; p < PLAYER_COUNT; ++p) {
            ACTOR* a = avatar(p);
            // Read before this step's update, so an avatar that goes out now is counted from the
            // next step.
            if (a->bOut_) {
                ++out;
                continue;
            }
            a->actUpdate();
            // The same speed as the rows, which keeps a standing avatar with its platform.
            a->actMoveYRaw(session_.fxMgScrollSpeed_);
        }
        const i32 top = mg8TopSpeed(h), speed = session_.fxMgScrollSpeed_;
        // At a height of 320 the hazard is due every 60 frames at first, every 7 from speed 3584,
        // reached after 171 steps, and every 15 at the top speed of 7168.
        const i32 period = speed == top ? 15 : speed >= top / 2 ? 7 : 60;
        if (game_.iFrameCounter_ % period == 0) mg8LaunchHazard();
        session_.fxMgScrollSpeed_ =
            std::min(speed + mg8SpeedGain(h, game_.iMgVariant_ == MG_VARIANT_EVENT), top);
    }
    mg8FlyHazard();
    // The count stays 0 in the results phase, so the finish is not called again from here.
    if (out == 3 && !session_.mgIsDemo()) {
        session_.mgFinish();
        // All out is a loss for the board also with exactly a second left.
        if (session_.mgIsEventVariant() && session_.iMgTimeLeft_ <= 1000) session_.iMgTimeLeft_ = MG_EVENT_LOST_MS;
    }
}

// --- drawing --------------------------------------------------------------------------------

void PLATFORMCLIMB::render(CANVAS* canvas) {
    game_.mgClipFullScreen(canvas);
    if (const IMAGE* back = session_.pMgBackImage_.get()) canvas->gfxDrawImage(back, 0, 0, DRAW_TOP | DRAW_LEFT);
    for (auto& row : papMg8Rows_)
        for (auto& p : row) p->actDraw(canvas);
    // Drawn from player 2 down to 0, so the human's avatar lies over the others.
    for (i32 p = 2; p >= 0; --p) {
        const ACTOR* a = session_.papMgAvatars_[p].get();
        if (a && !a->bOut_) session_.mgDrawAvatar(canvas, p);
    }
    if (pMg8Hazard_) pMg8Hazard_->actDraw(canvas);
    game_.mgClipFullScreen(canvas);
    if (game_.iMgVariant_ == MG_VARIANT_EVENT && !session_.mgIsResultsPhase() && !session_.mgIsInstructionsPhase() &&
        !session_.mgIsDemo())
        session_.mgDrawTimeBox(canvas, DRAW_TOP);
    const i32 none[3] = {-1, -1, -1};
    game_.hudDrawPlayerPanels(canvas, none);
}
