#include "TweenValue.h"

#include <algorithm>
#include <cmath>

namespace sup {
namespace {

// q^k for a unit rotation: the same axis, k times the angle.
Quat Power(Quat q, float k) {
    if (q.w < 0) q = {-q.x, -q.y, -q.z, -q.w};
    const float half = std::acos(std::clamp(q.w, -1.0f, 1.0f));
    const float s = std::sin(half);
    if (s < 1e-6f) return Quat::Identity();
    const float scaled = half * k;
    const float f = std::sin(scaled) / s;
    return {q.x * f, q.y * f, q.z * f, std::cos(scaled)};
}

// Unclamped, so overshooting eases (Back, Elastic) overshoot rotations too; exact at the ends,
// and of unit length so the whole turns stacked onto it stay rotations.
Quat TweenSlerp(Quat a, Quat b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    return SlerpUnclamped(a, b, t).Normalized();
}

}  // namespace

PackedValue InterpolateRotation(const PackedValue& start, const PackedValue& end, float e,
                                int cycle) {
    const Quat a = Unpack<Quat>(start);
    const Quat b = Unpack<Quat>(end);
    const Quat q = TweenSlerp(a, b, e);
    if (cycle == 0) return Pack(q);
    const Quat turn = Power((b * a.Inverse()).Normalized(), static_cast<float>(cycle));
    return Pack((turn * q).Normalized());
}

PackedValue ApplyOffset(ValueKind kind, const PackedValue& start, const PackedValue& offset) {
    if (kind == ValueKind::Quat) {
        return Pack((Unpack<Quat>(start) * Unpack<Quat>(offset)).Normalized());
    }
    PackedValue out;
    for (int i = 0; i < 4; ++i) out.v[i] = start.v[i] + offset.v[i];
    return out;
}

}  // namespace sup
