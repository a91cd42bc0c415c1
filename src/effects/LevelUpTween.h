#pragma once
// The level-up badge sequence: each time it is shown the badge grows from nothing, then the
// arrow and the continue button grow and the rays behind spin; from the arrow's end the spin
// runs twice as fast (two spins on one angle).

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace sup {

class LevelUpTween : public Component {
  public:
    Vec3 fromPosition, toPosition, startScale;  // not used
    Ref<RectTransform> rotateAbleObject;
    Ref<RectTransform> levelUpIcon;
    Ref<RectTransform> levelUpArrow;
    Ref<RectTransform> tapToContinueButton;
    float rotationOffset = 0;
    float waitTime = 0, stayTime = 0, moveTime = 0;  // not used
    float scaleTime = 0;

    void ScaleLevelUpIcon(float startScale, float finalScale);
    void ScaleLevelUpTextAndArrow(float finalScale);
    // The own rectangle to a uniform scale, for scene controls.
    void ScaleOneTime(float finalScale);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void StartSpin();
    Ref<RectTransform> rectTransform_;
};

}  // namespace sup
