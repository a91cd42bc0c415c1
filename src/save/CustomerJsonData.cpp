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
    slot_ = SaveSlot(world().services(), path, kMarkerKey);
    auto opened = slot_.Open<std::vector<LevelWiseCustomersData>>([this] { PopulateData(); },
                                                                  [this] { Write(path); });
    if (!opened.records) return;
    levelWiseCustomersDataList = std::move(*opened.records);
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
