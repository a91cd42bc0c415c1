/*
 * Keeps a value within a range and shows it by setting the anchors of a fill and a handle. Setters
 * and pointer events all end in Set, which clamps, stores, redraws and then notifies, so a
 * listener already finds the new value in place.
 */
#include "platform/ui/Slider.h"

#include <cmath>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace sup {

void Slider::SetRange(float minValue, float maxValue) {
    if (std::isnan(minValue) || std::isnan(maxValue)) return;
    if (maxValue < minValue) std::swap(minValue, maxValue);
    min_ = minValue;
    max_ = maxValue;
    // The old value goes through the new range: 8 in a range cut to 0..5 becomes 5 and listeners
    // are told.
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

float Slider::Clamped(float v) const {
    float c = maths::Clamp(v, min_, max_);
    if (wholeNumbers_) c = std::round(c);
    return c;
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    if (std::isnan(v)) return;
    const float next = Clamped(v);
    const bool changed = next != value_;
    value_ = next;
    // Redrawn even for an unchanged value, because a new range moves the fill: 5 is half of 0..10
    // but a quarter of 0..20.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::SetNormalizedValue(float t) {
    if (std::isnan(t)) return;
    SetValue(maths::Lerp(min_, max_, maths::Clamp01(t)));
}

float Slider::ValueAtScreenPoint(Vec2 screen) const {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return value_;
    const Rect r = rect->localRect();
    const Vec2 p = rect->ScreenToLocal(screen);
    const bool horizontal =
        direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const float length = horizontal ? r.width : r.height;
    if (length <= 0) return value_;
    float t = horizontal ? (p.x - r.x) / length : (p.y - r.y) / length;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    return Clamped(maths::Lerp(min_, max_, maths::Clamp01(t)));
}

bool Slider::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectOn(gameObject()).interactable;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    if (IsInteractable()) SetValue(ValueAtScreenPoint(event.position));
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) SetValue(ValueAtScreenPoint(event.position));
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const bool horizontal =
        direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed =
        direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    auto along = [&](Vec2& v, float value) { (horizontal ? v.x : v.y) = value; };
    // At t = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed. The handle gets both anchors
    // at 0.3 or 0.7, and across the axis both stretch from 0 to 1.
    if (RectTransform* fill = fillRect.get()) {
        Vec2 min{0, 0}, max{1, 1};
        along(min, reversed ? 1 - t : 0);
        along(max, reversed ? 1 : t);
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vec2 min{0, 0}, max{1, 1};
        along(min, reversed ? 1 - t : t);
        along(max, reversed ? 1 - t : t);
        handle->SetAnchors(min, max);
    }
}

}  // namespace sup
