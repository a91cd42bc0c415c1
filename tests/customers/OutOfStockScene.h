#pragma once
// Customers past the tutorial in a store whose stock the test sets: the managers the out-of-stock
// wait reads (economy, shelves, served counts, the game manager with the player), every shelf
// with eight products, and the restocking signal as the marketplace gives it.

#include <vector>

#include "checkout/GameManager.h"
#include "customers/CustomerScene.h"
#include "save/CustomerJsonData.h"
#include "save/GameEconomy.h"
#include "save/ShelvesJsonData.h"

namespace sup::test {

class OutOfStockScene : public CustomerScene {
  protected:
    static constexpr int kProductsPerShelf = 8;
    static constexpr int kStartStock = 5;

    void SetUp() override;

    void SetStock(int shelf, int item, int units);
    // Served customers on level index 1: above 1 is past the tutorial, where the countdown runs.
    void SetServedOnLevel1(int served);
    // The customer stands at its first shelf with its cart, picks there and walks on to the rest;
    // returns once its first pass is over (it walks to a waiting point, queues or leaves).
    MovementSM& ShopFirstPass(const CustomerSetup& setup);
    // Runs until the customer stands at its waiting point with its countdown running.
    bool ReachWaitingPoint(MovementSM& sm, float maxSeconds = 30);
    // After a paid order was placed: every listed customer hears of the restocked shelves (its
    // entries marked, countdown stopped, panel closed), and a frame later those still visiting
    // incomplete shelves and not queued get the signal.
    void SignalRestocked(const std::vector<int>& restockedShelves);

    GameEconomy* economy = nullptr;
    ShelvesJsonData* shelves = nullptr;
    CustomerJsonData* counters = nullptr;
    GameManager* game = nullptr;
    GameObject* player = nullptr;
    EventLog* events = nullptr;
};

}  // namespace sup::test
