/*
 * Moves a content rectangle behind a view rectangle through drags, relative scrolls and normalized
 * positions. Each route measures the content with ContentBoundsInView, works out a delta in the
 * view's own space and passes it to MoveContentInView, which neither clamps nor notifies, so its
 * callers do both. A drag lives in dragging_, dragStartLocal_ and contentStart_: OnBeginDrag sets
 * them together and OnDrag relies on them until OnEndDrag.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace sup {

RectTransform* ScrollView::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

Rect ScrollView::ViewBounds() const {
    const RectTransform* view = viewRect();
    return view ? view->localRect() : Rect{};
}

Rect ScrollView::ContentBoundsInView() const {
    const RectTransform* view = viewRect();
    const RectTransform* c = content.get();
    const Rect v = ViewBounds();
    if (!view || !c) return v;
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const Vec2& w : c->WorldCorners()) {
        const Vec3 p = view->transform().InverseTransformPoint({w.x, w.y, 0});
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    Rect b{minX, minY, maxX - minX, maxY - minY};
    // Content smaller than the view counts as view-sized, placed by its pivot, so it cannot be
    // dragged around inside the view.
    const Vec2 pivot = c->pivot();
    // With a pivot of 0.5, content 60 wide in a view 100 wide has its left edge moved 20 to the
    // left and counts as 100 wide.
    if (b.width < v.width) {
        b.x -= (v.width - b.width) * pivot.x;
        b.width = v.width;
    }
    if (b.height < v.height) {
        b.y -= (v.height - b.height) * pivot.y;
        b.height = v.height;
    }
    return b;
}

// An axis reads 0 when the lower or left edges of content and view meet, and 1 when the upper or
// right ones do. Content from -50 to 250 behind a view from 0 to 100 hides 200, so x is 50 / 200 =
// 0.25. With nothing hidden there is nothing to divide by, and the answer is plain 0 or 1.
Vec2 ScrollView::normalizedPosition() const {
    const Rect b = ContentBoundsInView();
    const Rect v = ViewBounds();
    auto axis = [](float contentMin, float contentSize, float viewMin, float viewSize) {
        const float hidden = contentSize - viewSize;
        if (hidden <= 0.001f) return viewMin > contentMin + 0.001f ? 1.0f : 0.0f;
        return (viewMin - contentMin) / hidden;
    };
    return {axis(b.x, b.width, v.x, v.width), axis(b.y, b.height, v.y, v.height)};
}

void ScrollView::SetNormalizedPosition(Vec2 p) {
    if (std::isnan(p.x) || std::isnan(p.y)) return;
    const Rect b = ContentBoundsInView();
    const Rect v = ViewBounds();
    auto axis = [](float target, float contentMin, float contentSize, float viewMin,
                   float viewSize) {
        const float hidden = contentSize - viewSize;
        if (hidden <= 0.001f) return 0.0f;
        // With that same content, a target of 0.5 gives 0 - 100 + 50 = -50, which puts the
        // content's left edge at -100.
        return viewMin - maths::Clamp01(target) * hidden - contentMin;
    };
    const Vec2 delta{axis(p.x, b.x, b.width, v.x, v.width),
                     axis(p.y, b.y, b.height, v.y, v.height)};
    if (delta == Vec2{}) return;
    MoveContentInView(delta);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollView::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, normalizedPosition().y});
}

void ScrollView::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({normalizedPosition().x, y});
}

// Returns the correction to add to delta, not the corrected delta. Content from -50 to 250 in a
// view from 0 to 100, moved by 80, would leave a gap of 30 on the left, so the correction is -30
// and the move ends up as 50. Because the bounds are at least view-sized, a gap can open on one
// side only.
Vec2 ScrollView::ClampOffset(Vec2 delta) const {
    const Rect b = ContentBoundsInView();
    const Rect v = ViewBounds();
    auto axis = [](float contentMin, float contentSize, float viewMin, float viewSize, float d) {
        const float minOffset = viewMin - (contentMin + d);
        const float maxOffset = (viewMin + viewSize) - (contentMin + contentSize + d);
        if (minOffset < -0.001f) return minOffset;
        if (maxOffset > 0.001f) return maxOffset;
        return 0.0f;
    };
    return {horizontal ? axis(b.x, b.width, v.x, v.width, delta.x) : 0.0f,
            vertical ? axis(b.y, b.height, v.y, v.height, delta.y) : 0.0f};
}

void ScrollView::MoveContentInView(Vec2 viewDelta) {
    RectTransform* c = content.get();
    const RectTransform* view = viewRect();
    if (!c || !view) return;
    const Vec3 from = view->transform().TransformPoint({0, 0, 0});
    const Vec3 to = view->transform().TransformPoint({viewDelta.x, viewDelta.y, 0});
    // Subtracting two converted points cancels the translation and leaves just the rotation and
    // scale between the spaces, which is what a delta needs.
    Vec3 local = to - from;
    if (const Transform* parent = c->transform().parent())
        local = parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from);
    c->SetAnchoredPosition(c->anchoredPosition() + Vec2{local.x, local.y});
}

// Returns the move made in view space, after clamping, or zero if nothing moved. Even a zero delta
// can move content that lies past an edge, since the correction brings it back.
Vec2 ScrollView::ScrollBy(Vec2 delta) {
    if (!content || std::isnan(delta.x) || std::isnan(delta.y)) return {};
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    const Vec2 move = delta + ClampOffset(delta);
    if (std::fabs(move.x) < 1e-6f && std::fabs(move.y) < 1e-6f) return {};
    MoveContentInView(move);
    onValueChanged.Invoke(normalizedPosition());
    return move;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const RectTransform* view = viewRect();
    if (!content || !view) return;
    dragging_ = true;
    // From where the finger went down, so the content stays under it past the drag threshold.
    dragStartLocal_ = view->ScreenToLocal(event.pressPosition);
    contentStart_ = content->anchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const RectTransform* view = viewRect();
    RectTransform* c = content.get();
    if (!dragging_ || !c || !view) return;
    const Vec2 before = c->anchoredPosition();
    // Measured from where the drag began, so clamping at an edge does not lose the finger.
    Vec2 delta = view->ScreenToLocal(event.position) - dragStartLocal_;
    // The delta is the whole distance since the press, and ClampOffset measures from where the
    // content is now. Without going back to the start first, each event would add the full
    // distance again.
    c->SetAnchoredPosition(contentStart_);
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    MoveContentInView(delta + ClampOffset(delta));
    if (c->anchoredPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

}  // namespace sup
