#pragma once
// Esc opens the pause panel and closes it again, as desktop players expect.

#include "platform/core/Component.h"

namespace sup {

class PauseShortcut : public Component {
  public:
    void Update() override;
};

}  // namespace sup
