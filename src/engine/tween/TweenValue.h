#pragma once
// The value types a tween can drive, packed into four floats so every tween record has the
// same layout, with the getter and setter kept in their own typed form.

#include <cmath>
#include <cstdint>
#include <functional>
#include <variant>

#include "platform/core/Math.h"

namespace sup {

enum class ValueKind : std::uint8_t { Float, Int, Vec2, Vec3, Quat, Color };

struct PackedValue {
    float v[4] = {0, 0, 0, 0};
};

using AnySetter =
    std::variant<std::function<void(float)>, std::function<void(int)>, std::function<void(Vec2)>,
                 std::function<void(Vec3)>, std::function<void(Quat)>, std::function<void(Color)>>;
using AnyGetter =
    std::variant<std::function<float()>, std::function<int()>, std::function<Vec2()>,
                 std::function<Vec3()>, std::function<Quat()>, std::function<Color()>>;

template <class T>
constexpr ValueKind KindOf();
template <>
constexpr ValueKind KindOf<float>() {
    return ValueKind::Float;
}
template <>
constexpr ValueKind KindOf<int>() {
    return ValueKind::Int;
}
template <>
constexpr ValueKind KindOf<Vec2>() {
    return ValueKind::Vec2;
}
template <>
constexpr ValueKind KindOf<Vec3>() {
    return ValueKind::Vec3;
}
template <>
constexpr ValueKind KindOf<Quat>() {
    return ValueKind::Quat;
}
template <>
constexpr ValueKind KindOf<Color>() {
    return ValueKind::Color;
}

inline PackedValue Pack(float f) {
    return {{f, 0, 0, 0}};
}
inline PackedValue Pack(int i) {
    return {{static_cast<float>(i), 0, 0, 0}};
}
inline PackedValue Pack(Vec2 v) {
    return {{v.x, v.y, 0, 0}};
}
inline PackedValue Pack(Vec3 v) {
    return {{v.x, v.y, v.z, 0}};
}
inline PackedValue Pack(Quat q) {
    return {{q.x, q.y, q.z, q.w}};
}
inline PackedValue Pack(Color c) {
    return {{c.r, c.g, c.b, c.a}};
}

template <class T>
T Unpack(const PackedValue& p);
template <>
inline float Unpack<float>(const PackedValue& p) {
    return p.v[0];
}
template <>
inline int Unpack<int>(const PackedValue& p) {
    return static_cast<int>(std::lround(p.v[0]));
}
template <>
inline Vec2 Unpack<Vec2>(const PackedValue& p) {
    return {p.v[0], p.v[1]};
}
template <>
inline Vec3 Unpack<Vec3>(const PackedValue& p) {
    return {p.v[0], p.v[1], p.v[2]};
}
template <>
inline Quat Unpack<Quat>(const PackedValue& p) {
    return {p.v[0], p.v[1], p.v[2], p.v[3]};
}
template <>
inline Color Unpack<Color>(const PackedValue& p) {
    return {p.v[0], p.v[1], p.v[2], p.v[3]};
}

// Rotations: slerp, stacking whole turns of (end * start^-1) per cycle.
PackedValue InterpolateRotation(const PackedValue& start, const PackedValue& end, float e,
                                int cycle);

// Value of loop `cycle` at eased progress e: start + (end - start) * (cycle + e).
inline PackedValue Interpolate(ValueKind kind, const PackedValue& start, const PackedValue& end,
                               float e, int cycle) {
    if (kind == ValueKind::Quat) return InterpolateRotation(start, end, e, cycle);
    const float f = static_cast<float>(cycle) + e;
    PackedValue out;
    for (int i = 0; i < 4; ++i) out.v[i] = start.v[i] + (end.v[i] - start.v[i]) * f;
    return out;
}
// end as an offset from start: added, or for rotations applied after the start rotation.
PackedValue ApplyOffset(ValueKind kind, const PackedValue& start, const PackedValue& offset);

}  // namespace sup
