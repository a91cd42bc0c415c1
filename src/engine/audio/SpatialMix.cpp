/*
 * Works out how loud a source is and from where it is heard, as plain functions without state.
 */
#include "engine/audio/SpatialMix.h"

#include <algorithm>
#include <cmath>

namespace sup::spatial {

float LinearRolloff(float distance, float minDistance, float maxDistance) {
    // These two tests leave only minDistance < distance < maxDistance for the division, so its
    // divisor is above zero. With limits 2 and 10, distance 4 gives 1 - 2 / 8 = 0.75.
    if (distance <= minDistance) return 1.0f;
    if (distance >= maxDistance) return 0.0f;
    return 1.0f - (distance - minDistance) / (maxDistance - minDistance);
}

float BlendedGain(float volume, float attenuation, float blend) {
    return volume * maths::Lerp(1.0f, attenuation, maths::Clamp01(blend));
}

Vec3 ToListenerSpace(Vec3 world, Vec3 listenerPosition, Quat listenerRotation) {
    return listenerRotation.Normalized().Inverse() * (world - listenerPosition);
}

Vec3 NarrowedDirection(Vec3 unitDirection, float blend) {
    const float b = maths::Clamp01(blend);
    const float x = unitDirection.x * b;
    const float y = unitDirection.y * b;
    // Depth is rebuilt to restore unit length: (0.6, 0, 0.8) at blend 0.5 becomes x 0.3 and depth
    // about 0.954. The max keeps rounding from giving sqrt a negative number.
    const float depth = std::sqrt(std::max(0.0f, 1.0f - x * x - y * y));
    return {x, y, unitDirection.z < 0 ? -depth : depth};
}

}  // namespace sup::spatial
