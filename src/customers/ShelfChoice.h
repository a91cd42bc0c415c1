#pragma once
// Which shelf a customer adds to its shopping list next: tutorial customers stay at shelf 0,
// the others draw among the unlocked shelves, avoiding shelves already on their list.

#include <vector>

#include "platform/core/Random.h"

namespace sup {

struct ShelfChoiceContext {
    int level = 0;            // L
    int servedOnFirst = 0;    // served(0)
    int servedOnSecond = 0;   // served(1)
    // U: shelves 0 to U - 1 get customers. It grows by one at every level's end, before the
    // player buys the new shelf: the level's customers already come for it, bought or not.
    int unlockedShelves = 1;
};

// Re-draws after the first when the drawn shelf is already on the list.
inline constexpr int kShelfRedraws = 200;

// The shelf id for a customer of this type, or -1 for a type of 0 or less (no shelf).
int ChooseShelf(int customerType, const ShelfChoiceContext& context,
                const std::vector<int>& shelvesOnList, Random& random);

// Units a customer of this type buys at each of its shelves.
int ItemsPerShelf(int customerType, int maxNumberOfItemsToPick);

}  // namespace sup
