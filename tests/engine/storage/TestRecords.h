/*
 * Plain records that describe themselves to a visitor: Fields hands over each member with its
 * name, so one listing can serve any visitor that accepts these types. Store nests the others,
 * which lets a test cover numbers, text, flags, lists and records in one value. The defaulted
 * comparisons check every member, so a record can be compared whole after a round trip.
 */
#pragma once
// Records shaped like the game's save records, for the storage tests.

#include <string>
#include <vector>

namespace sup::storage_test {

struct Economy {
    int levelNumber = 0;
    int totalCash = 0;
    int totalRP = 0;
    float musicValue = 0;
    float soundValue = 0;
    bool isTutorialCompleted = false;
    bool isGameCompleted = false;
    int tutorialCompletionState = 1;

    // Members are passed as non-const lvalues, so a visitor may fill them as well as read them. A
    // member added to the record must be listed here too, or visitors will not see it although
    // operator== compares it.
    template <class V>
    void Fields(V& v) {
        v("levelNumber", levelNumber);
        v("totalCash", totalCash);
        v("totalRP", totalRP);
        v("musicValue", musicValue);
        v("soundValue", soundValue);
        v("isTutorialCompleted", isTutorialCompleted);
        v("isGameCompleted", isGameCompleted);
        v("tutorialCompletionState", tutorialCompletionState);
    }
    bool operator==(const Economy&) const = default;
};

struct Shelf {
    std::string shelfName;
    int shelfPrice = 0;
    bool lockedStatus = true;
    bool isItemsAreAddedInShelf = false;
    std::vector<std::string> itemName;
    std::vector<int> itemPrice;
    std::vector<int> availableQuantity;

    template <class V>
    void Fields(V& v) {
        v("shelfName", shelfName);
        v("shelfPrice", shelfPrice);
        v("lockedStatus", lockedStatus);
        v("isItemsAreAddedInShelf", isItemsAreAddedInShelf);
        v("itemName", itemName);
        v("itemPrice", itemPrice);
        v("availableQuantity", availableQuantity);
    }
    bool operator==(const Shelf&) const = default;
};

struct Carts {
    int cartType = 0;
    int availableCarts = 0;
    int maxAvailableCarts = 0;

    template <class V>
    void Fields(V& v) {
        v("cartType", cartType);
        v("availableCarts", availableCarts);
        v("maxAvailableCarts", maxAvailableCarts);
    }
    bool operator==(const Carts&) const = default;
};

// Every kind of field at once, nested.
struct Store {
    std::string name = "Corner";
    Economy economy;
    std::vector<Shelf> shelves;
    // Starts with one element, so a default Store already holds a non-empty list.
    std::vector<bool> open = {true};
    std::vector<float> volumes;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("economy", economy);
        v("shelves", shelves);
        v("open", open);
        v("volumes", volumes);
    }
    bool operator==(const Store&) const = default;
};

// The values follow from id: SampleShelf(2) costs 200, is locked, and has item prices 7, 8, 9, 10
// with quantities 0, 10, 20, 30. Only id 0 sets isItemsAreAddedInShelf.
inline Shelf SampleShelf(int id) {
    Shelf shelf;
    shelf.shelfName = "Shelf " + std::to_string(id);
    shelf.shelfPrice = 100 * id;
    shelf.lockedStatus = id > 1;
    shelf.isItemsAreAddedInShelf = id == 0;
    for (int i = 0; i < 4; ++i) {
        shelf.itemName.push_back("Item " + std::to_string(id) + "_" + std::to_string(i));
        shelf.itemPrice.push_back(5 + i + id);
        shelf.availableQuantity.push_back(10 * i);
    }
    return shelf;
}

}  // namespace sup::storage_test
