// The board's data: the board table, the layout sprite table, and the readers
// of the three board formats (tile map and layout of pack set "l", tileset of
// set "t"). Every reader takes (data, size), reads through BYTEREADER and
// refuses what does not hold together, with the reason in *why; a refused
// entry leaves its output empty.
#pragma once

#include "board/path.h"
#include "engine/types.h"

#include <string>
#include <vector>

constexpr i32 BOARD_COUNT = 3;

// Columns of a row of BOARD_TABLE.
enum : i32 {
    BOARD_COL_MAP = 0,
    BOARD_COL_BOSS_VARIANT = 1,
    BOARD_COL_EVENT_MINIGAME = 2,
    BOARD_COL_EVENT_TEXT = 3,
    BOARD_COL_BOSS_TEXT_ALT = 4,
    BOARD_COL_BOSS_TEXT = 5,
    BOARD_COL_UNUSED = 6,
    BOARD_COL_WIN_TEXT = 7,
};
extern const i32 BOARD_TABLE[BOARD_COUNT][8];

// Rows of the layout sprite table: the sprite bank and the picture that is
// its sheet.
constexpr i32 BOARD_SPRITE_ROWS = 5;
extern const s16 BOARD_OBJECT_SPRITES[BOARD_SPRITE_ROWS][2];

// The bank every board loads whatever its layout says (the dice event's
// pieces) and its sheet.
constexpr i32 BOARD_DICE_BANK = 38;
constexpr i32 BOARD_DICE_PICTURE = 37;

// Layout object types; each becomes the kind of the object's actor.
enum : i32 {
    ACTOR_KIND_BOARD_AREA = 150,
    ACTOR_KIND_BOARD_BONUS = 160,
    ACTOR_KIND_BOARD_MOVE_WHEEL = 161,
    ACTOR_KIND_BOARD_START = 162,
    ACTOR_KIND_BOARD_CHANCE_WHEEL = 163,
    ACTOR_KIND_BOARD_PROPERTY = 164,
    ACTOR_KIND_BOARD_PATH_MOVER = 165,
    ACTOR_KIND_BOARD_EVENT_OBJECT_A = 166,
    ACTOR_KIND_BOARD_PATH_ANIMATED = 167,
    ACTOR_KIND_BOARD_PATH_PART = 168,
    ACTOR_KIND_BOARD_EVENT_OBJECT_B = 169,
    ACTOR_KIND_BOARD_EVENT_OBJECT_C = 170,
    ACTOR_KIND_BOARD_PATH_OBSTACLE = 171,
    ACTOR_KIND_BOARD_PATH_UNDERLAY = 172,
    ACTOR_KIND_BOARD_EVENT_PROP = 175,
    ACTOR_KIND_BOARD_AMBIENT_FIRST = 180,
};

// The pack sets: map m is tile map entry 2m and layout entry 2m + 1 of "l",
// and tileset entry m of "t".
constexpr i32 BOARD_MAP_COUNT = 3;
constexpr i32 TILE_SIZE = 32;
constexpr i32 TILE_EMPTY = 255;

// One layer of a tile map.
struct TILELAYER {
    u8 type = 0;            // 1: it carries an attribute plane
    u16 width = 0, height = 0;
    u8 x = 0, y = 0;        // where a patch layer goes in the map
    std::vector<u8> tiles;  // width * height tile numbers (255 read as 0)
    std::vector<u8> attrs;  // width * height attributes 0..3; empty without a plane
};

// A tile map: layer 0 is the map, the last later layer the patch.
struct TILEMAPDATA {
    i32 layerCount = 0;
    TILELAYER map;
    bool hasPatch = false;
    TILELAYER patch;
};

// Reads a tile map. Refused: a short entry, no layer, a layer of width or
// height 0 or above 32767, a patch that does not lie inside the map.
bool brdParseTileMap(const u8* data, size_t size, TILEMAPDATA* out, std::string* why);

struct BOARDPOINT {
    s16 x = 0, y = 0;
};

// One layout record.
struct LAYOUTOBJECT {
    u8 type = 0;
    s16 x = 0, y = 0;
    u8 anim = 0;           // start animation (not type 150)
    u8 row = 0;            // sprite-table row 0..4 (not type 150)
    s8 layer = 0;          // draw layer (not type 150)
    u8 width = 0, height = 0; // type 150
    u8 eventIndex = 0;     // types 166, 169, 170
    std::vector<BOARDPOINT> points;
};

// True for the path object's types 165, 167, 172.
constexpr bool brdIsPathObject(i32 type) {
    return type == ACTOR_KIND_BOARD_PATH_MOVER || type == ACTOR_KIND_BOARD_PATH_ANIMATED ||
           type == ACTOR_KIND_BOARD_PATH_UNDERLAY;
}
// True for the event objects' types 166, 169, 170, whose records carry an
// event index.
constexpr bool brdIsEventObject(i32 type) {
    return type == ACTOR_KIND_BOARD_EVENT_OBJECT_A || type == ACTOR_KIND_BOARD_EVENT_OBJECT_B ||
           type == ACTOR_KIND_BOARD_EVENT_OBJECT_C;
}
// True for the types whose records carry points: 160 to 167, 169, 170, 172.
constexpr bool brdHasPoints(i32 type) {
    return (type >= ACTOR_KIND_BOARD_BONUS && type <= ACTOR_KIND_BOARD_PATH_MOVER) || brdIsPathObject(type) ||
           brdIsEventObject(type);
}
// True for the types whose points are waypoints.
constexpr bool brdHasWaypoints(i32 type) { return brdHasPoints(type) && !brdIsPathObject(type); }
// The square flag of the waypoints of a layout type (the first point of the
// start gets SQUARE_START besides); 0 for a type without one.
constexpr i32 brdWaypointFlags(i32 type) {
    switch (type) {
    case ACTOR_KIND_BOARD_BONUS: return SQUARE_BONUS;
    case ACTOR_KIND_BOARD_MOVE_WHEEL: return SQUARE_MOVE_WHEEL;
    case ACTOR_KIND_BOARD_START: return SQUARE_WAYPOINT;
    case ACTOR_KIND_BOARD_CHANCE_WHEEL: return SQUARE_CHANCE_WHEEL;
    case ACTOR_KIND_BOARD_PROPERTY: return SQUARE_PROPERTY;
    default: return brdIsEventObject(type) ? SQUARE_EVENT : 0;
    }
}

// Reads a layout. Point counts are unsigned bytes. Refused: a short entry, a
// sprite-table row above 4, an event index above 2.
bool brdParseLayout(const u8* data, size_t size, std::vector<LAYOUTOBJECT>* out, std::string* why);

// Where the pieces of a tileset entry lie: everything up to the tile
// records, and the records themselves.
struct TILESETHEAD {
    i32 paletteCount = 0;   // P
    i32 paletteLength = 0;  // L
    size_t paletteAt = 0;   // offset of the chosen variant
    size_t headAt = 0;      // offset of the signature and IHDR (33 bytes)
    size_t endAt = 0;       // offset of IEND (12 bytes)
    i32 tileCount = 0;      // T
    std::vector<size_t> tileAt;   // offset of each tile's image data
    std::vector<size_t> tileSize; // its length k
};

// Reads a tileset with the palette variant wanted (lowered to P - 1 when it
// is P or more). Refused: a short entry, P of 0, L negative, a tile record
// length negative or past the end.
bool brdParseTilesetHead(const u8* data, size_t size, i32 variant, TILESETHEAD* out, std::string* why);
// The pieces every tile's PNG shares, from the entry the head was read from:
// the signature, IHDR and the chosen variant (33 + L bytes), and IEND.
std::vector<u8> brdTilesetPngHead(const u8* data, const TILESETHEAD& head);
std::vector<u8> brdTilesetPngEnd(const u8* data, const TILESETHEAD& head);
// A tile's PNG file: head (signature, IHDR and the chosen variant), the
// tile's k bytes of image data, end (IEND).
std::vector<u8> brdAssembleTilePng(const std::vector<u8>& head, const u8* tile, size_t k,
                                   const std::vector<u8>& end);
