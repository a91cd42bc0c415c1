#pragma once
// The store's own models for the scene drawer: the building, fixtures, the cart, the products
// and the rigged customers (in kPersonLooks looks) and cleaner.

#include <string>
#include <vector>

#include "assets/models/ProductModels.h"
#include "platform/render/ModelLibrary.h"

namespace sup {

ModelLibrary StoreModels(const std::vector<ProductRecipe>& products = {});

// Customers come in kPersonLooks looks (body, skin, hair, trousers; the shirt is the
// renderer's colour). The model of a look; variants outside the range wrap round.
inline constexpr int kPersonLooks = 8;
std::string PersonModelName(int variant);
// The cart of a type 1..5: the larger the type, the more of its box the basket fills.
inline constexpr int kCartTypes = 5;
std::string CartModelName(int cartType);

}  // namespace sup
