// The bubble of missing products: one slot per missing unit, shelf by shelf, its card sized by
// the entry for the count, the last entry past 12.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customers/OutOfStockScene.h"
#include "platform/scene/MeshRenderer.h"

namespace sup {
namespace {

// Fills the bubble of a customer with UpdateHudItemsDuringFirstRound and compares it with names
// built from the same missing ids. The ids go in through unPickedItemsIndexes of each shelf; the
// names, icons and active slots are read back from the bubble. The card's size comes from
// hudDimention by count, n units using entry n - 1 and larger counts the last entry. Both the ids
// and hudDimention have to be set before the update.
struct BubbleCase {
    std::string name;
    std::vector<int> missingOnShelf0;
    std::vector<int> missingOnShelf1;
    int expectedEntry;  // of hudDimention; -1 hidden
};

class BubbleTest : public test::OutOfStockScene, public ::testing::WithParamInterface<BubbleCase> {};

TEST_P(BubbleTest, TheBubbleListsEveryMissingUnitOnTheCardForItsCount) {
    const BubbleCase& c = GetParam();
    MovementSM& sm =
        AddCustomer({.type = 2, .shelves = {0, 1}, .items = {{0}, {0}}, .bubbleSlots = 16});
    // Each count has a size of its own, so a wrong entry shows up in the card: entry 2 is 30 by
    // 15.
    for (int n = 1; n <= 12; ++n) sm.hudDimention.push_back({10 * n, 5 * n});
    sm.customer.shelvesToVisit[0].unPickedItemsIndexes = c.missingOnShelf0;
    sm.customer.shelvesToVisit[1].unPickedItemsIndexes = c.missingOnShelf1;
    sm.UpdateHudItemsDuringFirstRound();

    std::vector<std::string> expectedNames;
    // Repeats are kept: {2, 2} and {5} give "Product 0.2" twice and then "Product 1.5".
    for (int id : c.missingOnShelf0) expectedNames.push_back("Product 0." + std::to_string(id));
    for (int id : c.missingOnShelf1) expectedNames.push_back("Product 1." + std::to_string(id));
    for (std::size_t k = 0; k < sm.outOfStockItemsIcon.size(); ++k) {
        SCOPED_TRACE(k);
        const GameObject& icon = *sm.outOfStockItemsIcon[k];
        const bool listed = k < expectedNames.size();
        // The slot, which is the icon's parent, is what gets switched on or off.
        EXPECT_EQ(icon.parent()->activeSelf(), listed);
        // Slots past the list have no expected name to compare, so being hidden is enough.
        if (!listed) continue;
        EXPECT_EQ(sm.outOfStockItemsNameText[k], expectedNames[k]);
        EXPECT_EQ(icon.name(), expectedNames[k]);
        EXPECT_EQ(icon.GetComponent<MeshRenderer>()->model, "product:can");
    }
    EXPECT_EQ(sm.outOfStockItemsHud->activeSelf(), c.expectedEntry >= 0);
    // -1 must not reach the index below.
    if (c.expectedEntry < 0) return;
    const Vec3 card = sm.outOfStockItemsHud->GetComponent<MeshRenderer>()->size;
    const HudDimentions& size = sm.hudDimention[static_cast<std::size_t>(c.expectedEntry)];
    // Sizes are in hundredths of a unit: an entry of 30 by 15 makes a card of 0.30 by 0.15.
    EXPECT_FLOAT_EQ(card.x, float(size.width) / 100);
    EXPECT_FLOAT_EQ(card.y, float(size.height) / 100);
}

// 6 + 6 units use entry 11, the twelfth; 7 + 6 make 13 and stay on entry 11.
INSTANTIATE_TEST_SUITE_P(
    Counts, BubbleTest,
    ::testing::Values(BubbleCase{"NothingMissingHides", {}, {}, -1},
                      BubbleCase{"OneProduct", {3}, {}, 0},
                      BubbleCase{"ShelfByShelfWithRepeats", {2, 2}, {5}, 2},
                      BubbleCase{"TwelveTakeTheTwelfth", {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, 11},
                      BubbleCase{"ThirteenTakeTheLast", {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5}, 11}),
    [](const auto& info) { return info.param.name; });

// The icons sit inside the card whatever their count: 13 share the twelve-product card.
TEST_F(BubbleTest, ThirteenIconsFitOnTheLastCard) {
    MovementSM& sm = AddCustomer({.type = 1, .shelves = {0}, .items = {{0}}, .bubbleSlots = 13});
    sm.outOfStockIconSize = 0.06f;
    // Counts 1 to 4 get height 20, 5 to 8 get 36 and 9 to 12 get 52, all at width 68.
    for (int n = 1; n <= 12; ++n) sm.hudDimention.push_back({68, n <= 4 ? 20 : n <= 8 ? 36 : 52});
    sm.customer.shelvesToVisit[0].unPickedItemsIndexes = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4};
    sm.UpdateHudItemsDuringFirstRound();
    // Half of the last entry in units: 68 / 100 / 2 = 0.34 and 52 / 100 / 2 = 0.26.
    const float halfWidth = 0.34f, halfHeight = 0.26f;
    for (const Ref<GameObject>& icon : sm.outOfStockItemsIcon) {
        const Vec3 at = icon->parent()->transform().localPosition();
        // Half the icon is added to its centre so that its edge, not just its middle, has to lie
        // within the card.
        const float half = icon->GetComponent<MeshRenderer>()->size.x / 2;
        EXPECT_LE(std::abs(at.x) + half, halfWidth + 1e-4f);
        EXPECT_LE(std::abs(at.y) + half, halfHeight + 1e-4f);
        EXPECT_GT(at.z, 0) << "on the face toward the player";
    }
}

}  // namespace
}  // namespace sup
