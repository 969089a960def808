// Minigame 0, row drop: the computer players' decision draw by draw (depth,
// hesitation, staying, boosts, the overlap of the two platforms), the top
// strip's edge and the float's catch for every player, the drop's ticks,
// where the tiles of the two strips are drawn, the sounds of a drop and of
// going out, and the float's five seconds.
#include "minigames/session/session.h"
#include "board/board.h"
#include "tests/support/mgsession.h"

#include "engine/actor.h"
#include "engine/spritebank.h"
#include "minigames/row_drop/row_drop.h"
#include "platform/headless/headless.h"

#include <algorithm>
#include <vector>

namespace {

class MG0PINS : public MGTEST {
protected:
    ROWDROP* play(bool intro = false) {
        enter(MINIGAME_ROW_DROP, MG_VARIANT_NORMAL, false, intro);
        if (!intro) {
            EXPECT_TRUE(untilPlay());
        }
        return dynamic_cast<ROWDROP*>(g()->session().pMgRunning_.get());
    }
    ACTOR* avatar(i32 p) const { return g()->session().papMgAvatars_[p].get(); }
};

// The overlap of the platform and the one below it: the next one lies to
// the right, in line or to the left.
enum NEXT : i32 { RIGHT_OF, IN_LINE, LEFT_OF };

struct CPUCASE {
    const char* what;
    bool fast;               // the rows at top speed
    i32 row;                 // the avatar's row; a depth draw of d gives 3 + d
    std::vector<u32> draws;  // depth, hesitation, stay, then the boost draws
    NEXT next;
    i32 at;                  // where it stands: 0 the overlap's left end, 1 its right end, 2 inside
    i32 dx;                  // ... moved by dx px
    i32 input;               // its request afterwards
    bool boosted;
};

} // namespace

TEST_F(MG0PINS, AComputerDecidesByItsDrawsAndTheOverlapBelow) {
    ROWDROP* m = play();
    ASSERT_NE(m, nullptr);
    constexpr i32 D = MG0_INPUT_DROP, L = MG0_INPUT_LEFT, R = MG0_INPUT_RIGHT;
    const CPUCASE cases[] = {
        // Slow rows: hesitation below 10 of 0..100, staying below 20; no boost draw unless one holds.
        {"lined up", false, 2, {0, 10, 20}, IN_LINE, 2, 0, D, false},
        {"hesitates", false, 2, {0, 9, 20, 1}, IN_LINE, 2, 0, 0, false},
        {"stays but drops", false, 2, {0, 10, 19, 1}, IN_LINE, 2, 0, D, false},
        {"boost when holding back", false, 2, {0, 9, 20, 0}, IN_LINE, 2, 0, 0, true},
        {"deep enough", false, 3, {0, 10, 20}, IN_LINE, 2, 0, 0, false},
        {"deeper target", false, 3, {1, 10, 20}, IN_LINE, 2, 0, D, false},
        // The overlap's ends are outside it: a step toward its inside.
        {"at the left end", false, 2, {0, 10, 20}, IN_LINE, 0, 0, R, false},
        {"inside the left end", false, 2, {0, 10, 20}, IN_LINE, 0, 1, D, false},
        {"at the right end", false, 2, {0, 10, 20}, IN_LINE, 1, 0, L, false},
        {"inside the right end", false, 2, {0, 10, 20}, IN_LINE, 1, -1, D, false},
        {"staying at the left end", false, 2, {0, 10, 19, 1}, IN_LINE, 0, 0, 0, false},
        {"next to the right: left end", false, 2, {0, 10, 20}, RIGHT_OF, 0, 0, R, false},
        {"next to the right: inside", false, 2, {0, 10, 20}, RIGHT_OF, 0, 1, D, false},
        {"next to the right: right end", false, 2, {0, 10, 20}, RIGHT_OF, 1, 0, L, false},
        {"next to the left: left end", false, 2, {0, 10, 20}, LEFT_OF, 0, 0, R, false},
        {"next to the left: right end", false, 2, {0, 10, 20}, LEFT_OF, 1, 0, L, false},
        {"next to the left: inside", false, 2, {0, 10, 20}, LEFT_OF, 1, -1, D, false},
        // Top speed: hesitation below 25, staying below 35, and a boost
        // draw of 0..15 when neither holds.
        {"fast: lined up", true, 2, {0, 25, 35, 1}, IN_LINE, 2, 0, D, false},
        {"fast: hesitates", true, 2, {0, 24, 35, 1}, IN_LINE, 2, 0, 0, false},
        {"fast: stays", true, 2, {0, 25, 34, 1}, IN_LINE, 0, 0, 0, false},
        {"fast: boost", true, 2, {0, 25, 35, 0}, IN_LINE, 2, 0, 0, true},
        {"just below top speed", false, 2, {0, 24, 34}, IN_LINE, 0, 0, R, false},
    };
    ACTOR* a = avatar(1);
    const i32 lane = a->actGetProperty(MG0_PROP_LANE);
    for (const CPUCASE& c : cases) {
        g()->session().mgClearBoost(1);
        g()->board().brdTokenSetPCookies(g()->session().mgToken(1), 1);
        a->actSetProperty(MG0_PROP_ROW, c.row);
        a->actSetProperty(MG0_PROP_INPUT, 0);
        ACTOR* p = m->mg0Platform(c.row, lane);
        ACTOR* q = m->mg0Platform(c.row + 1, lane);
        m->mg0SetPlatformSpecial(p, 0);
        m->mg0SetPlatformSpecial(q, 0);
        const i32 w = m->mg0GetPlatformWidth(p);
        const i32 px = 200, qx = c.next == RIGHT_OF ? 200 + w / 3 : c.next == LEFT_OF ? 200 - w / 3 : 200;
        p->actSetX(px);
        q->actSetX(qx);
        // The overlap, from the two platforms' halves.
        const i32 lo = std::max(px - w / 2, qx - w / 2), hi = std::min(px + w / 2, qx + w / 2);
        a->actSetX((c.at == 0 ? lo : c.at == 1 ? hi : (lo + hi) / 2) + c.dx);
        g()->iFrameCounter_ = 8;
        hlQueueRandom(c.draws);
        const u64 before = hlRandomCount();
        m->mg0ThinkCpu(a, c.fast ? m->mg0SpeedCap() : m->mg0SpeedCap() - 1);
        EXPECT_EQ(hlRandomCount() - before, c.draws.size()) << c.what;
        if (!c.boosted) {
            EXPECT_EQ(a->actGetProperty(MG0_PROP_INPUT), c.input) << c.what;
        }
        EXPECT_EQ((a->actGetProperty(MG0_PROP_INPUT) & MG0_INPUT_FLOAT) != 0, c.boosted) << c.what;
        EXPECT_EQ(g()->session().mgIsBoosted(1), c.boosted) << c.what;
        a->actSetProperty(MG0_PROP_INPUT, 0);
        a->actSetAnimation(1);
    }
}

TEST_F(MG0PINS, AComputerKeepsToTheCentreWhenDeepEnoughAndFromASpecialPlatformDropsEvenHesitating) {
    ROWDROP* m = play();
    ASSERT_NE(m, nullptr);
    ACTOR* a = avatar(2);
    const i32 lane = a->actGetProperty(MG0_PROP_LANE);
    ACTOR* p = m->mg0Platform(3, lane);
    struct CASE {
        i32 dx;
        u32 stay;  // 19 stays, 20 does not
        bool special;
        i32 input;
    };
    const CASE cases[] = {
        {5, 20, false, MG0_INPUT_LEFT}, {4, 20, false, 0},  {-4, 20, false, 0}, {-5, 20, false, MG0_INPUT_RIGHT},
        {5, 19, false, 0},              {-5, 19, false, 0},
    };
    for (const CASE& c : cases) {
        a->actSetProperty(MG0_PROP_ROW, 3);
        a->actSetProperty(MG0_PROP_INPUT, 0);
        m->mg0SetPlatformSpecial(p, 0);
        a->actSetX(p->actGetX() + c.dx);
        g()->iFrameCounter_ = 12;
        // Depth 3: deep enough; a boost draw only when it stays.
        hlQueueRandom(c.stay < 20 ? std::vector<u32>{0, 10, c.stay, 1} : std::vector<u32>{0, 10, c.stay});
        m->mg0ThinkCpu(a, 0);
        EXPECT_EQ(a->actGetProperty(MG0_PROP_INPUT), c.input) << c.dx << " " << c.stay;
    }
    // Hesitating on a special platform, far off the overlap: it drops all the same.
    ACTOR* q = m->mg0Platform(2, lane);
    m->mg0SetPlatformSpecial(q, 1);
    a->actSetProperty(MG0_PROP_ROW, 2);
    a->actSetProperty(MG0_PROP_INPUT, 0);
    a->actSetX(q->actGetX() - m->mg0GetPlatformWidth(q));
    hlQueueRandom({5, 9, 20, 1});
    m->mg0ThinkCpu(a, 0);
    EXPECT_EQ(a->actGetProperty(MG0_PROP_INPUT), MG0_INPUT_DROP);
    // Only every fourth frame, and nothing drawn in between.
    a->actSetProperty(MG0_PROP_INPUT, 0);
    for (i32 frame : {13, 14, 15}) {
        g()->iFrameCounter_ = frame;
        const u64 before = hlRandomCount();
        m->mg0ThinkCpu(a, 0);
        EXPECT_EQ(hlRandomCount(), before) << frame;
        EXPECT_EQ(a->actGetProperty(MG0_PROP_INPUT), 0) << frame;
    }
}

TEST_F(MG0PINS, InTheDemoTheDepthIsFixedAndNothingIsDrawn) {
    ROWDROP* m = play(true);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_DEMO);
    ACTOR* a = avatar(0);
    const i32 lane = a->actGetProperty(MG0_PROP_LANE);
    const i32 deepest = m->iMg0RowCount_ - 2;
    for (i32 row : {deepest - 1, deepest}) {
        ACTOR* p = m->mg0Platform(row, lane);
        ACTOR* q = m->mg0Platform(row + 1, lane);
        m->mg0SetPlatformSpecial(p, 0);
        q->actSetX(p->actGetX());
        a->actSetProperty(MG0_PROP_ROW, row);
        a->actSetProperty(MG0_PROP_INPUT, 0);
        a->actSetX(p->actGetX());
        g()->iFrameCounter_ = 16;
        const u64 before = hlRandomCount();
        m->mg0ThinkCpu(a, m->mg0SpeedCap()); // top speed changes nothing in the demo
        EXPECT_EQ(hlRandomCount(), before) << row;
        EXPECT_EQ(a->actGetProperty(MG0_PROP_INPUT), row < deepest ? MG0_INPUT_DROP : 0) << row;
    }
}

TEST_F(MG0PINS, TheTopStripKnocksOutEveryPlayerAtItsLowerEdgeAndNotAPixelBelow) {
    ROWDROP* m = play();
    ASSERT_NE(m, nullptr);
    const i32 edge = m->mg0StripBottom();
    ASSERT_GT(edge, 0);
    for (i32 p = 0; p < 3; ++p)
        for (i32 y : {edge + 1, edge}) {
            // Every avatar well below the strip but the one tried.
            for (i32 k = 0; k < 3; ++k) {
                ACTOR* a = avatar(k);
                a->actSetProperty(MG0_PROP_FALLING, 0);
                a->actSetProperty(MG0_PROP_INPUT, 0);
                a->actSetAnimation(1);
                a->actSetY(k == p ? y : g()->iScreenH_ / 2);
            }
            m->update(63);
            EXPECT_EQ(avatar(p)->actGetProperty(MG0_PROP_FALLING), y == edge ? 1 : 0) << p << " at " << y;
            if (y == edge) {
                EXPECT_EQ(avatar(p)->actGetAnimation(), 27) << p;
            }
        }
}

TEST_F(MG0PINS, AFloatIsCaughtStrictlyWithinHalfAPlatformHeightOfAPlainPlatformOfItsLane) {
    ROWDROP* m = play();
    ASSERT_NE(m, nullptr);
    g()->session().fxMgScrollSpeed_ = 0; // the rows stand still for the test
    struct CASE {
        i32 dy;       // the avatar's y from the platform's, in halves of its height, plus px
        i32 halves;
        bool special;
        bool over;    // the float's time is over
        bool caught;
    };
    const CASE cases[] = {
        {0, -1, false, true, false}, {1, -1, false, true, true}, {-1, 1, false, true, true}, {0, 1, false, true, false},
        {0, 0, true, true, false},   {0, 0, false, false, false},
    };
    for (i32 p = 0; p < 3; ++p)
        for (const CASE& c : cases) {
            ACTOR* a = avatar(p);
            ACTOR* platform = m->mg0Platform(3, mg0LaneOf(p));
            m->mg0SetPlatformSpecial(platform, c.special ? 1 : 0);
            const i32 ph = m->mg0GetPlatformHeight(platform);
            ASSERT_GT(ph, 2);
            a->actSetProperty(MG0_PROP_ROW, 1);
            a->actSetProperty(MG0_PROP_INPUT, MG0_INPUT_FLOAT);
            a->actSetProperty(MG0_PROP_FLOAT_OVER, c.over ? 1 : 0);
            a->actSetPos(platform->actGetX() + 7, platform->actGetY() + c.halves * (ph / 2) + c.dy);
            m->mg0UpdateRows();
            const bool caught = a->actGetProperty(MG0_PROP_INPUT) == 0;
            EXPECT_EQ(caught, c.caught) << p << ": " << c.halves << " halves " << c.dy;
            if (c.caught) {
                EXPECT_EQ(a->actGetProperty(MG0_PROP_ROW), 3) << p;
                EXPECT_EQ(a->actGetXRaw(), platform->actGetXRaw()) << p;
                EXPECT_EQ(a->actGetYRaw(), platform->actGetYRaw()) << p;
            }
        }
}

TEST_F(MG0PINS, APlatformShowsTheStripOnceItsMiddleIsAbovePastTheStripsEdge) {
    ROWDROP* m = play();
    ASSERT_NE(m, nullptr);
    g()->session().fxMgScrollSpeed_ = 0;
    const i32 l = m->mg0StripBottom(), mh = m->mg0ModuleHeight();
    struct CASE {
        bool special;
        i32 y; // the platform's y
        i32 anim;
    };
    for (const CASE& c : {CASE{false, l - mh / 2, 0}, CASE{false, l - mh / 2 - 1, 4}, CASE{true, l - mh / 2, 8},
                          CASE{true, l - mh / 2 - 1, 10}}) {
        ACTOR* platform = m->mg0Platform(0, 0);
        m->mg0SetPlatformSpecial(platform, c.special ? 1 : 0);
        platform->actSetY(c.y);
        m->mg0UpdateRows();
        EXPECT_EQ(platform->actGetAnimation(), c.anim) << c.special << " " << c.y - l;
    }
}

TEST_F(MG0PINS, ADropTakesTwelveTicksInPortraitAndTenInLandscapeOfAnEqualShareOfTheSpacing) {
    struct CASE {
        i32 w, h;
        i32 ticks; // H x 2 / 320 + 7
    };
    for (const CASE& c : {CASE{480, 800, 12}, CASE{800, 480, 10}}) {
        g()->gameResize(c.w, c.h);
        ROWDROP* m = play();
        ASSERT_NE(m, nullptr);
        ACTOR* a = avatar(0);
        const i32 row = a->actGetProperty(MG0_PROP_ROW);
        ACTOR* p = m->mg0Platform(row, 1);
        ACTOR* q = m->mg0Platform(row + 1, 1);
        m->mg0SetPlatformSpecial(p, 0);
        m->mg0SetPlatformSpecial(q, 0);
        const i32 ph = m->mg0GetPlatformHeight(q);
        // High enough on the screen for the next row to be on it.
        p->actSetY(c.h / 4);
        q->actSetY(c.h / 4 + m->mg0RowSpacing());
        a->actSetPosRaw(p->actGetXRaw(), p->actGetYRaw());
        a->actSetProperty(MG0_PROP_INPUT, 0);
        m->mg0RequestDrop(a);
        m->mg0UpdateAvatar(a);
        ASSERT_EQ(a->actGetProperty(MG0_PROP_DROPPING), 1) << c.h;
        EXPECT_EQ(a->actGetProperty(MG0_PROP_DROP_TICKS), c.ticks) << c.h;
        const i32 y0 = a->actGetYRaw();
        m->mg0UpdateAvatar(a);
        EXPECT_EQ(a->actGetYRaw() - y0, (ph * 5 / 2) / c.ticks * 1024) << c.h;
        EXPECT_EQ(a->actGetProperty(MG0_PROP_DROP_TICKS), c.ticks - 1) << c.h;
        g()->session().mgExit(-1);
        g()->iGameState_ = g()->iNextGameState_ = STATE_MENU;
    }
}

namespace {

struct DRAWNAT {
    const ACTOR* actor;
    i32 x, y;
};
std::vector<DRAWNAT>* g_drawnAt = nullptr;
void recordDraw(void*, ACTOR* actor, CANVAS*) { g_drawnAt->push_back({actor, actor->actGetX(), actor->actGetY()}); }

} // namespace

// Where each tile of the two strips is drawn, whatever the tiles look like:
// the strips take the one kind whose draws can be watched.
TEST_F(MG0PINS, TheTopStripsTilesOverlapBy32PixelsFromTheLeftEdgeAndTheBackStripsTouch) {
    ROWDROP* m = play();
    ASSERT_NE(m, nullptr);
    constexpr i32 kWatchedKind = 20;
    static int context;
    ASSERT_TRUE(actRegisterKind(kWatchedKind, {nullptr, recordDraw, nullptr, &context}));
    std::vector<DRAWNAT> drawn;
    g_drawnAt = &drawn;
    m->pMg0TopStrip_->byKind_ = kWatchedKind;
    m->pMg0BackStrip_->byKind_ = kWatchedKind;
    m->render(g()->pScreen_.get());
    actForgetContext(&context);
    g_drawnAt = nullptr;
    const SPRITEBANK* bank = g()->gameGetBank(g()->session().iMgBank_);
    const i32 w = g()->iScreenW_, top = bank->sprGetStepWidth(6, 0), back = bank->sprGetStepWidth(5, 0);
    const i32 backY = bank->sprGetStepHeight(6, 0) / 2;
    ASSERT_GT(top, 32);
    ASSERT_GT(back, 0);
    std::vector<i32> topXs, backXs;
    for (const DRAWNAT& d : drawn) {
        if (d.actor == m->pMg0TopStrip_.get()) {
            topXs.push_back(d.x);
            EXPECT_EQ(d.y, 0);
        } else {
            ASSERT_EQ(d.actor, m->pMg0BackStrip_.get());
            backXs.push_back(d.x);
            EXPECT_EQ(d.y, backY);
        }
    }
    std::vector<i32> topExpected, backExpected;
    for (i32 x = 0; x < w; x += top - 32) topExpected.push_back(x);
    for (i32 x = 0; x < w; x += back) backExpected.push_back(x);
    EXPECT_EQ(topXs, topExpected);
    EXPECT_EQ(backXs, backExpected);
}

TEST_F(MG0PINS, ADropStartSoundsForEveryPlayerARefusedOneIsSilentAndGoingOutHasItsOwnSound) {
    ROWDROP* m = play();
    ASSERT_NE(m, nullptr);
    const i32 h = g()->iScreenH_;
    for (i32 p = 0; p < 3; ++p) {
        ACTOR* a = avatar(p);
        ACTOR* platform = m->mg0Platform(a->actGetProperty(MG0_PROP_ROW), a->actGetProperty(MG0_PROP_LANE));
        m->mg0SetPlatformSpecial(platform, 0);
        const i32 reach = m->mg0GetPlatformHeight(platform) * 5 / 2;
        // On the screen's last row the next one is below it: no drop.
        for (const auto& [y, sound] : {std::pair<i32, i32>{h - reach + 1, -1}, {h - reach, 0x4013}}) {
            platform->actSetY(y);
            a->actSetPosRaw(platform->actGetXRaw(), platform->actGetYRaw());
            a->actSetProperty(MG0_PROP_DROPPING, 0);
            a->actSetProperty(MG0_PROP_INPUT, 0);
            m->mg0RequestDrop(a);
            EXPECT_EQ(soundOf([&] { m->mg0UpdateAvatar(a); }), sound) << p << " " << y;
            EXPECT_EQ(a->actGetProperty(MG0_PROP_DROPPING), sound == -1 ? 0 : 1) << p;
            a->actSetProperty(MG0_PROP_ROW, 2);
        }
        // The fall ends: the player is out.
        m->mg0KnockOut(a, 7);
        i32 outSound = -2;
        for (int t = 0; t < 200 && a->actGetProperty(MG0_PROP_OUT) == 0; ++t) {
            const i32 heard = soundOf([&] { a->actUpdate(); });
            if (a->actGetProperty(MG0_PROP_OUT) == 1) outSound = heard;
            else EXPECT_EQ(heard, -1) << p;
        }
        EXPECT_EQ(outSound, 0x4022) << p;
    }
}

TEST_F(MG0PINS, AFloatIsOverOnlyWhenMoreThanFiveSecondsHavePassed) {
    ROWDROP* m = play();
    ASSERT_NE(m, nullptr);
    for (i32 p = 0; p < 3; ++p) {
        ACTOR* a = avatar(p);
        hlSetTime(0x7FFFF000u + u32(p)); // the timestamp is signed: near its wrap too
        a->actSetProperty(MG0_PROP_INPUT, MG0_INPUT_FLOAT);
        a->actSetProperty(MG0_PROP_FLOAT_OVER, 0);
        a->iTimestamp_ = i32(platTickCount());
        hlAdvance(5000);
        m->mg0UpdateAvatar(a);
        EXPECT_EQ(a->actGetProperty(MG0_PROP_FLOAT_OVER), 0) << p;
        hlAdvance(1);
        m->mg0UpdateAvatar(a);
        EXPECT_EQ(a->actGetProperty(MG0_PROP_FLOAT_OVER), 1) << p;
    }
}
