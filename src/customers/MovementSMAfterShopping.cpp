// After the first pass over the shelves: to a waiting point when products were missing, else
// to the queue, or out with nothing picked.

#include <algorithm>
#include <cstddef>
#include <limits>

#include "checkout/GameManager.h"
#include "customers/CustomerProgress.h"
#include "customers/CustomersManager.h"
#include "customers/MovementSM.h"
#include "customers/states/MovingToOutSideSuperMarket.h"
#include "customers/states/MovingToPartiallyVisitedShelves.h"
#include "customers/states/MovingToWaitingState.h"

namespace sup {

namespace {

// Sorts a customer by what it still lacks. MoveToPartiallyVisitedShelves collects the incomplete
// shelves, then sends it to a restocked shelf, a waiting point, the checkout queue or the exit. A
// walk is set up by appending its point to npc_Path, advancing the route index and changing state.
// Waiting points are shared between customers through the manager's list of free indexes: a
// customer takes one out to claim it and puts it back when it lets go. The remaining methods turn
// a standing customer toward the player and end its bubble and voice.
bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// The listed values are positions in customer.shelvesToVisit, not shelf numbers, and index it
// unchecked, so they must stay in range. An empty list gives false.
bool MovementSM::AnyListedShelfSignalled() const {
    return std::any_of(partiallyVisitedShelvesIndexes.begin(), partiallyVisitedShelvesIndexes.end(),
                       [this](int i) {
                           return customer.shelvesToVisit[static_cast<std::size_t>(i)]
                               .hasCustomerReceivedInventorySignal;
                       });
}

void MovementSM::AppendExitPoint() {
    npc_Path.push_back(CustomerGoBackPosition());
}

// Shelves are added only when not yet listed, so calling this again after another round keeps the
// earlier order and makes no duplicates.
void MovementSM::MoveToPartiallyVisitedShelves() {
    for (std::size_t i = 0; i < customer.shelvesToVisit.size(); ++i)
        if (customer.shelvesToVisit[i].shelfIsNotCompletelyVisited &&
            !Contains(partiallyVisitedShelvesIndexes, static_cast<int>(i)))
            partiallyVisitedShelvesIndexes.push_back(static_cast<int>(i));

    BaseState* next = nullptr;
    if (!partiallyVisitedShelvesIndexes.empty()) {
        customerIsVisitingPartiallyVisitedShelves = true;
        if (GameManager* game = GameManager::instance.get()) {
            auto& list = game->movementSMList;
            // The game's list holds this customer at most once, however many rounds it makes.
            if (std::find(list.begin(), list.end(), this) == list.end()) list.emplace_back(this);
        }
        const bool signalled = AnyListedShelfSignalled();
        // A shelf restocked before the customer set off to wait makes the wait pointless: it skips
        // the waiting point, hides its bubble and walks straight to the next listed shelf.
        if (signalled) {
            DeactiveTheHud();
            AddNextShelfPointIn_NPC_Path_List();
            next = movingToPartiallyVisitedShelves.get();
        } else {
            if (!AddWaitingPointIn_NPC_Path_List()) {
                WaitWhereItStands();
                // Nothing was appended to the route, so the index and the state must not advance
                // here.
                return;
            }
            next = movingToWaitingState.get();
        }
    } else {
        if (HasPickedAnything() && !hasCustomerGoneToCounterQueue) {
            // Set before the routine starts, so a later call cannot start a second walk to the
            // queue. With the flag already set, or nothing picked, the customer takes the exit
            // branch below.
            hasCustomerGoneToCounterQueue = true;
            StartRoutine(GoToQueue());
            return;
        }
        AppendExitPoint();
        next = movingToOutSideSuperMarket.get();
    }
    // Reached only by the branches that change state here; the customer that waits in place or
    // heads for the queue has already returned.
    ++nextTargetPositionIndex;
    ChangeState(next);
}

// Returns the index of the nearest free point, or -1 without a manager or when no usable point is
// free. Points that are held or no longer exist are passed over.
int MovementSM::GetNearestWaitingPoint() const {
    const CustomersManager* manager = CustomersManager::Instance.get();
    if (!manager) return -1;
    const Vec3 here = transform().position();
    int nearest = -1;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < manager->customersWaitingPoints.size(); ++i) {
        const GameObject* point = manager->customersWaitingPoints[i].get();
        if (!point || !Contains(manager->availableWatingPointsIndexes, static_cast<int>(i)))
            continue;
        // Squared lengths order the points just as real distances do, without a square root: 3 m
        // and 4 m compare as 9 and 16.
        const float d = (here - point->transform().position()).LengthSquared();
        if (d < best) {  // strictly nearer: on equal distances the lower index stays
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

bool MovementSM::isNearestPointAvailable(int nearestWaitngPointIndex) const {
    const CustomersManager* manager = CustomersManager::Instance.get();
    return manager && Contains(manager->availableWatingPointsIndexes, nearestWaitngPointIndex);
}

// Every point held is no fault in a busy store: the caller has the customer wait where it
// stands until one is given back.
bool MovementSM::AddWaitingPointIn_NPC_Path_List() {
    const int nearest = GetNearestWaitingPoint();
    CustomersManager* manager = CustomersManager::Instance.get();
    // The erase below relies on this check: the index must be in the free list, since erasing the
    // end iterator is undefined.
    if (nearest < 0 || !manager || !isNearestPointAvailable(nearest)) return false;
    customerNearestWaitingPoint = nearest;
    auto& free = manager->availableWatingPointsIndexes;
    // Claimed before the walk begins, so no other customer picks the same point while this one is
    // on its way.
    free.erase(std::find(free.begin(), free.end(), nearest));
    npc_Path.push_back(manager->customersWaitingPoints[static_cast<std::size_t>(nearest)]);
    return true;
}

// A point let go goes to a customer waiting without one.
void MovementSM::AddCustomerNearestWaitingPointBackToAvailableWaitingPointsList() {
    if (LetGoOfWaitingPoint()) HandFreedWaitingPointOn();
}

// The customer lets go of its point (or of its wait for one), so giving it back twice never
// frees a point another customer has taken since.
bool MovementSM::LetGoOfWaitingPoint() {
    // Cleared ahead of the early return, because a customer waiting without a point has no index
    // to give back but must still stop counting as waiting for one.
    waitsWithoutWaitingPoint = false;
    CustomersManager* manager = CustomersManager::Instance.get();
    const int held = customerNearestWaitingPoint;
    if (held < 0 || !manager) return false;
    // Forgetting the index makes a second call return false at the check above.
    customerNearestWaitingPoint = -1;
    // Already free, so it is not added again; the free list holds no index twice, and the caller
    // hands nothing on.
    if (Contains(manager->availableWatingPointsIndexes, held)) return false;
    manager->availableWatingPointsIndexes.push_back(held);
    return true;
}

void MovementSM::AddNextShelfPointIn_NPC_Path_List() {
    // Starts from -1, so the first call takes entry 0. With the list {1, 3}, successive calls
    // append the points of shelvesToVisit[1] and shelvesToVisit[3]; the next call appends nothing
    // and resets the counter to -1.
    ++partiallyVisitedShelfIndex;
    if (partiallyVisitedShelfIndex >= static_cast<int>(partiallyVisitedShelvesIndexes.size())) {
        partiallyVisitedShelfIndex = -1;
        return;
    }
    const int entry = partiallyVisitedShelvesIndexes[static_cast<std::size_t>(partiallyVisitedShelfIndex)];
    npc_Path.push_back(customer.shelvesToVisit[static_cast<std::size_t>(entry)].shelfPoint);
}

// Does nothing once StopLookingAtPlayer has set the flag; TurnTowardPlayer itself does not look at
// that flag.
void MovementSM::LookAtPlayer() {
    if (stopLookigAtPlayer) return;
    TurnTowardPlayer();
}

// A standing customer turns itself: its agent would put back its walking facing every frame.
void MovementSM::TurnTowardPlayer() {
    const GameObject* player = Player();
    if (!player) return;
    if (NavigationAgent* agent = naveMeshAgent.get()) agent->updateRotation = false;
    Vec3 target = player->transform().position();
    // Aiming at the customer's own height keeps it upright, turning only sideways even when the
    // player's object sits higher or lower.
    target.y = transform().position().y;
    transform().LookAt(target);
}

void MovementSM::StopLookingAtPlayer() {
    stopLookigAtPlayer = true;
}

void MovementSM::DeactiveTheHud() {
    if (GameObject* hud = outOfStockItemsHud.get()) hud->SetActive(false);
}

void MovementSM::StopCustomerWaitingSound() {
    AudioSource* voice = audioSource.get();
    if (!voice) return;
    // Undoes the looping that PlayCusotmerWaitingSound switched on, so a clip played later on this
    // source does not inherit it.
    voice->SetLoop(false);
    voice->Stop();
}

}  // namespace sup
