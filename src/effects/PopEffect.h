#pragma once
// An endless pop of its own object: up to popScale and back every popDuration, from the first
// frame while the object stays active.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace sup {

class PopEffect : public Component {
  public:
    float popDuration = 0.5f;
    Vec3 popScale{1.2f, 1.2f, 1.2f};

    // One pop: out with OutQuad over half the duration, back with InQuad over the other half.
    void Pop();

    void Start() override;

  private:
    Routine PopLoop();
};

}  // namespace sup
