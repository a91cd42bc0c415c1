#pragma once
// The store's cleaner figure: its hire sign turns toward the player, about the vertical axis only.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace sup {

class WasherMan : public Component {
  public:
    Ref<GameObject> hireMe;
    // Whom the sign faces: the player's object.
    Ref<GameObject> player;

    void Update() override;
};

}  // namespace sup
