/*
 * Builds a delayed call out of a tween sequence: an empty interval, then the callback, on unscaled
 * time.
 */
#include "effects/RealTimeCall.h"

#include <utility>

#include "platform/core/World.h"
#include "platform/tween/TweenManager.h"

namespace sup {

void CallAfterRealSeconds(World& world, float seconds, std::function<void()> call) {
    world.tweens().Sequence().AppendInterval(seconds).AppendCallback(std::move(call)).SetIgnoreTimeScale();
}

}  // namespace sup
