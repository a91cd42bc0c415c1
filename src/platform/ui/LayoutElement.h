#pragma once
// Sizes a child asks of the layout group above it: minimum, preferred and flexible width and
// height (a negative value means "not set"), or to be left out of the layout altogether.

#include "platform/core/Component.h"

namespace sup {

class LayoutElement : public Component {
  public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};

}  // namespace sup
