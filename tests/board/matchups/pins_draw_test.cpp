// Where the match-up list stands, read back from its picture: the box above
// the soft-key bar, a row of heads with separators between them for each
// group, and the line that tells a match-up will be settled on the board.
#include "frontend/frontend.types.h"
#include "board/board.h"
#include "tests/support/board_overdraw.h"
#include "tests/support/boardgame.h"

#include "engine/spritebank.h"

#include <gtest/gtest.h>

#include <vector>

// Puts three players on chosen squares, lets the board group them into match-ups, then compares
// the list it draws with the same picture put together by hand from box, text, heads and
// separators. Each case starts a fresh board, so owners and positions don't carry over. Owners,
// squares and the option are set before brdFindMatchups, and the group count is checked before any
// layout is computed from it.
TEST(MatchupsDrawPins, TheListsBoxHeadsAndSeparators) {
    constexpr i32 kA = 9, kB = 19, kOff = 4;
    const struct {
        const char* name;
        i32 ownerA, ownerB;
        i32 square[3];
        // Three players make two pairs here, so one player appears in both groups.
        i32 option;
        std::vector<i32> sizes;
        bool simulated;
    } cases[] = {
        {"one group of three", -1, -1, {kA, kA + 1, kA + 2}, 0, {3}, false},
        {"two groups of two", 1, 2, {kA, kB, kOff}, 0, {2, 2}, false},
        {"one group of two settled on the board", -1, -1, {kOff, kA, kA + 1}, 1, {2}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TURNBOARD b;
        ASSERT_TRUE(b.start());
        GAME* g = b.g();
        if (c.ownerA >= 0) g->board().brdMarkerSetOwner(g->board().brdPropertyMarker(kA), c.ownerA);
        if (c.ownerB >= 0) g->board().brdMarkerSetOwner(g->board().brdPropertyMarker(kB), c.ownerB);
        for (i32 p = 0; p < 3; ++p) b.place(p, c.square[p]);
        g->byMinigameOption_ = s8(c.option);
        ASSERT_TRUE(g->board().brdFindMatchups());
        g->board().brdSetPhase(BOARD_PHASE_MATCHUPS);
        ASSERT_EQ(g->board().iMatchupCount_, i32(c.sizes.size()));
        // The font is selected before its height is read, as the box height and the text line
        // depend on it.
        g->txtSelectFont(0);
        const i32 w = g->iScreenW_, h = g->iScreenH_, fh = g->iFontHeight_;
        const SPRITEBANK* keys = g->gameGetBank(17);
        ASSERT_NE(keys, nullptr);
        const i32 sh = keys->sprGetStepHeight(7, 0), r = (h / 2) / 4;
        // One row per group plus 32 above and below: with h = 800, r is 100, so two groups give
        // 264.
        const i32 bh = r * i32(c.sizes.size()) + 64 + (c.simulated ? 2 * fh : 0);
        const i32 by = h - bh - sh;
        SPRITEBANK* separator = g->gameGetBank(12);
        ASSERT_NE(separator, nullptr);
        const std::vector<u16> shown = drawnAlone(g, [&](CANVAS* cv) { g->board().brdDrawMatchups(cv); });
        expectDrawnThere(g, shown, [&](CANVAS* cv, i32 dx, i32 dy) {
            g->hudDrawBox(cv, w / 2 - 192 + dx, by + dy, 384, bh, BOARD_BOX_COLOUR);
            if (c.simulated) g->txtDrawText(cv, 209, w / 2 + dx, by + bh - 32 - fh + dy, DRAW_HCENTER | DRAW_VCENTER);
            i32 y = by + 32 + dy;
            for (size_t k = 0; k < c.sizes.size(); ++k) {
                // Centres the row: for n = 2, left is w/2 - 96, heads fall at w/2 - 64 and w/2 +
                // 64, and the separator at w/2.
                const i32 n = c.sizes[k], left = w / 2 - (2 * n - 1) * 32 + dx;
                // Entry 3 of a match-up holds its player count; the entries before it are player
                // indices.
                ASSERT_EQ(g->board().aMatchups_[k][3], n);
                for (i32 m = 0; m < n; ++m)
                    g->board().brdDrawHead(cv, left + 32 + 128 * m, y + r / 2, g->g_aCharacters[g->board().aMatchups_[k][m]]);
                for (i32 m = 0; m + 1 < n; ++m) separator->sprDrawStep(cv, 21, 0, left + 96 + 128 * m, y + r / 2, 0);
                y += r;
            }
            g->menuDrawSoftkey(cv, 1, 7);
        });
    }
}
