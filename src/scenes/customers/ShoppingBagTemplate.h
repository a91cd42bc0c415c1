#pragma once
// The shopping bag a customer gets at the counter: a soft bag with one shape key that closes it.

#include <string>

#include "platform/core/World.h"

namespace sup {

// Registers the template and returns its name.
std::string RegisterShoppingBagTemplate(World& world);

}  // namespace sup
