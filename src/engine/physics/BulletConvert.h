/*
 * Copies vectors and quaternions component by component between the engine and Bullet, builds
 * Bullet transforms, and tests values for NaN and infinity.
 */
#pragma once
// Conversions between the engine's math types and Bullet's, used at the backend's edges.

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "platform/core/Math.h"

namespace sup::bullet {

inline btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 FromBt(const btVector3& v) {
    // The casts narrow btScalar, which is double when Bullet is built in double precision.
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline Quat FromBt(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
            static_cast<float>(q.w())};
}
inline btTransform MakeTransform(Vec3 position, Quat rotation) {
    // Normalised here, so a caller may pass a rotation that has drifted from unit length.
    return btTransform(ToBt(rotation.Normalized()), ToBt(position));
}
inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool IsFinite(Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace sup::bullet
