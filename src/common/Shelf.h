#pragma once
// Marks the floor zone in front of a shelf: standing on it puts the player at shelf shelfId.
// Lives in sup::store because sup::Shelf is the catalogue's shelf record.

#include "platform/core/Component.h"

namespace sup::store {

class Shelf : public Component {
  public:
    int shelfId = 0;
};

}  // namespace sup::store
