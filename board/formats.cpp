// The board table, the layout sprite table and the readers of the tile map,
// the layout and the tileset.
#include "board/formats.h"

#include "engine/bytereader.h"

#include <cstring>

// Turns raw pack entries into checked structures. Each parser walks its entry front to back with a
// BYTEREADER, builds the result in a local and moves it to *out only after the last check. The
// tile map and layout results own their data, while the tileset result holds only offsets. The PNG
// helpers therefore need the same entry bytes, still in memory, to cut out the pieces and join
// them into a file for one tile.
const i32 BOARD_TABLE[BOARD_COUNT][8] = {
    {0, 0, 7, 286, 287, 288, -1, 40},
    {2, 1, 8, 292, 293, 294, -1, 41},
    {1, 2, 0, 289, 290, 291, -1, 42},
};

// Layout records store a row number of this table, so reordering the rows would change the sprites
// of existing layouts. Row 2, for example, gives bank 5 with picture 6.
const s16 BOARD_OBJECT_SPRITES[BOARD_SPRITE_ROWS][2] = {{4, 5}, {8, 9}, {5, 6}, {6, 7}, {7, 8}};

namespace {

// The sides are read as unsigned 16-bit values; this limit is the largest that a signed 16-bit
// value holds too.
constexpr i32 kMaxSide = 32767;

bool fail(std::string* why, const std::string& text) {
    if (why) *why = text;
    return false;
}

bool readLayer(BYTEREADER& r, TILELAYER* layer, std::string* why) {
    layer->type = r.u8v();
    layer->width = r.u16le();
    layer->height = r.u16le();
    layer->x = r.u8v();
    layer->y = r.u8v();
    if (!r.ok()) return fail(why, "tile map: short layer head");
    if (layer->width < 1 || layer->width > kMaxSide || layer->height < 1 || layer->height > kMaxSide)
        return fail(why, "tile map: layer of " + std::to_string(layer->width) + " x " +
                             std::to_string(layer->height) + " tiles");
    const size_t n = size_t(layer->width) * layer->height;
    const u8* tiles = r.take(n);
    if (!tiles) return fail(why, "tile map: short tile bytes");
    layer->tiles.assign(tiles, tiles + n);
    // From here on an empty cell and a cell holding tile 0 cannot be told apart.
    for (u8& t : layer->tiles)
        if (t == TILE_EMPTY) t = 0;
    layer->attrs.clear();
    if (layer->type == 1) {
        // A plane byte holds four tiles, highest bits first: 0x1B (00 01 10 11) gives the
        // attributes 0, 1, 2, 3. With 10 tiles only 2 bytes are read and the last two tiles keep
        // the 0 assigned below.
        const u8* plane = r.take(n / 4);
        if (!plane) return fail(why, "tile map: short attribute plane");
        layer->attrs.assign(n, 0);
        for (size_t i = 0; i < n / 4; ++i)
            for (size_t k = 0; k < 4; ++k) layer->attrs[4 * i + k] = u8((plane[i] >> (6 - 2 * k)) & 3);
    }
    return true;
}

} // namespace

bool brdParseTileMap(const u8* data, size_t size, TILEMAPDATA* out, std::string* why) {
    *out = TILEMAPDATA();
    BYTEREADER r(data, size);
    r.skip(4);
    // The head has a variable part: one byte gives the number of bytes to jump over before the
    // layer count.
    r.skip(r.u8v());
    const i32 layers = r.u8v();
    if (!r.ok()) return fail(why, "tile map: short head");
    if (layers < 1) return fail(why, "tile map: no layer");
    TILEMAPDATA map;
    map.layerCount = layers;
    for (i32 i = 0; i < layers; ++i) {
        TILELAYER layer;
        if (!readLayer(r, &layer, why)) return false;
        if (i == 0) {
            map.map = std::move(layer);
        } else {
            map.patch = std::move(layer);
            map.hasPatch = true;
        }
    }
    // The operands are promoted to int, so the sums cannot wrap. Touching the edge is allowed: x
    // 10 with width 6 fits a map 16 wide.
    if (map.hasPatch && (map.patch.x + map.patch.width > map.map.width ||
                         map.patch.y + map.patch.height > map.map.height))
        return fail(why, "tile map: the patch does not lie inside the map");
    *out = std::move(map);
    return true;
}

bool brdParseLayout(const u8* data, size_t size, std::vector<LAYOUTOBJECT>* out, std::string* why) {
    out->clear();
    BYTEREADER r(data, size);
    r.skip(6);
    const i32 count = r.u8v();
    if (!r.ok()) return fail(why, "layout: short head");
    std::vector<LAYOUTOBJECT> objects;
    objects.reserve(size_t(count));
    // Records have no length field, so each type must be read to its exact size or all later ones
    // shift. An area takes 7 bytes; a type 166 object with 3 points takes 9 + 1 + 1 + 12 = 23.
    for (i32 i = 0; i < count; ++i) {
        LAYOUTOBJECT o;
        o.type = r.u8v();
        o.x = r.s16le();
        o.y = r.s16le();
        const std::string at = "layout: record " + std::to_string(i) + " (type " + std::to_string(o.type) + ")";
        if (o.type == ACTOR_KIND_BOARD_AREA) {
            o.width = r.u8v();
            o.height = r.u8v();
        } else {
            o.anim = r.u8v();
            o.row = r.u8v();
            r.skip(1);
            o.layer = r.s8v();
            // The row and the event index are checked here because brdCreateObjects uses them as
            // array indexes unchecked. Testing r.ok() first lets a cut-off record be reported as
            // short, not as a bad row.
            if (r.ok() && o.row >= BOARD_SPRITE_ROWS) return fail(why, at + ": sprite row " + std::to_string(o.row));
            if (brdIsEventObject(o.type)) {
                o.eventIndex = r.u8v();
                if (r.ok() && o.eventIndex > 2) return fail(why, at + ": event index " + std::to_string(o.eventIndex));
            }
            if (brdHasPoints(o.type)) {
                const size_t n = r.u8v();
                if (!r.has(4 * n)) return fail(why, at + ": short points");
                o.points.resize(n);
                for (BOARDPOINT& p : o.points) {
                    p.x = r.s16le();
                    p.y = r.s16le();
                }
            }
        }
        if (!r.ok()) return fail(why, at + ": short record");
        objects.push_back(std::move(o));
    }
    *out = std::move(objects);
    return true;
}

bool brdParseTilesetHead(const u8* data, size_t size, i32 variant, TILESETHEAD* out, std::string* why) {
    *out = TILESETHEAD();
    BYTEREADER r(data, size);
    TILESETHEAD h;
    // Only the low seven bits count: 0x83 means 3 variants.
    h.paletteCount = r.u8v() & 0x7F;
    h.paletteLength = r.s16le();
    if (!r.ok()) return fail(why, "tileset: short head");
    if (h.paletteCount < 1) return fail(why, "tileset: no palette variant");
    if (h.paletteLength < 0) return fail(why, "tileset: negative palette length");
    if (variant >= h.paletteCount) variant = h.paletteCount - 1;
    if (variant < 0) variant = 0;
    // With 3 palettes of 100 bytes, the first at offset 3, variant 2 lies at 203 and headAt is
    // 303.
    h.paletteAt = r.pos + size_t(variant) * size_t(h.paletteLength);
    r.skip(size_t(h.paletteCount) * size_t(h.paletteLength));
    h.headAt = r.pos;
    r.skip(33);
    h.endAt = r.pos;
    r.skip(12);
    h.tileCount = r.u8v();
    if (!r.ok()) return fail(why, "tileset: short palettes or PNG pieces");
    for (i32 t = 0; t < h.tileCount; ++t) {
        const s16 k = r.s16le();
        // The sign is tested before the cast to size_t, which would turn a negative length into a
        // huge one. A length of 0 is accepted.
        if (!r.ok() || k < 0 || !r.has(size_t(k)))
            return fail(why, "tileset: tile " + std::to_string(t) + " has a bad length");
        h.tileAt.push_back(r.pos);
        h.tileSize.push_back(size_t(k));
        r.skip(size_t(k));
    }
    *out = std::move(h);
    return true;
}

// Copies without bounds checks, relying on brdParseTilesetHead having accepted this same entry.
std::vector<u8> brdTilesetPngHead(const u8* data, const TILESETHEAD& head) {
    std::vector<u8> png(33 + size_t(head.paletteLength));
    std::memcpy(png.data(), data + head.headAt, 33);
    if (head.paletteLength > 0) std::memcpy(png.data() + 33, data + head.paletteAt, size_t(head.paletteLength));
    return png;
}

std::vector<u8> brdTilesetPngEnd(const u8* data, const TILESETHEAD& head) {
    return std::vector<u8>(data + head.endAt, data + head.endAt + 12);
}

// Joins the pieces unchanged and computes no chunk length or checksum, so they must already be
// complete PNG chunks. With k of 0 the tile pointer is not used.
std::vector<u8> brdAssembleTilePng(const std::vector<u8>& head, const u8* tile, size_t k,
                                   const std::vector<u8>& end) {
    std::vector<u8> png;
    png.reserve(head.size() + k + end.size());
    png.insert(png.end(), head.begin(), head.end());
    if (k) png.insert(png.end(), tile, tile + k);
    png.insert(png.end(), end.begin(), end.end());
    return png;
}
