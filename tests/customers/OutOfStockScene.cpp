/*
 * Builds a stocked store on top of CustomerScene and moves customers through the out-of-stock
 * flow. SetUp adds the managers and fills their data, and the other methods rely on that data. A
 * test usually sets stock first, then runs ShopFirstPass, ReachWaitingPoint and SignalRestocked in
 * that order. Stock changes go to shelvesDataListHolder, and customers are reached through the
 * game manager's movementSMList.
 */
#include "customers/OutOfStockScene.h"

#include <algorithm>
#include <string>

#include "boot/ItemsManager.h"
#include "common/Analytics.h"
#include "platform/scene/NavigationAgent.h"
#include "support/Steps.h"

namespace sup::test {

void OutOfStockScene::SetUp() {
    CustomerScene::SetUp();
    world.BeginBatch();
    economy = &managers->AddComponent<GameEconomy>();
    shelves = &managers->AddComponent<ShelvesJsonData>();
    counters = &managers->AddComponent<CustomerJsonData>();
    game = &managers->AddComponent<GameManager>();
    events = &managers->AddComponent<EventLog>();
    player = &world.CreateObject("player");
    player->transform().SetPosition(store.playerStartPosition->transform().position() +
                                    Vec3{0, 1.6f, 0});
    game->player = player;
    world.EndBatch();
    Analytics::current = *events;
    economy->gameEconomyData.levelNumber = 2;
    economy->gameEconomyData.isTutorialCompleted = true;
    // Has to come before SetServedOnLevel1, which writes to element 1 of this list.
    counters->levelWiseCustomersDataList.assign(13, LevelWiseCustomersData{});
    SetServedOnLevel1(3);
    auto& items = *ItemsManager::Instance;
    for (std::size_t s = 0; s < store.shelves.size(); ++s) {
        ShelvesData shelf;
        for (int i = 0; i < kProductsPerShelf; ++i) {
            shelf.items.itemName.push_back("Product " + std::to_string(s) + "." + std::to_string(i));
            shelf.items.itemPrice.push_back(10);
            shelf.items.availableQuantity.push_back(kStartStock);
            // The red part repeats every five products: product 4 gets 0.8 and product 5 is back
            // at 0.
            items.items[s].itemIconModel.push_back({"product:can", Color{0.2f * float(i % 5), 0.5f, 0.3f, 1}});
        }
        // Both lists start with equal copies; SetStock later changes only the holder's, so this
        // one keeps kStartStock.
        shelves->shelvesDataList.push_back(shelf);
        shelves->shelvesDataListHolder.push_back(shelf);
    }
}

void OutOfStockScene::SetStock(int shelf, int item, int units) {
    shelves->shelvesDataListHolder[static_cast<std::size_t>(shelf)]
        .items.availableQuantity[static_cast<std::size_t>(item)] = units;
}

void OutOfStockScene::SetServedOnLevel1(int served) {
    counters->levelWiseCustomersDataList[1].totalServedCustomers = served;
}

MovementSM& OutOfStockScene::ShopFirstPass(const CustomerSetup& setup) {
    MovementSM& sm = AddCustomer(setup);
    sm.naveMeshAgent->Warp(sm.customer.shelvesToVisit[0].shelfPoint->transform().position());
    sm.isCartPickedUp = true;
    // Types count from 1 and carts from 0, so a type 2 customer shows carts[1].
    sm.carts[static_cast<std::size_t>(setup.type - 1)]->SetActive(true);
    sm.nextTargetPositionIndex = 1;
    sm.PickUpItemsInCart();
    const auto shelvesCount = static_cast<int>(sm.customer.shelvesToVisit.size());
    // The index equals the shelf count once the last shelf is done, 2 for two shelves. EXPECT is
    // used because ASSERT cannot return from a function with a result; after a timeout the
    // customer is still returned.
    EXPECT_TRUE(RunUntil([&] { return sm.currentShelfIndex == shelvesCount; }, 60))
        << "the first pass ends";
    return sm;
}

bool OutOfStockScene::ReachWaitingPoint(MovementSM& sm, float maxSeconds) {
    return RunUntil([&] { return sm.outOfStockTimerIsRunning; }, maxSeconds);
}

void OutOfStockScene::SignalRestocked(const std::vector<int>& restockedShelves) {
    for (const Ref<MovementSM>& entry : game->movementSMList) {
        MovementSM* customer = entry.get();
        if (!customer) continue;
        for (ShelvesToVisit& shelf : customer->customer.shelvesToVisit) {
            // Matches on the shelf id alone, so an entry the customer has already completed is
            // marked too. A customer with no matching entry keeps its countdown and panel flag.
            if (std::find(restockedShelves.begin(), restockedShelves.end(), shelf.shelfIndex) ==
                restockedShelves.end())
                continue;
            customer->isMissingItemsPanelOpened = false;
            customer->outOfStockTimerIsRunning = false;
            shelf.hasCustomerReceivedInventorySignal = true;
        }
    }
    StepFrames(world, 1);
    // Copied after the frame has run, so changes to movementSMList during the calls below cannot
    // invalidate this loop.
    const std::vector<Ref<MovementSM>> listed = game->movementSMList;
    for (const Ref<MovementSM>& entry : listed)
        if (MovementSM* customer = entry.get();
            customer && customer->customerIsVisitingPartiallyVisitedShelves &&
            !customer->hasCustomerGoneToCounterQueue)
            customer->GoToShelvesWhoReceiveSignals();
}

}  // namespace sup::test
