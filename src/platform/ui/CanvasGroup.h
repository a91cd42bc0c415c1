#pragma once
// Fades and locks a whole branch of the UI: its alpha multiplies down the hierarchy, and
// interactable and blocksRaycasts are ANDed with the groups above (up to a group that
// ignores its parents). A branch that does not block raycasts lets touches through to whatever
// lies beneath it. A disabled group has no effect.

#include "platform/core/Component.h"

namespace sup {

class GameObject;

class CanvasGroup : public Component {
  public:
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float alpha() const { return alpha_; }
    void SetAlpha(float a);  // clamped to 0..1

    // The combined values the groups on `object` and above give it.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const GameObject& object);
    // Combines the groups on one object with what its parents passed down; a group that ignores
    // its parents starts afresh.
    static Effect Apply(const GameObject& object, Effect fromParent);

  private:
    float alpha_ = 1;
};

}  // namespace sup
