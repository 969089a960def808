// Property resolution after the moves, one table of cases: buying,
// upgrading, taking over, rent (at most what the payer has), the groups of
// players sharing a property, and the human's yes/no question; then the
// order of the queued actions, each carried out once on its popup.
#include "board/board.h"
#include "tests/support/board_question.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

namespace {

constexpr i32 kAway = 1; // a square that is no property
constexpr i32 kYes = 3, kNo = 4; // the answer rows' zones

struct PROPERTYCASE {
    const char* name;
    i32 owner, level;      // of property A (squares 9 to 11) before
    i32 square[3];         // each player's square
    i32 cookies[3];
    i32 places[3];         // the last ranking, first place first
    i32 answer;            // the human's answer to a question: kYes or kNo
    i32 ownerAfter, levelAfter;
    i32 cookiesAfter[3];
    i32 actions;           // queued, each shown in a popup (the human's buy or upgrade asked first)
};

// Resolves the properties where the tokens stand and plays the actions
// through to the next round, answering the human's questions by touch;
// returns the number of actions queued.
i32 resolve(TURNBOARD& b, i32 answer) {
    GAME* g = b.g();
    g->board().iBoardPhase_ = QUIET_PHASE;
    g->board().brdCountPropertyVisits();
    g->board().brdResolveProperties();
    const i32 queued = g->board().iActionCount_;
    for (int i = 0; i < 400 && g->board().iBoardPhase_ != BOARD_PHASE_ROUND_START; ++i) {
        if (g->achIsPopupOpen()) b.press(KEY_CONFIRM);
        else if (g->board().iBoardPhase_ == BOARD_PHASE_CONFIRM && !g->board().brdIsCameraMoving()) b.h().tapZone(answer);
        else b.h().tick();
    }
    return queued;
}

} // namespace

TEST(BoardSquaresProperties, ResolutionCases) {
    const PROPERTYCASE cases[] = {
        {"a single visitor buys", -1, 0, {kAway, 9, kAway}, {10, 10, 10}, {0, 1, 2}, kYes, 1, 1, {10, 5, 10}, 1},
        {"exactly 5 cookies cannot buy", -1, 0, {kAway, 9, kAway}, {10, 5, 10}, {0, 1, 2}, kYes, -1, 0, {10, 5, 10}, 0},
        {"the human holding exactly 5 is not asked", -1, 0, {9, kAway, kAway}, {5, 10, 10}, {0, 1, 2}, kYes, -1, 0,
         {5, 10, 10}, 0},
        {"the owner on its property upgrades", 1, 1, {kAway, 10, kAway}, {10, 8, 10}, {0, 1, 2}, kYes, 1, 2,
         {10, 3, 10}, 1},
        {"exactly 5 cookies cannot upgrade", 1, 1, {kAway, 10, kAway}, {10, 5, 10}, {0, 1, 2}, kYes, 1, 1,
         {10, 5, 10}, 0},
        // Priced before the visitor's rent comes in.
        {"the owner leading a visitor with exactly 5 cannot upgrade", 2, 1, {kAway, 9, 10}, {10, 10, 5}, {2, 1, 0},
         kYes, 2, 1, {10, 7, 8}, 0},
        {"level 3 is never upgraded", 1, 3, {kAway, 10, kAway}, {10, 20, 10}, {0, 1, 2}, kYes, 1, 3, {10, 20, 10}, 0},
        {"rent at level 1 is 3", 2, 1, {kAway, 9, kAway}, {10, 20, 10}, {2, 0, 1}, kYes, 2, 1, {10, 17, 13}, 0},
        {"rent at level 2 is 6", 2, 2, {kAway, 9, kAway}, {10, 20, 10}, {2, 0, 1}, kYes, 2, 2, {10, 14, 16}, 0},
        {"rent at level 3 is 9", 2, 3, {kAway, 11, kAway}, {10, 20, 10}, {2, 0, 1}, kYes, 2, 3, {10, 11, 19}, 0},
        {"rent with too little is all it has", 2, 3, {kAway, 9, kAway}, {10, 4, 10}, {2, 0, 1}, kYes, 2, 3,
         {10, 0, 14}, 0},
        {"a single visitor placed better takes over at its level, without rent", 2, 2, {kAway, 9, kAway},
         {10, 10, 10}, {1, 0, 2}, kYes, 1, 2, {10, 10, 10}, 1},
        {"owner and visitor, the visitor placed better: a take-over, no rent", 2, 1, {kAway, 10, 9}, {10, 10, 10},
         {1, 2, 0}, kYes, 1, 1, {10, 10, 10}, 1},
        {"owner and visitor, the owner placed better: rent, and the owner upgrades", 2, 1, {kAway, 10, 9},
         {10, 10, 10}, {2, 1, 0}, kYes, 2, 2, {10, 7, 8}, 1},
        {"two visitors on an unowned property: only the leader buys", -1, 0, {kAway, 9, 11}, {10, 10, 10},
         {2, 1, 0}, kYes, 2, 1, {10, 10, 5}, 1},
        // Right after a ranking with player 2 first: none of it is kept.
        {"no ranking: the players in their order", 2, 1, {kAway, 9, kAway}, {10, 10, 10}, {0, 0, 0}, kYes, 1, 1,
         {10, 10, 10}, 1},
        {"two visitors, the leader placed better than the absent owner: take-over and the other's rent", 0, 2,
         {kAway, 9, 10}, {10, 10, 10}, {1, 0, 2}, kYes, 1, 2, {10, 16, 4}, 1},
        {"the human behind a better-placed visitor pays the new owner rent", 1, 1, {9, kAway, 10}, {10, 10, 10},
         {2, 1, 0}, kYes, 2, 1, {7, 10, 13}, 1},
        {"two visitors placed worse than the absent owner: both pay rent", 0, 1, {kAway, 9, 10}, {10, 10, 10},
         {0, 1, 2}, kYes, 0, 1, {16, 7, 7}, 0},
        {"all three on the owner's property: the owner leads, the others pay", 0, 2, {10, 9, 11}, {4, 10, 3},
         {0, 1, 2}, kNo, 0, 2, {13, 4, 0}, 0},
        {"the human declines a purchase", -1, 0, {9, kAway, kAway}, {10, 10, 10}, {0, 1, 2}, kNo, -1, 0,
         {10, 10, 10}, 1},
        {"the human accepts a purchase", -1, 0, {9, kAway, kAway}, {10, 10, 10}, {0, 1, 2}, kYes, 0, 1, {5, 10, 10}, 1},
        {"the human accepts an upgrade", 0, 2, {11, kAway, kAway}, {9, 10, 10}, {0, 1, 2}, kYes, 0, 3, {4, 10, 10}, 1},
    };
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    ACTOR* a = g->board().brdPropertyMarker(9);
    for (const PROPERTYCASE& c : cases) {
        SCOPED_TRACE(c.name);
        g->board().brdMarkerInit(a);
        if (c.owner >= 0) {
            g->board().brdMarkerSetOwner(a, c.owner);
            for (i32 l = 1; l < c.level; ++l) g->board().brdMarkerLevelUp(a);
        }
        for (i32 p = 0; p < 3; ++p) {
            b.place(p, c.square[p]);
            b.setField(p, PLAYER_COOKIES, c.cookies[p]);
            g->g_aPlaces[p] = c.places[p];
        }
        EXPECT_EQ(resolve(b, c.answer), c.actions);
        ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_ROUND_START);
        EXPECT_EQ(g->board().brdMarkerGetOwner(a), c.ownerAfter);
        EXPECT_EQ(g->board().brdMarkerGetLevel(a), c.levelAfter);
        EXPECT_EQ(a->actGetAnimation(), c.levelAfter - 1);
        for (i32 p = 0; p < 3; ++p) EXPECT_EQ(b.field(p, PLAYER_COOKIES), c.cookiesAfter[p]) << "player " << p;
        EXPECT_EQ(g->board().iActionCount_, 0);
    }
}

TEST(BoardSquaresProperties, ActionsRunLastQueuedFirstOncePerPopup) {
    // Players 1 and 2 each alone on an unowned property: two purchases,
    // player 2's first; each takes effect on its popup's middle step, which
    // the sample popup holds for two frames.
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    ACTOR* a = g->board().brdPropertyMarker(9);
    ACTOR* c = g->board().brdPropertyMarker(20);
    resolveWhereTheyStand(b, kAway, 9, 20);
    ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_PROPERTY_NEXT);
    EXPECT_EQ(g->board().iActionCount_, 2);
    std::vector<std::pair<i32, i32>> owners; // (owner of A, owner of B) at each change
    int popups = 0;
    bool shot = false;
    for (int i = 0; i < 300 && g->board().iBoardPhase_ != BOARD_PHASE_ROUND_START; ++i) {
        const std::pair<i32, i32> now{g->board().brdMarkerGetOwner(a), g->board().brdMarkerGetOwner(c)};
        if (owners.empty() || owners.back() != now) owners.push_back(now);
        if (g->board().iBoardPhase_ == BOARD_PHASE_PROPERTY_ACTION && g->board().bPopupHalfway_) ++popups;
        if (g->board().iBoardPhase_ == BOARD_PHASE_PROPERTY_ACTION && !g->board().brdIsCameraMoving() && !shot &&
            g->board().pBoardPopup_->actGetStep() == 2) {
            b.h().savePng("board_squares_property_popup");
            shot = true;
        }
        b.h().tick();
    }
    owners.push_back({g->board().brdMarkerGetOwner(a), g->board().brdMarkerGetOwner(c)});
    EXPECT_EQ(popups, 2);
    EXPECT_EQ(owners, (std::vector<std::pair<i32, i32>>{{-1, -1}, {-1, 2}, {1, 2}, {1, 2}}));
    EXPECT_EQ(b.field(1, PLAYER_COOKIES), 5);
    EXPECT_EQ(b.field(2, PLAYER_COOKIES), 5);
    EXPECT_TRUE(shot);
}

TEST(BoardSquaresProperties, TheHumansQuestionAndTheSetOfAll) {
    // The question names the purchase; yes buys. The purchase that
    // completes the set of every property counts the set once.
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    g->board().brdMarkerSetOwner(g->board().brdPropertyMarker(19), 0);
    const i32 counted = g->psStats_[STAT_ALL_PROPERTIES];
    ASSERT_TRUE(askTheHumanToBuy(b));
    EXPECT_EQ(g->board().iBoardMsgText_, 101);
    for (int i = 0; i < 20 && g->board().brdIsCameraMoving(); ++i) b.h().tick();
    b.h().tick(2);
    b.h().savePng("board_squares_property_offer");
    resolve(b, kYes);
    EXPECT_EQ(g->board().brdMarkerGetOwner(g->board().brdPropertyMarker(9)), 0);
    EXPECT_EQ(g->psStats_[STAT_ALL_PROPERTIES], counted + 1);
}
