#pragma once
// The controller every customer shares: states "Idle", "Walk" and "WalkWithCart", driven by the
// bool parameters the customer states set. Walking with a cart ("HandCarryCartWalk" or
// "TrollyCartWalk") wins over a plain walk ("SimpleWalk"); with none of them set the character
// stands idle. "Idle" is a parameter too, set by the customer states; it is kept for them and
// does not drive a transition (a customer that takes its cart keeps it set while walking).
// The float "Speed" (metres per second, 1.4 unless set) sets the walking cadence.

#include <memory>
#include <string_view>

#include "platform/anim/AnimatorController.h"

namespace sup {

class HumanoidController {
public:
    static std::shared_ptr<const AnimatorController> Create();

    // Parameters
    static constexpr std::string_view kSimpleWalk = "SimpleWalk";
    static constexpr std::string_view kHandCarryCartWalk = "HandCarryCartWalk";
    static constexpr std::string_view kTrollyCartWalk = "TrollyCartWalk";
    static constexpr std::string_view kIdle = "Idle";
    static constexpr std::string_view kSpeed = "Speed";
    // States
    static constexpr std::string_view kIdleState = "Idle";
    static constexpr std::string_view kWalkState = "Walk";
    static constexpr std::string_view kWalkWithCartState = "WalkWithCart";

    static constexpr float kReferenceWalkSpeed = 1.4f;  // m/s at which a walk cycle lasts 1 s
    static constexpr float kCrossFadeSeconds = 0.25f;
};

}  // namespace sup
