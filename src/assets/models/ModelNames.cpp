// Names of the store's models, kept apart from the meshes so that builders placing them need
// no mesh code.
#include "assets/models/ProductModels.h"
#include "assets/models/StoreModels.h"

#include <algorithm>

namespace sup {

std::string ProductModelName(int shelfId, int itemId) {
    return "Product_" + std::to_string(shelfId) + "_" + std::to_string(itemId);
}

std::string PersonModelName(int variant) {
    const int v = ((variant % kPersonLooks) + kPersonLooks) % kPersonLooks;
    return v == 0 ? "customer" : "customer/" + std::to_string(v);
}

std::string CartModelName(int cartType) {
    return "cart" + std::to_string(std::clamp(cartType, 1, kCartTypes));
}

}  // namespace sup
