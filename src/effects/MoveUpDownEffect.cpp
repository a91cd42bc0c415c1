/*
 * Alternates two relative vertical tweens from one routine, timing each leg with a wait of the
 * same length rather than a completion callback. OnEnable starts that routine, so each showing
 * bobs from wherever the arrow then stands.
 */
#include "effects/MoveUpDownEffect.h"

#include "platform/core/GameObject.h"
#include "platform/tween/UiTweens.h"

namespace sup {

void MoveUpDownEffect::OnEnable() {
    if (!rectTransform) rectTransform = GetComponent<RectTransform>();
    if (rectTransform) StartRoutine(Bob());
}

// Each leg starts from where the last one left the arrow.
Routine MoveUpDownEffect::Bob() {
    while (rectTransform) {
        tween::AnchoredMoveY(*rectTransform, rectTransform->anchoredPosition().y + moveDistance,
                             moveDuration)
            .SetEase(Ease::Linear);
        co_await WaitSeconds(moveDuration);
        // The wait spans many frames, so the rectangle may have gone since the loop's test.
        if (!rectTransform) co_return;
        tween::AnchoredMoveY(*rectTransform, rectTransform->anchoredPosition().y - moveDistance,
                             moveDuration)
            .SetEase(Ease::Linear);
        co_await WaitSeconds(moveDuration);
    }
}

}  // namespace sup
