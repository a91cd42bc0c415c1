// DragDrop: the finger at the counter: the touch ray, the product following the finger within
// the counter's bounds, and the release.

#include "checkout/DragDrop.h"
#include "checkout/GameManager.h"
#include "common/StaticVariables.h"
#include "platform/core/Camera.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/scene/Haptics.h"
#include "platform/scene/Physics.h"
#include "platform/window/InputState.h"

namespace sup {

namespace {

// The finger that went down this frame, else the one still down, else the one let go now.
const PointerState* Finger(const World& world) {
    const InputState* input = world.services().input;
    if (!input) return nullptr;
    const PointerState* held = nullptr;
    const PointerState* released = nullptr;
    for (const PointerState& pointer : input->pointers) {
        if (pointer.pressedThisFrame) return &pointer;
        if (pointer.down && !held) held = &pointer;
        if (pointer.releasedThisFrame && !released) released = &pointer;
    }
    return held ? held : released;
}

constexpr std::uint32_t kTouchLayers =
    physics_layers::Bit(DragDrop::kDragLayer) | physics_layers::Bit(DragDrop::kDraggingObjectLayer);

}  // namespace

void DragDrop::Update() {
    ReturnToCounterIfFallen();
    if (isScannerTimerRunning) scannerStayTime += time().deltaTime;
    const PointerState* finger = Finger(world());
    GameManager* game = GameManager::instance.get();
    if (finger && finger->pressedThisFrame && game && game->isPlayerAtCounter)
        TouchRay(*game, finger->position);
    if (startDragging && selectedObject && finger && finger->down) DragSelected(finger->position);
    if (isPointerDown && finger && finger->releasedThisFrame) {
        isPointerDown = false;
        startDragging = false;
        if (OutlineHighlight* highlight = outline.get()) highlight->SetEnabled(false);
    }
}

// Every copy casts the same ray; the game manager's touch lock lets the first call through.
void DragDrop::TouchRay(GameManager& game, Vec2 screen) {
    Camera* camera = Camera::Main(world());
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(screen);
    const auto hit = physics::Raycast(world(), ray, kTouchRayLength, kTouchLayers);
    if (!hit || !hit->object) return;
    if (!hit->object->CompareTag(StaticVariables::Drag)) {
        startDragging = false;
        return;
    }
    Haptics::LightImpact(world());
    const DragDrop* touched = hit->object->GetComponent<DragDrop>();
    if (!touched) return;
    touchedProductId = touched->productId;
    game.SelectedProduct(touchedProductId, *hit);
}

// The product keeps its distance from the camera and follows the finger across the counter.
void DragDrop::DragSelected(Vec2 screen) {
    Camera* camera = Camera::Main(world());
    GameObject* object = selectedObject.get();
    if (!camera || !object) return;
    const float depth = camera->WorldToScreenPoint(object->transform().position()).z;
    Vec3 at = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
    at.x = maths::Clamp(at.x, xMin, xMax);
    at.y = maths::Clamp(at.y, yMin, yMax);
    at.z = maths::Clamp(at.z, zMin, zMax);
    object->transform().SetPosition(at);
}

}  // namespace sup
