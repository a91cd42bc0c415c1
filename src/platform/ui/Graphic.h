#pragma once
// Something a UI element draws (an image or a text): its colour, whether touches can hit it,
// and the tint a button or slider lays over it for its pressed and disabled states.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace sup {

class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Set by the selectable that uses this graphic as its target; multiplies the colour.
    Color tint = Color::White();

    // Colour as drawn: colour times tint, alpha also times the canvas groups' alpha.
    Color DrawnColor(float groupAlpha) const;
};

}  // namespace sup
