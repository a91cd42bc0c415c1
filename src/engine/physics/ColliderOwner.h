#pragma once
// What a Bullet collision object belongs to: a body or a character, with the game's values
// that queries filter on. Each collision object's user pointer points to one of these.

#include <cstdint>
#include <tuple>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/physics/PhysicsHandle.h"
#include "platform/physics/PhysicsLayers.h"

namespace sup::bullet {

enum class ColliderKind : std::uint8_t { Body, Character };

struct ColliderOwner {
    ColliderKind kind = ColliderKind::Body;
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    std::uint64_t userData = 0;
    std::uint32_t layer = 0;
    bool isTrigger = false;

    BodyId AsBody() const {
        return kind == ColliderKind::Body ? BodyId{index, generation} : BodyId{};
    }
    CharacterId AsCharacter() const {
        return kind == ColliderKind::Character ? CharacterId{index, generation} : CharacterId{};
    }
    bool OnLayerOf(std::uint32_t mask) const { return (physics_layers::Bit(layer) & mask) != 0; }
    // Orders owners by kind, then handle, for stable query results.
    auto SortKey() const { return std::tuple(kind, index, generation); }

    static const ColliderOwner* Of(const btCollisionObject* object) {
        return object ? static_cast<const ColliderOwner*>(object->getUserPointer()) : nullptr;
    }
};

}  // namespace sup::bullet
