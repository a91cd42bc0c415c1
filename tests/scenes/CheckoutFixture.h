#pragma once
// The whole game in-process at the counter: booted into the store past the tutorial, with
// customers made from the shipped templates and sent straight into the queue holding the
// products of shelf 0, and the scanner's part played by hand (each product counted, paid and
// handed to the basket as the scanner does).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "checkout/GameManager.h"
#include "customers/CustomersManager.h"
#include "customers/MovementSM.h"
#include "platform/core/Log.h"
#include "save/CustomerJsonData.h"
#include "save/GameEconomy.h"
#include "save/ShelvesJsonData.h"
#include "screens/UIManager.h"

namespace sup::test {

class CheckoutFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    void StockTheStore();
    void Seconds(float s);
    bool Until(const std::function<bool()>& done, float maxSeconds);

    // Past the tutorial on the level index: served(0) and served(1) above 1, the tutorial done.
    void PastTheTutorial(int level = 2);
    // A customer of the type holding one unit of each item id of shelf 0 (taken from the
    // working stock when takeStock, as picking does past the tutorial), sent to the queue from
    // beside it.
    MovementSM& QueueCustomer(const std::vector<int>& itemIds, int type = 1, bool takeStock = true);
    // Past the tutorial on level index 2 with all but one of its quota served: that level's
    // last customer, holding item 0, sent to the queue.
    MovementSM& QueueTheLevelsLastCustomer();
    // Ticks until the customer's products are on the counter and its countdown runs.
    bool UntilAtCounter(MovementSM& sm, float maxSeconds = 60);
    // The scanner's part for every product of the customer at the counter: the first touch,
    // then each product scanned (or dropped unscanned) and into the basket.
    void ScanAll(MovementSM& sm, bool scanned = true);

    int Working(int item) const;
    int Persisted(int item) const;
    int Served(int level) const;
    GameEconomyData& Economy() const { return GameEconomy::Instance->gameEconomyData; }

    std::filesystem::path data;
    ScopedLogCapture logs;
    std::unique_ptr<GameHost> host;
};

}  // namespace sup::test
