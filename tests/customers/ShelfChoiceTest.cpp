// Shelf choice for a shopping list: tutorial customers stay at shelf 0, a customer of type t
// visits shelf 0 first and then t - 1 further shelves drawn among the U unlocked ones, new ones
// while there are any; the units per shelf.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "customers/ShelfChoice.h"
#include "platform/core/Random.h"

namespace sup {
namespace {

struct ShelfCase {
    const char* name;
    int type;
    ShelfChoiceContext context;
    // The lists seen over many seeds, each as the shelves in visiting order.
    std::set<std::vector<int>> possibleLists;
};

std::vector<int> ShoppingList(int type, const ShelfChoiceContext& context, Random& random) {
    std::vector<int> list;
    for (int shelf = 0; shelf < type; ++shelf)
        list.push_back(ChooseShelf(type, context, list, random));
    return list;
}

class ShelfChoiceCases : public ::testing::TestWithParam<ShelfCase> {};

TEST_P(ShelfChoiceCases, EverySeedGivesOneOfTheListsTheRulesAllowAndAllOfThemOccur) {
    const ShelfCase& c = GetParam();
    std::set<std::vector<int>> seen;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Random random(seed);
        const std::vector<int> list = ShoppingList(c.type, c.context, random);
        EXPECT_TRUE(c.possibleLists.count(list)) << "seed " << seed << ": a list the rules forbid";
        seen.insert(list);
    }
    EXPECT_EQ(seen, c.possibleLists) << "every allowed list comes up over the seeds";
}

// Contexts: level, served(0), served(1), U.
constexpr ShelfChoiceContext kLaterLevel(int unlocked) {
    return {4, 3, 5, unlocked};
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ShelfChoiceCases,
    ::testing::Values(
        ShelfCase{"TypeOneWithOneShelf", 1, kLaterLevel(1), {{0}}},
        ShelfCase{"TypeOneWithTwoShelves", 1, kLaterLevel(2), {{0}, {1}}},
        ShelfCase{"TypeOneWithThreeShelves", 1, kLaterLevel(3), {{0}, {1}, {2}}},
        ShelfCase{"TypeOneInTheFirstLevelTutorial", 1, {0, 2, 0, 3}, {{0}}},
        ShelfCase{"TypeOneOnTheFirstLevelPastTheTutorialCustomers", 1, {0, 3, 0, 2}, {{0}, {1}}},
        ShelfCase{"TypeOneOnTheSecondLevelUntilThreeServed", 1, {1, 3, 2, 3}, {{0}}},
        ShelfCase{"TypeTwoEarlyInTheTutorialGetsShelfZeroTwice", 2, {0, 1, 0, 3}, {{0, 0}}},
        ShelfCase{"TypeTwoOnTheSecondLevelBeforeTwoServed", 2, {1, 3, 1, 3}, {{0, 0}}},
        ShelfCase{"TypeTwoWithOneShelf", 2, kLaterLevel(1), {{0, 0}}},
        ShelfCase{"TypeTwoWithTwoShelves", 2, kLaterLevel(2), {{0, 1}}},
        ShelfCase{"TypeThreeWithTwoShelvesRepeatsOne", 3, kLaterLevel(2), {{0, 1, 0}, {0, 1, 1}}},
        ShelfCase{"TypeThreeWithThreeShelves", 3, kLaterLevel(3), {{0, 1, 2}, {0, 2, 1}}},
        ShelfCase{"TypeZeroAddsNoShelf", 0, kLaterLevel(3), {{}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShelfChoice, ANegativeTypeAddsNoShelf) {
    Random random(7);
    EXPECT_EQ(ChooseShelf(-1, kLaterLevel(3), {}, random), -1);
}

TEST(ShelfChoice, UnitsPerShelfAreTheCountDividedByTheTypeRoundedDown) {
    const struct {
        int type, count, perShelf;
    } cases[] = {{1, 6, 6}, {2, 6, 3}, {3, 10, 3}, {4, 10, 2}, {5, 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(ItemsPerShelf(c.type, c.count), c.perShelf);
    }
}

}  // namespace
}  // namespace sup
