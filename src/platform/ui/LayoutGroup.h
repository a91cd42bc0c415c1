#pragma once
// Base of the components that place their children: inner margins and where the children sit
// when they do not fill the rectangle. Children are the active ones with a RectTransform and no
// LayoutElement asking to be ignored, in hierarchy order. Placed children are anchored to the
// group's upper-left corner. Groups lay out in their canvas's LateUpdate or on RebuildLayout
// (UiLayout.h), parents before children.

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"

namespace sup {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Component {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now.
    void Rebuild();
    std::vector<RectTransform*> LayoutChildren() const;

  protected:
    virtual void Arrange(RectTransform& rect, const std::vector<RectTransform*>& children) = 0;
    // Offset from the group's top-left edge (padding included) of a block of `required` units
    // along an axis (0 = x, 1 = y down), by childAlignment.
    float StartOffset(const RectTransform& rect, int axis, float required) const;
    // Puts a child at `pos` from the group's top-left along an axis (y measured down), with
    // `size` when given (>= 0) or its current size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);
};

}  // namespace sup
