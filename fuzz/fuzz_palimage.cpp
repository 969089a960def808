// Picture entries: loaded, then drawn whole, by regions and in every bank
// into a small canvas.
#include "engine/canvas.h"
#include "engine/palimage.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PALIMAGE pic;
    if (!pic.sprPalLoad(data, size)) return 0;
    CANVAS canvas;
    canvas.gfxAttachPixels(std::vector<u16>(24 * 16), 24, 16);
    for (i32 bank = -1; bank <= pic.iPaletteCount_; ++bank) {
        pic.sprPalSelectPalette(bank);
        pic.sprPalDraw(&canvas, -3, -2, 0);
        pic.sprPalDrawRegion(&canvas, 1, 1, 9, 9, bank & 3, 20, 14, DRAW_HCENTER | DRAW_BOTTOM);
        (void)pic.sprPalGetColor(bank, bank * 3);
    }
    return 0;
}
