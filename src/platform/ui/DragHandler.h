#pragma once
// What a component implements to follow a pointer that moves while down (scroll views,
// sliders, look pads, joysticks). The handler found at the down keeps the drag until the up.

#include "platform/ui/PointerEvent.h"

namespace sup {

class DragHandler {
  public:
    virtual ~DragHandler() = default;
    // False: the drag starts with the first move instead of after the event system's threshold.
    virtual bool UsesDragThreshold() const { return true; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace sup
