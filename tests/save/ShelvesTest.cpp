// Shelves and stock: the working copy customers take from against the persisted list the
// checkout deducts from, the shelf models and renders, and buying a shelf.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameRun.h"
#include "checkout/CutSceneManager.h"
#include "platform/core/Log.h"
#include "platform/storage/Json.h"
#include "save/FileHandler.h"
#include "save/GameEconomy.h"
#include "save/ShelvesJsonData.h"
#include "screens/UIManager.h"
#include "services/FirebaseManager.h"

namespace sup {
namespace {

using save_test::GameRun;
using save_test::TempDataFolder;

// Every test gets its own temporary folder and a game built on it. The folder is declared before
// run because run is constructed from its path. Destruction goes the other way, so the game is
// gone before its folder is.
struct ShelvesRun : ::testing::Test {
    TempDataFolder folder;
    std::unique_ptr<GameRun> run = std::make_unique<GameRun>(folder.path());
    void SetUp() override { run->LoadGamePlay(); }
    ShelvesJsonData& shelves() { return *ShelvesJsonData::Instance; }
    // Like Persisted, this indexes without a bounds check, so callers must pass ids that exist.
    int Working(int shelf, int item) {
        return shelves().shelvesDataListHolder[shelf].items.availableQuantity[item];
    }
    int Persisted(int shelf, int item) {
        return shelves().shelvesDataList[shelf].items.availableQuantity[item];
    }
    // Parses the file afresh on each call, so it shows only what has been written, never a change
    // still in memory. A missing shelf or item throws through at() and fails the test.
    int InFile(int shelf, int item) {
        auto read = FileHandler(*run->files).ReadListFromJSON<ShelvesData>("ShelvesData");
        return read.value.at(shelf).items.availableQuantity.at(item);
    }
    // The old run is destroyed before the new one is built. Assigning directly would keep two
    // games alive at once, although the managers are reached through a single static Instance. The
    // folder stays, so only what was saved carries over.
    void Restart() {
        run.reset();
        run = std::make_unique<GameRun>(folder.path());
        run->LoadGamePlay();
    }
    // A paid marketplace order, as the marketplace applies it to both lists.
    void PayOrder(int shelf, int item, int units) {
        // The braced list holds const copies of its elements, so it lists pointers; the vectors
        // themselves could not be changed through it.
        for (auto* list : {&shelves().shelvesDataList, &shelves().shelvesDataListHolder}) {
            (*list)[shelf].items.availableQuantity[item] += units;
            (*list)[shelf].isItemsAreAddedInShelf = true;
        }
        shelves().Write("ShelvesData");
        shelves().Read("ShelvesData", false);
    }
};

// The paid order raises both lists alike. The single take that follows must lower the working copy
// alone, which would fail if the two lists shared storage.
TEST_F(ShelvesRun, FirstRunListsAreEqualButSeparate) {
    EXPECT_EQ(Working(1, 0), Persisted(1, 0));
    PayOrder(1, 0, 4);
    const int before = Persisted(1, 0);
    EXPECT_EQ(Working(1, 0), before);
    shelves().UpdateQuantity(1, 0);
    EXPECT_EQ(Working(1, 0), before - 1);
    EXPECT_EQ(Persisted(1, 0), before);
    EXPECT_EQ(InFile(1, 0), before);
}

TEST_F(ShelvesRun, TakingTheLastUnitEmptiesItAndASecondTakeChangesNothing) {
    // Set in the working copy directly, so the first take is the one that reaches zero. Refreshes
    // are compared with a count read beforehand, because loading may already have caused some.
    shelves().shelvesDataListHolder[2].items.availableQuantity[4] = 1;
    const int refreshes = run->calls.Count(HudCall::ItemsQuantityRefresh);
    shelves().UpdateQuantity(2, 4);
    EXPECT_EQ(Working(2, 4), 0);
    EXPECT_FALSE(shelves().IsItemAvailable(2, 4));
    EXPECT_EQ(run->calls.Count(HudCall::ItemsQuantityRefresh), refreshes + 1);
    shelves().UpdateQuantity(2, 4);
    EXPECT_EQ(Working(2, 4), 0);
    EXPECT_EQ(run->calls.Count(HudCall::ItemsQuantityRefresh), refreshes + 1) << "no refresh";
}

TEST_F(ShelvesRun, TakesLowerTheWorkingCopyCheckoutsTheFileAndARestartShowsTheFile) {
    const int start = Persisted(1, 2);
    PayOrder(1, 2, 5);
    EXPECT_EQ(Working(1, 2), start + 5);
    EXPECT_EQ(Persisted(1, 2), start + 5);
    EXPECT_EQ(InFile(1, 2), start + 5);
    EXPECT_TRUE(shelves().shelvesDataList[1].isItemsAreAddedInShelf);

    // Five units arrive, three are taken and two are paid for. The working copy ends at start + 5
    // - 3 and the persisted list and file at start + 5 - 2, so one taken unit is still unpaid.
    for (int i = 0; i < 3; ++i) shelves().UpdateQuantity(1, 2);
    for (int i = 0; i < 2; ++i) shelves().DeductItemQuantityInStock(1, 2);
    EXPECT_EQ(Working(1, 2), start + 2);
    EXPECT_EQ(Persisted(1, 2), start + 3);
    EXPECT_EQ(InFile(1, 2), start + 3);

    // The working copy is rebuilt from the file, so it rises from start + 2 to start + 3.
    Restart();
    EXPECT_EQ(Working(1, 2), start + 3) << "the unit in a cart is back on the shelf";
    EXPECT_EQ(Persisted(1, 2), start + 3);
}

TEST_F(ShelvesRun, DeductingAnEmptyProductChangesNothingAndReturnsTouchOnlyTheWorkingCopy) {
    ShelvesData record = shelves().shelvesDataList[0];
    record.items.availableQuantity[0] = 0;
    // The zero goes through a save, so the file already holds 0 before the deduction, which must
    // not turn it into -1.
    shelves().UpdateJsonFile(0, record, false);
    shelves().DeductItemQuantityInStock(0, 0);
    EXPECT_EQ(InFile(0, 0), 0);

    const int working = Working(0, 3);
    const int persisted = Persisted(0, 3);
    // A returned unit was never deducted from the persisted list, so adding it there as well would
    // create stock.
    shelves().AddItemQuantityInStock(0, 3);
    EXPECT_EQ(Working(0, 3), working + 1);
    EXPECT_EQ(Persisted(0, 3), persisted);
    EXPECT_EQ(InFile(0, 3), persisted);
}

TEST_F(ShelvesRun, SaveReadsTheListBackSoOldRecordsAreStale) {
    // A copy by value: the lists keep the old price until UpdateJsonFile stores the record.
    ShelvesData record = shelves().shelvesDataList[4];
    record.shelfPrice = 31;
    shelves().UpdateJsonFile(4, record, true);
    EXPECT_EQ(shelves().shelvesDataList[4].shelfPrice, 31);
    EXPECT_EQ(shelves().shelvesDataListHolder[4].shelfPrice, 31);
    // Changing one list by hand must not show in the other, even straight after a save has made
    // them equal.
    shelves().shelvesDataList[4].shelfPrice = 5;
    EXPECT_EQ(shelves().shelvesDataListHolder[4].shelfPrice, 31) << "independent readings";
}

TEST_F(ShelvesRun, BoughtShelfWithoutDeliveriesShowsOnlyItsEmptyModels) {
    shelves().ActivateShelfInSuperMarket(5);
    for (const ShelvesModels& model : run->refs.shelvesAndProductRenders[5].shelvesModels) {
        EXPECT_TRUE(model.shelf->activeSelf());
        EXPECT_FALSE(model.shelfProductsRender->activeSelf());
    }
    PayOrder(5, 0, 1);
    // PayOrder changes only the stock data, so the product renders are activated by a call of
    // their own.
    shelves().ActivateShelfRendersInSuperMarket(5);
    for (const ShelvesModels& model : run->refs.shelvesAndProductRenders[5].shelvesModels)
        EXPECT_TRUE(model.shelfProductsRender->activeSelf());
}

TEST_F(ShelvesRun, UnlockingSavesCallsTheShopStartsTheCutsceneTwiceAndReports) {
    GameObject& reporterObject = run->world.CreateObject("FirebaseManager");
    reporterObject.AddComponent<FirebaseManager>();
    run->world.Tick(1.0f / 60);  // the reporter claims at its start step

    shelves().UnlockTheShelf(0);
    auto read = FileHandler(*run->files).ReadListFromJSON<ShelvesData>("ShelvesData");
    EXPECT_FALSE(read.value.at(0).lockedStatus);
    ASSERT_EQ(run->calls.ShelfCardUpdates().size(), 1u);
    EXPECT_EQ(run->calls.ShelfCardUpdates()[0], std::make_pair(0, true));
    EXPECT_TRUE(run->refs.shelvesAndProductRenders[0].shelvesModels[0].shelf->activeSelf());
    EXPECT_EQ(CutSceneManager::Instance->shelfCutScenesStarted(), (std::vector<int>{0}));
    // Brackets the delayed second start: still one cutscene after 0.45 s, two after 0.55 s.
    run->Step(0.45f);
    EXPECT_EQ(CutSceneManager::Instance->shelfCutScenesStarted().size(), 1u);
    run->Step(0.1f);
    EXPECT_EQ(CutSceneManager::Instance->shelfCutScenesStarted(), (std::vector<int>{0, 0}));
    EXPECT_EQ(FirebaseManager::Instance->reportedEvents(),
              (std::vector<std::string>{"S_Shelf_0_Placed_Lvl_0"}));
}

TEST_F(ShelvesRun, UnlockEventNamesTheStoredLevel) {
    run->world.CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
    run->world.Tick(1.0f / 60);
    // Set before unlocking, so the event must take its suffix from the stored level: shelf 2 at
    // level 3 gives "S_Shelf_2_Placed_Lvl_3".
    GameEconomy::Instance->gameEconomyData.levelNumber = 3;
    shelves().UnlockTheShelf(2);
    EXPECT_EQ(FirebaseManager::Instance->reportedEvents().back(), "S_Shelf_2_Placed_Lvl_3");
}

TEST_F(ShelvesRun, UnlockedShelfCountComesFromItsPreferenceKey) {
    EXPECT_EQ(shelves().totalUnlockedShleves, 1);
    // The key has to be spelled exactly like this, because a count stored under it is looked up
    // again after a restart.
    run->preferences->SetInt("totalUnlockedShleves", 4);
    Restart();
    EXPECT_EQ(shelves().totalUnlockedShleves, 4);
}

TEST_F(ShelvesRun, IdsOutsideTheListsAreRefusedWithAnError) {
    // Capturing starts after loading, so only the four calls below can add errors. Each has one
    // bad id, a shelf too high or negative or an item too high, and must log once and return.
    ScopedLogCapture logs;
    shelves().UpdateQuantity(40, 0);
    shelves().DeductItemQuantityInStock(0, 99);
    shelves().AddItemQuantityInStock(-1, 0);
    shelves().UnlockTheShelf(13);
    EXPECT_EQ(logs.sink().Lines(LogLevel::Error).size(), 4u);
}

}  // namespace
}  // namespace sup
