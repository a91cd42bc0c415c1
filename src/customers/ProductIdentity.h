#pragma once
// Which shelf and item a product copy in play is: the catalogue template it was made from.

#include "platform/core/GameObject.h"

namespace sup {

// False, ids untouched, for an object that is no copy of a catalogue product.
bool ProductIds(const GameObject& product, int& shelfId, int& itemId);

}  // namespace sup
