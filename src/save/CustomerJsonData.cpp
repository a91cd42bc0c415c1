#include "save/CustomerJsonData.h"

#include <cstddef>
#include <string>
#include <utility>

#include "common/Singleton.h"
#include "checkout/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "screens/UIManager.h"

namespace sup {

void CustomerJsonData::Awake() {
    if (!ClaimInstance(Instance, *this)) return;
    path = kFileName;
    SaveSlot slot = Slot(path);
    if (!slot.MarkerExists()) {
        slot.SetMarker();
        PopulateData();
        Write(path);
        return;
    }
    auto loaded = slot.LoadList<LevelWiseCustomersData>();
    if (!loaded.value) {
        slot.KeepDamaged(loaded.problem);
        PopulateData();
        Write(path);
        return;
    }
    levelWiseCustomersDataList = std::move(*loaded.value);
    bool completed = false;
    for (std::size_t i = levelWiseCustomersDataList.size(); i < levelWiseCustomersData.size();
         ++i) {
        levelWiseCustomersDataList.push_back(levelWiseCustomersData[i]);
        completed = true;
    }
    if (completed) {
        log::Warning(path + ": held fewer levels than the game; completed them from the defaults");
        if (Write(path)) Read(path);
    }
}

SaveSlot CustomerJsonData::Slot(const std::string& fileName) const {
    return SaveSlot(world().services(), fileName, kMarkerKey);
}

void CustomerJsonData::PopulateData() {
    for (const LevelWiseCustomersData& record : levelWiseCustomersData)
        levelWiseCustomersDataList.push_back(record);
}

bool CustomerJsonData::Read(const std::string& completePath) {
    auto loaded = Slot(completePath).LoadList<LevelWiseCustomersData>();
    if (!loaded.value) {
        log::Warning(completePath + ": " + loaded.problem + "; kept the counters in memory");
        return false;
    }
    levelWiseCustomersDataList = std::move(*loaded.value);
    return true;
}

bool CustomerJsonData::Write(const std::string& completePath) {
    return Slot(completePath).Save(levelWiseCustomersDataList);
}

bool CustomerJsonData::ValidLevel(int levelNumber, const char* operation) const {
    if (levelNumber >= 0 && levelNumber < static_cast<int>(levelWiseCustomersDataList.size()))
        return true;
    log::Error(std::string("CustomerJsonData.") + operation + ": no record for level " +
               std::to_string(levelNumber));
    return false;
}

void CustomerJsonData::UpdateJsonFile(int levelNumber,
                                      const LevelWiseCustomersData& levelWiseCustomerData) {
    if (!ValidLevel(levelNumber, "UpdateJsonFile")) return;
    levelWiseCustomersDataList[static_cast<std::size_t>(levelNumber)] = levelWiseCustomerData;
    if (Write(path)) Read(path);
}

void CustomerJsonData::CustomerServedSuccessfully(int levelNumber) {
    if (!ValidLevel(levelNumber, "CustomerServedSuccessfully")) return;
    LevelWiseCustomersData record =
        levelWiseCustomersDataList[static_cast<std::size_t>(levelNumber)];
    ++record.totalServedCustomers;
    UpdateJsonFile(levelNumber, record);
    const bool testBuild = GameManager::instance && GameManager::instance->isTestBuild;
    const int target = testBuild && levelNumber > 1 ? 1 : record.numberOfCustomersNeedToServe;
    if (record.totalServedCustomers >= target && UIManager::instance)
        UIManager::instance->LevelComplete(levelNumber);
    CheckGamePlayButtons(levelNumber);
}

void CustomerJsonData::CheckGamePlayButtons(int levelNumber) {
    if (!ValidLevel(levelNumber, "CheckGamePlayButtons")) return;
    UIManager* ui = UIManager::instance.get();
    if (!ui) return;
    const int served =
        levelWiseCustomersDataList[static_cast<std::size_t>(levelNumber)].totalServedCustomers;
    if (levelNumber == 0 && served == 1) {
        ui->DisableTutorialCurves();
        return;
    }
    if (levelNumber != 1 || served != 2) return;
    Tutorial& tutorial = ui->tutorial;
    for (const Ref<Button>& button : {tutorial.storeButton, tutorial.marketPlaceButton})
        if (button) button->gameObject().SetActive(true);
    for (const Ref<Canvas>& canvas : {tutorial.storeButtonCanvas, tutorial.marketPlaceBtnCanvas})
        if (canvas) canvas->overrideSorting = false;
    if (tutorial.marketPlaceScrollRect) tutorial.marketPlaceScrollRect->SetEnabled(true);
}

int CustomerJsonData::TotalServedCustomers() const {
    int total = 0;
    for (const LevelWiseCustomersData& record : levelWiseCustomersDataList)
        total += record.totalServedCustomers;
    return total;
}

}  // namespace sup
