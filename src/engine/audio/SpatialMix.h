#pragma once
// The spatial arithmetic of a source: distance rolloff, the 2D/3D blend and the conversion
// from the game's axes (right +X, up +Y, forward +Z) to OpenAL's (forward -Z).

#include "platform/core/Math.h"

namespace sup::spatial {

// 1 up to minDistance, falling linearly to 0 at maxDistance and beyond.
float LinearRolloff(float distance, float minDistance, float maxDistance);

// volume * lerp(1, attenuation, blend).
float BlendedGain(float volume, float attenuation, float blend);

// A world position as seen from the listener, in the game's axes.
Vec3 ToListenerSpace(Vec3 world, Vec3 listenerPosition, Quat listenerRotation);

// The same point or direction in OpenAL's right-handed axes.
constexpr Vec3 ToOpenAl(Vec3 v) {
    return {v.x, v.y, -v.z};
}

// A unit direction from the listener with its sideways and vertical parts scaled by blend
// and kept on the unit sphere, in front or behind as it was: blend 1 pans as the direction
// does, blend 0 sits in the centre.
Vec3 NarrowedDirection(Vec3 unitDirection, float blend);

}  // namespace sup::spatial
