#pragma once
// Walks every shown UI tree of a world in drawing order, once, for drawing, hit testing and
// listing: canvases by sorting order (ties in hierarchy order), then each tree depth first.
// Engine-internal.

#include <vector>

#include "platform/core/Math.h"

namespace sup {

class Canvas;
class GameObject;
class RectTransform;
class World;

struct UiItem {
    enum class Kind { Element, ClipPush, ClipPop };
    Kind kind = Kind::Element;
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    const Canvas* canvas = nullptr;  // the root canvas (whose screen the element is on)
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;  // inside a scroll viewport: only `clip` shows (screen pixels)
    Rect clip;
};

std::vector<UiItem> TraverseUi(World& world);

// Whether the children of this object are clipped to its rectangle (a scroll view's viewport).
bool ClipsChildren(const GameObject& object);
Rect Intersect(const Rect& a, const Rect& b);
bool Overlaps(const Rect& a, const Rect& b);

}  // namespace sup
