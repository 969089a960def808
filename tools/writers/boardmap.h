// Writers of the board's three formats: the tile map and the layout (pack
// set "l") and the tileset (set "t"), the inverse of the board's readers.
#pragma once

#include "board/formats.h"
#include "engine/types.h"

#include <string>
#include <vector>

// A tile map: the map layer, then the patch layer when there is one. The
// block the reader passes over is 'skip' bytes long.
std::vector<u8> tilemapWrite(const TILEMAPDATA& map, u8 skip = 0);
// One layer as its bytes (attribute plane included for type 1).
std::vector<u8> tilemapLayer(const TILELAYER& layer);

// A layout of these records.
std::vector<u8> layoutWrite(const std::vector<LAYOUTOBJECT>& objects);
// One record as its bytes.
std::vector<u8> layoutRecord(const LAYOUTOBJECT& o);

// A tileset of square tiles of indexed pixels (colour type 3, 8 bits) that
// share the palettes: each variant a list of 0xRRGGBB colours, every tile
// size x size indexes. Empty, with the reason in *why, when the tiles or
// palettes do not fit.
struct TILESETSOURCE {
    std::vector<std::vector<u32>> palettes;
    std::vector<std::vector<u8>> tiles;
    i32 size = TILE_SIZE;
};
std::vector<u8> tilesetWrite(const TILESETSOURCE& source, std::string* why = nullptr);
