// Start-up on the headless platform with the sample data: the 37 steps, what
// they fill, the loading screen, the character sets, the paused game and the
// save-failure prompt.
#include "frontend/frontend.h"
#include "minigames/session/session.h"
#include "board/board.h"
#include "platform/posix/posix.h"
#include "tests/support/harness.h"
#include "tests/support/installdir.h"
#include "tests/support/shots.h"

#include "board/tokens.h"
#include "engine/actor.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/pack.h"
#include "engine/palimage.h"
#include "engine/spritebank.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Saves the back buffer under shots/, for a look.
void savePicture(const HARNESS& h, const std::string& name) {
    shotSave(name, h.backBuffer(), 480, 800);
}

constexpr u16 kLoadingBlue = 0x035D;

TEST(STARTUP, LoadedInFrame38WithSlotsAndPicturesFilled) {
    HARNESS h;
    h.tick(1);
    EXPECT_EQ(h->iGameState_, STATE_STARTUP);
    h.tick(36);
    EXPECT_FALSE(h->iFlags_ & GAME_FLAG_LOADED);
    EXPECT_EQ(h->iLoadStep_, 36);
    h.tick(1);
    EXPECT_TRUE(h->iFlags_ & GAME_FLAG_LOADED);

    for (i32 slot : {11, 12, 13, 39, 40, 41, 42, 43})
        EXPECT_NE(h->gameGetBank(slot), nullptr) << "slot " << slot;
    for (i32 slot : {9, 10}) EXPECT_EQ(h->gameGetBank(slot), nullptr) << "slot " << slot;
    ASSERT_TRUE(h->pCharPicture_ && h->pCharPicture2_);
    EXPECT_EQ(h->gameGetBank(12)->pSheet_, h->pCharPicture_.get());
    EXPECT_EQ(h->gameGetBank(13)->pSheet_, h->pCharPicture2_.get());
    for (i32 slot : {11, 39, 40, 41, 42, 43}) EXPECT_TRUE(h->gameGetBank(slot)->pSheet_->pImage_) << slot;

    // The sample digits are 12 pixels wide; the two signs are 12 wide after
    // the room of a panel's badge and its ring (14 + 2).
    std::vector<i32> widths(12, 12);
    widths[10] = widths[11] = 16 + 12;
    EXPECT_EQ(h->paDigitWidths_, widths);
    // The sample's panel frame: 88 x 40 on its bottom left, cookie badge
    // (piece 1) at (70, 4), P-cookie badge (piece 0) at (70, 24).
    EXPECT_EQ(std::vector<i32>({h->iCharWidth_, h->iCharHeight_, h->iHudPanelH_, h->iCharPart1X_, h->iCharPart1Y_,
                                h->iCharPart0X_, h->iCharPart0Y_}),
              std::vector<i32>({88, 40, 42, 70, 4 - 40, 70, 24 - 40}));
    EXPECT_EQ(h->hudGetBoxBorder(), 8);

    for (i32 i = 0; i < 3; ++i) {
        const ACTOR* t = h->apTokens_[i].get();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->iBank_, i == 0 ? 12 : 13);
        EXPECT_EQ(t->bySkin_, i);
        EXPECT_EQ(t->byLayer_, TOKEN_LAYER);
        EXPECT_EQ(h->board().brdTokenGetCookies(t), 10);
        EXPECT_EQ(h->board().brdTokenGetPCookies(t), 1);
        EXPECT_EQ(t->actGetProperty(PLAYER_INDEX), i);
        ASSERT_NE(h->apHudIcons_[i], nullptr);
        EXPECT_EQ(h->apHudIcons_[i]->bySkin_, i);
    }
    EXPECT_EQ(h->psZoneIcons_.size(), h->gameGetBank(43)->pSheet_->pImage_->imgPaletteLength());
    EXPECT_EQ(h->psZoneIconsTinted_, h->psZoneIcons_);
    // A second creation keeps the tokens.
    const ACTOR* first = h->apTokens_[0].get();
    h->board().brdCreateTokens();
    EXPECT_EQ(h->apTokens_[0].get(), first);
}

// Pack "i" is opened by step 2 and kept open until step 6 closes it; the
// banks' own steps leave no pack open.
TEST(STARTUP, PicturePackStaysOpenFromStep2ToStep6) {
    HARNESS h;
    h.tick(1);
    const bool open[8] = {false, false, true, true, true, true, false, false};
    for (i32 step = 0; step < 8; ++step) {
        h.tick(1);
        const PACK* pack = h->pPack_.get();
        EXPECT_EQ(pack->pFile_ != nullptr && pack->aPrefix_ == "i", open[step]) << "after step " << step;
        if (!open[step]) {
            EXPECT_EQ(pack->pFile_, nullptr) << "after step " << step;
        }
    }
    h->gameLoadBankWithPack(40, true);
    EXPECT_EQ(h->pPack_->pFile_, nullptr);
}

TEST(STARTUP, LoadingBarGrowsStepByStep) {
    HARNESS h;
    h.tick(1);
    auto segments = [&] {
        i32 n = 0;
        for (i32 x = 0; x < 480; ++x)
            if (h.pixel(x, 800 - 15) == 0xFFB1 && (x == 0 || h.pixel(x - 1, 800 - 15) != 0xFFB1)) ++n;
        return n;
    };
    EXPECT_EQ(h.pixel(0, 0), kLoadingBlue);
    EXPECT_EQ(segments(), 0);
    i32 last = 0;
    for (i32 step = 1; step <= 36; ++step) {
        h.tick(1);
        // Steps done: 475 * step / 36 decides the last segment (5 + 15 k).
        const i32 end = 475 * step / 36;
        EXPECT_EQ(segments(), end >= 5 ? (end - 5) / 15 + 1 : 0) << "step " << step;
        EXPECT_GE(segments(), last);
        last = segments();
    }
    EXPECT_EQ(last, 32);
    EXPECT_EQ(h.pixel(470, 800 - 15), 0xFFB1);
    EXPECT_EQ(h.pixel(475, 800 - 15 + 11), 0x6101); // the shadow below the last one
}

TEST(STARTUP, TheSegmentsShadowLiesAQuarterSegmentDownAndRight) {
    // Segment S = 1/80 of the longer side (3 below 4), shadow offset S / 4
    // but at least 1.
    struct CASE {
        i32 w, h, s, j;
    } cases[] = {{480, 800, 10, 2}, {240, 320, 4, 1}, {200, 200, 3, 1}, {800, 1280, 16, 4}};
    HARNESS h;
    for (const CASE& c : cases) {
        h->gameResize(c.w, c.h);
        h->iLoadStep_ = h->iLoadSteps_ = 36;
        h->gameRenderStartupLoading(h->pScreen_.get());
        const i32 half = c.s / 2;
        const i32 x = (c.w - (c.w - c.s) / half * half) / 2, y = c.h - 3 * c.s / 2;
        const u16 shadow = 0x6101, segment = 0xFFB1;
        ASSERT_EQ(h.pixel(x, y), segment) << c.w;
        // The shadow's top row beside the segment, and its bottom row from
        // its left to its right edge.
        EXPECT_EQ(h.pixel(x + c.s, y + c.j - 1), kLoadingBlue) << c.w;
        EXPECT_EQ(h.pixel(x + c.s, y + c.j), shadow) << c.w;
        const i32 bottom = y + c.s + c.j - 1;
        EXPECT_EQ(h.pixel(x + c.j - 1, bottom), kLoadingBlue) << c.w;
        EXPECT_EQ(h.pixel(x + c.j, bottom), shadow) << c.w;
        EXPECT_EQ(h.pixel(x + c.s + c.j - 1, bottom), shadow) << c.w;
        EXPECT_EQ(h.pixel(x + c.s + c.j, bottom), kLoadingBlue) << c.w;
        // On the smallest screen the shadow's bottom row is the screen's last.
        if (bottom + 1 < c.h) {
            EXPECT_EQ(h.pixel(x + c.j, bottom + 1), kLoadingBlue) << c.w;
        }
    }
}

TEST(STARTUP, CharacterSetsSwitchBackAndForth) {
    HARNESS h;
    h.tick(38);
    ASSERT_TRUE(h->iFlags_ & GAME_FLAG_LOADED);
    PALIMAGE* pictures[2] = {h->pCharPicture_.get(), h->pCharPicture2_.get()};
    for (int round = 0; round < 2; ++round) {
        h->gameFreeCharacterBanks();
        h->gameLoadCharacterBanks(false);
        EXPECT_EQ(h->gameGetBank(12), nullptr);
        EXPECT_EQ(h->gameGetBank(9)->pSheet_, pictures[0]);
        EXPECT_EQ(h->gameGetBank(10)->pSheet_, pictures[1]);
        EXPECT_EQ(h->apTokens_[0]->iBank_, 9);
        EXPECT_EQ(h->apTokens_[2]->iBank_, 10);
        EXPECT_EQ(h->g_aCharacterTable[3][CHAR_BANK], 10);
        EXPECT_EQ(h->apHudPopups_[1][1]->iAnim_, 68);
        h->gameFreeCharacterBanks();
        h->gameLoadCharacterBanks(true);
        EXPECT_EQ(h->gameGetBank(9), nullptr);
        EXPECT_EQ(h->gameGetBank(13)->pSheet_, pictures[1]);
        EXPECT_EQ(h->apTokens_[1]->iBank_, 13);
        EXPECT_EQ(h->apHudPopups_[1][1]->iAnim_, 20);
    }
    EXPECT_EQ(h->pCharPicture_.get(), pictures[0]);
    // A freed set is deleted: each load reads its set from the pack again,
    // and closes the pack after its second bank.
    for (const bool board : {false, true}) {
        const uint64_t reads = posixFileReads();
        h->gameFreeCharacterBanks();
        h->gameLoadCharacterBanks(board);
        EXPECT_GT(posixFileReads(), reads) << board;
        EXPECT_EQ(h->pPack_->pFile_, nullptr) << board;
    }
    // Loading a slot that holds a bank replaces it (the old one is freed).
    h->gameLoadBankWithPack(40, true);
    EXPECT_NE(h->gameGetBank(40), nullptr);
    // A sheet for an empty slot changes nothing.
    h->gameLoadBankImageWithPack(9, 10, true);
    EXPECT_EQ(h->gameGetBank(9), nullptr);
}

// The generic loader: 12 frames of its screen, the runner climbing from
// below the screen to a quarter of its height above the top, the loading
// text standing still while its dots change, then the minigame list with
// the history that leads back to it.
TEST(STARTUP, LoaderRunsTwelveFramesThenOpensTheMinigameList) {
    HARNESS h;
    h.tick(40);
    ASSERT_TRUE(h->iFlags_ & GAME_FLAG_LOADED);
    h->byGameMode_ = 1;
    h->byMinigameChoice_ = 4;
    h->gameRequestLoader(MENU_MINIGAMES, false, false, false);
    const SPRITEBANK* runner = h->gameGetBank(12);
    ASSERT_NE(runner, nullptr);
    const i32 rw = runner->sprGetStepWidth(10, 0), rh = runner->sprGetStepHeight(10, 0);
    // The text's extent on its row, right of the runner.
    auto textSpan = [&] {
        i32 left = -1, right = -1;
        for (i32 y = 700; y < 800 - 15; ++y)
            for (i32 x = 240; x < 480; ++x)
                if (h.pixel(x, y) != kLoadingBlue) {
                    if (left < 0 || x < left) left = x;
                    right = std::max(right, x);
                }
        return std::make_pair(left, right);
    };
    std::vector<std::pair<i32, i32>> spans;
    for (i32 frame = 1; frame <= 12; ++frame) {
        h.tick(1);
        ASSERT_EQ(h->iGameState_, STATE_LOADER) << "frame " << frame;
        ASSERT_EQ(h->iLoadStep_, frame - 1);
        EXPECT_EQ(h->pLoadActor_->actGetX(), rw + 48);
        if (frame == 1) {
            EXPECT_EQ(h->pLoadActor_->actGetY(), 800 + rh);
        } else if (frame == 12) {
            EXPECT_EQ(h->pLoadActor_->actGetY(), (-rh) / 4);
        }
        if (frame <= 4) spans.push_back(textSpan());
    }
    // Frames in a row show 0 to 3 dots: the left edge stays, the right one grows.
    std::sort(spans.begin(), spans.end(), [](auto a, auto b) { return a.second < b.second; });
    for (size_t i = 1; i < spans.size(); ++i) {
        EXPECT_EQ(spans[i].first, spans[0].first);
        EXPECT_GT(spans[i].second, spans[i - 1].second);
    }
    h.tick(1);
    EXPECT_NE(h->iGameState_, STATE_LOADER);
    EXPECT_EQ(h->frontend().iMenu_, MENU_MINIGAMES);
    EXPECT_EQ(h->frontend().iMenuSelection_, 4 + 2);
    ASSERT_GE(h->frontend().piMenuHistory_.size(), 2u);
    EXPECT_EQ(h->frontend().piMenuHistory_[0], MENU_GAME_MODE);
    EXPECT_EQ(h->frontend().piMenuHistory_[1], MENU_MAIN);
    EXPECT_EQ(h->frontend().piMenuHistorySel_[0], 1 + 1);
}

// With a language saved, start-up reads one text pack a frame: 2 at step
// 18 (already there), then 3, 1, 0, 4 and 5 at steps 19 to 23.
TEST(STARTUP, SecondStartLoadsTheTextPacksOnePerStep) {
    INSTALLDIR install;
    {
        HARNESS first(install.path());
        first.tick(40);
        first->iLanguageIndex_ = 0;
        first->savWriteRecord(SAVE_RECORD_SETTINGS);
    }
    HARNESS h(install.path());
    h.tick(1);
    // Frame n + 2 runs step n; the packs loaded after each of steps 17 .. 23.
    const std::vector<std::vector<i32>> loaded = {
        {2}, {2}, {2, 3}, {1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}};
    h.tick(17);
    for (const std::vector<i32>& expect : loaded) {
        h.tick(1);
        std::vector<i32> packs;
        for (i32 p = 0; p < TEXT_PACK_COUNT; ++p)
            if (h->asTxtPackLanguage_[p] != -1) packs.push_back(p);
        EXPECT_EQ(packs, expect) << "after step " << h->iLoadStep_ - 1;
    }
    EXPECT_EQ(h->iLanguageIndex_, 0);
}

TEST(STARTUP, PausedGameShowsText107OverBlack) {
    HARNESS h;
    h.tick(40);
    ASSERT_TRUE(h->iFlags_ & GAME_FLAG_LOADED);
    h.focusGained();
    h.tick(1);
    ASSERT_TRUE(h->iFlags_ & GAME_FLAG_PAUSED);
    savePicture(h, "startup_paused");
    i32 black = 0, other = 0;
    for (u16 p : h.backBuffer()) (p == 0 ? black : other) += 1;
    EXPECT_GT(other, 0);          // the text
    EXPECT_GT(black, 480 * 700);  // over black
}

TEST(STARTUP, SaveFailurePromptShowsItsQuestionAndKeys) {
    HARNESS h;
    h.tick(40);
    h->bySavePrompt_ = SAVE_PROMPT_REQUESTED;
    h.tick(1);
    h->hudDrawSavePrompt(h->pScreen_.get());
    savePicture(h, "startup_save_prompt");
    EXPECT_EQ(h.pixel(240, 10), kLoadingBlue);
    const u16 purple = 0x8010;
    EXPECT_EQ(h.pixel(2, 800 - 40), purple);
    EXPECT_EQ(h.pixel(477, 800 - 40), purple);
    EXPECT_EQ(h.pixel(240, 800 - 40), kLoadingBlue);
    // Something is written in the middle (the question) and on each key.
    auto written = [&](i32 x0, i32 y0, i32 x1, i32 y1, u16 ground) {
        for (i32 y = y0; y < y1; ++y)
            for (i32 x = x0; x < x1; ++x)
                if (h.pixel(x, y) != ground) return true;
        return false;
    };
    EXPECT_TRUE(written(5, 200, 475, 600, kLoadingBlue));
    EXPECT_TRUE(written(10, 800 - 70, 96, 800 - 20, purple));
    EXPECT_TRUE(written(480 - 96, 800 - 70, 470, 800 - 20, purple));
}

} // namespace

namespace {

// The shell's pictures on the sample art: a box, the player panels with
// numbers, zone icons and the loading runner. Saved for a look.
TEST(STARTUP, SampleArtDrawsBoxesPanelsAndIcons) {
    HARNESS h;
    h.tick(40);
    CANVAS* c = h->pScreen_.get();
    h->iGameState_ = STATE_MINIGAME;
    h->session().iMgPhase_ = MG_PHASE_PLAY;
    h->hudFillScreen(c, 0x306030, 0);
    h->hudDrawBox(c, 40, 200, 400, 160, HUD_BOX_FILL);
    const i32 values[3] = {120, 7, 0};
    h->hudDrawPlayerPanels(c, values);
    h->hudDrawNumber(c, -345, 240, 260, true, DRAW_RIGHT, 0);
    h->tchReset();
    h->iTouchZoneCount_ = 6;
    const i32 icons[6] = {0, 3, 5, 9, 13, 20};
    for (i32 i = 0; i < 6; ++i) {
        *h->tchZone(i) = {i * 80, 560, 80, 80, TOUCH_ZONE_BUTTON, icons[i], i % 2};
    }
    h->tchRender(c);
    h->iGameState_ = STATE_STARTUP;
    savePicture(h, "startup_sample_art");
    // The box's fill and outline, and a digit glyph of the panels.
    EXPECT_EQ(h.pixel(300, 300), gfxRGB565(0xEB, 0xDB, 0x81));
    EXPECT_EQ(h.pixel(240, 200), gfxRGB565(0x4C, 0x28, 0x14));
    EXPECT_EQ(h.pixel(440, 700), gfxRGB565(0x30, 0x60, 0x30));
    EXPECT_NE(h.pixel(40, 600), gfxRGB565(0x30, 0x60, 0x30)); // the pause icon
}

} // namespace
