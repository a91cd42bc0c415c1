#pragma once
// A state that contributes to the current pose: during a cross-fade several do, with weights
// that sum to 1.

namespace sup {

struct AnimatorActiveState {
    int state = 0;             // index in the controller's states
    float normalizedTime = 0;  // cycles played; the fraction is the phase
    float weight = 1;
    float speedScale = 1;  // the state's current speed multiplier (1 at its reference speed)
};

}  // namespace sup
