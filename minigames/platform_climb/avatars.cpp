// Minigame 8, the avatars: set-up, requests, the boost, the hazard's hit, the
// per-tick behaviour (walking, jumping under gravity, landing, walking off,
// stuns, going out below the screen), the target search and the computer
// players' policy. Positions are raw (22.10) unless named pixels.
#include "minigames/session/session.h"
#include "minigames/platform_climb/platform_climb.h"

#include "engine/sysmath.h"
#include "platform/platform.h"

#include <cstdlib>

namespace {

// Avatar animations of the character banks.
constexpr i32 kAnimStand = 1;
constexpr i32 kAnimWalkLeft = 6;
constexpr i32 kAnimWalkRight = 7;
constexpr i32 kAnimTakeOff = 54;
constexpr i32 kAnimAir = 55;
constexpr i32 kAnimLanding = 56;
constexpr i32 kAnimStunned = 15;

constexpr i32 kSoundJump = SOUND_JUMP;
constexpr i32 kSoundHit = SOUND_BUMP;
constexpr i32 kSoundOut = SOUND_KNOCKED_OUT;

// Raw units are 1/1024 px, so a walking tick covers 16 px and gravity adds 6 px a tick to the fall
// speed. Multiply pixel values by 1024 before mixing them with these.
constexpr i32 kWalkRaw = 16 * 1024;
constexpr i32 kGravityRaw = 6 * 1024;
constexpr i32 kTopMarginRaw = 10 * 1024;
constexpr u32 kBoostMs = 5000;
// A platform of the next row counts as reachable within this many pixels
// sideways.
constexpr i32 kReach = 192;
// How far a jump carries sideways before it comes down on the next row:
// nine ticks of steering.
constexpr i32 kAirReach = 9 * 16;

// mg8UpdateAvatar counts this down until it is below zero, so 15 stuns player 0 for 16 ticks and
// 30 stuns the others for 31.
i32 stunTicks(i32 player) { return player == 0 ? 15 : 30; }

} // namespace

// --- set-up and requests ---------------------------------------------------------------

void PLATFORMCLIMB::standOn(ACTOR* a, const ACTOR* platform) {
    // The edges are a snapshot taken on landing. It stays good while the avatar stands there
    // because scrolling moves a platform only in y.
    const i32 half = halfWidthRaw(platform);
    a->actSetProperty(MG8_PROP_LEFT, platform->actGetXRaw() - half);
    a->actSetProperty(MG8_PROP_RIGHT, platform->actGetXRaw() + half);
}

// Needs the rows laid out first, since position, edges and first target are all read from row 0
// and row 1.
void PLATFORMCLIMB::mg8InitAvatar(ACTOR* a, i32 p) {
    a->actAllocProperties(MG8_PROP_COUNT);
    a->bOut_ = 0;
    a->actSetState(MG8_STATE_STAND);
    a->actSetProperty(MG8_PROP_HIT, -1);
    a->actSetProperty(MG8_PROP_PLAYER, p);
    a->actSetAnimation(kAnimStand);
    const i32 column = p == 0 ? 1 : p == 1 ? 0 : 2;
    a->actSetProperty(MG8_PROP_ROW, 0);
    a->actSetProperty(MG8_PROP_COLUMN, column);
    const ACTOR* start = platform(0, column);
    a->actSetPosRaw(start->actGetXRaw(), start->actGetYRaw());
    standOn(a, start);
    // Row and column must already be set, because the search measures from the platform they name.
    mg8PickTarget(a, 1);
    a->actSetProperty(MG8_PROP_INPUT, 0);
}

// Called for each avatar when the rows move down one index. The result may drop below 0 once the
// avatar's last platform has gone; platform() then gives nullptr and mg8PickTarget keeps the old
// target.
void PLATFORMCLIMB::mg8ShiftRowIndex(ACTOR* a) { a->actAddProperty(MG8_PROP_ROW, -1); }

// Only a standing avatar gets the bit, so a held key cannot jump again in mid-air. The bit is
// consumed by the next mg8UpdateAvatar, while the sound starts here at once.
void PLATFORMCLIMB::mg8RequestJump(ACTOR* a) {
    if (a->actGetState() != MG8_STATE_STAND) return;
    a->actSetProperty(MG8_PROP_INPUT, a->actGetProperty(MG8_PROP_INPUT) | MG8_INPUT_JUMP);
    game_.sndPlay(kSoundJump, SOUND_ONCE);
}

void PLATFORMCLIMB::mg8RequestLeft(ACTOR* a) {
    a->actSetProperty(MG8_PROP_INPUT, a->actGetProperty(MG8_PROP_INPUT) | MG8_INPUT_LEFT);
}

void PLATFORMCLIMB::mg8RequestRight(ACTOR* a) {
    a->actSetProperty(MG8_PROP_INPUT, a->actGetProperty(MG8_PROP_INPUT) | MG8_INPUT_RIGHT);
}

// A stunned or hit avatar is turned away before the cookie is asked for. Once set, the boost bit
// makes mg8FlyHazard pass the avatar over.
void PLATFORMCLIMB::mg8UseBoost(ACTOR* a) {
    if (a->actGetState() == MG8_STATE_STUNNED || a->actGetProperty(MG8_PROP_HIT) == MG8_HIT_PENDING) return;
    const i32 input = a->actGetProperty(MG8_PROP_INPUT);
    if (!session_.mgUsePCookie(player(a)) || (input & MG8_INPUT_BOOST)) return;
    a->actSetProperty(MG8_PROP_INPUT, input | MG8_INPUT_BOOST);
    a->iTimestamp_ = i32(platTickCount());
}

// --- the hazard's hit --------------------------------------------------------------------

void PLATFORMCLIMB::stun(ACTOR* a) {
    a->actSetAnimation(kAnimStunned);
    a->actSetState(MG8_STATE_STUNNED);
    a->actSetProperty(MG8_PROP_STUN, stunTicks(player(a)));
    // Takes back a pending hit, so a stun delayed until landing happens once.
    a->actSetProperty(MG8_PROP_HIT, -1);
}

// The hazard can overlap an avatar for several frames; the stunned and pending tests make that one
// hit. A standing avatar is stunned at once, one in the air is only marked and gets its stun when
// it lands.
void PLATFORMCLIMB::mg8HitAvatar(ACTOR* a) {
    const i32 state = a->actGetState();
    if (state == MG8_STATE_STUNNED || a->actGetProperty(MG8_PROP_HIT) == MG8_HIT_PENDING) return;
    game_.sndPlay(kSoundHit, SOUND_ONCE);
    session_.mgVibrate(player(a), 600);
    if (state == MG8_STATE_STAND) stun(a);
    else if (state == MG8_STATE_RISE || state == MG8_STATE_FALL) a->actSetProperty(MG8_PROP_HIT, MG8_HIT_PENDING);
}

// --- the kind update ---------------------------------------------------------------------

void PLATFORMCLIMB::mg8StartJump(ACTOR* a) { a->actSetProperty(MG8_PROP_VSPEED, -(sysSqrt(2592) * 1024)); }

// Upward speed is negative. A jump starts at roughly -50 px a tick and gains 6 each tick, so the
// speed turns positive in the ninth tick after take-off. Falling has no top speed.
void PLATFORMCLIMB::mg8ApplyGravity(ACTOR* a) { a->actAddProperty(MG8_PROP_VSPEED, kGravityRaw); }

// Runs once a step through actUpdate, after the requests were gathered. Boost and stun come first,
// then speed, jump, walking, movement with landing, and the test for going out. Later stages read
// the state that earlier ones may have changed, so the order matters.
void PLATFORMCLIMB::mg8UpdateAvatar(ACTOR* a) {
    // An avatar made by load has no properties until mg8InitAvatar allocates them, so it is left
    // alone until then.
    if (a->actGetState() == MG8_STATE_OUT || a->actGetPropertyCount() < MG8_PROP_COUNT) return;
    const i32 p = player(a), h = iMg8LoadH_;
    // Below the screen every request is dropped, the boost's bit with them,
    // and with its bit the boost ends.
    if (a->actGetY() > h) {
        if (a->actGetProperty(MG8_PROP_INPUT) & MG8_INPUT_BOOST) session_.mgClearBoost(p);
        a->actSetProperty(MG8_PROP_INPUT, 0);
    }
    // The unsigned difference stays right when the tick counter wraps round.
    if ((a->actGetProperty(MG8_PROP_INPUT) & MG8_INPUT_BOOST) && platTickCount() - u32(a->iTimestamp_) > kBoostMs) {
        a->actSetProperty(MG8_PROP_INPUT, a->actGetProperty(MG8_PROP_INPUT) & ~MG8_INPUT_BOOST);
        session_.mgClearBoost(p);
    }
    if (a->actGetState() == MG8_STATE_STUNNED) {
        // The comma lowers the counter before it is tested. The tick that ends the stun still
        // returns, so requests are acted on from the next one, and the test for going out also
        // waits until then.
        if (a->actAddProperty(MG8_PROP_STUN, -1), a->actGetProperty(MG8_PROP_STUN) < 0) {
            a->actSetState(MG8_STATE_STAND);
            a->actSetAnimation(kAnimStand);
        }
        return;
    }
    const bool hit = a->actGetProperty(MG8_PROP_HIT) == MG8_HIT_PENDING;
    // A pending hit takes away steering for the rest of the fall. No running boost is lost here:
    // boosted avatars are not hit, and mg8UseBoost refuses while a hit is pending.
    if (hit) a->actSetProperty(MG8_PROP_INPUT, 0);

    // Rising until the top of the jump, the top of the screen or a hit.
    if (a->actGetState() == MG8_STATE_RISE) {
        const i32 vs = a->actGetProperty(MG8_PROP_VSPEED);
        if (vs <= 0 && a->actGetYRaw() > kTopMarginRaw && !hit) {
            mg8ApplyGravity(a);
        } else {
            // Within 10 px of the top the climb is reversed: -20 px a tick becomes +20. At or
            // above the top edge, or after a hit, the fall starts from 0. The new state also takes
            // gravity on the next line, in this same tick.
            i32 fall = a->actGetYRaw() <= 0 || hit ? 0 : vs;
            if (fall < 0) fall = -fall;
            a->actSetProperty(MG8_PROP_VSPEED, fall);
            a->actSetState(MG8_STATE_FALL);
        }
    }
    if (a->actGetState() == MG8_STATE_FALL) mg8ApplyGravity(a);

    i32 input = a->actGetProperty(MG8_PROP_INPUT);
    const bool jumped = (input & MG8_INPUT_JUMP) != 0;
    if (jumped) {
        a->actSetState(MG8_STATE_RISE);
        mg8StartJump(a);
        input &= ~MG8_INPUT_JUMP;
        a->actSetAnimationThen(kAnimTakeOff, kAnimAir);
    }

    // Walking, also steering in the air; not while taking off or landing.
    const bool standing = a->actGetState() == MG8_STATE_STAND;
    bool walked = false;
    // A left or right bit set during take-off or landing is not cleared here, so it waits and is
    // carried out once that animation has ended.
    if (a->actGetAnimation() != kAnimLanding && a->actGetAnimation() != kAnimTakeOff) {
        if (input & MG8_INPUT_LEFT) {
            a->actMoveXRaw(-kWalkRaw);
            input &= ~MG8_INPUT_LEFT;
            if (standing) a->actSetAnimation(kAnimWalkLeft);
            walked = true;
        } else if (input & MG8_INPUT_RIGHT) {
            a->actMoveXRaw(kWalkRaw);
            input &= ~MG8_INPUT_RIGHT;
            if (standing) a->actSetAnimation(kAnimWalkRight);
            walked = true;
        } else if (standing) {
            a->actSetAnimation(kAnimStand);
        }
    }
    a->actSetProperty(MG8_PROP_INPUT, input);
    // Standing on the very edge still counts as on the platform; a step past it starts a fall.
    // With speed 0 this tick's landing test covers only the avatar's present height, and the
    // strict edge test keeps the platform just left from catching it.
    if (standing && walked &&
        (a->actGetXRaw() < a->actGetProperty(MG8_PROP_LEFT) || a->actGetXRaw() > a->actGetProperty(MG8_PROP_RIGHT))) {
        a->actSetState(MG8_STATE_FALL);
        a->actSetProperty(MG8_PROP_VSPEED, 0);
    }

    // Moving, and landing on the first platform passed while falling.
    const i32 state = a->actGetState();
    if (state == MG8_STATE_RISE || state == MG8_STATE_FALL) {
        // Only a falling avatar looks for a landing, so a jump passes up through platforms. The
        // test spans the whole stretch from y0 to y1, which stops a fast fall from skipping a
        // platform between two ticks.
        const i64 y0 = a->actGetYRaw(), y1 = y0 + a->actGetProperty(MG8_PROP_VSPEED);
        const ACTOR* landing = nullptr;
        i32 row = 0, column = 0;
        if (state == MG8_STATE_FALL) {
            const i64 lo = std::min(y0, y1), hi = std::max(y0, y1);
            const i64 ax = a->actGetXRaw();
            // Row 0 is the lowest row, so if one tick's stretch spans two rows the lower one is
            // taken.
            for (i32 r = 0; r < iMg8RowCount_ && !landing; ++r)
                for (i32 j = 0; j < 3 && !landing; ++j) {
                    const ACTOR* pf = platform(r, j);
                    if (!present(pf) || pf->actGetYRaw() < lo || pf->actGetYRaw() > hi) continue;
                    const i64 half = halfWidthRaw(pf);
                    if (i64(pf->actGetXRaw()) - half < ax && ax < i64(pf->actGetXRaw()) + half) {
                        landing = pf;
                        row = r;
                        column = j;
                    }
                }
        }
        if (landing) {
            if (a->actGetProperty(MG8_PROP_HIT) == MG8_HIT_PENDING) {
                stun(a);
            } else {
                a->actSetState(MG8_STATE_STAND);
                a->actSetAnimationThen(kAnimLanding, kAnimStand);
            }
            a->actSetProperty(MG8_PROP_VSPEED, 0);
            a->actSetYRaw(landing->actGetYRaw());
            standOn(a, landing);
            a->actSetProperty(MG8_PROP_ROW, row);
            a->actSetProperty(MG8_PROP_COLUMN, column);
            // Row and column have just been updated, so the search starts from the new platform
            // and looks at the row above it.
            mg8PickTarget(a, row + 1);
        } else if (!jumped) {
            // The take-off tick sets speed and animation but does not move the avatar; the climb
            // begins a tick later.
            a->actSetYRaw(i32(y1));
        }
    }

    // Out once more than half of the avatar is below the screen.
    if (a->actGetY() - a->actGetFrameHeight() / 2 > h) {
        // With a frame 60 px high on a 320 px screen this happens from y 351. The state makes
        // later updates return at their start, so the placing and the sound come once.
        a->actSetState(MG8_STATE_OUT);
        session_.mgPlaceLast(p);
        a->bOut_ = 1;
        game_.sndPlay(kSoundOut, SOUND_ONCE);
        session_.mgVibrate(p, 600);
    }
}

// --- targets and the computer players ---------------------------------------------------------

void PLATFORMCLIMB::mg8PickTarget(ACTOR* a, i32 r) {
    const i32 ownRow = a->actGetProperty(MG8_PROP_ROW);
    const ACTOR* own = platform(ownRow, a->actGetProperty(MG8_PROP_COLUMN));
    // No row beyond the grid is read: above the top row (or from a row that
    // has left the grid) the previous target stands.
    if (!own || r < 0 || r >= iMg8RowCount_) return;
    const i32 p = player(a), cx = own->actGetX(), cy = own->actGetY();
    // d keeps the distance of the last present platform looked at, and stays 0 if none was
    // present.
    i32 d = 0, found = -1, nearest = 0, best = iMg8LoadW_;
    // Player 2 looks at the right column first, the others at the left one, then all at the
    // middle. The first platform in reach wins, even if the next is nearer.
    const i32 order[2] = {p == 2 ? 2 : 0, 1};
    for (i32 column : order) {
        const ACTOR* pf = platform(r, column);
        if (!present(pf)) continue;
        const i32 x = pf->actGetX(), y = pf->actGetY();
        d = std::abs(cx - x);
        if (d < best) {
            best = d;
            nearest = column;
        }
        if (d < kReach && (x != cx || y != cy)) {
            found = column;
            break;
        }
    }
    // Nothing in reach above, so head for another platform of the own row. From a platform at
    // -128, a single one at 96 is 224 px away; the retry then finds a neighbour at 0, 128 px away.
    // The retry has r equal to the own row, so it cannot recurse again.
    if (d > kReach && r > 1 && r == ownRow + 1) {
        mg8PickTarget(a, r - 1);
        return;
    }
    // Column 0 is present in each layout, so the default of 0 is a real platform even when player
    // 2 found both of its columns empty.
    if (found < 0) found = nearest;
    const ACTOR* target = platform(r, found);
    a->actSetProperty(MG8_PROP_TARGET_X, target->actGetXRaw());
    a->actSetProperty(MG8_PROP_TARGET_W, target->actGetFrameWidth() * 1024);
    i32 aim = target->actGetXRaw();
    if (p == 1 || p == 2) {
        // Player 1 gets an offset of 0 and aims at the centre; player 2 aims 32 px to one side,
        // chosen at random.
        const i32 s = (p - 1) * 32 * 1024;
        aim += sysRandom(0, 100) < 50 ? -s : s;
    }
    a->actSetProperty(MG8_PROP_AIM_X, aim);
}

void PLATFORMCLIMB::mg8ThinkCpu(ACTOR* a) {
    const i32 state = a->actGetState();
    if (state == MG8_STATE_STUNNED || a->actGetProperty(MG8_PROP_HIT) == MG8_HIT_PENDING) return;
    const i32 p = player(a);
    const i64 x = a->actGetXRaw(), tx = a->actGetProperty(MG8_PROP_TARGET_X);
    // Half the target's width in raw units: 96 px is stored as 98304 and gives 49152, which is 48
    // px.
    const i64 half = (i64(a->actGetProperty(MG8_PROP_TARGET_W)) << 10) / 2048;
    const i64 lo = tx - half, hi = tx + half;
    i64 d = 0;
    bool walking = false;
    if (state == MG8_STATE_RISE || state == MG8_STATE_FALL) {
        const i64 aim = a->actGetProperty(MG8_PROP_AIM_X);
        // Stopping within one 16 px step of the aim keeps the avatar from swinging to and fro
        // across it.
        if (std::abs(x - aim) > kWalkRaw) {
            if (x < aim) mg8RequestRight(a);
            else mg8RequestLeft(a);
        }
        return;
    }
    if (state != MG8_STATE_STAND) return;
    // Towards the target, keeping p x 16 px inside the own platform's edges.
    if (x < lo) {
        d = lo - x;
        walking = x < i64(a->actGetProperty(MG8_PROP_RIGHT)) - p * kWalkRaw;
        if (walking) mg8RequestRight(a);
    } else if (x > hi) {
        d = x - hi;
        walking = x > i64(a->actGetProperty(MG8_PROP_LEFT)) + p * kWalkRaw;
        if (walking) mg8RequestLeft(a);
    }
    // Below top speed, boosts and jumps are considered only on every third frame; walking above is
    // decided each frame.
    if (session_.fxMgScrollSpeed_ < mg8TopSpeed(iMg8LoadH_) && game_.iFrameCounter_ % 3 != 0) return;
    if (!(a->actGetProperty(MG8_PROP_INPUT) & MG8_INPUT_BOOST) && sysRandom(0, 40) == 0) mg8UseBoost(a);
    const i32 r = sysRandom(0, 100);
    const i32 limit = session_.mgIsDemo() ? 100 : p == 1 ? 85 : p == 2 ? 95 : 100;
    const i32 y = a->actGetY(), h = iMg8LoadH_;
    // A high avatar waits for the scroll to carry it down. On a 320 px screen it does not jump
    // above y 106, mostly waits from there to 159, and is free to jump from 160. A higher limit
    // means more waiting.
    if (y < h / 3 || (y < h / 2 && r < limit)) return;
    // Jump once the rest of the way can be steered in the air, or from as
    // far as the own platform lets it walk.
    if (d <= i64(kAirReach) * 1024 || !walking) mg8RequestJump(a);
}
