#include "tests/support/afresh.h"

#include "board/board.h"
#include "frontend/frontend.h"

#include <gtest/gtest.h>

namespace {

void forgetKeptPictures(GAME& g) {
    // The text page's picture made again from its first step.
    g.pTextPageImage_.reset();
    g.aTextPagePicture_ = TEXTPAGEPICTURE{};
    // The panel made again for this frame.
    g.frontend().pPanelImage_.reset();
    // The board's ring drawn whole at its next scroll, and the frozen board
    // drawn from the ring with none of its picture taken.
    BOARDCAMERA& c = g.board().aBoardCam_;
    c.bRingDrawn_ = 0;
    c.iFrozenRows_ = 0;
}

} // namespace

void drawAfresh(GAME* g) {
    // The hook is given the game it is called on; the game is not const.
    g->pfnDrawFrame_ = [](const GAME& game) {
        forgetKeptPictures(const_cast<GAME&>(game));
        return true;
    };
}

void expectSameAsAfresh(const SCENE& scene) {
    const std::vector<std::vector<u16>> kept = scene(false);
    const std::vector<std::vector<u16>> fresh = scene(true);
    ASSERT_EQ(kept.size(), fresh.size()) << "the scene played otherwise";
    ASSERT_FALSE(kept.empty());
    for (size_t f = 0; f < kept.size(); ++f) {
        ASSERT_EQ(kept[f].size(), fresh[f].size()) << "frame " << f;
        size_t differ = 0;
        for (size_t i = 0; i < kept[f].size(); ++i) differ += kept[f][i] != fresh[f][i];
        EXPECT_EQ(differ, 0u) << "frame " << f << ": pixels unlike the fresh making";
    }
}
