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

// Unclamped, so overshooting eases (Back, Elastic) overshoot rotations too; exact at the ends.
Quat SlerpUnclamped(Quat a, Quat b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    float d = Dot(a, b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
            .Normalized();
    }
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    const float wa = std::sin((1 - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

}  // namespace

PackedValue InterpolateRotation(const PackedValue& start, const PackedValue& end, float e,
                                int cycle) {
    const Quat a = Unpack<Quat>(start);
    const Quat b = Unpack<Quat>(end);
    const Quat q = SlerpUnclamped(a, b, e);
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
