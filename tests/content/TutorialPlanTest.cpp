// The tutorial plays through on the shipped content: its guided purchases fit the first-run
// cash, and shelf 0's stock carries every tutorial customer up to the missing-items lesson.

#include <gtest/gtest.h>

#include "content/TutorialPlan.h"
#include "support/ShippedData.h"

namespace sup {
namespace {

class TutorialOnShippedContent : public ::testing::Test {
  protected:
    GameContent content_ = test::ShippedContent();  // a copy: cases change it
};

// Part of the first cycle is the first order: 4 units of each of products 0 to 4 of shelf 0.
TEST_F(TutorialOnShippedContent, FirstCycleIsPaidFromTheStartingCash) {
    const Shelf& first = content_.catalogue.shelves[0];
    int order = 0;
    for (int id = 0; id < 5; ++id) order += 4 * first.products[id].buyingPrice;
    const int expected = first.shelfPrice + order + content_.carts.cartTypes[0].cartPriceValue;

    const TutorialPlan plan(content_);
    EXPECT_EQ(plan.FirstCycleCost(), expected);
    EXPECT_LE(plan.FirstCycleCost(), 2000);
    EXPECT_TRUE(plan.Problems().empty()) << JoinMessages(plan.Problems());
}

TEST_F(TutorialOnShippedContent, LessonOrderIsAffordableWhenItComes) {
    const TutorialPlan plan(content_);
    int lesson = 0;
    for (int id = 5; id < 10; ++id)
        lesson += content_.catalogue.shelves[0].products[id].buyingPrice;
    EXPECT_EQ(plan.LessonOrderCost(), lesson);
    EXPECT_GT(plan.EarningsBeforeLesson(), 0);
    EXPECT_EQ(plan.CashAtLessonOrder(), 2000 - plan.FirstCycleCost() + plan.EarningsBeforeLesson());
    EXPECT_GE(plan.CashAtLessonOrder(), plan.LessonOrderCost());
}

// Four customers are served before the lesson, each buying one unit per list entry read.
TEST_F(TutorialOnShippedContent, EarningsCountEveryScannedUnitWithTheBonus) {
    const auto& products = content_.catalogue.shelves[0].products;
    const auto& lists = content_.tutorial.tutorialCustomerItemIds;
    const std::size_t units =
        static_cast<std::size_t>(content_.carts.cartTypes[0].maxNumberOfItemsToPick);
    int expected = 0;
    for (std::size_t list : {0u, 1u, 1u, 2u}) {
        for (std::size_t u = 0; u < units; ++u) {
            expected += products[lists[list].tutorialCustomers[u]].itemPrice + 25;
        }
    }
    EXPECT_EQ(TutorialPlan(content_).EarningsBeforeLesson(), expected);
}

TEST_F(TutorialOnShippedContent, PriceyFirstShelfBreaksTheBudgetByExactlyTheExcess) {
    const int before = TutorialPlan(content_).FirstCycleCost();
    content_.catalogue.shelves[0].shelfPrice += 2000 - before + 1;
    const TutorialPlan plan(content_);
    EXPECT_EQ(plan.FirstCycleCost(), 2001);
    ASSERT_FALSE(plan.Problems().empty());
    EXPECT_EQ(plan.Problems()[0].field, "shelves[0]");

    content_.catalogue.shelves[0].shelfPrice -= 1;
    EXPECT_TRUE(TutorialPlan(content_).Problems().empty()) << "2000 exactly is affordable";
}

TEST_F(TutorialOnShippedContent, StartingStockOfLessonProductsSpoilsTheLesson) {
    for (int id = 5; id < 10; ++id)
        content_.catalogue.shelves[0].products[id].availableQuantity = 1;
    const TutorialPlan plan(content_);
    ASSERT_EQ(plan.Problems().size(), 1u) << JoinMessages(plan.Problems());
    EXPECT_NE(plan.Problems()[0].reason.find("lesson never starts"), std::string::npos);
}

}  // namespace
}  // namespace sup
