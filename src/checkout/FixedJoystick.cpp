/*
 * Turns touches on the stick, or the device's walk input, into a processed direction. The pointer
 * handlers only record which finger holds the stick and its raw deflection. Horizontal and
 * Vertical then run RawInput through Processed each time they are read, so a changed dead zone,
 * axis option or snap setting applies at the next read. Update draws the knob from the same
 * processed direction, so the knob shows what readers get.
 */
#include "checkout/FixedJoystick.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/InputState.h"

namespace sup {

namespace {
// A snapped axis reads 0 when the stick points within this many degrees of the other axis.
constexpr float kSnapSector = 22.5f;

float Sign(float v) {
    return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}
}  // namespace

float FixedJoystick::Horizontal() const {
    return Processed(RawInput()).x;
}
float FixedJoystick::Vertical() const {
    return Processed(RawInput()).y;
}

Vec2 FixedJoystick::RawInput() const {
    if (pointer_) return fingerInput_;
    const InputState* input = world().services().input;
    return input ? input->move : Vec2{};
}

Vec2 FixedJoystick::Processed(Vec2 raw) const {
    if (axisOptions == AxisOptions::Horizontal) raw.y = 0;
    if (axisOptions == AxisOptions::Vertical) raw.x = 0;
    const float length = raw.Length();
    // The negated test also makes a deflection equal to the dead zone read as rest. The second
    // test matters when deadZone is 0: it keeps near-zero lengths out of the divisions here and in
    // Snap.
    if (!(length > deadZone) || length < 1e-6f) return {};
    // Device input can reach past the unit circle: (1, 1) has length 1.41 and becomes about (0.71,
    // 0.71), so diagonals are no faster.
    if (length > 1) raw = raw / length;
    Vec2 out = raw;
    // Both snaps get the unsnapped vector, so snapping x first cannot change the angle used for y.
    if (snapX) out.x = Snap(raw.x, raw, AxisOptions::Horizontal);
    if (snapY) out.y = Snap(raw.y, raw, AxisOptions::Vertical);
    return out;
}

float FixedJoystick::Snap(float value, Vec2 input, AxisOptions axis) const {
    if (value == 0) return 0;
    if (axisOptions != AxisOptions::Both) return Sign(value);
    // The clamp keeps a rounding error from making acos return NaN. Example: (0.3, 0.9) gives a
    // cosine of 0.949, about 18 degrees from up, so x snaps to 0 and y to 1; at 45 degrees both
    // axes snap to full.
    const float cosine = std::clamp(input.y / input.Length(), -1.0f, 1.0f);
    const float fromUp = std::acos(cosine) * maths::Rad2Deg;
    if (axis == AxisOptions::Horizontal) {
        if (fromUp < kSnapSector || fromUp > 180 - kSnapSector) return 0;
    } else if (fromUp > 90 - kSnapSector && fromUp < 90 + kSnapSector) {
        return 0;
    }
    return Sign(value);
}

void FixedJoystick::OnPointerDown(const PointerEvent& event) {
    if (pointer_ && *pointer_ != event.pointerId) return;  // one finger steers at a time
    pointer_ = event.pointerId;
    FollowPointer(event.position);
}

void FixedJoystick::OnDrag(const PointerEvent& event) {
    if (!pointer_ || *pointer_ != event.pointerId) return;
    FollowPointer(event.position);
}

void FixedJoystick::OnPointerUp(const PointerEvent& event) {
    if (pointer_ && *pointer_ == event.pointerId) Release();
}

void FixedJoystick::OnEndDrag(const PointerEvent& event) {
    // A lift can arrive as both pointer up and end of drag; whichever comes second finds no
    // pointer and does nothing.
    if (pointer_ && *pointer_ == event.pointerId) Release();
}

void FixedJoystick::FollowPointer(Vec2 screen) {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const Rect local = rect->localRect();
    const Vec2 radius{local.width / 2, local.height / 2};
    if (radius.x <= 0 || radius.y <= 0) return;
    const Vec2 centre{local.x + radius.x, local.y + radius.y};
    const Vec2 offset = rect->ScreenToLocal(screen) - centre;
    // On a stick 200 wide, a finger 50 right of the centre gives x = 0.5; one 150 right gives 1.5,
    // which is scaled back to the rim.
    Vec2 input{offset.x / radius.x, offset.y / radius.y};
    if (input.Length() > 1) input = input / input.Length();
    fingerInput_ = input;
}

void FixedJoystick::Release() {
    pointer_.reset();
    fingerInput_ = {};
}

void FixedJoystick::Update() {
    PlaceHandle(Direction());
}

void FixedJoystick::OnDisable() {
    // Without this, a finger held while the stick is disabled would stay recorded, keep its
    // deflection and lock out other fingers.
    Release();
    PlaceHandle({});
}

void FixedJoystick::PlaceHandle(Vec2 input) const {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!handle || !rect) return;
    const Vec2 size = rect->size();
    handle->SetAnchoredPosition(
        {input.x * size.x / 2 * handleRange, input.y * size.y / 2 * handleRange});
}

}  // namespace sup
