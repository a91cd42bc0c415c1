// The data/ folder as shipped loads, validates and holds what the game indexes.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/LoadGameContent.h"
#include "support/ShippedData.h"

namespace sup {
namespace {

// Loaded once: every case reads the same shipped folder.
class ShippedContent : public ::testing::Test {
  protected:
    static const ContentLoadResult& Result() {
        // A function-local static: the load runs on the first call, and later calls return the
        // same result.
        static const ContentLoadResult result = LoadGameContent(test::ShippedDataDir());
        return result;
    }
    // A fatal failure in SetUp makes GoogleTest skip the test body, so content() is not reached
    // there after a failed load.
    void SetUp() override { ASSERT_TRUE(Result()) << Result().Message(); }
    // Dereferences the result's content, so it relies on the check in SetUp having passed.
    const GameContent& content() const { return *Result().content; }
};

TEST_F(ShippedContent, LoadsWithoutErrors) {
    EXPECT_TRUE(Result().errors.empty());
}

TEST_F(ShippedContent, HoldsEveryIndexedTable) {
    // Stops the test on a wrong count, while the checks after it are independent and all get
    // reported.
    ASSERT_EQ(content().catalogue.shelves.size(), 13u);
    for (const Shelf& shelf : content().catalogue.shelves) {
        EXPECT_GE(shelf.products.size(), 10u) << shelf.shelfName;
        EXPECT_TRUE(shelf.lockedStatus) << shelf.shelfName << " must be bought first";
    }
    EXPECT_EQ(content().carts.cartTypes.size(), 5u);
    EXPECT_EQ(content().levels.levels.size(), 13u);
    EXPECT_EQ(content().levels.cartUnlockLevels.size(), 5u);
    EXPECT_EQ(content().tutorial.tutorialCustomerItemIds.size(), 4u);
    EXPECT_GE(content().devices.screenResolutions.size(), 12u);
    EXPECT_GE(content().texts.alertData.size(), 9u);
    EXPECT_EQ(content().texts.instructionPanel.size(), 4u);
}

TEST_F(ShippedContent, ShelfPricesRiseWithTheLevelThatOffersThem) {
    const auto& shelves = content().catalogue.shelves;
    // Starts at 1 because each shelf is compared with the one before it; equal prices fail too.
    for (std::size_t i = 1; i < shelves.size(); ++i) {
        EXPECT_GT(shelves[i].shelfPrice, shelves[i - 1].shelfPrice) << "shelf " << i;
    }
}

TEST_F(ShippedContent, ProductNamesAreUniqueAcrossTheStore) {
    std::set<std::string> names;
    for (const Shelf& shelf : content().catalogue.shelves) {
        for (const Product& product : shelf.products) {
            // insert reports false for a name already in the set. The one set spans all shelves,
            // so a repeat on another shelf is caught as well.
            EXPECT_TRUE(names.insert(product.itemName).second) << product.itemName;
            // Must hold before letter[0] is read on the next line.
            ASSERT_EQ(product.icon.letter.size(), 1u);
            EXPECT_EQ(product.icon.letter[0], product.itemName[0]) << product.itemName;
        }
    }
}

TEST_F(ShippedContent, TutorialLevelsMatchTheTutorialTexts) {
    const auto& levels = content().levels.levels;
    EXPECT_EQ(levels[0].numberOfCustomersNeedToServe, 3);
    // Level 0 offers cart id 0, and the next check wants cart type 0 to start with none available,
    // so the purchase is still to be made.
    EXPECT_EQ(levels[0].purchaseableCartId, 0);
    EXPECT_EQ(content().carts.cartTypes[0].maxAvailableCarts, 0) << "the tutorial buys it";
    EXPECT_EQ(content().economy.tutorialCompletionState, 1);
    EXPECT_FALSE(content().economy.isTutorialCompleted);
}

TEST_F(ShippedContent, PerLevelColumnsFollowTheLevels) {
    const LevelTable& table = content().levels;
    const std::vector<int> cartIds = table.PurchaseableCartIds();
    const std::vector<int> amounts = table.RewardedVideoAmounts();
    // Both sizes are settled before the loop indexes the columns by level number.
    ASSERT_EQ(cartIds.size(), 13u);
    ASSERT_EQ(amounts.size(), 13u);
    for (std::size_t i = 0; i < 13; ++i) {
        // Entry i of a column must come from level i, so a column that is sorted or skips a level
        // fails here.
        EXPECT_EQ(cartIds[i], table.levels[i].purchaseableCartId);
        EXPECT_EQ(amounts[i], table.levels[i].rewardedVideoAmount);
    }
}

}  // namespace
}  // namespace sup
