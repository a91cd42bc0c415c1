/*
 * Decides which canvases start a walk and in what order, then hands each to a UiWalker. Listing
 * and hit testing share one ordered list of canvases: ForEachUiItem goes through it forwards,
 * HitTestUi backwards, so a touch finds what was drawn on top. Intersect, ScreenRectOf and
 * ClipsChildren also serve the walker's clipping.
 */
#include "UiTraversal.h"

#include <algorithm>

#include "UiGeometry.h"
#include "UiWalker.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace sup {

namespace {

// Sibling indices from the root down, to order canvases of equal sorting order.
std::vector<int> HierarchyKey(const GameObject& object, const std::vector<GameObject*>& roots) {
    std::vector<int> key;
    const GameObject* o = &object;
    for (; o->parent(); o = o->parent()) {
        const auto& siblings = o->parent()->children();
        key.push_back(int(std::find(siblings.begin(), siblings.end(), o) - siblings.begin()));
    }
    key.push_back(int(std::find(roots.begin(), roots.end(), o) - roots.begin()));
    // Climbing gathers the indices leaf first; reversed, they compare from the root down, so {0,
    // 2} comes before its child {0, 2, 1} and before {1}.
    std::reverse(key.begin(), key.end());
    return key;
}

// A nested canvas with its own sorting is walked apart from the tree above it, so that walk would
// not notice a disabled canvas further up.
bool HiddenByCanvasAbove(const GameObject& object) {
    for (const GameObject* o = object.parent(); o; o = o->parent())
        if (const Canvas* c = o->GetComponent<Canvas>(); c && !c->enabled()) return true;
    return false;
}

const Canvas* RootCanvasOf(const Canvas& canvas) {
    const Canvas* root = &canvas;
    for (const GameObject* o = canvas.gameObject().parent(); o; o = o->parent())
        if (const Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

// The canvases that start a tree of their own, in drawing order.
std::vector<Canvas*> DrawnCanvases(World& world) {
    struct Group {
        Canvas* canvas;
        int order;
        std::vector<int> key;
    };
    const std::vector<GameObject*> roots = world.RootObjects();
    std::vector<Group> groups;
    for (Canvas* c : world.FindComponents<Canvas>()) {
        // The walker skips a nested canvas with overrideSorting when it meets one below its start,
        // so such a canvas has to be listed here to be drawn at all.
        if (!c->enabled() || !(c->isRootCanvas() || c->overrideSorting)) continue;
        if (!c->GetComponent<RectTransform>() || HiddenByCanvasAbove(c->gameObject())) continue;
        groups.push_back({c, c->sortingOrder, HierarchyKey(c->gameObject(), roots)});
    }
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        return a.order != b.order ? a.order < b.order : a.key < b.key;
    });
    std::vector<Canvas*> out;
    out.reserve(groups.size());
    for (const Group& g : groups) out.push_back(g.canvas);
    return out;
}

}  // namespace

Rect ScreenRectOf(const UiItem& item) {
    return ScreenBoundsOf(item.corners, item.screenHeight);
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles apart give zero size, not a negative one: spans 0 to 10 and 20 to 30 give x0 =
    // 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Overlaps(const Rect& a, const Rect& b) {
    // Touching edges count: 0 to 10 overlaps 10 to 20.
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
           b.y <= a.y + a.height;
}

bool ClipsChildren(const GameObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) return false;
    // The viewport is the scroll view's own rectangle or that of a direct child. UiWalker::Enter
    // repeats this test, so change both together.
    if (const ScrollView* own = object.GetComponent<ScrollView>(); own && own->viewRect() == rect)
        return true;
    if (const GameObject* parent = object.parent())
        if (const ScrollView* above = parent->GetComponent<ScrollView>())
            return above->viewport.get() == rect;
    return false;
}

std::vector<UiItem> TraverseUi(World& world) {
    std::vector<UiItem> out;
    ForEachUiItem(world, [&out](const UiItem& item) { out.push_back(item); });
    return out;
}

void ForEachUiItem(World& world, const std::function<void(const UiItem&)>& visit) {
    UiWalker walker;
    // One walker serves all canvases because its item count runs on, which makes UiItem::parent an
    // index into the whole list of TraverseUi.
    for (Canvas* canvas : DrawnCanvases(world))
        walker.Collect(canvas->gameObject(), *RootCanvasOf(*canvas), visit);
}

GameObject* HitTestUi(World& world, Vec2 screen) {
    const std::vector<Canvas*> canvases = DrawnCanvases(world);
    UiWalker walker;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (GameObject* hit = walker.Hit((*it)->gameObject(), *RootCanvasOf(**it), screen))
            return hit;
    return nullptr;
}

}  // namespace sup
