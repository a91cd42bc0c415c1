// The basket routes handed to products as they start: in turn, with route 0 twice at each wrap.

#include <gtest/gtest.h>

#include <vector>

#include "checkout/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace sup::test {
namespace {

struct CurveIndex : ::testing::Test {
    World world;
    GameManager& gm = world.CreateObject("GameManager").AddComponent<GameManager>();
    std::vector<int> Next(int count) {
        std::vector<int> out;
        for (int i = 0; i < count; ++i) out.push_back(gm.GetCurrentCurveIndex());
        return out;
    }
};

TEST_F(CurveIndex, ThreeRoutesGoZeroOneTwoThenZeroTwice) {
    gm.curvePositions.resize(3);
    EXPECT_EQ(Next(10), (std::vector<int>{0, 1, 2, 0, 0, 1, 2, 0, 0, 1}));
}

TEST_F(CurveIndex, ANegativeIndexStartsAgainAtZero) {
    gm.curvePositions.resize(3);
    gm.currentCurveIndex = -4;
    EXPECT_EQ(Next(3), (std::vector<int>{0, 0, 1}));
}

TEST_F(CurveIndex, WithoutRoutesEveryProductGetsZero) {
    EXPECT_EQ(Next(3), (std::vector<int>{0, 0, 0}));
}

}  // namespace
}  // namespace sup::test
