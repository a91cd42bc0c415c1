#pragma once
// Turns each product block of the shelves' goods into a block of unit models of the product's
// kind (from the model library), of which the shelf's working stock decides how many show.

namespace sup {

struct Catalogue;
struct StoreObjects;
void WireShelfStock(const StoreObjects& store, const Catalogue& catalogue);

}  // namespace sup
