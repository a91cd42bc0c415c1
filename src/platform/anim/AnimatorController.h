#pragma once
// The shared description of an animation graph: parameters, states and transitions. Built once
// (a template shares it between all its characters) and read by each character's animator.
// Every Add checks its input: a bad entry is logged as an error and left out, nothing else.

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorCondition.h"
#include "platform/anim/AnimatorParameter.h"
#include "platform/anim/AnimatorState.h"
#include "platform/anim/AnimatorTransition.h"

namespace sup {

class AnimatorController {
public:
    // A transition's conditions checked against the parameters, by index.
    struct CompiledCondition {
        int parameter = 0;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0;
    };
    struct CompiledTransition {
        int from = -1;  // -1: any state
        int to = 0;
        std::vector<CompiledCondition> conditions;
        float duration = 0;
        bool hasExitTime = false;
        float exitTime = 1;
        bool canTransitionToSelf = false;
    };

    bool AddParameter(std::string name, AnimatorParameterType type, double defaultValue = 0);
    // The first state added is the default one. Its speed parameter, if any, must be a float
    // parameter added before it.
    bool AddState(AnimatorState state);
    bool SetDefaultState(std::string_view name);
    // Its states and parameters must exist already. Any-state transitions are tried before the
    // current state's, each group in the order added.
    bool AddTransition(const AnimatorTransition& transition);

    int FindState(std::string_view name) const;      // -1 when unknown
    int FindParameter(std::string_view name) const;  // -1 when unknown
    int defaultState() const { return defaultState_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<CompiledTransition>& transitions() const { return transitions_; }

private:
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<CompiledTransition> transitions_;
    int defaultState_ = -1;
};

}  // namespace sup
