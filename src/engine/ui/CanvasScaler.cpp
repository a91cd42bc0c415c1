#include "platform/ui/CanvasScaler.h"

#include <cmath>

namespace sup {

namespace {
bool Positive(float v) {
    return std::isfinite(v) && v > 0;
}
}  // namespace

float CanvasScaler::ScaleFor(const UiScreen& screen) const {
    switch (mode) {
        case ScaleMode::ConstantPixelSize:
            return Positive(scaleFactor) ? scaleFactor : 1.0f;
        case ScaleMode::ConstantPhysicalSize:
            return Positive(screen.dpi) && Positive(referenceDpi) ? screen.dpi / referenceDpi
                                                                  : 1.0f;
        case ScaleMode::ScaleWithScreenSize: {
            if (!Positive(referenceResolution.x) || !Positive(referenceResolution.y) ||
                !Positive(screen.size.x) || !Positive(screen.size.y))
                return 1.0f;
            const float match =
                std::isfinite(matchWidthOrHeight) ? maths::Clamp01(matchWidthOrHeight) : 0;
            // Blend in log space: a width twice the reference and a height half of it at a
            // match of 0.5 give 1, not 1.25.
            const float logW = std::log2(screen.size.x / referenceResolution.x);
            const float logH = std::log2(screen.size.y / referenceResolution.y);
            return std::exp2(maths::Lerp(logW, logH, match));
        }
    }
    return 1.0f;
}

}  // namespace sup
