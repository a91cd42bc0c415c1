#include "checkout/TouchPad.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/window/InputState.h"

namespace sup {

namespace {
// A finger held anywhere else (the walk stick, a button, a product) also shows up as a drag in
// the device's look; it must not turn the view.
bool AnyPointerDown(const InputState& input) {
    for (const PointerState& p : input.pointers)
        if (p.down) return true;
    return false;
}
}  // namespace

Vec2 TouchPad::PixelDelta() const {
    if (pointer_) return dragDelta_;
    const InputState* input = world().services().input;
    if (!input || AnyPointerDown(*input)) return {};
    return input->look;
}

float TouchPad::GetAxis(std::string_view axisName) const {
    if (axisName == kMouseX) return PixelDelta().x * kAxisPerPixel;
    if (axisName == kMouseY) return -PixelDelta().y * kAxisPerPixel;
    log::Error("TouchPad has no axis named \"" + std::string(axisName) + "\"");
    return 0;
}

void TouchPad::OnBeginDrag(const PointerEvent& event) {
    if (pointer_) return;  // the first finger keeps the pad
    pointer_ = event.pointerId;
    dragDelta_ = {};
}

void TouchPad::OnDrag(const PointerEvent& event) {
    if (pointer_ && *pointer_ == event.pointerId) dragDelta_ += event.delta;
}

void TouchPad::OnEndDrag(const PointerEvent& event) {
    if (pointer_ && *pointer_ == event.pointerId) pointer_.reset();
}

// The delta belongs to one frame: the controller read it during Update.
void TouchPad::LateUpdate() {
    dragDelta_ = {};
}

void TouchPad::OnDisable() {
    pointer_.reset();
    dragDelta_ = {};
}

}  // namespace sup
