#include "platform/anim/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

namespace sup {

namespace {

constexpr float kEpsilon = 1e-6f;

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The part of v at right angles to the unit direction axis.
Vec3 Perpendicular(Vec3 v, Vec3 axis) {
    return v - axis * Dot(v, axis);
}

// Some unit vector at right angles to the unit direction d.
Vec3 AnyPerpendicular(Vec3 d) {
    const Vec3 helper = std::fabs(d.y) < 0.9f ? Vec3::Up() : Vec3::Right();
    return Cross(d, helper).Normalized();
}

// Turns the chain so its upper bone lies along newUpper and, when both chains are bent, its bend
// plane matches the new one: the middle joint then only has to hinge in that plane.
Quat AlignUpper(Vec3 oldUpper, Vec3 oldLower, Vec3 newUpper, Vec3 newLower) {
    const Quat swing = FromToRotation(oldUpper, newUpper);
    const Vec3 oldNormal = swing * Cross(oldUpper, oldLower);
    const Vec3 newNormal = Cross(newUpper, newLower);
    const Vec3 axis = newUpper.Normalized();
    if (oldNormal.LengthSquared() < kEpsilon * kEpsilon ||
        newNormal.LengthSquared() < kEpsilon * kEpsilon)
        return swing;
    const float angle =
        std::atan2(Dot(Cross(oldNormal, newNormal), axis), Dot(oldNormal, newNormal));
    return (Quat::AngleAxis(angle * maths::Rad2Deg, axis) * swing).Normalized();
}

}  // namespace

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 f = from.Normalized();
    const Vec3 t = to.Normalized();
    if (f.LengthSquared() < 0.5f || t.LengthSquared() < 0.5f) return Quat::Identity();
    const float d = Dot(f, t);
    if (d < -0.99f) {
        // Near opposite the direct formula loses its axis: turn half way round first, then
        // close the small remaining angle.
        const Vec3 axis = AnyPerpendicular(f);
        const Quat half{axis.x, axis.y, axis.z, 0};
        return (FromToRotation(-f, t) * half).Normalized();
    }
    const Vec3 c = Cross(f, t);
    return Quat{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

TwoBoneIKResult SolveTwoBoneIK(Vec3 rootPos, Vec3 midPos, Vec3 endPos, Vec3 target, Vec3 hint) {
    TwoBoneIKResult result;
    result.midPosition = midPos;
    result.endPosition = endPos;
    if (!Finite(rootPos) || !Finite(midPos) || !Finite(endPos) || !Finite(target)) return result;
    if (!Finite(hint)) hint = midPos;

    const float upper = Distance(rootPos, midPos);
    const float lower = Distance(midPos, endPos);
    if (upper < kEpsilon || lower < kEpsilon) return result;

    const Vec3 toTarget = target - rootPos;
    const float distance = toTarget.Length();
    Vec3 dir = toTarget.Normalized();
    if (distance < kEpsilon) {
        // Target on the root: keep the chain's current heading.
        dir = (endPos - rootPos).Normalized();
        if (dir.LengthSquared() < 0.5f) dir = (midPos - rootPos).Normalized();
    }

    Vec3 pole = Perpendicular(hint - rootPos, dir);
    if (pole.LengthSquared() < kEpsilon * kEpsilon) pole = Perpendicular(midPos - rootPos, dir);
    pole = pole.LengthSquared() < kEpsilon * kEpsilon ? AnyPerpendicular(dir) : pole.Normalized();

    const float minReach = std::fabs(upper - lower);
    const float maxReach = upper + lower;
    const float reach = maths::Clamp(distance, minReach, maxReach);
    result.reached = std::fabs(reach - distance) <= 1e-5f * std::max(1.0f, maxReach);

    // Law of cosines for the angle at the root between the target line and the upper bone.
    float cosRoot = 0;
    if (reach > kEpsilon)
        cosRoot = (upper * upper + reach * reach - lower * lower) / (2.0f * upper * reach);
    cosRoot = maths::Clamp(cosRoot, -1.0f, 1.0f);
    const float sinRoot = std::sqrt(std::max(0.0f, 1.0f - cosRoot * cosRoot));

    const Vec3 newMid = rootPos + (dir * cosRoot + pole * sinRoot) * upper;
    const Vec3 newEnd = rootPos + dir * reach;

    const Vec3 oldUpper = midPos - rootPos;
    const Vec3 oldLower = endPos - midPos;
    const Vec3 newUpper = newMid - rootPos;
    const Vec3 newLower = newEnd - newMid;

    result.rootDelta = AlignUpper(oldUpper, oldLower, newUpper, newLower);
    result.midDelta = FromToRotation(result.rootDelta * oldLower, newLower);
    result.midPosition = newMid;
    result.endPosition = newEnd;
    return result;
}

}  // namespace sup
