#pragma once
// The builders of the parts of the store, each filling its share of StoreObjects.

#include "content/GameContent.h"
#include "scenes/store/StoreLayout.h"
#include "scenes/store/StoreObjects.h"
#include "scenes/store/StorePieces.h"

namespace sup::store_sections {

void BuildShelves(StorePieces& pieces, const StoreLayout& layout, const Catalogue& catalogue,
                  StoreObjects& out);
void BuildCounter(StorePieces& pieces, const CounterLayout& layout, StoreObjects& out);
void BuildCartRow(StorePieces& pieces, const CartRowLayout& layout, StoreObjects& out);
// The key light over the store, with its shadow, and point lights under the ceiling panels.
void BuildLighting(StorePieces& pieces, const BuildingLayout& building);

}  // namespace sup::store_sections
