// The boss in its three looks, as the board hands it over (a board game,
// look 0, 1 or 2): its banks, its background and colours, the steal count
// that grades the shared reward; the sample banks against what the game
// waits on; and banks whose sizes the arithmetic cannot use.
#include "minigames/session/session.h"
#include "board/board.h"
#include "board/tokens.h"
#include "engine/spritebank.h"
#include "platform/headless/headless.h"
#include "tests/hole_whack/hole_whack_test.h"
#include "tests/support/anims.h"
#include "tools/writers/spritebank.h"

namespace {

u16 rgb565(u32 c) { return u16(((c >> 8) & 0xF800) | ((c >> 5) & 0x07E0) | ((c >> 3) & 0x001F)); }

struct LOOKCASE {
    i32 look;
    i32 bank, second; // the main bank and the background's (-1 none)
    u32 field, band;
};
constexpr LOOKCASE kLookCases[] = {
    {0, 35, 36, 0x1C85BF, 0x230A06},
    {1, 37, -1, 0x8B692E, 0x240B00},
    {2, 33, 34, 0x3B3F8D, 0x2F0000},
};

class HoleWhackLook : public MGTEST, public ::testing::WithParamInterface<bool> {};

TEST_P(HoleWhackLook, TheBoardsLooksPlayWithTheirBanksAndColours) {
    if (GetParam()) {
        hlSetScreenSize(800, 480);
        hlPushEvent(PLATEVENT{PLATEV_ACTIVATE, 0, 0});
        frames(2);
    }
    for (const LOOKCASE& c : kLookCases) {
        g()->bBossAltText_ = 1;
        enter(MINIGAME_HOLE_WHACK, c.look, true);
        ASSERT_TRUE(untilPlay());
        auto* mg = dynamic_cast<HOLEWHACK*>(g()->session().pMgRunning_.get());
        ASSERT_NE(mg, nullptr);
        EXPECT_EQ(g()->session().iMgBank_, c.bank);
        ASSERT_EQ(g()->session().iMgBankCount_, c.second < 0 ? 1 : 2);
        EXPECT_EQ(g()->session().aMgBankIds_[0], c.bank);
        if (c.second >= 0) {
            EXPECT_EQ(g()->session().aMgBankIds_[1], c.second);
        }
        EXPECT_EQ(g()->session().pMgBackImage_ != nullptr, c.second >= 0) << c.look;
        for (i32 p = 0; p < 3; ++p) EXPECT_EQ(mg->mg10Hammer(p)->iBank_, c.bank);
        frames(1);
        const i32 x0 = mg->iMg10FieldX_, y0 = mg->iMg10FieldY_;
        const MG10POINT& left = mg->g_apMg10HolePoints[7];
        EXPECT_EQ(h().pixel(left.iX_, left.iY_ + 40), rgb565(c.field)) << c.look;
        if (GetParam()) {
            EXPECT_EQ(x0, g()->iCharWidth_ + 20);
            EXPECT_EQ(y0, 0);
            EXPECT_EQ(h().pixel(x0 - 3, g()->iScreenH_ / 2 + 60), rgb565(c.band)) << c.look;
        } else {
            EXPECT_EQ(x0, 0);
            EXPECT_EQ(y0, g()->iHudPanelH_ + 80);
            EXPECT_EQ(h().pixel(4, y0 - 4), rgb565(c.band)) << c.look;
        }
        frames(60);
        h().savePng(std::string("mg10_look") + char('0' + c.look) + (GetParam() ? "_landscape" : "_portrait") + "_field");
        g()->session().mgFree();
        g()->iGameState_ = g()->iNextGameState_ = STATE_MENU;
    }
}

INSTANTIATE_TEST_SUITE_P(Orientations, HoleWhackLook, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

// A steal in play is the session's steal count: the boss's reward by grade.
TEST_F(MGTEST, TheStealsGradeTheRewardOfABoardGame) {
    struct CASE {
        i32 steals;
        u8 survived;
        i32 cookies, pcookies;
    };
    for (const CASE& c : {CASE{0, 1, 10, 2}, CASE{0, 0, 5, 1}, CASE{2, 1, 0, 0}, CASE{6, 1, -10, 0}}) {
        g()->bBossAltText_ = c.survived;
        enter(MINIGAME_HOLE_WHACK, 2, true);
        ASSERT_TRUE(untilPlay());
        auto* mg = dynamic_cast<HOLEWHACK*>(g()->session().pMgRunning_.get());
        ASSERT_NE(mg, nullptr);
        g()->session().iMgStartDelay_ = 0;
        // Each steal by a target that reaches the centre, the others kept
        // waiting and the hammers idle.
        for (i32 s = 0; s < c.steals; ++s) {
            for (i32 i = 0; i < MG10_TARGETS; ++i) {
                ACTOR* t = mg->mg10Target(i);
                t->actSetProperty(MG10_TARGET_STATE, i == 1 ? MG10_TARGET_AT_CENTRE : MG10_TARGET_WAIT);
                t->actSetProperty(MG10_TARGET_TIMER, i == 1 ? 1 : 100000);
            }
            for (i32 p = 1; p < 3; ++p) mg->mg10Hammer(p)->actSetProperty(MG10_HAMMER_COUNTDOWN, 100000);
            mg->bMg10CentreClaimed_ = 1;
            for (int n = 0; n < 40 && (s == mg->stealCount() || !mg->bMg10CentrePresent_); ++n) mg->mg10UpdatePlay();
        }
        ASSERT_EQ(mg->stealCount(), c.steals);
        i32 cookies[3], pcookies[3];
        for (i32 p = 0; p < 3; ++p) {
            g()->apTokens_[p]->actSetProperty(PLAYER_COOKIES, 50);
            cookies[p] = 50;
            pcookies[p] = g()->board().brdTokenGetPCookies(g()->apTokens_[p].get());
            mg->mg10Hammer(p)->actSetProperty(MG10_HAMMER_HITS, 3 - p);
        }
        g()->session().iMgTimeLeft_ = 900;
        frames(1);
        ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
        for (i32 p = 0; p < 3; ++p) {
            EXPECT_EQ(g()->board().brdTokenGetCookies(g()->apTokens_[p].get()), cookies[p] + c.cookies) << c.steals;
            EXPECT_EQ(g()->board().brdTokenGetPCookies(g()->apTokens_[p].get()), pcookies[p] + c.pcookies + (p == 0 ? 1 : 0))
                << c.steals;
        }
        g()->session().mgFree();
        g()->iGameState_ = g()->iNextGameState_ = STATE_MENU;
    }
}

TEST_F(MGTEST, TheSampleBanksOfEveryLookKeepTheirContract) {
    for (const LOOKCASE& c : kLookCases) {
        enter(MINIGAME_HOLE_WHACK, c.look);
        ASSERT_FALSE(g()->session().bMgDataError_);
        const SPRITEBANK* b = g()->gameGetBank(c.bank);
        ASSERT_NE(b, nullptr);
        for (i32 a = MG10_ANIM_TARGET; a <= MG10_ANIM_EDGE_RIGHT; ++a) {
            EXPECT_TRUE(b->sprHasStep(a, 0)) << c.bank << "/" << a;
            EXPECT_GT(b->sprGetStepWidth(a, 0), 0) << c.bank << "/" << a;
        }
        // The hit, the steal and the strike are waited on; the target bobs.
        for (i32 a : {MG10_ANIM_TARGET_HIT, MG10_ANIM_CENTRE_STEAL, MG10_ANIM_STRIKE})
            EXPECT_TRUE(animEnds(*b, a)) << c.bank << "/" << a;
        EXPECT_TRUE(animLoops(*b, MG10_ANIM_TARGET));
        // Tiles that advance on both screens.
        const i32 y0 = g()->iHudPanelH_ + 80;
        EXPECT_GT(b->sprGetStepWidth(MG10_ANIM_ROW_INNER, 0), 0);
        EXPECT_GT(b->sprGetStepHeight(MG10_ANIM_COLUMN_INNER, 0) - y0 / 3, 0);
        if (c.second >= 0) {
            const SPRITEBANK* s = g()->gameGetBank(c.second);
            ASSERT_NE(s, nullptr);
            EXPECT_GE(s->sprGetStepCount(MG10_ANIM_BACKDROP), c.look == 2 ? 2 : 1);
            EXPECT_GE(s->sprGetStepWidth(MG10_ANIM_BACKDROP, 0), 800);
        }
        g()->session().mgFree();
        g()->iGameState_ = g()->iNextGameState_ = STATE_MENU;
    }
}

// A bank whose pieces have no size and whose waited-on animations loop
// or are missing: the grid draws each piece once, nothing waits for ever,
// the game ends on its clock.
TEST_F(MGTEST, ABankWithoutSizesOrEndsStillPlaysToItsEnd) {
    SPRWBANK b;
    b.modules = {{0, 0, 8, 8}};
    b.frames = {{8, 8, 4, 4, {{0, 0, 0, 0}}}, {0, 0, 0, 0, {}}};
    for (i32 a = 0; a <= MG10_ANIM_STRIKE; ++a) b.anims.push_back({{{0, 1}, {0, 1}}}); // all on loop
    for (i32 a = MG10_ANIM_ROW_TOP; a <= MG10_ANIM_EDGE_TOP; ++a) b.anims.push_back({{{1, 0}}});
    b.flags = u16(sprwFlagsFor(b) | SPR_FLAG_FRAME_SIZES);
    enterWithBank(MINIGAME_HOLE_WHACK, 35, sprwWrite(b));
    ASSERT_FALSE(g()->session().bMgDataError_);
    ASSERT_TRUE(untilPlay());
    int n = 0;
    for (; n < 800 && g()->session().iMgPhase_ == MG_PHASE_PLAY; ++n) {
        if (n % 5 == 0) press(KEYMASK(1) << (1 + n % 9));
        frames(1);
    }
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS) << n;
}

} // namespace
