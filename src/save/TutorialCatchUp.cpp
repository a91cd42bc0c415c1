/*
 * Compares the loaded saves with their first-run records to find guided purchases that the
 * tutorial marker does not yet show. CatchUpTutorialMarker takes the lists from the three owners,
 * and CaughtUpTutorialMarker works out the marker from them without changing anything. Only a
 * marker that differs is put into the economy record and saved.
 */
#include "save/TutorialCatchUp.h"

#include <string>

#include "platform/core/Log.h"
#include "save/CartsManager.h"
#include "save/GameEconomy.h"
#include "save/ShelvesJsonData.h"

namespace sup {

namespace {

// Markers: 1 start, 2 first shelf bought, 3 first order placed, 4 first cart bought.
constexpr int kShelfBought = 2;
constexpr int kOrderPlaced = 3;
constexpr int kCartBought = 4;

// A shelf that is already unlocked in the first-run record proves no purchase, so both records are
// looked at. Empty lists give false before index 0 is read.
bool FirstShelfBought(const std::vector<ShelvesData>& shelves, const std::vector<ShelvesData>& firstRun) {
    return !shelves.empty() && !firstRun.empty() && firstRun[0].lockedStatus && !shelves[0].lockedStatus;
}

bool FirstOrderPaid(const std::vector<ShelvesData>& shelves, const std::vector<ShelvesData>& firstRun) {
    return !shelves.empty() && !firstRun.empty() && !firstRun[0].isItemsAreAddedInShelf &&
           shelves[0].isItemsAreAddedInShelf;
}

// With 1 cart in the first-run record, a saved count of 2 is a purchase and a saved count of 1 is
// not.
bool FirstCartBought(const std::vector<Carts>& carts, const std::vector<Carts>& firstRun) {
    return !carts.empty() && !firstRun.empty() && carts[0].maxAvailableCarts > firstRun[0].maxAvailableCarts;
}

}  // namespace

int CaughtUpTutorialMarker(const GameEconomyData& economy, const std::vector<ShelvesData>& shelves,
                           const std::vector<ShelvesData>& firstRunShelves,
                           const std::vector<Carts>& carts, const std::vector<Carts>& firstRunCarts) {
    int marker = economy.tutorialCompletionState;
    // Past the first level, owned shelves and carts say nothing about the tutorial, so the marker
    // is returned as it is.
    if (economy.isTutorialCompleted || economy.levelNumber != 0) return marker;
    // The order of these tests matters: each can lift the marker to where the next one starts, so
    // one call can go from 1 to 4. The later two need the exact marker before them; a bought cart
    // without a paid order leaves it at 2.
    if (marker < kShelfBought && FirstShelfBought(shelves, firstRunShelves)) marker = kShelfBought;
    if (marker == kShelfBought && FirstOrderPaid(shelves, firstRunShelves)) marker = kOrderPlaced;
    if (marker == kOrderPlaced && FirstCartBought(carts, firstRunCarts)) marker = kCartBought;
    return marker;
}

void CatchUpTutorialMarker() {
    GameEconomy* economy = GameEconomy::Instance.get();
    const ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
    const CartsManager* carts = CartsManager::Instance.get();
    if (!economy || !shelves || !carts) return;
    GameEconomyData& record = economy->gameEconomyData;
    // The scene's own lists stand for the first run, so they must still hold their initial values
    // here.
    const int marker = CaughtUpTutorialMarker(record, shelves->shelvesDataList, shelves->shelvesData,
                                              carts->orignalCopyList, carts->carts);
    if (marker == record.tutorialCompletionState) return;
    log::Warning(std::string(GameEconomy::kFileName) + ": the tutorial marker was " +
                 std::to_string(record.tutorialCompletionState) + " though the saves hold its step's purchase; resumed at " +
                 std::to_string(marker));
    record.tutorialCompletionState = marker;
    economy->UpdateJsonFile();
}

}  // namespace sup
