// Joining the checkout queue and walking up to its places.

#include <algorithm>
#include <cstddef>
#include <string>

#include "customers/CustomersManager.h"
#include "customers/MovementSM.h"
#include "customers/states/MovingToBeforeQueueTopPoint.h"
#include "platform/core/World.h"
#include "save/GameEconomy.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
constexpr float kHeadPlaceDelay = 0.2f;
}

void MovementSM::GoToQueueHelper() {
    StartRoutine(GoToQueue());
}

Routine MovementSM::GoToQueue() {
    co_await WaitWhile{[] {
        const CustomersManager* manager = CustomersManager::Instance.get();
        return manager && manager->movingQueueCustomersOneStepFoward;
    }};
    CustomersManager* manager = CustomersManager::Instance.get();
    if (!manager) co_return;
    DeactiveTheHud();
    const int capacity = static_cast<int>(manager->cutomers_Queue.size());
    if (manager->queueIndex >= capacity) {
        manager->readyToMoveIntoQueueList.emplace_back(&gameObject());
        co_return;
    }
    const int q = manager->queueIndex;
    isAtTopOfTheQueue = q == 0;
    customer.customerQueueIndex = q;
    if (Text* label = queuePointText.get()) label->text = std::to_string(q);
    manager->IncreaseOrDecreaseQueueIndex(true);
    if (q == 0) SetExpession(-1);
    manager->customersInQueue.emplace_back(&gameObject());
    if (q != 0) {
        npc_Path.push_back(manager->cutomers_Queue[static_cast<std::size_t>(q)]);
        GoToCashierState();
        co_return;
    }
    npc_Path.push_back(manager->pointBeforeQueueTopPoint);
    GoToBeforeQueueTopPointState();
}

void MovementSM::GoToQueueTopFromJustBeforeQueuePoint() {
    if (const CustomersManager* manager = CustomersManager::Instance.get())
        npc_Path.push_back(manager->GetTopQueuePoint());
    CallLater("GoToCashierState", kHeadPlaceDelay, [this] { GoToCashierState(); });
}

void MovementSM::PlaceItemsAtCounter() {
    if (isItemsAreDroped) return;
    isItemsAreDroped = true;
    StopLookingAtPlayer();
    StartRoutine(PlaceItemsAtCounterFromAir());
}

// Behind the head the customer faces the counter unsatisfied and waits its turn.
Routine MovementSM::PlaceItemsAtCounterFromAir() {
    if (!isAtTopOfTheQueue) {
        transform().SetRotation(Quat{});
        SetExpession(2);
    }
    co_return;
}

// The drag hint over the products on the counter: hidden, and armed again.
void MovementSM::DeactiveInstructionAtItems() {
    if (const UIManager* ui = UIManager::instance.get())
        if (GameObject* panel = ui->InstructionPanel.get()) panel->SetActive(false);
    const GameEconomy* economy = GameEconomy::Instance.get();
    dragTime = economy && economy->gameEconomyData.isTutorialCompleted ? 10.0f : 5.0f;
    startCalculatingdragTime = true;
}

}  // namespace sup
