/*
 * Plays a chain of scale tweens whenever the object is enabled. The badge grows first; its
 * completion starts a spin and the growth of arrow and button, and the arrow's completion starts
 * another spin. The callbacks hold a Ref to this component and do nothing once it is gone.
 * Disabling gives the parts this object's own scale.
 */
#include "effects/LevelUpTween.h"

#include "effects/Spin.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/ObjectTweens.h"

namespace sup {

namespace {
Vec3 Uniform(float s) { return {s, s, s}; }

// Sets the rectangle's scale at once, then tweens it.
TweenHandle GrowFrom(RectTransform& rect, float from, float to, float seconds) {
    rect.transform().SetLocalScale(Uniform(from));
    return tween::Scale(rect.gameObject(), Uniform(to), seconds);
}
}  // namespace

void LevelUpTween::Start() {
    rectTransform_ = GetComponent<RectTransform>();
}

void LevelUpTween::OnEnable() {
    ScaleLevelUpIcon(0, 1);
}

void LevelUpTween::StartSpin() {
    // A tween can complete after the object was hidden, so the spin starts only while it is
    // active.
    if (gameObject().activeInHierarchy())
        StartRoutine(SpinEveryFrame(rotateAbleObject, rotationOffset));
}

void LevelUpTween::ScaleLevelUpIcon(float startScale, float finalScale) {
    // Without a badge nothing else plays, since the rest hangs on its completion.
    if (!levelUpIcon) return;
    const Ref<LevelUpTween> self(this);
    GrowFrom(*levelUpIcon, startScale, finalScale, scaleTime).OnComplete([self] {
        if (!self) return;
        self->StartSpin();
        self->ScaleLevelUpTextAndArrow(1);
    });
}

void LevelUpTween::ScaleLevelUpTextAndArrow(float finalScale) {
    const Ref<LevelUpTween> self(this);
    // Without an arrow the button still grows, but the second spin never starts.
    if (levelUpArrow)
        GrowFrom(*levelUpArrow, 0, finalScale, scaleTime).OnComplete([self] {
            if (self) self->StartSpin();
        });
    if (tapToContinueButton) GrowFrom(*tapToContinueButton, 0, finalScale, scaleTime);
}

void LevelUpTween::ScaleOneTime(float finalScale) {
    // Has no effect until Start has found the rectangle.
    if (rectTransform_) tween::Scale(rectTransform_->gameObject(), Uniform(finalScale), scaleTime);
}

void LevelUpTween::OnDisable() {
    const Vec3 own = transform().localScale();
    for (const Ref<RectTransform>& part : {levelUpIcon, levelUpArrow, tapToContinueButton})
        if (part) part->transform().SetLocalScale(own);
}

}  // namespace sup
