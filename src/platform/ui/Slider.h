#pragma once
// A value between min and max chosen by dragging along the control. Setting the value clamps it
// (and rounds it with wholeNumbers) and calls onValueChanged only when it really changed. The
// fill and handle rectangles, when set, are stretched and moved to show the value.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/PressHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace sup {

class Slider : public Component, public PressHandler, public DragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UiEvent<float> onValueChanged;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // A max below min is swapped; NaN is refused. The value is clamped into the new range.
    void SetRange(float minValue, float maxValue);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);
    // The value a pointer at this screen position (origin top-left) would choose, measured along
    // the slider's own rectangle in its direction.
    float ValueAtScreenPoint(Vec2 screen) const;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool IsInteractable() const override;

    void OnPointerDown(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override;

  private:
    float Clamped(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
    bool interactable_ = true;
};

}  // namespace sup
