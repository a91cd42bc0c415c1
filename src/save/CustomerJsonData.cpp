/*
 * Keeps one record per level, found by its zero-based index. CustomerServedSuccessfully raises the
 * served count, saves it through UpdateJsonFile, reports the level complete once the target is met
 * and then lets CheckGamePlayButtons look at the new count. A level number without a record is
 * logged by ValidLevel and the operation is skipped.
 */
#include "save/CustomerJsonData.h"

#include <cstddef>
#include <string>
#include <utility>

#include "common/Singleton.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "save/InventoryScreens.h"
#include "save/LevelRules.h"

namespace sup {

void CustomerJsonData::Awake() {
    if (!ClaimInstance(Instance, *this)) return;
    path = kFileName;
    slot_ = SaveSlot(world().services(), path, kMarkerKey);
    auto opened = slot_.Open<std::vector<LevelWiseCustomersData>>([this] { PopulateData(); },
                                                                  [this] { Write(path); });
    if (!opened.records) return;
    levelWiseCustomersDataList = std::move(*opened.records);
    bool completed = false;
    for (std::size_t i = levelWiseCustomersDataList.size(); i < levelWiseCustomersData.size();
         ++i) {
        // The index is the level, so missing levels are added at the end and the loaded counters
        // keep their places.
        levelWiseCustomersDataList.push_back(levelWiseCustomersData[i]);
        completed = true;
    }
    if (completed)
        log::Warning(path + ": held fewer levels than the game; completed them from the defaults");
    if ((completed || opened.write) && Write(path)) Read(path);
}

// Appends without clearing, so it expects an empty list; a second call would store the levels
// twice.
void CustomerJsonData::PopulateData() {
    for (const LevelWiseCustomersData& record : levelWiseCustomersData)
        levelWiseCustomersDataList.push_back(record);
}

bool CustomerJsonData::Read(const std::string& completePath) {
    return slot_.Reload(completePath, levelWiseCustomersDataList, "counters");
}

bool CustomerJsonData::Write(const std::string& completePath) {
    return slot_.Save(levelWiseCustomersDataList, completePath);
}

bool CustomerJsonData::ValidLevel(int levelNumber, const char* operation) const {
    if (levelNumber >= 0 && levelNumber < static_cast<int>(levelWiseCustomersDataList.size()))
        return true;
    log::Error(std::string("CustomerJsonData.") + operation + ": no record for level " +
               std::to_string(levelNumber));
    return false;
}

// Replaces the level's whole record, then saves all levels. After a failed write the new record
// stays in memory.
void CustomerJsonData::UpdateJsonFile(int levelNumber,
                                      const LevelWiseCustomersData& levelWiseCustomerData) {
    if (!ValidLevel(levelNumber, "UpdateJsonFile")) return;
    levelWiseCustomersDataList[static_cast<std::size_t>(levelNumber)] = levelWiseCustomerData;
    if (Write(path)) Read(path);
}

void CustomerJsonData::CustomerServedSuccessfully(int levelNumber) {
    if (!ValidLevel(levelNumber, "CustomerServedSuccessfully")) return;
    // Works on a copy because UpdateJsonFile may replace the whole list when it reads the file
    // back; the copy stays valid for the target check below.
    LevelWiseCustomersData record =
        levelWiseCustomersDataList[static_cast<std::size_t>(levelNumber)];
    ++record.totalServedCustomers;
    UpdateJsonFile(levelNumber, record);
    const LevelRules* rules = LevelRules::current.get();
    const bool testBuild = rules && rules->IsTestBuild();
    // A test build needs one customer from level index 2 on, while 0 and 1 keep their quota. With
    // a quota of 8, level 3 needs 1 there and 8 otherwise.
    const int target = testBuild && levelNumber > 1 ? 1 : record.numberOfCustomersNeedToServe;
    InventoryScreens* screens = InventoryScreens::current.get();
    // Not an exact match: with a target of 8, the ninth customer reports the level complete again.
    if (record.totalServedCustomers >= target && screens) screens->LevelComplete(levelNumber);
    CheckGamePlayButtons(levelNumber);
}

void CustomerJsonData::CheckGamePlayButtons(int levelNumber) {
    if (!ValidLevel(levelNumber, "CheckGamePlayButtons")) return;
    InventoryScreens* screens = InventoryScreens::current.get();
    if (!screens) return;
    const int served =
        levelWiseCustomersDataList[static_cast<std::size_t>(levelNumber)].totalServedCustomers;
    // Exact counts, so later customers on these levels trigger nothing here.
    if (levelNumber == 0 && served == 1) {
        screens->DisableTutorialCurves();
        return;
    }
    if (levelNumber == 1 && served == 2) screens->RestoreShopAndMarketPlaceButtons();
}

int CustomerJsonData::TotalServedCustomers() const {
    int total = 0;
    for (const LevelWiseCustomersData& record : levelWiseCustomersDataList)
        total += record.totalServedCustomers;
    return total;
}

}  // namespace sup
