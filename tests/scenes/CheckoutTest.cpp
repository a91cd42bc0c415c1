// Customers at the counter in the whole game: served from the queue to the exit with the cash,
// respect points and counters it earns; refused when the clock runs out; a full queue letting
// the next one in; the level completing at its quota.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "boot/ItemsManager.h"
#include "checkout/CutSceneManager.h"
#include "platform/anim/BlendShapes.h"
#include "platform/scene/Rigidbody.h"
#include "save/CartsManager.h"
#include "scenes/CheckoutFixture.h"
#include "services/FirebaseManager.h"

namespace sup {
namespace {

using test::CheckoutFixture;

// Looks the object up by its address in the pool and does not read the object itself, so it can be
// asked about a customer who has already been removed.
bool Live(const GameObject& object) {
    const auto& pool = CustomersManager::Instance->poolCustomers;
    return std::find(pool.begin(), pool.end(), &object) != pool.end();
}

int Reported(const std::string& event) {
    const FirebaseManager* reporter = FirebaseManager::Instance.get();
    // Without a reporter the count is 0, so a test expecting an event fails on its comparison and
    // not on a null pointer. Matching is exact, and an event sent twice counts as 2.
    if (!reporter) return 0;
    const auto& events = reporter->reportedEvents();
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// Indexed by the level stored at the moment of the call, so a test must set its level before
// asking.
float QueueTopPatience() {
    const CustomersManager& manager = *CustomersManager::Instance;
    return manager.waitTimeOfCustomerAtQueueTop[static_cast<std::size_t>(
        GameEconomy::Instance->gameEconomyData.levelNumber)];
}

TEST_F(CheckoutFixture, AServedCustomerPaysEachScanEarnsTenRespectPointsAndIsCounted) {
    PastTheTutorial(2);
    const int cashBefore = Economy().totalCash;
    const int rpBefore = Economy().totalRP;
    // Read before QueueCustomer takes a cart out, so finding the same number later proves that the
    // cart came back.
    const int freeCartsBefore = CartsManager::Instance->cartsList[0].availableCarts;
    MovementSM& sm = QueueCustomer({0, 1, 2});
    GameObject& body = sm.gameObject();
    ASSERT_TRUE(UntilAtCounter(sm)) << "walks to the head of the queue and hands over";

    const ItemsManager& items = *ItemsManager::Instance;
    ASSERT_EQ(items.itemsOfTopQueueCustomer.size(), 3u);
    const Vec3 counterTop = GameManager::instance->counterPlaceBoundry->transform().position();
    for (const Ref<GameObject>& product : items.itemsOfTopQueueCustomer) {
        const Vec3 at = product->transform().position();
        // The products are moved by physics, so they are checked against a box around the
        // counter's centre and a minimum height, not against exact places.
        EXPECT_LT(std::abs(at.x - counterTop.x), 0.8f) << product->name() << " lies on the counter";
        EXPECT_LT(std::abs(at.z - counterTop.z), 0.45f) << product->name();
        EXPECT_GT(at.y, 0.85f) << product->name() << " has not fallen off";
    }
    EXPECT_EQ(GameManager::instance->currentCustomerMovementFS.get(), &sm);
    EXPECT_TRUE(sm.freeThisCart);
    EXPECT_EQ(CartsManager::Instance->cartsList[0].availableCarts, freeCartsBefore)
        << "the cart is back in the row";
    EXPECT_FALSE(sm.carts[0]->activeSelf());
    ASSERT_TRUE(sm.shopingBag) << "a bag waits on the counter";
    EXPECT_TRUE(sm.customerClockTimer->activeSelf());
    EXPECT_TRUE(UIManager::instance->areItemsAreDropedAtCounter);
    EXPECT_EQ(UIManager::instance->numberOfItemsScannedText->text, "0/3");
    EXPECT_FLOAT_EQ(sm.timeRemaining, QueueTopPatience()) << "the clock starts full";

    const auto& prices = ShelvesJsonData::Instance->shelvesDataList[0].items.itemPrice;
    // Each scan pays the product's price plus 25, so three products bring the sum of their prices
    // plus 75. ScanAll pays by the same rule.
    const int earned = prices[0] + prices[1] + prices[2] + 3 * 25;
    ScanAll(sm);
    EXPECT_EQ(UIManager::instance->numberOfItemsScannedText->text, "3/3");
    EXPECT_TRUE(sm.moveItemsBackToCart);
    // A reference of its own, so the checks below follow this very bag whatever the customer's
    // field holds later.
    const Ref<GameObject> bag = sm.shopingBag;
    ASSERT_TRUE(Until([&] { return sm.customer.isCustomerServed; }, 10)) << "the bag is handed over";
    // Sixteen steps of 6 make 96; a seventeenth would pass 100, so the closing ends there.
    EXPECT_FLOAT_EQ(bag->GetComponent<BlendShapes>()->GetBlendShapeWeight(0), 96)
        << "closed in steps of 6, stopping short of 100";
    EXPECT_EQ(bag->parent(), sm.shoppingBagPosition[0].get()) << "carried in the hand";
    Seconds(1);  // walking away, the products ride in the bag
    for (const Ref<GameObject>& product : sm.itemsInCart) {
        EXPECT_EQ(product->parent(), bag.get());
        EXPECT_LT(Distance(product->transform().position(), bag->transform().position()), 0.3f)
            << product->name();
    }
    EXPECT_EQ(Served(2), 1);
    // Level index 2 is reported as level 3, and exactly once.
    EXPECT_EQ(Reported("Lvl_3_C_Served"), 1);
    EXPECT_EQ(UIManager::instance->TextAt(UIManager::TextEnum::ServedCustomersText)->text,
              "1/" + std::to_string(CustomerJsonData::Instance->levelWiseCustomersDataList[2]
                                        .numberOfCustomersNeedToServe));

    // Once the customer has left the pool, sm and body must not be used again. The remaining
    // checks read only the managers and the economy.
    ASSERT_TRUE(Until([&] { return !Live(body); }, 60)) << "walks out and is removed";
    Seconds(1.5f);
    EXPECT_EQ(Economy().totalCash, cashBefore + earned);
    EXPECT_EQ(Economy().totalRP, rpBefore + 10);
    EXPECT_EQ(CustomersManager::Instance->queueIndex, 0);
    EXPECT_TRUE(CustomersManager::Instance->customersInQueue.empty());
    EXPECT_EQ(GameManager::instance->totalProductsScanned, 0) << "scan counters reset";

    // A restart reads what the serving saved.
    const GameEconomyData saved = Economy();
    // saved is a copy by value made before this call, so cash lost on the way through the file
    // would show as a difference.
    GameEconomy::Instance->UpdateJsonFile();
    EXPECT_EQ(Economy().totalCash, saved.totalCash);
    EXPECT_EQ(Served(2), 1);
    // The log capture is a member of the fixture and exists before SetUp, so an error logged while
    // booting fails this test too.
    for (const LogLine& line : logs.sink().Lines(LogLevel::Error)) ADD_FAILURE() << line.text;
}

// Knocked off the counter (here put on the floor behind it), a product would leave its customer
// waiting for good: it comes back onto the counter and can be scanned with the rest.
TEST_F(CheckoutFixture, AProductFallenOffTheCounterComesBackOntoItAndTheCustomerIsServed) {
    PastTheTutorial(2);
    MovementSM& sm = QueueCustomer({0, 1, 2});
    ASSERT_TRUE(UntilAtCounter(sm));
    const ItemsManager& items = *ItemsManager::Instance;
    ASSERT_EQ(items.itemsOfTopQueueCustomer.size(), 3u);
    GameObject& fallen = *items.itemsOfTopQueueCustomer[1];
    // A height of 0.1 is far below the 0.85 that counts as lying on the counter, so the product
    // can pass the check below only by being put back.
    fallen.GetComponent<Rigidbody>()->MovePosition(Vec3{7.5f, 0.1f, 14.3f});
    Seconds(2);
    const Vec3 counterTop = GameManager::instance->counterPlaceBoundry->transform().position();
    const Vec3 at = fallen.transform().position();
    EXPECT_GT(at.y, 0.85f) << "back on the counter";
    EXPECT_LT(std::abs(at.x - counterTop.x), 0.8f);
    EXPECT_LT(std::abs(at.z - counterTop.z), 0.45f);
    // One warning stands for one product put back; the two that stayed on the counter must not
    // cause any.
    EXPECT_EQ(logs.sink().Lines(LogLevel::Warning).size(), 1u);
    ScanAll(sm);
    EXPECT_TRUE(Until([&] { return sm.customer.isCustomerServed; }, 10));
    Seconds(2);
    for (const Ref<GameObject>& product : sm.itemsInCart)
        EXPECT_EQ(product->parent(), sm.shopingBag.get()) << product->name() << " rides in the bag";
    // Scanned products leave the counter for the bag, and that must not be taken for a fall, so
    // the count stays at one.
    EXPECT_EQ(logs.sink().Lines(LogLevel::Warning).size(), 1u) << "nothing else was put back";
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique in the suite.
struct RefusalCase {
    std::string name;
    int rpBefore;
    int rpAfter;
};

// Joins the booted store with a parameter, so each case runs in a freshly started game.
class Refusal : public CheckoutFixture, public ::testing::WithParamInterface<RefusalCase> {};

// A refused customer costs 10 respect points only if there are that many: 40 becomes 30, while 5
// stays 5 and does not become -5.
TEST_P(Refusal, TheClockRunsOutTheUnitsGoBackAndTenRespectPointsGoOnlyFromTen) {
    const RefusalCase& c = GetParam();
    PastTheTutorial(2);
    Economy().totalRP = c.rpBefore;
    // Read before the customer is queued, since queueing already takes its units out of the
    // working stock.
    const int before0 = Working(0), before3 = Working(3);
    MovementSM& sm = QueueCustomer({0, 3, 3});
    GameObject& body = sm.gameObject();
    ASSERT_EQ(Working(3), before3 - 2);
    ASSERT_TRUE(UntilAtCounter(sm));
    // Held separately to watch the bag's end: the reference tests false once the object is
    // destroyed.
    const Ref<GameObject> bag = sm.shopingBag;
    // The clock starts full when the products are down, so the refusal is due after the level's
    // patience; one second is added as margin.
    ASSERT_TRUE(Until([&] { return sm.isCustomerRefused; }, QueueTopPatience() + 1));
    EXPECT_TRUE(sm.customer.isCustomerRefused);
    EXPECT_FALSE(sm.customerClockTimer->activeSelf());
    EXPECT_TRUE(sm.itemsInCart.empty());
    // A short run of frames lets the destruction of the bag take effect before it is checked.
    Seconds(0.1f);
    EXPECT_FALSE(bag) << "the bag is destroyed";
    EXPECT_EQ(Working(0), before0) << "every unit back on the shelf";
    EXPECT_EQ(Working(3), before3);
    EXPECT_FALSE(UIManager::instance->areItemsAreDropedAtCounter);
    EXPECT_TRUE(sm.angryExpression->activeSelf());
    // About 1.6 s after the refusal, which is past the departure at 1 s but before the queue moves
    // up at 2 s. The next second carries the test over that second point.
    Seconds(1.5f);
    EXPECT_EQ(Economy().totalRP, c.rpAfter);
    EXPECT_EQ(sm.CurrentStateName(), "MovingToOutSideSuperMarket") << "leaves after 1 s";
    Seconds(1);
    EXPECT_TRUE(CustomersManager::Instance->customersInQueue.empty()) << "queue moved up at 2 s";
    ASSERT_TRUE(Until([&] { return !Live(body); }, 60));
    EXPECT_EQ(Served(2), 0);
}

INSTANTIATE_TEST_SUITE_P(Counter, Refusal,
                         ::testing::Values(RefusalCase{"FortyRespectPointsLoseTen", 40, 30},
                                           RefusalCase{"FiveRespectPointsKeepThem", 5, 5}),
                         [](const auto& info) { return info.param.name; });

// The completion flag is set here as well, so it is not what spares the customer. Unlike
// PastTheTutorial, this leaves the game on level index 1 with only one customer served there.
TEST_F(CheckoutFixture, DuringTheTutorialARunOutClockOnlyMarksTheCustomerWhoIsStillServed) {
    Economy().levelNumber = 1;
    Economy().isTutorialCompleted = true;
    CustomerJsonData::Instance->levelWiseCustomersDataList[0].totalServedCustomers = 4;
    CustomerJsonData::Instance->levelWiseCustomersDataList[1].totalServedCustomers = 1;
    MovementSM& sm = QueueCustomer({0});
    ASSERT_TRUE(UntilAtCounter(sm));
    ASSERT_TRUE(Until([&] { return sm.isCustomerRefused; }, QueueTopPatience() + 1));
    // Longer than the 2 s after which a refused customer past the tutorial has left the queue, so
    // a customer still idle here was really kept.
    Seconds(3);
    EXPECT_EQ(sm.itemsInCart.size(), 1u) << "the products stay on the counter";
    EXPECT_EQ(sm.CurrentStateName(), "Idle") << "still waiting at the counter";
    ScanAll(sm);
    ASSERT_TRUE(Until([&] { return sm.customer.isCustomerServed; }, 10));
    // One customer was counted beforehand, so this one makes two in spite of the expired clock.
    EXPECT_EQ(Served(1), 2);
}

TEST_F(CheckoutFixture, ScanningStartedJustBeforeTheClockEndsKeepsTheCustomerWaiting) {
    PastTheTutorial(2);
    MovementSM& sm = QueueCustomer({0, 1});
    ASSERT_TRUE(UntilAtCounter(sm));
    ASSERT_TRUE(Until([&] { return sm.timeRemaining < 0.5f; }, QueueTopPatience()));
    // Set by hand with less than half a second left and without scanning anything, so the flag
    // alone has to prevent the refusal. The 2 s that follow run well past the end of the clock.
    sm.hasScanningStarted = true;
    Seconds(2);
    EXPECT_FALSE(sm.isCustomerRefused);
    EXPECT_FALSE(sm.customerClockTimer->activeSelf()) << "only the clock goes";
    EXPECT_EQ(sm.itemsInCart.size(), 2u);
}

TEST_F(CheckoutFixture, WithThreePlacesAFourthCustomerWaitsAndTakesTheLastPlaceAfterADeparture) {
    PastTheTutorial(2);
    CustomersManager& manager = *CustomersManager::Instance;
    // Shortened before anyone is queued, because QueueCustomer sends each customer to the place
    // that is last at that time.
    manager.cutomers_Queue.resize(3);
    std::vector<MovementSM*> queued;
    for (int i = 0; i < 4; ++i) {
        // The loop index doubles as the item id, so the four customers hold items 0 to 3.
        queued.push_back(&QueueCustomer({i}));
        Seconds(0.1f);
    }
    // Three places are taken, and the index stops there. The fourth customer goes on the waiting
    // list and does not raise it to 4.
    EXPECT_EQ(manager.queueIndex, 3);
    ASSERT_EQ(manager.readyToMoveIntoQueueList.size(), 1u);
    EXPECT_EQ(manager.readyToMoveIntoQueueList[0].get(), &queued[3]->gameObject());
    // Lets at least one check of the waiting list pass while the queue is full; it must not let
    // anybody in.
    Seconds(manager.kPendingCheckSeconds + 0.5f);
    EXPECT_EQ(manager.readyToMoveIntoQueueList.size(), 1u) << "no place yet";

    ASSERT_TRUE(UntilAtCounter(*queued[0]));
    EXPECT_TRUE(queued[1]->Expression_Unsatisfactory->activeSelf()) << "behind the head";
    ScanAll(*queued[0]);
    // The departure and the refill are awaited separately: first the queue shrinks to two, then
    // the next periodic check, at most one period later, admits the waiting customer.
    ASSERT_TRUE(Until([&] { return manager.customersInQueue.size() == 2; }, 15));
    ASSERT_TRUE(Until([&] { return manager.readyToMoveIntoQueueList.empty(); },
                      manager.kPendingCheckSeconds + 0.5f));
    Seconds(0.5f);
    EXPECT_EQ(manager.queueIndex, 3);
    ASSERT_EQ(manager.customersInQueue.size(), 3u);
    EXPECT_EQ(manager.customersInQueue[2].get(), &queued[3]->gameObject());
    // Everyone moves up by one: customer 1 goes to place 0, customer 2 to place 1, and the
    // newcomer, customer 3, takes place 2.
    EXPECT_EQ(queued[3]->npc_Path.back(), manager.cutomers_Queue[2]) << "the last place";
    EXPECT_EQ(queued[1]->npc_Path.back(), manager.cutomers_Queue[0]) << "moved up to the head";
    EXPECT_EQ(queued[2]->npc_Path.back(), manager.cutomers_Queue[1]);
    EXPECT_TRUE(UntilAtCounter(*queued[1])) << "the new head hands over";
}

TEST_F(CheckoutFixture, ServingTheQuotaCompletesTheLevelAndItsTapMovesToTheNext) {
    MovementSM& sm = QueueTheLevelsLastCustomer();
    ASSERT_TRUE(UntilAtCounter(sm));
    ScanAll(sm);
    ASSERT_TRUE(Until([&] { return sm.customer.isCustomerServed; }, 10));
    UIManager& ui = *UIManager::instance;
    EXPECT_TRUE(ui.isLevelUp);
    ASSERT_TRUE(ui.Panel(UIManager::Panels::LevelCompletePanel)->activeSelf());
    // Exactly one badge may be lit, the one at the index of the level just completed.
    for (std::size_t i = 0; i < ui.levelUpTextIcon.size(); ++i)
        EXPECT_EQ(ui.levelUpTextIcon[i]->activeSelf(), i == 2) << "badge " << i;

    ui.TapToContinueAtLevelUp();
    Seconds(0.5f);
    // The index goes from 2 to 3, and the events name both levels one higher: 3 completed, 4
    // started.
    EXPECT_EQ(Economy().levelNumber, 3);
    EXPECT_TRUE(CustomersManager::Instance->poolCustomers.empty()) << "customers cleared";
    EXPECT_EQ(Reported("GP_Lvl_3_Completed"), 1);
    EXPECT_EQ(Reported("GP_Lvl_4_Started"), 1);
    EXPECT_TRUE(ui.UnlockShelfPanel->activeSelf());
}

// Carts bought as the level's last customer is served drop in after the level is complete: the
// next level's customers are still the shelf screen's to send, once the level-up is tapped.
TEST_F(CheckoutFixture, CartsDroppingInAcrossALevelUpLeaveTheNextLevelToTheShelfScreen) {
    MovementSM& sm = QueueTheLevelsLastCustomer();
    ASSERT_TRUE(UntilAtCounter(sm));
    ScanAll(sm);
    UIManager& ui = *UIManager::instance;
    ASSERT_TRUE(Until([&] { return ui.isLevelUp; }, 10));
    // Bought only once the level-up is showing, so the drop-in is bound to end after the level was
    // completed.
    CartsManager::Instance->BuyCarts({0});
    ASSERT_TRUE(Until([] { return !CutSceneManager::Instance->isCutScenePlaying; }, 6));
    EXPECT_TRUE(ui.isLevelUp) << "the drop-in's end leaves the level-up to the shelf screen";

    ui.TapToContinueAtLevelUp();
    Seconds(0.5f);
    // The step that has to bring the customers: the pool is expected to fill only after the tap
    // and the opening of this screen.
    ui.OpenShelfScreen();
    CustomersManager& generation = *CustomersManager::Instance;
    EXPECT_TRUE(Until([&] { return !generation.poolCustomers.empty(); }, 10))
        << "the new level's first customer comes";
}

TEST_F(CheckoutFixture, ClearingTheStoreGivesEveryUnitTheCustomersHoldBackToTheShelf) {
    PastTheTutorial(2);
    // Stock starts equal in both lists, so these values also serve for the check of the persisted
    // stock below.
    const int before1 = Working(1), before2 = Working(2);
    MovementSM& first = QueueCustomer({1, 2});
    QueueCustomer({2, 2, 1});
    ASSERT_TRUE(UntilAtCounter(first)) << "one on the counter, one in its cart";
    // Item 1 is held once by each customer. Item 2 is held three times, once by the first and
    // twice by the second.
    ASSERT_EQ(Working(1), before1 - 2);
    // Called while one customer's products lie on the counter and the other's are still in the
    // cart, so units have to come back from both places.
    CustomersManager::Instance->ClearAllCustomers();
    EXPECT_EQ(Working(1), before1);
    EXPECT_EQ(Working(2), before2);
    EXPECT_EQ(Persisted(1), before1) << "the saved stock was never touched";
    Seconds(0.1f);
    EXPECT_TRUE(CustomersManager::Instance->poolCustomers.empty());
    EXPECT_EQ(UIManager::instance->queueCurrentIndexText->text, "0");
}

}  // namespace
}  // namespace sup
