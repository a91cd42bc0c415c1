/*
 * Queues one scale sequence per popDuration from an endless routine, which waits on its own timer
 * and not on the sequence's end.
 */
#include "effects/PopEffect.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenManager.h"

namespace sup {

void PopEffect::Start() {
    StartRoutine(PopLoop());
}

Routine PopEffect::PopLoop() {
    while (true) {
        Pop();
        co_await WaitSeconds(popDuration);
    }
}

void PopEffect::Pop() {
    // With the default 0.5 each half takes 0.25 s, so one sequence fills one wait of PopLoop.
    const float half = popDuration / 2;
    world()
        .tweens()
        .Sequence()
        .Append(tween::Scale(gameObject(), popScale, half).SetEase(Ease::OutQuad))
        .Append(tween::Scale(gameObject(), {1, 1, 1}, half).SetEase(Ease::InQuad));
}

}  // namespace sup
