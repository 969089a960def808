// The achievements list: row heights, medals, and scrolling clamped at both
// ends with an arrow only where the list can move.
#include "frontend/frontend.h"
#include "tests/frontend/render/render_fixture.h"

#include "engine/actor.h"
#include "engine/canvas.h"

namespace {

constexpr u32 kGreen = 0x00FF00;

} // namespace

class ACHLIST : public RENDERTEST {
protected:
    void SetUp() override {
        RENDERTEST::SetUp();
        for (u8& state : g()->pbyAchievements_) state = ACH_LOCKED;
        open(MENU_ACHIEVEMENTS);
        ASSERT_TRUE(g()->pAchListScroll_);
    }
    // Whether an arrow was drawn just outside the list area (above or below).
    bool arrowDrawn(bool up) {
        GAME* game = g();
        clearScreen(kGreen);
        game->frontend().menuDrawAchievements(screen());
        const i32 y = up ? game->frontend().iAchListY_ - game->iArrowH_ : game->frontend().iAchListY_ + game->frontend().iAchListH_ + 1;
        return colourCount(screen(), rgb565(kGreen), game->iScreenW_ / 2 - 16, y, 32, game->iArrowH_ - 1) <
               32 * (game->iArrowH_ - 1);
    }
    void hold(KEYMASK key, int frames) {
        for (int i = 0; i < frames; ++i) {
            g()->aKeysHeld_ = key;
            g()->frontend().menuScrollAchievements();
        }
        g()->aKeysHeld_ = 0;
    }
    i32 offset() const { return g()->pAchListScroll_->actGetY(); }
};

TEST_F(ACHLIST, ProgressLineUntilShown) {
    GAME* game = g();
    const i32 line = game->iFontHeight_ + game->txtGetLineGap();
    ASSERT_GT(line, 0);
    // 2 shows progress, 4 does not.
    const i32 lockedWith = game->frontend().aAchRowH_[2];
    const i32 lockedWithout = game->frontend().aAchRowH_[4];
    game->pbyAchievements_[2] = ACH_UNLOCKED;
    game->pbyAchievements_[4] = ACH_UNLOCKED;
    game->frontend().menuLayoutAchievements();
    EXPECT_EQ(game->frontend().aAchRowH_[2], lockedWith) << "reached but not confirmed: still its progress";
    EXPECT_EQ(game->frontend().menuAchMedal(2), 3);
    game->pbyAchievements_[2] = ACH_SHOWN;
    game->pbyAchievements_[4] = ACH_SHOWN;
    game->frontend().menuLayoutAchievements();
    EXPECT_EQ(game->frontend().aAchRowH_[2], lockedWith - line);
    EXPECT_EQ(game->frontend().aAchRowH_[4], lockedWithout);
    EXPECT_EQ(game->frontend().menuAchMedal(2), aAchMedals[2]);
    EXPECT_EQ(game->frontend().menuAchRowText(2), game->txtGetWideText(2));
    game->pbyAchievements_[2] = ACH_UNLOCKED;
    EXPECT_EQ(game->frontend().menuAchRowText(2).substr(0, game->txtGetWideText(2).size() + 1), game->txtGetWideText(2) + u"\n");
}

TEST_F(ACHLIST, MedalOfTheFirstRowByState) {
    GAME* game = g();
    // The sample medals: bronze, silver, gold; grey for one not shown yet.
    const struct {
        u8 state;
        u32 colour;
    } cases[] = {{ACH_LOCKED, 0x909090}, {ACH_UNLOCKED, 0x909090}, {ACH_SHOWN, 0xB06A30}};
    ASSERT_EQ(aAchMedals[0], 0);
    for (const auto& c : cases) {
        game->pbyAchievements_[0] = c.state;
        game->frontend().menuLayoutAchievements();
        clearScreen(kGreen);
        game->frontend().menuDrawAchievements(screen());
        const i32 medal = game->frontend().menuAchMedal(0);
        // Beside the number in the middle of the disc, 16 above its foot.
        const i32 x = game->frontend().iMenuMargin_ + (game->iScreenW_ - 2 * game->frontend().iMenuMargin_) / 2 + 8;
        const i32 y = game->frontend().iAchListY_ + game->frontend().aAchIconH_[medal] - 16;
        EXPECT_EQ(canvasPixel(screen(), x, y), rgb565(c.colour)) << int(c.state);
    }
}

TEST_F(ACHLIST, ScrollingStopsAtBothEndsAndArrowsFollow) {
    GAME* game = g();
    ASSERT_LT(game->frontend().iAchScrollMin_, game->frontend().iAchScrollMax_) << "the sample list is longer than its area";
    EXPECT_EQ(offset(), game->frontend().iAchScrollMax_);
    hold(KEY_UP, 3);
    EXPECT_EQ(offset(), game->frontend().iAchScrollMax_);
    EXPECT_FALSE(arrowDrawn(true));
    EXPECT_TRUE(arrowDrawn(false));
    hold(KEY_DOWN, 1);
    EXPECT_EQ(offset(), game->frontend().iAchScrollMax_ - 32);
    EXPECT_TRUE(arrowDrawn(true));
    hold(KEY_DOWN, 200);
    EXPECT_EQ(offset(), game->frontend().iAchScrollMin_);
    EXPECT_TRUE(arrowDrawn(true));
    EXPECT_FALSE(arrowDrawn(false));
    // A new layout starts at the top again.
    game->frontend().menuLayoutAchievements();
    EXPECT_EQ(offset(), game->frontend().iAchScrollMax_);
}

TEST_F(ACHLIST, MedalStepIsKeptInsideItsAnimation) {
    GAME* game = g();
    for (u8& state : game->pbyAchievements_) state = ACH_SHOWN;
    game->frontend().menuLayoutAchievements();
    // A step past the end of every medal animation draws their last step.
    game->pAchListScroll_->actSetStep(5);
    clearScreen(kGreen);
    game->frontend().menuDrawAchievements(screen());
    const i32 x = game->frontend().iMenuMargin_ + (game->iScreenW_ - 2 * game->frontend().iMenuMargin_) / 2 + 8;
    EXPECT_EQ(canvasPixel(screen(), x, game->frontend().iAchListY_ + game->frontend().aAchIconH_[aAchMedals[0]] - 16), rgb565(0xB06A30));
}

TEST_F(ACHLIST, RowSkipStaysInsideTheList) {
    GAME* game = g();
    // Rows of no height far below an area of negative height: the loops end.
    for (i32& h : game->frontend().aAchIconH_) h = 0;
    for (i32& h : game->frontend().aAchRowH_) h = 0;
    game->iMenuRowGap_ = 0;
    game->frontend().iAchListH_ = -50;
    game->pAchListScroll_->actSetY(game->frontend().iAchListY_ - 10000);
    game->frontend().menuDrawAchievements(screen());
    game->frontend().menuDrawAchievements(game->pTouchMeasureCanvas_);
    SUCCEED();
}

// Rows are passed over while their top lies more than the first row's pitch
// above the list area, whatever their own pitch: a row of a taller medal
// area that starts one pixel higher than that is not drawn, even where its
// medal would stand inside the area; one that starts there is.
TEST_F(ACHLIST, RowsAboveTheAreaAreSkippedByTheFirstRowsPitch) {
    GAME* game = g();
    FRONTEND& f = game->frontend();
    game->pbyAchievements_[0] = ACH_SHOWN;
    f.menuLayoutAchievements();
    ASSERT_EQ(f.menuAchMedal(0), aAchMedals[0]);
    ASSERT_EQ(f.menuAchMedal(1), 3);
    // Row 0 without a medal area, the rows after it with a tall one.
    f.aAchIconH_[size_t(aAchMedals[0])] = 0;
    f.aAchIconH_[3] = 150;
    const i32 pitch0 = f.aAchRowH_[0] + game->iMenuRowGap_;
    ASSERT_LT(pitch0, 100);
    ASSERT_GT(f.iAchListH_, 150);
    const i32 x = f.iMenuMargin_ + (game->iScreenW_ - 2 * f.iMenuMargin_) / 2 - 16;
    for (const i32 above : {pitch0 + 1, pitch0}) {
        SCOPED_TRACE(testing::Message() << "row 1 starts " << above << " above the area");
        // The offset is row 0's top; row 1 starts a pitch of row 0 below it.
        game->pAchListScroll_->actSetY(f.iAchListY_ - above - pitch0);
        clearScreen(kGreen);
        f.menuDrawAchievements(screen());
        // Row 1's medal stands on y = its top + 150; nothing else is drawn
        // between the area's top and there.
        const i32 h = 150 - above;
        const bool drawn = colourCount(screen(), rgb565(kGreen), x, f.iAchListY_, 32, h) < 32 * h;
        EXPECT_EQ(drawn, above == pitch0);
    }
}

// The first screen a new player sees, upright and in every language, ends
// with whole rows: the edge over the down arrow cuts at most the top quarter
// of a medal (the tips of its ears), never the medal itself, so the arrow
// does not read as lying over it.
TEST_F(ACHLIST, TheFirstScreenEndsClearOfAMedalInEveryLanguage) {
    GAME* game = g();
    FRONTEND& f = game->frontend();
    for (i32 p = 0; p < game->iTxtLanguageCount_; ++p) {
        SCOPED_TRACE(testing::Message() << "language " << p);
        game->txtUnloadAllPacks();
        game->txtSetLanguage(game->txtGetLanguageAt(p));
        game->txtLoadAllPacks();
        f.menuLayoutAchievements();
        const i32 bottom = f.iAchListY_ + f.iAchListH_;
        i32 y = f.iAchScrollMax_;
        for (i32 i = 0; i < ACH_COUNT && y < bottom; ++i) {
            const i32 icon = f.aAchIconH_[f.menuAchMedal(i)];
            if (bottom > y && bottom < y + icon) {
                EXPECT_LE(bottom - y, icon / 4) << "row " << i;
            }
            y += icon + f.aAchRowH_[i] + game->iMenuRowGap_;
        }
    }
}
