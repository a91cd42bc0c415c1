/*
 * Gives a canvas its screen, scale and sorting owner, and runs layout for the tree under it.
 * Layout is driven from the root canvas in LateUpdate, and a fingerprint of the tree lets it skip
 * the rebuild once a pass has changed nothing. Sizes are the screen divided by the scale factor,
 * so they are in canvas units, not pixels.
 */
#include "platform/ui/Canvas.h"

#include "UiLayoutInputs.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

namespace sup {

Canvas::Canvas() : layoutScan_(std::make_unique<LayoutScan>()) {}
Canvas::~Canvas() = default;

bool Canvas::isRootCanvas() const {
    const GameObject* parent = gameObject().parent();
    return !parent || !parent->GetComponent<RectTransform>();
}

const Canvas& Canvas::sortingCanvas() const {
    // A nested canvas without an override sorts with its nearest ancestor canvas that is a root or
    // overrides.
    if (isRootCanvas() || overrideSorting) return *this;
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (const Canvas* c = o->GetComponent<Canvas>();
            c && (c->isRootCanvas() || c->overrideSorting))
            return *c;
    return *this;
}

UiScreen Canvas::screen() const {
    UiSystem* system = system_.get();
    // Look again only when the world's components changed since the last failed search.
    if (!system && world().ComponentCount() != scannedAtCount_) {
        system = UiSystem::Find(world());
        system_ = system;
        scannedAtCount_ = world().ComponentCount();
    }
    return UiSystem::ScreenOf(world(), system);
}

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->ScaleFor(screen()) : 1.0f;
}

Vec2 Canvas::sizeInCanvasUnits() const {
    // A screen 1920 pixels wide at a scale of 2 is 960 units wide.
    return screen().size / scaleFactor();
}

void Canvas::Awake() {
    if (const RectTransform* rect = GetComponent<RectTransform>()) rect->Sync();
}

void Canvas::LateUpdate() {
    if (isRootCanvas()) UpdateLayout();
}

void Canvas::UpdateLayout() {
    // Without a fingerprint the tree never counts as settled, so it is rebuilt on each call.
    const std::optional<std::uint64_t> before = LayoutFingerprintOf(*this, *layoutScan_);
    if (before && settledLayout_ == before) return;
    RebuildLayout(gameObject());
    // Settled only once a pass leaves the tree as it found it.
    settledLayout_ = before && LayoutFingerprintOf(*this, *layoutScan_) == before ? before : std::nullopt;
}

}  // namespace sup
