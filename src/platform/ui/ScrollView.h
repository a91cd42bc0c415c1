#pragma once
// A scroll view: a content rectangle moved behind a viewport by dragging, clamped so the content
// never leaves the viewport uncovered. The viewport (the scroll view's own rectangle when
// unset) clips what its children draw and where they can be touched. Disabling the component
// stops scrolling (drags then go to a handler further up).
//
// normalizedPosition: (0, 0) shows the content's left and bottom edges, (1, 1) its right and top
// edges, as a scroll bar would read.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace sup {

class ScrollView : public Component, public DragHandler {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    UiEvent<Vec2> onValueChanged;  // normalized position after a scroll

    RectTransform* viewRect() const;
    // Content bounds in the viewport's own space (expanded to the viewport when smaller).
    Rect ContentBoundsInView() const;
    Rect ViewBounds() const;

    Vec2 normalizedPosition() const;
    // Components are clamped to 0..1; an axis whose content fits the viewport does not move.
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    // Moves the content by a delta in viewport units, clamped; returns the move made.
    Vec2 ScrollBy(Vec2 delta);
    bool isDragging() const { return dragging_; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

  private:
    // How far the content must move (viewport units) so that, moved by delta, it stays clamped.
    Vec2 ClampOffset(Vec2 delta) const;
    void MoveContentInView(Vec2 viewDelta);

    bool dragging_ = false;
    Vec2 dragStartLocal_{};
    Vec2 contentStart_{};
};

}  // namespace sup
