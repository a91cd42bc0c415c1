/*
 * Chains scale tweens through completion callbacks: ScaleIn leads through AfterPause to ScaleOut,
 * and that back to ScaleIn the same way. Awake must run before OnEnable, which reads the flag and
 * needs the rectangle it finds. Callbacks hold a Ref and test it, so the chain ends once the
 * effect is gone.
 */
#include "effects/ScaleEffect.h"

#include <cstddef>

#include "effects/RealTimeCall.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/tween/ObjectTweens.h"
#include "save/CustomerJsonData.h"

namespace sup {

namespace {
constexpr std::size_t kSecondLevel = 1;
constexpr int kTutorialServedAtMost = 1;

int ServedOnSecondLevel() {
    const CustomerJsonData* counters = CustomerJsonData::Instance.get();
    // Missing counters or a list without a second level count as 0 served, which turns the
    // tutorial case on.
    if (!counters || counters->levelWiseCustomersDataList.size() <= kSecondLevel) return 0;
    return counters->levelWiseCustomersDataList[kSecondLevel].totalServedCustomers;
}
}  // namespace

void ScaleEffect::Awake() {
    rectTransform_ = GetComponent<RectTransform>();
    // 0 or 1 served sets the flag; 2 leaves it as it was, so a true set beforehand stays.
    if (ServedOnSecondLevel() <= kTutorialServedAtMost) playInTutorial = true;
}

void ScaleEffect::OnEnable() {
    if (playInTutorial || playThisEffect) ScaleIn();
}

void ScaleEffect::ScaleIn() {
    if (!rectTransform_) return;
    const Ref<ScaleEffect> self(this);
    tween::Scale(rectTransform_->gameObject(), scaleInTarget, scaleInDuration).OnComplete([self] {
        if (self) self->AfterPause(&ScaleEffect::ScaleOut);
    });
}

void ScaleEffect::ScaleOut() {
    if (!rectTransform_) return;
    const Ref<ScaleEffect> self(this);
    tween::Scale(rectTransform_->gameObject(), scaleOutTarget, scaleOutDuration).OnComplete([self] {
        if (self) self->AfterPause(&ScaleEffect::ScaleIn);
    });
}

void ScaleEffect::AfterPause(void (ScaleEffect::*next)()) {
    const Ref<ScaleEffect> self(this);
    CallAfterRealSeconds(world(), delayBetweenScales, [self, next] {
        if (self) (self.get()->*next)();
    });
}

}  // namespace sup
