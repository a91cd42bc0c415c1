// The cart stage: taking a cart of the customer's type, or waiting for one with a bubble until
// the level's cart patience runs out.

#include <cstddef>

#include "customers/CustomerProgress.h"
#include "customers/CustomersManager.h"
#include "customers/MovementSM.h"
#include "customers/states/MovingToAvoidanceTarget.h"
#include "save/CartsManager.h"

namespace sup {

namespace {

// Cart types count from 1 and the flags from 0, so type 3 sets entry 2. Type 0, a type past the
// list or a missing CartsManager changes nothing.
void SetWaitingForCart(int cartType, bool waiting) {
    CartsManager* carts = CartsManager::Instance.get();
    if (!carts || cartType < 1) return;
    const auto index = static_cast<std::size_t>(cartType - 1);
    if (index < carts->waitingForCarts.size()) carts->waitingForCarts[index] = waiting;
}

// Seconds of patience for the current level. A level without an entry gives 0, which WaitForCart
// treats as used up at its first look.
float CartPatienceOfLevel(const CustomersManager& manager) {
    const int level = CurrentLevelIndex();
    const auto& waits = manager.waitTimeOfCustomerAtCartPosition;
    if (level < 0 || static_cast<std::size_t>(level) >= waits.size()) return 0;
    return waits[static_cast<std::size_t>(level)];
}

}  // namespace

// Sets the limit WaitForCart compares against; without a manager the former limit stays.
// PickUpCart reads the level's patience again for the bubble's countdown.
void MovementSM::CustomerManager() {
    customersManager = CustomersManager::Instance;
    if (const CustomersManager* manager = customersManager.get())
        totalWaitTimeAtCart = CartPatienceOfLevel(*manager);
}

// One look for a cart, with three outcomes: taken, given up, or another look through WaitForCart,
// which calls back here. Availability is tested first, so a customer whose patience has just run
// out still takes a cart that is free at that look.
void MovementSM::PickUpCart() {
    const int t = customer.customerType;
    CartsManager* cartsManager = CartsManager::Instance.get();
    if (cartsManager && cartsManager->IsCartAvailable(t)) {
        SetWaitingForCart(t, false);
        cartsManager->UseCart(t);
        isCartPickedUp = true;
        // The counter clock shares timerIsRunning. Clearing the cart flag alone would let
        // CounterCountdown run while the customer is still shopping.
        timerIsRunning = false;
        cartWaitTimerIsRunning = false;
        if (t >= 1 && static_cast<std::size_t>(t - 1) < carts.size())
            SetShown(carts[static_cast<std::size_t>(t - 1)], true);
        SetShown(cartWaitTimer, false);
        ChangeState(movingToAvoidanceTarget.get());
        return;
    }
    if (isCustomerWaitingForCart) {
        SetWaitingForCart(t, false);
        SetShown(angryExpression, true);
        isCustomerDeniedAtCartPickUpPosition = true;
        // Index 1 is walked to next: the exit takes the first shelf's place.
        if (npc_Path.size() < 2) npc_Path.resize(2);
        npc_Path[1] = CustomerGoBackPosition();
        CallLater("GoToOutSideSuperMarket", kGiveUpWalkDelay, [this] { GoToOutSideSuperMarket(); });
        return;
    }
    SetWaitingForCart(t, true);
    // WaitForCart ends by calling this method again, so each failed look starts exactly one
    // further look.
    StartRoutine(WaitForCart());
    // Later looks stop here, so the bubble is set up once and timeRemaining is not refilled by
    // each failed look.
    if (startCartTimer) return;
    startCartTimer = true;
    SetShown(cartWaitTimer, true);
    EnableWaitingCartIcon(t - 1);
    cartWaitTimerIsRunning = true;
    timerIsRunning = true;
    if (const CustomersManager* manager = CustomersManager::Instance.get())
        timeRemaining = CartPatienceOfLevel(*manager);
}

Routine MovementSM::WaitForCart() {
    ResetHands();
    co_await WaitSeconds(kCartLookSeconds);
    customerWaitTime += kCartLookSeconds;
    // Patience is counted in whole looks, not by the bubble's clock: the first look that reaches
    // or passes the limit sets the flag, and PickUpCart then sends the customer away unless a cart
    // is free.
    if (totalWaitTimeAtCart <= customerWaitTime) {
        customerWaitTime = 0;
        isCustomerWaitingForCart = true;
    }
    PickUpCart();
}

// A number outside the list, such as the -1 that comes from type 0, hides every icon.
void MovementSM::EnableWaitingCartIcon(int cartNumber) {
    for (std::size_t i = 0; i < waitingCartsImage.size(); ++i)
        SetShown(waitingCartsImage[i], static_cast<int>(i) == cartNumber);
}

void MovementSM::SetCustomerExpression(int expressionIndex) {
    for (std::size_t i = 0; i < expressionsAtCartAvailability.size(); ++i)
        SetShown(expressionsAtCartAvailability[i], static_cast<int>(i) == expressionIndex);
}

// The countdown only drives the bubble; leaving is decided by the looks of WaitForCart.
void MovementSM::CartWaitCountdown() {
    // Both flags are needed: timerIsRunning without the cart flag means the counter clock is the
    // one running.
    if (!timerIsRunning || !cartWaitTimerIsRunning) return;
    if (timeRemaining > 0) {
        timeRemaining -= time().deltaTime;
        return;
    }
    // Both flags drop together, otherwise CounterCountdown, which Timer calls next, would take
    // over the run.
    timerIsRunning = false;
    cartWaitTimerIsRunning = false;
    timeRemaining = 0;
    SetShown(cartWaitTimer, false);
    SetCustomerExpression(0);
}

}  // namespace sup
