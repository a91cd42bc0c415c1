// The missing-items panel's own controls: the hand button that opens it on a waiting customer,
// its button to the marketplace (on the first shelf tab with a missing product) and its close
// button.

#include "checkout/CutSceneManager.h"
#include "checkout/GameManager.h"
#include "customers/MovementSM.h"
#include "platform/core/GameObject.h"
#include "platform/core/VirtualCamera.h"
#include "save/GameEconomy.h"
#include "screens/UIManager.h"
#include "services/FirebaseManager.h"

namespace sup {

namespace {
// Opens and closes the panel of products a waiting customer is missing, and leads from it to the
// marketplace. The customer is looked up through GameManager on each call, and its
// isMissingItemsPanelOpened flag ties the two ends together: opening sets it and stops the
// out-of-stock countdown, and closing restarts the countdown only where the flag is set. Going on
// to the marketplace hides the panel without changing either here.
constexpr int kLastShelfTab = 12;

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Null without a game manager, without a waiting customer, or when that customer is not a
// MovementSM, so callers must test the result.
MovementSM* WaitingForMissingItems() {
    const GameManager* game = GameManager::instance.get();
    return game ? dynamic_cast<MovementSM*>(game->currentCustomerWaitingForMissingItems.get())
                : nullptr;
}

void LowerMissingItemsCameras() {
    if (const GameManager* game = GameManager::instance.get(); game && game->missingItemsVirtualCamera)
        game->missingItemsVirtualCamera->SetPriority(0);
    if (const CutSceneManager* cutScenes = CutSceneManager::Instance.get();
        cutScenes && cutScenes->customerZoomVirtualCamera)
        cutScenes->customerZoomVirtualCamera->SetPriority(0);
}
}  // namespace

// The tutorial's customer is shown the products its lesson orders.
void UIManager::OpenMissingItemsPanel() {
    MovementSM* customer = WaitingForMissingItems();
    // While ServedAt(1) is 1 or less the lesson's version opens instead, even with no waiting
    // customer, and the early return skips the opened flag and the countdown stop below.
    if (ServedAt(1) <= 1) {
        Show(gamePlay.handIntractionButton, false);
        if (customer) customer->SetMissingItemsPanelCameraView();
        OpenMissingItemsPanelForTutorial();
        return;
    }
    if (!customer) return;
    // A second tap while the panel is open ends here, so the items are not filled in again and the
    // event is not reported twice.
    if (customer->isMissingItemsPanelOpened) return;
    customer->isMissingItemsPanelOpened = true;
    customer->outOfStockTimerIsRunning = false;
    customer->UpdateItemsInMissingPanel();
    Show(gamePlay.handIntractionButton, false);
    if (FirebaseManager* reporter = FirebaseManager::Instance.get()) {
        const GameEconomyData* economy = Economy();
        reporter->ReportEvent("Lvl_" + std::to_string(economy ? economy->levelNumber + 1 : 1) +
                              "_C_MissingItems_Tapped");
    }
}

void UIManager::OpenMarketPlaceFromMissingItemsPanel() {
    ShowInterstitialAd();
    Show(gamePlay.handIntractionButton, false);
    Show(missingItem.handOnOpenMarketPlaceBtn, false);
    Show(gamePlay.touchPad, true);
    if (GameObject* joyStick = Panel(Panels::JoyStick)) joyStick->SetActive(true);
    Show(missingItem.missingItemPanel, false);
    LowerMissingItemsCameras();
    openMPFromMissingItemsPanel = true;
    OpenMarketPlace();
    // Comes after OpenMarketPlace so that the tab is picked on the opened screen. Tabs 0 to 12 are
    // accepted; a value such as -1 leaves the marketplace as OpenMarketPlace set it.
    if (missingItem.tabToOpen >= 0 && missingItem.tabToOpen <= kLastShelfTab)
        ShelfClicked(missingItem.tabToOpen);
}

void UIManager::CloseMissingPanel() {
    Show(missingItem.missingItemPanel, false);
    if (const GameManager* game = GameManager::instance.get(); game && game->missingItemsVirtualCamera)
        game->missingItemsVirtualCamera->SetPriority(0);
    // Only the customer whose panel this was had its countdown stopped by it.
    if (MovementSM* customer = WaitingForMissingItems(); customer && customer->isMissingItemsPanelOpened) {
        customer->outOfStockTimerIsRunning = true;
        customer->isMissingItemsPanelOpened = false;
    }
    if (GameObject* joyStick = Panel(Panels::JoyStick)) joyStick->SetActive(true);
    Show(gamePlay.touchPad, true);
    ResetArrowIndicators();
    ShowInterstitialAd();
}

}  // namespace sup
