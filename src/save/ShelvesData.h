#pragma once
// One shelf as the save file "ShelvesData" keeps it: name, price, whether it is bought, whether
// goods were ever delivered to it, and its products.

#include <string>

#include "save/Items.h"
#include "save/JsonFields.h"

namespace sup {

struct ShelvesData {
    std::string shelfName;
    int shelfPrice = 0;
    bool lockedStatus = true;
    bool isItemsAreAddedInShelf = false;
    Items items;

    template <class V>
    void Fields(V& v) {
        v("shelfName", shelfName);
        v("shelfPrice", shelfPrice, Within{0});
        v("lockedStatus", lockedStatus);
        v("isItemsAreAddedInShelf", isItemsAreAddedInShelf);
        v("items", items);
    }
    bool operator==(const ShelvesData&) const = default;
};

}  // namespace sup
