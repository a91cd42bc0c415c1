/*
 * Runs the complete game without a display and gives tests direct control over the counter. SetUp
 * boots to the store scene and then fills stock and carts, which needs the managers to exist
 * already. A test next picks the level, queues a customer that already holds its products, steps
 * frames until the products lie on the counter, and plays the scanner by hand. Stock, money and
 * counters are written straight into the managers' singletons, so these helpers and the running
 * game share one state.
 */
#include "scenes/CheckoutFixture.h"

#include "boot/ItemsManager.h"
#include "customers/ProductIdentity.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "save/CartsManager.h"
#include "support/HeadlessGame.h"
#include "support/Steps.h"

namespace sup::test {

namespace {
constexpr int kCounterShelf = 0;
// Has to cover the whole boot: SetUp expects scene 1 to be active once this time has passed.
constexpr float kBootSeconds = 4.5f;
constexpr int kStock = 10;
}  // namespace

void CheckoutFixture::SetUp() {
    std::string error;
    host = StartHeadlessGame("superette-checkout", SUPERETTE_CONTENT, data, error);
    // A fatal failure here ends SetUp, and the test body is then skipped instead of running
    // without a host.
    ASSERT_TRUE(host) << error;
    Seconds(kBootSeconds);
    ASSERT_EQ(host->world().sceneIndex(), 1);
    Seconds(1.5f);  // the first refresh of the HUD
    StockTheStore();
}

// Shelf 0 bought and full, four carts of type 1 and two of type 3 owned and free.
void CheckoutFixture::StockTheStore() {
    ShelvesJsonData& shelves = *ShelvesJsonData::Instance;
    // Both lists get the same quantities, so Working and Persisted start out equal and a test can
    // compare one with the other.
    for (std::vector<ShelvesData>* list : {&shelves.shelvesDataList, &shelves.shelvesDataListHolder}) {
        ShelvesData& shelf = (*list)[kCounterShelf];
        shelf.lockedStatus = false;
        shelf.isItemsAreAddedInShelf = true;
        for (int& quantity : shelf.items.availableQuantity) quantity = kStock;
    }
    CartsManager& carts = *CartsManager::Instance;
    // Cart types count from 1 and the lists from 0, so type 3 is stored at index 2.
    for (std::vector<Carts>* list : {&carts.cartsList, &carts.orignalCopyList})
        for (const auto& [type, owned] : {std::pair{1, 4}, std::pair{3, 2}}) {
            (*list)[static_cast<std::size_t>(type - 1)].maxAvailableCarts = owned;
            (*list)[static_cast<std::size_t>(type - 1)].availableCarts = owned;
        }
}

void CheckoutFixture::TearDown() {
    // The host goes first, so the game is no longer running on the folder when it is deleted.
    host.reset();
    std::filesystem::remove_all(data);
}

void CheckoutFixture::Seconds(float s) {
    StepSeconds([this](float dt) { host->Frame(dt); }, s);
}

bool CheckoutFixture::Until(const std::function<bool()>& done, float maxSeconds) {
    // The result tells whether the condition was met in time. Callers have to check it, since a
    // timeout is not a failure by itself.
    return StepUntil([this](float dt) { host->Frame(dt); }, done, maxSeconds);
}

void CheckoutFixture::PastTheTutorial(int level) {
    GameEconomyData& economy = Economy();
    economy.levelNumber = level;
    economy.isTutorialCompleted = true;
    CustomerJsonData& counters = *CustomerJsonData::Instance;
    counters.levelWiseCustomersDataList[0].totalServedCustomers = 4;
    counters.levelWiseCustomersDataList[1].totalServedCustomers = 2;
    // The level was assigned straight into the economy data, so the UI is told by hand.
    UIManager::instance->UpdateLevelUpText();
}

MovementSM& CheckoutFixture::QueueCustomer(const std::vector<int>& itemIds, int type,
                                           bool takeStock) {
    World& world = host->world();
    CustomersManager& manager = *CustomersManager::Instance;
    // The last place of the queue as it stands now. A test that shortens the queue has to do so
    // before calling this.
    const Ref<GameObject>& near = manager.cutomers_Queue.back();
    GameObject* body = world.Instantiate(manager.customers[1], near->transform().position() +
                                                                   Vec3{1.5f, 0, -1.5f});
    // An EXPECT, because a fatal assertion cannot be used in a function that returns a value.
    EXPECT_NE(body, nullptr);
    body->SetActive(true);
    MovementSM& sm = *body->GetComponent<MovementSM>();
    sm.customer.customerType = type;
    sm.customer.isCustomerAvailable = false;
    sm.isCartPickedUp = true;
    // The walk to the cart row is skipped, so its results are set by hand: one cart of the type is
    // taken out of the free ones and the customer's own cart is shown.
    CartsManager::Instance->UseCart(type);
    sm.carts[static_cast<std::size_t>(type - 1)]->SetActive(true);
    ShelvesJsonData& shelves = *ShelvesJsonData::Instance;
    const ItemsManager& items = *ItemsManager::Instance;
    for (const int id : itemIds) {
        // Runs once per listed id, so {0, 3, 3} takes one unit of item 0 and two of item 3. Only
        // the working stock drops.
        if (takeStock) shelves.UpdateQuantity(kCounterShelf, id);
        GameObject* product = world.Instantiate(
            items.items[kCounterShelf].items[static_cast<std::size_t>(id)], body->transform().position());
        EXPECT_NE(product, nullptr);
        product->SetActive(true);
        product->SetParent(sm.carts[static_cast<std::size_t>(type - 1)].get());
        sm.itemsInCart.emplace_back(product);
        ++sm.totalPickedItemsCount;
    }
    // The path is the single queue place, and the customer's state is complete before
    // GoToQueueHelper sets it off.
    sm.npc_Path = {near};
    sm.nextTargetPositionIndex = 0;
    manager.poolCustomers.emplace_back(body);
    sm.hasCustomerGoneToCounterQueue = true;
    sm.GoToQueueHelper();
    return sm;
}

MovementSM& CheckoutFixture::QueueTheLevelsLastCustomer() {
    PastTheTutorial(2);
    auto& level = CustomerJsonData::Instance->levelWiseCustomersDataList[2];
    // PastTheTutorial fills only the counters of levels 0 and 1, so this one stands, and serving
    // one more customer reaches the quota exactly.
    level.totalServedCustomers = level.numberOfCustomersNeedToServe - 1;
    return QueueCustomer({0});
}

bool CheckoutFixture::UntilAtCounter(MovementSM& sm, float maxSeconds) {
    return Until([&] { return sm.timerIsRunning && !sm.itemsArePlacing; }, maxSeconds);
}

void CheckoutFixture::ScanAll(MovementSM& sm, bool scanned) {
    GameManager& game = *GameManager::instance;
    UIManager& ui = *UIManager::instance;
    game.isScanningStarted = true;
    sm.hasScanningStarted = true;
    const ShelvesJsonData& shelves = *ShelvesJsonData::Instance;
    for (const Ref<GameObject>& product : sm.itemsInCart) {
        int shelf = 0, item = 0;
        // A failure here leaves ScanAll only; the calling test goes on and fails at its next
        // check.
        ASSERT_TRUE(ProductIds(*product, shelf, item));
        const int price = shelves.shelvesDataList[static_cast<std::size_t>(shelf)]
                              .items.itemPrice[static_cast<std::size_t>(item)];
        ++game.totalProductsScanned;
        // A dropped product still counts towards the total, but not as a success.
        if (scanned) ++game.sucessfullyScannedProductsCount;
        ui.UpdateScannedProductsCount();
        // With a price of 10, a scanned product adds 35 and a dropped one takes away 10.
        ui.CashAnimationAtScanTime(scanned ? static_cast<float>(price + 25)
                                           : -static_cast<float>(price));
        // Asked after every product, once the counters include it, so the last product's call sees
        // the full count.
        game.ShouldItemsAreReadyToMoveInCart();
        Seconds(0.1f);
    }
}

int CheckoutFixture::Working(int item) const {
    return ShelvesJsonData::Instance->shelvesDataListHolder[kCounterShelf]
        .items.availableQuantity[static_cast<std::size_t>(item)];
}

int CheckoutFixture::Persisted(int item) const {
    return ShelvesJsonData::Instance->shelvesDataList[kCounterShelf]
        .items.availableQuantity[static_cast<std::size_t>(item)];
}

// The level is an index from 0, while reported event names count from 1: Served(2) goes with
// "Lvl_3".
int CheckoutFixture::Served(int level) const {
    return CustomerJsonData::Instance->levelWiseCustomersDataList[static_cast<std::size_t>(level)]
        .totalServedCustomers;
}

}  // namespace sup::test
