#pragma once
// Customer generation of the gameplay scene: claims its instance and takes the screens' requests
// to send a level's customers, to clear them and to stop sending.

#include <vector>

#include "customers/CustomersObserver.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace sup {

class CustomersManager : public Component {
  public:
    static inline Ref<CustomersManager> Instance;

    bool isCustomerGeneratedForTutorial = false;  // tutorial gate: no customer is created
    bool stopCustomerGeneration = false;
    bool isCalledFromMainMenu = false;

    // Store points and per-level waits the customers walk and wait by (scene values).
    std::vector<Ref<GameObject>> cartPoints;  // by cart type - 1
    std::vector<Ref<GameObject>> cutomers_Avoidance_Points;
    Ref<GameObject> customerGoBackPosition;   // the exit point
    std::vector<Ref<GameObject>> cutomers_Queue;  // the queue places, head first
    std::vector<float> waitTimeOfCustomerAtCartPosition;  // cart patience by level index
    std::vector<Ref<GameObject>> customersInQueue;  // queued customers, the head first
    Ref<GameObject> pointBeforeQueueTopPoint;
    int queueIndex = 0;  // customers in the queue or on their way into it
    std::vector<Ref<GameObject>> readyToMoveIntoQueueList;  // found the queue full
    bool movingQueueCustomersOneStepFoward = false;
    std::vector<Ref<GameObject>> customersWaitingPoints;
    std::vector<int> availableWatingPointsIndexes;  // the free waiting points

    int QueueIndex() const { return queueIndex; }
    void IncreaseOrDecreaseQueueIndex(bool status) { queueIndex += status ? 1 : -1; }

    Ref<GameObject> GetTopQueuePoint() const {
        return cutomers_Queue.empty() ? Ref<GameObject>() : cutomers_Queue.front();
    }

    // After a level-up: takes the HUD's level-up flag as the origin and clears it.
    void SendCustomerOfNextLevel();
    void SendCustomerOfNextLevel(bool calledFromMainMenu);
    void ClearAllCustomers();
    void StopCustomerGeneration();

    // A watcher of the requests above, or none (as in play); not owned.
    CustomersObserver* observer = nullptr;

    void Awake() override;
};

}  // namespace sup
