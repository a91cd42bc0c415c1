#pragma once
// A pop-and-spin for an icon: each time it is shown it grows in, then a child spins 0.5 degrees
// a frame; hiding it collapses it to nothing so the next show grows it again.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace sup {

class SimpleTween : public Component {
  public:
    Vec3 fromPosition, toPosition;  // not used
    Vec3 startScale{1, 1, 1};
    Vec3 toScale{1, 1, 1};  // x: the scale it settles at
    Ref<RectTransform> rotateAbleObject;
    float targetScaleValue = 0;  // not used
    Ref<RectTransform> rectTransform;  // the animated rectangle
    float rotationOffset = 0;
    float waitTime = 0, stayTime = 0, moveTime = 0;  // not used
    float scaleTime = 0;

    // A uniform scale to finalScale; when it ends, the spin starts.
    void ScaleOneTime(float finalScale);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace sup
