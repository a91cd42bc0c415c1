/*
 * Routes each layout change through Edit, which saves the property's first value under the target
 * and a Property number before setting the new one. The setters differ only in that number and in
 * the pair of functions that read and write the value. Undo replays the saved values and empties
 * both records, so the next layout pass starts from the restored scene and collects its own
 * originals.
 */
#include "screens/LayoutEdits.h"

#include "platform/core/Transform.h"

namespace sup {

namespace {
// Each property that can be changed on one object needs its own number. The key holds only an
// untyped pointer and this number, so two properties sharing a number on one target would count as
// one, and the second would never be put back.
enum Property {
    kAnchoredPosition,
    kSizeDelta,
    kScale,
    kWorldPosition,
    kPadding,
    kCellSize,
    kSpacing,
    kForceExpandWidth,
    kMinHeight,
    kFieldOfView,
    kFollowOffset,
    kLookAtOffset,
};
}  // namespace

void LayoutEdits::AnchoredPosition(RectTransform* rect, Vec2 position) {
    Edit(rect, kAnchoredPosition, position, [](RectTransform& r) { return r.anchoredPosition(); },
         [](RectTransform& r, Vec2 v) { r.SetAnchoredPosition(v); });
}

void LayoutEdits::SizeDelta(RectTransform* rect, Vec2 size) {
    Edit(rect, kSizeDelta, size, [](RectTransform& r) { return r.sizeDelta(); },
         [](RectTransform& r, Vec2 v) { r.SetSizeDelta(v); });
}

void LayoutEdits::Scale(RectTransform* rect, Vec3 scale) {
    Edit(rect, kScale, scale, [](RectTransform& r) { return r.transform().localScale(); },
         [](RectTransform& r, Vec3 v) { r.transform().SetLocalScale(v); });
}

// World position and anchored position move the same rectangle but are saved under separate keys.
// The world value saved here may already include an earlier anchored change, which is why Undo
// depends on its order.
void LayoutEdits::WorldPosition(RectTransform* rect, Vec3 position) {
    Edit(rect, kWorldPosition, position, [](RectTransform& r) { return r.transform().position(); },
         [](RectTransform& r, Vec3 v) { r.transform().SetPosition(v); });
}

void LayoutEdits::Padding(LayoutGroup* group, RectOffset padding) {
    Edit(group, kPadding, padding, [](LayoutGroup& g) { return g.padding; },
         [](LayoutGroup& g, RectOffset v) { g.padding = v; });
}

void LayoutEdits::CellSize(GridLayoutGroup* grid, Vec2 size) {
    Edit(grid, kCellSize, size, [](GridLayoutGroup& g) { return g.cellSize; },
         [](GridLayoutGroup& g, Vec2 v) { g.cellSize = v; });
}

void LayoutEdits::Spacing(GridLayoutGroup* grid, Vec2 spacing) {
    Edit(grid, kSpacing, spacing, [](GridLayoutGroup& g) { return g.spacing; },
         [](GridLayoutGroup& g, Vec2 v) { g.spacing = v; });
}

void LayoutEdits::Spacing(HorizontalLayoutGroup* row, float spacing) {
    Edit(row, kSpacing, spacing, [](HorizontalLayoutGroup& g) { return g.spacing; },
         [](HorizontalLayoutGroup& g, float v) { g.spacing = v; });
}

void LayoutEdits::ForceExpandWidth(HorizontalLayoutGroup* row, bool expand) {
    Edit(row, kForceExpandWidth, expand,
         [](HorizontalLayoutGroup& g) { return g.childForceExpandWidth; },
         [](HorizontalLayoutGroup& g, bool v) { g.childForceExpandWidth = v; });
}

void LayoutEdits::MinHeight(LayoutElement* element, float height) {
    Edit(element, kMinHeight, height, [](LayoutElement& e) { return e.minHeight; },
         [](LayoutElement& e, float v) { e.minHeight = v; });
}

void LayoutEdits::FieldOfView(VirtualCamera* camera, float fov) {
    Edit(camera, kFieldOfView, fov, [](VirtualCamera& c) { return c.fieldOfView; },
         [](VirtualCamera& c, float v) { c.fieldOfView = v; });
}

void LayoutEdits::FollowOffset(VirtualCamera* camera, Vec3 offset) {
    Edit(camera, kFollowOffset, offset, [](VirtualCamera& c) { return c.followOffset; },
         [](VirtualCamera& c, Vec3 v) { c.followOffset = v; });
}

void LayoutEdits::LookAtOffset(VirtualCamera* camera, Vec3 offset) {
    Edit(camera, kLookAtOffset, offset, [](VirtualCamera& c) { return c.lookAtOffset; },
         [](VirtualCamera& c, Vec3 v) { c.lookAtOffset = v; });
}

void LayoutEdits::Undo() {
    // Newest first: if a rectangle was moved by AnchoredPosition and then by WorldPosition,
    // undoing the world position returns it to the state between the two edits, and the anchored
    // undo then reaches the scene's own place.
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) (*it)();
    undo_.clear();
    // Keys left here would make the next pass treat its targets as already saved, and it would
    // record nothing to undo.
    seen_.clear();
}

}  // namespace sup
