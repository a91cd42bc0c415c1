#pragma once
// The shipped store with the managers customers talk to and customers made by hand: a walking
// agent, an animator with the four walking parameters, carts with product slots, emoji and the
// cart-wait bubble (and, when asked, the out-of-stock bubble), and a route of the cart point and shelf standing points.

#include <string>
#include <vector>

#include "common/Analytics.h"
#include "customers/CustomersManager.h"
#include "customers/MovementSM.h"
#include "customers/RigControl.h"
#include "save/CartsManager.h"
#include "scenes/store/StoreFixture.h"

namespace sup::test {

struct CustomerSetup {
    int type = 1;
    std::vector<int> shelves = {0};  // shelf ids, one entry of the list each
    std::vector<std::vector<int>> items = {{0}};
    int slots = 4;  // product slots in the cart
    int bubbleSlots = 0;  // slots of the out-of-stock bubble; none without
};

class CustomerScene : public StoreFixture {
  protected:
    void SetUp() override;

    // A customer at the first spawn point with its route filled, not yet sent off.
    MovementSM& AddCustomer(const CustomerSetup& setup = {});
    // Free carts of each type 1 to 5.
    void SetFreeCarts(std::vector<int> freeByType);
    // The product template the shelves' items are made from.
    static constexpr const char* kProductTemplate = "test product";

    CustomersManager* customers = nullptr;
    CartsManager* carts = nullptr;
    GameObject* managers = nullptr;
};

bool Bool(const MovementSM& sm, std::string_view parameter);

// The analytics reporter as a list of the events it was given.
class EventLog : public Component, public Analytics {
  public:
    void InitializeFireBase() override {}
    void ReportEvent(std::string_view eventString) override { events.emplace_back(eventString); }
    std::vector<std::string> events;
};

}  // namespace sup::test
