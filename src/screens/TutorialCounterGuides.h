#pragma once
// Keeps the tutorial's drag guides over what they guide to, as the camera sees the counter now:
// the first mark on the next product to drag, the second on the scanner, the third on the basket,
// each path running between its two marks and each drag hand sliding along its path, from where
// the product is picked to where it is let go. The marks, paths and hands are the tutorial
// record's (`curvePoints`, `curves`, `dragHandPointers`); they sit under this component's object,
// anchored at its centre.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace sup {

class TutorialCounterGuides : public Component {
  public:
    static constexpr float kSlideSeconds = 1.0f;  // a hand's slide along its path
    static constexpr float kRestSeconds = 0.4f;   // and its rest at the end before it starts over

    void LateUpdate() override;

  private:
    bool AnyShown() const;
    // Where a world point lies on this object's rectangle (from its centre, y up); false when it
    // is behind the camera.
    bool OnGuides(Vec3 world, Vec2& out) const;
    // The next product the player is to drag: the first on the counter not yet scanned.
    Vec3 NextProduct() const;

    Ref<GameObject> scanner_;
    Ref<GameObject> basket_;
    Vec3 lastProduct_{};
    float handClock_ = 0;
};

}  // namespace sup
