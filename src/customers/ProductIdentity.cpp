#include "customers/ProductIdentity.h"

#include <cstddef>

#include "boot/ItemsManager.h"

namespace sup {

// A copy carries its template's name (World::Instantiate names the root after it).
bool ProductIds(const GameObject& product, int& shelfId, int& itemId) {
    const ItemsManager* items = ItemsManager::Instance.get();
    if (!items) return false;
    for (std::size_t s = 0; s < items->items.size(); ++s) {
        const auto& names = items->items[s].items;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] != product.name()) continue;
            shelfId = static_cast<int>(s);
            itemId = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

}  // namespace sup
