// The pad race's course, players, launches, flights, landings, finishing
// and drawing.
#include "minigames/session/session.h"
#include "minigames/pad_race/pad_race.h"
#include "minigames/session/helpers.h"

#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/spritebank.h"
#include "engine/strings.h"
#include "engine/sysmath.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Pads on each floor from the top down. The table below holds the running sums of this one (0, 1,
// 1 + 2 = 3, 3 + 3 = 6 and so on, 14 pads in all), so a change here must be carried over there.
constexpr i32 kPadsPerFloor[MG9_FLOORS] = {1, 2, 3, 3, 2, 3};
constexpr i32 kFirstPad[MG9_FLOORS] = {0, 1, 3, 6, 9, 11};
// The smallest pad that keeps a walker of 16 px a frame inside its window
// is two pixels: the walk's last step is cut to the distance left.
constexpr i32 kMinPadW = 2;


// Width and height of step 0 of an animation, 0 when the bank lacks it.
i32 stepW(const SPRITEBANK* bank, i32 anim) { return bank ? bank->sprGetStepWidth(anim, 0) : 0; }
i32 stepH(const SPRITEBANK* bank, i32 anim) { return bank ? bank->sprGetStepHeight(anim, 0) : 0; }

// Replaces a size that is too small, such as the 0 of a missing bank or animation, and reports it,
// so the layout and the pad tests go on with usable numbers.
i32 atLeast(i32 value, i32 least, const char* what) {
    if (value >= least) return value;
    sysDebugPrint("Pad race: %s is %d, using %d", what, value, least);
    return least;
}

} // namespace

// --- helpers -----------------------------------------------------------------------------

i32 PADRACE::mg9PadProp(i32 pad, i32 i) const {
    // A pad number out of range gives -1, the same value as a property not yet set.
    return pad >= 0 && pad < MG9_PADS ? mgProp(mg9Pad(pad), i) : -1;
}

i32 PADRACE::mg9PadX(i32 pad) const {
    const ACTOR* a = pad >= 0 && pad < MG9_PADS ? mg9Pad(pad) : nullptr;
    return a ? a->actGetX() : 0;
}

// Counts only players in the finished state; one still flying to the top floor is not included.
i32 PADRACE::mg9FinishedCount() const {
    i32 n = 0;
    for (i32 p = 0; p < PLAYER_COUNT; ++p)
        if (const ACTOR* a = mg9Avatar(p); a && a->actGetState() == MG9_STATE_FINISHED) ++n;
    return n;
}

// Gives the floor at or next below a height, as y grows downwards. With floors at 100, 140, 180,
// 220, 260 and 300, y = 170 gives floor 2 and y = 50 gives floor 0; y = 301 is under the lowest
// floor and gives -1.
i32 PADRACE::mg9FloorAt(i32 y) const {
    i32 floor = -1;
    for (i32 f = MG9_FLOORS - 1; f >= 0 && paMg9FloorY_[size_t(f)] >= y; --f) floor = f;
    return floor;
}

// --- the contract ---------------------------------------------------------------------------

void PADRACE::create() {
    session_.mgRegisterBank(MG9_BANK, MG9_PICTURE);
    // Both avatar kinds share mg9OnStateChange, so a state change sets speeds and animations alike
    // for the human and the computer players.
    for (i32 kind : {ACTOR_KIND_MG9_HUMAN, ACTOR_KIND_MG9_CPU})
        mgRegisterKind(kind, {nullptr, nullptr, mgKindState<PADRACE, &PADRACE::mg9OnStateChange>});
}

// Creates the actors and copies the pad tables, but gives nothing a place or properties; reset
// does that and must run before the first update.
void PADRACE::load() {
    iMg9BackW_ = game_.iScreenW_;
    iMg9BackH_ = game_.iScreenH_;
    session_.mgMakeBackImage(iMg9BackW_, iMg9BackH_);
    for (i32 p = 0; p < PLAYER_COUNT; ++p)
        session_.papMgAvatars_[p] = p == 0 ? gameNew<ACTOR>(ACTOR_KIND_MG9_HUMAN, BANK_MG_CHARS) : gameNew<ACTOR>(ACTOR_KIND_MG9_CPU, BANK_MG_CHARS_OTHERS);
    pMg9BoostMarker_ = gameNew<ACTOR>(ACTOR_KIND_EFFECT, MG_GLOW_BANK);
    for (auto& strip : papMg9Floors_) strip = gameNew<ACTOR>(ACTOR_KIND_MG9_FLOOR, MG9_BANK);
    for (auto& pad : papMg9Pads_) pad = gameNew<ACTOR>(ACTOR_KIND_MG9_PAD, MG9_BANK);
    for (i32 f = 0; f < MG9_FLOORS; ++f) {
        paMg9PadsPerFloor_[size_t(f)] = kPadsPerFloor[f];
        paMg9FirstPad_[size_t(f)] = kFirstPad[f];
        paMg9FloorIds_[size_t(f)] = f;
    }
    iMg9PadCount_ = MG9_PADS;
    iMg9FloorCount_ = MG9_FLOORS;
}

// Takes the sizes from step 0 of the animations. It runs before mg9LayoutCourse, which spaces
// floors, strips and avatars by them.
void PADRACE::mg9MeasureSizes() {
    const SPRITEBANK* bank = game_.gameGetBank(MG9_BANK);
    iMg9FloorUnitW_ = atLeast(stepW(bank, MG9_ANIM_FLOOR_UNIT), 1, "the floor unit's width");
    iMg9FloorH_ = atLeast(stepH(bank, MG9_ANIM_FLOOR_UNIT), 1, "the floor's height");
    iMg9FloorGap_ = 0;
    iMg9PadW_ = atLeast(stepW(bank, MG9_ANIM_PAD_SIZE), kMinPadW, "the pad's width");
    iMg9PadH_ = atLeast(stepH(bank, MG9_ANIM_PAD_SIZE), 1, "the pad's height");
    iMg9AvatarW_ = atLeast(stepW(game_.gameGetBank(BANK_MG_CHARS), MG9_ANIM_IDLE), 1, "the avatar's width");
}

// Prepares a new race in a fixed order: properties are allocated before the layout writes to them,
// sizes are measured before the layout uses them, and the background is painted last because it
// draws the strips where the layout put them.
void PADRACE::reset() {
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        ACTOR* a = mg9Avatar(p);
        if (!a) continue;
        if (p > 0) a->actSetSkin(game_.gamePlayerCharacterRow(p)[CHAR_SKIN]);
        a->actAllocProperties(MG9_PROPS);
    }
    mg9MeasureSizes();
    mg9LayoutCourse();
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        ACTOR* a = mg9Avatar(p);
        if (!a) continue;
        if (p > 0) {
            a->actSetProperty(MG9_PROP_ROUTE_POS, 0);
            a->actSetProperty(MG9_PROP_LAST_PAD, -1);
        }
        // With no pad noted, mg9Launch refuses until mg9UpdatePads has found the avatar standing
        // on one.
        a->actSetProperty(MG9_PROP_PAD, -1);
        a->actSetProperty(MG9_PROP_HOLD, 0);
        a->actSetState(MG9_STATE_IDLE);
        a->actSetAnimation(MG9_ANIM_IDLE);
        // Clears the target of an earlier race; a target left at the top floor would make update
        // count this player as decided.
        a->actSetProperty(MG9_PROP_TARGET_FLOOR, MG9_NO_FLOOR);
        a->actClearUserFlags();
    }
    iMg9TopLaunches_ = 0;
    paMg9FinishOrder_ = {-1, -1, -1};
    mg9SortDrawOrder();
    mg9DrawBackground();
}

void PADRACE::free() {
    session_.pMgBackImage_.reset();
    // The canvas pointer is dropped together with the image, and mg9DrawBackground returns early
    // when it is null.
    session_.pMgBackCanvas_ = nullptr;
    for (auto& pad : papMg9Pads_) pad.reset();
    for (auto& strip : papMg9Floors_) strip.reset();
    pMg9BoostMarker_.reset();
    for (auto& list : papMg9LandingLists_) list.clear();
    for (auto& route : papMg9Routes_) route.clear();
    paMg9RouteLen_ = {};
    paMg9LandingCounts_ = {};
}

// --- the course -------------------------------------------------------------------------------

void PADRACE::mg9LayoutCourse() {
    const i32 w = iMg9BackW_, h = iMg9BackH_;
    const i32 s = iMg9FloorH_ + iMg9FloorGap_;
    for (i32 f = 0; f < MG9_FLOORS; ++f) {
        // Floors stack upwards from the ground line. With a height of 320, a ground of 30 and a
        // spacing of 40, floor 5 lies at 290, floor 4 at 250 and floor 0 at 90.
        paMg9FloorY_[size_t(f)] = h - MG9_GROUND_H - (MG9_BOTTOM_FLOOR - f) * s;
        if (f < MG9_STRIPS) {
            // Strips widen downwards, from 3 units on floor 0 by one unit a floor, and are
            // centred. With a unit of 20 on a screen 240 wide, floor 0 is 60 wide and starts at
            // 90. The same count selects the strip's animation.
            const i32 c = f + 3;
            paMg9FloorLeft_[size_t(f)] = w / 2 - (c * iMg9FloorUnitW_) / 2;
            paMg9FloorWidth_[size_t(f)] = c * iMg9FloorUnitW_;
            if (ACTOR* strip = papMg9Floors_[size_t(f)].get()) {
                strip->actSetAnimation(MG9_ANIM_STRIP_BASE + c);
                strip->actSetPos(paMg9FloorLeft_[size_t(f)], paMg9FloorY_[size_t(f)]);
            }
        } else {
            paMg9FloorLeft_[size_t(f)] = 0;
            paMg9FloorWidth_[size_t(f)] = w;
        }
    }
    for (i32 f = 0; f < MG9_FLOORS; ++f) {
        const i32 n = paMg9PadsPerFloor_[size_t(f)];
        for (i32 i = 0; i < n; ++i) {
            ACTOR* pad = mg9Pad(paMg9FirstPad_[size_t(f)] + i);
            if (!pad) continue;
            // Spreads the pads evenly with a gap at both ends: three pads on a strip 100 wide
            // stand 25, 50 and 75 from its left edge.
            pad->actSetPos(paMg9FloorLeft_[size_t(f)] + (paMg9FloorWidth_[size_t(f)] * (i + 1)) / (n + 1),
                           paMg9FloorY_[size_t(f)]);
            pad->actAllocProperties(MG9_PAD_PROPS);
            pad->actSetProperty(MG9_PAD_FLOOR, f);
            pad->actSetProperty(MG9_PAD_LAND_X, -1);
            pad->actSetProperty(MG9_PAD_LAND_FLOOR, -1);
            pad->actSetProperty(MG9_PAD_LINK, -1);
            pad->actSetProperty(MG9_PAD_STATE, MG9_PAD_IDLE);
        }
    }
    if (ACTOR* goal = mg9Pad(0)) goal->actSetAnimation(MG9_ANIM_GOAL);
    mg9BuildCourseNetwork();
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        ACTOR* a = mg9Avatar(p);
        if (!a) continue;
        // The human starts at the middle and the others at the first and third quarter: 120, 60
        // and 180 on a width of 240, each moved right by half an avatar.
        constexpr i32 kQuarter[3] = {2, 1, 3};
        a->actSetAnimation(MG9_ANIM_IDLE);
        a->actSetProperty(MG9_PROP_FLOOR, MG9_BOTTOM_FLOOR);
        a->actSetPos((w / 4) * kQuarter[p] + iMg9AvatarW_ / 2, paMg9FloorY_[MG9_BOTTOM_FLOOR]);
    }
    if (pMg9BoostMarker_) {
        pMg9BoostMarker_->actSetAnimation(0);
        pMg9BoostMarker_->actSetPos(mg9PadX(MG9_SPECIAL_PAD), paMg9FloorY_[2] - iMg9PadH_ / 2);
    }
}

// Paints the parts that do not move into the back image once, from back to front; render then
// copies that image in each frame.
void PADRACE::mg9DrawBackground() {
    CANVAS* canvas = session_.pMgBackCanvas_;
    if (!canvas) return;
    game_.hudFillScreen(canvas, MG9_SKY, 0);
    if (SPRITEBANK* bank = game_.gameGetBank(MG9_BANK))
        bank->sprDrawStep(canvas, MG9_ANIM_BACKDROP, 0, iMg9BackW_ / 2, iMg9BackH_, 0);
    game_.hudFillRect(canvas, MG9_GROUND, 0, 0, iMg9BackH_ - MG9_GROUND_H, iMg9BackW_, MG9_GROUND_H);
    for (auto& strip : papMg9Floors_)
        if (strip) strip->actDraw(canvas);
}

// Maps a pad's state to its animation number. The offset o counts only while launching, and not
// for an upward pad, which has a single launch animation. A pad facing right with o = 2 gives 11,
// one facing left gives 3.
i32 PADRACE::mg9PadAnim(i32 pad, i32 state, i32 o) const {
    if (pad == 0) return MG9_ANIM_GOAL;
    if (pad == MG9_SPECIAL_PAD) return state == MG9_PAD_IDLE ? 13 : state == MG9_PAD_OCCUPIED ? 14 : 14 + o;
    switch (mg9PadProp(pad, MG9_PAD_DIR)) {
    case MG9_DIR_UP: return state == MG9_PAD_IDLE ? 5 : state == MG9_PAD_OCCUPIED ? 6 : 7;
    case MG9_DIR_RIGHT: return state == MG9_PAD_IDLE ? 8 : state == MG9_PAD_OCCUPIED ? 9 : 9 + o;
    default: return state == MG9_PAD_IDLE ? 0 : state == MG9_PAD_OCCUPIED ? 1 : 1 + o;
    }
}

// --- players ------------------------------------------------------------------------------------

void PADRACE::mg9OnStateChange(ACTOR* a, i32 state) {
    switch (state) {
    case MG9_STATE_IDLE: a->actSetAnimation(MG9_ANIM_IDLE); break;
    case MG9_STATE_WALK: a->actSetProperty(MG9_PROP_VX, MG9_WALK_SPEED); break;
    case MG9_STATE_FLY: {
        // Negative for a flight upwards, since floors are numbered from the top. Target, floor and
        // position must all be set before the fly state is entered, as the whole flight is
        // computed here.
        const i32 d = mgProp(a, MG9_PROP_TARGET_FLOOR) - mgProp(a, MG9_PROP_FLOOR);
        const i64 s = iMg9FloorH_ + iMg9FloorGap_;
        const i64 hgt = std::abs(d) * s + iMg9FloorH_ / 2;
        i64 n = 5 * std::abs(d) + 5;
        // Start speed and gravity for an arc that peaks at hgt after about n frames. Two floors up
        // with spacing and floor height 40: hgt = 100, n = 15, v = 204800 / 15 = 13653 and g =
        // 13653 / 14 = 975.
        i64 v = (2 * hgt * 1024) / n;
        i64 g = v / (n - 1);
        // A flight down is a steady drop without gravity. One floor with the same sizes: hgt = 60,
        // n = 10 / 2 = 5, so it falls 12 pixels a frame.
        if (d > 0) {
            g = 0;
            n /= 2;
            v = -(hgt * 1024) / n;
        } else {
            // Ten more frames for the descent after the peak, so the sideways speed is spread over
            // the whole arc and not only the rise.
            n += 10;
        }
        const i64 vx = (i64(mgProp(a, MG9_PROP_TARGET_X)) - a->actGetX()) * 1024 / n;
        a->actSetProperty(MG9_PROP_VX, i32(vx));
        a->actSetProperty(MG9_PROP_VY, i32(-v));
        a->actSetProperty(MG9_PROP_GRAVITY, i32(g));
        a->actSetAnimation(MG9_ANIM_FLIGHT);
        break;
    }
    case MG9_STATE_FALL: a->actSetProperty(MG9_PROP_VY, MG9_FALL_SPEED); break;
    default: break;
    }
}

void PADRACE::mg9HumanControl() {
    if (session_.mgIsDemo()) {
        mg9DemoControl();
        return;
    }
    ACTOR* a = mg9Avatar(0);
    if (!a) return;
    const i32 state = a->actGetState();
    // Finishing is tested before the keys, so a player who has landed on the top floor cannot walk
    // or launch again.
    if (state == MG9_STATE_IDLE && mgProp(a, MG9_PROP_FLOOR) == MG9_TOP_FLOOR) {
        mg9FinishPlayer(0);
        return;
    }
    // The direction flags are rebuilt from the held keys in each frame; with both held, left wins.
    // Without a key a walking avatar goes back to idle.
    a->actClearUserFlags();
    if (state == MG9_STATE_IDLE || state == MG9_STATE_WALK) {
        if (game_.inpIsHeld(KEY_LEFT)) a->actAddUserFlags(ACTOR_UFLAG_MG9_LEFT);
        else if (game_.inpIsHeld(KEY_RIGHT)) a->actAddUserFlags(ACTOR_UFLAG_MG9_RIGHT);
        if (game_.inpIsPressed(KEY_0)) session_.mgUsePCookie(0);
        if (a->iUserFlags_) {
            a->actSetState(MG9_STATE_WALK);
            a->actSetAnimation(a->actHasUserFlags(ACTOR_UFLAG_MG9_LEFT) ? MG9_ANIM_WALK_LEFT : MG9_ANIM_WALK_RIGHT);
        } else if (state == MG9_STATE_WALK) {
            a->actSetState(MG9_STATE_IDLE);
        }
    }
    // Needs no state test: mg9UpdatePads leaves flying and falling avatars without a pad, and
    // mg9Launch refuses those.
    if (game_.inpIsPressed(KEY_CONFIRM)) mg9Launch(0);
}

// Starts a flight from the pad under player p and returns true, or changes nothing and returns
// false when there is no pad, or the pad is still launching or cooling down. It only sets the
// flight up; update holds the avatar back first.
bool PADRACE::mg9Launch(i32 p) {
    ACTOR* a = mg9Avatar(p);
    const i32 k = mgProp(a, MG9_PROP_PAD);
    ACTOR* pad = k > 0 && k < MG9_PADS ? mg9Pad(k) : nullptr;
    if (!a || !pad || mgProp(pad, MG9_PAD_STATE) == MG9_PAD_LAUNCHING || mgProp(pad, MG9_PAD_COOLDOWN) != 0) return false;
    const i32 w = iMg9BackW_;
    i32 tf = mgProp(pad, MG9_PAD_LAND_FLOOR), tx = mgProp(pad, MG9_PAD_LAND_X);
    if (k == MG9_SPECIAL_PAD) {
        // A boost is spent here and guarantees slot 0, the top floor. Without one, each of the
        // three places can be drawn, slot 0 included.
        i32 choice = 0;
        if (session_.mgIsBoosted(p)) session_.mgClearBoost(p);
        else choice = sysRandom(0, 2);
        iMg9SpecialChoice_ = choice;
        tf = paMg9SpecialFloors_[size_t(choice)];
        tx = paMg9SpecialX_[size_t(choice)];
    }
    if (tf == MG9_TOP_FLOOR) {
        // The finishers stand side by side, in the order of their launches;
        // a player goes into that order once.
        auto* end = paMg9FinishOrder_.begin() + iMg9TopLaunches_;
        if (std::find(paMg9FinishOrder_.begin(), end, p) == end && iMg9TopLaunches_ < 3) {
            // Places around the middle, one pad width apart: with a screen of 240 and pads of 40,
            // the first three launches aim at 80, 120 and 160.
            tx = (w - 2 * iMg9PadW_) / 2 + iMg9TopLaunches_ * iMg9PadW_;
            paMg9FinishOrder_[size_t(iMg9TopLaunches_)] = p;
            ++iMg9TopLaunches_;
        } else {
            tx = w / 2;
        }
    }
    a->actSetProperty(MG9_PROP_TARGET_X, tx);
    a->actSetProperty(MG9_PROP_TARGET_FLOOR, tf);
    a->actSetProperty(MG9_PROP_HOLD, MG9_LAUNCH_HOLD);
    pad->actSetProperty(MG9_PAD_USER, p);
    pad->actSetProperty(MG9_PAD_STATE, MG9_PAD_LAUNCHING);
    pad->actSetProperty(MG9_PAD_COOLDOWN, MG9_COOLDOWN);
    const i32 pf = mgProp(pad, MG9_PAD_FLOOR), px = pad->actGetX();
    // A target less than two avatar widths away to the side counts as straight up when choosing
    // the launch animation.
    const bool near = std::abs(px - tx) < 2 * iMg9AvatarW_;
    // o selects the launch animation; gx and gy say to which side of the pad the avatar is moved,
    // by half the pad's size. With a pad of 40 by 20, gx = 1 and gy = -1 put it 20 to the right
    // and 10 up.
    i32 o = 2, gx = 0, gy = 0;
    if (k == MG9_SPECIAL_PAD) {
        if (tf > pf) {
            o = px < tx ? 5 : 1;
            gx = px < tx ? 1 : -1;
            gy = 1;
        } else {
            o = near ? 3 : px < tx ? 4 : 2;
            gx = near ? 0 : px < tx ? 1 : -1;
            gy = -1;
        }
    } else if (mgProp(pad, MG9_PAD_DIR) == MG9_DIR_UP) {
        gy = -1;
    } else {
        o = tf > pf ? 1 : tf < pf ? (near ? 3 : 2) : 2;
        gy = tf > pf ? 1 : tf < pf ? -1 : 0;
        gx = mgProp(pad, MG9_PAD_DIR) == MG9_DIR_LEFT ? -1 : 1;
    }
    pad->actSetAnimation(mg9PadAnim(k, MG9_PAD_LAUNCHING, o));
    a->actSetPos(px + (gx * iMg9PadW_) / 2, pad->actGetY() + (gy * iMg9PadH_) / 2);
    // Comes last, because the handler of the fly state reads the target and the new position to
    // work out the speeds.
    a->actSetState(MG9_STATE_FLY);
    return true;
}

// Turns a flight that went past its target into a fall. If it aimed at the top floor, the player
// also loses the place taken at launch and those behind move up: {2, 0, -1} without player 2
// becomes {0, -1, -1}.
void PADRACE::mg9MissFlight(ACTOR* a, i32 p) {
    if (mgProp(a, MG9_PROP_TARGET_FLOOR) == MG9_TOP_FLOOR) {
        auto* end = paMg9FinishOrder_.begin() + iMg9TopLaunches_;
        auto* at = std::find(paMg9FinishOrder_.begin(), end, p);
        if (at != end) {
            std::copy(at + 1, end, at);
            --iMg9TopLaunches_;
            paMg9FinishOrder_[size_t(iMg9TopLaunches_)] = -1;
        }
    }
    // Without a target, update no longer counts this player as on the way to the top.
    a->actSetProperty(MG9_PROP_TARGET_FLOOR, MG9_NO_FLOOR);
    a->actSetState(MG9_STATE_FALL);
}

// Moves one avatar by a frame according to its state, then updates its floor. The floor tests
// inside the switch therefore work with the floor found after the previous move.
void PADRACE::mg9MovePlayer(ACTOR* a) {
    const i32 wRaw = iMg9BackW_ * 1024;
    switch (a->actGetState()) {
    case MG9_STATE_WALK: {
        const i32 v = mgProp(a, MG9_PROP_VX);
        if (a->actHasUserFlags(ACTOR_UFLAG_MG9_LEFT)) a->actMoveXRaw(-v);
        else if (a->actHasUserFlags(ACTOR_UFLAG_MG9_RIGHT)) a->actMoveXRaw(v);
        a->actSetXRaw(std::clamp(a->actGetXRaw(), 0, wRaw));
        // Walking past the end of a strip leaves no floor underfoot, so the avatar falls.
        if (!mg9CheckFloor(a)) a->actSetState(MG9_STATE_FALL);
        break;
    }
    case MG9_STATE_FLY:
        // Only the target floor can stop a flight, so an avatar passes through the floors between.
        // The test comes before the move, so a landed avatar is not carried on.
        if (mgProp(a, MG9_PROP_FLOOR) == mgProp(a, MG9_PROP_TARGET_FLOOR) && mg9CheckFloor(a)) break;
        a->actMoveRaw(mgProp(a, MG9_PROP_VX), mgProp(a, MG9_PROP_VY));
        a->actSetXRaw(std::clamp(a->actGetXRaw(), 0, wRaw));
        a->actAddProperty(MG9_PROP_VY, mgProp(a, MG9_PROP_GRAVITY));
        break;
    case MG9_STATE_FALL:
        if (!mg9CheckFloor(a)) a->actMoveYRaw(mgProp(a, MG9_PROP_VY));
        break;
    default: break;
    }
    a->actSetProperty(MG9_PROP_FLOOR, mg9FloorAt(a->actGetY()));
    const i32 p = a == mg9Avatar(0) ? 0 : a == mg9Avatar(1) ? 1 : 2;
    const i32 floor = mgProp(a, MG9_PROP_FLOOR);
    // A flight is missed once it no longer rises and is already below its target floor, or below
    // all floors. While it still rises, being under the target is normal.
    if (a->actGetState() == MG9_STATE_FLY && mgProp(a, MG9_PROP_VY) >= 0 &&
        (floor < 0 || floor > mgProp(a, MG9_PROP_TARGET_FLOOR)))
        mg9MissFlight(a, p);
    // A fall past the lowest floor is caught and put back on it, so the floor property is valid
    // again for the controls.
    if (floor < 0) mg9Land(a, MG9_BOTTOM_FLOOR);
}

// Tells whether the avatar has floor underfoot, and lands it if it has just come down onto one.
// Positions beyond the strip's ends are refused.
bool PADRACE::mg9CheckFloor(ACTOR* a) {
    const i32 f = mgProp(a, MG9_PROP_FLOOR);
    if (f < 0 || f >= MG9_FLOORS) return false;
    const i32 x = a->actGetX(), y = a->actGetY(), fy = paMg9FloorY_[size_t(f)];
    const i32 left = paMg9FloorLeft_[size_t(f)];
    if (x < left || x > left + paMg9FloorWidth_[size_t(f)]) return false;
    const i32 state = a->actGetState();
    if (y == fy && (state == MG9_STATE_IDLE || state == MG9_STATE_WALK)) return true;
    const i32 vy = mgProp(a, MG9_PROP_VY);
    // Lands when the floor is within one frame's movement, so a fast avatar does not jump over it:
    // at a speed of 12288, or 12 pixels, a floor 10 pixels away is reached and one 15 away is not.
    // A rising avatar does not land.
    if (vy >= 0 && std::abs(fy - y) <= (vy >> 10)) {
        mg9Land(a, f);
        return true;
    }
    return false;
}

void PADRACE::mg9Land(ACTOR* a, i32 floor) {
    a->actSetY(paMg9FloorY_[size_t(floor)]);
    a->actSetProperty(MG9_PROP_FLOOR, floor);
    // Tested before the state changes to idle, so the sound belongs to flights that reach their
    // target and not to falls. The target floor is kept, and a player on the top floor goes on
    // counting as decided.
    if (a->actGetState() == MG9_STATE_FLY) game_.sndPlay(MG9_SOUND_LAND, SOUND_ONCE);
    a->actSetState(MG9_STATE_IDLE);
}

// Works out afresh who stands on which pad and advances the pads' states. The controls of the next
// frame rely on the pad noted here.
void PADRACE::mg9UpdatePads() {
    for (i32 p = 0; p < PLAYER_COUNT; ++p)
        if (ACTOR* a = mg9Avatar(p)) a->actSetProperty(MG9_PROP_PAD, -1);
    const i32 half = iMg9PadW_ / 2;
    for (i32 k = 1; k < MG9_PADS; ++k) {
        ACTOR* pad = mg9Pad(k);
        if (!pad) continue;
        if (mgProp(pad, MG9_PAD_COOLDOWN) > 0) pad->actAddProperty(MG9_PAD_COOLDOWN, -1);
        pad->actSetProperty(MG9_PAD_USER, -1);
        const i32 state = mgProp(pad, MG9_PAD_STATE);
        // Two players may share a pad: each has it noted as their own, while the pad keeps only
        // the last one as its user.
        for (i32 p = 0; p < PLAYER_COUNT; ++p) {
            ACTOR* a = mg9Avatar(p);
            if (!a || a->actGetState() == MG9_STATE_FLY || a->actGetState() == MG9_STATE_FALL) continue;
            if (mgProp(a, MG9_PROP_FLOOR) != mgProp(pad, MG9_PAD_FLOOR) || std::abs(a->actGetX() - pad->actGetX()) >= half)
                continue;
            a->actSetProperty(MG9_PROP_PAD, k);
            pad->actSetProperty(MG9_PAD_USER, p);
        }
        const bool used = mgProp(pad, MG9_PAD_USER) >= 0;
        // A launching pad is left alone until its animation ends, even with someone on it. It then
        // turns idle, and occupied one frame later if a player is still there.
        if (used && state != MG9_PAD_LAUNCHING) {
            pad->actSetProperty(MG9_PAD_STATE, MG9_PAD_OCCUPIED);
            pad->actSetAnimation(mg9PadAnim(k, MG9_PAD_OCCUPIED, 0));
        } else if ((state == MG9_PAD_OCCUPIED && !used) || (state == MG9_PAD_LAUNCHING && mgAnimationDone(pad))) {
            pad->actSetProperty(MG9_PAD_STATE, MG9_PAD_IDLE);
            pad->actSetAnimation(mg9PadAnim(k, MG9_PAD_IDLE, 0));
        }
    }
    if (pMg9BoostMarker_) pMg9BoostMarker_->actUpdate();
}

void PADRACE::mg9FinishPlayer(i32 p) {
    if (ACTOR* a = mg9Avatar(p)) a->actSetState(MG9_STATE_FINISHED);
    session_.mgPlaceFirst(p);
    const ACTOR* human = mg9Avatar(0);
    // Two finishers without the human mean both computer players are home, so the race ends
    // without waiting for the human. The test for -1 keeps a running end delay from being started
    // again.
    if (mg9FinishedCount() == 2 && human && human->actGetState() != MG9_STATE_FINISHED && session_.iMgEndDelay_ == -1) {
        session_.mgPlaceFirst(0);
        session_.mgStartEndDelay();
    }
}

// Fills the draw order from the last slot, which is drawn on top: flying players first, then the
// lowest number left. With only player 1 in the air the order is 2, 0, 1, so the human covers a
// standing computer player.
void PADRACE::mg9SortDrawOrder() {
    bool taken[3] = {};
    for (i32 slot = 2; slot >= 0; --slot) {
        i32 pick = -1;
        for (i32 p = 0; p < PLAYER_COUNT; ++p) {
            if (taken[p]) continue;
            const ACTOR* a = mg9Avatar(p);
            if (a && a->actGetState() == MG9_STATE_FLY) pick = p;
        }
        if (pick < 0)
            for (i32 p = 2; p >= 0; --p)
                if (!taken[p]) pick = p;
        taken[pick] = true;
        session_.paMgDrawOrder_[slot] = pick;
    }
}

// --- the frame ----------------------------------------------------------------------------------

void PADRACE::update(i32) {
    // Counts players who have finished or are heading for the top floor, so the outcome is marked
    // as decided at the launch and not at the landing.
    i32 decided = 0;
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        const ACTOR* a = mg9Avatar(p);
        if (a && (a->actGetState() == MG9_STATE_FINISHED || mgProp(a, MG9_PROP_TARGET_FLOOR) == MG9_TOP_FLOOR)) ++decided;
    }
    if (decided == 1) session_.bMgDecided_ = 1;
    // The demo never finishes: it hands over to the instructions on its clock.
    if (mg9FinishedCount() == 3 && session_.iMgEndDelay_ == -1 && !session_.mgIsDemo()) {
        // The ranking follows the order of the launches to the top floor, as kept by mg9Launch and
        // mg9MissFlight, not the order of arrival.
        session_.mgFinishRanked(paMg9FinishOrder_[0], paMg9FinishOrder_[1], paMg9FinishOrder_[2]);
        return;
    }
    if (session_.mgIsResultsPhase()) return;
    for (i32 k = 0; k < MG9_PADS; ++k)
        if (ACTOR* pad = mg9Pad(k)) pad->actUpdate();
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        ACTOR* a = mg9Avatar(p);
        if (!a) continue;
        // During the hold the avatar neither moves nor takes control, although it is already in
        // the fly state. With a hold of 3, the third frame plays the sound and the flight moves
        // from the fourth.
        if (mgProp(a, MG9_PROP_HOLD) > 0) {
            a->actAddProperty(MG9_PROP_HOLD, -1);
            if (mgProp(a, MG9_PROP_HOLD) == 0) {
                game_.sndPlay(MG9_SOUND_LAUNCH, SOUND_ONCE);
                session_.mgVibrate(p, 450);
            }
            continue;
        }
        a->actUpdate();
        // Moves before the controls run, so a player who lands in this frame can act in the same
        // frame.
        mg9MovePlayer(a);
        if (p == 0) mg9HumanControl();
        else mg9CpuControl(p);
    }
    // Runs after all players have moved, so the pads see their final positions; the draw order
    // comes last to take in launches made in this frame.
    mg9UpdatePads();
    mg9SortDrawOrder();
}

void PADRACE::mg9DrawPads(CANVAS* canvas) {
    // Two passes draw the launching pads over the resting ones, so a launch animation is not
    // covered by a neighbour.
    for (bool launching : {false, true})
        for (i32 k = 0; k < MG9_PADS; ++k)
            if (ACTOR* pad = mg9Pad(k); pad && (mgProp(pad, MG9_PAD_STATE) == MG9_PAD_LAUNCHING) == launching)
                pad->actDraw(canvas);
    if (session_.mgIsBoosted(0) && pMg9BoostMarker_) pMg9BoostMarker_->actDraw(canvas);
}

void PADRACE::render(CANVAS* canvas) {
    if (session_.pMgBackImage_) canvas->gfxDrawImage(session_.pMgBackImage_.get(), 0, 0, DRAW_TOP | DRAW_LEFT);
    mg9DrawPads(canvas);
    if (session_.mgIsResultsPhase()) return;
    if (!session_.mgIsAchievementsPhase())
        for (i32 p : session_.paMgDrawOrder_)
            if (mgProp(mg9Avatar(p), MG9_PROP_HOLD) == 0) session_.mgDrawAvatar(canvas, p);
    const i32 none[3] = {-1, -1, -1};
    game_.hudDrawPlayerPanels(canvas, none);
}
