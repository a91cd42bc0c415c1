#pragma once
// Lays its children out in one row, left to right, with spacing between them. With
// childControlWidth/Height the group sets the children's sizes from their LayoutElement
// (minimum and preferred sizes; without one a child asks for nothing), sharing spare room
// among flexible children; childForceExpand makes every child flexible. Without control a
// child keeps its size and is aligned inside its slot.

#include "platform/ui/LayoutGroup.h"

namespace sup {

class HorizontalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

  protected:
    void Arrange(RectTransform& rect, const std::vector<RectTransform*>& children) override;
};

}  // namespace sup
