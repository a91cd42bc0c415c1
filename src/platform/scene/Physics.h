#pragma once
// Scene-level physics queries: like the physics world's, but answering with game objects.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/RayHit.h"

namespace sup {

class GameObject;
class World;

struct RaycastHit {
    GameObject* object = nullptr;  // the object of the collider or character hit
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

namespace physics {
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

// Trigger volumes are hit unless told otherwise, as the default query setting of the game is.
std::optional<RaycastHit> Raycast(World& world, const Ray& ray, float maxDistance,
                                  std::uint32_t layerMask = kAllLayers,
                                  TriggerQuery triggers = TriggerQuery::Collide);
// Objects whose colliders touch the sphere; triggers are ignored.
std::vector<GameObject*> OverlapSphere(World& world, Vec3 centre, float radius,
                                       std::uint32_t layerMask = kAllLayers);
bool CheckSphere(World& world, Vec3 centre, float radius, std::uint32_t layerMask = kAllLayers);

// Steps the physics world on every fixed step: transforms to bodies, simulation, bodies back
// to transforms, and the trigger callbacks. Installed once per world by the app.
void InstallPhysicsSystem(World& world);
}  // namespace physics

}  // namespace sup
