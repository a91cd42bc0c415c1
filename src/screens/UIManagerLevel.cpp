// Level completion: the level-complete panel, its tap to continue and the level change behind it.
// A level completed while a cutscene plays (a customer's bag landing during a stocking) offers
// its shelf once the cutscene is over: the unlock-shelf panel leads into the shop, which the
// cutscenes hold back with the other gameplay buttons, and it would cover the selling prices.

#include <cstddef>
#include <string>

#include "checkout/CutSceneManager.h"
#include "common/StaticVariables.h"
#include "customers/CustomersManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/storage/Preferences.h"
#include "save/CartsManager.h"
#include "save/GameEconomy.h"
#include "save/ShelvesJsonData.h"
#include "screens/UIManager.h"
#include "services/FirebaseManager.h"

namespace sup {

namespace {
bool CutScenePlaying() {
    const CutSceneManager* cutScenes = CutSceneManager::Instance.get();
    return cutScenes && cutScenes->isCutScenePlaying;
}

// The panel, then the bubble it hides half a second later, as when no cutscene plays.
Routine OfferTheNewShelfAfterTheCutScene(Ref<UIManager> ui) {
    co_await WaitWhile{[] { return CutScenePlaying(); }};
    if (!ui) co_return;
    ui->OpenPanelOfUnlockNewShelf();
    ui->ShowWaitForCustomerInstruction();
}
}  // namespace

void UIManager::LevelComplete(int levelNumber) {
    Tell(HudCall::LevelComplete, levelNumber);
    isLevelUp = true;
    if (GameObject* panel = Panel(Panels::LevelCompletePanel)) panel->SetActive(true);
    Play(SelectSound::LevelUp);
    DisableTutorialCurves();
    SetShopAndMarketPlaceButtonCanvas(0);
    for (std::size_t i = 0; i < levelUpTextIcon.size(); ++i)
        if (levelUpTextIcon[i]) levelUpTextIcon[i]->SetActive(static_cast<int>(i) == levelNumber);
    ClearCartAtLevelComplete();
}

void UIManager::TapToContinueAtLevelUp() {
    Play(SelectSound::UnlockShelfPanel);
    if (GameObject* panel = Panel(Panels::LevelCompletePanel)) panel->SetActive(false);
    StartRoutine(LevelCompleteCoRoutine());
    SetGetCashAmount();
    ShowInterstitialAd();
}

Routine UIManager::LevelCompleteCoRoutine() {
    co_await StaticVariables::waitZero;
    GameEconomy* owner = GameEconomy::Instance.get();
    if (!owner) co_return;
    GameEconomyData* economy = &owner->gameEconomyData;
    economy->levelNumber += 1;
    if (economy->levelNumber > kLastLevel) {
        economy->levelNumber = kLastLevel;
        iGameCompleted = true;
        economy->isGameCompleted = true;
        owner->UpdateJsonFile();
        economy = &owner->gameEconomyData;  // the save replaced the record
    }
    CustomersManager* customers = CustomersManager::Instance.get();
    if (economy->levelNumber > kLastLevel || iGameCompleted) {
        OpenAlertPanel(kGameCompletedAlert, 0, 0);
        if (customers) customers->StopCustomerGeneration();
        co_return;
    }

    // The first level-up ends the tutorial in the same save as the level, so that no kill
    // between two saves resumes the second level with the tutorial still running.
    const bool endsTutorial = economy->levelNumber == 1 && !economy->isTutorialCompleted;
    if (endsTutorial) economy->isTutorialCompleted = true;
    owner->UpdateJsonFile();
    SetGetCashAmount();
    UpdateLevelUpText();
    if (customers) customers->ClearAllCustomers();
    if (ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
        shelves && shelves->totalUnlockedShleves <= kLastLevel) {
        if (Preferences* preferences = world().services().preferences) {
            preferences->SetInt(ShelvesJsonData::kUnlockedShelvesKey,
                                shelves->totalUnlockedShleves + 1);
            shelves->totalUnlockedShleves =
                preferences->GetInt(ShelvesJsonData::kUnlockedShelvesKey);
        } else {
            log::Error("UIManager: no preferences; the unlocked shelf count is not stored");
        }
    }
    if (CartsManager* carts = CartsManager::Instance.get()) carts->ResetCartDataAtevelUp();
    if (endsTutorial) ResetAllButtons();
    if (CutScenePlaying()) {
        if (customers) customers->isCustomerGeneratedForTutorial = false;
        StartRoutine(OfferTheNewShelfAfterTheCutScene(Ref<UIManager>(this)));
    } else {
        OpenPanelOfUnlockNewShelf();
        if (customers) customers->isCustomerGeneratedForTutorial = false;
        ShowWaitForCustomerInstruction();
    }
    if (FirebaseManager* reporter = FirebaseManager::Instance.get()) {
        const int level = owner->gameEconomyData.levelNumber;
        reporter->ReportEvent("GP_Lvl_" + std::to_string(level) + "_Completed");
        reporter->ReportEvent("GP_Lvl_" + std::to_string(level + 1) + "_Started");
    }
}

}  // namespace sup
