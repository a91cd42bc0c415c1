#pragma once
// An endless breathe of its own rectangle: to scaleInTarget, a pause of real time, to
// scaleOutTarget, a pause, and again. It starts at each show when enabled for this object or
// while the tutorial runs, and never stops: it goes on while hidden, and each show adds a cycle.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace sup {

class ScaleEffect : public Component {
  public:
    bool playThisEffect = false;
    bool playInTutorial = false;  // set at creation while at most one level-2 customer is served
    float scaleInDuration = 0.5f;
    float scaleOutDuration = 0.5f;
    float delayBetweenScales = 0.5f;  // real seconds
    Vec3 scaleInTarget{1, 1, 1};
    Vec3 scaleOutTarget{0, 0, 0};

    void ScaleIn();
    void ScaleOut();

    void Awake() override;
    void OnEnable() override;

  private:
    // Calls next after delayBetweenScales of real time, whether the object is shown or not.
    void AfterPause(void (ScaleEffect::*next)());
    Ref<RectTransform> rectTransform_;
};

}  // namespace sup
