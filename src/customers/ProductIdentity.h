#pragma once
// Which shelf and item a product copy in play is, as its drag component says.

#include "platform/core/GameObject.h"

namespace sup {

// False, ids untouched, for an object without a drag component.
bool ProductIds(const GameObject& product, int& shelfId, int& itemId);

}  // namespace sup
