// The board formats: what the writers write reads back the same, each field
// lands where the formats say, and entries that do not hold together are
// refused.
#include "board/formats.h"
#include "engine/image.h"
#include "tools/writers/boardmap.h"

#include <gtest/gtest.h>

namespace {

// The arguments follow the order of the layer head: type, width, height, then the position. In
// these tests a type 1 layer carries one attribute per tile, while a type 0 layer leaves attrs
// empty.
TILELAYER layer(u8 type, u16 w, u16 h, u8 x, u8 y, std::vector<u8> tiles, std::vector<u8> attrs = {}) {
    return TILELAYER{type, w, h, x, y, std::move(tiles), std::move(attrs)};
}

// anim, row and layer get three different values, so a reader or writer that swaps two of them
// fails the round trip. Width and height are left alone, since only the area record sets them.
LAYOUTOBJECT object(u8 type, s16 x, s16 y, std::vector<BOARDPOINT> points = {}, u8 index = 0) {
    LAYOUTOBJECT o;
    o.type = type;
    o.x = x;
    o.y = y;
    o.anim = 2;
    o.row = 3;
    o.layer = 4;
    o.eventIndex = index;
    o.points = std::move(points);
    return o;
}

} // namespace

TEST(TileMapFormat, RoundTripWithPatchAndSkippedBlock) {
    TILEMAPDATA map;
    map.layerCount = 2;
    map.map = layer(1, 4, 3, 9, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {0, 1, 2, 3, 3, 2, 1, 0, 1, 1, 2, 2});
    map.hasPatch = true;
    // The patch just fits: 2 + 2 reaches the map's width of 4, and 1 + 2 its height of 3. One tile
    // further either way would be refused.
    map.patch = layer(0, 2, 2, 2, 1, {20, 21, 22, 23});
    const std::vector<u8> bytes = tilemapWrite(map, 7);
    TILEMAPDATA back;
    std::string why;
    ASSERT_TRUE(brdParseTileMap(bytes.data(), bytes.size(), &back, &why)) << why;
    EXPECT_EQ(back.layerCount, 2);
    EXPECT_EQ(back.map.width, 4);
    EXPECT_EQ(back.map.height, 3);
    EXPECT_EQ(back.map.tiles, map.map.tiles);
    EXPECT_EQ(back.map.attrs, map.map.attrs);
    ASSERT_TRUE(back.hasPatch);
    EXPECT_EQ(back.patch.x, 2);
    EXPECT_EQ(back.patch.y, 1);
    EXPECT_EQ(back.patch.tiles, map.patch.tiles);
    EXPECT_TRUE(back.patch.attrs.empty());
}

// The fifth byte is the length of a block to skip, here 1, so 0xEE is passed over and 3 is the
// layer count. Each layer then has a 7-byte head: type, width and height in two bytes each with
// the low byte first, and x and y in one byte each.
TEST(TileMapFormat, FieldsByteByByte) {
    // A 5 x 1 map of type 1: one attribute byte 0x1B for the first four
    // tiles, the fifth keeps 0; tile 255 reads as 0. Two patch layers: the
    // last one is the patch.
    const std::vector<u8> bytes = {0, 0, 0, 0, 1, 0xEE, 3,
                                   1, 5, 0, 1, 0, 0, 0, 255, 1, 2, 3, 4, 0x1B,
                                   0, 1, 0, 1, 0, 0, 0, 9,
                                   0, 2, 0, 1, 0, 3, 0, 7, 8};
    TILEMAPDATA m;
    std::string why;
    ASSERT_TRUE(brdParseTileMap(bytes.data(), bytes.size(), &m, &why)) << why;
    EXPECT_EQ(m.map.tiles, (std::vector<u8>{0, 1, 2, 3, 4}));
    // 0x1B is 00 01 10 11 in bits, read from the high pair down. Five tiles have only one whole
    // group of four, so no second attribute byte follows and the next layer starts right after
    // 0x1B.
    EXPECT_EQ(m.map.attrs, (std::vector<u8>{0, 1, 2, 3, 0}));
    // The 1 x 1 layer between still has to be read in full, or the last layer would be looked for
    // in the wrong place.
    EXPECT_EQ(m.patch.x, 3);
    EXPECT_EQ(m.patch.tiles, (std::vector<u8>{7, 8}));
}

TEST(TileMapFormat, RefusesWhatDoesNotHoldTogether) {
    // Each entry breaks one rule. For example, "short tiles" announces 3 x 3 and brings two tiles,
    // the bytes 0, 0x80 make a width of 32768, and "patch outside the map" puts a 1 x 1 patch at x
    // 2 of a map 2 wide.
    const struct {
        const char* name;
        std::vector<u8> bytes;
    } cases[] = {
        {"empty", {}},
        {"no layer", {0, 0, 0, 0, 0, 0}},
        {"skipped block past the end", {0, 0, 0, 0, 200, 1}},
        {"short tiles", {0, 0, 0, 0, 0, 1, 0, 3, 0, 3, 0, 0, 0, 1, 2}},
        {"width 0", {0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}},
        {"width above 32767", {0, 0, 0, 0, 0, 1, 0, 0, 0x80, 1, 0, 0, 0}},
        {"short attribute plane", {0, 0, 0, 0, 0, 1, 1, 4, 0, 1, 0, 0, 0, 1, 2, 3, 4}},
        {"patch outside the map", {0, 0, 0, 0, 0, 2, 0, 2, 0, 2, 0, 0, 0, 1, 2, 3, 4, 0, 1, 0, 1, 0, 2, 0, 9}},
        {"patch too wide", {0, 0, 0, 0, 0, 2, 0, 2, 0, 2, 0, 0, 0, 1, 2, 3, 4, 0, 3, 0, 1, 0, 0, 0, 9, 9, 9}},
    };
    for (const auto& c : cases) {
        TILEMAPDATA m;
        std::string why;
        EXPECT_FALSE(brdParseTileMap(c.bytes.data(), c.bytes.size(), &m, &why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
        // This holds for the patch cases too, where the map layer itself reads well: a refusal
        // hands out no half-read map.
        EXPECT_TRUE(m.map.tiles.empty()) << c.name;
    }
}

TEST(LayoutFormat, RoundTripOfEveryRecordType) {
    std::vector<LAYOUTOBJECT> objects;
    LAYOUTOBJECT area = object(ACTOR_KIND_BOARD_AREA, 10, 20);
    area.width = 30;
    area.height = 40;
    // An area record has no room for these three, so object()'s values would not come back and the
    // comparison below would fail.
    area.anim = area.row = 0;
    area.layer = 0;
    objects.push_back(area);
    // The x differs from record to record, so a reader that loses its place is noticed. The points
    // need signed 16-bit coordinates: 300 and -600 do not fit in a byte.
    for (u8 type : {160, 161, 162, 163, 164, 165, 167, 172})
        objects.push_back(object(type, s16(type), -5, {{1, 2}, {-3, 4}, {300, -600}}));
    // These three kinds also carry an event index, and together they use all the accepted ones, 0
    // to 2.
    objects.push_back(object(166, 1, 1, {{64, 0}}, 0));
    objects.push_back(object(169, 1, 1, {}, 1));
    objects.push_back(object(170, 1, 1, {{64, 64}, {0, 64}}, 2));
    for (u8 type : {168, 171, 175, 180, 255}) objects.push_back(object(type, 7, 8));
    const std::vector<u8> bytes = layoutWrite(objects);
    std::vector<LAYOUTOBJECT> back;
    std::string why;
    ASSERT_TRUE(brdParseLayout(bytes.data(), bytes.size(), &back, &why)) << why;
    // The sizes must match before the loop, which indexes both lists by the same i; the point
    // counts are asserted below for the same reason.
    ASSERT_EQ(back.size(), objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        const LAYOUTOBJECT &a = objects[i], &b = back[i];
        EXPECT_EQ(b.type, a.type);
        EXPECT_EQ(b.x, a.x);
        EXPECT_EQ(b.y, a.y);
        EXPECT_EQ(b.anim, a.anim) << int(a.type);
        EXPECT_EQ(b.row, a.row);
        EXPECT_EQ(b.layer, a.layer);
        EXPECT_EQ(b.width, a.width);
        EXPECT_EQ(b.height, a.height);
        EXPECT_EQ(b.eventIndex, a.eventIndex);
        ASSERT_EQ(b.points.size(), a.points.size()) << int(a.type);
        for (size_t k = 0; k < a.points.size(); ++k) {
            EXPECT_EQ(b.points[k].x, a.points[k].x);
            EXPECT_EQ(b.points[k].y, a.points[k].y);
        }
    }
}

TEST(LayoutFormat, RecordLengths) {
    // The head is 9 bytes (5 for type 150); points 4 bytes each.
    EXPECT_EQ(layoutRecord(object(150, 0, 0)).size(), 7u);
    EXPECT_EQ(layoutRecord(object(168, 0, 0)).size(), 9u);
    // One byte for the point count follows the head, 9 + 1 = 10, and three points add 12.
    EXPECT_EQ(layoutRecord(object(162, 0, 0, {{0, 0}, {64, 0}, {64, 64}})).size(), 10u + 12u);
    // The event index takes one byte more than a plain point list: 9 + 1 + 1 = 11.
    EXPECT_EQ(layoutRecord(object(170, 0, 0, {{0, 0}}, 2)).size(), 11u + 4u);
}

TEST(LayoutFormat, PointCountsAreUnsigned) {
    // 200 does not fit in a signed byte, where it would read as -56. The second record shows that
    // the reader steps over all 800 bytes of points.
    std::vector<BOARDPOINT> points(200, BOARDPOINT{64, 64});
    const std::vector<u8> bytes = layoutWrite({object(160, 0, 0, points), object(180, 1, 2)});
    std::vector<LAYOUTOBJECT> back;
    std::string why;
    ASSERT_TRUE(brdParseLayout(bytes.data(), bytes.size(), &back, &why)) << why;
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].points.size(), 200u);
    EXPECT_EQ(back[1].type, 180);
}

TEST(LayoutFormat, RefusesWhatDoesNotHoldTogether) {
    auto bad = [](std::vector<u8> bytes, const char* name) {
        std::vector<LAYOUTOBJECT> back;
        std::string why;
        EXPECT_FALSE(brdParseLayout(bytes.data(), bytes.size(), &back, &why)) << name;
        EXPECT_TRUE(back.empty()) << name;
    };
    LAYOUTOBJECT row = object(180, 0, 0);
    row.row = 5;
    bad(layoutWrite({row}), "sprite row 5");
    bad(layoutWrite({object(166, 0, 0, {}, 3)}), "event index 3");
    std::vector<u8> shortPoints = layoutWrite({object(160, 0, 0, {{1, 1}, {2, 2}})});
    // The last point keeps three of its four bytes.
    shortPoints.resize(shortPoints.size() - 1);
    bad(shortPoints, "short points");
    std::vector<u8> moreRecords = layoutWrite({object(180, 0, 0)});
    // Byte 6 holds the record count. Raised to 2, it sends the reader past the only record to the
    // end of the data, and even the record already read must not be handed out.
    moreRecords[6] = 2;
    bad(moreRecords, "one record fewer than counted");
    bad({0, 0, 0, 0, 0}, "short head");
}

TEST(TilesetFormat, RoundTripDecodesEveryTileWithTheChosenVariant) {
    TILESETSOURCE source;
    source.palettes = {{0x000000, 0xFF0000, 0x00FF00}, {0x000000, 0x0000FF, 0xFFFFFF}, {0x111111, 0x222222, 0x333333}};
    for (u8 t = 0; t < 3; ++t) {
        std::vector<u8> px(size_t(TILE_SIZE) * TILE_SIZE, t);
        // Only pixel 0 has another colour index; the pixel compared below, number 5, belongs to
        // the fill, whose index is the tile's number.
        px[0] = u8((t + 1) % 3);
        source.tiles.push_back(px);
    }
    std::string why;
    const std::vector<u8> bytes = tilesetWrite(source, &why);
    ASSERT_FALSE(bytes.empty()) << why;
    for (i32 variant : {0, 1, 2, 7}) {
        TILESETHEAD head;
        ASSERT_TRUE(brdParseTilesetHead(bytes.data(), bytes.size(), variant, &head, &why)) << why;
        EXPECT_EQ(head.paletteCount, 3);
        EXPECT_EQ(head.tileCount, 3);
        // A variant beyond the last palette falls back to the last one, so 7 decodes like 2.
        const i32 used = std::min(variant, 2);
        const std::vector<u8> pngHead = brdTilesetPngHead(bytes.data(), head);
        const std::vector<u8> end = brdTilesetPngEnd(bytes.data(), head);
        for (i32 t = 0; t < 3; ++t) {
            // A tile is stored without the parts of a PNG that all tiles share. The head, which
            // depends on the chosen variant, and the end are built once and put around each tile's
            // bytes.
            const std::vector<u8> png =
                brdAssembleTilePng(pngHead, bytes.data() + head.tileAt[size_t(t)], head.tileSize[size_t(t)], end);
            auto image = imgCreateFromPng(png.data(), png.size());
            ASSERT_TRUE(image) << "tile " << t;
            ASSERT_EQ(image->imgGetWidth(), TILE_SIZE);
            // Variant 1 and tile 2, for instance, must give the third colour of the second
            // palette, 0xFFFFFF.
            const u32 rgb = source.palettes[size_t(used)][size_t(t)];
            EXPECT_EQ(image->imgPixels16()[5], gfxRGB565(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF))
                << "variant " << variant << " tile " << t;
        }
    }
}

TEST(TilesetFormat, RefusesWhatDoesNotHoldTogether) {
    TILESETSOURCE source;
    source.palettes = {{0x000000, 0xFFFFFF}};
    source.tiles = {std::vector<u8>(size_t(TILE_SIZE) * TILE_SIZE, 1)};
    const std::vector<u8> good = tilesetWrite(source);
    ASSERT_FALSE(good.empty());
    auto bad = [](std::vector<u8> bytes, const char* name) {
        TILESETHEAD head;
        std::string why;
        EXPECT_FALSE(brdParseTilesetHead(bytes.data(), bytes.size(), 0, &head, &why)) << name;
        EXPECT_EQ(head.tileCount, 0) << name;
    };
    std::vector<u8> noVariant = good;
    noVariant[0] = 0x80; // bit 7 is ignored: P = 0
    bad(noVariant, "no palette variant");
    std::vector<u8> negative = good;
    // Bytes 1 and 2 are the palette length, low byte first, so 0x80 in the high byte sets the sign
    // bit of a 16-bit value.
    negative[2] = 0x80;
    bad(negative, "negative palette length");
    std::vector<u8> shortTile = good;
    shortTile.pop_back();
    bad(shortTile, "tile record past the end");
    std::vector<u8> moreTiles = good;
    // The low byte of the tile count lies 48 bytes plus the palette length into the entry. A count
    // of 2 asks for a record after the only one there is.
    moreTiles[48 + size_t(good[1] | (good[2] << 8))] = 2;
    bad(moreTiles, "more tiles than records");
    bad({1, 0}, "short head");
}

TEST(BoardTable, BoardsNameTheirMapsAndTexts) {
    // Board 1 uses map 2: tile map entry 4, layout entry 5, tileset entry 2.
    EXPECT_EQ(BOARD_TABLE[1][BOARD_COL_MAP], 2);
    // Boards 1 and 2 use each other's number as their map, so a board index must go through this
    // column before it picks map entries.
    EXPECT_EQ(BOARD_TABLE[2][BOARD_COL_MAP], 1);
    EXPECT_EQ(BOARD_TABLE[0][BOARD_COL_EVENT_TEXT], 286);
    EXPECT_EQ(BOARD_TABLE[2][BOARD_COL_WIN_TEXT], 42);
    EXPECT_EQ(BOARD_OBJECT_SPRITES[1][0], 8);
    EXPECT_EQ(BOARD_OBJECT_SPRITES[1][1], 9);
    EXPECT_EQ(brdWaypointFlags(ACTOR_KIND_BOARD_START), SQUARE_WAYPOINT);
    EXPECT_EQ(brdWaypointFlags(ACTOR_KIND_BOARD_EVENT_OBJECT_C), SQUARE_EVENT);
    // A path mover has points as well, but they describe no squares, so its kind gives no flag.
    EXPECT_EQ(brdWaypointFlags(ACTOR_KIND_BOARD_PATH_MOVER), 0);
}
