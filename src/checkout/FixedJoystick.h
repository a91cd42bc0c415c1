#pragma once
// The on-screen walk stick at the bottom left: a finger on it gives a direction in the unit
// circle; with no finger on it, it passes on the device's walk input (keys, left stick, or the
// automation's held stick), so every way of walking goes through the same values.

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/PressHandler.h"

namespace sup {

class RectTransform;

class FixedJoystick : public Component, public PressHandler, public DragHandler {
  public:
    enum class AxisOptions { Both, Horizontal, Vertical };

    float handleRange = 1;  // how far the knob travels, in radii of the stick
    float deadZone = 0;     // deflections below this read as rest
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;         // horizontal reads -1, 0 or 1
    bool snapY = false;         // vertical reads -1, 0 or 1
    Ref<RectTransform> handle;  // the knob, moved to show the deflection

    // -1..1 each, after dead zone, axis options and snapping.
    float Horizontal() const;
    float Vertical() const;
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    bool IsHeld() const { return pointer_.has_value(); }

    bool UsesDragThreshold() const override { return false; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void Update() override;
    void OnDisable() override;

  private:
    Vec2 RawInput() const;
    Vec2 Processed(Vec2 raw) const;
    float Snap(float value, Vec2 input, AxisOptions axis) const;
    void FollowPointer(Vec2 screen);
    void Release();
    void PlaceHandle(Vec2 input) const;

    std::optional<int> pointer_;
    Vec2 fingerInput_;
};

}  // namespace sup
