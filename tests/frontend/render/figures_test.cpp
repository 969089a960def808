// Figures the menus draw by fixed rules: the achievements list's rows,
// area, scroll limits and arrow places; the soft keys' plates and icons;
// the sound item's label; the menu bodies the stars fall over.
#include "frontend/frontend.h"
#include "tests/frontend/render/render_fixture.h"

#include "engine/actor.h"
#include "engine/canvas.h"
#include "engine/spritebank.h"

#include <vector>

namespace {

constexpr u32 kGreen = 0x00FF00;

// The medal of each achievement once shown, and whether it has a progress
// line until then.
constexpr i32 kMedals[29] = {0, 2, 1, 1, 1, 2, 2, 1, 1, 0, 0, 2, 1, 2, 0, 2, 0, 1, 0, 1, 2, 2, 1, 1, 1, 2, 0, 1, 2};
constexpr i32 kProgress[29] = {1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};

std::vector<u16> rows(const CANVAS* c, i32 y, i32 h) {
    std::vector<u16> out;
    for (i32 j = y; j < y + h; ++j)
        for (i32 i = 0; i < c->iWidth_; ++i) out.push_back(canvasPixel(c, i, j));
    return out;
}

} // namespace

using FIGURES = RENDERTEST;

TEST_F(FIGURES, AchievementRowsByTheirTables) {
    GAME* game = g();
    open(MENU_ACHIEVEMENTS);
    const i32 w = game->iScreenW_, h = game->iScreenH_;
    game->txtSelectFont(0);
    const i32 line = game->iFontHeight_ + game->txtGetLineGap();
    for (u8 state : {ACH_LOCKED, ACH_UNLOCKED, ACH_SHOWN}) {
        SCOPED_TRACE(testing::Message() << "state " << int(state));
        for (u8& s : game->pbyAchievements_) s = state;
        game->frontend().menuLayoutAchievements();
        i32 total = 0;
        for (i32 i = 0; i < 29; ++i) {
            const i32 medal = state == ACH_SHOWN ? kMedals[i] : 3;
            EXPECT_EQ(game->frontend().menuAchMedal(i), medal) << i;
            const i32 extra = state != ACH_SHOWN ? kProgress[i] : 0;
            EXPECT_EQ(game->frontend().aAchRowH_[i], (game->txtCountLines(i, w - 2 * game->frontend().iMenuMargin_) + extra) * line) << i;
            total += game->frontend().aAchIconH_[medal] + game->frontend().aAchRowH_[i] + game->iMenuRowGap_;
        }
        // The area below the title band with room for an arrow at each end.
        const i32 m = game->frontend().iMenuTitleBoxH_ / 2 + 2;
        EXPECT_EQ(game->frontend().iAchListY_, (h - game->frontend().iMenuFrameH_) / 2 + m + game->iArrowH_);
        EXPECT_EQ(game->frontend().iAchListH_, game->frontend().iMenuTextH_ - m - 2 * game->iArrowH_);
        EXPECT_EQ(game->frontend().iAchScrollMax_, game->frontend().iAchListY_);
        EXPECT_EQ(game->frontend().iAchScrollMin_, game->frontend().iAchListY_ - total + game->frontend().iAchListH_);
    }
    // The medal heights are those of bank 41's four animations.
    SPRITEBANK* medals = game->gameGetBank(41);
    ASSERT_NE(medals, nullptr);
    for (i32 a = 0; a < 4; ++a)
        EXPECT_EQ(game->frontend().aAchIconH_[a], medals->sprGetFrameHeight(medals->sprGetStepFrame(a, 0))) << a;
    // The arrows are placed just outside the area.
    game->frontend().menuDrawAchievements(screen());
    EXPECT_EQ(game->iArrowUpY_, game->frontend().iAchListY_ - 1);
    EXPECT_EQ(game->iArrowDownY_, game->frontend().iAchListY_ + game->frontend().iAchListH_ + 1);
}

TEST_F(FIGURES, SoftKeysStandInTheirCornersWithTheirIcons) {
    GAME* game = g();
    const i32 w = game->iScreenW_, h = game->iScreenH_;
    SPRITEBANK* keys = game->gameGetBank(17);
    ASSERT_NE(keys, nullptr);
    const i32 tw = keys->sprGetFrameWidth(keys->sprGetStepFrame(0, 0));
    CANVAS expected;
    expected.gfxAttachPixels(std::vector<u16>(size_t(w) * size_t(h)), w, h);
    const struct {
        i32 position, x, dx;
    } cases[] = {{0, 0, tw / 2}, {2, w, -tw / 2}};
    for (const auto& c : cases) {
        for (u8 lit : {0, 1}) {
            for (i32 icon : {3, 5}) {
                SCOPED_TRACE(testing::Message() << "key " << c.position << " lit " << int(lit) << " icon " << icon);
                game->bSoftLeftLit_ = game->bSoftRightLit_ = lit;
                clearScreen(kGreen);
                game->menuDrawSoftkey(screen(), c.position, icon);
                expected.gfxSetClip(0, 0, w, h);
                expected.gfxSetColor(kGreen);
                expected.gfxFillRect(0, 0, w, h);
                keys->sprDrawStep(&expected, c.position, lit, c.x, h, 0);
                keys->sprDrawStep(&expected, icon, 0, c.x + c.dx, h, 0);
                EXPECT_TRUE(rows(screen(), 0, h) == rows(&expected, 0, h));
            }
        }
    }
    game->bSoftLeftLit_ = game->bSoftRightLit_ = 0;
    // The centre key's icon is its actor, placed at the middle of the bottom
    // edge over the centre plate.
    game->menuDrawSoftkey(screen(), 1, 3);
    EXPECT_EQ(game->pSoftkeyCentre_->actGetX(), w / 2);
    EXPECT_EQ(game->pSoftkeyCentre_->actGetY(), h);
    EXPECT_EQ(game->pSoftkeyCentre_->actGetAnimation(), 3);
}

TEST_F(FIGURES, SoundItemReadsItsTextAColonAndTheMode) {
    GAME* game = g();
    open(MENU_OPTIONS);
    ASSERT_EQ(game->frontend().pMenuItems_[2] & MENU_ITEM_TEXT, 134);
    // The sound item is the first row, not selected.
    game->frontend().iMenuSelection_ = 3;
    game->frontend().menuMeasureSelected();
    game->txtSelectFont(0);
    for (i32 mode : {SOUND_MODE_OFF, SOUND_MODE_MUSIC, SOUND_MODE_EFFECTS, SOUND_MODE_BOTH}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        game->iSoundMode_ = mode;
        game->optApplySoundMode(false);
        clearScreen(kGreen);
        game->frontend().menuDrawList(screen());
        // The first row's y: the selection fill one row further down.
        const BOX fill = colourBox(screen(), rgb565(0xFDC64C), 0, 0, game->iScreenW_, game->iScreenH_);
        ASSERT_GT(fill.w, 0);
        const i32 y = fill.y - MENU_ROW_PITCH;
        const std::u16string label =
            game->txtGetWideText(134) + u": " + game->txtGetWideText(game->iSoundModeText_);
        CANVAS expected;
        expected.gfxAttachPixels(std::vector<u16>(size_t(game->iScreenW_) * size_t(game->iScreenH_)),
                                 game->iScreenW_, game->iScreenH_);
        expected.gfxSetClip(0, 0, game->iScreenW_, game->iScreenH_);
        expected.gfxSetColor(kGreen);
        expected.gfxFillRect(0, 0, game->iScreenW_, game->iScreenH_);
        game->txtDrawString(&expected, label.c_str(), game->iScreenW_ / 2, y, TEXT_ANCHOR_HCENTER);
        EXPECT_TRUE(rows(screen(), y, game->iMenuLineH_) == rows(&expected, y, game->iMenuLineH_));
    }
}

// Which menu bodies let the stars fall: lists and confirmations outside a
// game, the achievements list always, never a text page or the instructions.
TEST_F(FIGURES, StarsFallOverTheBodiesThatShowThem) {
    GAME* game = g();
    const struct {
        i32 menu;
        bool inGame;
        bool stars;
    } cases[] = {
        {MENU_MAIN, false, true},          {MENU_OPTIONS, true, false},        {MENU_EXIT_CONFIRM, false, true},
        {MENU_ERASE_CONFIRM, true, false}, {MENU_HELP_PAGE_1, false, false},  {MENU_INSTRUCTIONS, false, false},
        {MENU_ACHIEVEMENTS, false, true},  {MENU_ACHIEVEMENTS, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "menu " << c.menu << (c.inGame ? " in game" : ""));
        if (c.inGame) game->iGameState_ = STATE_BOARD;
        open(c.menu, c.inGame);
        game->iGameState_ = STATE_MENU;
        // Every star still, in pure blue, across the middle of the screen.
        game->frontend().menuStartParticles();
        for (size_t i = 0; i < game->frontend().papParticles_.size(); ++i)
            game->frontend().papParticles_[i] = FRONTEND::PARTICLE{20 + i32(i) * 12, 0, game->iScreenH_ / 2, 0, 0x0000FF};
        game->frontend().menuRender(screen());
        const i32 blue = colourCount(screen(), rgb565(0x0000FF), 0, 0, game->iScreenW_, game->iScreenH_);
        EXPECT_EQ(blue > 0, c.stars) << blue;
    }
}

// The transition frame lets the stars fall outside a game, except on the way
// to a text page or the instructions.
TEST_F(FIGURES, StarsFallOverTheTransitionUnlessToAPage) {
    GAME* game = g();
    const struct {
        i32 menu;
        bool inGame;
        bool stars;
    } cases[] = {
        {MENU_GAME_MODE, false, true},     {MENU_EXIT_CONFIRM, false, true}, {MENU_ACHIEVEMENTS, false, true},
        {MENU_HELP_PAGE_1, false, false},  {MENU_INSTRUCTIONS, false, false}, {MENU_OPTIONS, true, false},
        {MENU_ACHIEVEMENTS, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "menu " << c.menu << (c.inGame ? " in game" : ""));
        if (c.inGame) game->iGameState_ = STATE_BOARD;
        open(c.menu, c.inGame);
        game->iGameState_ = STATE_MENU_TRANSITION;
        game->frontend().menuStartParticles();
        for (size_t i = 0; i < game->frontend().papParticles_.size(); ++i)
            game->frontend().papParticles_[i] = FRONTEND::PARTICLE{20 + i32(i) * 12, 0, game->iScreenH_ / 2, 0, 0x0000FF};
        game->gameRenderState(screen());
        const i32 blue = colourCount(screen(), rgb565(0x0000FF), 0, 0, game->iScreenW_, game->iScreenH_);
        EXPECT_EQ(blue > 0, c.stars) << blue;
    }
}
