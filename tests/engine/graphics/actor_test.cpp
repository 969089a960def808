// The actor core: the animation clock step by step, the dispatch table, the
// draw, states and properties.
#include "engine/actor.h"
#include "gfx_fixture.h"
#include "tools/writers/palimage.h"
#include "tools/writers/spritebank.h"

#include <gtest/gtest.h>

namespace {

constexpr i32 SLOT = 3;
SPRITEBANK* g_bank = nullptr;
// The lookup is a plain function, so the fixture's bank reaches it through g_bank. Slots other
// than SLOT give null, which the tests use as slots without a bank, such as 7 and 40.
SPRITEBANK* lookup(i32 slot) { return slot == SLOT ? g_bank : nullptr; }

// Animations: 0 [2, 3] loops; 1 [1, 1, 0] holds its last step; 2 [0] holds
// at once; 3 has no steps; 4 [1] loops. Frame 0 is 6 x 9 over a 6 x 9 module.
struct ActorTest : testing::Test {
    SPRITEBANK bank;
    void SetUp() override {
        SPRWBANK w;
        w.modules = {{0, 0, 6, 9}};
        w.frames = {{6, 9, 0, 0, {{0, 0, 0, 0}}}, {3, 4, 0, 0, {{0, 0, 0, 0}}}};
        w.anims = {{{{0, 2}, {1, 3}}}, {{{0, 1}, {0, 1}, {1, 0}}}, {{{0, 0}}}, {}, {{{0, 1}}}};
        w.flags = sprwFlagsFor(w);
        auto bytes = sprwWrite(w);
        ASSERT_TRUE(bank.sprLoad(bytes.data(), bytes.size()));
        auto sheet = palWriteRaw({{0x000000, 0xFFFFFF, 0x00FF00}}, 6, 9, std::vector<u8>(54, 1));
        bank.sprSetOwnsImage(true);
        ASSERT_TRUE(bank.sprLoadImage(sheet.data(), sheet.size()));
        g_bank = &bank;
        actSetBankLookup(lookup);
        // The kind table outlives a single test, so hooks left in it would run in the next one; it
        // is emptied before and after each.
        actResetKinds();
    }
    void TearDown() override {
        actResetKinds();
        actSetBankLookup(nullptr);
        // The bank is a fixture member and dies after this, so the global must not keep pointing
        // at it.
        g_bank = nullptr;
    }
};

struct Tick {
    i32 step, stepTicks, animTicks;
    bool ended, finished, middle;
};
// Updates before comparing, so row 1 is the state after the first tick. The actor keeps its state,
// and a later call carries on from there.
void expectTicks(ACTOR& a, const std::vector<Tick>& ticks) {
    for (size_t i = 0; i < ticks.size(); ++i) {
        a.actUpdate();
        const Tick& t = ticks[i];
        SCOPED_TRACE(testing::Message() << "tick " << i + 1);
        EXPECT_EQ(a.iStep_, t.step);
        EXPECT_EQ(a.iStepTicks_, t.stepTicks);
        EXPECT_EQ(a.iAnimTicks_, t.animTicks);
        EXPECT_EQ(bool(a.bAnimEnded_), t.ended);
        EXPECT_EQ(a.actIsAnimationFinished(), t.finished);
        EXPECT_EQ(a.actIsOnMiddleStep(), t.middle);
    }
}

TEST_F(ActorTest, LoopingAnimationIsNeverFinished) {
    ACTOR a(ACTOR_KIND_PLAIN, SLOT);
    a.actSetAnimation(0);
    EXPECT_TRUE(a.bAnimLoops_);
    // Two ticks on step 0 and three on step 1 make the wrap fall on tick 5, which puts both
    // counters back to 0. The ended flag then stays set into the next round, yet finished stays
    // false because the animation loops. The middle step is the count divided by 2, rounded down:
    // 2 / 2 = 1.
    expectTicks(a, {{0, 1, 1, 0, 0, 0}, {1, 0, 2, 0, 0, 1}, {1, 1, 3, 0, 0, 1}, {1, 2, 4, 0, 0, 1},
                    {0, 0, 0, 1, 0, 0}, {0, 1, 1, 1, 0, 0}});
}

TEST_F(ActorTest, HeldLastStepFinishesTheUpdateAfterReachingIt) {
    ACTOR a(ACTOR_KIND_PLAIN, SLOT);
    a.actSetAnimation(1);
    EXPECT_FALSE(a.bAnimLoops_);
    // Steps of 1, 1 and 0 ticks: tick 1 enters step 1, tick 2 enters step 2, and only tick 3 finds
    // the zero time and sets ended and finished. The update after that changes nothing.
    expectTicks(a, {{1, 0, 1, 0, 0, 1}, {2, 0, 2, 0, 0, 0}, {2, 0, 0, 1, 1, 0}, {2, 0, 0, 1, 1, 0}});
    // selecting it again changes nothing; a restart replays it
    a.actSetAnimation(1);
    EXPECT_TRUE(a.actIsAnimationFinished());
    a.actRestartAnimation();
    expectTicks(a, {{1, 0, 1, 0, 0, 1}});
    // an animation without steps holds too
    a.actSetAnimation(3);
    expectTicks(a, {{0, 0, 0, 1, 1, 1}});
}

TEST_F(ActorTest, ChainedAnimations) {
    ACTOR a(ACTOR_KIND_PLAIN, SLOT);
    a.actSetAnimationThen(1, 0); // after the hold, the loop starts in the same tick
    // Tick 3, which would have reported the hold as ended, instead shows animation 0 at step 0
    // with clear counters and flags; its own first tick is counted by the next update.
    expectTicks(a, {{1, 0, 1, 0, 0, 1}, {2, 0, 2, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0}});
    EXPECT_EQ(a.iAnim_, 0);
    EXPECT_EQ(a.iNextAnim_, ACTOR_NEXT_ANIM_NONE);

    ACTOR b(ACTOR_KIND_PLAIN, SLOT);
    // 0x10002 & 0xFFFF is 2. Animation 4 has one step of one tick, so its first update already
    // wraps and hands over.
    b.actSetAnimationThen(4, 0x10002); // on the wrap; the chained number is cut to 16 bits
    b.actUpdate();
    EXPECT_EQ(b.iAnim_, 2);
    EXPECT_EQ(b.iStep_, 0);

    ACTOR c(ACTOR_KIND_PLAIN, SLOT);
    c.actSetAnimationThen(2, 2); // the held animation itself: dropped, no restart
    expectTicks(c, {{0, 0, 0, 1, 1, 1}});
    EXPECT_EQ(c.iNextAnim_, ACTOR_NEXT_ANIM_NONE);
}

TEST_F(ActorTest, NoAnimationFreezeAndLayoutObjects) {
    ACTOR a(ACTOR_KIND_PLAIN, SLOT);
    a.actSetAnimation(0);
    a.actUpdate();
    a.actUpdate();
    // The two updates before left step 1 and 2 ticks; -1 deselects without clearing them, and the
    // step goes back to 0 when animation 1 is selected below.
    a.actSetAnimation(-1);
    a.actUpdate();
    EXPECT_EQ(a.iStep_, 1); // counters kept, nothing animates
    EXPECT_EQ(a.iAnimTicks_, 2);
    EXPECT_EQ(a.actGetFrameWidth(), 0);
    EXPECT_FALSE(a.actIsOnMiddleStep());
    a.actSetAnimation(1);
    EXPECT_EQ(a.iStep_, 0);

    a.actSetPos(5, 6);
    // Frozen stops even the copy of the position into fxPrevX_, so that stays 0. With the
    // no-animate flag the copy is made and the clock alone stands still.
    a.iDrawFlags_ = ACTOR_FLAG_FROZEN;
    a.actUpdate();
    EXPECT_EQ(a.fxPrevX_, 0);
    EXPECT_EQ(a.iAnimTicks_, 0);
    a.iDrawFlags_ = ACTOR_FLAG_NO_ANIMATE;
    a.actUpdate();
    EXPECT_EQ(a.fxPrevX_, 5 << 10);
    EXPECT_EQ(a.iAnimTicks_, 0);

    // a layout object starts on animation 0 without its loop flag, so a
    // looping animation reads finished on the tick of its wrap
    ACTOR l;
    l.actConstructAt(150, 7 << 10, 8 << 10, SLOT, 2);
    l.actSetAnimationShort(0);
    EXPECT_FALSE(l.bAnimLoops_);
    EXPECT_EQ(l.actGetX(), 7);
    for (int i = 0; i < 4; ++i) l.actUpdate();
    EXPECT_FALSE(l.actIsAnimationFinished());
    l.actUpdate();
    EXPECT_TRUE(l.actIsAnimationFinished());

    // a slot without a bank, or an animation the bank lacks, counts as none
    ACTOR n(ACTOR_KIND_PLAIN, 7);
    n.actSetAnimation(0);
    n.actUpdate();
    EXPECT_EQ(n.iAnimTicks_, 0);
    ACTOR m(ACTOR_KIND_PLAIN, SLOT);
    m.actSetAnimation(9);
    m.actUpdate();
    EXPECT_EQ(m.actGetStepCount(), 0);
    m.actSetAnimation(0);
    m.actSetStep(5);
    m.actUpdate();
    EXPECT_EQ(m.iStep_, 5);
}

TEST_F(ActorTest, PropertiesAndAccessors) {
    ACTOR a(ACTOR_KIND_PLAIN, SLOT);
    a.actAllocProperties(17);
    EXPECT_TRUE(a.actSetProperty(16, 5));
    // A request for fewer than the 17 in place keeps the count but clears the values, so the 5
    // stored above reads back as 0.
    a.actAllocProperties(3);
    EXPECT_EQ(a.actGetPropertyCount(), 17);
    EXPECT_EQ(a.actGetProperty(16), 0);
    EXPECT_EQ(a.actGetProperty(17), ACTOR_PROPERTY_MISSING);
    EXPECT_FALSE(a.actSetProperty(17, 1));
    EXPECT_FALSE(a.actSetProperty(-1, 1));
    EXPECT_TRUE(a.actSetProperty(0, INT32_MAX));
    // The sum wraps from INT32_MAX to INT32_MIN. Signed overflow is undefined in C++, so the
    // addition has to be done in a way that defines the wrap.
    EXPECT_TRUE(a.actAddProperty(0, 1));
    EXPECT_EQ(a.actGetProperty(0), INT32_MIN);
    a.actAllocProperties(20); // larger: a new, zeroed array
    EXPECT_EQ(a.actGetPropertyCount(), 20);
    EXPECT_EQ(a.actGetProperty(0), 0);
    // The count survives the release while the values are gone, so a nonzero count does not prove
    // that a property can be read.
    a.actRelease();
    EXPECT_EQ(a.actGetPropertyCount(), 20);
    EXPECT_EQ(a.actGetProperty(0), ACTOR_PROPERTY_MISSING);
    EXPECT_FALSE(a.actAddProperty(0, 1));
    ACTOR z(ACTOR_KIND_PLAIN, SLOT);
    z.actAllocProperties(0);
    EXPECT_EQ(z.actGetProperty(0), ACTOR_PROPERTY_MISSING);

    // Raw positions carry 10 fraction bits. -1 shifted right by 10 stays -1, where a division by
    // 1024 would give 0.
    a.actSetXRaw(-1);
    EXPECT_EQ(a.actGetX(), -1);
    a.actSetPos(-3, 4);
    a.actMove(1, -1);
    EXPECT_EQ(a.actGetX(), -2);
    EXPECT_EQ(a.actGetYRaw(), 3 << 10);
    a.actSetUserFlags(0x2);
    EXPECT_FALSE(a.actHasUserFlags(0x6));
    a.actAddUserFlags(0x4);
    EXPECT_TRUE(a.actHasUserFlags(0x6));
    a.actSetAnimation(0);
    EXPECT_EQ(a.actGetFrameWidth(), 6);
    EXPECT_EQ(a.actGetFrameHeight(), 9);
    a.actSetAnimation(-1);
    EXPECT_EQ(a.actGetFrameHeight(), 0);
    ACTOR k(0x1FF, ACTOR_BANK_NONE);
    EXPECT_EQ(k.actGetKind(), 255);
    EXPECT_EQ(k.actGetFrameWidth(), 0);
}

// Counting hooks for every kind; only the kinds of the table get theirs.
int g_updates[256], g_draws[256], g_states[256];
i32 g_stateSeen = 0;
size_t g_drawnAtHook = 0;
TestCanvas* g_canvas = nullptr;
void countUpdate(void*, ACTOR* a) { ++g_updates[a->actGetKind()]; }
void countDraw(void*, ACTOR* a, CANVAS*) {
    ++g_draws[a->actGetKind()];
    g_drawnAtHook = g_canvas ? g_canvas->drawn() : 0;
}
void countState(void*, ACTOR* a, i32) {
    ++g_states[a->actGetKind()];
    g_stateSeen = a->actGetState();
}

TEST_F(ActorTest, DispatchCallsExactlyTheListedHooks) {
    const std::vector<i32> updates = {18, 19, 20, 21, 23, 149}, states = {10, 11, 13, 14};
    auto listed = [](const std::vector<i32>& v, i32 k) { return std::find(v.begin(), v.end(), k) != v.end(); };
    for (i32 kind = 0; kind < 256; ++kind) {
        EXPECT_EQ(actRegisterKind(kind, {countUpdate, nullptr, nullptr}), listed(updates, kind)) << kind;
        EXPECT_EQ(actRegisterKind(kind, {nullptr, countDraw, nullptr}), kind == 20) << kind;
        EXPECT_EQ(actRegisterKind(kind, {nullptr, nullptr, countState}), listed(states, kind)) << kind;
    }
    // The probing above gave each kind three different sets of hooks in turn, so the final ones
    // are registered afresh. The two lists share no kind, so the second loop does not replace
    // hooks of the first.
    for (i32 kind : updates) actRegisterKind(kind, {countUpdate, kind == 20 ? countDraw : nullptr, nullptr});
    for (i32 kind : states) actRegisterKind(kind, {nullptr, nullptr, countState});
    std::fill(std::begin(g_updates), std::end(g_updates), 0);
    std::fill(std::begin(g_draws), std::end(g_draws), 0);
    std::fill(std::begin(g_states), std::end(g_states), 0);
    TestCanvas t(40, 40);
    g_canvas = &t;
    for (i32 kind = 0; kind < 256; ++kind) {
        ACTOR a(kind, SLOT);
        a.actSetAnimation(0);
        a.actSetPos(10, 10);
        a.actUpdate();
        a.actDraw(&t.c);
        a.actSetState(4);
        EXPECT_EQ(g_updates[kind], listed(updates, kind)) << kind;
        EXPECT_EQ(g_draws[kind], kind == 20) << kind;
        EXPECT_EQ(g_states[kind], listed(states, kind)) << kind;
        if (listed(states, kind)) {
            EXPECT_EQ(g_stateSeen, ACTOR_STATE_NONE); // the old state while it runs
        }
        a.actSetState(4); // unchanged: no hook, previous state kept
        EXPECT_EQ(g_states[kind], listed(states, kind));
        EXPECT_EQ(a.actGetPrevState(), ACTOR_STATE_NONE);
    }
    EXPECT_EQ(g_drawnAtHook, size_t(6 * 9)); // the marker comes after the sprite
    // The canvas is local to this test, so the hook's pointer to it must not outlive it.
    g_canvas = nullptr;
}

int g_again = 0;
void updateTwice(void*, ACTOR* a) {
    // Only the first call updates again; without the counter the hook and the update would call
    // each other without end.
    if (g_again++ == 0) a->actUpdate();
}

TEST_F(ActorTest, HookMayUpdateTheSameActorAgain) {
    const i32 kind = 20; // a kind with a per-tick update
    ASSERT_TRUE(actRegisterKind(kind, {updateTwice, nullptr, nullptr}));
    ACTOR a(kind, SLOT);
    a.actSetAnimation(0);
    g_again = 0;
    a.actUpdate();
    EXPECT_EQ(g_again, 2);
    EXPECT_EQ(a.iAnimTicks_, 2);
}

void countOnContext(void* context, ACTOR*) { ++*static_cast<int*>(context); }

TEST_F(ActorTest, HooksRunOnTheirContextUntilItIsForgotten) {
    int first = 0, second = 0;
    ASSERT_TRUE(actRegisterKind(19, {countOnContext, nullptr, nullptr, &first}));
    ASSERT_TRUE(actRegisterKind(21, {countOnContext, nullptr, nullptr, &second}));
    ACTOR a(19, SLOT), b(21, SLOT);
    a.actUpdate();
    b.actUpdate();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    actForgetContext(&first); // only the kinds of that context go
    a.actUpdate();
    b.actUpdate();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(ActorTest, DrawSetsTheBanksSkinAndPalette) {
    ACTOR a(ACTOR_KIND_PLAIN, SLOT);
    a.actSetAnimation(0);
    a.actSetPalette(0);
    a.actSetSkin(0);
    // 12 * 1024 + 1023 shifted right by 10 is 12, so the fraction does not round up. At y = -3 the
    // nine rows cover -3 to 5, of which 0 to 5 are on the canvas.
    a.fxX_ = (12 << 10) + 1023; // pixels are the value shifted right
    a.fxY_ = -(3 << 10);
    TestCanvas t(40, 40);
    // A value other than the actor's skin, so that the draw is seen to overwrite it.
    bank.sSkin_ = 5;
    a.actDraw(&t.c);
    EXPECT_EQ(bank.sSkin_, 0);
    EXPECT_EQ(t.span(0), (std::pair<i32, i32>(12, 17)));
    EXPECT_EQ(t.span(5), (std::pair<i32, i32>(12, 17)));
    EXPECT_EQ(t.span(6), (std::pair<i32, i32>(-1, -1)));
    ACTOR none(ACTOR_KIND_PLAIN, ACTOR_BANK_NONE);
    none.actSetAnimation(0);
    none.actDraw(&t.c);
    ACTOR empty(ACTOR_KIND_PLAIN, 40);
    empty.actSetAnimation(0);
    empty.actDraw(&t.c);
    // Six columns by six visible rows; the two actors without a bank added nothing.
    EXPECT_EQ(t.drawn(), size_t(6 * 6));
}

} // namespace
