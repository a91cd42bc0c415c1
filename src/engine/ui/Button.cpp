/*
 * Turns pointer events into clicks and keeps the target graphic's tint in step with the button's
 * state. That state is worked out on demand from the pressed flag, the button's own switch and the
 * CanvasGroups that apply to it. The handlers update the flag and refresh the tint at once.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace sup {

void Button::SetInteractable(bool on) {
    interactable_ = on;
    // Drops a held press, so turning the button back on before the pointer lifts shows Normal
    // rather than Pressed.
    if (!on) pressed_ = false;
    RefreshTint();
}

bool Button::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectOn(gameObject()).interactable;
}

Button::State Button::state() const {
    if (!IsInteractable()) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

void Button::Click() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    RefreshTint();
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    RefreshTint();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::LateUpdate() {
    // Picks up changes that reach no handler here, such as an ancestor's CanvasGroup turning
    // non-interactable.
    RefreshTint();
}

void Button::OnDisable() {
    pressed_ = false;
    RefreshTint();
}

Graphic* Button::target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

void Button::RefreshTint() {
    if (!useColorTint) return;
    Graphic* g = target();
    if (!g) return;
    switch (state()) {
        case State::Normal:
            g->tint = tints.normal;
            break;
        case State::Pressed:
            g->tint = tints.pressed;
            break;
        case State::Disabled:
            g->tint = tints.disabled;
            break;
    }
}

}  // namespace sup
