// The restocking signal and the one revisit pass over the shelves where products were missing.

#include <algorithm>
#include <cstddef>

#include "customers/MovementSM.h"
#include "customers/states/MovingToOutSideSuperMarket.h"
#include "customers/states/MovingToPartiallyVisitedShelves.h"
#include "save/GameEconomy.h"

namespace sup {

namespace {

constexpr float kWaitBeforePicking = 0.5f;

bool TutorialCompleted() {
    const GameEconomy* economy = GameEconomy::Instance.get();
    return economy && economy->gameEconomyData.isTutorialCompleted;
}

}  // namespace

// A customer already on its revisit pass keeps it: the pass walks every incomplete shelf
// anyway, and a second pass would start while the first still picks. A signal for none of its
// incomplete shelves leaves a waiting customer waiting, its countdown going on: it came for
// those products and keeps what it holds.
void MovementSM::GoToShelvesWhoReceiveSignals() {
    if (currentState == movingToPartiallyVisitedShelves.get()) return;
    if (!partiallyVisitedShelvesIndexes.empty() && !AnyListedShelfSignalled()) {
        // Recomputed rather than left alone: the countdown runs only while both flags are false,
        // so an open missing-items panel keeps it stopped.
        outOfStockTimerIsRunning = !isMovedToWaitingState && !isMissingItemsPanelOpened;
        return;
    }
    MoveToPartiallyVisitedShelvesAfterReceivingSignal();
}

void MovementSM::MoveToPartiallyVisitedShelvesAfterReceivingSignal() {
    AddCustomerNearestWaitingPointBackToAvailableWaitingPointsList();
    // -1 stands for no shelf chosen: the picking routine then picks nothing, and
    // CheckShelvesStatus does not head for another shelf.
    partiallyVisitedShelfIndex = -1;
    if (!partiallyVisitedShelvesIndexes.empty()) {
        customerIsVisitingPartiallyVisitedShelves = true;
        if (AnyListedShelfSignalled()) {
            AddNextShelfPointIn_NPC_Path_List();
            ++nextTargetPositionIndex;
            ChangeState(movingToPartiallyVisitedShelves.get());
            return;
        }
    }
    if (partiallyVisitedShelvesIndexes.empty() && HasPickedAnything() &&
        !hasCustomerGoneToCounterQueue) {
        // Set before the routine starts, so a further call cannot queue the customer a second time
        // and sends it to the exit instead.
        hasCustomerGoneToCounterQueue = true;
        StartRoutine(GoToQueue());
        return;
    }
    // The exit point has to be on the path before the index moves on, and both before ChangeState,
    // which runs the new state's Enter at once.
    AppendExitPoint();
    ++nextTargetPositionIndex;
    ChangeState(movingToOutSideSuperMarket.get());
}

void MovementSM::EnableItemsOnHUD() {
    StartRoutine(PickUpItemsOfPartiallyVisitedShelvesInCartAnimation());
}

// Picks what is now in stock at the current shelf, one item after another, then has
// CheckShelvesStatus choose the next move. An index outside the list skips the picking but still
// reaches that choice.
Routine MovementSM::PickUpItemsOfPartiallyVisitedShelvesInCartAnimation() {
    isPartiallyVisitedShelvesAnimationsStarted = true;
    pickedItemsIndexes.clear();
    co_await WaitSeconds(kWaitBeforePicking);
    const auto at = static_cast<std::size_t>(partiallyVisitedShelfIndex);
    if (partiallyVisitedShelfIndex >= 0 && at < partiallyVisitedShelvesIndexes.size()) {
        const auto entry = static_cast<std::size_t>(partiallyVisitedShelvesIndexes[at]);
        // A copy, because the routine is suspended during each pick; its size is also the count
        // the picks are compared with afterwards.
        const std::vector<int> missing = customer.shelvesToVisit[entry].unPickedItemsIndexes;
        for (const int id : missing) {
            // Fetched anew on each pass: a reference kept across the wait would dangle if the
            // vector reallocated meanwhile.
            ShelvesToVisit& shelf = customer.shelvesToVisit[entry];
            if (!IsItemAvailable(shelf.shelfIndex, id)) {
                shelf.shelfIsNotCompletelyVisited = true;
                continue;
            }
            pickedItemsIndexes.push_back(id);
            hasItemReachedAtDestination = false;
            co_await WaitForRoutine{StartRoutine(
                PickUpOneItem(shelf.shelfIndex, shelf.animationPoint, id, TutorialCompleted()))};
        }
        ShelvesToVisit& shelf = customer.shelvesToVisit[entry];
        // Erases one entry per pick, so repeated ids stay right: missing 4, 4, 7 with picks 4 and
        // 7 leaves one 4, and 2 picks against 3 missing keep the shelf incomplete.
        for (const int id : pickedItemsIndexes)
            if (auto it = std::find(shelf.unPickedItemsIndexes.begin(),
                                    shelf.unPickedItemsIndexes.end(), id);
                it != shelf.unPickedItemsIndexes.end())
                shelf.unPickedItemsIndexes.erase(it);
        if (pickedItemsIndexes.size() == missing.size()) shelf.shelfIsNotCompletelyVisited = false;
    }
    UpdateHudItemsDuringFirstRound();
    CheckShelvesStatus();
    // Lowered last, so the Enter of a state chosen by CheckShelvesStatus still sees it raised.
    isPartiallyVisitedShelvesAnimationsStarted = false;
}

bool MovementSM::isAllShelvesVisitedCompletely() const {
    return std::none_of(customer.shelvesToVisit.begin(), customer.shelvesToVisit.end(),
                        [](const ShelvesToVisit& s) { return s.shelfIsNotCompletelyVisited; });
}

void MovementSM::CheckShelvesStatus() {
    if (!isAllShelvesVisitedCompletely()) {
        AddNextShelfPointIn_NPC_Path_List();
        const bool signalled = AnyListedShelfSignalled();
        // Tested only after the next shelf point was asked for: -1 or no signalled shelf sends the
        // customer on to the queue or the exit.
        if (partiallyVisitedShelfIndex != -1 && signalled) {
            ++nextTargetPositionIndex;
            ChangeState(movingToPartiallyVisitedShelves.get());
            return;
        }
    }
    CheckCustomerStatus();
}

void MovementSM::CheckCustomerStatus() {
    if (!HasPickedAnything() || hasCustomerGoneToCounterQueue) {
        AppendExitPoint();
        ++nextTargetPositionIndex;
        ChangeState(movingToOutSideSuperMarket.get());
        return;
    }
    hasCustomerGoneToCounterQueue = true;
    StartRoutine(GoToQueue());
}

}  // namespace sup
