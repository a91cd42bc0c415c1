/*
 * Routes pointer input to press and drag handlers. PointerDown finds the nearest handlers up the
 * parent chain and records them under the pointer id; PointerMove and PointerUp work from that
 * record, so a drag goes on after the pointer leaves its element. A click needs the release to
 * resolve to the same press handler, with no other handler having taken the pointer for a drag.
 * Press sends the same down and up for code that wants to tap an element, after checking that a
 * tap at its centre would reach it.
 */
#include "platform/ui/EventSystem.h"

#include <vector>

#include "UiTraversal.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/PressHandler.h"
#include "platform/ui/RectTransform.h"

namespace sup {

namespace {

// The pointer Press() taps with, apart from any real finger.
constexpr int kPressPointer = -1000;

// Walks from the object up through its parents to the first live, active and enabled component
// that implements Handler, so a plain label inside a button resolves to the button. A null object
// gives null.
template <class Handler>
Handler* FirstHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* h = dynamic_cast<Handler*>(c.get());
                h && !c->IsDestroyed() && c->isActiveAndEnabled())
                return h;
    return nullptr;
}

PressHandler* PressOf(const Ref<Component>& c) {
    return dynamic_cast<PressHandler*>(c.get());
}
DragHandler* DragOf(const Ref<Component>& c) {
    return dynamic_cast<DragHandler*>(c.get());
}

}  // namespace

PressHandler* EventSystem::PressHandlerOf(GameObject* object) {
    return FirstHandler<PressHandler>(object);
}

DragHandler* EventSystem::DragHandlerOf(GameObject* object) {
    return FirstHandler<DragHandler>(object);
}

GameObject* EventSystem::HitTest(Vec2 screen) const {
    return HitTestUi(world(), screen);
}

PointerEvent EventSystem::MakeEvent(int id, const Pointer& p, Vec2 now) const {
    PointerEvent e;
    e.pointerId = id;
    e.position = now;
    e.pressPosition = p.pressPosition;
    // Measured from the last recorded position, so a caller must build the event before it updates
    // that position.
    e.delta = now - p.last;
    return e;
}

void EventSystem::PointerDown(Vec2 screen, int pointerId) {
    if (pointers_.count(pointerId)) PointerUp(screen, pointerId);  // a lost up: end it first
    Pointer p;
    p.pressPosition = p.last = screen;
    GameObject* hit = HitTest(screen);
    p.overUi = hit != nullptr;
    PressHandler* press = PressHandlerOf(hit);
    DragHandler* drag = DragHandlerOf(hit);
    p.press = dynamic_cast<Component*>(press);
    p.drag = dynamic_cast<Component*>(drag);
    p.eligibleForClick = press != nullptr;
    pointers_[pointerId] = p;
    PointerEvent e = MakeEvent(pointerId, p, screen);
    e.hit = hit;
    if (press) press->OnPointerDown(e);
}

void EventSystem::PointerMove(Vec2 screen, int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    Pointer p = it->second;
    PointerEvent e = MakeEvent(pointerId, p, screen);
    p.last = screen;
    DragHandler* drag = DragOf(p.drag);
    bool begin = false;
    if (drag && !p.dragging) {
        // The distance is taken from the press point, not the last move, so slow drags add up:
        // with a threshold of 10, steps of 4 in one direction begin the drag on the third, at 12.
        const float moved = (screen - p.pressPosition).Length();
        if (!drag->UsesDragThreshold() || moved >= dragThreshold) {
            p.dragging = begin = true;
            // A drag taken by another handler (a scroll view around a button) cancels the click.
            if (p.press.get() != p.drag.get()) {
                if (PressHandler* press = PressOf(p.press)) press->OnPointerUp(e);
                p.press.reset();
                p.eligibleForClick = false;
            }
        }
    }
    it->second = p;  // saved before the handlers run: they may press or release pointers
    if (drag && begin) drag->OnBeginDrag(e);
    if (drag && p.dragging) drag->OnDrag(e);
}

void EventSystem::PointerUp(Vec2 screen, int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    const Pointer p = it->second;
    // Removed before the handlers run, so one that calls back into this system finds the pointer
    // already released.
    pointers_.erase(it);
    PointerEvent e = MakeEvent(pointerId, p, screen);
    e.hit = HitTest(screen);
    if (PressHandler* press = PressOf(p.press)) {
        press->OnPointerUp(e);
        // The new hit is resolved to its handler, so a release over another child of the same
        // button still clicks, while one over a different handler does not.
        if (p.eligibleForClick && PressHandlerOf(e.hit) == press) press->OnPointerClick(e);
    }
    if (p.dragging)
        if (DragHandler* drag = DragOf(p.drag)) drag->OnEndDrag(e);
}

bool EventSystem::IsPointerHeldByUI(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // Reflects what was hit at press time; sliding off the UI later does not change it.
    return it != pointers_.end() && it->second.overUi;
}

PressResult EventSystem::Press(GameObject& element) {
    if (!element.activeInHierarchy() || element.IsDestroyed()) return {false, "inactive"};
    const RectTransform* rect = element.GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
    if (!canvas) return {false, "not on a canvas"};
    // A disabled canvas on the element or an ancestor counts as inactive, even though the objects
    // themselves are active.
    for (const GameObject* o = &element; o; o = o->parent())
        if (const Canvas* c = o->GetComponent<Canvas>(); c && !c->enabled())
            return {false, "inactive"};

    const Rect r = rect->ScreenRect();
    const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    const Vec2 screen = canvas->screen().size;
    // The negated range check also rejects a NaN centre, for which each comparison is false.
    if (!(centre.x >= 0 && centre.x <= screen.x && centre.y >= 0 && centre.y <= screen.y))
        return {false, "outside the screen"};
    for (const GameObject* o = element.parent(); o; o = o->parent())
        if (ClipsChildren(*o) && !o->GetComponent<RectTransform>()->ScreenRect().Contains(centre))
            return {false, "clipped by " + o->name()};

    PressHandler* wanted = PressHandlerOf(&element);
    GameObject* hit = HitTest(centre);
    if (!hit) return {false, "nothing to press"};
    // A child lying on top counts as the element itself. Below, a hit elsewhere is accepted too if
    // it leads to the same handler.
    const bool onElement = hit == &element || hit->IsChildOf(element);
    if (!onElement && PressHandlerOf(hit) != wanted) return {false, "covered by " + hit->name()};
    if (!wanted) return {false, "nothing to press"};
    if (!wanted->IsInteractable()) return {false, "not interactable"};

    PointerDown(centre, kPressPointer);
    PointerUp(centre, kPressPointer);
    return {true, ""};
}

void EventSystem::CancelAll() {
    // The table is emptied first, so handlers called below see no held pointers and can start new
    // ones without disturbing this loop.
    const auto pointers = std::move(pointers_);
    pointers_.clear();
    for (const auto& [id, p] : pointers) {
        const PointerEvent e = MakeEvent(id, p, p.last);
        if (PressHandler* press = PressOf(p.press)) press->OnPointerUp(e);
        if (p.dragging)
            if (DragHandler* drag = DragOf(p.drag)) drag->OnEndDrag(e);
    }
}

void EventSystem::OnDisable() {
    CancelAll();
}

}  // namespace sup
