/*
 * Re-aims the tutorial's counter guides each frame while at least one of them is active.
 * LateUpdate picks three world points (next product, scanner, basket), projects them through the
 * main camera onto this object's rectangle, then places the marks on the points and stretches the
 * paths and slides the hands between them. The widgets belong to UIManager's tutorial record; this
 * component keeps only the found scanner and basket, the last product position and the hands'
 * clock.
 */
#include "screens/TutorialCounterGuides.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "boot/ItemsManager.h"
#include "checkout/DragDrop.h"
#include "common/StaticVariables.h"
#include "platform/core/Camera.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
constexpr float kDegreesPerRadian = 57.2957795f;
constexpr Vec2 kFingerBelowPoint{0, -40};  // the hand's tip is at its top

// Gives null for a short list, an empty entry or an object without a RectTransform, so callers
// just skip that guide.
RectTransform* RectOf(const std::vector<Ref<GameObject>>& list, std::size_t i) {
    if (i >= list.size() || !list[i]) return nullptr;
    return list[i]->GetComponent<RectTransform>();
}

bool AnyActive(const std::vector<Ref<GameObject>>& list) {
    return std::any_of(list.begin(), list.end(),
                       [](const Ref<GameObject>& o) { return o && o->activeInHierarchy(); });
}

Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// A slide that starts and stops gently, like a finger's drag.
float Smooth(float t) {
    // The slope is zero at both ends: 0.25 gives about 0.16, 0.5 gives 0.5 and 0.75 gives about
    // 0.84.
    return t * t * (3 - 2 * t);
}

// Searches the world by tag only while the cache is empty, so an object that appears late is still
// found on a later frame.
GameObject* FindOnce(Ref<GameObject>& cached, World& world, std::string_view tag) {
    if (!cached)
        if (GameObject* found = world.FindWithTag(tag)) cached = *found;
    return cached.get();
}
}  // namespace

bool TutorialCounterGuides::AnyShown() const {
    const UIManager* ui = UIManager::instance.get();
    if (!ui) return false;
    const Tutorial& t = ui->tutorial;
    return AnyActive(t.curvePoints) || AnyActive(t.curves) || AnyActive(t.dragHandPointers);
}

bool TutorialCounterGuides::OnGuides(Vec3 world, Vec2& out) const {
    // The parameter named world hides the component's own world(), hence the explicit this.
    const Camera* camera = Camera::Main(this->world());
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!camera || !rect) return false;
    const Vec3 screen = camera->WorldToScreenPoint(world);
    if (screen.z <= 0) return false;
    out = rect->ScreenToLocal({screen.x, screen.y});
    return true;
}

// Takes the first product with none of the scanned or basket flags set; one without a DragDrop
// also qualifies. With no such product it falls back to the drop position, then to the last
// position used, so the first mark always has a target.
Vec3 TutorialCounterGuides::NextProduct() const {
    const ItemsManager* items = ItemsManager::Instance.get();
    if (!items) return lastProduct_;
    for (const Ref<GameObject>& product : items->itemsOfTopQueueCustomer) {
        const GameObject* object = product.get();
        if (!object) continue;
        const DragDrop* drag = object->GetComponent<DragDrop>();
        if (drag && (drag->oneTimeScane || drag->isMovedToBasket || drag->isStayAtBasketCompleted))
            continue;
        return object->transform().position();
    }
    if (const GameObject* drop = items->itemsDropPosition.get()) return drop->transform().position();
    return lastProduct_;
}

void TutorialCounterGuides::LateUpdate() {
    if (!AnyShown()) {
        // Restarting the clock makes the hands begin at the start of their paths when the guides
        // are next shown.
        handClock_ = 0;
        return;
    }
    // AnyShown returns false without a manager, so the instance is known to exist here.
    const Tutorial& t = UIManager::instance->tutorial;
    const GameObject* scanner = FindOnce(scanner_, world(), StaticVariables::ScanMachine);
    const GameObject* basket = FindOnce(basket_, world(), StaticVariables::Basket);
    if (!scanner || !basket) return;
    lastProduct_ = NextProduct();
    const std::array<Vec3, 3> targets = {lastProduct_, scanner->transform().position(),
                                         basket->transform().position()};
    std::array<Vec2, 3> points{};
    // All three points must project before anything moves; otherwise the guides keep their
    // previous placement instead of being half updated.
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (!OnGuides(targets[i], points[i])) return;  // the counter is out of view

    for (std::size_t i = 0; i < points.size(); ++i)
        if (RectTransform* mark = RectOf(t.curvePoints, i)) mark->SetAnchoredPosition(points[i]);

    handClock_ += time().deltaTime;
    // One cycle is 1.4 seconds. At clock 2.0 the cycle is at 0.6 and the hand about 0.65 of the
    // way along; from 1.0 to 1.4 the ratio is capped at 1 and the hand rests at the end.
    const float cycle = std::fmod(handClock_, kSlideSeconds + kRestSeconds);
    const float along = Smooth(std::min(cycle / kSlideSeconds, 1.0f));
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 from = points[i];
        const Vec2 to = points[i + 1];
        const Vec2 d{to.x - from.x, to.y - from.y};
        if (RectTransform* path = RectOf(t.curves, i)) {
            // The path is centred between its points, made as long as their distance and turned to
            // their angle. From (0, 0) to (30, 40) that is centre (15, 20), length 50 and about 53
            // degrees; its thickness is kept.
            path->SetAnchoredPosition(Lerp(from, to, 0.5f));
            path->SetSizeDelta({std::sqrt(d.x * d.x + d.y * d.y), path->sizeDelta().y});
            path->SetZRotation(std::atan2(d.y, d.x) * kDegreesPerRadian);
        }
        if (RectTransform* hand = RectOf(t.dragHandPointers, i)) {
            const Vec2 at = Lerp(from, to, along);
            hand->SetAnchoredPosition({at.x + kFingerBelowPoint.x, at.y + kFingerBelowPoint.y});
        }
    }
}

}  // namespace sup
