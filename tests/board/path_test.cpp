// The path builder over lists of waypoints: squares, kinds, directions,
// positions and cookies, and the paths it refuses.
#include "board/board.h"
#include "board/path.h"
#include "platform/platform.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr i32 R = SQUARE_DIR_RIGHT, L = SQUARE_DIR_LEFT, U = SQUARE_DIR_UP, D = SQUARE_DIR_DOWN;
constexpr i32 C = SQUARE_COOKIE, H = SQUARE_HALF_STEP;

struct POINTW {
    i32 x, y, flags, actor;
};

// Waypoints as the creation pass gathers them: the start's points first in
// the list given (the first one the start), then the others.
BOARDPATH build(const std::vector<std::pair<i32, i32>>& corners, const std::vector<POINTW>& others, bool* ok,
                std::string* why) {
    BOARDPATH p;
    for (const POINTW& w : others) p.aWaypoints_.push_back({w.x, w.y, w.flags, w.actor});
    for (size_t k = 0; k < corners.size(); ++k)
        p.aWaypoints_.push_back({corners[k].first, corners[k].second,
                                 k == 0 ? SQUARE_START | SQUARE_WAYPOINT : SQUARE_WAYPOINT, k == 0 ? 0 : -1});
    *ok = p.brdBuildSquares(why);
    return p;
}

const std::vector<std::pair<i32, i32>> kRectangle = {{0, 0}, {256, 0}, {256, 128}, {0, 128}, {0, 64}};

// Token p's move has ended on square s, at its turn in the moves.
void endMoveOn(TURNBOARD& b, i32 p, i32 s) {
    for (i32 q = 0; q < 3; ++q) b.place(q, q == p ? s : 1);
    b.g()->board().iBoardPhase_ = BOARD_PHASE_MOVE;
    b.g()->board().iCurrentPlayer_ = p;
}

} // namespace

TEST(PathBuilder, TheTwelveSquareRectangle) {
    bool ok = false;
    std::string why;
    // A bonus on the first segment, listed before the corners.
    BOARDPATH p = build(kRectangle, {{128, 0, SQUARE_BONUS, 7}}, &ok, &why);
    ASSERT_TRUE(ok) << why;
    ASSERT_EQ(p.iSquareCount_, 12);
    const i32 flags[12] = {SQUARE_START | SQUARE_WAYPOINT | R, C | R, SQUARE_BONUS | R, C | R,
                           SQUARE_WAYPOINT | C | D, C | D, SQUARE_WAYPOINT | C | L, C | L, C | L, C | L,
                           SQUARE_WAYPOINT | C | U, SQUARE_WAYPOINT | C | U};
    const i32 xy[12][2] = {{0, 0}, {64, 0}, {128, 0}, {192, 0}, {256, 0}, {256, 64},
                           {256, 128}, {192, 128}, {128, 128}, {64, 128}, {0, 128}, {0, 64}};
    for (i32 j = 0; j < 12; ++j) {
        EXPECT_EQ(p.paSquareFlags_[size_t(j)], flags[j]) << "square " << j;
        EXPECT_EQ(p.paSquareX_[size_t(j)], xy[j][0]) << "square " << j;
        EXPECT_EQ(p.paSquareY_[size_t(j)], xy[j][1]) << "square " << j;
    }
    EXPECT_EQ(p.papSquareActors_[0], 0);
    EXPECT_EQ(p.papSquareActors_[2], 7);
    EXPECT_EQ(p.papSquareActors_[1], -1);
    EXPECT_EQ(p.iPathStartX_, 0);
}

TEST(PathBuilder, DiagonalsAndHalfSteps) {
    const struct {
        const char* name;
        std::vector<std::pair<i32, i32>> corners;
        std::vector<std::array<i32, 3>> squares; // x, y, flags
    } cases[] = {
        {"one diagonal",
         {{0, 0}, {128, 64}, {128, 128}, {0, 128}, {0, 64}},
         {{0, 0, SQUARE_START | SQUARE_WAYPOINT | R | D}, {64, 32, C | R | D}, {128, 64, SQUARE_WAYPOINT | C | D},
          {128, 128, SQUARE_WAYPOINT | C | L}, {64, 128, C | L}, {0, 128, SQUARE_WAYPOINT | C | U},
          {0, 64, SQUARE_WAYPOINT | C | U}}},
        {"diagonal, straight, diagonal",
         {{0, 0}, {128, 64}, {192, 64}, {320, 0}, {320, 128}, {0, 128}, {0, 64}},
         {{0, 0, SQUARE_START | SQUARE_WAYPOINT | R | D}, {64, 32, C | R | D}, {128, 64, SQUARE_WAYPOINT | C | R},
          {192, 64, SQUARE_WAYPOINT | C | R | U}, {256, 32, C | R | U}, {320, 0, SQUARE_WAYPOINT | C | D},
          {320, 64, C | D}}},
    };
    for (const auto& c : cases) {
        bool ok = false;
        std::string why;
        BOARDPATH p = build(c.corners, {}, &ok, &why);
        ASSERT_TRUE(ok) << c.name << ": " << why;
        for (size_t j = 0; j < c.squares.size(); ++j) {
            EXPECT_EQ(p.paSquareX_[j], c.squares[j][0]) << c.name << " square " << j;
            EXPECT_EQ(p.paSquareY_[j], c.squares[j][1]) << c.name << " square " << j;
            EXPECT_EQ(p.paSquareFlags_[j], c.squares[j][2]) << c.name << " square " << j;
        }
    }
    // A second diagonal right after the first: all its squares are half
    // steps and hold no cookie.
    bool ok = false;
    std::string why;
    BOARDPATH p = build({{0, 0}, {128, 64}, {256, 0}, {256, 64}, {0, 64}}, {}, &ok, &why);
    ASSERT_TRUE(ok) << why;
    EXPECT_EQ(p.paSquareFlags_[1], C | R | D);
    EXPECT_EQ(p.paSquareFlags_[2], SQUARE_WAYPOINT | H | R | U);
    EXPECT_EQ(p.paSquareFlags_[3], H | R | U);
    EXPECT_EQ(p.paSquareY_[3], 32);
    EXPECT_EQ(p.paSquareFlags_[4], SQUARE_WAYPOINT | C | D);
}

TEST(PathBuilder, PropertiesEventsAndMergedWaypoints) {
    bool ok = false;
    std::string why;
    // A property of three squares with one marker (actor 3), an event square,
    // a chance wheel twice (the later one is the last), and the first corner
    // listed again at the end: merged into the start.
    const std::vector<std::pair<i32, i32>> corners = {{0, 0}, {256, 0}, {256, 128}, {0, 128}, {0, 64}, {0, 0}};
    BOARDPATH p = build(corners,
                        {{64, 0, SQUARE_PROPERTY, 3}, {128, 0, SQUARE_PROPERTY, 3}, {192, 0, SQUARE_PROPERTY, 3},
                         {256, 64, SQUARE_EVENT, -1}, {192, 128, SQUARE_CHANCE_WHEEL, 4}, {64, 128, SQUARE_CHANCE_WHEEL, 5}},
                        &ok, &why);
    ASSERT_TRUE(ok) << why;
    ASSERT_EQ(p.iSquareCount_, 12);
    for (i32 j : {1, 2, 3}) {
        EXPECT_EQ(p.paSquareFlags_[size_t(j)], SQUARE_PROPERTY | R) << j;
        EXPECT_EQ(p.papSquareActors_[size_t(j)], 3) << j;
    }
    EXPECT_EQ(p.paSquareFlags_[5], SQUARE_EVENT | C | D);
    EXPECT_EQ(p.iLastChanceSquare_, 9);
    EXPECT_EQ(p.paSquareFlags_[0], SQUARE_START | SQUARE_WAYPOINT | R);
}

TEST(PathBuilder, CornerOrderComesFromTheLayoutNotTheList) {
    bool ok = false;
    std::string why;
    BOARDPATH p = build(kRectangle, {{256, 64, SQUARE_MOVE_WHEEL, 2}, {64, 128, SQUARE_BONUS, 1}}, &ok, &why);
    ASSERT_TRUE(ok) << why;
    EXPECT_EQ(p.paSquareFlags_[5] & SQUARE_KIND_MASK, SQUARE_MOVE_WHEEL);
    EXPECT_EQ(p.paSquareFlags_[9] & SQUARE_KIND_MASK, SQUARE_BONUS);
}

// Waypoints are merged by place, their kinds OR'ed on one square; one that
// lies on no axis-parallel segment of the corners marks no square.
TEST(PathBuilder, WaypointsAtOnePlaceOrOffTheSegments) {
    const std::vector<std::pair<i32, i32>> kDiagonal = {{0, 0}, {128, 64}, {128, 128}, {0, 128}, {0, 64}};
    const struct {
        const char* name;
        std::vector<std::pair<i32, i32>> corners;
        std::vector<POINTW> others;
        i32 square, flags, actor, lastChance;
    } cases[] = {
        // The start keeps its actor and takes the kind.
        {"a property on the start", kRectangle, {{0, 0, SQUARE_PROPERTY, 1}}, 0,
         SQUARE_START | SQUARE_WAYPOINT | SQUARE_PROPERTY | R, 0, -1},
        // Listed bonus first, chance second: the merge keeps the later one's
        // place and actor. Neither kind gives a cookie.
        {"a bonus and a chance wheel", kRectangle, {{128, 0, SQUARE_BONUS, 1}, {128, 0, SQUARE_CHANCE_WHEEL, 2}}, 2,
         SQUARE_BONUS | SQUARE_CHANCE_WHEEL | R, 2, 2},
        {"an event and a move wheel", kRectangle, {{256, 64, SQUARE_EVENT, -1}, {256, 64, SQUARE_MOVE_WHEEL, 4}}, 5,
         SQUARE_EVENT | SQUARE_MOVE_WHEEL | D, 4, -1},
        // A kind on a plain corner: the corner takes the kind and its actor.
        {"a chance wheel on a corner", kRectangle, {{256, 128, SQUARE_CHANCE_WHEEL, 3}}, 6,
         SQUARE_WAYPOINT | SQUARE_CHANCE_WHEEL | L, 3, 6},
        // A property and a chance wheel: the square is no last chance square.
        {"a property and a chance wheel", kRectangle, {{64, 128, SQUARE_CHANCE_WHEEL, 2}, {64, 128, SQUARE_PROPERTY, 1}},
         9, SQUARE_CHANCE_WHEEL | SQUARE_PROPERTY | L, 1, -1},
        // Beside the path: nothing marked, the squares as they were.
        {"a bonus beside the path", kRectangle, {{128, 32, SQUARE_BONUS, 1}}, 2, C | R, -1, -1},
        // On a diagonal: no kind, but its actor stands on the square there.
        {"a bonus on a diagonal", kDiagonal, {{64, 32, SQUARE_BONUS, 1}}, 1, C | R | D, 1, -1},
    };
    for (const auto& c : cases) {
        bool ok = false;
        std::string why;
        BOARDPATH p = build(c.corners, c.others, &ok, &why);
        ASSERT_TRUE(ok) << c.name << ": " << why;
        EXPECT_EQ(p.paSquareFlags_[size_t(c.square)], c.flags) << c.name;
        EXPECT_EQ(p.papSquareActors_[size_t(c.square)], c.actor) << c.name;
        EXPECT_EQ(p.iLastChanceSquare_, c.lastChance) << c.name;
        i32 kinds = 0;
        for (i32 j = 0; j < p.iSquareCount_; ++j)
            if (j != c.square) kinds |= p.paSquareFlags_[size_t(j)] & (SQUARE_KIND_MASK | SQUARE_EVENT);
        EXPECT_EQ(kinds, c.square == 0 ? 0 : SQUARE_START) << c.name << ": a kind on another square";
    }
}

// A corner listed twice is merged, and the last waypoint (a bonus) takes the
// merged one's place among the corners: the path still runs through every
// corner in order, and the bonus marks its own square.
TEST(PathBuilder, ACornerMergedAmongTheCornersKeepsTheirOrder) {
    bool ok = false;
    std::string why;
    BOARDPATH p = build({{0, 0}, {256, 0}, {256, 0}, {256, 128}, {0, 128}, {0, 64}}, {{256, 64, SQUARE_BONUS, 5}}, &ok, &why);
    ASSERT_TRUE(ok) << why;
    ASSERT_EQ(p.iSquareCount_, 12);
    EXPECT_EQ(p.paSquareFlags_[4], SQUARE_WAYPOINT | C | D);
    EXPECT_EQ(p.paSquareFlags_[5], SQUARE_BONUS | D);
    EXPECT_EQ(p.papSquareActors_[5], 5);
    EXPECT_EQ(p.paSquareFlags_[6], SQUARE_WAYPOINT | C | L);
    EXPECT_EQ(p.paSquareX_[11], 0);
    EXPECT_EQ(p.paSquareY_[11], 64);
}

// A path that crosses itself, with a bonus at the crossing (128, 0): the
// first segment through it marks its square with the kind, which the
// waypoint then gives up, so the square the fourth segment crosses it on
// only takes its actor, and holds a cookie.
TEST(PathBuilder, AWaypointWhereThePathCrossesItselfGivesItsKindOnce) {
    bool ok = false;
    std::string why;
    BOARDPATH p = build({{0, 0}, {256, 0}, {256, 128}, {128, 128}, {128, -128}, {64, -128}, {64, -64}, {0, -64}},
                        {{128, 0, SQUARE_BONUS, 7}}, &ok, &why);
    ASSERT_TRUE(ok) << why;
    ASSERT_EQ(p.iSquareCount_, 16);
    EXPECT_EQ(p.paSquareFlags_[2], SQUARE_BONUS | R);
    EXPECT_EQ(p.paSquareX_[10], 128);
    EXPECT_EQ(p.paSquareY_[10], 0);
    EXPECT_EQ(p.paSquareFlags_[10], C | U);
    EXPECT_EQ(p.papSquareActors_[2], 7);
    EXPECT_EQ(p.papSquareActors_[10], 7);
}

namespace {

// The sorting and merging as the steps give them: each waypoint that is no
// corner takes the first corner after it; then from the last down, a
// waypoint that has an earlier one at its place merges into the first of
// them and the last takes its place; then the corners come first again.
std::vector<WAYPOINT> sortedByTheSteps(std::vector<WAYPOINT> w) {
    auto corner = [](const WAYPOINT& p) { return (p.flags & SQUARE_WAYPOINT) != 0; };
    auto cornersFirst = [&] {
        for (size_t j = 0; j < w.size(); ++j)
            for (size_t k = j + 1; k < w.size() && !corner(w[j]); ++k)
                if (corner(w[k])) std::swap(w[j], w[k]);
    };
    cornersFirst();
    size_t n = w.size();
    for (size_t j = n - 1; j >= 1 && j < w.size(); --j)
        for (size_t k = 0; k < j; ++k)
            if (w[k].x == w[j].x && w[k].y == w[j].y) {
                w[k].flags |= w[j].flags;
                if (w[k].actor < 0) w[k].actor = w[j].actor;
                w[j] = w[n - 1];
                w[n - 1] = WAYPOINT();
                --n;
                break;
            }
    w.resize(n);
    cornersFirst();
    return w;
}

} // namespace

// Lists of corners and kinds over a few places, many at one place, corners
// among them: the sort gives the list of the steps, place for place, with
// the same flags and actors in the same order.
TEST(PathBuilder, TheSortGivesTheStepsOrder) {
    u32 seed = 12345;
    auto next = [&seed](u32 below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % below;
    };
    for (i32 round = 0; round < 300; ++round) {
        BOARDPATH p;
        const u32 count = 1 + next(40), places = 1 + next(12);
        for (u32 i = 0; i < count; ++i) {
            const u32 at = next(places);
            const i32 flags = (next(3) == 0 ? SQUARE_WAYPOINT : 0) | i32(1u << next(6));
            p.aWaypoints_.push_back({i32(at % 4) * 64, i32(at / 4) * 64, flags, next(3) == 0 ? -1 : i32(i)});
        }
        const std::vector<WAYPOINT> expected = sortedByTheSteps(p.aWaypoints_);
        p.brdSortWaypoints();
        ASSERT_EQ(p.aWaypoints_.size(), expected.size()) << "round " << round;
        for (size_t i = 0; i < expected.size(); ++i) {
            const WAYPOINT &a = p.aWaypoints_[i], &b = expected[i];
            ASSERT_TRUE(a.x == b.x && a.y == b.y && a.flags == b.flags && a.actor == b.actor)
                << "round " << round << ", waypoint " << i << ": (" << a.x << ", " << a.y << ") " << a.flags << " "
                << a.actor << ", the steps give (" << b.x << ", " << b.y << ") " << b.flags << " " << b.actor;
        }
    }
}

TEST(PathBuilder, RefusesPathsThatAreNoLoopOfSquares) {
    const struct {
        const char* name;
        std::vector<std::pair<i32, i32>> corners;
        std::vector<POINTW> others;
    } cases[] = {
        {"one corner", {{0, 0}}, {}},
        {"a segment not whole squares", {{0, 0}, {100, 0}, {100, 64}, {0, 64}, {0, 32}}, {}},
        {"a diagonal too steep", {{0, 0}, {64, 64}, {0, 64}}, {}},
        {"the last corner far from the start", {{0, 0}, {256, 0}, {256, 128}, {0, 128}}, {}},
        {"a waypoint between squares", kRectangle, {{96, 0, SQUARE_BONUS, 1}}},
        {"an event between squares", kRectangle, {{256, 96, SQUARE_EVENT, -1}}},
    };
    for (const auto& c : cases) {
        bool ok = true;
        std::string why;
        BOARDPATH p = build(c.corners, c.others, &ok, &why);
        EXPECT_FALSE(ok) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
        EXPECT_EQ(p.iSquareCount_, 0) << c.name;
        EXPECT_TRUE(p.paSquareFlags_.empty()) << c.name;
    }
}

TEST(PathBuilder, AtMostThirtyTwoPropertySquares) {
    std::vector<std::pair<i32, i32>> corners = {{0, 0}, {64 * 40, 0}, {64 * 40, 64}, {0, 64}};
    std::vector<POINTW> properties;
    for (i32 k = 1; k <= 33; ++k) properties.push_back({64 * k, 0, SQUARE_PROPERTY, k});
    bool ok = true;
    std::string why;
    build(corners, properties, &ok, &why);
    EXPECT_FALSE(ok);
    properties.pop_back();
    build(corners, properties, &ok, &why);
    EXPECT_TRUE(ok) << why;
}

// On the test board a bonus joins the move wheel of square 4, a move wheel
// the last chance wheel of square 22, and a property the start: the board
// loads, and a landing plays each kind as the turn takes it.
TEST(PathBuilder, SquaresOfTwoKindsPlay) {
    TURNBOARD b(7, 480, 800, ACTOR_KIND_BOARD_PATH_UNDERLAY,
                {turnBoardObject(ACTOR_KIND_BOARD_BONUS, 384, 128, {{384, 128}}),
                 turnBoardObject(ACTOR_KIND_BOARD_MOVE_WHEEL, 128, 256, {{128, 256}}),
                 turnBoardObject(ACTOR_KIND_BOARD_PROPERTY, 128, 128, {{128, 128}})});
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    BOARD& board = g->board();
    const BOARDPATH& path = board.aBoardPath_;
    ASSERT_EQ(path.iSquareCount_, 24);
    EXPECT_EQ(path.paSquareFlags_[0] & SQUARE_KIND_MASK, SQUARE_START | SQUARE_PROPERTY);
    EXPECT_EQ(path.paSquareFlags_[4] & SQUARE_KIND_MASK, SQUARE_BONUS | SQUARE_MOVE_WHEEL);
    EXPECT_EQ(path.paSquareFlags_[22] & SQUARE_KIND_MASK, SQUARE_MOVE_WHEEL | SQUARE_CHANCE_WHEEL);
    EXPECT_EQ(path.iLastChanceSquare_, 22);
    // The start's own actor stands for the property on it, unowned.
    const ACTOR* marker = board.brdPropertyMarker(0);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->actGetKind(), ACTOR_KIND_BOARD_START);
    EXPECT_EQ(board.brdMarkerGetOwner(marker), -1);

    // Bonus and move wheel: the bonus pays, and no wheel turns.
    endMoveOn(b, 1, 4);
    const i32 cookies = b.field(1, PLAYER_COOKIES), pcookies = b.field(1, PLAYER_PCOOKIES);
    b.h().tick();
    EXPECT_EQ(b.field(1, PLAYER_COOKIES), cookies + 5);
    EXPECT_EQ(b.field(1, PLAYER_PCOOKIES), pcookies + 1);
    EXPECT_EQ(board.iBoardPhase_, BOARD_PHASE_MOVE);
    EXPECT_EQ(board.iCurrentPlayer_, 2);

    // Both wheels: the move wheel turns, and its outcome is the one applied.
    endMoveOn(b, 1, 22);
    const i32 before = b.field(1, PLAYER_COOKIES);
    b.h().tick();
    ASSERT_EQ(board.iBoardPhase_, BOARD_PHASE_WHEEL_SPIN);
    EXPECT_EQ(board.iWheelOutcomes_, 3);
    for (int i = 0; i < 100 && board.iBoardPhase_ == BOARD_PHASE_WHEEL_SPIN; ++i) {
        EXPECT_EQ(board.iWheelText_, 54 + 2 * (board.iWheelOutcome_ - 1));
        b.h().tick();
    }
    EXPECT_EQ(b.token(1)->actGetState(), TOKEN_STATE_JUMP);
    const i32 jump = b.field(1, PLAYER_JUMP_SQUARES);
    EXPECT_TRUE(jump != 0 && jump >= -5 && jump <= 5) << jump;
    if (board.iWheelOutcome_ < 3) {
        EXPECT_EQ(jump, board.iWheelOutcome_ == 1 ? 5 : -5);
    }
    EXPECT_EQ(b.field(1, PLAYER_COOKIES), before);
}
