// Waiting at a waiting point for missing products: the countdown, and the bubbles turned toward
// the player.

#include <string>

#include "common/Analytics.h"
#include "customers/CustomerProgress.h"
#include "customers/MovementSM.h"
#include "customers/states/MovingToOutSideSuperMarket.h"

namespace sup {

void MovementSM::ReachedAtWaitingPoint() {
    outOfStockTimerIsRunning = true;
    PlayCusotmerWaitingSound();
}

// With every waiting point held the customer still waits, at the shelf it finished at, with its
// countdown: a signal sends it back and the countdown's end sends it on, as from a point.
void MovementSM::WaitWhereItStands() {
    ReachedAtWaitingPoint();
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
