// The customers' events in the whole game, as the SDK logs them: a customer served at the counter
// by level and tutorial progress, followed out of the store; one refused at the counter; one
// walking in through the door, finding its shelf empty and leaving through it at the end of its
// wait; one finding no cart; one whose missing products the player looks at and orders, past the
// tutorial and in the second level's lesson.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checkout/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/services/AnalyticsService.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiElements.h"
#include "save/CartsManager.h"
#include "scenes/CheckoutFixture.h"

namespace sup {
namespace {

class CustomerEvents : public test::CheckoutFixture {
  protected:
    // The start panel goes as play would take it away; no customer comes but the case's own.
    void SetUp() override {
        CheckoutFixture::SetUp();
        if (HasFatalFailure()) return;
        UIManager::instance->Panel(UIManager::Panels::MainMenuPanel)->SetActive(false);
    }
    // The names the SDK logged since the last call, oldest first.
    std::vector<std::string> Sent() {
        const std::vector<std::string> logged = host->services().analytics->LoggedEvents();
        std::vector<std::string> fresh(logged.begin() + static_cast<std::ptrdiff_t>(seen), logged.end());
        seen = logged.size();
        return fresh;
    }
    void Tap(const std::string& name) {
        GameObject* element = FindElement(host->world(), name);
        ASSERT_NE(element, nullptr) << name;
        const PressResult pressed = host->world().FindComponent<EventSystem>()->Press(*element);
        ASSERT_TRUE(pressed.pressed) << name << ": " << pressed.reason;
        Seconds(0.5f);
    }
    void Progress(int level, int served0, int served1, bool tutorialDone) {
        Economy().levelNumber = level;
        Economy().isTutorialCompleted = tutorialDone;
        auto& counters = CustomerJsonData::Instance->levelWiseCustomersDataList;
        counters[0].totalServedCustomers = served0;
        counters[1].totalServedCustomers = served1;
        UIManager::instance->UpdateLevelUpText();
    }
    // Until the customer has left the store and is gone.
    bool UntilGone(const Ref<GameObject>& body) {
        return Until([&] { return !body; }, 120);
    }
    // A customer of the level's generation, from its spawn point.
    MovementSM& Generated() {
        CustomersManager& manager = *CustomersManager::Instance;
        manager.isCustomerGeneratedForTutorial = false;
        manager.GenerateCustomersOfDifferentTypes(1, Economy().levelNumber);
        return *manager.poolCustomers.back()->GetComponent<MovementSM>();
    }
    void EmptyShelfZero() {
        ShelvesJsonData& shelves = *ShelvesJsonData::Instance;
        for (auto* list : {&shelves.shelvesDataList, &shelves.shelvesDataListHolder})
            for (int& quantity : (*list)[0].items.availableQuantity) quantity = 0;
    }

    std::size_t seen = 0;
};

struct ServedCase;
void PrintTo(const ServedCase& c, std::ostream* out);

struct ServedCase {
    std::string name;
    int level, served0, served1;  // before this customer
    bool tutorialDone;
    std::vector<std::string> sent;
    std::vector<std::string> afterContinue;  // the tutorial-complete panel's tap, when it opens
};

void PrintTo(const ServedCase& c, std::ostream* out) { *out << c.name; }

class ServedCustomerEvents : public CustomerEvents, public ::testing::WithParamInterface<ServedCase> {};

TEST_P(ServedCustomerEvents, AreSentFromTheCounterToTheExit) {
    const ServedCase& c = GetParam();
    Progress(c.level, c.served0, c.served1, c.tutorialDone);
    Sent();
    MovementSM& sm = QueueCustomer({0, 1}, 1, c.tutorialDone);
    const Ref<GameObject> body(sm.gameObject());
    ASSERT_TRUE(UntilAtCounter(sm));
    ScanAll(sm);
    ASSERT_TRUE(Until([&] { return sm.customer.isCustomerServed; }, 10));
    Seconds(1.5f);
    EXPECT_EQ(Sent(), c.sent);
    if (!c.afterContinue.empty()) {
        Tap("tutorialCompleteContinueButton");
        EXPECT_EQ(Sent(), c.afterContinue);
    }
    ASSERT_TRUE(UntilGone(body)) << "it walks out through the door";
    EXPECT_EQ(Sent(), std::vector<std::string>{}) << "a served customer passing the door is not counted";
}

INSTANTIATE_TEST_SUITE_P(
    Counter, ServedCustomerEvents,
    ::testing::Values(
        ServedCase{"FirstOfTheGame", 0, 0, 0, false,
                   {"Lvl_1_C_Served", "T_Complete_Screen_Opened", "T_Customer_1Served",
                    "T_Customer_1Served"},
                   {"T_ItemAdded_Continue"}},
        ServedCase{"SecondOfTheGame", 0, 1, 0, false, {"Lvl_1_C_Served", "T_Customer_2Served"}, {}},
        ServedCase{"FirstOfTheSecondLevel", 1, 3, 0, true, {"Lvl_2_C_Served", "T_Customer_1Served"}, {}},
        ServedCase{"SecondOfTheSecondLevelEndsTheTutorial", 1, 3, 1, true,
                   {"Lvl_2_C_Served", "T_Customer_2Served", "T_Completed"}, {}},
        ServedCase{"ThirdOfTheSecondLevel", 1, 3, 2, true, {"Lvl_2_C_Served"}, {}},
        ServedCase{"PastTheTutorial", 4, 3, 5, true, {"Lvl_5_C_Served"}, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(CustomerEvents, ACustomerRefusingAtTheCounterSendsNothing) {
    Progress(2, 3, 5, true);
    Sent();
    MovementSM& sm = QueueCustomer({0, 1});
    const Ref<GameObject> body(sm.gameObject());
    ASSERT_TRUE(UntilAtCounter(sm));
    sm.timeRemaining = 0.2f;
    ASSERT_TRUE(Until([&] { return sm.customer.isCustomerRefused; }, 5));
    ASSERT_TRUE(UntilGone(body));
    EXPECT_EQ(Sent(), std::vector<std::string>{});
}

TEST_F(CustomerEvents, ACustomerFindingNothingWaitsAndLeaves) {
    Progress(2, 3, 5, true);
    EmptyShelfZero();
    Sent();
    MovementSM& sm = Generated();
    const Ref<GameObject> body(sm.gameObject());
    ASSERT_TRUE(Until([&] { return sm.outOfStockTimerIsRunning; }, 120)) << "it waits for its products";
    EXPECT_EQ(Sent(), std::vector<std::string>{"Lvl_3_C_Enter_SupMKT"});
    ASSERT_TRUE(UntilGone(body)) << "its wait ends with nothing picked";
    // The door reports whoever passes it neither served nor refused, on the way out too.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Lvl_3_C_MissingItemsAll_Left", "Lvl_3_C_Enter_SupMKT"}));
}

TEST_F(CustomerEvents, ACustomerFindingNoCartLeavesThroughTheDoorItCameIn) {
    Progress(2, 3, 5, true);
    CartsManager& carts = *CartsManager::Instance;
    for (std::vector<Carts>* list : {&carts.cartsList, &carts.orignalCopyList}) (*list)[0].availableCarts = 0;
    Sent();
    MovementSM& sm = Generated();
    const Ref<GameObject> body(sm.gameObject());
    ASSERT_TRUE(UntilGone(body)) << "its patience at the carts runs out";
    // Neither served nor refused, it is reported at every pass of the door.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Lvl_3_C_Enter_SupMKT", "Lvl_3_C_Enter_SupMKT"}));
}

struct MissingCase {
    std::string name;
    int level, served1;
    std::vector<std::string> tapped;   // the customer's button
    std::vector<std::string> ordered;  // the panel's order-now button
};

void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.name; }

class MissingProductsEvents : public CustomerEvents,
                              public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingProductsEvents, AreSentAsThePlayerLooksAtThemAndOrders) {
    const MissingCase& c = GetParam();
    Progress(c.level, 3, c.served1, true);
    EmptyShelfZero();
    MovementSM& sm = Generated();
    ASSERT_TRUE(Until([&] { return sm.outOfStockTimerIsRunning; }, 120));
    Sent();
    UIManager& ui = *UIManager::instance;
    if (c.served1 > 1) {
        // The player looks at it from near: its button shows.
        GameManager::instance->currentCustomerWaitingForMissingItems = &sm;
        ui.ActiveDeactiveInterationButton(true);
    } else {
        // The camera zooms to it and the lesson shows its button.
        ASSERT_TRUE(Until([&] { return ui.gamePlay.handIntractionButton->activeInHierarchy(); }, 10));
    }
    Tap("handIntractionButton");
    EXPECT_EQ(Sent(), c.tapped);
    Tap("openMarketPlaceFromMissingItemsButton");
    EXPECT_EQ(Sent(), c.ordered);
}

INSTANTIATE_TEST_SUITE_P(
    Waiting, MissingProductsEvents,
    ::testing::Values(
        // On the tab of its first missing product.
        MissingCase{"PastTheTutorial", 2, 5, {"Lvl_3_C_MissingItems_Tapped"},
                    {"MP_MissingItems_Opened_Lvl_3", "MP_Shelf_0_ItemsSeen"}},
        // The lesson's panel is its own and keeps the tab as it was.
        MissingCase{"InTheSecondLevelsLesson", 1, 1, {}, {"MP_MissingItems_Opened_Lvl_2"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace sup
