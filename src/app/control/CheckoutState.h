#pragma once
// The checkout's part of the protocol state: the scan counters, the payment still counting up
// on the HUD, the customer at the counter and the products lying there.

#include <nlohmann/json.hpp>

namespace sup {

class World;

nlohmann::ordered_json CheckoutState(World& world);

}  // namespace sup
