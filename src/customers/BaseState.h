#pragma once
// One state of a StateMachine. Every step does nothing unless a state overrides it.

#include <string>

namespace sup {

class StateMachine;

class BaseState {
  public:
    BaseState(std::string name, StateMachine& stateMachine)
        : name(std::move(name)), stateMachine(stateMachine) {}
    virtual ~BaseState() = default;
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) = delete;

    virtual void Enter() {}
    virtual void UpdateLogic() {}
    virtual void UpdatePhysics() {}
    virtual void Exit() {}

    std::string name;
    StateMachine& stateMachine;
};

}  // namespace sup
