#pragma once
// A pressable UI control: calls onClick when a pointer goes down and comes up over it. It
// tints its target graphic for the pressed and disabled states. Not interactable (its own flag
// or a CanvasGroup above) means it still catches touches but never clicks.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PressHandler.h"
#include "platform/ui/UiEvent.h"

namespace sup {

struct ColorTints {
    Color normal = Color::White();
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Button : public Component, public PressHandler {
  public:
    enum class State { Normal, Pressed, Disabled };

    UiEvent<> onClick;
    ColorTints tints;
    bool useColorTint = true;
    // The graphic tinted by the state; the object's own graphic when unset.
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool IsInteractable() const override;
    State state() const;
    // Clicks as a tap would, but only when interactable; for code paths that bypass pointers.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    Graphic* target() const;
    void RefreshTint();

    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace sup
