#pragma once
// Builds the managers of the gameplay scene (index 1) from the store's content and the scene
// references the store and screens provide. Their creation steps run once the build is over.

#include "platform/core/World.h"
#include "scenes/boot/ManagerSceneRefs.h"
#include "content/GameContent.h"

namespace sup {

void BuildManagers(World& world, const GameContent& content, const ManagerSceneRefs& refs);

}  // namespace sup
