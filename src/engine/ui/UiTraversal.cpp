#include "UiTraversal.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace sup {

namespace {

struct Inherited {
    CanvasGroup::Effect effect;
    bool clipped = false;
    Rect clip;
};

// Sibling indices from the root down, to order canvases of equal sorting order.
std::vector<int> HierarchyKey(const GameObject& object, const std::vector<GameObject*>& roots) {
    std::vector<int> key;
    const GameObject* o = &object;
    for (; o->parent(); o = o->parent()) {
        const auto& siblings = o->parent()->children();
        key.push_back(int(std::find(siblings.begin(), siblings.end(), o) - siblings.begin()));
    }
    key.push_back(int(std::find(roots.begin(), roots.end(), o) - roots.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

bool HiddenByCanvasAbove(const GameObject& object) {
    for (const GameObject* o = object.parent(); o; o = o->parent())
        if (const Canvas* c = o->GetComponent<Canvas>(); c && !c->enabled()) return true;
    return false;
}

Inherited FromAncestors(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = object.parent(); o; o = o->parent()) chain.push_back(o);
    Inherited in;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        in.effect = CanvasGroup::Apply(**it, in.effect);
        if (ClipsChildren(**it)) {
            const Rect r = (*it)->GetComponent<RectTransform>()->ScreenRect();
            in.clip = in.clipped ? Intersect(in.clip, r) : r;
            in.clipped = true;
        }
    }
    return in;
}

class Walker {
  public:
    explicit Walker(std::vector<UiItem>& out) : out_(out) {}

    void Tree(GameObject& root, const Canvas& rootCanvas) {
        rootCanvas_ = &rootCanvas;
        groupRoot_ = &root;
        // A nested canvas starts mid-tree: bring the rectangles above it up to date first.
        if (const RectTransform* rect = root.GetComponent<RectTransform>()) rect->WorldCorners();
        Visit(root, FromAncestors(root));
    }

  private:
    void Visit(GameObject& object, Inherited in) {
        if (!object.activeInHierarchy() || object.IsDestroyed()) return;
        if (&object != groupRoot_) {
            if (const Canvas* c = object.GetComponent<Canvas>()) {
                if (!c->enabled() || c->overrideSorting)
                    return;  // hidden, or drawn in its own turn
            }
        }
        RectTransform* rect = object.GetComponent<RectTransform>();
        if (!rect) return;  // not a UI element: nothing under it is laid out on this canvas
        rect->Sync();
        in.effect = CanvasGroup::Apply(object, in.effect);

        UiItem item;
        item.object = &object;
        item.rect = rect;
        item.canvas = rootCanvas_;
        item.alpha = in.effect.alpha;
        item.interactable = in.effect.interactable;
        item.blocksRaycasts = in.effect.blocksRaycasts;
        item.clipped = in.clipped;
        item.clip = in.clip;
        out_.push_back(item);

        const bool clips = ClipsChildren(object);
        if (clips) {
            const Rect r = rect->ScreenRect();
            in.clip = in.clipped ? Intersect(in.clip, r) : r;
            in.clipped = true;
            UiItem push = item;
            push.kind = UiItem::Kind::ClipPush;
            push.clip = in.clip;
            out_.push_back(push);
        }
        // Copy: nothing should change the hierarchy while we walk, but stay safe if it does.
        const std::vector<GameObject*> children = object.children();
        for (GameObject* child : children) Visit(*child, in);
        if (clips) {
            UiItem pop = item;
            pop.kind = UiItem::Kind::ClipPop;
            out_.push_back(pop);
        }
    }

    std::vector<UiItem>& out_;
    const Canvas* rootCanvas_ = nullptr;
    const GameObject* groupRoot_ = nullptr;
};

const Canvas* RootCanvasOf(const Canvas& canvas) {
    const Canvas* root = &canvas;
    for (const GameObject* o = canvas.gameObject().parent(); o; o = o->parent())
        if (const Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

}  // namespace

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
           b.y <= a.y + a.height;
}

bool ClipsChildren(const GameObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) return false;
    if (const ScrollRect* own = object.GetComponent<ScrollRect>(); own && own->viewRect() == rect)
        return true;
    if (const GameObject* parent = object.parent())
        if (const ScrollRect* above = parent->GetComponent<ScrollRect>())
            return above->viewport.get() == rect;
    return false;
}

std::vector<UiItem> TraverseUi(World& world) {
    struct Group {
        Canvas* canvas;
        int order;
        std::vector<int> key;
    };
    const std::vector<GameObject*> roots = world.RootObjects();
    std::vector<Group> groups;
    for (Canvas* c : world.FindObjectsOfType<Canvas>()) {
        if (!c->enabled() || !(c->isRootCanvas() || c->overrideSorting)) continue;
        if (!c->GetComponent<RectTransform>() || HiddenByCanvasAbove(c->gameObject())) continue;
        groups.push_back({c, c->sortingOrder, HierarchyKey(c->gameObject(), roots)});
    }
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        return a.order != b.order ? a.order < b.order : a.key < b.key;
    });
    std::vector<UiItem> out;
    Walker walker(out);
    for (const Group& g : groups) walker.Tree(g.canvas->gameObject(), *RootCanvasOf(*g.canvas));
    return out;
}

}  // namespace sup
