/*
 * Common ground for the layout groups: Rebuild collects the children that take part and hands them
 * to Arrange. StartOffset and SetChildAlongAxis serve Arrange, both measuring from the left or top
 * edge of the rectangle. Axis 0 is horizontal, and other values are treated as vertical.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutElement.h"

namespace sup {

void LayoutGroup::Rebuild() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    Arrange(*rect, LayoutChildren());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (GameObject* child : gameObject().children()) {
        if (!child->activeSelf() || child->IsDestroyed()) continue;
        RectTransform* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        if (const LayoutElement* e = child->GetComponent<LayoutElement>();
            e && e->enabled() && e->ignoreLayout)
            continue;
        out.push_back(rect);
    }
    return out;
}

float LayoutGroup::StartOffset(const RectTransform& rect, int axis, float required) const {
    const Vec2 size = rect.size();
    const float withPadding =
        required + float(axis == 0 ? padding.horizontal() : padding.vertical());
    // Goes negative when the content is too big, so a fraction of 0.5 spreads the overflow over
    // both sides.
    const float surplus = (axis == 0 ? size.x : size.y) - withPadding;
    const float fraction =
        axis == 0 ? AnchorFractionX(childAlignment) : AnchorFractionFromTop(childAlignment);
    return float(axis == 0 ? padding.left : padding.top) + surplus * fraction;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vec2 min = child.anchorMin(), max = child.anchorMax();
    Vec2 sizeDelta = child.sizeDelta();
    Vec2 anchored = child.anchoredPosition();
    const Vec2 pivot = child.pivot();
    if (axis == 0) {
        min.x = max.x = 0;
        // With a negative size the child keeps its own and is only moved.
        if (size >= 0) sizeDelta.x = size;
        anchored.x = pos + sizeDelta.x * pivot.x;
    } else {
        min.y = max.y = 1;
        if (size >= 0) sizeDelta.y = size;
        // Local y grows upwards while pos counts down from the top edge, so both terms are
        // negated: pos 10, height 40 and pivot 0.5 give -30.
        anchored.y = -pos - sizeDelta.y * (1 - pivot.y);
    }
    child.SetAnchors(min, max);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

}  // namespace sup
