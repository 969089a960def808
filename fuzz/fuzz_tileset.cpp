// Tileset entries: read with each palette variant, and every tile's PNG
// assembled and decoded.
#include "board/formats.h"
#include "engine/image.h"

#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (i32 variant : {0, 1, 200}) {
        TILESETHEAD head;
        std::string why;
        if (!brdParseTilesetHead(data, size, variant, &head, &why)) return 0;
        if (head.headAt + 33 > size || head.endAt + 12 > size ||
            head.paletteAt + size_t(head.paletteLength) > size || head.tileAt.size() != size_t(head.tileCount))
            __builtin_trap();
        std::vector<u8> pngHead(33 + size_t(head.paletteLength));
        std::memcpy(pngHead.data(), data + head.headAt, 33);
        if (head.paletteLength) std::memcpy(pngHead.data() + 33, data + head.paletteAt, size_t(head.paletteLength));
        const std::vector<u8> end(data + head.endAt, data + head.endAt + 12);
        for (i32 t = 0; t < head.tileCount; ++t) {
            if (head.tileAt[size_t(t)] + head.tileSize[size_t(t)] > size) __builtin_trap();
            const std::vector<u8> png = brdAssembleTilePng(pngHead, data + head.tileAt[size_t(t)], head.tileSize[size_t(t)], end);
            (void)imgCreateFromPng(png.data(), png.size());
        }
    }
    return 0;
}
