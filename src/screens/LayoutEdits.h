#pragma once
// The changes the device layout makes, each remembered with the value it replaced, so a new
// screen size can take them all back and lay out again from the scene's own layout (several
// steps move things by an offset, which would otherwise add up at every resize).

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/VirtualCamera.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace sup {

class LayoutEdits {
  public:
    // Each setter skips a missing target.
    void AnchoredPosition(RectTransform* rect, Vec2 position);
    void SizeDelta(RectTransform* rect, Vec2 size);
    void Scale(RectTransform* rect, Vec3 scale);
    void WorldPosition(RectTransform* rect, Vec3 position);
    void Padding(LayoutGroup* group, RectOffset padding);
    void CellSize(GridLayoutGroup* grid, Vec2 size);
    void Spacing(GridLayoutGroup* grid, Vec2 spacing);
    void Spacing(HorizontalLayoutGroup* row, float spacing);
    void ForceExpandWidth(HorizontalLayoutGroup* row, bool expand);
    void MinHeight(LayoutElement* element, float height);
    void FieldOfView(VirtualCamera* camera, float fov);
    void FollowOffset(VirtualCamera* camera, Vec3 offset);
    void LookAtOffset(VirtualCamera* camera, Vec3 offset);

    // Puts every changed value back as it was before the first change, newest change first.
    void Undo();
    bool empty() const { return undo_.empty(); }

  private:
    // Records how to restore the property once (the first original wins), then sets it.
    template <class T, class V, class Get, class Set>
    void Edit(T* target, int property, V value, Get get, Set set) {
        if (!target) return;
        if (seen_.insert({target, property}).second) {
            const Ref<T> kept(*target);
            const V original = get(*target);
            undo_.push_back([kept, original, set] {
                if (kept) set(*kept.get(), original);
            });
        }
        set(*target, value);
    }

    std::vector<std::function<void()>> undo_;
    std::set<std::pair<const void*, int>> seen_;
};

}  // namespace sup
