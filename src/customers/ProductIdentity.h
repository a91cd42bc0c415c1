#pragma once
// Which shelf and item a product copy in play is, read from its drag component.

#include "platform/core/GameObject.h"

namespace sup {

// False, ids untouched, for an object that is not a product copy.
bool ProductIds(const GameObject& product, int& shelfId, int& itemId);

}  // namespace sup
