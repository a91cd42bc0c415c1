#pragma once
// Walks every shown UI tree of a world in drawing order, once, for drawing, hit testing and
// listing: canvases by sorting order (ties in hierarchy order), then each tree depth first
// (see UiWalker). Engine-internal.

#include <array>
#include <functional>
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
    bool raycastGraphic = false;  // it has an enabled graphic that takes touches
    bool clipped = false;         // inside a scroll viewport: only `clip` shows (screen pixels)
    Rect clip;

    // Where the element is, as its RectTransform's queries would give it at the time of the walk.
    int parent = -1;  // index of the parent element's item; -1 at the top of a walked tree
    Vec2 size;        // canvas units
    Vec2 worldScale{1, 1};
    std::array<Vec2, 4> corners{};  // world: lower-left, upper-left, upper-right, lower-right
    float screenHeight = 0;         // of the screen its rectangle is flipped against
};

std::vector<UiItem> TraverseUi(World& world);
// The same items one by one, without building the list.
void ForEachUiItem(World& world, const std::function<void(const UiItem&)>& visit);
// The element drawn last at a screen point (pixels, origin top-left) that takes touches: inside
// its clips, blocking raycasts, with an enabled graphic that is a raycast target. Null if none.
// Walks without collecting, last-drawn first, and stops at the first hit.
GameObject* HitTestUi(World& world, Vec2 screen);

// The element's bounding box in screen pixels, origin top-left (RectTransform::ScreenRect).
Rect ScreenRectOf(const UiItem& item);

// Whether the children of this object are clipped to its rectangle (a scroll view's viewport).
bool ClipsChildren(const GameObject& object);
Rect Intersect(const Rect& a, const Rect& b);
bool Overlaps(const Rect& a, const Rect& b);

}  // namespace sup
