#pragma once
// Checks of the descriptions a caller hands the physics world, so that a bad value is refused
// with a reason before anything reaches Bullet.

#include <string>

#include "platform/physics/BodyDesc.h"
#include "platform/physics/CharacterDesc.h"

namespace sup::bullet {

// Empty when the description is usable, otherwise what is wrong with it.
std::string CheckBodyDesc(const BodyDesc& desc);
std::string CheckCharacterDesc(const CharacterDesc& desc);
std::string CheckLayer(std::uint32_t layer);
std::string CheckMass(float mass);
std::string CheckDrag(float linearDrag, float angularDrag);
std::string CheckPose(Vec3 position, Quat rotation);

}  // namespace sup::bullet
