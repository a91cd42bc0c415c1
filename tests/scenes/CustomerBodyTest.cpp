// Customers meet the world through their bodies, in the whole game with real physics and
// navigation: the store door's trigger sees a customer walk in. (The player's sight finding a
// waiting customer is in the restocking tests, which make one wait.)

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/Analytics.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "scenes/CheckoutFixture.h"

namespace sup {
namespace {

class EnterLog : public Component, public Analytics {
  public:
    void InitializeFireBase() override {}
    void ReportEvent(std::string_view event) override { events.emplace_back(event); }
    long Count(const std::string& event) const { return std::count(events.begin(), events.end(), event); }
    std::vector<std::string> events;
};

class CustomerBodyTest : public test::CheckoutFixture {};

TEST_F(CustomerBodyTest, ACustomerWalkingInThroughTheDoorIsReportedOnce) {
    PastTheTutorial();
    World& world = host->world();
    world.BeginBatch();
    GameObject& holder = world.CreateObject("enterLog");
    auto& log = holder.AddComponent<EnterLog>();
    world.EndBatch();
    Analytics::current = log;
    CustomersManager& manager = *CustomersManager::Instance;
    manager.isCustomerGeneratedForTutorial = false;
    const std::size_t before = manager.poolCustomers.size();
    manager.GenerateCustomersOfDifferentTypes(1, Economy().levelNumber);
    ASSERT_EQ(manager.poolCustomers.size(), before + 1);
    const std::string entered = "Lvl_" + std::to_string(Economy().levelNumber + 1) + "_C_Enter_SupMKT";
    EXPECT_EQ(log.Count(entered), 0) << "it starts outside";

    ASSERT_TRUE(Until([&] { return log.Count(entered) > 0; }, 60)) << "the door sees it walk in";
    Seconds(5);
    EXPECT_EQ(log.Count(entered), 1) << "once, however long it takes to pass";
    Analytics::current = {};
}

}  // namespace
}  // namespace sup
