// A customer that finds products out of stock, in the whole game: it waits at a waiting point
// with its bubble; the player orders and pays for the products in the marketplace; after the
// selling prices the customer goes back, picks them and queues for the counter.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "checkout/FirstPersonController.h"
#include "platform/core/Transform.h"
#include "save/CartsManager.h"
#include "scenes/CheckoutFixture.h"

namespace sup {
namespace {

// Sends one hand-made customer to shelf 0 in the running game, so that a test decides exactly
// which products it finds missing. Call SetOutOfStock before SendShopper: the customer starts
// walking as soon as it is made.
class RestockTest : public test::CheckoutFixture {
  protected:
    void SetOutOfStock(int item) {
        ShelvesJsonData& shelves = *ShelvesJsonData::Instance;
        // Shelf 0 has its quantities in two lists. Both go to 0, since clearing just one would
        // leave them disagreeing about the product.
        for (std::vector<ShelvesData>* list : {&shelves.shelvesDataList, &shelves.shelvesDataListHolder})
            (*list)[0].items.availableQuantity[static_cast<std::size_t>(item)] = 0;
    }
    // A customer with its cart sent to shelf 0 for products 0, 1 and 2.
    MovementSM& SendShopper() {
        CustomersManager& manager = *CustomersManager::Instance;
        const Ref<GameObject> stand = manager.shelvesPoints[0].shelves_Points[0];
        // It starts 1.5 m short of the shelf point along z, so it still has to walk there.
        GameObject* body = host->world().Instantiate(manager.customers[1], stand->transform().position() +
                                                                               Vec3{0, 0, -1.5f});
        // EXPECT and not ASSERT: gtest's fatal checks compile only in functions that return void,
        // and this one returns a reference.
        EXPECT_NE(body, nullptr);
        body->SetActive(true);
        MovementSM& sm = *body->GetComponent<MovementSM>();
        sm.customer.customerType = 1;
        sm.customer.isCustomerAvailable = false;
        // The fetching of a cart is skipped, so its results are set by hand: the flag, the cart
        // taken from the manager and the model shown.
        sm.isCartPickedUp = true;
        CartsManager::Instance->UseCart(1);
        sm.carts[0]->SetActive(true);
        ShelvesToVisit shelf;
        shelf.shelfIndex = 0;
        // The two lists run in parallel: entry i of the quantities belongs to entry i of the
        // products. One unit of each of three products makes 3 to pick in all.
        shelf.itemToBuyIndex = {0, 1, 2};
        shelf.quantityToBuyOfEachItem = {1, 1, 1};
        shelf.shelfPoint = stand;
        shelf.animationPoint = manager.shelvesAnimationPoints[0].shelves_Animation_Point[0];
        sm.customer.shelvesToVisit = {shelf};
        sm.npc_Path = {stand};
        // The index starts before the first point, as the path's one point has index 0.
        sm.nextTargetPositionIndex = -1;
        manager.poolCustomers.emplace_back(body);
        // Comes last: the cart, the shelf to visit and the path must be in place before the state
        // machine starts.
        sm.GoToShelvesState();
        return sm;
    }
    std::string Name(int item) const {
        return ShelvesJsonData::Instance->shelvesDataList[0].items.itemName[static_cast<std::size_t>(item)];
    }
};

// The customer wants products 0, 1 and 2 and finds just 0, so it waits with 1 picked. The order
// brings one unit each of 1 and 2, and it ends with 3.
TEST_F(RestockTest, AWaitingCustomerGoesBackForTheOrderedProductsAndQueues) {
    PastTheTutorial();
    SetOutOfStock(1);
    SetOutOfStock(2);
    MovementSM& sm = SendShopper();
    ASSERT_TRUE(Until([&] { return sm.outOfStockTimerIsRunning; }, 60)) << "it waits";
    EXPECT_EQ(sm.totalPickedItemsCount, 1);
    // Kept now, because the check after the customer has left must look for the point it had while
    // waiting.
    const int point = sm.customerNearestWaitingPoint;
    ASSERT_GE(point, 0);
    EXPECT_TRUE(sm.outOfStockItemsHud->activeSelf());
    // The bubble names the missing products in the order of the shopping list, skipping product 0,
    // which was picked.
    EXPECT_EQ(sm.outOfStockItemsNameText[0], Name(1));
    EXPECT_EQ(sm.outOfStockItemsNameText[1], Name(2));

    UIManager& ui = *UIManager::instance;
    ui.OpenMarketPlace();
    Seconds(1);
    ui.ShelfClicked(0);
    // The id is the shelf, then the product: "0_1" is product 1 of shelf 0.
    ui.ItemClicked("0_1");
    ui.ItemClicked("0_2");
    ui.MoveToCart(0);
    Seconds(0.1f);
    ui.CartPayment();
    ASSERT_TRUE(Until([&] { return ui.sellingScreenPanel->activeSelf(); }, 60))
        << "the stocking ends in the selling prices";
    // The products are stocked by now, but the customer is released only once the selling prices
    // are left with TapToContinue.
    EXPECT_TRUE(sm.outOfStockTimerIsRunning) << "the customer still waits meanwhile";
    ui.TapToContinue();
    Seconds(0.1f);
    EXPECT_EQ(sm.CurrentStateName(), "MovingToPartiallyVisitedShelves");
    const auto& free = CustomersManager::Instance->availableWatingPointsIndexes;
    EXPECT_NE(std::find(free.begin(), free.end(), point), free.end()) << "its point is free again";

    ASSERT_TRUE(UntilAtCounter(sm)) << "it picks them and queues to the counter";
    EXPECT_EQ(sm.totalPickedItemsCount, 3);
    EXPECT_EQ(sm.itemsInCart.size(), 3u);
    EXPECT_TRUE(sm.isAllShelvesVisitedCompletely());
    EXPECT_TRUE(sm.customer.shelvesToVisit[0].unPickedItemsIndexes.empty());
    // Picking and scanning take from different counts. The order raises both to 1; picking lowers
    // the working one to 0, while the saved one stays at 1 because nothing has been scanned yet.
    EXPECT_EQ(Working(1), 0) << "the one unit bought is in the cart";
    EXPECT_EQ(Persisted(1), 1) << "and leaves the saved stock when scanned";
}

// The customer's body in the player's sight: standing a little way back along the path it came
// by and facing it, the player gets the hand button that opens its missing-items panel.
TEST_F(RestockTest, ThePlayerLookingAtTheWaitingCustomerWithinReachGetsTheHandButton) {
    PastTheTutorial();
    SetOutOfStock(1);
    MovementSM& sm = SendShopper();
    // One position is noted at each poll of the condition, so the list ends where the customer
    // stopped.
    std::vector<Vec3> walked;
    ASSERT_TRUE(Until(
        [&] {
            walked.push_back(sm.transform().position());
            return sm.outOfStockTimerIsRunning;
        },
        60))
        << "it waits";
    const Vec3 customer = sm.transform().position();
    // Searching from the end finds the last place on the path still more than 2 m away, so the
    // player stands near the customer on ground that was walked. Searching from the start would
    // give the spawn point, perhaps out of reach.
    const auto back = std::find_if(walked.rbegin(), walked.rend(),
                                   [&](Vec3 p) { return Distance(p, customer) > 2; });
    ASSERT_NE(back, walked.rend()) << "it walked more than 2 m to its waiting point";
    UIManager& ui = *UIManager::instance;
    GameManager& gm = *GameManager::instance;
    ASSERT_FALSE(gm.isPlayerAtCounter);
    EXPECT_FALSE(ui.gamePlay.handIntractionButton->activeSelf()) << "nobody in sight yet";

    Transform& player = gm.firstPersonController->transform();
    // Only x and z come from the path; the player keeps its own height.
    const Vec3 stand{back->x, player.position().y, back->z};
    // With y at 0 the player looks level and turns only about the vertical axis.
    const Vec3 toward{customer.x - stand.x, 0, customer.z - stand.z};
    player.SetPositionAndRotation(stand, Quat::LookRotation(toward));
    Seconds(0.5f);
    // Checks the chosen place itself, so that a missing button cannot be put down to distance.
    EXPECT_LT(Distance(player.position(), customer), FirstPersonController::kCustomerReach);
    EXPECT_TRUE(ui.gamePlay.handIntractionButton->activeSelf()) << "the sight ray finds its body";
    EXPECT_EQ(gm.currentCustomerWaitingForMissingItems.get(), &sm);
}

}  // namespace
}  // namespace sup
