#pragma once
// The look area over the right part of the screen: a finger dragged on it turns the view. It
// reports the frame's drag as the two look axes "Mouse X" and "Mouse Y"; while nothing holds
// it, the axes carry the device's look input (captured mouse, right stick, automation).

#include <optional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/DragHandler.h"

namespace sup {

class TouchPad : public Component, public DragHandler {
  public:
    static constexpr std::string_view kMouseX = "Mouse X";
    static constexpr std::string_view kMouseY = "Mouse Y";
    static constexpr float kAxisPerPixel = 0.1f;

    // "Mouse X" grows to the right, "Mouse Y" grows upward; 0.1 per pixel moved this frame.
    // Any other name reads 0 and logs an error.
    float GetAxis(std::string_view axisName) const;
    // This frame's look in pixels, x right, y down.
    Vec2 PixelDelta() const;
    bool IsDragged() const { return pointer_.has_value(); }

    bool UsesDragThreshold() const override { return false; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void LateUpdate() override;
    void OnDisable() override;

  private:
    std::optional<int> pointer_;
    Vec2 dragDelta_;  // pixels gathered since the last frame ended
};

}  // namespace sup
