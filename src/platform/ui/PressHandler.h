#pragma once
// What a component implements to be pressed by a pointer (buttons, sliders, custom touch
// areas). The event system gives the press to the first active, enabled handler found on the
// touched element or above it.

#include "platform/ui/PointerEvent.h"

namespace sup {

class PressHandler {
  public:
    virtual ~PressHandler() = default;
    // A handler that is not interactable still takes the touch (nothing beneath reacts) but
    // does nothing with it.
    virtual bool IsInteractable() const { return true; }
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    // Up over the same handler that got the down, with no drag taken by another handler.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

}  // namespace sup
