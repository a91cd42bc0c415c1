#pragma once
// The outline highlight drawn around an object (the laptop, hinted products) while the
// component is enabled.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace sup {

class OutlineHighlight : public Component {
public:
    Color color = Color::Green();
    float width = 4;  // pixels
};

}  // namespace sup
