#pragma once
// The root of a UI tree, or a nested canvas that draws in its own place in the drawing order.
//
// A canvas whose object has no RectTransform parent is a root canvas: it covers the whole
// screen, and its CanvasScaler (if any) sets how many pixels one canvas unit takes. Root
// canvases draw in order of sortingOrder (ties in hierarchy order); a nested canvas with
// overrideSorting draws among them by its own sortingOrder, one without draws as part of its
// parent. A disabled canvas hides its whole subtree. Root canvases lay their tree out in
// LateUpdate (see UiLayout.h), skipping the pass while nothing it reads has changed.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiSystem.h"

namespace sup {

struct LayoutScan;

class Canvas : public Component {
  public:
    Canvas();
    ~Canvas() override;

    int sortingOrder = 0;
    bool overrideSorting = false;

    bool isRootCanvas() const;
    // The canvas this one belongs to for drawing: itself when root or overriding, else the
    // nearest such canvas above it.
    const Canvas& sortingCanvas() const;
    // The sorting order the drawing uses (the sorting canvas's).
    int effectiveSortingOrder() const { return sortingCanvas().sortingOrder; }

    // The screen this canvas is shown on, and its pixels per canvas unit (root canvases).
    UiScreen screen() const;
    float scaleFactor() const;
    Vec2 sizeInCanvasUnits() const;

    // Places the canvas over the screen at once, so world positions under it mean pixels.
    void Awake() override;
    void LateUpdate() override;
    // Lays a root canvas's tree out, unless the tree is as it was after a pass that changed
    // nothing (then another pass would change nothing either).
    void UpdateLayout();

  private:
    std::optional<std::uint64_t> settledLayout_;
    std::unique_ptr<LayoutScan> layoutScan_;
    mutable Ref<UiSystem> system_;
    mutable std::size_t scannedAtCount_ = static_cast<std::size_t>(-1);
};

}  // namespace sup
