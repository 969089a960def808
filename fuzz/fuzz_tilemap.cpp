// Tile map entries: read; a map that is taken is shown through the scroll
// buffer of a small screen while the camera jumps and glides over it, and
// its patch is pasted.
#include "board/formats.h"
#include "engine/image.h"
#include "game/game.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TILEMAPDATA map;
    std::string why;
    const bool ok = brdParseTileMap(data, size, &map, &why);
    if (ok && (map.map.tiles.size() != size_t(map.map.width) * map.map.height)) __builtin_trap();
    if (!ok || size_t(map.map.width) * map.map.height > 4096) return 0;
    GAME game(72, 40);
    game.gfxCreateScreen();
    if (!game.brdTakeTileMap(data, size, &why)) __builtin_trap();
    BOARDMAP& m = game.aBoardMap_;
    m.iTileCount_ = 3;
    for (i32 t = 0; t < m.iTileCount_; ++t) m.papTileImages_.emplace_back(imgCreate(TILE_SIZE, TILE_SIZE).release());
    game.aBoardCam_.sCamMapWidth_ = m.sMapWidth_;
    game.aBoardCam_.sCamMapHeight_ = m.sMapHeight_;
    game.brdCreateScrollBuffer();
    const i32 targets[][2] = {{0, 0}, {-500, -500}, {100000, 90}, {33, 65}, {m.sMapWidth_ * 32, m.sMapHeight_ * 32}};
    for (const auto& t : targets) {
        game.aBoardCam_.fxCamTargetX_ = t[0] << 10;
        game.aBoardCam_.fxCamTargetY_ = t[1] << 10;
        for (int i = 0; i < 3; ++i) game.brdUpdateCamera();
        game.brdDrawMap(game.pScreen_.get());
    }
    game.brdPastePatch();
    game.brdDrawMap(game.pScreen_.get());
    return 0;
}
