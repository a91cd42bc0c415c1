#pragma once
// The one customer dispatcher of the gameplay scene. For the current level it sends customers
// of the level's type sequence, one step every few seconds, from templates at spawn points,
// fills their records and shopping lists and sends them to their carts; it keeps the live
// customers, clears them all when a level ends, and holds the scene points the queue and the
// out-of-stock wait use.

#include <string>
#include <vector>

#include "content/TutorialContent.h"
#include "customers/CustomersObserver.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace sup {

class MovementSM;

struct LevelWiseCustomers {
    int numberOfCustomersOfEachLevel = 0;
    std::vector<int> nextCustomerType;  // types 1 to 5; 0 or less is a skip step
};

struct CustomerGenerationWaitTime {
    float initialWaitTime = 0;
    float customerGenerationWaitTime = 0;
};

struct ShelvesPoints {
    std::vector<Ref<GameObject>> shelves_Points;  // standing points in front of the shelf
    int currentShelfPointIndex = 0;
};

struct ShelvesAnimationPoints {
    std::vector<Ref<GameObject>> shelves_Animation_Point;  // where picked products appear
};

class CustomersManager : public Component {
  public:
    static inline Ref<CustomersManager> Instance;

    static constexpr float kTutorialStepSeconds = 5;
    static constexpr float kCartLegDelay = 3;  // from creation to the walk to the cart
    static constexpr float kFirstCountdown = 40;
    static constexpr int kTutorialProductRange = 10;  // item ids 0 to 9 of every shelf

    // ---- scene
    std::vector<std::string> customers;  // template names; 0 is the game's very first customer
    std::vector<Ref<GameObject>> customerSpawnPositions;
    std::vector<Ref<GameObject>> cartPoints;  // by type - 1
    std::vector<ShelvesPoints> shelvesPoints;  // by shelf id
    std::vector<ShelvesAnimationPoints> shelvesAnimationPoints;
    std::vector<int> maxNumberOfItemsToPickOfEachCustomer;  // by type - 1
    std::vector<LevelWiseCustomers> levelWiseCustomers;      // by level
    std::vector<CustomerGenerationWaitTime> customerGenerationWaitTime;
    std::vector<float> waitTimeOfCustomerAtCartPosition;
    std::vector<float> waitTimeOfCustomerAtQueueTop;
    std::vector<TutorialCustomerItemIds> tutorialCustomerItemIds;  // 4 lists
    std::vector<int> tutorialItemsForCustomerTwo;
    std::vector<int> tutorialItemsForCustomerThree;
    std::vector<int> refusedCustomersType;  // sent before the sequence, first in first out
    bool stopSendCustomers = false;
    std::vector<Ref<GameObject>> customersWaitingPoints;
    std::vector<int> availableWatingPointsIndexes;
    Ref<GameObject> customerGoBackPosition;
    std::vector<Ref<GameObject>> cutomers_Avoidance_Points;
    Ref<GameObject> pointBeforeQueueTopPoint;
    std::vector<Ref<GameObject>> cutomers_Queue;  // head first

    // ---- queue state
    std::vector<Ref<GameObject>> customersInQueue;  // head first
    std::vector<Ref<GameObject>> readyToMoveIntoQueueList;
    int queueIndex = 0;
    int QueueIndex() const { return queueIndex; }
    bool movingQueueCustomersOneStepFoward = false;

    // ---- generation state
    std::vector<Ref<GameObject>> poolCustomers;  // live customers, in creation order
    std::vector<Ref<GameObject>> sentToStoreCustomers;
    int customerIndexFromPool = 0;
    int total_CustomerNeedTobeServed = 0;
    int customersSentToStore = 0;
    int nextCustomerTypeIndex = 0;
    int currentSpawnedCustomer = 0;
    int customerSpawnPosition = 0;
    int customerName = 0;
    Ref<GameObject> customer;
    int level_number = 0;
    float customerWaitTime = 5;
    int item_Index_For_Level_One = 0;
    int item_Index_For_Level_Two = 0;
    bool isCalledFromMainMenu = false;
    bool isCustomerGeneratedForTutorial = false;  // tutorial gate: no customer is created
    bool stopCustomerGeneration = false;
    bool generateCustomers = false;
    float generateCustomersTimer = kFirstCountdown;

    // A watcher of the requests, or none (as in play); not owned.
    CustomersObserver* observer = nullptr;

    // Template 0 only while nobody has been served on the first level.
    void SetCustomerSpawnIndex();
    // After a level-up: takes the HUD's level-up flag as the origin and clears it.
    void SendCustomerOfNextLevel();
    void SendCustomerOfNextLevel(bool calledFromMainMenu);
    void GetLevelInformation();
    Routine StartCustomerGenerationAfterInitialWait();
    Routine GenerateCustomersAccordingToLevelNumber();
    void SetCustomerWaitTime();
    // The last entry of a sequence is never reached.
    void IncreaseCusotmerTypeIndex();
    void StopCustomerGeneration();

    int GetCustomerItemIdForLevelOne();
    int GetCustomerItemIdForLevelTwo();

    // One step of the sequence: creates a customer of the type unless the step is a skip, a
    // customer of that type waits for a cart, or a gate holds generation back.
    void GenerateCustomersOfDifferentTypes(int customerType, int level_number);
    void SpawnCustomer();
    // Adds one shelf, its standing and appearance points and its products to the list.
    void ShelvesAtWhichCustomerWillGo(int customerType, MovementSM& movementSM, int level_number);
    bool CheckIfSameShelfAddedAgain(const MovementSM& movementSM, int shelfNumber) const;
    // 3 s after its creation the customer walks to its cart.
    Routine ChangeState(Ref<MovementSM> movementSM);
    // Stops the sending loop and the queue routines and removes every customer.
    void ClearAllCustomers();

    // Finds, destroys and forgets a live customer; one that is not live is ignored.
    void RemoveCustomerFromPool(GameObject& customerObject);

    void IncreaseOrDecreaseQueueIndex(bool status);
    Ref<GameObject> GetTopQueuePoint() const;
    // The queue (CustomersQueue.cpp): the customer that left the head goes off the list and
    // everyone behind walks one place up.
    static constexpr float kPendingCheckSeconds = 5;
    void MoveNextCusotmerToTopOfTheQueue();
    Routine MoveNextCusotmerToTopOfTheQueueRoutine();
    // Every 5 s, lets the first customer that found the queue full join it once a place is free.
    Routine HandlePendingQueueCustomers();

    void Awake() override;
    void Start() override;
    void Update() override;

    bool IsTutorialCompleted() const;

  private:
    // The level's sequence and waits, or empty ones (with an error) for a level the scene lacks.
    const std::vector<int>& TypeSequence() const;
    CustomerGenerationWaitTime WaitTimes() const;
    bool FirstCartAndShelfReady() const;
    int TutorialItem(int firstList, int& readPosition);
    int ItemToBuy(int customerType, int shelf);
    void WriteCountdown() const;

    RoutineHandle sendingLoop_;
};

}  // namespace sup
