// RES/l0.bar and RES/t0.bar: the three sample boards from assets/boards/.
// Each board's text gives its map, its layout objects and its patch; the
// ground is drawn here: a theme's grass, sand, snow or scorched earth, a plate under every
// square coloured by the square's kind, water where the path object's route
// runs before the event (or after it, where the route floods the path).
#include "tools/compiler/gen_banks_draw.h"
#include "tools/compiler/generator.h"
#include "tools/writers/boardmap.h"
#include "tools/writers/packfile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <utility>

namespace {

// Plates, one per square kind; the tiles of plate k are 4 + 4k .. 7 + 4k
// (top left, top right, bottom left, bottom right).
enum PLATE { PLATE_PLAIN, PLATE_START, PLATE_BONUS, PLATE_MOVE, PLATE_CHANCE, PLATE_PROPERTY, PLATE_EVENT, PLATE_COUNT };
// These numbers are positions in the list that drawTiles returns, so a tile added or moved there
// has to be renumbered here as well.
constexpr u8 kGround = 0, kGroundSpeck = 1, kWater = 2, kWaterWave = 3, kFirstPlate = 4;

struct THEME {
    const char* name;
    u8 ground, speck;
};
// The theme word of a map line is matched against these names. BOARDSOURCE keeps a pointer into
// this table, which stays valid because the table lives for the whole run.
constexpr THEME kThemes[] = {{"meadow", PX_DARKGREEN, PX_GREEN}, {"desert", PX_YELLOW, PX_ORANGE}, {"snow", PX_WHITE, PX_CYAN},
                              {"lava", PX_DARKRED, PX_ORANGE}};

// Stores the message and returns false, so a caller can report and give up in a single return
// statement.
bool fail(std::string* why, const std::string& text) {
    *why = text;
    return false;
}

// What parseBoard collects from one text. A map of -1 means that no map line has been read yet;
// width and height count tiles, while object positions are in pixels.
struct BOARDSOURCE {
    i32 map = -1, width = 0, height = 0;
    const THEME* theme = nullptr;
    std::vector<LAYOUTOBJECT> objects;
    std::string patch;
};

const std::map<std::string, i32>& kindNames() {
    static const std::map<std::string, i32> names = {
        {"area", ACTOR_KIND_BOARD_AREA},          {"bonus", ACTOR_KIND_BOARD_BONUS},
        {"movewheel", ACTOR_KIND_BOARD_MOVE_WHEEL}, {"start", ACTOR_KIND_BOARD_START},
        {"chance", ACTOR_KIND_BOARD_CHANCE_WHEEL}, {"property", ACTOR_KIND_BOARD_PROPERTY},
        {"mover", ACTOR_KIND_BOARD_PATH_MOVER},   {"event-a", ACTOR_KIND_BOARD_EVENT_OBJECT_A},
        {"animated", ACTOR_KIND_BOARD_PATH_ANIMATED}, {"part", ACTOR_KIND_BOARD_PATH_PART},
        {"event-b", ACTOR_KIND_BOARD_EVENT_OBJECT_B}, {"event-c", ACTOR_KIND_BOARD_EVENT_OBJECT_C},
        {"obstacle", ACTOR_KIND_BOARD_PATH_OBSTACLE}, {"underlay", ACTOR_KIND_BOARD_PATH_UNDERLAY},
        {"prop", ACTOR_KIND_BOARD_EVENT_PROP},    {"decor", ACTOR_KIND_BOARD_AMBIENT_FIRST},
    };
    return names;
}

// Reads the position, then keyword fields until the line ends. The kind passed in is only the
// starting value, since a later "type" field replaces it.
bool parseObject(std::istringstream& in, i32 type, LAYOUTOBJECT* o, std::string* why) {
    o->type = u8(type);
    i32 x = 0, y = 0;
    if (!(in >> x >> y)) return fail(why, "no position");
    o->x = s16(x);
    o->y = s16(y);
    std::string word;
    while (in >> word) {
        i32 a = 0, b = 0;
        if (word == "points") {
            std::string p;
            // The points take every word left on the line, so "points" has to be the last field; a
            // keyword after it is reported as a bad point.
            while (in >> p) {
                if (std::sscanf(p.c_str(), "%d,%d", &a, &b) != 2) return fail(why, "bad point " + p);
                o->points.push_back({s16(a), s16(b)});
            }
        } else if (word == "size") {
            if (!(in >> a >> b)) return fail(why, "bad size");
            o->width = u8(a);
            // The number is read before the word is checked, so a misspelt field without a number
            // is reported as having no value, not as unknown.
            o->height = u8(b);
        } else if (in >> a) {
            if (word == "anim") o->anim = u8(a);
            else if (word == "row") o->row = u8(a);
            else if (word == "layer") o->layer = s8(a);
            else if (word == "index") o->eventIndex = u8(a);
            else if (word == "type") o->type = u8(a);
            else return fail(why, "unknown field " + word);
        } else {
            return fail(why, "no value for " + word);
        }
    }
    return true;
}

bool parseBoard(const std::string& text, BOARDSOURCE* out, std::string* why) {
    std::istringstream lines(text);
    std::string line;
    i32 n = 0;
    while (std::getline(lines, line)) {
        ++n;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        std::string head;
        in >> head;
        const std::string at = "line " + std::to_string(n) + ": ";
        if (head == "map") {
            std::string theme;
            in >> out->map >> out->width >> out->height >> theme;
            for (const THEME& t : kThemes)
                if (theme == t.name) out->theme = &t;
            // A missing or unknown theme name leaves the pointer null and is refused here, so a
            // board that parses has a theme genBoards can dereference.
            if (!out->theme || out->map < 0 || out->map >= BOARD_MAP_COUNT) return fail(why, at + "bad map line");
        } else if (head == "patch") {
            in >> out->patch;
        } else if (kindNames().count(head)) {
            LAYOUTOBJECT o;
            if (!parseObject(in, kindNames().at(head), &o, why)) return fail(why, at + *why);
            out->objects.push_back(std::move(o));
        } else {
            return fail(why, at + "unknown line " + head);
        }
    }
    if (out->map < 0) return fail(why, "no map line");
    return true;
}

// The positions of the squares 64 pixels apart between corners a and b,
// a included, b not.
void walk(BOARDPOINT a, BOARDPOINT b, std::vector<BOARDPOINT>* out) {
    const i32 dx = b.x - a.x, dy = b.y - a.y;
    // The longer side sets the count, and a segment shorter than 64 pixels gives no square. From
    // (64,64) to (256,64) dx is 192 and n is 3, giving x = 64, 128 and 192; the corner at 256 is
    // left to the segment that starts there.
    const i32 n = std::max(std::abs(dx), std::abs(dy)) / 64;
    for (i32 k = 0; k < n; ++k) out->push_back({s16(a.x + dx * k / n), s16(a.y + dy * k / n)});
}

// The start square has no case because buildMap marks it itself, from the first point of the start
// object.
PLATE plateOf(i32 type) {
    switch (type) {
    case ACTOR_KIND_BOARD_BONUS: return PLATE_BONUS;
    case ACTOR_KIND_BOARD_MOVE_WHEEL: return PLATE_MOVE;
    case ACTOR_KIND_BOARD_CHANCE_WHEEL: return PLATE_CHANCE;
    case ACTOR_KIND_BOARD_PROPERTY: return PLATE_PROPERTY;
    default: return brdIsEventObject(type) ? PLATE_EVENT : PLATE_PLAIN;
    }
}

struct GRID {
    i32 w, h;
    std::vector<u8> cells;
    void put(i32 col, i32 row, u8 t) {
        // Cells outside the map are dropped, so a square at the edge may be drawn in part.
        if (col >= 0 && row >= 0 && col < w && row < h) cells[size_t(row) * size_t(w) + size_t(col)] = t;
    }
    // The 2 x 2 cells of a square centred on (x, y).
    void plate(BOARDPOINT p, u8 first) {
        // Bit 0 of q picks the column and bit 1 the row, the same order in which drawTiles cuts
        // the quarters. A centre of (96,96) gives 96 / 32 - 1 = 2, so columns 2 and 3 of rows 2
        // and 3 are filled.
        for (i32 q = 0; q < 4; ++q) put(p.x / 32 - 1 + (q & 1), p.y / 32 - 1 + (q >> 1), u8(first + q));
    }
    void water(BOARDPOINT p) {
        // Waves go on the top right and bottom left cells, so they alternate with still water
        // along a river.
        for (i32 q = 0; q < 4; ++q) put(p.x / 32 - 1 + (q & 1), p.y / 32 - 1 + (q >> 1), q == 1 || q == 2 ? kWaterWave : kWater);
    }
};

bool buildMap(const BOARDSOURCE& b, TILEMAPDATA* out, std::string* why) {
    GRID g{b.width, b.height, std::vector<u8>(size_t(b.width) * size_t(b.height))};
    // A fixed formula scatters the specks over about one cell in eleven, so the same board gives
    // the same map each time. Row 0 has them at columns 0, 11, 22 and so on, row 1 at 6, 17, 28.
    for (i32 r = 0; r < b.height; ++r)
        for (i32 c = 0; c < b.width; ++c) g.put(c, r, (c * 7 + r * 13) % 11 == 0 ? kGroundSpeck : kGround);
    // Keyed by exact pixel position: an object colours a square only if its point equals a
    // position that walk produced. Where two objects share a point, the later one wins.
    std::map<std::pair<i32, i32>, PLATE> kinds;
    std::vector<BOARDPOINT> squares, route;
    for (const LAYOUTOBJECT& o : b.objects) {
        if (o.type == ACTOR_KIND_BOARD_START) {
            // The modulo joins the last corner back to the first, so the squares form a closed
            // loop. A single point gives no squares and ends in "no start".
            for (size_t k = 0; k < o.points.size(); ++k) walk(o.points[k], o.points[(k + 1) % o.points.size()], &squares);
            if (!o.points.empty()) kinds[{o.points[0].x, o.points[0].y}] = PLATE_START;
        } else if (brdIsPathObject(o.type)) {
            // Unlike the loop of squares, the route is open: it ends before its last point, which
            // gets no water.
            for (size_t k = 0; k + 1 < o.points.size(); ++k) walk(o.points[k], o.points[k + 1], &route);
            if (!route.empty()) route.erase(route.begin()); // the first point is a square
        } else if (brdHasWaypoints(o.type)) {
            for (const BOARDPOINT& p : o.points) kinds[{p.x, p.y}] = plateOf(o.type);
        }
    }
    if (squares.empty()) return fail(why, "no start");
    auto plateAt = [&](BOARDPOINT p) {
        auto it = kinds.find({p.x, p.y});
        // Turns a kind into the first of its four tiles: a bonus square gives 4 + 4 * 2 = 12, a
        // position without an entry the plain plate at 4.
        return u8(kFirstPlate + 4 * (it == kinds.end() ? PLATE_PLAIN : it->second));
    };
    // Plates go down before the water, which overwrites them wherever the two share cells.
    for (const BOARDPOINT& p : squares) g.plate(p, plateAt(p));
    // Water under the route before the event; where the event floods the
    // route, the river runs beside it (and its tiles are in the map, so the
    // patch can use them).
    const bool flood = b.patch == "flood";
    for (const BOARDPOINT& p : route) g.water(flood ? BOARDPOINT{p.x, s16(p.y + 2 * TILE_SIZE)} : p);
    out->layerCount = 1;
    out->map = TILELAYER{0, u16(b.width), u16(b.height), 0, 0, g.cells, {}};
    // Without a route or a patch word the board is complete with its one layer.
    if (route.empty() || b.patch.empty()) return true;
    // The patch: the route's cells, as they are after the event.
    i32 c0 = b.width, r0 = b.height, c1 = 0, r1 = 0;
    for (const BOARDPOINT& p : route) {
        // The bounds are in cells, with c1 and r1 exclusive: a lone point at x = 96 gives c0 = 2
        // and c1 = 4, a patch two cells wide.
        c0 = std::min(c0, p.x / 32 - 1);
        r0 = std::min(r0, p.y / 32 - 1);
        c1 = std::max(c1, p.x / 32 + 1);
        r1 = std::max(r1, p.y / 32 + 1);
    }
    // Works on a copy, so the ground layer keeps its look from before the event. Any patch word
    // other than "flood" turns the route into plain plates.
    GRID after = g;
    for (const BOARDPOINT& p : route) {
        if (flood) after.water(p);
        else after.plate(p, u8(kFirstPlate + 4 * PLATE_PLAIN));
    }
    TILELAYER patch{0, u16(c1 - c0), u16(r1 - r0), u8(c0), u8(r0), {}, {}};
    // The patch is the whole rectangle around the route, row by row; cells in it that the route
    // does not touch repeat the ground layer.
    for (i32 r = r0; r < r1; ++r)
        for (i32 c = c0; c < c1; ++c) patch.tiles.push_back(after.cells[size_t(r) * size_t(b.width) + size_t(c)]);
    out->layerCount = 2;
    out->hasPatch = true;
    out->patch = std::move(patch);
    return true;
}

// The tiles of a theme: ground, speckled ground, water, water with a wave,
// then the four quarters of each kind's plate.
std::vector<std::vector<u8>> drawTiles(const THEME& theme) {
    std::vector<std::vector<u8>> tiles;
    // Copies a 32 x 32 block out of the drawing, so the same drawing can be extended and cut again
    // for the next tile.
    auto cut = [&](const ART& a, i32 x0, i32 y0) {
        std::vector<u8> t;
        for (i32 y = 0; y < 32; ++y)
            for (i32 x = 0; x < 32; ++x) t.push_back(a.px[size_t(y0 + y) * size_t(a.w) + size_t(x0 + x)]);
        tiles.push_back(std::move(t));
    };
    ART g(32, 32);
    g.rect(0, 0, 32, 32, theme.ground);
    // Cut before the specks are added: this is tile 0, and the next cut of the same drawing is
    // tile 1. Still water and waves follow in the same way as 2 and 3.
    cut(g, 0, 0);
    g.dot(8, 9, theme.speck), g.dot(9, 9, theme.speck), g.dot(22, 20, theme.speck), g.dot(23, 21, theme.speck);
    g.dot(15, 26, theme.speck), g.dot(26, 6, theme.speck);
    cut(g, 0, 0);
    ART w(32, 32);
    w.rect(0, 0, 32, 32, PX_BLUE);
    cut(w, 0, 0);
    w.rect(6, 12, 10, 2, PX_CYAN), w.rect(16, 22, 10, 2, PX_CYAN);
    cut(w, 0, 0);
    // In the order of PLATE; a new kind needs its colour here.
    const u8 fills[PLATE_COUNT] = {PX_GREY, PX_GOLD, PX_GREEN, PX_DARKBLUE, PX_PURPLE, PX_ORANGE, PX_RED};
    for (i32 k = 0; k < PLATE_COUNT; ++k) {
        ART p(64, 64);
        // The plate is 64 pixels wide, the spacing of the squares, so neighbours meet without
        // overlapping. The 5 pixels left around the box show the theme's ground.
        p.rect(0, 0, 64, 64, theme.ground);
        p.rect(5, 5, 54, 54, PX_OUTLINE);
        p.rect(7, 7, 50, 50, fills[k]);
        p.rect(9, 9, 46, 3, PX_HIGHLIGHT);
        p.rect(9, 52, 46, 3, PX_SHADE);
        const u8 mark = PX_WHITE;
        switch (k) {
        case PLATE_START: // a chequered band
            for (i32 i = 0; i < 6; ++i) p.rect(14 + 6 * i, 40 + (i & 1) * 4, 6, 4, PX_BLACK);
            break;
        case PLATE_BONUS: p.glyph('+', 40, 36, 3, mark); break;
        case PLATE_MOVE: p.tri(38, 44, 48, 38, 48, 50, mark); p.tri(26, 44, 16, 38, 16, 50, mark); break;
        case PLATE_CHANCE: p.glyph('?', 40, 34, 3, mark); break;
        case PLATE_PROPERTY: p.glyph('P', 40, 34, 3, mark); break;
        case PLATE_EVENT: p.disc(46, 44, 6, PX_YELLOW); p.disc(46, 44, 3, PX_DARKRED); break;
        default: break;
        }
        for (i32 q = 0; q < 4; ++q) cut(p, (q & 1) * 32, (q >> 1) * 32);
    }
    return tiles;
}

bool genBoards(const GENCONTEXT& ctx) {
    // l holds two entries per map, the tile map at 2 * map and the layout after it; t holds one
    // tile set per map. The slot comes from the map line, not from the number in the file name.
    std::vector<std::vector<u8>> l(2 * BOARD_MAP_COUNT), t(BOARD_MAP_COUNT);
    for (i32 board = 0; board < BOARD_COUNT; ++board) {
        const std::string path = ctx.assetsDir + "/boards/board" + std::to_string(board) + ".txt";
        std::vector<uint8_t> bytes;
        BOARDSOURCE source;
        TILEMAPDATA map;
        std::string why;
        // An empty message stands for success from here on. buildMap runs only on a source that
        // parsed.
        if (!genReadFile(path, &bytes)) why = "cannot be read";
        else if (parseBoard(std::string(bytes.begin(), bytes.end()), &source, &why) && buildMap(source, &map, &why))
            why.clear();
        TILESETSOURCE tiles;
        if (why.empty()) {
            tiles.palettes = {artPalette()};
            tiles.tiles = drawTiles(*source.theme);
            t[size_t(source.map)] = tilesetWrite(tiles, &why);
        }
        // The first bad board ends the run before either file is written, as both are written only
        // after the loop.
        if (!why.empty()) {
            std::fprintf(stderr, "boards: %s: %s\n", path.c_str(), why.c_str());
            return false;
        }
        l[size_t(2 * source.map)] = tilemapWrite(map);
        l[size_t(2 * source.map + 1)] = layoutWrite(source.objects);
    }
    // Catches a map number that no board named, for instance because two boards gave the same one
    // and the second replaced the first.
    for (const auto& entry : l)
        if (entry.empty()) {
            std::fprintf(stderr, "boards: a map has no board\n");
            return false;
        }
    return genWriteFile(ctx.outDir + "/l0.bar", packWrite(l)) && genWriteFile(ctx.outDir + "/t0.bar", packWrite(t));
}

} // namespace

GLIMBO_GENERATOR("boards", genBoards);
