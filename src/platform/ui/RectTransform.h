#pragma once
// The rectangle of a UI element inside its parent's rectangle: anchors, pivot, anchored position
// and size, plus the object's own scale and Z rotation.
//
// Conventions. Layout maths runs bottom-up, as anchored UI usually does: x grows right, y grows
// up, and (0, 0) anchors mean the parent's bottom-left corner, so "anchored X + 1200" moves an
// element 1200 canvas units to the right. A root canvas places its rectangle over the whole
// screen, so world positions under it are screen pixels with the origin at the bottom-left.
// ScreenRect() turns that around into the convention pointer positions arrive in: pixels with the
// origin at the TOP-left and y growing down.
//
// The object's Transform mirrors the rectangle (local position = where the pivot sits in the
// parent), so position, move and rotation tweens work on UI elements. Moving the Transform
// directly is noticed at the next query and becomes the new anchored position.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace sup {

class Canvas;

class RectTransform : public Component {
  public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    // Size along one axis (0 = x, 1 = y) regardless of the anchors, like a drag of the edge.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // The object's own scale (x, y) and rotation about z in degrees.
    Vec2 localScale() const;
    void SetLocalScale(Vec2 s);
    float zRotation() const;
    void SetZRotation(float degrees);

    // Size in canvas units (parent size times the anchor spread, plus sizeDelta).
    Vec2 size() const;
    // The rectangle around the pivot in the element's own space: x, y is its lower-left corner.
    Rect localRect() const;
    // The rectangle in the parent's rectangle, measured from the parent's lower-left corner,
    // y up; the element's own scale and rotation are not applied.
    Rect RectInParent() const;
    // Corners in world space (screen pixels, origin bottom-left): lower-left, upper-left,
    // upper-right, lower-right. Scale and rotation about the pivot are applied.
    std::array<Vec2, 4> WorldCorners() const;
    // Bounding box of the corners in screen pixels, origin top-left, y down.
    Rect ScreenRect() const;
    // Whether a screen point (origin top-left) falls inside the possibly rotated rectangle.
    bool ContainsScreenPoint(Vec2 screen) const;
    // A screen point in the element's own space (relative to the pivot, y up).
    Vec2 ScreenToLocal(Vec2 screen) const;

    RectTransform* parentRect() const;
    // The canvas whose screen this element sits on (the topmost canvas above it), or null.
    Canvas* rootCanvas() const;
    // Height of that canvas's screen in pixels (0 off any canvas).
    float screenHeight() const;

    // Brings the Transform in line with the rectangle (see the header note). Queries call it.
    void Sync() const;

    // size() and Sync() for a pass that walks down the tree and already knows the parent's size
    // and pivot, so nothing climbs back up to the canvas.
    Vec2 SizeInParent(Vec2 parentSize) const;
    void SyncInParent(Vec2 parentSize, Vec2 parentPivot) const;

    void Awake() override { Sync(); }

  private:
    Vec2 AnchorReference(Vec2 parentSize, Vec2 parentPivot) const;
    // Places the Transform's pivot at `reference` plus the anchored position.
    void SyncTo(Vec2 reference) const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    // Mutable: the Transform may have been moved directly; a query adopts that move.
    mutable Vec2 anchoredPosition_{};
    mutable Vec2 lastWritten_{};
    mutable bool written_ = false;
};

}  // namespace sup
