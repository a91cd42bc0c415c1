#pragma once
// Walks one UI tree top-down, handing each element its parent's rectangle, so placing an
// element costs the same at any depth. It either collects the tree's elements in drawing order
// or, walking children last-drawn first, finds the element a touch at a screen point lands on.
// Engine-internal.

#include <functional>
#include <vector>

#include "UiComponentKinds.h"
#include "UiTraversal.h"
#include "platform/core/Math.h"
#include "platform/ui/CanvasGroup.h"

namespace sup {

class Canvas;
class GameObject;
class RectTransform;
class ScrollView;

class UiWalker {
  public:
    using Visit = std::function<void(const UiItem&)>;

    // Hands over the tree's elements, with its clips around what they clip, in drawing order.
    // `rootCanvas` is the canvas whose screen the tree is on. Item indices (UiItem::parent) count
    // on across the trees one walker collects.
    void Collect(GameObject& root, const Canvas& rootCanvas, const Visit& visit);
    // The element drawn last under the point (pixels, origin top-left) that takes touches:
    // inside its clips, blocking raycasts, with a graphic that is a raycast target. Null if none.
    GameObject* Hit(GameObject& root, const Canvas& rootCanvas, Vec2 screen);

  private:
    // What the groups and scroll viewports above an element leave it.
    struct Inherited {
        CanvasGroup::Effect effect;
        bool clipped = false;
        Rect clip;
    };
    // What an element hands down to its children.
    struct Frame {
        int index = -1;
        Vec2 size;
        Vec2 pivot;
        Mat4 toWorld;
        Vec3 worldScale;
        const ScrollView* scroll = nullptr;
        Vec3 local;  // the hit point in the element's own space
    };

    bool Begin(GameObject& root, const Canvas& rootCanvas, Inherited& in);
    // Works the element out from its parent; false when it is not shown, nor anything under it.
    // `in` becomes what its children inherit; `clips` says whether it clips them.
    bool Enter(GameObject& object, Inherited& in, const Frame* parent, int index, UiItem& item,
               Frame& frame, bool& clips);
    // The element's rectangle from its parent's, as its own queries would climb to it: fills
    // the item's geometry, and the matrix and scale of `frame` its children build on.
    void Place(UiItem& item, const RectTransform& rect, const Frame* parent, Frame& frame) const;
    void CollectFrom(GameObject& object, Inherited in, const Frame* parent);
    GameObject* HitFrom(GameObject& object, Inherited in, const Frame* parent);

    const Visit* visit_ = nullptr;
    int handedOver_ = 0;
    Vec2 screen_;
    const Canvas* rootCanvas_ = nullptr;
    const GameObject* groupRoot_ = nullptr;
    float screenHeight_ = 0;
    UiComponentKinds kinds_;
};

}  // namespace sup
