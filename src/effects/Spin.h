#pragma once
// The frame-stepped spin the UI effects share: each frame the rectangle's world rotation becomes
// the angle about z, then the angle grows by a fixed step. Tied to the frame rate on purpose.

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/RectTransform.h"

namespace sup {

inline constexpr float kSpinDegreesPerFrame = 0.5f;

// Runs until the owning component's object is hidden (its routines stop) or the target is gone.
// `angle` lives on the component, so two spins on one angle turn twice as fast.
Routine SpinEveryFrame(Ref<RectTransform> target, float& angle);

}  // namespace sup
