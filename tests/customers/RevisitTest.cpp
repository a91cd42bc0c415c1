// After a restocking signal: the waiting point given back, one revisit pass over the incomplete
// shelves in list order, whichever was restocked, then the queue; and the signals a customer
// does not act on.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "customers/OutOfStockScene.h"
#include "customers/states/Idle.h"
#include "customers/states/MovingToBeforeQueueTopPoint.h"
#include "customers/states/MovingToPartiallyVisitedShelves.h"
#include "customers/states/MovingToWaitingState.h"

namespace sup {
namespace {

class RevisitTest : public test::OutOfStockScene {
  protected:
    // A type-2 customer wanting products 0 and 1 of shelf 0 and product 2 of shelf 1, with 1 and
    // 2 out of stock: it holds product 0 and waits at its point.
    MovementSM& WaitForTwoShelves() {
        SetStock(0, 1, 0);
        SetStock(1, 2, 0);
        MovementSM& sm =
            ShopFirstPass({.type = 2, .shelves = {0, 1}, .items = {{0, 1}, {2}}, .bubbleSlots = 4});
        EXPECT_TRUE(ReachWaitingPoint(sm));
        return sm;
    }
    bool Contains(const std::vector<int>& list, int value) const {
        return std::find(list.begin(), list.end(), value) != list.end();
    }
};

// Restocking the second of two incomplete shelves: the customer first walks to the first one
// (still out of stock there, so it stays listed and marked), then to the second, picks, and
// queues.
TEST_F(RevisitTest, ThePassWalksTheIncompleteShelvesInListOrderThenQueues) {
    MovementSM& sm = WaitForTwoShelves();
    ASSERT_EQ(sm.partiallyVisitedShelvesIndexes, (std::vector<int>{0, 1}));
    const int point = sm.customerNearestWaitingPoint;
    Run(20);
    SetStock(1, 2, 3);
    SignalRestocked({1});
    EXPECT_TRUE(Contains(customers->availableWatingPointsIndexes, point)) << "point given back";
    EXPECT_EQ(sm.currentState, sm.movingToPartiallyVisitedShelves.get());
    EXPECT_FALSE(sm.outOfStockTimerIsRunning) << "the signal stops the countdown";

    std::vector<Ref<GameObject>> walkedTo;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (walkedTo.empty() || walkedTo.back() != sm.currentDestinationPoint)
                walkedTo.push_back(sm.currentDestinationPoint);
            return sm.currentState == sm.movingToBeforeQueueTopPoint.get();
        },
        60));
    ASSERT_GE(walkedTo.size(), 2u);
    EXPECT_EQ(walkedTo[0], sm.customer.shelvesToVisit[0].shelfPoint) << "the first incomplete shelf";
    EXPECT_EQ(walkedTo[1], sm.customer.shelvesToVisit[1].shelfPoint) << "then the next";

    const ShelvesToVisit& first = sm.customer.shelvesToVisit[0];
    const ShelvesToVisit& second = sm.customer.shelvesToVisit[1];
    EXPECT_TRUE(first.shelfIsNotCompletelyVisited) << "still out of stock there";
    EXPECT_EQ(first.unPickedItemsIndexes, std::vector<int>{1});
    EXPECT_FALSE(second.shelfIsNotCompletelyVisited);
    EXPECT_TRUE(second.unPickedItemsIndexes.empty());
    EXPECT_EQ(sm.totalPickedItemsCount, 2);
    EXPECT_EQ(shelves->shelvesDataListHolder[1].items.availableQuantity[2], 2);
    EXPECT_NEAR(sm.totalOutOfStockTime, 40, 0.05f) << "never reset";
    EXPECT_TRUE(sm.outOfStockItemsIcon[0]->parent()->activeSelf())
        << "the bubble listed what was still missing";
    EXPECT_FALSE(sm.outOfStockItemsIcon[1]->parent()->activeSelf());
    EXPECT_EQ(sm.outOfStockItemsNameText[0], "Product 0.1");
}

// A signal for none of the customer's incomplete shelves (here its complete one) leaves it
// waiting at its point, its countdown going on from where it was.
TEST_F(RevisitTest, ASignalForNoneOfItsMissingShelvesLeavesTheCustomerWaiting) {
    SetStock(1, 2, 0);
    MovementSM& sm =
        ShopFirstPass({.type = 2, .shelves = {0, 1}, .items = {{0}, {2}}, .bubbleSlots = 4});
    ASSERT_TRUE(ReachWaitingPoint(sm));
    const int point = sm.customerNearestWaitingPoint;
    Run(10);
    SignalRestocked({0, 3});
    EXPECT_EQ(sm.currentState, sm.idleState.get());
    EXPECT_EQ(sm.customerNearestWaitingPoint, point);
    EXPECT_FALSE(Contains(customers->availableWatingPointsIndexes, point));
    EXPECT_TRUE(sm.outOfStockTimerIsRunning);
    Run(10);
    EXPECT_NEAR(sm.totalOutOfStockTime, 40, 0.05f);
    SetStock(1, 2, 1);
    SignalRestocked({1});
    EXPECT_EQ(sm.currentState, sm.movingToPartiallyVisitedShelves.get()) << "its own shelf counts";
}

// A second signal while the customer picks at a revisited shelf does not start the pass over.
TEST_F(RevisitTest, ASignalDuringThePassDoesNotRestartIt) {
    MovementSM& sm = WaitForTwoShelves();
    SetStock(0, 1, 2);
    SignalRestocked({0});
    ASSERT_TRUE(RunUntil([&] { return sm.isPartiallyVisitedShelvesAnimationsStarted; }, 30));
    const std::size_t route = sm.npc_Path.size();
    SetStock(1, 2, 2);
    SignalRestocked({1});
    EXPECT_EQ(sm.npc_Path.size(), route);
    ASSERT_TRUE(RunUntil([&] { return sm.hasCustomerGoneToCounterQueue; }, 60));
    EXPECT_EQ(sm.totalPickedItemsCount, 3) << "both shelves picked once, in one pass";
    EXPECT_TRUE(sm.isAllShelvesVisitedCompletely());
}

// A customer whose shelf was restocked before it finished its first pass skips the waiting
// point and goes straight back.
TEST_F(RevisitTest, ARestockBeforeTheWaitSendsTheCustomerStraightBack) {
    SetStock(0, 1, 0);
    MovementSM& sm = AddCustomer({.type = 2, .shelves = {0, 1}, .items = {{0, 1}, {2}}});
    sm.currentShelfIndex = 2;
    sm.nextTargetPositionIndex = 2;
    sm.totalPickedItemsCount = 2;
    sm.customer.shelvesToVisit[0].shelfIsNotCompletelyVisited = true;
    sm.customer.shelvesToVisit[0].unPickedItemsIndexes = {1};
    sm.customer.shelvesToVisit[0].hasCustomerReceivedInventorySignal = true;
    sm.MoveToPartiallyVisitedShelves();
    EXPECT_EQ(sm.currentState, sm.movingToPartiallyVisitedShelves.get());
    EXPECT_EQ(sm.customerNearestWaitingPoint, -1);
    EXPECT_EQ(sm.npc_Path.back(), sm.customer.shelvesToVisit[0].shelfPoint);
    EXPECT_EQ(sm.nextTargetPositionIndex, 3);
}

}  // namespace
}  // namespace sup
