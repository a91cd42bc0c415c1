// Picking at a shelf: every wanted product in stock (or any, on the first level) flies along
// its arc into the next slot of the cart, the slots wrapping; products out of stock are noted.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "customers/CustomerScene.h"
#include "customers/states/Idle.h"
#include "customers/states/MovingToShelves.h"
#include "save/CustomerJsonData.h"
#include "save/GameEconomy.h"
#include "save/ShelvesJsonData.h"

namespace sup {
namespace {

class PickingTest : public test::CustomerScene {
  protected:
    // The customer stands at its first shelf with its cart and starts picking.
    MovementSM& PickAtTheFirstShelf(const test::CustomerSetup& setup) {
        MovementSM& sm = AddCustomer(setup);
        sm.isCartPickedUp = true;
        sm.carts[static_cast<std::size_t>(setup.type - 1)]->SetActive(true);
        sm.nextTargetPositionIndex = 1;
        sm.PickUpItemsInCart();
        return sm;
    }
};

// With 4 slots and 6 products the fifth and sixth land in slots 0 and 1 again.
TEST_F(PickingTest, SixProductsInFourSlotsWrapToTheFirstSlots) {
    MovementSM& sm = PickAtTheFirstShelf({.type = 1, .shelves = {0}, .items = {{0, 1, 2, 3, 4, 5}}});
    ASSERT_TRUE(RunUntil([&] { return sm.totalPickedItemsCount == 6; }, 10));
    ASSERT_EQ(sm.itemsInCart.size(), 6u);
    const auto& slots = sm.itemPositionsInsideCart[0].itemsPositionsInCart;
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const GameObject& product = *sm.itemsInCart[i];
        EXPECT_LT(Distance(product.transform().position(), slots[i % 4]->transform().position()),
                  1e-3f);
        EXPECT_TRUE(product.IsChildOf(*sm.carts[0]));
        EXPECT_EQ(product.layer(), MovementSM::kProductsInCartLayer);
        EXPECT_FLOAT_EQ(product.transform().localScale().x, 0.5f);
    }
    EXPECT_EQ(sm.cartPositionIndex, 2);
}

// One flight lasts about half a second of game time, along a curve that dips below the floor
// line between shelf and cart (the control points sit at -3 times the mean height).
TEST_F(PickingTest, AProductFliesForHalfASecondAfterTheHalfSecondWait) {
    MovementSM& sm = PickAtTheFirstShelf({.type = 1, .shelves = {0}, .items = {{3}}});
    test::StepSeconds(world, 0.45f);
    EXPECT_TRUE(sm.itemsInCart.empty()) << "picking starts 0.5 s after the arrival";
    ASSERT_TRUE(RunUntil([&] { return !sm.itemsInCart.empty(); }, 1));
    int frames = 0;
    float lowest = sm.itemsInCart[0]->transform().position().y;
    ASSERT_TRUE(RunUntil(
        [&] {
            ++frames;
            lowest = std::min(lowest, sm.itemsInCart[0]->transform().position().y);
            return sm.totalPickedItemsCount == 1;
        },
        2));
    EXPECT_NEAR(frames, 30, 2);
    EXPECT_LT(lowest, std::min(sm.p0.y, sm.p3.y));
    EXPECT_FLOAT_EQ(sm.tParam, 0) << "reset for the next flight";
}

// After the last product of a shelf the customer leaves for the next shelf 1 s later.
TEST_F(PickingTest, TheNextShelfLegStartsASecondAfterTheLastLanding) {
    MovementSM& sm = PickAtTheFirstShelf({.type = 2, .shelves = {0, 1}, .items = {{0}, {1}}});
    ASSERT_TRUE(RunUntil([&] { return sm.totalPickedItemsCount == 1; }, 3));
    test::StepSeconds(world, 0.9f);
    EXPECT_EQ(sm.currentShelfIndex, 0);
    test::StepSeconds(world, 0.2f);
    EXPECT_EQ(sm.currentShelfIndex, 1);
    EXPECT_EQ(sm.currentState, sm.movingToShelvesState.get());
    EXPECT_EQ(sm.nextTargetPositionIndex, 2);
    EXPECT_EQ(sm.currentDestinationPoint, sm.customer.shelvesToVisit[1].shelfPoint);
}

}  // namespace
}  // namespace sup

namespace sup {
namespace {

struct StockCase {
    std::string name;
    int level;
    int servedOnLevel1;
    int stock;  // of the first wanted product; the second always has 5
    bool picked;
    int stockAfter;
};

class StockTest : public PickingTest, public ::testing::WithParamInterface<StockCase> {
  protected:
    void SetUp() override {
        PickingTest::SetUp();
        world.BeginBatch();
        economy = &managers->AddComponent<GameEconomy>();
        shelves = &managers->AddComponent<ShelvesJsonData>();
        counters = &managers->AddComponent<CustomerJsonData>();
        world.EndBatch();
        economy->gameEconomyData.levelNumber = GetParam().level;
        counters->levelWiseCustomersDataList.assign(13, LevelWiseCustomersData{});
        counters->levelWiseCustomersDataList[1].totalServedCustomers = GetParam().servedOnLevel1;
        ShelvesData shelf;
        shelf.items.itemName = {"a", "b"};
        shelf.items.itemPrice = {1, 1};
        shelf.items.availableQuantity = {GetParam().stock, 5};
        shelves->shelvesDataListHolder.assign(1, shelf);
    }
    GameEconomy* economy = nullptr;
    ShelvesJsonData* shelves = nullptr;
    CustomerJsonData* counters = nullptr;
};

// The first level picks whatever the stock says; past the tutorial each unit leaves the working
// stock as it is picked; during it the stock waits for serving; out of stock is noted and
// picking goes on.
TEST_P(StockTest, WhatIsPickedAndWhatLeavesTheWorkingStock) {
    const StockCase& c = GetParam();
    MovementSM& sm = PickAtTheFirstShelf({.type = 1, .shelves = {0}, .items = {{0, 1}}});
    ASSERT_TRUE(RunUntil([&] { return sm.currentShelfIndex == 1; }, 5));
    const ShelvesToVisit& shelf = sm.customer.shelvesToVisit[0];
    EXPECT_EQ(sm.totalPickedItemsCount, c.picked ? 2 : 1);
    EXPECT_EQ(shelf.shelfIsNotCompletelyVisited, !c.picked);
    EXPECT_EQ(shelf.unPickedItemsIndexes, c.picked ? std::vector<int>{} : std::vector<int>{0});
    const auto& stock = shelves->shelvesDataListHolder[0].items.availableQuantity;
    EXPECT_EQ(stock[0], c.stockAfter);
    EXPECT_EQ(stock[1], c.servedOnLevel1 > 1 ? 4 : 5);
}

INSTANTIATE_TEST_SUITE_P(
    Stock, StockTest,
    ::testing::Values(StockCase{"FirstLevelPicksWithoutStock", 0, 0, 0, true, 0},
                      StockCase{"TutorialKeepsTheStockForServing", 1, 1, 2, true, 2},
                      StockCase{"PastTheTutorialTakesAUnit", 2, 3, 2, true, 1},
                      StockCase{"OutOfStockIsNotedAndSkipped", 2, 3, 0, false, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace sup
