/*
 * Sends the current level's customers into the store step by step and runs a countdown beside it.
 * A request for the next level records its origin, loads the level's quota and decides whether to
 * start the initial wait; after that a routine handles one step and starts itself again until
 * stopCustomerGeneration is set. level_number picks the quota, sequence and waits, so it is set
 * before the routines start. Sending pauses while readyToMoveIntoQueueList holds a customer, which
 * ties it to the checkout queue.
 */
#include "customers/CustomersManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "common/Singleton.h"
#include "customers/CustomerProgress.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "save/CartsManager.h"
#include "save/CustomerJsonData.h"
#include "save/GameEconomy.h"
#include "save/ShelvesJsonData.h"
#include "screens/UIManager.h"

namespace sup {

void CustomersManager::Awake() {
    ClaimInstance(Instance, *this);
}

void CustomersManager::Start() {
    SetCustomerSpawnIndex();
}

// A missing economy counts as an unfinished tutorial, so level 0 then starts by the cart and shelf
// check and steps keep the fixed tutorial wait.
bool CustomersManager::IsTutorialCompleted() const {
    const GameEconomy* economy = GameEconomy::Instance.get();
    return economy != nullptr && economy->gameEconomyData.isTutorialCompleted;
}

void CustomersManager::SetCustomerSpawnIndex() {
    currentSpawnedCustomer = ServedOnLevel(0) == 0 ? 0 : 1;
}

void CustomersManager::SendCustomerOfNextLevel() {
    bool levelUp = false;
    if (UIManager* ui = UIManager::instance.get()) {
        levelUp = ui->isLevelUp;
        // Cleared as soon as it is read, so one level-up counts for one request.
        ui->isLevelUp = false;
    }
    SendCustomerOfNextLevel(levelUp);
}

void CustomersManager::SendCustomerOfNextLevel(bool calledFromMainMenu) {
    isCalledFromMainMenu = calledFromMainMenu;
    if (observer) observer->OnCustomersCall(CustomersCall::NextLevel);
    GetLevelInformation();
}

bool CustomersManager::FirstCartAndShelfReady() const {
    const CartsManager* carts = CartsManager::Instance.get();
    const ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
    if (carts == nullptr || shelves == nullptr) return false;
    const bool cartOwned =
        !carts->orignalCopyList.empty() && carts->orignalCopyList[0].maxAvailableCarts > 0;
    const bool shelfStocked = !shelves->shelvesDataList.empty() &&
                              !shelves->shelvesDataList[0].lockedStatus &&
                              shelves->shelvesDataList[0].isItemsAreAddedInShelf;
    return cartOwned && shelfStocked;
}

void CustomersManager::GetLevelInformation() {
    level_number = CurrentLevelIndex();
    const CustomerJsonData* data = CustomerJsonData::Instance.get();
    // For a level outside the records the quota keeps its previous value and the method carries
    // on.
    if (data != nullptr && level_number >= 0 &&
        level_number < static_cast<int>(data->levelWiseCustomersDataList.size()))
        total_CustomerNeedTobeServed =
            data->levelWiseCustomersDataList[static_cast<std::size_t>(level_number)]
                .numberOfCustomersNeedToServe;
    else
        log::Error("CustomersManager: no customer record for level " +
                   std::to_string(level_number));
    customersSentToStore = 0;

    // The || binds tighter than the ?:, so level 0 during the tutorial ignores the origin and asks
    // for a cart and a stocked shelf, while level 2 with a false origin starts no routine.
    const bool start = level_number != 0 || IsTutorialCompleted() ? isCalledFromMainMenu
                                                                   : FirstCartAndShelfReady();
    if (start) StartRoutine(StartCustomerGenerationAfterInitialWait());
    generateCustomers = true;
}

const std::vector<int>& CustomersManager::TypeSequence() const {
    // Static, because the returned reference must outlive the call.
    static const std::vector<int> kNone;
    if (level_number < 0 || level_number >= static_cast<int>(levelWiseCustomers.size())) {
        log::Error("CustomersManager: no customer sequence for level " +
                   std::to_string(level_number));
        return kNone;
    }
    return levelWiseCustomers[static_cast<std::size_t>(level_number)].nextCustomerType;
}

CustomerGenerationWaitTime CustomersManager::WaitTimes() const {
    if (level_number < 0 || level_number >= static_cast<int>(customerGenerationWaitTime.size())) {
        log::Error("CustomersManager: no generation waits for level " +
                   std::to_string(level_number));
        return {};
    }
    return customerGenerationWaitTime[static_cast<std::size_t>(level_number)];
}

Routine CustomersManager::StartCustomerGenerationAfterInitialWait() {
    co_await WaitSeconds(WaitTimes().initialWaitTime);
    sendingLoop_ = StartRoutine(GenerateCustomersAccordingToLevelNumber());
}

// Handles one step, then starts a fresh run of itself, so sendingLoop_ is replaced each time and
// names the latest run.
Routine CustomersManager::GenerateCustomersAccordingToLevelNumber() {
    if (customersSentToStore < total_CustomerNeedTobeServed) {
        if (!refusedCustomersType.empty()) {
            const int type = refusedCustomersType.front();
            GenerateCustomersOfDifferentTypes(type, level_number);
            // The call may clear the list (a level that ends at once); take the entry only if
            // it is still there.
            if (!refusedCustomersType.empty())
                refusedCustomersType.erase(refusedCustomersType.begin());
        } else {
            const std::vector<int>& sequence = TypeSequence();
            // An index outside the sequence, or an empty sequence, gives type 0, a skip step.
            const int type =
                nextCustomerTypeIndex >= 0 &&
                        nextCustomerTypeIndex < static_cast<int>(sequence.size())
                    ? sequence[static_cast<std::size_t>(nextCustomerTypeIndex)]
                    : 0;
            GenerateCustomersOfDifferentTypes(type, level_number);
        }
        SetCustomerWaitTime();
        co_await WaitSeconds(customerWaitTime);
        IncreaseCusotmerTypeIndex();
        ++customersSentToStore;
    } else if (total_CustomerNeedTobeServed >= ServedOnLevel(level_number)) {
        // Reached once the quota of steps is used up. With a quota of 5 and 3 served, 5 >= 3 puts
        // the count back to 0 and the next run sends again; with 6 served the count stays at 5 and
        // no more are sent.
        customersSentToStore = 0;
    }
    // Holds the next run back until nobody is left waiting for a queue place;
    // HandlePendingQueueCustomers takes them off one by one.
    co_await WaitWhile([this] { return !readyToMoveIntoQueueList.empty(); });
    if (!stopCustomerGeneration) sendingLoop_ = StartRoutine(GenerateCustomersAccordingToLevelNumber());
}

// The level's own wait applies once the tutorial is completed and more than one customer has been
// served at level index 1; until then a step takes 5 s.
void CustomersManager::SetCustomerWaitTime() {
    customerWaitTime = IsTutorialCompleted() && ServedOnLevel(1) > 1
                           ? WaitTimes().customerGenerationWaitTime
                           : kTutorialStepSeconds;
}

void CustomersManager::IncreaseCusotmerTypeIndex() {
    ++nextCustomerTypeIndex;
    // With 5 entries the index runs 0, 1, 2, 3 and returns to 0 on reaching 4.
    if (nextCustomerTypeIndex == static_cast<int>(TypeSequence().size()) - 1)
        nextCustomerTypeIndex = 0;
}

// Does not cut a step short: the sending routine checks the flag just before starting its next
// run, after the current wait has passed.
void CustomersManager::StopCustomerGeneration() {
    stopCustomerGeneration = true;
}

// Lists come in pairs, one for before anyone is served on level_number and one for afterwards:
// firstList 2 reads list 2, then list 3. The caller's position moves on only after a successful
// read. A failed read returns 0, which is also an ordinary item id, so callers cannot tell the two
// apart.
int CustomersManager::TutorialItem(int firstList, int& readPosition) {
    const int list = ServedOnLevel(level_number) == 0 ? firstList : firstList + 1;
    if (list >= static_cast<int>(tutorialCustomerItemIds.size())) {
        log::Error("CustomersManager: no tutorial item list " + std::to_string(list));
        return 0;
    }
    const std::vector<int>& ids =
        tutorialCustomerItemIds[static_cast<std::size_t>(list)].tutorialCustomers;
    if (readPosition < 0 || readPosition >= static_cast<int>(ids.size())) {
        log::Error("CustomersManager: tutorial item list " + std::to_string(list) +
                   " has no entry " + std::to_string(readPosition));
        return 0;
    }
    return ids[static_cast<std::size_t>(readPosition++)];
}

int CustomersManager::GetCustomerItemIdForLevelOne() {
    return TutorialItem(0, item_Index_For_Level_One);
}

int CustomersManager::GetCustomerItemIdForLevelTwo() {
    return TutorialItem(2, item_Index_For_Level_Two);
}

// The entry and customerIndexFromPool go together, so a second call for the same object finds
// nothing and leaves the count alone.
void CustomersManager::RemoveCustomerFromPool(GameObject& customerObject) {
    const auto found = std::find(poolCustomers.begin(), poolCustomers.end(), &customerObject);
    if (found == poolCustomers.end()) return;
    world().Destroy(customerObject);
    poolCustomers.erase(found);
    --customerIndexFromPool;
}

void CustomersManager::IncreaseOrDecreaseQueueIndex(bool status) {
    // No limits are applied here, so callers must balance joins and departures.
    queueIndex += status ? 1 : -1;
}

Ref<GameObject> CustomersManager::GetTopQueuePoint() const {
    if (cutomers_Queue.empty()) {
        log::Error("CustomersManager: the queue has no places");
        return {};
    }
    return cutomers_Queue[0];
}

// Drives the displayed countdown; the sending routines keep their own waits and do not read this
// timer. At zero or below it reloads from the level's wait.
void CustomersManager::Update() {
    if (!generateCustomers) return;
    generateCustomersTimer -= time().deltaTime;
    if (generateCustomersTimer > 0)
        WriteCountdown();
    else
        generateCustomersTimer = WaitTimes().customerGenerationWaitTime;
}

void CustomersManager::WriteCountdown() const {
    const UIManager* ui = UIManager::instance.get();
    if (ui == nullptr || !ui->customerGenerationTimer) return;
    // For 95.5 seconds, 95.5 / 60 floors to 1 and the remainder 35.5 floors to 35, which prints
    // 01:35.
    const int minutes = static_cast<int>(std::floor(generateCustomersTimer / 60));
    const int seconds = static_cast<int>(std::floor(std::fmod(generateCustomersTimer, 60.0f)));
    char label[16];
    std::snprintf(label, sizeof label, "%02d:%02d", minutes, seconds);
    ui->customerGenerationTimer->text = label;
}

}  // namespace sup
