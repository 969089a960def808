// Sprite-bank entries: loaded over a small sheet, then every step, frame and
// module drawn (as far as a few hundred draws go) with each skin and mirror.
#include "engine/canvas.h"
#include "engine/palimage.h"
#include "engine/spritebank.h"

#include <cstdint>
#include <vector>

namespace {

// A 16 x 16 raw picture of two banks.
std::vector<u8> sheetEntry() {
    std::vector<u8> e = {0x22, 4};
    for (int i = 0; i < 8; ++i) {
        e.push_back(u8(i * 30));
        e.push_back(u8(255 - i * 30));
        e.push_back(u8(i == 3 ? 255 : i * 10));
        e.push_back(0);
    }
    e.push_back(16), e.push_back(0), e.push_back(16), e.push_back(0);
    // Values cycle 0 to 4, while eight colours over two banks give four each, so 4 falls one past
    // a bank's own colours.
    for (int i = 0; i < 256; ++i) e.push_back(u8(i % 5));
    return e;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<u8> sheet = sheetEntry();
    SPRITEBANK bank;
    bank.sprSetOwnsImage(true);
    bank.sprLoadImage(sheet.data(), sheet.size());
    if (!bank.sprLoad(data, size)) return 0;
    CANVAS canvas;
    canvas.gfxAttachPixels(std::vector<u16>(32 * 32), 32, 32);
    // The loop counts come from the input, so one budget covers all skins: each step, frame or
    // module drawn takes one, and at zero every loop ends.
    int budget = 400;
    // The bounds here and below use <=, so indices just past the last valid one are requested too.
    for (i32 skin = 0; skin <= bank.sSkinCount_ + 1 && budget > 0; ++skin) {
        bank.sSkin_ = s16(skin);
        bank.iPalette_ = skin & 1;
        for (i32 a = 0; a <= bank.sAnimCount_ && budget > 0; ++a) {
            for (i32 s = 0; s <= bank.sprGetStepCount(a) && budget > 0; ++s, --budget) {
                // The mask keeps bits 0, 1 and 3: a = 3 with s = 4 gives 7, drawn with 3.
                bank.sprDrawStep(&canvas, a, s, 16, 16, (a + s) & 0x0B);
                (void)(bank.sprGetStepWidth(a, s) + bank.sprGetStepOffsetX(a, s));
            }
            (void)(bank.sprGetAnimDuration(a) + bank.sprGetAnimOffsetY(a));
        }
        for (i32 f = 0; f <= bank.sFrameCount_ && budget > 0; ++f, --budget) {
            bank.sprDrawFrame(&canvas, f, 10, 20, f & 0x0B);
            // Piece queries take nothing from the budget, so p < 8 limits them separately.
            for (i32 p = 0; p <= bank.sprGetPieceCount(f) && p < 8; ++p)
                (void)(bank.sprGetPieceModule(f, p) + bank.sprGetPieceX(f, p) + bank.sprGetPieceY(f, p));
        }
        // The remainder keeps x inside the 32-pixel canvas: module 31 is drawn at x = 1.
        for (i32 m = 0; m <= bank.sModuleCount_ && budget > 0; ++m, --budget)
            bank.sprDrawModule(&canvas, m, m % 30, 3, m & 3);
    }
    return 0;
}
