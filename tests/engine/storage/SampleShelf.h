#pragma once
// A shelf record with a distinct value in every field, for the storage tests.

#include <string>

#include "save/ShelvesData.h"

namespace sup::storage_test {

inline ShelvesData SampleShelf(int id) {
    ShelvesData shelf;
    shelf.shelfName = "Shelf " + std::to_string(id);
    shelf.shelfPrice = 100 * id;
    shelf.lockedStatus = id > 1;
    shelf.isItemsAreAddedInShelf = id == 0;
    for (int i = 0; i < 4; ++i) {
        shelf.items.itemName.push_back("Item " + std::to_string(id) + "_" + std::to_string(i));
        shelf.items.itemPrice.push_back(5 + i + id);
        shelf.items.availableQuantity.push_back(10 * i);
    }
    return shelf;
}

}  // namespace sup::storage_test
