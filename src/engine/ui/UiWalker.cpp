#include "UiWalker.h"

#include <cmath>

#include "UiGeometry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace sup {

namespace {

// The components the walk asks every object for, found in one look at its list.
struct Parts {
    RectTransform* rect = nullptr;
    const Canvas* canvas = nullptr;
    const ScrollView* scroll = nullptr;
    bool group = false;
    bool raycastGraphic = false;
};

Parts PartsOf(const GameObject& object, UiComponentKinds& kinds) {
    Parts parts;
    for (const auto& c : object.components()) {
        if (c->IsDestroyed()) continue;
        const unsigned k = kinds.Of(*c);
        if (!k) continue;
        if ((k & UiComponentKinds::kRect) && !parts.rect)
            parts.rect = static_cast<RectTransform*>(c.get());
        if ((k & UiComponentKinds::kCanvas) && !parts.canvas)
            parts.canvas = static_cast<const Canvas*>(c.get());
        if ((k & UiComponentKinds::kScroll) && !parts.scroll)
            parts.scroll = static_cast<const ScrollView*>(c.get());
        parts.group = parts.group || (k & UiComponentKinds::kGroup);
        if (k & UiComponentKinds::kGraphic) {
            const auto* graphic = static_cast<const Graphic*>(c.get());
            parts.raycastGraphic =
                parts.raycastGraphic || (graphic->enabled() && graphic->raycastTarget);
        }
    }
    return parts;
}

}  // namespace

void UiWalker::Collect(GameObject& root, const Canvas& rootCanvas, const Visit& visit) {
    Inherited in;
    if (!Begin(root, rootCanvas, in)) return;
    visit_ = &visit;
    CollectFrom(root, in, nullptr);
    visit_ = nullptr;
}

GameObject* UiWalker::Hit(GameObject& root, const Canvas& rootCanvas, Vec2 screen) {
    Inherited in;
    if (!Begin(root, rootCanvas, in)) return nullptr;
    screen_ = screen;
    return HitFrom(root, in, nullptr);
}

bool UiWalker::Begin(GameObject& root, const Canvas& rootCanvas, Inherited& in) {
    rootCanvas_ = &rootCanvas;
    groupRoot_ = &root;
    const RectTransform* rect = root.GetComponent<RectTransform>();
    if (!rect) return false;
    // A nested canvas starts mid-tree: bring the rectangles above it up to date first.
    rect->WorldCorners();
    screenHeight_ = rect->screenHeight();
    // What the groups and viewports above a nested canvas pass down to it.
    std::vector<const GameObject*> chain;
    for (const GameObject* o = root.parent(); o; o = o->parent()) chain.push_back(o);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        in.effect = CanvasGroup::Apply(**it, in.effect);
        if (ClipsChildren(**it)) {
            const Rect r = (*it)->GetComponent<RectTransform>()->ScreenRect();
            in.clip = in.clipped ? Intersect(in.clip, r) : r;
            in.clipped = true;
        }
    }
    return true;
}

bool UiWalker::Enter(GameObject& object, Inherited& in, const Frame* parent, int index,
                     UiItem& item, Frame& frame, bool& clips) {
    if (!object.activeInHierarchy() || object.IsDestroyed()) return false;
    const Parts parts = PartsOf(object, kinds_);
    if (&object != groupRoot_ && parts.canvas) {
        if (!parts.canvas->enabled() || parts.canvas->overrideSorting)
            return false;  // hidden, or drawn in its own turn
    }
    RectTransform* rect = parts.rect;
    if (!rect) return false;  // not a UI element: nothing under it is laid out on this canvas
    if (parts.group) in.effect = CanvasGroup::Apply(object, in.effect);

    item.object = &object;
    item.rect = rect;
    item.canvas = rootCanvas_;
    item.alpha = in.effect.alpha;
    item.interactable = in.effect.interactable;
    item.blocksRaycasts = in.effect.blocksRaycasts;
    item.raycastGraphic = parts.raycastGraphic;
    item.clipped = in.clipped;
    item.clip = in.clip;
    Place(item, *rect, parent, frame);
    frame.index = index;
    frame.size = item.size;
    frame.pivot = rect->pivot();
    frame.scroll = parts.scroll;

    clips = (parts.scroll && parts.scroll->viewRect() == rect) ||
            (parent && parent->scroll && parent->scroll->viewport.get() == rect);
    if (clips) {
        const Rect r = ScreenRectOf(item);
        in.clip = in.clipped ? Intersect(in.clip, r) : r;
        in.clipped = true;
    }
    return true;
}

void UiWalker::Place(UiItem& item, const RectTransform& rect, const Frame* parent,
                     Frame& frame) const {
    const Transform& t = rect.transform();
    if (parent) {
        // Twice: a direct move of the Transform adopted by the first settles in the second,
        // where the next query of the element would leave it.
        rect.SyncInParent(parent->size, parent->pivot);
        rect.SyncInParent(parent->size, parent->pivot);
        item.parent = parent->index;
        item.size = rect.SizeInParent(parent->size);
        frame.toWorld =
            parent->toWorld * Mat4::TRS(t.localPosition(), t.localRotation(), t.localScale());
        frame.worldScale = Scale(parent->worldScale, t.localScale());
    } else {
        rect.Sync();
        item.size = rect.size();
        frame.toWorld = t.localToWorldMatrix();
        frame.worldScale = t.worldScale();
    }
    item.worldScale = {frame.worldScale.x, frame.worldScale.y};
    item.corners = CornersOf(LocalRectOf(item.size, rect.pivot()), frame.toWorld);
    item.screenHeight = screenHeight_;
}

void UiWalker::CollectFrom(GameObject& object, Inherited in, const Frame* parent) {
    UiItem item;
    Frame frame;
    bool clips = false;
    if (!Enter(object, in, parent, handedOver_, item, frame, clips)) return;
    ++handedOver_;
    (*visit_)(item);
    if (clips) {
        UiItem push = item;
        push.kind = UiItem::Kind::ClipPush;
        push.clip = in.clip;
        ++handedOver_;
        (*visit_)(push);
    }
    // By index, read afresh: nothing should change the hierarchy while we walk, but a change
    // must not leave us reading a freed list.
    const std::vector<GameObject*>& children = object.children();
    for (std::size_t i = 0; i < children.size(); ++i) CollectFrom(*children[i], in, &frame);
    if (clips) {
        UiItem pop = item;
        pop.kind = UiItem::Kind::ClipPop;
        ++handedOver_;
        (*visit_)(pop);
    }
}

GameObject* UiWalker::HitFrom(GameObject& object, Inherited in, const Frame* parent) {
    UiItem item;
    Frame frame;
    bool clips = false;
    if (!Enter(object, in, parent, -1, item, frame, clips)) return nullptr;
    // The point in the element's own space, one step down from its parent's, as
    // Transform::InverseTransformPoint climbs to it.
    const Transform& t = object.transform();
    frame.local = parent ? ParentToLocal(t, parent->local)
                         : t.InverseTransformPoint({screen_.x, screenHeight_ - screen_.y, 0});
    // Children draw over their parent, later siblings over earlier ones.
    const std::vector<GameObject*>& children = object.children();
    for (std::size_t i = children.size(); i-- > 0;) {
        if (i >= children.size()) continue;
        if (GameObject* hit = HitFrom(*children[i], in, &frame)) return hit;
    }
    if (!item.blocksRaycasts || !item.raycastGraphic) return nullptr;
    if (item.clipped && !item.clip.Contains(screen_)) return nullptr;
    const Vec2 s = item.worldScale;
    if (std::fabs(s.x) < 1e-9f || std::fabs(s.y) < 1e-9f) return nullptr;  // collapsed to nothing
    const bool inside =
        LocalRectOf(item.size, item.rect->pivot()).Contains({frame.local.x, frame.local.y});
    return inside ? &object : nullptr;
}

}  // namespace sup
