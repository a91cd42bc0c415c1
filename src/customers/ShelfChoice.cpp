/*
 * Chooses shelves by customer type: type 1 gets a single draw, larger types start at shelf 0 and
 * then draw shelves not yet on their list. The caller owns that list and must add each result
 * before asking again, or shelf 0 comes back every time.
 */
#include "customers/ShelfChoice.h"

#include <algorithm>

namespace sup {

namespace {

bool OnList(const std::vector<int>& shelves, int shelf) {
    return std::find(shelves.begin(), shelves.end(), shelf) != shelves.end();
}

int SingleShelf(const ShelfChoiceContext& c, Random& random) {
    const bool tutorial = (c.level == 0 && c.servedOnFirst <= 2) ||
                          (c.level == 1 && c.servedOnSecond < 3);
    if (tutorial || c.unlockedShelves <= 1) return 0;
    return random.Range(0, c.unlockedShelves);
}

int FurtherShelf(const ShelfChoiceContext& c, const std::vector<int>& shelvesOnList,
                 Random& random) {
    const bool earlyTutorial = (c.level == 0 && c.servedOnFirst <= 1) ||
                               (c.level == 1 && c.servedOnSecond < 2);
    // A range of 1 can only yield shelf 0; once that is listed, every redraw fails and the final
    // draw returns 0 again.
    const int range = earlyTutorial ? 1 : std::max(c.unlockedShelves, 1);
    for (int draw = 0; draw <= kShelfRedraws; ++draw) {
        const int shelf = random.Range(0, range);
        if (!OnList(shelvesOnList, shelf)) return shelf;
    }
    // Every shelf in range is on the list already: the next draw repeats one.
    return random.Range(0, range);
}

}  // namespace

int ChooseShelf(int customerType, const ShelfChoiceContext& context,
                const std::vector<int>& shelvesOnList, Random& random) {
    if (customerType <= 0) return -1;
    if (customerType == 1) return SingleShelf(context, random);
    if (shelvesOnList.empty()) return 0;
    return FurtherShelf(context, shelvesOnList, random);
}

int ItemsPerShelf(int customerType, int maxNumberOfItemsToPick) {
    if (customerType <= 1) return maxNumberOfItemsToPick;
    // Integer division drops the remainder: 7 items for type 2 give 3 per shelf, 6 in all.
    return maxNumberOfItemsToPick / customerType;
}

}  // namespace sup
