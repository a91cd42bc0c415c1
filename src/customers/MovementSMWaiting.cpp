// Waiting at a waiting point for missing products: the countdown, and the bubbles turned toward
// the player.

#include <string>

#include "checkout/CutSceneManager.h"
#include "checkout/GameManager.h"
#include "common/Analytics.h"
#include "customers/CustomerProgress.h"
#include "customers/MovementSM.h"
#include "customers/states/MovingToOutSideSuperMarket.h"
#include "screens/UIManager.h"

namespace sup {

void MovementSM::ReachedAtWaitingPoint() {
    outOfStockTimerIsRunning = true;
    PlayCusotmerWaitingSound();
    if (IsLevelUp()) return;
    const CutSceneManager* cutScenes = CutSceneManager::Instance.get();
    if (ServedOnLevel(1) != 1 || (cutScenes && cutScenes->isCameraZoomedForMissingItemsCustomer))
        return;
    StartMissingProductsTutorial();
}

// The tutorial's customer waiting for missing products: the player is to deal with it alone,
// so the shop and the look area go away and the camera zooms to it (once a run).
void MovementSM::StartMissingProductsTutorial() {
    if (GameManager* game = GameManager::instance.get())
        game->currentCustomerWaitingForMissingItems = this;
    if (UIManager* ui = UIManager::instance.get()) {
        ui->ActiveDeactiveStoreButton(false);
        if (GameObject* shop = ui->Panel(UIManager::Panels::StorePanel)) shop->SetActive(false);
        ui->TouchPadOnAndOff(false);
    }
    if (CutSceneManager* cutScenes = CutSceneManager::Instance.get()) cutScenes->ZoomToCusotmer();
}

// With every waiting point held the customer still waits, at the shelf it finished at, with its
// countdown: a signal sends it back and the countdown's end sends it on, as from a point.
void MovementSM::WaitWhereItStands() {
    ReachedAtWaitingPoint();
}

void MovementSM::OnDestroy() {
    AddCustomerNearestWaitingPointBackToAvailableWaitingPointsList();
}

void MovementSM::TimerForOutOfStockItems() {
    OutOfStockCountdown();
    TurnBubblesTowardPlayer();
}

// Past the tutorial the 60 s are one budget for the customer's stay; during it there is no limit.
void MovementSM::OutOfStockCountdown() {
    if (!outOfStockTimerIsRunning || ServedOnLevel(1) <= 1) return;
    totalOutOfStockTime -= time().deltaTime;
    if (!stopLookigAtPlayer) LookAtPlayer();
    if (totalOutOfStockTime > 0) return;
    StopCustomerWaitingSound();
    outOfStockTimerIsRunning = false;
    AddCustomerNearestWaitingPointBackToAvailableWaitingPointsList();
    stopLookigAtPlayer = true;
    if (!HasPickedAnything()) {
        DeactiveTheHud();
        SetExpession(1);
        AppendExitPoint();
        ++nextTargetPositionIndex;
        ChangeState(movingToOutSideSuperMarket.get());
        if (Analytics* analytics = Analytics::current.get())
            analytics->ReportEvent("Lvl_" + std::to_string(CurrentLevelIndex() + 1) +
                                   "_C_MissingItemsAll_Left");
        return;
    }
    if (!hasCustomerGoneToCounterQueue) {
        hasCustomerGoneToCounterQueue = true;
        StartRoutine(GoToQueue());
    }
}

}  // namespace sup
