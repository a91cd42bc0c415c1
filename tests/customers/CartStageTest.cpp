// The cart point: a free cart is taken at once; without one the customer looks again every 5 s
// and, at the first look at or after its patience, takes a cart that has come free or gives up.

#include <gtest/gtest.h>

#include <string>

#include "customers/CustomerScene.h"
#include "customers/states/MovingToAvoidanceTarget.h"
#include "customers/states/MovingToOutSideSuperMarket.h"

namespace sup {
namespace {

class CartStageTest : public test::CustomerScene {
  protected:
    // A customer standing at its cart point with no cart of its type free.
    MovementSM& ArriveWithoutACart(float patience, int type = 3) {
        SetFreeCarts({0, 0, 0, 0, 0});
        MovementSM& sm = AddCustomer({.type = type});
        test::StepSeconds(world, 1.1f);  // the manager and the patience are taken 1 s in
        sm.totalWaitTimeAtCart = patience;
        sm.nextTargetPositionIndex = 0;
        sm.PickUpCart();
        return sm;
    }
};

struct PatienceCase {
    std::string name;
    float patience;
    float givesUpAt;  // seconds after the arrival
};

class PatienceTest : public CartStageTest, public ::testing::WithParamInterface<PatienceCase> {};

TEST_P(PatienceTest, GivesUpAtTheFirstLookAtOrAfterItsPatienceAndLeavesASecondLater) {
    MovementSM& sm = ArriveWithoutACart(GetParam().patience);
    EXPECT_TRUE(carts->waitingForCarts[2]) << "generation holds back this type meanwhile";
    float gaveUpAt = -1, leftAt = -1, elapsed = 0;
    test::StepUntil(
        [&](float dt) {
            world.Tick(dt);
            elapsed += dt;
            if (gaveUpAt < 0 && sm.isCustomerWaitingForCart) gaveUpAt = elapsed;
            if (leftAt < 0 && sm.currentState == sm.movingToOutSideSuperMarket.get())
                leftAt = elapsed;
        },
        [&] { return leftAt >= 0; }, 30);
    EXPECT_NEAR(gaveUpAt, GetParam().givesUpAt, 0.05f);
    EXPECT_NEAR(leftAt, GetParam().givesUpAt + 1, 0.05f);
    EXPECT_TRUE(sm.angryExpression->activeSelf());
    EXPECT_TRUE(sm.isCustomerDeniedAtCartPickUpPosition);
    EXPECT_FALSE(carts->waitingForCarts[2]);
    EXPECT_EQ(sm.npc_Path[1], store.customerGoBackPosition) << "the exit took index 1";
    EXPECT_EQ(sm.nextTargetPositionIndex, 1);
    EXPECT_EQ(sm.currentDestinationPoint, store.customerGoBackPosition);
    EXPECT_TRUE(test::Bool(sm, MovementSM::ANIMATOR_PARAM_SIMPE_WALK));
    EXPECT_FALSE(test::Bool(sm, MovementSM::ANIMATOR_PARAM_HANDCART_WALK));
    EXPECT_FALSE(sm.isCartPickedUp);
}

INSTANTIATE_TEST_SUITE_P(Patience, PatienceTest,
                         ::testing::Values(PatienceCase{"FiveSeconds", 5, 5},
                                           PatienceCase{"ThreeSeconds", 3, 5},
                                           PatienceCase{"TwelveSeconds", 12, 15}),
                         [](const auto& info) { return info.param.name; });

// A cart freed just before the look where patience ran out is taken: the customer shops, but
// keeps the gave-up mark and so walks out later free-handed.
TEST_F(CartStageTest, ACartAtTheLookWherePatienceRanOutIsTakenAndTheMarkStays) {
    MovementSM& sm = ArriveWithoutACart(5);
    test::StepSeconds(world, 4.9f);
    ASSERT_FALSE(sm.isCartPickedUp);
    SetFreeCarts({0, 0, 1, 0, 0});
    test::StepSeconds(world, 0.2f);
    EXPECT_TRUE(sm.isCartPickedUp);
    EXPECT_TRUE(sm.isCustomerWaitingForCart);
    EXPECT_FALSE(sm.isCustomerDeniedAtCartPickUpPosition);
    EXPECT_EQ(sm.currentState, sm.movingToAvoidanceTarget.get());
    EXPECT_FALSE(carts->waitingForCarts[2]);
    EXPECT_FALSE(sm.cartWaitTimer->activeSelf());
    EXPECT_EQ(sm.npc_Path[1], sm.customer.shelvesToVisit[0].shelfPoint) << "route untouched";

    sm.AppendExitPoint();
    sm.nextTargetPositionIndex = static_cast<int>(sm.npc_Path.size()) - 2;
    sm.GoToOutSideSuperMarket();
    EXPECT_TRUE(test::Bool(sm, MovementSM::ANIMATOR_PARAM_SIMPE_WALK));
    EXPECT_FALSE(test::Bool(sm, MovementSM::ANIMATOR_PARAM_HANDCART_WALK));
    EXPECT_FALSE(sm.rigControl->IKPoints.rightHand) << "free hands";
}

// The bubble with the icon of the wanted cart type shows from the first look; its countdown of
// the level's patience then hides it and shows the satisfied face, while the looks go on.
TEST_F(CartStageTest, TheWaitBubbleShowsTheWantedCartAndItsCountdownHidesIt) {
    customers->waitTimeOfCustomerAtCartPosition[0] = 12;
    MovementSM& sm = ArriveWithoutACart(12, 2);
    EXPECT_TRUE(sm.cartWaitTimer->activeSelf());
    for (std::size_t i = 0; i < sm.waitingCartsImage.size(); ++i)
        EXPECT_EQ(sm.waitingCartsImage[i]->activeSelf(), i == 1) << i;
    EXPECT_FLOAT_EQ(sm.timeRemaining, 12);
    test::StepSeconds(world, 6);
    EXPECT_NEAR(sm.timeRemaining, 6, 0.05f);
    EXPECT_TRUE(sm.startCartTimer);
    EXPECT_FLOAT_EQ(sm.customerWaitTime, 5) << "one look so far";
    test::StepSeconds(world, 6.2f);
    EXPECT_FALSE(sm.cartWaitTimer->activeSelf());
    EXPECT_FLOAT_EQ(sm.timeRemaining, 0);
    EXPECT_TRUE(sm.expressionsAtCartAvailability[0]->activeSelf());
    EXPECT_FALSE(sm.isCustomerWaitingForCart) << "leaving is the looks' decision";
}

}  // namespace
}  // namespace sup
