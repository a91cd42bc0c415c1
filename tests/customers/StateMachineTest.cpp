// The walking states: the guard and wrap of every leg, the avoidance point by queue length, and
// one customer's road from the spawn point through its cart and shelves.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "customers/CustomerScene.h"
#include "customers/states/Idle.h"
#include "customers/states/MovingToAvoidanceTarget.h"
#include "customers/states/MovingToBeforeQueueTopPoint.h"
#include "customers/states/MovingToCart.h"
#include "customers/states/MovingToCashier.h"
#include "customers/states/MovingToOutSideSuperMarket.h"
#include "customers/states/MovingToPartiallyVisitedShelves.h"
#include "customers/states/MovingToShelves.h"
#include "customers/states/MovingToWaitingState.h"
#include "screens/UIManager.h"

namespace sup {
namespace {

// One walking state as the leg tests see it. The state function picks the state object out of a
// machine, flag gives a reference to the machine's own bool that is up while the leg is under way,
// and wraps tells whether entering with an index past the route starts over at 0. They are
// functions, not pointers, because each test creates its own machine long after this table is
// built.
struct LegCase {
    std::string name;
    std::function<BaseState*(MovementSM&)> state;
    std::function<bool&(MovementSM&)> flag;
    bool wraps;
};

// A function-local static is built on the first call, so the table is ready whenever the suite
// below asks for it. The flag lambdas need their written bool& return type: without it they would
// return a copy, which cannot bind to the reference the case promises.
const std::vector<LegCase>& Legs() {
    static const std::vector<LegCase> legs = {
        {"Cart", [](MovementSM& m) -> BaseState* { return m.movingToCartState.get(); },
         [](MovementSM& m) -> bool& { return m.isMovedToCart; }, true},
        {"AvoidanceTarget",
         [](MovementSM& m) -> BaseState* { return m.movingToAvoidanceTarget.get(); },
         [](MovementSM& m) -> bool& { return m.isMovedToAvoidanceTarget; }, true},
        {"OutSideSuperMarket",
         [](MovementSM& m) -> BaseState* { return m.movingToOutSideSuperMarket.get(); },
         [](MovementSM& m) -> bool& { return m.isMovedToOutSideSuperMarket; }, true},
        {"Shelves", [](MovementSM& m) -> BaseState* { return m.movingToShelvesState.get(); },
         [](MovementSM& m) -> bool& { return m.isMovedToShelves; }, false},
        {"WaitingState", [](MovementSM& m) -> BaseState* { return m.movingToWaitingState.get(); },
         [](MovementSM& m) -> bool& { return m.isMovedToWaitingState; }, false},
        {"PartiallyVisitedShelves",
         [](MovementSM& m) -> BaseState* { return m.movingToPartiallyVisitedShelves.get(); },
         [](MovementSM& m) -> bool& { return m.isMovedToPartiallyVisitedShelves; }, false},
        {"BeforeQueueTopPoint",
         [](MovementSM& m) -> BaseState* { return m.movingToBeforeQueueTopPoint.get(); },
         [](MovementSM& m) -> bool& { return m.isMovedToBeforeQueueTop; }, false},
        {"Cashier", [](MovementSM& m) -> BaseState* { return m.movingToCashierState.get(); },
         [](MovementSM& m) -> bool& { return m.isMovedToCashier; }, false},
    };
    return legs;
}

class LegTest : public test::CustomerScene, public ::testing::WithParamInterface<LegCase> {};

// Past the end of the route the wrapping legs restart at 0 and set off; the others stay put.
TEST_P(LegTest, PastTheRouteOnlyTheWrappingLegsRestartAtZero) {
    MovementSM& sm = AddCustomer();
    // The size is the first index outside the route: with three points the valid ones are 0 to 2
    // and past is 3.
    const int past = static_cast<int>(sm.npc_Path.size());
    sm.nextTargetPositionIndex = past;
    sm.ChangeState(GetParam().state(sm));
    EXPECT_EQ(sm.currentState, GetParam().state(sm));
    EXPECT_EQ(sm.nextTargetPositionIndex, GetParam().wraps ? 0 : past);
    EXPECT_EQ(GetParam().flag(sm), GetParam().wraps);
    // Flag and destination must agree. A leg that does not set off leaves both untouched, so a
    // customer never counts as walking without a point to walk to.
    EXPECT_EQ(static_cast<bool>(sm.currentDestinationPoint), GetParam().wraps);
}

// A leg already started is not restarted by entering its state again.
TEST_P(LegTest, EnteringAgainWithTheLegFlagSetDoesNotRestartTheLeg) {
    MovementSM& sm = AddCustomer();
    sm.nextTargetPositionIndex = 0;
    sm.ChangeState(GetParam().state(sm));
    ASSERT_TRUE(GetParam().flag(sm));
    ASSERT_TRUE(sm.currentDestinationPoint);
    // Emptying the destination is the probe: a second start would have to fill it again, so
    // finding it still empty shows that the entry left the leg alone.
    sm.currentDestinationPoint.reset();
    // Passing through idle gives the leg's state a real exit before its second entry. The checks
    // below therefore also show that leaving the state does not lower the flag.
    sm.ChangeState(sm.idleState.get());
    sm.ChangeState(GetParam().state(sm));
    EXPECT_FALSE(sm.currentDestinationPoint) << "the leg was sent off again";
    EXPECT_TRUE(GetParam().flag(sm));
}

INSTANTIATE_TEST_SUITE_P(Legs, LegTest, ::testing::ValuesIn(Legs()),
                         [](const auto& info) { return info.param.name; });

class AvoidanceTest : public test::CustomerScene,
                      public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(AvoidanceTest, TheQueueLengthPicksTheAvoidancePoint) {
    const auto [queued, point] = GetParam();
    // Only the number of entries matters here, so the queue is filled with bare ones. This has to
    // happen before the state is entered, because the avoidance point is chosen on entry.
    for (int i = 0; i < queued; ++i) customers->customersInQueue.emplace_back(managers);
    MovementSM& sm = AddCustomer();
    sm.nextTargetPositionIndex = 0;
    sm.ChangeState(sm.movingToAvoidanceTarget.get());
    EXPECT_EQ(sm.currentDestinationPoint,
              store.avoidancePoints[static_cast<std::size_t>(point)]);
    EXPECT_EQ(sm.nextTargetPositionIndex, 0) << "the avoidance leg keeps the route index";
}

// Up to two queued give point 0, three give point 2, four give point 1, and five and seven give
// point 2 again. The choice does not rise steadily with the length, so 3 and 5 are listed to pin
// both sides of 4.
INSTANTIATE_TEST_SUITE_P(QueueLengths, AvoidanceTest,
                         ::testing::Values(std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 0},
                                           std::pair{3, 2}, std::pair{4, 1}, std::pair{5, 2},
                                           std::pair{7, 2}),
                         [](const auto& info) {
                             // The length alone makes the test name, as in 4Queued, so a length
                             // may appear only once in the list above.
                             return std::to_string(info.param.first) + "Queued";
                         });

class RoadTest : public test::CustomerScene {};

// Sent off 3 s after generation, the customer walks to its cart, takes it, goes round the
// avoidance point and stands at its shelf; the walking parameters follow each leg.
TEST_F(RoadTest, FromTheSpawnPointToTheCartTheAvoidancePointAndTheShelf) {
    MovementSM& sm = AddCustomer({.type = 2});
    test::StepFrames(world, 2);
    EXPECT_EQ(sm.currentState, nullptr) << "no state until the first leg";
    EXPECT_EQ(sm.nextTargetPositionIndex, -1);

    sm.GotoMoveToCartState();
    // The index starts at -1 so that moving on by one lands on point 0, the cart point.
    EXPECT_EQ(sm.nextTargetPositionIndex, 0);
    EXPECT_TRUE(test::Bool(sm, MovementSM::ANIMATOR_PARAM_SIMPE_WALK));
    EXPECT_FALSE(test::Bool(sm, MovementSM::ANIMATOR_PARAM_SIMPE_IDLE));

    ASSERT_TRUE(RunUntil([&] { return sm.isCartPickedUp; }, 60));
    EXPECT_EQ(sm.currentState, sm.movingToAvoidanceTarget.get());
    // Carts and their stock are indexed by type minus one: the customer of type 2 shows carts[1]
    // and draws on cartsList[1].
    EXPECT_TRUE(sm.carts[1]->activeSelf()) << "the cart of its type is shown";
    EXPECT_FALSE(sm.carts[0]->activeSelf());
    EXPECT_EQ(carts->cartsList[1].availableCarts, 0);
    EXPECT_TRUE(test::Bool(sm, MovementSM::ANIMATOR_PARAM_HANDCART_WALK));
    // Two animator flags are up together at this point: starting the handcart walk does not clear
    // the idle flag raised at the cart.
    EXPECT_TRUE(test::Bool(sm, MovementSM::ANIMATOR_PARAM_SIMPE_IDLE)) << "set at the cart point";

    ASSERT_TRUE(RunUntil([&] { return sm.currentState == sm.movingToShelvesState.get(); }, 60));
    // The index moves from 0 to 1 only now, since the avoidance point is a detour outside the
    // route and uses up no index.
    EXPECT_EQ(sm.nextTargetPositionIndex, 1);
    EXPECT_FALSE(sm.isMovedToAvoidanceTarget);
    EXPECT_FLOAT_EQ(sm.naveMeshAgent->stoppingDistance(), MovementSM::kStoppingDistance);

    ASSERT_TRUE(RunUntil([&] { return sm.currentState == sm.idleState.get(); }, 60));
    EXPECT_FALSE(sm.isMovedToShelves);
    EXPECT_TRUE(sm.naveMeshAgent->isStopped());
    EXPECT_FALSE(test::Bool(sm, MovementSM::ANIMATOR_PARAM_HANDCART_WALK));
    const Vec3 at = sm.transform().position();
    const Vec3 shelf = sm.npc_Path[1]->transform().position();
    // Height is ignored and only the distance on the floor counts. The agent halts once it is
    // within its stopping distance, not on the point itself, hence that distance plus a little
    // slack.
    EXPECT_LT(std::hypot(at.x - shelf.x, at.z - shelf.z), MovementSM::kStoppingDistance + 0.1f);
}

// The exit leg: a served customer carries its bag in the pose of cart type 1; a refused one and
// one that gave up at the cart point walk out free-handed.
struct ExitCase {
    std::string name;
    bool refused;
    bool gaveUpAtCart;
    bool handCarry;
    bool simpleWalk;
};

class ExitLookTest : public test::CustomerScene, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitLookTest, TheLookOfTheWalkOut) {
    // Type 4 keeps the check below meaningful: its own cart would be entry 3, so finding the pose
    // of entry 0 shows that the bag does not follow the customer's type.
    MovementSM& sm = AddCustomer({.type = 4});
    sm.customer.isCustomerRefused = GetParam().refused;
    sm.isCustomerWaitingForCart = GetParam().gaveUpAtCart;
    sm.AppendExitPoint();
    // The exit is the last point, and the index is set to the one before it. In a route of three
    // points that is 3 - 2 = 1, with the exit next at 2.
    sm.nextTargetPositionIndex = static_cast<int>(sm.npc_Path.size()) - 2;
    sm.GoToOutSideSuperMarket();
    EXPECT_EQ(sm.currentDestinationPoint, store.customerGoBackPosition);
    EXPECT_EQ(test::Bool(sm, MovementSM::ANIMATOR_PARAM_HANDCART_WALK), GetParam().handCarry);
    EXPECT_EQ(test::Bool(sm, MovementSM::ANIMATOR_PARAM_SIMPE_WALK), GetParam().simpleWalk);
    // An empty right-hand target means that the hand holds nothing, so this one pointer tells
    // carrying from walking free-handed.
    const bool handOnCart = sm.rigControl->IKPoints.rightHand.get() != nullptr;
    EXPECT_EQ(handOnCart, GetParam().handCarry);
    if (handOnCart) {
        EXPECT_EQ(sm.rigControl->IKPoints.rightHand, sm.rigControl->carts[0].movingCase_IKPoints[0])
            << "the bag is carried in the pose of cart type 1";
    }
}

INSTANTIATE_TEST_SUITE_P(Exits, ExitLookTest,
                         ::testing::Values(ExitCase{"Served", false, false, true, false},
                                           ExitCase{"Refused", true, false, false, true},
                                           ExitCase{"GaveUpAtTheCart", false, true, false, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace sup

namespace sup {
namespace {

struct LevelUpCase {
    std::string name;
    std::function<BaseState*(MovementSM&)> state;
    bool stops;
};

class LevelUpTest : public test::CustomerScene,
                    public ::testing::WithParamInterface<LevelUpCase> {
  protected:
    // The base scene is set up first, then the UIManager joins its managers object. The flag goes
    // up before a test adds its customer, so the leg is entered with the overlay already showing.
    void SetUp() override {
        CustomerScene::SetUp();
        world.BeginBatch();
        ui = &managers->AddComponent<UIManager>();
        world.EndBatch();
        ui->isLevelUp = true;
    }
    UIManager* ui = nullptr;
};

// While the level-completion overlay is up, a cart, shelf or revisit leg counts as started but
// the customer stands; the other legs walk.
TEST_P(LevelUpTest, TheOverlayHoldsOnlyTheCartShelfAndRevisitLegs) {
    MovementSM& sm = AddCustomer();
    sm.nextTargetPositionIndex = 1;
    sm.ChangeState(GetParam().state(sm));
    // The destination is set even for a customer that is held: only its agent is stopped, the leg
    // itself has begun.
    ASSERT_TRUE(sm.currentDestinationPoint);
    EXPECT_EQ(sm.naveMeshAgent->isStopped(), GetParam().stops);
    test::StepFrames(world, 1);  // the agent takes its place on the mesh
    const Vec3 before = sm.transform().position();
    test::StepSeconds(world, 1);
    // The two limits leave a wide gap on purpose: a customer that crept 0.2 in the second would
    // fail either branch, so neither standing nor walking can pass by accident.
    const float moved = Distance(before, sm.transform().position());
    if (GetParam().stops)
        EXPECT_LT(moved, 0.01f);
    else
        EXPECT_GT(moved, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Legs, LevelUpTest,
    ::testing::Values(
        LevelUpCase{"Cart", [](MovementSM& m) -> BaseState* { return m.movingToCartState.get(); }, true},
        LevelUpCase{"Shelves",
                    [](MovementSM& m) -> BaseState* { return m.movingToShelvesState.get(); }, true},
        LevelUpCase{"PartiallyVisitedShelves",
                    [](MovementSM& m) -> BaseState* {
                        return m.movingToPartiallyVisitedShelves.get();
                    },
                    true},
        LevelUpCase{"AvoidanceTarget",
                    [](MovementSM& m) -> BaseState* { return m.movingToAvoidanceTarget.get(); },
                    false},
        LevelUpCase{"WaitingState",
                    [](MovementSM& m) -> BaseState* { return m.movingToWaitingState.get(); }, false},
        LevelUpCase{"Cashier",
                    [](MovementSM& m) -> BaseState* { return m.movingToCashierState.get(); }, true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace sup

namespace sup {
namespace {

class QueueRoadTest : public test::CustomerScene {};

// Into an empty queue: slowly to the point before the head, 0.2 s there, then to the head place
// with the short stopping distance; the products go on the counter as it arrives.
TEST_F(QueueRoadTest, IntoAnEmptyQueueByThePointBeforeTheHead) {
    MovementSM& sm = AddCustomer({.type = 1});
    // These lines stand in for a finished shopping round: the customer is at its shelf point,
    // holds one product and has its cart. With nothing to revisit, the call below takes it on to
    // the queue.
    sm.nextTargetPositionIndex = 1;
    sm.totalPickedItemsCount = 1;
    sm.isCartPickedUp = true;
    sm.MoveToPartiallyVisitedShelves();
    ASSERT_TRUE(RunUntil([&] { return sm.currentState == sm.movingToBeforeQueueTopPoint.get(); }, 1));
    EXPECT_FLOAT_EQ(sm.naveMeshAgent->speed(), MovementSM::kBeforeQueueTopSpeed);
    // The customer has taken place 0, and queueIndex now names the next free place, 1.
    EXPECT_EQ(customers->queueIndex, 1);
    ASSERT_EQ(customers->customersInQueue.size(), 1u);

    ASSERT_TRUE(RunUntil([&] { return sm.currentState == sm.idleState.get(); }, 60));
    EXPECT_EQ(sm.npc_Path.back(), store.queuePositions[0]) << "the head place is next";
    // The two steps bracket the 0.2 s pause: after 0.15 s the customer still stands, after 0.25 s
    // it must be on its way.
    test::StepSeconds(world, 0.15f);
    EXPECT_EQ(sm.currentState, sm.idleState.get());
    test::StepSeconds(world, 0.1f);
    ASSERT_EQ(sm.currentState, sm.movingToCashierState.get());
    EXPECT_EQ(sm.currentDestinationPoint, store.queuePositions[0]);
    EXPECT_FLOAT_EQ(sm.naveMeshAgent->stoppingDistance(), MovementSM::kCashierStoppingDistance);
    EXPECT_FLOAT_EQ(sm.naveMeshAgent->speed(), MovementSM::kBeforeQueueTopSpeed) << "kept";

    // This has to be noted frame by frame: once the run ends the leg flag is down, and the order
    // of dropping and stopping could no longer be told.
    bool droppedBeforeStopping = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (sm.isItemsAreDroped && sm.isMovedToCashier) droppedBeforeStopping = true;
            return !sm.isMovedToCashier;
        },
        60));
    EXPECT_TRUE(droppedBeforeStopping);
    EXPECT_TRUE(sm.stopLookigAtPlayer);
    for (std::string_view p :
         {MovementSM::ANIMATOR_PARAM_SIMPE_IDLE, MovementSM::ANIMATOR_PARAM_SIMPE_WALK,
          MovementSM::ANIMATOR_PARAM_HANDCART_WALK, MovementSM::ANIMATOR_PARAM_TROLLYCART_WALK})
        EXPECT_FALSE(test::Bool(sm, p)) << p;
}

// Behind others the customer walks straight to its place and waits there unsatisfied.
TEST_F(QueueRoadTest, BehindOthersStraightToItsPlaceWithTheUnsatisfiedFace) {
    // The list entry and the raised index together make a queue of one, so the next customer gets
    // place 1 and skips the point before the head.
    customers->customersInQueue.emplace_back(managers);
    customers->IncreaseOrDecreaseQueueIndex(true);
    MovementSM& sm = AddCustomer({.type = 1});
    sm.nextTargetPositionIndex = 1;
    sm.totalPickedItemsCount = 1;
    sm.MoveToPartiallyVisitedShelves();
    ASSERT_TRUE(RunUntil([&] { return sm.currentState == sm.movingToCashierState.get(); }, 1));
    EXPECT_EQ(sm.currentDestinationPoint, store.queuePositions[1]);
    EXPECT_EQ(sm.customer.customerQueueIndex, 1);
    ASSERT_TRUE(RunUntil([&] { return !sm.isMovedToCashier; }, 60));
    EXPECT_TRUE(sm.Expression_Unsatisfactory->activeSelf());
    EXPECT_FALSE(sm.angryExpression->activeSelf());
}

// At the exit the customer returns a cart it still holds and is removed 2 s after arriving; one
// that never took a cart returns none.
class ExitRoadTest : public test::CustomerScene, public ::testing::WithParamInterface<bool> {};

TEST_P(ExitRoadTest, AtTheExitTheCartGoesBackAndTheCustomerIsRemovedTwoSecondsLater) {
    const bool tookCart = GetParam();
    SetFreeCarts({1, 1, 1, 1, 1});
    MovementSM& sm = AddCustomer({.type = 2});
    if (tookCart) {
        carts->UseCart(2);
        sm.isCartPickedUp = true;
    }
    // Read after the cart is taken, so the expected count starts from there: with a cart it goes
    // from 0 back to 1, without one it stays at 1.
    const int freeBefore = carts->cartsList[1].availableCarts;
    sm.AppendExitPoint();
    sm.nextTargetPositionIndex = static_cast<int>(sm.npc_Path.size()) - 2;
    sm.GoToOutSideSuperMarket();
    // The handle outlives the object and tests false once it is removed. After that sm refers to a
    // destroyed component, so only body may be used.
    Ref<GameObject> body = sm.gameObject();
    // The type falling to 0 marks the arrival: the customer's data is reset at once, while its
    // body stays for 2 s more.
    ASSERT_TRUE(RunUntil([&] { return sm.customer.customerType == 0; }, 90));
    EXPECT_EQ(carts->cartsList[1].availableCarts, freeBefore + (tookCart ? 1 : 0));
    EXPECT_TRUE(sm.customer.isCustomerAvailable);
    EXPECT_TRUE(sm.customer.shelvesToVisit.empty());
    // The steps stop at 1.9 s and 2.1 s, one on each side of the removal.
    test::StepSeconds(world, 1.9f);
    EXPECT_TRUE(body);
    test::StepSeconds(world, 0.2f);
    EXPECT_FALSE(body) << "removed 2 s after reaching the exit";
}

INSTANTIATE_TEST_SUITE_P(Carts, ExitRoadTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithACart" : "WithoutACart"; });

}  // namespace
}  // namespace sup
