// Writers of the tile map, the layout and the tileset.
#include "tools/writers/boardmap.h"

#include "tools/writers/pngfile.h"

namespace {

// Builds the board's files as byte vectors in memory, with 16-bit fields low byte first. Tile maps
// and layouts are a short header followed by the bytes of their layers or records; a tileset is
// made by encoding each tile as a PNG and storing the parts the tiles share only once. Only the
// tileset writer checks its input. The others cut values to the width of their field, so counts
// and sizes must fit before they get here.
void put8(std::vector<u8>* v, u32 x) { v->push_back(u8(x)); }
void put16(std::vector<u8>* v, u32 x) {
    v->push_back(u8(x));
    v->push_back(u8(x >> 8));
}

std::vector<u8> plte(const std::vector<u32>& colours) {
    std::vector<u8> rgb;
    for (u32 c : colours) {
        rgb.push_back(u8(c >> 16));
        rgb.push_back(u8(c >> 8));
        rgb.push_back(u8(c));
    }
    return pngChunk("PLTE", rgb);
}

// The empty vector is the sign of failure; why may be null when the caller wants no reason.
std::vector<u8> refuse(std::string* why, const char* text) {
    if (why) *why = text;
    return {};
}

} // namespace

std::vector<u8> tilemapLayer(const TILELAYER& l) {
    std::vector<u8> v;
    put8(&v, l.type);
    put16(&v, l.width);
    put16(&v, l.height);
    put8(&v, l.x);
    put8(&v, l.y);
    // No tile count is written, so tiles must hold exactly width * height bytes for the attributes
    // or the next layer to start where expected.
    v.insert(v.end(), l.tiles.begin(), l.tiles.end());
    if (l.type == 1) {
        const size_t n = size_t(l.width) * l.height;
        for (size_t i = 0; i + 4 <= n; i += 4) {
            u8 b = 0;
            // Four tiles share a byte, two bits each, the first in the top bits: attributes 1, 2,
            // 3, 0 give 0x6C. Tiles beyond the end of attrs count as 0.
            for (size_t k = 0; k < 4; ++k) b = u8(b | ((i + k < l.attrs.size() ? l.attrs[i + k] & 3 : 0) << (6 - 2 * k)));
            v.push_back(b);
        }
    }
    return v;
}

// Four zero bytes, the skip length, the skipped block and the layer count come first, so the map
// layer starts at offset 6 + skip.
std::vector<u8> tilemapWrite(const TILEMAPDATA& map, u8 skip) {
    std::vector<u8> v(4, 0);
    put8(&v, skip);
    v.resize(v.size() + skip, 0);
    put8(&v, map.hasPatch ? 2 : 1);
    const std::vector<u8> layer = tilemapLayer(map.map);
    v.insert(v.end(), layer.begin(), layer.end());
    if (map.hasPatch) {
        const std::vector<u8> patch = tilemapLayer(map.patch);
        v.insert(v.end(), patch.begin(), patch.end());
    }
    return v;
}

// A record stores no length of its own; its type decides which fields follow. A board area takes 7
// bytes. Others take 9, plus 1 for an event index and 1 + 4 * n for n points, in that order.
std::vector<u8> layoutRecord(const LAYOUTOBJECT& o) {
    std::vector<u8> v;
    put8(&v, o.type);
    put16(&v, u16(o.x));
    put16(&v, u16(o.y));
    if (o.type == ACTOR_KIND_BOARD_AREA) {
        put8(&v, o.width);
        put8(&v, o.height);
        return v;
    }
    put8(&v, o.anim);
    put8(&v, o.row);
    // A fixed zero byte; leaving it out would shift the layer and all that follows.
    put8(&v, 0);
    put8(&v, u8(o.layer));
    if (brdIsEventObject(o.type)) put8(&v, o.eventIndex);
    if (brdHasPoints(o.type)) {
        put8(&v, u32(o.points.size()));
        for (const BOARDPOINT& p : o.points) {
            put16(&v, u16(p.x));
            put16(&v, u16(p.y));
        }
    }
    return v;
}

std::vector<u8> layoutWrite(const std::vector<LAYOUTOBJECT>& objects) {
    // Six zero bytes and a one-byte count put the first record at offset 7 and limit a layout to
    // 255 objects.
    std::vector<u8> v(6, 0);
    put8(&v, u32(objects.size()));
    for (const LAYOUTOBJECT& o : objects) {
        const std::vector<u8> r = layoutRecord(o);
        v.insert(v.end(), r.begin(), r.end());
    }
    return v;
}

std::vector<u8> tilesetWrite(const TILESETSOURCE& source, std::string* why) {
    const size_t px = size_t(source.size) * size_t(source.size);
    if (source.palettes.empty() || source.palettes.size() > 127) return refuse(why, "tileset: 1 to 127 palettes");
    if (source.tiles.empty() || source.tiles.size() > 255) return refuse(why, "tileset: 1 to 255 tiles");
    const size_t colours = source.palettes[0].size();
    std::vector<std::vector<u8>> variants;
    for (const auto& p : source.palettes) {
        // Equal colour counts make all palette chunks equally long, which matters because only the
        // first one's length is stored.
        if (p.size() != colours || colours < 1 || colours > 256)
            return refuse(why, "tileset: palettes of 1 to 256 colours, all alike");
        variants.push_back(plte(p));
    }
    PNGWRITEOPTS opts;
    opts.colorType = 3;
    opts.bitDepth = 8;
    opts.filter = 0;
    std::vector<u8> head, end;
    std::vector<std::vector<u8>> data;
    for (const auto& tile : source.tiles) {
        if (tile.size() != px) return refuse(why, "tileset: a tile of the wrong size");
        // Each tile's file: signature and IHDR, IDAT, IEND; the palette is the
        // variants' and stands between them once assembled.
        const std::vector<u16> samples(tile.begin(), tile.end());
        const std::vector<u8> png = pngWrite(u32(source.size), u32(source.size), samples, opts);
        // 33 is the 8-byte signature plus the 25-byte IHDR chunk, 12 an empty IEND. The check
        // keeps the iterator arithmetic below inside the vector.
        if (png.size() < 33 + 12) return refuse(why, "tileset: a tile does not encode");
        // Size and options are the same for all tiles, so each pass gives the same head and end,
        // and keeping the last is enough.
        head.assign(png.begin(), png.begin() + 33);
        end.assign(png.end() - 12, png.end());
        data.emplace_back(png.begin() + 33, png.end() - 12);
        // The length must fit the 16-bit field written before each tile's data; this limit also
        // keeps it positive as a signed value.
        if (data.back().size() > 32767) return refuse(why, "tileset: a tile's data is too long");
    }
    std::vector<u8> v;
    put8(&v, u32(variants.size()));
    // Chunk length in bytes, not colours: 256 colours make 768 + 12 = 780, too much for one byte.
    put16(&v, u32(variants[0].size()));
    for (const auto& p : variants) v.insert(v.end(), p.begin(), p.end());
    v.insert(v.end(), head.begin(), head.end());
    v.insert(v.end(), end.begin(), end.end());
    put8(&v, u32(data.size()));
    for (const auto& d : data) {
        put16(&v, u32(d.size()));
        v.insert(v.end(), d.begin(), d.end());
    }
    return v;
}
