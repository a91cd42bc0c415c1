#pragma once
// A bobbing arrow: each time it is shown, up by moveDistance, down by it, and again, linear,
// until it is hidden.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/RectTransform.h"

namespace sup {

class MoveUpDownEffect : public Component {
  public:
    float moveDistance = 10;
    float moveDuration = 0.2f;
    Ref<RectTransform> rectTransform;  // the own rectangle when left empty

    void OnEnable() override;

  private:
    Routine Bob();
};

}  // namespace sup
