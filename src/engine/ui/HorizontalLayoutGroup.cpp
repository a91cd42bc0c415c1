/*
 * Lays children out in a row. The sizes of all children are gathered first, because the width of
 * one depends on the totals. If the preferred total leaves room, the surplus goes to flexible
 * children, or shifts the row by its alignment when there are none. If it does not fit, the
 * children shrink from preferred towards minimum by one common fraction. Heights are then settled
 * child by child, since each has the whole height to itself.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutElement.h"

namespace sup {

namespace {

struct ChildSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

ChildSizes SizesOf(const RectTransform& child, int axis, bool control, bool forceExpand) {
    ChildSizes s;
    if (!control) {
        // A size the group does not control cannot shrink here, so minimum and preferred are both
        // the child's sizeDelta.
        s.min = s.preferred = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    } else if (const LayoutElement* e = child.GetComponent<LayoutElement>(); e && e->enabled()) {
        const float min = axis == 0 ? e->minWidth : e->minHeight;
        const float preferred = axis == 0 ? e->preferredWidth : e->preferredHeight;
        const float flexible = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        s.min = std::max(0.0f, min);
        s.preferred = std::max(s.min, preferred);
        s.flexible = std::max(0.0f, flexible);
    }
    // Gives a weight of at least 1, also to a child without a LayoutElement; a larger weight of
    // its own is kept.
    if (forceExpand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

}  // namespace

void HorizontalLayoutGroup::Arrange(RectTransform& rect,
                                    const std::vector<RectTransform*>& children) {
    if (children.empty()) return;
    const Vec2 size = rect.size();

    // Along the row.
    std::vector<ChildSizes> sizes;
    float totalMin = float(padding.horizontal()), totalPreferred = totalMin, totalFlexible = 0;
    for (const RectTransform* child : children) {
        sizes.push_back(SizesOf(*child, 0, childControlWidth, childForceExpandWidth));
        totalMin += sizes.back().min;
        totalPreferred += sizes.back().preferred;
        totalFlexible += sizes.back().flexible;
    }
    const float gaps = spacing * float(children.size() - 1);
    totalMin += gaps;
    totalPreferred += gaps;

    float pos = float(padding.left);
    float perFlexible = 0;
    const float surplus = size.x - totalPreferred;
    if (surplus > 0) {
        // StartOffset adds the padding itself, so it is taken out of the total before the call.
        if (totalFlexible == 0)
            pos = StartOffset(rect, 0, totalPreferred - float(padding.horizontal()));
        else
            perFlexible = surplus / totalFlexible;
    }
    // With a minimum total of 100, a preferred total of 300 and a width of 200 this is 0.5, so a
    // child with sizes 40 and 120 gets 80. Equal totals would divide by zero, hence the check.
    const float minToPreferred =
        totalMin != totalPreferred
            ? maths::Clamp01((size.x - totalMin) / (totalPreferred - totalMin))
            : 0;
    const float alongFraction = AnchorFractionX(childAlignment);
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const float slot = maths::Lerp(sizes[i].min, sizes[i].preferred, minToPreferred) +
                           sizes[i].flexible * perFlexible;
        if (childControlWidth)
            SetChildAlongAxis(child, 0, pos, slot);
        else
            SetChildAlongAxis(child, 0, pos + (slot - child.sizeDelta().x) * alongFraction);
        pos += slot + spacing;
    }

    // Across the row.
    const float inner = size.y - float(padding.vertical());
    const float acrossFraction = AnchorFractionFromTop(childAlignment);
    for (RectTransform* child : children) {
        const ChildSizes s = SizesOf(*child, 1, childControlHeight, childForceExpandHeight);
        // A flexible child may fill the inner height and a rigid one stops at its preferred
        // height. Neither goes below its minimum, even if that overflows the row.
        const float most = s.flexible > 0 ? size.y : s.preferred;
        const float required = inner < s.min ? s.min : std::min(inner, most);
        const float start = StartOffset(rect, 1, required);
        if (childControlHeight)
            SetChildAlongAxis(*child, 1, start, required);
        else
            SetChildAlongAxis(*child, 1,
                              start + (required - child->sizeDelta().y) * acrossFraction);
    }
}

}  // namespace sup
