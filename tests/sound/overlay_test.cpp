// The overlay animation pool: ten slots, a finished slot reused only after
// the next update, harmless handles that are not slots, and the render.
#include "engine/actor.h"
#include "engine/canvas.h"
#include "engine/spritebank.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "tools/writers/palimage.h"
#include "tools/writers/spritebank.h"
#include "shell/shell.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr i32 BANK_SLOT = 7;
constexpr i32 ANIM_ONCE = 0; // two steps of 2 ticks, then held: finishes
constexpr i32 ANIM_LOOP = 1; // two steps of 1 tick: never finishes
constexpr u32 SHEET_RGB = 0xFF0000;

// The lookup is handed over as a plain function pointer and cannot carry the fixture with it, so
// the bank is reached through this global. It is null between tests.
SPRITEBANK* g_pBank = nullptr;
SPRITEBANK* lookup(i32 slot) { return slot == BANK_SLOT ? g_pBank : nullptr; }

class OverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        hlReset();
        SPRWBANK b;
        b.modules = {{0, 0, 2, 2}};
        b.frames = {{2, 2, 0, 0, {{0, 0, 0, 0}}}};
        // Each step is a frame and its ticks. The first animation ends in a step of 0 ticks, which
        // is held and lets it finish; the second has none and goes round for ever.
        b.anims = {{{{0, 2}, {0, 2}, {0, 0}}}, {{{0, 1}, {0, 1}}}};
        b.flags = sprwFlagsFor(b);
        const std::vector<u8> entry = sprwWrite(b);
        ASSERT_TRUE(bank_.sprLoad(entry.data(), entry.size()));
        // All four pixels use a visible colour, so a drawn sprite lights its full 2 by 2 area,
        // which the render test counts.
        const std::vector<u8> sheet = palWriteRaw({{0xF81F, SHEET_RGB}}, 2, 2, {1, 1, 1, 1});
        ASSERT_TRUE(bank_.sprLoadImage(sheet.data(), sheet.size()));
        g_pBank = &bank_;
        actSetBankLookup(&lookup);
        game_ = sysNewGame(32, 32);
        game_->gameCreateOverlays();
    }
    void TearDown() override {
        // The game with its actors goes before the lookup and the bank they use.
        game_.reset();
        actSetBankLookup(nullptr);
        g_pBank = nullptr;
        hlReset();
    }
    GAME& g() { return *game_; }

    SPRITEBANK bank_;
    std::unique_ptr<GAME> game_;
};

} // namespace

TEST_F(OverlayTest, TenSlotsThenNone) {
    // The lowest free slot is handed out first, so the handles come back as 0 to 9.
    for (i32 i = 0; i < 10; ++i) EXPECT_EQ(g().gameSpawnOverlay(BANK_SLOT, ANIM_LOOP, i, i), i);
    EXPECT_EQ(g().gameSpawnOverlay(BANK_SLOT, ANIM_LOOP, 0, 0), -1);
    g().gameStopAllOverlays();
    // Stopping frees the slots at once; a slot that finishes by itself waits for an update.
    EXPECT_EQ(g().gameSpawnOverlay(BANK_SLOT, ANIM_LOOP, 0, 0), 0);

    const auto bareOwner = sysNewGame(32, 32);
    GAME& bare = *bareOwner; // before the pool is made
    EXPECT_EQ(bare.gameSpawnOverlay(BANK_SLOT, ANIM_LOOP, 0, 0), -1);
    bare.gameUpdateOverlays();
    bare.gameStopAllOverlays();
    EXPECT_FALSE(bare.gameIsOverlayDone(0));
}

TEST_F(OverlayTest, FinishedSlotIsReusedAfterTheNextUpdate) {
    ASSERT_EQ(g().gameSpawnOverlay(BANK_SLOT, ANIM_ONCE, 5, 5), 0);
    ASSERT_EQ(g().gameSpawnOverlay(BANK_SLOT, ANIM_LOOP, 5, 5), 1);
    int updates = 0;
    // The limit turns an animation that never finishes into a failed check instead of an endless
    // loop.
    while (!g().gameIsOverlayDone(0) && updates < 20) {
        g().gameUpdateOverlays();
        ++updates;
    }
    ASSERT_TRUE(g().gameIsOverlayDone(0));
    EXPECT_EQ(updates, 5); // 2 + 2 ticks, then the held step ends it
    EXPECT_FALSE(g().gameIsOverlayDone(1));

    // Slot 0 is done but not yet free and slot 1 loops, so the next free one is 2.
    EXPECT_EQ(g().gameSpawnOverlay(BANK_SLOT, ANIM_ONCE, 0, 0), 2); // still busy this frame
    g().gameUpdateOverlays();
    EXPECT_TRUE(g().gameIsOverlayDone(0)); // freed, and still reads as done
    EXPECT_EQ(g().papOverlays_[0]->actGetAnimation(), ACTOR_ANIM_NONE);
    // The handle is the slot number, so from here 0 means the new animation, and an old holder of
    // 0 would see that one.
    EXPECT_EQ(g().gameSpawnOverlay(BANK_SLOT, ANIM_ONCE, 0, 0), 0);
    EXPECT_FALSE(g().gameIsOverlayDone(0)); // the spawn started it afresh
}

TEST_F(OverlayTest, HandlesThatAreNotSlotsAreHarmless) {
    ASSERT_EQ(g().gameSpawnOverlay(BANK_SLOT, ANIM_LOOP, 3, 4), 0);
    // -1 is what a spawn returns when the pool is full, so a caller may pass it on unchecked. 10
    // is the first number past the last slot.
    for (i32 slot : {-1, -100, 10, 1000}) {
        g().gameMoveOverlay(slot, 9, 9);
        EXPECT_FALSE(g().gameIsOverlayDone(slot)) << slot;
    }
    // Slot 0 has not moved: a bad handle is ignored, not bent to the nearest slot.
    EXPECT_EQ(g().papOverlays_[0]->actGetX(), 3);
    g().gameMoveOverlay(0, 9, 8);
    EXPECT_EQ(g().papOverlays_[0]->actGetX(), 9);
    EXPECT_EQ(g().papOverlays_[0]->actGetY(), 8);
}

TEST_F(OverlayTest, RenderClipsToTheScreenAndDrawsOnlyPlayingSlots) {
    CANVAS canvas;
    canvas.gfxAttachPixels(std::vector<u16>(32 * 32, 0), 32, 32);
    // A clip of one pixel, to show that the render sets its own of the full 32 by 32.
    canvas.gfxSetClip(0, 0, 1, 1);
    g().papOverlays_[3]->iBank_ = BANK_SLOT; // a bank but no animation
    g().gameRenderOverlays(&canvas);
    EXPECT_EQ(canvas.iClipW_, 32);
    EXPECT_EQ(canvas.iClipH_, 32);
    EXPECT_TRUE(std::all_of(canvas.pPixels_, canvas.pPixels_ + 32 * 32, [](u16 p) { return p == 0; }));

    // The opposite case: an animation without a bank. It takes slot 0 but must add no pixels.
    const i32 noBank = g().gameSpawnOverlay(ACTOR_BANK_NONE, ANIM_LOOP, 1, 1);
    const i32 drawn = g().gameSpawnOverlay(BANK_SLOT, ANIM_LOOP, 20, 10);
    ASSERT_EQ(noBank, 0);
    ASSERT_EQ(drawn, 1);
    g().gameRenderOverlays(&canvas);
    size_t lit = 0;
    for (i32 y = 0; y < 32; ++y)
        for (i32 x = 0; x < 32; ++x)
            if (canvas.pPixels_[y * 32 + x]) {
                ++lit;
                EXPECT_TRUE(x >= 20 && x < 22 && y >= 10 && y < 12) << x << "," << y;
            }
    // The 2 by 2 sprite at 20,10 covers columns 20 and 21 and rows 10 and 11, and nothing else is
    // lit.
    EXPECT_EQ(lit, 4u);

    // The fill covers the screen within the clip, which it leaves as it is.
    canvas.gfxSetClip(0, 0, 4, 4);
    g().gameFillScreen(&canvas, 0x0000FF);
    // Full blue, 0x0000FF, is 0x001F in a 16-bit pixel. Pixel 3,3 is the last one inside the 4 by
    // 4 clip and 4,4 the first outside on the diagonal.
    EXPECT_EQ(canvas.pPixels_[3 * 32 + 3], 0x001F);
    EXPECT_EQ(canvas.pPixels_[4 * 32 + 4], 0);
    EXPECT_EQ(canvas.iClipW_, 4);
    canvas.gfxSetClip(0, 0, 32, 32);
    g().gameFillScreen(&canvas, 0x0000FF);
    EXPECT_TRUE(std::all_of(canvas.pPixels_, canvas.pPixels_ + 32 * 32, [](u16 p) { return p == 0x001F; }));
}
