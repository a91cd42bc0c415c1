#pragma once
// Builds the loading scene (index 0): the boot screen's canvas with the loading panel, its
// percentage text, moving icon and filler, and the analytics reporter, kept across loads.

#include "platform/core/World.h"
#include "content/GameContent.h"

namespace sup {

void BuildLoadingScene(World& world, const GameContent& content);

}  // namespace sup
