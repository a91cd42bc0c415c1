// The checkout queue's side of the dispatcher: moving everyone up a place when the head leaves,
// and letting in the customers that found it full.

#include <cstddef>
#include <string>

#include "customers/CustomersManager.h"
#include "customers/MovementSM.h"
#include "platform/core/World.h"
#include "platform/scene/NavigationAgent.h"

namespace sup {

namespace {
constexpr float kNewHeadDelay = 0.01f;

MovementSM* CustomerOf(const Ref<GameObject>& object) {
    return object ? object->GetComponent<MovementSM>() : nullptr;
}

void StopAgent(MovementSM& sm) {
    if (NavigationAgent* agent = sm.naveMeshAgent.get()) agent->SetStopped(true);
}

void WritePlace(MovementSM& sm, int place) {
    if (Text* label = sm.queuePointText.get()) label->text = std::to_string(place);
}
}  // namespace

void CustomersManager::MoveNextCusotmerToTopOfTheQueue() {
    StartRoutine(MoveNextCusotmerToTopOfTheQueueRoutine());
}

Routine CustomersManager::MoveNextCusotmerToTopOfTheQueueRoutine() {
    if (customersInQueue.empty()) co_return;
    movingQueueCustomersOneStepFoward = true;
    customersInQueue.erase(customersInQueue.begin());
    IncreaseOrDecreaseQueueIndex(false);
    if (customersInQueue.empty()) {
        movingQueueCustomersOneStepFoward = false;
        co_return;
    }

    const Ref<GameObject> head = customersInQueue.front();
    if (MovementSM* sm = CustomerOf(head)) {
        sm->isAtTopOfTheQueue = true;
        sm->isMovedToCashier = false;
        StopAgent(*sm);
    }
    co_await WaitSeconds(kNewHeadDelay);
    // The list may have changed during the wait; the head is whoever is first now.
    for (std::size_t i = 0; i < customersInQueue.size() && i < cutomers_Queue.size(); ++i) {
        MovementSM* sm = CustomerOf(customersInQueue[i]);
        if (!sm) continue;
        if (i > 0) {
            StopAgent(*sm);
            sm->isAtTopOfTheQueue = false;
            sm->isMovedToCashier = false;
        }
        sm->npc_Path.push_back(cutomers_Queue[i]);
        sm->customer.customerQueueIndex = static_cast<int>(i);
        WritePlace(*sm, static_cast<int>(i));
        sm->GoToCashierState();
    }
    movingQueueCustomersOneStepFoward = false;
}

// A customer gone in the meantime is dropped from the list, so it holds nobody back.
Routine CustomersManager::HandlePendingQueueCustomers() {
    while (true) {
        co_await WaitSeconds(kPendingCheckSeconds);
        while (!readyToMoveIntoQueueList.empty() && !readyToMoveIntoQueueList.front())
            readyToMoveIntoQueueList.erase(readyToMoveIntoQueueList.begin());
        if (readyToMoveIntoQueueList.empty() ||
            queueIndex >= static_cast<int>(cutomers_Queue.size()))
            continue;
        MovementSM* sm = CustomerOf(readyToMoveIntoQueueList.front());
        readyToMoveIntoQueueList.erase(readyToMoveIntoQueueList.begin());
        if (sm) sm->GoToQueueHelper();
    }
}

}  // namespace sup
