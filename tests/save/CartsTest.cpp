// The cart inventory: taking and returning carts with their edge cases and error texts, the
// parked models and count labels, buying carts, and the reset at level completion.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameRun.h"
#include "checkout/CutSceneManager.h"
#include "platform/core/Log.h"
#include "save/CartsManager.h"
#include "save/FileHandler.h"
#include "screens/UIManager.h"
#include "support/CaseName.h"

namespace sup {
namespace {

using save_test::GameRun;
using save_test::TempDataFolder;

// Carts owned on the first run, per type index.
constexpr int kOwned[5] = {5, 3, 0, 2, 1};

// Starts from the shipped content and overrides only the owned count of the first five cart types,
// so the expected numbers in these tests come from kOwned and not from the shipped data.
GameContent OwnedCartsContent() {
    GameContent content = test::ShippedContent();
    for (int i = 0; i < 5; ++i) content.carts.cartTypes[i].maxAvailableCarts = kOwned[i];
    return content;
}

// The folder is declared before the run, so the run is destroyed first and its files are still
// there while it ends. The run sits behind a unique_ptr so that a test can end it early and start
// another over the same folder.
struct CartsRun : ::testing::Test {
    TempDataFolder folder;
    std::unique_ptr<GameRun> run = std::make_unique<GameRun>(folder.path(), OwnedCartsContent());
    void SetUp() override {
        run->LoadGamePlay();
        run->Step(1.1f);  // the parked carts are drawn 1 s after creation
    }
    CartsManager& carts() { return *CartsManager::Instance; }
    // Reads the live list, which can differ from the file: InFile shows what was last saved, and
    // the two part as soon as a cart is taken.
    int Free(int typeIndex) { return carts().cartsList[typeIndex].availableCarts; }
    int Used(int typeIndex) { return carts().usedCarts[typeIndex].usedCartsCount; }
    bool Shown(int typeIndex, int model) {
        return run->refs.cartsModel[typeIndex].cart[model]->activeSelf();
    }
    std::string AvailableLabel(int typeIndex) {
        return run->refs.availableCartsOfEachType[typeIndex]->text;
    }
    // Parses the file again on each call, so it sees the latest save. A list that is too short
    // makes at() throw, which fails the test.
    Carts InFile(int typeIndex) {
        return FileHandler(*run->files).ReadListFromJSON<Carts>("CartsData").value.at(typeIndex);
    }
};

// Builds its own run instead of using CartsRun, whose SetUp has already stepped past the drawing
// delay. The steps of 0.9 s and 0.2 s stop once on each side of the 1 s mark.
TEST(CartsFirstRun, ParkedModelsShowOneSecondAfterCreation) {
    TempDataFolder folder;
    GameRun run(folder.path(), OwnedCartsContent());
    run.LoadGamePlay();
    run.Step(0.9f);
    EXPECT_FALSE(run.refs.cartsModel[1].cart[0]->activeSelf());
    run.Step(0.2f);
    // The first kOwned models of a type are shown and the rest stay hidden. Type index 1 owns 3,
    // so models 0 to 2 show and 3 and 4 do not; type index 2 owns none and shows no model.
    for (int type = 0; type < 5; ++type) {
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(run.refs.cartsModel[type].cart[j]->activeSelf(), j < kOwned[type])
                << "type " << type << " model " << j;
        EXPECT_EQ(run.refs.totalCartsOfEachType[type]->text, std::to_string(kOwned[type]));
        EXPECT_EQ(run.refs.availableCartsOfEachType[type]->text, std::to_string(kOwned[type]));
    }
    const Carts stored = FileHandler(*run.files).ReadListFromJSON<Carts>("CartsData").value.at(0);
    EXPECT_EQ(stored.maxAvailableCarts, 5);
    EXPECT_EQ(stored.availableCarts, 5);
}

// A customer's type t means list index t - 1. Types 0 and 6 become -1 and 5, just outside the five
// entries, and must answer false.
TEST_F(CartsRun, AvailabilityUsesTheCustomersOneBasedType) {
    EXPECT_TRUE(carts().IsCartAvailable(1));   // type index 0: 5 free
    EXPECT_FALSE(carts().IsCartAvailable(3));  // type index 2: none owned
    EXPECT_FALSE(carts().IsCartAvailable(0));
    EXPECT_FALSE(carts().IsCartAvailable(6));
}

TEST_F(CartsRun, TakingACartHidesTheLastParkedModelAndCountsItUsed) {
    // Type 2 is index 1 with 3 free. Taking one leaves 2, and the model to hide has the new free
    // count as its index.
    carts().UseCart(2);
    EXPECT_EQ(Free(1), 2);
    EXPECT_EQ(Used(1), 1);
    EXPECT_FALSE(Shown(1, 2));
    EXPECT_TRUE(Shown(1, 1));
    EXPECT_EQ(AvailableLabel(1), "2");
    EXPECT_EQ(InFile(1).availableCarts, 3) << "taking a cart is not saved";
}

// The error text carries the value worked out from cartType: types 0 and 6 give the bad indices -1
// and 5. Type 3 gives the valid index 2, but with 0 carts free the cart number is 0 - 1 = -1.
struct RefusedUse {
    int cartType;
    const char* error;
};

class CartsRefused : public CartsRun, public ::testing::WithParamInterface<RefusedUse> {};

TEST_P(CartsRefused, LogsItsErrorAndChangesNothing) {
    ScopedLogCapture logs;
    // A copy of the whole list, so that the comparison below has the counts from before the call.
    const std::vector<Carts> before = carts().cartsList;
    carts().UseCart(GetParam().cartType);
    EXPECT_TRUE(logs.Contains(GetParam().error)) << GetParam().error;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Free(i), before[i].availableCarts);
        EXPECT_EQ(Used(i), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Carts, CartsRefused,
                         ::testing::Values(RefusedUse{0, "cartTypeIndex : -1"},
                                           RefusedUse{6, "cartTypeIndex : 5"},
                                           RefusedUse{3, "cartNumber : -1"}),
                         [](const auto& info) {
                             return "CartType" + test::CaseName(info.param.cartType);
                         });

// Free goes from 5 to 4 on the take and stays at 4 on the return, although the used count drops
// back to 0. The reset then restores the full 5.
TEST_F(CartsRun, AReturnedCartWithFourFreeIsNotCountedUntilTheLevelReset) {
    carts().UseCart(1);
    carts().FreeCart(1);
    EXPECT_EQ(Free(0), 4);
    EXPECT_EQ(Used(0), 0);
    // Set by hand so that the reset has a waiting flag to clear.
    carts().waitingForCarts[0] = true;
    carts().ResetCartDataAtevelUp();
    EXPECT_EQ(Free(0), 5);
    EXPECT_FALSE(carts().waitingForCarts[0]);
    EXPECT_FALSE(Shown(0, 4));
    run->Step(1.05f);
    EXPECT_TRUE(Shown(0, 4)) << "redrawn 1 s after the reset";
}

TEST_F(CartsRun, AllTakenThenOneReturnedShowsTheFrontModel) {
    // Takes all 3 owned carts, so even the front model, index 0, is hidden. The one return then
    // brings back that model and leaves 2 in use.
    for (int i = 0; i < 3; ++i) carts().UseCart(2);
    EXPECT_EQ(Free(1), 0);
    EXPECT_FALSE(Shown(1, 0));
    carts().FreeCart(2);
    EXPECT_TRUE(Shown(1, 0));
    EXPECT_EQ(Free(1), 1);
    EXPECT_EQ(Used(1), 2);
    EXPECT_EQ(AvailableLabel(1), "1");
}

// Free runs 3, 2, 1 and back to 2. The returned cart reappears at index 1, the free count before
// the return, so the shown models stay without a gap.
TEST_F(CartsRun, AReturnedCartBelowFourTakesTheNextParkedSlot) {
    carts().UseCart(2);
    carts().UseCart(2);
    carts().FreeCart(2);
    EXPECT_EQ(Free(1), 2);
    EXPECT_TRUE(Shown(1, 1));
    EXPECT_FALSE(Shown(1, 2));
}

TEST_F(CartsRun, BuyingWhileACartIsInUseSavesOwnedAsFreeAndKeepsTheTakenOneLive) {
    // Emptied first so that the comparison below sees only what this purchase adds.
    CutSceneManager::Instance->buyCartsListLocal.clear();
    carts().UseCart(2);  // 1 of the 3 owned carts of type index 1 is in use
    // Refreshes may have been counted before this point, so the check below is on the increase and
    // not on the total.
    const int refreshes = run->calls.Count(HudCall::CartsUiRefresh);
    // BuyCarts takes zero-based type indices, one entry per cart, unlike UseCart. Two more of
    // index 1 make 3 + 2 = 5 owned; the file stores all 5 as free, while the live list has 2 + 2 =
    // 4.
    carts().BuyCarts({1, 1});
    EXPECT_EQ(InFile(1).maxAvailableCarts, 5);
    EXPECT_EQ(InFile(1).availableCarts, 5);
    EXPECT_EQ(carts().cartsList[1].maxAvailableCarts, 5);
    EXPECT_EQ(carts().cartsList[1].availableCarts, 4);
    EXPECT_EQ(carts().orignalCopyList[1].availableCarts, 5);
    EXPECT_EQ(InFile(0).maxAvailableCarts, 5) << "other types untouched";
    EXPECT_EQ(CutSceneManager::Instance->buyCartsListLocal, (std::vector<int>{1, 1}));
    EXPECT_EQ(CutSceneManager::Instance->cartListCountlocal, 5);
    EXPECT_EQ(run->calls.Count(HudCall::CartsUiRefresh), refreshes + 1);

    // The cart in use was never returned, yet the reset counts it as free again.
    carts().ResetCartDataAtevelUp();
    EXPECT_EQ(Free(1), 5);
    EXPECT_EQ(Used(1), 0);
}

TEST_F(CartsRun, BoughtCartsSurviveARestart) {
    // One cart each for indices 2 and 4 raises them from 0 to 1 and from 1 to 2. The restart gets
    // the same starting content, so the higher numbers can only come from the file.
    carts().BuyCarts({2, 4});
    // Ends the first run before the next one is built, so that Instance belongs to the restarted
    // game. The fixture still owns the folder, so the files stay.
    run.reset();
    GameRun restart(folder.path(), OwnedCartsContent());
    restart.LoadGamePlay();
    EXPECT_EQ(CartsManager::Instance->cartsList[2].maxAvailableCarts, 1);
    EXPECT_EQ(CartsManager::Instance->cartsList[4].availableCarts, 2);
}

}  // namespace
}  // namespace sup
