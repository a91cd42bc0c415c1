/*
 * Keeps two lists of shelf records: shelvesDataList is what gets written to the save file, and
 * shelvesDataListHolder is the working copy. Awake has to run first: it loads the unlocked count,
 * opens the save slot and fills both lists from the file or from the defaults in shelvesData. A
 * change to the saved list is written and read back at once, while a quantity change in the
 * working copy only refreshes the labels. Buying a shelf also drives the shelf cards, the cutscene
 * and an analytics event.
 */
#include "save/ShelvesJsonData.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "common/Analytics.h"
#include "common/Singleton.h"
#include "common/StaticVariables.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/Preferences.h"
#include "save/GameEconomy.h"
#include "save/InventoryScreens.h"
#include "save/PurchaseCutScenes.h"

namespace sup {

namespace {
// Appends only the missing tail, so stored values stay: 3 stored against 5 defaults gains entries
// 3 and 4. The flag is never cleared here, so one flag can gather the result of several calls.
template <class T>
void PadFrom(std::vector<T>& list, const std::vector<T>& defaults, bool& added) {
    for (std::size_t i = list.size(); i < defaults.size(); ++i) {
        list.push_back(defaults[i]);
        added = true;
    }
}
}  // namespace

void ShelvesJsonData::Awake() {
    if (!ClaimInstance(Instance, *this)) return;
    // Runs before the slot is opened because it writes a 1 when the key is missing; its result is
    // the only sign afterwards that the count was lost.
    const bool unlockedStored = LoadUnlockedShelves();
    path = kFileName;
    slot_ = SaveSlot(world().services(), path, kMarkerKey);
    auto opened = slot_.Open<std::vector<ShelvesData>>([this] { PopulateData(); },
                                                       [this] { Write(path); });
    // Without records, Open has already run PopulateData and Write, so both lists hold the
    // defaults.
    if (!opened.records) return;
    if (opened.restored && !unlockedStored) RestoreUnlockedShelves();
    else CatchUpUnlockedShelves();
    std::vector<ShelvesData> list = std::move(*opened.records);
    const bool completed = CompleteFromDefaults(list);
    if (completed)
        log::Warning(path +
                     ": held fewer shelves or products than the store; completed them "
                     "from the defaults");
    // The copy comes before the move, since list can't be relied on once it is moved from.
    shelvesDataListHolder = list;
    shelvesDataList = std::move(list);
    // A failed write skips the read-back, so the completed records stay in memory instead of being
    // replaced by the older file.
    if ((completed || opened.write) && Write(path)) Read(path, true);
}

// Returns true only when a count was stored. Without preferences the count member is left as it
// was.
bool ShelvesJsonData::LoadUnlockedShelves() {
    Preferences* preferences = world().services().preferences;
    if (!preferences) return false;
    if (!preferences->HasKey(kUnlockedShelvesKey)) {
        preferences->SetInt(kUnlockedShelvesKey, 1);
        totalUnlockedShleves = 1;
        return false;
    }
    const int stored = preferences->GetInt(kUnlockedShelvesKey, 1);
    // A stored 0 loads as 1. The corrected count is written back below, so the preferences agree
    // with memory.
    totalUnlockedShleves = std::clamp(stored, 1, kMostUnlockedShelves);
    if (totalUnlockedShleves != stored) {
        log::Warning(std::string("preferences: ") + kUnlockedShelvesKey + ": " +
                     std::to_string(stored) + " is outside 1 to " +
                     std::to_string(kMostUnlockedShelves) + "; loaded as " +
                     std::to_string(totalUnlockedShleves));
        preferences->SetInt(kUnlockedShelvesKey, totalUnlockedShleves);
    }
    return true;
}

// Every completed level unlocked one shelf more, so the level reached tells the count the lost
// preferences held.
void ShelvesJsonData::RestoreUnlockedShelves() {
    Preferences* preferences = world().services().preferences;
    if (!preferences || !GameEconomy::Instance) return;
    const int level = GameEconomy::Instance->gameEconomyData.levelNumber;
    // The level is a zero-based index, so level index 3 gives 4 shelves, up to the cap.
    totalUnlockedShleves = std::clamp(level + 1, 1, kMostUnlockedShelves);
    preferences->SetInt(kUnlockedShelvesKey, totalUnlockedShleves);
    log::Warning(std::string("preferences: ") + kUnlockedShelvesKey +
                 " was missing; restored as " + std::to_string(totalUnlockedShleves) +
                 " from the level reached");
}

// A level-up saves the level first and the unlocked count after it; a kill in between leaves
// the count one short of the level reached, which every level-up would carry on.
void ShelvesJsonData::CatchUpUnlockedShelves() {
    Preferences* preferences = world().services().preferences;
    if (!preferences || !GameEconomy::Instance) return;
    const int level = GameEconomy::Instance->gameEconomyData.levelNumber;
    const int reached = std::clamp(level + 1, 1, kMostUnlockedShelves);
    // Only raises the count. At level index 3 a count of 3 becomes 4, while a count of 5 is kept.
    if (totalUnlockedShleves >= reached) return;
    log::Warning(std::string("preferences: ") + kUnlockedShelvesKey + " was " +
                 std::to_string(totalUnlockedShleves) + " at level index " + std::to_string(level) +
                 "; raised to " + std::to_string(reached) + ", the count that level has");
    totalUnlockedShleves = reached;
    preferences->SetInt(kUnlockedShelvesKey, totalUnlockedShleves);
}

bool ShelvesJsonData::CompleteFromDefaults(std::vector<ShelvesData>& list) const {
    bool added = false;
    PadFrom(list, shelvesData, added);
    // Shelves beyond the defaults are left alone. A shelf appended just above is a full default
    // record, so its three arrays gain nothing here.
    for (std::size_t s = 0; s < list.size() && s < shelvesData.size(); ++s) {
        Items& items = list[s].items;
        const Items& defaults = shelvesData[s].items;
        PadFrom(items.itemName, defaults.itemName, added);
        PadFrom(items.itemPrice, defaults.itemPrice, added);
        PadFrom(items.availableQuantity, defaults.availableQuantity, added);
    }
    return added;
}

// Appends without clearing, so both lists must be empty when Open calls it. Open runs it before
// Write, which saves the list filled here.
void ShelvesJsonData::PopulateData() {
    for (const ShelvesData& record : shelvesData) {
        shelvesDataList.push_back(record);
        shelvesDataListHolder.push_back(record);
    }
}

// Saves shelvesDataList whole, whichever shelf changed; the working copy is not written.
bool ShelvesJsonData::Write(const std::string& completePath) {
    return slot_.Save(shelvesDataList, completePath);
}

bool ShelvesJsonData::Read(const std::string& completePath, bool updateHolderData) {
    if (!slot_.Reload(completePath, shelvesDataList, "shelves")) return false;
    // The working copy gets records of its own, equal to the file's.
    if (updateHolderData) shelvesDataListHolder = shelvesDataList;
    return true;
}

void ShelvesJsonData::UpdateJsonFile(int shelfId, const ShelvesData& record,
                                     bool updateHolderData) {
    if (shelfId < 0 || shelfId >= static_cast<int>(shelvesDataList.size())) {
        log::Error("ShelvesJsonData.UpdateJsonFile: no shelf " + std::to_string(shelfId));
        return;
    }
    shelvesDataList[static_cast<std::size_t>(shelfId)] = record;
    // Passing updateHolderData as true replaces the working copy of every shelf, not just this
    // one, so its unsaved quantities are lost. If the write fails, the new record stays in
    // shelvesDataList and the working copy is untouched.
    if (Write(path)) Read(path, updateHolderData);
}

void ShelvesJsonData::UnlockTheShelf(int shelfId) {
    if (shelfId < 0 || shelfId >= static_cast<int>(shelvesDataList.size())) {
        log::Error("ShelvesJsonData.UnlockTheShelf: no shelf " + std::to_string(shelfId));
        return;
    }
    ShelvesData record = shelvesDataList[static_cast<std::size_t>(shelfId)];
    record.lockedStatus = false;
    // Passing false keeps the quantities of the working copy, which may differ from the saved
    // ones.
    UpdateJsonFile(shelfId, record, false);
    if (InventoryScreens* screens = InventoryScreens::current.get())
        screens->UpdateShelfCards(shelfId, true);
    if (PurchaseCutScenes* cutScenes = PurchaseCutScenes::current.get())
        cutScenes->PlayShelfCutScene(shelfId);
    StartRoutine(PlayShelfCutSceneAgain(shelfId));
    if (Analytics* analytics = Analytics::current.get()) {
        // Without a game economy the event reports level 0; shelf 2 at level index 3 gives
        // "S_Shelf_2_Placed_Lvl_3".
        const int level =
            GameEconomy::Instance ? GameEconomy::Instance->gameEconomyData.levelNumber : 0;
        analytics->ReportEvent("S_Shelf_" + std::to_string(shelfId) + "_Placed_Lvl_" +
                               std::to_string(level));
    }
}

Routine ShelvesJsonData::PlayShelfCutSceneAgain(int shelfId) {
    co_await StaticVariables::waitZeroFive;
    // Looked up again after the wait, because the cutscene manager may have changed or gone in the
    // meantime.
    if (PurchaseCutScenes* cutScenes = PurchaseCutScenes::current.get())
        cutScenes->PlayShelfCutScene(shelfId);
}

// Callers pass the list they are about to index, since the two lists are separate. The shelf test
// comes first so that the item test never indexes past the list, and the item range is that of
// availableQuantity alone.
bool ShelvesJsonData::ValidItem(const std::vector<ShelvesData>& list, int shelf_Id, int item_Id,
                                const char* operation) const {
    const bool valid =
        shelf_Id >= 0 && shelf_Id < static_cast<int>(list.size()) && item_Id >= 0 &&
        item_Id < static_cast<int>(
                      list[static_cast<std::size_t>(shelf_Id)].items.availableQuantity.size());
    if (!valid)
        log::Error(std::string("ShelvesJsonData.") + operation + ": no item " +
                   std::to_string(item_Id) + " on shelf " + std::to_string(shelf_Id));
    return valid;
}

// Answers from the working copy, so a unit already taken by UpdateQuantity no longer counts even
// though the file still has it.
bool ShelvesJsonData::IsItemAvailable(int shelf_Id, int item_Id) const {
    if (!ValidItem(shelvesDataListHolder, shelf_Id, item_Id, "IsItemAvailable")) return false;
    return shelvesDataListHolder[static_cast<std::size_t>(shelf_Id)]
               .items.availableQuantity[static_cast<std::size_t>(item_Id)] > 0;
}

// Takes a unit from the working copy only; DeductItemQuantityInStock does the same for the saved
// list. From 5 and 5, this call gives 4 working and 5 saved, and the deduction then makes both 4.
void ShelvesJsonData::UpdateQuantity(int shelf_Id, int item_Id) {
    if (!ValidItem(shelvesDataListHolder, shelf_Id, item_Id, "UpdateQuantity")) return;
    int& quantity = shelvesDataListHolder[static_cast<std::size_t>(shelf_Id)]
                        .items.availableQuantity[static_cast<std::size_t>(item_Id)];
    // At 0 nothing changes, so the labels need no refresh and the count can't go negative.
    if (quantity < 1) return;
    --quantity;
    RefreshQuantityTexts();
}

void ShelvesJsonData::DeductItemQuantityInStock(int shelf_Id, int item_Id) {
    if (!ValidItem(shelvesDataList, shelf_Id, item_Id, "DeductItemQuantityInStock")) return;
    int& quantity = shelvesDataList[static_cast<std::size_t>(shelf_Id)]
                        .items.availableQuantity[static_cast<std::size_t>(item_Id)];
    if (quantity <= 0) return;
    --quantity;
    // The read-back leaves the working copy alone; refreshing it would bring back units that were
    // taken there but not yet deducted here.
    if (Write(path)) Read(path, false);
}

// Puts one unit back in the working copy, the reverse of UpdateQuantity; the saved count does not
// change.
void ShelvesJsonData::AddItemQuantityInStock(int shelf_Id, int item_Id) {
    if (!ValidItem(shelvesDataListHolder, shelf_Id, item_Id, "AddItemQuantityInStock")) return;
    ++shelvesDataListHolder[static_cast<std::size_t>(shelf_Id)]
          .items.availableQuantity[static_cast<std::size_t>(item_Id)];
    RefreshQuantityTexts();
}

// Shows every model of the shelf, then its products if goods were ever delivered. Models without a
// shelf object are skipped.
void ShelvesJsonData::ActivateShelfInSuperMarket(int shelf_Id) {
    if (shelf_Id < 0 || shelf_Id >= static_cast<int>(shelvesAndProductRenders.size())) {
        log::Error("ShelvesJsonData.ActivateShelfInSuperMarket: no models for shelf " +
                   std::to_string(shelf_Id));
        return;
    }
    for (const ShelvesModels& model :
         shelvesAndProductRenders[static_cast<std::size_t>(shelf_Id)].shelvesModels)
        if (model.shelf) model.shelf->SetActive(true);
    ActivateShelfRendersInSuperMarket(shelf_Id);
}

void ShelvesJsonData::ActivateShelfRendersInSuperMarket(int shelf_Id) {
    // Both lists are checked because the flag comes from the saved records and the models from
    // shelvesAndProductRenders, whose lengths are independent.
    if (shelf_Id < 0 || shelf_Id >= static_cast<int>(shelvesDataList.size()) ||
        shelf_Id >= static_cast<int>(shelvesAndProductRenders.size())) {
        log::Error("ShelvesJsonData.ActivateShelfRendersInSuperMarket: no shelf " +
                   std::to_string(shelf_Id));
        return;
    }
    // Reads the saved record, so a delivery shows here only once its flag has reached
    // shelvesDataList.
    if (!shelvesDataList[static_cast<std::size_t>(shelf_Id)].isItemsAreAddedInShelf) return;
    for (const ShelvesModels& model :
         shelvesAndProductRenders[static_cast<std::size_t>(shelf_Id)].shelvesModels)
        if (model.shelfProductsRender && !model.shelfProductsRender->activeSelf())
            model.shelfProductsRender->SetActive(true);
}

void ShelvesJsonData::RefreshQuantityTexts() const {
    if (InventoryScreens* screens = InventoryScreens::current.get()) screens->UpdateItemsQuantity();
}

}  // namespace sup
