/*
 * Keeps the fill amount within 0 to 1; NaN is ignored, so the earlier amount stays.
 */
#include "platform/ui/Image.h"

#include <cmath>

namespace sup {

void Image::SetFillAmount(float amount) {
    if (std::isnan(amount)) return;
    fillAmount_ = maths::Clamp01(amount);
}

}  // namespace sup
