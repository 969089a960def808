// The pad network and the computer routes over many seeds: what every
// build must hold, that every flight of the sample course lands where it
// aims, and the bounded route search.
#include "platform/headless/headless.h"
#include "tests/pad_race/pad_race_test.h"

#include <cstdlib>

namespace {

class PADNETWORKTEST : public PADRACETEST {
protected:
    i32 landFloor(i32 k) const { return mg()->mg9PadProp(k, MG9_PAD_LAND_FLOOR); }
    i32 left(i32 f) const { return mg()->paMg9FloorLeft_[size_t(f)]; }
    i32 right(i32 f) const { return left(f) + mg()->paMg9FloorWidth_[size_t(f)]; }
};

TEST_F(PADNETWORKTEST, EveryBuildHoldsTheNetworksRules) {
    const i32 aw = mg()->iMg9AvatarW_;
    for (u64 seed = 1; seed <= 200; ++seed) {
        hlSeedRandom(seed);
        mg()->reset();
        ASSERT_TRUE(mg()->mg9IsNetworkValid()) << seed;
        EXPECT_FALSE(mg()->abMg9ChainPad_[MG9_SPECIAL_PAD]) << seed;
        i32 listed = 0;
        for (i32 f = 0; f < MG9_FLOORS; ++f) {
            const auto& list = mg()->papMg9LandingLists_[size_t(f)];
            EXPECT_EQ(mg()->paMg9LandingCounts_[size_t(f)], i32(list.size()));
            listed += i32(list.size());
            for (i32 k : list) EXPECT_EQ(landFloor(k), f);
        }
        EXPECT_EQ(listed, MG9_PADS - 1) << seed; // fresh lists: every launch pad once
        for (i32 k = 1; k < MG9_PADS; ++k) {
            const i32 pf = mg()->mg9PadFloor(k), tf = landFloor(k);
            if (tf == MG9_TOP_FLOOR) {
                EXPECT_TRUE(mg()->abMg9ChainPad_[size_t(k)]) << seed << " pad " << k;
            }
            if (mg()->abMg9ChainPad_[size_t(k)]) {
                EXPECT_TRUE(pf - tf >= 0 && pf - tf <= 2) << seed << " pad " << k;
            } else {
                EXPECT_GE(tf, std::max(1, pf - 2)) << seed << " pad " << k;
                EXPECT_LE(tf, std::min(5, pf + 2)) << seed << " pad " << k;
            }
            const i32 x = mg()->mg9PadProp(k, MG9_PAD_LAND_X), px = mg()->mg9PadX(k);
            EXPECT_TRUE(x >= left(tf) && x <= right(tf)) << seed << " pad " << k;
            if (tf >= pf) {
                EXPECT_TRUE(std::abs(px - x) >= aw || x == left(tf) || x == right(tf)) << seed << " pad " << k;
            }
            const i32 dir = mg()->mg9PadProp(k, MG9_PAD_DIR);
            EXPECT_EQ(dir == MG9_DIR_UP, std::abs(px - x) < aw && tf < pf) << seed << " pad " << k;
        }
        EXPECT_EQ(mg()->paMg9SpecialFloors_[0], MG9_TOP_FLOOR);
        for (size_t i = 1; i < 3; ++i) {
            const i32 f = mg()->paMg9SpecialFloors_[i];
            EXPECT_TRUE(f == 1 || f == 3 || f == 4) << seed;
        }
        EXPECT_EQ(mg()->paMg9RouteLen_[0], 0);
        for (i32 r = 1; r < 3; ++r) {
            const auto& route = mg()->papMg9Routes_[size_t(r)];
            const i32 len = mg()->paMg9RouteLen_[size_t(r)];
            ASSERT_EQ(len, i32(route.size()));
            ASSERT_GE(len, MG9_ROUTE_MIN) << seed;
            ASSERT_LT(len, MG9_ROUTE_ROOM) << seed;
            EXPECT_EQ(mg()->mg9PadFloor(route[0]), MG9_BOTTOM_FLOOR) << seed;
            for (size_t i = 0; i + 1 < route.size(); ++i)
                EXPECT_EQ(landFloor(route[i]), mg()->mg9PadFloor(route[i + 1])) << seed << " step " << i;
            EXPECT_EQ(landFloor(route.back()), MG9_TOP_FLOOR) << seed;
        }
    }
}

// With the sample course, every pad's throw (and each of the special pad's
// three) lands on the floor it aims at (portrait, 480 x 800).
TEST_F(PADNETWORKTEST, EveryFlightOfTheSampleCourseLandsOnItsTargetFloor) {
    parkComputers();
    for (u64 seed = 1; seed <= 40; ++seed) {
        hlSeedRandom(seed);
        mg()->reset();
        parkComputers();
        for (i32 k = 1; k < MG9_PADS; ++k) {
            for (i32 choice = 0; choice < (k == MG9_SPECIAL_PAD ? 3 : 1); ++choice) {
                pad(k)->actSetProperty(MG9_PAD_STATE, MG9_PAD_IDLE);
                pad(k)->actSetProperty(MG9_PAD_COOLDOWN, 0);
                mg()->iMg9TopLaunches_ = 0;
                standAtPad(0, k);
                if (k == MG9_SPECIAL_PAD) {
                    // The choice is fixed by making that target the only one.
                    for (size_t i = 0; i < 3; ++i) {
                        mg()->paMg9SpecialFloors_[i] = mg()->paMg9SpecialFloors_[size_t(choice)];
                        mg()->paMg9SpecialX_[i] = mg()->paMg9SpecialX_[size_t(choice)];
                    }
                }
                ASSERT_TRUE(mg()->mg9Launch(0)) << seed << " pad " << k;
                const i32 target = avatar(0)->actGetProperty(MG9_PROP_TARGET_FLOOR);
                fly(0);
                EXPECT_EQ(avatar(0)->actGetState(), MG9_STATE_IDLE) << seed << " pad " << k;
                EXPECT_EQ(avatar(0)->actGetProperty(MG9_PROP_FLOOR), target) << seed << " pad " << k << " choice "
                                                                              << choice;
            }
        }
    }
}

// A network whose landings lead round in circles holds no route: the search
// gives up after its attempts instead of running for ever.
TEST_F(PADNETWORKTEST, TheRouteSearchGivesUpOnANetworkWithoutARoute) {
    for (auto& list : mg()->papMg9LandingLists_) list.clear();
    mg()->papMg9LandingLists_[0] = {1};
    mg()->papMg9LandingLists_[1] = {2};
    EXPECT_FALSE(mg()->mg9BuildRoutes());
    EXPECT_EQ(mg()->paMg9RouteLen_[1], 0);
    EXPECT_EQ(mg()->paMg9RouteLen_[2], 0);
    // A computer player without a route still plays: it picks pads of its floor.
    parkComputers();
    ACTOR* cpu = avatar(1);
    cpu->actSetState(MG9_STATE_IDLE);
    stand(1, 5, mg()->mg9PadX(12) + 40);
    mg()->mg9CpuControl(1);
    const i32 goal = cpu->actGetProperty(MG9_PROP_GOAL_PAD);
    EXPECT_TRUE(goal >= 11 && goal <= 13) << goal;
}

} // namespace
