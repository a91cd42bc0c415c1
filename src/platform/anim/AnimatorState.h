#pragma once
// A state of an animator controller: the motion it plays, how long one cycle lasts and how
// fast it runs.

#include <string>

namespace sup {

struct AnimatorState {
    std::string name;
    // The motion the rig plays in this state; empty means the state's name.
    std::string motion;
    float length = 1;  // seconds of one cycle at speed 1
    float speed = 1;
    // When set, the speed is further multiplied by this float parameter divided by
    // speedReference (a walk's cadence follows the walking speed).
    std::string speedParameter;
    float speedReference = 1;
    bool loop = true;  // a state that does not loop holds its last frame
};

}  // namespace sup
