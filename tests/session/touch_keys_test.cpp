// Every minigame's play zones: where each play layout puts them, the keys a
// press on each slot presses or holds, and which slots light for each key
// held, with minigame 8's jumps to a side lighting only their diagonal zone.
#include "board/tokens.h"
#include "frontend/frontend.types.h"
#include "minigames/session/session.h"
#include "minigames/block_dodge/block_dodge.h"
#include "minigames/platform_climb/platform_climb.h"
#include "minigames/pump_burst/pump_burst.h"
#include "tests/support/mgsession.h"

#include <array>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

struct SLOTKEYS {
    i32 slot;
    KEYMASK pressed, held;
};

struct PRESSROW {
    i32 id;
    std::vector<SLOTKEYS> slots;
};

// The keys of a press on slot n of minigame 10's pad: the digit n.
std::vector<SLOTKEYS> padSlots() {
    std::vector<SLOTKEYS> out;
    for (i32 n = 1; n <= 9; ++n) out.push_back({n, KEYMASK(1) << n, 0});
    return out;
}

const std::vector<PRESSROW>& pressRows() {
    static const std::vector<PRESSROW> rows = {
        {MINIGAME_ROW_DROP, {{1, KEY_0, 0}, {3, KEY_LEFT, 0}, {4, KEY_RIGHT, 0}, {5, KEY_CONFIRM, 0}}},
        {MINIGAME_BLOCK_TOWER, {{1, KEY_0, 0}, {3, KEY_CONFIRM, 0}}},
        {MINIGAME_FLOOR_PAINT, {{1, KEY_0, 0}, {3, 0, KEY_LEFT}, {4, 0, KEY_RIGHT}}},
        {MINIGAME_WHEEL_GRAB, {{1, KEY_0, 0}, {3, KEY_CONFIRM, 0}}},
        {MINIGAME_RING_THROW, {{1, KEY_0, 0}, {3, KEY_CONFIRM, 0}}},
        {MINIGAME_PUMP_BURST, {{1, KEY_0, 0}, {3, KEY_CONFIRM, 0}, {4, KEY_DOWN, 0}}},
        {MINIGAME_ARENA_CATCH, {{1, KEY_0, 0}}},
        {MINIGAME_BLOCK_DODGE, {{1, KEY_0, 0}, {3, KEY_LEFT, 0}, {4, KEY_RIGHT, 0}, {5, KEY_CONFIRM, 0}}},
        {MINIGAME_PLATFORM_CLIMB,
         {{1, KEY_0, 0},
          {3, 0, KEY_LEFT},
          {4, 0, KEY_RIGHT},
          {5, 0, KEY_UP},
          {6, 0, KEY_UP | KEY_LEFT},
          {7, 0, KEY_UP | KEY_RIGHT}}},
        {MINIGAME_PAD_RACE, {{1, KEY_0, 0}, {3, 0, KEY_LEFT}, {4, 0, KEY_RIGHT}, {5, KEY_CONFIRM, 0}}},
        {MINIGAME_HOLE_WHACK, padSlots()},
    };
    return rows;
}

// The slots lit for each key held, by minigame (slot 1 for KEY_0 in every one).
std::map<KEYMASK, std::set<i32>> litRows(i32 id) {
    switch (id) {
    case MINIGAME_ROW_DROP:
    case MINIGAME_BLOCK_DODGE:
    case MINIGAME_PAD_RACE: return {{KEY_LEFT, {3}}, {KEY_RIGHT, {4}}, {KEY_CONFIRM, {5}}, {KEY_0, {1}}};
    case MINIGAME_BLOCK_TOWER:
    case MINIGAME_WHEEL_GRAB:
    case MINIGAME_RING_THROW: return {{KEY_CONFIRM, {3}}, {KEY_LEFT, {}}, {KEY_DOWN, {}}, {KEY_0, {1}}};
    case MINIGAME_FLOOR_PAINT: return {{KEY_LEFT, {3}}, {KEY_RIGHT, {4}}, {KEY_CONFIRM, {}}, {KEY_0, {1}}};
    case MINIGAME_PUMP_BURST: return {{KEY_CONFIRM, {3}}, {KEY_DOWN, {4}}, {KEY_LEFT, {}}, {KEY_0, {1}}};
    case MINIGAME_PLATFORM_CLIMB:
        return {{KEY_LEFT, {3}},          {KEY_RIGHT, {4}},          {KEY_UP, {5}},
                {KEY_CONFIRM, {5}},       {KEY_1, {6}},              {KEY_3, {7}},
                {KEY_UP | KEY_LEFT, {6}}, {KEY_UP | KEY_RIGHT, {7}}, {KEY_CONFIRM | KEY_LEFT | KEY_RIGHT, {6, 7}},
                {KEY_0, {1}}};
    default: return {{KEY_LEFT, {}}, {KEY_RIGHT, {}}, {KEY_CONFIRM, {}}, {KEY_DOWN, {}}, {KEY_0, {1}}};
    }
}

std::set<i32> litSlots(GAME* g) {
    std::set<i32> lit;
    for (i32 slot = 0; slot < TOUCH_ZONE_COUNT; ++slot)
        if (const TOUCHZONE* z = g->tchZone(slot); z && z->iLit_) lit.insert(slot);
    return lit;
}

} // namespace

TEST_F(MGTEST, EveryMinigamesZonesPressHoldAndLightTheirKeys) {
    for (const PRESSROW& row : pressRows()) {
        SCOPED_TRACE(row.id);
        enter(row.id);
        ASSERT_TRUE(untilPlay());
        GAME* game = g();
        for (const SLOTKEYS& s : row.slots) {
            SCOPED_TRACE(s.slot);
            const TOUCHZONE* z = game->tchZone(s.slot);
            ASSERT_NE(z, nullptr);
            ASSERT_EQ(z->iKind_, TOUCH_ZONE_BUTTON);
            game->aKeysNew_ = game->aKeysHeld_ = game->aKeysPressed_ = 0;
            game->iTouchPhase_ = TOUCH_PRESSED;
            game->iTouchX_ = z->iX_ + z->iW_ / 2;
            game->iTouchY_ = z->iY_ + z->iH_ / 2;
            game->session().tchUpdateMinigame();
            EXPECT_EQ(game->aKeysNew_, s.pressed);
            EXPECT_EQ(game->aKeysHeld_, s.held);
        }
        // Nothing touched: only the keys light their zones.
        game->iTouchPhase_ = TOUCH_NONE;
        for (const auto& [keys, slots] : litRows(row.id)) {
            SCOPED_TRACE(keys);
            for (i32 slot = 0; slot < TOUCH_ZONE_COUNT; ++slot)
                if (TOUCHZONE* z = game->tchZone(slot)) z->iLit_ = 0;
            game->aKeysNew_ = game->aKeysPressed_ = 0;
            game->aKeysHeld_ = keys;
            game->session().tchHighlightMinigameKeys();
            EXPECT_EQ(litSlots(game), slots) << "held";
            // A key pressed in this frame lights the same zones.
            for (i32 slot = 0; slot < TOUCH_ZONE_COUNT; ++slot)
                if (TOUCHZONE* z = game->tchZone(slot)) z->iLit_ = 0;
            game->aKeysHeld_ = 0;
            game->aKeysPressed_ = keys;
            game->session().tchHighlightMinigameKeys();
            EXPECT_EQ(litSlots(game), slots) << "pressed";
        }
        game->aKeysNew_ = game->aKeysHeld_ = game->aKeysPressed_ = 0;
        game->session().mgFree();
        game->iGameState_ = game->iNextGameState_ = STATE_MENU;
    }
}

namespace {

// A zone's place as the play layout's table gives it: x and y counted from
// the screen's edges (R: W - 80, C: (W - 80) / 2, B: H - n).
struct PLACE {
    i32 slot;
    char x; // 'L' 0, 'C' centred, 'R' against the right edge
    i32 up; // y = H - up
};

struct PLAYLAYOUT {
    i32 id, count;
    std::vector<PLACE> zones; // slot 1 (power) and the minigame's own
};

const std::vector<PLAYLAYOUT>& playLayouts() {
    static const std::vector<PLAYLAYOUT> rows = {
        {MINIGAME_ROW_DROP, 6, {{1, 'L', 180}, {3, 'L', 80}, {4, 'R', 80}, {5, 'C', 80}}},
        {MINIGAME_BLOCK_TOWER, 4, {{1, 'L', 80}, {3, 'R', 80}}},
        {MINIGAME_FLOOR_PAINT, 5, {{1, 'L', 180}, {3, 'L', 80}, {4, 'R', 80}}},
        {MINIGAME_WHEEL_GRAB, 4, {{1, 'L', 80}, {3, 'R', 80}}},
        {MINIGAME_RING_THROW, 4, {{1, 'L', 80}, {3, 'R', 80}}},
        {MINIGAME_PUMP_BURST, 5, {{1, 'L', 80}, {3, 'C', 80}, {4, 'R', 80}}},
        {MINIGAME_ARENA_CATCH, 3, {{1, 'L', 80}}},
        {MINIGAME_BLOCK_DODGE, 6, {{1, 'L', 180}, {3, 'L', 80}, {4, 'R', 80}, {5, 'C', 80}}},
        {MINIGAME_PLATFORM_CLIMB, 8,
         {{1, 'L', 280}, {3, 'L', 80}, {4, 'R', 80}, {5, 'C', 80}, {6, 'L', 180}, {7, 'R', 180}}},
        {MINIGAME_PAD_RACE, 6, {{1, 'L', 180}, {3, 'L', 80}, {4, 'R', 80}, {5, 'C', 80}}},
    };
    return rows;
}

} // namespace

// Every play layout but the number pad's, in both orientations: the pause
// zone in the top-right corner (80 lower in portrait), the power zone and
// the minigame's own 80 by 80 buttons where the table puts them.
TEST_F(MGTEST, EveryPlayLayoutPlacesItsZonesAgainstTheScreensEdges) {
    for (const auto& [w, h] : {std::pair{480, 800}, std::pair{800, 480}}) {
        SCOPED_TRACE(w);
        g()->gameResize(w, h);
        for (const PLAYLAYOUT& row : playLayouts()) {
            SCOPED_TRACE(row.id);
            enter(row.id);
            GAME* game = g();
            ASSERT_EQ(game->session().iMgPhase_, MG_PHASE_COUNTDOWN);
            EXPECT_EQ(game->iTouchZoneCount_, row.count);
            auto rect = [&](i32 slot) {
                const TOUCHZONE* z = game->tchZone(slot);
                return std::array<i32, 5>{z->iX_, z->iY_, z->iW_, z->iH_, z->iKind_};
            };
            EXPECT_EQ(rect(0), (std::array<i32, 5>{w - 80, h > w ? 80 : 0, 80, 80, TOUCH_ZONE_BUTTON}));
            for (const PLACE& p : row.zones) {
                SCOPED_TRACE(p.slot);
                const i32 x = p.x == 'L' ? 0 : p.x == 'R' ? w - 80 : (w - 80) / 2;
                EXPECT_EQ(rect(p.slot), (std::array<i32, 5>{x, h - p.up, 80, 80, TOUCH_ZONE_BUTTON}));
            }
            game->session().mgFree();
            game->iGameState_ = game->iNextGameState_ = STATE_MENU;
        }
    }
}

// The icons of every minigame's own zones in play, with nothing hiding them
// (the wheel, the throw and the pump wait for their moment: below and in
// their own tests).
TEST_F(MGTEST, EveryPlayLayoutShowsItsIconsInPlay) {
    const struct {
        i32 id;
        std::vector<std::pair<i32, i32>> icons; // slot, icon
    } rows[] = {
        {MINIGAME_ROW_DROP, {{3, 9}, {4, 5}, {5, 13}}},
        {MINIGAME_BLOCK_TOWER, {{3, 13}}},
        {MINIGAME_FLOOR_PAINT, {{3, 9}, {4, 5}}},
        {MINIGAME_BLOCK_DODGE, {{3, 9}, {4, 5}, {5, 13}}},
        {MINIGAME_PLATFORM_CLIMB, {{3, 9}, {4, 5}, {5, 3}, {6, 17}, {7, 15}}},
        {MINIGAME_PAD_RACE, {{3, 9}, {4, 5}, {5, 13}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        enter(row.id);
        ASSERT_TRUE(untilPlay());
        GAME* game = g();
        game->session().tchUpdateMinigameIcons();
        for (const auto& [slot, icon] : row.icons) EXPECT_EQ(game->tchZone(slot)->iIcon_, icon) << "slot " << slot;
        game->session().mgFree();
        game->iGameState_ = game->iNextGameState_ = STATE_MENU;
    }
}

// Minigame 5 shows its action icon in the human's turn while it orders, and
// its pass icon only once a pump is made; pumping, passing and the others'
// turns hide both and the power icon.
TEST_F(MGTEST, PumpBurstIconsFollowTheHumansTurnAndPumps) {
    enter(MINIGAME_PUMP_BURST);
    ASSERT_TRUE(untilPlay());
    GAME* game = g();
    auto* m = dynamic_cast<PUMPBURST*>(game->session().pMgRunning_.get());
    ASSERT_NE(m, nullptr);
    const struct {
        i32 player, state, pumps;
        i32 action, pass;
    } cases[] = {
        {0, MG5_STATE_DECIDE, 1, 13, 19}, {0, MG5_STATE_DECIDE, 0, 13, -1}, {0, MG5_STATE_BURST, 2, 13, 19},
        {1, MG5_STATE_DECIDE, 1, -1, -1}, {2, MG5_STATE_DECIDE, 1, -1, -1}, {0, MG5_STATE_PUMP, 1, -1, -1},
        {0, MG5_STATE_PASS, 1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.player << " " << c.state << " " << c.pumps);
        m->iMgTurnPlayer_ = c.player;
        m->iMg5State_ = c.state;
        m->iMg5TurnPumps_ = c.pumps;
        game->tchZone(1)->iIcon_ = 20;
        game->session().tchUpdateMinigameIcons();
        EXPECT_EQ(game->tchZone(3)->iIcon_, c.action);
        EXPECT_EQ(game->tchZone(4)->iIcon_, c.pass);
        if (c.action < 0) {
            EXPECT_EQ(game->tchZone(1)->iIcon_, -1);
        }
    }
}

// The session phases' own rules, on minigame 0: pause and the win zone on a
// release in every phase but the achievements, the confirm zone of the
// instructions, results and achievements, the instructions' arrows held
// while touched, and the centre label lit while the confirm zone is held.
TEST_F(MGTEST, EachPhasesZonesGiveTheirKeysOnPressHoldAndRelease) {
    enter(MINIGAME_ROW_DROP);
    ASSERT_TRUE(untilPlay());
    GAME* game = g();
    const struct {
        const char* name;
        i32 phase, slot, touchPhase;
        bool cheats;
        KEYMASK pressed, held;
        u8 centreLit;
    } cases[] = {
        {"play: pause", MG_PHASE_PLAY, 0, TOUCH_RELEASED, false, KEY_SOFT_RIGHT, 0, 0},
        {"play: win zone", MG_PHASE_PLAY, 2, TOUCH_RELEASED, true, KEY_9, 0, 0},
        {"play: power", MG_PHASE_PLAY, 1, TOUCH_PRESSED, false, KEY_0, 0, 0},
        {"play: power released", MG_PHASE_PLAY, 1, TOUCH_RELEASED, false, 0, 0, 0},
        {"instructions: confirm", MG_PHASE_INSTRUCTIONS, 1, TOUCH_RELEASED, false, KEY_CONFIRM, 0, 0},
        {"instructions: confirm held", MG_PHASE_INSTRUCTIONS, 1, TOUCH_HELD, false, 0, 0, 1},
        {"instructions: confirm pressed", MG_PHASE_INSTRUCTIONS, 1, TOUCH_PRESSED, false, 0, 0, 0},
        {"instructions: pause", MG_PHASE_INSTRUCTIONS, 0, TOUCH_RELEASED, false, KEY_SOFT_RIGHT, 0, 0},
        {"instructions: the drag area as win zone", MG_PHASE_INSTRUCTIONS, 2, TOUCH_RELEASED, true, KEY_9, 0, 0},
        {"instructions: the drag area", MG_PHASE_INSTRUCTIONS, 2, TOUCH_RELEASED, false, 0, 0, 0},
        {"instructions: up", MG_PHASE_INSTRUCTIONS, 3, TOUCH_PRESSED, false, KEY_UP, KEY_UP, 0},
        {"instructions: down", MG_PHASE_INSTRUCTIONS, 4, TOUCH_PRESSED, false, KEY_DOWN, KEY_DOWN, 0},
        {"results: confirm", MG_PHASE_RESULTS, 0, TOUCH_RELEASED, false, KEY_CONFIRM | KEY_SOFT_RIGHT, 0, 0},
        {"results: confirm held", MG_PHASE_RESULTS, 0, TOUCH_HELD, false, 0, 0, 1},
        {"achievements: confirm", MG_PHASE_ACHIEVEMENTS, 1, TOUCH_RELEASED, true, KEY_CONFIRM, 0, 0},
        {"achievements: confirm held", MG_PHASE_ACHIEVEMENTS, 1, TOUCH_HELD, false, 0, 0, 1},
        {"achievements: confirm pressed", MG_PHASE_ACHIEVEMENTS, 1, TOUCH_PRESSED, false, KEY_0, 0, 0},
        {"achievements: the pause corner", MG_PHASE_ACHIEVEMENTS, 0, TOUCH_RELEASED, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game->iCheatWinMinigame_ = c.cheats ? 1 : -1;
        game->iAchCheat_ = c.cheats ? 0 : -2;
        game->session().iMgPhase_ = c.phase;
        game->tchLayoutState();
        const TOUCHZONE* z = game->tchZone(c.slot);
        game->iTouchPhase_ = c.touchPhase;
        game->iTouchX_ = game->iTouchPrevX_ = z->iX_ + z->iW_ / 2;
        game->iTouchY_ = game->iTouchPrevY_ = z->iY_ + z->iH_ / 2;
        game->aKeysNew_ = game->aKeysHeld_ = game->aKeysPressed_ = 0;
        game->bCentreKeyLit_ = 0;
        game->tchUpdate();
        EXPECT_EQ(game->aKeysNew_, c.pressed);
        EXPECT_EQ(game->aKeysHeld_, c.held);
        EXPECT_EQ(game->bCentreKeyLit_, c.centreLit);
        // A release anywhere lets go of the arrows and the lit label.
        if (c.touchPhase != TOUCH_RELEASED) {
            game->iTouchPhase_ = TOUCH_RELEASED;
            game->iTouchX_ = game->iTouchY_ = 1;
            game->tchUpdate();
            EXPECT_EQ(game->aKeysHeld_, 0u);
            EXPECT_EQ(game->bCentreKeyLit_, 0);
            EXPECT_EQ(game->bTouchOnArrow_, 0);
        }
    }
    game->iCheatWinMinigame_ = -1;
    game->iAchCheat_ = -2;
    game->iTouchPhase_ = TOUCH_NONE;
    game->aKeysNew_ = game->aKeysHeld_ = game->aKeysPressed_ = 0;
}

// In the instructions a drag counts its lines from where the stylus came into
// the text's box: from the press when it went down outside the box, and from
// the last point outside it when it came in later.
TEST_F(MGTEST, AnInstructionsDragCountsFromWhereItCameIntoTheBox) {
    enter(MINIGAME_ROW_DROP);
    ASSERT_TRUE(untilPlay());
    GAME* game = g();
    game->session().iMgPhase_ = MG_PHASE_INSTRUCTIONS;
    game->tchLayoutState();
    const TOUCHZONE box = *game->tchZone(2);
    ASSERT_EQ(box.iKind_, TOUCH_ZONE_DRAG);
    const i32 line = game->iMenuLineH_;
    ASSERT_GT(line, 10);
    const i32 x = box.iX_ + 10, outside = box.iY_ - 10; // clear of the arrows in the middle, above the box
    auto run = [&](i32 phase, i32 y, i32 at = -1) {
        game->iTouchPhase_ = phase;
        game->iTouchX_ = game->iTouchPrevX_ = at < 0 ? x : at;
        game->iTouchY_ = game->iTouchPrevY_ = y;
        game->tchUpdate();
    };
    for (bool heldOutside : {false, true}) {
        SCOPED_TRACE(heldOutside ? "held outside first" : "straight in");
        game->iTouchScrollSteps_ = 0;
        game->iTouchAnchorY_ = box.iY_ + box.iH_; // a drag's anchor of before
        run(TOUCH_PRESSED, heldOutside ? outside - line : outside);
        if (heldOutside) run(TOUCH_HELD, outside);
        run(TOUCH_HELD, outside + 2 * line + line / 2);
        EXPECT_EQ(game->iTouchScrollSteps_, -2);
        run(TOUCH_RELEASED, outside + 2 * line + line / 2);
    }
    // A touch that went down on an arrow never drags the text.
    const TOUCHZONE up = *game->tchZone(3);
    const i32 ux = up.iX_ + up.iW_ / 2, uy = up.iY_ + up.iH_ / 2;
    game->iTouchScrollSteps_ = 0;
    run(TOUCH_PRESSED, uy, ux);
    ASSERT_EQ(game->bTouchOnArrow_, 1);
    run(TOUCH_HELD, uy + 3 * line, ux);
    EXPECT_EQ(game->iTouchScrollSteps_, 0) << "went down on the arrow";
    run(TOUCH_RELEASED, uy + 3 * line, ux);
    game->iTouchPhase_ = TOUCH_NONE;
    game->iTouchScrollSteps_ = 0;
    game->aKeysNew_ = game->aKeysHeld_ = game->aKeysPressed_ = 0;
}

// The direction keys follow the stylus from zone to zone in minigames 2, 8
// and 9, and a lifted stylus lets go of them; the other minigames hold
// nothing by a touch.
TEST_F(MGTEST, HeldDirectionKeysFollowTheStylusAndGoWithIt) {
    constexpr KEYMASK kAll = KEY_LEFT | KEY_RIGHT | KEY_UP | KEY_CONFIRM;
    constexpr i32 kNowhere = -1; // the middle of the screen, on no zone
    const struct {
        i32 id;
        std::vector<std::pair<i32, KEYMASK>> held; // slot held, keys held after the run
        KEYMASK afterRelease;
    } rows[] = {
        {MINIGAME_ROW_DROP, {{3, kAll}, {kNowhere, kAll}}, kAll},
        {MINIGAME_FLOOR_PAINT,
         {{3, KEY_LEFT | KEY_UP | KEY_CONFIRM}, {4, KEY_RIGHT | KEY_UP | KEY_CONFIRM}, {kNowhere, KEY_UP | KEY_CONFIRM}},
         KEY_UP | KEY_CONFIRM},
        {MINIGAME_PLATFORM_CLIMB,
         {{3, KEY_LEFT | KEY_CONFIRM},
          {4, KEY_RIGHT | KEY_CONFIRM},
          {5, KEY_UP | KEY_CONFIRM},
          {6, KEY_UP | KEY_LEFT | KEY_CONFIRM},
          {7, KEY_UP | KEY_RIGHT | KEY_CONFIRM},
          {kNowhere, KEY_CONFIRM}},
         KEY_CONFIRM},
        {MINIGAME_PAD_RACE,
         {{3, KEY_LEFT | KEY_UP}, {4, KEY_RIGHT | KEY_UP}, {5, KEY_UP | KEY_CONFIRM}, {kNowhere, KEY_UP}},
         KEY_UP | KEY_CONFIRM},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        enter(row.id);
        ASSERT_TRUE(untilPlay());
        GAME* game = g();
        for (const auto& [slot, held] : row.held) {
            SCOPED_TRACE(slot);
            i32 x = game->iScreenW_ / 2, y = game->iScreenH_ / 2;
            if (slot != kNowhere) {
                const TOUCHZONE* z = game->tchZone(slot);
                x = z->iX_ + z->iW_ / 2;
                y = z->iY_ + z->iH_ / 2;
            }
            game->iTouchPhase_ = TOUCH_HELD;
            game->iTouchX_ = game->iTouchPrevX_ = x;
            game->iTouchY_ = game->iTouchPrevY_ = y;
            game->aKeysNew_ = game->aKeysPressed_ = 0;
            game->aKeysHeld_ = kAll;
            game->tchUpdate();
            EXPECT_EQ(game->aKeysHeld_, held);
        }
        game->iTouchPhase_ = TOUCH_RELEASED;
        game->aKeysHeld_ = kAll;
        game->tchUpdate();
        EXPECT_EQ(game->aKeysHeld_, row.afterRelease) << "released";
        game->iTouchPhase_ = TOUCH_NONE;
        game->aKeysNew_ = game->aKeysHeld_ = game->aKeysPressed_ = 0;
        game->session().mgFree();
        game->iGameState_ = game->iNextGameState_ = STATE_MENU;
    }
}

// The power icon shows only in play, for a human not boosted with a P-cookie
// left; minigame 7 hides its icons while boosted or crashed, minigame 8 while
// stunned or out.
TEST_F(MGTEST, IconsHideWhileTheHumanCannotUseThem) {
    struct CASE {
        const char* name;
        std::function<void(GAME*)> set;
        bool shown, power;
    };
    auto pcookies = [](i32 n) { return [n](GAME* g) { g->apTokens_[0]->actSetProperty(PLAYER_PCOOKIES, n); }; };
    const struct {
        i32 id;
        std::vector<i32> slots; // the minigame's own icon slots
        std::vector<CASE> cases;
    } rows[] = {
        {MINIGAME_ROW_DROP,
         {3, 4, 5},
         {{"playing", [](GAME*) {}, true, true},
          {"no P-cookie", pcookies(0), true, false},
          {"one P-cookie", pcookies(1), true, true},
          {"boosted", [](GAME* g) { g->abMgBoost_[0] = 1; }, false, false},
          {"a computer player boosted", [](GAME* g) { g->abMgBoost_[1] = 1; }, true, true},
          {"counting down", [](GAME* g) { g->session().iMgPhase_ = MG_PHASE_COUNTDOWN; }, false, false}}},
        {MINIGAME_BLOCK_DODGE,
         {3, 4, 5},
         {{"playing", [](GAME*) {}, true, true},
          {"boosted", [](GAME* g) { g->abMgBoost_[0] = 1; }, false, false},
          {"crashed",
           [](GAME* g) { dynamic_cast<BLOCKDODGE*>(g->session().pMgRunning_.get())->pbyMg7State_[0] = MG7_STATE_CRASHED; }, false,
           false},
          {"another crashed",
           [](GAME* g) { dynamic_cast<BLOCKDODGE*>(g->session().pMgRunning_.get())->pbyMg7State_[1] = MG7_STATE_CRASHED; }, true,
           true}}},
        {MINIGAME_PLATFORM_CLIMB,
         {3, 4, 5, 6, 7},
         {{"playing", [](GAME*) {}, true, true},
          {"stunned", [](GAME* g) { g->session().papMgAvatars_[0]->actSetState(MG8_STATE_STUNNED); }, false, false},
          {"out", [](GAME* g) { g->session().papMgAvatars_[0]->bOut_ = 1; }, false, false}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        for (const CASE& c : row.cases) {
            SCOPED_TRACE(c.name);
            enter(row.id);
            ASSERT_TRUE(untilPlay());
            GAME* game = g();
            game->apTokens_[0]->actSetProperty(PLAYER_PCOOKIES, 2);
            c.set(game);
            game->session().tchUpdateMinigameIcons();
            for (i32 slot : row.slots) EXPECT_EQ(game->tchZone(slot)->iIcon_ >= 0, c.shown) << "slot " << slot;
            EXPECT_EQ(game->tchZone(1)->iIcon_, c.power ? 20 : -1);
            for (i32 p = 0; p < 3; ++p) game->abMgBoost_[p] = 0;
            game->session().mgFree();
            game->iGameState_ = game->iNextGameState_ = STATE_MENU;
        }
    }
}
