#pragma once
// Reads and checks data/carts.json: five cart types, numbered 1 to 5 in order.

#include "platform/storage/Json.h"
#include "content/CartCatalogue.h"
#include "content/ContentReader.h"

namespace sup {

CartCatalogue ReadCarts(const Json& root, ContentReader& in);

}  // namespace sup
