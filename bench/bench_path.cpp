// The path builder on a large layout: a comb of 991 teeth, each 30 squares
// deep, and the way back 32 squares above it, 63,488 squares with 3,968
// corners, and kinds on every other square of the teeth's legs (every
// seventh place with a second kind, merged), 32,385 waypoints in all,
// listed as the creation pass gathers them (the kinds' objects before the
// start's points). Times one build of the squares from the waypoints,
// sorting and merging included, as the board's loading step runs it.
#include "board/path.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr i32 kTeeth = 991;
constexpr i32 kDepth = 30;
constexpr i32 kBack = 32;
constexpr size_t kWaypoints = 32385;

std::vector<WAYPOINT> combLayout() {
    std::vector<std::pair<i32, i32>> corners = {{0, 0}};
    for (i32 t = 0; t < kTeeth; ++t) {
        const i32 x = t * 2 * SQUARE_STEP;
        corners.push_back({x, kDepth * SQUARE_STEP});
        corners.push_back({x + SQUARE_STEP, kDepth * SQUARE_STEP});
        corners.push_back({x + SQUARE_STEP, 0});
        corners.push_back({x + 2 * SQUARE_STEP, 0});
    }
    corners.push_back({kTeeth * 2 * SQUARE_STEP, -kBack * SQUARE_STEP});
    corners.push_back({0, -kBack * SQUARE_STEP});
    corners.push_back({0, -SQUARE_STEP});
    const size_t kinds = kWaypoints - corners.size();
    std::vector<WAYPOINT> list;
    const i32 kindFlags[] = {SQUARE_BONUS, SQUARE_MOVE_WHEEL, SQUARE_CHANCE_WHEEL, SQUARE_EVENT};
    i32 actor = 1;
    auto add = [&](i32 x, i32 y) {
        const i32 kind = kindFlags[actor % 4];
        list.push_back({x, y, kind, kind == SQUARE_EVENT ? -1 : actor});
        ++actor;
    };
    for (i32 t = 0; t < kTeeth && list.size() < kinds; ++t)
        for (i32 d = 1; d < kDepth && list.size() < kinds; d += 2)
            for (i32 leg = 0; leg < 2 && list.size() < kinds; ++leg) {
                add(t * 2 * SQUARE_STEP + leg * SQUARE_STEP, d * SQUARE_STEP);
                if (list.size() % 7 == 0 && list.size() < kinds) add(list.back().x, list.back().y);
            }
    for (size_t k = 0; k < corners.size(); ++k)
        list.push_back({corners[k].first, corners[k].second, k == 0 ? SQUARE_START | SQUARE_WAYPOINT : SQUARE_WAYPOINT,
                        k == 0 ? 0 : -1});
    return list;
}

void BM_BuildLargePath(benchmark::State& state) {
    const std::vector<WAYPOINT> layout = combLayout();
    i32 squares = 0;
    for (auto _ : state) {
        BOARDPATH path;
        path.aWaypoints_ = layout;
        std::string why;
        if (!path.brdBuildSquares(&why)) {
            state.SkipWithError(why.c_str());
            break;
        }
        squares = path.iSquareCount_;
        benchmark::DoNotOptimize(path.paSquareFlags_.data());
    }
    state.counters["squares"] = squares;
    state.counters["waypoints"] = double(layout.size());
}
BENCHMARK(BM_BuildLargePath)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
