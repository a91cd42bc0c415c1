#pragma once
// The easing curves a tween can follow: linear plus the standard Penner families.

namespace sup {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Number of values of Ease, for tables that walk all of them.
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Eased progress for t in [0, 1]: exactly 0 at t <= 0 and exactly 1 at t >= 1. Elastic and Back
// overshoot in between.
float Evaluate(Ease ease, float t);

const char* ToString(Ease ease);

}  // namespace sup
