// Tile map entries: read; a map that is taken is shown through the scroll
// buffer of a small screen while the camera jumps and glides over it, and
// its patch is pasted.
#include "board/formats.h"
#include "engine/image.h"
#include "board/board.h"
#include "game/game.h"
#include "shell/shell.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TILEMAPDATA map;
    std::string why;
    const bool ok = brdParseTileMap(data, size, &map, &why);
    if (ok && (map.map.tiles.size() != size_t(map.map.width) * map.map.height)) __builtin_trap();
    if (!ok || size_t(map.map.width) * map.map.height > 4096) return 0;
    const auto gameOwner = sysNewGame(72, 40);
    GAME& game = *gameOwner;
    game.gfxCreateScreen();
    if (!game.board().brdTakeTileMap(data, size, &why)) __builtin_trap();
    BOARDMAP& m = game.board().aBoardMap_;
    m.iTileCount_ = 3;
    for (i32 t = 0; t < m.iTileCount_; ++t) m.papTileImages_.emplace_back(imgCreate(TILE_SIZE, TILE_SIZE).release());
    game.board().aBoardCam_.sCamMapWidth_ = m.sMapWidth_;
    game.board().aBoardCam_.sCamMapHeight_ = m.sMapHeight_;
    game.board().brdCreateScrollBuffer();
    const i32 targets[][2] = {{0, 0}, {-500, -500}, {100000, 90}, {33, 65}, {m.sMapWidth_ * 32, m.sMapHeight_ * 32}};
    for (const auto& t : targets) {
        game.board().aBoardCam_.fxCamTargetX_ = t[0] << 10;
        game.board().aBoardCam_.fxCamTargetY_ = t[1] << 10;
        for (int i = 0; i < 3; ++i) game.board().brdUpdateCamera();
        game.board().brdDrawMap(game.pScreen_.get());
    }
    game.board().brdPastePatch();
    game.board().brdDrawMap(game.pScreen_.get());
    return 0;
}
