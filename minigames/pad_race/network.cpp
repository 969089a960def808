// The pad race's random pad network, the computer players' routes through
// it, their policy, and the policy that plays the human in the demo.
#include "minigames/session/session.h"
#include "minigames/pad_race/pad_race.h"
#include "minigames/session/helpers.h"

#include "engine/strings.h"
#include "engine/sysmath.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Bounds of the random loops that end only with probability one.
constexpr i32 kMaxChainSteps = 1000;
constexpr i32 kMaxRouteAttempts = 1000;
constexpr i32 kMaxNetworkBuilds = 1000;


// The special pad is never part of the chain.
i32 skipSpecial(i32 pad) { return pad == MG9_SPECIAL_PAD ? MG9_SPECIAL_PAD + 1 : pad; }

} // namespace

// Draws from the consecutive numbers a floor's pads have: floor 3 starts at pad 6 and has 3 pads,
// so the result is 6, 7 or 8. Both ends of the range can come up.
i32 PADRACE::mg9RandomPadOf(i32 floor) const {
    const i32 first = paMg9FirstPad_[size_t(floor)];
    return sysRandom(first, first + paMg9PadsPerFloor_[size_t(floor)] - 1);
}

// --- the network ------------------------------------------------------------------------------

bool PADRACE::mg9BuildNetwork() {
    std::array<u8, MG9_PADS> visited = {};
    abMg9ChainPad_ = {};
    auto n = [this](i32 f) { return paMg9PadsPerFloor_[size_t(f)]; };
    auto first = [this](i32 f) { return paMg9FirstPad_[size_t(f)]; };
    auto setLink = [this](i32 pad, i32 link) {
        if (ACTOR* a = mg9Pad(pad)) a->actSetProperty(MG9_PAD_LINK, link);
    };
    // A link of -1 marks a pad the chain has not reached; the second pass below fills in exactly
    // those.
    for (i32 k = 1; k < MG9_PADS; ++k) setLink(k, -1);

    // The chain, from the top floor down to the bottom one.
    i32 cur = 0;
    for (i32 steps = 0;; ++steps) {
        if (steps == kMaxChainSteps) {
            sysDebugPrint("Pad race: the chain found no end in %d steps", steps);
            return false;
        }
        // The goal pad has no floor of pads beneath it to share, so the search from it starts at
        // floor 1.
        const i32 f = cur == 0 ? 1 : mg9PadFloor(cur);
        const i32 lo = first(f);
        // The last pad of the floors on offer. From pad 0 these are floors 1 and 2, pads 1 to 5 (1
        // + 2 + 3 - 1); from a pad on floor 3 they are floors 3 to 5, pads 6 to 13.
        const i32 hi = first(f) + n(f) + n(f + 1) - 1 + (f < 4 && cur != 0 ? n(f + 2) : 0);
        i32 pos = skipSpecial(sysRandom(lo, hi));
        // Steps on from the drawn pad past visited ones. After hi - lo steps a visited pad is
        // accepted, so the search cannot hang; the current pad itself is still refused.
        for (i32 j = 0; pos == cur || (visited[size_t(pos)] && j < hi - lo); ++j) {
            pos = skipSpecial(pos + 1);
            if (pos >= hi) pos = lo;
        }
        visited[size_t(cur)] = 1;
        // The link points back towards the goal: the chain is built downwards, but players ride it
        // upwards, from pos to cur.
        setLink(pos, cur);
        abMg9ChainPad_[size_t(pos)] = 1;
        cur = pos;
        if (mg9PadFloor(pos) == MG9_BOTTOM_FLOOR) break;
    }

    // The other pads, each with its landing point right after its link.
    const i32 w = iMg9BackW_, aw = iMg9AvatarW_;
    std::array<u8, MG9_FLOORS> linkedAway = {};
    for (i32 p = 1; p < MG9_PADS; ++p) {
        const i32 f = mg9PadFloor(p);
        if (mg9PadProp(p, MG9_PAD_LINK) == -1) {
            // A pad may link at most two floors up or down, within floors 1 to 5. For floor 3 that
            // is pads 1 to 13, for floor 1 pads 1 to 8.
            const i32 fLo = f > 2 ? f - 2 : 1, fHi = f < 4 ? f + 2 : 5;
            const i32 lo = first(fLo);
            i32 hi = first(fLo) - 1;
            for (i32 g = fLo; g <= fHi; ++g) hi += n(g);
            i32 t = sysRandom(lo, hi);
            for (i32 j = 0;;) {
                ++t;
                if (t >= hi) t = lo;
                ++j;
                // Until one of this floor's pads handled here has linked to another floor, a
                // target on another floor is taken even if it is already visited.
                if (!linkedAway[size_t(f)] && mg9PadFloor(t) != f) break;
                if (!(t == p || (visited[size_t(t)] && j < hi - lo))) break;
            }
            if (mg9PadFloor(t) != f) linkedAway[size_t(f)] = 1;
            visited[size_t(t)] = 1;
            setLink(p, t);
            if (p == MG9_SPECIAL_PAD) {
                const i32 m = f;
                paMg9SpecialFloors_[0] = MG9_TOP_FLOOR;
                paMg9SpecialX_[0] = w / 2;
                const i32 px = mg9PadX(MG9_SPECIAL_PAD);
                // Slot 0 is the middle of the top floor, the place a boosted launch uses. The
                // other two are drawn one floor above or one or two below the pad, so no slot lies
                // on the pad's own floor.
                for (size_t i = 1; i < 3; ++i) {
                    const i32 u = sysRandom(0, 2);
                    const i32 floor = u == 0 ? m - 1 : m + u;
                    i32 x = paMg9FloorLeft_[size_t(floor)] + sysRandom(0, paMg9FloorWidth_[size_t(floor)]);
                    if ((floor == 3 || floor == 4) && std::abs(px - x) < aw) x = px < x ? px + aw : px - aw;
                    paMg9SpecialFloors_[i] = floor;
                    paMg9SpecialX_[i] = x;
                }
            }
        }
        // The landing point: away from the pad by an avatar's width when it
        // is on its own floor or a lower one, and on the strip.
        ACTOR* pad = mg9Pad(p);
        if (!pad) continue;
        const i32 tf = mg9PadFloor(mg9PadProp(p, MG9_PAD_LINK));
        const i32 left = paMg9FloorLeft_[size_t(tf)], right = left + paMg9FloorWidth_[size_t(tf)];
        const i32 px = pad->actGetX();
        i32 x = sysRandom(left, right);
        // Pushes the point further to the side it is already on: with an avatar 20 wide and the
        // pad at 100, 110 becomes 130 and 95 becomes 75. The clamp that follows keeps it on the
        // strip.
        if (tf >= f && std::abs(px - x) < aw) x = px < x ? x + aw : x - aw;
        x = std::clamp(x, left, right);
        pad->actSetProperty(MG9_PAD_LAND_X, x);
        pad->actSetProperty(MG9_PAD_LAND_FLOOR, tf);
        // Floors are numbered from the top, so tf < f means a higher one; a landing almost
        // overhead makes an upward pad. The direction must be stored before mg9PadAnim, which
        // reads it to choose the picture.
        const i32 dir = std::abs(px - x) < aw && tf < f ? MG9_DIR_UP : px < x ? MG9_DIR_RIGHT : MG9_DIR_LEFT;
        pad->actSetProperty(MG9_PAD_DIR, dir);
        pad->actSetAnimation(mg9PadAnim(p, MG9_PAD_IDLE, 0));
    }
    mg9BuildLandingLists();
    return mg9IsNetworkValid();
}

// Inverts the landing floors: for each floor, the pads that throw a player onto it.
// mg9IsNetworkValid and mg9BuildRoutes both read these lists, so they must be rebuilt after the
// landing floors change.
void PADRACE::mg9BuildLandingLists() {
    for (i32 f = 0; f < MG9_FLOORS; ++f) {
        papMg9LandingLists_[size_t(f)].clear();
        for (i32 k = 1; k < MG9_PADS; ++k)
            if (mg9PadProp(k, MG9_PAD_LAND_FLOOR) == f) papMg9LandingLists_[size_t(f)].push_back(k);
        paMg9LandingCounts_[size_t(f)] = i32(papMg9LandingLists_[size_t(f)].size());
    }
}

// Each floor, the top and bottom ones included, needs a pad on some other floor that lands on it.
// An empty list fails too, since none_of is true for it. A floor reached only from itself would
// trap the backward search of mg9BuildRoutes.
bool PADRACE::mg9IsNetworkValid() const {
    for (i32 f = 0; f < MG9_FLOORS; ++f) {
        const auto& list = papMg9LandingLists_[size_t(f)];
        if (std::none_of(list.begin(), list.end(), [this, f](i32 k) { return mg9PadFloor(k) != f; })) return false;
    }
    return true;
}

// Finds a route for players 1 and 2 backwards: from the top floor it picks a pad that lands there,
// moves to that pad's floor and repeats until it stands on the bottom floor with at least
// MG9_ROUTE_MIN pads. Player 0 gets an empty route.
bool PADRACE::mg9BuildRoutes() {
    for (i32 r = 0; r < 3; ++r) {
        papMg9Routes_[size_t(r)].clear();
        paMg9RouteLen_[size_t(r)] = 0;
    }
    for (i32 r = 1; r < 3; ++r) {
        std::array<u8, MG9_PADS> used = {};
        std::vector<i32> path;
        path.reserve(MG9_ROUTE_ROOM);
        i32 f = 0;
        for (i32 attempts = 0;;) {
            if (f == MG9_BOTTOM_FLOOR && i32(path.size()) >= MG9_ROUTE_MIN) {
                // The path was collected from the goal down, so it is stored reversed and entry 0
                // is the first pad to use from the bottom.
                papMg9Routes_[size_t(r)].assign(path.rbegin(), path.rend());
                paMg9RouteLen_[size_t(r)] = i32(path.size());
                break;
            }
            const auto& list = papMg9LandingLists_[size_t(f)];
            const i32 c = i32(list.size());
            if (c > 0) {
                i32 index = c == 1 ? 0 : sysRandom(0, c - 1);
                i32 k = list[size_t(index)];
                // Prefers a pad not yet on this route, but after one round of the list takes a
                // used one, so a floor with few ways in does not block the search.
                for (i32 steps = 0; steps < c && used[size_t(k)]; ++steps) {
                    index = (index + 1) % c;
                    k = list[size_t(index)];
                }
                used[size_t(k)] = 1;
                path.push_back(k);
                f = mg9PadFloor(k);
            }
            if (c == 0 || i32(path.size()) == MG9_ROUTE_ROOM) {
                if (++attempts == kMaxRouteAttempts) {
                    sysDebugPrint("Pad race: no route of %d launches in %d attempts", MG9_ROUTE_MIN, attempts);
                    return false;
                }
                used = {};
                path.clear();
                f = 0;
            }
        }
    }
    return true;
}

// Rebuilds until a network is valid and both routes exist. The order matters, because the routes
// are drawn from the landing lists that mg9BuildNetwork fills.
void PADRACE::mg9BuildCourseNetwork() {
    for (i32 builds = 1;; ++builds) {
        if (mg9BuildNetwork() && mg9BuildRoutes()) return;
        if (builds == kMaxNetworkBuilds) {
            // Left without routes, the computer players pick pads at random.
            sysDebugPrint("Pad race: no valid network in %d builds", builds);
            return;
        }
    }
}

// --- computer players and the demo --------------------------------------------------------------

void PADRACE::mg9WalkOrLaunch(i32 p, bool followRoute) {
    ACTOR* a = mg9Avatar(p);
    const i32 goal = mgProp(a, MG9_PROP_GOAL_PAD);
    if (mgProp(a, MG9_PROP_PAD) != goal) {
        const i32 dx = mg9PadX(goal) - a->actGetX();
        a->actClearUserFlags();
        a->actAddUserFlags(dx < 0 ? ACTOR_UFLAG_MG9_LEFT : ACTOR_UFLAG_MG9_RIGHT);
        a->actSetState(MG9_STATE_WALK);
        a->actSetAnimation(dx < 0 ? MG9_ANIM_WALK_LEFT : MG9_ANIM_WALK_RIGHT);
        // The last step ends on the pad rather than over it.
        a->actSetProperty(MG9_PROP_VX, i32(std::min<i64>(MG9_WALK_SPEED, i64(std::abs(dx)) * 1024)));
        return;
    }
    if (!mg9Launch(p) || !followRoute) return;
    a->actSetProperty(MG9_PROP_LAST_PAD, goal);
    const i32 pos = mgProp(a, MG9_PROP_ROUTE_POS);
    const auto& route = papMg9Routes_[size_t(p)];
    // Only the route's own pad advances the route. After a random detour the position stays, and
    // the same route pad is wanted again when the player is back on its floor.
    if (pos < paMg9RouteLen_[size_t(p)] && route[size_t(pos)] == goal) a->actAddProperty(MG9_PROP_ROUTE_POS, 1);
}

// Chooses a goal pad only when idle; a walking player keeps its goal. A missing avatar counts as
// finished and is skipped.
void PADRACE::mg9CpuControl(i32 p) {
    ACTOR* a = mg9Avatar(p);
    const i32 state = a ? a->actGetState() : MG9_STATE_FINISHED;
    if (state == MG9_STATE_FLY || state == MG9_STATE_FALL || state == MG9_STATE_FINISHED) return;
    const i32 f = mgProp(a, MG9_PROP_FLOOR);
    if (state == MG9_STATE_IDLE) {
        if (f == MG9_TOP_FLOOR) {
            mg9FinishPlayer(p);
            return;
        }
        const i32 pos = mgProp(a, MG9_PROP_ROUTE_POS);
        const auto& route = papMg9Routes_[size_t(p)];
        i32 next = pos < paMg9RouteLen_[size_t(p)] ? route[size_t(pos)] : -1;
        // Leaves the route when it has ended, when its next pad is on another floor after a
        // detour, or by chance about one time in ten.
        if (next < 0 || mg9PadFloor(next) != f || sysRandom(0, 100) > 90) {
            // Avoids the pad launched from last. The loop can end because floors 1 to 5 have at
            // least two pads each.
            do next = mg9RandomPadOf(f);
            while (next == mgProp(a, MG9_PROP_LAST_PAD));
        }
        a->actSetProperty(MG9_PROP_GOAL_PAD, next);
        if (next == MG9_SPECIAL_PAD && sysRandom(0, 100) <= 80 && !session_.mgIsDemo()) session_.mgUsePCookie(p);
    }
    mg9WalkOrLaunch(p, true);
}

// Plays the human with random pads only: no route, no memory of the last pad and no P-cookie.
void PADRACE::mg9DemoControl() {
    ACTOR* a = mg9Avatar(0);
    const i32 state = a ? a->actGetState() : MG9_STATE_FINISHED;
    if (state == MG9_STATE_FLY || state == MG9_STATE_FALL || state == MG9_STATE_FINISHED) return;
    const i32 f = mgProp(a, MG9_PROP_FLOOR);
    if (state == MG9_STATE_IDLE) {
        if (f == MG9_TOP_FLOOR) {
            mg9FinishPlayer(0);
            return;
        }
        a->actSetProperty(MG9_PROP_GOAL_PAD, mg9RandomPadOf(f));
    }
    mg9WalkOrLaunch(0, false);
}
