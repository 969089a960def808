// The touch zones of the minigame phases and minigame 0's play layout, in
// portrait and landscape, and the keys and icons a touch gives.
#include "frontend/frontend.h"
#include "minigames/session/session.h"
#include "tests/support/mgsession.h"

#include "minigames/row_drop/row_drop.h"

namespace {

struct RECT {
    i32 x, y, w, h, kind, icon;
};

RECT zone(GAME* g, i32 slot) {
    const TOUCHZONE* z = g->tchZone(slot);
    return {z->iX_, z->iY_, z->iW_, z->iH_, z->iKind_, z->iIcon_};
}

bool same(const RECT& a, const RECT& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && a.kind == b.kind && a.icon == b.icon;
}

} // namespace

TEST_F(MGTEST, ThePhasesLayOutTheirZones) {
    enterStandIn(MINIGAME_BLOCK_TOWER, MG_VARIANT_NORMAL, false, true);
    GAME* game = g();
    ASSERT_EQ(game->iTouchZoneCount_, 1); // the demo: the pause zone only
    EXPECT_TRUE(same(zone(game, 0), {400, 0, 80, 80, TOUCH_ZONE_BUTTON, 0}));
    game->session().mgSetPhase(MG_PHASE_INSTRUCTIONS);
    ASSERT_EQ(game->iTouchZoneCount_, 5);
    EXPECT_TRUE(same(zone(game, 1), {200, 720, 80, 80, TOUCH_ZONE_BUTTON, -1}));
    EXPECT_TRUE(same(zone(game, 2), {0, 80, 480, 640, TOUCH_ZONE_DRAG, -1}));
    EXPECT_TRUE(same(zone(game, 3), {200, 80, 80, 80, TOUCH_ZONE_BUTTON, -1}));
    EXPECT_TRUE(same(zone(game, 4), {200, 640, 80, 80, TOUCH_ZONE_BUTTON, -1}));
    game->session().iMgPhase_ = MG_PHASE_RESULTS;
    game->tchLayoutState();
    ASSERT_EQ(game->iTouchZoneCount_, 1);
    EXPECT_TRUE(same(zone(game, 0), {200, 720, 80, 80, TOUCH_ZONE_BUTTON, -1}));
    game->session().iMgPhase_ = MG_PHASE_ACHIEVEMENTS;
    game->tchLayoutState();
    ASSERT_EQ(game->iTouchZoneCount_, 2);
    EXPECT_EQ(zone(game, 0).kind, TOUCH_ZONE_OFF);
    EXPECT_TRUE(same(zone(game, 1), {200, 720, 80, 80, TOUCH_ZONE_BUTTON, -1}));
}

TEST_F(MGTEST, RowDropZonesInBothOrientations) {
    // The icons of the power and play zones show in play only (below).
    struct CASE {
        i32 w, h;
        RECT pause, power, left, right, drop;
    };
    const CASE cases[] = {
        {480, 800, {400, 80, 80, 80, 0, 0}, {0, 620, 80, 80, 0, -1}, {0, 720, 80, 80, 0, -1},
         {400, 720, 80, 80, 0, -1}, {200, 720, 80, 80, 0, -1}},
        {800, 480, {720, 0, 80, 80, 0, 0}, {0, 300, 80, 80, 0, -1}, {0, 400, 80, 80, 0, -1},
         {720, 400, 80, 80, 0, -1}, {360, 400, 80, 80, 0, -1}},
    };
    for (const CASE& c : cases) {
        g()->gameResize(c.w, c.h);
        enter(MINIGAME_ROW_DROP);
        GAME* game = g();
        ASSERT_EQ(game->session().iMgPhase_, MG_PHASE_COUNTDOWN);
        ASSERT_EQ(game->iTouchZoneCount_, 6);
        EXPECT_TRUE(same(zone(game, 0), c.pause)) << c.w;
        EXPECT_TRUE(same(zone(game, 1), c.power)) << c.w;
        EXPECT_EQ(zone(game, 2).kind, TOUCH_ZONE_OFF); // no cheat values
        EXPECT_TRUE(same(zone(game, 3), c.left)) << c.w;
        EXPECT_TRUE(same(zone(game, 4), c.right)) << c.w;
        EXPECT_TRUE(same(zone(game, 5), c.drop)) << c.w;
        game->session().mgFree();
        game->iGameState_ = game->iNextGameState_ = STATE_MENU;
    }
}

TEST_F(MGTEST, RowDropZonesGiveTheirKeysAndHideTheirIconsWhenBoosted) {
    enter(MINIGAME_ROW_DROP);
    ASSERT_TRUE(untilPlay());
    GAME* game = g();
    frames(1);
    // In play the icons show, the power icon while a P-cookie is there.
    EXPECT_EQ(zone(game, 1).icon, 20);
    EXPECT_EQ(zone(game, 3).icon, 9);
    EXPECT_EQ(zone(game, 4).icon, 5);
    EXPECT_EQ(zone(game, 5).icon, 13);
    ROWDROP* m = dynamic_cast<ROWDROP*>(game->session().pMgRunning_.get());
    ACTOR* human = game->session().papMgAvatars_[0].get();
    // A zone is lit while the stylus is on it; the centre zone drops.
    h().down(240, 760);
    frames(1);
    EXPECT_EQ(game->tchZone(5)->iLit_, 1);
    h().up(240, 760);
    frames(2);
    EXPECT_EQ(human->actGetProperty(MG0_PROP_DROPPING), 1);
    EXPECT_EQ(game->tchZone(5)->iLit_, 0);
    for (int i = 0; i < 30 && human->actGetProperty(MG0_PROP_DROPPING); ++i) frames(1);
    // The left zone steps left.
    const ACTOR* p = m->mg0Platform(human->actGetProperty(MG0_PROP_ROW), 1);
    const i32 before = human->actGetX() - p->actGetX();
    h().tap(40, 760);
    frames(3);
    EXPECT_LT(human->actGetX() - p->actGetX(), before);
    // The power zone buys the float: every icon of the play zones goes.
    h().tap(40, 660);
    frames(3);
    EXPECT_TRUE(game->session().mgIsBoosted(0));
    for (i32 slot : {1, 3, 4, 5}) EXPECT_EQ(zone(game, slot).icon, -1) << slot;
    // A drag let go past the right edge at the pause zone's height is on no
    // zone.
    h().down(240, 400);
    frames(1);
    h().move(520, 120);
    frames(1);
    h().up(520, 120);
    frames(3);
    EXPECT_EQ(game->iGameState_, STATE_MINIGAME);
    // A tap on the pause zone opens the pause menu.
    h().tap(440, 120);
    frames(3);
    EXPECT_EQ(game->iGameState_, STATE_MENU);
    EXPECT_EQ(game->frontend().iMenu_, MENU_PAUSE);
}

TEST_F(MGTEST, TheWinZoneExistsOnlyWithBothCheatValues) {
    g()->iCheatWinMinigame_ = 1;
    enter(MINIGAME_ROW_DROP);
    EXPECT_EQ(zone(g(), 2).kind, TOUCH_ZONE_OFF);
    g()->iAchCheat_ = -1;
    g()->tchLayoutState();
    EXPECT_TRUE(same(zone(g(), 2), {0, 80, 80, 80, TOUCH_ZONE_BUTTON, 11}));
    ASSERT_TRUE(untilPlay());
    h().tap(40, 120);
    frames(3);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
    EXPECT_EQ(g()->g_aPlaces[0], 0);
}
