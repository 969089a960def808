// Types and constants of the minigame session; included by
// minigames/session/session.h before the class body.
#pragma once

#include "engine/owned.h"
#include "engine/types.h"
#include "game/core/core.types.h"
#include "game/banks/banks.types.h"
#include "game/hud/hud.types.h"
#include "game/sound/sound.types.h"

#include <memory>

class MINIGAME;
// The running minigame, owned by the session from its create to its free.
using MINIGAMEPTR = OWNEDPTR<MINIGAME>;

// The minigame loading's steps after the banks and their sheets (two a
// bank): they make the sheets' RGB565 copies.
constexpr i32 MG_WARM_STEPS = 10;

// Minigame ids.
constexpr i32 MINIGAME_NONE = -1;
constexpr i32 MINIGAME_ROW_DROP = 0;
constexpr i32 MINIGAME_BLOCK_TOWER = 1;
constexpr i32 MINIGAME_FLOOR_PAINT = 2;
constexpr i32 MINIGAME_WHEEL_GRAB = 3;
constexpr i32 MINIGAME_RING_THROW = 4;
constexpr i32 MINIGAME_PUMP_BURST = 5;
constexpr i32 MINIGAME_ARENA_CATCH = 6;
constexpr i32 MINIGAME_BLOCK_DODGE = 7;
constexpr i32 MINIGAME_PLATFORM_CLIMB = 8;
constexpr i32 MINIGAME_PAD_RACE = 9;
constexpr i32 MINIGAME_HOLE_WHACK = 10;
constexpr i32 MINIGAME_COUNT = 11;
// The boss and the looks it is played in (its variants); registry.cpp
// checks that its row is the registry's one boss row.
constexpr i32 MINIGAME_BOSS = MINIGAME_HOLE_WHACK;
constexpr i32 MINIGAME_BOSS_LOOKS = 3;

// The minigame list: an entry for each id in id order, the boss taking one
// for each of its looks. Its entry is what the settings keep as the last
// choice and what picks an instruction page.
static_assert(MINIGAME_LIST_ENTRIES == MINIGAME_COUNT - 1 + MINIGAME_BOSS_LOOKS,
              "MINIGAME_LIST_ENTRIES (game/core/core.types.h) counts every id, the boss once a look");
// The entry of an id in a look (the look counts for the boss only).
constexpr i32 mgListEntry(i32 id, i32 look) {
    return id < MINIGAME_BOSS ? id : id == MINIGAME_BOSS ? id + look : id + MINIGAME_BOSS_LOOKS - 1;
}
// The id and the look of an entry.
constexpr i32 mgListId(i32 entry) {
    return entry < MINIGAME_BOSS ? entry
           : entry < MINIGAME_BOSS + MINIGAME_BOSS_LOOKS ? MINIGAME_BOSS
                                                         : entry - MINIGAME_BOSS_LOOKS + 1;
}
constexpr i32 mgListLook(i32 entry) { return mgListId(entry) == MINIGAME_BOSS ? entry - MINIGAME_BOSS : 0; }

// The free-play unlock mask as the progress record stores it: bit id for
// the ids below MG_UNLOCK_BOSS_BIT, the boss's looks from that bit on, and
// any other id after them in id order, so that a minigame added (which
// takes the boss's id and moves the boss up) takes a bit that no save has
// set, and every save keeps its meaning. -1 for no minigame or look. The
// id layout is given for the check of a layout to come (tests).
constexpr i32 MG_UNLOCK_BOSS_BIT = 10;
constexpr i32 mgUnlockBit(i32 id, i32 look, i32 count = MINIGAME_COUNT, i32 boss = MINIGAME_BOSS) {
    if (id < 0 || id >= count) return -1;
    if (id == boss) return look >= 0 && look < MINIGAME_BOSS_LOOKS ? MG_UNLOCK_BOSS_BIT + look : -1;
    if (id < MG_UNLOCK_BOSS_BIT) return id;
    return MG_UNLOCK_BOSS_BIT + MINIGAME_BOSS_LOOKS + id - MG_UNLOCK_BOSS_BIT - (id > boss ? 1 : 0);
}
// Every minigame and look of an id layout has a bit of the 32 of its own,
// and the minigames the saves know keep theirs.
constexpr bool mgUnlockBitsApart(i32 count = MINIGAME_COUNT, i32 boss = MINIGAME_BOSS) {
    if (boss < MG_UNLOCK_BOSS_BIT) return false;
    u32 taken = 0;
    for (i32 id = 0; id < count; ++id)
        for (i32 look = 0; look < (id == boss ? MINIGAME_BOSS_LOOKS : 1); ++look) {
            const i32 bit = mgUnlockBit(id, look, count, boss);
            if (bit < 0 || bit >= 32 || (taken >> bit & 1u)) return false;
            taken |= 1u << bit;
        }
    return true;
}
static_assert(mgUnlockBitsApart(), "every minigame and look needs an unlock bit of its own (mgUnlockBit)");

// Session phases.
constexpr i32 MG_PHASE_DEMO = 1;
constexpr i32 MG_PHASE_INSTRUCTIONS = 2;
constexpr i32 MG_PHASE_COUNTDOWN = 3;
constexpr i32 MG_PHASE_PLAY = 4;
constexpr i32 MG_PHASE_RESULTS = 5;
constexpr i32 MG_PHASE_ACHIEVEMENTS = 6;

// Variants (for minigame 10 the value is its boss look 0 .. 2).
constexpr i32 MG_VARIANT_NORMAL = 0;
constexpr i32 MG_VARIANT_EVENT = 1;

constexpr i32 MG_MAX_BANKS = 10;

// The demo's length and the clock a finished event minigame leaves when all
// three players were out (a loss for the board).
constexpr i32 MG_DEMO_MS = 6000;
constexpr i32 MG_EVENT_LOST_MS = 5000;
constexpr i32 MG_END_DELAY_MS = 4000;
constexpr i32 MG_COUNTDOWN_MS = 3999;

// Banks the session draws from (loaded at start-up).
constexpr i32 MG_DIGIT_BANK = HUD_DIGIT_BANK;

// Sounds of the session.
constexpr i32 MG_SOUND_BOOST = 0x4007;
constexpr i32 MG_JINGLE_RESULTS = 0x8008;
constexpr i32 MG_JINGLE_COUNTDOWN = 0x8009;

// Rewards of the boss minigame by grade 0 .. 4, for each of the three players.
struct MGBOSSREWARD {
    i32 iCookies_;
    i32 iPCookies_;
};
constexpr MGBOSSREWARD MG_BOSS_REWARDS[5] = {{10, 2}, {5, 1}, {0, 0}, {-5, 0}, {-10, 0}};
// The tokens' result animation by boss grade: with the minigame character
// set, with the board character set.
constexpr i32 MG_BOSS_RESULT_ANIMS[5][2] = {{66, 18}, {66, 18}, {1, 1}, {15, 6}, {15, 6}};
// The tokens' result animation by place otherwise.
constexpr i32 MG_RESULT_ANIMS[3][2] = {{66, 18}, {1, 1}, {15, 6}};

// True when the two rectangles overlap or touch (edges count).
bool mgRectsOverlap(i32 x1, i32 y1, i32 w1, i32 h1, i32 x2, i32 y2, i32 w2, i32 h2);

// Fills in the handler records and hooks of the minigame session (its handlers.cpp).
struct GAMEHANDLERS;
void mgFillHandlers(GAMEHANDLERS* handlers);
