/*
 * Flies a label or icon to a point and removes it. Enabling the object schedules its destruction,
 * so it goes even if no flight starts. The start methods share one routine that waits out the
 * delay and then tweens; the text variants write the amount first, so it shows during the wait.
 * The delay is read both on enabling and at the flight's start.
 */
#include "effects/MoveSimpleUIElement.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/tween/ObjectTweens.h"

namespace sup {

std::string MoveSimpleUIElement::SignedAmount(int amount) {
    return (amount > 0 ? "+" : "") + std::to_string(amount);
}

void MoveSimpleUIElement::OnEnable() {
    // With a delay of 0.5 s this falls at 2.25 s, while a flight started at once lands at 1.5 s.
    world().Destroy(gameObject(), delay + kLifeAfterDelay);
}

void MoveSimpleUIElement::ShowAmount(int amount) {
    if (CashText) CashText->text = SignedAmount(amount);
}

Routine MoveSimpleUIElement::FlyAfterDelay(Vec3 endPosition, bool destroyOnArrival) {
    co_await WaitSeconds(delay);
    // The scheduled destruction may come before the landing, so the callback tests a Ref.
    const Ref<GameObject> self(gameObject());
    tween::Move(gameObject(), endPosition, kFlightSeconds).OnComplete([self, destroyOnArrival] {
        if (self && destroyOnArrival) self->world().Destroy(*self);
    });
}

void MoveSimpleUIElement::StartMoveCashImageTween(Vec3 endPosition, int /*amount*/) {
    StartRoutine(FlyAfterDelay(endPosition, true));
}

void MoveSimpleUIElement::StartMoveCashTextTween(Vec3 endPosition, int amount) {
    ShowAmount(amount);
    StartRoutine(FlyAfterDelay(endPosition, true));
}

// The XP icon stays until its scheduled destruction.
void MoveSimpleUIElement::StartMoveXPImageTween(Vec3 endPosition, int /*amount*/) {
    StartRoutine(FlyAfterDelay(endPosition, false));
}

void MoveSimpleUIElement::StartMoveXPTextTween(Vec3 endPosition, int amount) {
    ShowAmount(amount);
    StartRoutine(FlyAfterDelay(endPosition, true));
}

}  // namespace sup
