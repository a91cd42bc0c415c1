#pragma once
// An edge of an animator controller: from a state (or from any state) to another when all its
// conditions hold (and, with an exit time, once the source has played that far), cross-fading
// over a duration.

#include <string>
#include <vector>

#include "platform/anim/AnimatorCondition.h"

namespace sup {

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    float duration = 0.25f;                     // cross-fade seconds
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source state
    // An any-state transition normally does not restart the state it leads to.
    bool canTransitionToSelf = false;
};

}  // namespace sup
