#pragma once
// Builds the store of a layout into a world: the building, shelves, counter, laptop, cart row
// and cleaner as named, tagged objects with colliders and looks; the points people walk to as
// empty objects named after their arrays ("queuePositions[0]", "shelfStandingPoints[3][1]");
// the virtual cameras, all at priority 0. Everything hangs under one root object "Store" at
// the origin, so a point's local position and rotation are also its world ones.

#include "content/GameContent.h"
#include "scenes/store/StoreLayout.h"
#include "scenes/store/StoreObjects.h"

namespace sup {

class World;

StoreObjects BuildStore(World& world, const StoreLayout& layout, const GameContent& content);

}  // namespace sup
