// Waiting for missing products: which waiting point a customer takes, and what its one 60 s
// countdown leads to.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "customers/OutOfStockScene.h"
#include "customers/states/Idle.h"
#include "customers/states/MovingToBeforeQueueTopPoint.h"
#include "customers/states/MovingToOutSideSuperMarket.h"
#include "customers/states/MovingToWaitingState.h"

namespace sup {
namespace {

struct PointCase {
    std::string name;
    Vec3 offsetFromPoint1;  // where the customer stands, from waiting point 1
    std::vector<int> free;  // the free list, in its own order
    int expected;
};

class WaitingPointTest : public test::CustomerScene, public ::testing::WithParamInterface<PointCase> {};

TEST_P(WaitingPointTest, TheNearestFreePointTiesGoingToTheLowerIndex) {
    const PointCase& c = GetParam();
    ASSERT_GE(store.waitingPoints.size(), 3u);
    customers->availableWatingPointsIndexes = c.free;
    MovementSM& sm = AddCustomer();
    sm.transform().SetPosition(store.waitingPoints[1]->transform().position() + c.offsetFromPoint1);
    EXPECT_EQ(sm.GetNearestWaitingPoint(), c.expected);
    const std::size_t routeBefore = sm.npc_Path.size();
    sm.AddWaitingPointIn_NPC_Path_List();
    EXPECT_EQ(sm.customerNearestWaitingPoint, c.expected);
    if (c.expected < 0) {
        EXPECT_EQ(sm.npc_Path.size(), routeBefore);
        EXPECT_FALSE(logs.Contains("No Nearest Point Available")) << "a full store is no fault";
        return;
    }
    EXPECT_EQ(sm.npc_Path.back(), store.waitingPoints[static_cast<std::size_t>(c.expected)]);
    const auto& free = customers->availableWatingPointsIndexes;
    EXPECT_EQ(std::count(free.begin(), free.end(), c.expected), 0) << "the point is held";
}

// Waiting points 0, 1 and 2 stand 2 m apart in a row.
INSTANTIATE_TEST_SUITE_P(
    Points, WaitingPointTest,
    ::testing::Values(PointCase{"Nearest", {0.3f, 0, 0}, {0, 1, 2, 3, 4, 5}, 1},
                      PointCase{"HeldPointSkipped", {0.3f, 0, 0}, {0, 2, 3, 4, 5}, 2},
                      PointCase{"EqualDistancesLowerIndex", {-1, 0, 0}, {1, 0, 2, 3, 4, 5}, 0},
                      PointCase{"EqualDistancesPastAHeldOne", {0, 0, 0}, {2, 0}, 0},
                      PointCase{"NoneFree", {0, 0, 0}, {}, -1}),
    [](const auto& info) { return info.param.name; });

class WaitingTest : public test::OutOfStockScene {};

struct CountdownCase {
    std::string name;
    bool pickedSomething;
    std::string expectedState;
};

class CountdownTest : public test::OutOfStockScene,
                      public ::testing::WithParamInterface<CountdownCase> {};

// Past the tutorial the customer waits 60 s at its point; then it gives the point back and
// queues with what it holds, or leaves angry with nothing.
TEST_P(CountdownTest, SixtySecondsAtThePointThenOnByWhatItHolds) {
    const CountdownCase& c = GetParam();
    SetStock(0, 1, 0);
    if (!c.pickedSomething) SetStock(0, 0, 0);
    MovementSM& sm = ShopFirstPass({.type = 1, .shelves = {0}, .items = {{0, 1}}, .bubbleSlots = 4});
    ASSERT_EQ(sm.currentState, sm.movingToWaitingState.get());
    const int point = sm.customerNearestWaitingPoint;
    ASSERT_GE(point, 0);
    ASSERT_TRUE(ReachWaitingPoint(sm));
    EXPECT_LT(Distance(sm.transform().position(),
                       store.waitingPoints[static_cast<std::size_t>(point)]->transform().position()),
              0.5f);
    EXPECT_TRUE(sm.outOfStockItemsHud->activeSelf());
    Run(59);
    EXPECT_TRUE(sm.outOfStockTimerIsRunning);
    EXPECT_NEAR(sm.totalOutOfStockTime, 1, 0.05f);
    Run(1.1f);
    EXPECT_FALSE(sm.outOfStockTimerIsRunning);
    EXPECT_TRUE(sm.stopLookigAtPlayer);
    const auto& free = customers->availableWatingPointsIndexes;
    EXPECT_EQ(std::count(free.begin(), free.end(), point), 1) << "the point is given back";
    EXPECT_EQ(sm.CurrentStateName(), c.expectedState);
    const bool left = !c.pickedSomething;
    EXPECT_EQ(sm.angryExpression->activeSelf(), left);
    if (left) {
        EXPECT_FALSE(sm.outOfStockItemsHud->activeSelf());
    }
    EXPECT_EQ(sm.hasCustomerGoneToCounterQueue, !left);
    EXPECT_EQ(events->events, left ? std::vector<std::string>{"Lvl_3_C_MissingItemsAll_Left"}
                                   : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Ends, CountdownTest,
    ::testing::Values(CountdownCase{"WithAProductToTheQueue", true, "MovingToBeforeQueueTopPoint"},
                      CountdownCase{"EmptyHandedLeavesAngry", false, "MovingToOutSideSuperMarket"}),
    [](const auto& info) { return info.param.name; });

// A waiting customer keeps turning to face the player, its bubble with it, though its agent
// would keep its walking facing.
TEST_F(WaitingTest, TheWaitingCustomerAndItsBubbleFaceThePlayer) {
    SetStock(0, 1, 0);
    MovementSM& sm = ShopFirstPass({.type = 1, .shelves = {0}, .items = {{0, 1}}, .bubbleSlots = 4});
    ASSERT_TRUE(ReachWaitingPoint(sm));
    for (const Vec3 step : {Vec3{3, 0, 1}, Vec3{-6, 0, 2}}) {
        player->transform().Translate(step);
        test::StepFrames(world, 2);
        for (const GameObject* turned : {&sm.gameObject(), sm.outOfStockItemsHud.get()}) {
            Vec3 to = player->transform().position() - turned->transform().position();
            Vec3 forward = turned->transform().forward();
            to.y = forward.y = 0;
            EXPECT_GT(Dot(to, forward) / (to.Length() * forward.Length()), 0.999f) << turned->name();
        }
    }
    sm.outOfStockTimerIsRunning = false;
    sm.GoToOutSideSuperMarket();
    EXPECT_TRUE(sm.naveMeshAgent->updateRotation) << "walking, it faces its way again";
}

// Clearing the store at a level's end removes waiting customers; their points are free again,
// and no restocking signal looks for them any more.
TEST_F(WaitingTest, AWaitingCustomerRemovedFreesItsPoint) {
    SetStock(0, 1, 0);
    MovementSM& sm = ShopFirstPass({.type = 1, .shelves = {0}, .items = {{0, 1}}});
    const int point = sm.customerNearestWaitingPoint;
    ASSERT_GE(point, 0);
    const auto& free = customers->availableWatingPointsIndexes;
    ASSERT_EQ(std::count(free.begin(), free.end(), point), 0);
    ASSERT_EQ(game->movementSMList.size(), 1u) << "a waiting customer listens for restocking";
    customers->ClearAllCustomers();
    test::StepFrames(world, 1);
    EXPECT_EQ(std::count(free.begin(), free.end(), point), 1);
    EXPECT_TRUE(game->movementSMList.empty());
}

// During the tutorial the customer waits without a limit.
TEST_F(WaitingTest, DuringTheTutorialTheCountdownDoesNotRun) {
    SetServedOnLevel1(1);
    SetStock(0, 1, 0);
    MovementSM& sm = ShopFirstPass({.type = 1, .shelves = {0}, .items = {{0, 1}}});
    ASSERT_TRUE(ReachWaitingPoint(sm));
    Run(70);
    EXPECT_TRUE(sm.outOfStockTimerIsRunning);
    EXPECT_FLOAT_EQ(sm.totalOutOfStockTime, 60);
    EXPECT_EQ(sm.currentState, sm.idleState.get());
}

// With every point held the customer waits at the shelf it finished at, with its countdown,
// and goes on from there when the countdown ends.
TEST_F(WaitingTest, WithNoFreePointTheCustomerWaitsWhereItStands) {
    customers->availableWatingPointsIndexes.clear();
    SetStock(0, 1, 0);
    MovementSM& sm = ShopFirstPass({.type = 1, .shelves = {0}, .items = {{0, 1}}, .bubbleSlots = 4});
    EXPECT_FALSE(logs.Contains("No Nearest Point Available"));
    EXPECT_TRUE(sm.waitsWithoutWaitingPoint);
    const Vec3 there = sm.transform().position();
    const std::size_t route = sm.npc_Path.size();
    EXPECT_TRUE(sm.outOfStockTimerIsRunning);
    EXPECT_TRUE(sm.outOfStockItemsHud->activeSelf());
    EXPECT_EQ(sm.nextTargetPositionIndex, 1) << "still at its shelf's point";
    Run(30);
    EXPECT_LT(Distance(sm.transform().position(), there), 0.2f);
    EXPECT_EQ(sm.npc_Path.size(), route);
    Run(31);
    EXPECT_TRUE(sm.hasCustomerGoneToCounterQueue);
    EXPECT_EQ(sm.currentState, sm.movingToBeforeQueueTopPoint.get());
    EXPECT_TRUE(customers->availableWatingPointsIndexes.empty()) << "it gave back no point";
}

struct FreedPointCase {
    std::string name;
    bool byCountdown;  // the holder's countdown ends; else a restocking signal sends it back
};

class FreedPointTest : public test::OutOfStockScene,
                       public ::testing::WithParamInterface<FreedPointCase> {};

// More customers wait than there are points: the one left without a point stands at its shelf
// with its countdown, and takes the first point given back, whichever way its holder leaves it.
TEST_P(FreedPointTest, TheCustomerWithoutAPointTakesTheFirstOneGivenBack) {
    customers->availableWatingPointsIndexes = {2};
    SetStock(0, 1, 0);
    SetStock(1, 1, 0);
    MovementSM& holder = ShopFirstPass({.type = 1, .shelves = {0}, .items = {{0, 1}}});
    ASSERT_EQ(holder.customerNearestWaitingPoint, 2);
    ASSERT_TRUE(ReachWaitingPoint(holder));
    MovementSM& standing = ShopFirstPass({.type = 1, .shelves = {1}, .items = {{0, 1}}});
    EXPECT_EQ(standing.customerNearestWaitingPoint, -1);
    EXPECT_TRUE(standing.waitsWithoutWaitingPoint);
    EXPECT_TRUE(standing.outOfStockTimerIsRunning);
    EXPECT_FALSE(logs.Contains("No Nearest Point Available")) << "a full store is no fault";

    if (GetParam().byCountdown) {
        holder.totalOutOfStockTime = 0.5f;
        Run(0.6f);
        EXPECT_TRUE(holder.hasCustomerGoneToCounterQueue);
    } else {
        SignalRestocked({0});
        EXPECT_EQ(holder.CurrentStateName(), "MovingToPartiallyVisitedShelves");
    }
    EXPECT_EQ(holder.customerNearestWaitingPoint, -1);
    EXPECT_EQ(standing.customerNearestWaitingPoint, 2) << "the point given back is taken";
    EXPECT_FALSE(standing.waitsWithoutWaitingPoint);
    EXPECT_TRUE(customers->availableWatingPointsIndexes.empty());
    EXPECT_EQ(standing.currentState, standing.movingToWaitingState.get());
    EXPECT_FALSE(standing.outOfStockTimerIsRunning) << "the countdown rests on the way";
    const float left = standing.totalOutOfStockTime;
    ASSERT_TRUE(ReachWaitingPoint(standing));
    EXPECT_LT(Distance(standing.transform().position(), store.waitingPoints[2]->transform().position()), 0.5f);
    EXPECT_GT(standing.totalOutOfStockTime, left - 0.1f) << "one budget, resumed at the point";
    EXPECT_EQ(standing.npc_Path[static_cast<std::size_t>(standing.nextTargetPositionIndex)],
              store.waitingPoints[2]);
}

// The player dealing with a standing customer in its missing-items panel keeps it where it is:
// the point goes to the next customer standing without one.
TEST_F(WaitingTest, AFreedPointPassesOverTheCustomerWhosePanelIsOpen) {
    customers->availableWatingPointsIndexes = {2};
    SetStock(0, 1, 0);
    MovementSM& holder = ShopFirstPass({.type = 1, .shelves = {0}, .items = {{0, 1}}});
    ASSERT_TRUE(ReachWaitingPoint(holder));
    MovementSM& inPanel = ShopFirstPass({.type = 1, .shelves = {0}, .items = {{0, 1}}});
    MovementSM& next = ShopFirstPass({.type = 1, .shelves = {0}, .items = {{0, 1}}});
    ASSERT_TRUE(inPanel.waitsWithoutWaitingPoint && next.waitsWithoutWaitingPoint);
    inPanel.isMissingItemsPanelOpened = true;
    holder.totalOutOfStockTime = 0.5f;
    Run(0.6f);
    EXPECT_TRUE(inPanel.waitsWithoutWaitingPoint);
    EXPECT_EQ(inPanel.customerNearestWaitingPoint, -1);
    EXPECT_EQ(next.customerNearestWaitingPoint, 2);
    EXPECT_EQ(next.currentState, next.movingToWaitingState.get());
}

INSTANTIATE_TEST_SUITE_P(Handovers, FreedPointTest,
                         ::testing::Values(FreedPointCase{"HolderCountdownEnds", true},
                                           FreedPointCase{"HolderSignalled", false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace sup
