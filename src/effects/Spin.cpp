/*
 * Sets a rotation once per frame, writing the angle back through the reference so a later run
 * continues from it.
 */
#include "effects/Spin.h"

#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace sup {

Routine SpinEveryFrame(Ref<RectTransform> target, float& angle) {
    while (target) {
        target->transform().SetRotation(Quat::Euler(0, 0, angle));
        angle += kSpinDegreesPerFrame;
        co_await NextFrame{};
    }
}

}  // namespace sup
