/*
 * Turns anchors, pivot, size and anchored position into the Transform's local position, and
 * derives rectangles and hit tests from them. Both the Transform and anchoredPosition_ can be
 * changed from outside, so Sync reconciles them: it remembers the position it last wrote and takes
 * a different one found there as a direct move. The setters for position, anchors and pivot clear
 * written_ to make their own value win. Sizes are worked out up the parent chain on each call, and
 * world corners sync that chain first.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "UiGeometry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace sup {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Ancestors' rectangles first, so each one syncs against an up-to-date parent.
void SyncChain(const RectTransform& leaf) {
    std::vector<const RectTransform*> chain;
    for (const RectTransform* r = &leaf; r; r = r->parentRect()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
    const GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::rootCanvas() const {
    const RectTransform* top = this;
    while (const RectTransform* p = top->parentRect()) top = p;
    return top->GetComponent<Canvas>();
}

float RectTransform::screenHeight() const {
    const Canvas* canvas = rootCanvas();
    return canvas ? canvas->screen().size.y : 0.0f;
}

Vec2 RectTransform::size() const {
    const RectTransform* parent = parentRect();
    if (!parent) {
        // A root canvas has no parent rectangle to size against, so the screen decides and
        // sizeDelta_ is not used.
        if (const Canvas* canvas = GetComponent<Canvas>()) return canvas->sizeInCanvasUnits();
        return sizeDelta_;
    }
    return SizeInParent(parent->size());
}

Vec2 RectTransform::SizeInParent(Vec2 parentSize) const {
    // With a parent 400 wide, anchors at 0.25 and 0.75 and a sizeDelta of -20, the width is 200 -
    // 20 = 180. Equal anchors leave just sizeDelta_.
    return Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
}

Vec2 RectTransform::AnchorReference(Vec2 parentSize, Vec2 parentPivot) const {
    // The parent's lower left corner as seen from its pivot, which is the origin that local
    // positions count from.
    const Vec2 parentMin = -Mul(parentPivot, parentSize);
    return parentMin + Mul(parentSize, anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_));
}

void RectTransform::Sync() const {
    const RectTransform* parent = parentRect();
    if (parent) {
        SyncInParent(parent->size(), parent->pivot());
        return;
    }
    if (const Canvas* canvas = GetComponent<Canvas>()) {
        // A root canvas covers the screen: world units under it are pixels.
        Transform& t = transform();
        const float s = canvas->scaleFactor();
        const Vec2 screen = canvas->screen().size;
        // The parent's world scale is divided out, so the canvas keeps its own scale factor
        // whatever it hangs under. A scale close to zero is left alone to avoid dividing by it.
        const Vec3 ps = t.parent() ? t.parent()->worldScale() : Vec3::One();
        auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        t.SetLocalScale({div(s, ps.x), div(s, ps.y), div(1, ps.z)});
        t.SetRotation(Quat{});
        t.SetPosition({pivot_.x * screen.x, pivot_.y * screen.y, 0});
        return;
    }
    SyncTo({});
}

void RectTransform::SyncInParent(Vec2 parentSize, Vec2 parentPivot) const {
    SyncTo(AnchorReference(parentSize, parentPivot));
}

void RectTransform::SyncTo(Vec2 ref) const {
    Transform& t = transform();
    const Vec3 lp = t.localPosition();
    // Something moved the Transform since the last write. The move is kept and turned back into an
    // anchored position: found at 50 with a reference of 30, it becomes 20.
    if (written_ && (lp.x != lastWritten_.x || lp.y != lastWritten_.y)) {
        anchoredPosition_ = Vec2{lp.x, lp.y} - ref;
        lastWritten_ = {lp.x, lp.y};
        return;
    }
    // Written even if nothing changed on this object, because ref shifts with the parent's size
    // and pivot and the child has to follow.
    const Vec2 want = ref + anchoredPosition_;
    t.SetLocalPosition({want.x, want.y, lp.z});
    lastWritten_ = want;
    written_ = true;
}

Vec2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;
    anchoredPosition_ = v;
    written_ = false;  // this value wins over any direct move of the Transform
    Sync();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    SetAnchors(v, anchorMax_);
}
void RectTransform::SetAnchorMax(Vec2 v) {
    SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Takes in a direct move under the old anchors first. Clearing written_ then makes the second
    // Sync write a position for the new anchors instead of reading the old one back.
    // anchoredPosition_ itself stays, so the rectangle may shift.
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    written_ = false;
    Sync();
}

void RectTransform::SetPivot(Vec2 v) {
    Sync();
    pivot_ = v;
    written_ = false;
    Sync();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;
    sizeDelta_ = v;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (axis != 0 && axis != 1) return;
    const RectTransform* parent = parentRect();
    Vec2 parentSize = parent ? parent->size() : Vec2{};
    Vec2 spread = anchorMax_ - anchorMin_;
    // Solves SizeInParent for sizeDelta_ on one axis: a wanted 300 in a parent of 400 with an
    // anchor spread of 0.5 gives 300 - 200 = 100.
    At(sizeDelta_, axis) = size - At(parentSize, axis) * At(spread, axis);
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vec2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMin(Vec2 v) {
    // Moves the lower left corner while the upper right stays put. An offset of 10 with a pivot of
    // 0.5 takes 10 off the size and moves the position by 5. The offsetMin() call also syncs, so
    // anchoredPosition_ is current when read below.
    const Vec2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    SetAnchoredPosition(anchoredPosition_ + Mul(offset, Vec2{1, 1} - pivot_));
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 offset = v - offsetMax();
    sizeDelta_ += offset;
    SetAnchoredPosition(anchoredPosition_ + Mul(offset, pivot_));
}

Vec2 RectTransform::localScale() const {
    const Vec3 s = transform().localScale();
    return {s.x, s.y};
}

void RectTransform::SetLocalScale(Vec2 s) {
    transform().SetLocalScale({s.x, s.y, transform().localScale().z});
}

float RectTransform::zRotation() const {
    const Quat q = transform().localRotation();
    // Angle about z of a rotation that turns only about z.
    return maths::WrapAngle(2.0f * std::atan2(q.z, q.w) * maths::Rad2Deg);
}

void RectTransform::SetZRotation(float degrees) {
    transform().SetLocalRotation(Quat::AngleAxis(degrees, Vec3::Forward()));
}

Rect RectTransform::localRect() const {
    return LocalRectOf(size(), pivot_);
}

Rect RectTransform::RectInParent() const {
    const RectTransform* parent = parentRect();
    const Vec2 s = size();
    Vec2 pivotAt = anchoredPosition();
    // Unlike AnchorReference, this counts from the parent's lower left corner rather than from its
    // pivot.
    if (parent) pivotAt += Mul(parent->size(), anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_));
    return {pivotAt.x - pivot_.x * s.x, pivotAt.y - pivot_.y * s.y, s.x, s.y};
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    SyncChain(*this);
    return CornersOf(localRect(), transform().localToWorldMatrix());
}

Rect RectTransform::ScreenRect() const {
    return ScreenBoundsOf(WorldCorners(), screenHeight());
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    SyncChain(*this);
    // Screen y counts down from the top and world y counts up, so it is flipped before the
    // conversion.
    const Vec3 local = transform().InverseTransformPoint({screen.x, screenHeight() - screen.y, 0});
    return {local.x, local.y};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    const Vec3 s = transform().worldScale();
    if (std::fabs(s.x) < 1e-9f || std::fabs(s.y) < 1e-9f) return false;  // collapsed to nothing
    return localRect().Contains(ScreenToLocal(screen));
}

}  // namespace sup
