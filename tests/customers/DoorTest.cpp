// The store door reports every customer that passes it unless served or refused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Analytics.h"
#include "customers/CustomerScene.h"

namespace sup {
namespace {

// One row of the table: the two marks a customer may carry at the door, and whether its contacts
// are then expected in the log.
struct DoorCase {
    std::string name;
    bool served;
    bool refused;
    bool reported;
};

class DoorTest : public test::CustomerScene, public ::testing::WithParamInterface<DoorCase> {};

// Two door contacts surround one with a cart point. A reported customer must give exactly two
// events: one would mean that repeats are swallowed, three that other objects count as the door.
TEST_P(DoorTest, EachContactWithTheDoorReportsACustomerStillShopping) {
    world.BeginBatch();
    auto& log = managers->AddComponent<test::EventLog>();
    world.EndBatch();
    // Reports go through this shared pointer, so the log is put in place before the first contact.
    Analytics::current = log;
    MovementSM& sm = AddCustomer();
    sm.customer.isCustomerServed = GetParam().served;
    sm.customer.isCustomerRefused = GetParam().refused;
    sm.OnTriggerEnter(*store.door);
    sm.OnTriggerEnter(*store.cartRow.cartPoints[0]);  // not the door
    sm.OnTriggerEnter(*store.door);
    const std::vector<std::string> expected =
        GetParam().reported ? std::vector<std::string>(2, "Lvl_1_C_Enter_SupMKT")
                            : std::vector<std::string>{};
    EXPECT_EQ(log.events, expected);
}

INSTANTIATE_TEST_SUITE_P(Customers, DoorTest,
                         ::testing::Values(DoorCase{"Shopping", false, false, true},
                                           DoorCase{"Served", true, false, false},
                                           DoorCase{"Refused", false, true, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace sup
