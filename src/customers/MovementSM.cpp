/*
 * Takes one customer through its visit by switching between state objects that the machine owns.
 * The Go methods share one pattern: advance nextTargetPositionIndex along the route, then hand the
 * matching state to ChangeState. The route therefore needs a point ready for each such call. The
 * remaining helpers give the states guarded access to scene objects that may be absent.
 */
#include "customers/MovementSM.h"

#include <utility>

#include "checkout/GameManager.h"
#include "customers/CustomersManager.h"
#include "customers/states/Idle.h"
#include "customers/states/Moving.h"
#include "customers/states/MovingToAvoidanceTarget.h"
#include "customers/states/MovingToBeforeQueueTopPoint.h"
#include "customers/states/MovingToCart.h"
#include "customers/states/MovingToCashier.h"
#include "customers/states/MovingToOutSideSuperMarket.h"
#include "customers/states/MovingToPartiallyVisitedShelves.h"
#include "customers/states/MovingToShelves.h"
#include "customers/states/MovingToWaitingState.h"
#include "platform/core/World.h"
#include "screens/UIManager.h"

namespace sup {

// Each state receives a reference to a machine still under construction, so a state's constructor
// may keep it but must not rely on members initialised later. Members are initialised in the order
// of their declaration, not of this list.
MovementSM::MovementSM()
    : idleState(std::make_unique<Idle>(*this)),
      movingState(std::make_unique<Moving>(*this)),
      movingToCartState(std::make_unique<MovingToCart>(*this)),
      movingToWaitingState(std::make_unique<MovingToWaitingState>(*this)),
      movingToShelvesState(std::make_unique<MovingToShelves>(*this)),
      movingToPartiallyVisitedShelves(std::make_unique<MovingToPartiallyVisitedShelves>(*this)),
      movingToCashierState(std::make_unique<MovingToCashier>(*this)),
      movingToOutSideSuperMarket(std::make_unique<MovingToOutSideSuperMarket>(*this)),
      movingToAvoidanceTarget(std::make_unique<MovingToAvoidanceTarget>(*this)),
      movingToBeforeQueueTopPoint(std::make_unique<MovingToBeforeQueueTopPoint>(*this)) {}

// Defined here because deleting the states through their unique_ptr members needs the complete
// state types, which this file includes.
MovementSM::~MovementSM() = default;

// The route index (-1), the shelf index (0) and the empty route are the members' own starting
// values, so a builder may fill the route before the creation steps run.
void MovementSM::Awake() {
    CallLater("CustomerManager", 1, [this] { CustomerManager(); });
}

// In place of the machine's own start: no current state until the first leg.
void MovementSM::Start() {
    if (NavigationAgent* agent = naveMeshAgent.get()) agent->SetAvoidanceQuality(AvoidanceType);
    // Unlike the agent's own avoidance quality, this and the next setting belong to the world, so
    // each customer that starts sets them again for everyone.
    navigation::SetAvoidancePredictionTime(world(), AvoidancePredictionTime);
    navigation::SetPathfindingIterationsPerFrame(world(), PathfindingIterationsPerFrame);
}

// Finds the name by comparing addresses, and gives an empty view before the first leg. movingState
// is not in the table, so it falls through to the name it carries itself.
std::string_view MovementSM::CurrentStateName() const {
    if (!currentState) return {};
    const std::pair<const BaseState*, std::string_view> named[] = {
        {idleState.get(), "Idle"},
        {movingToCartState.get(), "MovingToCart"},
        {movingToAvoidanceTarget.get(), "MovingToAvoidanceTarget"},
        {movingToShelvesState.get(), "MovingToShelves"},
        {movingToWaitingState.get(), "MovingToWaitingState"},
        {movingToPartiallyVisitedShelves.get(), "MovingToPartiallyVisitedShelves"},
        {movingToBeforeQueueTopPoint.get(), "MovingToBeforeQueueTopPoint"},
        {movingToCashierState.get(), "MovingToCashier"},
        {movingToOutSideSuperMarket.get(), "MovingToOutSideSuperMarket"},
    };
    for (const auto& [state, name] : named)
        if (state == currentState) return name;
    return currentState->name;
}

BaseState* MovementSM::GetInitialState() {
    return idleState.get();
}

void MovementSM::GotoMoveToCartState() {
    // Advanced before the change, so whatever runs on the change sees the new index. From the
    // starting value -1 the first leg gets point 0.
    ++nextTargetPositionIndex;
    ChangeState(movingToCartState.get());
}

void MovementSM::GotoShelvesNow() {
    ++nextTargetPositionIndex;
    // GoToShelvesState makes the same move but leaves this flag as it was.
    isMovedToAvoidanceTarget = false;
    ChangeState(movingToShelvesState.get());
}

void MovementSM::GoToShelvesState() {
    ++nextTargetPositionIndex;
    ChangeState(movingToShelvesState.get());
}

void MovementSM::GoToBeforeQueueTopPointState() {
    ++nextTargetPositionIndex;
    ChangeState(movingToBeforeQueueTopPoint.get());
}

// The queue appends a place to npc_Path before each call. With 4 points and the index at 3, the
// new place is point 4 and the index moves to 4.
void MovementSM::GoToCashierState() {
    ++nextTargetPositionIndex;
    ChangeState(movingToCashierState.get());
}

void MovementSM::GoToOutSideSuperMarket() {
    ++nextTargetPositionIndex;
    ChangeState(movingToOutSideSuperMarket.get());
}

Ref<GameObject> MovementSM::CustomerGoBackPosition() const {
    const CustomersManager* manager = CustomersManager::Instance.get();
    return manager ? manager->customerGoBackPosition : Ref<GameObject>();
}

// Reads the flag without clearing it; SendCustomerOfNextLevel clears it, and the answer is false
// from then on until it is set again.
bool MovementSM::IsLevelUp() const {
    const UIManager* ui = UIManager::instance.get();
    return ui && ui->isLevelUp;
}

void MovementSM::SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

// Null when there is no game manager or it has no player, so callers must check.
const GameObject* MovementSM::Player() {
    const GameManager* game = GameManager::instance.get();
    return game ? game->player.get() : nullptr;
}

void MovementSM::SetAnimatorBool(std::string_view parameter, bool value) const {
    if (Animator* animator = customerAnimator.get()) animator->SetBool(parameter, value);
}

}  // namespace sup
