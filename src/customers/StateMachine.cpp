#include "customers/StateMachine.h"

namespace sup {

void StateMachine::ChangeState(BaseState* newState) {
    if (currentState) currentState->Exit();
    currentState = newState;
    if (currentState) currentState->Enter();
}

void StateMachine::Start() {
    currentState = GetInitialState();
    if (currentState) currentState->Enter();
}

void StateMachine::Update() {
    if (currentState) currentState->UpdateLogic();
    Timer();
    BlendShape();
    TimerForOutOfStockItems();
}

// The physics step of the state runs once every update of the frame is done.
void StateMachine::LateUpdate() {
    if (currentState) currentState->UpdatePhysics();
}

}  // namespace sup
