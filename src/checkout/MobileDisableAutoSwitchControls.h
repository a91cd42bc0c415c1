#pragma once
// Freezes the control scheme of the player's input at start, so touch controls keep their look
// rate when another device (a keyboard, a pad) happens to report input.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sup {

class PlayerInput;

class MobileDisableAutoSwitchControls : public Component {
  public:
    Ref<PlayerInput> playerInput;

    void Start() override;
};

}  // namespace sup
