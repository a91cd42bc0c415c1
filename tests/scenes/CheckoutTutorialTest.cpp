// The first customers of the game at the counter: the tutorial gate and screens as they are
// served, the units their picking left on the shelf taken at serving; the hand-off's pace and the
// drag hint's timing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boot/ItemsManager.h"
#include "save/CartsManager.h"
#include "scenes/CheckoutFixture.h"
#include "services/FirebaseManager.h"
#include "support/CallRecorder.h"

namespace sup {
namespace {

using test::CheckoutFixture;

// Counts exact matches over the manager's whole list of reported events, so an event sent twice
// counts as 2.
int Reported(const std::string& event) {
    const auto& events = FirebaseManager::Instance->reportedEvents();
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// One row of the serving test. Levels and counters are zero-based: level 1 with served1 at 0 is
// the first customer of the second level. An id repeated in takenItems would stand for that many
// units.
struct TutorialCase {
    std::string name;
    int level;
    int served0, served1;         // before this customer
    std::vector<int> takenItems;  // ids of shelf 0 that leave the working stock at serving
};

class TutorialServing : public CheckoutFixture,
                        public ::testing::WithParamInterface<TutorialCase> {};

// Progress is written before the customer is queued, because a row describes the state the
// customer arrives in. It brings item 5, which is in no row's list, so its own product can't be
// mistaken for a unit the tutorial takes.
TEST_P(TutorialServing, AServedTutorialCustomerTakesItsUnitsFromTheShelfNow) {
    const TutorialCase& c = GetParam();
    Economy().levelNumber = c.level;
    Economy().isTutorialCompleted = c.level > 0;
    auto& counters = CustomerJsonData::Instance->levelWiseCustomersDataList;
    counters[0].totalServedCustomers = c.served0;
    counters[1].totalServedCustomers = c.served1;
    std::vector<int> before;
    for (int id = 0; id < 6; ++id) before.push_back(Working(id));
    MovementSM& sm = QueueCustomer({5}, 1, false);
    ASSERT_TRUE(UntilAtCounter(sm));
    ScanAll(sm);
    ASSERT_TRUE(Until([&] { return sm.customer.isCustomerServed; }, 10));
    for (int id = 0; id < 6; ++id) {
        // For the list {4, 0}, items 0 and 4 must each drop by one and the other four stay as they
        // were; an empty list demands that nothing moves.
        const int taken = static_cast<int>(std::count(c.takenItems.begin(), c.takenItems.end(), id));
        EXPECT_EQ(Working(id), before[static_cast<std::size_t>(id)] - taken) << "item " << id;
    }
}

// The rows follow the tutorial from level 0 to level 2, where nothing is taken any more. The
// lambda turns a row's name into the test's suffix, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Counter, TutorialServing,
    ::testing::Values(TutorialCase{"FirstCustomerOfTheGame", 0, 0, 0, {0, 1, 2, 3}},
                      TutorialCase{"SecondCustomerOfTheGame", 0, 1, 0, {4, 0}},
                      TutorialCase{"FirstCustomerOfLevelTwo", 1, 3, 0, {1, 4}},
                      TutorialCase{"PastTheTutorialNothing", 2, 4, 2, {}}),
    [](const auto& info) { return info.param.name; });

// Sets no level or counters and so relies on the fixture starting at the game's first customer.
TEST_F(CheckoutFixture, TheGamesFirstCustomerOpensTheGateAtTheCounterAndEndsTheTutorialStep) {
    test::CallRecorder calls;
    calls.Watch(*UIManager::instance);
    CustomersManager& generation = *CustomersManager::Instance;
    // Raised by hand so that its fall on arrival can be seen.
    generation.isCustomerGeneratedForTutorial = true;
    MovementSM& sm = QueueCustomer({0}, 1, false);
    ASSERT_TRUE(UntilAtCounter(sm));
    EXPECT_FALSE(generation.isCustomerGeneratedForTutorial) << "the next one may come";
    EXPECT_TRUE(UIManager::instance->dontShowWaitForCustomerInstruction);
    ScanAll(sm);
    ASSERT_TRUE(Until([&] { return sm.customer.isCustomerServed; }, 10));
    // Raised again once the customer is served: if anything lowered it during the next second, the
    // last gate check would fail.
    generation.isCustomerGeneratedForTutorial = true;
    Seconds(1);
    EXPECT_EQ(Served(0), 1);
    EXPECT_EQ(calls.Count(HudCall::TutorialCompleteScreen), 1);
    EXPECT_TRUE(generation.isCustomerGeneratedForTutorial) << "the gate waits for the screen";
    EXPECT_EQ(Reported("T_Customer_1Served"), 2);
    EXPECT_EQ(Reported("T_Completed"), 0);
}

// One customer of the second level is already counted, so this one is its second. Unlike the
// game's first customer, it must leave the gate flag down afterwards.
TEST_F(CheckoutFixture, TheSecondCustomerOfLevelTwoCompletesTheTutorial) {
    Economy().levelNumber = 1;
    Economy().isTutorialCompleted = true;
    CustomerJsonData::Instance->levelWiseCustomersDataList[0].totalServedCustomers = 3;
    CustomerJsonData::Instance->levelWiseCustomersDataList[1].totalServedCustomers = 1;
    MovementSM& sm = QueueCustomer({0}, 1, false);
    ASSERT_TRUE(UntilAtCounter(sm));
    ScanAll(sm);
    ASSERT_TRUE(Until([&] { return sm.customer.isCustomerServed; }, 10));
    Seconds(1);
    EXPECT_EQ(Reported("T_Customer_2Served"), 1);
    EXPECT_EQ(Reported("T_Completed"), 1);
    EXPECT_FALSE(CustomersManager::Instance->isCustomerGeneratedForTutorial);
}

// Six products off a big cart: the cart is pushed aside, the products fall a frame apart, and
// the clock starts 1.5 s after the last.
TEST_F(CheckoutFixture, TheHandOffDropsEachProductInTurnAndStartsTheClockAfterTheyLie) {
    PastTheTutorial(2);
    MovementSM& sm = QueueCustomer({0, 1, 2, 3, 4, 5}, 3);
    ASSERT_TRUE(Until([&] { return sm.itemsArePlacing; }, 60));
    // The 3 given to QueueCustomer goes with index 2 of the carts and of their second positions.
    const GameObject& cart = *sm.carts[2];
    EXPECT_LT(Distance(cart.transform().position(), sm.cartSecondPosition[2]->transform().position()),
              1e-3f)
        << "the big cart stands aside";
    ASSERT_GE(sm.cartOldPositions.size(), 3u);
    const ItemsManager& items = *ItemsManager::Instance;
    ASSERT_EQ(items.itemsOfTopQueueCustomer.size(), 6u);
    // Here -1 means not seen yet. Stepping a single frame at a time fixes both moments to about
    // 0.017 s, well inside the 0.05 s tolerance below.
    float droppedAt = -1, clockAt = -1, t = 0;
    while (t < 3 && clockAt < 0) {
        Seconds(1.0f / 60);
        t += 1.0f / 60;
        if (droppedAt < 0 && !cart.activeSelf()) droppedAt = t;
        if (clockAt < 0 && sm.timerIsRunning) clockAt = t;
    }
    // A moment that was missed keeps its -1 and fails these checks, so running out of the 3 s loop
    // can't pass.
    EXPECT_GT(droppedAt, 0) << "the cart goes once the products are down";
    EXPECT_LT(droppedAt, 0.15f);
    EXPECT_NEAR(clockAt - droppedAt, 1.5f, 0.05f);
    for (const Ref<GameObject>& product : items.itemsOfTopQueueCustomer)
        EXPECT_EQ(product->parent(), items.itemsOfTopQueueCustomerParent.get());
}

// The drag hint: 20 s after the products are down, then 10 s after each pick-up.
TEST_F(CheckoutFixture, TheDragHintShowsTwentySecondsAfterTheHandOffThenTenAfterAPickUp) {
    PastTheTutorial(2);
    MovementSM& sm = QueueCustomer({0, 1});
    ASSERT_TRUE(UntilAtCounter(sm));
    // Nobody walks the player over in this test, so the flag is set directly.
    GameManager::instance->isPlayerAtCounter = true;
    const GameObject& bubble = *UIManager::instance->InstructionPanel;
    // Hidden first, so that a visible panel later means the hint has come up.
    UIManager::instance->InstructionPanel->SetActive(false);
    // Waits of 19.7 s and then 0.5 s bracket the 20 s mark; 9.7 s and 0.5 s do the same for the 10
    // s after the pick-up.
    Seconds(19.7f);
    EXPECT_FALSE(bubble.activeSelf());
    Seconds(0.5f);
    ASSERT_TRUE(bubble.activeSelf());
    EXPECT_EQ(UIManager::instance->TextAt(UIManager::TextEnum::instructionText)->text,
              UIManager::instance->instructionsText[0]);
    sm.DeactiveInstructionAtItems();  // as a pick-up does
    EXPECT_FALSE(bubble.activeSelf());
    Seconds(9.7f);
    EXPECT_FALSE(bubble.activeSelf());
    Seconds(0.5f);
    EXPECT_TRUE(bubble.activeSelf());
}

}  // namespace
}  // namespace sup
