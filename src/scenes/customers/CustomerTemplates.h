#pragma once
// The customer templates of the gameplay scene: a rigged person with its walking agent,
// animation, carrying pose and shopper, the five cart models it may push with their product
// slots, the mood emoji and the cart-wait bubble, and a kinematic capsule the agent carries. One template per body colour of the layout.

#include <string>
#include <vector>

#include "content/CartCatalogue.h"
#include "platform/core/World.h"
#include "scenes/store/StoreLayout.h"

namespace sup {

// Where customers' bodies sit: the door's trigger and the player's sight see them and the
// player's capsule is blocked by them, but they push no product, cart or other customer.
inline constexpr int kCustomerLayer = 10;

// Registers the templates and returns their names, template 0 first.
std::vector<std::string> RegisterCustomerTemplates(World& world, const StoreLayout& layout,
                                                   const CartCatalogue& carts);

}  // namespace sup
