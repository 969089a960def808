// The podium of a board game's results screen: bank 18 on picture 17. Its
// animation 0 is one frame, anchored at the middle of the podium's foot:
// pieces 0, 1 and 2 are small marks at the top middle of the first, second
// and third place's block (where that place's token stands), the blocks and
// their numbers follow.
#include "tools/compiler/art.h"

namespace {

constexpr i32 kBlockW = 112;
// Heights of the blocks of places 1, 2 and 3.
constexpr i32 kBlockH[3] = {128, 88, 56};
// The blocks stand side by side: second, first, third.
constexpr i32 kBlockLeft[3] = {kBlockW, 0, 2 * kBlockW};
constexpr i32 kPodiumW = 3 * kBlockW;
constexpr i32 kPodiumH = 128;
constexpr u8 kBlockColour[3] = {PX_GOLD, PX_SILVER, PX_BRONZE};

void artResults(ARTPACKS& art, const GENCONTEXT&) {
    SPRWBANK& b = art.bank(18);
    ARTSHEET& s = art.sheet(17, 256, 256);
    int mark[3], block[3];
    for (int k = 0; k < 3; ++k) {
        const u8 colour = kBlockColour[k];
        // The mark is one pixel of the block's top: it hides in the block.
        mark[k] = s.add(1, 1, [=](ART& a, i32 x, i32 y) { a.dot(x, y, colour); });
        const i32 h = kBlockH[k];
        block[k] = s.add(kBlockW, h, [=](ART& a, i32 x, i32 y) {
            a.rect(x, y, kBlockW, h, PX_OUTLINE);
            a.rect(x + 2, y + 2, kBlockW - 4, h - 4, colour);
            a.rect(x + 2, y + 2, kBlockW - 4, 6, PX_HIGHLIGHT);
            a.number(k + 1, x + kBlockW / 2 - 6, y + 20, 4, PX_WHITE);
        });
    }
    b.modules = s.modules;
    std::vector<SPRWPIECE> pieces;
    for (int k = 0; k < 3; ++k)
        pieces.push_back({mark[k], kBlockLeft[k] + kBlockW / 2, kPodiumH - kBlockH[k] + 3, 0});
    for (int k = 0; k < 3; ++k) pieces.push_back({block[k], kBlockLeft[k], kPodiumH - kBlockH[k], 0});
    artAnim(b, {artFrame(b, kPodiumW, kPodiumH, kPodiumW / 2, kPodiumH, pieces)});
}

} // namespace

GLIMBO_ART("results", artResults);
