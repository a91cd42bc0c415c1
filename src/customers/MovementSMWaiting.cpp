// Waiting at a waiting point for missing products: the countdown, and the bubbles turned toward
// the player.

#include <string>

#include "checkout/CutSceneManager.h"
#include "checkout/GameManager.h"
#include "common/Analytics.h"
#include "customers/CustomerProgress.h"
#include "customers/MovementSM.h"
#include "customers/states/MovingToOutSideSuperMarket.h"
#include "customers/states/MovingToWaitingState.h"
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
// countdown: a signal sends it back and the countdown's end sends it on, as from a point; a point
// given back meanwhile takes it off the shelf's standing point, where it stands in others' way.
void MovementSM::WaitWhereItStands() {
    waitsWithoutWaitingPoint = true;
    ReachedAtWaitingPoint();
}

// The customers that wait for restocking are listed in the game manager, in the order they
// began; the first standing without a point (and not being dealt with in its panel) takes it.
void MovementSM::HandFreedWaitingPointOn() const {
    const GameManager* game = GameManager::instance.get();
    if (!game) return;
    for (const Ref<MovementSM>& entry : game->movementSMList) {
        MovementSM* other = entry.get();
        if (!other || other == this || !other->waitsWithoutWaitingPoint ||
            other->isMissingItemsPanelOpened)
            continue;
        other->WalkToFreedWaitingPoint();
        return;
    }
}

// Its countdown rests on the way and runs on at the point, as for any customer reaching one.
void MovementSM::WalkToFreedWaitingPoint() {
    if (!AddWaitingPointIn_NPC_Path_List()) return;
    waitsWithoutWaitingPoint = false;
    outOfStockTimerIsRunning = false;
    StopCustomerWaitingSound();
    ++nextTargetPositionIndex;
    ChangeState(movingToWaitingState.get());
}

// Only a cleared store or a closing scene removes a customer at its point: no one is left to
// hand the point to.
void MovementSM::OnDestroy() {
    LetGoOfWaitingPoint();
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
