// Tileset entries: read with each palette variant, and every tile's PNG
// assembled and decoded.
#include "board/formats.h"
#include "engine/image.h"

#include <cstdint>
#include <string>

// Every variant is parsed anew, and a refusal ends the run. The offsets found must lie inside the
// entry before the head and end pieces are built, once per variant, and joined round each tile's
// data. The decoded image is discarded, so a tile that fails to decode is accepted.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (i32 variant : {0, 1, 200}) {
        TILESETHEAD head;
        std::string why;
        if (!brdParseTilesetHead(data, size, variant, &head, &why)) return 0;
        if (head.headAt + 33 > size || head.endAt + 12 > size ||
            head.paletteAt + size_t(head.paletteLength) > size || head.tileAt.size() != size_t(head.tileCount))
            __builtin_trap();
        const std::vector<u8> pngHead = brdTilesetPngHead(data, head);
        const std::vector<u8> end = brdTilesetPngEnd(data, head);
        for (i32 t = 0; t < head.tileCount; ++t) {
            // Checked first because brdAssembleTilePng receives only a pointer and a length, not
            // the entry's size.
            if (head.tileAt[size_t(t)] + head.tileSize[size_t(t)] > size) __builtin_trap();
            const std::vector<u8> png = brdAssembleTilePng(pngHead, data + head.tileAt[size_t(t)], head.tileSize[size_t(t)], end);
            (void)imgCreateFromPng(png.data(), png.size());
        }
    }
    return 0;
}
