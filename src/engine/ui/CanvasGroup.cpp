/*
 * Combines the groups on an object and its ancestors into one effect. Alphas multiply, while
 * interactable and blocksRaycasts hold only if each counted group allows them. Apply folds in the
 * groups of one object, and EffectOn calls it from the root down.
 */
#include "platform/ui/CanvasGroup.h"

#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"

namespace sup {

void CanvasGroup::SetAlpha(float a) {
    if (std::isnan(a)) return;
    alpha_ = maths::Clamp01(a);
}

CanvasGroup::Effect CanvasGroup::Apply(const GameObject& object, Effect effect) {
    for (const auto& c : object.components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
        if (!group || group->IsDestroyed() || !group->enabled()) continue;
        // Drops what the ancestors gave. This relies on the root-first walk: going from leaf to
        // root, the reset would wipe out the descendants' values instead.
        if (group->ignoreParentGroups) effect = Effect{};
        effect.alpha *= group->alpha_;
        effect.interactable = effect.interactable && group->interactable;
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
    }
    return effect;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o; o = o->parent()) chain.push_back(o);
    Effect effect;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) effect = Apply(**it, effect);
    return effect;
}

}  // namespace sup
