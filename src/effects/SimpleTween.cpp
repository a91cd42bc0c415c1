/*
 * Scales a rectangle when shown and, once the tween to toScale.x completes, starts the shared spin
 * routine on rotateAbleObject. OnDisable sets the scale to zero, where the next showing picks it
 * up.
 */
#include "effects/SimpleTween.h"

#include "effects/Spin.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/ObjectTweens.h"

namespace sup {

void SimpleTween::OnEnable() {
    if (!rectTransform) return;
    tween::Scale(rectTransform->gameObject(), startScale, scaleTime);
    ScaleOneTime(toScale.x);
}

void SimpleTween::ScaleOneTime(float finalScale) {
    if (!rectTransform) return;
    const Ref<SimpleTween> self(this);
    tween::Scale(rectTransform->gameObject(), {finalScale, finalScale, finalScale}, scaleTime)
        .OnComplete([self] {
            // The tween can complete after the object was hidden, and the spin is to start only on
            // an active one.
            if (self && self->gameObject().activeInHierarchy())
                self->StartRoutine(SpinEveryFrame(self->rotateAbleObject, self->rotationOffset));
        });
}

void SimpleTween::OnDisable() {
    if (!rectTransform) {
        log::Error("this .game object name is :" + gameObject().name());
        return;
    }
    rectTransform->transform().SetLocalScale({0, 0, 0});
}

}  // namespace sup
