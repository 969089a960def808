// Minigame 0's avatars: standing, stepping, tilting, dropping, floating on a
// boost, the knock-out, and the computer players' policy. Floats and tilts
// are timed with the system tick count in the avatar's timestamp.
#include "minigames/session/session.h"
#include "minigames/row_drop/row_drop.h"
#include "minigames/session/helpers.h"

#include "engine/spritebank.h"
#include "engine/sysmath.h"
#include "platform/platform.h"

namespace {

// Moves each avatar through its states: standing, dropping to the next row, floating on a boost,
// falling and out. Keys and computer players only set request bits in the input property;
// mg0UpdateAvatar later acts on them and clears them, so a request lasts for one update. The float
// flag sits in the same property and has to outlive that clearing, which is why floating is
// handled before it. Floating and teetering share one timestamp. A knock-out can take two stages,
// a first animation and then the fall, and only the end of the fall puts the avatar out.
constexpr i32 kFallAnim = 7;
constexpr i32 kStandAnim = 1, kTeeterLeft = 27, kTeeterRight = 28, kFloatAnim = 46;
constexpr i32 kDropAnim = 54, kDropEndAnim = 55, kLandAnim = 56;
constexpr i32 kTiltLeft = 2, kTiltRight = 3;
constexpr i32 kIdle[2] = {0, 8};
constexpr i32 kBump[2] = {1, 9};
// This limits the steering part of a float. Afterwards the avatar stays up until mg0UpdateRows
// finds a plain platform passing it.
constexpr u32 kFloatMs = 5000;
// A teeter that lasts longer than this becomes a fall.
constexpr u32 kTiltMs = 1000;
constexpr i32 kSoundDrop = 0x4013;
constexpr i32 kSoundOut = 0x4022;

bool isSpecial(const ACTOR* platform) { return mgProp(platform, MG0_PLATFORM_SPECIAL) == 1; }
// Gives the index into kIdle and kBump: 0 for plain, 1 for special.
i32 kindOf(const ACTOR* platform) { return isSpecial(platform) ? 1 : 0; }

// Milliseconds since a timestamp of the tick count, across its wrap.
u32 since(const ACTOR* a) { return platTickCount() - u32(a->iTimestamp_); }
// The unsigned count is stored in a signed field and cast back when read, so the difference stays
// right after it passes the signed range.
void stamp(ACTOR* a) { a->iTimestamp_ = i32(platTickCount()); }

} // namespace

// The avatar takes over its platform's position, so the rows must be laid out first. Without a
// platform there, its position is left as it was.
void ROWDROP::mg0InitAvatar(ACTOR* avatar, i32 row, i32 player) {
    avatar->actAllocProperties(MG0_PROP_COUNT);
    avatar->actSetProperty(MG0_PROP_ROW, row);
    avatar->actSetProperty(MG0_PROP_LANE, mg0LaneOf(player));
    avatar->actSetProperty(MG0_PROP_PLAYER, player);
    // A fall in the demo left it in the minigame's bank.
    avatar->iBank_ = mg0CharacterBank(player);
    avatar->actSetPalette(0);
    avatar->actSetAnimation(kStandAnim);
    if (const ACTOR* platform = mg0Platform(row, mg0LaneOf(player)))
        avatar->actSetPosRaw(platform->actGetXRaw(), platform->actGetYRaw());
}

// A drop already under way ignores the request. Otherwise the bit is added to those already set,
// and mg0StepRequest gives a drop priority over a step.
void ROWDROP::mg0RequestDrop(ACTOR* avatar) {
    if (mgProp(avatar, MG0_PROP_DROPPING) != 1) avatar->actSetProperty(MG0_PROP_INPUT, mgProp(avatar, MG0_PROP_INPUT) | MG0_INPUT_DROP);
}

void ROWDROP::mg0RequestLeft(ACTOR* avatar) {
    avatar->actSetProperty(MG0_PROP_INPUT, mgProp(avatar, MG0_PROP_INPUT) | MG0_INPUT_LEFT);
}

void ROWDROP::mg0RequestRight(ACTOR* avatar) {
    avatar->actSetProperty(MG0_PROP_INPUT, mgProp(avatar, MG0_PROP_INPUT) | MG0_INPUT_RIGHT);
}

// The index can go below 0 when the avatar's row is recycled. mg0Platform then returns null and
// the next update starts a fall, unless the avatar is floating.
void ROWDROP::mg0ShiftRowIndex(ACTOR* avatar) { avatar->actAddProperty(MG0_PROP_ROW, -1); }

// Starts a fall, unless the avatar is floating, already falling or out. Callers may therefore
// repeat it every frame without restarting the animation.
void ROWDROP::mg0KnockOut(ACTOR* avatar, i32 anim) {
    if (mgProp(avatar, MG0_PROP_INPUT) & MG0_INPUT_FLOAT) return;
    const i32 player = mgProp(avatar, MG0_PROP_PLAYER);
    if (player == 0) session_.bMgDecided_ = 1;
    if (mgProp(avatar, MG0_PROP_OUT) == 1 || mgProp(avatar, MG0_PROP_FALLING) == 1) return;
    session_.mgClearBoost(player);
    // The fall animation belongs to the minigame's bank, so bank, palette and skin are switched
    // with it. Other animations play from the character's own bank.
    if (anim == kFallAnim) {
        avatar->iBank_ = session_.iMgBank_;
        avatar->actSetPalette(0);
        avatar->actSetSkin(0);
    }
    avatar->actSetAnimation(anim);
    avatar->actSetProperty(MG0_PROP_FALLING, 1);
}

void ROWDROP::mg0UseBoost(ACTOR* avatar) {
    // Tested before the cookie is spent, so an avatar that is falling or out does not lose one.
    if (mgProp(avatar, MG0_PROP_FALLING) == 1 || mgProp(avatar, MG0_PROP_OUT) == 1) return;
    if (!session_.mgUsePCookie(mgProp(avatar, MG0_PROP_PLAYER))) return;
    // The platform being left may be tilted or bumping, and with the avatar gone nobody else would
    // level a tilt.
    if (ACTOR* platform = mg0Platform(mgProp(avatar, MG0_PROP_ROW), mgProp(avatar, MG0_PROP_LANE)))
        platform->actSetAnimation(kIdle[kindOf(platform)]);
    avatar->actSetAnimation(kFloatAnim);
    // Replaces the whole input, so requests still waiting are dropped along with the old bits.
    avatar->actSetProperty(MG0_PROP_INPUT, MG0_INPUT_FLOAT);
    avatar->actSetProperty(MG0_PROP_FLOAT_OVER, 0);
    stamp(avatar);
}

// --- the kind update -------------------------------------------------------------------

void ROWDROP::mg0UpdateAvatar(ACTOR* avatar) {
    if (avatar->aProps_ == nullptr || avatar->actGetPropertyCount() < MG0_PROP_COUNT) return;
    const i32 player = mgProp(avatar, MG0_PROP_PLAYER);
    if (mgProp(avatar, MG0_PROP_OUT) == 1) {
        avatar->actSetAnimation(-1);
        return;
    }
    if (mgProp(avatar, MG0_PROP_FALLING) == 1) {
        // First stage over: an animation other than the fall has ended, so the real fall begins.
        if (avatar->actGetAnimation() != kFallAnim && avatar->bAnimEnded_) {
            // Must be cleared first, because mg0KnockOut returns at once for an avatar marked as
            // falling.
            avatar->actSetProperty(MG0_PROP_FALLING, 0);
            mg0KnockOut(avatar, kFallAnim);
        } else if (avatar->actIsAnimationFinished()) {
            // Once this is set, later updates leave at the test above, so the placing, the sound
            // and the vibration happen once per fall.
            avatar->actSetProperty(MG0_PROP_OUT, 1);
            avatar->actSetAnimation(-1);
            session_.mgPlaceLast(player);
            game_.sndPlay(kSoundOut, SOUND_ONCE);
            session_.mgVibrate(player, 600);
        }
        return;
    }
    if (mgProp(avatar, MG0_PROP_INPUT) & MG0_INPUT_FLOAT) {
        mg0Float(avatar);
        // Leaves before the input is cleared; otherwise the float would end after one update.
        return;
    }
    ACTOR* platform = mg0Platform(mgProp(avatar, MG0_PROP_ROW), mgProp(avatar, MG0_PROP_LANE));
    if (!platform) {
        // Off the grid: nothing to stand on.
        mg0KnockOut(avatar, kFallAnim);
        return;
    }
    // The order matters: an overdue teeter ends in a fall before any new request could save the
    // avatar, and a drop is moved on before requests are read.
    if (mg0TiltFall(avatar, platform)) return;
    if (mg0StepDrop(avatar, platform)) return;
    mg0StepRequest(avatar, platform);
    // Skipped while dropping, when the avatar is away from its platform, and during the landing,
    // whose animation would otherwise be replaced by standing.
    if (mgProp(avatar, MG0_PROP_DROPPING) != 1 && avatar->actGetAnimation() != kLandAnim) mg0Balance(avatar, platform);
    avatar->actSetProperty(MG0_PROP_INPUT, 0);
}

void ROWDROP::mg0Float(ACTOR* avatar) {
    if (since(avatar) > kFloatMs) {
        avatar->actSetProperty(MG0_PROP_FLOAT_OVER, 1);
        return;
    }
    // Outside the demo this draws a new random offset every time, so the target shifts a little
    // while the avatar follows it by one pixel a call. mg0LayoutRow computes the shared values
    // afresh before using them, so the rows are not affected.
    mg0ComputeRowLayout();
    const i32 target = iMg0RowX_ + mgProp(avatar, MG0_PROP_LANE) * iMg0ColumnStep_;
    const i32 x = avatar->actGetX();
    if (x > target) avatar->actMoveX(-1);
    else if (x < target) avatar->actMoveX(1);
    // Sinks to the middle of the screen if above it, and never rises.
    if (avatar->actGetY() < game_.iScreenH_ / 2) avatar->actMoveY(1);
}

bool ROWDROP::mg0TiltFall(ACTOR* avatar, ACTOR* platform) {
    const i32 anim = platform->actGetAnimation();
    // The timestamp counts only while the platform is tilted, since mg0UseBoost stamps the same
    // field.
    if ((anim != kTiltLeft && anim != kTiltRight) || since(avatar) <= kTiltMs) return false;
    mg0KnockOut(avatar, kFallAnim);
    const i32 fw = platform->actGetFrameWidth();
    const i32 px = platform->actGetX();
    // The fall starts at the platform's edge on the side where the avatar stood, half a frame
    // width from the centre.
    avatar->actSetX(avatar->actGetX() < px ? px - fw / 2 : px + fw / 2);
    platform->actSetAnimation(kIdle[0]);
    avatar->actSetProperty(MG0_PROP_INPUT, 0);
    return true;
}

// Moves a drop on and handles its end. True means that the avatar missed the platform; both a drop
// in progress and a good landing return false. The platform passed in is already the target,
// because the row was changed when the drop began.
bool ROWDROP::mg0StepDrop(ACTOR* avatar, ACTOR* platform) {
    if (mgProp(avatar, MG0_PROP_DROPPING) != 1) return false;
    const i32 pw = mg0GetPlatformWidth(platform);
    const i32 ph = mg0GetPlatformHeight(platform);
    if (mgProp(avatar, MG0_PROP_DROP_TICKS) >= 0) {
        // With a height of 24 and 9 ticks this is 60 / 9 = 6 pixels a call. The ticks count from 9
        // down to 0, so at most ten moves are made before the landing is forced.
        avatar->actMoveY((ph * 5 / 2) / mg0DropTicks());
        avatar->actAddProperty(MG0_PROP_DROP_TICKS, -1);
        avatar->actSetProperty(MG0_PROP_INPUT, 0);
    }
    if (avatar->actGetYRaw() < platform->actGetYRaw() && mgProp(avatar, MG0_PROP_DROP_TICKS) >= 0) return false;
    avatar->actSetYRaw(platform->actGetYRaw());
    avatar->actSetProperty(MG0_PROP_DROPPING, 0);
    const i32 x = avatar->actGetX();
    const i32 px = platform->actGetX();
    // The outer sixth on either side does not hold. A platform 60 wide at x = 100 catches from 80
    // to 120, both included.
    if (x < px - pw / 2 + pw / 6 || x > px + pw / 2 - pw / 6) {
        mg0KnockOut(avatar, kFallAnim);
        avatar->actSetProperty(MG0_PROP_INPUT, 0);
        return true;
    }
    avatar->actSetAnimationThen(kLandAnim, kStandAnim);
    platform->actSetAnimation(kBump[kindOf(platform)]);
    return false;
}

void ROWDROP::mg0Teeter(ACTOR* avatar, ACTOR* platform, i32 platformAnim, i32 avatarAnim) {
    platform->actSetAnimation(platformAnim);
    // mg0Balance calls this on every update, so the time is taken only when the teeter starts or
    // changes sides. Stamping each time would keep it from ever running out.
    if (avatar->actGetAnimation() != avatarAnim) stamp(avatar);
    avatar->actSetAnimation(avatarAnim);
}

void ROWDROP::mg0StepRequest(ACTOR* avatar, ACTOR* platform) {
    const i32 input = mgProp(avatar, MG0_PROP_INPUT);
    const i32 x = avatar->actGetX();
    const i32 px = platform->actGetX();
    const i32 pw = mg0GetPlatformWidth(platform);
    // The avatar has three places to stand: a third of the width left, the centre, and a third
    // right. At x = 100 and width 60 these are 80, 100 and 120; stepping left from 120 goes to
    // 100, then 80, and a further step tilts the platform.
    const i32 lo = px - pw / 3, hi = px + pw / 3;
    if (input & MG0_INPUT_DROP) {
        const i32 ph = mg0GetPlatformHeight(platform);
        const i32 row = mgProp(avatar, MG0_PROP_ROW);
        // The next row must be on the screen, and in the grid.
        if (avatar->actGetY() + ph * 5 / 2 > game_.iScreenH_ || row + 1 >= iMg0RowCount_) return;
        game_.sndPlay(kSoundDrop, SOUND_ONCE);
        avatar->actSetProperty(MG0_PROP_DROPPING, 1);
        avatar->actSetProperty(MG0_PROP_DROP_TICKS, mg0DropTicks());
        // This is still the platform being left. The row changes just below, so later updates look
        // up the one underneath.
        platform->actSetAnimation(kIdle[kindOf(platform)]);
        avatar->actSetProperty(MG0_PROP_ROW, row + 1);
        avatar->actSetAnimationThen(kDropAnim, kDropEndAnim);
    } else if (isSpecial(platform)) {
        // A special platform lets nobody step.
    } else if (input & MG0_INPUT_LEFT) {
        if (x <= lo) mg0Teeter(avatar, platform, kTiltLeft, kTeeterLeft);
        else avatar->actSetX(x <= px ? lo : x <= hi ? px : hi);
    } else if (input & MG0_INPUT_RIGHT) {
        if (x >= hi) mg0Teeter(avatar, platform, kTiltRight, kTeeterRight);
        else avatar->actSetX(x >= px ? hi : x >= lo ? px : lo);
    }
}

// Tilts a plain platform whose avatar is more than 4 pixels off centre, and levels it again near
// the centre. Special platforms never tilt.
void ROWDROP::mg0Balance(ACTOR* avatar, ACTOR* platform) {
    const i32 x = avatar->actGetX();
    const i32 px = platform->actGetX();
    const i32 kind = kindOf(platform);
    if (x < px - 4) {
        if (!kind) mg0Teeter(avatar, platform, kTiltLeft, kTeeterLeft);
    } else if (x > px + 4) {
        if (!kind) mg0Teeter(avatar, platform, kTiltRight, kTeeterRight);
    } else if (platform->actGetAnimation() != kBump[kind]) {
        // Not reached while the bump plays, so it can finish; mg0UpdateRows then sets the idle
        // animation.
        platform->actSetAnimation(kIdle[kind]);
        avatar->actSetAnimation(kStandAnim);
    }
}

// --- the computer players ----------------------------------------------------------------

void ROWDROP::mg0ThinkCpu(ACTOR* avatar, i32 speed) {
    if (mgProp(avatar, MG0_PROP_OUT) == 1 || mgProp(avatar, MG0_PROP_FALLING) == 1 ||
        (mgProp(avatar, MG0_PROP_INPUT) & MG0_INPUT_FLOAT))
        return;
    // Decides on one frame in four, which limits how quickly computer players react.
    if (game_.iFrameCounter_ % 4 != 0) return;
    const ACTOR* platform = mg0Platform(mgProp(avatar, MG0_PROP_ROW), mgProp(avatar, MG0_PROP_LANE));
    if (!platform) return;
    const bool demo = session_.mgIsDemo();
    const i32 ax = avatar->actGetX();
    const i32 px = platform->actGetX();
    const i32 row = mgProp(avatar, MG0_PROP_ROW);
    // The row to aim for is drawn again at each decision, so the same avatar may now want to drop
    // and now want to wait. The demo always aims for the last row but one.
    const i32 depth = demo ? iMg0RowCount_ - 2 : sysRandom(3, iMg0RowCount_ - 2);
    const bool wantsDrop = row < depth;
    const bool fast = !demo && speed >= mg0SpeedCap();
    bool hesitate = false, stay = false;
    if (!demo) {
        // Holding back from a drop and standing still are drawn separately, and both are likelier
        // at top speed.
        hesitate = sysRandom(0, 100) < (fast ? 25 : 10);
        stay = sysRandom(0, 100) < (fast ? 35 : 20);
    }
    // A boost sometimes when it holds back, or now and then at top speed.
    if (hesitate || stay) {
        if (sysRandom(0, 30) == 0) mg0UseBoost(avatar);
    } else if (fast) {
        if (sysRandom(0, 15) == 0) mg0UseBoost(avatar);
    }
    // The boost may have just been used. A request added now would stay in the input for the whole
    // float.
    if (mgProp(avatar, MG0_PROP_INPUT) & MG0_INPUT_FLOAT) return;
    if (wantsDrop) {
        const ACTOR* next = mg0Platform(row + 1, mgProp(avatar, MG0_PROP_LANE));
        if (!next) return;
        const i32 qx = next->actGetX(), qw = mg0GetPlatformWidth(next);
        const i32 pw = mg0GetPlatformWidth(platform);
        // Finds where the two platforms overlap, the stretch from which a drop can land. With both
        // 60 wide at x = 100 and 110, it runs from 80 to 130.
        i32 lo = 0, hi = 0;
        if (px < qx) {
            lo = qx - qw / 2;
            hi = px + pw / 2;
        } else if (px > qx) {
            lo = px - pw / 2;
            hi = qx + qw / 2;
        } else {
            lo = std::max(qx - qw / 2, px - pw / 2);
            hi = std::min(qx + qw / 2, px + pw / 2);
        }
        // On a special platform no step is possible, so it drops even when hesitating or outside
        // the overlap.
        if ((!hesitate && lo < ax && ax < hi) || isSpecial(platform)) mg0RequestDrop(avatar);
        else if (!stay && ax <= lo) mg0RequestRight(avatar);
        else if (!stay && ax >= hi) mg0RequestLeft(avatar);
    } else if (!stay) {
        // Deep enough: returns to the centre, with the same 4 pixels that mg0Balance allows before
        // it tilts.
        if (ax > px + 4) mg0RequestLeft(avatar);
        else if (ax < px - 4) mg0RequestRight(avatar);
    }
}
