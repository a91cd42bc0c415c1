#pragma once
// Builds the player of the gameplay scene and, unless the scene has one, the main camera that
// follows the virtual cameras.

#include "platform/core/Math.h"
#include "scenes/player/PlayerObjects.h"

namespace sup {

class World;

struct PlayerPlacement {
    Vec3 position;
    Quat rotation;
    float eyeHeight = 1.6f;
};

PlayerObjects BuildPlayer(World& world, const PlayerPlacement& placement);

}  // namespace sup
