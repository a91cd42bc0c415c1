#pragma once
// Sets how many screen pixels one canvas unit takes on a root canvas, so screens laid out for one
// reference resolution fit every device.
//
// ScaleWithScreenSize: scale = exp(lerp(log(w / rw), log(h / rh), matchWidthOrHeight)), so a
// match of 0 follows the width, 1 the height, and values between blend them geometrically.
// ConstantPixelSize: scale = scaleFactor. ConstantPhysicalSize: scale = dpi / referenceDpi.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UiSystem.h"

namespace sup {

class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };

    ScaleMode mode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0;  // clamped to 0..1 when used
    float scaleFactor = 1;         // ConstantPixelSize
    float referenceDpi = 96;       // ConstantPhysicalSize

    // Pixels per canvas unit on this screen; always positive (bad settings fall back to 1).
    float ScaleFor(const UiScreen& screen) const;
};

}  // namespace sup
