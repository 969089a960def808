// The minigame registry: what the session knows of each minigame id, the
// factory of the minigame classes, and the running minigame.
#include "minigames/session/minigame.h"

#include "engine/owned_delete.h"

#include "minigames/block_dodge/block_dodge.h"
#include "minigames/block_tower/block_tower.h"
#include "minigames/floor_paint/floor_paint.h"
#include "minigames/hole_whack/hole_whack.h"
#include "minigames/platform_climb/platform_climb.h"
#include "minigames/arena_catch/arena_catch.h"
#include "minigames/pump_burst/pump_burst.h"
#include "minigames/pad_race/pad_race.h"
#include "minigames/ring_throw/ring_throw.h"
#include "minigames/row_drop/row_drop.h"
#include "minigames/wheel_grab/wheel_grab.h"

#include <iterator>

namespace {

// Music, start delay of play, the event variant and the boss, by id.
constexpr MGREGISTRYROW kRegistry[] = {
    {0x8002, 0, 1, 0},  // 0 row drop
    {0x8004, 0, 0, 0},  // 1 block tower
    {0x8003, 12, 0, 0}, // 2 floor paint
    {0x8003, 12, 0, 0}, // 3 wheel grab
    {0x8003, 0, 0, 0},  // 4 ring throw
    {0x8004, 0, 0, 0},  // 5 pump burst
    {0x8003, 12, 0, 0}, // 6 arena catch
    {0x8002, 0, 1, 0},  // 7 block dodge
    {0x8002, 0, 1, 0},  // 8 platform climb
    {0x8003, 0, 0, 0},  // 9 pad race
    {0x8002, 12, 0, 1}, // 10 hole whack
};
// A table sized by the count would take the rows of new ids as zeros.
static_assert(std::size(kRegistry) == MINIGAME_COUNT, "a registry row for every minigame id");

constexpr bool bossRowOnlyAt(i32 boss) {
    for (i32 id = 0; id < MINIGAME_COUNT; ++id)
        if ((kRegistry[id].bBoss_ != 0) != (id == boss)) return false;
    return true;
}
static_assert(bossRowOnlyAt(MINIGAME_BOSS), "MINIGAME_BOSS (session.types.h) names the one boss row");

} // namespace

template struct OWNEDDELETE<MINIGAME>;

const MGREGISTRYROW* mgRegistryRow(i32 id) {
    if (id < 0 || id >= MINIGAME_COUNT) return nullptr;
    return &kRegistry[id];
}

bool mgIsBossId(i32 id) {
    const MGREGISTRYROW* row = mgRegistryRow(id);
    return row && row->bBoss_;
}

bool SESSION::mgIsBoss() const { return mgIsBossId(game_.iMinigame_); }

std::unique_ptr<MINIGAME> mgMakeMinigame(i32 id, GAME& game) {
    switch (id) {
    // One line per minigame class: case MINIGAME_<NAME>: return std::make_unique<CLASS>(game);
    case MINIGAME_ROW_DROP: return std::make_unique<ROWDROP>(game);
    case MINIGAME_BLOCK_TOWER: return std::make_unique<BLOCKTOWER>(game);
    case MINIGAME_FLOOR_PAINT: return std::make_unique<FLOORPAINT>(game);
    case MINIGAME_WHEEL_GRAB: return std::make_unique<WHEELGRAB>(game);
    case MINIGAME_RING_THROW: return std::make_unique<RINGTHROW>(game);
    case MINIGAME_BLOCK_DODGE: return std::make_unique<BLOCKDODGE>(game);
    case MINIGAME_PLATFORM_CLIMB: return std::make_unique<PLATFORMCLIMB>(game);
    case MINIGAME_PUMP_BURST: return std::make_unique<PUMPBURST>(game);
    case MINIGAME_ARENA_CATCH: return std::make_unique<ARENACATCH>(game);
    case MINIGAME_PAD_RACE: return std::make_unique<PADRACE>(game);
    case MINIGAME_HOLE_WHACK: return std::make_unique<HOLEWHACK>(game);
    default: return nullptr;
    }
}

