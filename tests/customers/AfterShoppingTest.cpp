// After the last shelf: a customer with products missing walks to the nearest free waiting
// point; one with everything joins the queue; one with nothing leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "customers/CustomerScene.h"
#include "customers/states/MovingToBeforeQueueTopPoint.h"
#include "customers/states/MovingToCashier.h"
#include "customers/states/MovingToOutSideSuperMarket.h"
#include "customers/states/MovingToWaitingState.h"

namespace sup {
namespace {

// Puts a MovementSM at the end of its first pass and checks the state it enters, the point added
// to npc_Path and the lists it shares with other customers. An EndCase row sets what was picked,
// what is missing and how many are queued; MoveToPartiallyVisitedShelves then chooses the way on.
// The other tests work on the waiting points: asking for one takes its index out of
// availableWatingPointsIndexes, and giving it back returns the index there.
struct EndCase {
    std::string name;
    int picked;
    bool missing;
    int queued;  // customers already in the queue
    std::string expectedState;
};

class FirstPassEndTest : public test::CustomerScene,
                         public ::testing::WithParamInterface<EndCase> {};

TEST_P(FirstPassEndTest, TheLastShelfSendsTheCustomerOnByWhatItFound) {
    const EndCase& c = GetParam();
    // The queue list and the queue index are moved together, one step for each customer ahead.
    for (int i = 0; i < c.queued; ++i) {
        customers->customersInQueue.emplace_back(managers);
        customers->IncreaseOrDecreaseQueueIndex(true);
    }
    MovementSM& sm = AddCustomer({.type = 1});
    // Sets by hand the state that the first pass leaves behind, so no walk between shelves has to
    // be played.
    sm.nextTargetPositionIndex = 1;
    sm.currentShelfIndex = 1;
    sm.totalPickedItemsCount = c.picked;
    if (c.missing) {
        // The missing product is given both ways, as the flag on the shelf and as the list of
        // unpicked ids.
        sm.customer.shelvesToVisit[0].shelfIsNotCompletelyVisited = true;
        sm.customer.shelvesToVisit[0].unPickedItemsIndexes = {0};
    }
    // Taken before the call because the old size is the index of the point about to be added: a
    // route of 3 points grows to 4 and the target becomes 3.
    const std::size_t routeBefore = sm.npc_Path.size();
    sm.MoveToPartiallyVisitedShelves();
    // The state is read after two frames, which gives the change time to take effect.
    test::StepFrames(world, 2);
    EXPECT_EQ(sm.CurrentStateName(), c.expectedState);
    ASSERT_EQ(sm.npc_Path.size(), routeBefore + 1);
    EXPECT_EQ(sm.nextTargetPositionIndex, static_cast<int>(routeBefore));
    // True for the two queue states alone; a customer who waits or leaves has not gone to the
    // counter.
    EXPECT_EQ(sm.hasCustomerGoneToCounterQueue, c.expectedState != "MovingToOutSideSuperMarket" &&
                                                    c.expectedState != "MovingToWaitingState");
    if (c.expectedState == "MovingToBeforeQueueTopPoint") {
        EXPECT_EQ(sm.npc_Path.back(), store.pointBeforeQueueTopPoint);
        EXPECT_TRUE(sm.isAtTopOfTheQueue);
    }
    if (c.expectedState == "MovingToCashier") {
        // With 2 customers queued, positions 0 and 1 are taken and this one heads for position 2.
        EXPECT_EQ(sm.npc_Path.back(), store.queuePositions[static_cast<std::size_t>(c.queued)]);
    }
    if (c.expectedState == "MovingToOutSideSuperMarket") {
        EXPECT_EQ(sm.npc_Path.back(), store.customerGoBackPosition);
    }
    if (c.missing) {
        EXPECT_EQ(sm.partiallyVisitedShelvesIndexes, std::vector<int>{0});
    }
}

// The last two rows differ in the picked count alone and both wait, so missing products outrank
// empty hands: 0 picked leads outside when nothing is missing.
INSTANTIATE_TEST_SUITE_P(
    Ends, FirstPassEndTest,
    ::testing::Values(EndCase{"EverythingToAnEmptyQueue", 2, false, 0, "MovingToBeforeQueueTopPoint"},
                      EndCase{"EverythingBehindTwoOthers", 2, false, 2, "MovingToCashier"},
                      EndCase{"NothingPickedLeaves", 0, false, 0, "MovingToOutSideSuperMarket"},
                      EndCase{"MissingProductsWait", 1, true, 0, "MovingToWaitingState"},
                      EndCase{"MissingAndNothingPickedWait", 0, true, 0, "MovingToWaitingState"}),
    [](const auto& info) { return info.param.name; });

// Two customers waiting: the nearer free point goes to the first that asks, and a point given
// back is free again.
TEST_F(FirstPassEndTest, WaitingPointsGoNearestFirstAndComeBackWhenGivenBack) {
    ASSERT_GE(store.waitingPoints.size(), 2u);
    MovementSM& first = AddCustomer();
    MovementSM& second = AddCustomer();
    const Vec3 nearPoint = store.waitingPoints[1]->transform().position();
    // The second customer stands closer, 0.2 against 0.5, but the first asks first and so gets the
    // point.
    first.transform().SetPosition(nearPoint + Vec3{0.5f, 0, 0});
    second.transform().SetPosition(nearPoint + Vec3{0.2f, 0, 0});
    first.AddWaitingPointIn_NPC_Path_List();
    EXPECT_EQ(first.customerNearestWaitingPoint, 1);
    EXPECT_EQ(first.npc_Path.back(), store.waitingPoints[1]);
    second.AddWaitingPointIn_NPC_Path_List();
    EXPECT_NE(second.customerNearestWaitingPoint, 1) << "the point is held";
    // Called twice on purpose: an index listed twice could be handed to two customers at once.
    first.AddCustomerNearestWaitingPointBackToAvailableWaitingPointsList();
    first.AddCustomerNearestWaitingPointBackToAvailableWaitingPointsList();
    EXPECT_EQ(std::count(customers->availableWatingPointsIndexes.begin(),
                         customers->availableWatingPointsIndexes.end(), 1),
              1)
        << "given back once";
}

// A store with every point held is busy, not broken: the caller has the customer wait where it is.
TEST_F(FirstPassEndTest, WithNoFreeWaitingPointTheCustomerGetsNoneAndNoErrorIsLogged) {
    customers->availableWatingPointsIndexes.clear();
    MovementSM& sm = AddCustomer();
    const std::size_t routeBefore = sm.npc_Path.size();
    EXPECT_FALSE(sm.AddWaitingPointIn_NPC_Path_List());
    EXPECT_EQ(sm.npc_Path.size(), routeBefore);
    // -1 means that no point is held.
    EXPECT_EQ(sm.customerNearestWaitingPoint, -1);
    EXPECT_FALSE(logs.Contains("No Nearest Point Available"));
}

}  // namespace
}  // namespace sup
