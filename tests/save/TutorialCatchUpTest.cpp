// The tutorial marker after a kill between a guided purchase's save and the marker's: raised
// past each step whose purchase the saves hold, never past one they do not, and left alone once
// the tutorial is over.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"
#include "platform/core/Log.h"
#include "save/CartsManager.h"
#include "save/FileHandler.h"
#include "save/GameEconomy.h"
#include "save/ShelvesJsonData.h"
#include "save/TutorialCatchUp.h"

namespace sup {
namespace {

using save_test::GameRun;
using save_test::TempDataFolder;

struct Saved {
    bool shelf = false, order = false, cart = false;
};

struct CatchUpCase {
    const char* name;
    int marker;
    Saved saved;
    int resumed;
    int level = 0;
    bool completed = false;
};

TEST(TutorialCatchUp, RaisesTheMarkerPastEachSavedPurchaseInTheirOrderOnly) {
    const std::vector<CatchUpCase> cases = {
        {"nothing bought", 1, {}, 1},
        {"the shelf bought", 1, {true}, 2},
        {"the shelf bought, marker already past it", 2, {true}, 2},
        {"the order paid", 2, {true, true}, 3},
        {"the cart bought", 3, {true, true, true}, 4},
        {"every purchase, marker at the start", 1, {true, true, true}, 4},
        {"a cart without the order", 2, {true, false, true}, 2},
        {"the order without the shelf", 1, {false, true}, 1},
        {"past the first cart", 5, {true, true, true}, 5},
        {"the tutorial complete", 1, {true, true, true}, 1, 0, true},
        {"a later level", 1, {true, true, true}, 1, 3},
    };
    std::vector<ShelvesData> firstRunShelves(2);
    std::vector<Carts> firstRunCarts(2);
    for (const CatchUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameEconomyData economy;
        economy.tutorialCompletionState = c.marker;
        economy.levelNumber = c.level;
        economy.isTutorialCompleted = c.completed;
        std::vector<ShelvesData> shelves = firstRunShelves;
        shelves[0].lockedStatus = !c.saved.shelf;
        shelves[0].isItemsAreAddedInShelf = c.saved.order;
        std::vector<Carts> carts = firstRunCarts;
        carts[0].maxAvailableCarts = carts[0].availableCarts = c.saved.cart ? 1 : 0;
        EXPECT_EQ(CaughtUpTutorialMarker(economy, shelves, firstRunShelves, carts, firstRunCarts), c.resumed);
    }
}

// The first shelf saved, then the kill before the marker: the restart goes on to the order.
TEST(TutorialCatchUp, ARestartAfterTheFirstShelfResumesAtTheOrderAndSavesIt) {
    TempDataFolder folder;
    {
        GameRun killed(folder.path());
        killed.LoadGamePlay();
        ShelvesJsonData::Instance->UnlockTheShelf(0);
        ASSERT_EQ(GameEconomy::Instance->gameEconomyData.tutorialCompletionState, 1);
    }
    ScopedLogCapture logs;
    GameRun restart(folder.path());
    restart.LoadGamePlay();
    EXPECT_EQ(GameEconomy::Instance->gameEconomyData.tutorialCompletionState, 2);
    const auto saved = FileHandler(*restart.files).ReadFromJSON<GameEconomyData>(GameEconomy::kFileName);
    ASSERT_TRUE(saved.value);
    EXPECT_EQ(saved.value->tutorialCompletionState, 2);
    EXPECT_TRUE(logs.Contains("resumed at 2"));
}

}  // namespace
}  // namespace sup
