#pragma once
// Each of the first level's guided purchases (the first shelf, the first order, the first cart)
// is saved by its owner before the economy record's tutorial marker records the step, and the
// marker of the order and the cart only after their cutscenes. A kill in between leaves the
// marker behind what the saves hold, and the restart would ask for the purchase again: the first
// shelf cannot be bought twice, so the tutorial would never go on, and an order or a cart would
// be paid for twice. Run once every owner has loaded, this raises the marker past each step
// whose purchase is saved, and saves it.

#include <vector>

#include "save/Carts.h"
#include "save/GameEconomyData.h"
#include "save/ShelvesData.h"

namespace sup {

// The marker the saves call for: `economy`'s, raised past the purchases `shelves` and `carts`
// hold beyond their first-run records. Unchanged once the tutorial is complete.
int CaughtUpTutorialMarker(const GameEconomyData& economy, const std::vector<ShelvesData>& shelves,
                           const std::vector<ShelvesData>& firstRunShelves,
                           const std::vector<Carts>& carts, const std::vector<Carts>& firstRunCarts);

// Applies CaughtUpTutorialMarker to the loaded owners and saves the economy when it changed.
void CatchUpTutorialMarker();

}  // namespace sup
