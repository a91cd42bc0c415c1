#pragma once
// A picture or a plain (optionally rounded) rectangle. Filled images show only part of the
// picture: a bar growing from one side, or a pie growing around the centre.

#include <string>

#include "platform/ui/Graphic.h"

namespace sup {

class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string sprite;  // name of the sprite; empty draws a plain rectangle in the colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float cornerRadius = 0;  // canvas units; 0 = square corners

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1; NaN is refused

  private:
    float fillAmount_ = 1;
};

}  // namespace sup
